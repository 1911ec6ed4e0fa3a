/*
 * Forwards reports to the extension's default tracker. Each report first checks `initialized()`,
 * so calls made before `init`, or on a platform without support, do nothing.
 */
#include "framework/tracking/GATracker.h"

namespace dorplet {

void GATracker::init(const QString& id) {
    if (isSupported())
        _analytics = AnalyticsExtension::create(id);
}

void GATracker::view(const QString& page, const QString&, const QString&) {
    // Page names get a leading slash unless they have one: "home" becomes "/home". The title and
    // location are ignored.
    if (initialized())
        _analytics->defaultTracker().screenView(page.startsWith('/') ? page : '/' + page);
}

void GATracker::event(const QString& category, const QString& action, const QString& label, int value) {
    if (initialized())
        _analytics->defaultTracker().event(category, action, label, value);
}

void GATracker::timing(const QString& category, const QString& action, int value, const QString& label) {
    // The extension takes the value before the action, unlike this method.
    if (initialized())
        _analytics->defaultTracker().timing(category, value, action, label);
}

void GATracker::exception(const QString& message, bool isFatal) {
    if (initialized())
        _analytics->defaultTracker().exception(message, isFatal);
}

} // namespace dorplet
