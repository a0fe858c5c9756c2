// Hybrid vessels keep their length: the element kinds of a vessel share its elements per vessel, which
// the array's elements cell tells, whatever the order of the edits; under "Same Vessel length within each
// Pass" every vessel is as long as array 1's.
#include "system_fixture.h"

#include "app/input/system_cells.h"
#include "app/results/result_figures.h"

#include <vector>

namespace system_test {
namespace {

// Two arrays of six elements per vessel.
class HybridLength : public DesignedPlant {
protected:
    // The elements of array a's kinds in the hybrid table, and their sum after a slash.
    std::string kindsOf(int a) {
        std::string counts;
        int first = 1;
        for (int b = 1; b < a; ++b)
            first += app::input::elementKinds(arrays(1), b);
        int sum = 0;
        for (int c = first; c < first + app::input::elementKinds(arrays(1), a); ++c) {
            counts += (counts.empty() ? "" : "+") + hybrid(1).text(c, ARRAY_ROW_ELEMENTS);
            sum += static_cast<int>(cell(hybrid(1), c, ARRAY_ROW_ELEMENTS));
        }
        return counts + "/" + std::to_string(sum);
    }
    std::string shared(int kinds) { return kinds == 2 ? "3+3/6" : "2+2+2/6"; }
};

struct Plant {
    int kinds1, kinds2;
    bool sameLength;
};

void PrintTo(const Plant& plant, std::ostream* out) {
    *out << plant.kinds1 << " and " << plant.kinds2 << " kinds" << (plant.sameLength ? "" : ", own lengths");
}

class HybridPaths : public HybridLength, public ::testing::WithParamInterface<Plant> {};

// Kinds 2 and 3 in either array, with and without "Same Vessel length": after the kinds are chosen, after
// ticking "Hybrid", after a vessel edit, after the automatic design and after a vessel edit again, each
// vessel holds the six elements the array table shows, shared over its kinds, and the result's
// "elements/per vessel" figure says so. Choosing 3 kinds for array 2 and ticking "Hybrid" does not give 6
// elements to each kind ("18/18" for one vessel beside the array table's 3); an automatic design's
// 2 + 2 + 2 beside an array 1 of two kinds stays so after a vessel edit (not 3 + 3 + 3, "18/9" for two
// vessels).
TEST_P(HybridPaths, EveryPathKeepsTheVesselsLength) {
    const Plant plant = GetParam();
    w().chkSystem[app::input::kSameVesselLength].setChecked(plant.sameLength);
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        const int kinds[] = {0, plant.kinds1, plant.kinds2};
        for (int a = 1; a <= 2; ++a) {
            EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_ELEMENTS), 6) << a;
            if (kinds[a] > 1) {
                EXPECT_EQ(kindsOf(a), shared(kinds[a])) << a;
            }
            if (!w().chkSystem[app::input::kHybrid].isChecked()) continue;
            const auto figures = gDisplay::figures::arrayFigures(1, a);
            EXPECT_EQ(std::to_string(figures.elements) + "/" + std::to_string(figures.elementsPerVessel),
                      std::to_string(6 * figures.vessels) + "/6")
                << a;
        }
    };
    if (plant.kinds1 > 1) setKinds(1, plant.kinds1);
    setKinds(2, plant.kinds2);
    check("kinds chosen");
    w().chkSystem[app::input::kHybrid].setChecked(true);
    check("Hybrid ticked");
    type(arrays(1), 2, ARRAY_ROW_VESSELS, "2");
    check("vessel edit");
    w().chkSystem[app::input::kAutoDesign].setChecked(true);
    typePass(1, PASS_ROW_PERMEATE, 120);
    check("automatic design");
    type(arrays(1), 2, ARRAY_ROW_VESSELS, "2");
    check("vessel edit after the design");
}

INSTANTIATE_TEST_SUITE_P(Kinds, HybridPaths,
                         ::testing::Values(Plant{1, 3, true}, Plant{1, 2, true}, Plant{2, 3, true},
                                           Plant{3, 2, true}, Plant{1, 3, false}, Plant{1, 2, false},
                                           Plant{2, 3, false}, Plant{3, 2, false}),
                         [](const auto& plant) {
                             const Plant& p = plant.param;
                             return "Kinds" + std::to_string(p.kinds1) + "And" + std::to_string(p.kinds2) +
                                    (p.sameLength ? "SameLength" : "OwnLength");
                         });

// Under "Same Vessel length" an edit of array 1's elements is every vessel's new length, which array 2's
// three kinds share anew (7 is 3 + 2 + 2); a vessel of two elements holds two kinds at most, of one
// element one kind, which opens its elements cell and takes "Hybrid" out of reach. Switching the option on
// gives every vessel array 1's length.
TEST_F(HybridLength, ArrayOnesElementsAreSharedAgain) {
    setKinds(2, 3);
    type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "7");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 7);
    EXPECT_EQ(kindsOf(2), "3+2+2/7");
    type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "2");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_KINDS), 2);
    EXPECT_EQ(kindsOf(2), "1+1/2");
    EXPECT_TRUE(w().chkSystem[app::input::kHybrid].enabled());
    type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "1");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_KINDS), 1);
    EXPECT_EQ(kindsOf(2), "1/1");
    EXPECT_FALSE(arrays(1).isLocked(2, ARRAY_ROW_ELEMENTS));
    EXPECT_FALSE(w().chkSystem[app::input::kHybrid].enabled());

    w().chkSystem[app::input::kSameVesselLength].setChecked(false);
    type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "6");
    setKinds(2, 3);
    EXPECT_EQ(kindsOf(2), "1+1+1/3") << "a vessel of one element takes one of each kind";
    type(arrays(1), 1, ARRAY_ROW_ELEMENTS, "8");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 3);
    w().chkSystem[app::input::kSameVesselLength].setChecked(true);
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 8);
    EXPECT_EQ(kindsOf(2), "3+3+2/8");
}

// A kind's elements make its vessel's total with the other kinds'. Each vessel its own length: array 2's
// kinds 3 + 3 become 5 + 3 and its elements cell 8; a second kind of 5 would make 10 elements, more than
// a vessel holds, and is refused with the range of what this kind may have (1 to 4), keeping its 3. Under
// "Same Vessel length" the vessel's new total is every vessel's length: array 1's two kinds share it anew.
TEST_F(HybridLength, AKindsElementsMakeItsVesselsTotal) {
    w().chkSystem[app::input::kSameVesselLength].setChecked(false);
    setKinds(2, 2);
    type(hybrid(1), 2, ARRAY_ROW_ELEMENTS, "5");
    EXPECT_EQ(kindsOf(2), "5+3/8");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 8);
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_ELEMENTS), 6);
    markMessages();
    type(hybrid(1), 3, ARRAY_ROW_ELEMENTS, "5");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Error: The entry is out of range.\nPlease enter a value from "
                                       "1 to 4."});
    EXPECT_EQ(kindsOf(2), "5+3/8");
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_ELEMENTS), 8);
    type(arrays(1), 2, ARRAY_ROW_VESSELS, "3");
    EXPECT_EQ(kindsOf(2), "5+3/8") << "a rebuild keeps each kind's own count";

    w().chkSystem[app::input::kSameVesselLength].setChecked(true);
    EXPECT_EQ(kindsOf(2), "3+3/6");
    setKinds(1, 2);
    type(hybrid(1), 3, ARRAY_ROW_ELEMENTS, "2");
    EXPECT_EQ(kindsOf(2), "2+3/5");
    EXPECT_EQ(kindsOf(1), "3+2/5");
    for (int a = 1; a <= 2; ++a)
        EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_ELEMENTS), 5) << a;
    type(arrays(1), 2, ARRAY_ROW_VESSELS, "3");
    EXPECT_EQ(kindsOf(2), "2+3/5") << "a split of the pass's length stays";
}

} // namespace
} // namespace system_test
