#pragma once

#include "platform/di/ContextCommand.h"
#include "platform/di/Injector.h"

namespace dorplet {

/// Which command a trigger runs, and when.
class CommandMapping : public Trackable {
public:
    explicit CommandMapping(Injector& injector, Class<ContextCommand> commandClass = {})
        : _injector(injector), _command(std::move(commandClass)) {}

    template <class Command>
    CommandMapping& toCommand() {
        return toCommand(classOf<Command>);
    }
    CommandMapping& toCommand(Class<ContextCommand> commandClass);

    template <class... Guards>
    CommandMapping& withGuards() {
        (_guards.emplace_back(classOf<Guards>), ...);
        return *this;
    }

    /// The command runs on the first trigger only.
    CommandMapping& once();

    /// Runs the command now. It can name the values by their types; one that outlives the call must copy them.
    template <class... Values>
    void execute(const Values&... values) {
        Injector scope(&_injector);
        (scope.map<const Values>().toValue(values), ...);
        runIn(scope);
    }

private:
    void runIn(Injector& scope);

    Injector& _injector;
    Class<ContextCommand> _command;
    std::vector<Class<CommandGuard>> _guards;
    bool _once = false;
};

} // namespace dorplet
