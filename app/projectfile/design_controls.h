// The design window's controls that cases and project files keep, by the positions the case store and
// the file give them, so that the transfer, the reader and the writer name each control once.
#pragma once

#include "app/frame/app_windows.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"

namespace gFileHandle {

inline app::frmSubMain& designWindow() {
    return app::appWindow<app::frmSubMain>();
}

// The nine feed boxes of feed block j (0 total, 1 feed 1, 2 feed 2): flow, share, TDS, temperature,
// conductivity, pH, total cations, total anions, ion balance.
inline platform::forms::TextBox& feedBox(app::frmSubMain& w, int j, int box) {
    switch (box) {
    case 0:
        return w.txtGPM[j];
    case 1:
        return w.txtPercent[j];
    case 2:
        return w.txtTDS[j];
    case 3:
        return w.txtTemp[j];
    case 4:
        return w.txtEcond[j];
    case 5:
        return w.txtFeedpH[j];
    case 6:
        return w.txtTotCat[j];
    case 7:
        return w.txtTotAn[j];
    default:
        return w.txtExtraIon[j];
    }
}

// The project header's boxes: name, author, company, e-mail, home page, case note, version, date.
inline platform::forms::TextBox& headerBox(app::frmSubMain& w, int box) {
    platform::forms::TextBox* const boxes[] = {&w.txtPJTName,  &w.txtPJTBy,    &w.txtComp,   &w.txtEMail,
                                               &w.txtHomePage, &w.txtCaseInfo, &w.txtPJTVer, &w.txtPJTDate};
    return *boxes[box];
}

// Pass 2's split cell is never typed into (the split is entered for pass 1), but the pass count leaves it
// open when Split was on before and the option's handler only sees to pass 1's cell. Whichever way the
// option is put back, the cell ends locked and grey.
inline void lockSecondPassSplit(app::frmSubMain& w) {
    platform::Grid& pass = w.grdSSPass.grid();
    using namespace app::tables;
    pass.setLocked(PASS_COL_DISPLAY(2), PASS_ROW_SPLIT, true);
    pass.setBackColor(PASS_COL_DISPLAY(2), PASS_ROW_SPLIT, COLOR_LOCKED);
}

} // namespace gFileHandle
