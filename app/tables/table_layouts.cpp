// The layouts of the design window's tables.
#include "app/tables/table_layouts.h"

#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <string>

namespace app::tables {

using platform::CellType;
using platform::Grid;

namespace {

// Ten times the stream limit. It bounds the feed columns, which start at 0, and with both signs
// the carbonate rows.
constexpr double kFeedMax = 999999999.9999;
constexpr double kStreamMax = 99999999.9999;

// A stream's pH is formed from its CO2 (or CO3) over its HCO3, and a water at a high pH holds CO2 far
// below the streams' 4 decimals (0.00035 mg/L in a permeate at pH 10, kept as 0.0003, reads pH 10.06):
// CO3 and CO2 keep 10 decimals, so that every view forms the pH of the water, not of its rounding.
constexpr int kCarbonateDecimals = 10;

// The rows' kind is set after the columns' (the later setting wins), whenever a column's is set.
void keepCarbonateDigits(Grid& t) {
    // Column -1 sets the row in every column at once, feeds and products alike, so the range has
    // to take negative values as well, though a feed column otherwise starts at 0.
    for (int row : {ION_CO3, ION_CO2})
        t.setCellType(-1, row, CellType::number(-kFeedMax, kFeedMax, kCarbonateDecimals));
}

// Column 0 holds the row heads. Each text takes the next row, so a row without a head needs an
// empty string in the list to keep the later heads in place.
void setRowHeads(Grid& t, int firstRow, std::initializer_list<const char*> heads) {
    int row = firstRow;
    for (const char* head : heads)
        t.setText(0, row++, head);
}

void setColumnHeads(Grid& t, int firstCol, std::initializer_list<const char*> heads) {
    int col = firstCol;
    for (const char* head : heads)
        t.setHeadText(col++, 0, head);
}

// Fills a name column from row 1 down. The order of the names is the row order of the value column
// beside it, so a new name belongs where its row is and not simply at the end.
void setNames(Grid& t, int col, std::initializer_list<const char*> names) {
    int row = 1;
    for (const char* name : names)
        t.setText(col, row++, name);
}

// The row heads of the stream column: the ions, the stream values, the model's ions.
void setStreamRowHeads(Grid& t) {
    // The ions appear twice, once from row 1 and again ROW_ION_COPY rows further down, in the same
    // order.
    for (int i = 1; i <= ION_COUNT; ++i) {
        t.setText(0, i, ionName(i));
        t.setText(0, i + ROW_ION_COPY, ionName(i));
    }
    setRowHeads(t, ROW_TOT_ALK, {"Tot Aky", "Pressure", "GPM", "TDS", "Temp", "pH", "E Cond"});
    // Some of these tables end before the osmotic row, which is why the row count must be set
    // before the heads are written.
    if (t.rowCount() >= ROW_OSMOTIC) t.setText(0, ROW_OSMOTIC, "Osm");
}

} // namespace

// Ions count from 1, so ionName(4) is "Ca"; any number outside 1..ION_COUNT gives an empty text
// instead of reading past the list. The order of the names has to match the ION_ constants,
// because every table that calls this uses the ion number as its row.
const char* ionName(int ion) {
    static const char* const kNames[] = {"Na",  "K",   "NH4", "Ca",   "Mg",  "Fe",  "Ba", "Sr",     "Cl",
                                         "NO3", "SO4", "F",   "HCO3", "CO3", "CO2", "B",  "B(OH)3", "SiO2"};
    return ion >= 1 && ion <= ION_COUNT ? kNames[ion - 1] : "";
}

// The cell kinds go from general to special, as a later setting replaces an earlier one: the whole
// table, the three feed columns without negative values, the carbonate rows with their extra
// decimals, and last the unit column. If the unit column came before the carbonate rows, its CO3
// and CO2 cells would become numbers.
void layoutStreamTable(Grid& t) {
    t.setColumnCount(MAIN_COLS);
    t.setRowCount(MAIN_ROWS);
    t.setCellType(-1, -1, CellType::number(-kStreamMax, kStreamMax, MAIN_DECIMALS));
    for (int col : {MAIN_COL_BASE_FEED, MAIN_COL_RAW_FEED, MAIN_COL_SYS_FEED})
        t.setCellType(col, -1, CellType::number(0, kFeedMax, MAIN_DECIMALS));
    keepCarbonateDigits(t);
    t.setCellType(MAIN_COL_UNIT, -1, CellType::edit());
    // The heads follow the numbering of the MAIN_COL_ constants from column 1, so inserting one
    // shifts all those after it.
    setColumnHeads(t, 1, {"Base FeedInfo",   "Flow Info",
                          "Flow Ion Info",   "SysM RawFeed",
                          "SysM InfoFeed",   "SysM InfoProd",
                          "SysM InfoConc",   "Pass1 InfoFeed",
                          "Pass1 InfoProd",  "Pass1 InfoConc",
                          "Pass2 InfoFeed",  "Pass2 InfoProd",
                          "Pass2 InfoConc",  "Pass1 Last Prod",
                          "Pass2 Last Prod", "Pass2 Last Conc",
                          "ReCyc Pass1",     "ReCyc Pass2",
                          "Pass1 Blending",  "Pass2 Blending",
                          "Flow Init Info",  "Element ConcMeq",
                          "Element PermMeq", "Element MeqDiff",
                          "Element ConcAvg", "Element MembMeq",
                          "Vessel IonCp",    "Result FI",
                          "Result PI",       "Result CI",
                          "Result FInfo",    "Result EleFeed",
                          "Result EleProd",  "Unit",
                          "Split",           "Pass1 BeforeFeed",
                          "Pass2 BeforeFeed"});
    setStreamRowHeads(t);
}

// Name columns stand beside value columns, and the two passes share one name column. The value
// columns start at 0 here, and mClearWorkTables zeroes the same five before a projection; a value
// column added to one list belongs in the other too.
void layoutMainResultTable(Grid& t) {
    t.setColumnCount(MAINRES_COLS);
    t.setRowCount(MAINRES_ROWS);
    setColumnHeads(t, 1,
                   {"SysM Name", "SysM Value", "Main Name", "Main Value", "Flow Ion Info Name",
                    "Flow Ion Info Value", "Pass Name", "Pass1 Value", "Pass2 Value"});
    setNames(t, RES_COL_SYS_NAME, {"Specific Ion", "Pass", "CoPress 0", "Copress 1", "AciBoron", "Adj pH"});
    setNames(t, RES_COL_MAIN_NAME,
             {"Converg", "PtrList", "Position", "Count", "BlendCount", "TDS_ION", "Feed1", "PassNum1",
              "InfoConc1", "Blend1", "Blend2", "Rec1Pass", "Rec2Pass"});
    setNames(t, RES_COL_FLOW_ION_NAME, {"dTDS1", "mTDS", "Pass2Recirc", "PassCount", "dTDS"});
    setNames(t, RES_COL_PASS_NAME, {"Y",           "Specific Ion", "Array",
                                    "RecircFrom",  "RecircTo",     "IsRatio",
                                    "RecircRatio", "RecircGPM",    "FeedForConvergence",
                                    "ID",          "Blending",     "BlendingGPM",
                                    "BlendingNUM", "LSI",          "SDSI",
                                    "SatCaSO4",    "SatSiO2",      "SatCaF2",
                                    "SatBaSO4",    "SatSrSO4",     "Feed0smo",
                                    "Conc0smo",    "UpFeedPress",  "TDS",
                                    "Split"});
    for (int col :
         {RES_COL_SYS_VALUE, RES_COL_MAIN_VALUE, RES_COL_FLOW_ION_VALUE, RES_COL_PASS(1), RES_COL_PASS(2)})
        t.setNumber(col, -1, 0.0);
}

// A record is three columns, feed, product and concentrate, so the remainder by 3 tells the
// stream: columns 1, 4 and 7 are feeds and cannot go below 0, while the other two kinds may. Call
// it for the columns concerned whenever a table gains records. The carbonate rows are set again at
// the end because the column kinds have just overwritten them.
void setRecordStreamKinds(Grid& t, int fromColumn, int toColumn) {
    for (int col = fromColumn; col <= toColumn; ++col) {
        const bool feed = col % 3 == 1;
        t.setCellType(col, -1,
                      CellType::number(feed ? 0 : -kStreamMax, feed ? kFeedMax : kStreamMax, MAIN_DECIMALS));
    }
    keepCarbonateDigits(t);
}

// The column count is expected to be a multiple of 3, one triple for each record. Column 5, for
// example, gives (5 - 1) % 3 = 1 and is headed with the level and " infoProd". The kinds are set
// after the counts, so that the columns they apply to exist.
void layoutRecordStreamTable(Grid& t, const char* level, int columns, int rows) {
    t.setColumnCount(columns);
    t.setRowCount(rows);
    setRecordStreamKinds(t, 1, columns);
    static const char* const kStreams[] = {" infoFeed", " infoProd", " infoConc"};
    for (int col = 1; col <= columns; ++col)
        t.setHeadText(col, 0, std::string(level) + kStreams[(col - 1) % 3]);
    setStreamRowHeads(t);
}

// Each array has one column, unlike the stream tables, where a record takes three.
void layoutArrayResultTable(Grid& t) {
    t.setColumnCount(ARRAYRES_COLS);
    t.setRowCount(ARRAYRES_ROWS);
    for (int col = 1; col <= ARRAYRES_COLS; ++col)
        t.setHeadText(col, 0, "Array" + std::to_string(col) + " Res");
    setRowHeads(t, 1, {"Y", "SpecificIon", "Boost Press", "Vessel Num", "LastBeta", "AvgFlux", "Vessel"});
}

void layoutVesselResultTable(Grid& t) {
    t.setColumnCount(VESSELRES_COLS);
    t.setRowCount(VESSELRES_ROWS);
    for (int col = 1; col <= VESSELRES_COLS; ++col)
        t.setHeadText(col, 0, "Vessel Res");
    setRowHeads(t, 1,
                {"Y", "SpecificIon", "Element Num", "Ele Feed", "Ele Prod", "Ele Conc", "Ele Pi", "Ele Error",
                 "Element", "Conc Pol", "Flux"});
}

void layoutElementResultTable(Grid& t) {
    t.setColumnCount(ELEMRES_COLS);
    t.setRowCount(ELEMRES_ROWS);
    for (int col = 1; col <= ELEMRES_COLS; ++col)
        t.setHeadText(col, 0, "Element Res");
    setRowHeads(t, 1, {"Y", "Y1", "Fouling", "SPIncr", "Perm Back Press", "Specific Ion", "Type", "Error"});
}

// Two things share this table: stream columns, which use the usual stream row heads, and a pair of
// name and value columns whose rows have a meaning of their own. The name column is turned back to
// text after the table-wide number kind, since its labels are not numbers.
void layoutRecycleScratchTable(Grid& t) {
    t.setColumnCount(TMPARRAY_COLS);
    t.setRowCount(STREAM_ROWS);
    t.setCellType(-1, -1, CellType::number(-kStreamMax, kStreamMax, MAIN_DECIMALS));
    t.setCellType(TMPARRAY_COL_INFO_NAME, -1, CellType::edit());
    setColumnHeads(t, 1,
                   {"TmpArray Feed", "TmpArray Prod", "TmpArray Conc", "TmpArray FFConc", "TmpArray IonCp",
                    "TmpArray IonTDS", "Array Base InfoName", "Array Base InfoValue"});
    setNames(t, TMPARRAY_COL_INFO_NAME,
             {"Y", "Spec.Ion", "Boost Press", "Vessel Num", "Last Bata", "Avg Flux", "Vessel Idx"});
    setStreamRowHeads(t);
}

// The rows come in the same order as in layoutScaleTable, so one row number means the same figure
// in both. Here every figure keeps 3 decimals, while the other table rounds row by row.
void layoutScaleSummaryTable(Grid& t) {
    t.setColumnCount(SCALE_SUM_COLS);
    t.setRowCount(SCALE_ROWS);
    t.setCellType(-1, -1, CellType::number(-99999999.999, 99999999.999, 3));
    setRowHeads(t, 1,
                {"pH", "LSI", "S&DSI", "I/S", "TDS", "HCO3", "CO3", "CO2", "CaSO4 %", "BaSO4 %", "SrSO4 %",
                 "CaF2 %", "SiO2 %"});
}

// An empty table means that there are no messages; mClearWorkTables returns it to this state
// before a projection.
void layoutErrorTable(Grid& t) {
    t.setColumnCount(1);
    t.setRowCount(0);
    t.setHeadText(1, 0, "Error Message");
}

// The total stands in the column after the last array, so its place moves with RECORD_HEAD_ARRAYS.
void layoutSplitTable(Grid& t) {
    t.setColumnCount(RECORD_HEAD_ARRAYS + 1);
    t.setRowCount(STREAM_ROWS);
    for (int col = 1; col <= RECORD_HEAD_ARRAYS; ++col)
        t.setHeadText(col, 0, "Array" + std::to_string(col));
    t.setHeadText(RECORD_HEAD_ARRAYS + 1, 0, "Total");
}

void layoutCaseStore(Grid& t) {
    t.setColumnCount(1);
    t.setRowCount(CASE_ROWS);
}

// Feed 0 is the blend of the feeds and has three columns more than a feed's own table: the total,
// the output unit and the concentration in that unit. Those columns do not exist in the tables of
// feeds 1 and 2, so code that handles all three must not address them there.
void layoutIonTable(Grid& t, int feed) {
    const bool total = feed == 0;
    t.setColumnCount(total ? IONS_COLS_BLEND_TABLE : IONS_COLS_FEED);
    t.setRowCount(IONS_ROWS);
    for (int i = 1; i <= ION_COUNT; ++i)
        t.setText(0, i, ionName(i));
    t.setText(0, ROW_TOT_ALK, "Total Alkalinity");
    setColumnHeads(t, 1, {"mg/l as Ion", "ppm as CaCO3", "meq/l"});
    // An ion taken out of the analysis is a cell emptied: it counts as 0.
    for (int col = IONS_COL_MGL; col <= (total ? IONS_COL_BLEND : IONS_COL_MEQ); ++col)
        t.setCellType(col, -1, CellType::number(0, 99999.99, 2).allowingEmpty());
    if (total) {
        setColumnHeads(t, IONS_COL_BLEND, {"Total", "Output Unit", "IonConc"});
        t.setCellType(IONS_COL_UNIT, -1, CellType::combo("as Ion\tas CaCO3"));
        t.setCellType(IONS_COL_CONC, -1, CellType::number(-99999999.99, 99999999.99, 3));
        t.setColumnHidden(IONS_COL_BLEND, true);
    }
    // Wide enough for the unit heads ("ppm as CaCO3") and "Total Alkalinity" beside the rows, and narrow
    // enough that a feed's table shows its three columns whole.
    t.setColumnWidth(0, 11);
    t.setColumnWidth(-1, 11.5);
    // The row is hidden and not left out, so the row numbers of the ions stay the same as in the
    // stream tables.
    t.setRowHidden(ION_BOH3, true);
    // These three can be entered in mg/l only; their CaCO3 and meq/l cells are closed to typing.
    for (int row : {ION_B, ION_BOH3, ION_SIO2})
        for (int col : {IONS_COL_CACO3, IONS_COL_MEQ})
            t.setLocked(col, row, true);
    t.setLocked(-1, ROW_TOT_ALK, true);
    // The blend table is painted in one grey and is done here; the colours by kind of ion below
    // are for the tables of the single feeds.
    if (total) {
        for (int col = IONS_COL_MGL; col <= IONS_COL_BLEND; ++col)
            t.setBackColor(col, -1, COLOR_DESIGN_GREY);
        return;
    }
    for (int row = 1; row <= IONS_ROWS; ++row) {
        // Each row starts as a cation and the later tests replace the colour, so the last one that
        // fits wins. Na to Sr match no test and stay cations, Cl to HCO3 become anions, and CO3
        // and CO2 lie past that range and take the carbon colour. A new ion that is not a cation
        // needs a test of its own.
        platform::Rgb color = COLOR_CATION;
        if (row >= ION_CL && row <= ION_HCO3) color = COLOR_ANION;
        if (row == ION_CO3 || row == ION_CO2 || row == ION_BOH3) color = COLOR_CARBON;
        if (row == ION_B || row == ION_SIO2) color = COLOR_NEUTRAL;
        if (row == ROW_TOT_ALK) color = COLOR_ALKALINITY;
        t.setBackColor(-1, row, color);
    }
}

void layoutFeedInfoTable(Grid& t) {
    t.setColumnCount(FEEDINFO_COLS);
    t.setRowCount(FEEDINFO_ROWS);
    setColumnHeads(t, 1, {"Unit", "Feed 1", "Feed 2", "Feed Tot"});
    setRowHeads(t, 1, {"SDI", "Turbidity", "TOC", "COD", "BOD", "Cl2"});
    // The SDI unit is the one unit the user could choose, as it names the test time; the units
    // below it are fixed and locked. mInitFeedTab later turns this cell into an edit cell.
    t.setCellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI, CellType::combo("15 min\t 5 min"));
    t.setText(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI, "15 min");
    static const char* const kUnits[] = {"NTU", "mg/l as O2", "mg/l as O2", "mg/l as O2", "mg/l as Cl2"};
    for (int row = FEEDINFO_ROW_TURBIDITY; row <= FEEDINFO_ROW_CL2; ++row) {
        // The list starts at the turbidity row, so the index is counted from there: turbidity
        // takes entry 0, "NTU", and Cl2 the last one. A row added between them needs its unit at
        // the same place in the list.
        t.setText(FEEDINFO_COL_UNIT, row, kUnits[row - FEEDINFO_ROW_TURBIDITY]);
        t.setLocked(FEEDINFO_COL_UNIT, row, true);
    }
    // A figure of the feed that is not known stays empty, as in a new project.
    for (int col = 2; col <= FEEDINFO_COLS; ++col) {
        t.setCellType(col, FEEDINFO_ROW_SDI, CellType::number(0, 20, 2).allowingEmpty());
        t.setCellType(col, FEEDINFO_ROW_TURBIDITY, CellType::number(0, 100, 2).allowingEmpty());
        for (int row = FEEDINFO_ROW_TOC; row <= FEEDINFO_ROW_CL2; ++row)
            t.setCellType(col, row, CellType::number(0, 99999999.99, 2).allowingEmpty());
    }
    t.setBackColor(-1, -1, COLOR_OPEN);
    // The four columns fit the control whole: "Feed Tot" must not sit behind a scroll bar.
    t.setColumnWidth(0, 7);
    t.setColumnWidth(FEEDINFO_COL_UNIT, 9);
    t.setColumnWidth(FEEDINFO_COL_FEED(1), 7);
    t.setColumnWidth(FEEDINFO_COL_FEED(2), 7);
    t.setColumnWidth(FEEDINFO_COL_TOTAL, 7);
}

void layoutScaleTable(Grid& t) {
    t.setColumnCount(3);
    t.setRowCount(SCALE_ROWS);
    setColumnHeads(t, 1, {"Raw Feed", "Adjusted Feed", "Concentrate"});
    setRowHeads(t, 1,
                {"pH", "LSI", "SDSI", "I/S", "TDS(mg/l)", "HCO3", "CO3", "CO2", "CaSO4 %", "BaSO4 %", "SrSO4",
                 "CaF2", "SiO2"});
    for (int row = 1; row <= SCALE_ROWS; ++row) {
        // The tests run from the top, and the first catches both pH and LSI, which lie at or above
        // the LSI row. An ionic strength needs 4 decimals because it is small: 0.0123 would show
        // as 0.0 with the single decimal of the remaining rows.
        const int decimals = row <= SCALE_ROW_LSI     ? 2
                             : row == SCALE_ROW_SDSI  ? 3
                             : row == SCALE_ROW_IONIC ? 4
                                                      : 1;
        // The target pH is the one cell the user types here; its range only bounds the figure, so an
        // emptied target is left to the Calculation, which asks for one.
        const CellType type = CellType::number(-99999999, 99999999, decimals);
        t.setCellType(-1, row, row == SCALE_ROW_PH ? type.allowingEmpty() : type);
    }
    // The lock takes in the target pH cell as well, so the code that lets the user type there has
    // to open it afterwards.
    t.setLocked(-1, -1, true);
    t.setBackColor(-1, -1, COLOR_DESIGN_GREY);
    // The row heads and "Adjusted Feed", with the three columns whole in the control.
    t.setColumnWidth(0, 9);
    t.setColumnWidth(-1, 11);
}

// Each figure has a display column for each pass in the chosen unit and a hidden internal twin in
// gpm or gfd. The kinds are first set by row across all columns, then narrowed or widened for
// single display cells, and last the unit column is made text; another order would lose the
// special settings.
void layoutPassTable(Grid& t) {
    t.setColumnCount(PASS_COLS);
    t.setRowCount(PASS_ROWS);
    setColumnHeads(t, 1, {"Pass 1", "Pass 2", "Unit", "P1_GPM", "P2_GPM"});
    // The empty heads keep the place of rows that are hidden below, so that "Split" falls on its
    // own row.
    setRowHeads(t, 1,
                {"Permeate", "Recovery", "Feed", "Flux Decline %/yr", "SP Increase %/yr", "Membrane Age (yr)",
                 "Average Flux", "Permeate Blending", "Number of Array", "Feed For Convergence", "New Feed",
                 "", "", "", "", "Split"});
    const double flowMax = 99999999.99;
    t.setCellType(-1, PASS_ROW_PERMEATE, CellType::number(0, flowMax, 2));
    t.setCellType(-1, PASS_ROW_RECOVERY, CellType::number(0, 100, 2));
    t.setCellType(-1, PASS_ROW_FEED, CellType::number(0, flowMax, 2));
    t.setCellType(-1, PASS_ROW_FLUX_DECLINE, CellType::number(0, 200, 2));
    t.setCellType(-1, PASS_ROW_SP_INCREASE, CellType::number(0, 200, 2));
    t.setCellType(-1, PASS_ROW_MEMBRANE_AGE, CellType::number(0, 20, 2));
    t.setCellType(-1, PASS_ROW_AVG_FLUX, CellType::number(0, 100, 2));
    t.setCellType(-1, PASS_ROW_BLENDING, CellType::number(0, flowMax, 2));
    t.setCellType(-1, PASS_ROW_SPLIT, CellType::number(0, flowMax, 2));
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        // A pass recovers some of its feed and not all of it: 0 % and 100 % are refused when typed.
        t.setCellType(PASS_COL_DISPLAY(pass), PASS_ROW_RECOVERY, CellType::number(0.01, 99.99, 2));
        // The shown flux needs a wider range than its internal twin: the default of 81 gfd fits
        // the row's limit of 100, but shown in lmh it is 137.51.
        t.setCellType(PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX, CellType::number(0, 999, 2));
        // The items are written out here, whereas setArrayCountCells builds them from
        // MAX_ARRAYS_PER_PASS; a change of that constant has to be carried into this text by hand.
        t.setCellType(PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT,
                      CellType::combo("1\t2\t3\t4\t5\t6\t", false, platform::HAlign::Center));
        t.setCellType(PASS_COL_INTERNAL(pass), PASS_ROW_ARRAY_COUNT,
                      CellType::number(1, MAX_ARRAYS_PER_PASS, 0));
    }
    // The row settings above also reached the unit column and made its cells numbers, so it is
    // made text before the units are written.
    t.setCellType(PASS_COL_UNIT, -1, CellType::edit());
    t.setLocked(PASS_COL_UNIT, -1, true);
    for (int row : {PASS_ROW_PERMEATE, PASS_ROW_FEED, PASS_ROW_BLENDING, PASS_ROW_SPLIT})
        t.setText(PASS_COL_UNIT, row, "m3/hr");
    t.setText(PASS_COL_UNIT, PASS_ROW_AVG_FLUX, "lmh");
    for (int row = PASS_ROW_FEED_FOR_CONV; row < PASS_ROW_SPLIT; ++row) {
        t.setRowHidden(row, true);
        t.setBackColor(-1, row, COLOR_PASS_HIDDEN);
    }
    // The grey covers the whole table, hidden rows included, which is why their own colour is
    // painted once more after it.
    t.setBackColor(-1, -1, COLOR_DESIGN_GREY);
    for (int row = PASS_ROW_FEED_FOR_CONV; row < PASS_ROW_SPLIT; ++row)
        t.setBackColor(-1, row, COLOR_PASS_HIDDEN);
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        // The internal columns stay in the table as the values other code reads and converts from;
        // they are merely kept out of sight.
        t.setColumnWidth(PASS_COL_INTERNAL(pass), 0);
        t.setColumnHidden(PASS_COL_INTERNAL(pass), true);
    }
    // One pass is the starting state; applyTwoPasses shows this column and widens the control to
    // make room for it.
    t.setColumnHidden(PASS_COL_DISPLAY(2), true);
    // Widths in digits of the table's font: the longest row head ("Membrane Age (yr)") whole, and with
    // two passes the unit column still inside the control, which ends before the array tables begin.
    t.setColumnWidth(0, 14.5);
    t.setColumnWidth(PASS_COL_DISPLAY(1), 7.5);
    t.setColumnWidth(PASS_COL_DISPLAY(2), 7.5);
    t.setColumnWidth(PASS_COL_UNIT, 5.25);
}

// The columns are numbered as in the pass table, so the PASS_COL_ names serve both. The display
// cells hold whole array numbers and a flow with 2 decimals, and the hidden twins keep the flow in
// gpm.
void layoutRecycleTable(Grid& t) {
    t.setColumnCount(ARRREC_COLS);
    t.setRowCount(ARRREC_ROWS);
    setColumnHeads(t, 1, {"Array Recycle", "Pass 2", "Unit", "GPM_1", "GPM_2"});
    setRowHeads(t, 1, {"From", "To", "Quantity"});
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        t.setCellType(PASS_COL_DISPLAY(pass), RECYCLE_ROW_FROM, CellType::number(0, 100, 0));
        t.setCellType(PASS_COL_DISPLAY(pass), RECYCLE_ROW_TO, CellType::number(0, 100, 0));
        t.setCellType(PASS_COL_DISPLAY(pass), RECYCLE_ROW_FLOW, CellType::number(0, 100, 2));
        // The gpm twin keeps the flow as converted (1 m3/hr is 4.40296 gpm), not as shown.
        t.setCellType(PASS_COL_INTERNAL(pass), -1, CellType::number(-99999999.99, 99999999.99, 5));
    }
    t.setLocked(PASS_COL_UNIT, -1, true);
    t.setText(PASS_COL_UNIT, RECYCLE_ROW_FLOW, "m3/hr");
    t.setBackColor(-1, -1, COLOR_DESIGN_GREY);
    // Pass 1's column carries the table's title ("Array Recycle") and is as wide as that title.
    t.setColumnWidth(0, 7);
    // Columns 1, 2 and 3 are pass 1, pass 2 and the unit, in the order of the heads above.
    t.setColumnWidth(1, 10.5);
    t.setColumnWidth(2, 6);
    t.setColumnWidth(3, 5.37);
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        t.setColumnWidth(PASS_COL_INTERNAL(pass), 0);
        t.setColumnHidden(PASS_COL_INTERNAL(pass), true);
    }
}

namespace {

// The part the array and hybrid tables have in common. The caller sets the column count first and
// passes the row count, which must reach at least the fouling row, as the rows down to it are
// hidden here.
void layoutArrayRows(Grid& t, int rows) {
    t.setRowCount(rows);
    setRowHeads(t, 1,
                {"Model Name", "No. of PV", "Elements per PV", "Boost Pump", "Permeate Back P", "Model Seq",
                 "Se", "A", "C", "DpCoef", "U", "Ref_P", "dpAlpha", "Booster P(psig)", "Perm Back P(psig)",
                 "SPIncr", "Fouling"});
    // The list is empty at this point; resetArrayColumn puts in the loaded models once
    // gstrModelList is filled.
    t.setCellType(-1, ARRAY_ROW_MODEL, CellType::combo(""));
    // The lower limit of 1 for vessels and elements means that an array cannot be emptied by
    // typing 0.
    t.setCellType(-1, ARRAY_ROW_VESSELS, CellType::number(1, 999, 0));
    t.setCellType(-1, ARRAY_ROW_ELEMENTS, CellType::number(1, 9, 0));
    t.setCellType(-1, ARRAY_ROW_BOOST_PRESS, CellType::number(0, 999.99, 2));
    t.setCellType(-1, ARRAY_ROW_BACK_PRESS, CellType::number(0, 999.99, 2));
    // The hidden rows keep the figures that belong to the column's model and the psig twins of the
    // two pressures, so they travel with the column.
    for (int row = ARRAY_ROW_MODEL_SEQ; row <= ARRAY_ROW_FOULING; ++row)
        t.setRowHidden(row, true);
    t.setBackColor(-1, -1, COLOR_OPEN);
    t.setColumnWidth(0, kArrayHeadWidth);
    t.setColumnWidth(-1, kArrayColumnWidth);
}

} // namespace

// Adds one row to the common ones, the number of membrane kinds in a vessel. It lies below the
// rows layoutArrayRows hides and therefore stays visible.
void layoutArrayTable(Grid& t) {
    t.setColumnCount(ARRAY_DESIGN_COLS);
    layoutArrayRows(t, ARRAY_ROWS);
    t.setText(0, ARRAY_ROW_KINDS, "Hybrid");
    t.setCellType(-1, ARRAY_ROW_KINDS, CellType::combo("1\t2\t3\t", false, platform::HAlign::Center));
    for (int col = 1; col <= ARRAY_DESIGN_COLS; ++col)
        t.setHeadText(col, 0, "Array " + std::to_string(col));
}

// Ends one row before the kinds row, so code shared with the array table must not address that row
// here. Hiding everything from the boost pressure down leaves the model, the vessels and the
// elements to be seen.
void layoutHybridTable(Grid& t) {
    t.setColumnCount(HYBRID_DESIGN_COLS);
    layoutArrayRows(t, ARRAY_ROW_KINDS - 1);
    for (int row = ARRAY_ROW_BOOST_PRESS; row <= ARRAY_ROW_FOULING; ++row)
        t.setRowHidden(row, true);
    // Each array has three columns, one for each kind of membrane a vessel can hold: columns 1 to
    // 3 belong to array 1, and from column 4 on to array 2.
    for (int col = 1; col <= HYBRID_DESIGN_COLS; ++col)
        t.setHeadText(col, 0, col <= 3 ? "Array 1" : "Array 2");
}

} // namespace app::tables
