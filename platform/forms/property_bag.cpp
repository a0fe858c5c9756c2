// Saved properties of a library-drawn control.
#include "platform/forms/property_bag.h"

#include "platform/base/text.h"

namespace platform::forms {

// Looks keys up by walking the entries in order; the pointer returned points into the bag, so a
// later set that adds a key may invalidate it.
const PropertyValue* PropertyBag::find(std::string_view key) const {
    for (const auto& [name, value] : entries_)
        if (equalsNoCase(name, key)) return &value;
    return nullptr;
}

void PropertyBag::set(std::string_view key, PropertyValue value) {
    for (auto& [name, held] : entries_) {
        if (equalsNoCase(name, key)) {
            // The key keeps the spelling it was first set with.
            held = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

} // namespace platform::forms
