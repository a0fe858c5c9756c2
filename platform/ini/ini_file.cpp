// Key reads and writes on INI files.
#include "platform/ini/ini_file.h"

#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "platform/ini/file_lock.h"
#include "platform/ini/ini_line.h"
#include "platform/ini/ini_numbers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Reads and writes single keys of INI files. A read loads the whole file into per-thread buffers
// and scans the decoded text directly, without building an IniDocument. A write checks the names
// and the value, makes sure of the folder, takes the file's lock, loads the document, changes it
// and replaces the file. That order matters: the lock file lives in the same folder, and a load
// made before the lock could miss another writer's change.
bool hasLineBreakOrNul(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; a view made from the literal alone would
    // stop before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Language files are read key by key while a window loads; the buffers stay with the thread so that a
// read costs no allocation once they have grown. A rare huge file does not pin its memory.
constexpr std::size_t kKeepBufferBytes = std::size_t{1} << 20;

void releaseIfHuge(std::string& buffer) {
    // Swapping with an empty string gives the memory back; clear() would usually keep the
    // capacity.
    if (buffer.capacity() > kKeepBufferBytes) std::string().swap(buffer);
}

IniStatus ensureFolder(const fs::path& file, CreateFolder createFolder) {
    const fs::path folder = file.parent_path();
    // A bare file name has no parent path and lies in the current directory, so there is nothing
    // to create.
    if (folder.empty()) return IniStatus::Ok;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return IniStatus::Ok;
    if (createFolder == CreateFolder::No) return IniStatus::NoFolder;
    fs::create_directories(folder, ec);
    // Judged by whether the folder is there now, since create_directories also returns false when
    // another process has just made it.
    if (ec || !fs::is_directory(folder, ec)) return IniStatus::FolderFailed;
    return IniStatus::Ok;
}

} // namespace

std::string_view iniStatusText(IniStatus status) {
    switch (status) {
    case IniStatus::Ok:
        return "Written";
    case IniStatus::BadSection:
        return "The section name is empty or holds \"]\", a line break or an invalid character";
    case IniStatus::BadKey:
        return "The key name is empty, holds \"=\", a line break or an invalid character, or starts with "
               "\"[\" or \";\"";
    case IniStatus::BadValue:
        return "The value holds a line break or an invalid character";
    case IniStatus::NoFolder:
        return "The folder of the file does not exist";
    case IniStatus::FolderFailed:
        return "The folder of the file could not be created";
    case IniStatus::ReadFailed:
        return "The file exists but could not be read";
    case IniStatus::WriteFailed:
        return "The file could not be written";
    case IniStatus::Busy:
        return "The file is locked by another program";
    }
    return "Unknown status";
}

// parseIniLine ends a name at the first "]", so a section "a]b" would be read back as "a".
IniStatus checkIniSection(std::string_view section) {
    if (section.empty() || section.find(']') != std::string_view::npos || hasLineBreakOrNul(section) ||
        !isValidUtf8(section))
        return IniStatus::BadSection;
    return IniStatus::Ok;
}

// Each refused form would be read back as something else: key "a=b" with value 1 gives "a=b=1",
// which is key "a" with value "b=1". Only the very first character is tested for "[" and ";", so
// the name must be trimmed beforehand, as writeIniKey does.
IniStatus checkIniKey(std::string_view key) {
    if (key.empty() || key.front() == '[' || key.front() == ';' || key.find('=') != std::string_view::npos ||
        hasLineBreakOrNul(key) || !isValidUtf8(key))
        return IniStatus::BadKey;
    return IniStatus::Ok;
}

// "=" and ";" are allowed, because a line is split at its first "=" and the rest is all value.
IniStatus checkIniValue(std::string_view value) {
    // A value that is not UTF-8 would make the whole file read as Windows-1252 and garble its other text.
    if (hasLineBreakOrNul(value) || !isValidUtf8(value)) return IniStatus::BadValue;
    return IniStatus::Ok;
}

std::optional<std::string> readIniRaw(const fs::path& file, std::string_view section, std::string_view key,
                                      LegacyCodePage legacyPage) {
    thread_local std::string bytes;
    thread_local std::string converted;
    std::optional<std::string> result;
    if (readWholeFile(file, bytes) == FileRead::Ok) {
        // The value found is a view into one of the two thread buffers, so it is copied into
        // `result` before they may be released below.
        if (auto found = findIniValue(decodeIniBytes(bytes, converted, nullptr, legacyPage), section, key))
            result.emplace(*found);
    }
    releaseIfHuge(bytes);
    releaseIfHuge(converted);
    return result;
}

// A missing file or key looks the same as an empty value here; readIniRaw tells them apart.
std::string readIniNormalised(const fs::path& file, std::string_view section, std::string_view key,
                              const NumberLocale& locale, LegacyCodePage legacyPage) {
    const std::optional<std::string> stored = readIniRaw(file, section, key, legacyPage);
    return stored ? normaliseIniValue(*stored, locale) : std::string();
}

IniLoad loadIniDocument(const fs::path& file, IniDocument& document) {
    std::string bytes;
    switch (readWholeFile(file, bytes)) {
    case FileRead::Ok:
        document = IniDocument::fromBytes(bytes);
        return IniLoad::Loaded;
    case FileRead::Missing:
        // Drops whatever `document` held, so that a first write starts from an empty file.
        document = IniDocument();
        return IniLoad::Missing;
    case FileRead::NotRegular:
    case FileRead::Failed:
        break;
    }
    // `document` is left as it was and must not be saved: that would replace a file which merely
    // could not be read.
    return IniLoad::Failed;
}

IniStatus saveIniDocument(const fs::path& file, const IniDocument& document, CreateFolder createFolder) {
    if (IniStatus s = ensureFolder(file, createFolder); s != IniStatus::Ok) return s;
    // An error_code converts to true when it holds an error, hence WriteFailed comes first.
    return writeFileAtomically(file, document.toBytes()) ? IniStatus::WriteFailed : IniStatus::Ok;
}

IniStatus writeIniKey(const fs::path& file, std::string_view section, std::string_view key,
                      std::string_view value, CreateFolder createFolder) {
    // Trimmed before the checks, so that a name of blanks alone is refused as empty.
    section = trimBlanks(section);
    const std::string upperKey = toUpper(trimBlanks(key));
    if (IniStatus s = checkIniSection(section); s != IniStatus::Ok) return s;
    if (IniStatus s = checkIniKey(upperKey); s != IniStatus::Ok) return s;
    if (IniStatus s = checkIniValue(value); s != IniStatus::Ok) return s;

    // Must precede the lock: in a missing folder the lock file could not be created, and the
    // caller would get WriteFailed instead of NoFolder.
    if (IniStatus s = ensureFolder(file, createFolder); s != IniStatus::Ok) return s;
    // Read under the settings store's lock, so that what another writer stored just before is kept.
    const ExclusiveFileLock lock(file);
    if (!lock.locked()) return lock.opened() ? IniStatus::Busy : IniStatus::WriteFailed;
    IniDocument document;
    const IniLoad load = loadIniDocument(file, document);
    if (load == IniLoad::Failed) return IniStatus::ReadFailed;
    // A legacy Windows-1252 file is written back as UTF-8 by this rewrite; an unchanged value leaves the
    // file as it is.
    if (!document.set(section, upperKey, value) && load == IniLoad::Loaded) return IniStatus::Ok;
    // The lock is held until this returns, so the next writer loads the finished file.
    return saveIniDocument(file, document, createFolder);
}

} // namespace platform
