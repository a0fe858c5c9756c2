// How wide a text is and how tall its lines are, in twips. The layout asks only this interface, so that
// pages come out the same in the preview, the PDF file and the page image (the Qt host measures with
// the fonts it draws with), and so that tests lay out pages with a metric they can count by hand.
#pragma once

#include "platform/printdoc/types.h"

#include <string_view>

namespace platform::printdoc {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual Twips textWidth(const FontSpec& font, std::string_view utf8) = 0;
    // Distance from one line's top to the next line's top.
    virtual Twips lineHeight(const FontSpec& font) = 0;
    // Distance from a line's top to its baseline.
    virtual Twips ascent(const FontSpec& font) = 0;
};

// A metric that needs no font files: every character half an em wide (a double-width character a whole
// em), lines 1.2 em apart, the baseline 0.9 em below the line's top; an em is the size in points. Used
// without a display and by tests, which can work out every place on a page from it.
class FixedFontMetrics : public FontMetrics {
public:
    Twips textWidth(const FontSpec& font, std::string_view utf8) override;
    Twips lineHeight(const FontSpec& font) override;
    Twips ascent(const FontSpec& font) override;
};

} // namespace platform::printdoc
