// Section and key names of project files.
#include "app/projectfile/project_keys.h"

#include "platform/base/text.h"

#include <algorithm>

namespace gFileHandle {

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

KeyName::KeyName(std::string_view prefix) {
    size_ = std::min(prefix.size(), sizeof(text_) - 7);
    prefix.copy(text_, size_);
}

KeyName& KeyName::digit(int n) {
    if (size_ < sizeof(text_)) text_[size_++] = static_cast<char>('0' + n % 10);
    return *this;
}

KeyName& KeyName::two(int n) {
    return digit(n / 10).digit(n);
}

} // namespace gFileHandle
