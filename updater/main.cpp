// Entry of the Updater: the application, its platform services and the window whose loading runs the
// update run. The run ends by starting the design program (or the new updater) and the process ends
// with it; there is no event loop beyond the run's own waits.
#include "platform/forms/services/services.h"
#include "platform/qt/qt_services.h"
#include "updater/frmMain.h"
#include "updater/qt/qt_transfer.h"
#include "updater/qt/qt_updater_host.h"
#include "updater/updater_config.h"

#include <QApplication>

#include <exception>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Updater"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::QtServices services;

    const updater::UpdaterConfig config = updater::readUpdaterConfig();
    updater::qt::QtUpdaterHost host;
    updater::qt::QtTransfer transfer(config.limits);
    updater::frmMain window(host, transfer, config);
    transfer.idle = [&window] { window.letEventsThrough(20); };
    try {
        window.load();
    } catch (const std::exception& error) {
        platform::forms::msgBox(std::string("The update run failed: ") + error.what(),
                                platform::forms::MsgButtons::OK, platform::forms::MsgIcon::Critical,
                                "Updater");
        return 1;
    }
    return 0;
}
