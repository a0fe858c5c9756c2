// The case store's row map and the case list: switching, adding, deleting and checking a typed number.
#include "project_fixture.h"

#include "app/projectfile/project_commands.h"

#include <set>

namespace project_test {
namespace {

using platform::forms::MsgAnswer;
using platform::forms::MsgIcon;

// Walks each row from 1 to CASE_ROWS and collects the headings in a set, so an empty heading or
// one used twice fails. The samples then pin chosen headings to their rows, because uniqueness
// alone would still hold if two headings changed places.
TEST(CaseRows, EveryRowHasItsOwnHeading) {
    std::set<std::string> seen;
    for (int row = 1; row <= CASE_ROWS; ++row) {
        const std::string heading = caseRowHeading(row);
        EXPECT_FALSE(heading.empty()) << row;
        // The insert reports false when the heading is already in the set, so the row named in the
        // message is the later of the two.
        EXPECT_TRUE(seen.insert(heading).second) << "row " << row << " repeats " << heading;
    }
    // The literal rows fix the layout of the store. The array block takes five rows an array: Perm
    // Back P of the first of the twelve arrays is row 187, and 187 + 11 * 5 = 242 is that of the
    // last. The hybrid block fits the same way, 2 passes * 6 arrays * 3 kinds * 5 rows = 180 rows,
    // 264 to 443, followed by one row per array, 444 to 455.
    const std::pair<int, const char*> samples[] = {
        {1, "Water Source_1"},
        {CASE_ROW_FEED_BOX(1, 0), "Feed GPM_2"},
        {CASE_ROW_ION(2, 16), "BOH4_3"},
        {85, "Feed1_SDI"},
        {102, "FeedT_Cl2"},
        {127, "Sys_Pass1_Array Cnt"},
        {154, "Sys_P2GPM_Array Cnt"},
        {166, "Sys_Rec2GPM_Quantity"},
        {174, "Sys_Option_Auto Design"},
        {187, "Sys_P1_A1_Perm Back P\u00FF\u00FF\u00FF"},
        {242, "Sys_P2_A6_Perm Back P\u00FF\u00FF\u00FF"},
        {248, "Project Note"},
        {262, "Sys P2GPM Split"},
        {264, "Sys_P1_A1_H1_Model Name"},
        {443, "Sys_P2_A6_H3_Perm Back P\u00FF\u00FF\u00FF"},
        {444, "Sys_P1_A1_Hybrid"},
        {455, "Sys_P2_A6_Hybrid"},
    };
    for (const auto& [row, heading] : samples)
        EXPECT_EQ(caseRowHeading(row), heading) << row;
    // Rows just outside the range on either side give an empty heading.
    EXPECT_EQ(caseRowHeading(0), "");
    EXPECT_EQ(caseRowHeading(CASE_ROWS + 1), "");
}

class CaseList : public ProjectTest {
protected:
    // Cases 1..n named P1..Pn in the store and the list; the window shows case `shown`.
    void makeCases(int n, int shown) {
        // Clearing first lets a test call this twice, as the refusal test does.
        w().cboCase.clear();
        for (int c = 1; c <= n; ++c) {
            w().cboCase.addItem(std::to_string(c));
            w().cboCase.setText(std::to_string(c));
            w().txtPJTName.setText("P" + std::to_string(c));
            w().txtModel.setText("M" + std::to_string(c));
            // Copies the window into column c, so the boxes have to be filled before this call.
            mFormToCase(c);
        }
        // Deselecting first makes the next line a real change of position, whichever entry was
        // selected.
        w().cboCase.setListIndex(-1);
        // List positions count from 0 and cases from 1.
        w().cboCase.setListIndex(shown - 1);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_EQ(w().txtPJTName.text(), "P" + std::to_string(shown));
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> list;
        for (int i = 0; i < w().cboCase.listCount(); ++i)
            list.push_back(w().cboCase.list(i));
        return list;
    }
};

TEST_F(CaseList, ChoosingACaseStoresTheShownOneAndPutsTheChosenOneBack) {
    makeCases(2, 1);
    // Written straight into case 2's column, so that its option differs from the one ticked in the
    // window below.
    store().setText(2, CASE_ROW_SYSTEM_CHECK(7), "0");
    w().txtPJTName.setText("P1 changed");
    w().chkSystem[7].setChecked(true);
    w().cboCase.userDropDown();
    w().cboCase.userPick(1);
    EXPECT_EQ(w().txtPJTName.text(), "P2");
    EXPECT_EQ(w().txtModel.text(), "M2");
    EXPECT_FALSE(w().chkSystem[7].isChecked()); // Auto Design Array as case 2 was stored
    EXPECT_TRUE(gblnDrawEnable);
    w().cboCase.userDropDown();
    w().cboCase.userPick(0);
    // The test never writes this name to the store itself, so its return shows that switching away
    // saved case 1.
    EXPECT_EQ(w().txtPJTName.text(), "P1 changed");
}

// With an ion analysis: without one, the second-pass pH adjustment stays out of reach with two passes.
TEST_F(CaseList, SwitchingBetweenOneAndTwoPassesSetsTheSecondPassOptions) {
    w().chkIonAnalysis.setChecked(true);
    w().cboCase.clear();
    w().cboCase.addItem("1");
    w().cboCase.addItem("2");
    mFormToCase(1);
    w().txtPassQty.setText("2");
    mFormToCase(2);
    // Position 1 is the two-pass case. Going there first and then back to one pass checks that the
    // options are switched on and off again.
    for (const auto& [position, enabled] : {std::pair{1, true}, std::pair{0, false}}) {
        w().cboCase.setListIndex(position);
        for (int option : {5, 8, 9})
            EXPECT_EQ(w().chkSystem[option].enabled(), enabled) << option;
        EXPECT_EQ(w().grdSSPass.grid().isColumnHidden(2), !enabled);
    }
}

TEST_F(CaseList, AddingACaseCopiesTheShownOneUnderTheNextNumber) {
    makeCases(3, 2);
    w().cmdPJT_Click(4);
    EXPECT_EQ(entries(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(w().cboCase.text(), "4");
    EXPECT_EQ(w().txtPJTName.text(), "P2");
    w().cboCase_DropDown();
    // Compares the whole column, not just the name shown in the window.
    EXPECT_EQ(column(4), column(2));
}

TEST_F(CaseList, DeletingAMiddleCaseMovesTheLaterOnesDownAndShowsTheOneBefore) {
    makeCases(3, 2);
    // The answer is queued before the click because the question is asked while the click is
    // handled.
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    w().cmdPJT_Click(5);
    const auto& box = services.messageBoxes.shown().at(0);
    EXPECT_EQ(box.text, "Do you want to delete case 2?");
    EXPECT_EQ(box.title, "Delete Case");
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(entries(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(store().columnCount(), 2);
    // Case 3's data has moved from column 3 to column 2.
    EXPECT_EQ(store().text(2, CASE_ROW_PROJECT_NAME), "P3");
    EXPECT_EQ(w().cboCase.text(), "1");
    EXPECT_EQ(w().txtPJTName.text(), "P1");
}

// No case comes before the first, so number 1 stays shown and now holds P2.
TEST_F(CaseList, DeletingTheFirstCaseShowsTheFormerSecondAsCaseOne) {
    makeCases(2, 1);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    w().cmdPJT_Click(5);
    EXPECT_EQ(entries(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(w().cboCase.text(), "1");
    EXPECT_EQ(w().txtPJTName.text(), "P2");
    EXPECT_EQ(store().text(1, CASE_ROW_PROJECT_NAME), "P2");
}

TEST_F(CaseList, DeletingIsRefusedForTheOnlyCaseAndUndoneByNo) {
    makeCases(1, 1);
    w().cmdPJT_Click(5);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "Error");
    EXPECT_EQ(entries(), (std::vector<std::string>{"1"}));

    makeCases(2, 2);
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    w().cmdPJT_Click(5);
    EXPECT_EQ(entries(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(store().columnCount(), 2);
    EXPECT_EQ(w().txtPJTName.text(), "P2");
}

TEST_F(CaseList, ATypedCaseNumberIsCheckedWhenTheBoxIsLeft) {
    makeCases(3, 1);
    struct Case {
        const char* typed;
        const char* kept; // nullptr: refused with PMSG005
    };
    // With three cases, 7 is cut to the last one, 3, and 2 stays. A blank, a letter and 0 are
    // refused.
    const Case cases[] = {{"7", "3"}, {"2", "2"}, {" ", nullptr}, {"x", nullptr}, {"0", nullptr}};
    for (const Case& c : cases) {
        // The list of shown boxes grows over the rounds, so each round compares with its own
        // starting count.
        const std::size_t before = services.messageBoxes.shown().size();
        w().cboCase.setText(c.typed);
        w().cboCase_LostFocus();
        if (c.kept != nullptr) {
            EXPECT_EQ(w().cboCase.text(), c.kept) << c.typed;
            EXPECT_EQ(services.messageBoxes.shown().size(), before) << c.typed;
        } else {
            ASSERT_EQ(services.messageBoxes.shown().size(), before + 1) << c.typed;
            EXPECT_EQ(services.messageBoxes.shown().back().text, "Please enter a case number.");
        }
    }
}

} // namespace
} // namespace project_test
