// Calculation set-up, element data lookup and the first feed-pressure estimate, against their worked
// examples.
#include "tests/app/engine/projection_fixture.h"

using namespace engine_test;

namespace {

// Five vessels of six elements, 30 in all: array 1 holds vessels 1-3 and elements 1-18, array 2
// vessels 4-5 and elements 19-30. The record numbers and column counts expected in the set-up test
// follow from these sizes.
DesignPlan twoArrays() {
    DesignPlan d;
    d.passes = {PassPlan{75, {{"QV8040-HA", 3, 6}, {"QV8040-HA", 2, 6}}, 7, 10, 3}};
    return d;
}

} // namespace

TEST_F(ProjectionTest, SetUpSizesAndLinksTheRecords) {
    applyDesign(twoArrays());
    clearForRun();
    ASSERT_TRUE(gResult::mOptionCheck(1, 2, 0));
    auto& w = window();
    // Each record takes three adjacent stream columns, so 2 arrays give 6, 5 vessels 15 and 30
    // elements 90. The result tables keep one column per record.
    EXPECT_EQ(w.grdSSpArray.grid().columnCount(), 6);
    EXPECT_EQ(w.grdSSpArrayRes.grid().columnCount(), 2);
    const platform::Grid& vessels = w.grdSSpVessel.grid();
    const platform::Grid& elements = w.grdSSpElement.grid();
    ASSERT_EQ(vessels.columnCount(), 15);
    ASSERT_EQ(elements.columnCount(), 90);
    // Only the first vessel of each array stays visible: vessel 1 in columns 1-3 and vessel 4 in
    // 10-12. Vessels 2, 3 and 5 are hidden.
    for (int c = 1; c <= 15; ++c)
        EXPECT_EQ(vessels.isColumnHidden(c), (c >= 4 && c <= 9) || c >= 13) << c;
    // The same rule at six elements, or 18 columns, a vessel: columns 1-18 and 55-72 show, the
    // elements of vessels 1 and 4.
    for (int c = 1; c <= 90; ++c)
        EXPECT_EQ(elements.isColumnHidden(c), (c >= 19 && c <= 54) || c >= 73) << c;
    EXPECT_EQ(w.grdSSpArrayRes.grid().numberOr(1, ARRAYRES_ROW_FIRST_VESSEL, 0), 1);
    EXPECT_EQ(w.grdSSpArrayRes.grid().numberOr(2, ARRAYRES_ROW_FIRST_VESSEL, 0), 4);
    const double firstElements[] = {1, 7, 13, 19, 25};
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(w.grdSSpVesselRes.grid().numberOr(v, VESSELRES_ROW_FIRST_ELEMENT, 0), firstElements[v - 1])
            << v;
    // 7 %/yr flux decline, 10 %/yr salt-passage increase over 3 years, compounded: 0.93^3, 1.1^3 - 1.
    EXPECT_NEAR(w.grdSSpElementRes.grid().numberOr(1, ELEMRES_ROW_FOULING, 0), 0.804357, 1e-12);
    // Element 30 is the last record, so this also shows that the ageing factors reach the end of
    // the second array.
    EXPECT_NEAR(w.grdSSpElementRes.grid().numberOr(30, ELEMRES_ROW_SP_INCR, 0), 0.331, 1e-12);
    // The result table holds the recovery as a fraction, the element table as a percentage: 0.75
    // here, 75 below.
    EXPECT_EQ(mainRes().numberOr(RES_COL_PASS(1), RES_ROW_RECOVERY, 0), 0.75);
    EXPECT_EQ(w.grdSSpElementRes.grid().numberOr(30, ELEMRES_ROW_RECOVERY, 0), 75);
}

TEST_F(ProjectionTest, SetUpRefusesRecyclesThatDoNotFitThePass) {
    struct Case {
        int from, to;
        double gpm;
        const char* key; // the message shown, or "" when accepted
    };
    // With two arrays, a recycle may run from 2 back to 1. Running forward (1 to 2) or to array 0
    // is refused, as is a source of 3, past the last array. With no flow the same 2 to 1 is
    // accepted as no recycle.
    const Case cases[] = {
        {2, 1, 10, ""}, {1, 2, 10, "SMSG002"}, {2, 0, 10, "SMSG002"}, {3, 1, 10, "SMSG001"}, {2, 1, 0, ""}};
    for (const Case& c : cases) {
        DesignPlan d = twoArrays();
        d.passes[0].recycleFrom = c.from;
        d.passes[0].recycleTo = c.to;
        d.passes[0].recycleGpm = c.gpm;
        applyDesign(d);
        clearForRun();
        // The message boxes add up over the cases, so each case counts only those shown since this
        // point.
        const size_t before = services.messageBoxes.shown().size();
        EXPECT_EQ(gResult::mOptionCheck(1, 2, 0), std::string(c.key).empty()) << c.from << "->" << c.to;
        EXPECT_EQ(services.messageBoxes.shown().size() - before, std::string(c.key).empty() ? 0u : 1u);
        // A recycle without flow is written back as coming from array 0 although the plan names
        // array 2. The default of -1 makes an unwritten cell fail.
        if (c.gpm == 0) {
            EXPECT_EQ(mainRes().numberOr(RES_COL_PASS(1), RES_ROW_RECIRC_FROM, -1), 0);
            EXPECT_EQ(window().grdSSArrRec.grid().numberOr(4, RECYCLE_ROW_FROM, -1), 0);
        }
    }
}

TEST_F(ProjectionTest, LookupTrimsNamesAndChoosesTheTemperatureCoefficient) {
    DesignPlan d = twoArrays();
    d.passes[0].arrays[0].model = "  QV8040-HA ";
    d.passes[0].arrays[1].model = "qv8040-ha";
    applyDesign(d);
    // The two temperatures lie on either side of the switch, and 25 itself belongs to the upper
    // range. The second lookup must also replace the U that the first one wrote.
    for (double t : {24.99, 25.0}) {
        setBox(window().txtSysTemp, t);
        // A model that is not found does not make the lookup fail: it returns true and leaves that
        // array's A empty.
        ASSERT_TRUE(gResult::mElementInfo(1, 2, 0));
        const platform::Grid& a = window().grdSSArray[1].grid();
        // Catalogue: U 3020 below 25 C, 2640 from 25 C.
        EXPECT_EQ(a.numberOr(1, ARRAY_ROW_U, 0), t < 25 ? 3020 : 2640);
        EXPECT_EQ(a.numberOr(1, ARRAY_ROW_AREA, 0), 400);
        EXPECT_TRUE(a.text(2, ARRAY_ROW_A).empty()); // letter case is not forgiven
    }
}

TEST_F(ProjectionTest, FirstEstimateReproducesItsWorkedExample) {
    // 1000 mg/L as NaCl, 100 gpm, 75 %, 10 x 6 elements of 400 ft2, A 0.00007, C 0.1, Ref_P 225 psi,
    // 7 %/yr over 3 years (straight line 0.79), U 2700 at 25 C: P = 202.288 psi (to the third decimal).
    DesignPlan d;
    d.feedGpm = 100;
    d.feedTds = 1000;
    d.passes = {PassPlan{75, {{"QV8040-HA", 10, 6}}, 7, 0, 3}};
    applyDesign(d);
    clearForRun();
    // The example's membrane figures are put straight into the array table, so the estimate does
    // not rest on the catalogue, whose U for this model at 25 C is 2640 and not 2700.
    platform::Grid& a = window().grdSSArray[1].grid();
    const std::pair<int, double> rows[] = {{ARRAY_ROW_AREA, 400},
                                           {ARRAY_ROW_A, 0.00007},
                                           {ARRAY_ROW_C, 0.1},
                                           {ARRAY_ROW_U, 2700},
                                           {ARRAY_ROW_REF_P, 225}};
    for (const auto& [row, value] : rows)
        a.setNumber(1, row, value);
    ASSERT_TRUE(gResult::mFeedPressure(1, 1, 0));
    EXPECT_NEAR(S(MAIN_COL_BASE_FEED, ROW_PRESSURE), 202.288, 0.0005);
    // The TDS is split as NaCl with rounded weights: 1000 x 23 / 58.5 = 393.1624 mg/L of sodium.
    EXPECT_NEAR(S(MAIN_COL_BASE_FEED, ION_NA), 393.1624, 0.0001);
    EXPECT_EQ(S(MAIN_COL_RAW_FEED, ROW_PH), 7);

    // An age at which the straight line would reach 0 takes the compounded factor: 0.93^20 = 0.234239.
    window().grdSSPass.grid().setNumber(PASS_COL_DISPLAY(1), PASS_ROW_MEMBRANE_AGE, 20);
    // At 20 years the straight line gives 1 - 0.07 x 20 = -0.4, which cannot divide a pressure.
    ASSERT_TRUE(gResult::mFeedPressure(1, 1, 0));
    const double osmotic = 30.1493; // the example's osmotic part
    // Ageing acts on the driving pressure only, so the osmotic part is taken off before scaling:
    // 172.139 x 0.79 / 0.234239 = 580.56 psi, about 610.7 psi with the osmotic part added back.
    EXPECT_NEAR(S(MAIN_COL_BASE_FEED, ROW_PRESSURE) - osmotic, (202.288 - osmotic) * 0.79 / 0.234239, 0.01);
}

TEST_F(ProjectionTest, NoElementsStopsTheProjection) {
    DesignPlan d = brackishDesign();
    // No vessels means no membrane area, whatever the elements per vessel.
    d.passes[0].arrays = {{"QV8040-HA", 0, 6}};
    run(d);
    // The whole list is compared, so the error must be the only row: no trace rows of pressure
    // corrections may stand beside it.
    EXPECT_EQ(errorRows(), std::vector<std::string>{"CALC_NOT_CONVERGE_ERROR_PASS1"});
    EXPECT_TRUE(flagged(1));
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "recommendations");
    EXPECT_EQ(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 0.0); // nothing computed
}

TEST_F(ProjectionTest, HybridVesselsCarryTheirKindsInOrder) {
    DesignPlan d = brackishDesign();
    applyDesign(d);
    auto& w = window();
    setCheck(w.chkSystem[10], true);
    platform::Grid& arrays = w.grdSSArray[1].grid();
    // The hybrid table's columns run on from array to array: array 1 with two kinds takes columns
    // 1 and 2, array 2 with one kind takes column 3.
    arrays.setNumber(1, ARRAY_ROW_KINDS, 2);
    arrays.setNumber(2, ARRAY_ROW_KINDS, 1);
    platform::Grid& hybrid = w.grdSSHybrid[1].grid();
    hybrid.setColumnCount(3);
    // Both kinds of array 1 sit in the same 8 vessels, so their vessel counts repeat and do not
    // add up; their elements do, 3 + 3 = 6 a vessel.
    const struct {
        const char* model;
        int vessels, elements;
    } kinds[] = {{"QV8040-HA440", 8, 3}, {"QV8040-HA", 8, 3}, {"QV8040-HA", 4, 6}};
    for (int c = 1; c <= 3; ++c) {
        hybrid.setText(c, ARRAY_ROW_MODEL, kinds[c - 1].model);
        hybrid.setNumber(c, ARRAY_ROW_VESSELS, kinds[c - 1].vessels);
        hybrid.setNumber(c, ARRAY_ROW_ELEMENTS, kinds[c - 1].elements);
    }
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    ASSERT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_FALSE(flagged(1));
    const platform::Grid& elementRes = w.grdSSpElementRes.grid();
    const char* expected[] = {"QV8040-HA440", "QV8040-HA440", "QV8040-HA440",
                              "QV8040-HA",    "QV8040-HA",    "QV8040-HA"};
    for (int e = 1; e <= 6; ++e)
        EXPECT_EQ(elementRes.text(e, ELEMRES_ROW_MODEL), expected[e - 1]) << e;
    EXPECT_EQ(hybrid.numberOr(1, ARRAY_ROW_AREA, 0), 440); // looked up per kind
    // The first element's flux takes the area of the first kind.
    const double qp = w.grdSSpElement.grid().numberOr(STREAM_COL_PERM(1), ROW_FLOW, 0);
    // Flux in gfd is gpm x 1440 minutes a day over ft2. The mean area of the vessel's elements,
    // 420 ft2, would give a lower figure than the 440 of the lead element.
    EXPECT_NEAR(w.grdSSpVesselRes.grid().numberOr(1, VESSELRES_ROW_FLUX, 0), qp / 440 * 1440, 1e-9);
    // The array's average flux takes both kinds' area: 8 x (3 x 440 + 3 x 400) ft2.
    const double q1 = w.grdSSpArray.grid().numberOr(STREAM_COL_PERM(1), ROW_FLOW, 0);
    EXPECT_NEAR(w.grdSSpArrayRes.grid().numberOr(1, ARRAYRES_ROW_AVG_FLUX, 0), q1 * 1440 / (8 * 2520.0),
                1e-9);
}
