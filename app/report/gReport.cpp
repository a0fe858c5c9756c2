// Opening the report window, the report's files and its body size.
#include "app/report/gReport.h"

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/results/gDrow.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"

namespace gReport {

namespace {
std::string diagramOverride;
} // namespace

int mProjectionPasses() {
    const int passes =
        app::wholeNumberOr(app::appWindow<app::frmSubMain>().grdSSpMainRes.grid().text(2, 2), 0);
    return passes == 1 || passes == 2 ? passes : 0;
}

void mShowReport() {
    if (mProjectionPasses() == 0) {
        gLanguage::mShowMessage("O", 5, "", "", gLanguage::mGetMessage("O", 101));
        return;
    }
    // Built anew whatever changed since an open window was built: the projection, the project's file
    // name, a case, a text of the header or a design input the report prints beside the results.
    mCloseReport();
    app::appWindow<app::frmReport>().show(platform::forms::ShowMode::Modeless);
}

void mCloseReport() {
    app::frmReport* report = app::existingWindow<app::frmReport>();
    if (report != nullptr && report->isLoaded()) report->unload();
}

void mShownPlantChanged(app::ShownPlant) {
    mCloseReport();
}

std::string mDiagramBitmapPath() {
    if (!diagramOverride.empty()) return diagramOverride;
    return gDrow::mDiagramBitmapPath(); // the one place that names the file the diagram writes
}

void setDiagramBitmapPathForTests(const std::string& path) {
    diagramOverride = path;
}

std::string mExportFilePath() {
    return platform::cacheHome() + "/veldra3/Result_1.rtf";
}

double mBodySize(bool english) {
    if (english) return 9;
    const std::optional<double> size = platform::toNumber(gIni::mReadIni("REPORT", "RL010", gstrLangFile));
    return size && *size >= 1 && *size <= 72 ? *size : 9;
}

} // namespace gReport
