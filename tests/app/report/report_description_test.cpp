// The project description: ten diagram positions to a table, the values of the streams their tips show
// rounded once to the table's decimal, the labels and their units, bold and alignment of the cells, and the
// diagram picture above the tables (left out when the bitmap is missing).
#include "platform/base/number_locale.h"
#include "tests/app/report/report_sections_fixture.h"
#include "tests/platform/printdoc/printdoc_fixture.h"

#include <numeric>

namespace report_test {
namespace {

using namespace app::tables;

class ReportDescriptionTest : public ReportSectionTest {
public:
    // Positions 1 to n on the diagram, as the result window draws them: a three-character kind and the
    // number in the tag, the stream's values in the tip.
    void positions(int n, const std::string& tip = "Flow : 1.00,   \rTDS : 2.00,   \rPress : 3.00") {
        auto& labels = result().lblPos;
        const char* const kinds[] = {"1F1", "1P1", "1C1", "2F1", "2P1", "2C1"};
        for (int i = 1; i <= n; ++i) {
            platform::forms::Label& label = labels.exists(i) ? labels[i] : labels.load(i);
            label.setTag(kinds[i % 6] + std::to_string(i));
            label.setTipText(tip);
        }
    }
};

TEST_F(ReportDescriptionTest, TenPositionsToATableEachOnceInOrder) {
    struct Case {
        int positions;
        std::vector<int> columns; // of each table
    };
    const Case cases[] = {{0, {}}, {7, {8}}, {10, {11}}, {20, {11, 11}}, {23, {11, 11, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        app::resetAppWindows();
        ASSERT_TRUE(engine_test::setUpDesignWindow(VELDRA_SOURCE_DIR));
        positions(c.positions);
        Document d;
        report().PrintProjectDescription(d, true);
        const auto tables = tablesOf(d);
        ASSERT_EQ(tables.size(), c.columns.size());
        std::vector<std::string> numbers;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            EXPECT_EQ(tables[t]->rows, 4);
            EXPECT_EQ(tables[t]->cols, c.columns[t]);
            EXPECT_EQ(tables[t]->border, 3); // the document's default: no border of its own
            EXPECT_NEAR(cm(*tables[t], 1), 2.2, 1e-9);
            for (int col = 2; col <= tables[t]->cols; ++col) {
                EXPECT_NEAR(cm(*tables[t], col), 1.4, 1e-9);
                numbers.push_back(tables[t]->cell(1, col).text);
            }
        }
        std::vector<std::string> want(static_cast<std::size_t>(c.positions));
        for (int i = 1; i <= c.positions; ++i)
            want[static_cast<std::size_t>(i - 1)] = std::to_string(i);
        EXPECT_EQ(numbers, want);
        // The title and the diagram's heading come first, whatever the count.
        const auto texts = paragraphsOf(d);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "< Project Description >");
        EXPECT_EQ(texts[2], "Flow Diagram");
    }
}

TEST_F(ReportDescriptionTest, ValuesOfThePositionsStreamsRoundedOnceUnderLabelsWithTheirUnits) {
    struct Case {
        const char* tag;
        double flow, tds, pressure; // of the raw feed, in the fixture's display units (gpm, psi)
        platform::NumberLocale locale;
        std::vector<std::string> values; // rows 2 to 4: flow, pressure, TDS
    };
    const Case cases[] = {
        // The pressure goes to row 3 and the TDS to row 4, although the TDS comes second in the tip.
        {"1F11", 1234.56, 512.34, 15.27, platform::NumberLocale::point(), {"1,234.6", "15.3", "512.3"}},
        {"1F11", 1234.56, 12.5, 7.04, platform::NumberLocale::comma(), {"1.234,6", "7,0", "12,5"}},
        // Rounded once from the stream's values, never from the tip's two decimals: the tip shows 1.15,
        // 512.35 and 15.25, which would print 1.2, 512.4 and 15.3.
        {"1F11", 1.149, 512.349, 15.249, platform::NumberLocale::point(), {"1.1", "15.2", "512.3"}},
        {"1F11", 0, 0, 0, platform::NumberLocale::point(), {"0.0", "0.0", "0.0"}},
        // A tag that names no stream shows zeros, as its tip does.
        {"9X11", 5, 5, 5, platform::NumberLocale::point(), {"0.0", "0.0", "0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" ") + c.values[0]);
        platform::ScopedLocale locale(c.locale);
        positions(1);
        result().lblPos[1].setTag(c.tag);
        streams().setNumber(MAIN_COL_RAW_FEED, ROW_FLOW, c.flow);
        streams().setNumber(MAIN_COL_RAW_FEED, ROW_TDS, c.tds);
        streams().setNumber(MAIN_COL_RAW_FEED, ROW_PRESSURE, c.pressure);
        Document d;
        report().PrintProjectDescription(d, true);
        const auto tables = tablesOf(d);
        ASSERT_EQ(tables.size(), 1u);
        const TableBlock& t = *tables[0];
        EXPECT_EQ((std::vector<std::string>{t.cell(2, 2).text, t.cell(3, 2).text, t.cell(4, 2).text}),
                  c.values);
    }

    // The number is the tag from its fourth character on; heads bold on grey, values plain and right.
    positions(12);
    result().lblPos[12].setTag("2P112");
    gstrFlowUnit = "m3/hr";
    gstrPresUnit = "Bar";
    report().PrintProjectDescription(doc, true);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);
    const TableBlock& t = *tables[1];
    EXPECT_EQ(t.cell(1, 3).text, "12");
    for (const TableBlock* table : tables) {
        EXPECT_EQ(rowOf(*table, 1)[0], "Tag");
        EXPECT_EQ(table->cell(2, 1).text, "Flow(m3/hr)");
        EXPECT_EQ(table->cell(3, 1).text, "Press(Bar)");
        EXPECT_EQ(table->cell(4, 1).text, "TDS(mg/l)");
        for (int col = 1; col <= table->cols; ++col) {
            EXPECT_TRUE(table->cell(1, col).font.bold);
            EXPECT_EQ(table->cell(1, col).back, (Rgb{100, 100, 100}));
            EXPECT_EQ(table->cell(1, col).fore, (Rgb{255, 255, 255}));
            for (int row = 2; row <= 4; ++row) {
                EXPECT_EQ(table->cell(row, col).font.bold, col == 1) << row << "," << col;
                EXPECT_EQ(table->cell(row, col).back.has_value(), col == 1);
            }
            if (col > 1) {
                EXPECT_EQ(table->cell(1, col).align, Align::Center);
                EXPECT_EQ(table->cell(3, col).align, Align::Right);
            }
        }
    }
    EXPECT_FALSE(doc.font().bold);
    EXPECT_FALSE(doc.font().underline);
    EXPECT_EQ(doc.font().sizePoints, 9);
}

TEST_F(ReportDescriptionTest, DiagramAboveTheTablesInPageAndExportAndLeftOutWhenMissing) {
    positions(3);
    doc.setExportFile((folder / "report.rtf").string());
    doc.setExportFormat(4);
    // No bitmap: the tables follow the heading directly, and nobody is told (the result window already
    // said it could not save the diagram).
    report().PrintProjectDescription(doc, true);
    EXPECT_TRUE(doc.pictures().empty());
    EXPECT_EQ(tablesOf(doc).size(), 1u);
    EXPECT_TRUE(rawTexts(doc).empty());
    EXPECT_TRUE(services.messageBoxes.shown().empty());

    platform::testing::writeBytes(gReport::mDiagramBitmapPath(), printdoc_test::pngHeader(600, 300));
    Document withPicture;
    withPicture.setExportFile((folder / "report.rtf").string());
    withPicture.setExportFormat(4);
    withPicture.setMarginLeft("2cm");
    report().PrintProjectDescription(withPicture, true);
    ASSERT_EQ(withPicture.pictures().size(), 1u);
    const auto& page = withPicture.pages()[0];
    const platform::printdoc::DrawOp* picture = nullptr;
    for (const auto& op : page.ops)
        if (op.kind == platform::printdoc::DrawOp::Kind::Picture) picture = &op;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x, withPicture.marginLeft());
    EXPECT_NEAR(picture->width, 600 * 15 * 0.8, 1e-6); // 80 % of its own size
    const auto* tag = printdoc_test::findText(page, "Tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_GT(tag->y, picture->y + picture->height); // the tables start below the picture
    const auto raw = rawTexts(withPicture);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_NE(raw[0].find("\\pngblip\\picw600\\pich300"), std::string::npos);
}

} // namespace
} // namespace report_test
