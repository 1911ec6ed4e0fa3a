#pragma once

#include "platform/display/TextFormat.h"

#include <QSizeF>
#include <vector>

namespace dorplet {

struct TextRun {
    QString text;
    TextFormat format;

    bool operator==(const TextRun&) const = default;
};

/// All that decides how a text field looks.
struct TextSetting {
    /// Never empty. The first run's alignment holds for all.
    std::vector<TextRun> runs{1};
    QSizeF box;
    VAlign vAlign = VAlign::Top;
    bool wraps = false;
    bool shrinks = false;
    bool followsWidth = false;
    bool followsHeight = false;
    /// The part of the box that stays in place while the bounds follow the text's width.
    HAlign anchor = HAlign::Left;

    bool operator==(const TextSetting&) const = default;
};

} // namespace dorplet
