// Entries of combo and list boxes.
#include "platform/forms/list_entries.h"

#include "platform/base/text.h"

#include <stdexcept>

namespace platform::forms {

// Keeps texts and numbers in two parallel vectors, changed at the same position so that an index
// names the same entry in both. Inserting takes any negative position as the end: with 3 entries,
// -1 and 3 both append, and 4 throws.
int ListEntries::insert(std::string text, int position) {
    if (position < 0) position = count();
    if (position > count())
        throw std::out_of_range("list position " + std::to_string(position) + " beyond the end");
    texts.insert(texts.begin() + position, std::move(text));
    data.insert(data.begin() + position, 0);
    return position;
}

void ListEntries::remove(int position) {
    // Expects a position that has passed checkIndex; erase does no bounds check.
    texts.erase(texts.begin() + position);
    data.erase(data.begin() + position);
}

int ListEntries::find(std::string_view text) const {
    for (int i = 0; i < count(); ++i)
        if (equalsNoCase(texts[static_cast<std::size_t>(i)], text)) return i;
    return -1;
}

void ListEntries::checkIndex(int position, const std::string& owner) const {
    if (position < 0 || position >= count())
        throw std::out_of_range("list position " + std::to_string(position) + " does not exist in " + owner);
}

} // namespace platform::forms
