// Waiting for events with a timer that wakes the loop when nothing else does.
#include "updater/qt/qt_updater_host.h"

#include "platform/qt/units.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace updater::qt {

QtUpdaterHost::QtUpdaterHost() {
    clock_.start();
}

// With zero or less it handles what is already pending and returns; otherwise it sleeps until an
// event arrives or the time is up.
void QtUpdaterHost::waitForEvents(int maxWaitMs) {
    if (maxWaitMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    // WaitForMoreEvents alone could block without end; the timeout is itself an event and wakes
    // it. The timer is tied to the local loop, so it cannot fire into it after an early return.
    QTimer::singleShot(maxWaitMs, &loop, &QEventLoop::quit);
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::int64_t QtUpdaterHost::elapsedMs() {
    return clock_.elapsed();
}

// Gives 0 when there is no primary screen.
platform::forms::Twips QtUpdaterHost::screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : platform::qt::Units::forScreen().twips(screen->geometry().width());
}

platform::forms::Twips QtUpdaterHost::screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : platform::qt::Units::forScreen().twips(screen->geometry().height());
}

} // namespace updater::qt
