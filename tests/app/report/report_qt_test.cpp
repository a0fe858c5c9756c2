// The report of a reference projection on the desktop (offscreen): the window with its preview, the page
// image, and the PDF file read back with pdftotext; the word-processor file converted by an office
// suite where one is installed. The pages are saved as pictures in the test output folder for review.
#include "app/engine/gResult.h"
#include "platform/qt/form_window.h"
#include "platform/qt/printdoc_paint.h"
#include "tests/app/report/qt_report_fixture.h"

#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>

namespace report_test {
namespace {

// pdftotext's text of a PDF file (one form feed after each page); empty when it cannot run.
std::string pdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().toStdString();
}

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
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "no office suite (soffice) on this machine: the RTF is not converted";
    gReport::mShowReport();
    const auto rtf = folder / "report.rtf";
    services.fileDialogs.queueSave(rtf.string());
    report().cmdWord.userClick();
    ASSERT_TRUE(std::filesystem::exists(rtf));
    QProcess process;
    process.start(office,
                  {QStringLiteral("-env:UserInstallation=file://") +
                       QString::fromStdString((folder / "office").string()),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), QString::fromStdString(folder.path().string()),
                   QString::fromStdString(rtf.string())});
    ASSERT_TRUE(process.waitForFinished(120000));
    const std::string text = pdfText(folder / "report.pdf");
    EXPECT_NE(text.find("Brackish Plant"), std::string::npos) << text;
    EXPECT_NE(text.find("Second line."), std::string::npos);
}

} // namespace
} // namespace report_test
