// The program's hover-button design.
#include "app/frame/hover_buttons.h"

#include <cstdint>

namespace app {

platform::forms::CommandButton& designHoverButton(platform::forms::CommandButton& button,
                                                  HoverEffects effects) {
    const bool hover = effects == HoverEffects::On;
    button.setProgId(std::string(kHoverButtonProgId));
    // The keys as the stored windows hold them.
    button.setSavedProperty("btype", std::int32_t{3});   // Windows XP chrome
    button.setSavedProperty("coltype", std::int32_t{1}); // the desktop's colours
    button.setSavedProperty("hov", hover);
    button.setSavedProperty("hovres", false);
    button.setSavedProperty("prelit", hover);
    button.setSavedProperty("focusr", true);
    button.setSavedProperty("bcol", std::int32_t{14215660}); // RGB(236, 233, 216)
    button.setSavedProperty("fcol", std::int32_t{0});
    return button;
}

} // namespace app
