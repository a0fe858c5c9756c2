// The flows of the pass table after the edits that move them: the design flux of both passes stays their
// permeate over their membrane area whichever edit moved a permeate, and no entry leaves a flow of the
// table below zero.
#include "pass_table_state.h"
#include "system_fixture.h"

#include "app/frame/gLanguage.h"

#include <functional>
#include <string>

namespace system_test {
namespace {

class PassTableFlows : public SystemTab {
protected:
    void SetUp() override {
        SystemTab::SetUp();
        w().show(); // the boxes of the other tabs take the focus
    }
    // A two-pass plant: pass 1 of four arrays, 6/4/3/2 vessels of six QV8040-HA, pass 2 of two
    // arrays, 4/3 vessels of six QV8040-LPA, in gpm with a split of 30 gpm.
    void twoPassPlant() {
        startPass1(250, 75);
        addPass2(85);
        layOut(1, {6, 4, 3, 2}, "QV8040-HA");
        layOut(2, {4, 3}, "QV8040-LPA");
        w().chkSystem[8].setChecked(true);
        typePass(1, PASS_ROW_SPLIT, 30);
    }
    void layOut(int p, const std::vector<int>& vessels, const std::string& model) {
        typePass(p, PASS_ROW_ARRAY_COUNT, static_cast<double>(vessels.size()));
        for (std::size_t a = 1; a <= vessels.size(); ++a) {
            arrays(p).setText(static_cast<int>(a), ARRAY_ROW_MODEL, model);
            type(arrays(p), static_cast<int>(a), ARRAY_ROW_VESSELS, std::to_string(vessels[a - 1]));
        }
        gArray::mSetArrayCols(p, static_cast<int>(vessels.size()), true);
        type(arrays(p), 1, ARRAY_ROW_ELEMENTS, "6");
    }
    // The membrane area of a pass, ft2, from its array table.
    double areaFt2(int p) {
        double area = 0;
        for (int a = 1; a <= arrays(p).columnCount(); ++a)
            area += cell(arrays(p), a, ARRAY_ROW_VESSELS) * cell(arrays(p), a, ARRAY_ROW_ELEMENTS) *
                    cell(arrays(p), a, ARRAY_ROW_AREA);
        return area;
    }
    // What the membranes of a pass make, gpm, as the table shows it: pass 1 its permeate and the split,
    // pass 2 its product without the split.
    double membranePermeateGpm(int p) {
        const double split = w().chkSystem[8].isChecked() ? cell(pass(), 1, PASS_ROW_SPLIT) : 0;
        const double blending = w().chkSystem[2].isChecked() ? cell(pass(), p, PASS_ROW_BLENDING) : 0;
        return cell(pass(), p, PASS_ROW_PERMEATE) + (p == 1 ? split : -split) - blending;
    }
    // Types into a box of the tab `tab` of the design window and moves on.
    void enterBox(int tab, platform::forms::TextBox& box, const std::string& text) {
        w().sstIF.userPickTab(tab);
        ASSERT_TRUE(box.setFocus()) << box.displayName();
        box.userType(text);
        w().userMoveFocus(&w().txtPJTName);
    }
};

// Every edit that moves a permeate leaves both passes' design flux at their permeate over their area
// (gfd = gpm x 1440 / ft2; the cells keep two decimals: 0.006), pass 1's too when a pass-2 recovery edit
// moves its permeate.
TEST_F(PassTableFlows, EveryEditThatMovesAPermeateMovesTheDesignFlux) {
    twoPassPlant();
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"pass-2 recovery", [&] { typePass(2, PASS_ROW_RECOVERY, 70); }},
        {"pass-2 permeate", [&] { typePass(2, PASS_ROW_PERMEATE, 200); }},
        {"pass-1 permeate", [&] { typePass(1, PASS_ROW_PERMEATE, 180); }},
        {"pass-1 recovery", [&] { typePass(1, PASS_ROW_RECOVERY, 70); }},
        {"pass-1 feed", [&] { typePass(1, PASS_ROW_FEED, 320); }},
        {"split", [&] { typePass(1, PASS_ROW_SPLIT, 12); }},
        {"pass-2 blending",
         [&] {
             w().chkSystem[2].setChecked(true);
             typePass(2, PASS_ROW_BLENDING, 8);
         }},
        {"pass-1 blending", [&] { typePass(1, PASS_ROW_BLENDING, 5); }},
        {"blending off", [&] { w().chkSystem[2].setChecked(false); }},
        // The Scaling tab opens only with an ion analysis: its recovery box as its check takes an entry.
        {"recovery box",
         [&] {
             w().txtSysRecv.setText("65");
             bool cancel = false;
             w().txtSysRecv_Validate(cancel);
         }},
        {"feed box", [&] { enterBox(0, w().txtGPM[1], "300"); }},
        {"second feed", [&] { w().udcFeed.userUp(); }},
        {"one feed again", [&] { w().udcFeed.userDown(); }},
        {"split off", [&] { w().chkSystem[8].setChecked(false); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string before = input_test::passTableState(w());
        e.edit();
        ASSERT_NE(input_test::passTableState(w()), before) << "the edit moved nothing";
        for (int p = 1; p <= 2; ++p) {
            const double gfd = membranePermeateGpm(p) * 1440 / areaFt2(p);
            EXPECT_NEAR(cell(pass(), PASS_COL_DISPLAY(p), PASS_ROW_AVG_FLUX), gfd, 0.006) << "pass " << p;
            EXPECT_NEAR(cell(pass(), PASS_COL_INTERNAL(p), PASS_ROW_AVG_FLUX), gfd, 0.006) << "pass " << p;
        }
    }
}

// Only the split and the blending can take more water than a pass has: an entry that would leave a flow
// of the table below zero is refused when it is finished (never at a keystroke: "3" on the way to "30"
// passes), with a message naming the flow, and the table, the feed boxes and the recovery box are put back
// exactly as they stood, the entered cell too: a split of 30 on a permeate of 22.5 gpm never leaves pass
// 1's permeate and pass 2's feed at -7.50 and the flux at -0.93.
TEST_F(PassTableFlows, AnEntryThatLeavesAFlowBelowZeroIsRefused) {
    // Pass 1 makes 22.5 gpm at 75 %, pass 2 takes them at 85 %; Split on, nothing split yet.
    const auto plant = [&] {
        if (w().txtPassQty.text() != "2") w().udcPass.userUp();
        w().chkSystem[7].setChecked(false);
        w().chkSystem[2].setChecked(false);
        w().chkSystem[8].setChecked(false);
        typePass(2, PASS_ROW_RECOVERY, 85);
        typePass(1, PASS_ROW_RECOVERY, 75);
        typePass(1, PASS_ROW_PERMEATE, 22.5);
        w().chkSystem[8].setChecked(true);
    };
    const auto withSplit = [&] { typePass(1, PASS_ROW_SPLIT, 10); };
    const auto withBlending = [&] { w().chkSystem[2].setChecked(true); };
    const auto withSplitAndBlending = [&] {
        withSplit();
        withBlending();
    };
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> before;
        int col, row; // 0, 0: the feed box of feed 1
        const char* typed;
        int pass, flowRow; // the flow named by its row, 0 the permeate of the membranes; pass 0: taken
    } cases[] = {
        {"split above the permeate", none, 1, PASS_ROW_SPLIT, "30", 2, PASS_ROW_FEED},
        {"pass-2 product below the split", withSplit, 2, PASS_ROW_PERMEATE, "5", 2, PASS_ROW_FEED},
        {"pass-1 feed too small for the split", withSplit, 1, PASS_ROW_FEED, "8", 2, PASS_ROW_FEED},
        {"pass-1 blending above the permeate", withBlending, 1, PASS_ROW_BLENDING, "20", 1, PASS_ROW_FEED},
        {"pass-2 blending above its feed", withBlending, 2, PASS_ROW_BLENDING, "30", 2, 0},
        {"pass-2 blending beside a split", withSplitAndBlending, 2, PASS_ROW_BLENDING, "9999", 2, 0},
        {"pass-2 recovery", withSplit, 2, PASS_ROW_RECOVERY, "20", 0, 0},
        {"feed box too small for the split", withSplit, 0, 0, "8", 2, PASS_ROW_FEED},
        {"split up to the permeate", none, 1, PASS_ROW_SPLIT, "22.5", 0, 0},
        {"blending within the permeate", withBlending, 1, PASS_ROW_BLENDING, "5", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant();
        c.before();
        const std::string before = input_test::passTableState(w());
        markMessages();
        if (c.col == 0) {
            w().sstIF.userPickTab(0);
            ASSERT_TRUE(w().txtGPM[1].setFocus());
            w().txtGPM[1].userType(c.typed);
            EXPECT_EQ(w().userMoveFocus(&w().txtPJTName), c.pass == 0) << "a refused entry keeps the focus";
            w().sstIF.userPickTab(2);
        } else {
            pass().setActiveCell(c.col, c.row);
            ASSERT_TRUE(pass().userBeginEdit());
            const std::string typed = c.typed;
            for (std::size_t n = 1; n <= typed.size(); ++n)
                pass().userEditText(typed.substr(0, n));
            EXPECT_TRUE(messages().empty()) << "nothing is said while typing";
            pass().userCommitEdit();
        }
        for (int col : {1, 2, 4, 5})
            for (int row : {PASS_ROW_PERMEATE, PASS_ROW_FEED, PASS_ROW_AVG_FLUX, PASS_ROW_BLENDING})
                EXPECT_GE(cell(pass(), col, row), 0) << col << ", " << row;
        if (c.pass == 0) {
            EXPECT_TRUE(messages().empty());
            EXPECT_NE(input_test::passTableState(w()), before);
            continue;
        }
        const std::string passNo = std::to_string(c.pass);
        const std::string told = c.flowRow == 0
                                     ? gLanguage::mGetMessageArgs("S", 5, passNo, "")
                                     : gLanguage::mGetMessageArgs("S", 4, pass().text(0, c.flowRow), passNo);
        EXPECT_EQ(messages(), std::vector<std::string>{"Error: " + told});
        // What the membranes make has no row: the flux row shows a figure of it, not the flow refused.
        EXPECT_EQ(told.find(pass().text(0, PASS_ROW_AVG_FLUX)), std::string::npos);
        EXPECT_EQ(input_test::passTableState(w()), before);
        if (c.col == 0) {
            EXPECT_EQ(w().txtGPM[1].text(), "30.00");
        }
    }
    // A table that came with a flow below zero (a project saved before) still takes an entry that adds
    // none, here the flux decline.
    plant();
    pass().setNumber(1, PASS_ROW_PERMEATE, -5);
    markMessages();
    type(pass(), 1, PASS_ROW_FLUX_DECLINE, "4");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(cell(pass(), 1, PASS_ROW_FLUX_DECLINE), 4);
}

} // namespace
} // namespace system_test
