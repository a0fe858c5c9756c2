// Saving and opening a project of three two-pass cases through the commands the user runs: the design
// window's Save into a known file (store the shown case, write every case, replace the file), and the
// File menu's recent entry (read and check the file, reset to the template, load every case with the
// handlers it sets off, the re-checks at the end). Goal: 10 ms each.
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_commands.h"
#include "app/projectfile/recent_files.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "platform/base/paths.h"
#include "platform/forms/services/scripted_services.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace app::tables;

struct Project {
    platform::forms::ScriptedServices services;
    fs::path folder = fs::temp_directory_path() / ("veldra_projectfile_bench_" + std::to_string(::getpid()));
    std::string file = (folder / "three cases.zok3").string();

    Project() {
        fs::create_directories(folder);
        platform::setProgramFolderForTests(VELDRA_STAGE_DIR);
        gIni::setSettingsFileForTests(folder / "settings.ini");
        gstrDataFile = std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat";
        gstrLangFolder = std::string(VELDRA_STAGE_DIR) + "/language/";
        gstrLanguage = "English";
        app::frmSubMain& w = app::appWindow<app::frmSubMain>();
        w.ensureLoaded();
        w.cboCase.clear();
        for (int c = 1; c <= 3; ++c) {
            w.cboCase.addItem(std::to_string(c));
            w.cboCase.setText(std::to_string(c));
            w.txtPJTName.setText("Brackish plant");
            w.txtCaseInfo.setText("Case " + std::to_string(c) + "\r\nrecovery study");
            w.chkIonAnalysis.setChecked(true);
            for (int ion = 1; ion <= ION_COUNT; ++ion)
                for (int j = 0; j <= 1; ++j)
                    w.grdSSIons[j].grid().setNumber(IONS_COL_MGL, ion, 10.0 * ion);
            w.txtTDS[0].setText("2500");
            w.txtPassQty.setText("2");
            gInit::mSetPassCount(2);
            auto& pass = w.grdSSPass.grid();
            pass.setNumber(1, PASS_ROW_RECOVERY, 70 + 5 * c);
            pass.setText(1, PASS_ROW_ARRAY_COUNT, "3");
            pass.setText(2, PASS_ROW_ARRAY_COUNT, "2");
            w.grdSSPass_ComboSelChange(1, PASS_ROW_ARRAY_COUNT);
            w.grdSSPass_ComboSelChange(2, PASS_ROW_ARRAY_COUNT);
            gFileHandle::mFormToCase(c);
        }
        gstrFileName = file;
        w.cmdPJT_Click(0);
        gFileHandle::mPutRecentFile(file);
    }
    ~Project() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Project& project() {
    static Project shared;
    return shared;
}

void BM_SaveThreeCaseProject(benchmark::State& state) {
    Project& p = project();
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    for (auto _ : state)
        w.cmdPJT_Click(0);
    state.counters["bytes"] = static_cast<double>(fs::file_size(p.file));
}
BENCHMARK(BM_SaveThreeCaseProject)->Unit(benchmark::kMillisecond);

void BM_OpenThreeCaseProject(benchmark::State& state) {
    Project& p = project();
    for (auto _ : state) {
        p.services.messageBoxes.queueAnswer(platform::forms::MsgAnswer::No); // New: save first?
        app::appWindow<app::frmMain>().mnuRecFile_Click(1);
    }
    if (app::appWindow<app::frmSubMain>().cboCase.listCount() != 3) state.SkipWithError("not opened");
}
BENCHMARK(BM_OpenThreeCaseProject)->Unit(benchmark::kMillisecond);

} // namespace
