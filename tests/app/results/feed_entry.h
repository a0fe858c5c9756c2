// A reference design entered as a user enters it: the plan's inputs, and the whole feed as feed 1 at
// the plan's TDS, from which the Result command builds the total feed.
#pragma once

#include "app/input/frmSubMain.h"
#include "tests/app/engine/design_plan.h"

namespace result_test {

inline void enterAsUser(const engine_test::DesignPlan& plan) {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    engine_test::ensure(w.grdSSArray, 1, 2);
    engine_test::applyDesign(plan);
    engine_test::setBox(w.txtTDS[1], plan.feedTds);
    w.txtTDS[2].setText("0");
    w.txtPercent[1].setText("100");
    w.txtPercent[2].setText("0");
}

} // namespace result_test
