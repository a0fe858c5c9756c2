// Automatic array design from recovery and permeate, its vessel sizing, the average flux of a pass, and
// the water-source choice that starts the design.
#include "system_fixture.h"

#include "app/engine/catalogue.h"
#include "app/frame/frame_globals.h"
#include "app/input/start_up_design.h"
#include "app/input/system_cells.h"

#include <functional>

#include <vector>

namespace system_test {
namespace {

class ArrayDesign : public SystemTab {
protected:
    int arrayCount(int p) {
        return static_cast<int>(cell(pass(), PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT));
    }
    platform::Grid& data() { return w().grdSSData.grid(); }
    // Water type 1 made to the sizing example: design fluxes 14 and 18 gfd, its model 400 ft2.
    int exampleWaterType() {
        const int col = DATA_COL_WATER_TYPE(1);
        data().setText(col, DATA_ROW_WT_FLUX_1, "14");
        data().setText(col, DATA_ROW_WT_FLUX_2, "18");
        const int row = app::engine::findModelRow(data(), data().text(col, DATA_ROW_WT_MODEL), false);
        EXPECT_GT(row, 0);
        data().setText(DATA_COL_AREA, row, "400");
        return col;
    }
};

// Pass-1 recovery chooses arrays x elements per vessel: below 55 1 x 6, to 60 1 x 7, to 80 2 x 6, to 82
// 2 x 7, from 82 3 x 6. The permeate of 40 gpm is below the sizing threshold, so only the layout moves.
TEST_F(ArrayDesign, RecoveryChoosesArraysAndElements) {
    const struct {
        double recovery;
        int arrays;
        int elements;
    } cases[] = {{54.99, 1, 6}, {55, 1, 7}, {59.99, 1, 7}, {60, 2, 6},
                 {79.99, 2, 6}, {80, 2, 7}, {81.99, 2, 7}, {82, 3, 6}};
    typePass(1, PASS_ROW_PERMEATE, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recovery);
        w().chkSystem[7].setChecked(true);
        typePass(1, PASS_ROW_RECOVERY, c.recovery);
        EXPECT_EQ(arrayCount(1), c.arrays);
        EXPECT_EQ(cell(pass(), PASS_COL_INTERNAL(1), PASS_ROW_ARRAY_COUNT), c.arrays);
        ASSERT_EQ(arrays(1).columnCount(), c.arrays);
        for (int a = 1; a <= c.arrays; ++a)
            EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_ELEMENTS), c.elements);
        EXPECT_EQ(hybrid(1).columnCount(), c.arrays);
        EXPECT_EQ(cell(hybrid(1), 1, ARRAY_ROW_ELEMENTS), c.elements);
        // The flux already counts the new layout.
        const double flux = cell(pass(), 1, PASS_ROW_AVG_FLUX);
        gArray::mCalcPassFlux(1);
        EXPECT_EQ(cell(pass(), 1, PASS_ROW_AVG_FLUX), flux);
    }
}

TEST_F(ArrayDesign, Pass2TakesItsArraysFromItsRecoveryAndPass1sElements) {
    w().udcPass.userUp();
    w().chkSystem[7].setChecked(true);
    typePass(1, PASS_ROW_RECOVERY, 55); // 1 x 7
    for (const auto& [recovery, count] : {std::pair{59.99, 1}, {60.0, 2}, {79.99, 2}, {80.0, 3}}) {
        SCOPED_TRACE(recovery);
        pass().setNumber(PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY, recovery);
        gArray::mAutoDesignArray();
        EXPECT_EQ(arrayCount(2), count);
        ASSERT_EQ(arrays(2).columnCount(), count);
        EXPECT_EQ(cell(arrays(2), count, ARRAY_ROW_ELEMENTS), 7);
    }
}

// Sizing example: 100 gpm at 14 and 18 gfd over 400 ft2 elements, 6 per vessel:
// 100 x 1440 / 18 / 400 / 6 = 3.333 and 100 x 1440 / 14 / 400 / 6 = 4.286, averaged 3.810 vessels; one
// array takes 4, two arrays Round(2.540) = 3 and Round(1.270) = 1.
TEST_F(ArrayDesign, VesselsFollowTheDesignFluxesAndTheElementArea) {
    const int type = exampleWaterType();
    const std::string model = data().text(type, DATA_ROW_WT_MODEL);
    gArray::mSetArrayCols(1, 1, true);
    gArray::mDesignArrayVessels(1, 1, 6, type, 100);
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_VESSELS), 4);
    EXPECT_EQ(arrays(1).text(1, ARRAY_ROW_MODEL), model);
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_AREA), 400);

    gArray::mSetArrayCols(1, 2, true);
    gArray::mDesignArrayVessels(1, 2, 6, type, 100);
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_VESSELS), 3);
    EXPECT_EQ(cell(arrays(1), 2, ARRAY_ROW_VESSELS), 1);

    // The hybrid table: every kind of an array takes that array's count (array 1 with two kinds).
    arrays(1).setNumber(1, ARRAY_ROW_KINDS, 2);
    gArray::mSetHybridCols(1, 2, true);
    ASSERT_EQ(hybrid(1).columnCount(), 3);
    gArray::mDesignHybridVessels(1, 2, 6, type, 100);
    EXPECT_EQ(cell(hybrid(1), 1, ARRAY_ROW_VESSELS), 3);
    EXPECT_EQ(cell(hybrid(1), 2, ARRAY_ROW_VESSELS), 3);
    EXPECT_EQ(cell(hybrid(1), 3, ARRAY_ROW_VESSELS), 1);

    // Pass 2 always takes the low-pressure model; a model the catalogue lacks stops the design.
    gArray::mDesignArrayVessels(2, 1, 6, type, 100);
    EXPECT_EQ(arrays(2).text(1, ARRAY_ROW_MODEL), "QV8040-LPA");
    data().setText(type, DATA_ROW_WT_MODEL, "NO-SUCH-MODEL");
    EXPECT_THROW(gArray::mDesignArrayVessels(1, 1, 6, type, 100), app::input::InputFault);
}

// The design never leaves an array without a vessel: with the example's 0.038095 vessels per gpm
// (1440 / 400 / 6 x (1/18 + 1/14) / 2) a pass-1 recovery of 85 % asks for three arrays, but 89.25 gpm
// give 3.4 vessels, 4/7, 2/7 and 1/7 of it round to 2, 1 and 0, so the pass takes two arrays, 2 and 1;
// 46 gpm (1.75 vessels) give 1, 1; 150 gpm (5.71) fill all three with 3, 2, 1.
TEST_F(ArrayDesign, EveryDesignedArrayHasAVessel) {
    exampleWaterType();
    w().cboFeed[1].setListIndex(0);
    const struct {
        double permeateGpm;
        std::vector<int> vessels;
    } cases[] = {{89.25, {2, 1}}, {46, {1, 1}}, {150, {3, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permeateGpm);
        pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, c.permeateGpm);
        pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, 85);
        gArray::mAutoDesignArray();
        const int count = static_cast<int>(c.vessels.size());
        EXPECT_EQ(arrayCount(1), count);
        ASSERT_EQ(arrays(1).columnCount(), count);
        for (int a = 1; a <= count; ++a) {
            EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_VESSELS), c.vessels[static_cast<std::size_t>(a - 1)]) << a;
            EXPECT_EQ(cell(arrays(1), a, ARRAY_ROW_ELEMENTS), 6) << a;
        }
        EXPECT_EQ(hybrid(1).columnCount(), count);
    }
}

// A small pass 2: 25.5 m3/hr (112.28 gpm) at 85 % with the shipped data (pass-2 fluxes 20 and 30 gfd,
// QV8040-LPA of 400 ft2, 6 elements) needs 2.807 vessels. Three arrays would split them 2:1:0, an empty
// array that Result refuses; two arrays take 2 and 1.
TEST_F(ArrayDesign, ASmallPass2GetsNoEmptyArray) {
    w().udcPass.userUp();
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 200);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, 75);
    pass().setNumber(PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE, 25.5 / 0.22712);
    pass().setNumber(PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY, 85);
    gArray::mAutoDesignArray();
    EXPECT_EQ(arrayCount(2), 2);
    ASSERT_EQ(arrays(2).columnCount(), 2);
    EXPECT_EQ(cell(arrays(2), 1, ARRAY_ROW_VESSELS), 2);
    EXPECT_EQ(cell(arrays(2), 2, ARRAY_ROW_VESSELS), 1);
}

// A vessel of several element kinds holds the pass's elements per vessel in all, as the array table
// says, in both passes: 7 elements (80 % recovery: 2 arrays x 7) over 2 kinds are 4 + 3, over 3 kinds
// 3 + 2 + 2; a single-kind array takes the 7 itself. No kind keeps its old count (mostly 1), and pass 2's
// kinds do not get 7 each.
TEST_F(ArrayDesign, HybridKindsShareTheElementsPerVessel) {
    w().udcPass.userUp();
    for (int p = 1; p <= 2; ++p) {
        gArray::mSetArrayCols(p, 2, true);
        arrays(p).setNumber(1, ARRAY_ROW_KINDS, 2);
        arrays(p).setNumber(2, ARRAY_ROW_KINDS, p == 1 ? 3 : 1);
        gArray::mSetHybridCols(p, 2, true);
    }
    // Permeates below the sizing thresholds: only the layout moves.
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 40);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, 80);
    pass().setNumber(PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE, 30);
    pass().setNumber(PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY, 70);
    gArray::mAutoDesignArray();
    const std::vector<int> expected[] = {{}, {4, 3, 3, 2, 2}, {4, 3, 7}};
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(arrayCount(p), 2);
        const std::vector<int>& kinds = expected[p];
        ASSERT_EQ(hybrid(p).columnCount(), static_cast<int>(kinds.size()));
        for (int c = 1; c <= hybrid(p).columnCount(); ++c)
            EXPECT_EQ(cell(hybrid(p), c, ARRAY_ROW_ELEMENTS), kinds[static_cast<std::size_t>(c - 1)]) << c;
        for (int a = 1; a <= 2; ++a)
            EXPECT_EQ(cell(arrays(p), a, ARRAY_ROW_ELEMENTS), 7) << a;
    }
}

// Vessels are sized only above 45 gpm (pass 1); at 45 the layout moves but the vessels stay.
TEST_F(ArrayDesign, SmallPermeatesKeepTheirVessels) {
    w().chkSystem[7].setChecked(false);
    arrays(1).setNumber(1, ARRAY_ROW_VESSELS, 9);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 45);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, 50);
    gArray::mAutoDesignArray();
    EXPECT_EQ(cell(arrays(1), 1, ARRAY_ROW_VESSELS), 9);
    pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 45.01);
    gArray::mAutoDesignArray();
    EXPECT_NE(cell(arrays(1), 1, ARRAY_ROW_VESSELS), 9);
}

// Pass flux: the pass's own permeate (gpm, the internal column; pass 1's holds its split) over vessels x
// elements x area, converted once with the shared factor (1.697674 lmh per gfd) and kept to the cells' two
// decimals, never rounded up on the way: 12.34 gpm on 1,440 ft2 is 12.34 gfd and 20.95 lmh; 110.07 gpm
// on 5 x 6 x 400 ft2 is 13.2084 gfd and 22.42 lmh (not 22.61, which 13.3 x 1.7 would give). The blending bypasses
// the membranes while it counts; a flux far above 3276.7 gfd is still written. The area is the model's,
// as the catalogue holds it.
TEST_F(ArrayDesign, PassFluxIsThePermeateOverTheAreaConvertedOnce) {
    w().chkSystem[7].setChecked(false);
    auto& t = arrays(1);
    t.setColumnCount(1);
    pass().setNumber(1, PASS_ROW_ARRAY_COUNT, 1);
    const int modelRow = app::engine::findModelRow(data(), t.text(1, ARRAY_ROW_MODEL), true);
    ASSERT_GT(modelRow, 0);
    const struct {
        double permeateGpm;
        double blendingGpm;
        bool blendingOn;
        int vessels;
        int elements;
        int fluxUnit;
        double shown;
        double gfd;
    } cases[] = {{12.34, 0, false, 1, 1, 1, 12.34, 12.34}, {12.34, 0, false, 1, 1, 0, 20.95, 12.34},
                 {12.34, 2.34, true, 1, 1, 1, 10, 10},     {12.34, 2.34, false, 1, 1, 1, 12.34, 12.34},
                 {4000, 0, false, 1, 1, 1, 4000, 4000},    {12.25, 0, false, 1, 1, 1, 12.25, 12.25},
                 {110.07, 0, false, 5, 6, 0, 22.42, 13.21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permeateGpm);
        // The option first: it balances the pass table again.
        w().chkSystem[2].setChecked(c.blendingOn);
        t.setNumber(1, ARRAY_ROW_VESSELS, c.vessels);
        t.setNumber(1, ARRAY_ROW_ELEMENTS, c.elements);
        data().setNumber(DATA_COL_AREA, modelRow, c.vessels == 1 ? 1440 : 400);
        w().cboUnit[2].setListIndex(c.fluxUnit);
        pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, c.permeateGpm);
        pass().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_BLENDING, c.blendingGpm);
        pass().setNumber(1, PASS_ROW_AVG_FLUX, -1);
        gArray::mCalcPassFlux(1);
        EXPECT_NEAR(cell(pass(), 1, PASS_ROW_AVG_FLUX), c.shown, 1e-9);
        EXPECT_NEAR(cell(pass(), PASS_COL_INTERNAL(1), PASS_ROW_AVG_FLUX), c.gfd, 1e-9);
    }
    // No membrane area: no flux, rather than the figure of the plant before.
    t.setNumber(1, ARRAY_ROW_VESSELS, 0);
    gArray::mCalcPassFlux(1);
    for (int col : {PASS_COL_DISPLAY(1), PASS_COL_INTERNAL(1)})
        EXPECT_EQ(pass().text(col, PASS_ROW_AVG_FLUX), "") << col;
}

// The design of the plant the program starts with is made whole or not at all: a design that cannot be
// made (a design flux of 0, a pass-2 model the catalogue lacks) puts the tables back as they were, and
// the user reads why in the session's language, with the value or model as the message names it, never
// the program's own description ("division by zero").
TEST_F(ArrayDesign, AStartUpDesignThatFailsKeepsTheTablesAndSaysWhy) {
    const auto tables = [&] {
        std::string out;
        for (const platform::Grid* t : {&pass(), &arrays(1), &hybrid(1), &arrays(2), &hybrid(2)}) {
            out += std::to_string(t->columnCount()) + ":";
            for (int col = 0; col <= t->columnCount(); ++col)
                for (int row = 1; row <= t->rowCount(); ++row)
                    out += t->text(col, row) + "|";
        }
        return out;
    };
    const auto sized = [&](int p) { pass().setNumber(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, 100); };
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* language;
        const char* message;
    } cases[] = {
        {"a design flux of 0",
         [&] {
             sized(1);
             data().setText(DATA_COL_WATER_TYPE(1), DATA_ROW_WT_FLUX_1, "0");
         },
         "English",
         "The arrays could not be designed automatically at start-up: the design data hold a value that "
         "cannot "
         "be used (\"0\").\nThe System tab starts with one array of one vessel holding one element."},
        {"no pass-2 model",
         [&] {
             w().udcPass.userUp();
             sized(1);
             sized(2);
             const int row = app::engine::findModelRow(data(), "QV8040-LPA", true);
             ASSERT_GT(row, 0);
             data().setText(DATA_COL_MODEL, row, "QV8040-LPB");
         },
         "Japanese",
         "起動時にアレイを自動設計できませんでした: "
         "エレメントカタログに型式「QV8040-LPA」がありません。\nシステムタブは、エレメ"
         "ント 1 本を収めたベッセル 1 本のアレイ 1 つで始まります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app::resetAppWindows();
        w().ensureLoaded();
        w().sstIF.setTab(2);
        c.prepare();
        gstrLanguage = c.language;
        const std::string before = tables();
        EXPECT_EQ(app::input::designStartUpPlant(w()).value_or("designed"), c.message);
        EXPECT_EQ(tables(), before);
    }
}

// A new water source with Auto Design Array on lays the arrays out again and says so; at start-up, and
// with the option off, it does not.
TEST_F(ArrayDesign, WaterSourceChoiceRedesignsAndTellsTheUser) {
    w().chkSystem[7].setChecked(true);
    w().cboFeed[1].setListIndex(2);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Infomation: ", 0), 0u) << shown[0];
    EXPECT_EQ(arrays(1).text(1, ARRAY_ROW_MODEL), data().text(DATA_COL_WATER_TYPE(3), DATA_ROW_WT_MODEL));

    markMessages();
    w().chkSystem[7].setChecked(false);
    w().cboFeed[1].setListIndex(1);
    gblnFeedInit = true;
    w().chkSystem[7].setChecked(true);
    w().cboFeed[1].setListIndex(0);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace system_test
