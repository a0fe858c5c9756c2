// Handlers of the System tab that the system-configuration work fills in.
#include "app/input/frmSubMain.h"

namespace app {

// Gives the window's events for system options, temperature, passes, recycle, arrays and hybrids
// bodies that link but do nothing: no cell, box or shared state changes when one is called. These
// are ordinary members, not inline, so a program may hold one definition of each; an empty body
// has to leave the build when a working one joins it.
void frmSubMain::udcPass_UpClick() {}
void frmSubMain::udcPass_DownClick() {}
void frmSubMain::chkSystem_Click(int) {}
void frmSubMain::cboSysChem_Click(int) {}
void frmSubMain::txtSys2ndConc_GotFocus() {}
void frmSubMain::txtSysTemp_GotFocus() {}
// The flag is a reference left untouched, so the caller's own value decides whether the entry
// stands.
void frmSubMain::txtSysTemp_Validate(bool&) {}
void frmSubMain::txtSysTemp_LostFocus() {}
void frmSubMain::grdSSPass_EditChange(int, int) {}
void frmSubMain::grdSSPass_ComboSelChange(int, int) {}
void frmSubMain::grdSSPass_LeaveCell(int, int, int, int, bool&) {}
void frmSubMain::grdSSPass_GotFocus() {}
void frmSubMain::grdSSPass_LostFocus() {}
// The request goes back as it came, with neither text nor show set here.
void frmSubMain::grdSSPass_TextTipFetch(int, int, platform::TipRequest&) {}
void frmSubMain::grdSSArrRec_EditChange(int, int) {}
void frmSubMain::grdSSArrRec_GotFocus() {}
void frmSubMain::grdSSArrRec_LostFocus() {}
void frmSubMain::grdSSArrRec_TextTipFetch(int, int, platform::TipRequest&) {}
void frmSubMain::grdSSArray_Change(int, int, int) {}
void frmSubMain::grdSSArray_Click(int, int, int) {}
void frmSubMain::grdSSArray_ComboSelChange(int, int, int) {}
void frmSubMain::grdSSArray_EditChange(int, int, int) {}
void frmSubMain::grdSSArray_LeaveCell(int, int, int, int, int, bool&) {}
void frmSubMain::grdSSArray_GotFocus(int) {}
void frmSubMain::grdSSArray_LostFocus(int) {}
void frmSubMain::grdSSArray_TextTipFetch(int, int, int, platform::TipRequest&) {}
void frmSubMain::grdSSHybrid_Change(int, int, int) {}
void frmSubMain::grdSSHybrid_Click(int, int, int) {}
void frmSubMain::grdSSHybrid_ComboSelChange(int, int, int) {}
void frmSubMain::grdSSHybrid_EditChange(int, int, int) {}
// As no argument is written, a cancel already set by the caller stays set.
void frmSubMain::grdSSHybrid_LeaveCell(int, int, int, int, int, bool&) {}
void frmSubMain::grdSSHybrid_GotFocus(int) {}
void frmSubMain::grdSSHybrid_LostFocus(int) {}

} // namespace app
