// Build step: writes the new-project template into the staged program folder, from the design window
// loaded headless with the staged data file and English texts, an empty settings store (no user details
// or units) and the "1,234.5" number conventions.
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/projectfile/project_template.h"
#include "platform/base/number_locale.h"
#include "platform/forms/services/scripted_services.h"
#include "platform/ini/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <template file>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string folder = argv[1];
    const fs::path scratch = fs::temp_directory_path() / ("veldra_template_" + std::to_string(::getpid()));
    platform::setCurrentLocale(platform::NumberLocale::point());
    gIni::setSettingsFileForTests(scratch / "settings.ini");
    gstrDataFile = folder + "/bin/Veldra.dat";
    gstrLangFolder = folder + "/language/";
    gstrLanguage = "English";
    gstrLangIndex = "1";
    int status = 0;
    {
        platform::forms::ScriptedServices services;
        const std::string text = gFileHandle::projectTemplateText();
        if (const std::error_code error = platform::writeFileAtomically(argv[2], text)) {
            std::fprintf(stderr, "%s: %s\n", argv[2], error.message().c_str());
            status = 1;
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return status;
}
