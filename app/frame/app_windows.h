// The program's windows, one instance each, as the design addresses them by name (frmSubMain.txtTDS(0)):
// app::frmSubMain().txtTDS[0]. A window object is made on first use and lives until the program ends;
// it is loaded (design, Form_Load) by its own lazy-load rule. Tests start from fresh windows with
// app::resetAppWindows().
//
// A window class is constructed only here (its constructor takes a WindowKey), so that a stray
// unqualified frmSubMain() inside a window class cannot quietly build a second window.
#pragma once

#include "platform/forms/form.h"

#include <memory>
#include <typeindex>

namespace app {

class WindowKey {
    WindowKey() = default;
    template <class W> friend W& appWindow();
};

namespace detail {
platform::forms::Form* findWindow(std::type_index type);
platform::forms::Form& keepWindow(std::type_index type, std::unique_ptr<platform::forms::Form> window);
} // namespace detail

template <class W> W& appWindow() {
    if (auto* existing = detail::findWindow(typeid(W))) return static_cast<W&>(*existing);
    return static_cast<W&>(detail::keepWindow(typeid(W), std::make_unique<W>(WindowKey{})));
}

// The window object if it has been made, else nullptr: a question about a window that makes none.
template <class W> W* existingWindow() {
    return static_cast<W*>(detail::findWindow(typeid(W)));
}

// Unloads nothing and asks nothing: drops every window object (tests; the end of the program).
void resetAppWindows();

} // namespace app
