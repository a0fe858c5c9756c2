// Finding the flows of the pass table that have gone below zero.
#include "app/input/pass_flows.h"

#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_parse.h"

#include <algorithm>
#include <string>

namespace app::input {

using namespace app::tables;

namespace {

// The display cells hold two decimals; what the membranes make is a sum of them, so anything above
// half a hundredth below zero is a rounding of 0.
constexpr double kBelowZero = -0.005;

// The display cells as the balance reads them (a cell without a number counts 0), one of them perhaps as
// it held before an entry.
class Shown {
public:
    Shown(const frmSubMain& w, const std::optional<CellBefore>& before) : t_(w.grdSSPass.grid()) {
        if (before)
            before_ = {
                before->col, before->row,
                platform::toNumber(before->text, t_.numberLocale(before->col, before->row)).value_or(0.0)};
    }
    double operator()(int pass, int row) const {
        const int col = PASS_COL_DISPLAY(pass);
        if (before_ && before_->col == col && before_->row == row) return before_->value;
        return t_.numberOr(col, row, 0.0);
    }

private:
    struct Value {
        int col, row;
        double value;
    };
    const platform::Grid& t_;
    std::optional<Value> before_;
};

// Pass 1's membranes make its permeate and the split, pass 2's its product without it; the blending
// bypasses them.
double membranePermeate(const frmSubMain& w, const Shown& shown, int pass) {
    const double split = w.chkSystem[kSplit].isChecked() ? shown(1, PASS_ROW_SPLIT) : 0.0;
    const double blending = w.chkSystem[kBlending].isChecked() ? shown(pass, PASS_ROW_BLENDING) : 0.0;
    return shown(pass, PASS_ROW_PERMEATE) + (pass == 1 ? split : -split) - blending;
}

int rowOf(PassFlowKind kind) {
    return kind == PassFlowKind::Feed ? PASS_ROW_FEED : PASS_ROW_PERMEATE;
}

} // namespace

std::vector<PassFlow> negativePassFlows(const frmSubMain& w, const std::optional<CellBefore>& before) {
    const Shown shown(w, before);
    const int passes = std::clamp(passCount(w), 1, 2);
    std::vector<PassFlow> negative;
    for (PassFlowKind kind : {PassFlowKind::Feed, PassFlowKind::Permeate})
        for (int p = 1; p <= passes; ++p)
            if (shown(p, rowOf(kind)) < kBelowZero) negative.push_back({p, kind});
    for (int p = 1; p <= passes; ++p)
        if (membranePermeate(w, shown, p) < kBelowZero)
            negative.push_back({p, PassFlowKind::MembranePermeate});
    return negative;
}

std::optional<PassFlow> newlyNegative(const std::vector<PassFlow>& before, const std::vector<PassFlow>& now) {
    for (const PassFlow& flow : now)
        if (std::find(before.begin(), before.end(), flow) == before.end()) return flow;
    return std::nullopt;
}

void tellNegativeFlow(const frmSubMain& w, PassFlow flow) {
    const std::string pass = std::to_string(flow.pass);
    if (flow.kind == PassFlowKind::MembranePermeate)
        gLanguage::mShowMessage("S", 5, pass, "", "Error");
    else
        gLanguage::mShowMessage("S", 4, w.grdSSPass.grid().text(0, rowOf(flow.kind)), pass, "Error");
}

} // namespace app::input
