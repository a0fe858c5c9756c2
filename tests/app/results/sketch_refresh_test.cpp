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
