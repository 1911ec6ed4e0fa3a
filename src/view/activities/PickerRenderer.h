#pragma once

#include "view/activities/ItemRenderer.h"

namespace dorplet {

/// The face of a picker: its present choice, with room for an arrow on the right.
class PickerRenderer final : public ItemRenderer {
public:
    PickerRenderer(std::shared_ptr<GpuImage> background, const QString& label);
};

} // namespace dorplet
