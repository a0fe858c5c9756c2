// A project file held in memory as its decoded lines, for the reader and the writer: every section and
// key is indexed once, so that a case of some nine hundred keys is looked up or rewritten in one pass
// over the file. Lookups follow the private-profile rules of the program's INI files (names compared
// ignoring case, the first section of a name and the first key in it win, quoted values unquoted).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gFileHandle {

// Names are kept upper-cased; a lookup with a name that is upper case already costs no copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

class ProjectText {
public:
    enum class Load { Loaded, Missing, Failed };
    static Load read(const std::filesystem::path& file, ProjectText& into);
    // Accepts LF and CR LF line ends, a byte-order mark and legacy Windows-1252 text.
    static ProjectText fromBytes(std::string_view bytes);

    class Section {
    private:
        friend class ProjectText;
        std::size_t header_ = 0; // line of "[name]"
        std::size_t end_ = 0;    // first line after the section
        NameIndex keys_;         // upper-case key -> its first line
    };

    // The first section of that name; null when there is none. Valid while this object lives unmoved.
    const Section* section(std::string_view name) const;
    // The stored text of the key (quotes around it removed); nothing when the key or section is missing.
    std::optional<std::string_view> value(const Section& section, std::string_view key) const;
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // Whether the section holds a key beginning with the (upper-case) prefix: one pass over its keys,
    // cheaper than looking up every key of a family that is seldom there.
    bool hasKeyStarting(const Section& section, std::string_view prefix) const;

    // One section as a save writes it: keys in upper case, values as they are to be read back.
    struct SectionWrite {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    // The file's new content. In a section written here that the file has, each key is rewritten in
    // its place and the keys it lacks follow its last entry (other keys, comments and later sections of
    // the same name stay); a new section is added at the end, its keys in the given order. Sections
    // whose name passes `drop` are left out. Lines end as the file's first line ended, in CR LF for a
    // new file; a byte-order mark stays.
    std::string merged(const std::vector<SectionWrite>& sections,
                       const std::function<bool(std::string_view name)>& drop) const;

private:
    std::string_view line(std::size_t i) const {
        return std::string_view(text_).substr(lines_[i].first, lines_[i].second);
    }

    std::string text_;
    std::vector<std::pair<std::size_t, std::size_t>> lines_; // offset and length in text_
    std::vector<Section> sections_;                          // in file order
    NameIndex firstSection_;                                 // upper-case name -> index
    bool crLf_ = false;
    bool byteOrderMark_ = false;
};

} // namespace gFileHandle
