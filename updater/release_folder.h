// The publisher's side of a release: the manifest and its signature for a folder that holds the version
// list and every file it lists, and the check of such a folder, as the updater will check it.
#pragma once

#include <string>

namespace updater {

// Writes veldra3ver.manifest and veldra3ver.manifest.sig into the folder. Every file the version list
// names (MainVersion aside) must be a plain file name and lie in the folder. False, with the reason in
// `error` and nothing written, otherwise.
bool signReleaseFolder(const std::string& folder, const std::string& privatePem, std::string& error);

// True when the signature holds for the key and every file of the manifest is in the folder with its size
// and digest, and every listed file is in the manifest with the listed version.
bool verifyReleaseFolder(const std::string& folder, const std::string& publicKeyBase64, std::string& error);

} // namespace updater
