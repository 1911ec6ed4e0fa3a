#pragma once

#include "platform/display/ClassicTextField.h"

namespace dorplet {

namespace TFUtil {

/// Sets one of the built-in fonts for the text that the field is given afterwards.
inline void embedFont(ClassicTextField& field, const QString& font) {
    TextFormat format = field.defaultTextFormat();
    format.font = font;
    field.setDefaultTextFormat(format);
}

} // namespace TFUtil

} // namespace dorplet
