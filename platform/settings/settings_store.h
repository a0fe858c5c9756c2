// The per-user settings store: string values addressed by key path and name (letter case ignored), kept
// in one INI-style file shared by the design program and the updater. Nothing is cached: every read sees
// the file as it is now, and every write is a locked read-modify-write followed by an atomic replace, so
// two processes writing at once lose nothing.
//
// File layout: one section per key, named by its key path ("[HKCU\Software\TORVAK\VELDRA v3\Settings]"),
// one "name=value" line per value; the default value of a key has the empty name ("=value"). Values are
// escaped (store_codec.h) so that any text, line breaks included, reads back exactly.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class StoreStatus {
    Ok,
    BadPath,    // unknown root, or a key part holding "]", a line break or NUL
    BadName,    // a value name holding "=", a line break or NUL, starting with "[" or ";", with blanks at its
                // ends
    NotFound,   // deleteKey: no such key
    Busy,       // another writer held the store's lock too long
    ReadFailed, // the store file exists but cannot be read; it is left alone
    WriteFailed, // the folder, the lock file or the new content could not be written; nothing changed
};

std::string_view storeStatusText(StoreStatus status);

class SettingsStore {
public:
    // The store kept in the given file; its folder is created by the first write.
    explicit SettingsStore(std::filesystem::path file);
    // The user's store: $XDG_CONFIG_HOME/veldra3/settings.ini (~/.config when the variable is unset).
    static std::filesystem::path defaultFile();
    static SettingsStore forCurrentUser() { return SettingsStore(defaultFile()); }

    const std::filesystem::path& file() const { return file_; }

    // "" when the value, its key or the file is missing or cannot be read, or the path is invalid.
    std::string read(std::string_view keyPath, std::string_view name) const;
    // Creates missing keys on the way.
    [[nodiscard]] StoreStatus write(std::string_view keyPath, std::string_view name, std::string_view value);

    // The same by full value path ("HKCU\Software\X\First"; a trailing "\" names the default value).
    std::string readPath(std::string_view fullValuePath) const;
    [[nodiscard]] StoreStatus writePath(std::string_view fullValuePath, std::string_view value);

    // Deletes the key with all its values and subkeys.
    [[nodiscard]] StoreStatus deleteKey(std::string_view keyPath);

    // Value names of the key (file order), and the names of its direct subkeys (first spelling seen).
    std::vector<std::string> valueNames(std::string_view keyPath) const;
    std::vector<std::string> subkeyNames(std::string_view keyPath) const;

private:
    std::filesystem::path file_;
};

} // namespace platform
