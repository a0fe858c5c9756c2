// A design window with the tables the chemistry works on, the shipped element data table and scripted
// services. Each test starts from fresh windows; the tables get the layouts of the design (ion grids
// with 2 decimals and a 3-decimal concentrate column, the scaling table's per-row decimals).
#pragma once

#include "app/chemistry/design_access.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "platform/forms/services/scripted_services.h"

#include <gtest/gtest.h>

#include <string>

namespace chem_test {

// Prepares the windows and tables that the chemistry tests run on. SetUp resets windows and
// globals, points the globals at the staged files and creates the control array elements before it
// loads the data table and lays out the grids, because the later steps use the earlier ones. The
// helpers reach the same tables through the chem accessors. A derived fixture with its own SetUp
// has to call this one before it touches a table.
template <class Array> void ensure(Array& array, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (!array.exists(i)) array.add(i);
}

class ChemistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        gstrDataFile = std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat";
        gstrLangFolder = std::string(VELDRA_STAGE_DIR) + "/language/";
        gstrLanguage = "English";
        app::frmSubMain& w = chem::designWindow();
        ensure(w.grdSSIons, 0, 2);
        ensure(w.grdSSArray, 1, 2);
        ensure(w.grdSSHybrid, 1, 2);
        ensure(w.chkSystem, 0, 10);
        ensure(w.cboFeed, 0, 2);
        for (auto* boxes : {&w.txtTDS, &w.txtEcond, &w.txtPercent, &w.txtTemp, &w.txtFeedpH, &w.txtTotCat,
                            &w.txtTotAn, &w.txtExtraIon})
            ensure(*boxes, 0, 2);
        // A failed load ends SetUp here; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(w.grdSSData.grid().loadSheet(gstrDataFile).ok);
        for (int f = 0; f <= 2; ++f) {
            platform::Grid& g = w.grdSSIons[f].grid();
            g.setColumnCount(f == 0 ? 6 : 3);
            g.setRowCount(19);
            // The general type goes on first and columns 5 and 6 of feed 0 then replace it, so the
            // order matters.
            g.setCellType(-1, -1, platform::CellType::number(0, 99999.99, 2));
            if (f == 0) {
                g.setCellType(5, -1, platform::CellType::edit());
                g.setCellType(6, -1, platform::CellType::number(-99999999.99, 99999999.99, 3));
            }
            g.setNumber(-1, -1, 0.0);
        }
        platform::Grid& scale = w.grdSSScale.grid();
        scale.setColumnCount(3);
        scale.setRowCount(13);
        // One entry per row, starting at row 1: row 4 takes decimals[3], which is 4.
        const int decimals[] = {2, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        for (int row = 1; row <= 13; ++row)
            scale.setCellType(-1, row, platform::CellType::number(-99999999, 99999999, decimals[row - 1]));
        scale.setNumber(-1, -1, 0.0);
        for (int f = 0; f <= 2; ++f) {
            w.txtTemp[f].setText("25");
            w.txtTemp[f].setTag("25");
            w.txtFeedpH[f].setText("7.5");
        }
    }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
    }

    app::frmSubMain& window() { return chem::designWindow(); }
    platform::Grid& ions(int feed) { return chem::feedIons(feed); }
    platform::Grid& scale() { return chem::scaleTable(); }
    double kept(platform::Grid& g, int col, int row) {
        // The odd fallback makes a cell without a number fail a comparison instead of passing for
        // 0.
        return chem::keptNumber(g, col, row).value_or(-12345.0);
    }

    // A brackish well water in column `col` of feed grid `feed` (mg/L), roughly balanced.
    void putWellWater(int feed, int col) {
        platform::Grid& g = ions(feed);
        // Entry 0 is a filler so that the index equals the grid row: water[13] puts 250 in row 13.
        // No figure has more than two decimals, so the two-decimal cells hold them unrounded.
        const double water[19] = {0,   120.0, 5.0, 0.0,   90.0, 25.0, 0.0, 0.05, 1.5, 180.0,
                                  8.0, 200.0, 0.8, 250.0, 0.0,  0.0,  0.2, 0.0,  18.0};
        for (int row = 1; row <= 18; ++row)
            g.setNumber(col, row, water[row]);
    }

    platform::forms::ScriptedServices services;
};

} // namespace chem_test
