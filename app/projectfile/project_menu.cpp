// The main window's project commands: File New, Open, Save, Save As and the recent-file entries.
#include "app/frame/frmMain.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/project_commands.h"

namespace app {

void frmMain::mnuNew_Click() {
    gFileHandle::mNewProject();
}

void frmMain::mnuOpen_Click() {
    gFileHandle::mOpenProject();
}

void frmMain::mnuSave_Click() {
    if (designSave)
        designSave();
    else
        appWindow<frmSubMain>().cmdPJT_Click(0);
}

void frmMain::mnuSaveAs_Click() {
    gFileHandle::mSaveProjectAs();
}

void frmMain::mnuRecFile_Click(int index) {
    gFileHandle::mOpenRecentFile(index);
}

} // namespace app
