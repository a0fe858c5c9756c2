// What the print document needs from a graphics system: font metrics for the layout, the reading of
// picture files, and the two outputs that draw pages (the PDF file and the page image). The Qt host
// installs its backend at start; without it a headless one serves (fixed metrics, PNG pictures only, and
// no drawn output), so that documents are built and exported as RTF in tests and without a display.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/printdoc/font_metrics.h"
#include "platform/printdoc/picture.h"

#include <optional>
#include <string>

namespace platform::printdoc {

class Document;

struct PictureLoad {
    std::optional<PictureData> picture;
    bool missing = false; // no file at the path
    std::string error;    // why it could not be read ("" when read)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual FontMetrics& metrics() = 0;
    // Reads an image file (any format the backend knows) as a PNG picture.
    virtual PictureLoad loadPicture(const std::string& path) = 0;
    // Writes the pages of an ended document as a PDF file, replacing the file only when the whole file
    // was written. "" when written, else why not.
    virtual std::string writePdf(const Document& document, const std::string& path) = 0;
    // Page (from 1) of an ended document as an image at the given resolution; empty when it cannot be
    // drawn.
    virtual forms::Bitmap renderPage(const Document& document, int page, int dotsPerInch) = 0;
};

class HeadlessBackend : public Backend {
public:
    FontMetrics& metrics() override { return metrics_; }
    PictureLoad loadPicture(const std::string& path) override; // PNG files only
    std::string writePdf(const Document& document, const std::string& path) override;
    forms::Bitmap renderPage(const Document& document, int page, int dotsPerInch) override;

private:
    FixedFontMetrics metrics_;
};

// The backend in force: the installed one, else a headless one.
Backend& backend();
// Puts a backend in force (null: the headless one) and returns the one in force before (null when it
// was the headless one).
Backend* installBackend(Backend* backend);

class ScopedBackend {
public:
    explicit ScopedBackend(Backend* backend) : previous_(installBackend(backend)) {}
    ~ScopedBackend() { installBackend(previous_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    Backend* previous_;
};

} // namespace platform::printdoc
