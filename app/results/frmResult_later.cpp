// Handlers of the result window that the result display fills in.
#include "app/results/frmResult.h"

namespace app {

// Empty bodies that satisfy the handler declarations in frmResult.h, so the window links without
// the result display and its events do nothing. frmResult_handlers.cpp defines the same members,
// so a program can link just one of the two.
void frmResult::sstResult_Click(int) {}
void frmResult::cmdRES_Click(int) {}
void frmResult::cmdErrWarn_Click() {}
void frmResult::scrGH_Change() {}
void frmResult::scrGV_Change() {}
void frmResult::vaSpread3_Click(int, int) {}
void frmResult::Command3_Click() {}
void frmResult::cmdPass1_Click() {}
void frmResult::cmdPass2_Click() {}
void frmResult::cmdArr1_Click(int) {}
void frmResult::cmdArr2_Click(int) {}
void frmResult::cmdResScanUnit_Click() {}
void frmResult::grdSSArrRes_Click(int, int, int) {}
void frmResult::grdSSArrRes_TextTipFetch(int, int, int, platform::TipRequest&) {}
void frmResult::grdSSLESRes_TextTipFetch(int, int, platform::TipRequest&) {}

} // namespace app
