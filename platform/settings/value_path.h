// Addressing in the settings store: key paths such as "HKCU\Software\TORVAK\VELDRA v3\Settings" and full
// value paths such as "HKCU\Software\TORVAK\VELDRA v3\Settings\First", as the program has always named
// its settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ValuePath {
    std::string root; // short root name: "HKCU", "HKCR", "HKLM", "HKU" or "HKCC"
    std::string key;  // key below the root, parts joined by "\"; empty for a value of the root itself
    std::string name; // value name; empty for the key's default (unnamed) value

    std::string keyPath() const { return key.empty() ? root : root + "\\" + key; }
};

// Canonical form of a key path: the root in its short form ("HKEY_CURRENT_USER" -> "HKCU", any letter
// case), empty parts and surrounding blanks dropped. nullopt for an unknown root or a part holding "]",
// a line break or NUL, or text that is not UTF-8.
std::optional<std::string> normaliseKeyPath(std::string_view keyPath);

// Splits a full value path at its last "\": "HKCU\Software\X\First" names the value "First" of the key
// "HKCU\Software\X"; "HKCU\Software\X\" names that key's default value. nullopt when the key part is not
// a valid key path or there is no "\" at all.
std::optional<ValuePath> splitValuePath(std::string_view fullPath);

// True when `path` is `key` itself or lies below it (both canonical; letter case ignored).
bool isSameOrBelowKey(std::string_view path, std::string_view key);

} // namespace platform
