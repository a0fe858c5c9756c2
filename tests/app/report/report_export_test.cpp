// The raw RTF of the report's header, footer and picture: the exact groups for the English and the
// localized document, the variations of font, size and parts, the escaping of every inserted text, and
// the picture group.
#include "platform/printdoc/page_text.h"
#include "tests/app/report/report_fixture.h"
#include "tests/platform/printdoc/printdoc_fixture.h"
#include "tests/platform/printdoc/rtf_reader.h"

namespace report_test {
namespace {

using app::ExportLines;
using app::frmReport;

// An A4 document as the builders set it up: 2 cm at the sides (text area 1134 to 10772 twips), the
// header font 10 pt bold.
void setUp(Document& doc, const std::string& header, const std::string& footer) {
    doc.setExportFile("unused.rtf");
    doc.setExportFormat(4);
    doc.setPaperSize(9);
    doc.setHeader(header);
    doc.setFooter(footer);
    doc.startDoc();
    doc.setHeaderFontName("ARIAL NARROW");
    doc.setHeaderFontSize(10);
    doc.setHeaderFontBold(true);
    doc.setMarginLeft("2cm");
    doc.setMarginRight("2cm");
}

const ExportLines kHeader{"VELDRA v3.0.1", "Project Name : Plant (PJT ver. 2)", "Projected By J. Kim",
                          "File Name: ", ""};
const ExportLines kFooter{"NO GUARANTEE ", "by an engineer", "HOLMVARD CHEMICAL CO., LTD.",
                          "https://w.example/", ""};
const std::string kPageHeader =
    "VELDRA v3.0.1\r\nProject Name : Plant (PJT ver. 2)\r\nProjected By J. Kim\r\n"
    "File Name: || Printed on 2024-05-17";
const std::string kPageFooter = "NO GUARANTEE\r\nby an engineer\r\nHOLMVARD\r\nweb\r\n||PAGE: %d OF %n";

// Laid out as the pages draw them: four header lines with the "Printed on" part at the right of the last
// one and the rule below it; the rule, four footer lines and the page number at the right below them; both
// at 9 points and not bold whatever the header font the builders set; every field with a result in the
// footer's font.
TEST(ReportExportHeaderFooter, EnglishGroupsAsWritten) {
    Document doc;
    setUp(doc, kPageHeader, kPageFooter);
    frmReport::ExportHeaderFooter2(doc, kHeader, kFooter);
    const auto raw = rawTexts(doc);
    ASSERT_EQ(raw.size(), 2u);
    const std::string prefix = R"(\rtf1\ansi\ansicpg1252\deff0\deflang1033 {\fonttbl{\f205 ARIAL NARROW;}})"
                               R"(\li0\tqc\tx4819\tqr\tx9638\loch\f205\hich\af205\dbch\af205\fs18)";
    EXPECT_EQ(raw[0],
              R"({\header{)" + prefix +
                  R"( VELDRA v3.0.1\par Project Name : Plant (PJT ver. 2)\par Projected By J. Kim\par )"
                  R"(\brdrb\brdrs\brdrw10\brsp20 File Name: \tab \tab  Printed on 2024-05-17\par}})");
    EXPECT_EQ(
        raw[1],
        R"({\footer{)" + prefix +
            R"(\brdrt\brdrs\brdrw10\brsp20 NO GUARANTEE \par\pard\li0\tqc\tx4819\tqr\tx9638 )"
            R"(by an engineer\par HOLMVARD CHEMICAL CO., LTD.\par https://w.example/\par )"
            R"(\tab \tab PAGE: {\field{\*\fldinst PAGE}{\fldrslt{\loch\f205\hich\af205\dbch\af205\fs18 1}}} OF )"
            R"({\field{\*\fldinst NUMPAGES}{\fldrslt{\loch\f205\hich\af205\dbch\af205\fs18 1}}}\par}})");
    // The code the groups name is in the export's own font table too.
    ASSERT_FALSE(doc.rtfFonts().empty());
    EXPECT_EQ(doc.rtfFonts().back().code, 205);
}

TEST(ReportExportHeaderFooter, FontCodesSizesAndParts) {
    struct Case {
        const char* what;
        std::string header;     // page header text
        double size;            // header font size
        std::string fontCode;   // ExportHeaderFooter's code; "english" for ExportHeaderFooter2
        std::string line3;      // the fourth export header line
        std::string headerWant; // pieces the header group holds
        std::string footerWant; // ... and the footer group
    };
    const std::string hangul = "\xED\x8C\x8C\xEC\x9D\xBC"; // two double-width characters
    const Case cases[] = {
        {"code as given", "L|C|R", 10, "f3", "File", R"(\dbch\af3\fs18 L1)",
         R"(\dbch\af3\fs18\brdrt\brdrs\brdrw10\brsp20 F0)"},
        {"blank code", "L|C|R", 10, "   ", "File", R"({\f999 ARIAL NARROW;})", R"(\dbch\af999\fs18\brdrt)"},
        {"12 point header font", "L|C|R", 12, "f0", "File", R"(\dbch\af0\fs18 L1)",
         R"(\dbch\af0\fs18\brdrt)"},
        {"double-width fourth line", "L|C|R", 10, "english", hangul, R"(\dbch\af64\fs18 L1)",
         R"(\dbch\af64\fs18\brdrt)"},
        {"no parts", "only left", 10, "f0", "File", R"(File\tab \tab \par}})", ""},
        {"two parts", "left|centre", 10, "f0", "File", R"(File\tab centre\tab \par}})", ""},
        {"four parts", "a|b|c|d", 10, "f0", "File", R"(File\tab b\tab c\par}})", ""},
        {"page number and backslash", "a|p %d|x\\y", 10, "f0", "File",
         R"(File\tab p {\field{\*\fldinst PAGE}{\fldrslt{\loch\f0\hich\af0\dbch\af0\fs18 1}}}\tab x\\y\par}})",
         ""},
    };
    for (const Case& c : cases) {
        Document doc;
        setUp(doc, c.header, "F|C|R");
        doc.setHeaderFontSize(c.size);
        const ExportLines header{"L1", "L2", "L3", c.line3, ""};
        const ExportLines footer{"F0", "F1", "F2", "F3", "p %d"};
        if (c.fontCode == "english")
            frmReport::ExportHeaderFooter2(doc, header, footer);
        else
            frmReport::ExportHeaderFooter(doc, header, footer, c.fontCode);
        const auto raw = rawTexts(doc);
        ASSERT_EQ(raw.size(), 2u) << c.what;
        EXPECT_NE(raw[0].find(c.headerWant), std::string::npos) << c.what << "\n" << raw[0];
        EXPECT_NE(raw[1].find(c.footerWant), std::string::npos) << c.what << "\n" << raw[1];
        for (const std::string& group : raw) {
            // The header font is bold; neither group is, nor underlined.
            const printdoc_test::RtfReading rtf = printdoc_test::readRtf(group);
            EXPECT_EQ(rtf.count("b") + rtf.count("ul"), 0) << c.what << "\n" << group;
        }
        // The last footer line, a page number in it, is right-aligned on its own line; the centre and
        // right parts follow on the next one at their tab stops.
        EXPECT_NE(raw[1].find(R"(F3\par \qr p {\field{\*\fldinst PAGE}{\fldrslt{)"), std::string::npos)
            << c.what << "\n"
            << raw[1];
        EXPECT_NE(raw[1].find(R"(\par\ql \tab C\tab R\par}})"), std::string::npos) << c.what << "\n"
                                                                                   << raw[1];
    }
}

TEST(ReportExportHeaderFooter, OddTextWidthPutsTheCentreTabAtTheEvenNeighbour) {
    Document doc;
    setUp(doc, "a|b|c", "");
    doc.setMarginRight("2269"); // text area 1134 to 9637: 8503 twips, the middle at 4251.5
    frmReport::ExportHeaderFooter(doc, kHeader, kFooter, "f0");
    const auto raw = rawTexts(doc);
    ASSERT_EQ(raw.size(), 1u); // an empty page footer: no footer group
    EXPECT_NE(raw[0].find(R"(\tqc\tx4252\tqr\tx8503)"), std::string::npos);
}

TEST(ReportExportHeaderFooter, NothingWithoutAnExportFileAndNoHeaderGroupWithoutAHeader) {
    Document none;
    setUp(none, kPageHeader, kPageFooter);
    none.setExportFile("");
    frmReport::ExportHeaderFooter2(none, kHeader, kFooter);
    EXPECT_TRUE(rawTexts(none).empty());
    Document footerOnly;
    setUp(footerOnly, "", kPageFooter);
    frmReport::ExportHeaderFooter2(footerOnly, kHeader, kFooter);
    const auto raw = rawTexts(footerOnly);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].rfind("{\\footer", 0), 0u);
}

TEST(ReportExportHeaderFooter, ProjectTextsCannotOpenGroupsOrFields) {
    // A project name and a header text written to break out of the header group and add a field.
    const std::string hostile = "X}}{\\field{\\*\\fldinst PAGE}}{\\par \xC3\xA9\r\nY";
    Document doc;
    setUp(doc,
          platform::printdoc::literalPageText(hostile) + "||" +
              platform::printdoc::literalPageText(hostile + " %d"),
          kPageFooter);
    const ExportLines header{hostile, hostile, hostile, hostile, ""};
    const ExportLines footer{hostile, hostile, hostile, hostile, ""};
    frmReport::ExportHeaderFooter(doc, header, footer, "f0");
    for (const std::string& group : rawTexts(doc)) {
        const printdoc_test::RtfReading rtf = printdoc_test::readRtf(group);
        EXPECT_TRUE(rtf.balanced) << group;
        // The groups' own nesting: group, inner group, font table or field, font or field result, and the
        // result's formatting.
        EXPECT_LE(rtf.maxDepth, 5) << group;
        EXPECT_NE(rtf.text.find("X}}{\\field{\\*\\fldinst PAGE}}{\\par \xC3\xA9 Y"), std::string::npos)
            << rtf.text;
    }
    EXPECT_NE(printdoc_test::readRtf(rawTexts(doc)[0]).text.find("\\par \xC3\xA9 Y %d"), std::string::npos);
    EXPECT_EQ(printdoc_test::readRtf(rawTexts(doc)[0]).count("fldinst"), 0);
    EXPECT_EQ(printdoc_test::readRtf(rawTexts(doc)[1]).count("fldinst"),
              2); // PAGE and NUMPAGES of the footer
}

class ReportPictureTest : public ReportTest {};

TEST_F(ReportPictureTest, APngPictureGroupAtEightyPercentCappedAtTheTextWidth) {
    const std::string small = printdoc_test::pngHeader(300, 200); // 80 %: 3600 x 2400 twips
    const std::string wide = printdoc_test::pngHeader(2000, 500); // 80 %: wider than the text
    platform::testing::writeBytes(folder / "small.png", small);
    platform::testing::writeBytes(folder / "wide.png", wide);
    Document doc;
    setUp(doc, "", "");
    doc.setIndentLeft(567);
    ASSERT_TRUE(report().ExportPicture(doc, (folder / "small.png").string(), true));
    ASSERT_TRUE(report().ExportPicture(doc, (folder / "wide.png").string(), true));
    const auto raw = rawTexts(doc);
    ASSERT_EQ(raw.size(), 2u);
    struct Want {
        const std::string* png;
        std::string head;
    };
    const Want wants[] = {
        {&small,
         "\r\n{\\pard\\plain\\li567{\\pict\\pngblip\\picw300\\pich200\\picwgoal3600\\pichgoal2400\r\n"},
        // the text width less the indent: 9071 twips, a quarter of it high
        {&wide,
         "\r\n{\\pard\\plain\\li567{\\pict\\pngblip\\picw2000\\pich500\\picwgoal9071\\pichgoal2268\r\n"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(raw[i].rfind(wants[i].head, 0), 0u) << raw[i];
        EXPECT_EQ(raw[i].substr(raw[i].size() - 8), "}\\par}\r\n");
        EXPECT_TRUE(printdoc_test::readRtf(raw[i]).balanced);
        // The hex data is the file, byte by byte.
        std::string hex = raw[i].substr(wants[i].head.size(), raw[i].size() - wants[i].head.size() - 8);
        std::erase_if(hex, [](char c) { return c == '\r' || c == '\n'; });
        std::string bytes;
        for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
        EXPECT_EQ(bytes, *wants[i].png);
    }
}

TEST_F(ReportPictureTest, AMissingPictureIsSkippedQuietlyAnUnreadableOneIsShownOnce) {
    Document doc;
    setUp(doc, "", "");
    EXPECT_FALSE(report().ExportPicture(doc, (folder / "none.bmp").string(), true));
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    platform::testing::writeBytes(folder / "broken.png", "not a picture");
    EXPECT_FALSE(report().ExportPicture(doc, (folder / "broken.png").string(), true));
    EXPECT_FALSE(report().ExportPicture(doc, (folder / "broken.png").string(), true));
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("broken.png"), std::string::npos);
    EXPECT_TRUE(rawTexts(doc).empty());
    Document noExport;
    EXPECT_FALSE(report().ExportPicture(noExport, (folder / "broken.png").string(), true));
}

} // namespace
} // namespace report_test
