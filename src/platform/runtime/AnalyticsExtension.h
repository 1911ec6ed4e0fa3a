#pragma once

#include "platform/runtime/File.h"

#include <QJsonObject>

namespace dorplet {

/// Records the hits of one analytics property, each as a line of JSON. A hit that cannot be written is dropped.
class AnalyticsTracker {
public:
    AnalyticsTracker(QString propertyId, File file) : _propertyId(std::move(propertyId)), _file(std::move(file)) {}

    void screenView(const QString& page) const;
    void event(const QString& category, const QString& action, const QString& label, qint64 value) const;
    void timing(const QString& category, qint64 milliseconds, const QString& name, const QString& label) const;
    void exception(const QString& description, bool isFatal) const;

private:
    void record(const QString& type, QJsonObject hit) const;

    QString _propertyId;
    File _file;
};

/// Analytics that stay on the device, in "analytics.jsonl" in the private storage.
class AnalyticsExtension {
public:
    /// True only when the app was started with a property id.
    static bool isSupported();
    static AnalyticsExtension create(const QString& propertyId);

    const AnalyticsTracker& defaultTracker() const { return _defaultTracker; }

private:
    explicit AnalyticsExtension(AnalyticsTracker tracker) : _defaultTracker(std::move(tracker)) {}

    AnalyticsTracker _defaultTracker;
};

} // namespace dorplet
