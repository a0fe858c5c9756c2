// Handlers of the design window frame that the project-header and viewer work fills in: the main tab
// switch, the developer viewer and the case note's select-all key.
#include "app/input/frmSubMain.h"

namespace app {

void frmSubMain::sstIF_Click(int) {}
void frmSubMain::lblPJT_Click(int) {}
void frmSubMain::lblFeed_Click(int) {}
void frmSubMain::cmdView_Click(int) {}
void frmSubMain::ShowHiddenGrid(platform::forms::GridControl&) {}
void frmSubMain::txtCaseInfo_KeyDown(int&, int) {}

} // namespace app
