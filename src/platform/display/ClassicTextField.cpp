/*
 * Translates the classic text properties into the shared text setting. Text and markup both become
 * runs, and automatic size and wrapping are combined into one sizing rule.
 */
#include "platform/display/ClassicTextField.h"

#include "platform/display/Markup.h"

namespace dorplet {

ClassicTextField::ClassicTextField(double width, double height, const TextFormat& format)
    : TextField(DisplayKind::Classic, {width, height}), _defaultFormat(format) {}

void ClassicTextField::setText(const QString& text) {
    // The run takes a copy of the default format, so changing the default later leaves this text
    // as it is.
    change([&](TextSetting& setting) { setting.runs = {{text, _defaultFormat}}; });
}

void ClassicTextField::setHtmlText(const QString& markup) {
    change([&](TextSetting& setting) { setting.runs = parseMarkup(markup, _defaultFormat); });
}

void ClassicTextField::setAutoSize(AutoSize anchor) {
    _autoSize = anchor;
    applySizing(setting().wraps);
}

void ClassicTextField::setWordWrap(bool wraps) {
    applySizing(wraps);
}

void ClassicTextField::applySizing(bool wraps) {
    change([&](TextSetting& setting) {
        setting.wraps = wraps;
        // `Right` without wrapping follows both width and height and holds the right edge; with
        // wrapping only the height follows. `None` follows neither and anchors left.
        setting.followsHeight = _autoSize != AutoSize::None;
        setting.followsWidth = setting.followsHeight && !wraps;
        setting.anchor = _autoSize == AutoSize::Center  ? HAlign::Center
                         : _autoSize == AutoSize::Right ? HAlign::Right
                                                        : HAlign::Left;
    });
}

} // namespace dorplet
