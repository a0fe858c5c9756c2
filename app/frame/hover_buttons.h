// The hover buttons of the program's windows: the control library's MyButton in the look the program
// gives all of them (XP chrome, the desktop's colours, a focus frame). A window's design() turns one of
// its push buttons into a hover button with one call, after creating it:
//
//     designHoverButton(cmdPJT.add(i));                  // hover look with a bold caption
//     designHoverButton(cmdOK, HoverEffects::Off);       // a dialog's button without hover effects
//
// Caption, font, place, visibility, enabled state and the Click handler stay the button's own.
#pragma once

#include "platform/forms/buttons.h"

#include <string_view>

namespace app {

inline constexpr std::string_view kHoverButtonProgId = "Lumbra.MyButton";

enum class HoverEffects { On, Off };

// Returns the button, so that the call can wrap the one that creates it.
platform::forms::CommandButton& designHoverButton(platform::forms::CommandButton& button,
                                                  HoverEffects effects = HoverEffects::On);

} // namespace app
