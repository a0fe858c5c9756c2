// The table of library-made controls.
#include "platform/qt/control_classes.h"

#include "platform/base/text.h"

#include <utility>
#include <vector>

namespace platform::qt {

namespace {

// The table is made on first use, so a registration may run during the start of the program,
// before other static objects exist.
std::vector<std::pair<std::string, ControlViewMaker>>& classes() {
    static std::vector<std::pair<std::string, ControlViewMaker>> registered;
    return registered;
}

} // namespace

void registerControlClass(std::string_view progId, ControlViewMaker maker) {
    // Removing the old entry first keeps at most one maker per ProgID.
    unregisterControlClass(progId);
    classes().emplace_back(std::string(progId), std::move(maker));
}

void unregisterControlClass(std::string_view progId) {
    std::erase_if(classes(), [&](const auto& entry) { return equalsNoCase(entry.first, progId); });
}

// The pointer leads into the table and holds only until the next registration or removal.
const ControlViewMaker* controlClass(std::string_view progId) {
    for (const auto& [name, maker] : classes())
        if (equalsNoCase(name, progId)) return &maker;
    return nullptr;
}

} // namespace platform::qt
