// Places on both canvases, spot-checked against the worked examples of the layout: the layout values of
// each canvas, the staircases of pumps and array icons, the recycle and blending legs, the pass-2 feed
// without its pump.
#include "tests/app/results/diagram_fixture.h"

namespace diagram_test {
namespace {

using platform::forms::Control;
using platform::forms::Line;

DesignPlan passes(int arrays1, int arrays2 = -1) {
    DesignPlan d;
    d.passes = {arraysOf(arrays1)};
    if (arrays2 >= 0) d.passes.push_back(arraysOf(arrays2));
    return d;
}

void expectAt(const Control& c, double left, double top) {
    EXPECT_DOUBLE_EQ(c.left(), left) << c.displayName();
    EXPECT_DOUBLE_EQ(c.top(), top) << c.displayName();
}

// Twips are kept to the hundredth where the formulas divide by 3.
void expectLine(const Line& l, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(l.x1(), x1, 0.01) << l.displayName();
    EXPECT_NEAR(l.y1(), y1, 0.01) << l.displayName();
    EXPECT_NEAR(l.x2(), x2, 0.01) << l.displayName();
    EXPECT_NEAR(l.y2(), y2, 0.01) << l.displayName();
}

using DiagramLayout = DiagramTest;

TEST_F(DiagramLayout, EachCanvasHasItsLayoutValuesAndIconSizes) {
    struct Expected {
        bool isSubMain;
        int metrics[11];
        int icons[4];
    };
    // Metrics in the order step, arrow offset, label offsets x, y, xv, yv, margin, top, array step, pass
    // step, tip gap; icons arrow width, array width and height, pump width.
    const Expected cases[] = {
        {false, {700, 30, 500, 100, 120, 900, 200, 1500, 400, 800, 30}, {90, 315, 285, 375}},
        {true, {350, 30, 143, 29, 120, 900, 200, 1250, 200, 229, 30}, {90, 150, 135, 270}},
        {false, {700, 30, 500, 100, 120, 900, 200, 1500, 400, 800, 30}, {90, 315, 285, 375}},
    };
    for (const Expected& e : cases) {
        gDrow::mSetDrawMetrics(e.isSubMain);
        gDrow::mClearDiagram(e.isSubMain);
        const int metrics[] = {gDrow::mintStepX,     gDrow::mintArrowOfs, gDrow::mintPosOfsX,
                               gDrow::mintPosOfsY,   gDrow::mintPosOfsXV, gDrow::mintPosOfsYV,
                               gDrow::mintMarginX,   gDrow::mintTopY,     gDrow::mintArrayStepY,
                               gDrow::mintPassStepY, gDrow::mintTipGap};
        const int icons[] = {gDrow::mintArrowW, gDrow::mintArrayW, gDrow::mintArrayH, gDrow::mintPumpW};
        EXPECT_TRUE(std::equal(std::begin(metrics), std::end(metrics), std::begin(e.metrics))) << e.isSubMain;
        EXPECT_TRUE(std::equal(std::begin(icons), std::end(icons), std::begin(e.icons))) << e.isSubMain;
    }
}

TEST_F(DiagramLayout, PumpsAndArraysFormOneStaircasePerPass) {
    applyDesign(passes(3, 2));
    drawDiagram(false);
    app::frmResult& r = result();
    expectAt(r.imgPump[1], 1800, 2300);
    expectAt(r.imgArray[11], 2875, 2300);
    expectAt(r.imgArray[12], 3890, 2700);
    expectAt(r.imgArray[13], 4905, 3100);
    expectAt(r.lblArrRec[13], 5240, 3130);
    expectAt(r.imgPump[2], 6620, 1500);
    expectAt(r.imgArray[21], 7732.5, 1500); // half the pump width is added unrounded
    expectAt(r.imgArray[22], 8747.5, 1900);
    expectAt(r.lblArrRec[21], 8067.5, 1530);

    drawDiagram(true);
    app::frmSubMain& s = window();
    expectAt(s.imgPump[1], 1100, 1479);
    expectAt(s.imgArray[11], 1720, 1479);
    expectAt(s.imgArray[13], 2720, 1879);
    expectAt(s.imgPump[2], 3570, 1250);
    expectAt(s.imgArray[21], 4115, 1250);
    expectAt(s.imgArray[22], 4615, 1450);

    // One pass: its row at the top, no second pump.
    applyDesign(passes(2));
    drawDiagram(false);
    expectAt(r.imgPump[1], 1800, 1500);
    expectAt(r.imgArray[12], 3890, 1900);
    EXPECT_FALSE(r.imgPump.exists(2));
}

TEST_F(DiagramLayout, WithoutThePumpBeforePass2ItsFeedStartsAPumpWidthEarlier) {
    DesignPlan d = passes(2, 2);
    applyDesign(d);
    drawDiagram(false);
    // No line before the feed of pass 2 is unnumbered, so its line index is its position number (10).
    ASSERT_EQ(tags()[9], "2F110");
    const double x1 = result().linFlow[10].x1(), x2 = result().linFlow[10].x2();
    d.noPumpBeforePass2 = true;
    applyDesign(d);
    drawDiagram(false);
    EXPECT_DOUBLE_EQ(result().linFlow[10].x1(), x1 - 375);
    EXPECT_DOUBLE_EQ(result().linFlow[10].x2(), x2);
    EXPECT_FALSE(result().imgPump[2].visible()); // placed, but hidden
    expectAt(result().imgPump[2], 5605, 1500);
}

struct SideCase {
    const char* name;
    int arrays1, arrays2;
    int pass, from, to; // a recycle, or from = 0 for a blend of the pass
    int firstLine;      // the line index of the first leg
    double legs[3][4];  // x1, y1, x2, y2 of each leg
    double label[2];
};

// Line indices: the positions before the side stream are drawn first; with two passes the junction of
// the concentration recycle takes one unnumbered index.
const SideCase kSides[] = {
    {"recycle from array 3 to 2",
     3,
     -1,
     1,
     3,
     2,
     12,
     {{5387.5, 2842, 3007.5, 2842}, {3007.5, 2842, 3007.5, 2042}, {}},
     {3507.5, 2742}},
    {"recycle into array 1 ends ahead of the pump",
     2,
     -1,
     1,
     2,
     1,
     10,
     {{4417.5, 2442, 1662.5, 2442}, {1662.5, 2442, 1662.5, 1642}, {}},
     {2162.5, 2342}},
    {"recycle of pass 2",
     2,
     2,
     2,
     2,
     1,
     18,
     {{7867.5, 2442, 5462.5, 2442}, {5462.5, 2442, 5462.5, 1642}, {}},
     {5962.5, 2342}},
    {"blend of one pass",
     3,
     -1,
     1,
     0,
     0,
     12,
     {{1101.333, 1642, 1101.333, 414.5},
      {1071.333, 414.5, 5928.833, 414.5},
      {5928.833, 414.5, 5928.833, 752}},
     {1413.833, 314.5}},
    {"blend of pass 2",
     2,
     2,
     2,
     0,
     0,
     18,
     {{4995.333, 1642, 4995.333, 272}, {4965.333, 272, 8722.833, 272}, {8722.833, 272, 8722.833, 609.5}},
     {5307.833, 172}},
};

class SideStreams : public DiagramTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideStreams, LieWhereTheWorkedExamplesPutThem) {
    const SideCase& c = GetParam();
    DesignPlan d = passes(c.arrays1, c.arrays2);
    PassPlan& side = d.passes[static_cast<size_t>(c.pass - 1)];
    if (c.from > 0)
        side.recycleFrom = c.from, side.recycleTo = c.to, side.recycleGpm = 5;
    else
        side.blendGpm = 10;
    applyDesign(d);
    setCheck(window().chkSystem[2], c.from == 0);
    drawDiagram(false);
    app::frmResult& r = result();
    const int legs = c.from > 0 ? 2 : 3;
    for (int k = 0; k < legs; ++k)
        expectLine(r.linFlow[c.firstLine + k], c.legs[k][0], c.legs[k][1], c.legs[k][2], c.legs[k][3]);
    const std::string last = tags().back();
    EXPECT_EQ(last.substr(0, 3), std::to_string(c.pass) + (c.from > 0 ? "R1" : "B1"));
    const auto& label = r.lblPos[r.lblPos.ubound()];
    EXPECT_NEAR(label.left(), c.label[0], 0.01);
    EXPECT_NEAR(label.top(), c.label[1], 0.01);
    // Arrow heads: left at the end of a recycle's first leg, up on the rising leg.
    if (c.from > 0) {
        expectAt(r.imgArrowLeft[c.firstLine], c.legs[0][2], c.legs[0][3] - 30);
        expectAt(r.imgArrowUp[c.firstLine + 1], c.legs[1][2] - 30, c.legs[1][3]);
    } else {
        EXPECT_NEAR(r.imgArrowRight[c.firstLine + 1].left(), c.legs[1][2] - 90, 0.01);
        EXPECT_NEAR(r.imgArrowDown[c.firstLine + 2].left(), c.legs[2][0] - 30, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SideStreams, ::testing::ValuesIn(kSides),
                         [](const ::testing::TestParamInfo<SideCase>& param) {
                             return caseName(param.param.name);
                         });

} // namespace
} // namespace diagram_test
