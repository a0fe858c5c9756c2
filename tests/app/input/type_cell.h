// Typing into a table cell of a window as the user does, for the tests of every window that has tables.
#pragma once

#include "platform/forms/grid_control.h"
#include "platform/grid/grid.h"

#include <gtest/gtest.h>

#include <string>

namespace input_test {

// Moves to the cell, types the text one key at a time (each keystroke an edit of its own) and commits it.
inline void typeCell(platform::forms::GridControl& table, int col, int row, const std::string& text) {
    platform::Grid& g = table.grid();
    ASSERT_TRUE(g.userMoveTo(col, row)) << table.displayName() << " " << col << "," << row;
    ASSERT_TRUE(g.userBeginEdit()) << table.displayName() << " " << col << "," << row;
    for (std::size_t n = 1; n <= text.size(); ++n)
        g.userEditText(text.substr(0, n));
    g.userCommitEdit();
}

} // namespace input_test
