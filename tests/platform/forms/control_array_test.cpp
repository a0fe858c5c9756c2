// Control arrays: design elements, run-time copies of the template, unloading, bounds.
#include "sample_window.h"

#include <gtest/gtest.h>

namespace veldra_test {
namespace {

// Checks ControlArray through SampleWindow, whose design makes txtTDS elements 0 to 2 and lblDot
// element 0. Elements made with add belong to the design and stay, while those made with load are
// run-time copies that unload can take away. A new window is built in each test, and touching a
// control is enough to load it, so the design's elements are there on first use.
TEST(ControlArray, LoadCopiesTheTemplateHiddenWithTheArrayHandlers) {
    SampleWindow w;
    w.lblDot[0].setFont(Font{"Arial Narrow", 6, false, false, false, false});
    w.lblDot[0].move(360, 770, 120, 180);
    w.lblDot[0].setContainer(&w.framGroup);
    Label& copy = w.lblDot.load(3);
    EXPECT_EQ(copy.caption(), "*");
    EXPECT_EQ(copy.tipText(), "template");
    EXPECT_EQ(copy.font().name, "Arial Narrow");
    EXPECT_EQ(copy.width(), 120);
    EXPECT_EQ(copy.top(), 770);
    EXPECT_EQ(copy.container(), &w.framGroup);
    EXPECT_FALSE(copy.visible());
    EXPECT_EQ(copy.index(), 3);

    // SampleWindow bound its handlers to the array in its constructor, long before element 5
    // existed. The new copy still gets them, with its own index in the recorded call.
    TextBox& box = w.txtTDS.load(5);
    box.setText("12");
    EXPECT_EQ(w.count("txtTDS_Change(5)"), 1);
}

TEST(ControlArray, BoundsCountAndMissingElements) {
    SampleWindow w;
    EXPECT_EQ(w.txtTDS.count(), 3);
    EXPECT_EQ(w.txtTDS.lbound(), 0);
    EXPECT_EQ(w.txtTDS.ubound(), 2);
    w.txtTDS.load(7);
    // Indexes may have gaps: 0, 1, 2 and 7 give an upper bound of 7 but a count of 4. Code that
    // walks from lbound to ubound must therefore ask exists first.
    EXPECT_EQ(w.txtTDS.ubound(), 7);
    EXPECT_EQ(w.txtTDS.count(), 4);
    EXPECT_FALSE(w.txtTDS.exists(5));
    EXPECT_THROW(w.txtTDS[5], std::out_of_range);
    EXPECT_THROW(w.txtTDS.load(7), std::logic_error); // taken
    w.txtTDS.unload(7);
    EXPECT_EQ(w.txtTDS.ubound(), 2);
    EXPECT_THROW(w.txtTDS.unload(1), std::logic_error); // part of the design
    EXPECT_THROW(w.txtTDS.unload(9), std::out_of_range);
}

TEST(ControlArray, UnloadingTheFocusedElementDropsTheFocus) {
    SampleWindow w;
    TextBox& box = w.txtTDS.load(4);
    // A loaded copy starts hidden, and a hidden control refuses the focus, so it has to be shown
    // first.
    box.setVisible(true);
    ASSERT_TRUE(box.setFocus());
    w.txtTDS.unload(4);
    EXPECT_EQ(w.activeControl(), nullptr);
}

class BoxWindow : public Form {
public:
    BoxWindow() : Form("frmBoxes") {}
    ControlArray<Frame> framBox{this, "framBox"};
    Label lblInside{this, "lblInside"};

protected:
    void design() override { framBox.add(0).setCaption("template"); }
};

TEST(ControlArray, ControlsInAnUnloadedContainerMoveOntoTheWindow) {
    BoxWindow w;
    Frame& box = w.framBox.load(1);
    w.lblInside.setContainer(&box);
    w.framBox.unload(1);
    // A null container means that the label now sits directly on the window, so no pointer to the
    // removed frame is left behind.
    EXPECT_EQ(w.lblInside.container(), nullptr);
}

TEST(ControlArray, LookupByNameAndIndex) {
    SampleWindow w;
    w.lblDot.load(2);
    EXPECT_EQ(w.findControl("LBLDOT", 2), &w.lblDot[2]);
    EXPECT_EQ(w.findControl("txtName"), &w.txtName);
    EXPECT_EQ(w.findControl("lblDot"), nullptr); // an array needs its index
    EXPECT_EQ(w.findControl("nothing"), nullptr);
}

TEST(ControlArray, DesignElementsAreMadeOnlyInDesign) {
    SampleWindow w;
    w.load();
    EXPECT_THROW(w.lblDot.add(5), std::logic_error);
}

} // namespace
} // namespace veldra_test
