// What the updater's window needs of the desktop beyond the platform services: its event loop, which the
// run's waits turn by hand (the run itself is one long handler), a clock that never goes back for the
// window's timers, and the screen's size for centring and keeping the window on the screen.
#pragma once

#include "platform/forms/types.h"

#include <cstdint>

namespace updater {

class UpdaterHost {
public:
    virtual ~UpdaterHost() = default;
    // Waits at most maxWaitMs for window or network events and runs those that arrived (0: only the ones
    // pending now). User input is let through too: it is how the window is dragged.
    virtual void waitForEvents(int maxWaitMs) = 0;
    // Milliseconds since some fixed start.
    virtual std::int64_t elapsedMs() = 0;
    virtual platform::forms::Twips screenWidth() = 0;
    virtual platform::forms::Twips screenHeight() = 0;
};

} // namespace updater
