// How one line of an INI file is understood. The fast key lookup and the rewriting document share this,
// so that a value found by a read is the one a write replaces.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct IniLine {
    enum class Kind {
        Other,   // blank line, ";" comment, or anything without "=": kept verbatim, never a key
        Section, // "[name]" (blanks around the line and around the name allowed; text after "]" ignored)
        Entry,   // "key=value": split at the first "="
    };
    Kind kind = Kind::Other;
    std::string_view name;      // section name or key, without surrounding blanks
    std::string_view value;     // entry value, without surrounding blanks
    std::size_t valueStart = 0; // entry: offset in the line where the value (or, if empty, the end) starts
};

// Splits off the next line of a decoded file from `pos` and moves `pos` past its end. A line ends at LF,
// at CR LF, or at a CR alone (old editors), and the end is never part of the line: the key lookup and the
// rewriting document cut a file into the same lines, so a rewrite cannot change a key it did not touch.
// `crLf` tells whether this line ended with CR LF.
std::string_view nextIniLine(std::string_view text, std::size_t& pos, bool* crLf = nullptr);

// The line must not hold its line end.
IniLine parseIniLine(std::string_view line);

// A value enclosed in a matching pair of double or single quotes is read without them, as the
// private-profile reader does; that is how a text keeps blanks at its ends (" of Saturation").
std::string_view unquoteIniValue(std::string_view stored);

// The stored form of a value: quoted when its end blanks or its own enclosing quotes would otherwise be
// lost on the way back through unquoteIniValue, else unchanged.
std::string quoteIniValue(std::string_view value);

// Linear scan of a whole decoded file for the first section named `section` (ignoring case) and in it
// the first key named `key` (ignoring case). Later sections of the same name are not looked at: the
// first matching section wins, even when it lacks the key.
std::optional<std::string_view> findIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

} // namespace platform
