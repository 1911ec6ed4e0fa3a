#pragma once

#include <QRgb>
#include <QString>

namespace dorplet {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    /// A name of the `FontRegistry`.
    QString font;
    /// In stage units.
    double size = 12;
    /// 0xRRGGBB.
    QRgb color = 0x000000;
    bool bold = false;
    HAlign align = HAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

} // namespace dorplet
