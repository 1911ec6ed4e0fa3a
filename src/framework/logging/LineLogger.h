#pragma once

#include "framework/logging/ILogger.h"

namespace dorplet {

/// Which levels a logger writes.
struct LogLevels {
    bool debug = true;
    bool info = true;
    bool notice = true;
    bool warn = true;
    bool critical = true;
    bool error = true;
    bool fatal = true;
};

/// The base of the writing loggers: turns a message into "[LEVEL]\t[date]\tClass.method (line):\tmessage\t".
class LineLogger : public ILogger {
public:
    void write(LogLevel level, const LogMessage& message, const Caller& caller) final;

protected:
    explicit LineLogger(LogLevels levels) : _levels(levels) {}

    virtual void writeLine(LogLevel level, const QString& line) = 0;

private:
    LogLevels _levels;
};

} // namespace dorplet
