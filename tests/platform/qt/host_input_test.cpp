// The user's typing, clicks, picks, tab switches, arrows, keys, focus moves and mouse drags reach the
// model's handlers through the host.
#include "qt_environment.h"
#include "sample_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace veldra_test {
namespace {

// Drives real Qt widgets with simulated keys, clicks and events, then checks both sides of the
// host: the model's state and the widget's. The fixture shows a sample form, activates its window
// and empties the form's call log, so a test counts the handler calls that its own input raised.
// Log entries are plain strings holding a handler's name and arguments, which makes an expected
// count also a check of the arguments. Later tests add small windows of their own for dragging,
// modal showing, closing and destruction while shown; these stand beside the fixture's form and
// are unloaded, closed or destroyed within the test.
class HostInput : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        settle();
        window = windowOf(services, form);
        ASSERT_NE(window, nullptr);
        // QApplication::focusWidget() belongs to the active window, so the focus checks below need
        // this window active first.
        QApplication::setActiveWindow(window);
        // Cleared last, because showing and activating the form may already have logged calls that
        // would upset the counts.
        form.calls.clear();
    }
    void TearDown() override {
        form.unload();
        settle();
    }
    // Matches the whole string, so "txtTDS_Change(1)" does not count a change of another element
    // or a call with other arguments.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(form.calls.begin(), form.calls.end(), call));
    }

    // Declared before the form: members are destroyed in reverse order, so the services outlive
    // the form that is shown through them.
    platform::qt::QtServices services;
    SampleForm form;
    platform::qt::FormWindow* window = nullptr;
};

TEST_F(HostInput, TypingRunsKeyDownAndChangePerKey) {
    auto* box = widgetOf<QLineEdit>(services, form.txtTDS[1]);
    box->setFocus();
    QTest::keyClicks(box, "350");
    EXPECT_EQ(form.txtTDS[1].text(), "350");
    // Three characters typed make three changes, one per key and not one for the finished entry.
    EXPECT_EQ(count("txtTDS_Change(1)"), 3);
    EXPECT_EQ(count("txtTDS_KeyDown(1,51,0)"), 1); // "3"
    QTest::keyClick(box, Qt::Key_Return);
    // Qt's own code for Return is 0x01000004, so the 13 shows that the handler gets a translated
    // key code, not Qt's.
    EXPECT_EQ(count("txtTDS_KeyDown(1,13,0)"), 1);
}

TEST_F(HostInput, LockedBoxesRefuseTyping) {
    auto* box = widgetOf<QLineEdit>(services, form.txtPassQty);
    QTest::keyClicks(box, "2");
    EXPECT_EQ(form.txtPassQty.text(), "1");
    // The model and the widget are checked apart: a box that showed the typed 2 over an unchanged
    // model would pass the line above.
    EXPECT_EQ(box->text(), "1");
}

TEST_F(HostInput, ClicksReachButtonsCheckBoxesAndOptions) {
    QTest::mouseClick(widgetOf<QPushButton>(services, form.cmdPJT[1]), Qt::LeftButton);
    EXPECT_EQ(count("cmdPJT_Click(1)"), 1);

    auto* check = widgetOf<QCheckBox>(services, form.chkIonAnalysis);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(form.chkIonAnalysis.isChecked());
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(count("chkIonAnalysis_Click"), 1);

    QTest::mouseClick(widgetOf<QRadioButton>(services, form.optFeed[1]), Qt::LeftButton);
    EXPECT_TRUE(form.optFeed[1].value());
    EXPECT_FALSE(form.optFeed[0].value());
    // Picking one option has to clear its neighbour on screen as well as in the model.
    EXPECT_FALSE(widgetOf<QRadioButton>(services, form.optFeed[0])->isChecked());
    EXPECT_EQ(count("optFeed_Click(1)"), 1);

    // A disabled button takes no click.
    form.cmdPJT[0].setEnabled(false);
    QTest::mouseClick(widgetOf<QPushButton>(services, form.cmdPJT[0]), Qt::LeftButton);
    EXPECT_EQ(count("cmdPJT_Click(0)"), 0);
}

TEST_F(HostInput, ListPicksTabSwitchesArrowsAndMenus) {
    auto* combo = widgetOf<QComboBox>(services, form.cboUnit);
    combo->setFocus();
    // On a closed combo box the Down key moves to the next entry without opening the list.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(form.cboUnit.listIndex(), 1);
    EXPECT_EQ(count("cboUnit_Click GPM"), 1);
    // A choice made without the list says so first, while the box still holds the entry shown before.
    EXPECT_EQ(count("cboUnit_DropDown m3/hr"), 1);
    // The box now holds GPM, so this opening logs a different string from the one counted above
    // and the two cannot be confused.
    combo->showPopup();
    EXPECT_EQ(count("cboUnit_DropDown GPM"), 1);
    combo->hidePopup();

    auto* tabs = window->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(form.sstIF.tab(), 2);
    // The argument is the tab that was left, 0, not the tab 2 just clicked.
    EXPECT_EQ(count("sstIF_Click(0)"), 1);

    // A handler that turns the tab back (as the Scaling tab does without an ion analysis) is what the tab
    // bar shows.
    form.sstIF.onTabClick = [this](int previous) {
        // Turns back from tab 1 alone. The click goes from 2 to 1, previous is 2, and setting 2
        // again no longer meets the condition, so the handler cannot keep turning tabs.
        if (form.sstIF.tab() == 1) form.sstIF.setTab(previous);
    };
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form.sstIF.tab(), 2);
    EXPECT_EQ(tabs->currentIndex(), 2);

    // The handler set above is still in place, but it lets tab 0 through.
    form.sstIF.setTab(0);
    auto arrows = widgetOf<QWidget>(services, form.udcPass)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(count("udcPass_UpClick"), 1);
    EXPECT_EQ(form.udcPass.value(), 2);

    QAction* exit = nullptr;
    // QAction::text() keeps the mnemonic's ampersand, so the search text must contain it too.
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == "E&xit") exit = a;
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_EQ(count("mnuExit_Click"), 1);
}

TEST_F(HostInput, RefusedValidationKeepsTheFocusInTheBox) {
    auto* first = widgetOf<QLineEdit>(services, form.txtTDS[0]);
    auto* second = widgetOf<QLineEdit>(services, form.txtTDS[1]);
    first->setFocus();
    ASSERT_EQ(form.activeControl(), &form.txtTDS[0]);
    form.rejectTds = true;
    // Emptied after the first box has taken the focus, because the check below compares the
    // complete log and not a count.
    form.calls.clear();
    second->setFocus();
    EXPECT_EQ(form.activeControl(), &form.txtTDS[0]);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // The refused move logs the validation and nothing else: no LostFocus for the first box and no
    // call from the second.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"txtTDS_Validate(0)"}));

    // A click on a button after a refused entry does not press it.
    auto* save = widgetOf<QPushButton>(services, form.cmdPJT[0]);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(count("cmdPJT_Click(0)"), 0);
    EXPECT_EQ(QApplication::focusWidget(), first);

    form.rejectTds = false;
    second->setFocus();
    EXPECT_EQ(form.activeControl(), &form.txtTDS[1]);
    // Counts since the log was cleared, so the two refused attempts added no LostFocus; the single
    // one comes from the move that was accepted.
    EXPECT_EQ(count("txtTDS_LostFocus(0)"), 1);
}

TEST_F(HostInput, CtrlAInTheCaseNoteSelectsAllThroughTheKeyHandler) {
    auto* note = widgetOf<QPlainTextEdit>(services, form.txtCaseInfo);
    note->setFocus();
    QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
    // "case note" is 4 + 1 + 4 = 9 characters, so the model's selection spans the whole text.
    EXPECT_EQ(form.txtCaseInfo.selLength(), 9);
    EXPECT_EQ(note->textCursor().selectedText(), "case note");
    QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); // not the select-all key
    EXPECT_EQ(form.txtCaseInfo.text(), "case note");
}

// Tab in the multi-line case note moves on to the next control in the tab order instead of typing a tab
// character, and Shift+Tab comes back, as in every form.
TEST_F(HostInput, TabAndShiftTabLeaveTheMultiLineNote) {
    auto* note = widgetOf<QPlainTextEdit>(services, form.txtCaseInfo);
    auto* next = widgetOf<QComboBox>(services, form.cboUnit);
    note->setFocus();
    ASSERT_EQ(form.activeControl(), &form.txtCaseInfo);
    QTest::keyClick(note, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(form.activeControl(), &form.cboUnit);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), note);
    EXPECT_EQ(form.activeControl(), &form.txtCaseInfo);
    QTest::keyClick(note, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), note);
    EXPECT_EQ(form.txtCaseInfo.text(), "case note");
}

// A borderless window moved by its own mouse handlers, as the warnings window is.
class DragWindow : public Form {
public:
    DragWindow() : Form("frmResWarning") {}

protected:
    void design() override {
        setBorderStyle(FormBorderStyle::None);
        setStartUpPosition(StartUpPosition::Manual);
        move(1500, 1500, 8640, 3890);
        setBackColor(Color::rgb(255, 192, 192));
    }
    // Remembers where inside the window the press fell; the moves are measured from this point.
    void Form_MouseDown(MouseButton, int, Twips x, Twips y) override {
        dragging_ = true;
        x_ = x;
        y_ = y;
    }
    // The position is relative to the window, so x_ and y_ stay as they were pressed: once the
    // window has followed the pointer, the pointer is over the same point again and the next
    // difference is the new movement alone.
    void Form_MouseMove(MouseButton, int, Twips x, Twips y) override {
        if (!dragging_) return;
        setTop(top() + (y - y_));
        setLeft(left() + (x - x_));
    }
    void Form_MouseUp(MouseButton, int, Twips, Twips) override { dragging_ = false; }

private:
    bool dragging_ = false;
    Twips x_ = 0;
    Twips y_ = 0;
};

TEST_F(HostInput, ABorderlessWindowIsDraggedByItsMouseHandlers) {
    DragWindow drag;
    drag.show();
    settle();
    platform::qt::FormWindow* dragWindow = windowOf(services, drag);
    ASSERT_NE(dragWindow, nullptr);
    EXPECT_TRUE(dragWindow->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QPoint before = dragWindow->pos();
    QWidget* canvas = dragWindow->canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    // A move has no button of its own, hence NoButton, while the held left button goes into the
    // button state that follows.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), canvas->mapToGlobal(QPointF(40, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(40, 30));
    const platform::qt::Units& units = services.host().units();
    // From (10,10) to (40,30) is 30 pixels across and 20 down. The comparison is in pixels because
    // the model keeps its place in twips.
    EXPECT_EQ(units.px(drag.left()), units.px(1500) + 30);
    EXPECT_EQ(units.px(drag.top()), units.px(1500) + 20);
    EXPECT_EQ(dragWindow->pos(), before + QPoint(30, 20));
    drag.unload();
    settle();
}

// A control takes the mouse itself, whether or not it handles it: dragging a title of the warnings
// window leaves the window where it is, and a press on a label in a frame is not the frame's.
class TitledDragWindow : public DragWindow {
public:
    TitledDragWindow() {
        framBox.onMouseDown = [this](MouseButton, int, Twips, Twips) { ++framePresses; };
    }
    Label lblTitle{this, "lblTitle"};
    Frame framBox{this, "framBox"};
    Label lblInBox{this, "lblInBox"};
    int framePresses = 0;

protected:
    void design() override {
        // The base design comes first, so this window keeps the borderless style and the place of
        // the one dragged above.
        DragWindow::design();
        lblTitle.setCaption("Calculation errors");
        lblTitle.move(360, 270, 2000, 300);
        framBox.move(360, 900, 3000, 1500);
        lblInBox.setContainer(&framBox);
        lblInBox.setCaption("inside");
        lblInBox.move(300, 400, 1500, 300);
    }
};

TEST_F(HostInput, APressOnALabelReachesNeitherTheWindowNorTheFrameItStandsIn) {
    TitledDragWindow drag;
    drag.show();
    settle();
    platform::qt::FormWindow* dragWindow = windowOf(services, drag);
    ASSERT_NE(dragWindow, nullptr);
    for (const Label* label : {&drag.lblTitle, &drag.lblInBox}) {
        QWidget* widget = dragWindow->viewOf(*label)->widget();
        const QPoint before = dragWindow->pos();
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        // From (5,5) to (35,25) is the same 30 by 20 pixel drag that moves the plain window, so a
        // window that stays put shows that the label kept the mouse.
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 25), widget->mapToGlobal(QPointF(35, 25)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(35, 25));
        settle();
        EXPECT_EQ(dragWindow->pos(), before) << label->name();
    }
    EXPECT_EQ(drag.framePresses, 0);
    drag.unload();
    settle();
}

TEST_F(HostInput, ModalShowReturnsWhenTheWindowIsHidden) {
    DragWindow dialog;
    bool ranModal = false;
    // Set before the modal show, which does not return until the window is hidden; the timer fires
    // inside that call and the state is read there, while the window is still up.
    QTimer::singleShot(50, [&] {
        ranModal = dialog.isShownModal() && windowOf(services, dialog) != nullptr &&
                   windowOf(services, dialog)->isModal();
        dialog.hide();
    });
    dialog.show(ShowMode::Modal);
    EXPECT_TRUE(ranModal);
    EXPECT_FALSE(dialog.visible());
    // Hiding ends the modal call but leaves the form loaded, so it still has to be unloaded.
    EXPECT_TRUE(dialog.isLoaded());
    dialog.unload();
    settle();
}

TEST_F(HostInput, TheCloseBoxAsksTheFormAndTheWindowGoesWithIt) {
    DragWindow dialog;
    dialog.show();
    settle();
    // A QPointer turns null when its object is destroyed, which lets the test ask about the window
    // after it has gone.
    QPointer<platform::qt::FormWindow> shown = windowOf(services, dialog);
    ASSERT_FALSE(shown.isNull());
    shown->close();
    settle();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(shown.isNull());
}

// A window object that goes away while shown, with the focus in one of its boxes: the host lets go of
// the window before the controls are gone (no focus move or paint reaches a destroyed control).
TEST_F(HostInput, DestroyingAShownWindowWithTheFocusInABoxLetsGoOfItsWindow) {
    // Held by pointer so that the form can be destroyed in the middle of the test, not at the end
    // of its scope.
    auto other = std::make_unique<SampleForm>();
    other->show();
    settle();
    QPointer<platform::qt::FormWindow> shown = windowOf(services, *other);
    ASSERT_FALSE(shown.isNull());
    QApplication::setActiveWindow(shown);
    widgetOf<QLineEdit>(services, other->txtTDS[1])->setFocus();
    settle();
    // Destroyed with no unload or hide before it, so letting go of the window is left to the
    // destruction itself.
    other.reset();
    settle();
    EXPECT_TRUE(shown.isNull());
    widgetOf<QLineEdit>(services, form.txtTDS[0])->setFocus(); // focus moves on in the windows left
    settle();
}

} // namespace
} // namespace veldra_test
