#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// A photo has been removed.
class PhotoServiceOnPhotoDelete final : public TypedSignal<> {};

} // namespace dorplet
