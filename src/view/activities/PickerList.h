#pragma once

#include "view/activities/ItemRenderer.h"

namespace dorplet {

/// The rows of a picker, one under the other.
class PickerList final : public GpuSprite {
public:
    void addItem(std::shared_ptr<GpuImage> background, const QString& label, const QVariant& value);

    TypedSignal<ItemRenderer> onSelected;
};

} // namespace dorplet
