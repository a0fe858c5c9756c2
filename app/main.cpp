// Entry of Veldra3: creates the application and its platform services, hands over to the program's own
// start-up, and runs the event loop until a window ends the program.
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/frame/gMain.h"
#include "app/frame/program_end.h"
#include "hoverbutton/forms_host/hover_button_view.h"
#include "platform/qt/qt_services.h"

#include <QApplication>

#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // No display name: Qt would add it to every window title ("VELDRA v3.0 — Veldra3"), and the windows
    // carry their own captions.
    QApplication::setApplicationName(QStringLiteral("Veldra3"));
    // The program decides when it ends (a hidden main window during Live Update is not the end).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::QtServices services;
    // The windows' hover buttons are the control library's; without it they are the desktop's buttons.
    lumbra::installHoverButtons();

    // The desktop opens a project file by handing its path over as the only argument; a path typed
    // unquoted with blanks arrives in pieces, and the whole command line after the program is the path.
    for (int i = 1; i < argc; ++i)
        gstrCommand += (i > 1 ? " " : "") + std::string(argv[i]);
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
