// libFuzzer target of the project-file reader: any bytes are read as a project file, checked, and every
// case of an accepted file is loaded into the design window (loaded once, headless, from the staged
// program folder). A crash, a hang or a sanitizer report is a finding.
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/input/frmSubMain.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_text.h"
#include "platform/base/paths.h"
#include "platform/forms/services/scripted_services.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace {

void loadWindowOnce() {
    static platform::forms::ScriptedServices services;
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "veldra_reader_fuzz";
    std::filesystem::create_directories(scratch);
    platform::setProgramFolderForTests(VELDRA_STAGE_DIR);
    gIni::setSettingsFileForTests(scratch / "settings.ini");
    gstrDataFile = std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat";
    gstrLangFolder = std::string(VELDRA_STAGE_DIR) + "/language/";
    gstrLanguage = "English";
    app::appWindow<app::frmSubMain>().ensureLoaded();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loadWindowOnce();
    const gFileHandle::ProjectText text =
        gFileHandle::ProjectText::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    int cases = 0;
    if (gFileHandle::projectFileProblem(text, cases)) return 0;
    for (int c = 1; c <= cases; ++c)
        gFileHandle::loadCase(text, c);
    return 0;
}
