// The saved-sheet file: the container in which a table's cell texts are kept on disk (the program's data
// file bin/Veldra.dat is one). Plain text, so that the data can be reviewed and diffed:
//
//   VELDRA-SHEET 1                       first line, exactly (a UTF-8 byte order mark before it is skipped)
//   <row 1>                              then one line per row, starting with row 1
//   <row 2>
//   ...
//
// - A row line holds the texts of its cells, column 1 first, separated by TAB characters. A line may
//   hold fewer cells than others; the missing ones are empty.
// - Inside a cell text a backslash starts an escape: "\t" TAB, "\n" line feed, "\r" carriage return,
//   "\\" backslash. Any other character after a backslash, or a backslash at the end of a line, makes the
//   file malformed.
// - Lines end with LF; CRLF is accepted (the CR is dropped).
// - The file is UTF-8. A file that is not valid UTF-8 is read as Windows-1252.
// - The row count is the number of row lines; empty lines at the end of the file are not rows (so a
//   sheet whose last rows are empty in a one-column table loses those rows). The column count is the
//   largest number of cells in a row line; an empty line in the middle is a row with no cells.
// - Numbers are stored as texts in the file form ("." decimal separator, no grouping).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The outcome of reading or writing a sheet; on failure the message names the file and, for a malformed
// file, the line ("line 7: ...").
struct SheetResult {
    bool ok = true;
    std::string message;
    int line = 0; // the offending line of a malformed file, 1-based; 0 otherwise
    explicit operator bool() const { return ok; }
};

// A sheet's cell texts by row (row 1 first), each row by column (column 1 first).
struct Sheet {
    int columns = 0;
    std::vector<std::vector<std::string>> rows;
};

// Reads a sheet from the bytes of a file. On failure `out` is left untouched.
SheetResult parseSheet(std::string_view bytes, Sheet& out);
// The bytes of the file for a sheet; every row line gets all `columns` cells.
std::string formatSheet(const Sheet& sheet);

SheetResult readSheetFile(const std::string& path, Sheet& out);
// Writes the file in full beside the old one and then replaces it, so that a failure leaves the old file.
SheetResult writeSheetFile(const std::string& path, const Sheet& sheet);

inline constexpr std::string_view kSheetMagic = "VELDRA-SHEET 1";

} // namespace platform
