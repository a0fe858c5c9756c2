// The report window: loading and captions, the preview's layout on resize, the three commands with
// their dialogs, notices and failures, and opening it from the result window's "Print" (built anew each
// time, refused without a projection).
#include "platform/base/text.h"
#include "tests/app/report/report_fixture.h"

namespace report_test {
namespace {

using platform::forms::MsgIcon;

class ReportWindowTest : public ReportTest {
public:
    // Builds the report window as "Print" opens it.
    app::frmReport& opened() {
        gReport::mShowReport();
        return report();
    }
};

TEST_F(ReportWindowTest, LoadingSetsCaptionsAndBuildsTheEnglishDocumentFirst) {
    platform::printdoc::RecordingSink english;
    platform::printdoc::RecordingSink local;
    report().vp2.setSink(&english);
    report().vp.setSink(&local);
    opened();
    EXPECT_TRUE(report().visible());
    EXPECT_EQ(report().caption(), "Report");
    EXPECT_EQ(report().cmdPDF.caption(), "Save as PDF file");
    EXPECT_EQ(report().cmdWord.caption(), "Save as MS word file");
    EXPECT_EQ(report().CmdCopy.caption(), "Copy Image");
    EXPECT_FALSE(report().vp2.visible());
    EXPECT_TRUE(report().vp.visible());
    EXPECT_EQ(std::count(english.lines.begin(), english.lines.end(), "start document"), 1);
    EXPECT_EQ(std::count(local.lines.begin(), local.lines.end(), "start document"), 1);
    const auto at = [&](const std::string& line) {
        return std::find(english.lines.begin(), english.lines.end(), line);
    };
    EXPECT_LT(at("paper size 9"), at("start document"));
}

TEST_F(ReportWindowTest, PreviewFollowsTheWindowSize) {
    struct Case {
        double width, height;
        double vpWidth, vpHeight; // what the preview has afterwards
    };
    opened();
    report().vp.move(5, 5, 15165, 9615);
    const Case cases[] = {{12000, 9000, 11680, 7800},
                          {390, 9000, 11680, 7800},
                          {390, 1200, 11680, 7800},
                          {8000, 1301, 7680, 101}};
    for (const Case& c : cases) {
        report().move(0, 0, c.width, c.height);
        EXPECT_EQ(report().vp.width(), c.vpWidth) << c.width << " x " << c.height;
        EXPECT_EQ(report().vp.height(), c.vpHeight) << c.width << " x " << c.height;
        EXPECT_EQ(report().vp.left(), 100);
        EXPECT_EQ(report().vp.top(), 600);
    }
}

TEST_F(ReportWindowTest, PdfNoticeForOtherLanguagesProposedNamesAndFailuresShown) {
    struct Case {
        const char* language;
        const char* fileName;
        bool notice;
        const char* proposed;
    };
    const Case cases[] = {{"English", "", false, "Result.pdf"},
                          {"ENGLISH", "   ", false, "Result.pdf"},
                          {"english", " plant 1 ", false, " plant 1 .pdf"},
                          {"Korean", "plant", true, "plant.pdf"}};
    // Reports go where the projects live, never into the folder the program was started from.
    const std::filesystem::path projects = folder / "projects";
    std::filesystem::create_directories(projects);
    gIni::mRegWrite(std::string(gIni::kRegKey) + "FileInfo\\BasePath", projects.string() + "/");
    opened();
    for (const Case& c : cases) {
        gstrLanguage = c.language;
        design().txtFileName.setText(c.fileName);
        services.fileDialogs.queueSave(std::nullopt);
        const std::size_t boxes = services.messageBoxes.shown().size();
        report().cmdPDF.userClick();
        const auto& shown = services.messageBoxes.shown();
        ASSERT_EQ(shown.size(), boxes + (c.notice ? 1 : 0)) << c.language;
        if (c.notice) {
            EXPECT_EQ(shown.back().text,
                      "ONLY english pdf format is available in this version.\r\n\r\nAll characters "
                      "would be provided in english.\r\n\r\nMultibyte language pdf will be "
                      "provided in the near future by liveupdate.");
            EXPECT_EQ(shown.back().icon, MsgIcon::None);
        }
        const auto& dialog = services.fileDialogs.shown().back();
        EXPECT_TRUE(dialog.save);
        EXPECT_EQ(dialog.request.fileName, c.proposed) << c.language;
        EXPECT_EQ(dialog.request.filter, "PDF(*.pdf)|*.pdf");
        EXPECT_TRUE(dialog.request.title.empty());
        EXPECT_TRUE(std::filesystem::equivalent(dialog.request.startFolder, projects)) << c.language;
    }
    // Without the desktop's PDF writer the file cannot be made: the user is told, nothing is written.
    gstrLanguage = "English";
    services.fileDialogs.queueSave((folder / "out.pdf").string());
    report().cmdPDF.userClick();
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pdf"));
    EXPECT_NE(services.messageBoxes.shown().back().text.find("The PDF file could not be written."),
              std::string::npos);
    EXPECT_EQ(services.messageBoxes.shown().back().icon, MsgIcon::Exclamation);
}

TEST_F(ReportWindowTest, WordFileIsTheLocalizedExportCopiedWhereTheUserChose) {
    gIni::mRegWrite(std::string(gIni::kRegKey) + "FileInfo\\BasePath", folder.path().string());
    opened();
    design().txtFileName.setText("plant");
    services.fileDialogs.queueSave(std::nullopt);
    report().CmdCopy.userClick(); // nothing to draw the page without the desktop: said, not thrown
    EXPECT_NE(messages().find("The page image could not be copied."), std::string::npos);
    report().cmdWord.userClick();
    EXPECT_EQ(services.fileDialogs.shown().back().request.fileName, "plant.rtf");
    EXPECT_EQ(services.fileDialogs.shown().back().request.filter, "Rich Edit Format(*.rtf)|*.rtf");
    EXPECT_TRUE(
        std::filesystem::equivalent(services.fileDialogs.shown().back().request.startFolder, folder.path()));
    EXPECT_FALSE(std::filesystem::exists(folder / "plant.rtf")); // cancelled
    platform::testing::writeBytes(folder / "plant.rtf", "old");
    services.fileDialogs.queueSave((folder / "plant.rtf").string());
    report().cmdWord.userClick();
    EXPECT_EQ(platform::testing::readBytes(folder / "plant.rtf"), report().vp.exportText());
    // The export gone from the cache, or a target that cannot be written: said, and nothing half-written.
    std::filesystem::remove(gReport::mExportFilePath());
    services.fileDialogs.queueSave((folder / "again.rtf").string());
    report().cmdWord.userClick();
    EXPECT_FALSE(std::filesystem::exists(folder / "again.rtf"));
    EXPECT_NE(services.messageBoxes.shown().back().text.find("Result_1.rtf"), std::string::npos);
    platform::testing::writeBytes(gReport::mExportFilePath(), "{\\rtf1 x}");
    services.fileDialogs.queueSave((folder / "no-folder" / "x.rtf").string());
    report().cmdWord.userClick();
    EXPECT_NE(services.messageBoxes.shown().back().text.find("could not be written"), std::string::npos);
}

// A backend that draws every page as a 2 x 3 image, to see which page "Copy Image" takes.
class PageStampBackend : public platform::printdoc::HeadlessBackend {
public:
    platform::forms::Bitmap renderPage(const platform::printdoc::Document&, int page, int dpi) override {
        lastDpi = dpi;
        return platform::forms::Bitmap{
            2, 3, std::vector<std::uint32_t>(6, 0xFF000000u + static_cast<unsigned>(page))};
    }
    int lastDpi = 0;
};

TEST_F(ReportWindowTest, CopyImagePutsTheShownPageOnTheClipboard) {
    PageStampBackend backend;
    platform::printdoc::ScopedBackend scope(&backend);
    opened();
    report().vp.userShowPage(2);
    report().CmdCopy.userClick();
    ASSERT_TRUE(services.clipboard.image().has_value());
    EXPECT_EQ(services.clipboard.image()->pixel(0, 0), 0xFF000002u);
    EXPECT_EQ(backend.lastDpi, 150);
}

TEST_F(ReportWindowTest, PrintBuildsTheReportAnewEachTimeAndNeverWithoutAProjection) {
    platform::printdoc::RecordingSink sink;
    report().vp.setSink(&sink);
    auto builds = [&] { return std::count(sink.lines.begin(), sink.lines.end(), "start document"); };
    setPasses(0);
    gReport::mShowReport();
    EXPECT_FALSE(report().isLoaded());
    EXPECT_NE(messages().find("There is no projection to report yet."), std::string::npos);
    setPasses(1);
    opened();
    EXPECT_EQ(builds(), 1);
    // The window still open: built anew from what the program holds now (the projection, and the
    // project's name and texts, which may have changed without one), never only brought forward.
    design().txtFileName.setText("renamed");
    opened();
    EXPECT_EQ(builds(), 2);
    EXPECT_NE(report().vp.header().find("renamed.zok3"), std::string::npos);
    EXPECT_TRUE(report().visible());
    report().unload();
    opened(); // closed and opened again: built anew
    EXPECT_EQ(builds(), 3);
    // What changes the results or the project closes it: the next Print builds the next one.
    gReport::mCloseReport();
    EXPECT_FALSE(report().isLoaded());
}

} // namespace
} // namespace report_test
