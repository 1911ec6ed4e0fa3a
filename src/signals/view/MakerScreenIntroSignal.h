#pragma once

#include "platform/core/TypedSignal.h"

#include <QString>

namespace dorplet {

/// Cues the intro of the next generator screen. Carries the path of the screen being left.
class MakerScreenIntroSignal final : public TypedSignal<QString> {};

} // namespace dorplet
