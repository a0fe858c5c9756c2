// A hybrid plant comes back from its file as it was stored, even one that an older version wrote with
// kinds that do not share their vessel's length; the first edit that rebuilds the hybrid table shares it.
#include "project_fixture.h"

#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/results/result_figures.h"

#include <string>
#include <vector>

namespace project_test {
namespace {

using platform::forms::MsgAnswer;

class HybridFile : public ProjectTest {};

// An older file: array 2 of three kinds whose elements cell holds the kinds count (3) and whose kinds hold
// six elements each, "Hybrid" off. It opens so; without "Hybrid" the projection takes the elements cell,
// three elements per vessel of array 2's model, as it did. Ticking "Hybrid" shares array 1's six over
// the three kinds and the cell tells the six.
TEST_F(HybridFile, AStoredPlantOpensAsStored) {
    platform::Grid& arrays = w().grdSSArray[1].grid();
    platform::Grid& hybrid = w().grdSSHybrid[1].grid();
    ASSERT_EQ(arrays.columnCount(), 2); // the start-up plant: two arrays of six elements per vessel
    arrays.setNumber(2, ARRAY_ROW_KINDS, 3);
    gArray::mSetHybridCols(1, 2, true);
    arrays.setNumber(2, ARRAY_ROW_ELEMENTS, 3);
    for (int c = 2; c <= 4; ++c)
        hybrid.setNumber(c, ARRAY_ROW_ELEMENTS, 6);
    w().chkSystem[10].setEnabled(true);
    const std::string file = project("older.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);

    services.messageBoxes.queueAnswer(MsgAnswer::No); // New's question
    mainWindow().mnuNew_Click();
    services.fileDialogs.queueOpen(file); // a new project's window holds nothing to save
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(gstrFileName, file);
    ASSERT_EQ(hybrid.columnCount(), 4);
    EXPECT_EQ(arrays.text(2, ARRAY_ROW_ELEMENTS), "3");
    EXPECT_TRUE(arrays.isLocked(2, ARRAY_ROW_ELEMENTS));
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(hybrid.text(c, ARRAY_ROW_ELEMENTS), "6") << c;
    EXPECT_FALSE(w().chkSystem[10].isChecked());
    EXPECT_EQ(gDisplay::figures::arrayFigures(1, 2).elementsPerVessel, 3);

    w().chkSystem[10].setChecked(true);
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(hybrid.text(c, ARRAY_ROW_ELEMENTS), "2") << c;
    EXPECT_EQ(arrays.text(2, ARRAY_ROW_ELEMENTS), "6");
    EXPECT_EQ(gDisplay::figures::arrayFigures(1, 2).elementsPerVessel, 6);
}

// "Hybrid" is offered while the case shown has an array of two or three kinds, whichever way the case
// came into the window: a switch to a plain case no longer offers it, a switch back or an Open does.
TEST_F(HybridFile, HybridIsOfferedByTheCaseShown) {
    platform::Grid& arrays = w().grdSSArray[1].grid();
    const auto hybridOffered = [&] { return w().chkSystem[app::input::kHybrid].enabled(); };
    w().cmdPJT_Click(4); // "+": case 2, a copy of case 1
    arrays.setActiveCell(2, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(2)); // three kinds in case 2's array 2
    ASSERT_TRUE(hybridOffered());

    w().cboCase_DropDown();
    w().cboCase.setListIndex(0);
    EXPECT_FALSE(hybridOffered()) << "case 1 has one kind in every array";
    w().cboCase_DropDown();
    w().cboCase.setListIndex(1);
    EXPECT_TRUE(hybridOffered()) << "case 2";

    const std::string file = project("two_cases.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    mainWindow().mnuNew_Click();
    EXPECT_FALSE(hybridOffered()) << "a new project";
    services.fileDialogs.queueOpen(file); // a new project's window holds nothing to save
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(gstrFileName, file);
    ASSERT_EQ(w().cboCase.text(), "2"); // an Open ends on the last case
    EXPECT_TRUE(hybridOffered()) << "case 2 after Open";
    w().cboCase_DropDown();
    w().cboCase.setListIndex(0);
    EXPECT_FALSE(hybridOffered()) << "case 1 after Open";
}

// The models chosen for a vessel's kinds, the first kind's too, come back from the file as stored and stay
// with their kinds when another array's kinds are chosen afterwards.
TEST_F(HybridFile, KindModelsComeBackAsStoredAndStayWithTheirKinds) {
    platform::Grid& arrays = w().grdSSArray[1].grid();
    platform::Grid& hybrid = w().grdSSHybrid[1].grid();
    ASSERT_EQ(arrays.columnCount(), 2);
    arrays.setActiveCell(2, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(2)); // three kinds in array 2: hybrid columns 2 to 4
    w().chkSystem[app::input::kHybrid].setChecked(true);
    const std::vector<std::string> chosen{"QV8040-LPA", "QV8040-HA", "QV8040-HA440"};
    for (int k = 1; k <= 3; ++k)
        hybrid.setText(1 + k, ARRAY_ROW_MODEL, chosen[static_cast<std::size_t>(k - 1)]);
    gArray::mSetHybridCols(1, 2, false);
    const auto array2 = [&](int first) {
        std::vector<std::string> models;
        for (int c = first; c < first + 3; ++c)
            models.push_back(hybrid.text(c, ARRAY_ROW_MODEL));
        return models;
    };
    const std::string file = project("kind_models.zok3");
    services.fileDialogs.queueSave(file);
    w().cmdPJT_Click(0);

    services.messageBoxes.queueAnswer(MsgAnswer::No); // New's question
    mainWindow().mnuNew_Click();
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(gstrFileName, file);
    ASSERT_EQ(hybrid.columnCount(), 4);
    EXPECT_EQ(array2(2), chosen);
    EXPECT_EQ(arrays.text(2, ARRAY_ROW_MODEL), "QV8040-HA");

    arrays.setActiveCell(1, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(1)); // two kinds in array 1: array 2 moves to columns 3 to 5
    EXPECT_EQ(array2(3), chosen);
}

} // namespace
} // namespace project_test
