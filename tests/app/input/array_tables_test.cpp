// The array and hybrid tables: their builders (columns, heads, catalogue rows, defaults) and their cell
// editing (element kinds, vessels, elements, pressures, models through the picker and the combos).
#include "system_fixture.h"

#include "app/frame/frame_globals.h"
#include "app/input/frmEleProp.h"
#include "app/tables/table_layouts.h"

namespace system_test {
namespace {

class ArrayTables : public SystemTab {
protected:
    void SetUp() override {
        SystemTab::SetUp();
        w().chkSystem[7].setChecked(false);
    }
    platform::Grid& data() { return w().grdSSData.grid(); }
    // Catalogue row r as the builders copy it.
    std::string catalogue(int row, int col) { return data().text(col, row); }
    void setKinds(int p, int array, int kinds) {
        arrays(p).setActiveCell(array, ARRAY_ROW_KINDS);
        ASSERT_TRUE(arrays(p).userPickComboItem(kinds - 1));
    }
};

// Three arrays from five: the first three keep their cells, the rest go, the pass table records 3; heads
// carry the prefix of column 1's head. Counts above six come to six.
TEST_F(ArrayTables, BuildersSetTheColumnsForACount) {
    auto& t = arrays(1);
    gArray::mSetArrayCols(1, 5, true);
    for (int a = 1; a <= 5; ++a) {
        t.setNumber(a, ARRAY_ROW_VESSELS, 10 + a);
        t.setNumber(a, ARRAY_ROW_BOOST_PRESS, 1.5 * a);
    }
    gArray::mSetArrayCols(1, 3, true);
    ASSERT_EQ(t.columnCount(), 3);
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(cell(t, a, ARRAY_ROW_VESSELS), 10 + a);
        EXPECT_EQ(cell(t, a, ARRAY_ROW_BOOST_PRESS), 1.5 * a);
        EXPECT_EQ(t.headText(a, 0), "Array " + std::to_string(a));
        EXPECT_EQ(t.columnWidth(a), app::tables::kArrayColumnWidth);
    }
    EXPECT_EQ(cell(pass(), PASS_COL_INTERNAL(1), PASS_ROW_ARRAY_COUNT), 3);

    gArray::mSetArrayCols(1, 10, true);
    EXPECT_EQ(t.columnCount(), 6);
    EXPECT_EQ(t.headText(6, 0), "Array 6");
    // New columns: column 1's model under "Same Element type", one vessel, pressures 0, one kind.
    EXPECT_EQ(t.text(6, ARRAY_ROW_MODEL), t.text(1, ARRAY_ROW_MODEL));
    EXPECT_EQ(cell(t, 6, ARRAY_ROW_VESSELS), 1);
    EXPECT_EQ(cell(t, 6, ARRAY_ROW_BACK_PSIG), 0);
    EXPECT_EQ(t.text(6, ARRAY_ROW_KINDS), "1");
    EXPECT_EQ(cell(t, 6, ARRAY_ROW_ELEMENTS), cell(t, 1, ARRAY_ROW_ELEMENTS));
    // The hybrid builder without a count reads it back from the last head.
    gArray::mSetHybridCols(1, 6, true);
    gArray::mSetHybridCols(1, 0, false);
    EXPECT_EQ(cell(pass(), PASS_COL_INTERNAL(1), PASS_ROW_ARRAY_COUNT), 6);

    w().chkSystem[3].setChecked(false);
    t.setText(6, ARRAY_ROW_MODEL, "");
    gArray::mSetArrayCols(1, 6, true);
    EXPECT_EQ(t.text(6, ARRAY_ROW_MODEL), "QV8040-HA");
}

// Rows 6-13 come from the model's catalogue row; the temperature coefficient from column 21 at 25 C and
// above, column 20 below; a blank system temperature counts as 25. A name the catalogue lacks (a
// trailing blank) keeps the rows as they were.
TEST_F(ArrayTables, CatalogueRowsFollowTheModelAndTheTemperature) {
    auto& t = arrays(1);
    w().chkSystem[3].setChecked(false);
    const int row = DATA_ROW_FIRST_ELEMENT + 2;
    t.setText(1, ARRAY_ROW_MODEL, catalogue(row, DATA_COL_MODEL));
    for (const auto& [tag, column] :
         {std::pair{"25", DATA_COL_U2}, {"24.99", DATA_COL_U1}, {"  ", DATA_COL_U2}}) {
        SCOPED_TRACE(tag);
        w().txtSysTemp.setTag(tag);
        gArray::mSetArrayCols(1, 1, true);
        EXPECT_EQ(t.text(1, ARRAY_ROW_U), catalogue(row, column));
    }
    EXPECT_EQ(w().txtSysTemp.tag(), "25");
    EXPECT_EQ(cell(t, 1, ARRAY_ROW_MODEL_SEQ), row);
    EXPECT_EQ(t.text(1, ARRAY_ROW_AREA), catalogue(row, DATA_COL_AREA));
    EXPECT_EQ(t.text(1, ARRAY_ROW_REF_P), catalogue(row, DATA_COL_REF_P));
    EXPECT_EQ(t.text(1, ARRAY_ROW_DP_ALPHA), catalogue(row, DATA_COL_DP_ALPHA));

    t.setText(1, ARRAY_ROW_MODEL, catalogue(row + 1, DATA_COL_MODEL) + " ");
    gArray::mSetArrayCols(1, 1, true);
    EXPECT_EQ(cell(t, 1, ARRAY_ROW_MODEL_SEQ), row);
}

// Kinds 1, 2, 1: a hybrid table of four columns headed by their arrays; array 2's two kinds share its
// vessels and its six elements (3 + 3), single-kind arrays take their elements; several kinds lock the
// array's elements cell, which tells the whole vessel, and make Hybrid available; one kind again unlocks
// it, the vessel still six long, and with no mixed array left takes Hybrid away.
TEST_F(ArrayTables, ElementKindsShapeTheHybridTable) {
    typePass(1, PASS_ROW_PERMEATE, 100);
    pass().setActiveCell(1, PASS_ROW_ARRAY_COUNT);
    gArray::mSetArrayCols(1, 3, true);
    for (int a = 1; a <= 3; ++a) {
        arrays(1).setNumber(a, ARRAY_ROW_VESSELS, 4 + a);
        arrays(1).setNumber(a, ARRAY_ROW_ELEMENTS, 6);
    }
    pass().setNumber(1, PASS_ROW_ARRAY_COUNT, 3);
    EXPECT_FALSE(w().chkSystem[10].enabled());
    // Picking the one kind an array already has changes nothing: its six elements stay.
    setKinds(1, 1, 1);
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_FALSE(arrays(1).isLocked(1, ARRAY_ROW_ELEMENTS));
    setKinds(1, 2, 2);
    const auto& h = hybrid(1);
    ASSERT_EQ(h.columnCount(), 4);
    const char* heads[] = {"Array 1", "Array 2", "Array 2", "Array 3"};
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(h.headText(c, 0), heads[c - 1]);
    EXPECT_EQ(cell(h, 2, ARRAY_ROW_VESSELS), 6);
    EXPECT_EQ(cell(h, 3, ARRAY_ROW_VESSELS), 6);
    EXPECT_EQ(cell(h, 1, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_EQ(cell(h, 4, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_EQ(cell(h, 2, ARRAY_ROW_ELEMENTS), 3);
    EXPECT_EQ(cell(h, 3, ARRAY_ROW_ELEMENTS), 3);
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_TRUE(w().chkSystem[10].enabled());

    setKinds(1, 2, 3);
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_TRUE(arrays(1).isLocked(2, ARRAY_ROW_ELEMENTS));
    EXPECT_EQ(arrays(1).backColor(2, ARRAY_ROW_ELEMENTS), COLOR_LOCKED);
    EXPECT_EQ(h.columnCount(), 5);

    // Typing the vessels of one of array 2's kinds moves array 2 and its other kinds, nothing else.
    type(hybrid(1), 3, ARRAY_ROW_VESSELS, "9");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_VESSELS), 9);
    for (int c : {2, 3, 4})
        EXPECT_EQ(cell(h, c, ARRAY_ROW_VESSELS), 9) << c;
    EXPECT_EQ(cell(h, 5, ARRAY_ROW_VESSELS), 7);
    EXPECT_EQ(cell(arrays(1), 3, ARRAY_ROW_VESSELS), 7);

    setKinds(1, 2, 1);
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 6);
    EXPECT_FALSE(arrays(1).isLocked(2, ARRAY_ROW_ELEMENTS));
    EXPECT_FALSE(w().chkSystem[10].enabled());
    EXPECT_EQ(h.columnCount(), 3);
}

// Typed counts: 0 vessels become 1 on leaving; under "Same Vessel length" elements go to every array
// and lower the kinds of an array that had more; back pressures keep a psig twin and, under "Same Back
// pressure", go to every array.
TEST_F(ArrayTables, TypedCountsAndPressuresKeepTheirRules) {
    gArray::mSetArrayCols(1, 3, true);
    pass().setNumber(1, PASS_ROW_ARRAY_COUNT, 3);
    setKinds(1, 3, 3);
    w().chkSystem[7].setChecked(true);
    auto& t = arrays(1);
    t.setActiveCell(1, ARRAY_ROW_VESSELS);
    ASSERT_TRUE(t.userBeginEdit());
    t.userEditText("0");
    t.userMoveTo(1, ARRAY_ROW_ELEMENTS);
    EXPECT_EQ(cell(t, 1, ARRAY_ROW_VESSELS), 1);
    EXPECT_TRUE(w().chkSystem[7].isChecked()) << "the refused 0 changed nothing the user kept";

    type(t, 1, ARRAY_ROW_ELEMENTS, "2");
    EXPECT_FALSE(w().chkSystem[7].isChecked());
    for (int a = 1; a <= 3; ++a)
        EXPECT_EQ(cell(t, a, ARRAY_ROW_ELEMENTS), 2) << a;
    EXPECT_EQ(cell(t, 3, ARRAY_ROW_KINDS), 2);
    EXPECT_EQ(hybrid(1).columnCount(), 4);

    w().cboUnit[1].setListIndex(3); // psig
    type(t, 2, ARRAY_ROW_BACK_PRESS, "12.5");
    EXPECT_EQ(cell(t, 2, ARRAY_ROW_BACK_PSIG), 12.5);
    EXPECT_EQ(cell(t, 1, ARRAY_ROW_BACK_PSIG), 0);
    w().chkSystem[0].setChecked(true);
    type(t, 2, ARRAY_ROW_BACK_PRESS, "20");
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(cell(t, a, ARRAY_ROW_BACK_PRESS), 20) << a;
        EXPECT_EQ(cell(t, a, ARRAY_ROW_BACK_PSIG), 20) << a;
    }
    // Array 1 has the high-pressure pump, no booster; the later arrays may have one.
    w().cboUnit[1].setListIndex(1); // Bar: 2 / 0.980665 x 14.22335 = 29.0076 psig
    type(t, 2, ARRAY_ROW_BOOST_PRESS, "2");
    EXPECT_NEAR(cell(t, 2, ARRAY_ROW_BOOST_PSIG), 29.0076, 1e-4);
    platform::TipRequest tip;
    w().grdSSArray_TextTipFetch(1, 2, ARRAY_ROW_BOOST_PRESS, tip);
    EXPECT_TRUE(tip.show);
    EXPECT_EQ(tip.text, "psig : " + t.text(2, ARRAY_ROW_BOOST_PSIG));
    platform::TipRequest none;
    w().grdSSArray_TextTipFetch(1, 1, ARRAY_ROW_VESSELS, none);
    EXPECT_FALSE(none.show);
}

// A click on a model cell with "Model select" opens the picker; a double click on picker row 5 puts its
// model and catalogue row 15 into the cell, and every column under "Same Element type". Picking the model
// already there keeps the automatic design; closing the picker without a pick changes nothing.
TEST_F(ArrayTables, ModelsArePickedThroughThePicker) {
    gArray::mSetArrayCols(1, 3, true);
    auto& picker = app::appWindow<app::frmEleProp>();
    const std::string picked = picker.grdssEleProp.grid().text(1, 5);
    w().chkSystem[7].setChecked(true);
    services.formHost.queueModal([](platform::forms::Form& form) {
        static_cast<app::frmEleProp&>(form).grdssEleProp.grid().userDoubleClick(1, 5);
    });
    arrays(1).userClick(3, ARRAY_ROW_MODEL);
    EXPECT_EQ(gintSelEleIdx, 5);
    EXPECT_FALSE(w().chkSystem[7].isChecked());
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(arrays(1).text(a, ARRAY_ROW_MODEL), picked) << a;
        EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_MODEL_SEQ), 15) << a;
        EXPECT_EQ(arrays(1).text(a, ARRAY_ROW_AREA), catalogue(15, DATA_COL_AREA)) << a;
    }
    EXPECT_TRUE(picker.isLoaded());
    EXPECT_FALSE(picker.visible());

    w().chkSystem[7].setChecked(true);
    services.formHost.queueModal([](platform::forms::Form& form) {
        static_cast<app::frmEleProp&>(form).grdssEleProp.grid().userDoubleClick(2, 5);
    });
    arrays(1).userClick(1, ARRAY_ROW_MODEL);
    EXPECT_TRUE(w().chkSystem[7].isChecked());

    services.formHost.queueModal([](platform::forms::Form& form) { form.userClose(); });
    hybrid(1).userClick(1, ARRAY_ROW_MODEL);
    EXPECT_EQ(gintSelEleIdx, 0);
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(services.formHost.pendingScripts(), 0u);
}

// Without "Model select" the model cell entered becomes a combo of the catalogue; a choice takes its
// catalogue row. Leaving row 1 makes every model cell plain text again.
TEST_F(ArrayTables, ModelsAreChosenInCombosWithoutThePicker) {
    w().chkSelEleProp.setChecked(false);
    w().chkSystem[3].setChecked(false);
    gArray::mSetArrayCols(1, 2, true);
    auto& t = arrays(1);
    t.setActiveCell(2, ARRAY_ROW_VESSELS);
    ASSERT_TRUE(t.userMoveTo(2, ARRAY_ROW_MODEL));
    EXPECT_EQ(t.cellType(2, ARRAY_ROW_MODEL).kind, platform::CellKind::Combo);
    ASSERT_TRUE(t.userPickComboItem(4));
    EXPECT_EQ(t.text(2, ARRAY_ROW_MODEL), catalogue(15, DATA_COL_MODEL));
    EXPECT_EQ(cell(t, 2, ARRAY_ROW_MODEL_SEQ), 15);
    EXPECT_NE(t.text(1, ARRAY_ROW_MODEL), t.text(2, ARRAY_ROW_MODEL));
    ASSERT_TRUE(t.userMoveTo(2, ARRAY_ROW_VESSELS));
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(t.cellType(a, ARRAY_ROW_MODEL).kind, platform::CellKind::Edit);
        EXPECT_EQ(t.cellType(a, ARRAY_ROW_MODEL).maxLength, 20);
    }
}

} // namespace
} // namespace system_test
