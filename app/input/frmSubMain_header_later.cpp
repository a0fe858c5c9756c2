// Handlers of the project header that the Result command and the project-file work fill in: the header
// commands (Save, Result, Open, add and delete case) and the case list.
#include "app/input/frmSubMain.h"

namespace app {

void frmSubMain::cmdPJT_Click(int) {}
void frmSubMain::cboCase_Click() {}
void frmSubMain::cboCase_DropDown() {}
void frmSubMain::cboCase_LostFocus() {}

} // namespace app
