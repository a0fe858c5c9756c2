// A check for windows shown on real widgets: every grid head and every caption the user can see (and, with
// cutCells, every cell) must be readable whole, measured with the font the widget paints with. A text is cut
// when it is wider (or, when it wraps, taller) than the cell or control that shows it, or when the cell or
// control is clipped by a container, a scroll bar or the window's edge. Use it on any shown window:
//     EXPECT_EQ(describeCutTexts(cutTexts(*windowOf(services, form))), "");
#pragma once

#include <string>
#include <vector>

namespace platform::qt {
class FormWindow;
}

namespace veldra_test {

struct CutText {
    std::string where;       // control name ("grdSSScale head 3", "lblPJT(4)")
    std::string text;        // the text as the user should see it
    int neededPx = 0;        // what the text needs (width; height when only the height is short)
    int shownPx = 0;         // what it gets
    bool heightOnly = false; // the text is shown at its whole width but not at its whole height
};

// Every visible grid head (column and row heads) and caption (labels, buttons, check boxes, options,
// frames, tab heads) of the window whose text does not fit.
std::vector<CutText> cutTexts(const platform::qt::FormWindow& window);

// Every visible cell text of the window's tables that the cell does not show whole: wider than the cell
// (measured with the font the cell paints with, which the table may have narrowed to fit; in a multi-line
// cell each of its own lines, and all of them against the cell's height), or in a cell
// partly in sight (heightOnly when only its lower part is hidden, as in the last row of a list that
// scrolls). A cell scrolled wholly out of its table's view is not listed. Its `where` is "<table> cell
// <column>,<row>" (the table's own numbering).
std::vector<CutText> cutCells(const platform::qt::FormWindow& window);

// One line per cut text, "" when there is none: the form a test failure shows.
std::string describeCutTexts(const std::vector<CutText>& cut);

} // namespace veldra_test
