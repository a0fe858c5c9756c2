// Moving a case between the design window and the case store.
#include "project_fixture.h"

namespace project_test {
namespace {

// Takes inputs through the case store and back: mFormToCase copies the design window into a
// numbered column of the store, and mCaseToForm loads that column into the window. A test sets
// controls, stores them, then reads the store's rows or changes the controls and loads again, so
// that what comes back is known to be from the store. Other tests edit stored rows in between to
// see how a load treats them. The cleaning of file names is checked first, by itself.
TEST(ValidFileName, DropsTheCharactersAFileNameCannotHold) {
    // Quotes and inner blanks are kept, and an empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {{"A/B:1", "AB1"},
                                                         {"a:b/c", "abc"},
                                                         {R"(x\y*z?<>|)", "xyz"},
                                                         {"\"Plant\" 2", "\"Plant\" 2"},
                                                         {"", ""}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(mValidFileName(typed), kept) << typed;
}

class Transfer : public ProjectTest {};

// Storing also writes back to the box. The slash and colon go from both places, but the outer
// blanks go only from the stored name.
TEST_F(Transfer, TheProjectNameIsCleanedInItsBoxWhenStored) {
    w().txtPJTName.setText("  A/B:1 ");
    mFormToCase(1);
    EXPECT_EQ(store().text(1, CASE_ROW_PROJECT_NAME), "AB1");
    EXPECT_EQ(w().txtPJTName.text(), "  AB1 ");
}

// CR LF has to count as one break: taken as two, the first marker would come out doubled. A lone
// CR or LF also becomes $CR$, so the load can't tell the forms apart and gives CR LF for each.
TEST_F(Transfer, NoteLineBreaksOfEveryFormAreKeptAsMarkersAndComeBackAsPairs) {
    w().txtCaseInfo.setText("one\r\ntwo\rthree\nfour");
    mFormToCase(1);
    EXPECT_EQ(store().text(1, CASE_ROW_NOTE), "one$CR$two$CR$three$CR$four");
    w().txtCaseInfo.setText("");
    mCaseToForm(1);
    EXPECT_EQ(w().txtCaseInfo.text(), "one\r\ntwo\r\nthree\r\nfour");

    // Each line is 21 characters, so the loop stops after 381 lines, at 8001. Nothing of a note
    // this long may be cut on either way.
    std::string longNote;
    while (longNote.size() < 8000)
        longNote += "line of a long note\r\n";
    w().txtCaseInfo.setText(longNote + "end");
    mFormToCase(2);
    mCaseToForm(2);
    EXPECT_EQ(w().txtCaseInfo.text(), longNote + "end");
}

TEST_F(Transfer, EmptyUnitRowsBringTheFirstUnitOfEachList) {
    // The second entry is chosen everywhere, so the first one found after the load can't be left
    // over from before.
    for (int kind = 0; kind <= 3; ++kind)
        w().cboUnit[kind].setListIndex(1);
    mFormToCase(1);
    // A unit row holds the zero-based list index as text, not the unit's name.
    EXPECT_EQ(store().text(1, CASE_ROW_UNIT(0)), "1");
    for (int kind = 0; kind <= 3; ++kind)
        store().setText(1, CASE_ROW_UNIT(kind), "");
    mCaseToForm(1);
    const char* first[] = {"m3/hr", "Kg/cm2", "lmh", "C"};
    for (int kind = 0; kind <= 3; ++kind)
        EXPECT_EQ(w().cboUnit[kind].text(), first[kind]) << kind;
}

TEST_F(Transfer, ChemicalsComeBackWithTheirTypedConcentrations) {
    w().cboDoChem.setListIndex(2);
    w().txtChemConce.setText("50");
    w().cboSysChem[0].setListIndex(1);
    w().txtSys2ndConc.setText("33");
    mFormToCase(2);
    // Other chemicals and concentrations now fill the window, so the load of case 2 has to bring
    // back both, and setting a chemical must not displace its typed concentration.
    w().cboDoChem.setListIndex(0);
    w().txtChemConce.setText("98.00");
    w().cboSysChem[0].setListIndex(0);
    w().txtSys2ndConc.setText("98");
    mFormToCase(1);
    mCaseToForm(2);
    EXPECT_EQ(w().cboDoChem.text(), "NaOH");
    EXPECT_EQ(w().txtChemConce.text(), "50");
    EXPECT_EQ(w().cboSysChem[0].text(), "HCl");
    EXPECT_EQ(w().txtSys2ndConc.text(), "33");
}

// The hybrid table is one flat run of columns, shared out by each array's kind count. With counts
// 2 and 1, columns 1 and 2 are kinds 1 and 2 of array 1, and column 3 is kind 1 of array 2.
TEST_F(Transfer, HybridColumnsBelongToTheirArraysByTheKindCounts) {
    auto& pass = w().grdSSPass.grid();
    pass.setText(1, PASS_ROW_ARRAY_COUNT, "2");
    auto& arrays = w().grdSSArray[1].grid();
    arrays.setColumnCount(2);
    arrays.setText(1, ARRAY_ROW_KINDS, "2");
    arrays.setText(2, ARRAY_ROW_KINDS, "1");
    auto& hybrid = w().grdSSHybrid[1].grid();
    hybrid.setColumnCount(3);
    const char* models[] = {"A1-K1", "A1-K2", "A2-K1"};
    for (int col = 1; col <= 3; ++col)
        hybrid.setText(col, ARRAY_ROW_MODEL, models[col - 1]);
    store().setColumnCount(1);
    // Would be overwritten if the third column were counted to array 1.
    store().setText(1, CASE_ROW_HYBRID(1, 1, 3, 1), "stale");
    mFormToCase(1);
    EXPECT_EQ(store().text(1, CASE_ROW_HYBRID(1, 1, 1, 1)), "A1-K1");
    EXPECT_EQ(store().text(1, CASE_ROW_HYBRID(1, 1, 2, 1)), "A1-K2");
    EXPECT_EQ(store().text(1, CASE_ROW_HYBRID(1, 2, 1, 1)), "A2-K1");
    EXPECT_EQ(store().text(1, CASE_ROW_HYBRID(1, 1, 3, 1)), "stale"); // no such kind: row left alone

    for (int col = 1; col <= 3; ++col)
        hybrid.setText(col, ARRAY_ROW_MODEL, "");
    mCaseToForm(1);
    ASSERT_EQ(hybrid.columnCount(), 3);
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(hybrid.text(col, ARRAY_ROW_MODEL), models[col - 1]) << col;
}

// Each bad row is passed over by itself, without stopping the load or resetting its control to a
// default.
TEST_F(Transfer, StoredValuesThatFitNoControlLeaveItAsItWas) {
    w().cboDoChem.setListIndex(1);
    w().chkScale[0].setChecked(true);
    w().txtPassQty.setText("1");
    mFormToCase(1);
    store().setText(1, CASE_ROW_DO_CHEM, "7");        // beyond the list
    store().setText(1, CASE_ROW_SCALE_CHECK(0), "5"); // no such state
    store().setText(1, CASE_ROW_PASS_QTY, "3");       // no third pass
    store().setText(1, CASE_ROW_PASS(1, PASS_ROW_ARRAY_COUNT), "9");
    store().setText(1, CASE_ROW_PASS(1, PASS_ROW_RECOVERY), "seventy");
    const std::string recovery = w().grdSSPass.grid().text(1, PASS_ROW_RECOVERY);
    const std::string arrays = w().grdSSPass.grid().text(1, PASS_ROW_ARRAY_COUNT);
    mCaseToForm(1);
    EXPECT_EQ(w().cboDoChem.listIndex(), 1);
    EXPECT_TRUE(w().chkScale[0].isChecked());
    EXPECT_EQ(w().txtPassQty.text(), "1");
    EXPECT_EQ(w().grdSSPass.grid().text(1, PASS_ROW_ARRAY_COUNT), arrays);
    EXPECT_EQ(w().grdSSPass.grid().text(1, PASS_ROW_RECOVERY), recovery);

    // The grey state of a check box is a state like the others.
    store().setText(1, CASE_ROW_SCALE_CHECK(0), "2");
    mCaseToForm(1);
    EXPECT_EQ(w().chkScale[0].value(), platform::forms::CheckValue::Grayed);
}

TEST_F(Transfer, AfterASwitchTheRecycleTableKeepsItsUnitTexts) {
    const std::string unit = w().grdSSArrRec.grid().text(PASS_COL_UNIT, RECYCLE_ROW_FLOW);
    // Without this, two empty texts would compare as equal below.
    ASSERT_FALSE(unit.empty());
    mFormToCase(1);
    mCaseToForm(1);
    EXPECT_EQ(w().grdSSArrRec.grid().text(PASS_COL_UNIT, RECYCLE_ROW_FLOW), unit);
}

} // namespace
} // namespace project_test
