/*
 * Holds one run of text in one format and passes every edit through the inherited `change`, which
 * hands over the setting to be altered. The constructor puts that run in first, and the getter and
 * setters rely on it when they call `runs.front()`. Colours given on their own are cut to their
 * RGB bits, while a whole format is stored as it comes.
 */
#include "platform/display/GpuTextField.h"

#include "platform/display/TextSetting.h"

namespace dorplet {

GpuTextField::GpuTextField(double width, double height, const QString& text, const QString& font, double fontSize,
                           QRgb color, bool bold)
    : TextField(DisplayKind::Gpu, {width, height}) {
    change([&](TextSetting& setting) {
        setting.runs = {{text, {font, fontSize, color & RGB_MASK, bold, HAlign::Center}}};
        setting.vAlign = VAlign::Center;
        setting.wraps = true;
    });
}

void GpuTextField::setText(const QString& text) {
    change([&](TextSetting& setting) { setting.runs.front().text = text; });
}

const TextFormat& GpuTextField::textFormat() const {
    return setting().runs.front().format;
}

void GpuTextField::setTextFormat(const TextFormat& format) {
    change([&](TextSetting& setting) { setting.runs.front().format = format; });
}

void GpuTextField::setColor(QRgb rgb) {
    change([&](TextSetting& setting) { setting.runs.front().format.color = rgb & RGB_MASK; });
}

void GpuTextField::setHAlign(HAlign align) {
    change([&](TextSetting& setting) { setting.runs.front().format.align = align; });
}

void GpuTextField::setAutoSize(AutoSize directions) {
    // Measured before the change, since this size becomes the box, which then stands in each
    // direction that does not follow the text.
    const QSizeF reached = contentBounds({}).size();
    change([&](TextSetting& setting) {
        setting.box = reached;
        setting.followsWidth = directions == AutoSize::Horizontal || directions == AutoSize::Both;
        setting.followsHeight = directions == AutoSize::Vertical || directions == AutoSize::Both;
    });
}

} // namespace dorplet
