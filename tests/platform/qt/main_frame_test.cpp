// The main frame: a window with the menu bar that holds maximised child windows without control boxes.
#include "qt_environment.h"

#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <QMenuBar>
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

} // namespace
} // namespace veldra_test
