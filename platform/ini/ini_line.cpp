// Line classification and the single-pass key lookup of INI files.
#include "platform/ini/ini_line.h"

#include "platform/base/text.h"

#include <cstring>

namespace platform {

namespace {

// Splits INI text into lines, sorts each line into section, entry or neither, and looks up a key
// in one pass without allocating. Lines, names and values are views into the caller's text and
// live only as long as it does. The quoting pair keeps a value's outer blanks and quotes through a
// write and a later read.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Gives line.size() for a blank line, so callers compare before they index.
std::size_t firstNonBlank(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    return i;
}

} // namespace

std::string_view nextIniLine(std::string_view text, std::size_t& pos, bool* crLf) {
    const char* start = text.data() + pos;
    const std::size_t rest = text.size() - pos;
    // An empty rest skips memchr, as its data pointer may be null.
    const void* lf = rest ? std::memchr(start, '\n', rest) : nullptr;
    std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : rest;
    // Most lines hold no CR at all; one more scan of the line finds the few that do.
    const void* cr = length ? std::memchr(start, '\r', length) : nullptr;
    const std::size_t crAt = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : length;
    // Only a CR right before the LF belongs to it. For a, CR, b, CR, LF the first CR is at 1 and
    // length is 4, so "a" is returned and pos becomes 2; the next call returns "b" with a CR LF
    // end.
    const bool endsCrLf = cr && lf && crAt + 1 == length;
    if (crLf) *crLf = endsCrLf;
    if (cr && !endsCrLf) {
        pos += crAt + 1; // a CR alone ends the line
        return {start, crAt};
    }
    pos += lf ? length + 1 : length;
    return {start, endsCrLf ? length - 1 : length};
}

IniLine parseIniLine(std::string_view line) {
    IniLine result;
    const std::size_t first = firstNonBlank(line);
    if (first == line.size() || line[first] == ';') return result;
    if (line[first] == '[') {
        const std::size_t close = line.find(']', first + 1);
        if (close == std::string_view::npos) return result; // a broken header opens no section
        result.kind = IniLine::Kind::Section;
        // Text after the "]" is ignored.
        result.name = trimBlanks(line.substr(first + 1, close - first - 1));
        return result;
    }
    const std::size_t equals = line.find('=', first);
    if (equals == std::string_view::npos) return result;
    result.kind = IniLine::Kind::Entry;
    result.name = trimBlanks(line.substr(first, equals - first));
    const std::size_t valueFrom = equals + 1 + firstNonBlank(line.substr(equals + 1));
    result.value = trimBlanks(line.substr(valueFrom));
    // With "Key =  v" the value starts at 7. An empty value has no start of its own, so the spot
    // after "=" is used and IniDocument::set overwrites any trailing blanks.
    result.valueStart = result.value.empty() ? equals + 1 : valueFrom;
    return result;
}

std::string_view unquoteIniValue(std::string_view stored) {
    // Removes one matching pair only; the size test keeps a lone quote from counting as both ends.
    if (stored.size() >= 2 && stored.front() == stored.back() &&
        (stored.front() == '"' || stored.front() == '\''))
        return stored.substr(1, stored.size() - 2);
    return stored;
}

std::string quoteIniValue(std::string_view value) {
    const bool blankEnds = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                              value.back() == ' ' || value.back() == '\t');
    // Quotes are added where a read would otherwise trim blanks or strip a pair. A value already
    // in quotes gets a second pair, and the read takes off just that one.
    if (blankEnds || unquoteIniValue(value).size() != value.size()) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

std::optional<std::string_view> findIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view line = nextIniLine(text, pos);
        // Outside the wanted section only headers matter; skip the full parse for every other line.
        if (!inSection) {
            const std::size_t first = firstNonBlank(line);
            if (first == line.size() || line[first] != '[') continue;
        }
        const IniLine parsed = parseIniLine(line);
        if (parsed.kind == IniLine::Kind::Section) {
            // The first matching section has ended without the key; a later section of the same
            // name is not searched, just as in IniDocument::value.
            if (inSection) return std::nullopt;
            inSection = equalsNoCase(parsed.name, section);
        } else if (inSection && parsed.kind == IniLine::Kind::Entry && equalsNoCase(parsed.name, key)) {
            return unquoteIniValue(parsed.value);
        }
    }
    return std::nullopt;
}

} // namespace platform
