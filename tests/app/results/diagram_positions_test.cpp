// The numbered stream positions of the result diagram, which the tips and the report read: their order
// and tags for the design shapes that matter, the symbols that must not shift them, and the sketch,
// which counts its lines the same way without labels.
#include "tests/app/results/diagram_fixture.h"

#include <functional>

namespace diagram_test {
namespace {

struct ShapeCase {
    const char* name;
    std::function<DesignPlan()> plan;
    std::function<void(app::frmSubMain&)> options; // check boxes applyDesign leaves off
    std::vector<std::string> tags;
};

DesignPlan plan(std::vector<PassPlan> passes, double splitGpm = 0) {
    DesignPlan d;
    d.passes = std::move(passes);
    d.splitGpm = splitGpm;
    return d;
}

void check(app::frmSubMain& w, int option) {
    setCheck(w.chkSystem[option], true);
}

const ShapeCase kShapes[] = {
    {"one pass, one array",
     [] { return plan({arraysOf(1)}); },
     {},
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1IP6", "1LP7"}},
    {"one pass, six arrays",
     [] { return plan({arraysOf(6)}); },
     {},
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1P26", "1C27", "1P38", "1C39", "1P410", "1C411", "1P512",
      "1C513", "1P614", "1C615", "1IP16", "1LP17"}},
    {"boosters and back-pressure valves add no position",
     [] { return plan({arraysOf(2, 50, 10)}); },
     {},
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1P26", "1C27", "1IP8", "1LP9"}},
    {"one pass with recycle and blending",
     [] {
         PassPlan p = arraysOf(2);
         p.recycleFrom = 2, p.recycleTo = 1, p.recycleGpm = 5, p.blendGpm = 10;
         return plan({p});
     },
     [](app::frmSubMain& w) { check(w, 2); },
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1P26", "1C27", "1IP8", "1LP9", "1R110", "1B111"}},
    {"one pass draws no split, pass-2 blending or second-pass dosing",
     [] {
         PassPlan p = arraysOf(1);
         return plan({p}, 20);
     },
     [](app::frmSubMain& w) {
         check(w, 5);
         w.grdSSPass.grid().setNumber(PASS_COL_DISPLAY(2), PASS_ROW_BLENDING, 10);
     },
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1IP6", "1LP7"}},
    {"two passes of 3 and 2 arrays",
     [] {
         return plan({arraysOf(3), arraysOf(2)});
     },
     {},
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1P26", "1C27", "1P38", "1C39", "1IP10", "1LP11", "2F112",
      "2P113", "2C114", "2P215", "2C216", "2L117", "2L218"}},
    {"two passes with recycles, blending and split",
     [] {
         PassPlan p1 = arraysOf(2), p2 = arraysOf(2);
         for (PassPlan* p : {&p1, &p2})
             p->recycleFrom = 2, p->recycleTo = 1, p->recycleGpm = 5, p->blendGpm = 10;
         return plan({p1, p2}, 20);
     },
     [](app::frmSubMain& w) {
         check(w, 2);
         check(w, 9);
     },
     {"1F11",  "1F22",  "1F33",  "1P14",  "1C15",  "1P26",  "1C27",  "1IP8",  "1LP9",  "2F110", "2P111",
      "2C112", "2P213", "2C214", "2L115", "2L216", "1R117", "2R118", "1B119", "2B120", "2S121"}},
    {"recycles outside the pass's arrays draw nothing",
     [] {
         PassPlan p1 = arraysOf(2), p2 = arraysOf(2);
         p1.recycleFrom = 3, p1.recycleTo = 1, p1.recycleGpm = 5; // beyond the last array
         p2.recycleFrom = 1, p2.recycleTo = 2, p2.recycleGpm = 5; // led forward
         return plan({p1, p2});
     },
     {},
     {"1F11", "1F22", "1F33", "1P14", "1C15", "1P26", "1C27", "1IP8", "1LP9", "2F110", "2P111", "2C112",
      "2P213", "2C214", "2L115", "2L216"}},
};

class PositionTags : public DiagramTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PositionTags, RunInDrawingOrderWithoutGaps) {
    const ShapeCase& shape = GetParam();
    applyDesign(shape.plan());
    if (shape.options) shape.options(window());
    drawDiagram(false);
    EXPECT_EQ(tags(), shape.tags);
    for (int n = 1; n <= result().lblPos.ubound(); ++n) {
        EXPECT_EQ(result().lblPos[n].caption(), std::to_string(n));
        EXPECT_EQ(result().lblPos[n].tag().substr(3), std::to_string(n))
            << "the number starts at character 4";
        EXPECT_TRUE(result().lblPos[n].visible());
    }

    // The sketch counts its lines the same way and labels none.
    const int lines = result().linFlow.ubound();
    drawDiagram(true);
    EXPECT_EQ(window().linFlow.ubound(), lines);
    EXPECT_EQ(window().imgArray.count(), result().imgArray.count());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PositionTags, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& param) {
                             return caseName(param.param.name);
                         });

using DiagramSymbols = DiagramTest;

TEST_F(DiagramSymbols, FollowTheCellsAndOptionsWithoutShiftingPositions) {
    DesignPlan d = plan({arraysOf(3, 50, 10), arraysOf(2)}, 20);
    applyDesign(d);
    platform::Grid& arrays = window().grdSSArray[1].grid();
    arrays.setNumber(3, ARRAY_ROW_BOOST_PRESS, 0); // no booster before array 3
    arrays.setNumber(2, ARRAY_ROW_BACK_PRESS, -1); // a negative back pressure draws no valve
    setCheck(window().chkScale[1], true);          // pH adjustment of the feed
    check(window(), 5);                            // and of pass 2
    check(window(), 6);                            // post treatment
    drawDiagram(false);
    app::frmResult& r = result();
    // Boosters before array 2 only; valves on arrays 1 and 3; header segments between neighbours.
    EXPECT_EQ(r.imgBoostPump.count() - 1, 1);
    EXPECT_EQ(r.imgPermBackP.count() - 1, 2);
    EXPECT_EQ(r.linTemp.count() - 1, (3 - 1) + (2 - 1));
    // Dosing before the pump (under index 4), before pass 2 and on the final permeate.
    EXPECT_EQ(r.imgCham.count() - 1, 3);
    EXPECT_TRUE(r.imgCham.exists(4));
    EXPECT_EQ(tags().size(), 19u); // 18 streams and the split
    EXPECT_EQ(tags().back(), "2S119");
}

TEST_F(DiagramSymbols, JunctionOfTheConcentrationRecycleIsHiddenButCountedWhenOff) {
    applyDesign(plan({arraysOf(2), arraysOf(2)}));
    check(window(), 9);
    drawDiagram(false);
    const std::vector<std::string> withJunction = tags();
    app::frmResult& r = result();
    EXPECT_TRUE(r.imgA[1].visible());
    const double concLeft = r.lblConc[2].left();

    setCheck(window().chkSystem[9], false);
    drawDiagram(false);
    EXPECT_EQ(tags(), withJunction);
    EXPECT_FALSE(r.imgA[1].visible());
    EXPECT_FALSE(r.imgA[2].visible());
    EXPECT_EQ(r.lblConc[2].left(), concLeft - 250);
}

} // namespace
} // namespace diagram_test
