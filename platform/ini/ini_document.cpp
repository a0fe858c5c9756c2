// Parsing, editing and writing back an INI file line by line.
#include "platform/ini/ini_document.h"

#include "platform/base/text.h"
#include "platform/ini/ini_line.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Keeps INI text as lines without their line ends, so that an edit touches one line and the others
// keep their text. fromBytes decodes and splits the bytes; toBytes joins the lines again with one
// kind of line end. No parsed form is stored: lookups and edits parse the lines anew, so no index
// has to follow lines_. The views that value, sectionNames and entries return point into lines_
// and must not be used after an edit.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlankLine(std::string_view line) {
    return trimBlanks(line).empty();
}

// Language files are read whole for every key, and most of their text is ASCII: skip that eight bytes
// at a time before the full UTF-8 check.
std::size_t asciiPrefixLength(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        // The mask tests the top bit of all eight bytes at once, whatever the byte order.
        if (word & 0x8080808080808080ULL) break;
    }
    // Finds the exact spot in the word that stopped the loop, and covers a tail under eight bytes:
    // with 10 ASCII bytes in a 12-byte text, i goes from 8 to 10 here.
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

std::string_view decodeIniBytes(std::string_view bytes, std::string& scratch, bool* hadByteOrderMark,
                                LegacyCodePage legacyPage) {
    const bool bom = bytes.starts_with(kByteOrderMark);
    if (hadByteOrderMark) *hadByteOrderMark = bom;
    if (bom) bytes.remove_prefix(kByteOrderMark.size());
    // An ASCII byte is never part of a longer UTF-8 sequence, so checking from the first other
    // byte is enough. On failure the whole text is converted, not just the rest.
    if (isValidUtf8(bytes.substr(asciiPrefixLength(bytes)))) return bytes;
    scratch = legacyToUtf8(bytes, legacyPage);
    return scratch;
}

IniDocument IniDocument::fromBytes(std::string_view bytes) {
    IniDocument doc;
    std::string scratch;
    const std::string_view text = decodeIniBytes(bytes, scratch, &doc.byteOrderMark_);
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        bool crLf = false;
        const std::size_t start = pos;
        // Copied into a string of its own, so the document outlives both `bytes` and the local
        // scratch.
        doc.lines_.emplace_back(nextIniLine(text, pos, &crLf));
        // The file's first line end decides how the rewrite ends its lines.
        if (first && start + doc.lines_.back().size() < text.size()) {
            // Not reached for a line that has no end: a file holding just "a=1" gives 0 + 3 = 3,
            // the text size, and keeps the LF default.
            doc.crLf_ = crLf;
            first = false;
        }
    }
    return doc;
}

std::string IniDocument::toBytes() const {
    const std::string_view eol = crLf_ ? "\r\n" : "\n";
    std::size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    for (const std::string& line : lines_)
        size += line.size() + eol.size();
    std::string bytes;
    bytes.reserve(size);
    if (byteOrderMark_) bytes += kByteOrderMark;
    for (const std::string& line : lines_) {
        bytes += line;
        bytes += eol;
    }
    return bytes;
}

std::optional<std::size_t> IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const IniLine line = parseIniLine(lines_[i]);
        if (line.kind == IniLine::Kind::Section && equalsNoCase(line.name, section)) return i;
    }
    return std::nullopt;
}

// `header` must be the index of a section line. The result is one past the section's last line, so
// lines_.size() for the last section.
std::size_t IniDocument::sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && parseIniLine(lines_[i]).kind != IniLine::Kind::Section)
        ++i;
    return i;
}

// A line "key=" gives an empty view, not nullopt, so an empty value differs from a missing key.
std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const {
    const auto header = findSection(section);
    if (!header) return std::nullopt;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const IniLine line = parseIniLine(lines_[i]);
        if (line.kind == IniLine::Kind::Entry && equalsNoCase(line.name, key))
            return unquoteIniValue(line.value);
    }
    return std::nullopt;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view plainValue) {
    const std::string stored = quoteIniValue(plainValue);
    const std::string_view value = stored;
    std::string newLine;
    newLine.reserve(key.size() + 1 + value.size());
    newLine.append(key).append("=").append(value);

    const auto header = findSection(section);
    if (!header) {
        if (!lines_.empty() && !isBlankLine(lines_.back())) lines_.emplace_back();
        lines_.emplace_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(newLine));
        return true;
    }
    const std::size_t end = sectionEnd(*header);
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const IniLine line = parseIniLine(lines_[i]);
        if (line.kind != IniLine::Kind::Entry) continue;
        if (equalsNoCase(line.name, key)) {
            // Compares stored forms, quotes included: setting x over "x" in quotes counts as a
            // change.
            if (line.value == value) return false;
            std::string& text = lines_[i];
            // Cuts at the value and keeps what precedes it: in "Name = old" valueStart is 7, so
            // the name, "=" and both blanks stay. `line` views this string and must not be used
            // afterwards.
            text.resize(line.valueStart);
            text.append(value);
            return true;
        }
        // Follows the last entry seen. With the header at 0, "A=1" at 1 and a blank line at 2, a
        // new key goes in at 2, above the blank line.
        insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(newLine));
    return true;
}

std::vector<std::string_view> IniDocument::sectionNames() const {
    std::vector<std::string_view> names;
    for (const std::string& text : lines_) {
        const IniLine line = parseIniLine(text);
        if (line.kind == IniLine::Kind::Section) names.push_back(line.name);
    }
    return names;
}

std::vector<std::pair<std::string_view, std::string_view>>
IniDocument::entries(std::string_view section) const {
    std::vector<std::pair<std::string_view, std::string_view>> result;
    const auto header = findSection(section);
    if (!header) return result;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const IniLine line = parseIniLine(lines_[i]);
        // Repeated keys are all listed, whereas value() gives only the first.
        if (line.kind == IniLine::Kind::Entry) result.emplace_back(line.name, unquoteIniValue(line.value));
    }
    return result;
}

int IniDocument::removeSections(const std::function<bool(std::string_view name)>& remove) {
    int removed = 0;
    std::size_t i = 0;
    while (i < lines_.size()) {
        const IniLine line = parseIniLine(lines_[i]);
        if (line.kind == IniLine::Kind::Section && remove(line.name)) {
            const std::size_t end = sectionEnd(i);
            // i stays put, because the line after the removed section, if there is one, has moved
            // to this index and must be tested next.
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i),
                         lines_.begin() + static_cast<std::ptrdiff_t>(end));
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

} // namespace platform
