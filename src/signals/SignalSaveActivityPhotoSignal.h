#pragma once

#include "platform/core/TypedSignal.h"

#include <QImage>

namespace dorplet {

/// Asks for a photo to be saved. Carries the photo and the number of the background frame behind it.
class SignalSaveActivityPhotoSignal final : public TypedSignal<QImage, double> {};

} // namespace dorplet
