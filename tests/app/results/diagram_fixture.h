// A design window with a reference design written into its inputs, and the diagram drawn from it in the
// order the result display draws it; readers of the drawn positions.
#pragma once

#include "app/engine/gResult.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_state.h"
#include "tests/app/engine/projection_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace diagram_test {

using namespace engine_test;

// The drawing steps of the result display, in its order, with the counts it reads from the design window.
inline void drawDiagram(bool isSubMain) {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    const int passCount = std::stoi(w.txtPassQty.text());
    const int arrays1 =
        static_cast<int>(w.grdSSPass.grid().numberOr(PASS_COL_DISPLAY(1), PASS_ROW_ARRAY_COUNT, 0));
    int arrays2 = static_cast<int>(w.grdSSPass.grid().numberOr(PASS_COL_DISPLAY(2), PASS_ROW_ARRAY_COUNT, 0));
    gDrow::mClearDiagram(isSubMain);
    gDrow::mDrawPumpArray(passCount, arrays1, arrays2, isSubMain);
    gDrow::mDrawFlowLines(passCount, arrays1, arrays2, isSubMain);
    if (isSubMain) return;
    gDrow::mSetPositionTips(passCount, arrays1, arrays2);
    gDrow::mSetArrayTips(passCount, arrays1, arrays2);
}

// A pass of equal arrays; boosters stand before every array but the first.
inline PassPlan arraysOf(int count, double boostPsi = 0, double backPsi = 0) {
    PassPlan p;
    for (int a = 1; a <= count; ++a)
        p.arrays.push_back(ArrayPlan{"QV8040-HA", 4, 6, a > 1 ? boostPsi : 0, backPsi});
    return p;
}

// A readable test name from a case's description.
inline std::string caseName(const char* description) {
    std::string name;
    for (const char* c = description; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class DiagramTest : public ProjectionTest {
public:
    app::frmResult& result() { return app::appWindow<app::frmResult>(); }

    // The tags of the position labels 1..N, in index order.
    std::vector<std::string> tags() {
        std::vector<std::string> out;
        auto& pos = result().lblPos;
        for (int n = 1; n <= pos.ubound(); ++n)
            out.push_back(pos.exists(n) ? pos[n].tag() : "<missing>");
        return out;
    }
};

} // namespace diagram_test
