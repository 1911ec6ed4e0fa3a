#pragma once

#include "platform/core/TypedSignal.h"

#include <QString>

namespace dorplet {

/// Carries how far the catalogue download has come, from 0 to 1, and in which phase.
class ProcessGetAllActivitiesProgress final : public TypedSignal<double, QString> {
public:
    static constexpr auto DOWNLOADING = "downloading";
    static constexpr auto FINALIZING = "finalizing";
};

} // namespace dorplet
