/*
 * Traces and buffers each line, and sends the whole buffer along with a severe one.
 */
#include "framework/logging/TrackerLogger.h"

#include "platform/runtime/Runtime.h"

namespace dorplet {

void TrackerLogger::writeLine(LogLevel level, const QString& line) {
    trace(line);
    // At 101 lines the oldest goes first, so the size never passes 101.
    if (_logArray.size() > 100)
        _logArray.removeFirst();
    _logArray.append(line);

    if (_tracker && level >= LogLevel::Critical)
        _tracker->exception(_logArray.join(" |~| "), level != LogLevel::Critical);
}

} // namespace dorplet
