// Signing and checking a release folder.
#include "updater/release_folder.h"

#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "updater/release_manifest.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"
#include "updater/version_list.h"

#include <optional>

namespace updater {

namespace {

// Adds the "/" only when it is lacking: "rel" and "rel/" both give "rel/name". An empty folder
// gives the bare name, which is relative to the working directory.
std::string inFolder(const std::string& folder, std::string_view name) {
    return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + std::string(name);
}

std::optional<std::string> readFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (platform::readWholeFile(path, bytes) != platform::FileRead::Ok) {
        error = path + " cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// Both functions below pass over this entry: it carries a version but stands for no file to be
// hashed.
bool isMain(const ListEntry& entry) {
    return platform::equalsNoCase(entry.name, kMainVersionName);
}

} // namespace

// Hashes the version list and then each file it names, and signs the resulting manifest text.
// Writing comes last, so a bad list, an unreadable file or a wrong key ends the call before the
// folder is touched.
bool signReleaseFolder(const std::string& folder, const std::string& privatePem, std::string& error) {
    const auto list = readFile(inFolder(folder, kVersionListName), error);
    if (!list) return false;
    // Only the parser sees the converted text. The digest and size below are taken from the bytes
    // as they lie on disk, since those are what verifyReleaseFolder reads back.
    const ParsedVersionList parsed = parseVersionList(platform::toUtf8(*list));
    if (parsed.error) {
        error = *parsed.error;
        return false;
    }
    Manifest manifest;
    // The list goes in first, so a list that names itself is caught by the duplicate test below.
    manifest.entries.push_back({sha256Hex(*list), static_cast<std::int64_t>(list->size()),
                                std::string(kVersionListName), std::string(kListManifestVersion)});
    for (const ListEntry& entry : parsed.entries) {
        if (isMain(entry)) continue;
        // Must precede readFile, as the name becomes part of a path there.
        if (!isSafeFileName(entry.name)) {
            error = "\"" + entry.name + "\" is not a plain file name";
            return false;
        }
        // parseManifest refuses an empty version and a repeated name, so a manifest with either
        // could be signed but never read back.
        if (entry.version.empty() || manifest.find(entry.name) != nullptr) {
            error = entry.name + " is listed twice or without a version";
            return false;
        }
        const auto bytes = readFile(inFolder(folder, entry.name), error);
        if (!bytes) return false;
        manifest.entries.push_back(
            {sha256Hex(*bytes), static_cast<std::int64_t>(bytes->size()), entry.name, entry.version});
    }
    const std::string text = manifestText(manifest);
    const std::optional<std::string> signature = signEd25519(text, privatePem);
    if (!signature) {
        error = "The key is not an Ed25519 private key";
        return false;
    }
    // The write call converts to true on failure, so the signature is not written when the
    // manifest failed. The line break added to the signature is trimmed again by base64Decode.
    if (platform::writeFileAtomically(inFolder(folder, kManifestName), text) ||
        platform::writeFileAtomically(inFolder(folder, kSignatureName), *signature + "\n")) {
        error = "The manifest could not be written into " + folder;
        return false;
    }
    return true;
}

// The signature is checked over the raw manifest text before that text is parsed, so no name from
// an unsigned manifest is used to open a file.
bool verifyReleaseFolder(const std::string& folder, const std::string& publicKeyBase64, std::string& error) {
    const auto text = readFile(inFolder(folder, kManifestName), error);
    // When the manifest could not be read, the signature is not tried, and the error still names
    // the manifest.
    const auto signature = text ? readFile(inFolder(folder, kSignatureName), error) : std::nullopt;
    if (!signature) return false;
    if (!verifyEd25519(*text, *signature, publicKeyBase64)) {
        error = "The signature does not hold for this key";
        return false;
    }
    const std::optional<Manifest> manifest = parseManifest(*text, error);
    if (!manifest) return false;
    for (const ManifestEntry& entry : manifest->entries) {
        const auto bytes = readFile(inFolder(folder, entry.name), error);
        if (!bytes) return false;
        // The size is compared first, which spares hashing a file of the wrong length.
        if (static_cast<std::int64_t>(bytes->size()) != entry.size || sha256Hex(*bytes) != entry.sha256) {
            error = entry.name + " differs from what was signed";
            return false;
        }
    }
    const auto list = readFile(inFolder(folder, kVersionListName), error);
    if (!list) return false;
    for (const ListEntry& entry : parseVersionList(platform::toUtf8(*list)).entries) {
        // Looks from the list to the manifest, the opposite way to the loop above: a file listed
        // as 1.3 but signed as 1.2, or not signed at all, fails here.
        const ManifestEntry* signedEntry = isMain(entry) ? nullptr : manifest->find(entry.name);
        if (!isMain(entry) && (signedEntry == nullptr || signedEntry->version != entry.version)) {
            error = entry.name + " is not signed with version " + entry.version;
            return false;
        }
    }
    return true;
}

} // namespace updater
