// The projection-result pages of both report documents: a new page per pass with its headings, the pass
// summary (flows, recovery, TDS, rejection, pressures, temperature, ageing, flux, osmotic pressures,
// dose, blending, softening, split, water type and recycle) and the array table. One routine writes both
// documents; only the label source and the body size differ.
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/engine/engine_globals.h"
#include "app/frame/app_windows.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"
#include "app/report/frmReport.h"
#include "app/report/report_projection.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "platform/base/text.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace app {

using namespace app::tables;

namespace report {

namespace {

// One label-value-unit triple of the summary.
struct Item {
    std::string label, value, unit;
};

frmSubMain& designWindow() {
    return appWindow<frmSubMain>();
}

// Takes gpm, the unit of the stream and result tables, and converts to the display unit: 100 gpm
// prints as 22.71 when that unit is m3/h. Flows of the pass table are printed without conversion,
// so they must not go through here.
std::string flowText(double gpm) {
    return num(toDisplay(gUnit::kFlow, gpm), 2);
}

// The pass's pH adjustment: its dose text, and the concentration and chemical shown beside the label
// when there is a dose.
struct Dose {
    // Zero means no dose; detail then stays empty.
    double mgL = 0;
    std::string detail;
};

// Any pass other than 1 reads the second pass's boxes. The pH dose of pass 1 comes from the
// pretreatment controls, and its chemical from the ion calculation's choice.
Dose passDose(int pass) {
    frmSubMain& d = designWindow();
    const bool second = pass != 1;
    Dose dose;
    dose.mgL = boxNumber(second ? d.txtSys2ndChemDoRate : d.txtChemDoRate);
    if (dose.mgL != 0.0) {
        // The second pass's chemical list is a control array, so its element is checked before
        // use. If it is absent the name stays empty, but the concentration is still printed.
        const std::string chemical =
            second ? (d.cboSysChem.exists(0)
                          ? gDisplay::figures::dosedChemical(gintSys2ndDosedChem, d.cboSysChem[0])
                          : std::string())
                   : gDisplay::figures::dosedChemical(gCalcIon::mPretreatChemical(), d.cboDoChem);
        dose.detail =
            "(" + (second ? d.txtSys2ndConc.text() : d.txtChemConce.text()) + " %, " + chemical + ")";
    }
    return dose;
}

// The water type: the feed's on pass 1; on pass 2 the type the data file keeps for the second pass.
std::string waterType(int pass) {
    frmSubMain& d = designWindow();
    if (pass == 1) return d.cboFeed.exists(0) ? d.cboFeed[0].text() : std::string();
    const platform::Grid& data = d.grdSSData.grid();
    // A blank cell is told apart from a number, so cellWhole is called only when there is text to
    // read.
    const bool counted =
        !platform::trimBlanks(data.text(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW))
             .empty();
    const int type =
        counted ? cellWhole(data, DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW) : 0;
    // The number read above is an offset from the base column: a 2 takes the name from the second
    // column after it, and a blank cell takes the base column itself.
    return data.text(DATA_COL_WATER_TYPE_BASE + type, DATA_ROW_WT_NAME);
}

// "2 >> 1,   10.00  GPM", or "No" without a recycle.
std::string arrayRecycle(int pass) {
    const platform::Grid& res = designWindow().grdSSpMainRes.grid();
    const double flowGpm = cellNumber(res, RES_COL_PASS(pass), RES_ROW_RECIRC_FLOW);
    // A zero or negative flow counts as no recycle, and the from and to cells are then not read.
    if (flowGpm <= 0.0) return "No";
    return res.text(RES_COL_PASS(pass), RES_ROW_RECIRC_FROM) + " >> " +
           res.text(RES_COL_PASS(pass), RES_ROW_RECIRC_TO) + ",   " +
           gDisplay::mFormatNumber(toDisplay(gUnit::kFlow, flowGpm)) + "  " + gstrFlowUnit;
}

void pageHeadings(Document& doc, const Labels& labels, int pass) {
    doc.newPage();
    sectionTitle(doc, labels("RB001", "< Projection Results >"), labels.bodySize());
    doc.setFontUnderline(true);
    doc.paragraph("");
    doc.paragraph(labels("RB002", "Projection Details :"));
    doc.paragraph("");
    // Bold and underline go off before the pass line, so that the summary and tables that follow
    // do not inherit the heading's style.
    doc.setFontBold(false);
    doc.setFontUnderline(false);
    doc.paragraph("<" + labels("RB003", "Pass ") + std::to_string(pass) + ">");
}

} // namespace

// The count comes from the projection's results, not from the design inputs, so the array table
// shows the arrays that were projected. The clamp keeps it usable as a loop bound: a negative
// count gives 0 and an oversized one gives MAX_ARRAYS_PER_PASS.
int projectedArrays(int pass) {
    return std::clamp(cellWhole(designWindow().grdSSpMainRes.grid(), RES_COL_PASS(pass), RES_ROW_ARRAY_COUNT),
                      0, MAX_ARRAYS_PER_PASS);
}

// Collects the figures in two lists, left and right, then writes them side by side as three
// columns each of one six-column table. An item's position in its list is its row, so adding or
// removing an item also means changing the row count set below.
void passSummary(Document& doc, const Labels& labels, int pass, const ProjectionDesign& design) {
    frmSubMain& d = designWindow();
    const platform::Grid& passTable = d.grdSSPass.grid();
    const platform::Grid& streams = d.grdSSpMain.grid();
    const platform::Grid& res = d.grdSSpMainRes.grid();
    const int col = PASS_COL_DISPLAY(pass);
    // Pass-table figures go out as they stand, with the display unit beside them. Figures from the
    // stream and result tables are in gpm and psi and need toDisplay first.
    auto passValue = [&](int row) { return num(cellNumber(passTable, col, row), 2); };
    auto pressure = [&](double psi) { return num(toDisplay(gUnit::kPressure, psi), 2); };
    const bool first = pass == 1;

    // The pass's feed, permeate and rejection as the result window gives them: the feed its membranes get
    // and all the permeate they make (with a split, the permeate flow printed below counts the split).
    const gDisplay::figures::PassFigures made = gDisplay::figures::passFigures(pass);
    const double feedTds = made.feedTds;
    const double permeateTds = made.permeateTds;
    const double rejection = made.rejectionPct;

    // The feed, the permeate and the recovery the pass table asks for are the design's, and say so: the
    // element table below gives what the projection made. With a split, pass 1's permeate is what the
    // pass table asks for plus what the split takes off, and its product is the pass table's permeate;
    // pass 2's are the permeate and product the second pass made.
    std::string permeate = passValue(PASS_ROW_PERMEATE);
    // Chooses the label of the second row. It turns false only on pass 2 of a split design, where
    // the permeate is a projected figure rather than one the design asks for.
    bool designPermeate = true;
    std::string product;
    if (design.split) {
        const double askedPermeate = cellNumber(passTable, PASS_COL_DISPLAY(1), PASS_ROW_PERMEATE);
        // The split flow is in the pass table's unit, so the two add without conversion: 100 asked
        // and 20 split off print a permeate of 120 and a product of 100. The pass 2 figures come
        // from the stream table in gpm and go through flowText.
        permeate = first ? num(askedPermeate + design.splitFlow, 2)
                         : flowText(cellNumber(streams, MAIN_COL_PASS_PROD(2), ROW_FLOW));
        designPermeate = first;
        product =
            first ? num(askedPermeate, 2) : flowText(cellNumber(streams, MAIN_COL_PASS2_LAST_PROD, ROW_FLOW));
    }

    std::vector<Item> left{
        {labels("RB004", "Design feed flow into RO system"), passValue(PASS_ROW_FEED), gstrFlowUnit},
        {designPermeate ? labels("RB054", "Design permeate flow") : labels("RB007", "Permeate Flow"),
         permeate, gstrFlowUnit}};
    // Pushed before the remaining items are appended, so that the product takes the third row,
    // directly under the permeate.
    if (design.split)
        left.push_back({first ? labels("RB049", "Design permeate flow after split")
                              : labels("RB051", "Total Blended Flowate"),
                        product, gstrFlowUnit});
    const std::vector<Item> rest{{labels("RB010", "Design pass recovery"), passValue(PASS_ROW_RECOVERY), "%"},
                                 {labels("RB013", "Feed TDS"), num(feedTds, 2), "mg/L"},
                                 {labels("RB015", "Permeate TDS"), num(permeateTds, 2), "mg/L"},
                                 {labels("RB017", "Concentrate TDS"),
                                  num(cellNumber(streams, MAIN_COL_PASS_CONC(pass), ROW_TDS), 1), "mg/L"},
                                 {labels("RB019", "Salt rejection"), num(rejection, 2), "%"},
                                 {labels("RB021", "Feed Pressure"),
                                  pressure(cellNumber(streams, MAIN_COL_PASS_FEED(pass), ROW_PRESSURE)),
                                  gstrPresUnit},
                                 {labels("RB023", "Temperature"), d.txtSysTemp.text(), gstrTempUnit}};
    left.insert(left.end(), rest.begin(), rest.end());

    const Dose dose = passDose(pass);
    // Any state other than Unchecked counts as softened; a missing check box counts as not
    // softened.
    const bool softened =
        d.chkScale.exists(0) && d.chkScale[0].value() != platform::forms::CheckValue::Unchecked;
    std::vector<Item> right{
        {labels("RB005", "Membrane Age"), passValue(PASS_ROW_MEMBRANE_AGE), labels("RB006", "year(s)")},
        {labels("RB008", "Flux decline rate"), passValue(PASS_ROW_FLUX_DECLINE), labels("RB009", "%/year")},
        {labels("RB011", "Salt passage increase"), passValue(PASS_ROW_SP_INCREASE),
         labels("RB012", "%/year")},
        {labels("RB014", "Average permeate flux"), num(toDisplay(gUnit::kFlux, made.fluxGfd), 2),
         gstrFluxUnit},
        {labels("RB016", "Feed Osmotic Pressure"),
         pressure(cellNumber(res, RES_COL_PASS(pass), RES_ROW_FEED_OSMO)), gstrPresUnit},
        {labels("RB018", "Concentrate Osmotic Pressure"),
         pressure(cellNumber(res, RES_COL_PASS(pass), RES_ROW_CONC_OSMO)), gstrPresUnit},
        {labels("RB020", "Chem. dose") + " " + dose.detail, num(dose.mgL, 2), "mg/L"},
        {labels("RB022", "Permeate Blending"), passValue(PASS_ROW_BLENDING), gstrFlowUnit},
        {labels.from("RESULT SCAN", "RL19", "Softener"), softened ? "Yes" : "No", ""}};
    // Only pass 1 shows the split. On pass 2 of a split design the right half is therefore one
    // item shorter than the left, and its tenth row stays blank.
    if (design.split && first)
        right.push_back({labels("RB050", "Permeate Split"), num(design.splitFlow, 2), gstrFlowUnit});

    // Rows of the longer half plus two for the water type and the recycle. The left half has 2 + 7
    // = 9 items, or 10 with the product row of a split, which gives 11 or 12.
    const int rows = design.split ? 12 : 11;
    doc.startTable();
    doc.tableCell(TableSetting::Rows, rows);
    doc.tableCell(TableSetting::Cols, 6);
    doc.setTableBorder(0);
    const std::array<const char*, 6> widths{"4.5cm", "1.5cm", "2.5cm", "4.5cm", "1.5cm", "2.5cm"};
    for (int c = 1; c <= 6; ++c)
        doc.tableCell(TableSetting::ColWidth, 0, c, widths[static_cast<std::size_t>(c - 1)]);
    doc.tableCell(TableSetting::Align, 0, 2, 8);
    doc.tableCell(TableSetting::Align, 0, 5, 8);
    // The last two rows, 10 and 11 without a split, join columns 2 to 6 into one cell, because the
    // water type and the recycle are longer texts. Their alignment is set after that of the whole
    // columns so that it replaces it there.
    for (int r = rows - 1; r <= rows; ++r) {
        doc.tableCell(TableSetting::ColSpan, r, 2, 5);
        doc.tableCell(TableSetting::Align, r, 2, 6);
    }
    // Writes one list downwards from row 1 into three neighbouring columns. An empty unit, as the
    // softener's, leaves its cell untouched.
    auto half = [&](const std::vector<Item>& items, int firstCol) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            doc.tableCell(TableSetting::Text, row, firstCol, items[i].label);
            doc.tableCell(TableSetting::Text, row, firstCol + 1, items[i].value);
            if (!items[i].unit.empty()) doc.tableCell(TableSetting::Text, row, firstCol + 2, items[i].unit);
        }
    };
    half(left, 1);
    half(right, 4);
    doc.tableCell(TableSetting::Text, rows - 1, 1, labels("RB024", "Feed water type"));
    doc.tableCell(TableSetting::Text, rows - 1, 2, waterType(pass));
    doc.tableCell(TableSetting::Text, rows, 1, labels.from("SYSTEM", "SS3C01", "Array Recycle"));
    doc.tableCell(TableSetting::Text, rows, 2, arrayRecycle(pass));
    doc.endTable();
}

// First settles which grid and column feed each printed column, then writes the table in one loop
// that serves both layouts.
void arrayTable(Document& doc, const Labels& labels, int pass) {
    const platform::Grid& arrays = arrayInputs(pass);
    const platform::Grid& hybrid = hybridInputs(pass);
    const int count = projectedArrays(pass);
    const bool hybridLayout = systemTicked(input::kHybrid);

    // One column per array, or in the hybrid layout one per element model of each array.
    struct Column {
        int array;
        // Supplies the model, vessels and elements. The array number is kept apart from it because
        // the boost and back pressures are read from the array grid even in the hybrid layout.
        const platform::Grid* source;
        int sourceCol;
    };
    std::vector<Column> columns;
    // Runs on across the arrays and is not reset for each: with 2 kinds in array 1 and 1 in array
    // 2, the arrays take hybrid columns 1 and 2, then 3. An array with no kinds gets no column.
    int hybridCol = 1;
    for (int a = 1; a <= count; ++a) {
        if (!hybridLayout) {
            columns.push_back({a, &arrays, a});
            continue;
        }
        const int kinds = std::clamp(cellWhole(arrays, a, ARRAY_ROW_KINDS), 0, 3);
        for (int k = 0; k < kinds; ++k)
            columns.push_back({a, &hybrid, hybridCol++});
    }

    doc.startTable();
    doc.tableCell(TableSetting::Rows, 6);
    // The extra column holds the row headings; with no arrays it is the only one.
    doc.tableCell(TableSetting::Cols, static_cast<int>(columns.size()) + 1);
    doc.setTableBorder(0);
    const std::string pressureUnit = " (" + gstrPresUnit + ")";
    const std::string heads[] = {labels("RB025", "Array"),
                                 labels("RB026", "Element Model"),
                                 labels("RB027", "No. of Pressure Vessel"),
                                 labels("RB028", "Elements per PV"),
                                 labels("RB029", "Boost pump pressure") + pressureUnit,
                                 labels("RB030", "Permeate back pressure") + pressureUnit};
    for (int r = 1; r <= 6; ++r)
        doc.tableCell(TableSetting::Text, r, 1, heads[r - 1]);
    doc.tableCell(TableSetting::ColWidth, 0, 1, "4.7cm");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        // Index 0 lands in column 2, after the headings.
        const int c = static_cast<int>(i) + 2;
        doc.tableCell(TableSetting::ColWidth, 0, c, "2.2cm");
        doc.tableCell(TableSetting::Text, 1, c, std::to_string(column.array));
        doc.tableCell(TableSetting::Text, 2, c, column.source->text(column.sourceCol, ARRAY_ROW_MODEL));
        doc.tableCell(TableSetting::Text, 3, c,
                      num(cellNumber(*column.source, column.sourceCol, ARRAY_ROW_VESSELS), 0));
        doc.tableCell(TableSetting::Text, 4, c,
                      num(cellNumber(*column.source, column.sourceCol, ARRAY_ROW_ELEMENTS), 0));
        // The pressures are the array's, in every column of the array.
        doc.tableCell(TableSetting::Text, 5, c,
                      num(cellNumber(arrays, column.array, ARRAY_ROW_BOOST_PRESS), 2));
        doc.tableCell(TableSetting::Text, 6, c,
                      num(cellNumber(arrays, column.array, ARRAY_ROW_BACK_PRESS), 2));
    }
    doc.endTable();
}

// Each pass starts its own page and closes the summary table before the array table begins. The
// element table comes last and gets the same design as the summary.
void printProjectionResults(Document& doc, const Labels& labels, int passes) {
    ProjectionDesign design;
    // The split is read once, from pass 1's column, and handed to both passes, since it also
    // changes the labels and figures of pass 2.
    design.splitFlow = cellNumber(designWindow().grdSSPass.grid(), PASS_COL_DISPLAY(1), PASS_ROW_SPLIT);
    design.split = design.splitFlow != 0.0;
    // A count of zero prints nothing, and a count above MAX_PASSES is cut to it.
    for (int p = 1; p <= std::min(passes, MAX_PASSES); ++p) {
        pageHeadings(doc, labels, p);
        passSummary(doc, labels, p, design);
        doc.paragraph("");
        arrayTable(doc, labels, p);
        elementTable(doc, labels, p, design);
    }
}

} // namespace report

// Labels(false) gives the document in the session's language, written to vp.
void frmReport::BuildProjectionResults(int passes) {
    report::guardSection(vp, [&] { report::printProjectionResults(vp, report::Labels(false), passes); });
}

void frmReport::BuildProjectionResults2(int passes) {
    // The English document, written to vp2 from the same figures.
    report::guardSection(vp2, [&] { report::printProjectionResults(vp2, report::Labels(true), passes); });
}

} // namespace app
