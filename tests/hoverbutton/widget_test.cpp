// The Qt window of a MyButton: it shows the control's surface inside its region, follows the pointer,
// and turns clicks, Space, access keys and arrows into the control's behaviour.
#include "scripted_host.h"

#include "hoverbutton/qt/my_button_widget.h"
#include "hoverbutton/registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace lumbra_test {
namespace {

using lumbra::MyButtonWidget;

// Gives each test a shown window with two neighbouring buttons made through the registered class
// factory, and notes in clicks which button raised each click.
class Widget : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come first: both the class id lookup and the factory below find
        // nothing without it. A failed ASSERT here also keeps the test body from running.
        ASSERT_EQ(DllRegisterServer(), lumbra::kOk);
        const lumbra::Guid classId = *lumbra::classIdFromProgId(lumbra::kProgId);
        ASSERT_EQ(DllGetClassObject(&classId, &factory), lumbra::kOk);
        window = std::make_unique<QWidget>();
        window->resize(300, 100);
        first = add("&Select", 10);
        second = add("Now E&xit Program", 110);
        window->show();
        // Focus and access keys work only in an active window, so it is activated before any test
        // sends keys.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // Deletes both buttons along with their parent, while the class is still registered and
        // clicks, which their handlers write to, still exists.
        window.reset();
        DllUnregisterServer();
    }

    // The window owns the returned button, so callers must not delete it. With a width of 90, the
    // buttons span x 10 to 99 and 110 to 199 and do not overlap.
    MyButtonWidget* add(const char* caption, int left) {
        auto* widget = new MyButtonWidget(*factory, window.get());
        MemoryBag bag;
        // The lower-case keys work because MemoryBag matches in any letter case. There is no entry
        // for Hover, so the hover test relies on the value that ReadProperties uses for a missing
        // key.
        bag.entries = {{"btype", std::int32_t{3}}, {"prelit", true}, {"tx", std::string(caption)}};
        widget->control().ReadProperties(bag);
        widget->control().onClick = [this, widget] { clicks.push_back(widget); };
        widget->setGeometry(left, 10, 90, 30);
        return widget;
    }
    // Delivers the move straight to the widget and returns once it is handled. The real pointer
    // stays where it is, so a leave has to be sent separately.
    static void move(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    int clicksOf(const MyButtonWidget* widget) const {
        return static_cast<int>(std::count(clicks.begin(), clicks.end(), widget));
    }

    const lumbra::ClassFactory* factory = nullptr;
    std::unique_ptr<QWidget> window;
    MyButtonWidget* first = nullptr;
    MyButtonWidget* second = nullptr;
    std::vector<const MyButtonWidget*> clicks;
};

TEST_F(Widget, ShowsTheSurfaceInsideTheRegion) {
    const QImage shown = first->grab().toImage();
    const lumbra::Raster& surface = first->control().surface();
    ASSERT_EQ(surface.width(), 90);
    // Two points inside, one on the left edge, and the bottom right pixel, which the region cuts
    // but the surface still has.
    for (const QPoint p : {QPoint(10, 15), QPoint(45, 5), QPoint(0, 15), QPoint(89, 29)}) {
        const QColor c = shown.pixelColor(p);
        EXPECT_EQ(lumbra::rgb(c.red(), c.green(), c.blue()), surface.pixel(p.x(), p.y()))
            << p.x() << "," << p.y();
    }
    EXPECT_FALSE(first->mask().contains(QPoint(0, 0)));
    // In a 90 by 30 button this is the second pixel from the right in the last row, one of the
    // three that look 3 cuts from that corner.
    EXPECT_FALSE(first->mask().contains(QPoint(88, 29)));
    EXPECT_TRUE(first->mask().contains(QPoint(45, 15)));
}

TEST_F(Widget, HoverTakesTheCaptureAndLeavingGivesItBack) {
    move(first, QPoint(45, 15));
    EXPECT_EQ(first->control().state(), 1);
    EXPECT_EQ(MyButtonWidget::captureHolder(), first);
    // Straight onto the neighbour: the leave ends the first one's hover before the second's begins.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(first, &leave);
    move(second, QPoint(45, 15));
    EXPECT_EQ(first->control().state(), 0);
    EXPECT_EQ(second->control().state(), 1);
    EXPECT_EQ(MyButtonWidget::captureHolder(), second);
    second->hide(); // a hidden button comes back normal
    EXPECT_EQ(second->control().state(), 0);
    EXPECT_EQ(MyButtonWidget::captureHolder(), nullptr);
}

TEST_F(Widget, LeftClickClicksOnceRightClickNever) {
    QTest::mouseClick(first, Qt::RightButton, {}, QPoint(45, 15));
    EXPECT_EQ(clicksOf(first), 0);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(45, 15));
    EXPECT_EQ(clicksOf(first), 1);
    // Released outside: no click.
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(45, 15));
    // x 200 lies beyond the button's width of 90. The release still goes to the button that was
    // pressed, which has to notice that the pointer has left it.
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(200, 15));
    EXPECT_EQ(clicksOf(first), 1);
}

TEST_F(Widget, SpaceClicksOnceAfterTheShortPause) {
    first->setFocus();
    QTest::keyPress(first, Qt::Key_Space);
    // The pressed look appears at once, but the click waits for the timer, so the count is still 0
    // right after the key is released.
    EXPECT_EQ(first->control().state(), 2);
    QTest::keyRelease(first, Qt::Key_Space);
    EXPECT_EQ(clicksOf(first), 0);
    // The pause is a timer: wait for its click, however late a loaded machine runs it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clicks.empty(); }, 5000));
    EXPECT_EQ(clicksOf(first), 1);
}

TEST_F(Widget, AccessKeysClickTheirButtonOnlyWhileItIsShownAndEnabled) {
    // The key goes to the window and not to a button: the X marked in the second caption must find
    // its button without the focus.
    QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clicks.empty(); }, 5000));
    EXPECT_EQ(clicksOf(second), 1);
    EXPECT_EQ(clicksOf(first), 0);

    second->control().setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    first->hide();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    // A click would come late, through a timer, so its absence shows only after a fixed wait. The
    // counts then still hold the single click from the first part.
    QTest::qWait(300);
    EXPECT_EQ(clicksOf(second), 1);
    EXPECT_EQ(clicksOf(first), 0);
}

TEST_F(Widget, ArrowsMoveTheFocus) {
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Right);
    // Handles queued events first, so that a focus move that is still pending is done before the
    // check.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// Every key raises KeyDown and KeyUp with the desktop's key code, and every character key KeyPress with its
// character; keys without a character raise no KeyPress.
TEST_F(Widget, EveryKeyRaisesKeyDownAndKeyUpAndEveryCharacterKeyPress) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
        std::int16_t shift;
        std::int16_t character; // 0: none
    };
    // Codes name keys, not characters: the comma key has code 188 but character 44, and A has code
    // 65 with or without Shift. Return, Escape and Backspace count as character keys, with
    // characters 13, 27 and 8.
    const Key keys[] = {
        {Qt::Key_A, Qt::NoModifier, 65, 0, 'a'},      {Qt::Key_A, Qt::ShiftModifier, 65, 1, 'A'},
        {Qt::Key_5, Qt::NoModifier, 53, 0, '5'},      {Qt::Key_F2, Qt::NoModifier, 113, 0, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0, 0},   {Qt::Key_Home, Qt::NoModifier, 36, 0, 0},
        {Qt::Key_Comma, Qt::NoModifier, 188, 0, ','}, {Qt::Key_Minus, Qt::NoModifier, 189, 0, '-'},
        {Qt::Key_Return, Qt::NoModifier, 13, 0, 13},  {Qt::Key_Escape, Qt::NoModifier, 27, 0, 27},
        {Qt::Key_Backspace, Qt::NoModifier, 8, 0, 8}, {Qt::Key_CapsLock, Qt::NoModifier, 20, 0, 0},
        {Qt::Key_Insert, Qt::NoModifier, 45, 0, 0},   {Qt::Key_PageDown, Qt::NoModifier, 34, 0, 0},
    };
    std::vector<std::string> raised;
    lumbra::MyButton& control = first->control();
    control.onKeyDown = [&](std::int16_t& code, std::int16_t& shift) {
        raised.push_back("down " + std::to_string(code) + " " + std::to_string(shift));
    };
    control.onKeyPress = [&](std::int16_t& character) {
        raised.push_back("press " + std::to_string(character));
    };
    control.onKeyUp = [&](std::int16_t& code, std::int16_t& shift) {
        raised.push_back("up " + std::to_string(code) + " " + std::to_string(shift));
    };
    first->setFocus();
    for (const Key& k : keys) {
        SCOPED_TRACE(k.code);
        raised.clear();
        // Control characters are sent with empty text, so the widget has to derive 13, 27 and 8
        // from the key itself.
        const QString text = k.character >= 32 ? QString(QChar(k.character)) : QString();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, text);
        QApplication::sendEvent(first, &press);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, text);
        QApplication::sendEvent(first, &release);
        // The order matters too: for Shift+A the list must be "down 65 1", "press 65", "up 65 1".
        std::vector<std::string> expected{"down " + std::to_string(k.code) + " " + std::to_string(k.shift)};
        if (k.character != 0) expected.push_back("press " + std::to_string(k.character));
        expected.push_back("up " + std::to_string(k.code) + " " + std::to_string(k.shift));
        EXPECT_EQ(raised, expected);
    }
}

} // namespace
} // namespace lumbra_test
