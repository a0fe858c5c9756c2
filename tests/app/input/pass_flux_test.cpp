// The pass table's design flux is the pass's permeate over the membrane area of the models the plant
// has, whatever path chose them: the element picker, a model cell's list, a typed model name, a case put
// back; with "Hybrid" over every element kind of every array, and no column beyond them.
#include "system_fixture.h"

#include "app/input/frmEleProp.h"
#include "app/input/system_cells.h"

#include <string>

namespace system_test {
namespace {

// Catalogue areas (data/bin/Veldra.dat): QV8040-HA 400 ft2, QV8040-HA440 and QV8040-LPA440 440 ft2; the
// picker lists the catalogue in its order, HA440 on its row 2.
constexpr int kPickerHa440 = 2;

// Two arrays of 3 and 1 six-element vessels of QV8040-HA: 144,000 gpd over (3 + 1) x 6 x 400 ft2 is
// 15.00 gfd.
class PassFlux : public DesignedPlant {
protected:
    void pick(platform::Grid& t, int col, int pickerRow) {
        services.formHost.queueModal([pickerRow](platform::forms::Form& form) {
            static_cast<app::frmEleProp&>(form).grdssEleProp.grid().userDoubleClick(1, pickerRow);
        });
        t.userClick(col, ARRAY_ROW_MODEL);
    }
    void switchToCase(int c) {
        w().cboCase_DropDown();
        w().cboCase.setListIndex(c - 1);
    }
    // The flux in gfd, to the cell's two decimals, in both columns of the pass table.
    void expectFlux(double gfd, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(cell(pass(), PASS_COL_DISPLAY(1), PASS_ROW_AVG_FLUX), gfd, 0.005);
        EXPECT_NEAR(cell(pass(), PASS_COL_INTERNAL(1), PASS_ROW_AVG_FLUX), gfd, 0.005);
    }
};

// A hybrid plant and then the same arrays without "Hybrid", edited through the window. A case put back
// takes its own hybrid models' data, not the case shown before's (kind 1 of array 2 an HA440 counted at
// 400 ft2 would make the next permeate edit give 18.00 gfd for 17.78 and a vessel edit 14.40 for 14.12).
// A model name typed into an array's cell counts at that model's area, not the one it replaced (13.09,
// not 13.85).
TEST_F(PassFlux, IsThePermeateOverTheAreaOfTheModelsChosen) {
    expectFlux(15.00, "the automatic design");
    setKinds(2, 2);
    w().chkSystem[app::input::kHybrid].userClick();
    ASSERT_EQ(hybrid(1).columnCount(), 3);
    expectFlux(15.00, "array 2 of two kinds of three elements each");
    pick(hybrid(1), 2, kPickerHa440);
    ASSERT_EQ(hybrid(1).text(2, ARRAY_ROW_MODEL), "QV8040-HA440");
    // 144,000 / (3 x 6 x 400 + 1 x 3 x 440 + 1 x 3 x 400 = 9,720 ft2) = 14.81 gfd.
    expectFlux(14.81, "kind 1 of array 2 picked as HA440");

    w().cmdPJT_Click(4); // case 2, a copy of case 1
    type(arrays(1), 2, ARRAY_ROW_VESSELS, "2");
    // Array 2's vessel edit builds its kinds again, each keeping its model:
    // 144,000 / (7,200 + 2 x 3 x 440 + 2 x 3 x 400 = 12,240 ft2) = 11.76 gfd.
    expectFlux(11.76, "case 2 with two vessels in array 2");
    switchToCase(1);
    ASSERT_EQ(hybrid(1).text(2, ARRAY_ROW_MODEL), "QV8040-HA440");
    expectFlux(14.81, "case 1 put back");
    w().chkSystem[app::input::kAutoDesign].setChecked(false);
    typePass(1, PASS_ROW_PERMEATE, 120);
    expectFlux(17.78, "case 1's permeate typed"); // 172,800 gpd / 9,720 ft2
    type(hybrid(1), 3, ARRAY_ROW_VESSELS, "2");
    // 172,800 / (7,200 + 2 x 3 x 440 + 2 x 3 x 400 = 12,240 ft2) = 14.12 gfd.
    expectFlux(14.12, "array 2's vessels typed in the hybrid table");

    w().chkSystem[app::input::kHybrid].userClick();
    expectFlux(14.40, "without Hybrid"); // 172,800 / (3 x 6 x 400 + 2 x 6 x 400 = 12,000 ft2)
    ASSERT_FALSE(w().chkSystem[app::input::kSameElementType].isChecked());
    w().chkSelEleProp.setChecked(false);
    arrays(1).setActiveCell(2, ARRAY_ROW_VESSELS);
    ASSERT_TRUE(arrays(1).userMoveTo(2, ARRAY_ROW_MODEL));
    ASSERT_TRUE(arrays(1).userPickComboItem(1));
    ASSERT_EQ(arrays(1).text(2, ARRAY_ROW_MODEL), "QV8040-HA440");
    expectFlux(13.85, "array 2's model chosen in its list"); // 172,800 / (7,200 + 5,280)
    ASSERT_TRUE(arrays(1).userMoveTo(2, ARRAY_ROW_VESSELS));
    type(arrays(1), 1, ARRAY_ROW_MODEL, "QV8040-LPA440");
    expectFlux(13.09, "array 1's model typed"); // 172,800 / (3 x 6 x 440 + 5,280 = 13,200 ft2)
}

// The flux counts the columns of the plant's arrays and kinds, no other: a column beyond them (an empty
// one, unreadable as it is) changes nothing and keeps no flux of the plant before. While a model cell
// names no model of the catalogue (a name half typed) there is no flux to show, rather than the last one.
TEST_F(PassFlux, NoColumnBeyondThePlantAndNoUnknownModelLeavesAStaleFlux) {
    setKinds(2, 2);
    w().chkSystem[app::input::kHybrid].userClick();
    w().chkSystem[app::input::kAutoDesign].setChecked(false);
    hybrid(1).setColumnCount(4);
    typePass(1, PASS_ROW_PERMEATE, 120);
    expectFlux(18.00, "an empty column after the kinds"); // 172,800 / 9,600 ft2
    hybrid(1).setText(4, ARRAY_ROW_MODEL, "QV8040-HA");
    hybrid(1).setNumber(4, ARRAY_ROW_VESSELS, 5);
    hybrid(1).setNumber(4, ARRAY_ROW_ELEMENTS, 6);
    typePass(1, PASS_ROW_PERMEATE, 100);
    expectFlux(15.00, "a filled column after the kinds");

    w().chkSelEleProp.setChecked(false);
    ASSERT_TRUE(hybrid(1).userMoveTo(3, ARRAY_ROW_VESSELS));
    hybrid(1).setActiveCell(3, ARRAY_ROW_MODEL);
    ASSERT_TRUE(hybrid(1).userBeginEdit());
    ASSERT_TRUE(hybrid(1).userEditText("QV8040-HA4"));
    for (int col : {PASS_COL_DISPLAY(1), PASS_COL_INTERNAL(1)})
        EXPECT_EQ(pass().text(col, PASS_ROW_AVG_FLUX), "") << col;
    ASSERT_TRUE(hybrid(1).userEditText("QV8040-HA440"));
    hybrid(1).userCommitEdit();
    // 144,000 / (7,200 + 1 x 3 x 400 + 1 x 3 x 440 = 9,720 ft2) = 14.81 gfd.
    expectFlux(14.81, "the model typed whole");
}

} // namespace
} // namespace system_test
