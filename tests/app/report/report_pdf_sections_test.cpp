// The whole report of the brackish and the two-pass reference, projected by the Result command and
// printed from the result window, as the PDF file shows it (read back with pdftotext): every pass's
// summary carries the values the result window shows, and every page's tables stay inside the margins.
// The pages of both documents are saved as pictures in the test output folder for review.
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/results/result_rows.h"
#include "platform/qt/printdoc_paint.h"
#include "platform/qt/qt_services.h"
#include "tests/app/report/qt_report_fixture.h"
#include "tests/app/report/report_sections_fixture.h"
#include "tests/app/results/feed_entry.h"
#include "tests/platform/qt/qt_environment.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace report_test {
namespace {

class PdfSectionsTest : public ReportTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        qt = std::make_unique<platform::qt::QtServices>();
        gReport::setDiagramBitmapPathForTests(""); // the bitmap where Print writes it
        platform::forms::installServices(platform::forms::ServiceSet{
            &services.messageBoxes, &services.fileDialogs, nullptr, nullptr, nullptr, &services.clock});
    }
    void TearDown() override {
        app::resetAppWindows();
        veldra_test::settle();
        qt.reset();
        ReportTest::TearDown();
    }
    std::unique_ptr<platform::qt::QtServices> qt;
};

TEST_P(PdfSectionsTest, SummaryValuesOfTheResultWindowInThePdf) {
    const std::string which = GetParam();
    const engine_test::DesignPlan plan =
        which == "brackish" ? engine_test::brackishDesign() : engine_test::twoPassDesign();
    const int passes = static_cast<int>(plan.passes.size());
    result_test::enterAsUser(plan);
    design().cmdPJT_Click(1);
    ASSERT_EQ(gReport::mProjectionPasses(), passes);
    app::appWindow<app::frmResult>().cmdRES_Click(0); // Print
    app::frmReport& window = report();
    ASSERT_TRUE(window.visible());
    EXPECT_EQ(messages(), ""); // the diagram was saved
    EXPECT_EQ(window.vp2.pictures().size(), 1u);
    // Every numbered position of the drawn diagram once in the position tables, with its tip's flow
    // rounded once from the stream's own (the tip's 99.85 of a 99.846 gpm stream prints 99.8).
    const auto& positions = app::appWindow<app::frmResult>().lblPos;
    ASSERT_GT(positions.ubound(), 5);
    std::vector<std::string> numbers, flows;
    for (const TableBlock* t : tablesOf(window.vp2))
        if (t->rows == 4 && t->cell(1, 1).text == "Tag")
            for (int c = 2; c <= t->cols; ++c) {
                numbers.push_back(t->cell(1, c).text);
                flows.push_back(t->cell(2, c).text);
            }
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(positions.ubound()));
    for (int n = 1; n <= positions.ubound(); ++n) {
        EXPECT_EQ(numbers[static_cast<std::size_t>(n - 1)], std::to_string(n));
        const std::string tip = positions[n].tipText(); // "Flow : f,   \rTDS : ..."
        const int arrays1 = static_cast<int>(plan.passes[0].arrays.size());
        const int arrays2 = passes > 1 ? static_cast<int>(plan.passes[1].arrays.size()) : 0;
        const double flow = gDrow::mPositionValues(positions[n].tag(), arrays1, arrays2).flow;
        EXPECT_EQ(tip.substr(7, tip.find(',', tip.find('.')) - 7), gDisplay::mFormatNumber(flow));
        EXPECT_EQ(flows[static_cast<std::size_t>(n - 1)], app::frmReport::FormatNum(flow, 1)) << tip;
    }

    // Every drawing step of every page inside the page's text area, both documents.
    const QString out = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(out);
    for (const Document* doc :
         {static_cast<const Document*>(&window.vp2), static_cast<const Document*>(&window.vp)}) {
        const std::string name = doc == &window.vp2 ? "english" : "localized";
        for (int p = 0; p < doc->pageCount(); ++p) {
            for (const auto& op : doc->pages()[static_cast<std::size_t>(p)].ops) {
                if (op.kind == platform::printdoc::DrawOp::Kind::Text) continue;
                EXPECT_GE(op.x, doc->textLeft() - 20) << name << " page " << p + 1;
                EXPECT_LE(op.x + std::max(0.0, op.width), doc->textRight() + 20) << name << " page " << p + 1;
            }
            platform::qt::pageImage(*doc, p, 100)
                .save(out + QString::fromStdString("/report_" + which + "_" + name + "_" +
                                                   std::to_string(p + 1) + ".png"));
        }
    }

    const auto pdf = folder / "report.pdf";
    services.fileDialogs.queueSave(pdf.string());
    window.cmdPDF.userClick();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << messages();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed: the PDF's text is not checked";
    const std::string text = pdfText(pdf);
    for (int p = 1; p <= passes; ++p) {
        SCOPED_TRACE(p);
        const std::size_t page =
            text.find("<Pass " + std::to_string(p) + ">", text.find("< Projection Results >"));
        ASSERT_NE(page, std::string::npos) << text;
        const std::size_t end = text.find("Product (after blending", page);
        const std::string summary = text.substr(page, end - page);
        gDisplay::mShowPass(p);
        const auto& shown = app::appWindow<app::frmResult>().lblPassRes;
        for (int label : {11, 12, 22}) // feed TDS, feed pressure, salt rejection
            EXPECT_NE(summary.find(shown[label].caption()), std::string::npos) << label << "\n" << summary;
        // The permeate TDS is that of all the pass's permeate, a split's included, as its totals row says.
        const platform::Grid& totals = app::appWindow<app::frmResult>().grdSSPassRes[0].grid();
        EXPECT_NE(summary.find(totals.displayText(app::tables::PASSRES_COL_PERM_TDS, 1)), std::string::npos)
            << summary;
    }
    EXPECT_NE(text.find("System Configuration"), std::string::npos);
    EXPECT_NE(text.find("CHEMICAL CONSUMPTION :"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(References, PdfSectionsTest, ::testing::Values("brackish", "two-pass"));

} // namespace
} // namespace report_test
