#pragma once

#include "framework/logging/LineLogger.h"
#include "framework/tracking/ITracker.h"

namespace dorplet {

/// Keeps the last 101 lines in memory and, from critical upwards, reports them to a tracker as an exception.
class TrackerLogger final : public LineLogger {
public:
    explicit TrackerLogger(ITracker* tracker = nullptr, LogLevels levels = {})
        : LineLogger(levels), _tracker(tracker) {}

    ITracker* tracker() const { return _tracker; }
    void setTracker(ITracker* tracker) { _tracker = tracker; }

private:
    void writeLine(LogLevel level, const QString& line) override;

    QStringList _logArray;
    ITracker* _tracker;
};

} // namespace dorplet
