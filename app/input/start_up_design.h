// The design of the plant the program starts with, and what the user is told when it cannot be made.
#pragma once

#include <optional>
#include <string>

namespace app {
class frmSubMain;
}

namespace app::input {

// Lays the arrays of the plant in the window out as Auto Design Array does for a new project, with pass
// 1's average flux. A design that fails puts the pass, array and hybrid tables back whole as they were
// (one array of one vessel holding one element) and returns why, in the user's language, naming the
// model the catalogue lacks or the value that cannot be used.
std::optional<std::string> designStartUpPlant(frmSubMain& w);

} // namespace app::input
