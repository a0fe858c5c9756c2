// The RTF export: escaping of every text, the header and footer fields, and a whole document that a
// word processor can read (balanced groups, font and colour tables, paragraphs, tables, page breaks and
// the raw text in order), written at the end of the document without leaving a half-written file.
#include "platform/printdoc/document.h"
#include "platform/printdoc/rtf.h"
#include "tests/platform/ini/temp_folder.h"
#include "tests/platform/printdoc/printdoc_fixture.h"
#include "tests/platform/printdoc/rtf_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace printdoc_test {
namespace {

TEST(RtfEscape, GroupsFieldsAndCharactersBeyondAscii) {
    struct Case {
        const char* text;
        const char* line;  // line breaks kept
        const char* space; // line breaks as blanks
    };
    const Case cases[] = {
        {"plain 1.5", "plain 1.5", "plain 1.5"},
        {"a\\b{c}", "a\\\\b\\{c\\}", "a\\\\b\\{c\\}"},
        {"}{\\field{\\*\\fldinst PAGE}}", "\\}\\{\\\\field\\{\\\\*\\\\fldinst PAGE\\}\\}",
         "\\}\\{\\\\field\\{\\\\*\\\\fldinst PAGE\\}\\}"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\\u233? \\u8364?", "caf\\u233? \\u8364?"},
        {"\xED\x95\x9C", "\\u-10916?", "\\u-10916?"},                       // U+D55C, above 0x7FFF
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?", "\\u-10179?\\u-8704?"}, // beyond the BMP
        {"one\r\ntwo\nthree\rfour", "one\\line two\\line three\\line four", "one two three four"},
        {"a\tb\x01", "a\\tab b", "a\\tab b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtfEscape(c.text), c.line) << c.text;
        EXPECT_EQ(rtfEscape(c.text, RtfBreaks::Space), c.space) << c.text;
    }
}

TEST(RtfEscape, PageTextFields) {
    // Each field with a result in the given font, so that no reader falls back to a default font of its own.
    EXPECT_EQ(rtfPageText("PAGE: %d OF %n", "\\f2\\fs18"),
              "PAGE: {\\field{\\*\\fldinst PAGE}{\\fldrslt{\\f2\\fs18 1}}} OF "
              "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt{\\f2\\fs18 1}}}");
    EXPECT_EQ(rtfPageText("100%% {x}\\%|", "\\f0"), "100% \\{x\\}\\\\|");
}

TEST(RtfDocument, EveryPartInOrderWithTextsEscaped) {
    const platform::testing::TempFolder folder;
    const std::string hostile = "Plant }{\\page\\par} \xC3\xA9\r\nnext";
    Document doc;
    doc.setPaperSize(9);
    doc.setMarginLeft("2cm");
    doc.setMarginRight("2cm");
    doc.setExportFile((folder / "out.rtf").string());
    doc.setExportFormat(4);
    doc.setFontName("ARIAL NARROW");
    doc.startDoc();
    EXPECT_EQ(doc.rtfFontCode("Arial Narrow"), "f0");
    doc.declareRtfFont(205, "ARIAL NARROW");
    doc.exportRaw("{\\header{\\f205 raw}}");
    doc.setFontSize(12);
    doc.setFontBold(true);
    doc.setTextAlign(4);
    doc.paragraph("< Title >");
    doc.setFontBold(false);
    doc.setTextAlign(0);
    doc.setFontSize(9);
    doc.paragraph(hostile);
    doc.startTable();
    doc.tableCell(TableSetting::Rows, 2);
    doc.tableCell(TableSetting::Cols, 3);
    doc.tableCell(TableSetting::ColWidth, 0, 1, "4cm");
    doc.tableCell(TableSetting::RowSpan, 1, 1, 2);
    doc.tableCell(TableSetting::ColSpan, 1, 2, 2);
    doc.tableCell(TableSetting::BackColor, 1, 2, Rgb{200, 200, 255});
    doc.tableCell(TableSetting::ForeColor, 1, 2, Rgb{255, 255, 255});
    doc.tableCell(TableSetting::Text, 1, 1, hostile);
    doc.tableCell(TableSetting::Text, 1, 2, "PASS 1");
    doc.tableCell(TableSetting::Text, 2, 3, "12.5");
    doc.endTable();
    doc.newPage();
    doc.setFontName("Verdana");
    doc.paragraph("last");
    doc.endDoc();

    std::ifstream file(folder / "out.rtf", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, doc.exportText());
    EXPECT_TRUE(doc.exportError().empty());
    const RtfReading rtf = readRtf(written);
    EXPECT_TRUE(rtf.balanced);
    EXPECT_EQ(written.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(
        written.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial Narrow;}{\\f205\\fswiss\\fcharset0 ARIAL "
                     "NARROW;}{\\f206\\fswiss\\fcharset0 Verdana;}}"),
        std::string::npos);
    EXPECT_NE(written.find("{\\colortbl;\\red200\\green200\\blue255;\\red255\\green255\\blue255;}"),
              std::string::npos);
    EXPECT_NE(written.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1701\\margb1701"),
              std::string::npos);
    // The hostile text adds no page break and no paragraph of its own: only the writer's words count.
    EXPECT_EQ(rtf.count("page"), 1);
    EXPECT_EQ(rtf.count("line"), 2);
    EXPECT_NE(rtf.text.find("Plant }{\\page\\par} \xC3\xA9\nnext"), std::string::npos);
    // Order: raw header, title (centred, bold, 12 pt), body, table, page break, last paragraph.
    const auto at = [&](const std::string& s) { return written.find(s); };
    EXPECT_LT(at("{\\header{\\f205 raw}}"), at("\\qc\\f0\\fs24\\b < Title >\\par}"));
    EXPECT_LT(at("< Title >"), at("\\ql\\f0\\fs18 Plant"));
    EXPECT_LT(at("Plant"), at("\\trowd"));
    EXPECT_LT(at("\\trowd"), at("\\page\r\n"));
    // A page break right after a table follows a tiny paragraph, or readers drop it.
    EXPECT_NE(written.find("\\row\r\n}\r\n{\\pard\\plain\\fs2\\par}\r\n\\page\r\n"), std::string::npos);
    EXPECT_LT(at("\\page\r\n"), at("\\f206\\fs18 last"));
    // Table: the row-spanned cell opens and continues a vertical merge, the column span is one cell.
    EXPECT_EQ(rtf.count("clvmgf"), 1);
    EXPECT_EQ(rtf.count("clvmrg"), 1);
    EXPECT_EQ(rtf.count("row"), 2);
    EXPECT_EQ(rtf.count("cell"), 5); // row 1: 1 + 1 (span of 2); row 2: 1 + 2
    EXPECT_NE(written.find("\\clcbpat1"), std::string::npos);
    EXPECT_NE(written.find("\\cf2 PASS 1}"), std::string::npos);
}

TEST(RtfDocument, AnExportFileThatCannotBeWrittenIsReportedAndNothingIsLeftBehind) {
    const platform::testing::TempFolder folder;
    Document doc;
    doc.setExportFile((folder / "missing-folder" / "out.rtf").string());
    doc.setExportFormat(4);
    doc.startDoc();
    doc.paragraph("text");
    doc.endDoc();
    EXPECT_FALSE(doc.exportError().empty());
    EXPECT_FALSE(doc.exportText().empty()); // the export is still there for the caller
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace printdoc_test
