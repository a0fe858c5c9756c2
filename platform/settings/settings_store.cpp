// The settings store on top of the INI document and the atomic file replace.
#include "platform/settings/settings_store.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "platform/ini/file_lock.h"
#include "platform/ini/ini_document.h"
#include "platform/ini/ini_file.h"
#include "platform/settings/store_codec.h"
#include "platform/settings/value_path.h"

#include <optional>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Names with blanks at either end are refused, not trimmed, so " size" is an error and never
// quietly becomes "size".
bool validName(std::string_view name) {
    if (name.empty()) return true; // the key's default value
    if (name != trimBlanks(name)) return false;
    return checkIniKey(name) == IniStatus::Ok;
}

// Only a failed load gives nullopt; any other outcome yields a document, possibly an empty one.
std::optional<IniDocument> loadDocument(const fs::path& file) {
    IniDocument document;
    if (loadIniDocument(file, document) == IniLoad::Failed) return std::nullopt;
    return document;
}

// Runs one change of the store under its lock. `change(document, changed)` edits the document and says
// whether it changed it; a status other than Ok is returned without writing.
template <typename Change> StoreStatus modifyStore(const fs::path& file, Change&& change) {
    std::error_code ec;
    const fs::path folder = file.parent_path();
    // The error code is not examined here: if the folder is still missing, opening the lock fails
    // and WriteFailed is returned.
    if (!folder.empty()) fs::create_directories(folder, ec);
    const ExclusiveFileLock lock(file);
    // A lock that opened but was not gained is held elsewhere, hence Busy; one that could not be
    // opened means the place is not writable.
    if (!lock.locked()) return lock.opened() ? StoreStatus::Busy : StoreStatus::WriteFailed;
    // The content is read under the lock, so what another writer stored just before is kept.
    IniDocument document;
    const IniLoad load = loadIniDocument(file, document);
    if (load == IniLoad::Failed) return StoreStatus::ReadFailed;
    bool changed = false;
    const StoreStatus status = change(document, changed);
    // A refused change leaves the file alone, and so does one that alters nothing in a file that
    // was loaded. Without a loaded file, the document is written even if unchanged.
    if (status != StoreStatus::Ok || (!changed && load == IniLoad::Loaded)) return status;
    // A result that tests true is an error here, hence the reversed look of the two outcomes.
    return writeFileAtomically(file, document.toBytes()) ? StoreStatus::WriteFailed : StoreStatus::Ok;
}

} // namespace

std::string_view storeStatusText(StoreStatus status) {
    switch (status) {
    case StoreStatus::Ok:
        return "Stored";
    case StoreStatus::BadPath:
        return "The key path is not valid";
    case StoreStatus::BadName:
        return "The value name is not valid";
    case StoreStatus::NotFound:
        return "The key does not exist";
    case StoreStatus::Busy:
        return "The settings are locked by another program";
    case StoreStatus::ReadFailed:
        return "The settings file could not be read";
    case StoreStatus::WriteFailed:
        return "The settings file could not be written";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown status";
}

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {}

fs::path SettingsStore::defaultFile() {
    return fs::path(configHome()) / "veldra3" / "settings.ini";
}

// A bad path, a bad name and a missing value all give an empty string, so callers can't tell them
// from a stored empty value. No lock is taken for reading.
std::string SettingsStore::read(std::string_view keyPath, std::string_view name) const {
    const auto key = normaliseKeyPath(keyPath);
    if (!key || !validName(name)) return {};
    const std::optional<std::string> stored = readIniRaw(file_, *key, name);
    return stored ? decodeStoreValue(*stored) : std::string();
}

// Path and name are checked and the value encoded before the lock is requested, so bad input never
// waits or touches the file.
StoreStatus SettingsStore::write(std::string_view keyPath, std::string_view name, std::string_view value) {
    const auto key = normaliseKeyPath(keyPath);
    if (!key) return StoreStatus::BadPath;
    if (!validName(name)) return StoreStatus::BadName;
    const std::string encoded = encodeStoreValue(value);
    return modifyStore(file_, [&](IniDocument& document, bool& changed) {
        // The result of set decides whether modifyStore rewrites the file.
        changed = document.set(*key, name, encoded);
        return StoreStatus::Ok;
    });
}

std::string SettingsStore::readPath(std::string_view fullValuePath) const {
    const auto path = splitValuePath(fullValuePath);
    return path ? read(path->keyPath(), path->name) : std::string();
}

// A path that can't be split is reported as BadPath; the other checks are left to write.
StoreStatus SettingsStore::writePath(std::string_view fullValuePath, std::string_view value) {
    const auto path = splitValuePath(fullValuePath);
    return path ? write(path->keyPath(), path->name, value) : StoreStatus::BadPath;
}

// Removes the key together with everything below it.
StoreStatus SettingsStore::deleteKey(std::string_view keyPath) {
    const auto key = normaliseKeyPath(keyPath);
    if (!key) return StoreStatus::BadPath;
    return modifyStore(file_, [&](IniDocument& document, bool& changed) {
        changed = document.removeSections(
                      [&](std::string_view section) { return isSameOrBelowKey(section, *key); }) > 0;
        // NotFound makes modifyStore return before writing.
        return changed ? StoreStatus::Ok : StoreStatus::NotFound;
    });
}

// A bad path or a failed load gives an empty list, the same as a key without values. Names are
// copied, since the document ends with this call.
std::vector<std::string> SettingsStore::valueNames(std::string_view keyPath) const {
    std::vector<std::string> names;
    const auto key = normaliseKeyPath(keyPath);
    const auto document = key ? loadDocument(file_) : std::nullopt;
    if (!document) return names;
    for (const auto& [name, value] : document->entries(*key))
        names.emplace_back(name);
    return names;
}

// Lists direct children only, including those known just from deeper sections. For the key App,
// the sections App\Window and App\window\Main give the single name Window: case is ignored and the
// first spelling is kept.
std::vector<std::string> SettingsStore::subkeyNames(std::string_view keyPath) const {
    std::vector<std::string> names;
    const auto key = normaliseKeyPath(keyPath);
    const auto document = key ? loadDocument(file_) : std::nullopt;
    if (!document) return names;
    for (std::string_view section : document->sectionNames()) {
        // The length test drops the key's own section and ensures there is a separator to skip in
        // the next step.
        if (section.size() <= key->size() || !isSameOrBelowKey(section, *key)) continue;
        std::string_view child = section.substr(key->size() + 1);
        // Without a further backslash, find gives npos and the whole remainder is kept.
        child = child.substr(0, child.find('\\'));
        if (child.empty()) continue;
        bool seen = false;
        for (const std::string& name : names)
            seen = seen || equalsNoCase(name, child);
        if (!seen) names.emplace_back(child);
    }
    return names;
}

} // namespace platform
