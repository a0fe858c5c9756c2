// Where the updater fetches from and whose signature it trusts. Both are settings of the program's own
// key with built-in defaults, so that a site can point the updater at its own mirror, and a publisher
// that changes its key can say so, without a new build.
#pragma once

#include "updater/http_transfer.h"

#include <string>

namespace updater {

// The update server (scheme and host, an optional port); the base address adds "/zok_up/VELDRA/".
inline constexpr std::string_view kServerSetting = "UpdateServer";
inline constexpr std::string_view kDefaultServer = "https://update.torvak.example";
// The publisher's Ed25519 public key, base64 of its 32 bytes. The built-in value is a stand-in whose
// private key was never kept: until the publisher's own key is set here (or in the setting), no update
// verifies and nothing is installed.
inline constexpr std::string_view kPublicKeySetting = "UpdatePublicKey";
inline constexpr std::string_view kDefaultPublicKey = "N4ta8rS6U4LTusO4N0pu+Ib8JcFHRlwQU9SLEtlDS8w=";

struct UpdaterConfig {
    std::string baseAddress; // ends with "/"
    std::string publicKey;
    TransferLimits limits;
};

// From Settings\UpdateServer and Settings\UpdatePublicKey; a missing value takes its default.
UpdaterConfig readUpdaterConfig();
// The base address of a server setting: blanks and trailing "/" dropped, then "/zok_up/VELDRA/".
std::string baseAddressOf(std::string_view server);

} // namespace updater
