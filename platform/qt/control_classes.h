// Controls that a control library makes: the view maker registered for a ProgID. A push button whose
// ProgID has a maker gets that maker's view; one whose library is not registered stays the desktop's
// own push button.
#pragma once

#include "platform/qt/control_view.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::qt {

using ControlViewMaker =
    std::function<std::unique_ptr<ControlView>(forms::Control& control, FormWindow& window)>;

// ProgIDs are matched without case. Registering again replaces the maker. A maker may return null
// when its library cannot make the control.
void registerControlClass(std::string_view progId, ControlViewMaker maker);
void unregisterControlClass(std::string_view progId);
// The maker for the ProgID, or null.
const ControlViewMaker* controlClass(std::string_view progId);

} // namespace platform::qt
