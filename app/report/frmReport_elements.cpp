// The element table that closes a pass's projection-result page: per array a row of the array's
// figures and a row for each element of its representative vessel (pressures, flows, recovery, flux,
// TDS, polarisation, osmotic pressure), then the pass total and the product.
#include "app/frame/app_windows.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/report_projection.h"
#include "app/results/display_support.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <vector>

namespace app::report {

using namespace app::tables;

namespace {

// Builds a table in two passes over the arrays of a pass: the first gathers their vessels to fix
// the row numbers, the second writes the cells. Figures arrive in gpm, psi and gfd and are
// converted to the display units just before they are formatted. While the array and element rows
// are written, members collect the first feed pressure, the pressure drops and the highest osmotic
// pressure, which the total row then prints. The product row is read from the stream table
// instead.
constexpr int kCols = 11;

// Columns of the table.
enum Col : int {
    // Values are the 1-based column numbers of the document table, and the last must equal kCols.
    // Order matters as well: feed and drop, feed and permeate flow, and feed and permeate TDS each
    // share a heading spanning two columns, so each pair has to stay adjacent.
    kNumber = 1,
    kFeedPress,
    kPressDrop,
    kFeedFlow,
    kPermFlow,
    kRecovery,
    kFlux,
    kFeedTds,
    kPermTds,
    kConcPol,
    kOsmPress
};

double flow(double gpm) {
    return toDisplay(gUnit::kFlow, gpm);
}
// Serves feed pressures, pressure drops and osmotic pressures alike, so all of them print in the
// same unit.
double pressure(double psi) {
    return toDisplay(gUnit::kPressure, psi);
}
// Meant for one print per object: the sum of drops and the osmotic maximum start at zero on
// construction and are not reset by print. It holds references to the document, labels and design,
// which must outlive it.
class ElementTable {
public:
    ElementTable(Document& doc, const Labels& labels, int pass, const ProjectionDesign& design)
        : doc_(doc), labels_(labels), pass_(pass), design_(design), d_(appWindow<frmSubMain>()),
          streams_(d_.grdSSpMain.grid()) {}

    void print() {
        const int count = projectedArrays(pass_);
        const int arraysPass1 = projectedArrays(1);
        std::vector<gDisplay::detail::Vessel> vessels;
        int elementRows = 0;
        for (int a = 1; a <= count; ++a) {
            // Kept by array because the same element counts size the table here and step the rows
            // below; the two have to agree or the totals would land on the wrong rows.
            vessels.push_back(gDisplay::detail::representativeVessel(ARRAY_RECORD(pass_, a, arraysPass1)));
            elementRows += vessels.back().elements;
        }
        // Two heading rows, one row per array and one per element come first, so the total is
        // three past their sum. Two arrays of 6 elements give 12 + 2 + 3 = 17, with the product on
        // row 18; without arrays the total falls on row 3.
        totalRow_ = elementRows + count + 3;
        productRow_ = totalRow_ + 1;

        doc_.paragraph("");
        doc_.startTable();
        doc_.tableCell(TableSetting::Rows, productRow_);
        doc_.tableCell(TableSetting::Cols, kCols);
        doc_.setTableBorder(3);
        // These columns have no second-level heading, so their heading cell covers both heading
        // rows.
        for (int c : {kNumber, kRecovery, kFlux, kConcPol, kOsmPress})
            doc_.tableCell(TableSetting::RowSpan, 1, c, 2);
        for (int c : {kFeedPress, kFeedFlow, kFeedTds})
            doc_.tableCell(TableSetting::ColSpan, 1, c, 2);
        // The product's long label takes columns 1 to 4, which is why that row has no figures
        // before the permeate flow in column 5.
        doc_.tableCell(TableSetting::ColSpan, productRow_, kNumber, 4);
        for (int c = kFeedPress; c <= kCols; ++c)
            doc_.tableCell(TableSetting::Align, 0, c, 8);
        doc_.setFontBold(true);
        heads();
        doc_.setFontBold(false);

        std::vector<double> drops;
        std::vector<int> arrayRows;
        // Rows 1 and 2 hold the headings. With two arrays of 6 elements, array 1 stands on row 3
        // with its elements on 4 to 9, and array 2 on row 10.
        int row = 3;
        for (int a = 1; a <= count; ++a) {
            arrayRows.push_back(row);
            drops.push_back(arrayRow(row, a));
            const gDisplay::detail::Vessel& vessel = vessels[a - 1];
            // Filled by reference as the elements are written, so the array row's osmotic cell can
            // only be written after its elements. It stays 0 for a vessel without elements.
            double arrayOsm = 0;
            for (int e = 1; e <= vessel.elements; ++e)
                elementRow(row + e, a, e, arrayOsm);
            doc_.tableCell(TableSetting::Text, row, kOsmPress, num(arrayOsm, 3));
            passOsm_ = std::max(passOsm_, arrayOsm);
            for (int c = 1; c <= kCols; ++c)
                doc_.tableCell(TableSetting::BackColor, row, c, kArrayRowBack);
            row += vessel.elements + 1;
        }
        for (std::size_t i = 0; i < drops.size(); ++i) {
            // The drops are summed after conversion but before rounding, so the total can differ
            // from the sum of the printed cells: two drops of 1.004 print as 1.00 each and total
            // 2.01.
            const double drop = pressure(drops[i]);
            doc_.tableCell(TableSetting::Text, arrayRows[i], kPressDrop, num(drop, 2));
            sumDrop_ += drop;
        }
        // Has to follow both loops, which fill the feed pressure, drop and osmotic values it
        // prints.
        totals();

        for (int c = 1; c <= kCols; ++c) {
            for (int r : {1, 2}) {
                doc_.tableCell(TableSetting::BackColor, r, c, kHeadBack);
                doc_.tableCell(TableSetting::ForeColor, r, c, kHeadText);
            }
            doc_.tableCell(TableSetting::BackColor, totalRow_, c, kArrayRowBack);
            doc_.tableCell(TableSetting::BackColor, productRow_, c, kArrayRowBack);
            doc_.tableCell(TableSetting::ColWidth, 0, c, "1.5cm");
            doc_.tableCell(TableSetting::Align, 1, c, 7);
            doc_.tableCell(TableSetting::Align, 2, c, 7);
        }
        doc_.endTable();
    }

private:
    void text(int row, int col, const std::string& value) {
        doc_.tableCell(TableSetting::Text, row, col, value);
    }

    void heads() {
        const std::string lineBreak = "\r\n";
        text(1, kNumber, labels_("RB031", "Array/") + lineBreak + labels_("RB032", "Element"));
        text(1, kFeedPress, labels_("RB033", "Pressure") + "(" + gstrPresUnit + ")");
        text(2, kFeedPress, labels_("RB041", "Feed"));
        text(2, kPressDrop, labels_("RB042", "Diff"));
        text(1, kFeedFlow, labels_("RB034", "Flow") + "(" + gstrFlowUnit + ")");
        text(2, kFeedFlow, labels_("RB043", "Feed"));
        text(2, kPermFlow, labels_("RB044", "Perm."));
        text(1, kRecovery, labels_("RB035", "Rec.") + "(%)");
        text(1, kFlux, labels_("RB036", "Flux") + lineBreak + "(" + gstrFluxUnit + ")");
        text(1, kFeedTds, labels_("RB037", "TDS") + "(mg/L)");
        text(2, kFeedTds, labels_("RB045", "Feed"));
        text(2, kPermTds, labels_("RB046", "Perm."));
        text(1, kConcPol, labels_("RB038", "Conc.") + lineBreak + labels_("RB039", "Pol."));
        text(1, kOsmPress, labels_("RB040", "Osm.") + lineBreak + labels_("RB053", "Press."));
    }

    // What an array row, an element row and the total row print, from the figures the result window shows.
    template <class Figures> void flowsAndQuality(int row, const Figures& f) {
        // A template because arrays, elements and the pass each have their own figures type; all
        // it needs is the same field names. Recovery, TDS and polarisation print unconverted, and
        // the pressure and osmotic columns are left to the caller.
        text(row, kFeedFlow, num(flow(f.feedGpm), 2));
        text(row, kPermFlow, num(flow(f.permeateGpm), 2));
        text(row, kRecovery, num(f.recoveryPct, 2));
        text(row, kFlux, num(toDisplay(gUnit::kFlux, f.fluxGfd), 2));
        text(row, kFeedTds, num(f.feedTds, 1));
        text(row, kPermTds, num(f.permeateTds, 2));
        text(row, kConcPol, num(f.polarisation, 3));
    }

    // The array's own row; returns its pressure drop in psi (written once every array is known). Its
    // figures are the result window's: pass 1's arrays count the permeate the split took from them.
    double arrayRow(int row, int array) {
        const gDisplay::figures::ArrayFigures f = gDisplay::figures::arrayFigures(pass_, array);
        const double feedPress = pressure(f.feedPsi);
        doc_.tableCell(TableSetting::Align, row, kNumber, 6);
        text(row, kNumber, std::to_string(array));
        text(row, kFeedPress, num(feedPress, 2));
        flowsAndQuality(row, f);
        // The feed pressure of the first array stands for the whole pass in the total row.
        if (array == 1) firstFeedPress_ = feedPress;
        return f.dropPsi;
    }

    void elementRow(int row, int array, int element, double& arrayOsm) {
        const gDisplay::figures::ElementFigures f = gDisplay::figures::elementFigures(pass_, array, element);
        // The osmotic pressure the result window's element table shows, rounded once to three decimals.
        const double osmotic = pressure(f.osmoticPsi);

        doc_.tableCell(TableSetting::Align, row, kNumber, 8);
        text(row, kNumber, std::to_string(element));
        text(row, kFeedPress, num(pressure(f.feedPsi), 2));
        text(row, kPressDrop, num(pressure(f.dropPsi), 2));
        flowsAndQuality(row, f);
        text(row, kOsmPress, num(osmotic, 3));
        // The array shows the highest osmotic pressure among its elements, not a sum or mean;
        // print takes the maximum over the arrays in the same way for the pass.
        arrayOsm = std::max(arrayOsm, osmotic);
    }

    void totals() {
        const gDisplay::figures::PassFigures f = gDisplay::figures::passFigures(pass_);
        const bool splitPass = design_.split && pass_ == 1;
        doc_.tableCell(TableSetting::Align, totalRow_, kNumber, 7);
        text(totalRow_, kNumber, labels_("RB047", "Total"));
        text(totalRow_, kFeedPress, num(firstFeedPress_, 2));
        text(totalRow_, kPressDrop, num(sumDrop_, 2));
        flowsAndQuality(totalRow_, f);
        text(totalRow_, kOsmPress, num(passOsm_, 3));

        // The product: pass 1's permeate after the split on pass 1's page of a split design, else the
        // system's product.
        const int productCol = splitPass ? MAIN_COL_PASS_PROD(1) : MAIN_COL_SYS_PROD;
        doc_.tableCell(TableSetting::Align, productRow_, kNumber, 6);
        // The label follows the split alone, whatever the pass, while the column read also depends
        // on the pass: pass 2 of a split design carries the split wording with the system's
        // product figures.
        text(productRow_, kNumber,
             design_.split ? labels_("RB052", "Product (after blending, post treatement, split)")
                           : labels_("RB048", "Product (after blending, post treatement)"));
        text(productRow_, kPermFlow, num(flow(cellNumber(streams_, productCol, ROW_FLOW)), 2));
        text(productRow_, kPermTds, num(cellNumber(streams_, productCol, ROW_TDS), 2));
    }

    Document& doc_;
    const Labels& labels_;
    const int pass_;
    const ProjectionDesign& design_;
    frmSubMain& d_;
    // Initialised from d_, so it must stay declared after it: members are initialised in
    // declaration order.
    const platform::Grid& streams_;
    int totalRow_ = 0;
    int productRow_ = 0;
    double firstFeedPress_ = 0, sumDrop_ = 0, passOsm_ = 0;
};

} // namespace

void elementTable(Document& document, const Labels& labels, int pass, const ProjectionDesign& design) {
    ElementTable(document, labels, pass, design).print();
}

} // namespace app::report
