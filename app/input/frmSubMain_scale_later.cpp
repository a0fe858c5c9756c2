// Handlers of the Scaling tab that the scaling-input work fills in.
#include "app/input/frmSubMain.h"

namespace app {

void frmSubMain::txtSysRecv_Change() {}
void frmSubMain::txtSysRecv_Validate(bool&) {}
void frmSubMain::txtSysRecv_LostFocus() {}

} // namespace app
