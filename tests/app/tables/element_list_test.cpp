// The element picker's view of the catalogue and the model list of the model cells.
#include "app/input/frmEleProp.h"
#include "app/tables/data_file.h"
#include "app/tables/design_tables.h"
#include "app/tables/tables_globals.h"
#include "tables_fixture.h"

#include <functional>

namespace tables_test {
namespace {

using namespace app::tables;

// Checks how catalogue figures become picker texts and how the catalogue reaches the picker grid
// and the tab-separated model list. The text cases need no window, only a display unit source. The
// list cases fill a grid directly from a built sheet, or load the design window from a data file
// and read the picker window's grid. Model rows start at data row 11, so picker row r shows data
// row r + 10.
class PickerTexts : public TablesTest {
protected:
    // The source answers with combo indices: for flow 0 is m3/hr, 1 gpm and 2 gpd, and for
    // pressure 0 is kgf/cm2 and 3 psig. Any kind other than flow gets the pressure index. The
    // lambda copies both numbers, so it stays valid after this call returns, and a later call
    // replaces it.
    void useUnits(int flow, int pressure) {
        gUnit::setDisplayUnitSource([=](int kind) { return kind == gUnit::kFlow ? flow : pressure; });
    }
};

TEST_F(PickerTexts, ShowAreaPressureAndDailyFlowWithTheirDisplayUnits) {
    // 400 ft2 / 10.763809 = 37.1616 m2; 365 ft2 = 33.9100 m2.
    EXPECT_EQ(gDataFile::pickerAreaText(400), "400 (37.16)");
    EXPECT_EQ(gDataFile::pickerAreaText(365), "365 (33.91)");
    struct Case {
        int flowUnit, pressureUnit;
        const char* pressure;
        const char* flow;
    };
    // 225 psi / 14.22335 = 15.819 kgf/cm2; 10 gpm = 14400 gpd = 2.2712 m3/hr.
    for (const Case c :
         {Case{0, 0, "225 (15.82)", "14400 (2.27)"}, Case{1, 3, "225 (225.00)", "14400 (10.00)"},
          Case{2, 3, "225 (225.00)", "14400 (14400.00)"}}) {
        useUnits(c.flowUnit, c.pressureUnit);
        EXPECT_EQ(gDataFile::pickerPressureText("225"), c.pressure);
        EXPECT_EQ(gDataFile::pickerFlowText(10), c.flow);
    }
    // A daily flow is rounded to tens, ties to even: 7.2917 gpm = 10500.05 gpd, 0.03125 gpm = 45 gpd.
    useUnits(1, 3);
    // Only the daily figure is rounded to tens. The bracket is formed from the unrounded flow, so
    // it shows 7.29 gpm.
    EXPECT_EQ(gDataFile::pickerFlowText(7.2917), "10500 (7.29)");
    // 0.03125 is exact in binary, so 45 is a true tie: 4.5 tens goes to the even 4 and gives 40,
    // where rounding halves up would give 50.
    EXPECT_EQ(gDataFile::pickerFlowText(0.03125), "40 (0.03)");
}

TEST_F(PickerTexts, UseTheLocaleDecimalSeparator) {
    // The locale holds until the end of the scope, so the comma does not reach other tests.
    platform::ScopedLocale comma(platform::NumberLocale::comma());
    useUnits(0, 0);
    EXPECT_EQ(gDataFile::pickerAreaText(400), "400 (37,16)");
    EXPECT_EQ(gDataFile::pickerPressureText("225"), "225 (15,82)");
}

class ElementList : public TablesTest {
protected:
    // A catalogue of `models` rows with distinct texts in every column, behind the header rows.
    Cells catalogue(int models) {
        Cells cells;
        cells[{1, 1}] = "";
        for (int m = 1; m <= models; ++m) {
            // With the first element in row 11, model 1 lands in row 11 and model 3 in row 13.
            const int row = DATA_ROW_FIRST_ELEMENT - 1 + m;
            cells[{DATA_COL_MODEL, row}] = "M" + std::to_string(m);
            cells[{DATA_COL_AREA, row}] = "400";
            cells[{DATA_COL_TEST_PRESS, row}] = "225";
            cells[{DATA_COL_NOMINAL_FLOW, row}] = "10";
            // Each text names its own data column, so a picker cell reveals which column it was
            // copied from.
            for (int col = 5; col <= 24; ++col)
                cells[{col, row}] = "c" + std::to_string(col);
        }
        return cells;
    }
    // The window is looked up on every call, so a test that has unloaded it reads the grid as
    // loaded again.
    const platform::Grid& picker() { return app::appWindow<app::frmEleProp>().grdssEleProp.grid(); }
};

TEST_F(ElementList, ShowsEveryCatalogueRowAndListsEveryModelOnce) {
    platform::Grid data;
    data.loadSheet([&] {
        platform::Sheet sheet;
        sheet.columns = 24;
        // Ten header rows and three models make 13 rows. The vectors count from 0 and the cells
        // from 1, hence the - 1 on both indices below.
        sheet.rows.assign(13, std::vector<std::string>(24));
        const Cells cells = catalogue(3);
        for (const auto& [at, text] : cells)
            sheet.rows[static_cast<std::size_t>(at.second - 1)][static_cast<std::size_t>(at.first - 1)] =
                text;
        return sheet;
    }());
    platform::Grid grid;
    grid.setColumnCount(15);
    gDataFile::fillPickerGrid(grid, data);
    ASSERT_EQ(grid.rowCount(), 3);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid.text(1, r), "M" + std::to_string(r)); // picker row r = catalogue row r + 10
    EXPECT_EQ(grid.text(5, 2), "c5");
    EXPECT_EQ(grid.text(7, 2), "c7");
    // The picker skips part of the data here: its columns 8 to 14 show data columns 16 to 22.
    for (int col = 8; col <= 14; ++col)
        EXPECT_EQ(grid.text(col, 2), "c" + std::to_string(col + 8));
    // The polarisation coefficient (data column 23) stays out; column 15 is the reference pressure.
    EXPECT_EQ(grid.text(15, 2), "c24");
    for (int col = 1; col <= 15; ++col)
        EXPECT_NE(grid.text(col, 2), "c23");
}

TEST_F(ElementList, WindowLoadFillsPickerAndListOnceAndAPickerReloadKeepsTheList) {
    // The shipped header rows and its first four models; no water types, so no recommended model is due.
    Cells cells;
    for (const auto& [at, text] : shippedCells())
        if (at.second <= DATA_ROW_FIRST_ELEMENT + 3) cells[at] = text;
    // Without this cell the file counts no water types.
    cells.erase({DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW});
    useDataFile(cells);
    window().ensureLoaded();
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    // Every model is followed by a tab, the last one included.
    const std::string models = "QV8040-HA\tQV8040-HA440\tQV8040-HR\tQV8040-LPA\t";
    EXPECT_EQ(gstrModelList, models);
    EXPECT_EQ(picker().rowCount(), 4);

    auto& eleProp = app::appWindow<app::frmEleProp>();
    ASSERT_TRUE(eleProp.unload());
    EXPECT_EQ(picker().rowCount(), 4); // reading the grid loads the picker again, which refills it
    // The second fill of the picker must not append the four models to the list again.
    EXPECT_EQ(gstrModelList, models);
}

TEST_F(ElementList, HeaderRowsAloneGiveAnEmptyPickerAndList) {
    Cells cells;
    // These cells give the header the figures with which the load is expected to finish without a
    // message.
    cells[{DATA_COL_ENGINE, DATA_ROW_ARRAY_DP}] = "3";
    cells[{DATA_COL_ENGINE, DATA_ROW_FLOW_TOL}] = "0.001";
    cells[{DATA_COL_ENGINE, DATA_ROW_RECYCLE_TOL}] = "0.01";
    cells[{DATA_COL_ENGINE, DATA_ROW_MAX_ITER}] = "50";
    for (int i = 1; i <= ION_COUNT; ++i)
        for (int row = DATA_ROW_ION_CHARGE; row <= DATA_ROW_ION_MEQ; ++row)
            cells[{DATA_COL_ION(i), row}] = "1";
    // The file is written only as far as its highest used row, so this text makes it reach the
    // last header row, just before the first model.
    cells[{1, 10}] = "Model";
    useDataFile(cells);
    window().ensureLoaded();
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_EQ(picker().rowCount(), 0);
    EXPECT_EQ(gstrModelList, "");
    EXPECT_EQ(window().grdSSArray[1].grid().text(1, ARRAY_ROW_MODEL), "");
}

TEST_F(ElementList, PickStoresTheRowAndKeepsTheCursorInTheShownColumns) {
    window().ensureLoaded();
    auto& eleProp = app::appWindow<app::frmEleProp>();
    auto& grid = eleProp.grdssEleProp.grid();
    // Row 0 is the header, and a double click there must not pick an element.
    grid.userDoubleClick(1, 0);
    EXPECT_EQ(gintSelEleIdx, 0);
    grid.userDoubleClick(2, 5);
    // The stored index is the picker's row, 5, and not the data row 15 it was filled from.
    EXPECT_EQ(gintSelEleIdx, 5);
    EXPECT_EQ(grid.text(1, 5), window().grdSSData.grid().text(DATA_COL_MODEL, 15));
    grid.setActiveCell(6, 3);
    // Column 7 is filled but lies beyond the shown ones, so the cursor is held in column 6.
    grid.userMoveTo(7, 3);
    EXPECT_EQ(grid.activeColumn(), 6);
}

} // namespace
} // namespace tables_test
