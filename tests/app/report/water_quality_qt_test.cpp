// The water-quality pages on the desktop, for a one-pass, a two-pass, a split and a four-stage design
// entered with an ion analysis: "Result", then the result window's "Print", the PDF file and the word
// file saved with the report window's commands. In the PDF (read back with pdftotext) every word of the
// section's pages lies inside the side margins and every cell's text is one word, unbroken; the pages of
// both documents, the preview and the files are kept in the test output folder for review.
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "platform/qt/printdoc_paint.h"
#include "tests/app/report/qt_report_fixture.h"
#include "tests/app/report/quality_fixture.h"

#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include <regex>
#include <set>

namespace report_test {
namespace {

using platform::printdoc::Block;
using platform::printdoc::DrawOp;
using platform::printdoc::ParagraphBlock;
using platform::printdoc::TableBlock;

constexpr const char* kTitle = "< Water Quality Details >";

// The words of each page of a PDF with their horizontal extent in points (pdftotext -bbox).
struct PdfWord {
    std::string text;
    double xMin = 0, xMax = 0;
};
struct PdfPage {
    double width = 0;
    std::vector<PdfWord> words;
    bool has(const std::string& text) const {
        for (const PdfWord& w : words)
            if (w.text == text) return true;
        return false;
    }
};

std::string unescapeHtml(std::string text) {
    for (const auto& [from, to] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, std::string(from).size(), to);
    return text;
}

std::vector<PdfPage> pdfWords(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    const std::string html = process.readAllStandardOutput().toStdString();
    std::vector<PdfPage> pages;
    const std::regex item(
        R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            pages.push_back({std::stod(m[1].str()), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back(
                {unescapeHtml(m[4].str()), std::stod(m[2].str()), std::stod(m[3].str())});
        }
    }
    return pages;
}

// Pages (from 0) on which the section's title is drawn.
std::vector<int> sectionPages(const Document& doc) {
    std::vector<int> pages;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const DrawOp& op : doc.pages()[static_cast<std::size_t>(p)].ops)
            if (op.kind == DrawOp::Kind::Text && op.text == kTitle) pages.push_back(p);
    return pages;
}

using QtWaterQualityTest = QtDesktopTest;

struct Plant {
    const char* name;
    engine_test::DesignPlan plan;
    IonAnalysis ions;
};

std::vector<Plant> plants() {
    using engine_test::ArrayPlan;
    using engine_test::PassPlan;
    std::vector<Plant> out;
    out.push_back({"one_pass", engine_test::brackishDesign(), kWellWater});
    engine_test::DesignPlan twoPass = engine_test::twoPassDesign();
    twoPass.splitGpm = 0;
    out.push_back({"two_pass", twoPass, kSeaWater});
    // Three stages with a split first pass: the widest single table, narrowed to the text width.
    engine_test::DesignPlan split = engine_test::brackishDesign();
    split.passes[0].arrays = {{"QV8040-HA", 8, 6}, {"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}};
    split.passes.push_back(PassPlan{85, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 2, 6}}});
    split.splitGpm = 40;
    out.push_back({"split", split, kWellWater});
    // Four stages in both passes, the first one split: both two-table layouts.
    engine_test::DesignPlan four = engine_test::brackishDesign();
    four.feedGpm = 500;
    four.passes[0].arrays = {
        {"QV8040-HA", 6, 6}, {"QV8040-HA", 4, 6}, {"QV8040-HA", 3, 6}, {"QV8040-HA", 2, 6}};
    four.passes.push_back(PassPlan{
        80, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 3, 6}, {"QV8040-LPA", 2, 6}, {"QV8040-LPA", 1, 6}}});
    four.splitGpm = 30;
    out.push_back({"four_stage", four, kWellWater});
    return out;
}

TEST_F(QtWaterQualityTest, PagesOfFourDesignsInThePdfThePreviewAndTheWordFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed: the PDF cannot be read back";
    const QString out = QStringLiteral(VELDRA_TEST_OUTPUT_DIR) + QStringLiteral("/water_quality");
    QDir().mkpath(out);
    for (const Plant& plant : plants()) {
        SCOPED_TRACE(plant.name);
        const std::string base = out.toStdString() + "/" + plant.name;
        enterWithIons(plant.plan, plant.ions);
        // Should a pass fail to converge, the list of errors opens by itself and is closed as a user
        // closes it.
        QTimer::singleShot(300, [] {
            app::frmResWarning& list = app::appWindow<app::frmResWarning>();
            if (list.isLoaded() && list.visible()) list.cmdOK_Click();
        });
        design().cmdPJT_Click(1);
        ASSERT_EQ(gReport::mProjectionPasses(), static_cast<int>(plant.plan.passes.size())) << messages();
        app::appWindow<app::frmResult>().cmdRES[0].userClick();
        veldra_test::settle();
        app::frmReport& window = report();
        ASSERT_TRUE(window.visible());

        // Both documents carry one page per pass, and the same tables.
        const auto englishPages = sectionPages(window.vp2);
        const auto localPages = sectionPages(window.vp);
        EXPECT_EQ(englishPages.size(), plant.plan.passes.size());
        EXPECT_EQ(localPages.size(), englishPages.size());
        const auto englishTables = sectionTables(window.vp2, kTitle);
        ASSERT_EQ(sectionTables(window.vp, kTitle).size(), englishTables.size());
        ASSERT_FALSE(englishTables.empty());

        // The localized document as the preview shows it, turned to the section's first page.
        auto* preview = veldra_test::widgetOf<QScrollArea>(*qt, window.vp);
        ASSERT_NE(preview, nullptr);
        const int perPage = preview->widget()->height() / std::max(1, window.vp.pageCount());
        preview->verticalScrollBar()->setValue(localPages.front() * perPage);
        veldra_test::settle();
        EXPECT_TRUE(qt->host().windowOf(window)->grab().save(QString::fromStdString(base + "_preview.png")));
        for (int p : localPages)
            EXPECT_TRUE(
                platform::qt::pageImage(window.vp, p, 110)
                    .save(QString::fromStdString(base + "_local_p" + std::to_string(p + 1) + ".png")));

        const std::string own = (folder / plant.name).string();
        services.fileDialogs.queueSave(own + ".rtf");
        window.cmdWord.userClick();
        services.fileDialogs.queueSave(own + ".pdf");
        window.cmdPDF.userClick();
        ASSERT_TRUE(std::filesystem::exists(own + ".pdf")) << messages();
        ASSERT_TRUE(std::filesystem::exists(own + ".rtf")) << messages();
        for (const char* extension : {".rtf", ".pdf"})
            keepForReview(own + extension, "water_quality");

        const auto pdf = pdfWords(own + ".pdf");
        ASSERT_EQ(static_cast<int>(pdf.size()), window.vp2.pageCount());
        // The section's pages: those of its titles and of its tables.
        std::set<int> pages(englishPages.begin(), englishPages.end());
        for (const TableBlock* table : englishTables)
            for (int p = table->firstPage; p <= table->lastPage; ++p)
                pages.insert(p - 1);
        const double margin = 72 * 2 / 2.54; // 2 cm in points
        for (int p : pages) {
            const PdfPage& page = pdf[static_cast<std::size_t>(p)];
            for (const PdfWord& word : page.words) {
                EXPECT_GE(word.xMin, margin - 1) << word.text << " on page " << p + 1;
                EXPECT_LE(word.xMax, page.width - margin + 1) << word.text << " on page " << p + 1;
            }
        }
        // Readable: every number and one-word head of a table stands whole on the table's page, and a
        // table that fits on a page is not broken.
        for (const TableBlock* table : englishTables) {
            EXPECT_EQ(table->firstPage, table->lastPage);
            const PdfPage& page = pdf[static_cast<std::size_t>(table->firstPage - 1)];
            for (int r = 1; r <= table->rows; ++r)
                for (int c = 1; c <= table->cols; ++c) {
                    const std::string& text = table->cell(r, c).text;
                    if (table->cell(r, c).covered || text.empty() ||
                        text.find_first_of(" \r\n") != std::string::npos)
                        continue;
                    EXPECT_TRUE(page.has(text)) << "\"" << text << "\" at (" << r << ", " << c << ")";
                }
        }
        window.unload();
    }
}

} // namespace
} // namespace report_test
