// INI keys, settings-store values and path checks on the platform layer.
#include "app/frame/gIni.h"

#include "app/frame/frame_globals.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/ini/ini_numbers.h"
#include "platform/settings/settings_store.h"

#include <system_error>

namespace gIni {
namespace {

std::filesystem::path& settingsFileOverride() {
    static std::filesystem::path file;
    return file;
}

// Older versions wrote each language file in its language's code page; every other file they wrote in
// Windows-1252. A file that is valid UTF-8 is read as such whatever its name.
platform::LegacyCodePage legacyCodePageOf(const std::filesystem::path& file) {
    using platform::LegacyCodePage;
    if (!platform::equalsNoCase(file.extension().string(), ".ini")) return LegacyCodePage::Windows1252;
    const std::string language = file.stem().string();
    if (platform::equalsNoCase(language, "Korean")) return LegacyCodePage::Korean949;
    if (platform::equalsNoCase(language, "Chinese")) return LegacyCodePage::Chinese936;
    if (platform::equalsNoCase(language, "Japanese")) return LegacyCodePage::Japanese932;
    return LegacyCodePage::Windows1252;
}

} // namespace

std::filesystem::path settingsFile() {
    const auto& given = settingsFileOverride();
    return given.empty() ? platform::SettingsStore::defaultFile() : given;
}

void setSettingsFileForTests(const std::filesystem::path& file) {
    settingsFileOverride() = file;
}

std::string mReadIni(std::string_view section, std::string_view key, const std::string& file) {
    if (file.empty()) return {};
    const std::filesystem::path path = platform::resolvePath(file);
    return platform::readIniNormalised(path, section, platform::toUpper(key), platform::currentLocale(),
                                       legacyCodePageOf(path));
}

platform::IniStatus mWriteIni(std::string_view section, std::string_view key, std::string_view value,
                              const std::string& file) {
    const std::string stored = platform::fileFormOfNumber(value, gstrDecimalSep, gstrThousandSep);
    return platform::writeIniKey(platform::resolvePath(file), section, platform::toUpper(key), stored);
}

std::string mRegRead(std::string_view path) {
    return platform::SettingsStore(settingsFile()).readPath(path);
}

bool mRegWrite(std::string_view path, std::string_view value) {
    platform::SettingsStore store(settingsFile());
    return store.writePath(path, value) == platform::StoreStatus::Ok;
}

bool mCheckPath(std::string_view path, int mode) {
    std::error_code error;
    switch (mode) {
    case 0:
        return !path.empty() && std::filesystem::is_regular_file(platform::resolvePath(path), error);
    case 1:
        if (path.empty()) return false;
        if (std::filesystem::is_directory(platform::resolvePath(path), error)) return true;
        return platform::makeDirs(path);
    case 2: {
        // The drive of a path is its root folder here; a relative path names no drive.
        const std::filesystem::path root = std::filesystem::path(std::string(path)).root_path();
        return !root.empty() && std::filesystem::is_directory(root, error);
    }
    default:
        return false;
    }
}

} // namespace gIni
