// What the pass table's balance writes, as one text to compare: every cell of the pass table, the flow
// boxes (text, gpm and tip) and the Scaling tab's recovery box.
#pragma once

#include "app/input/frmSubMain.h"
#include "platform/grid/grid.h"

#include <string>

namespace input_test {

inline std::string passTableState(app::frmSubMain& w) {
    const platform::Grid& pass = w.grdSSPass.grid();
    std::string out;
    for (int col = 1; col <= pass.columnCount(); ++col)
        for (int row = 1; row <= pass.rowCount(); ++row)
            out += pass.text(col, row) + "|";
    for (int f = 0; f <= 2; ++f)
        out += "\n" + w.txtGPM[f].text() + " " + w.txtGPM[f].tag() + " " + w.txtGPM[f].tipText();
    return out + "\n" + w.txtSysRecv.text();
}

} // namespace input_test
