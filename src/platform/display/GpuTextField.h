#pragma once

#include "platform/display/TextField.h"

namespace dorplet {

/// Plain text in one format on the GPU layer: wrapped, and at first centred both ways.
class GpuTextField : public TextField {
public:
    /// The directions in which the box follows the text, to the right and downwards.
    enum class AutoSize { None, Horizontal, Vertical, Both };

    GpuTextField(double width, double height, const QString& text, const QString& font, double fontSize,
                 QRgb color = 0x000000, bool bold = false);

    void setText(const QString& text);

    const TextFormat& textFormat() const;
    void setTextFormat(const TextFormat& format);
    void setColor(QRgb rgb);
    void setHAlign(HAlign align);

    /// When the box stops following the text, it keeps the size it has.
    void setAutoSize(AutoSize directions);
};

} // namespace dorplet
