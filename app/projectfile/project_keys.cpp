// Section and key names of project files.
#include "app/projectfile/project_keys.h"

#include "platform/base/text.h"

namespace gFileHandle {
namespace {

std::string twoDigits(int n) {
    return n < 10 && n >= 0 ? "0" + std::to_string(n) : std::to_string(n);
}

} // namespace

bool isCaseSection(std::string_view name, int& caseNo) {
    const std::size_t underscore = name.find('_');
    if (underscore == 0 || underscore == std::string_view::npos || underscore > 9) return false;
    const std::string_view number = name.substr(0, underscore);
    // Only the spelling the writer uses: "01_PROJECT" is nobody's section.
    if (number.front() == '0') return false;
    int n = 0;
    for (const char ch : number) {
        if (ch < '0' || ch > '9') return false;
        n = n * 10 + (ch - '0');
    }
    const std::string_view suffix = name.substr(underscore);
    for (const std::string_view known :
         {kProjectSuffix, kUnitSuffix, kFeedSuffix, kScaleSuffix, kSystemSuffix})
        if (platform::equalsNoCase(suffix, known)) {
            caseNo = n;
            return true;
        }
    return false;
}

std::string key(std::string_view prefix, int a) {
    return std::string(prefix) + twoDigits(a);
}

std::string key(std::string_view prefix, int a, int b) {
    return key(prefix, a) + twoDigits(b);
}

std::string key(std::string_view prefix, int a, int b, int c) {
    return key(prefix, a, b) + twoDigits(c);
}

} // namespace gFileHandle
