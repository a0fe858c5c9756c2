// The design window loaded from the staged program folder (shipped data file and English texts), with a
// scratch settings store and scripted services; or, for data-file cases, a scratch data file of its own.
// Each test starts from fresh windows and shared variables.
#pragma once

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/tables/tables_globals.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace tables_test {

namespace fs = std::filesystem;

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetTablesGlobals();
        gIni::setSettingsFileForTests(scratch / "settings.ini");
        gUnit::setDisplayUnitSource({});
        gstrDataFile = std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat";
        gstrLangFolder = std::string(VELDRA_STAGE_DIR) + "/language/";
        gstrLanguage = "English";
        gstrLangIndex = "0";
    }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetTablesGlobals();
        gIni::setSettingsFileForTests({});
        gUnit::setDisplayUnitSource({});
    }

    app::frmSubMain& window() { return app::appWindow<app::frmSubMain>(); }

    // Cells by (column, row) of a scratch data file, which becomes gstrDataFile.
    using Cells = std::map<std::pair<int, int>, std::string>;
    void useDataFile(const Cells& cells) {
        int rows = 0, cols = 0;
        for (const auto& [at, text] : cells) {
            cols = std::max(cols, at.first);
            rows = std::max(rows, at.second);
        }
        std::string file = "VELDRA-SHEET 1\n";
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (c > 1) file += '\t';
                if (auto it = cells.find({c, r}); it != cells.end()) file += it->second;
            }
            file += '\n';
        }
        const fs::path path = scratch / "Veldra.dat";
        std::ofstream(path, std::ios::binary) << file;
        gstrDataFile = path.string();
    }

    // The shipped data file's cells, for cases that break one of them.
    static Cells shippedCells() {
        std::ifstream in(std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat", std::ios::binary);
        Cells cells;
        std::string line;
        std::getline(in, line); // the container's first line
        for (int row = 1; std::getline(in, line); ++row) {
            int col = 1;
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1, ++col)
                if (tab > start) cells[{col, row}] = line.substr(start, tab - start);
            if (start < line.size()) cells[{col, row}] = line.substr(start);
        }
        return cells;
    }

    platform::forms::ScriptedServices services;
    // A folder of this process's own: the same test may run at the same time from another checkout.
    platform::testing::TempFolder scratchFolder_;
    fs::path scratch = scratchFolder_.path();
};

} // namespace tables_test
