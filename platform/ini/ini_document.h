// An INI file held as its lines, for rewriting: a key is replaced in place or added where a reader
// expects it, and every other line (comments, unknown keys and sections, junk) comes back unchanged.
#pragma once

#include "platform/base/legacy_code_page.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decodes file bytes to UTF-8 text: drops a UTF-8 byte-order mark, and reads a file that is not valid
// UTF-8 in the legacy code page (files written by older versions; Windows-1252 unless the caller knows
// the file's language). Returns a view of `bytes` when no conversion is needed, else of `scratch`.
std::string_view decodeIniBytes(std::string_view bytes, std::string& scratch,
                                bool* hadByteOrderMark = nullptr,
                                LegacyCodePage legacyPage = LegacyCodePage::Windows1252);

class IniDocument {
public:
    IniDocument() = default;

    // Accepts LF, CR LF and lone CR line ends (as the key lookup splits lines), a byte-order mark and
    // legacy Windows-1252 text.
    static IniDocument fromBytes(std::string_view bytes);

    // Always UTF-8, so a legacy file is converted by its first rewrite. Lines end as the file's first
    // line ended (CR LF files stay CR LF, everything else and new files get LF); a byte-order mark the
    // file had is kept. The last line always gets a line end.
    std::string toBytes() const;

    // First matching section, first matching key, names compared ignoring case.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // Replaces the value of the first matching key of the first matching section in place, keeping the
    // spelling of its name and the text before the value; adds a missing key after the last key of its
    // section (before the blank lines and comments that end it) and a missing section at the end of the
    // file. Names and value are taken as they are: the callers check them. Returns whether anything
    // changed.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    // Section names in file order (duplicates included), and the entries of the first matching section.
    std::vector<std::string_view> sectionNames() const;
    std::vector<std::pair<std::string_view, std::string_view>> entries(std::string_view section) const;

    // Removes every section (header and its lines) whose name passes the test; returns how many.
    int removeSections(const std::function<bool(std::string_view name)>& remove);

    bool usesCrLf() const { return crLf_; }

private:
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t header) const;

    std::vector<std::string> lines_;
    bool crLf_ = false;
    bool byteOrderMark_ = false;
};

} // namespace platform
