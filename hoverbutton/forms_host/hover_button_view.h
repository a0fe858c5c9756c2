// The hover buttons of the program's windows: push buttons whose ProgID is "Lumbra.MyButton" are
// shown by the library's control, made through the process's control registry and given the window's
// saved properties, with caption, enabled state and font taken from the button's model and its Click
// reaching the model's click handler.
#pragma once

namespace lumbra {

// Registers the library's class in this process and has the Qt form host make the library's control
// for every button with its ProgID; false when the library refuses the registration.
bool installHoverButtons();
// Windows shown afterwards get the desktop's own buttons again.
void uninstallHoverButtons();

} // namespace lumbra
