// The updater window: its design, the waits and timers, the speed display and the drag.
#include "updater/frmMain.h"

#include <algorithm>
#include <utility>

namespace updater {

using namespace platform::forms;

namespace {

const Color kWhite = Color::rgb(255, 255, 255);

void placeLabel(Label& label, Twips left, Twips top, Twips width, Twips height, std::string caption) {
    label.move(left, top, width, height);
    label.setCaption(std::move(caption));
    label.setForeColor(kWhite);
    label.setBackStyle(BackStyle::Transparent);
}

} // namespace

frmMain::frmMain(UpdaterHost& host, HttpTransfer& transfer, UpdaterConfig config)
    : Form("frmMain"), host_(host), transfer_(transfer), config_(std::move(config)) {
    lbTitleBar.onMouseDown = [this](MouseButton b, int s, Twips x, Twips y) {
        lbTitleBar_MouseDown(b, s, x, y);
    };
    lbTitleBar.onMouseMove = [this](MouseButton b, int s, Twips x, Twips y) {
        lbTitleBar_MouseMove(b, s, x, y);
    };
    lbTitleBar.onMouseUp = [this](MouseButton b, int s, Twips x, Twips y) { lbTitleBar_MouseUp(b, s, x, y); };
}

void frmMain::design() {
    setCaption("ZOK UPDATE LOADER");
    setBorderStyle(FormBorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(StartUpPosition::Manual);
    move(0, 0, 3360, 1065);
    // The window's background picture: a plain deep blue behind the white texts.
    setBackColor(Color::rgb(22, 48, 92));
    Font font;
    font.name = "Verdana";
    font.sizePoints = 6.75;
    setFont(font);

    placeLabel(lbTitle, 90, 105, 2250, 180, "VELDRA AUTO UPDATER");
    lbTitle.setAutoSize(true);
    placeLabel(lbCount, 75, 375, 810, 165, "0 / 0");
    placeLabel(lbSpeed, 1080, 375, 2205, 165, "DN SPEED : 0 KB/s");
    lbSpeed.setAlignment(Alignment::Right);
    shapBorder.move(75, 600, 3210, 135);
    shapBorder.setBorderColor(Color::system(SystemColor::ButtonFace));
    picProgress.move(90, 615, 0, 105);
    picProgress.setBorderStyle(BorderStyle::None);
    // The bar's fill picture: a bright blue that reads well on the background.
    picProgress.setBackColor(Color::rgb(90, 175, 255));
    placeLabel(lbMessage, 75, 810, 3195, 180, "");
    Font messageFont;
    messageFont.name = "굴림";
    messageFont.sizePoints = 8.25;
    lbMessage.setFont(messageFont);
    lstUpdateList.move(3390, 60, 1320, 960);
    placeLabel(lbTitleBar, 0, 0, 3360, 1065, "");
    // Above everything else, so that a press anywhere on the window starts the drag.
    lbTitleBar.zOrder(0);
}

void frmMain::Form_Load() {
    runUpdate();
}

void frmMain::Delay(std::int32_t lngMili) {
    tmrDelay.intervalMs = std::max<std::int32_t>(lngMili, 0);
    tmrDelay.dueMs = host_.elapsedMs() + tmrDelay.intervalMs;
    tmrDelay.enabled = true;
    while (tmrDelay.enabled) {
        const std::int64_t left = tmrDelay.dueMs - host_.elapsedMs();
        letEventsThrough(static_cast<int>(std::clamp<std::int64_t>(left, 0, 50)));
    }
}

void frmMain::letEventsThrough(int maxWaitMs) {
    host_.waitForEvents(maxWaitMs);
    const std::int64_t now = host_.elapsedMs();
    if (tmrSpeed.enabled && now >= tmrSpeed.dueMs) {
        // One tick however long the wait was: the display shows a rate per half second.
        tmrSpeed.dueMs = now + tmrSpeed.intervalMs;
        tmrSpeed_Timer();
    }
    if (tmrDelay.enabled && now >= tmrDelay.dueMs) tmrDelay_Timer();
}

void frmMain::setSpeedTimer(bool on) {
    if (on && !tmrSpeed.enabled) tmrSpeed.dueMs = host_.elapsedMs() + tmrSpeed.intervalMs;
    tmrSpeed.enabled = on;
}

void frmMain::tmrDelay_Timer() {
    tmrDelay.enabled = false;
}

void frmMain::tmrSpeed_Timer() {
    // Twice the whole kilobytes of one half second; a new download starts its count at 0 again, and its
    // first tick then shows 0 rather than a negative rate.
    const std::int64_t rate = 2 * ((transferReceived - lastSpeedCount_) / 1024);
    lbSpeed.setCaption("DN SPEED : " + std::to_string(std::max<std::int64_t>(rate, 0)) + " KB/s");
    lastSpeedCount_ = transferReceived;
}

void frmMain::lbTitleBar_MouseDown(MouseButton, int, Twips x, Twips y) {
    dragging_ = true;
    dragX_ = x;
    dragY_ = y;
}

void frmMain::lbTitleBar_MouseMove(MouseButton button, int, Twips x, Twips y) {
    if (!dragging_ || button == MouseButton::None) return;
    move(left() + x - dragX_, top() + y - dragY_);
}

void frmMain::lbTitleBar_MouseUp(MouseButton, int, Twips, Twips) {
    if (!dragging_) return;
    dragging_ = false;
    keepOnScreen();
}

void frmMain::keepOnScreen() {
    const Twips maxTop = host_.screenHeight() - height();
    const Twips maxLeft = host_.screenWidth() - width();
    Twips newTop = top();
    Twips newLeft = left();
    if (newTop < 0) newTop = 0;
    if (newTop > maxTop) newTop = maxTop;
    if (newLeft < 0) newLeft = 0;
    if (newLeft > maxLeft) newLeft = maxLeft;
    if (newTop != top() || newLeft != left()) move(newLeft, newTop);
}

} // namespace updater
