/*
 * Implements the tracker interface with a single piece of state, the optional extension. Whether
 * that is filled decides whether reports are sent, so there is no separate flag to keep in step.
 */
#pragma once

#include "framework/tracking/ITracker.h"
#include "platform/runtime/AnalyticsExtension.h"

#include <optional>

namespace dorplet {

/// The tracker over the analytics extension.
class GATracker final : public ITracker {
public:
    void init(const QString& id) override;
    void view(const QString& page, const QString& title = {}, const QString& location = {}) override;
    void event(const QString& category, const QString& action, const QString& label = {}, int value = 0) override;
    void timing(const QString& category, const QString& action, int value, const QString& label = {}) override;
    void exception(const QString& message, bool isFatal = false) override;
    bool initialized() const override { return _analytics.has_value(); }
    bool isSupported() const override { return AnalyticsExtension::isSupported(); }

private:
    // Empty until `init` runs on a supported platform; using it while empty is undefined
    // behaviour.
    std::optional<AnalyticsExtension> _analytics;
};

} // namespace dorplet
