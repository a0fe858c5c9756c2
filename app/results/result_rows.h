// Rows and columns of the result window's own tables: the element tables, the pass tables, the scaling
// table and the ion tables. The message table's are with the design tables (the engine raises its rows).
#pragma once

namespace app::tables {

// ---- grdSSArrRes(10p + a): one column per element of the representative vessel, then a separator
// and the vessel's "Total".
inline constexpr int ELEMTAB_ROW_FEED = 1;
inline constexpr int ELEMTAB_ROW_PERM = 2;
inline constexpr int ELEMTAB_ROW_CONC = 3;
inline constexpr int ELEMTAB_ROW_RECOVERY = 4;
inline constexpr int ELEMTAB_ROW_CONC_POL = 5;
inline constexpr int ELEMTAB_ROW_FEED_PRESS = 6;
inline constexpr int ELEMTAB_ROW_DIFF_P = 7;
inline constexpr int ELEMTAB_ROW_FLUX = 8;
inline constexpr int ELEMTAB_ROW_BETA = 9;
inline constexpr int ELEMTAB_ROW_INDEX = 10; // hidden: vessel record (column 1), element records
// Hidden limit rows in display units, written by the design-limit checks: 11 + check number.
inline constexpr int ELEMTAB_ROW_MAX_FEED_FLOW = 11;
inline constexpr int ELEMTAB_ROW_MAX_REC = 12;
inline constexpr int ELEMTAB_ROW_MAX_FEED_PRESS = 13;
inline constexpr int ELEMTAB_ROW_MAX_FLUX = 14;
inline constexpr int ELEMTAB_ROW_MIN_CONC_FLOW = 15;
inline constexpr int ELEMTAB_ROW_OSM_PRESS = 16;
inline constexpr int ELEMTAB_ROWS = 16;

// ---- grdSSPassRes(1..2) one row per array, (0) the totals row.
inline constexpr int PASSRES_COLS = 16;
inline constexpr int PASSRES_COL_VESSELS = 1;
inline constexpr int PASSRES_COL_ELEMENTS = 2;
inline constexpr int PASSRES_COL_MODEL = 3;
inline constexpr int PASSRES_COL_FEED = 4;
inline constexpr int PASSRES_COL_CONC = 5;
inline constexpr int PASSRES_COL_PERM = 6;
inline constexpr int PASSRES_COL_RECOVERY = 7;
inline constexpr int PASSRES_COL_CONC_POL = 8;
inline constexpr int PASSRES_COL_FEED_PRESS = 9;
inline constexpr int PASSRES_COL_CONC_PRESS = 10;
inline constexpr int PASSRES_COL_DIFF_P = 11;
inline constexpr int PASSRES_COL_FLUX = 12;
inline constexpr int PASSRES_COL_FEED_TDS = 13;
inline constexpr int PASSRES_COL_PERM_TDS = 14;
inline constexpr int PASSRES_COL_CONC_TDS = 15;
inline constexpr int PASSRES_COL_REJECTION = 16;

// ---- grdSSLESRes: the scaling table, one column.
inline constexpr int LESRES_ROW_LSI = 1;
inline constexpr int LESRES_ROW_SDSI = 2;
inline constexpr int LESRES_ROW_FIRST_SAT = 3; // CaSO4, SiO2, CaF2, BaSO4, SrSO4 in rows 3-7
inline constexpr int LESRES_ROW_IONIC = 8;
inline constexpr int LESRES_ROWS = 8;

// ---- grdSSIonRes: rows feed, permeate, concentrate; table 0 stream rows 1-11, table 1 rows 12-25.
inline constexpr int IONRES_SPLIT_ROW = 11;
inline constexpr int IONRES_STREAM_ROWS = 25;

} // namespace app::tables
