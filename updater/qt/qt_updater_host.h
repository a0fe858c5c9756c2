// The updater host on Qt: the event loop turned by hand, a monotonic clock and the primary screen.
#pragma once

#include "updater/updater_host.h"

#include <QElapsedTimer>

namespace updater::qt {

class QtUpdaterHost : public UpdaterHost {
public:
    QtUpdaterHost();
    void waitForEvents(int maxWaitMs) override;
    std::int64_t elapsedMs() override;
    platform::forms::Twips screenWidth() override;
    platform::forms::Twips screenHeight() override;

private:
    QElapsedTimer clock_;
};

} // namespace updater::qt
