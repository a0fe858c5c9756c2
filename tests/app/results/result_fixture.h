// A design window with a reference design written into its inputs, and the result window as the Result
// command leaves it; in the point locale, with the shipped data and English language files.
#pragma once

#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_locale.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/grid/grid.h"
#include "tests/app/engine/design_plan.h"
#include "tests/app/results/feed_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace result_test {

using namespace app::tables;
using engine_test::DesignPlan;

class ResultTest : public ::testing::Test {
public:
    platform::ScopedLocale locale{platform::NumberLocale::point()};
    platform::forms::ScriptedServices services;

    void SetUp() override { ASSERT_TRUE(engine_test::setUpDesignWindow(VELDRA_SOURCE_DIR)); }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetEngineGlobals();
    }

    app::frmSubMain& design() { return app::appWindow<app::frmSubMain>(); }
    app::frmResult& result() { return app::appWindow<app::frmResult>(); }
    platform::Grid& messages() { return result().grdSSEWMsg.grid(); }
    platform::Grid& elementTable(int pass, int array) {
        return result().grdSSArrRes[ELEMTAB_INDEX(pass, array)].grid();
    }
    platform::Grid& passTable(int t) { return result().grdSSPassRes[t].grid(); }
    platform::Grid& streams() { return design().grdSSpMain.grid(); }
    bool raised(int row) { return messages().text(MSG_COL_FLAG, row) == "1"; }

    // The plan written as a user would have it (the whole feed as feed 1, from which the command builds
    // the total), then "Result" pressed.
    void enter(const DesignPlan& plan) { enterAsUser(plan); }
    void press(const DesignPlan& plan) {
        enter(plan);
        design().cmdPJT_Click(1);
    }
    static std::string F(double v) { return gDisplay::mFormatNumber(v); }
};

} // namespace result_test
