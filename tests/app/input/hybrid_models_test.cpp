// The models of a hybrid vessel's kinds stay with their array and kind whatever rebuilds the hybrid table:
// the kinds of another array chosen, a vessel or element edit, an option, the array count.
#include "system_fixture.h"

#include "app/input/system_cells.h"
#include "app/input/vessel_kinds.h"
#include "app/tables/tables_globals.h"

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace system_test {
namespace {

class HybridModels : public DesignedPlant {
protected:
    void SetUp() override {
        DesignedPlant::SetUp();
        w().chkSelEleProp.setChecked(false); // models chosen in the cells' lists
    }
    // The user picks a model for kind `kind` of array `array` in the hybrid table's list.
    void chooseKindModel(int array, int kind, const std::string& model) {
        const int col = app::input::firstKindColumn(arrays(1), array) + kind - 1;
        hybrid(1).setActiveCell(col, ARRAY_ROW_VESSELS);
        ASSERT_TRUE(hybrid(1).userMoveTo(col, ARRAY_ROW_MODEL));
        const std::vector<std::string> list = models();
        const auto at = std::find(list.begin(), list.end(), model);
        ASSERT_NE(at, list.end()) << model;
        ASSERT_TRUE(hybrid(1).userPickComboItem(static_cast<int>(at - list.begin())));
        ASSERT_EQ(hybrid(1).text(col, ARRAY_ROW_MODEL), model);
        hybrid(1).userMoveTo(col, ARRAY_ROW_VESSELS);
    }
    std::vector<std::string> models() {
        std::vector<std::string> list;
        const std::string& all = gstrModelList;
        for (std::size_t at = 0, tab; (tab = all.find('\t', at)) != std::string::npos; at = tab + 1)
            list.push_back(all.substr(at, tab - at));
        return list;
    }
    // The models of array a's kinds in the hybrid table, in kind order.
    std::vector<std::string> kindModels(int a) {
        std::vector<std::string> out;
        const int first = app::input::firstKindColumn(arrays(1), a);
        for (int c = first; c < first + app::input::elementKinds(arrays(1), a); ++c)
            out.push_back(hybrid(1).text(c, ARRAY_ROW_MODEL));
        return out;
    }
};

// Array 2 of three kinds whose models the user chose (QV8040-LPA, QV8040-HA, QV8040-HA440) keeps them in
// that order through every rebuild of the hybrid table: choosing 2 kinds for array 1 does not move HA440
// to the middle of array 2's vessel, where it would change the result. A new kind takes its array's model.
TEST_F(HybridModels, AKindKeepsTheModelChosenForIt) {
    setKinds(2, 3);
    w().chkSystem[app::input::kHybrid].setChecked(true);
    chooseKindModel(2, 1, "QV8040-LPA");
    chooseKindModel(2, 3, "QV8040-HA440");
    const std::vector<std::string> chosen{"QV8040-LPA", "QV8040-HA", "QV8040-HA440"};
    ASSERT_EQ(kindModels(2), chosen);
    const std::string array1 = arrays(1).text(1, ARRAY_ROW_MODEL);
    const struct {
        const char* what;
        std::function<void()> edit;
        std::vector<std::string> array1Kinds;
    } edits[] = {
        {"2 kinds for array 1", [&] { setKinds(1, 2); }, {array1, array1}},
        {"3 kinds for array 1", [&] { setKinds(1, 3); }, {array1, array1, array1}},
        {"a vessel edit", [&] { type(arrays(1), 1, ARRAY_ROW_VESSELS, "5"); }, {array1, array1, array1}},
        {"1 kind for array 1", [&] { setKinds(1, 1); }, {array1}},
        {"array 1's elements", [&] { type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "7"); }, {array1}},
        {"Hybrid off and on",
         [&] {
             w().chkSystem[app::input::kHybrid].setChecked(false);
             w().chkSystem[app::input::kHybrid].setChecked(true);
         },
         {array1}},
        {"Same Vessel length off and on",
         [&] {
             w().chkSystem[app::input::kSameVesselLength].setChecked(false);
             w().chkSystem[app::input::kSameVesselLength].setChecked(true);
         },
         {array1}},
        {"three arrays", [&] { typePass(1, PASS_ROW_ARRAY_COUNT, 3); }, {array1}},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        e.edit();
        EXPECT_EQ(kindModels(1), e.array1Kinds);
        EXPECT_EQ(kindModels(2), chosen);
        // Each column's catalogue data is its own model's.
        for (int c = 1; c <= hybrid(1).columnCount(); ++c)
            EXPECT_EQ(cell(hybrid(1), c, ARRAY_ROW_MODEL_SEQ),
                      app::input::catalogueRow(hybrid(1).text(c, ARRAY_ROW_MODEL)))
                << c;
    }
    // Fewer kinds keep the first ones' models; a kind added again takes the array's model.
    setKinds(2, 2);
    EXPECT_EQ(kindModels(2), (std::vector<std::string>{"QV8040-LPA", "QV8040-HA"}));
    arrays(1).setText(2, ARRAY_ROW_MODEL, "QV8040-HR");
    setKinds(2, 3);
    EXPECT_EQ(kindModels(2), (std::vector<std::string>{"QV8040-LPA", "QV8040-HA", "QV8040-HR"}));

    // A single kind is its array: the model chosen for it in the hybrid table is the one the array table
    // shows, and a rebuild keeps it.
    chooseKindModel(1, 1, "QV8040-LPA");
    EXPECT_EQ(arrays(1).text(1, ARRAY_ROW_MODEL), "QV8040-LPA");
    EXPECT_EQ(arrays(1).text(1, ARRAY_ROW_AREA), hybrid(1).text(1, ARRAY_ROW_AREA));
    type(arrays(1), 1, ARRAY_ROW_VESSELS, "4");
    EXPECT_EQ(kindModels(1), std::vector<std::string>{"QV8040-LPA"});
}

} // namespace
} // namespace system_test
