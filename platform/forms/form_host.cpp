// The headless form host.
#include "platform/forms/form_host.h"

#include <stdexcept>

namespace platform::forms {

// Logs the name before anything can throw, so a failed modal show still appears in shown(). A
// modeless show, or a form already not visible, uses up no script.
void HeadlessFormHost::showForm(Form& form, ShowMode mode, Form* /*owner*/) {
    shown_.push_back(mode == ShowMode::Modal ? form.name() + " (modal)" : form.name());
    if (mode != ShowMode::Modal || !form.visible()) return;
    if (scripts_.empty())
        throw std::logic_error("modal window " + form.name() + " shown with no scripted user actions queued");
    // Taken off the queue before it runs, so a script that opens another modal window gets the
    // next script, not itself again.
    ModalScript script = std::move(scripts_.front());
    scripts_.pop_front();
    script(form);
    if (form.visible())
        throw std::logic_error("modal window " + form.name() + " is still shown after its scripted actions");
}

void HeadlessFormHost::formUnloaded(Form& /*form*/) {}

void HeadlessFormHost::formDestroyed(Form& /*form*/) {}

} // namespace platform::forms
