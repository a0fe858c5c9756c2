// The list box: a visible list of entries; selecting one (user or code) runs onClick.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/list_entries.h"

#include <cstdint>
#include <string>

namespace platform::forms {

class ListBox : public Control {
public:
    ListBox(Form* form, std::string name, int index = -1);

    void addItem(std::string text, int position = -1);
    void removeItem(int position);
    void clear();
    int listCount() const;
    const std::string& list(int position) const;
    void setList(int position, std::string text);
    std::int32_t itemData(int position) const;
    void setItemData(int position, std::int32_t data);

    // -1 for none; a different index runs onClick at once. std::out_of_range outside -1..count-1.
    int listIndex() const;
    void setListIndex(int position);
    // The selected entry's text; empty when none.
    std::string text() const;

    void userPick(int position);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        ListEntries entries;
        int listIndex = -1;
    };
    State state_;
};

} // namespace platform::forms
