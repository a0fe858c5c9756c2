// Parsing and comparing settings-store key paths.
#include "platform/settings/value_path.h"

#include "platform/base/text.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Brings key paths to one spelling and splits value paths into root, key and name. A root may
// match either column of this table, and the short name is what goes into the result. Splitting
// normalises the key part first, so both entry points accept the same keys. The comparison does no
// normalising and relies on its callers for that.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kRoots{{
    {"HKCU", "HKEY_CURRENT_USER"},
    {"HKCR", "HKEY_CLASSES_ROOT"},
    {"HKLM", "HKEY_LOCAL_MACHINE"},
    {"HKU", "HKEY_USERS"},
    {"HKCC", "HKEY_CURRENT_CONFIG"},
}};

std::optional<std::string_view> shortRoot(std::string_view root) {
    for (const auto& [shortName, longName] : kRoots)
        if (equalsNoCase(root, shortName) || equalsNoCase(root, longName)) return shortName;
    return std::nullopt;
}

bool validPart(std::string_view part) {
    // The length 4 is passed because the set ends in NUL, where a plain literal would be cut off.
    return part.find_first_of(std::string_view("]\r\n\0", 4)) == std::string_view::npos && isValidUtf8(part);
}

} // namespace

std::optional<std::string> normaliseKeyPath(std::string_view keyPath) {
    keyPath = trimBlanks(keyPath);
    std::string result;
    bool first = true;
    std::size_t pos = 0;
    while (pos <= keyPath.size()) {
        std::size_t end = keyPath.find('\\', pos);
        if (end == std::string_view::npos) end = keyPath.size();
        const std::string_view part = keyPath.substr(pos, end - pos);
        // After the last part this lies one past the size, which ends the loop.
        pos = end + 1;
        if (part.empty()) continue;
        if (first) {
            const auto root = shortRoot(part);
            if (!root) return std::nullopt;
            result = *root;
            first = false;
            continue;
        }
        if (!validPart(part)) return std::nullopt;
        result.append("\\").append(part);
    }
    if (first) return std::nullopt;
    // A section name loses blanks at its ends when read back, so the stored form must not have them.
    return std::string(trimBlanks(result));
}

std::optional<ValuePath> splitValuePath(std::string_view fullPath) {
    const std::size_t slash = fullPath.rfind('\\');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto keyPath = normaliseKeyPath(fullPath.substr(0, slash));
    if (!keyPath) return std::nullopt;
    ValuePath path;
    const std::size_t rootEnd = keyPath->find('\\');
    // For a bare root rootEnd is npos, so substr takes the whole text and the key stays empty.
    path.root = keyPath->substr(0, rootEnd);
    if (rootEnd != std::string::npos) path.key = keyPath->substr(rootEnd + 1);
    path.name = fullPath.substr(slash + 1);
    return path;
}

bool isSameOrBelowKey(std::string_view path, std::string_view key) {
    if (path.size() < key.size() || !equalsNoCase(path.substr(0, key.size()), key)) return false;
    // The next character must be a backslash, so HKCU\Software2 does not count as lying below
    // HKCU\Software.
    return path.size() == key.size() || path[key.size()] == '\\';
}

} // namespace platform
