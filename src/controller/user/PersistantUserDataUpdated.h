#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/persistence/PersistantDataModelEvent.h"
#include "model/ids/UserDataId.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Applies the stored volume whenever it is set, which the boot's default also does.
class PersistantUserDataUpdated final : public ContextCommand {
public:
    PersistantUserDataUpdated(const PersistantDataModelEvent& event, SoundAssets& snd) : _event(event), _snd(snd) {}

    void execute() override {
        if (_event.id == UserDataId::VOLUME)
            _snd.setVolume(_event.value.toDouble());
    }

private:
    const PersistantDataModelEvent& _event;
    SoundAssets& _snd;
};

} // namespace dorplet
