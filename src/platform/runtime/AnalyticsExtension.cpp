/*
 * Turns each hit into a JSON object and appends it as one line to the tracker's file. The public
 * recording methods supply only the fields of their kind, and `record` adds the type, property and
 * time before it writes.
 */
#include "platform/runtime/AnalyticsExtension.h"

#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

#include <QJsonDocument>

namespace dorplet {

void AnalyticsTracker::screenView(const QString& page) const {
    record("screenView", {{"page", page}});
}

void AnalyticsTracker::event(const QString& category, const QString& action, const QString& label, qint64 value) const {
    record("event", {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void AnalyticsTracker::timing(const QString& category, qint64 milliseconds, const QString& name,
                              const QString& label) const {
    record("timing", {{"category", category}, {"value", milliseconds}, {"name", name}, {"label", label}});
}

void AnalyticsTracker::exception(const QString& description, bool isFatal) const {
    record("exception", {{"description", description}, {"fatal", isFatal}});
}

void AnalyticsTracker::record(const QString& type, QJsonObject hit) const {
    hit["type"] = type;
    hit["property"] = _propertyId;
    // UTC keeps the times comparable when the device changes its time zone.
    hit["time"] = Scheduler::current().wallTime().toUTC().toString(Qt::ISODateWithMs);
    try {
        // Compact JSON has no line breaks, and those inside texts are escaped, so a hit stays on
        // one line.
        _file.append(QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n');
    } catch (const IoError& error) {
        // The failure ends here, so a full disk does not disturb the caller.
        trace(error.message());
    }
}

bool AnalyticsExtension::isSupported() {
    return !Runtime::current().options().analyticsId.isEmpty();
}

AnalyticsExtension AnalyticsExtension::create(const QString& propertyId) {
    // Only names the file; the first hit creates it.
    return AnalyticsExtension({propertyId, Runtime::current().storageDirectory().resolvePath("analytics.jsonl")});
}

} // namespace dorplet
