// Keeping and putting back the pass table around one of the user's entries.
#include "app/input/pass_entry.h"

#include "app/input/frmSubMain.h"
#include "platform/grid/grid.h"

namespace app::input {

void PassEntryStart::keep(frmSubMain& w, int col, int row) {
    const platform::Grid& t = w.grdSSPass.grid();
    if (!t.isEditing() || col != t.activeColumn() || row != t.activeRow()) return;
    if (kept_ && col == col_ && row == row_) return;
    kept_ = true;
    col_ = col;
    row_ = row;
    texts_.clear();
    notes_.clear();
    for (int c = 1; c <= t.columnCount(); ++c)
        for (int r = 1; r <= t.rowCount(); ++r) {
            texts_.push_back(t.text(c, r));
            notes_.push_back(t.note(c, r));
        }
    for (int f = 0; f <= 2; ++f)
        flows_[f] = {w.txtGPM[f].text(), w.txtGPM[f].tag(), w.txtGPM[f].tipText()};
}

bool PassEntryStart::putBack(frmSubMain& w) {
    if (!kept_) return false;
    kept_ = false;
    platform::Grid& t = w.grdSSPass.grid();
    std::size_t i = 0;
    for (int c = 1; c <= t.columnCount(); ++c)
        for (int r = 1; r <= t.rowCount(); ++r, ++i) {
            if (i >= texts_.size()) return false;
            if (c == col_ && r == row_) continue;
            t.setText(c, r, texts_[i]);
            t.setNote(c, r, notes_[i]);
        }
    // The recovery box, the scaling calculation, the total feed water and the sketch follow the table
    // put back; the feed boxes then show what they showed.
    w.settlePassTable();
    for (int f = 0; f <= 2; ++f) {
        w.txtGPM[f].setText(flows_[f].text);
        w.txtGPM[f].setTag(flows_[f].tag);
        w.txtGPM[f].setTipText(flows_[f].tip);
    }
    return true;
}

} // namespace app::input
