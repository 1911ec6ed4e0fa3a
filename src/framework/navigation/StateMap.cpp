/*
 * Creates the mappings and lets one find the view of another, which is built on demand.
 */
#include "framework/navigation/StateMap.h"

namespace dorplet {

StateMapping& StateMap::add(std::vector<NavState> paths) {
    // Mappings hand out callbacks that capture their own address, which a list keeps stable as it
    // grows.
    return _mappings.emplace_back(std::move(paths), _injector, _navigator, _gpu,
                                  std::bind_front(&StateMap::viewOf, this));
}

DisplayObjectContainer& StateMap::viewOf(std::type_index viewType) {
    for (StateMapping& mapping : _mappings) {
        if (mapping.hasViewOf(viewType))
            return mapping.view();
    }
    throw Error(QString("No state is mapped to the view %1.").arg(viewType.name()));
}

} // namespace dorplet
