// The push button, the check box and the option button. Code that sets a check box's or option
// button's value runs its click handler at once when the value changes (a check box even when it is
// disabled), exactly as the user's click would.
#pragma once

#include "platform/forms/captioned_control.h"
#include "platform/forms/property_bag.h"

#include <string>

namespace platform::forms {

enum class ButtonStyle : std::uint8_t {
    Standard = 0,
    Graphical = 1, // filled with the back colour
};

// The plain push button. Later kinds of push button (the hover button) derive from it and add their
// own look; the model of a press is the same.
class CommandButton : public CaptionedControl {
public:
    CommandButton(Form* form, std::string name, int index = -1);

    ButtonStyle style() const;
    void setStyle(ButtonStyle style);
    bool isDefault() const; // pressed by Enter anywhere in the window
    void setDefault(bool on);
    bool isCancel() const; // pressed by Escape anywhere in the window
    void setCancel(bool on);

    // Presses the button from code: onClick runs whether or not the user could reach the button.
    void press();

    // A button that a control library draws (the hover button "Lumbra.MyButton"): the host asks the
    // library registered under this ProgID for the control and hands it the saved properties. Set in
    // design(), before the window is shown. Empty: the desktop's own push button. Caption, visibility,
    // enabled state, font, place and click stay this model's, as for any button.
    const std::string& progId() const;
    void setProgId(std::string progId);
    const PropertyBag& savedProperties() const;
    void setSavedProperty(std::string_view key, PropertyValue value);

protected:
    CommandButton(Form* form, ControlKind kind, std::string name, int index);
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        ButtonStyle style = ButtonStyle::Standard;
        bool isDefault = false;
        bool isCancel = false;
        std::string progId;
        PropertyBag saved;
    };
    State state_;
};

enum class CheckValue : std::uint8_t { Unchecked = 0, Checked = 1, Grayed = 2 };

class CheckBox : public CaptionedControl {
public:
    CheckBox(Form* form, std::string name, int index = -1);

    CheckValue value() const;
    bool isChecked() const { return value() == CheckValue::Checked; }
    // A different value runs onClick at once, also when the box is disabled or hidden.
    void setValue(CheckValue value);
    void setChecked(bool checked) { setValue(checked ? CheckValue::Checked : CheckValue::Unchecked); }
    Alignment alignment() const; // Right puts the box right of the caption
    void setAlignment(Alignment alignment);

protected:
    // A click toggles: checked becomes unchecked, anything else checked.
    void clickedByUser() override;
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        CheckValue value = CheckValue::Unchecked;
        Alignment alignment = Alignment::Left;
    };
    State state_;
};

// Option buttons of one container (the form, a frame, a picture box, one tab of a tab strip) form a
// group: at most one of them is on.
class OptionButton : public CaptionedControl {
public:
    OptionButton(Form* form, std::string name, int index = -1);

    bool value() const;
    // Turning it on turns the others of the group off (without their handlers) and runs onClick;
    // turning it off runs nothing. The same value runs nothing.
    void setValue(bool on);
    Alignment alignment() const;
    void setAlignment(Alignment alignment);

protected:
    // A click turns the option on; a click on the chosen one keeps it on.
    void clickedByUser() override;
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        bool value = false;
        Alignment alignment = Alignment::Left;
    };
    State state_;
};

} // namespace platform::forms
