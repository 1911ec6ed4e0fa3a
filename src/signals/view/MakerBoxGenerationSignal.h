#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The machine has made its pick, and the making animation starts.
class MakerBoxGenerationSignal final : public TypedSignal<> {};

} // namespace dorplet
