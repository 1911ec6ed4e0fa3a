/*
 * Registers four view types with the mediator registry, each paired with its own mediator type, so
 * a new pair needs a line in execute() and the header of its mediator.
 */
#include "controller/boot/BootViewMapping.h"

#include "view/components/BusyViewMediator.h"
#include "view/maker/activity/MakerActivityLastStepMediator.h"
#include "view/maker/activity/MakerActivityWhyMediator.h"
#include "view/nav/MenuDropdownMediator.h"

namespace dorplet {

void BootViewMapping::execute() {
    _mediators.map<MenuDropdown>().toMediator<MenuDropdownMediator>();
    _mediators.map<MakerActivityWhy>().toMediator<MakerActivityWhyMediator>();
    _mediators.map<MakerActivityLastStep>().toMediator<MakerActivityLastStepMediator>();
    _mediators.map<BusyView>().toMediator<BusyViewMediator>();
}

} // namespace dorplet
