// Reading and writing saved sheets (format in sheet_file.h).
#include "platform/grid/sheet_file.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

SheetResult failure(int line, std::string message) {
    SheetResult r;
    r.ok = false;
    r.line = line;
    r.message = line > 0 ? "line " + std::to_string(line) + ": " + message : std::move(message);
    return r;
}

// Splits one row line into its cells, undoing the escapes. Returns false with the reason on a bad escape.
bool splitRow(std::string_view line, std::vector<std::string>& cells, std::string& why) {
    cells.clear();
    // An empty line is a row with no cells, not a row with one empty cell. Otherwise each TAB ends
    // a cell, so "a", TAB gives two cells, the second one empty.
    if (line.empty()) return true;
    std::string cell;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            cells.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell
            // is collected.
            cell.clear();
        } else if (c == '\\') {
            if (i + 1 >= line.size()) {
                why = "a backslash ends the line (write \\\\ for a backslash)";
                return false;
            }
            // Advancing i consumes the escaped character. Two backslashes followed by t thus read
            // as one backslash and a plain t, not as a TAB.
            const char e = line[++i];
            switch (e) {
            case 't':
                cell += '\t';
                break;
            case 'n':
                cell += '\n';
                break;
            case 'r':
                cell += '\r';
                break;
            case '\\':
                cell += '\\';
                break;
            default:
                why = std::string("unknown escape \\") + e + " in column " + std::to_string(cells.size() + 1);
                return false;
            }
        } else {
            cell += c;
        }
    }
    // The last cell has no TAB after it and is added here.
    cells.push_back(std::move(cell));
    return true;
}

// TAB and LF would be taken for separators, and a CR at a line's end would be dropped, so they are
// escaped. The backslash is escaped too, or splitRow could not tell a literal one from an escape.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

SheetResult parseSheet(std::string_view bytes, Sheet& out) {
    // rest and lines are views into this string, so it must live until the rows have been split.
    const std::string text = toUtf8(bytes);
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);

    std::vector<std::string_view> lines;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // A last line without LF still counts. When the text does end in LF, rest becomes empty
        // and the loop ends without adding an extra line.
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    if (lines.empty() || lines.front() != kSheetMagic) {
        if (!lines.empty() && lines.front().starts_with("VELDRA-SHEET "))
            return failure(1, "unsupported sheet version \"" + std::string(lines.front()) + "\"");
        return failure(1, "not a saved sheet (the first line must be \"" + std::string(kSheetMagic) + "\")");
    }
    // Stops at 1 so that the magic line is kept. With 6 lines of which the last two are empty,
    // last becomes 4 and the sheet has 3 rows.
    std::size_t last = lines.size();
    while (last > 1 && lines[last - 1].empty())
        --last;

    Sheet sheet;
    sheet.rows.resize(last - 1);
    std::string why;
    for (std::size_t i = 1; i < last; ++i) {
        // Index 0 is the magic line, so lines[i] is row i and, counted from 1, line i + 1 of the
        // file.
        if (!splitRow(lines[i], sheet.rows[i - 1], why)) return failure(static_cast<int>(i + 1), why);
        sheet.columns = std::max(sheet.columns, static_cast<int>(sheet.rows[i - 1].size()));
    }
    out = std::move(sheet);
    return {};
}

// Short rows are padded with separators: with 3 columns a row holding just "a" becomes "a" and two
// TABs. This keeps the column count when the file is read again. Cells beyond sheet.columns are
// not written.
std::string formatSheet(const Sheet& sheet) {
    std::string out;
    out += kSheetMagic;
    out += '\n';
    for (const auto& row : sheet.rows) {
        for (int c = 0; c < sheet.columns; ++c) {
            if (c > 0) out += '\t';
            if (c < static_cast<int>(row.size())) appendEscaped(out, row[static_cast<std::size_t>(c)]);
        }
        out += '\n';
    }
    return out;
}

SheetResult readSheetFile(const std::string& path, Sheet& out) {
    const std::string real = resolvePath(path);
    std::string bytes;
    switch (readWholeFile(real, bytes)) {
    case FileRead::Ok:
        break;
    case FileRead::NotRegular:
        return failure(0, "\"" + path + "\" is not a file");
    case FileRead::Missing:
        return failure(0, "cannot open \"" + path + "\": " + std::strerror(errno));
    case FileRead::Failed:
        return failure(0, "cannot read \"" + path + "\": " + std::strerror(errno));
    }
    SheetResult r = parseSheet(bytes, out);
    if (!r.ok) r.message = "\"" + path + "\", " + r.message;
    return r;
}

SheetResult writeSheetFile(const std::string& path, const Sheet& sheet) {
    const std::string bytes = formatSheet(sheet);
    // The temporary name shares the target's directory, as rename works only within one file
    // system. mkstemp replaces the X characters in place, which is why it gets the string's
    // writable buffer.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure(0, "cannot create a file beside \"" + path + "\": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from done; an interrupted
        // call is repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The reason is saved first, because close and unlink may overwrite errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return failure(0, "cannot write \"" + path + "\": " + why);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file readable by its owner only; a saved sheet is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // The data is flushed before the rename, so that the name does not come to point at contents
    // still missing from disk.
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        // If fsync succeeded, close must have failed and errno is its error; otherwise the saved
        // fsync error is the one to report.
        const std::string why = std::strerror(synced ? errno : syncError);
        ::unlink(temp.c_str());
        return failure(0, "cannot write \"" + path + "\": " + why);
    }
    // rename swaps the new file in as one step: others opening the path find either the old sheet
    // or the new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return failure(0, "cannot replace \"" + path + "\": " + why);
    }
    return {};
}

} // namespace platform
