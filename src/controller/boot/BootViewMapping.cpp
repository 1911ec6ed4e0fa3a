#include "controller/boot/BootViewMapping.h"

#include "view/components/BusyViewMediator.h"

namespace dorplet {

void BootViewMapping::execute() {
    _mediators.map<BusyView>().toMediator<BusyViewMediator>();
}

} // namespace dorplet
