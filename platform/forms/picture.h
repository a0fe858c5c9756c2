// A picture shown by a picture box or an image control: a file (resolved by the caller) or a bitmap
// made at run time.
#pragma once

#include "platform/forms/bitmap.h"

#include <memory>
#include <string>

namespace platform::forms {

struct Picture {
    std::string path;                     // an image file (PNG, BMP, JPEG, GIF)
    std::shared_ptr<const Bitmap> bitmap; // or a picture made at run time

    bool empty() const { return path.empty() && bitmap == nullptr; }
    static Picture fromFile(std::string path) { return Picture{std::move(path), nullptr}; }
    static Picture fromBitmap(Bitmap bitmap) {
        return Picture{{}, std::make_shared<const Bitmap>(std::move(bitmap))};
    }
    bool operator==(const Picture& other) const { return path == other.path && bitmap == other.bitmap; }
};

} // namespace platform::forms
