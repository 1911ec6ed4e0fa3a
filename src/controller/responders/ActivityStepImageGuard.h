#pragma once

#include "framework/navigation/Responders.h"
#include "model/ids/SecId.h"

namespace dorplet {

/// Refuses the full-screen picture of a step that has none. It is not asked while the asset guard covers the state.
class ActivityStepImageGuard final : public ValidationResponder {
public:
    bool validate(const NavState&, const NavState& full) override {
        const QStringList& segments = full.segments();
        return segments.value(segments.size() - 2) == SecId::getState(SecId::PHOTO).lastSegment() &&
               full.lastSegment() != "null";
    }
};

} // namespace dorplet
