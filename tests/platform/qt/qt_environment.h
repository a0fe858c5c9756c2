// The QApplication of the Qt host tests (offscreen), made once for the whole test run, and helpers to
// find a form's widgets.
#pragma once

#include "platform/forms/control.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"

#include <QApplication>

namespace veldra_test {

// Lets posted events (deferred deletes, queued menu builds) run, and what they post in turn.
void settle();

platform::qt::FormWindow* windowOf(platform::qt::QtServices& services, const platform::forms::Form& form);

template <class W> W* widgetOf(platform::qt::QtServices& services, const platform::forms::Control& control) {
    platform::qt::FormWindow* window = windowOf(services, control.form());
    if (window == nullptr) return nullptr;
    platform::qt::ControlView* view = window->viewOf(control);
    return view == nullptr ? nullptr : qobject_cast<W*>(view->widget());
}

} // namespace veldra_test
