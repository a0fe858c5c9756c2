// Design-time layouts of the design window's tables: sizes, heads, cell kinds with their ranges, hidden
// rows and columns, locks and colours. The window applies them while it is designed; tests use them to
// build a single table.
#pragma once

namespace platform {
class Grid;
}

namespace app::tables {

// Hidden working tables.
void layoutStreamTable(platform::Grid& t);     // grdSSpMain
void layoutMainResultTable(platform::Grid& t); // grdSSpMainRes
// grdSSpArray, grdSSpVessel, grdSSpElement: level "Array", "Vessel" or "Element".
void layoutRecordStreamTable(platform::Grid& t, const char* level, int columns, int rows);
void layoutArrayResultTable(platform::Grid& t);    // grdSSpArrayRes
void layoutVesselResultTable(platform::Grid& t);   // grdSSpVesselRes
void layoutElementResultTable(platform::Grid& t);  // grdSSpElementRes
void layoutRecycleScratchTable(platform::Grid& t); // grdSSpTmpArray
void layoutScaleSummaryTable(platform::Grid& t);   // grdSSLesSCRes
void layoutErrorTable(platform::Grid& t);          // grdSSError
void layoutSplitTable(platform::Grid& t);          // grdSSpSplit
void layoutCaseStore(platform::Grid& t);           // grdSSCase

// Input tables.
void layoutIonTable(platform::Grid& t, int feed); // grdSSIons(feed): 0 total, 1, 2
void layoutFeedInfoTable(platform::Grid& t);      // grdSSFeedInfo
void layoutScaleTable(platform::Grid& t);         // grdSSScale
void layoutPassTable(platform::Grid& t);          // grdSSPass
void layoutRecycleTable(platform::Grid& t);       // grdSSArrRec
// Widths (characters) of the array and hybrid tables' row heads and columns: two whole arrays stand
// beside the heads in the System tab's band, also beside the scroll bar of a table cut short by Hybrid.
inline constexpr double kArrayHeadWidth = 13.5;
inline constexpr double kArrayColumnWidth = 11.5;
void layoutArrayTable(platform::Grid& t);  // grdSSArray(p)
void layoutHybridTable(platform::Grid& t); // grdSSHybrid(p)

// Number cells of a record stream table's columns from..to (columns that growing adds get them too).
void setRecordStreamKinds(platform::Grid& t, int fromColumn, int toColumn);

// The ion names of the ion order (1..18).
const char* ionName(int ion);

} // namespace app::tables
