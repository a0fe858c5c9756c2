// The backend in force, the fixed font metric and the headless backend.
#include "platform/printdoc/backend.h"

#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"

#include <system_error>

namespace platform::printdoc {

namespace {
// Not owned: whoever installs a backend keeps it alive until another one, or null, is installed.
Backend* installed = nullptr;
} // namespace

Backend& backend() {
    // Built on first use and kept until the program ends, so a metrics pointer taken from it by a
    // document stays valid.
    static HeadlessBackend headless;
    return installed != nullptr ? *installed : headless;
}

Backend* installBackend(Backend* backend) {
    // Handing back the raw pointer, null included, lets ScopedBackend restore exactly the earlier
    // state, also when scopes are nested.
    Backend* previous = installed;
    installed = backend;
    return previous;
}

Twips FixedFontMetrics::textWidth(const FontSpec& font, std::string_view utf8) {
    const Twips em = font.sizePoints * kTwipsPerPoint;
    // A character takes half an em and a double-width one a whole em. At 10 points the em is 200
    // twips, so "abc" measures 300.
    return em * (static_cast<double>(codePointCount(utf8)) + countDoubleWidth(utf8)) / 2.0;
}

Twips FixedFontMetrics::lineHeight(const FontSpec& font) {
    return font.sizePoints * kTwipsPerPoint * 1.2;
}

Twips FixedFontMetrics::ascent(const FontSpec& font) {
    // At 10 points the line is 240 twips high with its baseline 180 below the top, which leaves 60
    // for descenders.
    return font.sizePoints * kTwipsPerPoint * 0.9;
}

PictureLoad HeadlessBackend::loadPicture(const std::string& path) {
    PictureLoad load;
    std::string bytes;
    switch (readWholeFile(path, bytes)) {
    // Only this case sets `missing`, so a caller can tell an absent file from one that exists but
    // cannot be used.
    case FileRead::Missing:
        load.missing = true;
        load.error = "The file does not exist.";
        return load;
    case FileRead::NotRegular:
    case FileRead::Failed:
        load.error = "The file cannot be read.";
        return load;
    case FileRead::Ok:
        break;
    }
    const auto size = pngSize(bytes);
    if (!size) {
        load.error = "The file is not a PNG picture.";
        return load;
    }
    load.picture = PictureData{size->first, size->second, std::move(bytes)};
    return load;
}

std::string HeadlessBackend::writePdf(const Document&, const std::string&) {
    // Any non-empty text means that nothing was written, so this reaches the caller as an ordinary
    // failure.
    return "PDF files are written only by the program's desktop version.";
}

forms::Bitmap HeadlessBackend::renderPage(const Document&, int, int) {
    return {};
}

} // namespace platform::printdoc
