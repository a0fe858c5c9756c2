// Handlers of the project header that the Result command and the project-file work fill in: the header
// commands (Save, Result, Open, add and delete case) and the case list.
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmMain.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/project_commands.h"
#include "platform/forms/services/services.h"

namespace app {

void frmSubMain::cmdPJT_Click(int index) {
    try {
        switch (index) {
        case 0:
            gFileHandle::mSaveProject();
            break;
        case 3:
            appWindow<frmMain>().mnuOpen_Click();
            break;
        case 4:
            gFileHandle::mAddCase();
            break;
        case 5:
            gFileHandle::mDeleteCase();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Every failure ends the command quietly; the closing steps below tidy up.
    }
    appWindow<frmCalcMsg>().unload();
    platform::forms::waitCursor().setWaiting(false);
}

} // namespace app
