/*
 * Passes each message to the target first and then, unfiltered, to the listeners of `onMessage`.
 */
#include "framework/logging/Log.h"

namespace dorplet {

Log log;

void Log::write(LogLevel level, const LogMessage& message, const Caller& caller) {
    _target->write(level, message, caller);
    onMessage.dispatch(level, message.text);
}

} // namespace dorplet
