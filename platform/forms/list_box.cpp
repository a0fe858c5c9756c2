// The list box's entries and selection.
#include "platform/forms/list_box.h"

namespace platform::forms {

// Keeps the entries and one selected index together, with -1 for no selection. Adding and removing
// shift the index so that it stays on the same entry, without running onClick. A user's pick is
// checked first and then takes the same path as a selection from code, setListIndex, which is
// where onClick runs.
ListBox::ListBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::ListBox, std::move(name), index) {}

void ListBox::addItem(std::string text, int position) {
    touch();
    const int at = state_.entries.insert(std::move(text), position);
    // With entry 2 selected, inserting at 1 or 2 moves the selection to 3, while inserting at 3
    // leaves it. No selection is -1, below any insert position, so it stays.
    if (state_.listIndex >= at) ++state_.listIndex;
    changed(Property::Items);
}

void ListBox::removeItem(int position) {
    touch();
    // The entries' remove does no checking of its own, so a bad position must throw here, before
    // anything changes.
    state_.entries.checkIndex(position, displayName());
    state_.entries.remove(position);
    if (state_.listIndex == position) {
        state_.listIndex = -1;
    } else if (state_.listIndex > position) {
        --state_.listIndex;
    }
    changed(Property::Items);
}

void ListBox::clear() {
    touch();
    state_.entries.clear();
    state_.listIndex = -1;
    changed(Property::Items);
}

int ListBox::listCount() const {
    touch();
    return state_.entries.count();
}

const std::string& ListBox::list(int position) const {
    touch();
    state_.entries.checkIndex(position, displayName());
    return state_.entries.texts[static_cast<std::size_t>(position)];
}

void ListBox::setList(int position, std::string text) {
    touch();
    state_.entries.checkIndex(position, displayName());
    state_.entries.texts[static_cast<std::size_t>(position)] = std::move(text);
    changed(Property::Items);
}

std::int32_t ListBox::itemData(int position) const {
    touch();
    state_.entries.checkIndex(position, displayName());
    return state_.entries.data[static_cast<std::size_t>(position)];
}

void ListBox::setItemData(int position, std::int32_t data) {
    touch();
    state_.entries.checkIndex(position, displayName());
    state_.entries.data[static_cast<std::size_t>(position)] = data;
}

int ListBox::listIndex() const {
    touch();
    return state_.listIndex;
}

void ListBox::setListIndex(int position) {
    touch();
    // -1 clears the selection, so it skips the range check.
    if (position != -1) state_.entries.checkIndex(position, displayName());
    if (position == state_.listIndex) return;
    state_.listIndex = position;
    changed(Property::ListIndex);
    // Runs last, so the handler already sees the new index; setting the index already held returns
    // above and runs nothing.
    if (onClick) onClick();
}

std::string ListBox::text() const {
    touch();
    return state_.listIndex >= 0 ? state_.entries.texts[static_cast<std::size_t>(state_.listIndex)]
                                 : std::string();
}

void ListBox::userPick(int position) {
    userEvent("pick", [&] {
        if (!userCanReach() || position < 0 || position >= state_.entries.count()) {
            // The index is unchanged but still reported, so that a view already showing the pick
            // can go back to it.
            changed(Property::ListIndex);
            return;
        }
        setListIndex(position);
    });
}

void ListBox::resetState() {
    Control::resetState();
    state_ = State{};
}

void ListBox::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const ListBox&>(source).state_;
}

} // namespace platform::forms
