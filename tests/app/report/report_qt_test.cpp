// The report of a reference projection on the desktop (offscreen): the window with its preview, the page
// image, and the PDF file read back with pdftotext; the word-processor file converted by an office
// suite where one is installed, its header and footer looked at as the suite lays them out. The pages are
// saved as pictures in the test output folder for review.
#include "app/engine/gResult.h"
#include "app/frame/gLanguage.h"
#include "app/results/frmResult.h"
#include "platform/qt/form_window.h"
#include "platform/qt/printdoc_paint.h"
#include "tests/app/report/office_suite.h"
#include "tests/app/report/qt_report_fixture.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>

namespace report_test {
namespace {

class QtReportTest : public QtDesktopTest {
protected:
    void SetUp() override {
        QtDesktopTest::SetUp();
        // The two-pass reference design through the engine, as "Result" runs it.
        engine_test::applyDesign(engine_test::twoPassDesign());
        engine_test::clearForRun();
        gResult::mFeedIonReSet(1, app::tables::MAIN_COL_BASE_FEED);
        gResult::mResult();
        ASSERT_EQ(gReport::mProjectionPasses(), 2);
    }
};

TEST_F(QtReportTest, PreviewPageImageAndPdfOfTheReferenceProjection) {
    gReport::mShowReport();
    veldra_test::settle();
    app::frmReport& window = report();
    ASSERT_TRUE(window.visible());
    auto* preview = veldra_test::widgetOf<QScrollArea>(*qt, window.vp);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(veldra_test::widgetOf<QScrollArea>(*qt, window.vp2)->isVisible(), false);

    const QString out = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    platform::qt::FormWindow* view = qt->host().windowOf(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->grab().save(out + "/report_window.png"));
    // A4 at 150 dpi.
    const QImage page = platform::qt::pageImage(window.vp, 0, 150);
    EXPECT_EQ(page.size(), QSize(1240, 1754));
    EXPECT_TRUE(page.save(out + "/report_page1.png"));
    window.CmdCopy.userClick();
    EXPECT_TRUE(services.messageBoxes.shown().empty());

    const auto pdf = folder / "report.pdf";
    services.fileDialogs.queueSave(pdf.string());
    window.cmdPDF.userClick();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << messages();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed: the PDF's text is not checked";
    const std::string text = pdfText(pdf);
    const int pages = window.vp2.pageCount();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), pages);
    EXPECT_NE(text.find("VELDRA v3.0.1"), std::string::npos) << text;
    EXPECT_NE(text.find("Project Name : Brackish Plant (PJT ver. 2)"), std::string::npos);
    EXPECT_NE(text.find("Printed on 2024-05-17"), std::string::npos);
    EXPECT_NE(text.find("HOLMVARD CHEMICAL CO., LTD."), std::string::npos);
    EXPECT_NE(text.find("Second line."), std::string::npos);
    for (int p = 1; p <= pages; ++p)
        EXPECT_NE(text.find("PAGE: " + std::to_string(p) + " OF " + std::to_string(pages)), std::string::npos)
            << p;
}

TEST_F(QtReportTest, WordFileReadByAnOfficeSuite) {
    if (officeSuite().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "no office suite (soffice) or pdftotext on this machine: the RTF is not converted";
    gReport::mShowReport();
    const auto rtf = folder / "report.rtf";
    services.fileDialogs.queueSave(rtf.string());
    report().cmdWord.userClick();
    ASSERT_TRUE(std::filesystem::exists(rtf));
    const auto pdf = officeConvert(rtf, "pdf", folder / "office");
    ASSERT_FALSE(pdf.empty());
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Brackish Plant"), std::string::npos) << text;
    EXPECT_NE(text.find("Second line."), std::string::npos);
    expectHeaderFooterAsOnThePages(rtf, pdf, folder / "office", "File Name:", "Printed on 2024-05-17",
                                   "PAGE: ");
}

// The localized report in each shipped language other than English, printed from the result window of a
// design with an ion analysis: the preview pages saved for review, and the word-processor file, read back
// through an office suite where one is installed, holds the texts of the language file in readable form
// (an escape the RTF got wrong would come back as "?").
class QtReportLanguage : public QtDesktopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QtReportLanguage, PreviewAndWordFileCarryTheLanguagesTexts) {
    const std::string language = GetParam();
    gstrLanguage = language;
    gstrLangFile = gstrLangFolder + language + ".ini";
    // The fixture loaded the result window in English; the program loads it once, in the chosen language.
    gLanguage::mApplyResultLanguage();
    enterWithIons(engine_test::twoPassDesign(), kWellWater);
    design().cmdPJT_Click(1);
    app::appWindow<app::frmResult>().cmdRES[0].userClick();
    veldra_test::settle();
    app::frmReport& window = report();
    ASSERT_TRUE(window.visible());
    const QString out = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    std::vector<veldra_test::CutText> narrow = veldra_test::cutTexts(*qt->host().windowOf(window));
    std::erase_if(narrow, [](const veldra_test::CutText& c) { return c.heightOnly; });
    EXPECT_EQ(veldra_test::describeCutTexts(narrow), "");
    EXPECT_TRUE(qt->host().windowOf(window)->grab().save(
        out + QString::fromStdString("/report_window_" + language + ".png")));
    for (int page = 0; page < window.vp.pageCount(); ++page)
        EXPECT_TRUE(platform::qt::pageImage(window.vp, page, 150)
                        .save(out + QString::fromStdString("/report_" + language + "_page" +
                                                           std::to_string(page + 1) + ".png")));

    if (officeSuite().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "no office suite or pdftotext here: the word-processor file is not read back";
    // Kept beside the pictures, with the office suite's PDF of it, for review.
    const auto rtf = folder / ("report_" + language + ".rtf");
    services.fileDialogs.queueSave(rtf.string());
    window.cmdWord.userClick();
    ASSERT_TRUE(std::filesystem::exists(rtf));
    const auto pdf = officeConvert(rtf, "pdf", folder / "office");
    ASSERT_FALSE(pdf.empty());
    const std::string text = pdfText(pdf);
    keepForReview(rtf);
    keepForReview(pdf);
    for (const char* key : {"RH002", "RH005", "RH006", "RA018", "RC001"})
        EXPECT_NE(text.find(gIni::mReadIni("REPORT", key, gstrLangFile)), std::string::npos) << key << "\n"
                                                                                             << text;
    // The warnings come from the result window, labelled in the same language.
    EXPECT_EQ(text.find("Warning!"), std::string::npos) << text;
    const auto rh = [](const char* key) { return gIni::mReadIni("REPORT", key, gstrLangFile); };
    expectHeaderFooterAsOnThePages(rtf, pdf, folder / "office", rh("RH004"), rh("RH005"), rh("RH010"));
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, QtReportLanguage,
                         ::testing::Values("Korean", "Chinese", "Japanese"),
                         [](const auto& param) { return std::string(param.param); });

} // namespace
} // namespace report_test
