// Menu entries.
#include "platform/forms/menu_item.h"

#include "platform/forms/form.h"

#include <stdexcept>

namespace platform::forms {

// Links menu entries into a tree through a plain pointer to the parent, with the check mark and
// shortcut kept beside it. setParentMenu refuses a link that would form a loop or cross windows
// before it stores anything.
MenuItem::MenuItem(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::MenuItem, std::move(name), index) {}

MenuItem* MenuItem::parentMenu() const {
    touch();
    return state_.parent;
}

void MenuItem::setParentMenu(MenuItem* parent) {
    touch();
    // Starts at the new parent and climbs: if Recent sits under File, putting File under Recent
    // visits Recent, then File, and throws. A null parent passes both checks.
    for (const MenuItem* m = parent; m != nullptr; m = m->state_.parent)
        if (m == this) throw std::invalid_argument(displayName() + " cannot sit under itself");
    if (parent != nullptr && &parent->form() != &form())
        throw std::invalid_argument(displayName() + " cannot sit under a menu of another window");
    if (state_.parent == parent) return;
    state_.parent = parent;
    changed(Property::Container);
}

bool MenuItem::checked() const {
    touch();
    return state_.checked;
}

void MenuItem::setChecked(bool checked) {
    touch();
    if (state_.checked == checked) return;
    state_.checked = checked;
    changed(Property::Value);
}

const std::string& MenuItem::shortcut() const {
    touch();
    return state_.shortcut;
}

void MenuItem::setShortcut(std::string keys) {
    touch();
    if (state_.shortcut == keys) return;
    state_.shortcut = std::move(keys);
    changed(Property::Appearance);
}

void MenuItem::resetState() {
    CaptionedControl::resetState();
    state_ = State{};
}

void MenuItem::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    // The parent pointer is copied too, so the copy sits under the same menu as its source.
    state_ = static_cast<const MenuItem&>(source).state_;
}

} // namespace platform::forms
