// Push buttons, check boxes and option buttons.
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

namespace platform::forms {

// ---- CommandButton --------------------------------------------------------------------------------

CommandButton::CommandButton(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CommandButton, std::move(name), index) {}

// For derived buttons that pass a kind of their own; the public constructor fixes the kind to
// CommandButton.
CommandButton::CommandButton(Form* form, ControlKind kind, std::string name, int index)
    : CaptionedControl(form, kind, std::move(name), index) {}

ButtonStyle CommandButton::style() const {
    touch();
    return state_.style;
}

void CommandButton::setStyle(ButtonStyle style) {
    touch();
    if (state_.style == style) return;
    state_.style = style;
    changed(Property::Appearance);
}

bool CommandButton::isDefault() const {
    touch();
    return state_.isDefault;
}

// Turning a button on first turns the others off through this same method. Those nested calls pass
// false and so never start another round, and a button that was already off returns early without
// a notice.
void CommandButton::setDefault(bool on) {
    touch();
    if (state_.isDefault == on) return;
    if (on) {
        // One default button per window.
        form().forEachControl([this](Control& c) {
            if (&c != this && c.kind() == ControlKind::CommandButton)
                static_cast<CommandButton&>(c).setDefault(false);
        });
    }
    // Set only after the loop, so at no point do two of the buttons visited carry the flag.
    state_.isDefault = on;
    changed(Property::Appearance);
}

bool CommandButton::isCancel() const {
    touch();
    return state_.isCancel;
}

// Keeps a single cancel button in the same way as setDefault does, but independently of it: one
// button may be both default and cancel.
void CommandButton::setCancel(bool on) {
    touch();
    if (state_.isCancel == on) return;
    if (on) {
        form().forEachControl([this](Control& c) {
            if (&c != this && c.kind() == ControlKind::CommandButton)
                static_cast<CommandButton&>(c).setCancel(false);
        });
    }
    state_.isCancel = on;
}

// Skips the userCanReach test that a click by the user goes through in Control::clickedByUser, so
// code can press a hidden or disabled button.
void CommandButton::press() {
    touch();
    if (onClick) onClick();
}

const std::string& CommandButton::progId() const {
    touch();
    return state_.progId;
}

void CommandButton::setProgId(std::string progId) {
    touch();
    if (state_.progId == progId) return;
    state_.progId = std::move(progId);
    changed(Property::Appearance);
}

const PropertyBag& CommandButton::savedProperties() const {
    touch();
    return state_.saved;
}

// Stores the value without comparing it and without a change notice, unlike setProgId.
void CommandButton::setSavedProperty(std::string_view key, PropertyValue value) {
    touch();
    state_.saved.set(key, std::move(value));
}

// The base class resets its part first; then the button returns to the standard style with no
// ProgID and no saved properties. No change notice goes out from here.
void CommandButton::resetState() {
    CaptionedControl::resetState();
    state_ = State{};
}

void CommandButton::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    state_ = static_cast<const CommandButton&>(source).state_;
    // Style, ProgID and saved properties are copied, but the default and cancel roles are not: the
    // source keeps them, and a copy sharing them would break the rule of one per window.
    state_.isDefault = false;
    state_.isCancel = false;
}

// ---- CheckBox -------------------------------------------------------------------------------------

CheckBox::CheckBox(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CheckBox, std::move(name), index) {}

CheckValue CheckBox::value() const {
    touch();
    return state_.value;
}

// The handler runs last, so it reads the new value. Setting the same value again from within it
// ends at the comparison instead of recursing.
void CheckBox::setValue(CheckValue value) {
    touch();
    if (state_.value == value) return;
    state_.value = value;
    changed(Property::Value);
    if (onClick) onClick();
}

Alignment CheckBox::alignment() const {
    touch();
    return state_.alignment;
}

void CheckBox::setAlignment(Alignment alignment) {
    touch();
    if (state_.alignment == alignment) return;
    state_.alignment = alignment;
    changed(Property::Appearance);
}

void CheckBox::clickedByUser() {
    if (!userCanReach()) {
        // A refused click still sends the notice although the value is unchanged, so that a
        // display which has already flipped its box can return to the model's value.
        changed(Property::Value);
        return;
    }
    // A grayed box becomes checked; clicking never leads back to grayed, which only code can set.
    setValue(state_.value == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked);
}

void CheckBox::resetState() {
    CaptionedControl::resetState();
    state_ = State{};
}

void CheckBox::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    // The checked state is taken over directly, without setValue, so copying runs no onClick.
    state_ = static_cast<const CheckBox&>(source).state_;
}

// ---- OptionButton ---------------------------------------------------------------------------------

OptionButton::OptionButton(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::OptionButton, std::move(name), index) {}

bool OptionButton::value() const {
    touch();
    return state_.value;
}

// Keeps at most one option of a group on. The others are cleared before this one is set, so a
// listener may briefly see none on, but not two.
void OptionButton::setValue(bool on) {
    touch();
    if (state_.value == on) return;
    if (on) {
        Control* holder = container();
        const int page = containerPage();
        form().forEachControl([&](Control& c) {
            if (&c == this || c.kind() != ControlKind::OptionButton) return;
            auto& other = static_cast<OptionButton&>(c);
            // The same container is not enough: options on different pages of one tab strip form
            // separate groups, so the page must match too. On other containers the page is -1 for
            // all, and the container alone decides.
            if (other.state_.value && other.container() == holder && other.containerPage() == page) {
                // Writes the field directly; the other option's onClick stays silent, and only its
                // display hears of the change.
                other.state_.value = false;
                other.changed(Property::Value);
            }
        });
    }
    state_.value = on;
    changed(Property::Value);
    // Runs after the whole group is settled, so the handler finds this option on and the others
    // off.
    if (on && onClick) onClick();
}

Alignment OptionButton::alignment() const {
    touch();
    return state_.alignment;
}

void OptionButton::setAlignment(Alignment alignment) {
    touch();
    if (state_.alignment == alignment) return;
    state_.alignment = alignment;
    changed(Property::Appearance);
}

void OptionButton::clickedByUser() {
    // As with the check box, a refused click sends a notice so that the display can return to the
    // model's value.
    if (!userCanReach()) {
        changed(Property::Value);
        return;
    }
    if (state_.value) {
        changed(Property::Value); // a second click on the chosen option keeps it on
        return;
    }
    setValue(true);
}

void OptionButton::resetState() {
    CaptionedControl::resetState();
    state_ = State{};
}

void OptionButton::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    // The alignment comes along with the rest of the state; the value is then cleared.
    state_ = static_cast<const OptionButton&>(source).state_;
    state_.value = false; // a copy does not take the group's choice away
}

} // namespace platform::forms
