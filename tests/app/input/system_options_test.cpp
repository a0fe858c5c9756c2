// The system options, the pass count, the chemical boxes, the pass table's count list and tips, and the
// system temperature box.
#include "system_fixture.h"

#include "app/frame/gLanguage.h"
#include "app/input/system_cells.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_text.h"

#include <fstream>
#include <iterator>

namespace system_test {
namespace {

class SystemOptions : public SystemTab {
protected:
    static std::string readText(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Raising to two passes keeps Auto Design Array although building pass 2 switches it off on the way;
// lowering with Split on gives the split back to pass 1 first, then clears the split and pass 2's
// recycle.
TEST_F(SystemOptions, PassCountRaisesAndLowersTheSecondPass) {
    startPass1(100, 75);
    w().chkSystem[7].setChecked(true);
    w().udcPass.userUp();
    EXPECT_EQ(w().txtPassQty.text(), "2");
    EXPECT_TRUE(w().chkSystem[7].isChecked());
    for (int option : {8, 9})
        EXPECT_TRUE(w().chkSystem[option].enabled()) << option;
    EXPECT_FALSE(w().chkSystem[5].enabled()); // a new design has no ion analysis
    EXPECT_TRUE(w().grdSSArray[2].visible());
    EXPECT_FALSE(pass().isColumnHidden(2));

    w().chkSystem[7].setChecked(false);
    w().chkSystem[8].setChecked(true);
    typePass(1, PASS_ROW_SPLIT, 10);
    w().chkSystem[9].setChecked(true);
    recycle().setNumber(2, RECYCLE_ROW_FLOW, 4);
    recycle().setNumber(5, RECYCLE_ROW_FLOW, 4);
    EXPECT_DOUBLE_EQ(cell(pass(), 1, PASS_ROW_PERMEATE), 90);

    w().udcPass.userDown();
    EXPECT_EQ(w().txtPassQty.text(), "1");
    EXPECT_DOUBLE_EQ(cell(pass(), 1, PASS_ROW_PERMEATE), 100);
    EXPECT_EQ(cell(pass(), 1, PASS_ROW_SPLIT), 0);
    for (int option : {8, 9}) {
        EXPECT_FALSE(w().chkSystem[option].isChecked()) << option;
        EXPECT_FALSE(w().chkSystem[option].enabled()) << option;
    }
    EXPECT_FALSE(w().chkSystem[5].enabled());
    EXPECT_EQ(cell(recycle(), 2, RECYCLE_ROW_FLOW), 0);
    EXPECT_EQ(cell(recycle(), 5, RECYCLE_ROW_FLOW), 0);
    EXPECT_FALSE(w().grdSSArray[2].visible());

    w().udcPass.userDown(); // already one pass
    EXPECT_EQ(w().txtPassQty.text(), "1");
}

// Without an ion analysis there is no pH to adjust before pass 2: the option and its chemical boxes are
// out of reach, but the user's choice stays, in the window and in the file, and comes back with the
// analysis: a save while the analysis is off keeps MCK00005=1.
TEST_F(SystemOptions, TheSecondPassPhAdjustmentWaitsForTheIonAnalysis) {
    auto& option = w().chkSystem[5];
    const auto inReach = [&](bool reach, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(option.isChecked());
        EXPECT_EQ(option.enabled(), reach);
        EXPECT_EQ(w().cboSysChem[0].enabled(), reach);
        EXPECT_EQ(w().txtSys2ndConc.enabled(), reach);
        EXPECT_EQ(w().txtSys2ndAdjusted.enabled(), reach);
        EXPECT_EQ(w().cboSysChem[0].text(), "NaOH");
        EXPECT_EQ(w().txtSys2ndConc.text(), "100");
        EXPECT_EQ(w().txtSys2ndAdjusted.text(), "10");
    };
    // The analysis is switched on the Feed tab.
    const auto clickIonAnalysis = [&] {
        w().sstIF.userPickTab(0);
        w().chkIonAnalysis.userClick();
        w().sstIF.userPickTab(2);
    };
    w().udcPass.userUp();
    EXPECT_FALSE(option.enabled()); // a new design has no ion analysis
    clickIonAnalysis();
    w().udcPass.userDown();
    w().udcPass.userUp();
    EXPECT_TRUE(option.enabled());
    // The chemical boxes belong to the option: closed while it is off.
    for (const platform::forms::Control* box : std::initializer_list<const platform::forms::Control*>{
             &w().cboSysChem[0], &w().txtSys2ndConc, &w().txtSys2ndAdjusted})
        EXPECT_FALSE(box->enabled()) << box->displayName();
    option.userClick();
    w().cboSysChem[0].userPick(2);
    w().txtSys2ndAdjusted.userType("10");
    inReach(true, "ticked with an analysis");

    clickIonAnalysis();
    inReach(false, "analysis off");
    w().udcPass.userDown();
    w().udcPass.userUp();
    inReach(false, "passes down and up");
    const std::string file = (scratch / "kept.zok3").string();
    gFileHandle::mFormToCase(1);
    ASSERT_EQ(gFileHandle::saveProjectFile(file, 1), platform::IniStatus::Ok);
    const std::string saved = readText(file);
    EXPECT_NE(saved.find("MCK00005=1"), std::string::npos);
    EXPECT_NE(saved.find("FCK00000=0"), std::string::npos);
    option.setChecked(false);
    gFileHandle::loadCase(gFileHandle::ProjectText::fromBytes(saved), 1);
    inReach(false, "the file opened again");

    clickIonAnalysis();
    inReach(true, "analysis on again");
}

// Picking 3 in pass 2's count list switches the automatic design off and builds three pass-2 arrays;
// the cell is a list only while it is the active cell.
TEST_F(SystemOptions, ArrayCountListRebuildsThePass) {
    w().udcPass.userUp();
    w().chkSystem[7].setChecked(true);
    auto& t = pass();
    t.setActiveCell(2, PASS_ROW_PERMEATE);
    ASSERT_TRUE(t.userMoveTo(2, PASS_ROW_ARRAY_COUNT));
    EXPECT_EQ(t.cellType(2, PASS_ROW_ARRAY_COUNT).kind, platform::CellKind::Combo);
    ASSERT_TRUE(t.userPickComboItem(2));
    EXPECT_FALSE(w().chkSystem[7].isChecked());
    EXPECT_EQ(arrays(2).columnCount(), 3);
    EXPECT_EQ(cell(t, PASS_COL_INTERNAL(2), PASS_ROW_ARRAY_COUNT), 3);
    EXPECT_EQ(t.activeRow(), PASS_ROW_BLENDING);
    EXPECT_EQ(t.cellType(2, PASS_ROW_ARRAY_COUNT).kind, platform::CellKind::Edit);

    // A count typed into the edit cell: a pass holds at most six arrays.
    w().chkSystem[7].setChecked(true);
    type(t, 1, PASS_ROW_ARRAY_COUNT, "9");
    EXPECT_FALSE(w().chkSystem[7].isChecked());
    EXPECT_EQ(t.text(1, PASS_ROW_ARRAY_COUNT), "6");
    EXPECT_EQ(arrays(1).columnCount(), 6);
    EXPECT_EQ(cell(t, PASS_COL_INTERNAL(1), PASS_ROW_ARRAY_COUNT), 6);
}

// Tips show the internal value: flows in gpm whatever the display unit, the flux in gfd; the recovery
// has none.
TEST_F(SystemOptions, PassTipsShowTheInternalValues) {
    startPass1(100, 75);
    w().cboUnit[0].setListIndex(0);
    const struct {
        int row;
        std::string tip;
    } cases[] = {{PASS_ROW_FEED, "GPM : 133.33"},
                 {PASS_ROW_BLENDING, "GPM : 0"},
                 {PASS_ROW_AVG_FLUX, "gfd : " + pass().text(PASS_COL_INTERNAL(1), PASS_ROW_AVG_FLUX)},
                 {PASS_ROW_ARRAY_COUNT, pass().text(1, PASS_ROW_ARRAY_COUNT)},
                 {PASS_ROW_RECOVERY, ""}};
    for (const auto& c : cases) {
        platform::TipRequest tip;
        w().grdSSPass_TextTipFetch(1, c.row, tip);
        EXPECT_EQ(tip.show, !c.tip.empty()) << c.row;
        EXPECT_EQ(tip.text, c.tip) << c.row;
    }
}

// Hybrid on shows the hybrid tables under the arrays and switches "Same Element type" off; the flux then
// counts the hybrid kinds.
TEST_F(SystemOptions, HybridShowsTheKindsAndCountsThem) {
    w().chkSystem[7].setChecked(false);
    type(pass(), 1, PASS_ROW_ARRAY_COUNT, "1");
    arrays(1).setActiveCell(1, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays(1).userPickComboItem(1));
    ASSERT_TRUE(w().chkSystem[10].enabled());
    w().chkSystem[10].setChecked(true);
    EXPECT_TRUE(w().grdSSHybrid[1].visible());
    EXPECT_FALSE(w().grdSSHybrid[2].visible());
    EXPECT_TRUE(w().lblHybrid.visible());
    EXPECT_FALSE(w().chkSystem[3].isChecked());
    EXPECT_GE(w().grdSSHybrid[1].top(), w().grdSSArray[1].top() + w().grdSSArray[1].height());
    EXPECT_LE(w().grdSSHybrid[1].top() + w().grdSSHybrid[1].height(), w().grdSSArray[2].top());

    // Two kinds share the vessel's six elements, three each: six elements of 400 ft2.
    auto& h = hybrid(1);
    ASSERT_EQ(h.columnCount(), 2);
    h.setNumber(1, ARRAY_ROW_AREA, 400);
    h.setNumber(2, ARRAY_ROW_AREA, 400);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 100); // 144000 gpd over 2400 ft2 = 60 gfd
    gArray::mCalcPassFlux(1);
    EXPECT_DOUBLE_EQ(cell(pass(), 1, PASS_ROW_AVG_FLUX), 60);

    w().chkSystem[10].setChecked(false);
    EXPECT_FALSE(w().grdSSHybrid[1].visible());
    EXPECT_FALSE(w().lblHybrid.visible());
}

TEST_F(SystemOptions, CopyOptionsAndChemicals) {
    gArray::mSetArrayCols(1, 3, true);
    arrays(1).setNumber(1, ARRAY_ROW_BACK_PRESS, 7.5);
    arrays(1).setNumber(1, ARRAY_ROW_ELEMENTS, 5);
    w().chkSystem[0].setChecked(true);
    w().chkSystem[4].setChecked(false);
    w().chkSystem[4].setChecked(true);
    for (int a = 2; a <= 3; ++a) {
        EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_BACK_PRESS), 7.5) << a;
        EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_ELEMENTS), 5) << a;
    }
    w().cboSysChem[1].setListIndex(1);
    EXPECT_EQ(w().txtSysPostConc.text(), "37");
    w().cboSysChem[0].setListIndex(2);
    EXPECT_EQ(w().txtSys2ndConc.text(), "100");
    w().chkSystem[6].setChecked(true);
    EXPECT_TRUE(w().txtSysPostAdjusted.enabled());
    w().chkSystem[6].setChecked(false);
    EXPECT_FALSE(w().cboSysChem[1].enabled());
}

// The system temperature: 0 shows ".00"; 77 with F chosen keeps 25 C as its tag, and every temperature
// box of the window takes text, tag and tip; a text that is no number is refused with GMSG001.
TEST_F(SystemOptions, SystemTemperatureSetsEveryTemperatureBox) {
    w().txtSysTemp.setText("0");
    w().txtSysTemp_LostFocus();
    EXPECT_EQ(w().txtSysTemp.text(), ".00");

    w().cboUnit[3].setListIndex(1);
    w().txtSysTemp.setText("77");
    bool cancel = false;
    w().txtSysTemp_Validate(cancel);
    EXPECT_FALSE(cancel);
    for (platform::forms::TextBox* box :
         {&w().txtSysTemp, &w().txtScTemp, &w().txtTemp[0], &w().txtTemp[2]}) {
        EXPECT_EQ(box->text(), "77.00");
        EXPECT_EQ(box->tag(), "25");
        EXPECT_EQ(box->tipText(), "C = 25");
    }

    markMessages();
    w().txtSysTemp.setText("warm");
    w().txtSysTemp_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(w().txtSysTemp.text(), "0");
    EXPECT_EQ(w().txtScTemp.tag(), "25");
}

// The system recovery box: 75 shows 75.00 and re-balances pass 1 (100 of permeate at 75 % need 133.33 of
// feed); 120 is refused with GMSG002 naming 0 and 100, the box takes 0 and keeps the focus.
TEST_F(SystemOptions, SystemRecoverySetsPass1sRecovery) {
    startPass1(100, 50);
    w().txtSysRecv.setText("75");
    bool cancel = false;
    app::input::checkSystemRecovery(w(), cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w().txtSysRecv.text(), "75.00");
    EXPECT_EQ(cell(pass(), 1, PASS_ROW_RECOVERY), 75);
    EXPECT_DOUBLE_EQ(cell(pass(), 1, PASS_ROW_FEED), 133.33);

    markMessages();
    w().txtSysRecv.setText("120");
    app::input::checkSystemRecovery(w(), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w().txtSysRecv.text(), "0.01"); // the text set by code was no recovery either
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Error: " + gLanguage::mGetMessageArgs("G", 2, "0.01", "99.99")});
    EXPECT_EQ(cell(pass(), 1, PASS_ROW_RECOVERY), 75);
}

} // namespace
} // namespace system_test
