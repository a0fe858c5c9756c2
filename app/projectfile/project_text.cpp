// Indexing a project file's text and merging a save into it.
#include "app/projectfile/project_text.h"

#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "platform/ini/ini_document.h"
#include "platform/ini/ini_line.h"

#include <unordered_set>

namespace gFileHandle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(std::string_view line) {
    return platform::trimBlanks(line).empty();
}

// Section and key names are ASCII nearly always: upper-cased byte by byte then, else as UTF-8 text.
std::string upperName(std::string_view name) {
    std::string upper(name);
    for (char& ch : upper) {
        if (static_cast<unsigned char>(ch) >= 0x80) return platform::toUpper(name);
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return upper;
}

bool isUpperAscii(std::string_view name) {
    for (const char ch : name)
        if (static_cast<unsigned char>(ch) >= 0x80 || (ch >= 'a' && ch <= 'z')) return false;
    return true;
}

// The index entry of a name: looked up as it is when it is upper-case ASCII already.
template <class Index> auto findName(const Index& index, std::string_view name) {
    name = platform::trimBlanks(name);
    // The indexes are keyed by upperName, so a name without lower-case letters or non-ASCII bytes
    // is its own key and needs no folding.
    return isUpperAscii(name) ? index.find(name) : index.find(upperName(name));
}

} // namespace

// A missing file gives an empty document, while a failed read leaves `into` as it was, so the
// caller must look at the result before using it.
ProjectText::Load ProjectText::read(const fs::path& file, ProjectText& into) {
    std::string bytes;
    switch (platform::readWholeFile(file, bytes)) {
    case platform::FileRead::Ok:
        into = fromBytes(bytes);
        return Load::Loaded;
    case platform::FileRead::Missing:
        into = ProjectText();
        return Load::Missing;
    case platform::FileRead::NotRegular: // a folder, a pipe or a device is never a project
    case platform::FileRead::Failed:
        break;
    }
    return Load::Failed;
}

// Works in two passes: the first cuts the text into lines held as offset and length into text_,
// the second records where each section starts and ends and which line holds each key.
ProjectText ProjectText::fromBytes(std::string_view bytes) {
    ProjectText doc;
    std::string scratch;
    const std::string_view text = platform::decodeIniBytes(bytes, scratch, &doc.byteOrderMark_);
    doc.text_.assign(text);
    std::size_t pos = 0;
    bool first = true;
    while (pos < doc.text_.size()) {
        const std::size_t lf = doc.text_.find('\n', pos);
        std::size_t end = lf == std::string::npos ? doc.text_.size() : lf;
        const bool crBeforeLf = lf != std::string::npos && end > pos && doc.text_[end - 1] == '\r';
        // The first line end decides crLf_ for the whole document. With "a\r\nb\n" it becomes true
        // and the later bare LF does not change it; the lines are (0, 1) and (3, 1).
        if (first && lf != std::string::npos) doc.crLf_ = crBeforeLf;
        if (lf != std::string::npos) first = false;
        if (crBeforeLf) --end;
        doc.lines_.emplace_back(pos, end - pos);
        pos = lf == std::string::npos ? doc.text_.size() : lf + 1;
    }

    Section* current = nullptr;
    for (std::size_t i = 0; i < doc.lines_.size(); ++i) {
        const platform::IniLine parsed = platform::parseIniLine(doc.line(i));
        if (parsed.kind == platform::IniLine::Kind::Section) {
            // The previous section ends, exclusive, at this header. That has to be set before
            // emplace_back, which may move the sections and leave `current` dangling; the name
            // index holds positions, which survive such a move.
            if (current != nullptr) current->end_ = i;
            doc.sections_.emplace_back();
            current = &doc.sections_.back();
            current->header_ = i;
            // A repeated section name keeps pointing at its first section; the later one stays in
            // sections_, so merged still sees it, but no lookup by name reaches it.
            doc.firstSection_.try_emplace(upperName(parsed.name), doc.sections_.size() - 1);
        } else if (parsed.kind == platform::IniLine::Kind::Entry && current != nullptr) {
            current->keys_.try_emplace(upperName(parsed.name), i);
        }
    }
    if (current != nullptr) current->end_ = doc.lines_.size();
    return doc;
}

const ProjectText::Section* ProjectText::section(std::string_view name) const {
    const auto found = findName(firstSection_, name);
    return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::string_view> ProjectText::value(const Section& section, std::string_view key) const {
    const auto found = findName(section.keys_, key);
    if (found == section.keys_.end()) return std::nullopt;
    // An empty result means the key is there without a value, unlike nullopt for a missing key.
    return platform::unquoteIniValue(platform::parseIniLine(line(found->second)).value);
}

std::optional<std::string_view> ProjectText::value(std::string_view section, std::string_view key) const {
    const Section* s = this->section(section);
    return s != nullptr ? value(*s, key) : std::nullopt;
}

bool ProjectText::hasKeyStarting(const Section& section, std::string_view prefix) const {
    // Compares with the folded key names as they are, so the prefix must already be upper case.
    for (const auto& entry : section.keys_)
        if (std::string_view(entry.first).starts_with(prefix)) return true;
    return false;
}

// Writes the result in file order: the lines above the first header, then the file's sections with
// the save's entries worked in, then the save's sections that the file lacks. Entry keys must come
// in upper case, since they are matched against folded names from the file; another spelling would
// be appended as a further key.
std::string ProjectText::merged(const std::vector<SectionWrite>& sections,
                                const std::function<bool(std::string_view name)>& drop) const {
    // A file keeps its own line ends; a new one (or one without any) gets CR LF, as the format has it.
    const bool anyLineEnd = text_.find('\n') != std::string::npos;
    const std::string_view eol = !anyLineEnd || crLf_ ? "\r\n" : "\n";
    std::unordered_map<std::string, const SectionWrite*> ours;
    for (const SectionWrite& s : sections)
        ours.try_emplace(upperName(s.name), &s);

    std::string out;
    out.reserve(text_.size() + 64 * 1024);
    if (byteOrderMark_) out += kByteOrderMark;
    bool lastBlank = true; // nothing written yet: no separating blank line needed
    // Offset just past the last non-blank line, or past the byte order mark while there is none;
    // the final resize cuts there.
    std::size_t contentEnd = out.size();
    const auto putLine = [&](std::string_view text) {
        out.append(text);
        out.append(eol);
        lastBlank = isBlank(text);
        if (!lastBlank) contentEnd = out.size();
    };
    const auto entryLine = [](const std::pair<std::string, std::string>& entry) {
        return entry.first + '=' + platform::quoteIniValue(entry.second);
    };

    const std::size_t preambleEnd = sections_.empty() ? lines_.size() : sections_.front().header_;
    for (std::size_t i = 0; i < preambleEnd; ++i)
        putLine(line(i));

    std::unordered_set<std::string> written;
    for (const Section& s : sections_) {
        const std::string_view name = platform::parseIniLine(line(s.header_)).name;
        // The name goes to `drop` as the file spells it, not folded. A dropped section is not
        // marked as written, so a save that brings the same name still appends it at the end.
        if (drop && drop(name)) continue;
        const std::string upper = upperName(name);
        const auto mine = ours.find(upper);
        // A later section of a name already merged is copied as it stands: lookups take the first
        // one, so the save's values belong there.
        if (mine == ours.end() || written.count(upper) != 0) {
            for (std::size_t i = s.header_; i < s.end_; ++i)
                putLine(line(i));
            continue;
        }
        written.insert(upper);
        // Each key the save writes takes the place of its first line in the section (later lines of the
        // same key, which no reader takes, go); the keys the section lacks follow its last entry.
        std::unordered_map<std::string, std::size_t> entryOf;
        for (std::size_t e = 0; e < mine->second->entries.size(); ++e)
            entryOf.try_emplace(mine->second->entries[e].first, e);
        std::vector<bool> placed(mine->second->entries.size(), false);
        std::vector<std::string> body;
        for (std::size_t i = s.header_ + 1; i < s.end_; ++i) {
            const platform::IniLine parsed = platform::parseIniLine(line(i));
            const auto found = parsed.kind == platform::IniLine::Kind::Entry
                                   ? entryOf.find(upperName(parsed.name))
                                   : entryOf.end();
            if (found == entryOf.end()) {
                body.emplace_back(line(i));
            } else if (!placed[found->second]) {
                placed[found->second] = true;
                body.push_back(entryLine(mine->second->entries[found->second]));
            }
        }
        // New entries go in before the section's trailing blank lines, which keep separating it
        // from the next one: a body of A=1 and a blank line, with B=2 added, becomes A=1, B=2,
        // blank.
        std::size_t tail = body.size();
        while (tail > 0 && isBlank(body[tail - 1]))
            --tail;
        std::vector<std::string> added;
        for (std::size_t e = 0; e < placed.size(); ++e)
            if (!placed[e]) added.push_back(entryLine(mine->second->entries[e]));
        body.insert(body.begin() + static_cast<std::ptrdiff_t>(tail), added.begin(), added.end());
        putLine(line(s.header_));
        for (const std::string& text : body)
            putLine(text);
    }
    for (const SectionWrite& s : sections) {
        // The insert fails for sections merged above and for a second one of the same name in
        // `sections`, so the first of them wins, as in `ours`.
        if (!written.insert(upperName(s.name)).second) continue;
        if (!lastBlank) putLine("");
        putLine("[" + s.name + "]");
        for (const auto& entry : s.entries)
            putLine(entryLine(entry));
    }
    // Blank lines that separated a dropped section from the one before it would pile up at the end.
    out.resize(contentEnd);
    return out;
}

} // namespace gFileHandle
