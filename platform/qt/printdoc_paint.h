// Drawing print-document pages with QPainter, and the Qt backend of the print document: font metrics
// from the fonts the pages are drawn with, picture files in every format Qt reads, the PDF file through
// QPdfWriter and the page image. Coordinates are twips: a font's pixel size is its size in twips, so
// the layout's metrics do not depend on the device, and each device only scales.
//
// Report fonts name the families of the desktop the report was designed on; they are drawn with
// metric-compatible families where present: Arial as Liberation Sans, Arial Narrow as Liberation Sans
// Narrow, and any family the system lacks as DejaVu Sans.
#pragma once

#include "platform/printdoc/backend.h"
#include "platform/printdoc/document.h"

#include <QFont>
#include <QImage>

#include <map>
#include <memory>
#include <string>

class QPainter;

namespace platform::qt {

// The family that draws a report font name.
QString printFamily(const std::string& name);
// The font at a pixel size in twips, unhinted, so that widths scale with the device.
QFont printFont(const printdoc::FontSpec& font);

class QtFontMetrics : public printdoc::FontMetrics {
public:
    QtFontMetrics();
    ~QtFontMetrics() override;
    QtFontMetrics(const QtFontMetrics&) = delete;
    QtFontMetrics& operator=(const QtFontMetrics&) = delete;
    printdoc::Twips textWidth(const printdoc::FontSpec& font, std::string_view utf8) override;
    printdoc::Twips lineHeight(const printdoc::FontSpec& font) override;
    printdoc::Twips ascent(const printdoc::FontSpec& font) override;

private:
    struct Measure;
    Measure& measure(const printdoc::FontSpec& font);
    std::map<std::string, std::unique_ptr<Measure>> cache_;
};

// Draws page index (from 0) of the document; the painter's coordinates are twips of the page.
void paintPage(QPainter& painter, const printdoc::Document& document, int pageIndex);

// The page as an image at the resolution, white paper.
QImage pageImage(const printdoc::Document& document, int pageIndex, int dotsPerInch);

class QtPrintBackend : public printdoc::Backend {
public:
    printdoc::FontMetrics& metrics() override { return metrics_; }
    printdoc::PictureLoad loadPicture(const std::string& path) override;
    std::string writePdf(const printdoc::Document& document, const std::string& path) override;
    forms::Bitmap renderPage(const printdoc::Document& document, int page, int dotsPerInch) override;

private:
    QtFontMetrics metrics_;
};

} // namespace platform::qt
