// Opening the project named on the command line, and the recent-file list.
#include "app/input/command_line_project.h"

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/input/frmSubMain.h"
#include "app/input/project_load.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cmath>

namespace app {

using namespace app::tables;

namespace {

constexpr int kMaxRecentFiles = 5;

std::string store(const std::string& name) {
    return std::string(gIni::kRegKey) + name;
}

std::string recentValue(int i) {
    return store("FileInfo\\File" + std::to_string(i));
}

// The folder (with its closing separator) and the file name of a path; either separator counts.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return {"", path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

// The number of cases of a project file; 0 when the file is missing or names no whole count above 0.
int projectCaseCount(const std::string& path, std::string& failure) {
    if (!gIni::mCheckPath(path, 0)) {
        failure = "The file does not exist.";
        return 0;
    }
    const std::optional<double> count = platform::toNumber(gIni::mReadIni("CASE", "CASE", path));
    if (!count || *count < 1 || *count != std::floor(*count) || *count > 1e6) {
        failure = "It is not a project file: it names no cases.";
        return 0;
    }
    return static_cast<int>(*count);
}

// The case store as the feed tab's defaults leave it, with one column per case.
void resetCaseStore(frmSubMain& w, int cases) {
    platform::Grid& store = w.grdSSCase.grid();
    store.setColumnCount(1);
    store.setText(-1, -1, "");
    store.setColumnCount(cases);
    store.setText(-1, -1, "");
    store.setCellType(-1, CASE_ROW_NOTE,
                      platform::CellType::edit(platform::HAlign::Left, CASE_NOTE_MAX_LENGTH,
                                               platform::LetterCase::None, true));
}

void endWaiting(frmSubMain& w) {
    appWindow<frmCalcMsg>().unload();
    w.setMousePointer(platform::forms::MousePointer::Default);
}

void refuse(frmSubMain& w, const std::string& path, const std::string& failure) {
    endWaiting(w);
    gLanguage::mShowMessage("P", 15, path, failure, "Error");
    gstrFileName.clear();
    projectload::loadNewProject();
}

} // namespace

std::string commandLineProjectPath(std::string_view commandLine) {
    std::string path(platform::trimBlanks(commandLine));
    std::erase(path, '"');
    return path;
}

void pushRecentFile(const std::string& path) {
    const int stored = wholeNumberOr(gIni::mRegRead(store("FileInfo\\FileCnt")), 0);
    const int t = std::clamp(stored, 0, kMaxRecentFiles);
    const auto [folder, name] = splitPath(path);
    const std::string wanted =
        std::string(platform::trimBlanks(folder)) + std::string(platform::trimBlanks(name));
    int at = 0;
    for (int u = 1; u <= t && at == 0; ++u)
        if (platform::trimBlanks(gIni::mRegRead(recentValue(u))) == wanted) at = u;
    const bool found = at != 0;
    if (!found) at = std::min(t + 1, kMaxRecentFiles);
    for (int w = at; w >= 2; --w)
        gIni::mRegWrite(recentValue(w), gIni::mRegRead(recentValue(w - 1)));
    gIni::mRegWrite(recentValue(1), path);
    gIni::mRegWrite(store("FileInfo\\FileCnt"), std::to_string(found ? t : at));
    gMain::mLoadRecentFiles();
}

void openCommandLineProject(frmSubMain& w, const std::string& path) {
    std::string failure;
    const int cases = projectCaseCount(path, failure);
    if (cases == 0) {
        refuse(w, path, failure);
        return;
    }
    gIni::mRegWrite(store("FileInfo\\BasePath"), splitPath(path).first);
    pushRecentFile(path);

    w.show();
    appWindow<frmCalcMsg>().show();
    w.setMousePointer(platform::forms::MousePointer::Hourglass);
    w.chkSystem[7].setChecked(false);
    w.cboCase.setText("1");
    resetCaseStore(w, cases);
    w.cboCase.clear();
    for (int i = 1; i <= cases; ++i) {
        w.cboCase.addItem(std::to_string(i));
        if (!projectload::loadCase(path, i, failure)) {
            w.cboCase.clear();
            w.cboCase.setText("1");
            refuse(w, path, failure);
            return;
        }
    }
    w.grdSSPass_EditChange(1, 2);
    w.grdSSPass.grid().setActiveCell(1, 1);
    w.txtSysTemp_LostFocus();
    w.sstIF.setTab(0);
    endWaiting(w);
}

} // namespace app
