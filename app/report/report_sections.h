// What the report sections share: the label source of the document being built (the language file for
// the localized document, fixed English texts for the English one), so that one routine per section
// writes both documents; reads of the design tables and boxes in which anything that is not a number
// counts as 0; and the guard that never leaves a table open behind a section that failed.
#pragma once

#include "platform/printdoc/document.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Grid;
}
namespace platform::forms {
class TextBox;
}

namespace app::report {

using platform::printdoc::Document;
using platform::printdoc::Rgb;
using platform::printdoc::TableSetting;

// The grey heads and white head texts of the report's tables, and the light blue of array rows.
inline constexpr Rgb kHeadBack{100, 100, 100};
inline constexpr Rgb kHeadText{255, 255, 255};
inline constexpr Rgb kArrayRowBack{200, 200, 255};

class Labels {
public:
    explicit Labels(bool english) : english_(english) {}
    bool english() const { return english_; }
    // The text of a [REPORT] key of the current language file, or the English text.
    std::string operator()(std::string_view key, std::string_view englishText) const;
    // The same from another section of the language file.
    std::string from(std::string_view section, std::string_view key, std::string_view englishText) const;
    // The body size of the document: [REPORT] RL010, or 9 in the English document.
    double bodySize() const;

private:
    bool english_;
};

// A cell's number; 0 when the cell is empty or holds no number.
double cellNumber(const platform::Grid& table, int col, int row);
// A cell as a whole number (rounded); 0 when it holds none.
int cellWhole(const platform::Grid& table, int col, int row);
// A box's text as a number; 0 when it is empty or not a number.
double boxNumber(const platform::forms::TextBox& box);

// Boxes of the design window: chkSystem(index) and chkScale(index) ticked (false when there is no such
// box), the array and hybrid input tables of a pass (an empty table when the pass has none).
bool systemTicked(int index);
bool scaleTicked(int index);
const platform::Grid& arrayInputs(int pass);
const platform::Grid& hybridInputs(int pass);

// An internal value (gpm, psi, gfd) in the display unit of a unit kind; 0 when it cannot be converted.
double toDisplay(int kind, double internal);

// A report number with 0 to 4 decimals in the locale's form.
std::string num(double value, int decimals);

// Runs a section. A failure inside it ends the table it left open, so the rest of the document is still
// built on a sound document.
void guardSection(Document& document, const std::function<void()>& body);

// The section title: bold, 12 points, centred, then flush left at the body size (bold stays on).
void sectionTitle(Document& document, const std::string& title, double bodySize);

// The projection-result pages of every pass.
void printProjectionResults(Document& document, const Labels& labels, int passes);

} // namespace app::report
