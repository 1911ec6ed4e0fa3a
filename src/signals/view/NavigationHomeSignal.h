#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The menu's home entry has been chosen.
class NavigationHomeSignal final : public TypedSignal<> {};

} // namespace dorplet
