// The container's property bag as the control sees it: values under keys that are matched without
// regard to case, read with a default when the key is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lumbra {

// The font object: face, size and style.
struct FontDesc {
    std::string name = "MS Sans Serif";
    double sizePoints = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontDesc&) const = default;
};

// A saved or dispatched value: 32-bit whole number (colours and enumerations), Boolean, text or font.
using PropertyValue = std::variant<std::int32_t, bool, std::string, FontDesc>;

class PropertyBag {
public:
    // The value under the key, in any letter case; null when the key is missing.
    virtual std::optional<PropertyValue> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, const PropertyValue& value) = 0;

protected:
    ~PropertyBag() = default;
};

} // namespace lumbra
