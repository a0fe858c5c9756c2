// A scratch program folder, settings store and language file for the frame's tests, and the scripted
// services every window test needs. Each test starts from fresh windows and frame variables.
#pragma once

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/frame/gUnit.h"
#include "app/frame/program_end.h"
#include "platform/base/paths.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace frame_test {

namespace fs = std::filesystem;

inline void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that the launcher accepts as a program.
inline void writeProgram(const fs::path& file) {
    writeFile(file, "#!/bin/sh\n");
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string reg(const std::string& name) {
    return std::string(gIni::kRegKey) + name;
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        fs::create_directories(root / "prog" / "language");
        fs::create_directories(root / "prog" / "bin");
        program = (root / "prog").string();
        platform::setProgramFolderForTests(program);
        gIni::setSettingsFileForTests(root / "config" / "settings.ini");
        gUnit::setDisplayUnitSource({});
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        app::resetProgramEnd();
        gstrDataFile = program + "/bin/Veldra.dat";
        gstrLangFolder = program + "/language/";
        gstrLanguage = "Test";
        gstrLangIndex = "1";
    }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        platform::setProgramFolderForTests("");
        gIni::setSettingsFileForTests({});
        gUnit::setDisplayUnitSource({});
        app::resetProgramEnd();
    }

    // The current language file ("Test.ini") with the given content.
    void writeLanguage(const std::string& text, const std::string& name = "Test") {
        writeFile(root / "prog" / "language" / (name + ".ini"), text);
    }

    // The shipped data file and English texts in the scratch program folder, for tests that load the
    // design window.
    void useShippedFiles() {
        const fs::path stage = VELDRA_STAGE_DIR;
        fs::copy_file(stage / "bin" / "Veldra.dat", root / "prog" / "bin" / "Veldra.dat",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(stage / "language" / "English.ini", root / "prog" / "language" / "English.ini",
                      fs::copy_options::overwrite_existing);
        gstrLanguage = "English";
        gstrLangIndex = "0";
    }
    // A data file whose language list holds the given names (cell (50, 1) the count).
    void writeLanguageList(const std::vector<std::string>& names) {
        std::string row(49, '\t');
        row += std::to_string(names.size());
        for (const std::string& name : names)
            row += "\t" + name;
        writeFile(root / "prog" / "bin" / "Veldra.dat", "VELDRA-SHEET 1\n" + row + "\n");
    }
    std::string stored(const std::string& name) const { return gIni::mRegRead(reg(name)); }
    void store(const std::string& name, const std::string& value) { gIni::mRegWrite(reg(name), value); }

    platform::forms::ScriptedServices services;
    // A folder of this process's own: the same test may run at the same time from another checkout.
    platform::testing::TempFolder scratchFolder_;
    fs::path root = scratchFolder_.path();
    std::string program;
};

} // namespace frame_test
