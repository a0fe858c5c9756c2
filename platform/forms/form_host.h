// What shows forms: the Qt host gives them real windows; the headless host keeps them in memory and
// plays scripted user actions for modal windows, so that every window can be driven in a test.
#pragma once

#include "platform/forms/form.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::forms {

class FormHost {
public:
    virtual ~FormHost() = default;
    // The form is loaded and marked visible. A modal show returns only when the form is no longer
    // visible (hidden or unloaded); a modeless show returns at once. Showing a form that is shown
    // brings it to the front.
    virtual void showForm(Form& form, ShowMode mode, Form* owner) = 0;
    // The form's unload handlers accepted: drop everything kept for it (its controls are reset next).
    virtual void formUnloaded(Form& form) = 0;
    // The form object is being destroyed (its controls are gone already).
    virtual void formDestroyed(Form& form) = 0;
};

// The host of tests and of a program without a display. Each modal show plays the next queued script
// (the user's actions in that window, e.g. a pick and a click on OK); a modal show without a script,
// or a script that leaves the window shown, throws std::logic_error so that the test fails loudly.
class HeadlessFormHost : public FormHost {
public:
    using ModalScript = std::function<void(Form& form)>;

    void queueModal(ModalScript script) { scripts_.push_back(std::move(script)); }
    std::size_t pendingScripts() const { return scripts_.size(); }
    // Names of the forms shown so far, in order ("frmResWarning (modal)").
    const std::vector<std::string>& shown() const { return shown_; }

    void showForm(Form& form, ShowMode mode, Form* owner) override;
    void formUnloaded(Form& form) override;
    void formDestroyed(Form& form) override;

private:
    std::deque<ModalScript> scripts_;
    std::vector<std::string> shown_;
};

} // namespace platform::forms
