// The stream tables of the water-quality pages. Every table shares one row model (17 ions in the order
// the report shows them, pH, TDS, and in the tables with the raw water the feed data SDI, TOC, COD, BOD
// and the hardness), one look of its heads and one rule for a value cell (a figure the projection could
// not form shows its mark, not 0); the layouts differ in their columns and heads only.
#include "app/report/water_quality_tables.h"

#include "app/chemistry/gCalcIon_units.h"
#include "app/frame/app_windows.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"

#include <array>
#include <string>

namespace app::quality {

using namespace app::tables;
using platform::printdoc::Document;
using platform::printdoc::Rgb;
using platform::printdoc::TableSetting;
using platform::printdoc::TableValue;

double Stream::value(int row) const {
    if (mixed) {
        if (row >= 1 && row <= ION_COUNT) return mixed->mgL[static_cast<std::size_t>(row)];
        if (row == ROW_TDS) return mixed->tds;
        if (row == ROW_PH) return mixed->pH.value_or(0.0);
        return 0.0;
    }
    if (grid == nullptr) return 0.0;
    return grid->numberOr(col, row, 0.0);
}

bool Stream::unknown(int row) const {
    if (mixed) return row == ROW_PH && !mixed->pH;
    return grid != nullptr && streamRowMayBeUnknown(row) && isUnknown(*grid, col, row);
}

namespace {

// The rows the tables show, in their order, with the stream row each one shows.
struct ShownRow {
    const char* label;
    int source;
};
constexpr std::array<ShownRow, 19> kStreamRows{{{"NH4", ION_NH4},
                                                {"K", ION_K},
                                                {"Na", ION_NA},
                                                {"Mg", ION_MG},
                                                {"Ca", ION_CA},
                                                {"Sr", ION_SR},
                                                {"Fe", ION_FE},
                                                {"Ba", ION_BA},
                                                {"HCO3", ION_HCO3},
                                                {"NO3", ION_NO3},
                                                {"Cl", ION_CL},
                                                {"F", ION_F},
                                                {"Boron", ION_B},
                                                {"SO4", ION_SO4},
                                                {"SiO2", ION_SIO2},
                                                {"CO2", ION_CO2},
                                                {"CO3", ION_CO3},
                                                {"pH", ROW_PH},
                                                {"TDS", ROW_TDS}}};
constexpr int kIonRows = 17;
// The feed data under the raw water, as entered for the total feed.
constexpr std::array<ShownRow, 4> kFeedRows{{{"SDI", FEEDINFO_ROW_SDI},
                                             {"TOC", FEEDINFO_ROW_TOC},
                                             {"COD", FEEDINFO_ROW_COD},
                                             {"BOD", FEEDINFO_ROW_BOD}}};
const char* const kFeedUnits[] = {"-", "mg/L", "mg/L", "mg/L"};

constexpr Rgb kHeadBack{100, 100, 100};
constexpr Rgb kHeadFore{255, 255, 255};
constexpr int kAlignLeft = 6;
constexpr int kAlignCentre = 7;
constexpr int kAlignRight = 8;
constexpr int kBorderEveryCell = 3;

bool inHardness(int source) {
    return source == ION_CA || source == ION_MG || source == ION_BA || source == ION_SR;
}

void cell(Document& doc, TableSetting setting, int row, int col, const TableValue& value) {
    doc.tableCell(setting, row, col, value);
}

void text(Document& doc, int row, int col, const std::string& value) {
    doc.tableCell(TableSetting::Text, row, col, value);
}

std::string stageHead(const QualityLabels& labels, int stage) {
    return labels.stage + std::to_string(stage);
}

std::string twoLines(const std::string (&lines)[2]) {
    return lines[0] + "\r\n" + lines[1];
}

// Size, border, widths, alignments and the dark heads of a table with `headRows` head rows.
void shapeTable(Document& doc, int rows, int cols, int headRows) {
    doc.tableCell(TableSetting::Rows, rows);
    doc.tableCell(TableSetting::Cols, cols);
    doc.setTableBorder(kBorderEveryCell);
    for (int c = 1; c <= cols; ++c) {
        cell(doc, TableSetting::ColWidth, 0, c, "1.4cm");
        cell(doc, TableSetting::Align, 0, c, kAlignRight);
        for (int r = 1; r <= headRows; ++r) {
            cell(doc, TableSetting::Align, r, c, kAlignCentre);
            cell(doc, TableSetting::BackColor, r, c, kHeadBack);
            cell(doc, TableSetting::ForeColor, r, c, kHeadFore);
        }
    }
    cell(doc, TableSetting::ColWidth, 0, 1, "1.7cm");
    cell(doc, TableSetting::ColWidth, 0, 2, "1.6cm");
    cell(doc, TableSetting::Align, 0, 1, kAlignLeft);
    cell(doc, TableSetting::Align, 0, 2, kAlignLeft);
    cell(doc, TableSetting::Align, 1, 1, kAlignCentre);
    cell(doc, TableSetting::Align, 1, 2, kAlignCentre);
}

// The heads every table starts with: the empty label head and the unit head over two rows.
void labelAndUnitHeads(Document& doc, const QualityLabels& labels) {
    cell(doc, TableSetting::RowSpan, 1, 1, 2);
    cell(doc, TableSetting::RowSpan, 1, 2, 2);
    text(doc, 1, 1, "");
    text(doc, 1, 2, labels.unit);
}

// A head over two rows.
void tallHead(Document& doc, int col, const std::string& label) {
    cell(doc, TableSetting::RowSpan, 1, col, 2);
    text(doc, 1, col, label);
}

// A head over `span` columns in row `row`.
void wideHead(Document& doc, int row, int col, int span, const std::string& label) {
    cell(doc, TableSetting::ColSpan, row, col, span);
    text(doc, row, col, label);
}

struct ValueColumn {
    int col;
    Stream stream;
    int decimals; // 1 for the raw water, feed and concentrates; 2 for the permeates and product
};

// The body of a table below its heads: the row labels and units, every value column's cells, and, in a
// table with the raw water in column 3, the feed data and the hardness of every value column.
void fillBody(Document& doc, const std::vector<ValueColumn>& columns, int headRows, bool feedAndHardness) {
    const platform::Grid& units = appWindow<frmSubMain>().grdSSIons[0].grid();
    std::vector<double> hardness(columns.size(), 0.0);
    for (int d = 1; d <= static_cast<int>(kStreamRows.size()); ++d) {
        const ShownRow& shown = kStreamRows[static_cast<std::size_t>(d - 1)];
        const int row = d + headRows;
        text(doc, row, 1, shown.label);
        if (d > kIonRows) {
            text(doc, row, 2, shown.source == ROW_PH ? "-" : "mg/L");
        } else {
            text(doc, row, 2, units.text(IONS_COL_UNIT, shown.source));
        }
        // The unit the feed was entered in decides how every cell of the row is shown; pH and TDS have
        // none and stay as they are.
        const int mode = units.text(IONS_COL_UNIT, shown.source) == "as CaCO3" ? 2 : 1;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ValueColumn& column = columns[k];
            const double v = column.stream.value(shown.source);
            // Hardness is always counted as CaCO3, whatever the row shows. Every figure is the stream's
            // value rounded once, to the column's decimals.
            if (inHardness(shown.source)) hardness[k] += gCalcIon::mIonValueInUnit(v, 2, shown.source);
            text(doc, row, column.col,
                 column.stream.unknown(shown.source)
                     ? std::string(kUnknownMark)
                     : frmReport::FormatNum(gCalcIon::mIonValueInUnit(v, mode, shown.source),
                                            column.decimals));
        }
    }
    if (!feedAndHardness) return;
    const platform::Grid& feedInfo = appWindow<frmSubMain>().grdSSFeedInfo.grid();
    int row = static_cast<int>(kStreamRows.size()) + headRows;
    for (std::size_t f = 0; f < kFeedRows.size(); ++f) {
        ++row;
        text(doc, row, 1, kFeedRows[f].label);
        text(doc, row, 2, kFeedUnits[f]);
        for (const ValueColumn& column : columns) {
            if (column.col != 3) {
                text(doc, row, column.col, "-");
                continue;
            }
            // The total feed's value as entered: a blank cell prints 0.
            const std::optional<double> entered = feedInfo.number(FEEDINFO_COL_TOTAL, kFeedRows[f].source);
            text(doc, row, column.col,
                 entered ? frmReport::FormatNum(*entered, 1)
                         : frmReport::FormatNum(feedInfo.text(FEEDINFO_COL_TOTAL, kFeedRows[f].source), 1));
        }
    }
    ++row;
    text(doc, row, 1, "Hardness");
    text(doc, row, 2, "as CaCO3");
    for (std::size_t k = 0; k < columns.size(); ++k)
        text(doc, row, columns[k].col, frmReport::FormatNum(hardness[k], 2));
}

// The left part of a pass's first table: raw water and feed with heads over two rows, then the
// concentrate of every stage under one head.
void rawFeedAndConcentrates(Document& doc, const QualityLabels& labels, const PassStreams& s,
                            std::vector<ValueColumn>& columns) {
    labelAndUnitHeads(doc, labels);
    tallHead(doc, 3, twoLines(labels.raw));
    tallHead(doc, 4, twoLines(labels.feed));
    wideHead(doc, 1, 5, s.stages, labels.concentrate);
    columns.push_back({3, s.raw, 1});
    columns.push_back({4, s.feed, 1});
    for (int j = 1; j <= s.stages; ++j) {
        text(doc, 2, 4 + j, stageHead(labels, j));
        columns.push_back({4 + j, s.conc[static_cast<std::size_t>(j - 1)], 1});
    }
}

// The permeate of every stage from column `first` on. In a split first pass the first stage's permeate
// is two columns under one stage head, the front permeate that the split takes off and the back one.
void stagePermeates(Document& doc, const QualityLabels& labels, const PassStreams& s, bool split, int first,
                    std::vector<ValueColumn>& columns) {
    if (split) {
        wideHead(doc, 2, first, 2, stageHead(labels, 1));
        text(doc, 3, first, labels.front);
        text(doc, 3, first + 1, labels.back);
        columns.push_back({first, s.front, 2});
        columns.push_back({first + 1, s.perm[0], 2});
    }
    for (int j = split ? 2 : 1; j <= s.stages; ++j) {
        const int col = split ? first + j : first + j - 1;
        text(doc, 2, col, stageHead(labels, j));
        columns.push_back({col, s.perm[static_cast<std::size_t>(j - 1)], 2});
    }
}

// The heads are written: the body with bold off, and the table ended.
void finishTable(Document& doc, const std::vector<ValueColumn>& columns, int headRows, bool feedAndHardness) {
    doc.setFontBold(false);
    fillBody(doc, columns, headRows, feedAndHardness);
    doc.endTable();
}

// The first table of the two-table layouts: raw water, feed and the concentrate of every stage, with the
// feed data and the hardness; then an empty line and the second table started.
void concentrateTable(Document& doc, const QualityLabels& labels, const PassStreams& s) {
    shapeTable(doc, 26, s.stages + 4, 2);
    std::vector<ValueColumn> columns;
    rawFeedAndConcentrates(doc, labels, s, columns);
    finishTable(doc, columns, 2, true);
    doc.paragraph("");
    doc.startTable();
}

// The one table of a pass of up to three stages; a split first pass has one more head row and a permeate
// column more (its front and back streams under the first stage).
void oneTable(Document& doc, const QualityLabels& labels, const PassStreams& s, bool split) {
    const int stages = s.stages;
    const int extra = split ? 1 : 0;
    const int product = 2 * stages + 6 + extra;
    shapeTable(doc, 26 + extra, product, 2 + extra);
    std::vector<ValueColumn> columns;
    rawFeedAndConcentrates(doc, labels, s, columns);
    wideHead(doc, 1, stages + 5, stages + 1 + extra, labels.permeate);
    text(doc, 2, stages + 5, labels.total);
    columns.push_back({stages + 5, s.total, 2});
    stagePermeates(doc, labels, s, split, stages + 6, columns);
    tallHead(doc, product, labels.product);
    columns.push_back({product, s.product, 2});
    finishTable(doc, columns, 2 + extra, true);
}

} // namespace

void singleTable(Document& doc, const QualityLabels& labels, const PassStreams& s) {
    oneTable(doc, labels, s, false);
}

void singleSplitTable(Document& doc, const QualityLabels& labels, const PassStreams& s) {
    oneTable(doc, labels, s, true);
}

void twoTables(Document& doc, const QualityLabels& labels, const PassStreams& s) {
    concentrateTable(doc, labels, s);
    const int product = s.stages + 4;
    shapeTable(doc, 21, product, 2);
    labelAndUnitHeads(doc, labels);
    wideHead(doc, 1, 3, s.stages + 1, labels.permeate);
    text(doc, 2, 3, labels.total);
    std::vector<ValueColumn> columns{{3, s.total, 2}};
    stagePermeates(doc, labels, s, false, 4, columns);
    tallHead(doc, product, labels.product);
    columns.push_back({product, s.product, 2});
    finishTable(doc, columns, 2, false);
}

void twoSplitTables(Document& doc, const QualityLabels& labels, const PassStreams& s) {
    concentrateTable(doc, labels, s);
    const int product = s.stages + 5;
    shapeTable(doc, 22, product, 3);
    labelAndUnitHeads(doc, labels);
    tallHead(doc, 3, labels.total);
    wideHead(doc, 1, 4, s.stages + 1, labels.permeate);
    std::vector<ValueColumn> columns{{3, s.total, 2}};
    stagePermeates(doc, labels, s, true, 4, columns);
    tallHead(doc, product, labels.product);
    columns.push_back({product, s.product, 2});
    finishTable(doc, columns, 3, false);
}

} // namespace app::quality
