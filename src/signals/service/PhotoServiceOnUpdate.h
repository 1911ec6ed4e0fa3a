#pragma once

#include "platform/core/TypedSignal.h"

#include <QStringList>

namespace dorplet {

/// A photo has been saved. Carries the ids of all photos, the newest last.
class PhotoServiceOnUpdate final : public TypedSignal<QStringList> {};

} // namespace dorplet
