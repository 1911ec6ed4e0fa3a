#pragma once

#include "platform/display/TextSetting.h"
#include "platform/display/VectorArt.h"

#include <QStringList>
#include <memory>

namespace dorplet {

/// A text setting, laid out.
class TextBlock {
public:
    explicit TextBlock(const TextSetting& setting);

    /// The box, after it has followed the text.
    QRectF box;
    /// Where the lines lie, in the same coordinates.
    QRectF textBounds;
    QStringList lines;
    double fontSize = 0;
    std::shared_ptr<const VectorArt> art;
    /// Over every size that was tried: what laying it out cost, which the box bounds whatever the text's length.
    qsizetype charactersLaidOut = 0;
};

} // namespace dorplet
