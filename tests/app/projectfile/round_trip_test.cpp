// Every input of the design window that a case keeps survives save and open: one to three cases, one and
// two passes, hybrid vessels, split, blending and recycle, every unit choice, both number conventions.
// The handlers that loading sets off may rewrite what they derive, so the first round trip settles the
// project; it must keep every typed input, and a second round trip must give back exactly the first.
#include "project_fixture.h"

#include "app/projectfile/design_controls.h"
#include "app/projectfile/project_commands.h"
#include "app/tables/gInit.h"
#include "app/tables/tables_globals.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

#include <cmath>

namespace project_test {
namespace {

using platform::forms::MsgAnswer;

// Describes one project, from which the test fills the window case by case. mFormToCase copies
// each filled window into that case's column of the store before the next case overwrites the
// controls. The columns are then captured as text, the project is saved and opened through the
// main window's menu handler, and the columns are captured again. The first comparison allows for
// values that loading derives, while the second round trip must reproduce the first one's text
// exactly.
struct Scenario {
    // Appears in failure messages only; the generated test names use the index.
    const char* name;
    platform::NumberLocale locale;
    // The length sets the number of cases, and units must hold an entry for each of them, because
    // fillCase indexes both by case.
    std::vector<int> passes; // per case
    std::vector<std::array<int, 4>> units;
    bool hybrid = false;
    // Takes effect only in cases with two passes; a one-pass case of the same scenario gets the
    // option unchecked and a split of 0.
    bool split = false;
    bool blending = false;
    bool recycle = false;
};

class RoundTrip : public ProjectTest, public ::testing::WithParamInterface<Scenario> {
protected:
    static std::string shown(double value, const char* pattern = "###,##0.00") {
        return platform::formatNumber(value, pattern);
    }
    // Picks entry n, counted from 0, of the tab-separated model list by stepping past n tabs. With
    // "A\tB\tC" and n = 1, start moves to 2 and the next tab is at 3, which gives "B". The last
    // entry needs no tab after it, since substr stops at the end of the list. If the list runs out
    // of tabs, find returns npos, adding 1 gives 0, and the walk starts over at the first entry.
    static std::string firstModel(int n) {
        std::size_t start = 0;
        for (int i = 0; i < n; ++i)
            start = gstrModelList.find('\t', start) + 1;
        return gstrModelList.substr(start, gstrModelList.find('\t', start) - start);
    }

    // The window's inputs for case c of the scenario: every kept item a value of its own.
    void fillCase(const Scenario& s, int c) {
        app::frmSubMain& f = w();
        // Cases count from 1, the scenario's vectors from 0.
        const int passes = s.passes[static_cast<std::size_t>(c - 1)];
        f.txtPJTName.setText("Plant " + std::to_string(c));
        f.txtPJTBy.setText("Engineer " + std::to_string(c));
        f.txtComp.setText("Water Works");
        f.txtEMail.setText("e" + std::to_string(c) + "@plant.example");
        f.txtHomePage.setText("https://plant.example/" + std::to_string(c));
        // The line break and the decimal comma check that free text comes back untouched under
        // both number conventions.
        f.txtCaseInfo.setText("Case " + std::to_string(c) + "\r\nsecond line, 1,5 m3");
        f.txtPJTVer.setText("1." + std::to_string(c));
        f.txtPJTDate.setText("2025-03-0" + std::to_string(c));
        for (int kind = 0; kind <= 3; ++kind)
            f.cboUnit[kind].setListIndex(
                s.units[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(kind)]);

        const int feeds = c == 2 ? 2 : 1;
        f.txtFeedQty.setText(std::to_string(feeds));
        f.chkIonAnalysis.setChecked(true);
        // All three feeds are filled whatever the feed count says, because the comparison runs
        // over the store's rows whether a feed is in use or not. Box 2 of feed 1 in case 1 gets
        // 1000.25 * 3 + 10 + 1 = 3011.75, so a value that ends up in another box or feed shows.
        for (int j = 0; j <= 2; ++j) {
            f.cboFeed[j].setListIndex(c % 3);
            for (int box = 0; box < CASE_FEED_BOXES; ++box)
                feedBox(f, j, box).setText(shown(1000.25 * (box + 1) + 10 * j + c));
            // The same analysis in every feed: any blend of them is the analysis itself.
            for (int ion = 1; ion <= ION_COUNT; ++ion)
                f.grdSSIons[j].grid().setNumber(IONS_COL_MGL, ion, 1.5 * ion + c);
        }
        for (int col = 2; col <= FEEDINFO_COLS; ++col)
            for (int row = 1; row <= FEEDINFO_ROWS; ++row)
                f.grdSSFeedInfo.grid().setNumber(col, row, row + 0.1 * col + c);

        f.cboDoChem.setListIndex(c % 3);
        f.txtSysRecv.setText(shown(70.5 + c));
        f.txtScTemp.setText(shown(20 + c));
        f.txtCaLeakage.setText(shown(0.1 * c));
        f.txtMgLeakage.setText(shown(0.2 * c));
        f.txtChemConce.setText(shown(90 + c));
        f.txtChemDoRate.setText(shown(12.5 * c));
        f.txtManuF.setText("Maker " + std::to_string(c));
        f.txtModel.setText("AS-" + std::to_string(c));
        f.txtDoRate.setText(shown(3.5 + c));
        // Neighbouring boxes differ, and so does the same box in successive cases: case 1 checks
        // only box 1, case 2 checks boxes 0 and 2.
        for (int k = 0; k <= 2; ++k)
            f.chkScale[k].setChecked((c + k) % 2 == 0);
        f.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, 6.5 + 0.1 * c);

        f.txtPassQty.setText(std::to_string(passes));
        gInit::mSetPassCount(passes);
        f.txtSysTemp.setText(shown(21 + c));
        f.cboSysChem[0].setListIndex((c + 1) % 3);
        f.cboSysChem[1].setListIndex(c % 3);
        f.txtSys2ndConc.setText(shown(30 + c));
        f.txtSys2ndAdjusted.setText(shown(8 + 0.1 * c));
        f.txtSys2ndChemDoRate.setText(shown(1.25 * c));
        f.txtSysPostConc.setText(shown(40 + c));
        f.txtSysPostAdjusted.setText(shown(7 + 0.1 * c));
        f.txtSysPostChemDoRate.setText(shown(2.25 * c));
        const bool two = passes == 2;
        // The position is the option number. Options 3 and 4 stay off so that arrays may differ in
        // model and length, and 5, 8 and 9 need two passes. Case 2 of the decimal-comma scenario,
        // for example, checks 1, 5, 7, 8, 9 and 10. Option 7 is checked on purpose, because the
        // test expects it to come back unchecked.
        const bool options[] = {c == 1, two && c == 2,  s.blending,       false,   false, two, c == 3,
                                true,   two && s.split, two && s.recycle, s.hybrid};
        for (int option = 0; option <= 10; ++option)
            f.chkSystem[option].setChecked(options[option]);

        auto& pass = f.grdSSPass.grid();
        // The fraction marks the case: .25, .50 and .75 for cases 1 to 3.
        for (int col : CASE_TABLE_COLS)
            for (int row = 1; row < PASS_ROW_ARRAY_COUNT; ++row)
                pass.setNumber(col, row, 10 * row + col + 0.25 * c);
        for (int p = 1; p <= MAX_PASSES; ++p) {
            // Pass 1 gets 2, 3 or 4 arrays in cases 1 to 3. Pass 2 is filled even in a one-pass
            // case, with a single array.
            const int arrays = p == 1 ? 1 + c : (two ? 2 : 1);
            pass.setText(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT, std::to_string(arrays));
            pass.setNumber(PASS_COL_INTERNAL(p), PASS_ROW_ARRAY_COUNT, arrays);
            auto& table = f.grdSSArray[p].grid();
            // An array is a column here, so the width has to be set before the cells are written.
            table.setColumnCount(arrays);
            int kindsTotal = 0;
            for (int a = 1; a <= arrays; ++a) {
                // In a hybrid case 1, array 1 gets 1 + 2 % 3 = 3 kinds and array 2 gets 1 + 3 % 3
                // = 1, which makes four hybrid columns. Without hybrid the total equals the array
                // count.
                const int kinds = s.hybrid ? 1 + (a + c) % 3 : 1;
                kindsTotal += kinds;
                table.setText(a, ARRAY_ROW_MODEL, firstModel(a % 3));
                table.setNumber(a, ARRAY_ROW_VESSELS, 2 * a + c);
                table.setNumber(a, ARRAY_ROW_ELEMENTS, 6);
                // The first array gets no boost pressure; array 2 gets 3.0.
                table.setNumber(a, ARRAY_ROW_BOOST_PRESS, a > 1 ? 1.5 * a : 0);
                table.setNumber(a, ARRAY_ROW_BACK_PRESS, 0.5 * p);
                table.setText(a, ARRAY_ROW_KINDS, std::to_string(kinds));
            }
            auto& hybrid = f.grdSSHybrid[p].grid();
            hybrid.setColumnCount(kindsTotal);
            for (int col = 1; col <= kindsTotal; ++col) {
                hybrid.setText(col, ARRAY_ROW_MODEL, firstModel((col + 1) % 3));
                hybrid.setNumber(col, ARRAY_ROW_VESSELS, 2 + col);
                hybrid.setNumber(col, ARRAY_ROW_ELEMENTS, 2);
                hybrid.setNumber(col, ARRAY_ROW_BOOST_PRESS, 0);
                hybrid.setNumber(col, ARRAY_ROW_BACK_PRESS, 0.5 * p);
            }
        }
        // The display and internal cells hold different numbers, so a mix-up between the two
        // columns shows in the comparison.
        pass.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, two && s.split ? 3.5 : 0);
        pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT, two && s.split ? 15.4 : 0);
        // The second pass's split cell is locked in the window, so it holds 0 here.
        pass.setNumber(PASS_COL_DISPLAY(2), PASS_ROW_SPLIT, 0);
        pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_SPLIT, 0);
        pass.setNumber(PASS_COL_DISPLAY(1), PASS_ROW_BLENDING, s.blending ? 1.25 * c : 0);
        auto& recycle = f.grdSSArrRec.grid();
        for (int col : CASE_TABLE_COLS) {
            recycle.setNumber(col, RECYCLE_ROW_FROM, s.recycle ? 2 : 0);
            recycle.setNumber(col, RECYCLE_ROW_TO, s.recycle ? 1 : 0);
            recycle.setNumber(col, RECYCLE_ROW_FLOW, s.recycle ? 4.5 + col : 0);
        }
    }

    // The outer index is the case less one; the inner one is the store row itself, with entry 0
    // unused.
    std::vector<std::vector<std::string>> columns(int cases) const {
        std::vector<std::vector<std::string>> all;
        for (int c = 1; c <= cases; ++c)
            all.push_back(column(c));
        return all;
    }

    void saveAndOpen(const std::string& file, int cases) {
        // The answers below are queued before the click, because the handler asks its questions
        // while it runs and takes them from the scripted services.
        EXPECT_EQ(saveProjectFile(file, cases), platform::IniStatus::Ok);
        services.messageBoxes.queueAnswer(MsgAnswer::No); // the feed holds a TDS: save first?
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
        // Shows that the open went through, before the caller compares any columns.
        ASSERT_EQ(gstrFileName, file);
        ASSERT_EQ(w().cboCase.listCount(), cases);
    }

    // Equal texts, or texts of equal numbers ("1,234.50" and "1234.5").
    static bool sameValue(const std::string& a, const std::string& b) {
        // Settles names and notes, which are not numbers and so can match only as identical text.
        if (a == b) return true;
        const auto x = platform::toNumber(a);
        const auto y = platform::toNumber(b);
        // The tolerance is relative above 1 and absolute below it: 3011.75 may differ by about
        // 0.000003.
        return x && y && std::fabs(*x - *y) <= 1e-9 * std::max(1.0, std::fabs(*x));
    }
};

TEST_P(RoundTrip, KeepsEveryInputOfEveryCase) {
    const Scenario& s = GetParam();
    // Replaces the window that SetUp loaded with the point conventions, so the typing, saving and
    // opening all run under the scenario's own.
    loadWindow(s.locale);
    const int cases = static_cast<int>(s.passes.size());
    w().cboCase.clear();
    for (int c = 1; c <= cases; ++c) {
        w().cboCase.addItem(std::to_string(c));
        // The case is selected before the window is filled and copied, so the case list and the
        // store column agree on the number.
        w().cboCase.setText(std::to_string(c));
        fillCase(s, c);
        mFormToCase(c);
    }
    // Has to be taken before the save and open, which load the store anew.
    const auto typed = columns(cases);
    const std::string file = project("round trip.zok3");
    saveAndOpen(file, cases);
    const auto settled = columns(cases);
    for (int c = 1; c <= cases; ++c)
        for (int row = 1; row <= CASE_ROWS; ++row) {
            const auto& before = typed[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(row)];
            const auto& after = settled[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(row)];
            if (row == CASE_ROW_SYSTEM_CHECK(7)) {
                EXPECT_EQ(after, "0") << "Auto Design Array comes back unchecked, case " << c;
                continue;
            }
            // The doses of the hidden pass-2 and post-treatment boxes are the last projection's: the file
            // has no key for them.
            if (row == CASE_ROW_2ND_DO_RATE || row == CASE_ROW_POST_DO_RATE) continue;
            // The carbonate rows are computed from the feed's analysis, pH and temperature, the boric acid
            // from its boron and pH.
            bool computed = false;
            // Three feeds with three computed ions each exempt nine rows of a case.
            for (int j = 0; j <= 2; ++j)
                for (int ion : {ION_CO3, ION_CO2, ION_BOH3})
                    computed = computed || row == CASE_ROW_ION(j, ion);
            if (computed) continue;
            EXPECT_TRUE(sameValue(before, after))
                << s.name << ", case " << c << ", row " << row << " " << caseRowHeading(row) << ": typed \""
                << before << "\", read \"" << after << "\"";
        }
    // Opening leaves the last case in the window, so its controls are checked directly here as
    // well as through the store.
    EXPECT_EQ(w().txtPJTName.text(), "Plant " + std::to_string(cases));
    EXPECT_EQ(w().txtCaseInfo.text(), "Case " + std::to_string(cases) + "\r\nsecond line, 1,5 m3");

    // The store now holds settled values, so text equality is required in all rows, including the
    // computed and dose rows passed over above.
    saveAndOpen(file, cases);
    EXPECT_EQ(columns(cases), settled);
}

// The four trailing flags are hybrid, split, blending and recycle, in that order; the first
// scenario leaves them at false. Each inner group of four holds one case's unit choices, in the
// order of the unit lists.
const Scenario kScenarios[] = {
    {"one case, one pass", platform::NumberLocale::point(), {1}, {{0, 0, 0, 0}}},
    {"two cases, split and blending",
     platform::NumberLocale::point(),
     {2, 1},
     {{{1, 1, 1, 1}}, {{2, 2, 0, 0}}},
     false,
     true,
     true,
     false},
    {"three cases, hybrid and recycle, decimal comma",
     platform::NumberLocale::comma(),
     {2, 2, 1},
     {{{2, 3, 1, 1}}, {{0, 4, 0, 0}}, {{1, 0, 1, 1}}},
     true,
     true,
     false,
     true},
    {"two cases, hybrid, one and two passes",
     platform::NumberLocale::point(),
     {1, 2},
     {{{0, 1, 0, 1}}, {{1, 3, 1, 0}}},
     true,
     false,
     true,
     true},
};

// The index makes names such as Scenario0, since test names cannot hold the spaces and commas of
// the scenario names.
INSTANTIATE_TEST_SUITE_P(Projects, RoundTrip, ::testing::ValuesIn(kScenarios),
                         [](const auto& scenario) { return "Scenario" + std::to_string(scenario.index); });

} // namespace
} // namespace project_test
