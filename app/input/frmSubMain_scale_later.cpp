// Handlers of the Scaling tab that the scaling-input work fills in.
#include "app/input/frmSubMain.h"

namespace app {

void frmSubMain::cmdScale_Click(int) {}
void frmSubMain::chkScale_Click(int) {}
void frmSubMain::cboCalOpt_Click() {}
void frmSubMain::cboDoChem_Click() {}
void frmSubMain::grdSSScale_EditChange(int, int) {}
void frmSubMain::txtCaLeakage_GotFocus() {}
void frmSubMain::txtCaLeakage_Validate(bool&) {}
void frmSubMain::txtCaLeakage_LostFocus() {}
void frmSubMain::txtMgLeakage_Validate(bool&) {}
void frmSubMain::txtMgLeakage_LostFocus() {}
void frmSubMain::txtChemConce_Validate(bool&) {}
void frmSubMain::txtChemConce_LostFocus() {}
void frmSubMain::txtChemDoRate_Validate(bool&) {}
void frmSubMain::txtChemDoRate_LostFocus() {}
void frmSubMain::txtDoRate_Validate(bool&) {}
void frmSubMain::txtDoRate_LostFocus() {}
void frmSubMain::txtScTemp_Validate(bool&) {}
void frmSubMain::txtScTemp_LostFocus() {}
void frmSubMain::txtSysRecv_Change() {}
void frmSubMain::txtSysRecv_Validate(bool&) {}
void frmSubMain::txtSysRecv_LostFocus() {}

} // namespace app
