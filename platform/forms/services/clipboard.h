// The clipboard: text and pictures.
#pragma once

#include "platform/forms/bitmap.h"

#include <optional>
#include <string>

namespace platform::forms {

// Gives callers one abstract way to exchange text and pictures, leaving storage to the
// implementing class.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() = 0;
    virtual void setImage(const Bitmap& image) = 0;
    // The optional lets a caller tell having no picture from an empty one.
    virtual std::optional<Bitmap> image() = 0;
    virtual void clear() = 0;
};

} // namespace platform::forms
