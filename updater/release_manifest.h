// The release manifest that the publisher signs: one line per file of the release, the version list
// included, as "SHA256<TAB>SIZE<TAB>NAME<TAB>VERSION". The updater installs or runs only files that it
// lists with the version the version list gives; the version list itself is listed with VERSION "-".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

inline constexpr std::string_view kListManifestVersion = "-";
// Neither the manifest nor its signature is ever larger; a server that sends more is refused.
inline constexpr std::int64_t kManifestSizeCap = 1 << 20;
inline constexpr std::int64_t kSignatureSizeCap = 1024;

struct ManifestEntry {
    std::string sha256; // 64 lower-case hexadecimal digits
    std::int64_t size = 0;
    std::string name;
    std::string version;
    bool operator==(const ManifestEntry&) const = default;
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    // The entry of exactly this name; null when none.
    const ManifestEntry* find(std::string_view name) const;
};

// nullopt (with the reason in `error`) when any line is malformed or a name is listed twice: a manifest is
// the publisher's own output, so anything odd in it means it is not the publisher's.
std::optional<Manifest> parseManifest(std::string_view text, std::string& error);
std::string manifestText(const Manifest& manifest);

} // namespace updater
