// The case store's row headings, generated from the row map so that the two can never disagree.
#include "app/projectfile/case_rows.h"

#include "platform/grid/grid.h"

#include <array>
#include <vector>

namespace gFileHandle {
namespace {

// The order is that of the rows in a feed block, from the water source at offset 1 to the balance
// at offset 10.
const char* const kFeedWords[] = {"Water Source", "Feed GPM", "Rec %",  "TDS",   "Temp",
                                  "E-Cond",       "pH",       "CatIon", "AnIon", "Extra Ion"};
// Ion i takes word i - 1, so the order must stay that of the ion numbers in CASE_ROW_ION.
const char* const kIonWords[] = {"Na",  "K",   "NH4", "Ca",   "Mg",  "Fe",  "Ba",   "Sr",   "Cl",
                                 "NO3", "SO4", "F",   "HCO3", "CO3", "CO2", "BOH4", "BOH3", "SiO2"};
const char* const kFeedInfoWords[] = {"SDI", "Turbidity", "TOC", "COD", "BOD", "Cl2"};
// Words for rows 1 to 9 of the pass table, in row order.
const char* const kPassWords[] = {"Permeate", "Recovery", "Feed",          "Flux",     "SPI",
                                  "Memb Age", "Avg Flux", "Perm Blending", "Array Cnt"};
const char* const kRecycleWords[] = {"From", "To", "Quantity"};
// The back-pressure word was padded to a fixed length with three characters of code 255.
const char* const kArrayWords[] = {"Model Name", "No of PV", "Elements", "Boost Pump",
                                   "Perm Back P\u00FF\u00FF\u00FF"};
// Options 0 to 7 only; 8 to 10 have rows of their own further on and get their headings from the
// list of single rows.
const char* const kOptionWords[] = {"Same Back P", "No H/P",    "Perm Blending", "Same Element",
                                    "Same Vessel", "2nd Check", "Post Check",    "Auto Design"};
const char* const kHeaderWords[] = {"Project Name", "User",         "Comp",    "e-mail",
                                    "HomePage",     "Project Note", "Version", "Date"};
const char* const kUnitWords[] = {"Unit_Flow", "Unit_Press", "Unit_Flux", "Unit_Temp"};

// The vector has one entry more than there are rows, so that a row number is its own index; entry
// 0 stays empty. A row that no block fills keeps an empty heading, and of two blocks writing the
// same row the later one wins, so a new item needs both a free row in the map and a word here.
std::vector<std::string> buildHeadings() {
    std::vector<std::string> h(CASE_ROWS + 1);
    for (int j = 0; j <= 2; ++j) {
        // The suffix is one above the block number: "_1" is the total, "_2" feed 1 and "_3" feed
        // 2. "Feed GPM_2" is therefore feed 1's flow, in row 28 + 2 = 30.
        const std::string n = "_" + std::to_string(j + 1);
        for (int k = 0; k <= 9; ++k)
            h[CASE_ROW_WATER_SOURCE(j) + k] = kFeedWords[k] + n;
        for (int i = 1; i <= 18; ++i)
            h[CASE_ROW_ION(j, i)] = kIonWords[i - 1] + n;
    }
    // Here the total comes last, following columns 2 to 4 of the feed information table, whereas
    // the feed blocks above put it first. The last cell, column 4 row 6, lands in row 84 + 12 + 6
    // = 102, just before the scaling rows.
    const char* const infoPrefix[] = {"Feed1_", "Feed2_", "FeedT_"};
    for (int col = 2; col <= 4; ++col)
        for (int row = 1; row <= 6; ++row)
            h[CASE_ROW_FEED_INFO(col, row)] = std::string(infoPrefix[col - 2]) + kFeedInfoWords[row - 1];
    // Items with a row of their own, which no loop can reach. Options 8 to 10 stand here because
    // their rows (257, 258 and 263) lie apart from those of options 0 to 7 and their headings lack
    // the "Sys_Option_" prefix.
    const std::pair<int, const char*> scale[] = {
        {CASE_ROW_SYS_RECV, "Scale_Sys Rec"},
        {CASE_ROW_SCALE_TEMP, "Scale_Temp"},
        {CASE_ROW_SCALE_ADJ_PH, "Scale_Adj pH"},
        {CASE_ROW_SCALE_CHECK(0), "Scale_IE Check"},
        {CASE_ROW_SCALE_CHECK(1), "Scale_pH Check"},
        {CASE_ROW_SCALE_CHECK(2), "Scale_Anti Check"},
        {CASE_ROW_CA_LEAKAGE, "Scale_Ca++"},
        {CASE_ROW_MG_LEAKAGE, "Scale_Mg++"},
        {CASE_ROW_DO_CHEM, "Scale_pH Chem"},
        {CASE_ROW_CHEM_CONCE, "Scale_Chem %"},
        {CASE_ROW_CHEM_DO_RATE, "Scale_Chem Dosing"},
        {CASE_ROW_MANUFACTURER, "Scale_Menufacture"},
        {CASE_ROW_MODEL, "Scale_Model Name"},
        {CASE_ROW_DO_RATE, "Scale_Anti Dosing"},
        {CASE_ROW_PASS_QTY, "Sys_Pass Cnt"},
        {CASE_ROW_SYS_TEMP, "Sys_Temp"},
        {CASE_ROW_2ND_CHEM, "Sys_Option_2nd Chem"},
        {CASE_ROW_2ND_CONC, "Sys_Option_2nd Conc %"},
        {CASE_ROW_2ND_ADJUSTED, "Sys_Option_2nd Adj pH"},
        {CASE_ROW_2ND_DO_RATE, "Sys_Option_2nd Dosing"},
        {CASE_ROW_POST_CHEM, "Sys_Option_Post Chem"},
        {CASE_ROW_POST_CONC, "Sys_Option_Post Conc %"},
        {CASE_ROW_POST_ADJUSTED, "Sys_Option_Post Adj pH"},
        {CASE_ROW_POST_DO_RATE, "Sys_Option_Post Dosing"},
        {CASE_ROW_FEED_QTY, "Feed Cnt"},
        {CASE_ROW_ION_ANALYSIS, "Ion Analysis"},
        {CASE_ROW_SYSTEM_CHECK(8), "Sys Option Split"},
        {CASE_ROW_SYSTEM_CHECK(9), "Sys Option ConcRecyc"},
        {CASE_ROW_SYSTEM_CHECK(10), "Sys Option Hybrid"},
    };
    for (const auto& [row, text] : scale)
        h[row] = text;
    // Indexed by caseColumnGroup, which closes the gap at column 3: columns 1, 2, 4 and 5 become
    // groups 0 to 3. The first two are the passes' display columns and the last two, marked GPM,
    // their internal ones.
    const char* const passPrefix[] = {"Sys_Pass1_", "Sys_Pass2_", "Sys_P1GPM_", "Sys_P2GPM_"};
    const char* const recPrefix[] = {"Sys_Rec1_", "Sys_Rec2_", "Sys_Rec1GPM_", "Sys_Rec2GPM_"};
    const char* const splitWords[] = {"Sys Pass1 Split", "Sys Pass2 Split", "Sys P1GPM Split",
                                      "Sys P2GPM Split"};
    for (int col : CASE_TABLE_COLS) {
        const int g = caseColumnGroup(col);
        for (int row = 1; row <= 9; ++row)
            h[CASE_ROW_PASS(col, row)] = std::string(passPrefix[g]) + kPassWords[row - 1];
        for (int row = 1; row <= 3; ++row)
            h[CASE_ROW_RECYCLE(col, row)] = std::string(recPrefix[g]) + kRecycleWords[row - 1];
        // The split is stored apart from the other pass rows, in 259 to 262, and its words are
        // whole headings that take no prefix.
        h[CASE_ROW_PASS_SPLIT(col)] = splitWords[g];
    }
    for (int option = 0; option <= 7; ++option)
        h[CASE_ROW_SYSTEM_CHECK(option)] = std::string("Sys_Option_") + kOptionWords[option];
    for (int p = 1; p <= 2; ++p)
        for (int a = 1; a <= CASE_MAX_ARRAYS; ++a) {
            // For pass 2, array 3 the prefix is "Sys_P2_A3_". Its vessel count (r = 2) is row 183
            // + 30 + 10 + 1 = 224, and the same item of kind 2 is row 264 + 90 + 30 + 5 + 1 = 390,
            // headed "Sys_P2_A3_H2_No of PV".
            const std::string prefix = "Sys_P" + std::to_string(p) + "_A" + std::to_string(a) + "_";
            for (int r = 1; r <= CASE_ARRAY_ROWS; ++r) {
                h[CASE_ROW_ARRAY(p, a, r)] = prefix + kArrayWords[r - 1];
                // Headings are made for every possible kind, whether or not a case uses it, since
                // the rows are fixed.
                for (int k = 1; k <= CASE_MAX_KINDS; ++k)
                    h[CASE_ROW_HYBRID(p, a, k, r)] =
                        prefix + "H" + std::to_string(k) + "_" + kArrayWords[r - 1];
            }
            h[CASE_ROW_ARRAY_KINDS(p, a)] = prefix + "Hybrid";
        }
    // CASE_HEADER_BOXES must not exceed the number of header words, or the loop reads past their
    // end.
    for (int box = 0; box < CASE_HEADER_BOXES; ++box)
        h[CASE_ROW_HEADER(box)] = kHeaderWords[box];
    for (int kind = 0; kind <= 3; ++kind)
        h[CASE_ROW_UNIT(kind)] = kUnitWords[kind];
    return h;
}

const std::vector<std::string>& headings() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuilding.
    static const std::vector<std::string> all = buildHeadings();
    return all;
}

} // namespace

// The range test comes before the index, so row 0, a negative row and one past the end give an
// empty text.
std::string caseRowHeading(int row) {
    return row >= 1 && row <= CASE_ROWS ? headings()[static_cast<std::size_t>(row)] : std::string();
}

void applyCaseRowHeadings(platform::Grid& store) {
    // The store only grows here: rows beyond CASE_ROWS are kept, and the missing ones must exist
    // before the loop writes their headings into column 0.
    if (store.rowCount() < CASE_ROWS) store.setRowCount(CASE_ROWS);
    for (int row = 1; row <= CASE_ROWS; ++row)
        store.setText(0, row, headings()[static_cast<std::size_t>(row)]);
}

} // namespace gFileHandle
