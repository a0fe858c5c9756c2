// Entry of Veldra3: creates the application and its platform services, hands over to the program's own
// start-up, and runs the event loop until a window ends the program.
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/frame/gMain.h"
#include "app/frame/program_end.h"
#include "platform/qt/qt_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veldra3"));
    QApplication::setApplicationDisplayName(QStringLiteral("Veldra3"));
    // The program decides when it ends (a hidden main window during Live Update is not the end).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::QtServices services;

    // The desktop opens a project file by handing its path over as the only argument.
    if (argc > 1) gstrCommand = argv[1];
    // exit(), not quit(): quit() asks the windows again and a menu still open from "Exit" refuses it.
    app::setProgramEndHandler([] { QCoreApplication::exit(0); });

    gMain::Main();
    int status = 0;
    if (!app::programEnded()) status = QApplication::exec();
    if (!app::programEnded()) {
        // The desktop session ends: the main window still asks its question and unloads its children.
        app::appWindow<app::frmMain>().unload(platform::forms::UnloadMode::AppWindows);
    }
    app::resetAppWindows();
    return status;
}
