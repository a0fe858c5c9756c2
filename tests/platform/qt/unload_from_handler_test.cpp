// A handler may unload its own window (the About box closes when its picture is clicked): the view whose
// input ran it is destroyed under its feet and must touch nothing of itself afterwards. Each case unloads
// the window from one gesture on one kind of view; the sanitizer build reports any touch of a freed view.
#include "qt_environment.h"

#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

namespace veldra_test {
namespace {

using namespace platform::forms;

enum class Gesture { Click, DoubleClick, Key, MouseUp };

const char* gestureName(Gesture gesture) {
    switch (gesture) {
    case Gesture::Click:
        return "click";
    case Gesture::DoubleClick:
        return "double click";
    case Gesture::Key:
        return "key";
    default:
        return "mouse-up";
    }
}

// Every handler of every control unloads the window when its gesture is the armed one.
class SelfUnloadingForm : public Form {
public:
    explicit SelfUnloadingForm(Gesture armed) : Form("frmSelfUnloading"), armed_(armed) {
        forEachControl([this](Control& c) {
            c.onClick = [this] { fire(Gesture::Click); };
            c.onDblClick = [this] { fire(Gesture::DoubleClick); };
            c.onKeyDown = [this](int&, int) { fire(Gesture::Key); };
            c.onMouseUp = [this](MouseButton, int, Twips, Twips) { fire(Gesture::MouseUp); };
        });
        sstTabs.onTabClick = [this](int) { fire(Gesture::Click); };
        udcPass.onUpClick = [this] { fire(Gesture::Click); };
        scrGV.onChange = [this] { fire(Gesture::Click); };
        grdTable.events().click = [this](int, int) { fire(Gesture::Click); };
        grdTable.events().doubleClick = [this](int, int) { fire(Gesture::DoubleClick); };
    }

    Label lblTitle{this, "lblTitle"};
    Frame framBox{this, "framBox"};
    PictureBox picBase{this, "picBase"};
    Image imgExit{this, "imgExit"};
    CommandButton cmdOK{this, "cmdOK"};
    CheckBox chkOption{this, "chkOption"};
    OptionButton optFeed{this, "optFeed"};
    TextBox txtValue{this, "txtValue"};
    TabStrip sstTabs{this, "sstTabs"};
    UpDown udcPass{this, "udcPass"};
    ScrollBar scrGV{this, "scrGV"};
    GridControl grdTable{this, "grdTable"};

protected:
    void design() override {
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 9000, 7000);
        lblTitle.setCaption("Title");
        lblTitle.move(120, 120, 1500, 300);
        framBox.setCaption("Box");
        framBox.move(120, 600, 1500, 900);
        picBase.move(1800, 120, 1500, 900);
        imgExit.setStretch(true);
        imgExit.move(1800, 1200, 1500, 900);
        cmdOK.setCaption("OK");
        cmdOK.move(3500, 120, 1200, 400);
        chkOption.setCaption("Check");
        chkOption.move(3500, 600, 1500, 300);
        optFeed.setCaption("Option");
        optFeed.move(3500, 1000, 1500, 300);
        txtValue.move(3500, 1400, 1500, 315);
        sstTabs.setTabCount(2);
        sstTabs.setTabCaption(0, "One");
        sstTabs.setTabCaption(1, "Two");
        sstTabs.move(120, 2400, 3000, 1500);
        udcPass.move(5200, 120, 255, 600);
        scrGV.setOrientation(Orientation::Vertical);
        scrGV.setMax(7);
        scrGV.move(5700, 120, 255, 2000);
        grdTable.move(3500, 2400, 4500, 2000);
        grdTable.grid().setColumnCount(3);
        grdTable.grid().setRowCount(3);
    }

private:
    void fire(Gesture gesture) {
        if (gesture == armed_ && isLoaded()) unload();
    }

    Gesture armed_;
};

struct Case {
    const char* control;
    Gesture gesture;
};

// Where the gesture lands: the widget that gets the mouse (a table's cells are its viewport, a tab its
// head, an up-down its arrow) and the point in it.
struct Target {
    QWidget* widget = nullptr;
    QPoint point;
};

Target targetOf(platform::qt::ControlView& view, Gesture gesture) {
    QWidget* widget = view.widget();
    if (gesture == Gesture::Key) return {view.focusWidget(), {}};
    if (auto* table = qobject_cast<QTableView*>(widget); table != nullptr)
        return {table->viewport(), table->visualRect(table->model()->index(1, 1)).center()};
    if (auto* bar = widget->findChild<QTabBar*>(); bar != nullptr) return {bar, bar->tabRect(1).center()};
    if (auto* arrow = widget->findChild<QToolButton*>(); arrow != nullptr)
        return {arrow, arrow->rect().center()};
    if (auto* scroll = qobject_cast<QScrollBar*>(widget); scroll != nullptr)
        return {scroll, QPoint(scroll->width() / 2, scroll->height() - 4)}; // the arrow that scrolls down
    return {widget, widget->rect().center()};
}

TEST(UnloadFromHandler, AViewWhoseHandlerUnloadsItsWindowTouchesNothingOfItself) {
    const Case cases[] = {
        {"lblTitle", Gesture::Click},
        {"lblTitle", Gesture::DoubleClick},
        {"lblTitle", Gesture::MouseUp},
        {"framBox", Gesture::Click},
        {"framBox", Gesture::DoubleClick},
        {"framBox", Gesture::MouseUp},
        {"picBase", Gesture::Click},
        {"picBase", Gesture::DoubleClick},
        {"picBase", Gesture::MouseUp},
        {"picBase", Gesture::Key},
        {"imgExit", Gesture::Click},
        {"imgExit", Gesture::DoubleClick},
        {"imgExit", Gesture::MouseUp},
        {"cmdOK", Gesture::Click},
        {"cmdOK", Gesture::DoubleClick},
        {"cmdOK", Gesture::Key},
        {"cmdOK", Gesture::MouseUp},
        {"chkOption", Gesture::Click},
        {"chkOption", Gesture::Key},
        {"chkOption", Gesture::MouseUp},
        {"optFeed", Gesture::Click},
        {"optFeed", Gesture::DoubleClick},
        {"optFeed", Gesture::Key},
        {"optFeed", Gesture::MouseUp},
        {"txtValue", Gesture::DoubleClick},
        {"txtValue", Gesture::Key},
        {"txtValue", Gesture::MouseUp},
        {"sstTabs", Gesture::Click},
        {"sstTabs", Gesture::Key},
        {"udcPass", Gesture::Click},
        {"udcPass", Gesture::Key},
        {"scrGV", Gesture::Click},
        {"scrGV", Gesture::Key},
        {"grdTable", Gesture::Click},
        {"grdTable", Gesture::DoubleClick},
        {"grdTable", Gesture::Key},
    };
    platform::qt::QtServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ", " + gestureName(c.gesture));
        auto form = std::make_unique<SelfUnloadingForm>(c.gesture);
        form->show();
        settle();
        platform::qt::FormWindow* window = windowOf(services, *form);
        ASSERT_NE(window, nullptr);
        Control* control = form->findControl(c.control);
        ASSERT_NE(control, nullptr);
        platform::qt::ControlView* view = window->viewOf(*control);
        ASSERT_NE(view, nullptr);
        const Target target = targetOf(*view, c.gesture);
        ASSERT_NE(target.widget, nullptr);
        switch (c.gesture) {
        case Gesture::Key:
            QTest::keyClick(target.widget, Qt::Key_A);
            break;
        case Gesture::DoubleClick: // a double click starts as a click
            QTest::mouseClick(target.widget, Qt::LeftButton, {}, target.point);
            QTest::mouseDClick(target.widget, Qt::LeftButton, {}, target.point);
            break;
        default:
            QTest::mouseClick(target.widget, Qt::LeftButton, {}, target.point);
            break;
        }
        settle();
        EXPECT_FALSE(form->isLoaded());
        EXPECT_EQ(windowOf(services, *form), nullptr);
    }
}

// A window object destroyed while shown, with the focus in a table: the table (the window's last control,
// the first one destroyed) is gone when the window goes, and hiding a focused table would move its
// current cell, reading it.
TEST(UnloadFromHandler, DestroyingAShownWindowWithTheFocusInATableReadsNothingOfIt) {
    platform::qt::QtServices services;
    auto form = std::make_unique<SelfUnloadingForm>(Gesture::Key);
    form->show();
    settle();
    QPointer<platform::qt::FormWindow> window = windowOf(services, *form);
    ASSERT_FALSE(window.isNull());
    QApplication::setActiveWindow(window);
    auto* table = qobject_cast<QTableView*>(window->viewOf(form->grdTable)->widget());
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    settle();
    ASSERT_TRUE(table->hasFocus());
    form.reset();
    settle();
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace veldra_test
