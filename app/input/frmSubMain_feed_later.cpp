// Handlers of the Feed tab that the feed-input work fills in (ion entry, value boxes, feed count).
#include "app/input/frmSubMain.h"

namespace app {

// An empty body: ticking or clearing the box changes nothing here, and code that depends on the
// choice reads the box's state itself.
void frmSubMain::chkIonAnalysis_Click() {}
void frmSubMain::udcFeed_UpClick() {}
void frmSubMain::udcFeed_DownClick() {}
void frmSubMain::cmdFeed_Click(int) {}
// Besides being the grid's event, this is called directly when a pH box loses the focus, with
// column 1 and the boron row.
void frmSubMain::grdSSIons_EditChange(int, int, int) {}
void frmSubMain::grdSSIons_Change(int, int, int) {}
void frmSubMain::grdSSIons_LeaveCell(int, int, int, int, int, bool&) {}
void frmSubMain::grdSSIons_GotFocus(int) {}
void frmSubMain::grdSSIons_LostFocus(int) {}
void frmSubMain::grdSSFeedInfo_LeaveCell(int, int, int, int, bool&) {}
void frmSubMain::grdSSFeedInfo_GotFocus() {}
void frmSubMain::grdSSFeedInfo_LostFocus() {}
// cancel keeps the value the caller gave it, so no entry is refused here.
void frmSubMain::txtFeedpH_Validate(int, bool&) {}
void frmSubMain::txtFeedpH_LostFocus(int) {}
void frmSubMain::txtGPM_Validate(int, bool&) {}
void frmSubMain::txtGPM_KeyDown(int, int&, int) {}
void frmSubMain::txtPercent_Validate(int, bool&) {}
void frmSubMain::txtTDS_Validate(int, bool&) {}
void frmSubMain::txtTDS_GotFocus(int) {}
void frmSubMain::txtTemp_Validate(int, bool&) {}

} // namespace app
