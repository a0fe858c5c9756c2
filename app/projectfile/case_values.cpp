// Stored texts into list positions, check states and cells.
#include "app/projectfile/case_values.h"

#include "platform/base/number_parse.h"

#include <cmath>

namespace gFileHandle {

using namespace platform::forms;

std::optional<int> wholeNumberIn(std::string_view text, int lo, int hi) {
    const std::optional<double> value = platform::toNumber(text);
    // The range test comes before the cast because converting a double that int cannot hold is
    // undefined. NaN fails the floor comparison, and an infinity passes it but fails the range.
    if (!value || *value != std::floor(*value) || *value < lo || *value > hi) return std::nullopt;
    return static_cast<int>(*value);
}

bool putListIndex(ComboBox& box, std::string_view stored, bool allowNone) {
    // An empty list makes the upper bound -1, so only a stored -1 passes with allowNone and
    // nothing does without it.
    const std::optional<int> position = wholeNumberIn(stored, allowNone ? -1 : 0, box.listCount() - 1);
    if (!position) return false;
    box.setListIndex(*position);
    return true;
}

bool putCheck(CheckBox& box, std::string_view stored) {
    const std::optional<int> state = wholeNumberIn(stored, 0, 2);
    if (!state) return false;
    box.setValue(static_cast<CheckValue>(*state));
    return true;
}

bool putCell(platform::Grid& table, int col, int row, std::string_view stored) {
    if (col < 1 || col > table.columnCount() || row < 1 || row > table.rowCount()) return false;
    // The number is read in the cell's own locale, so the same text can be valid in one cell and
    // refused in another.
    if (table.cellType(col, row).kind == platform::CellKind::Number && !stored.empty() &&
        !platform::toNumber(stored, table.numberLocale(col, row)))
        return false;
    table.setText(col, row, stored);
    return true;
}

std::string encodeNote(std::string_view note) {
    std::string out;
    out.reserve(note.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (note[i] == '\r' || note[i] == '\n') {
            out += "$CR$";
            // Skipping the LF of a pair keeps it to one marker: "a\r\nb" becomes "a$CR$b", while
            // LF followed by CR gives two.
            if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') ++i;
        } else {
            out += note[i];
        }
    }
    return out;
}

std::string decodeNote(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t pos = 0;;) {
        const std::size_t marker = stored.find("$CR$", pos);
        // For "a$CR$b" this appends "a", then resumes at 5 and appends "b". After a trailing
        // marker pos equals the size, which substr accepts, giving an empty tail.
        out.append(
            stored.substr(pos, marker == std::string_view::npos ? std::string_view::npos : marker - pos));
        if (marker == std::string_view::npos) return out;
        out += "\r\n";
        pos = marker + 4;
    }
}

} // namespace gFileHandle
