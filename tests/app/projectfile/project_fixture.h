// The design window loaded from a scratch program folder that holds the staged data file, template and
// English texts, with a scratch settings store, scripted services and the "1,234.5" number conventions.
// Each test starts from fresh windows and shared variables.
#pragma once

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gUnit.h"
#include "app/frame/program_end.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/gFileHandle.h"
#include "app/tables/design_tables.h"
#include "app/tables/tables_globals.h"
#include "platform/base/number_locale.h"
#include "platform/base/paths.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace project_test {

namespace fs = std::filesystem;
using namespace app::tables;
using namespace gFileHandle;

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string reg(const std::string& name) {
    return std::string(gIni::kRegKey) + name;
}

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path stage = VELDRA_STAGE_DIR;
        for (const char* file : {"bin/Veldra.dat", "bin/DataInit.dat", "language/English.ini"}) {
            fs::create_directories((root / "prog" / file).parent_path());
            fs::copy_file(stage / file, root / "prog" / file);
        }
        fs::create_directories(root / "projects");
        platform::setProgramFolderForTests((root / "prog").string());
        gIni::setSettingsFileForTests(root / "config" / "settings.ini");
        gUnit::setDisplayUnitSource({});
        previousLocale = platform::currentLocale();
        loadWindow(platform::NumberLocale::point());
    }
    void TearDown() override {
        resetShared();
        platform::setCurrentLocale(previousLocale);
        platform::setProgramFolderForTests("");
        gIni::setSettingsFileForTests({});
    }

    // Fresh windows and shared variables, the design window loaded under the given conventions (with a
    // command line when given).
    void loadWindow(const platform::NumberLocale& locale, const std::string& command = "") {
        resetShared();
        gstrCommand = command;
        platform::setCurrentLocale(locale);
        const std::string prog = (root / "prog").string();
        gstrDataFile = prog + "/bin/Veldra.dat";
        gstrLangFolder = prog + "/language/";
        gstrLanguage = "English";
        gstrLangIndex = "1";
        w().ensureLoaded();
    }
    static void resetShared() {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetTablesGlobals();
        app::resetProgramEnd();
        gUnit::setDisplayUnitSource({});
    }

    static app::frmSubMain& w() { return app::appWindow<app::frmSubMain>(); }
    static app::frmMain& mainWindow() { return app::appWindow<app::frmMain>(); }
    static platform::Grid& store() { return w().grdSSCase.grid(); }
    std::string project(const std::string& name) const { return (root / "projects" / name).string(); }
    static std::string stored(const std::string& name) { return gIni::mRegRead(reg(name)); }
    static void storeSetting(const std::string& name, const std::string& value) {
        gIni::mRegWrite(reg(name), value);
    }
    // The texts of a store column, by row (index 0 unused).
    static std::vector<std::string> column(int c) {
        std::vector<std::string> rows(CASE_ROWS + 1);
        for (int row = 1; row <= CASE_ROWS; ++row)
            rows[static_cast<std::size_t>(row)] = store().text(c, row);
        return rows;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : services.messageBoxes.shown())
            texts.push_back(box.text);
        return texts;
    }

    platform::forms::ScriptedServices services;
    // A folder of this process's own: the same test may run at the same time from another checkout.
    platform::testing::TempFolder scratchFolder_;
    fs::path root = scratchFolder_.path();
    platform::NumberLocale previousLocale;
};

} // namespace project_test
