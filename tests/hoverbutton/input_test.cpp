// Hover tracking, bold caption and growth, press and release, which clicks raise Click, the keyboard
// click of Space and the access key, the arrow keys, resizing, and a handler that ends the control.
#include "scripted_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumbra_test {
namespace {

using lumbra::MyButton;

// An XP-chrome control of the program's kind on a 20 x 10 window, recording its events.
struct Button : Shown {
    std::vector<std::string> events;

    explicit Button(bool hoverBold = true) {
        host.log = &events;
        button.setButtonType(3);
        button.setColorScheme(1);
        button.setHover(true);
        button.setHoverFontBold(hoverBold);
        button.setCaption("&Save");
        button.onClick = [this] { events.push_back("Click"); };
        auto mouse = [this](const char* name) {
            return [this, name](std::int16_t& b, std::int16_t& s, float& x, float& y) {
                events.push_back(std::string(name) + "(" + std::to_string(b) + "," + std::to_string(s) + "," +
                                 std::to_string(int(x)) + "," + std::to_string(int(y)) + ")");
            };
        };
        button.onMouseDown = mouse("MouseDown");
        button.onMouseUp = mouse("MouseUp");
        button.onKeyDown = [this](std::int16_t& code, std::int16_t&) {
            events.push_back("KeyDown(" + std::to_string(code) + ")");
        };
        clearRecords();
    }
    int clicks() const { return static_cast<int>(std::count(events.begin(), events.end(), "Click")); }
    // The window's click: press and release over it.
    void click(std::int16_t mouseButton) {
        button.MouseDown(mouseButton, 0, 5, 5);
        button.MouseUp(mouseButton, 0, 5, 5);
        button.ClickNotified();
    }
};

TEST(Hover, EnteringDrawsTheHoverLookWithABoldCaptionAndLeavesTheFontAsItWas) {
    Button b;
    b.moveTo(5, 5);
    EXPECT_TRUE(b.host.capture);
    EXPECT_TRUE(b.button.over());
    EXPECT_EQ(b.button.state(), 1);
    ASSERT_EQ(b.host.texts.size(), 1u);
    EXPECT_TRUE(b.host.texts[0].bold);
    EXPECT_FALSE(b.host.bold);
    // Moving on inside draws nothing more; a forced redraw (a focus change) uses the control's font.
    b.moveTo(6, 6);
    EXPECT_EQ(b.host.texts.size(), 1u);
    b.button.GotFocus();
    EXPECT_EQ(b.button.state(), 1);
    EXPECT_FALSE(b.host.texts.back().bold);
}

TEST(Hover, ABoldFontStaysBoldAndHoverOffChangesNothing) {
    Button bold(false);
    bold.button.setFont({"Verdana", 9, true});
    bold.clearRecords();
    bold.moveTo(5, 5);
    ASSERT_FALSE(bold.host.texts.empty());
    EXPECT_TRUE(bold.host.texts.back().bold);
    EXPECT_TRUE(bold.host.bold);

    Button off;
    off.button.setHover(false);
    off.clearRecords();
    off.moveTo(5, 5);
    EXPECT_TRUE(off.host.refreshedStates.empty());
    EXPECT_EQ(off.button.state(), 0);
    EXPECT_FALSE(off.host.bold);
}

TEST(Hover, TheTopRowAndLeftColumnAndTheFarEdgesAreOutside) {
    const std::pair<float, float> outside[] = {{0, 5}, {5, 0}, {20, 5}, {5, 10}, {-3, -3}};
    for (const auto& [x, y] : outside) {
        Button b;
        b.moveTo(5, 5);
        b.clearRecords();
        b.moveTo(x, y);
        EXPECT_FALSE(b.button.over()) << x << "," << y;
        EXPECT_FALSE(b.host.capture) << x << "," << y;
        EXPECT_EQ(b.host.refreshedStates, std::vector<int>{0}) << x << "," << y;
    }
}

TEST(Hover, GrowsByExactlyTenPerCentOnceAndGetsItsExactWidthBack) {
    Button b;
    b.button.setHoverResize(true);
    b.host.resizes = &b.button;
    b.clearRecords();
    b.moveTo(5, 5);
    EXPECT_EQ(b.host.width, 1870.0);
    EXPECT_EQ(b.button.savedWidth(), 1700);
    // The resize the growth caused rebuilt the region but drew no normal look over the hover look.
    EXPECT_EQ(b.host.regionsSet, 2);
    EXPECT_EQ(b.host.refreshedStates, std::vector<int>{1});
    b.moveTo(7, 7);
    EXPECT_EQ(b.host.width, 1870.0);
    b.moveTo(5, 0);
    EXPECT_EQ(b.host.width, 1700.0);
    EXPECT_EQ(b.button.savedWidth(), 0);
    b.moveTo(5, 5);
    EXPECT_EQ(b.host.width, 1870.0);
    EXPECT_EQ(b.host.widthsSet, (std::vector<double>{1870, 1700, 1870}));
}

TEST(Hover, EnteringWithAButtonHeldShowsNoHoverLook) {
    Button b;
    std::int16_t held = 1;
    b.moveTo(5, 5, held);
    EXPECT_TRUE(b.button.over());
    EXPECT_EQ(b.button.state(), 0);
}

TEST(Mouse, LeftPressShowsPressedReleaseNormalThenTheNextMoveHoverAgain) {
    Button b;
    b.moveTo(5, 5);
    b.click(1);
    EXPECT_EQ(b.events, (std::vector<std::string>{"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click"}));
    EXPECT_EQ(b.host.refreshedStates, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(b.button.over());
    EXPECT_TRUE(b.host.capture); // a press keeps the capture
    b.moveTo(6, 6);
    EXPECT_EQ(b.button.state(), 1);
}

TEST(Mouse, OnlyTheLeftButtonClicksAndARightPressBlocksTheAccessKeyUntilTheNextLeftPress) {
    Button b;
    b.click(2);
    EXPECT_EQ(b.events, (std::vector<std::string>{"MouseDown(2,0,5,5)", "MouseUp(2,0,5,5)"}));
    EXPECT_TRUE(b.host.refreshedStates.empty()); // no pressed look
    b.button.AccessKeyPress();
    b.host.runTimers();
    EXPECT_EQ(b.clicks(), 0);

    b.click(4); // the middle button shows the pressed look but does not click
    EXPECT_EQ(b.host.refreshedStates, (std::vector<int>{2, 0}));
    EXPECT_EQ(b.clicks(), 0);

    b.click(1);
    EXPECT_EQ(b.clicks(), 1);
    b.button.AccessKeyPress();
    b.host.runTimers();
    EXPECT_EQ(b.clicks(), 2);
}

TEST(Mouse, ADisabledControlRaisesNoClick) {
    Button b;
    b.button.setEnabled(false);
    b.click(1);
    EXPECT_EQ(b.clicks(), 0);
}

TEST(Mouse, TheSecondPressOfADoubleClickPressesWithoutAClick) {
    Button b;
    b.click(1);
    b.events.clear();
    b.button.DblClickNotified();
    EXPECT_EQ(b.events, std::vector<std::string>{"MouseDown(1,1,1,1)"});
    EXPECT_EQ(b.button.state(), 2);
}

TEST(Keyboard, TheAccessKeyClicksOnceAfterThePauseThenShowsHoverOrNormal) {
    for (bool over : {true, false}) {
        Button b;
        if (over) b.moveTo(5, 5);
        b.clearRecords();
        b.button.AccessKeyPress();
        EXPECT_TRUE(b.button.keyClickPending());
        EXPECT_EQ(b.clicks(), 0);
        ASSERT_EQ(b.host.timers.size(), 1u);
        b.host.runTimers();
        EXPECT_FALSE(b.button.keyClickPending());
        EXPECT_EQ(b.clicks(), 1);
        EXPECT_EQ(b.button.state(), over ? 1 : 0);
    }
}

TEST(Keyboard, SpaceClicksOnceAtKeyDownAndItsReleaseOnlyShowsTheRelease) {
    Button b;
    b.click(2); // a right press before does not block Space
    b.events.clear();
    b.clearRecords();
    b.button.KeyDown(32, 0);
    EXPECT_EQ(b.button.state(), 2);
    b.button.KeyDown(32, 0, true); // auto-repeat
    EXPECT_EQ(b.host.timers.size(), 1u);
    b.button.KeyUp(32, 0); // released during the pause
    EXPECT_EQ(b.button.state(), 0);
    EXPECT_EQ(b.clicks(), 0);
    b.host.runTimers();
    EXPECT_EQ(b.events, (std::vector<std::string>{"MouseDown(1,1,1,1)", "KeyDown(32)", "KeyDown(32)",
                                                  "MouseUp(1,1,1,1)", "Click"}));
    EXPECT_EQ(b.button.lastButton(), 1);
}

TEST(Keyboard, ArrowsMoveTheFocusBeforeKeyDownIsRaised) {
    Button b;
    for (std::int16_t key : {37, 38, 39, 40, 65})
        b.button.KeyDown(key, 1);
    EXPECT_EQ(b.events,
              (std::vector<std::string>{"Shift+Tab", "KeyDown(37)", "Shift+Tab", "KeyDown(38)", "Tab",
                                        "KeyDown(39)", "Tab", "KeyDown(40)", "KeyDown(65)"}));
}

TEST(Resize, EveryResizeRebuildsTheRegionAndTheRectangles) {
    Button b;
    const int before = b.host.regionsSet;
    // The window was sized as look 2; the looks set since take their corners only at the next resize.
    b.button.setButtonType(1);
    EXPECT_EQ(b.host.region, lumbra::MakeRegion(2, 20, 10));
    b.resize(30, 12);
    EXPECT_EQ(b.host.regionsSet, before + 1);
    EXPECT_EQ(b.host.region, lumbra::MakeRegion(1, 30, 12));
    EXPECT_EQ(b.button.surface().width(), 30);
    EXPECT_EQ(b.host.texts.back().rect, (lumbra::Rect{0, 0, 30, 12}));
    // While the pointer is over the control a resize keeps the hover look.
    b.moveTo(5, 5);
    b.clearRecords();
    b.resize(24, 12);
    EXPECT_TRUE(b.host.refreshedStates.empty());
    EXPECT_EQ(b.button.state(), 1);
}

TEST(Lifetime, AClickHandlerMayEndTheControl) {
    auto host = std::make_unique<ScriptedHost>();
    auto control = std::make_unique<MyButton>(*host);
    control->setButtonType(3);
    host->pixelsWide = 20;
    host->pixelsHigh = 10;
    control->Resize();
    control->onClick = [&control] { control.reset(); };
    control->AccessKeyPress();
    host->runTimers(); // the click ends the control: nothing after it may touch it
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(MyButton::instanceCount(), 0);
}

} // namespace
} // namespace lumbra_test
