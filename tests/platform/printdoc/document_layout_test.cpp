// Layout of the print document with the fixed font metric (a 10 pt line is 240 twips high, a character
// 100 twips wide): lengths, line breaking, pagination with header and footer on every page and the real
// page count, tables fitted to the text width and split across pages, and pictures.
#include "platform/printdoc/document.h"
#include "platform/printdoc/page_text.h"
#include "platform/printdoc/rtf.h"
#include "tests/platform/ini/temp_folder.h"
#include "tests/platform/printdoc/printdoc_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace printdoc_test {
namespace {

// A4 with 2 cm side margins and the 3 cm top and bottom: text from x 1134 to 10772, y 1701 to 15137.
constexpr double kTop = 1701;
constexpr double kBottom = 16838 - 1701;

void a4(Document& doc) {
    doc.setPaperSize(9);
    doc.setMarginLeft("2cm");
    doc.setMarginRight("2cm");
    doc.setFontName("Arial");
    doc.setFontSize(10);
}

TEST(PrintDocLengths, ReadsTheUnitsTheReportUses) {
    struct Case {
        const char* text;
        std::optional<double> twips;
    };
    const Case cases[] = {{"2cm", 1440 * 2 / 2.54},
                          {"4.5cm", 1440 * 4.5 / 2.54},
                          {" 1.4 cm ", 1440 * 1.4 / 2.54},
                          {"10mm", 1440 / 2.54},
                          {"1in", 1440},
                          {"12pt", 240},
                          {"300", 300},
                          {"2CM", 1440 * 2 / 2.54},
                          {"cm", std::nullopt},
                          {"-1cm", std::nullopt},
                          {"80%", std::nullopt},
                          {"2 furlongs", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        const auto got = parseLength(c.text);
        ASSERT_EQ(got.has_value(), c.twips.has_value()) << c.text;
        if (got) {
            EXPECT_NEAR(*got, *c.twips, 1e-9) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(parsePercent("80%").value(), 0.8);
    EXPECT_FALSE(parsePercent("80").has_value());
}

TEST(PrintDocPageText, PartsNumbersAndTheTextsOwnMarks) {
    // A project name with "|" and "%d" in it stays one part and prints as typed.
    const std::string header = literalPageText("A|B 100%d") + "||Printed %d/%n";
    const auto parts = splitPageParts(header);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(expandPageText(parts[0], 2, 5), "A|B 100%d");
    EXPECT_EQ(expandPageText(parts[1], 2, 5), "");
    EXPECT_EQ(expandPageText(parts[2], 2, 5), "Printed 2/5");
    EXPECT_EQ(expandPageText("50%", 1, 1), "50%"); // a lone mark at the end stays
}

TEST(PrintDocLayout, ParagraphsWrapAtBlanksAndCutOverlongWords) {
    Document doc;
    a4(doc);
    doc.setMarginLeft("9638"); // a text area 1134 twips wide: 11 characters of 100 twips
    doc.setMarginRight("1134");
    doc.startDoc();
    doc.paragraph("aaa bbb ccc ddd\r\nxxxxxxxxxxxxxxxxxxxxxxxxx");
    doc.paragraph("");
    doc.paragraph("z");
    doc.endDoc();
    EXPECT_EQ(pageTexts(doc.pages()[0]),
              (std::vector<std::string>{"aaa bbb ccc", "ddd", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxx", "z"}));
    // Five lines, then an empty one: "z" starts on the seventh line.
    EXPECT_DOUBLE_EQ(findText(doc.pages()[0], "z")->y, kTop + 6 * 240 + 180);
}

TEST(PrintDocLayout, AlignmentCodesPlaceTheLine) {
    Document doc;
    a4(doc);
    doc.startDoc();
    for (int code : {0, 4, 1, 8}) {
        doc.setTextAlign(code);
        doc.paragraph("abcd"); // 400 twips wide
    }
    doc.endDoc();
    std::vector<double> xs;
    for (const DrawOp& op : doc.pages()[0].ops)
        if (op.kind == DrawOp::Kind::Text && op.text == "abcd") xs.push_back(op.x);
    EXPECT_EQ(xs, (std::vector<double>{1134, 1134 + (9638 - 400) / 2.0, 10772 - 400, 10772 - 400}));
}

TEST(PrintDocLayout, PagesCarryHeaderAndFooterWithTheRealPageCount) {
    Document doc;
    a4(doc);
    doc.setHeader(literalPageText("Project 50% | draft") + "||Printed on 1.2.2025");
    doc.setFooter("Line one\r\nLine two\r\n||PAGE: %d OF %n");
    int headersAsked = 0;
    doc.onBeforeHeader = [&] {
        ++headersAsked;
        doc.setHeaderFontSize(9);
        doc.setHeaderFontBold(false);
    };
    doc.startDoc();
    doc.setHeaderFontSize(10);
    doc.setHeaderFontBold(true);
    // 55 lines of 240 twips fill a page's 13436 twips: 120 lines take three pages.
    for (int i = 1; i <= 120; ++i)
        doc.paragraph("line " + std::to_string(i));
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(headersAsked, 3);
    EXPECT_NE(findText(doc.pages()[1], "line 56"), nullptr);
    EXPECT_DOUBLE_EQ(findText(doc.pages()[1], "line 56")->y, kTop + 180);
    for (int p = 0; p < 3; ++p) {
        const Page& page = doc.pages()[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.header, "Project 50% | draft||Printed on 1.2.2025");
        EXPECT_EQ(page.footer, "Line one\r\nLine two\r\n||PAGE: " + std::to_string(p + 1) + " OF 3");
        EXPECT_EQ(page.headerFont.sizePoints, 9);
        EXPECT_FALSE(page.headerFont.bold);
        const DrawOp* number = findText(page, "PAGE: " + std::to_string(p + 1) + " OF 3");
        ASSERT_NE(number, nullptr) << p;
        EXPECT_GT(number->y, kBottom);                                   // below the text area
        EXPECT_DOUBLE_EQ(number->x, 10772 - number->text.size() * 90.0); // right-aligned, 9 pt
        const DrawOp* project = findText(page, "Project 50% | draft");
        ASSERT_NE(project, nullptr);
        EXPECT_LT(project->y, kTop);
    }
}

TEST(PrintDocLayout, NewPageAndCurrentPosition) {
    Document doc;
    a4(doc);
    doc.startDoc();
    EXPECT_DOUBLE_EQ(doc.currentY(), kTop);
    doc.paragraph("one");
    EXPECT_DOUBLE_EQ(doc.currentY(), kTop + 240);
    doc.setCurrentY(5000);
    doc.paragraph("two");
    EXPECT_DOUBLE_EQ(findText(doc.pages()[0], "two")->y, 5000 + 180);
    doc.setCurrentY(kBottom + 1); // below the text area: the next line starts a page
    doc.paragraph("three");
    doc.newPage();
    doc.paragraph("four");
    doc.endDoc();
    doc.endDoc(); // changes nothing
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_NE(findText(doc.pages()[1], "three"), nullptr);
    EXPECT_NE(findText(doc.pages()[2], "four"), nullptr);
    EXPECT_EQ(doc.blocks().size(), 5u); // four paragraphs and one page break: the overflow is not a break
}

// A table of n rows and 2 columns with the row number in column 1.
void numberedTable(Document& doc, int rows) {
    doc.startTable();
    doc.tableCell(TableSetting::Rows, rows);
    doc.tableCell(TableSetting::Cols, 2);
    for (int r = 1; r <= rows; ++r)
        doc.tableCell(TableSetting::Text, r, 1, r);
}

TEST(PrintDocTables, SplitAcrossPagesRowByRowKeepingRowSpansTogether) {
    // Rows of 300 twips (a 240 twips line and 30 above and below): 44 fit a page.
    Document doc;
    a4(doc);
    doc.startDoc();
    numberedTable(doc, 100);
    doc.tableCell(TableSetting::RowSpan, 88, 2, 2); // rows 88 and 89 move together
    doc.endTable();
    doc.paragraph("after");
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_NE(findText(doc.pages()[0], "44"), nullptr);
    EXPECT_EQ(findText(doc.pages()[0], "45"), nullptr);
    EXPECT_DOUBLE_EQ(findText(doc.pages()[1], "45")->y, kTop + 30 + 180);
    EXPECT_NE(findText(doc.pages()[2], "88"), nullptr); // would fit on page 2 alone, but not with row 89
    const auto& table = std::get<TableBlock>(doc.blocks()[0]);
    EXPECT_EQ(table.firstPage, 1);
    EXPECT_EQ(table.lastPage, 3);
    EXPECT_DOUBLE_EQ(findText(doc.pages()[2], "after")->y, kTop + 13 * 300 + 180);
}

TEST(PrintDocTables, ATableThatFitsAPageIsNotBrokenAcrossTwo) {
    // 30 lines of 240 twips leave 6236 twips of the page: room for 20 rows of 300, not for 30.
    Document doc;
    a4(doc);
    doc.startDoc();
    for (int i = 0; i < 30; ++i)
        doc.paragraph("line");
    numberedTable(doc, 20);
    doc.endTable();
    numberedTable(doc, 30);
    doc.endTable();
    doc.endDoc();
    const auto& stays = std::get<TableBlock>(doc.blocks()[30]);
    EXPECT_EQ(stays.firstPage, 1);
    EXPECT_EQ(stays.lastPage, 1);
    const auto& moves = std::get<TableBlock>(doc.blocks()[31]);
    EXPECT_EQ(moves.firstPage, 2);
    EXPECT_EQ(moves.lastPage, 2);
    EXPECT_DOUBLE_EQ(findText(doc.pages()[1], "1")->y, kTop + 30 + 180);
}

TEST(PrintDocTables, AWordWiderThanItsCellIsSetSmallerRatherThanCut) {
    // Columns of 2 cm leave 1014 twips inside the padding: 10 characters at 10 points (100 twips each).
    struct Case {
        const char* text;
        double size;                    // the cell's text size as placed
        std::vector<std::string> lines; // as drawn
    };
    const Case cases[] = {
        {"Raw\r\nWater", 10, {"Raw", "Water"}},
        {"Concentrate", 9, {"Concentrate"}},                       // 1100 twips: 9 points fit, in half points
        {"1,234,567.89 x", 8, {"1,234,567.89", "x"}},              // the widest word decides
        {"xxxxxxxxxxxxxxxxxxxx", 7, {"xxxxxxxxxxxxxx", "xxxxxx"}}, // not below two thirds: then cut
    };
    for (const Case& c : cases) {
        Document doc;
        a4(doc);
        doc.startDoc();
        doc.startTable();
        doc.tableCell(TableSetting::Rows, 1);
        doc.tableCell(TableSetting::Cols, 1);
        doc.tableCell(TableSetting::ColWidth, 0, 1, "2cm");
        doc.tableCell(TableSetting::Text, 1, 1, c.text);
        doc.endTable();
        doc.endDoc();
        const auto& table = std::get<TableBlock>(doc.blocks()[0]);
        EXPECT_EQ(table.cell(1, 1).font.sizePoints, c.size) << c.text;
        EXPECT_EQ(pageTexts(doc.pages()[0]), c.lines) << c.text;
        EXPECT_NE(rtfDocument(doc).find("\\fs" + std::to_string(static_cast<int>(c.size * 2))),
                  std::string::npos);
    }
}

TEST(PrintDocTables, WidthsFitTheTextAreaAndSpansCoverCells) {
    Document doc;
    a4(doc);
    doc.startDoc();
    doc.startTable();
    doc.tableCell(TableSetting::Rows, 2);
    doc.tableCell(TableSetting::Cols, 4);
    for (int c = 1; c <= 4; ++c)
        doc.tableCell(TableSetting::ColWidth, 0, c, c == 1 ? "8cm" : "4cm"); // 20 cm on 17 cm
    doc.tableCell(TableSetting::ColSpan, 1, 2, 3);
    doc.tableCell(TableSetting::Text, 1, 2, "spanned");
    doc.tableCell(TableSetting::Text, 1, 3, "hidden");
    doc.tableCell(TableSetting::Text, 9, 9, "outside"); // left out
    doc.endTable();
    doc.endDoc();
    const auto& table = std::get<TableBlock>(doc.blocks()[0]);
    const double total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0.0);
    EXPECT_NEAR(total, 9638, 1e-6);
    EXPECT_NEAR(table.columnWidths[0], 2 * table.columnWidths[1], 1e-6);
    EXPECT_TRUE(table.cell(1, 3).covered);
    EXPECT_TRUE(table.cell(1, 4).covered);
    EXPECT_EQ(findText(doc.pages()[0], "hidden"), nullptr);
    EXPECT_NE(findText(doc.pages()[0], "spanned"), nullptr);
}

TEST(PrintDocTables, CellsKeepTheirSettingsAndTheWeightInForceWhenTheirTextWasSet) {
    Document doc;
    RecordingSink sink;
    doc.setSink(&sink);
    a4(doc);
    doc.startDoc();
    doc.startTable();
    doc.tableCell(TableSetting::Rows, 2);
    doc.tableCell(TableSetting::Cols, 2);
    doc.tableCell(TableSetting::Align, 0, 2, 8); // whole column, then one cell of it
    doc.tableCell(TableSetting::Align, 1, 2, 7);
    doc.tableCell(TableSetting::BackColor, 1, 1, Rgb{100, 100, 100});
    doc.tableCell(TableSetting::ForeColor, 1, 1, Rgb{255, 255, 255});
    doc.setFontBold(true);
    doc.tableCell(TableSetting::Text, 1, 1, "Tag");
    doc.setFontBold(false);
    doc.tableCell(TableSetting::Text, 2, 2, 1234.5);
    doc.endTable();
    doc.endDoc();
    const auto& table = std::get<TableBlock>(doc.blocks()[0]);
    EXPECT_TRUE(table.cell(1, 1).font.bold);
    EXPECT_FALSE(table.cell(2, 2).font.bold);
    EXPECT_EQ(table.cell(2, 2).text, "1234.5");
    EXPECT_EQ(table.cell(1, 2).align, Align::Center);
    EXPECT_EQ(table.cell(2, 2).align, Align::Right);
    EXPECT_EQ(table.cell(1, 1).back, (Rgb{100, 100, 100}));
    const DrawOp* tag = findText(doc.pages()[0], "Tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->color, (Rgb{255, 255, 255}));
    EXPECT_NE(std::find(sink.lines.begin(), sink.lines.end(), "table cell text (1, 1) \"Tag\""),
              sink.lines.end());
}

TEST(PrintDocTables, SettingsWithoutAnOpenTableOrOutsideItAreLeftOut) {
    Document doc;
    RecordingSink sink;
    doc.setSink(&sink);
    doc.startDoc();
    doc.tableCell(TableSetting::Text, 1, 1, "nowhere");
    doc.startTable();
    doc.tableCell(TableSetting::Rows, -3);
    doc.tableCell(TableSetting::Cols, "abc");
    doc.tableCell(TableSetting::Text, 1, 1, "no cells yet");
    doc.endTable(); // an empty table places nothing
    doc.endTable();
    doc.endDoc();
    EXPECT_TRUE(doc.blocks().empty());
    int leftOut = 0;
    for (const auto& line : sink.lines)
        leftOut += line.find("left out") != std::string::npos ? 1 : 0;
    EXPECT_EQ(leftOut, 4);
}

TEST(PrintDocPictures, ScaledToTheTextWidthAndMovedToANewPageWhenTheyDoNotFit) {
    const platform::testing::TempFolder folder;
    platform::testing::writeBytes(folder / "wide.png", pngHeader(2000, 500)); // 80 %: 24000 x 6000 twips
    platform::testing::writeBytes(folder / "tall.png", pngHeader(400, 600));  // 80 %: 4800 x 7200 twips
    Document doc;
    a4(doc);
    doc.startDoc();
    const DrawnPicture wide =
        doc.drawPicture((folder / "wide.png").string(), doc.textLeft(), doc.currentY(), "80%", "80%");
    ASSERT_TRUE(wide.drawn);
    EXPECT_DOUBLE_EQ(wide.right - wide.left, 9638);
    EXPECT_DOUBLE_EQ(wide.bottom - wide.top, 9638 / 4.0);
    doc.setCurrentY(12000);
    const DrawnPicture tall =
        doc.drawPicture((folder / "tall.png").string(), doc.textLeft(), doc.currentY(), "80%", "80%");
    EXPECT_EQ(tall.page, 2);
    EXPECT_DOUBLE_EQ(tall.top, kTop);
    EXPECT_DOUBLE_EQ(tall.bottom, kTop + 7200);
    const DrawnPicture missing = doc.drawPicture((folder / "none.png").string(), 0, 0, "80%", "80%");
    EXPECT_FALSE(missing.drawn);
    EXPECT_TRUE(missing.missing);
    platform::testing::writeBytes(folder / "text.png", "not a picture");
    const DrawnPicture broken = doc.drawPicture((folder / "text.png").string(), 0, 0, "80%", "80%");
    EXPECT_FALSE(broken.drawn);
    EXPECT_FALSE(broken.missing);
    EXPECT_FALSE(broken.error.empty());
    doc.endDoc();
    EXPECT_EQ(doc.pictures().size(), 2u);
}

} // namespace
} // namespace printdoc_test
