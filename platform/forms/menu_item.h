// A menu entry: a top-level menu of the window's menu bar or an entry under another menu. A caption
// of "-" makes a separator. Entries appear in the order they are declared (array elements by index).
#pragma once

#include "platform/forms/captioned_control.h"

#include <string>

namespace platform::forms {

class MenuItem : public CaptionedControl {
public:
    MenuItem(Form* form, std::string name, int index = -1);

    // The menu this entry sits under; null for a menu of the menu bar.
    MenuItem* parentMenu() const;
    void setParentMenu(MenuItem* parent);
    bool checked() const;
    void setChecked(bool checked);
    // A key such as "Ctrl+S" (empty: none).
    const std::string& shortcut() const;
    void setShortcut(std::string keys);
    bool isSeparator() const { return caption() == "-"; }

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        MenuItem* parent = nullptr;
        bool checked = false;
        std::string shortcut;
    };
    State state_;
};

} // namespace platform::forms
