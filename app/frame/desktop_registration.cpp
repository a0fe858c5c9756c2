// Project file type registration in the freedesktop form.
#include "app/frame/desktop_registration.h"

#include "platform/base/paths.h"
#include "platform/forms/services/services.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// Registers the project file type by writing two files under the user's data folder, a MIME
// package and a desktop entry, and running the matching cache program after each. The steps report
// failure by a false or empty result, and the caller then simply skips what depends on it.
bool writeText(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The program of that name on $PATH, as an absolute path; "" when there is none.
std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // Empty and relative entries are passed over, which keeps the result an absolute path.
        if (folder.empty() || folder.front() != '/') continue;
        const fs::path candidate = fs::path(folder) / name;
        std::error_code error;
        // The execute check alone would accept a folder, because folders carry that permission
        // too; hence the test for a regular file.
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

void runIfPresent(const std::string& program, const std::string& folder) {
    const std::string found = findOnPath(program);
    if (!found.empty()) platform::forms::launcher().startProgram(found, {folder});
}

} // namespace

std::string desktopExecLine(const std::string& programPath) {
    // Inside the quotes ", `, $ and \ take a backslash; the file's string rules then double every
    // backslash, and a literal % is written %%.
    std::string quoted = "\"";
    // Traced through: $ comes out as \\$, a single backslash as four, and % as %%, so /opt/a$b
    // gives "/opt/a\\$b" %f. The additions go in before the character itself, which is then
    // appended unchanged.
    for (const char c : programPath) {
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '\\') quoted += "\\\\\\";
        if (c == '%') quoted += '%';
        quoted += c;
    }
    // The %f stays outside the quotes and keeps its single %, since here it is the field code that
    // the desktop replaces with the file to open.
    return quoted + "\" %f";
}

void registerProjectFileType(const std::string& programPath) {
    const fs::path data = platform::dataHome();
    const fs::path mimeFolder = data / "mime";
    const fs::path applications = data / "applications";
    const std::string package =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                    "  <mime-type type=\"") +
        kProjectMimeType +
        "\">\n"
        "    <comment>VELDRA Projection Data File</comment>\n"
        "    <glob pattern=\"*.zok3\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    const std::string entry = std::string("[Desktop Entry]\n"
                                          "Type=Application\n"
                                          "Name=Veldra3\n"
                                          "Comment=VELDRA Projection Data File\n"
                                          "Exec=") +
                              desktopExecLine(programPath) +
                              "\n"
                              "MimeType=" +
                              kProjectMimeType +
                              ";\n"
                              "Terminal=false\n"
                              "Categories=Science;Engineering;\n";
    // Each cache is refreshed only once its own file is written, and a failure of the package does
    // not hold back the desktop entry.
    if (writeText(mimeFolder / "packages" / "veldra3-project.xml", package))
        runIfPresent("update-mime-database", mimeFolder.string());
    if (writeText(applications / "veldra3.desktop", entry))
        runIfPresent("update-desktop-database", applications.string());
}

} // namespace app
