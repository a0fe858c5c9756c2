// The readability check itself: it must find a caption or a head that is cut, and only those, or every
// window test that relies on it passes for nothing.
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
        g.setColumnWidth(3, 10); // half beyond the control
    }
};

TEST(ReadableTexts, FindsEveryCutCaptionAndHeadAndNothingElse) {
    platform::qt::QtServices services;
    CutWindow form;
    form.show();
    settle();
    platform::qt::FormWindow* window = windowOf(services, form);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> where;
    for (const CutText& c : cutTexts(*window)) {
        where.push_back(c.where);
        EXPECT_EQ(c.heightOnly, c.where == "lblLowLine") << c.where;
    }
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where,
              (std::vector<std::string>{"chkBeyond", "cmdNarrow", "grdNarrow column 2 head",
                                        "grdNarrow column 3 head", "lblCovered", "lblLowLine", "lblNarrow"}))
        << describeCutTexts(cutTexts(*window));
    form.unload();
    settle();
}

} // namespace
} // namespace veldra_test
