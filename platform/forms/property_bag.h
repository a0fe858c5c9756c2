// The saved properties of a control that a control library draws (a window's description of it): keys
// without case, each with a whole number, a Boolean, a text or a font, in the order they were set.
#pragma once

#include "platform/forms/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::forms {

using PropertyValue = std::variant<std::int32_t, bool, std::string, Font>;

class PropertyBag {
public:
    // The value under the key (any letter case), or null.
    const PropertyValue* find(std::string_view key) const;
    // Replaces the value of a key that exists (keeping its place), else adds it at the end.
    void set(std::string_view key, PropertyValue value);
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, PropertyValue>>& entries() const { return entries_; }
    bool operator==(const PropertyBag&) const = default;

private:
    std::vector<std::pair<std::string, PropertyValue>> entries_;
};

} // namespace platform::forms
