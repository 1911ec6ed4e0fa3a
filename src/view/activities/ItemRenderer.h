#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

#include <QVariant>

namespace dorplet {

class GpuImage;
class GpuTextField;

/// One choice of a picker: a label on a background.
class ItemRenderer : public GpuSprite {
public:
    ItemRenderer(std::shared_ptr<GpuImage> background, const QString& label, QVariant choice);

    QString label() const;
    void setLabel(const QString& label);

    const QVariant value;
    /// The row's place in its list.
    int index = 0;
    TypedSignal<ItemRenderer> onClick;

protected:
    GpuImage& _background;
    GpuTextField& _label;

private:
    TapRecognizer _tap{*this};
};

} // namespace dorplet
