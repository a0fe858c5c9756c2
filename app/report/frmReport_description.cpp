// The project description that opens both report documents: the title, the flow diagram as the result
// window's Print saved it, and the position tables, ten numbered stream positions of the diagram to a
// table, with the flow, pressure and TDS that each position's tip on the result window shows, each
// rounded once to the table's decimal.
#include "app/frame/app_windows.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "app/report/report_projection.h"
#include "app/report/report_sections.h"
#include "app/results/frmResult.h"
#include "app/results/gDrow.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace app {

using report::Labels;
using report::TableSetting;

namespace {

constexpr int kPositionsPerTable = 10;

struct Position {
    std::string number; // the tag from its fourth character on
    std::string tag;
};

// The numbered positions of the diagram in index order; the template (index 0) and any label without a
// tag carry none.
std::vector<Position> diagramPositions() {
    std::vector<Position> positions;
    const auto& labels = appWindow<frmResult>().lblPos;
    for (int i = 1; i <= labels.ubound(); ++i) {
        if (!labels.exists(i)) continue;
        const std::string tag(platform::trimBlanks(labels[i].tag()));
        if (tag.empty()) continue;
        positions.push_back({tag.size() > 3 ? tag.substr(3) : std::string(), tag});
    }
    // The highest position's number tells how many there are; never more than there are labels.
    std::size_t count = 0;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        const std::string_view number = platform::trimBlanks(it->number);
        if (number.empty()) continue;
        const std::optional<double> n = platform::fileToNumber(number);
        count = n && *n >= 0 && *n <= 32767 ? static_cast<std::size_t>(*n) : 0;
        break;
    }
    positions.resize(std::min(count, positions.size()));
    return positions;
}

// What a position's tip shows, before the tip's two decimals: the table rounds it once to its own one.
gDrow::PositionValues positionValues(const Position& position) {
    const int passes = gReport::mProjectionPasses();
    return gDrow::mPositionValues(position.tag, report::projectedArrays(1),
                                  passes > 1 ? report::projectedArrays(2) : 0);
}

void positionTable(report::Document& doc, const Labels& labels, const std::vector<Position>& positions,
                   std::size_t first, int count) {
    doc.startTable();
    doc.paragraph("");
    doc.tableCell(TableSetting::Rows, 4);
    doc.tableCell(TableSetting::Cols, count + 1);
    doc.tableCell(TableSetting::ColWidth, 0, 1, "2.2cm");
    for (int c = 2; c <= count + 1; ++c) {
        doc.tableCell(TableSetting::ColWidth, 0, c, "1.4cm");
        doc.tableCell(TableSetting::BackColor, 1, c, report::kHeadBack);
        doc.tableCell(TableSetting::ForeColor, 1, c, report::kHeadText);
    }
    for (int r = 1; r <= 4; ++r)
        doc.tableCell(TableSetting::BackColor, r, 1, report::kHeadBack);
    for (int r = 1; r <= 4; ++r)
        doc.tableCell(TableSetting::ForeColor, r, 1, report::kHeadText);
    doc.setFontBold(true);
    doc.tableCell(TableSetting::Text, 1, 1, labels("RA003", "Tag"));
    doc.tableCell(TableSetting::Text, 2, 1, labels("RA004", "Flow") + "(" + gstrFlowUnit + ")");
    doc.tableCell(TableSetting::Text, 3, 1, labels("RA005", "Press") + "(" + gstrPresUnit + ")");
    doc.tableCell(TableSetting::Text, 4, 1, labels("RA006", "TDS") + "(mg/l)");
    for (int j = 1; j <= count; ++j) {
        const Position& position = positions[first + static_cast<std::size_t>(j - 1)];
        doc.setFontBold(true);
        doc.tableCell(TableSetting::Align, 1, j + 1, 7);
        doc.tableCell(TableSetting::Text, 1, j + 1, position.number);
        doc.setFontBold(false);
        const gDrow::PositionValues values = positionValues(position);
        for (int r = 2; r <= 4; ++r)
            doc.tableCell(TableSetting::Align, r, j + 1, 8);
        doc.tableCell(TableSetting::Text, 2, j + 1, frmReport::FormatNum(values.flow, 1));
        doc.tableCell(TableSetting::Text, 3, j + 1, frmReport::FormatNum(values.pressure, 1));
        doc.tableCell(TableSetting::Text, 4, j + 1, frmReport::FormatNum(values.tds, 1));
    }
    doc.endTable();
}

} // namespace

void frmReport::PrintProjectDescription(platform::printdoc::Document& document, bool english) {
    const Labels labels(english);
    report::guardSection(document, [&] {
        report::sectionTitle(document, labels("RA001", "< Project Description >"), labels.bodySize());
        document.setFontUnderline(true);
        document.paragraph("");
        document.paragraph(labels("RA002", "Flow Diagram"));
        document.setFontBold(false);
        document.setFontUnderline(false);

        const std::vector<Position> positions = diagramPositions();

        // The diagram at 80 % of its size below the heading; without the bitmap the page goes on without
        // it.
        document.paragraph("");
        const std::string bitmap = gReport::mDiagramBitmapPath();
        const platform::printdoc::DrawnPicture picture = document.drawPicture(
            bitmap, document.marginLeft() + document.indentLeft(), document.currentY(), "80%", "80%");
        if (picture.drawn) {
            ExportPicture(document, bitmap, true);
            document.setCurrentY(picture.bottom);
        } else if (!picture.missing) {
            ExportPicture(document, bitmap, true); // says once why the picture cannot be read
        }

        // Ten positions to a table, each position once, in the order of their numbers.
        for (std::size_t first = 0; first < positions.size(); first += kPositionsPerTable) {
            const int count =
                static_cast<int>(std::min<std::size_t>(kPositionsPerTable, positions.size() - first));
            positionTable(document, labels, positions, first, count);
        }
    });
}

} // namespace app
