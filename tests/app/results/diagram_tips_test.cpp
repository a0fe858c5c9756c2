// What the result diagram tells about each stream and array: the position tips (the report cuts them
// apart at the colons and carriage returns), the table of tip boxes under the diagram, and the array
// icons' recovery labels and tips.
#include "tests/app/results/diagram_fixture.h"

#include "platform/base/number_locale.h"

namespace diagram_test {
namespace {

std::string tip(const std::string& flow, const std::string& tds, const std::string& pressure) {
    return "Flow : " + flow + ",   \rTDS : " + tds + ",   \rPress : " + pressure;
}

class DiagramTips : public DiagramTest {
public:
    // A one-pass, two-array design drawn on the result window with the stream cells given by the test.
    void drawTwoArrays() {
        DesignPlan d;
        d.passes = {PassPlan{75, {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}}}};
        applyDesign(d);
        clearForRun();
    }
    platform::Grid& arrays() { return window().grdSSpArray.grid(); }
    const std::string& tipOf(int n) { return result().lblPos[n].tipText(); }
};

TEST_F(DiagramTips, ShowTheStreamOfTheirTagInTheChosenUnits) {
    drawTwoArrays();
    window().cboUnit[0].setListIndex(2); // GPD
    window().cboUnit[1].setListIndex(0); // Kg/cm2
    platform::Grid& m = main();
    m.setNumber(MAIN_COL_RAW_FEED, ROW_FLOW, 10);
    m.setNumber(MAIN_COL_RAW_FEED, ROW_TDS, 512.3);
    m.setNumber(MAIN_COL_RAW_FEED, ROW_PRESSURE, 142.2335); // 10 kg/cm2
    m.setNumber(MAIN_COL_BEFORE_FEED(1), ROW_PRESSURE, 100);
    m.setText(MAIN_COL_PASS_FEED(1), ROW_FLOW, "");
    m.setText(MAIN_COL_PASS_FEED(1), ROW_TDS, "n/a");
    arrays().setNumber(STREAM_COL_CONC(1), ROW_PRESSURE, 284.467);  // 20 kg/cm2
    arrays().setNumber(STREAM_COL_FEED(2), ROW_PRESSURE, 426.7005); // 30 kg/cm2
    arrays().setNumber(STREAM_COL_CONC(2), ROW_PRESSURE, 142.2335);
    window().grdSSArray[1].grid().setNumber(2, ARRAY_ROW_BOOST_PRESS, 50);
    drawDiagram(false);

    EXPECT_EQ(tipOf(1), tip("14,400.00", "512.30", "10.00"));
    EXPECT_EQ(tipOf(2), tip("0.00", "0.00", "0.00")) << "the feed before mixing has no pressure";
    EXPECT_EQ(tipOf(3), tip("0.00", "0.00", "0.00")) << "empty and non-number cells read as 0";
    EXPECT_EQ(tipOf(5), tip("0.00", "0.00", "30.00")) << "behind a booster: the next array's feed pressure";
    EXPECT_EQ(tipOf(7), tip("0.00", "0.00", "10.00")) << "the last array keeps its own pressure";

    // A booster cell that holds no number is no booster.
    window().grdSSArray[1].grid().setText(2, ARRAY_ROW_BOOST_PRESS, "abc");
    drawDiagram(false);
    EXPECT_EQ(tipOf(5), tip("0.00", "0.00", "20.00"));
}

TEST_F(DiagramTips, OfAReferenceProjectionReadItsStreams) {
    run(brackishDesign());
    drawDiagram(false);
    // Design inputs: 400 gpm of 2000 mg/L feed, unpressurised before the pump.
    EXPECT_EQ(tipOf(1), tip("400.00", "2,000.00", "0.00"));
    // The pass's product (position 9) is the system's, 75 % of the feed within the engine's tolerance.
    const std::string product = tipOf(9);
    const double flow = std::stod(product.substr(7, product.find(',') - 7));
    EXPECT_NEAR(flow, S(MAIN_COL_SYS_PROD, ROW_FLOW), 0.005);
    EXPECT_NEAR(flow, 300, 300 * 0.002);
}

TEST_F(DiagramTips, TipBoxesStandInBandsWithTheirOwnHeadings) {
    DesignPlan d;
    PassPlan p1{75, {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}}};
    PassPlan p2 = p1;
    for (PassPlan* p : {&p1, &p2})
        p->recycleFrom = 2, p->recycleTo = 1, p->recycleGpm = 5, p->blendGpm = 10;
    d.passes = {p1, p2};
    d.splitGpm = 20;
    applyDesign(d);
    setCheck(window().chkSystem[2], true);
    clearForRun();
    drawDiagram(false);
    app::frmResult& r = result();
    ASSERT_EQ(r.lblPos.ubound(), 21);

    struct Column {
        int index;
        double left, top;
        bool shaded;
        std::string indexCaption;
        bool indexShown;
    };
    const Column columns[] = {
        {0, 200, 4700, false, "", false},    // the templates: first heading
        {1, 1220, 4700, false, "", false},   // the first unit column
        {3, 2240, 4700, true, "1", true},    // position 1
        {12, 11420, 4700, true, "10", true}, // position 10 ends the first band
        {13, 200, 6200, true, "", true},     // heading of band 1
        {14, 1220, 6200, true, "", true},    // its unit column
        {15, 2240, 6200, true, "11", true},  // position 11
        {25, 12440, 6200, true, "21", true}, // position 21
    };
    const auto shaded = platform::forms::Color::rgb(255, 255, 230);
    for (const Column& c : columns) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(r.sapTipIndex.exists(c.index));
        EXPECT_EQ(r.sapTipIndex[c.index].left(), c.left);
        EXPECT_EQ(r.sapTipPress[c.index].top(), c.top + 900);
        EXPECT_EQ(r.lblTipTDS[c.index].left(), c.left + 30);
        EXPECT_EQ(r.lblTipTDS[c.index].top(), c.top + 630);
        EXPECT_EQ(r.sapTipIndex[c.index].backColor() == shaded, c.shaded);
        EXPECT_EQ(r.lblTipIndex[c.index].caption(), c.indexCaption);
        EXPECT_EQ(r.lblTipIndex[c.index].visible(), c.indexShown);
    }
    EXPECT_EQ(r.lblTipGPM[1].caption(), "GPM");
    EXPECT_EQ(r.lblTipTDS[14].caption(), "mg/l");
    EXPECT_EQ(r.lblTipPress[14].caption(), "psig");
    EXPECT_EQ(r.lblTipGPM[13].caption(), "Flow");
    EXPECT_EQ(r.lblTipGPM[15].caption(), "0.00");
    // A figure stands at the right of its box, as far from its right edge as the templates' label.
    EXPECT_EQ(r.lblTipGPM[15].left() + r.lblTipGPM[15].width(), r.sapTipGPM[15].left() + 1000 - 70);
    EXPECT_FALSE(r.sapTipIndex.exists(26)); // no third band for 21 positions

    // Without positions only the first heading and unit column stand.
    gDrow::mClearDiagram(false);
    gDrow::mSetPositionTips(1, 0, 0);
    EXPECT_EQ(r.sapTipIndex.count(), 2);
    EXPECT_TRUE(r.sapTipGPM[1].visible());
}

// A deep plant (six arrays in pass 1, which lies under pass 2, with boosters and back pressures) reaches
// below the table's usual top: the table stands under the diagram's lowest item, clear of every drawn
// symbol; a shallow plant keeps the usual place.
TEST_F(DiagramTips, TipBoxesStandUnderTheLowestItemOfTheDiagram) {
    struct Plant {
        int arrays1, arrays2;
        bool below; // lower than the usual 4700 twips
    };
    for (const Plant plant : {Plant{6, 2, true}, Plant{2, 6, false}, Plant{1, 0, false}}) {
        SCOPED_TRACE(std::to_string(plant.arrays1) + " + " + std::to_string(plant.arrays2) + " arrays");
        DesignPlan d;
        d.passes = {arraysOf(plant.arrays1, 20, 10)};
        if (plant.arrays2 > 0) d.passes.push_back(arraysOf(plant.arrays2, 20, 10));
        applyDesign(d);
        clearForRun();
        drawDiagram(false);
        app::frmResult& r = result();
        const double tableTop = r.sapTipIndex[0].top();
        const gDrow::DiagramExtent drawn = gDrow::mDiagramExtent(r.picMain);
        EXPECT_EQ(tableTop > 4700, plant.below);
        EXPECT_GE(tableTop, 4700);
        EXPECT_LT(drawn.bottom, tableTop);
        // Every column of the table, and the labels in it, moved with it.
        const int last = r.sapTipIndex.ubound();
        EXPECT_EQ(r.sapTipIndex[last].top(), tableTop + 1500 * (last / 13));
        EXPECT_EQ(r.lblTipPress[last].top(), r.sapTipIndex[last].top() + 900 + 30);
    }
}

TEST_F(DiagramTips, ArraysShowTheirRecoveryAndVessels) {
    DesignPlan d;
    d.passes = {PassPlan{75, {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}, {"QV8040-HA", 1, 6}}},
                PassPlan{85, {{"QV8040-HA", 3, 5}}}};
    applyDesign(d);
    clearForRun();
    const auto put = [&](int record, double feed, double permeate) {
        window().grdSSpArray.grid().setNumber(STREAM_COL_FEED(record), ROW_FLOW, feed);
        window().grdSSpArray.grid().setNumber(STREAM_COL_PERM(record), ROW_FLOW, permeate);
    };
    put(1, 100, 40);
    main().setNumber(MAIN_COL_SPLIT, ROW_FLOW, 10); // the split is taken off the first array's permeate
    put(2, 0, 10);                                  // a failed pass can leave an array without feed
    put(3, 3, 2);
    put(4, 80, 60);
    platform::ScopedLocale comma(platform::NumberLocale::comma());
    drawDiagram(false);
    app::frmResult& r = result();
    EXPECT_EQ(r.lblArrRec[11].caption(), "50%");
    EXPECT_EQ(r.lblArrRec[12].caption(), "");
    EXPECT_EQ(r.lblArrRec[13].caption(), "66,7%");
    EXPECT_EQ(r.lblArrRec[21].caption(), "75%");
    EXPECT_EQ(r.imgArray[11].tipText(), "Vessel : 4;  Element : 6");
    EXPECT_EQ(r.imgArray[21].tipText(), "Vessel : 3;  Element : 5");
}

} // namespace
} // namespace diagram_test
