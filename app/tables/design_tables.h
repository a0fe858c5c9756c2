// Where things live in the design tables: sizes, rows of the stream column, columns of the stream and
// main-result tables, the record chains of arrays, vessels and elements, the rows and columns of the
// input tables and the cell map of the element data table. Every module addresses cells through these
// names, so a layout change is made here once.
#pragma once

#include "platform/grid/cell_type.h"

namespace app::tables {

// ---- Ion order (rows 1-18 of every ion and stream column) -------------------------------------------
inline constexpr int ION_NA = 1;
inline constexpr int ION_K = 2;
inline constexpr int ION_NH4 = 3;
inline constexpr int ION_CA = 4;
inline constexpr int ION_MG = 5;
inline constexpr int ION_FE = 6;
inline constexpr int ION_BA = 7;
inline constexpr int ION_SR = 8;
inline constexpr int ION_CL = 9;
inline constexpr int ION_NO3 = 10;
inline constexpr int ION_SO4 = 11;
inline constexpr int ION_F = 12;
inline constexpr int ION_HCO3 = 13;
inline constexpr int ION_CO3 = 14;
inline constexpr int ION_CO2 = 15;
inline constexpr int ION_B = 16;    // total boron, mg/L as B
inline constexpr int ION_BOH3 = 17; // boric acid, carried as B too
inline constexpr int ION_SIO2 = 18;
inline constexpr int ION_COUNT = 18;

// ---- The stream column ----------------------------------------------------------------------------
// A figure that cannot be formed (a pH without carbonate, and what hangs on it) is an empty cell, never
// 0: see unknown_value.h.
inline constexpr int ROW_TOT_ALK = 19;
inline constexpr int ROW_PRESSURE = 20; // psi
inline constexpr int ROW_FLOW = 21;     // gpm
inline constexpr int ROW_TDS = 22;      // mg/L
inline constexpr int ROW_TEMP = 23;     // deg C
inline constexpr int ROW_PH = 24;
inline constexpr int ROW_ECOND = 25; // uS/cm
// The membrane model's ions: ion i in row i + ROW_ION_COPY (26-43).
inline constexpr int ROW_ION_COPY = 25;
inline constexpr int ROW_BORATE = 41;   // B(OH)4 within the model rows: row 16 = row 17 + row 41
inline constexpr int ROW_OSMOTIC = 44;  // element stream table only, psi
inline constexpr int STREAM_ROWS = 43;  // every stream table but the element one
inline constexpr int ELEMENT_ROWS = 44; // grdSSpElement

// ---- grdSSpMain: the stream table -------------------------------------------------------------------
inline constexpr int MAIN_COLS = 37;
inline constexpr int MAIN_ROWS = 43;
inline constexpr int MAIN_DECIMALS = 4;
inline constexpr int MAIN_COL_BASE_FEED = 1;
inline constexpr int MAIN_COL_WORK = 2;
inline constexpr int MAIN_COL_FLOW_ION = 3;
inline constexpr int MAIN_COL_RAW_FEED = 4;
inline constexpr int MAIN_COL_SYS_FEED = 5;
inline constexpr int MAIN_COL_SYS_PROD = 6;
inline constexpr int MAIN_COL_SYS_CONC = 7;
inline constexpr int MAIN_COL_PASS1_LAST_PROD = 14;
inline constexpr int MAIN_COL_PASS2_LAST_PROD = 15;
inline constexpr int MAIN_COL_PASS2_LAST_CONC = 16;
inline constexpr int MAIN_COL_FLOW_INIT = 21;
inline constexpr int MAIN_COL_ELEM_CONC = 22;
inline constexpr int MAIN_COL_ELEM_PERM = 23;
inline constexpr int MAIN_COL_ELEM_MEQ_DIFF = 24;
inline constexpr int MAIN_COL_ELEM_CONC_AVG = 25;
inline constexpr int MAIN_COL_ELEM_WALL = 26;
inline constexpr int MAIN_COL_VESSEL_ION_CP = 27;
inline constexpr int MAIN_COL_RESULT_FI = 28;
inline constexpr int MAIN_COL_RESULT_PI = 29;
inline constexpr int MAIN_COL_RESULT_CI = 30;
inline constexpr int MAIN_COL_RESULT_FINFO = 31;
inline constexpr int MAIN_COL_RESULT_ELE_FEED = 32;
inline constexpr int MAIN_COL_RESULT_ELE_PROD = 33;
inline constexpr int MAIN_COL_UNIT = 34; // text: "as Ion" / "as CaCO3" per ion row
inline constexpr int MAIN_COL_SPLIT = 35;

// Pass p (1, 2): feed 3p + 5, permeate 3p + 6, concentrate 3p + 7.
constexpr int MAIN_COL_PASS_FEED(int pass) {
    return 3 * pass + 5;
}
constexpr int MAIN_COL_PASS_PROD(int pass) {
    return 3 * pass + 6;
}
constexpr int MAIN_COL_PASS_CONC(int pass) {
    return 3 * pass + 7;
}
constexpr int MAIN_COL_RECYC(int pass) {
    return 16 + pass;
}
constexpr int MAIN_COL_BLEND(int pass) {
    return 18 + pass;
}
constexpr int MAIN_COL_BEFORE_FEED(int pass) {
    return 35 + pass;
}

// ---- grdSSpMainRes: the main-result table ------------------------------------------------------------
inline constexpr int MAINRES_COLS = 9;
inline constexpr int MAINRES_ROWS = 25;
inline constexpr int RES_COL_SYS_NAME = 1;
inline constexpr int RES_COL_SYS_VALUE = 2;
inline constexpr int RES_COL_MAIN_NAME = 3;
inline constexpr int RES_COL_MAIN_VALUE = 4;
inline constexpr int RES_COL_FLOW_ION_NAME = 5;
inline constexpr int RES_COL_FLOW_ION_VALUE = 6;
inline constexpr int RES_COL_PASS_NAME = 7;
constexpr int RES_COL_PASS(int pass) {
    return pass + 7;
}
// (2,2): passes of the last projection; (2, p + 2): the TDS pressure term of pass p; (4,2): read by the
// result window, written by nobody.
inline constexpr int RES_CELL_PASS_COUNT_COL = 2; // RES_CELL_PASS_COUNT
inline constexpr int RES_CELL_PASS_COUNT_ROW = 2;
inline constexpr int RES_CELL_TDS_PRESS_COL = 2;
constexpr int RES_CELL_TDS_PRESS_ROW(int pass) {
    return pass + 2;
}
inline constexpr int RES_ROW_RECOVERY = 1; // fraction
inline constexpr int RES_ROW_SPECIFIC_ION = 2;
inline constexpr int RES_ROW_ARRAY_COUNT = 3;
inline constexpr int RES_ROW_RECIRC_FROM = 4;
inline constexpr int RES_ROW_RECIRC_TO = 5;
inline constexpr int RES_ROW_IS_RATIO = 6;
inline constexpr int RES_ROW_RECIRC_RATIO = 7;
inline constexpr int RES_ROW_RECIRC_FLOW = 8;
inline constexpr int RES_ROW_FEED_FOR_CONV = 9;
inline constexpr int RES_ROW_PASS_ID = 10;
inline constexpr int RES_ROW_BLEND_FLOW = 11;
inline constexpr int RES_ROW_BLEND_GPM = 12;
inline constexpr int RES_ROW_BLEND_NUM = 13;
inline constexpr int RES_ROW_LSI = 14;
inline constexpr int RES_ROW_SDSI = 15;
inline constexpr int RES_ROW_SAT_CASO4 = 16; // saturations in order B: rows 16-20
inline constexpr int RES_ROW_SAT_SIO2 = 17;
inline constexpr int RES_ROW_SAT_CAF2 = 18;
inline constexpr int RES_ROW_SAT_BASO4 = 19;
inline constexpr int RES_ROW_SAT_SRSO4 = 20;
inline constexpr int RES_ROW_FEED_OSMO = 21;
inline constexpr int RES_ROW_CONC_OSMO = 22;
inline constexpr int RES_ROW_UP_FEED_PRESS = 23;
inline constexpr int RES_ROW_TDS = 24;
inline constexpr int RES_ROW_SPLIT = 25;

// ---- Record chains (array, vessel, element) --------------------------------------------------------
// Record k: stream columns 3k - 2 (feed), 3k - 1 (permeate), 3k (concentrate); result column k.
constexpr int STREAM_COL_FEED(int record) {
    return 3 * record - 2;
}
constexpr int STREAM_COL_PERM(int record) {
    return 3 * record - 1;
}
constexpr int STREAM_COL_CONC(int record) {
    return 3 * record;
}
constexpr int RECORD_COL_RESULT(int record) {
    return record;
}
// Array a of pass p, with arraysPass1 arrays in pass 1.
constexpr int ARRAY_RECORD(int pass, int array, int arraysPass1) {
    return (pass - 1) * arraysPass1 + array;
}

inline constexpr int RECORD_HEAD_ARRAYS = 10; // the working tables have heads for this many arrays
inline constexpr int MAX_ARRAYS_PER_PASS = 6; // what the case store, project file and result window hold
inline constexpr int MAX_PASSES = 2;

// grdSSpArrayRes rows (one column per array record).
inline constexpr int ARRAYRES_ROWS = 7;
inline constexpr int ARRAYRES_ROW_RECOVERY = 1;
inline constexpr int ARRAYRES_ROW_SPECIFIC_ION = 2;
inline constexpr int ARRAYRES_ROW_BOOST_PRESS = 3;
inline constexpr int ARRAYRES_ROW_VESSELS = 4;
inline constexpr int ARRAYRES_ROW_LAST_BETA = 5;
inline constexpr int ARRAYRES_ROW_AVG_FLUX = 6;
inline constexpr int ARRAYRES_ROW_FIRST_VESSEL = 7;
// grdSSpVesselRes rows (one column per vessel record).
inline constexpr int VESSELRES_ROWS = 11;
inline constexpr int VESSELRES_ROW_RECOVERY = 1;
inline constexpr int VESSELRES_ROW_SPECIFIC_ION = 2;
inline constexpr int VESSELRES_ROW_ELEMENTS = 3;
inline constexpr int VESSELRES_ROW_ELE_FEED = 4;
inline constexpr int VESSELRES_ROW_ELE_PROD = 5;
inline constexpr int VESSELRES_ROW_ELE_CONC = 6;
inline constexpr int VESSELRES_ROW_ELE_PI = 7;
inline constexpr int VESSELRES_ROW_ELE_ERROR = 8;
inline constexpr int VESSELRES_ROW_FIRST_ELEMENT = 9;
inline constexpr int VESSELRES_ROW_CONC_POL = 10;
inline constexpr int VESSELRES_ROW_FLUX = 11;
// grdSSpElementRes rows (one column per element record).
inline constexpr int ELEMRES_ROWS = 8;
inline constexpr int ELEMRES_ROW_RECOVERY = 1;
inline constexpr int ELEMRES_ROW_REC_ESTIMATE = 2;
inline constexpr int ELEMRES_ROW_FOULING = 3;
inline constexpr int ELEMRES_ROW_SP_INCR = 4;
inline constexpr int ELEMRES_ROW_BACK_PRESS = 5;
inline constexpr int ELEMRES_ROW_SPECIFIC_ION = 6;
inline constexpr int ELEMRES_ROW_MODEL = 7;
inline constexpr int ELEMRES_ROW_ERROR = 8;

// Design-time sizes of the record tables (columns).
inline constexpr int ARRAY_STREAM_COLS = 30;
inline constexpr int VESSEL_STREAM_COLS = 9;
inline constexpr int ELEMENT_STREAM_COLS = 9;
inline constexpr int ARRAYRES_COLS = 10;
inline constexpr int VESSELRES_COLS = 3;
inline constexpr int ELEMRES_COLS = 3;

// ---- grdSSpTmpArray: the array-recycle scratch table ---------------------------------------------------
inline constexpr int TMPARRAY_COLS = 8;
inline constexpr int TMPARRAY_COL_FEED = 1;
inline constexpr int TMPARRAY_COL_PROD = 2;
inline constexpr int TMPARRAY_COL_CONC = 3;
inline constexpr int TMPARRAY_COL_FF_CONC = 4;
inline constexpr int TMPARRAY_COL_ION_CP = 5;
inline constexpr int TMPARRAY_COL_ION_TDS = 6;
inline constexpr int TMPARRAY_COL_INFO_NAME = 7;
inline constexpr int TMPARRAY_COL_INFO_VALUE = 8;

// ---- grdSSLesSCRes: the scaling summary; grdSSScale: the scaling table (saturations in order A) ------
inline constexpr int SCALE_SUM_COLS = 6;
inline constexpr int SCALE_ROWS = 13;
inline constexpr int SCALE_SOURCE_RAW = 1;
inline constexpr int SCALE_SOURCE_FEED = 2;
inline constexpr int SCALE_SOURCE_CONC = 3;
constexpr int SCALE_SUM_COL(int pass, int source) {
    return 3 * (pass - 1) + source;
}
inline constexpr int SCALE_ROW_PH = 1;
inline constexpr int SCALE_ROW_LSI = 2;
inline constexpr int SCALE_ROW_SDSI = 3;
inline constexpr int SCALE_ROW_IONIC = 4;
inline constexpr int SCALE_ROW_TDS = 5;
inline constexpr int SCALE_ROW_HCO3 = 6;
inline constexpr int SCALE_ROW_CO3 = 7;
inline constexpr int SCALE_ROW_CO2 = 8;
inline constexpr int SCALE_ROW_CASO4 = 9;
inline constexpr int SCALE_ROW_BASO4 = 10;
inline constexpr int SCALE_ROW_SRSO4 = 11;
inline constexpr int SCALE_ROW_CAF2 = 12;
inline constexpr int SCALE_ROW_SIO2 = 13;
inline constexpr int SCALE_COL_RAW = 1;
inline constexpr int SCALE_COL_ADJUSTED = 2;
inline constexpr int SCALE_COL_CONC = 3;

// ---- grdSSIons(j): ion tables (0 total, 1 feed 1, 2 feed 2) -----------------------------------------
inline constexpr int IONS_ROWS = 19; // ions 1-18 and the total alkalinity
inline constexpr int IONS_COL_MGL = 1;
inline constexpr int IONS_COL_CACO3 = 2;
inline constexpr int IONS_COL_MEQ = 3;
inline constexpr int IONS_COL_BLEND = 4;        // table 0 only
inline constexpr int IONS_COL_UNIT = 5;         // table 0 only
inline constexpr int IONS_COL_CONC = 6;         // table 0 only
inline constexpr int IONS_COLS_BLEND_TABLE = 6; // table 0
inline constexpr int IONS_COLS_FEED = 3;        // tables 1, 2

// ---- grdSSFeedInfo ------------------------------------------------------------------------------------
inline constexpr int FEEDINFO_COLS = 4;
inline constexpr int FEEDINFO_ROWS = 6;
inline constexpr int FEEDINFO_COL_UNIT = 1;
constexpr int FEEDINFO_COL_FEED(int feed) {
    return feed + 1;
} // 1, 2; 3 = the total
inline constexpr int FEEDINFO_COL_TOTAL = 4;
inline constexpr int FEEDINFO_ROW_SDI = 1;
inline constexpr int FEEDINFO_ROW_TURBIDITY = 2;
inline constexpr int FEEDINFO_ROW_TOC = 3;
inline constexpr int FEEDINFO_ROW_COD = 4;
inline constexpr int FEEDINFO_ROW_BOD = 5;
inline constexpr int FEEDINFO_ROW_CL2 = 6;

// ---- grdSSPass: the pass table (display column p, unit column 3, internal column p + 3) --------------
inline constexpr int PASS_COLS = 5;
inline constexpr int PASS_ROWS = 16;
constexpr int PASS_COL_DISPLAY(int pass) {
    return pass;
}
inline constexpr int PASS_COL_UNIT = 3;
constexpr int PASS_COL_INTERNAL(int pass) {
    return pass + 3;
}
inline constexpr int PASS_ROW_PERMEATE = 1;
inline constexpr int PASS_ROW_RECOVERY = 2;
inline constexpr int PASS_ROW_FEED = 3;
inline constexpr int PASS_ROW_FLUX_DECLINE = 4;
inline constexpr int PASS_ROW_SP_INCREASE = 5;
inline constexpr int PASS_ROW_MEMBRANE_AGE = 6;
inline constexpr int PASS_ROW_AVG_FLUX = 7;
inline constexpr int PASS_ROW_BLENDING = 8;
inline constexpr int PASS_ROW_ARRAY_COUNT = 9;
inline constexpr int PASS_ROW_FEED_FOR_CONV = 10;
inline constexpr int PASS_ROW_NEW_FEED = 11;
inline constexpr int PASS_ROW_SPLIT = 16;

// ---- grdSSArrRec: the array-recycle table --------------------------------------------------------------
inline constexpr int ARRREC_COLS = 5;
inline constexpr int ARRREC_ROWS = 3;
inline constexpr int RECYCLE_ROW_FROM = 1;
inline constexpr int RECYCLE_ROW_TO = 2;
inline constexpr int RECYCLE_ROW_FLOW = 3;

// ---- grdSSArray(p), grdSSHybrid(p): one column per array (element kind) of pass p --------------------
inline constexpr int ARRAY_ROWS = 18;
inline constexpr int ARRAY_DESIGN_COLS = 5;
inline constexpr int HYBRID_DESIGN_COLS = 6;
inline constexpr int ARRAY_ROW_MODEL = 1;
inline constexpr int ARRAY_ROW_VESSELS = 2;
inline constexpr int ARRAY_ROW_ELEMENTS = 3;
inline constexpr int ARRAY_ROW_BOOST_PRESS = 4; // display unit
inline constexpr int ARRAY_ROW_BACK_PRESS = 5;  // display unit
inline constexpr int ARRAY_ROW_MODEL_SEQ = 6;   // catalogue row in grdSSData
inline constexpr int ARRAY_ROW_AREA = 7;
inline constexpr int ARRAY_ROW_A = 8;
inline constexpr int ARRAY_ROW_C = 9;
inline constexpr int ARRAY_ROW_DP_COEF = 10;
inline constexpr int ARRAY_ROW_U = 11;
inline constexpr int ARRAY_ROW_REF_P = 12;
inline constexpr int ARRAY_ROW_DP_ALPHA = 13;
inline constexpr int ARRAY_ROW_BOOST_PSIG = 14;
inline constexpr int ARRAY_ROW_BACK_PSIG = 15;
inline constexpr int ARRAY_ROW_SP_INCR = 16;
inline constexpr int ARRAY_ROW_FOULING = 17;
inline constexpr int ARRAY_ROW_KINDS = 18;

// ---- grdSSData: the element data table (the data file's cell map) --------------------------------------
inline constexpr int DATA_COL_ENGINE = 3;
inline constexpr int DATA_ROW_ARRAY_DP = 2; // psi between successive arrays
inline constexpr int DATA_ROW_FLOW_TOL = 3;
inline constexpr int DATA_ROW_RECYCLE_TOL = 4;
inline constexpr int DATA_ROW_MAX_ITER = 5;
inline constexpr int DATA_CELL_WATER_TYPE_COUNT_COL = 10;
inline constexpr int DATA_CELL_WATER_TYPE_COUNT_ROW = 3;
inline constexpr int DATA_COL_WATER_TYPE_BASE = 10; // type k in column 10 + k
constexpr int DATA_COL_WATER_TYPE(int type) {
    return DATA_COL_WATER_TYPE_BASE + type;
}
inline constexpr int DATA_ROW_WT_NAME = 1;
inline constexpr int DATA_ROW_WT_FLUX_1 = 4; // gfd
inline constexpr int DATA_ROW_WT_FLUX_2 = 5; // gfd
inline constexpr int DATA_ROW_WT_MODEL = 6;
inline constexpr int DATA_ROW_WT_FLUX_DECLINE = 7; // %/yr
inline constexpr int DATA_ROW_WT_SP_INCREASE = 8;  // %/yr
inline constexpr int DATA_FIXED_WATER_TYPES = 8;   // the eight named types in columns 11-18
inline constexpr int DATA_MAX_WATER_TYPES = 10;    // what the limit columns have room for
inline constexpr int DATA_COL_ION_BASE = 30;       // ion i in column 30 + i
constexpr int DATA_COL_ION(int ion) {
    return DATA_COL_ION_BASE + ion;
}
inline constexpr int DATA_ROW_ION_CHARGE = 6;
inline constexpr int DATA_ROW_ION_MW = 7;
inline constexpr int DATA_ROW_ION_CACO3 = 8;      // mg/L as ion -> ppm as CaCO3
inline constexpr int DATA_ROW_ION_MEQ = 9;        // mg/L as ion -> meq/L
inline constexpr int DATA_COL_LANGUAGE_BASE = 50; // (50,1) count L, (50 + i, 1) name of language i
inline constexpr int DATA_ROW_LANGUAGE = 1;
inline constexpr int DATA_ROW_FIRST_ELEMENT = 11;
inline constexpr int DATA_COL_MODEL = 1;
inline constexpr int DATA_COL_AREA = 2;         // ft2
inline constexpr int DATA_COL_TEST_PRESS = 3;   // psi
inline constexpr int DATA_COL_NOMINAL_FLOW = 4; // gpm
inline constexpr int DATA_COL_NACL_REJ = 5;     // %
inline constexpr int DATA_COL_MGSO4_REJ = 6;    // %
inline constexpr int DATA_COL_MAX_FEED_RATE = 7;
inline constexpr int DATA_COL_A = 16;
inline constexpr int DATA_COL_B = 17;
inline constexpr int DATA_COL_DP_COEF = 18;
inline constexpr int DATA_COL_DP_ALPHA = 19;
inline constexpr int DATA_COL_U1 = 20; // below 25 deg C
inline constexpr int DATA_COL_U2 = 21; // 25 deg C and above
inline constexpr int DATA_COL_C = 22;
inline constexpr int DATA_COL_CP_COEF = 23;
inline constexpr int DATA_COL_REF_P = 24; // psi
constexpr int DATA_COL_ION_PASSAGE(int ion) {
    return DATA_COL_ION_BASE + ion;
}
inline constexpr int DATA_COL_MAX_REC_BASE = 55;   // + water type: max element recovery, %
inline constexpr int DATA_COL_MAX_FLUX_BASE = 65;  // + water type: max flux, gfd
inline constexpr int DATA_COL_MIN_CONC_BASE = 75;  // + water type: min concentrate flow, gpm
inline constexpr int DATA_COL_MAX_ELEM_FEED = 87;  // gpm
inline constexpr int DATA_COL_MAX_FEED_PRESS = 88; // psi
inline constexpr int DATA_PASS2_LIMIT_TYPE = 8;    // pass 2 takes its limits from type 8's columns

// ---- grdSSCase: the case store (one column per case) ----------------------------------------------------
inline constexpr int CASE_ROWS = 455;
inline constexpr int CASE_ROW_NOTE = 248; // multi-line, up to 8000 characters
inline constexpr int CASE_NOTE_MAX_LENGTH = 8000;

// ---- grdSSArrRes(10p + a): the result window's element tables ---------------------------------------
constexpr int ELEMTAB_INDEX(int pass, int array) {
    return 10 * pass + array;
}

// ---- grdSSEWMsg: the result window's message table --------------------------------------------------
// Rows 1 and 2 are the passes' calculation errors, 3 to 26 the warnings (3-12 projection, 13-26 scale),
// 27 and 28 the passes' errors of a feed pressure that runs out before the end of the pass.
inline constexpr int MSG_ROWS = 28;
inline constexpr int MSG_ROW_LAST_WARNING = 26;
inline constexpr int MSG_COLS = 7;
inline constexpr int MSG_COL_TEXT = 1;
inline constexpr int MSG_COL_VALUE = 2;
inline constexpr int MSG_COL_UNIT = 3;
inline constexpr int MSG_COL_MODEL = 4;
inline constexpr int MSG_COL_PASS = 5;
inline constexpr int MSG_COL_FLAG = 6; // 1 = raised
inline constexpr int MSG_COL_CHECK = 7;
constexpr int MSG_ROW_ERROR(int pass) {
    return pass;
}
constexpr int MSG_ROW_WARN_BASE(int pass) {
    return 3 + 5 * (pass - 1);
}
constexpr int MSG_ROW_SCALE_BASE(int pass) {
    return 13 + 7 * (pass - 1);
}
constexpr int MSG_ROW_PRESSURE_ERROR(int pass) {
    return MSG_ROW_LAST_WARNING + pass;
}
// The error rows in the order they are listed: pass 1's, then pass 2's.
inline constexpr int MSG_ERROR_ROWS[] = {MSG_ROW_ERROR(1), MSG_ROW_PRESSURE_ERROR(1), MSG_ROW_ERROR(2),
                                         MSG_ROW_PRESSURE_ERROR(2)};
constexpr bool MSG_ROW_IS_ERROR(int row) {
    return row == MSG_ROW_ERROR(1) || row == MSG_ROW_ERROR(2) || row > MSG_ROW_LAST_WARNING;
}

// ---- Colours -------------------------------------------------------------------------------------------
inline constexpr platform::Rgb COLOR_LOCKED{200, 200, 200};
inline constexpr platform::Rgb COLOR_OPEN{255, 255, 255};
inline constexpr platform::Rgb COLOR_DESIGN_GREY{192, 192, 192};
inline constexpr platform::Rgb COLOR_CATION{255, 223, 223};
inline constexpr platform::Rgb COLOR_ANION{208, 208, 255};
inline constexpr platform::Rgb COLOR_CARBON{195, 195, 195};  // CO3, CO2, B(OH)3
inline constexpr platform::Rgb COLOR_NEUTRAL{191, 255, 191}; // B, SiO2
inline constexpr platform::Rgb COLOR_ALKALINITY{255, 255, 128};
inline constexpr platform::Rgb COLOR_PASS_HIDDEN{255, 255, 193};
inline constexpr platform::Rgb COLOR_TIP_BACK{255, 255, 0};
inline constexpr platform::Rgb COLOR_TIP_TEXT{0, 0, 128};

} // namespace app::tables
