// File New after a project that used what a new project has not (seawater, two passes, hybrid vessels):
// every control shows the new project, as the program shows it at start-up. And a case put back shows its
// own water source, whatever the TDS of the case shown before.
#include "project_fixture.h"

#include "app/results/gDrow.h"
#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/grid_control.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <map>
#include <utility>

namespace project_test {
namespace {

using namespace platform::forms;

std::string shownCells(const platform::Grid& g) {
    std::string cells;
    for (int row = 0; row <= g.rowCount(); ++row) {
        if (g.isRowHidden(row)) continue;
        cells += "\n   ";
        for (int col = 0; col <= g.columnCount(); ++col)
            if (!g.isColumnHidden(col)) cells += " " + g.text(col, row) + (g.isLocked(col, row) ? "#" : "");
    }
    return cells;
}

// What the user sees of each control of the design window, by name and index: whether it is shown, and
// of a shown one whether it takes input and what it shows.
std::map<std::string, std::string> shownControls() {
    std::map<std::string, std::string> states;
    app::appWindow<app::frmSubMain>().forEachControl([&](Control& c) {
        std::string state = c.visible() ? "shown" : "hidden";
        if (c.visible()) {
            state += c.enabled() ? " enabled" : " disabled";
            if (c.locked()) state += " locked";
            switch (c.kind()) {
            case ControlKind::TextBox:
                state += " \"" + static_cast<TextBox&>(c).text() + "\"";
                break;
            case ControlKind::CheckBox:
                state += static_cast<CheckBox&>(c).isChecked() ? " checked" : " unchecked";
                break;
            case ControlKind::ComboBox:
                state += " \"" + static_cast<ComboBox&>(c).text() + "\"";
                break;
            case ControlKind::Label:
                state += " \"" + static_cast<Label&>(c).caption() + "\"";
                break;
            case ControlKind::Grid: {
                const platform::Grid& g = static_cast<GridControl&>(c).grid();
                state += " at " + std::to_string(g.activeColumn()) + "," + std::to_string(g.activeRow());
                state += shownCells(g);
                break;
            }
            default:
                break;
            }
        }
        states[c.name() + "(" + std::to_string(c.index()) + ")"] = state;
    });
    return states;
}

class NewProject : public ProjectTest {
protected:
    void typeTds(const std::string& tds) {
        w().txtTDS[1].setFocus();
        w().txtTDS[1].userType(tds);
        ASSERT_TRUE(w().userMoveFocus(&w().txtPJTName));
    }
};

TEST_F(NewProject, ShowsWhatTheStartUpShows) {
    w().show();
    gDrow::mRefreshSketch(); // as the window's first showing draws it
    const auto startUp = shownControls();

    w().cboFeed[1].userPick(5); // Sea Water SDI<3
    typeTds("35000");
    w().sstIF.userPickTab(2);
    w().udcPass.userUp();
    platform::Grid& arrays = w().grdSSArray[1].grid();
    arrays.setActiveCell(1, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(1));
    w().chkSystem[10].userClick();
    ASSERT_TRUE(w().chkSystem[10].isChecked());

    services.messageBoxes.queueAnswer(MsgAnswer::No);
    mainWindow().mnuNew_Click();
    w().sstIF.userPickTab(0);
    const auto renewed = shownControls();
    for (const auto& [name, state] : startUp) {
        // The scaling results of the empty feed, which New's checks work out, are shown only to an
        // analysis with calcium and sulfate: the Scaling tab refuses to open before.
        if (name == "grdSSScale(-1)") continue;
        const auto it = renewed.find(name);
        ASSERT_NE(it, renewed.end()) << name;
        EXPECT_EQ(it->second, state) << name;
    }
}

// Case 1 seawater at 35,000 mg/L, case 2 well water at 1,000: case 2 stays well water, though the
// seawater TDS is still in the boxes while case 2's water source goes in.
TEST_F(NewProject, ACaseComesBackWithItsOwnWaterSource) {
    w().show();
    w().cboFeed[1].userPick(5);
    typeTds("35000");
    w().cmdPJT_Click(4); // "+": case 2, a copy of case 1
    typeTds("1000");
    w().cboFeed[1].userPick(0);
    for (const int c : {1, 2}) {
        w().cboCase_DropDown();
        w().cboCase.setListIndex(c - 1);
        EXPECT_EQ(w().cboFeed[1].text(), c == 1 ? "Sea Water SDI<3" : "Well Water SDI<3") << c;
        EXPECT_EQ(w().txtTDS[1].text(), c == 1 ? "35,000.00" : "1,000.00") << c;
    }
}

// The pass-1 fouling rates (flux decline, salt-passage increase) of pass 1 as the pass table holds them.
std::pair<double, double> passOneFouling() {
    const platform::Grid& pass = app::appWindow<app::frmSubMain>().grdSSPass.grid();
    const auto rates = [&](int col) {
        return std::make_pair(pass.numberOr(col, PASS_ROW_FLUX_DECLINE, -1.0),
                              pass.numberOr(col, PASS_ROW_SP_INCREASE, -1.0));
    };
    EXPECT_EQ(rates(PASS_COL_INTERNAL(1)), rates(PASS_COL_DISPLAY(1))) << "the internal twins";
    return rates(PASS_COL_DISPLAY(1));
}

// A new project, at start-up and after File New, is fouled as the water source it shows: "Well Water
// SDI<3", 5 and 7 %/yr (data/bin/Veldra.dat, rows "Flux decline (%/yr)" and "SP increase (%/yr)"), the
// rates choosing that source from the list gives, not another water type's 7 and 10.
TEST_F(NewProject, IsFouledAsTheWaterSourceItShows) {
    w().show();
    const std::pair<double, double> wellWater{5, 7};
    ASSERT_EQ(w().cboFeed[1].text(), "Well Water SDI<3");
    EXPECT_EQ(passOneFouling(), wellWater) << "at start-up";
    w().cboFeed[1].userPick(2); // Surface Water SDI<5: 8 and 10 %/yr
    EXPECT_EQ(passOneFouling(), std::make_pair(8.0, 10.0));
    w().cboFeed[1].userPick(0);
    EXPECT_EQ(passOneFouling(), wellWater) << "chosen from the list";

    w().cboFeed[1].userPick(4); // Tertiary Effluent SDI<5: 10 and 12 %/yr
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    mainWindow().mnuNew_Click();
    EXPECT_EQ(w().cboFeed[1].text(), "Well Water SDI<3");
    EXPECT_EQ(passOneFouling(), wellWater) << "after File New";
    const std::string made = readFile(fs::path(VELDRA_STAGE_DIR) / "bin" / "DataInit.dat");
    EXPECT_NE(made.find("\r\nMSS00401=5\r\n"), std::string::npos);
    EXPECT_NE(made.find("\r\nMSS00501=7\r\n"), std::string::npos);
}

// A stored project keeps the rates it holds, even where they are not its water source's (a well-water
// file with 7 and 10): neither the Open nor a case switch sets them again.
TEST_F(NewProject, AStoredProjectKeepsItsFoulingRates) {
    mFormToCase(1);
    w().cboFeed[1].setListIndex(2); // case 2: Surface Water SDI<5 with rates of its own
    w().txtPJTName.setText("two");
    mFormToCase(2);
    const std::string file = project("fouled.zok3");
    ASSERT_EQ(saveProjectFile(file, 2), platform::IniStatus::Ok);
    std::string text = readFile(file);
    const auto put = [&](const std::string& section, const std::string& keyName, const std::string& value) {
        const std::size_t at = text.find(keyName + "=", text.find("[" + section + "]"));
        ASSERT_NE(at, std::string::npos) << section << " " << keyName;
        const std::size_t end = text.find("\r\n", at);
        text.replace(at, end - at, keyName + "=" + value);
    };
    for (const char* key : {"MSS00401", "MSS00404"})
        put("1_System", key, "7");
    for (const char* key : {"MSS00501", "MSS00504"})
        put("1_System", key, "10");
    for (const char* key : {"MSS00401", "MSS00404"})
        put("2_System", key, "3.5");
    for (const char* key : {"MSS00501", "MSS00504"})
        put("2_System", key, "4.5");
    writeFile(file, text);

    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(gstrFileName, file);
    EXPECT_EQ(w().cboFeed[1].text(), "Surface Water SDI<5");
    EXPECT_EQ(passOneFouling(), std::make_pair(3.5, 4.5)) << "case 2 as opened";
    for (const int c : {1, 2, 1}) {
        w().cboCase_DropDown();
        w().cboCase.setListIndex(c - 1);
        EXPECT_EQ(w().cboFeed[1].text(), c == 1 ? "Well Water SDI<3" : "Surface Water SDI<5") << c;
        EXPECT_EQ(passOneFouling(), c == 1 ? std::make_pair(7.0, 10.0) : std::make_pair(3.5, 4.5)) << c;
    }
}

} // namespace
} // namespace project_test
