// The pass table's mass balance as the user types: the worked two-pass example with split and blending,
// the feed boxes that follow the pass-1 feed, runs that stop quietly, and a property run of random edits.
#include "pass_table_state.h"
#include "system_fixture.h"

#include "app/frame/gLanguage.h"

#include <cmath>
#include <random>

namespace system_test {
namespace {

class PassBalance : public SystemTab {
protected:
    double shown(int col, int row) { return cell(pass(), col, row); }
    double internal(int pass, int row) { return cell(this->pass(), PASS_COL_INTERNAL(pass), row); }
};

// Worked example of the mass balance (gpm, no blending): permeate 100 at 75 % needs 133.33 of feed; a
// second pass at 85 % takes those 100 and gives 85; a split of 10 leaves pass 2 90 of feed and makes the
// product 90 x 0.85 + 10 = 86.5, while pass 1 still makes 100. Cells hold two decimals.
TEST_F(PassBalance, TwoPassesWithSplitFollowTheWorkedExample) {
    startPass1(100, 75);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 133.33);
    EXPECT_DOUBLE_EQ(internal(1, PASS_ROW_FEED), 133.33);
    EXPECT_DOUBLE_EQ(internal(1, PASS_ROW_PERMEATE), 100);

    addPass2(85);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_FEED), 100);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_PERMEATE), 85);

    w().chkSystem[8].setChecked(true);
    typePass(1, PASS_ROW_SPLIT, 10);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 90);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_FEED), 90);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_PERMEATE), 86.5);
    EXPECT_DOUBLE_EQ(internal(1, PASS_ROW_PERMEATE), 100);
    EXPECT_DOUBLE_EQ(internal(2, PASS_ROW_PERMEATE), 76.5);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 133.33);
    EXPECT_EQ(pass().note(1, PASS_ROW_SPLIT), pass().text(1, PASS_ROW_SPLIT));

    // Split off: the 10 go back to pass 1's permeate and every split cell is 0.
    w().chkSystem[8].setChecked(false);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 100);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_FEED), 100);
    for (int col : {1, 2, 4, 5})
        EXPECT_EQ(cell(pass(), col, PASS_ROW_SPLIT), 0) << col;
    EXPECT_TRUE(pass().isLocked(1, PASS_ROW_SPLIT));

    // A pass-2 edit: pass 1's permeate becomes the new pass-2 feed, at pass 1's own recovery.
    typePass(2, PASS_ROW_PERMEATE, 170);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_FEED), 200);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 200);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 266.67);
}

// Blending of 5 on a permeate of 100 at 75 %: the permeate falls to 95 and the feed is
// (95 - 5) x 100 / 75 + 5 = 125; switching blending off gives the 5 back, the cell keeps them, greyed.
TEST_F(PassBalance, BlendingTakesItsFlowFromThePermeateAndGivesItBack) {
    startPass1(100, 75);
    pass().setNumber(1, PASS_ROW_BLENDING, 5);
    w().chkSystem[2].setChecked(true);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 95);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 125);
    EXPECT_DOUBLE_EQ(shown(2, PASS_ROW_FEED), 95);
    EXPECT_DOUBLE_EQ(internal(1, PASS_ROW_BLENDING), 5);
    EXPECT_FALSE(pass().isLocked(1, PASS_ROW_BLENDING));

    w().chkSystem[2].setChecked(false);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 100);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 133.33);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_BLENDING), 5);
    EXPECT_TRUE(pass().isLocked(1, PASS_ROW_BLENDING));
    EXPECT_EQ(pass().backColor(1, PASS_ROW_BLENDING), COLOR_LOCKED);

    // With no pump before pass 2, pass 1 cannot blend: its cell is emptied and closed, pass 2's opens.
    addPass2(85);
    w().chkSystem[1].setChecked(true);
    w().chkSystem[2].setChecked(true);
    EXPECT_EQ(shown(1, PASS_ROW_BLENDING), 0);
    EXPECT_TRUE(pass().isLocked(1, PASS_ROW_BLENDING));
    EXPECT_FALSE(pass().isLocked(2, PASS_ROW_BLENDING));
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 100);
}

// The feed boxes of the Feed tab: the total takes the pass-1 feed, the sources keep their shares
// (tags 20 and 10 with a new feed of 45 give 30 and 15); sources without flow stay as they are.
TEST_F(PassBalance, FeedBoxesFollowThePass1Feed) {
    startPass1(30, 75);
    w().txtGPM[1].setTag("20");
    w().txtGPM[2].setTag("10");
    typePass(1, PASS_ROW_FEED, 45);
    EXPECT_EQ(w().txtGPM[0].tag(), "45");
    EXPECT_EQ(w().txtGPM[0].tipText(), "GPM = 45");
    EXPECT_EQ(w().txtGPM[0].text(), "45.00"); // in the flow boxes' own form
    EXPECT_EQ(w().txtGPM[1].tag(), "30");
    EXPECT_EQ(w().txtGPM[1].text(), "30.00");
    EXPECT_EQ(w().txtGPM[2].tag(), "15");
    EXPECT_EQ(w().txtGPM[2].tipText(), "GPM = 15");
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_PERMEATE), 33.75);

    // Both source flows 0: the boxes stay, the rest of the run (the total) goes on.
    w().txtGPM[1].setTag("0");
    w().txtGPM[2].setTag("0");
    typePass(1, PASS_ROW_FEED, 60);
    EXPECT_EQ(w().txtGPM[0].tag(), "60");
    EXPECT_EQ(w().txtGPM[1].tag(), "0");
    EXPECT_EQ(w().txtGPM[2].tag(), "0");
    EXPECT_TRUE(w().blnPassCoupling);
}

TEST_F(PassBalance, RunsThatCannotBalanceChangeNothingFurther) {
    startPass1(100, 75);
    typePass(1, PASS_ROW_RECOVERY, 0);
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 133.33);
    EXPECT_TRUE(w().blnPassCoupling);

    // An emptied cell on the way is no entry; the next key balances again.
    pass().setActiveCell(1, PASS_ROW_RECOVERY);
    ASSERT_TRUE(pass().userBeginEdit());
    pass().userEditText("");
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 133.33);
    pass().userEditText("50");
    pass().userCommitEdit();
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_FEED), 200);

    // Columns other than the two passes are not balanced at all, not even the feed boxes.
    w().txtGPM[0].setTag("1");
    w().grdSSPass_EditChange(4, PASS_ROW_PERMEATE);
    w().grdSSPass_EditChange(3, PASS_ROW_FEED);
    EXPECT_EQ(w().txtGPM[0].tag(), "1");
}

// A recovery of 0 % or 100 %, or none (the cell emptied), is refused when the entry is finished (Enter,
// Tab, or leaving the cell for another), with the words the Result uses for it, and never at a
// keystroke: the "0" on the way to "0.5" passes, as does the emptied cell before the first digit. The
// refusal puts back the recovery and all that the keystrokes' balance rewrote (the pass-1 feed, pass 2,
// the internal flows, the feed boxes, the recovery box) exactly as it was: here pass 2's recovery typed
// at 90 % has made pass 1's permeate 51 / 0.9 = 56.6667 m3/hr, 249.50 gpm inside where its 56.67 shown
// would give 249.52. So for pass 2's recovery.
TEST_F(PassBalance, ARecoveryOf0Or100OrNoneIsRefusedWhenTheEntryIsFinished) {
    w().cboUnit[0].setListIndex(0); // m3/hr
    startPass1(60, 75);
    addPass2(90);
    typePass(2, PASS_ROW_PERMEATE, 51);
    ASSERT_EQ(pass().text(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE), "249.5");
    const std::string before = input_test::passTableState(w());
    enum class Finish { Enter, Tab, Elsewhere };
    const struct {
        int col;
        const char* typed;
        Finish finish;
    } cases[] = {{1, "100", Finish::Enter}, {1, "0", Finish::Elsewhere}, {2, "100", Finish::Tab},
                 {2, "0", Finish::Enter},   {1, "99.999", Finish::Tab},  {1, "", Finish::Enter},
                 {1, "", Finish::Tab},      {2, "", Finish::Enter},      {2, "", Finish::Elsewhere}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " '" + c.typed + "' " +
                     std::to_string(static_cast<int>(c.finish)));
        markMessages();
        pass().setActiveCell(c.col, PASS_ROW_RECOVERY);
        ASSERT_TRUE(pass().userBeginEdit());
        // The cell is cleared first, then typed key by key.
        const std::string typed = c.typed;
        for (std::size_t n = 0; n <= typed.size(); ++n)
            pass().userEditText(typed.substr(0, n));
        EXPECT_TRUE(messages().empty()) << "nothing is said while typing";
        if (c.finish == Finish::Enter)
            pass().userCommitEdit();
        else if (c.finish == Finish::Tab)
            pass().userMoveTo(c.col + 1, PASS_ROW_RECOVERY);
        else
            pass().userMoveTo(c.col, PASS_ROW_FLUX_DECLINE);
        EXPECT_EQ(messages(), std::vector<std::string>{"Error: " + gLanguage::mGetMessageArgs(
                                                                       "R", 304, std::to_string(c.col), "")});
        EXPECT_EQ(input_test::passTableState(w()), before);
    }
    markMessages();
    type(pass(), 1, PASS_ROW_RECOVERY, "0.5");
    EXPECT_TRUE(messages().empty());
    EXPECT_DOUBLE_EQ(shown(1, PASS_ROW_RECOVERY), 0.5);
}

// An entry abandoned with Escape leaves the table as it stood before it, to the internal flows: the
// keystrokes' balance is undone exactly, not run again from the two-decimal cell put back (which would
// move pass 1's permeate of 249.5 gpm, shown 56.67 m3/h, to 56.67 / 0.22712).
TEST_F(PassBalance, AnEntryAbandonedWithEscapeLeavesTheTableAsItStood) {
    w().cboUnit[0].setListIndex(0); // m3/hr
    startPass1(60, 75);
    addPass2(90);
    typePass(2, PASS_ROW_PERMEATE, 51);
    const std::string before = input_test::passTableState(w());
    const struct {
        int col, row;
    } cells[] = {{1, PASS_ROW_RECOVERY},
                 {1, PASS_ROW_PERMEATE},
                 {1, PASS_ROW_FEED},
                 {2, PASS_ROW_RECOVERY},
                 {2, PASS_ROW_PERMEATE}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.col) + " " + std::to_string(c.row));
        pass().setActiveCell(c.col, c.row);
        ASSERT_TRUE(pass().userBeginEdit());
        pass().userEditText("4");
        pass().userEditText("42");
        pass().userCancelEdit();
        EXPECT_EQ(input_test::passTableState(w()), before);
    }
}

// With Auto Design Array on, every keystroke of a recovery lays the arrays out for it: 5 % makes pass 1
// one array of six-element vessels where 80 % made two of seven, and pass 2 takes pass 1's six. An entry
// refused or abandoned puts the plant back as it stood, the array and hybrid tables of both passes too,
// with what the design keeps (a boost pressure typed for array 2), not a layout made anew for 80 %.
TEST_F(PassBalance, AnEntryNotTakenPutsTheDesignedArraysBack) {
    w().udcPass.userUp();
    w().chkSystem[7].setChecked(true);
    typePass(1, PASS_ROW_RECOVERY, 80);
    typePass(1, PASS_ROW_PERMEATE, 100);
    typePass(2, PASS_ROW_RECOVERY, 85);
    ASSERT_EQ(arrays(1).columnCount(), 2);
    type(arrays(1), 2, ARRAY_ROW_BOOST_PRESS, "20");
    ASSERT_TRUE(w().chkSystem[7].isChecked());
    const std::string before = input_test::passTableState(w());
    std::vector<platform::Grid> tables;
    for (int p = 1; p <= 2; ++p) {
        tables.push_back(arrays(p).copy());
        tables.push_back(hybrid(p).copy());
    }
    const struct {
        std::vector<std::string> keys; // the editor's text after each key, the cell cleared first
        bool enter;                    // else Escape
        int arraysTyped;               // pass 1's arrays once the keys are typed
    } cases[] = {{{"", "5"}, false, 1}, {{"", "1", "10", "100"}, true, 3}, {{"", "5", ""}, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.back() + (c.enter ? " Enter" : " Escape"));
        pass().setActiveCell(1, PASS_ROW_RECOVERY);
        ASSERT_TRUE(pass().userBeginEdit());
        for (const std::string& text : c.keys)
            pass().userEditText(text);
        ASSERT_EQ(arrays(1).columnCount(), c.arraysTyped);
        if (c.enter)
            pass().userCommitEdit();
        else
            pass().userCancelEdit();
        EXPECT_EQ(input_test::passTableState(w()), before);
        EXPECT_EQ(arrays(1).text(2, ARRAY_ROW_BOOST_PRESS), "20");
        for (int p = 1; p <= 2; ++p) {
            EXPECT_TRUE(arrays(p).sameStateAs(tables[2 * (p - 1)])) << "arrays of pass " << p;
            EXPECT_TRUE(hybrid(p).sameStateAs(tables[2 * (p - 1) + 1])) << "hybrid of pass " << p;
        }
    }
}

// Random edits of a two-pass table (permeates, recoveries, feed, blending and split, on and off) keep
// both passes balanced and every value finite and not negative. Tolerance: the cells hold two decimals,
// so a balance may be off by a few hundredths times 100 / recovery.
TEST_F(PassBalance, RandomEditsKeepBothPassesBalanced) {
    startPass1(100, 75);
    addPass2(85);
    std::mt19937 random(1234);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto rounded = [](double v) { return std::round(v * 100) / 100; };
    for (int step = 0; step < 150; ++step) {
        const double p1 = shown(1, PASS_ROW_PERMEATE);
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:
            typePass(1, PASS_ROW_PERMEATE, rounded(uniform(50, 400)));
            break;
        case 1:
            typePass(1, PASS_ROW_RECOVERY, rounded(uniform(40, 90)));
            break;
        case 2:
            typePass(2, PASS_ROW_RECOVERY, rounded(uniform(60, 95)));
            break;
        case 3:
            typePass(1, PASS_ROW_FEED, rounded(uniform(100, 600)));
            break;
        case 4:
            w().chkSystem[8].setChecked(!w().chkSystem[8].isChecked());
            break;
        case 5:
            if (w().chkSystem[8].isChecked()) typePass(1, PASS_ROW_SPLIT, rounded(uniform(0, 0.1 * p1)));
            break;
        case 6:
            w().chkSystem[2].setChecked(!w().chkSystem[2].isChecked());
            break;
        case 7:
            if (w().chkSystem[2].isChecked()) typePass(2, PASS_ROW_BLENDING, rounded(uniform(0, 0.1 * p1)));
            break;
        }
        const bool blending = w().chkSystem[2].isChecked();
        const double split = w().chkSystem[8].isChecked() ? shown(1, PASS_ROW_SPLIT) : 0;
        const double b1 = blending ? shown(1, PASS_ROW_BLENDING) : 0;
        const double b2 = blending ? shown(2, PASS_ROW_BLENDING) : 0;
        const double tolerance = 0.05;
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_NEAR(shown(1, PASS_ROW_PERMEATE) + split,
                    (shown(1, PASS_ROW_FEED) - b1) * shown(1, PASS_ROW_RECOVERY) / 100 + b1, tolerance);
        EXPECT_NEAR(shown(2, PASS_ROW_FEED), shown(1, PASS_ROW_PERMEATE), tolerance);
        EXPECT_NEAR(shown(2, PASS_ROW_PERMEATE) - split,
                    (shown(2, PASS_ROW_FEED) - b2) * shown(2, PASS_ROW_RECOVERY) / 100 + b2, tolerance);
        EXPECT_NEAR(internal(1, PASS_ROW_PERMEATE), shown(1, PASS_ROW_PERMEATE) + split, tolerance);
        EXPECT_NEAR(internal(2, PASS_ROW_PERMEATE), shown(2, PASS_ROW_PERMEATE) - split, tolerance);
        for (int col = 1; col <= 5; ++col)
            for (int row : {1, 2, 3, 7, 8, 9, 16})
                if (col != 3) {
                    const double v = cell(pass(), col, row);
                    EXPECT_TRUE(std::isfinite(v) && v >= 0) << "(" << col << ", " << row << ") = " << v;
                }
        if (HasFailure()) break;
    }
}

} // namespace
} // namespace system_test
