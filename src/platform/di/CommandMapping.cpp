/*
 * Makes and executes a mapped command in the given scope, provided that one is set and every guard
 * approves.
 */
#include "platform/di/CommandMapping.h"

namespace dorplet {

CommandMapping& CommandMapping::toCommand(Class<ContextCommand> commandClass) {
    _command = std::move(commandClass);
    return *this;
}

CommandMapping& CommandMapping::once() {
    _once = true;
    return *this;
}

void CommandMapping::runIn(Injector& scope) {
    if (!_command || !std::ranges::all_of(_guards, [&](const auto& guard) { return guard(scope)->approve(); }))
        return;
    // Given up before it runs, so a one-time command cannot start itself again; a guard's refusal
    // does not use it up.
    const Class<ContextCommand> command = _once ? std::exchange(_command, nullptr) : _command;
    command(scope)->execute();
}

} // namespace dorplet
