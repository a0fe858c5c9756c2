// The main frame: a window with the menu bar that holds maximised child windows without control boxes.
#include "qt_environment.h"

#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace veldra_test {
namespace {

using namespace platform::forms;

class MainFrame : public Form {
public:
    MainFrame() : Form("frmMain") { setMdiForm(true); }
    MenuItem mnuFile{this, "mnuFile"};
    ControlArray<MenuItem> mnuRecFile{this, "mnuRecFile"};

protected:
    void design() override {
        setCaption("VELDRA v3.0");
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 15405, 11040);
        mnuFile.setCaption("&File");
        for (int i = 1; i <= 2; ++i) {
            MenuItem& entry = mnuRecFile.add(i);
            entry.setParentMenu(&mnuFile);
            entry.setVisible(false);
        }
    }
};

class Child : public Form {
public:
    Child(const char* name, MainFrame& frame) : Form(name) { setMdiChild(&frame); }
    int resizes = 0;

protected:
    void design() override {
        setControlBox(false);
        setWindowState(WindowState::Maximized);
        lblTitle.setCaption(name());
        lblTitle.move(120, 120, 3000, 300);
    }
    void Form_Resize() override { ++resizes; }

private:
    Label lblTitle{this, "lblTitle"};
};

TEST(MainFrame, HoldsMaximisedChildrenAndItsMenus) {
    platform::qt::QtServices services;
    MainFrame frame;
    Child design("frmSubMain", frame);
    Child result("frmResult", frame);

    design.show();
    settle();
    platform::qt::FormWindow* frameWindow = windowOf(services, frame);
    platform::qt::FormWindow* designWindow = windowOf(services, design);
    ASSERT_NE(frameWindow, nullptr);
    ASSERT_NE(designWindow, nullptr);
    EXPECT_TRUE(frame.visible());
    ASSERT_NE(frameWindow->mdiArea(), nullptr);
    EXPECT_EQ(designWindow->parentWidget(), frameWindow->mdiArea());
    EXPECT_FALSE(designWindow->isWindow()); // no frame and no control box of its own
    EXPECT_EQ(frameWindow->mdiArea()->currentWidget(), designWindow);
    // The child fills the area and its model knows the size.
    const platform::qt::Units& units = services.host().units();
    EXPECT_EQ(units.px(design.width()), frameWindow->mdiArea()->width());
    EXPECT_GE(design.resizes, 1);

    result.show();
    settle();
    EXPECT_EQ(frameWindow->mdiArea()->currentWidget(), windowOf(services, result));
    design.setFocus(); // "Close" on the result window brings the design window back
    EXPECT_EQ(frameWindow->mdiArea()->currentWidget(), designWindow);

    // Menu entries of an array appear when shown.
    auto* menuBar = frameWindow->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QMenu* file = menuBar->actions().first()->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->actions().at(0)->isVisible());
    frame.mnuRecFile[1].setCaption("Plant.zok3");
    frame.mnuRecFile[1].setVisible(true);
    EXPECT_TRUE(file->actions().at(0)->isVisible());
    EXPECT_EQ(file->actions().at(0)->text(), "Plant.zok3");

    // Closing the frame unloads the children first.
    frameWindow->close();
    settle();
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_FALSE(design.isLoaded());
    EXPECT_FALSE(result.isLoaded());
    EXPECT_EQ(windowOf(services, frame), nullptr);
}

// A child whose controls reach further than a small frame leaves room for: it scrolls instead of cutting
// them off, and shows no scroll bars once the frame is large enough again.
class WideChild : public Form {
public:
    explicit WideChild(MainFrame& frame) : Form("frmSubMain") { setMdiChild(&frame); }
    CommandButton cmdResult{this, "cmdResult"};
    Label lblHidden{this, "lblHidden"};

protected:
    void design() override {
        setControlBox(false);
        setWindowState(WindowState::Maximized);
        cmdResult.setCaption("Result");
        cmdResult.move(12600, 8000, 2625, 525); // reaches 1015 x 568 px
        lblHidden.move(30000, 30000, 1000, 300);
        lblHidden.setVisible(false); // out of sight: no scroll range for it
    }
};

TEST(MainFrame, ChildSmallerThanItsLayoutScrolls) {
    platform::qt::QtServices services;
    MainFrame frame;
    WideChild child(frame);
    child.show();
    settle();
    platform::qt::FormWindow* frameWindow = windowOf(services, frame);
    platform::qt::FormWindow* childWindow = windowOf(services, child);
    ASSERT_NE(childWindow, nullptr);
    QScrollArea* scroll = childWindow->scrollArea();
    ASSERT_NE(scroll, nullptr);

    frameWindow->resize(800, 560);
    settle();
    ASSERT_LT(childWindow->width(), 1015);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // Scrolled to the end, the whole button is in view.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    auto* button = widgetOf<QWidget>(services, child.cmdResult);
    ASSERT_NE(button, nullptr);
    const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();
    // The hidden label adds nothing: the range ends at the button.
    EXPECT_LT(childWindow->canvas()->minimumWidth(), 1100);

    frameWindow->resize(1400, 900);
    settle();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // A control moved further out widens the range at once.
    child.cmdResult.setLeft(24000);
    settle();
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    frameWindow->close();
    settle();
}

} // namespace
} // namespace veldra_test
