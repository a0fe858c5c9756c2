// The combo box's entries, selection and text.
#include "platform/forms/combo_box.h"

#include <stdexcept>

namespace platform::forms {

ComboBox::ComboBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::ComboBox, std::move(name), index) {}

ComboStyle ComboBox::style() const {
    touch();
    return state_.style;
}

void ComboBox::setStyle(ComboStyle style) {
    touch();
    if (state_.style == style) return;
    state_.style = style;
    changed(Property::Appearance);
}

void ComboBox::addItem(std::string text, int position) {
    touch();
    const int at = state_.entries.insert(std::move(text), position);
    // Keeps the index on the same entry: with entry 1 selected, an insertion at 0 makes it 2. With
    // nothing selected, -1 lies below every position and stays.
    if (state_.listIndex >= at) ++state_.listIndex;
    changed(Property::Items);
}

// Checks the position before anything changes. The selection is adjusted without onClick.
void ComboBox::removeItem(int position) {
    touch();
    state_.entries.checkIndex(position, displayName());
    state_.entries.remove(position);
    if (state_.listIndex == position) {
        state_.listIndex = -1;
        // A pick-only box may show only the text of an entry, so its text goes with the entry; an
        // editable box keeps what it holds as free text.
        if (!isEditable()) state_.text.clear();
    } else if (state_.listIndex > position) {
        // An entry before the selected one is gone: with 3 selected, removing 1 makes it 2.
        --state_.listIndex;
    }
    changed(Property::Items);
}

void ComboBox::clear() {
    touch();
    state_.entries.clear();
    state_.listIndex = -1;
    state_.text.clear();
    changed(Property::Items);
}

int ComboBox::listCount() const {
    touch();
    return state_.entries.count();
}

// The reference points into the entries, so copy the text before adding or removing any.
const std::string& ComboBox::list(int position) const {
    touch();
    state_.entries.checkIndex(position, displayName());
    return state_.entries.texts[static_cast<std::size_t>(position)];
}

void ComboBox::setList(int position, std::string text) {
    touch();
    state_.entries.checkIndex(position, displayName());
    state_.entries.texts[static_cast<std::size_t>(position)] = std::move(text);
    // Renaming the selected entry changes the shown text in a pick-only box. An editable box keeps
    // its text, which may then differ from the entry.
    if (position == state_.listIndex && !isEditable())
        state_.text = state_.entries.texts[static_cast<std::size_t>(position)];
    changed(Property::Items);
}

std::int32_t ComboBox::itemData(int position) const {
    touch();
    state_.entries.checkIndex(position, displayName());
    return state_.entries.data[static_cast<std::size_t>(position)];
}

void ComboBox::setItemData(int position, std::int32_t data) {
    touch();
    state_.entries.checkIndex(position, displayName());
    state_.entries.data[static_cast<std::size_t>(position)] = data;
}

int ComboBox::listIndex() const {
    touch();
    return state_.listIndex;
}

// Also clears the selection: -1 skips the range check, empties the text and runs onClick like any
// other change. Index and text are both in place before the handler runs.
void ComboBox::setListIndex(int position) {
    touch();
    if (position != -1) state_.entries.checkIndex(position, displayName());
    if (position == state_.listIndex) return;
    state_.listIndex = position;
    state_.text = position >= 0 ? state_.entries.texts[static_cast<std::size_t>(position)] : std::string();
    changed(Property::ListIndex);
    if (onClick) onClick();
}

const std::string& ComboBox::text() const {
    touch();
    return state_.text;
}

void ComboBox::setText(std::string text) {
    touch();
    if (!isEditable()) {
        // The pick-only path ends in setListIndex, so it runs onClick and not onChange, and naming
        // the entry already selected does nothing.
        const int found = state_.entries.find(text);
        if (found < 0) throw std::invalid_argument("\"" + text + "\" is not an entry of " + displayName());
        setListIndex(found);
        return;
    }
    if (state_.text == text) return;
    // The search must come before the text is moved away on the next line. Text that matches an
    // entry selects it here without onClick.
    state_.listIndex = state_.entries.find(text);
    state_.text = std::move(text);
    changed(Property::Caption);
    if (onChange) onChange();
}

void ComboBox::userPick(int position) {
    userEvent("pick", [&] {
        if (!userCanReach() || locked() || position < 0 || position >= state_.entries.count()) {
            // Nothing was picked, but the notice lets a display that already shows the new entry
            // return to the old one. The range test stands in for the exception that setListIndex
            // would throw.
            changed(Property::ListIndex);
            return;
        }
        setListIndex(position);
    });
}

void ComboBox::userType(std::string text) {
    userEvent("typing", [&] {
        if (!userCanReach() || locked() || !isEditable()) {
            // Sent for a refused edit so that the typed text can be replaced by the model's.
            changed(Property::Caption);
            return;
        }
        setText(std::move(text));
    });
}

void ComboBox::resetState() {
    Control::resetState();
    state_ = State{};
}

void ComboBox::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    // Entries, selection and text are copied as a whole, and neither onClick nor onChange runs.
    state_ = static_cast<const ComboBox&>(source).state_;
}

void ComboBox::userDropDown() {
    userEvent("list", [&] {
        // A locked box does not prepare its list either; unlike a refused pick, this needs no
        // notice because no value was shown.
        if (!userCanReach() || locked()) return;
        if (onDropDown) onDropDown();
    });
}

} // namespace platform::forms
