#pragma once

#include "platform/display/TextSetting.h"

namespace dorplet {

/// Reads the markup of `ClassicTextField::setHtmlText` into one run or more. Tags it does not know are dropped.
std::vector<TextRun> parseMarkup(const QString& markup, const TextFormat& base);

} // namespace dorplet
