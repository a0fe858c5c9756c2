// The report window: its controls, loading (both documents built, English first), the layout of the
// preview, the three commands and the header font before each page header.
#include "app/report/frmReport.h"

#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/hover_buttons.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/recent_files.h"
#include "app/report/gReport.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"

namespace app {

using platform::forms::Font;
using platform::forms::MsgButtons;
using platform::forms::MsgIcon;

namespace {

// The window's report texts: section "REPORT" of the current language file.
std::string reportText(std::string_view key) {
    return gIni::mReadIni("REPORT", key, gstrLangFile);
}

void showFailure(int number, const std::string& why) {
    platform::forms::msgBox(gLanguage::mGetMessageArgs("O", number, why, ""), MsgButtons::OK,
                            MsgIcon::Exclamation, gLanguage::mGetMessage("O", 101));
}

// "Result.pdf" for a project never saved, else the project file name as it stands with the extension.
std::string proposedName(std::string_view extension) {
    const std::string name = appWindow<frmSubMain>().txtFileName.text();
    return std::string(platform::trimBlanks(name).empty() ? "Result" : name) + std::string(extension);
}

// The save dialog of both commands. It starts where the projects live (the folder of the last project
// opened or saved), as the project dialogs do: left to itself it would open in the folder the program
// was started from, often the program folder, which an installed program may not be able to write.
std::optional<std::string> askReportPath(std::string_view filter, std::string_view extension) {
    platform::forms::FileDialogRequest request;
    request.filter = std::string(filter);
    request.startFolder = platform::resolvePath(gFileHandle::projectFolder());
    request.fileName = proposedName(extension);
    return platform::forms::fileDialogs().saveFile(request);
}

} // namespace

frmReport::frmReport(WindowKey) : Form("frmReport") {
    cmdPDF.onClick = [this] { cmdPDF_Click(); };
    cmdWord.onClick = [this] { cmdWord_Click(); };
    CmdCopy.onClick = [this] { CmdCopy_Click(); };
    vp.onBeforeHeader = [this] { vp_BeforeHeader(); };
    vp2.onBeforeHeader = [this] { vp2_BeforeHeader(); };
}

void frmReport::design() {
    setCaption("Report");
    move(60, 450, 11430, 7860);
    setWindowState(platform::forms::WindowState::Maximized);
    setStartUpPosition(platform::forms::StartUpPosition::WindowsDefault);
    const Font buttonFont{"Verdana", 9};
    const struct {
        platform::forms::CommandButton& button;
        const char* caption;
        double left;
        double width;
    } buttons[] = {{cmdPDF, "Save as PDF file", 120, 2325},
                   {cmdWord, "Save as MS word file", 2490, 2505},
                   {CmdCopy, "Copy Image", 5040, 1875}};
    for (const auto& b : buttons) {
        designHoverButton(b.button).move(b.left, 90, b.width, 405);
        b.button.setCaption(b.caption);
        b.button.setFont(buttonFont);
        b.button.setBackColor(platform::forms::Color::rgb(236, 233, 216));
        b.button.setForeColor(platform::forms::Color::rgb(0, 0, 0));
    }
    vp.move(0, 600, 15165, 9615);
    vp2.move(7140, 210, 1065, 255);
    vp2.setVisible(false);
}

void frmReport::Form_Load() {
    app::listenToShownPlant(gReport::mShownPlantChanged);
    vp2.setVisible(false);
    const int passes = gReport::mProjectionPasses();
    setCaption(reportText("RT001"));
    cmdPDF.setCaption(gLanguage::mPadCaption(reportText("RT002")));
    cmdWord.setCaption(gLanguage::mPadCaption(reportText("RT003")));
    CmdCopy.setCaption(gLanguage::mPadCaption(reportText("RT004")));
    pictureErrorShown_ = false;
    BuildReport2(passes);
    BuildReport(passes);
}

void frmReport::Form_Resize() {
    if (width() > 400) vp.setWidth(width() - 320);
    if (height() > 1300) vp.setHeight(height() - 1200);
    vp.move(100, 600);
}

void frmReport::cmdPDF_Click() {
    if (platform::toUpper(gstrLanguage) != "ENGLISH") {
        platform::forms::msgBox("ONLY english pdf format is available in this version.\r\n\r\n"
                                "All characters would be provided in english.\r\n\r\n"
                                "Multibyte language pdf will be provided in the near future by liveupdate.",
                                MsgButtons::OK, MsgIcon::None);
    }
    const std::optional<std::string> path = askReportPath("PDF(*.pdf)|*.pdf", ".pdf");
    if (!path) return;
    const std::string error = platform::printdoc::backend().writePdf(vp2, *path);
    if (!error.empty()) showFailure(1, *path + ": " + error);
}

void frmReport::cmdWord_Click() {
    const std::optional<std::string> path = askReportPath("Rich Edit Format(*.rtf)|*.rtf", ".rtf");
    if (!path) return;
    std::string rtf;
    if (platform::readWholeFile(vp.exportFile(), rtf) != platform::FileRead::Ok) {
        showFailure(2, vp.exportFile() + ": " +
                           (vp.exportError().empty() ? std::string("the report's export cannot be read.")
                                                     : vp.exportError()));
        return;
    }
    if (const std::error_code error = platform::writeFileAtomically(*path, rtf))
        showFailure(2, *path + ": " + error.message());
}

void frmReport::CmdCopy_Click() {
    const platform::forms::Bitmap image = platform::printdoc::backend().renderPage(vp, vp.previewPage(), 150);
    if (image.empty()) {
        showFailure(3, "");
        return;
    }
    platform::forms::clipboard().setImage(image);
}

void frmReport::vp_BeforeHeader() {
    vp.setHeaderFontName(gLanguage::mCharWidth(std::string_view(vp.header())) == 2 ? reportText("RL001")
                                                                                   : "ARIAL NARROW");
    vp.setHeaderFontSize(kPageHeaderPoints);
    vp.setHeaderFontBold(false);
}

void frmReport::vp2_BeforeHeader() {
    vp2.setHeaderFontName("ARIAL NARROW");
    vp2.setHeaderFontSize(kPageHeaderPoints);
    vp2.setHeaderFontBold(false);
}

} // namespace app
