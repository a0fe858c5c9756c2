// The updater's only window: a small borderless panel with the status and counter texts, the progress
// bar and the download speed. Loading it runs the whole update run (frmMain_run.cpp); the window can be
// dragged by its whole surface and is kept on the screen.
#pragma once

#include "platform/forms/forms.h"
#include "updater/http_transfer.h"
#include "updater/modMain.h"
#include "updater/updater_config.h"
#include "updater/updater_host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace updater {

// A timer the window runs itself from the host's clock while the run lets events through: the run is
// one long handler, so the desktop's own timers would only tick inside its waits anyway, and a hidden
// window (the no-update ending waits too) has none.
struct PolledTimer {
    bool enabled = false;
    int intervalMs = 0;
    std::int64_t dueMs = 0;
};

// How the run ended: which program it started, if any.
enum class RunEnding : std::uint8_t { NotRun, DesignProgram, NewUpdater, Nothing };

class frmMain : public platform::forms::Form {
public:
    frmMain(UpdaterHost& host, HttpTransfer& transfer, UpdaterConfig config);

    platform::forms::Label lbTitleBar{this, "lbTitleBar"};
    platform::forms::Label lbTitle{this, "lbTitle"};
    platform::forms::Label lbCount{this, "lbCount"};
    platform::forms::Label lbSpeed{this, "lbSpeed"};
    platform::forms::Shape shapBorder{this, "shapBorder"};
    platform::forms::PictureBox picProgress{this, "picProgress"};
    platform::forms::Label lbMessage{this, "lbMessage"};
    platform::forms::ListBox lstUpdateList{this, "lstUpdateList"};
    PolledTimer tmrDelay;
    PolledTimer tmrSpeed{false, 500, 0};

    // Waits that long while letting window events through.
    void Delay(std::int32_t lngMili);
    // Lets window events through (waiting at most maxWaitMs for one) and runs the timers that are due.
    void letEventsThrough(int maxWaitMs = 0);
    void setSpeedTimer(bool on);
    void tmrDelay_Timer();
    void tmrSpeed_Timer();

    // The drag: a press on the title bar takes the window along with the pointer until the release,
    // which puts it back onto the screen where it went over an edge.
    void lbTitleBar_MouseDown(platform::forms::MouseButton button, int shiftState, platform::forms::Twips x,
                              platform::forms::Twips y);
    void lbTitleBar_MouseMove(platform::forms::MouseButton button, int shiftState, platform::forms::Twips x,
                              platform::forms::Twips y);
    void lbTitleBar_MouseUp(platform::forms::MouseButton button, int shiftState, platform::forms::Twips x,
                            platform::forms::Twips y);
    void keepOnScreen();

    // The transfer counters of the running or last download: the length the server announced and the
    // bytes taken so far.
    std::int64_t transferTotal = 0;
    std::int64_t transferReceived = 0;

    UpdaterHost& host() { return host_; }
    HttpTransfer& transfer() { return transfer_; }
    const UpdaterConfig& config() const { return config_; }
    RunEnding ending() const { return ending_; }

    // Width of the progress bar in pixels, 0 to this.
    static constexpr int kProgressPixels = 212;
    static constexpr platform::forms::Twips kTwipsPerPixel = 15;

protected:
    void design() override;
    void Form_Load() override;

private:
    // The update run (frmMain_run.cpp).
    void runUpdate();

    UpdaterHost& host_;
    HttpTransfer& transfer_;
    UpdaterConfig config_;
    RunEnding ending_ = RunEnding::NotRun;
    std::int64_t lastSpeedCount_ = 0;
    bool dragging_ = false;
    platform::forms::Twips dragX_ = 0;
    platform::forms::Twips dragY_ = 0;
};

} // namespace updater
