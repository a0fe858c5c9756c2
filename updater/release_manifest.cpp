// Reading and writing the release manifest.
#include "updater/release_manifest.h"

#include "updater/updater_paths.h"

#include <charconv>

namespace updater {

namespace {

// Upper-case digits are refused because digests are compared as plain text with sha256Hex, which
// writes lower case.
bool isDigest(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// At most 18 digits always fit into 64 bits, so overflow cannot occur. from_chars accepts a minus
// sign, hence the test for negative values, and it stops at the first odd character, so "12a"
// fails the end test.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty() || text.size() > 18) return std::nullopt;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Refusing control characters keeps tabs and line breaks, the manifest's own separators, out of a
// version. Bytes above 0x7F pass, which is why the loop takes them as unsigned.
bool isPlainVersion(std::string_view text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

} // namespace

// The pointer goes into the entries vector, so adding an entry may leave it dangling.
const ManifestEntry* Manifest::find(std::string_view name) const {
    for (const ManifestEntry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::optional<Manifest> parseManifest(std::string_view text, std::string& error) {
    Manifest manifest;
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack its line break.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Empty lines are skipped but still counted, so the number in an error matches the line in
        // the file.
        if (line.empty()) continue;
        std::vector<std::string_view> fields;
        // Keeps empty fields: a line with three tabs always gives four fields, and the checks
        // below decide whether an empty one is allowed.
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(
                line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        const bool four = fields.size() == 4;
        const std::optional<std::int64_t> size = four ? wholeNumber(fields[1]) : std::nullopt;
        // The count is tested first, as the later fields exist only when there are four.
        if (!four || !isDigest(fields[0]) || !size || !isSafeFileName(fields[2]) ||
            !isPlainVersion(fields[3])) {
            error = "Manifest line " + std::to_string(lineNumber) + " is malformed";
            return std::nullopt;
        }
        if (manifest.find(fields[2]) != nullptr) {
            error = "Manifest lists " + std::string(fields[2]) + " twice";
            return std::nullopt;
        }
        manifest.entries.push_back(
            {std::string(fields[0]), *size, std::string(fields[2]), std::string(fields[3])});
    }
    return manifest;
}

// Writes the form parseManifest reads but checks nothing: a tab inside a version would be written
// here and refused there.
std::string manifestText(const Manifest& manifest) {
    std::string text;
    for (const ManifestEntry& entry : manifest.entries)
        text += entry.sha256 + '\t' + std::to_string(entry.size) + '\t' + entry.name + '\t' + entry.version +
                '\n';
    return text;
}

} // namespace updater
