// Loading on first use, modal and modeless showing, unloading with its questions, MDI frames.
#include "sample_window.h"

#include "platform/forms/services/scripted_services.h"

#include <gtest/gtest.h>

namespace veldra_test {
namespace {

// Follows windows from their first touch through showing and closing to being loaded again.
// SampleWindow's counters tell how often design and Form_Load ran, and the subclasses here
// override the window's hooks to log them or to refuse a close. Closing runs Form_QueryUnload
// first; if it sets cancel the window stays as it is, otherwise Form_Unload follows and the window
// is unloaded. Where a test shows a window modally, ScriptedServices plays the user through queued
// actions.
TEST(FormLifecycle, FirstTouchOfAnyControlLoadsTheWindowOnce) {
    SampleWindow w;
    w.cmdOK.onClick = [] {}; // binding a handler does not load
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.txtTDS[1].width(), 1200); // the touch loads: design, then Form_Load
    EXPECT_TRUE(w.isLoaded());
    w.txtName.setText("x");
    w.show();
    w.hide();
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.designs, 1);
}

TEST(FormLifecycle, ModalShowReturnsAfterTheUserHidesTheWindow) {
    ScriptedServices services;
    SampleWindow w;
    // The action has to be queued before the modal show, which runs it while the window counts as
    // modal. The hide inside it is what lets show return.
    services.formHost.queueModal([](Form& shown) {
        auto& window = static_cast<SampleWindow&>(shown);
        EXPECT_TRUE(window.isShownModal());
        window.lstItems.userPick(2);
        window.hide();
    });
    w.show(ShowMode::Modal);
    EXPECT_FALSE(w.visible());
    EXPECT_FALSE(w.isShownModal());
    EXPECT_EQ(w.lstItems.text(), "three");
    EXPECT_TRUE(w.isLoaded()); // hidden, not unloaded
    EXPECT_EQ(services.formHost.shown(), (std::vector<std::string>{"frmSample (modal)"}));
}

TEST(FormLifecycle, ModalShowWithoutScriptedActionsFailsLoudly) {
    ScriptedServices services;
    SampleWindow w;
    EXPECT_THROW(w.show(ShowMode::Modal), std::logic_error);
    // Having an action queued is not enough. This one returns with the window still shown, so the
    // modal show throws instead of waiting for a user who is not there.
    services.formHost.queueModal([](Form&) {}); // leaves the window shown
    w.hide();
    EXPECT_THROW(w.show(ShowMode::Modal), std::logic_error);
}

class AskingWindow : public SampleWindow {
public:
    bool refuse = false;
    std::vector<std::string> closing;

protected:
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
        // The mode is logged as its number, so the expected lists tell the causes apart: 0 for
        // userClose, 1 for unload called from code and 4 for a child asked because its frame
        // closes.
        closing.push_back("QueryUnload " + std::to_string(static_cast<int>(mode)));
        cancel = refuse;
    }
    void Form_Unload(bool&) override { closing.push_back("Unload"); }
};

TEST(FormLifecycle, QueryUnloadMayKeepTheWindow) {
    AskingWindow w;
    w.show();
    w.txtName.setText("kept");
    w.refuse = true;
    EXPECT_FALSE(w.userClose());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.txtName.text(), "kept");
    EXPECT_EQ(w.closing, (std::vector<std::string>{"QueryUnload 0"}));
}

TEST(FormLifecycle, UnloadBringsBackTheDesignAndTheNextTouchLoadsAgain) {
    AskingWindow w;
    w.show();
    w.txtName.setText("typed");
    w.lblDot.load(4);
    w.cboList.setListIndex(2);
    ASSERT_TRUE(w.unload());
    EXPECT_EQ(w.closing, (std::vector<std::string>{"QueryUnload 1", "Unload"}));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.visible());
    // Reading the text is itself a touch, so it loads the window a second time, which is why loads
    // is 2 on the next line.
    EXPECT_EQ(w.txtName.text(), ""); // loads again with the design's values
    EXPECT_EQ(w.loads, 2);
    EXPECT_FALSE(w.lblDot.exists(4));
    EXPECT_EQ(w.cboList.listIndex(), -1);
    // The design adds its three items again on the second load. The count stays 3, not 6, because
    // unloading emptied the list first.
    EXPECT_EQ(w.cboList.listCount(), 3);
}

// An MDI window that logs when it is asked to close. Inside this namespace the name hides the
// Frame control of platform::forms, which SampleWindow still uses for framGroup.
class Frame : public Form {
public:
    Frame() : Form("frmMain") { setMdiForm(true); }
    std::vector<std::string> closing;

protected:
    void Form_QueryUnload(bool&, UnloadMode) override { closing.push_back("frame QueryUnload"); }
};

class Child : public SampleWindow {
public:
    explicit Child(Frame& frame) : frame_(frame) { setMdiChild(&frame); }
    bool refuse = false;

protected:
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
        frame_.closing.push_back("child QueryUnload " + std::to_string(static_cast<int>(mode)));
        cancel = refuse;
    }
    // Child logs into the frame's list, not one of its own, so that a single list shows the order
    // across both windows.
    void Form_Unload(bool&) override { frame_.closing.push_back("child Unload"); }

private:
    // Held by reference, so the frame must outlive the child; the test declares the frame first
    // for that reason.
    Frame& frame_;
};

TEST(FormLifecycle, AnMdiChildShowsItsFrameAndTheFrameAsksItsChildrenBeforeClosing) {
    ScriptedServices services;
    Frame frame;
    Child child(frame);
    child.show();
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(services.formHost.shown(), (std::vector<std::string>{"frmMain", "frmSample"}));

    child.refuse = true;
    // One refusing child is enough to keep both windows loaded, as the frame waits for its
    // children's answers before it unloads anything.
    EXPECT_FALSE(frame.userClose());
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_TRUE(child.isLoaded());

    child.refuse = false;
    frame.closing.clear();
    EXPECT_TRUE(frame.userClose());
    EXPECT_EQ(frame.closing,
              (std::vector<std::string>{"frame QueryUnload", "child QueryUnload 4", "child Unload"}));
    EXPECT_FALSE(child.isLoaded());
    EXPECT_FALSE(frame.isLoaded());
}

class ResizingWindow : public SampleWindow {
public:
    int resizes = 0;

protected:
    void Form_Resize() override { ++resizes; }
};

TEST(FormLifecycle, ResizeRunsOnTheFirstShowAndOnEverySizeChange) {
    ResizingWindow w;
    w.load(); // the design's size is no resize
    EXPECT_EQ(w.resizes, 0);
    w.show();
    EXPECT_EQ(w.resizes, 1);
    w.userResize(9000, 6000); // the same size
    EXPECT_EQ(w.resizes, 1);
    w.userResize(12000, 8000);
    w.setWidth(10000);
    // One resize from the first show, one from userResize to 12000 by 8000 and one from setWidth
    // make 3; the repeated 9000 by 6000 adds none.
    EXPECT_EQ(w.resizes, 3);
    EXPECT_EQ(w.scaleWidth(), 10000 - 2 * 60);
}

} // namespace
} // namespace veldra_test
