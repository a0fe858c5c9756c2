// How stored texts become control states when a case is put back or read: whole numbers, list
// positions, check states and table cells, each refused (the control keeps its state) when the text is
// not a valid value for it.
#pragma once

#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace gFileHandle {

// The text as a whole number within lo..hi; nothing for an empty, fractional or other text.
std::optional<int> wholeNumberIn(std::string_view text, int lo, int hi);

// A stored list position: -1 (nothing chosen) where allowNone, else 0..listCount-1.
bool putListIndex(platform::forms::ComboBox& box, std::string_view stored, bool allowNone = true);
// A stored check state: 0, 1 or 2 (the grey state).
bool putCheck(platform::forms::CheckBox& box, std::string_view stored);
// A stored cell text: ignored outside the table, and in a number cell unless it is a number (an empty
// text empties the cell).
bool putCell(platform::Grid& table, int col, int row, std::string_view stored);

// Runs one step of putting values back; a step that fails is skipped and the caller goes on.
template <class Step> void attempt(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The case note as stored: every line break (a CR LF pair, a lone CR, a lone LF) becomes "$CR$", so that
// no value of the store, nor of a file written from it, ever carries one. Decoding gives CR LF pairs.
std::string encodeNote(std::string_view note);
std::string decodeNote(std::string_view stored);

// A check box's state as stored ("0", "1", "2").
inline std::string checkText(const platform::forms::CheckBox& box) {
    return std::to_string(static_cast<int>(box.value()));
}

} // namespace gFileHandle
