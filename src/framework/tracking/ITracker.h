#pragma once

#include <QString>

namespace dorplet {

/// Analytics. Every report is dropped until `init` has succeeded.
class ITracker {
public:
    virtual ~ITracker() = default;

    virtual void init(const QString& id) = 0;
    virtual void view(const QString& page, const QString& title = {}, const QString& location = {}) = 0;
    virtual void event(const QString& category, const QString& action, const QString& label = {}, int value = 0) = 0;
    /// `value` is in milliseconds.
    virtual void timing(const QString& category, const QString& action, int value, const QString& label = {}) = 0;
    virtual void exception(const QString& message, bool isFatal = false) = 0;
    virtual bool initialized() const = 0;
    virtual bool isSupported() const = 0;
};

} // namespace dorplet
