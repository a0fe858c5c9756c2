// The sketch on the design window after an input change: the note under it when there is no feed, and
// nothing drawn while a stored case is being put back.
#include "tests/app/results/diagram_fixture.h"

#include "app/frame/frame_globals.h"

namespace diagram_test {
namespace {

class SketchRefresh : public DiagramTest {
public:
    void SetUp() override {
        DiagramTest::SetUp();
        DesignPlan d;
        d.passes = {PassPlan{75, {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}}}};
        applyDesign(d);
        drawDiagram(true); // an earlier sketch
    }
    void TearDown() override {
        gblnDrawEnable = true;
        DiagramTest::TearDown();
    }
};

TEST_F(SketchRefresh, WithoutFeedTheNoteReplacesTheSketch) {
    app::frmSubMain& w = window();
    const double feedLabelLeft = w.lblFeedSubMain.left();
    w.txtTDS[0].setText("0");
    gDrow::mRefreshSketch();
    EXPECT_EQ(w.lblMsg.caption(), "Enter the feed water TDS to draw the system sketch.");
    for (const platform::forms::ControlArrayBase* copies :
         std::initializer_list<const platform::forms::ControlArrayBase*>{&w.imgArray, &w.imgPump, &w.linFlow,
                                                                         &w.imgArrowRight, &w.lblConc})
        EXPECT_EQ(copies->count(), 1) << copies->name();
    // The single labels of the earlier sketch are left where they were.
    EXPECT_TRUE(w.lblFeedSubMain.visible());
    EXPECT_EQ(w.lblFeedSubMain.left(), feedLabelLeft);
}

// Six arrays in pass 1 and two in pass 2 reach beyond the sketch's view to the right: the canvas grows to
// hold the whole plant and a scroll bar brings its end into view; a small plant needs none.
TEST_F(SketchRefresh, TheSketchScrollsToShowTheWholePlant) {
    struct Plant {
        int arrays1, arrays2;
        bool across, down; // the scroll bars shown
    };
    app::frmSubMain& w = window();
    for (const Plant plant :
         {Plant{6, 2, true, false}, Plant{6, 6, true, false}, Plant{2, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(plant.arrays1) + " + " + std::to_string(plant.arrays2) + " arrays");
        DesignPlan d;
        d.passes = {arraysOf(plant.arrays1)};
        if (plant.arrays2 > 0) d.passes.push_back(arraysOf(plant.arrays2));
        applyDesign(d);
        w.scrSketchH.setValue(0);
        gDrow::mRefreshSketch();
        const gDrow::DiagramExtent drawn = gDrow::mDiagramExtent(w.PicBgrd);
        EXPECT_GE(w.PicBgrd.width(), w.picSketchView.width() - (plant.down ? 255 : 0));
        EXPECT_LE(drawn.right, w.PicBgrd.width());
        EXPECT_LE(drawn.bottom, w.PicBgrd.height());
        EXPECT_EQ(w.scrSketchH.visible(), plant.across);
        EXPECT_EQ(w.scrSketchV.visible(), plant.down);
        // At the bars' ends the plant's right and lower ends are in the view, clear of the bars.
        w.scrSketchH.setValue(w.scrSketchH.max());
        w.scrSketchV.setValue(w.scrSketchV.max());
        const double shownW = w.picSketchView.width() - (plant.down ? w.scrSketchV.width() : 0);
        const double shownH = w.picSketchView.height() - (plant.across ? w.scrSketchH.height() : 0);
        EXPECT_LE(w.PicBgrd.left() + drawn.right, shownW);
        EXPECT_LE(w.PicBgrd.top() + drawn.bottom, shownH);
        EXPECT_LE(w.PicBgrd.left(), 0);
        w.scrSketchH.setValue(0);
        w.scrSketchV.setValue(0);
        EXPECT_EQ(w.PicBgrd.left(), 0);
        EXPECT_EQ(w.PicBgrd.top(), 0);
    }
}

TEST_F(SketchRefresh, WhileACaseIsPutBackNothingIsDrawnAndTheFeedTabShows) {
    app::frmSubMain& w = window();
    w.sstIF.setTab(2);
    w.txtTDS[0].setText("500"); // a feed to draw, so that only the disabled drawing stops the sketch
    w.lblMsg.setCaption("earlier note");
    const int lines = w.linFlow.count();
    gblnDrawEnable = false;
    gDrow::mRefreshSketch();
    EXPECT_EQ(w.lblMsg.caption(), "");
    EXPECT_EQ(w.sstIF.tab(), 0);
    EXPECT_EQ(w.linFlow.count(), lines); // the sketch keeps what it showed
}

} // namespace
} // namespace diagram_test
