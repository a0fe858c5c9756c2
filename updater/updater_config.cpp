// The updater's settings.
#include "updater/updater_config.h"

#include "app/frame/gIni.h"
#include "platform/base/text.h"
#include "updater/modMain.h"
#include "updater/updater_paths.h"

namespace updater {

namespace {

// Builds the updater's settings from two stored values, where a text that is empty or only blanks
// gives way to its built-in default before the base address is formed.
std::string settingOr(std::string_view name, std::string_view fallback) {
    const std::string stored(platform::trimBlanks(gIni::mRegRead(modMain::settingsValue(name))));
    return stored.empty() ? std::string(fallback) : stored;
}

} // namespace

std::string baseAddressOf(std::string_view server) {
    std::string_view trimmed = platform::trimBlanks(server);
    // Every trailing slash must go because kServerFolder brings its own: "host//" becomes
    // "host/zok_up/VELDRA/", and an empty server leaves just the folder.
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    return std::string(trimmed) + std::string(kServerFolder);
}

UpdaterConfig readUpdaterConfig() {
    UpdaterConfig config;
    config.baseAddress = baseAddressOf(settingOr(kServerSetting, kDefaultServer));
    config.publicKey = settingOr(kPublicKeySetting, kDefaultPublicKey);
    return config;
}

} // namespace updater
