// The document frame of both report builders: header and footer texts with the real page count, the
// RTF export of each document, the header fonts of the pages, the body size, the project note, the
// export file that remains, and the report's number formatter.
#include "app/frame/gIni.h"
#include "app/results/gDisplay.h"
#include "platform/base/number_format.h"
#include "platform/base/number_locale.h"
#include "tests/app/report/report_fixture.h"
#include "tests/platform/printdoc/rtf_reader.h"

#include <filesystem>

namespace report_test {
namespace {

using app::frmReport;

const char* const kEnglishFooter =
    "NO GUARANTEE of system performance is expressed or implied.Any final design should "
    "be reviewed\r\nby an appropriate application engineer.These calculations are "
    "based on a feed water of acceptable quality.\r\nHOLMVARD CHEMICAL CO., LTD.\r\n"
    "https://www.holmvard.example/\r\n||PAGE: %d OF %n";

const platform::printdoc::ParagraphBlock* findParagraph(const Document& doc, const std::string& text) {
    for (const auto& block : doc.blocks())
        if (const auto* p = std::get_if<platform::printdoc::ParagraphBlock>(&block); p && p->text == text)
            return p;
    return nullptr;
}

using ReportFrameTest = ReportTest;

TEST_F(ReportFrameTest, EnglishHeaderFooterAndTheRealPageCount) {
    report().BuildReport2(1);
    const Document& doc = report().vp2;
    EXPECT_EQ(doc.header(),
              "VELDRA v3.0.1\r\nProject Name : Brackish Plant (PJT ver. 2)\r\nProjected By J. Kim\r\n"
              "File Name: || Printed on 2024-05-17");
    EXPECT_EQ(doc.footer(), kEnglishFooter);
    ASSERT_GE(doc.pageCount(), 2); // the project description, then the additional information on its own page
    for (int p = 1; p <= doc.pageCount(); ++p) {
        const auto& page = doc.pages()[static_cast<std::size_t>(p - 1)];
        const std::string want = "PAGE: " + std::to_string(p) + " OF " + std::to_string(doc.pageCount());
        EXPECT_EQ(page.footer.substr(page.footer.size() - want.size()), want);
        // Drawn with the font that the window sets before each header.
        EXPECT_EQ(page.headerFont.name, "ARIAL NARROW");
        EXPECT_EQ(page.headerFont.sizePoints, 9);
        EXPECT_FALSE(page.headerFont.bold);
    }
    const auto rtf = printdoc_test::readRtf(doc.exportText());
    EXPECT_TRUE(rtf.balanced);
    EXPECT_EQ(rtf.count("fldinst"), 2);
    EXPECT_NE(doc.exportText().find("{\\field{\\*\\fldinst NUMPAGES}"), std::string::npos);
    // The exported header and footer as the pages draw them: 9 points, not bold, whatever the 10 pt bold
    // header font of the document's start.
    const auto raw = rawTexts(doc);
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_NE(
        raw[0].find(
            "\\dbch\\af205\\fs18 VELDRA v3.0.1\\par Project Name : Brackish Plant (PJT ver. 2)\\par "
            "Projected By J. Kim\\par \\brdrb\\brdrs\\brdrw10\\brsp20 File Name: \\tab \\tab  Printed on "
            "2024-05-17\\par}}"),
        std::string::npos)
        << raw[0];
    EXPECT_NE(
        raw[1].find(
            "\\fs18\\brdrt\\brdrs\\brdrw10\\brsp20 NO GUARANTEE of system performance is expressed or "
            "implied.Any final design should be reviewed \\par\\pard\\li0\\tqc\\tx4819\\tqr\\tx9638 by an "
            "appropriate application engineer.These calculations are based on a "
            "feed water of acceptable quality\\par HOLMVARD CHEMICAL CO., LTD.\\par "),
        std::string::npos)
        << raw[1];
    // One blank line first, the note under its heading at 9 points.
    ASSERT_NE(findParagraph(doc, " "), nullptr);
    const auto* note = findParagraph(doc, "First case.\r\nSecond line.");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.sizePoints, 9);
    EXPECT_EQ(note->font.name, "ARIAL NARROW");
    EXPECT_TRUE(findParagraph(doc, "Project Note")->font.underline);
    EXPECT_NE(doc.exportText().find("First case.\\line Second line."), std::string::npos);
}

TEST_F(ReportFrameTest, ContactSuffixAndFileLineInBothDocuments) {
    struct Case {
        const char* email;
        const char* company;
        const char* fileName;
        const char* englishLines; // header lines 3 and 4 and the right part
        const char* localLines;
    };
    const Case cases[] = {
        {"", "", "", "Projected By J. Kim\r\nFile Name: || Printed on 2024-05-17",
         "Projected By J. Kim\r\nFile Name:||Printed on 2024-05-17"},
        {"jk@plant.example", "", "plant1",
         "J. Kim (jk@plant.example)\r\nFile Name: plant1.zok3 (2024-05-01)||",
         "J. Kim (jk@plant.example)\r\nFile Name: plant1.zok3 (2024-05-01)||Printed"},
        {"", "Acme Water", "", "J. Kim / Acme Water\r\n", "J. Kim / Acme Water\r\n"},
        {"jk@plant.example", "Acme Water", "", "J. Kim (jk@plant.example) / Acme Water\r\n",
         "J. Kim (jk@plant.example) / Acme Water\r\n"},
    };
    for (const Case& c : cases) {
        design().txtEMail.setText(c.email);
        design().txtComp.setText(c.company);
        design().txtFileName.setText(c.fileName);
        report().BuildReport2(1);
        report().BuildReport(1);
        EXPECT_NE(report().vp2.header().find(c.englishLines), std::string::npos) << report().vp2.header();
        EXPECT_NE(report().vp.header().find(c.localLines), std::string::npos) << report().vp.header();
    }
    // The localized page header has a blank after RH001, its exported first line none.
    EXPECT_EQ(report().vp.header().rfind("VELDRA v 3.0.1\r\n", 0), 0u);
    EXPECT_NE(rawTexts(report().vp)[0].find("\\fs18 VELDRA v3.0.1\\par "), std::string::npos);
    EXPECT_EQ(report().vp.footer().substr(report().vp.footer().size() - 16), "||PAGE: %d OF %n");
}

TEST_F(ReportFrameTest, WithoutARecordedVersionTheHeaderShowsTheProgramsOwn) {
    const std::string value = std::string(gIni::kRegKey) + "Version\\VMAINVERSION";
    for (const char* recorded : {"", "  "}) {
        gIni::mRegWrite(value, recorded);
        report().BuildReport2(1);
        report().BuildReport(1);
        EXPECT_EQ(report().vp2.header().rfind("VELDRA v4.0\r\n", 0), 0u) << report().vp2.header();
        EXPECT_EQ(report().vp.header().rfind("VELDRA v 4.0\r\n", 0), 0u) << report().vp.header();
        EXPECT_EQ(gIni::mRegRead(value), recorded); // shown, never written
    }
}

TEST_F(ReportFrameTest, ProjectTextsPrintAsTypedAndCannotReachTheRtfStructure) {
    const std::string hostile = "Plant 100%d | }{\\field{\\*\\fldinst PAGE}}{";
    design().txtPJTName.setText(hostile);
    design().txtCaseInfo.setText("note {\\page}\r\n\\par");
    report().BuildReport2(2);
    const Document& doc = report().vp2;
    EXPECT_NE(doc.pages()[0].header.find("Project Name : " + hostile + " (PJT ver. 2)"), std::string::npos);
    const auto rtf = printdoc_test::readRtf(doc.exportText());
    EXPECT_TRUE(rtf.balanced);
    EXPECT_EQ(rtf.count("fldinst"), 2); // the footer's page number and count only
    EXPECT_EQ(rtf.count("page"), 3);    // the page breaks before each pass and the additional information
    EXPECT_NE(rtf.text.find(hostile), std::string::npos);
    EXPECT_NE(rtf.text.find("note {\\page}\n\\par"), std::string::npos);
}

TEST_F(ReportFrameTest, LocalizedFontsAndBodySizeComeFromTheLanguageFile) {
    const auto language = folder / "Local.ini";
    std::filesystem::copy_file(gstrLangFile, language);
    gstrLangFile = language.string();
    const std::string hangul = "\xED\x94\x84\xEB\xA1\x9C"; // double-width characters
    gIni::mWriteIni("REPORT", "RH001", hangul, gstrLangFile);
    gIni::mWriteIni("REPORT", "RL001", "Noto Sans CJK KR", gstrLangFile);
    struct Case {
        const char* rl010;
        double body;
    };
    for (const Case& c : {Case{"10", 10}, Case{"8.5", 8.5}, Case{"abc", 9}, Case{"", 9}, Case{"0", 9}}) {
        gIni::mWriteIni("REPORT", "RL010", c.rl010, gstrLangFile);
        report().BuildReport(1);
        const Document& doc = report().vp;
        const auto* note = findParagraph(doc, "First case.\r\nSecond line.");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->font.sizePoints, c.body) << c.rl010;
        EXPECT_EQ(note->font.name, "Noto Sans CJK KR");
    }
    const Document& doc = report().vp;
    EXPECT_EQ(doc.pages()[0].headerFont.name, "Noto Sans CJK KR"); // the header begins double-width
    EXPECT_EQ(doc.pages()[0].headerFont.sizePoints, 9);
    // The export names the report font by the code its own font table gives it.
    EXPECT_NE(rawTexts(doc)[0].find("{\\fonttbl{\\f0 Noto Sans CJK KR;}}"), std::string::npos);
    EXPECT_NE(doc.exportText().find("{\\f0\\fswiss\\fcharset0 Noto Sans CJK KR;}"), std::string::npos);
    report().BuildReport2(1);
    EXPECT_EQ(report().vp2.pages()[0].headerFont.name, "ARIAL NARROW");
}

TEST_F(ReportFrameTest, LoadingBuildsBothAndLeavesTheLocalizedExportInTheUsersCache) {
    report().load();
    const std::filesystem::path file = folder / "cache" / "veldra3" / "Result_1.rtf";
    EXPECT_EQ(gReport::mExportFilePath(), file.string());
    EXPECT_EQ(platform::testing::readBytes(file), report().vp.exportText());
    EXPECT_NE(report().vp.exportText(), report().vp2.exportText());
    EXPECT_TRUE(report().vp.ended());
    EXPECT_TRUE(report().vp2.ended());
    EXPECT_EQ(gstrFlowUnit, "GPM"); // the design window's units as the fixture set them
    EXPECT_EQ(gstrPresUnit, "psig");
    EXPECT_EQ(gstrTempUnit, design().cboUnit[3].text());
}

TEST(ReportFormatNum, MasksRoundingAndTexts) {
    struct Case {
        const char* value;
        int decimals;
        const char* point; // "1,234.5" locale
        const char* comma; // "1.234,5" locale
    };
    const Case cases[] = {
        {"", 2, "0.00", "0,00"},
        {"   ", 0, "0", "0"},
        {"1234.5", 1, "1,234.5", "1.234,5"},
        {"2.5", 0, "2", "2"},
        {"-1234.567", 2, "-1,234.57", "-1.234,57"},
        {"1234.56789", 4, "1,234.5679", "1.234,5679"},
        {"1234.5", 5, "1,234", "1.234"},
        {"1234.5", -1, "1,234", "1.234"},
        {"0.05", 1, "0.0", "0,0"},
        {"0.15", 1, "0.2", "0,2"},
        {" n/a ", 2, "n/a", "n/a"},
    };
    for (const Case& c : cases) {
        for (bool commaLocale : {false, true}) {
            platform::ScopedLocale locale(commaLocale ? platform::NumberLocale::comma()
                                                      : platform::NumberLocale::point());
            // Values reach the formatter as the tables hold them: texts in the locale's form.
            std::string text = c.value;
            if (commaLocale) std::replace(text.begin(), text.end(), '.', ',');
            EXPECT_EQ(frmReport::FormatNum(text, c.decimals), commaLocale ? c.comma : c.point) << c.value;
        }
    }
    platform::ScopedLocale point(platform::NumberLocale::point());
    EXPECT_EQ(frmReport::FormatNum("1,234.5", 1), "1,234.5"); // thousands separators are read
    EXPECT_EQ(frmReport::FormatNum(-0.004, 2), "0.00");
    EXPECT_EQ(frmReport::FormatNum(987654.321, 3), "987,654.321");
}

TEST(ReportFormatNum, ATieReadsAsTheResultWindowReadsIt) {
    // Ties in their decimal form, each on both sides of the even digit; 0.265 is a permeate's boron as
    // the stream table holds it. Both views round half to even: 0.265 -> 0.26, 0.275 -> 0.28.
    platform::ScopedLocale point(platform::NumberLocale::point());
    for (double tie : {0.265, 0.275, 0.125, 2.675, 1.005, 57.765, 1234.565, -0.265}) {
        EXPECT_EQ(frmReport::FormatNum(tie, 2), gDisplay::mFormatNumber(tie)) << tie;
        EXPECT_EQ(frmReport::FormatNum(platform::numberText(tie), 2), gDisplay::mFormatNumber(tie)) << tie;
    }
    EXPECT_EQ(frmReport::FormatNum(0.265, 2), "0.26");
}

} // namespace
} // namespace report_test
