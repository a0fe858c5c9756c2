// Where each input item of the design window lives in the case store grdSSCase (one column per case,
// CASE_ROWS rows). The transfer to and from the window, the project-file writer and the reader address
// the store only through these rows.
#pragma once

#include "app/tables/design_tables.h"

#include <string>

namespace platform {
class Grid;
}

namespace gFileHandle {

using app::tables::CASE_ROW_NOTE;
using app::tables::CASE_ROWS;

// Feed blocks: j = 0 the total, 1 feed 1, 2 feed 2. Offset 1 the water source, 2..10 the nine feed boxes
// in the order of feedBox() (flow, share, TDS, temperature, conductivity, pH, cations, anions, balance),
// 10 + i ion i (1..18) in mg/L.
inline constexpr int CASE_FEED_BOXES = 9;
constexpr int CASE_ROW_FEED_BLOCK(int j) {
    return 28 * j;
}
constexpr int CASE_ROW_WATER_SOURCE(int j) {
    return CASE_ROW_FEED_BLOCK(j) + 1;
}
constexpr int CASE_ROW_FEED_BOX(int j, int box) { // box 0..8
    return CASE_ROW_FEED_BLOCK(j) + 2 + box;
}
constexpr int CASE_ROW_ION(int j, int ion) {
    return CASE_ROW_FEED_BLOCK(j) + 10 + ion;
}
// The ion rows in the order a case puts them back: boric acid before the total boron, whose handler
// splits it off again at the feed's pH to every digit, where the stored figure has two decimals (a split
// that cannot be made leaves the stored figure).
inline constexpr int CASE_ION_ORDER[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 16, 18};

// Further feed data: column 2..4 of grdSSFeedInfo (feed 1, feed 2, total), rows 1..6.
constexpr int CASE_ROW_FEED_INFO(int col, int row) {
    return 84 + 6 * (col - 2) + row;
}

// Scaling tab and the system temperature.
inline constexpr int CASE_ROW_SYS_RECV = 103;
inline constexpr int CASE_ROW_SCALE_TEMP = 104;
inline constexpr int CASE_ROW_SCALE_ADJ_PH = 105;
constexpr int CASE_ROW_SCALE_CHECK(int k) { // chkScale(k), k 0..2
    return 106 + k;
}
inline constexpr int CASE_ROW_CA_LEAKAGE = 109;
inline constexpr int CASE_ROW_MG_LEAKAGE = 110;
inline constexpr int CASE_ROW_DO_CHEM = 111;
inline constexpr int CASE_ROW_CHEM_CONCE = 112;
inline constexpr int CASE_ROW_CHEM_DO_RATE = 113;
inline constexpr int CASE_ROW_MANUFACTURER = 114;
inline constexpr int CASE_ROW_MODEL = 115;
inline constexpr int CASE_ROW_DO_RATE = 116;
inline constexpr int CASE_ROW_PASS_QTY = 117;
inline constexpr int CASE_ROW_SYS_TEMP = 118;

// The kept columns of the pass and recycle tables: 1, 2 (display) and 4, 5 (internal), in that order.
inline constexpr int CASE_TABLE_COLS[] = {1, 2, 4, 5};
constexpr int caseColumnGroup(int col) {
    return col <= 2 ? col - 1 : col - 2;
}
constexpr int CASE_ROW_PASS(int col, int row) { // rows 1..9 of grdSSPass
    return 119 + 9 * caseColumnGroup(col) + (row - 1);
}
// Pass 1's internal permeate, recovery and feed: a case that holds them as numbers is put back on them,
// one that does not is balanced from the pass table's shown cells.
inline constexpr int CASE_ROWS_PASS1_FLOWS[] = {
    CASE_ROW_PASS(app::tables::PASS_COL_INTERNAL(1), app::tables::PASS_ROW_PERMEATE),
    CASE_ROW_PASS(app::tables::PASS_COL_INTERNAL(1), app::tables::PASS_ROW_RECOVERY),
    CASE_ROW_PASS(app::tables::PASS_COL_INTERNAL(1), app::tables::PASS_ROW_FEED)};
constexpr int CASE_ROW_PASS_SPLIT(int col) { // row 16 of grdSSPass
    return 259 + caseColumnGroup(col);
}
constexpr int CASE_ROW_RECYCLE(int col, int row) { // rows 1..3 of grdSSArrRec
    return 155 + 3 * caseColumnGroup(col) + (row - 1);
}

// System options chkSystem(0..10) and the pass-2 and post-treatment chemistry.
constexpr int CASE_ROW_SYSTEM_CHECK(int option) {
    return option <= 7 ? 167 + option : option == 8 ? 257 : option == 9 ? 258 : 263;
}
inline constexpr int CASE_ROW_2ND_CHEM = 175;
inline constexpr int CASE_ROW_2ND_CONC = 176;
inline constexpr int CASE_ROW_2ND_ADJUSTED = 177;
inline constexpr int CASE_ROW_2ND_DO_RATE = 178;
inline constexpr int CASE_ROW_POST_CHEM = 179;
inline constexpr int CASE_ROW_POST_CONC = 180;
inline constexpr int CASE_ROW_POST_ADJUSTED = 181;
inline constexpr int CASE_ROW_POST_DO_RATE = 182;

// Arrays: rows 1..5 of grdSSArray(p) column a; the kinds (row 18) apart.
inline constexpr int CASE_ARRAY_ROWS = 5;
constexpr int CASE_ROW_ARRAY(int pass, int array, int row) {
    return 183 + 30 * (pass - 1) + 5 * (array - 1) + (row - 1);
}
constexpr int CASE_ROW_ARRAY_KINDS(int pass, int array) {
    return 437 + 6 * pass + array;
}
// Hybrid vessels: rows 1..5 of the hybrid column of element kind k (1..3) of array a.
constexpr int CASE_ROW_HYBRID(int pass, int array, int kind, int row) {
    return 264 + 90 * (pass - 1) + 15 * (array - 1) + 5 * (kind - 1) + (row - 1);
}

// Project header (243..250 in the order of headerBox()), units, feeds and further options.
inline constexpr int CASE_HEADER_BOXES = 8;
constexpr int CASE_ROW_HEADER(int box) { // box 0..7
    return 243 + box;
}
inline constexpr int CASE_ROW_PROJECT_NAME = 243;
constexpr int CASE_ROW_UNIT(int kind) { // cboUnit(kind), 0..3
    return 251 + kind;
}
inline constexpr int CASE_ROW_FEED_QTY = 255;
inline constexpr int CASE_ROW_ION_ANALYSIS = 256;

inline constexpr int CASE_MAX_ARRAYS = app::tables::MAX_ARRAYS_PER_PASS;
inline constexpr int CASE_MAX_KINDS = 3;

// The fixed heading of a row ("Feed GPM_2", "Sys_P1_A1_H1_Model Name"); "" outside 1..CASE_ROWS.
std::string caseRowHeading(int row);
// Puts every heading into the store's head column.
void applyCaseRowHeadings(platform::Grid& store);

} // namespace gFileHandle
