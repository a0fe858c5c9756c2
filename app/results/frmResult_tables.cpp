// The result window's tables tab at design time: the buttons, the pass, element, ion and scaling tables
// with their kinds, widths and hidden rows, and the message table with its initial texts.
#include "app/results/frmResult.h"

#include "app/frame/hover_buttons.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"

#include <algorithm>
#include <string>

namespace app {

using namespace platform::forms;
using namespace app::tables;
using platform::CellType;

namespace {

// The result tables take a smaller face than the window, so that an element table (ten rows) and the
// two ion tables stand complete under the data frames within the window's design size.
const Font kTableFont{"Verdana", 8};
// Where the tables lie on the tables tab (twips): the pass tables and their totals, or an element
// table in their place; under them the two ion tables, beside those the scaling table.
constexpr Twips kTablesTop = 4005;
constexpr Twips kTablesLeft = 90, kTablesWidth = 15015;
constexpr Twips kPassHeight = 2250, kTotalsHeight = 330;
// What each further line of a multi-line cell adds to its row (a line of the tables' face).
constexpr Twips kTableLineHeight = 195;
constexpr Twips kElementHeight = 3195;
constexpr Twips kIonTop = kTablesTop + kElementHeight + 15, kIonHeight = 1200, kIonGap = 15,
                kIonWidth = 11115;
constexpr Twips kScaleLeft = 11325, kScaleWidth = 3780, kScaleHeadHeight = 315;
constexpr Twips kPageBottom = 9840; // of the tab strip's page

// The texts of the message table before the language file gives its own (column 1, the remark of the
// saturation rows and the pass texts), so that a missing language file still leaves readable lines.
void layOutMessageTable(platform::Grid& t) {
    t.setColumnCount(MSG_COLS);
    t.setRowCount(MSG_ROWS);
    static const char* const kHeads[MSG_COLS] = {"Msg",  "Limit Value", "Unit",       "Elem Type",
                                                 "Pass", "Y/N",         "Check Value"};
    for (int c = 1; c <= MSG_COLS; ++c)
        t.setText(c, 0, kHeads[c - 1]);
    static const char* const kWarnings[5] = {
        "Warning! Maximum Recommended Feed Flow has been Exceeded (Limit: ",
        "Warning! Recommended Element Recovery has been Exceeded (Limit: ",
        "Warning! Maximum Recommended Feed Pressure has been Exceeded (Limit : ",
        "Warning! Maximum Recommended Permeate Flux has been Exceeded (Limit: ",
        "Warning! Minimum Recommended Element Concentrate Flow Rate has not been Reached (Limit: "};
    static const char* const kSalts[5] = {"CaSO4", "SiO2", "CaF2", "BaSO4", "SrSO4"};
    for (int p = 1; p <= MAX_PASSES; ++p) {
        const std::string at = p == 1 ? " at Pass1" : " at Pass2";
        t.setText(MSG_COL_TEXT, MSG_ROW_ERROR(p), "Error! VELDRA Can't get the flow to Converge in ");
        t.setText(MSG_COL_PASS, MSG_ROW_ERROR(p), p == 1 ? "Pass1" : "Pass2");
        t.setText(MSG_COL_TEXT, MSG_ROW_PRESSURE_ERROR(p),
                  "Error! The feed pressure does not carry the concentrate to the end of");
        t.setText(MSG_COL_PASS, MSG_ROW_PRESSURE_ERROR(p), p == 1 ? "Pass1" : "Pass2");
        for (int i = 0; i < 5; ++i) {
            t.setText(MSG_COL_TEXT, MSG_ROW_WARN_BASE(p) + i, kWarnings[i]);
            t.setText(MSG_COL_PASS, MSG_ROW_WARN_BASE(p) + i, at);
            const int row = MSG_ROW_SCALE_BASE(p) + i;
            t.setText(MSG_COL_TEXT, row, std::string("Warning! Concentrate ") + kSalts[i] + " Exceeds ");
            t.setText(MSG_COL_UNIT, row, "%");
            t.setText(MSG_COL_MODEL, row, " of Saturation");
            t.setText(MSG_COL_PASS, row, at);
        }
        const int base = MSG_ROW_SCALE_BASE(p);
        t.setText(MSG_COL_TEXT, base + 5,
                  "Warning! High LSI, LSI > -0.2 Scale inhibitor and/or pH adjustment is required.");
        t.setText(MSG_COL_TEXT, base + 6,
                  "Warning! High S&DSI, S&DSI > 0.0 Scale inhibitor and/or pH adjustment is required.");
        t.setText(MSG_COL_PASS, base + 5, at);
        t.setText(MSG_COL_PASS, base + 6, at);
    }
}

// A pass table (or the totals row): counts, texts, then two-decimal numbers (the polarisation three),
// with widths in digits that keep every head and value readable in the table's width.
void layOutPassTable(platform::Grid& t, int rows) {
    t.setColumnCount(PASSRES_COLS);
    t.setRowCount(rows);
    t.setLocked(-1, -1, true);
    CellType whole = CellType::number(0, 99999, 0);
    whole.align = platform::HAlign::Right;
    t.setCellType(PASSRES_COL_VESSELS, -1, whole);
    t.setCellType(PASSRES_COL_ELEMENTS, -1, CellType::edit(platform::HAlign::Center));
    // A hybrid array's models stand one per line; a model is never drawn smaller than the table's face.
    t.setCellType(PASSRES_COL_MODEL, -1,
                  CellType::edit(platform::HAlign::Left, 0, platform::LetterCase::None, true));
    for (int c = PASSRES_COL_FEED; c <= PASSRES_COLS; ++c) {
        CellType number =
            CellType::number(-99999999.99, 99999999.99, c == PASSRES_COL_CONC_POL ? 3 : 2, true);
        number.align = platform::HAlign::Right;
        t.setCellType(c, -1, number);
    }
    // Widths in digits (a cell shows its width less about one digit of margins), shared out so that the
    // table fits the tables tab: every model of the catalogue on one line ("QV8040-SHR440"), the flows
    // to 9,999,999.99 (those of a larger plant in GPD are drawn smaller), pressures to 9,999.99 kPa and
    // their difference to 999.99, feed and concentrate TDS to 99,999.99 mg/l (a seawater concentrate),
    // permeate TDS to 9,999.99; the other columns are as wide as their heads in the shipped languages,
    // as far as the room allows.
    static const double kWidths[PASSRES_COLS + 1] = {2.25, 6.25, 7.5,  13.25, 10,   9.75, 9.75, 6, 6,
                                                     7.25, 7.25, 5.75, 7,     8.25, 7.25, 8.25, 6};
    for (int c = 0; c <= PASSRES_COLS; ++c)
        t.setColumnWidth(c, kWidths[c]);
}

} // namespace

void frmResult::fitTotalsRow(int lines) {
    GridControl& totals = grdSSPassRes[0];
    totals.move(totals.left(), totals.top(), totals.width(),
                kTotalsHeight + std::max(lines - 1, 0) * kTableLineHeight);
}

void frmResult::designTablesTab() {
    designDataFrames();
    designHoverButton(cmdPass1).setContainer(&sstResult, 0);
    cmdPass1.move(180, 1485, 975, 330);
    cmdPass1.setCaption("Pass 1");
    cmdPass1.setFont(Font{"Verdana", 9, true});
    designHoverButton(cmdPass2).setContainer(&sstResult, 0);
    cmdPass2.move(180, 1830, 975, 330);
    cmdPass2.setCaption("Pass 2");
    cmdPass2.setFont(Font{"Verdana", 9, true});
    for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
        CommandButton& one = designHoverButton(cmdArr1.add(ELEMTAB_INDEX(1, a)));
        one.setContainer(&sstResult, 0);
        one.move(1200 + 1020 * (a - 1), 1485, 975, 330);
        one.setCaption("Array " + std::to_string(a));
        CommandButton& two = designHoverButton(cmdArr2.add(ELEMTAB_INDEX(2, a)));
        two.setContainer(&sstResult, 0);
        two.move(1200 + 1020 * (a - 1), 1830, 975, 330);
        two.setCaption("Array " + std::to_string(a));
    }
    grdSSEWMsg.setContainer(&sstResult, 0);
    grdSSEWMsg.move(7350, 1560, 7635, 945);
    grdSSEWMsg.setVisible(false);
    layOutMessageTable(grdSSEWMsg.grid());
    designResultTables();
}

void frmResult::designResultTables() {
    for (int t = 0; t <= 2; ++t) {
        GridControl& pass = grdSSPassRes.add(t);
        pass.setContainer(&sstResult, 0);
        layOutPassTable(pass.grid(), t == 0 ? 1 : 0);
        if (t > 0) pass.grid().setHeadRowCount(2);
    }
    // The totals row sits under its pass table's heads.
    grdSSPassRes[0].grid().setRowHidden(0, true);
    grdSSPassRes[1].move(kTablesLeft, kTablesTop, kTablesWidth, kPassHeight);
    grdSSPassRes[2].move(0, 5040, 3645, 1545);
    grdSSPassRes[0].move(kTablesLeft, kTablesTop + kPassHeight + 15, kTablesWidth, kTotalsHeight);
    for (int t = 0; t <= 2; ++t)
        grdSSPassRes[t].setFont(kTableFont);

    for (int p = 1; p <= MAX_PASSES; ++p) {
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
            GridControl& table = grdSSArrRes.add(ELEMTAB_INDEX(p, a));
            table.setContainer(&sstResult, 0);
            table.setVisible(false);
            if (p == 1 && a == 1)
                table.move(kTablesLeft, kTablesTop, kTablesWidth, kElementHeight);
            else
                table.move(0, 0, 735, 645);
            table.setFont(kTableFont);
            auto& g = table.grid();
            g.setColumnCount(11);
            g.setRowCount(ELEMTAB_ROWS);
            g.setLocked(-1, -1, true);
            g.setCellType(-1, -1, CellType::edit(platform::HAlign::Right));
            g.setCellType(1, -1, CellType::edit(platform::HAlign::Center));
            g.setColumnWidth(0, 15);
            g.setColumnWidth(1, 7);
            for (int row = ELEMTAB_ROW_INDEX; row <= ELEMTAB_ROW_MIN_CONC_FLOW; ++row)
                g.setRowHidden(row, true);
            g.setText(1, ELEMTAB_ROW_RECOVERY, "%");
            g.setText(1, ELEMTAB_ROW_CONC_POL, "-");
            g.setText(1, ELEMTAB_ROW_BETA, "-");
        }
    }

    lblElementPath.setContainer(&sstResult, 0);
    // Beside the array buttons: the element table below takes the room under the data frames.
    lblElementPath.move(7470, 1890, 780, 210);
    lblElementPath.setAutoSize(true);
    lblElementPath.setFont(Font{"Verdana", 9, true});
    lblElementPath.setForeColor(Color::rgb(128, 128, 255));
    lblElementPath.setCaption("[Pass1]");

    // Ion tables: row 1 feed, 2 permeate, 3 concentrate; 0 holds ions 1-11, 1 the stream rows 12-25.
    for (int t = 0; t <= 1; ++t) {
        GridControl& ions = grdSSIonRes.add(t);
        ions.setContainer(&sstResult, 0);
        ions.move(kTablesLeft, kIonTop + t * (kIonHeight + kIonGap), kIonWidth, kIonHeight);
        ions.setFont(kTableFont);
        auto& g = ions.grid();
        g.setColumnCount(t == 0 ? 11 : 14);
        g.setRowCount(3);
        g.setLocked(-1, -1, true);
        CellType number = CellType::number(-99999999.99, 99999999.99, 2, true);
        number.align = platform::HAlign::Right;
        g.setCellType(-1, -1, number);
        g.setColumnWidth(0, 6.5);
        g.setColumnWidth(-1, 7.5);
        // A seawater concentrate's sodium and chloride, and its TDS, pass 10,000 in every ion unit.
        if (t == 0) {
            g.setColumnWidth(1, 8.5);
            g.setColumnWidth(9, 8.5);
        } else {
            g.setColumnWidth(11, 8.5);
        }
        g.setText(0, 1, "Feed");
        g.setText(0, 2, "Perm.");
        g.setText(0, 3, "Conc.");
    }
    static const char* const kIonHeads[] = {"Na",  "K",   "NH4", "Ca",   "Mg",  "Fe",  "Ba", "Sr",   "Cl",
                                            "NO3", "SO4", "F",   "HCO3", "CO3", "CO2", "B",  "BOH3", "SiO2"};
    for (int i = 1; i <= 11; ++i)
        grdSSIonRes[0].grid().setHeadText(i, 0, kIonHeads[i - 1]);
    for (int i = 12; i <= 18; ++i)
        grdSSIonRes[1].grid().setHeadText(i - 11, 0, kIonHeads[i - 1]);
    for (int hidden : {9, 10, 12})
        grdSSIonRes[1].grid().setColumnHidden(hidden, true);
    grdSSIonRes[1].grid().setColumnWidth(14, 9.5); // conductivity of a seawater concentrate, to 999,999.99
    // Cells that may show the mark of a figure the projection could not form hold texts that the
    // fillers write in the number's own form.
    for (int row = IONRES_SPLIT_ROW + 1; row <= IONRES_STREAM_ROWS; ++row)
        if (streamRowMayBeUnknown(row))
            grdSSIonRes[1].grid().setCellType(row - IONRES_SPLIT_ROW, -1,
                                              CellType::edit(platform::HAlign::Right));
    cmdResScanUnit.setContainer(&sstResult, 0);
    cmdResScanUnit.move(kTablesLeft + 30, kIonTop + 30, 855, 285);
    cmdResScanUnit.setStyle(ButtonStyle::Graphical);
    cmdResScanUnit.setCaption("mg/l");
    cmdResScanUnit.setTag("1");
    cmdResScanUnit.setBackColor(Color::rgb(255, 255, 192));
    // It sits in the ion table's corner: in front of the tables made above it.
    cmdResScanUnit.zOrder(0);

    vaSpread3.setContainer(&sstResult, 0);
    vaSpread3.move(kScaleLeft, kIonTop, kScaleWidth, kScaleHeadHeight);
    vaSpread3.setFont(kTableFont);
    vaSpread3.grid().setColumnCount(1);
    vaSpread3.grid().setRowCount(0);
    vaSpread3.grid().setColumnWidth(0, 16);
    vaSpread3.grid().setColumnWidth(1, 11);
    grdSSLESRes.setContainer(&sstResult, 0);
    grdSSLESRes.move(kScaleLeft, kIonTop + kScaleHeadHeight, kScaleWidth,
                     kPageBottom - kIonTop - kScaleHeadHeight);
    grdSSLESRes.setFont(kTableFont);
    auto& scale = grdSSLESRes.grid();
    scale.setColumnCount(1);
    scale.setRowCount(LESRES_ROWS);
    scale.setLocked(-1, -1, true);
    CellType three = CellType::number(-99999999.999, 99999999.999, 3, true);
    three.align = platform::HAlign::Right;
    scale.setCellType(-1, -1, three);
    for (int row = LESRES_ROW_LSI; row < LESRES_ROW_IONIC; ++row)
        if (resultRowMayBeUnknown(RES_ROW_LSI + row - LESRES_ROW_LSI))
            scale.setCellType(1, row, CellType::edit(platform::HAlign::Right));
    // The ionic strength is unknown too where the design gives no ion analysis.
    scale.setCellType(1, LESRES_ROW_IONIC, CellType::edit(platform::HAlign::Right));
    scale.setColumnWidth(0, 16);
    scale.setColumnWidth(1, 11);
    // Its heading is the strip above it.
    scale.setRowHidden(0, true);
}

} // namespace app
