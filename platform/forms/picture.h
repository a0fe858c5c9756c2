// A picture shown by a picture box or an image control: a file (resolved by the caller), a bitmap made at
// run time, or a drawing the host paints at the control's size.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/forms/vector_picture.h"

#include <memory>
#include <string>

namespace platform::forms {

struct Picture {
    std::string path;                            // an image file (PNG, BMP, JPEG, GIF)
    std::shared_ptr<const Bitmap> bitmap;        // or a picture made at run time
    std::shared_ptr<const VectorPicture> vector; // or drawing steps

    bool empty() const { return path.empty() && bitmap == nullptr && vector == nullptr; }
    static Picture fromFile(std::string path) { return Picture{std::move(path), nullptr, nullptr}; }
    static Picture fromBitmap(Bitmap bitmap) {
        return Picture{{}, std::make_shared<const Bitmap>(std::move(bitmap)), nullptr};
    }
    static Picture fromVector(std::shared_ptr<const VectorPicture> drawing) {
        return Picture{{}, nullptr, std::move(drawing)};
    }
    bool operator==(const Picture& other) const {
        return path == other.path && bitmap == other.bitmap && vector == other.vector;
    }
};

} // namespace platform::forms
