// Starting things outside the program: a file or folder in the desktop's viewer, a web page, or a
// program by its absolute path with arguments handed over one by one (never through a shell). The
// checks live here so that every implementation refuses the same requests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

enum class LaunchResult : std::uint8_t {
    Started,
    Refused, // the request itself is not acceptable (not a web address, relative program path, ...)
    Failed,  // acceptable, but the desktop could not start it
};

// An http or https address with a host and no blanks or control characters.
bool isWebUrl(std::string_view url);

class Launcher {
public:
    virtual ~Launcher() = default;

    // An existing file or folder, opened by the desktop's viewer for it.
    LaunchResult openPath(const std::string& path);
    // A web address (http or https only; anything else is refused).
    LaunchResult openUrl(const std::string& url);
    // An executable file given by its absolute path; each argument reaches the program as it is.
    LaunchResult startProgram(const std::string& absolutePath, const std::vector<std::string>& arguments);

protected:
    virtual LaunchResult launchPath(const std::string& path) = 0;
    virtual LaunchResult launchUrl(const std::string& url) = 0;
    virtual LaunchResult launchProgram(const std::string& absolutePath,
                                       const std::vector<std::string>& arguments) = 0;
};

} // namespace platform::forms
