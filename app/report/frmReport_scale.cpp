// The additional-information page: its title and, when the feed was given ion by ion, the scale
// calculation table of the last projection (pH, indices, ionic strength, TDS, carbonate species and the
// five saturations of the raw water, feed water and concentrate of each pass; a figure the projection
// could not form shows its mark), written into the table that the document frame began on the page.
#include "app/frame/app_windows.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/report_sections.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/grid/grid.h"

namespace app {

using namespace app::tables;
using report::Labels;
using report::TableSetting;

namespace {

constexpr int kHeadRows = 2;

// Column 1 of rows 3 to 15, in the order of the scaling-result rows.
std::string rowLabel(const Labels& labels, int sourceRow) {
    static const char* const plain[] = {
        "pH",         "LSI",         "Stiff & Davis Index", "Ionic Strength (molal)",
        "TDS (mg/L)", "HCO3 (mg/L)", "CO3 (mg/L)",          "CO2 (mg/L)"};
    static const char* const salts[] = {"CaSO4", "BaSO4", "SrSO4", "CaF2", "SiO2"};
    if (sourceRow < SCALE_ROW_CASO4) return plain[sourceRow - 1];
    return std::string(salts[sourceRow - SCALE_ROW_CASO4]) + " (%" + labels("RD018", "Saturation") + ")";
}

} // namespace

void frmReport::PrintScaleCalculation(platform::printdoc::Document& document, bool english, int passes) {
    const Labels labels(english);
    report::guardSection(document, [&] {
        report::sectionTitle(document, labels("RD001", "< Additional Information >"), labels.bodySize());
        if (!appWindow<frmSubMain>().chkIonAnalysis.isChecked()) {
            document.endTable();
            return;
        }
        document.setFontUnderline(true);
        document.paragraph("");
        document.paragraph(labels("RD002", "Scale Calculation"));
        document.paragraph("");
        document.setFontBold(false);
        document.setFontUnderline(false);

        const bool twoPasses = passes != 1;
        const int cols = twoPasses ? 7 : 4;
        document.tableCell(TableSetting::Rows, kHeadRows + SCALE_ROWS);
        document.tableCell(TableSetting::Cols, cols);
        document.setTableBorder(3);
        for (int c = 1; c <= cols; ++c) {
            for (int r = 1; r <= kHeadRows; ++r)
                document.tableCell(TableSetting::BackColor, r, c, report::kHeadBack);
            for (int r = 1; r <= kHeadRows; ++r)
                document.tableCell(TableSetting::ForeColor, r, c, report::kHeadText);
        }
        document.tableCell(TableSetting::RowSpan, 1, 1, 2);
        document.tableCell(TableSetting::ColSpan, 1, 2, 3);
        if (twoPasses) document.tableCell(TableSetting::ColSpan, 1, 5, 3);
        document.tableCell(TableSetting::Align, 1, 2, 7);
        if (twoPasses) document.tableCell(TableSetting::Align, 1, 5, 7);
        for (int c = 2; c <= cols; ++c)
            document.tableCell(TableSetting::Align, 2, c, 8);
        document.tableCell(TableSetting::ColWidth, 0, 1, "4cm");
        for (int c = 2; c <= cols; ++c)
            document.tableCell(TableSetting::ColWidth, 0, c, twoPasses ? "2cm" : "2.2cm");

        // The pass captions: the localized word with the digit joined directly, "PASS 1" in English.
        document.tableCell(TableSetting::Text, 1, 2, labels("RD003", "PASS ") + "1");
        if (twoPasses) document.tableCell(TableSetting::Text, 1, 5, labels("RD003", "PASS ") + "2");
        const char* const keys[] = {"RD004", "RD005", "RD006", "RD007", "RD008", "RD009"};
        const char* const streams[] = {"Raw Water", "Feed Water", "Concentrate"};
        for (int c = 2; c <= cols; ++c)
            document.tableCell(TableSetting::Text, 2, c, labels(keys[c - 2], streams[(c - 2) % 3]));

        const platform::Grid& results = appWindow<frmSubMain>().grdSSLesSCRes.grid();
        for (int c = 2; c <= cols; ++c) {
            document.tableCell(TableSetting::Align, 0, c, 8);
            document.tableCell(TableSetting::Align, 1, c, 7);
            for (int r = 1; r <= SCALE_ROWS; ++r) {
                const bool unknown = scaleRowMayBeUnknown(r) && isUnknown(results, c - 1, r);
                document.tableCell(TableSetting::Text, r + kHeadRows, c,
                                   unknown ? std::string(kUnknownMark)
                                           : report::num(report::cellNumber(results, c - 1, r), 3));
            }
        }
        for (int r = 1; r <= SCALE_ROWS; ++r)
            document.tableCell(TableSetting::Text, r + kHeadRows, 1, rowLabel(labels, r));
        document.endTable();
        document.paragraph("");
        document.setFontBold(true);
    });
}

} // namespace app
