// The readability check itself: it must find a caption, a head or a cell that is cut, and only those, or
// every window test that relies on it passes for nothing.
#include "qt_environment.h"
#include "readable_texts.h"

#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veldra_test {
namespace {

using namespace platform::forms;

class CutWindow : public Form {
public:
    CutWindow() : Form("frmCut") {}
    Label lblWhole{this, "lblWhole"};
    Label lblNarrow{this, "lblNarrow"};
    Label lblCovered{this, "lblCovered"};
    Label lblLowLine{this, "lblLowLine"};
    TextBox txtOver{this, "txtOver"};
    CommandButton cmdNarrow{this, "cmdNarrow"};
    CheckBox chkBeyond{this, "chkBeyond"};
    GridControl grdNarrow{this, "grdNarrow"};
    GridControl grdGrouped{this, "grdGrouped"};
    GridControl grdBeyond{this, "grdBeyond"};

protected:
    void design() override {
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 9000, 6000);
        setFont(Font{"Verdana", 9});
        lblWhole.setCaption("Recovery");
        lblWhole.move(120, 120, 1500, 285);
        lblNarrow.setCaption("Concentrate");
        lblNarrow.move(120, 500, 300, 285);
        lblCovered.setCaption("Array Recycle");
        lblCovered.move(120, 900, 1800, 285);
        txtOver.move(900, 880, 1500, 315); // drawn over the label's end
        lblLowLine.setCaption("생산수");   // wide enough; its fallback font's line is taller
        lblLowLine.move(3000, 120, 1500, 195);
        cmdNarrow.setCaption("Calculation");
        cmdNarrow.move(120, 1400, 500, 400);
        chkBeyond.setCaption("Same Vessel length within each Pass");
        chkBeyond.move(7000, 2000, 4400, 285); // reaches beyond the window's edge
        grdNarrow.move(120, 2500, 3300, 1500);
        platform::Grid& g = grdNarrow.grid();
        g.setColumnCount(3);
        g.setRowCount(2);
        g.setHeadText(1, 0, "Raw Feed");
        g.setHeadText(2, 0, "Adjusted Feed");
        g.setHeadText(3, 0, "Concentrate");
        g.setText(0, 1, "pH");
        g.setText(0, 2, "LSI");
        g.setColumnWidth(0, 4);
        g.setColumnWidth(1, 10);
        g.setColumnWidth(2, 5);  // too narrow for its head
        g.setColumnWidth(3, 10); // half beyond the control: the view leaves it out
        g.setText(1, 1, "Recovery");
        g.setText(2, 1, "Concentrate");   // a text is elided
        g.setText(2, 2, "12,680,524.80"); // a figure is drawn smaller, whole
        g.setText(3, 1, "7.5");           // left out with its column
        // Further rows: the one the view's lower edge crosses shows its text at whole width, those
        // below it are scrolled away and read by scrolling.
        g.setRowCount(12);
        for (int r = 3; r <= 12; ++r)
            g.setText(1, r, "7.5");
        // Two head rows: a first-row head stands over the columns after it whose first row is empty.
        grdGrouped.move(3600, 2500, 5300, 1500);
        platform::Grid& two = grdGrouped.grid();
        two.setColumnCount(4);
        two.setRowCount(1);
        two.setHeadRowCount(2);
        two.setHeadText(1, 0, "Flow Rate   (GPD)");          // over three columns
        two.setHeadText(4, 0, "Pressure of the feed water"); // over its own only
        const char* const heads[] = {"Feed", "Conc.", "Perm.", "Feed"};
        for (int c = 1; c <= 4; ++c)
            two.setHeadText(c, 1, heads[c - 1]);
        two.setColumnWidth(0, 4);
        two.setColumnWidth(-1, 8);
        // Multi-line cells: each line must fit the width; a line too wide is cut, not drawn smaller.
        const platform::CellType lines =
            platform::CellType::edit(platform::HAlign::Left, 0, platform::LetterCase::None, true);
        two.setCellType(2, 1, lines);
        two.setCellType(3, 1, lines);
        two.setText(2, 1, "Feed\nPerm.");
        two.setText(3, 1, "QV8040-SHR440\nQV8040-HA");
        // Whole in its control, which reaches beyond the window's edge: its second column is in sight
        // only in part.
        grdBeyond.move(7000, 4200, 2700, 1200);
        platform::Grid& beyond = grdBeyond.grid();
        beyond.setColumnCount(2);
        beyond.setRowCount(1);
        beyond.setHeadText(1, 0, "Feed");
        beyond.setHeadText(2, 0, "Conc.");
        beyond.setColumnWidth(0, 2);
        beyond.setColumnWidth(-1, 8);
        beyond.setText(1, 1, "7.5");
        beyond.setText(2, 1, "7.5");
    }
};

TEST(ReadableTexts, FindsEveryCutCaptionHeadAndCellAndNothingElse) {
    platform::qt::QtServices services;
    CutWindow form;
    form.show();
    settle();
    platform::qt::FormWindow* window = windowOf(services, form);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> where;
    int lowerHeads = 0;
    for (const CutText& c : cutTexts(*window)) {
        if (c.where.starts_with("grdNarrow row ")) { // the row the view's lower edge crosses
            EXPECT_TRUE(c.heightOnly) << c.where;
            ++lowerHeads;
            continue;
        }
        where.push_back(c.where);
        EXPECT_EQ(c.heightOnly, c.where == "lblLowLine") << c.where;
    }
    EXPECT_LE(lowerHeads, 1);
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where, (std::vector<std::string>{"chkBeyond", "cmdNarrow", "grdBeyond column 2 head",
                                               "grdGrouped column 4 head group", "grdNarrow column 2 head",
                                               "lblCovered", "lblLowLine", "lblNarrow"}))
        << describeCutTexts(cutTexts(*window));
    where.clear();
    int lowerRows = 0;
    for (const CutText& c : cutCells(*window)) {
        if (c.where.starts_with("grdNarrow cell 1,")) {
            EXPECT_TRUE(c.heightOnly) << c.where;
            ++lowerRows;
            continue;
        }
        where.push_back(c.where);
    }
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where,
              (std::vector<std::string>{"grdBeyond cell 2,1", "grdGrouped cell 3,1", "grdNarrow cell 2,1"}))
        << describeCutTexts(cutCells(*window));
    EXPECT_LE(lowerRows, 1) << describeCutTexts(cutCells(*window));
    form.unload();
    settle();
}

} // namespace
} // namespace veldra_test
