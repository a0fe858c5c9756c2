// Breaking a text into the lines it takes at a width: at its own line breaks (CR LF, LF or CR), then at
// blanks, and inside a word only when the word alone is wider than the line.
#pragma once

#include "platform/printdoc/font_metrics.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::printdoc {

std::vector<std::string> textLines(FontMetrics& metrics, const FontSpec& font, std::string_view text,
                                   Twips width);

// The width of the text's widest word (words end at blanks and line breaks).
Twips widestWord(FontMetrics& metrics, const FontSpec& font, std::string_view text);

} // namespace platform::printdoc
