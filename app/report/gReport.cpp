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

#include <functional>

namespace gReport {

namespace {
std::string diagramOverride;
} // namespace

int mProjectionPasses() {
    const int passes =
        app::wholeNumberOr(app::appWindow<app::frmSubMain>().grdSSpMainRes.grid().text(2, 2), 0);
    return passes == 1 || passes == 2 ? passes : 0;
}

std::string mProjectionStamp() {
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    std::string all;
    for (platform::forms::GridControl* table :
         {&design.grdSSpMainRes, &design.grdSSpMain, &design.grdSSpArrayRes, &design.grdSSpElementRes,
          &design.grdSSError}) {
        const platform::Grid& grid = table->grid();
        all += std::to_string(grid.columnCount()) + "x" + std::to_string(grid.rowCount()) + "\x1e";
        for (int c = 1; c <= grid.columnCount(); ++c)
            for (int r = 1; r <= grid.rowCount(); ++r)
                all += grid.text(c, r) + "\x1f";
    }
    return std::to_string(std::hash<std::string>{}(all)) + ":" + std::to_string(all.size());
}

void mShowReport() {
    if (mProjectionPasses() == 0) {
        gLanguage::mShowMessage("O", 5, "", "", gLanguage::mGetMessage("O", 101));
        return;
    }
    app::frmReport& report = app::appWindow<app::frmReport>();
    // A window built from an earlier projection would show results that are no longer the design's.
    if (report.isLoaded() && report.builtFrom() != mProjectionStamp()) report.unload();
    report.show(platform::forms::ShowMode::Modeless);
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
