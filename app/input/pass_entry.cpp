// Keeping and putting back the pass table around one of the user's entries.
#include "app/input/pass_entry.h"

#include "app/input/frmSubMain.h"

namespace app::input {

PassTableSnapshot::PassTableSnapshot(frmSubMain& w, const std::optional<CellBefore>& before)
    : tables_(w), negative_(negativePassFlows(w, before)) {
    if (before) tables_.passTable().setText(before->col, before->row, before->text);
    for (int f = 0; f <= 2; ++f) {
        flows_[f] = {w.txtGPM[f].text(), w.txtGPM[f].tag(), w.txtGPM[f].tipText()};
        if (w.txtPercent.exists(f)) shares_[f] = w.txtPercent[f].text();
    }
}

void PassTableSnapshot::putBack(frmSubMain& w) const {
    tables_.putBack(w);
    // The recovery box, the scaling calculation, the total feed water and the sketch follow the tables
    // put back; the feed boxes then show what they showed.
    w.settlePassTable();
    for (int f = 0; f <= 2; ++f) {
        w.txtGPM[f].setText(flows_[f].text);
        w.txtGPM[f].setTag(flows_[f].tag);
        w.txtGPM[f].setTipText(flows_[f].tip);
        if (w.txtPercent.exists(f)) w.txtPercent[f].setText(shares_[f]);
    }
}

void PassEntryStart::keep(frmSubMain& w, int col, int row) {
    const platform::Grid& t = w.grdSSPass.grid();
    if (!t.isEditing() || col != t.activeColumn() || row != t.activeRow()) return;
    if (start_ && col == col_ && row == row_) return;
    // The grid already holds the first keystroke's text; the entry found the cell as it was.
    start_.emplace(w, CellBefore{col, row, t.editOriginalText()});
    col_ = col;
    row_ = row;
}

bool PassEntryStart::putBack(frmSubMain& w) {
    if (!start_) return false;
    const PassTableSnapshot start = std::move(*start_);
    start_.reset();
    start.putBack(w);
    return true;
}

std::optional<PassFlow> PassEntryStart::refuseNegative(frmSubMain& w, int col, int row) {
    if (!start_ || col != col_ || row != row_) return std::nullopt;
    const auto flow = newlyNegative(start_->negativeFlows(), negativePassFlows(w));
    if (!flow) return std::nullopt;
    const PassTableSnapshot start = std::move(*start_);
    start_.reset();
    start.putBack(w);
    return flow;
}

} // namespace app::input
