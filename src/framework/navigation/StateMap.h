#pragma once

#include "framework/navigation/StateMapping.h"

namespace dorplet {

/// Says which views, mediators and responders belong to which paths. A state shows every mapping whose path it
/// contains.
class StateMap {
public:
    StateMap(Injector& injector, StateNavigator& navigator, GpuDisplay& gpu)
        : _injector(injector), _navigator(navigator), _gpu(gpu) {}

    template <class... Paths>
    StateMapping& map(const Paths&... paths) {
        return add({NavState(paths)...});
    }

private:
    StateMapping& add(std::vector<NavState> paths);
    DisplayObjectContainer& viewOf(std::type_index viewType);

    Injector& _injector;
    StateNavigator& _navigator;
    GpuDisplay& _gpu;
    std::list<StateMapping> _mappings;
};

} // namespace dorplet
