// A project built as a user builds it comes back exactly: saved, opened and saved again it is the same
// file byte for byte (but for Auto Design Array, which a loaded case has off), the Result gives the same
// tables to the last digit, and every case's Feed tab (all three unit columns of every ion row, the
// carbonate rows, the alkalinity and the feed boxes in their own forms) shows what it showed when typed.
#include "project_fixture.h"
#include "tests/app/input/type_cell.h"

#include "app/projectfile/design_controls.h"
#include "app/results/frmResult.h"
#include "platform/forms/grid_control.h"

#include <functional>
#include <optional>
#include <ostream>

namespace project_test {
namespace {

using input_test::typeCell;
using platform::forms::MsgAnswer;
using Ions = std::vector<std::pair<int, std::string>>;

// Brackish well water and seawater, mg/L as ion.
const Ions kBrackish = {{ION_NA, "650"}, {4, "80"},         {5, "30"}, {9, "900"},
                        {11, "200"},     {ION_HCO3, "250"}, {18, "20"}};
// A well water with boron (1,900 mg/L), mg/L as ion; its boric acid is split off at the feed's pH.
const Ions kWellWater = {{ION_NA, "420"}, {2, "9"},          {4, "120"},     {5, "38"},  {6, "0.05"},
                         {7, "0.06"},     {8, "3"},          {9, "620"},     {10, "12"}, {11, "390"},
                         {12, "0.9"},     {ION_HCO3, "250"}, {ION_B, "0.8"}, {18, "25"}};
const Ions kSeawater = {{ION_NA, "10800"}, {2, "390"},        {4, "410"},  {5, "1290"}, {9, "19400"},
                        {11, "2700"},      {ION_HCO3, "142"}, {16, "4.5"}, {18, "1"}};

// The helpers are the plants' building steps, so they are public.
class ExactRoundTrip : public ProjectTest {
public:
    using ProjectTest::w;

    void SetUp() override {
        ProjectTest::SetUp();
        w().show();
    }
    void newProject() {
        services.messageBoxes.queueAnswer(MsgAnswer::No);
        mainWindow().mnuNew_Click();
    }

    void enter(platform::forms::TextBox& box, const std::string& text) {
        box.setFocus();
        box.userType(text);
        ASSERT_TRUE(w().userMoveFocus(&w().txtPJTName))
            << box.text() << ": " << (messageTexts().empty() ? "" : messageTexts().back());
    }
    void analysis(int feed, const Ions& ions) {
        if (!w().chkIonAnalysis.isChecked()) w().chkIonAnalysis.userClick();
        w().sstFeed.userPickTab(feed);
        for (const auto& [row, text] : ions)
            typeCell(w().grdSSIons[feed], IONS_COL_MGL, row, text);
    }
    void pass1(const std::string& permeate, const std::string& recovery) {
        typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, recovery);
        typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE, permeate);
    }
    void waterSource(const std::string& startsWith) {
        for (int i = 0; i < w().cboFeed[0].listCount(); ++i)
            if (w().cboFeed[0].list(i).starts_with(startsWith)) {
                w().cboFeed[0].setListIndex(i);
                return;
            }
        FAIL() << "no water source " << startsWith;
    }
    // "+": the shown case is kept and a copy of it becomes the next case.
    void addCase() { w().cmdPJT_Click(4); }
    // What the shown case's Feed tab shows, recorded as the truth for that case.
    void typed() { tabs_[w().cboCase.text()] = feedTab(); }

    std::string feedTab() {
        std::string out =
            std::to_string(w().sstFeed.tabVisible(0)) + std::to_string(w().sstFeed.tabVisible(2));
        for (int j = 0; j <= 2; ++j) {
            out += "\nfeed " + std::to_string(j) + ":";
            for (int b = 0; b < CASE_FEED_BOXES; ++b)
                out += " " + feedBox(w(), j, b).text();
            const platform::Grid& g = w().grdSSIons[j].grid();
            for (int r = 1; r <= ROW_TOT_ALK; ++r) {
                out += "\n";
                for (int c = IONS_COL_MGL; c <= IONS_COL_MEQ; ++c)
                    out += g.text(c, r) + " ";
            }
        }
        return out;
    }
    static std::string resultTables() {
        std::string out;
        app::appWindow<app::frmResult>().forEachControl([&](platform::forms::Control& c) {
            const auto* table = dynamic_cast<platform::forms::GridControl*>(&c);
            if (table == nullptr) return;
            const platform::Grid& g = table->grid();
            for (int row = 0; row <= g.rowCount(); ++row) {
                for (int col = 0; col <= g.columnCount(); ++col)
                    out += g.text(col, row) + "|";
                out += "\n";
            }
        });
        return out;
    }
    std::string result() {
        w().cmdPJT_Click(1);
        return resultTables();
    }
    void switchTo(int c) {
        w().cboCase_DropDown();
        w().cboCase.setListIndex(c - 1);
    }
    void open(const std::string& file) {
        services.messageBoxes.queueAnswer(MsgAnswer::No); // save the project shown first?
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
        ASSERT_EQ(gstrFileName, file);
    }

    // The file as saved, as an opened project saves it again: a loaded case has Auto Design Array off.
    std::string asAnOpenedProjectSavesIt(const std::string& file) {
        std::string saved = readFile(file);
        for (std::size_t at = saved.find("MCK00007=1"); at != std::string::npos;
             at = saved.find("MCK00007=1", at))
            saved[at + 9] = '0';
        return saved;
    }

    std::map<std::string, std::string> tabs_;
};

struct Plant {
    const char* name;
    std::function<void(ExactRoundTrip&)> build;
    // Typed into the window as the program starts, without File New first.
    bool fromStartUp = false;
};

// A failing case's parameter line names the plant.
void PrintTo(const Plant& plant, std::ostream* out) {
    *out << plant.name;
}

class Plants : public ExactRoundTrip, public ::testing::WithParamInterface<Plant> {};

TEST_P(Plants, ComeBackExactly) {
    if (!GetParam().fromStartUp) newProject();
    GetParam().build(*this);
    const int cases = w().cboCase.listCount();
    ASSERT_EQ(static_cast<int>(tabs_.size()), cases) << "every case is recorded once";
    // The last case typed is shown: its Result as typed, then every case's as the case list gives it.
    std::vector<std::string> results{result()};
    for (int c = 1; c <= cases; ++c) {
        switchTo(c);
        EXPECT_EQ(feedTab(), tabs_[std::to_string(c)]) << "case " << c << " before saving";
        results.push_back(result());
    }
    // The last switch went back to the case typed: its figures are the ones it had before leaving it.
    EXPECT_EQ(results[static_cast<std::size_t>(cases)], results[0]) << "switched away and back";
    switchTo(cases);
    const std::string file = project("plant.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    const std::string saved = asAnOpenedProjectSavesIt(file);

    open(file);
    // Saved again at once, before anything runs on it.
    w().cmdPJT_Click(0);
    EXPECT_EQ(readFile(file), saved) << "saved right after Open";
    EXPECT_EQ(feedTab(), tabs_[std::to_string(cases)]) << "the last case, as the Open shows it";
    EXPECT_EQ(result(), results[0]);
    w().cmdPJT_Click(0);
    EXPECT_EQ(readFile(file), saved);
    for (int c = 1; c <= cases; ++c) {
        switchTo(c);
        EXPECT_EQ(feedTab(), tabs_[std::to_string(c)]) << "case " << c << " after opening";
        EXPECT_EQ(result(), results[static_cast<std::size_t>(c)]) << "case " << c;
    }
}

const Plant kPlants[] = {
    {"TwoCasesTypedRightAfterStartUp",
     [](ExactRoundTrip& t) {
         t.analysis(1, kBrackish);
         t.enter(t.w().txtFeedpH[1], "7.6");
         t.typed();
         t.addCase();
         t.enter(t.w().txtTemp[1], "18");
         t.typed();
     },
     true},
    {"IonAnalysisThreeCasesAt25And20And15Degrees",
     [](ExactRoundTrip& t) {
         t.analysis(1, kBrackish);
         t.enter(t.w().txtFeedpH[1], "7.6");
         t.pass1("100", "75");
         for (int c = 1; c <= 3; ++c) {
             if (c > 1) t.addCase();
             t.enter(t.w().txtTemp[1], std::to_string(30 - 5 * c));
             t.typed();
         }
     }},
    {"SeawaterTwoPassesWithSecondPassPhInGpmAndFahrenheit",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         w.cboUnit[0].setListIndex(1);
         w.cboUnit[3].setListIndex(1);
         t.waterSource("Sea Water SDI<3");
         t.analysis(1, kSeawater);
         t.enter(w.txtFeedpH[1], "8.1");
         t.enter(w.txtTemp[1], "77");
         t.pass1("400", "45");
         w.sstIF.userPickTab(2);
         w.udcPass.userUp();
         typeCell(w.grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_RECOVERY, "85");
         w.chkSystem[5].userClick();
         t.enter(w.txtSys2ndAdjusted, "8.5");
         t.typed();
     }},
    {"SplitRecycleAndBlendingInTwoCases",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         t.analysis(1, kBrackish);
         t.enter(w.txtFeedpH[1], "7.2");
         t.pass1("120", "70");
         w.sstIF.userPickTab(2);
         w.udcPass.userUp();
         w.chkSystem[8].userClick();
         typeCell(w.grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, "10");
         t.typed();
         t.addCase();
         w.chkSystem[2].userClick();
         typeCell(w.grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_BLENDING, "5");
         w.chkSystem[9].userClick();
         t.enter(w.txtTemp[1], "18");
         t.typed();
     }},
    {"HybridArrayInBars",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         w.cboUnit[1].setListIndex(1);
         t.analysis(1, kBrackish);
         t.pass1("150", "75");
         w.chkSystem[7].userClick(); // the arrays as designed stay
         platform::Grid& arrays = w.grdSSArray[1].grid();
         arrays.setActiveCell(1, ARRAY_ROW_KINDS);
         ASSERT_TRUE(arrays.userPickComboItem(1));
         w.chkSystem[10].userClick();
         t.typed();
     }},
    {"TwoFeedsAtTheirOwnTemperaturesInTwoCases",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         t.analysis(1, kBrackish);
         t.enter(w.txtFeedpH[1], "7.4");
         t.enter(w.txtTemp[1], "12");
         w.udcFeed.userUp();
         t.analysis(2, kSeawater);
         t.enter(w.txtFeedpH[2], "7.8");
         t.enter(w.txtTemp[2], "28");
         t.enter(w.txtGPM[2], "20");
         // The plant's flow last: the pass table shares its feed out between the feeds.
         t.pass1("100", "75");
         t.typed();
         t.addCase();
         t.enter(w.txtTemp[2], "30");
         t.typed();
     }},
    // The boric acid the feed's pH splits off counts in the feed's TDS and conductivity to every digit
    // (opened and saved again, the project writes the 3659.32 uS/cm it was saved with, not 3659.33).
    {"WellWaterWithBoronAt18Degrees",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         t.analysis(1, kWellWater);
         t.enter(w.txtFeedpH[1], "7.6");
         t.enter(w.txtTemp[1], "18");
         t.pass1("30", "75");
         t.typed();
     }},
    // Pass 2's recovery typed: the pass-1 permeate becomes 51 / 0.9 = 56.6667 m3/hr, which the pass table
    // shows as 56.67; a second case at another temperature to switch to.
    {"TwoPassesWithTheSecondPassRecoveryTypedInTwoCases",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         t.analysis(1, kBrackish);
         t.enter(w.txtFeedpH[1], "7.6");
         t.pass1("60", "75");
         w.sstIF.userPickTab(2);
         w.udcPass.userUp();
         typeCell(w.grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_PERMEATE, "51");
         typeCell(w.grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_RECOVERY, "90");
         t.typed();
         t.addCase();
         t.enter(w.txtTemp[1], "20");
         t.typed();
     }},
    // Designed in GPM, then shown in m3/hr: the feed boxes take the unit change's figures, which the saved
    // project must show again.
    {"SeawaterDesignedInGpmAndSavedInCubicMetres",
     [](ExactRoundTrip& t) {
         app::frmSubMain& w = t.w();
         w.cboUnit[0].setListIndex(1);
         t.waterSource("Sea Water SDI<3");
         t.analysis(1, kSeawater);
         t.enter(w.txtFeedpH[1], "8.1");
         t.pass1("400", "45");
         w.cboUnit[0].setListIndex(0);
         t.typed();
     }},
};

// One element kind chosen for an array that a file brought with two resets it as in a new project: its
// elements per vessel, its cell opened, the hybrid columns rebuilt and "Hybrid" off limits again.
TEST_F(ExactRoundTrip, OneKindForALoadedHybridArrayResetsItAsInANewProject) {
    newProject();
    pass1("150", "75");
    w().chkSystem[7].userClick();
    platform::Grid& arrays = w().grdSSArray[1].grid();
    const auto pickKinds = [&](int kinds) {
        arrays.setActiveCell(1, ARRAY_ROW_KINDS);
        ASSERT_TRUE(arrays.userPickComboItem(kinds - 1));
    };
    const auto state = [&] {
        return arrays.text(1, ARRAY_ROW_ELEMENTS) + " locked " +
               std::to_string(arrays.isLocked(1, ARRAY_ROW_ELEMENTS)) + ", hybrid columns " +
               std::to_string(w().grdSSHybrid[1].grid().columnCount()) + ", Hybrid " +
               std::to_string(w().chkSystem[10].enabled());
    };
    pickKinds(2);
    const std::string twoKinds = state();
    pickKinds(1);
    const std::string oneKind = state();
    EXPECT_NE(oneKind, twoKinds);
    pickKinds(2);
    const std::string file = project("hybrid.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    open(file);
    EXPECT_EQ(state(), twoKinds) << "as the file gave it";
    pickKinds(1);
    EXPECT_EQ(state(), oneKind);
}

// A case stored before the scaling calculation ran after a pH change (here by "+", and by Save itself)
// keeps the scaling target pH that calculation would write, which the opened project runs: saved again
// with no edit, the file is the same.
TEST_F(ExactRoundTrip, TheScalingTargetPhStoredIsTheOneAnOpenedProjectWrites) {
    newProject();
    analysis(1, kBrackish);
    enter(w().txtFeedpH[1], "7.4");
    addCase();
    enter(w().txtFeedpH[1], "7.8");
    const std::string file = project("scaling.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    const std::string saved = asAnOpenedProjectSavesIt(file);
    open(file);
    w().cmdPJT_Click(0);
    EXPECT_EQ(readFile(file), saved);
}

// Saving through the closing question writes the plant in the window as it stands: pass 2's recovery
// typed at 90 % made pass 1's permeate 56.6667 m3/hr (249.50 gpm inside, shown 56.67, which would give
// 249.52), and nothing balances it again from the rounded cells before the save.
TEST_F(ExactRoundTrip, TheClosingQuestionSavesThePlantAsItStands) {
    newProject();
    analysis(1, kBrackish);
    pass1("60", "75");
    w().sstIF.userPickTab(2);
    w().udcPass.userUp();
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_PERMEATE, "51");
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(2), PASS_ROW_RECOVERY, "90");
    const std::string file = project("closing.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    const std::string saved = readFile(file);
    ASSERT_NE(saved.find("MSS00104=249.5\r\n"), std::string::npos);
    mainWindow().show();
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(mainWindow().userClose());
    EXPECT_EQ(readFile(file), saved);
}

// The value of a key in a file's text set to `value`, or the key line dropped for a value of nothing.
std::string withKey(std::string text, const std::string& keyName, const std::optional<std::string>& value) {
    const std::size_t at = text.find("\r\n" + keyName + "=");
    if (at == std::string::npos) return text;
    const std::size_t end = text.find("\r\n", at + 2);
    return text.replace(at, end - at, value ? "\r\n" + keyName + "=" + *value : "");
}

// A file an older version wrote shows its feed boxes with 0.227 m3/hr per gpm (30 m3/hr of permeate at
// 75 % gave a feed of 39.98 beside the pass table's 40.00, shared 29.98 and 9.99 over two feeds) and a
// design flux made with 1.7 lmh per gfd. It opens with the pass table it was saved with and the same
// Result, its feed texts shown as stored and never taken for typed flows; saved at once, it is the same
// file.
TEST_F(ExactRoundTrip, AnOlderFilesFeedTextsAreShownAndThePlantIsTheOneSaved) {
    newProject();
    analysis(1, kBrackish);
    w().udcFeed.userUp();
    analysis(2, kSeawater);
    enter(w().txtGPM[2], "10");
    pass1("30", "75");
    const std::string typedResult = result();
    const std::string file = project("older.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    std::string older = asAnOpenedProjectSavesIt(file);
    older = withKey(withKey(withKey(older, "FTB00100", "39.98"), "FTB00101", "29.98"), "FTB00102", "9.99");
    older = withKey(older, "MSS00701", "22.61");
    writeFile(file, older);

    open(file);
    w().cmdPJT_Click(0);
    EXPECT_EQ(readFile(file), older) << "saved right after Open";
    EXPECT_EQ(w().txtGPM[0].text(), "39.98");
    EXPECT_EQ(w().txtGPM[1].text(), "29.98");
    EXPECT_EQ(w().txtGPM[2].text(), "9.99");
    const platform::Grid& pass = w().grdSSPass.grid();
    EXPECT_EQ(pass.text(PASS_COL_DISPLAY(1), PASS_ROW_AVG_FLUX), "22.61");
    EXPECT_EQ(w().txtGPM[0].tag(), pass.text(PASS_COL_INTERNAL(1), PASS_ROW_FEED))
        << "the pass-1 feed in gpm";
    EXPECT_EQ(result(), typedResult);
}

// A file whose pass-1 internal flows are missing or no numbers is balanced from the pass table's shown
// cells: here 31 m3/hr of permeate at 75 %, so a feed of 41.33 m3/hr, 136.49 and 181.99 gpm (0.22712 m3/hr
// per gpm, two decimals). Nothing of another plant stays, and nothing is reported: the file's cells give
// the plant.
TEST_F(ExactRoundTrip, AFileWithoutUsableInternalFlowsIsBalancedFromItsShownCells) {
    newProject();
    analysis(1, kBrackish);
    pass1("30", "75");
    const std::string file = project("twins.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    std::string saved = withKey(withKey(readFile(file), "MSS00101", "31"), "MSS00301", "41.33");
    for (const std::optional<std::string>& twin :
         {std::optional<std::string>(), std::optional<std::string>("x")}) {
        SCOPED_TRACE(twin.value_or("missing"));
        std::string damaged = saved;
        for (const char* keyName : {"MSS00104", "MSS00204", "MSS00304"})
            damaged = withKey(damaged, keyName, twin);
        writeFile(file, damaged);
        const std::size_t messages = messageTexts().size();
        open(file);
        EXPECT_EQ(messageTexts().size(), messages + 1) << "only the question before the Open";
        const platform::Grid& pass = w().grdSSPass.grid();
        EXPECT_EQ(pass.text(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE), "136.49");
        EXPECT_EQ(pass.text(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY), "75");
        EXPECT_EQ(pass.text(PASS_COL_INTERNAL(1), PASS_ROW_FEED), "181.99");
        EXPECT_EQ(w().txtGPM[0].tag(), "181.99");
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, Plants, ::testing::ValuesIn(kPlants),
                         [](const auto& plant) { return std::string(plant.param.name); });

} // namespace
} // namespace project_test
