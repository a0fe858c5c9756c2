// The combo box: an editable text with a drop-down list, or a pick-only list. Picking an entry, by the
// user or by setting the list index from code, runs onClick; editing the text runs onChange. Before the
// user's list opens, onDropDown runs.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/list_entries.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform::forms {

enum class ComboStyle : std::uint8_t { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

class ComboBox : public Control {
public:
    ComboBox(Form* form, std::string name, int index = -1);

    ComboStyle style() const;
    void setStyle(ComboStyle style);
    bool isEditable() const { return style() != ComboStyle::DropdownList; }

    // Entries. Adding or removing entries runs no handler; the list index follows its entry.
    void addItem(std::string text, int position = -1);
    void removeItem(int position);
    void clear(); // no entries, list index -1, empty text
    int listCount() const;
    const std::string& list(int position) const;
    void setList(int position, std::string text);
    std::int32_t itemData(int position) const;
    void setItemData(int position, std::int32_t data);

    // -1 for none. A different index selects that entry (the text becomes the entry's) and runs
    // onClick at once; the same index runs nothing. std::out_of_range outside -1..listCount()-1.
    int listIndex() const;
    void setListIndex(int position);

    const std::string& text() const;
    // Editable styles: a different text replaces the text (the list index follows an entry of equal
    // text, else -1) and runs onChange. Pick-only style: selects the entry of that text as
    // setListIndex does; std::invalid_argument when no entry has that text.
    void setText(std::string text);

    std::function<void()> onChange;

    // The user picked an entry (runs onClick when it differs) or edited the text of an editable box.
    void userPick(int position);
    void userType(std::string text);

    // The list is about to open (or an entry is about to be chosen without it, by the keys or the wheel):
    // runs onDropDown while the box still holds the entry shown so far.
    std::function<void()> onDropDown;
    void userDropDown();

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        ComboStyle style = ComboStyle::DropdownCombo;
        ListEntries entries;
        int listIndex = -1;
        std::string text;
    };
    State state_;
};

} // namespace platform::forms
