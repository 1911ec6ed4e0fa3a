#pragma once

#include "platform/display/TextField.h"

namespace dorplet {

/// Text on the classic layer, plain or with markup: at first aligned to the top left and not wrapped.
class ClassicTextField : public TextField {
public:
    /// The part of the given box that stays in place while the field's bounds follow the text.
    enum class AutoSize { None, Left, Center, Right };

    explicit ClassicTextField(double width = 0, double height = 0, const TextFormat& format = {});

    /// Applies to text that is set afterwards.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format) { _defaultFormat = format; }

    /// Shown as it stands, whatever it looks like.
    void setText(const QString& text);
    /// Knows `font` (`size`, also relative as in "-12"; `color`; `face`), `b`, `br`, `p` and character entities.
    void setHtmlText(const QString& markup);

    /// A field that wraps keeps its width and follows the text only downwards.
    void setAutoSize(AutoSize anchor);
    void setWordWrap(bool wraps);

private:
    void applySizing(bool wraps);

    TextFormat _defaultFormat;
    AutoSize _autoSize = AutoSize::None;
};

} // namespace dorplet
