// Qt drawing of print-document pages, the PDF writer and the Qt backend.
#include "platform/qt/printdoc_paint.h"

#include "platform/ini/atomic_file.h"
#include "platform/qt/convert.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace platform::qt {

using printdoc::DrawOp;
using printdoc::FontSpec;
using printdoc::Twips;

QString printFamily(const std::string& name) {
    static std::map<std::string, QString> chosen;
    const auto found = chosen.find(name);
    if (found != chosen.end()) return found->second;
    const QStringList families = QFontDatabase::families();
    auto have = [&families](const QString& family) { return families.contains(family, Qt::CaseInsensitive); };
    const QString wanted = toQString(name).trimmed();
    const QString upper = wanted.toUpper();
    QString family;
    if (upper == QStringLiteral("ARIAL NARROW") && have(QStringLiteral("Liberation Sans Narrow")))
        family = QStringLiteral("Liberation Sans Narrow");
    else if (upper == QStringLiteral("ARIAL") && have(QStringLiteral("Liberation Sans")))
        family = QStringLiteral("Liberation Sans");
    else if (!wanted.isEmpty() && have(wanted))
        family = wanted;
    else
        family = QStringLiteral("DejaVu Sans");
    chosen.emplace(name, family);
    return family;
}

// The pixel size is the font size in twips, because paintPage draws in twip coordinates: 10 points
// become 200 pixels. Hinting and kerning are off so that glyph advances do not depend on the
// output resolution and lines measured by QtFontMetrics fit when painted.
QFont printFont(const FontSpec& font) {
    QFont f(printFamily(font.name));
    // Qt accepts only pixel sizes above zero, so a zero or tiny size becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.sizePoints * printdoc::kTwipsPerPoint))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// ---- Metrics ---------------------------------------------------------------------------------------------

struct QtFontMetrics::Measure {
    explicit Measure(const QFont& font) : metrics(font) {}
    QFontMetricsF metrics;
};

QtFontMetrics::QtFontMetrics() = default;
// Defined here, where Measure is a complete type, because destroying cache_ deletes the Measure
// objects it owns.
QtFontMetrics::~QtFontMetrics() = default;

QtFontMetrics::Measure& QtFontMetrics::measure(const FontSpec& font) {
    // The separator keeps the end of a name from running into the size: "A1" at 2 and "A" at 12
    // get different keys. Underline is left out because it changes neither widths nor heights.
    const std::string key = font.name + '\x1f' + std::to_string(font.sizePoints) + (font.bold ? "b" : "") +
                            (font.italic ? "i" : "");
    // A new key yields an empty slot, so the costly font lookup runs once per key.
    auto& slot = cache_[key];
    if (slot == nullptr) slot = std::make_unique<Measure>(printFont(font));
    return *slot;
}

// The result is in twips without conversion, since printFont sizes the font in twips.
Twips QtFontMetrics::textWidth(const FontSpec& font, std::string_view utf8) {
    return measure(font).metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

Twips QtFontMetrics::lineHeight(const FontSpec& font) {
    return measure(font).metrics.lineSpacing();
}

// Text operations carry the baseline as their y, so this is the distance from the top of a line to
// that y.
Twips QtFontMetrics::ascent(const FontSpec& font) {
    return measure(font).metrics.ascent();
}

// ---- Pages ---------------------------------------------------------------------------------------------

namespace {

QColor color(printdoc::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Decoded pictures by their content, so that repainting the preview does not decode them again.
QImage pictureImage(const printdoc::PictureData& picture) {
    static std::map<std::size_t, QImage> decoded;
    const std::size_t key = qHashBits(picture.png.data(), picture.png.size());
    const auto found = decoded.find(key);
    if (found != decoded.end()) return found->second;
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(picture.png.data()),
                       static_cast<int>(picture.png.size()), "PNG");
    // The whole cache is dropped once it holds eight pictures, which bounds its memory. Images
    // already returned stay valid because QImage shares its data by reference count.
    if (decoded.size() >= 8) decoded.clear();
    // A picture that fails to decode is kept as a null image, so it is not tried again, and
    // drawing it paints nothing.
    decoded.emplace(key, image);
    return image;
}

} // namespace

// The index counts from 0, and one outside the document paints nothing. The caller must set up the
// painter so that one unit is one twip. Operations run in stored order, so later ones cover
// earlier ones.
void paintPage(QPainter& painter, const printdoc::Document& document, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= document.pageCount()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const DrawOp& op : document.pages()[static_cast<std::size_t>(pageIndex)].ops) {
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            painter.fillRect(QRectF(op.x, op.y, op.width, op.height), color(op.color));
            break;
        case DrawOp::Kind::Line:
            // The flat cap ends the line exactly at its end points instead of extending it by half
            // the pen width.
            painter.setPen(QPen(color(op.color), printdoc::kLineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(op.x, op.y), QPointF(op.x + op.width, op.y + op.height));
            break;
        case DrawOp::Kind::Text:
            painter.setFont(printFont(op.font));
            painter.setPen(color(op.color));
            painter.drawText(QPointF(op.x, op.y), toQString(op.text));
            break;
        case DrawOp::Kind::Picture:
            // An operation whose picture index is out of range is skipped, and the rest of the
            // page is still drawn.
            if (op.picture >= 0 && op.picture < static_cast<int>(document.pictures().size()))
                painter.drawImage(QRectF(op.x, op.y, op.width, op.height),
                                  pictureImage(document.pictures()[static_cast<std::size_t>(op.picture)]));
            break;
        }
    }
    painter.restore();
}

// At 96 dots per inch the scale is 96 / 1440, so a page 12240 twips wide becomes 816 pixels.
QImage pageImage(const printdoc::Document& document, int pageIndex, int dotsPerInch) {
    const double scale = dotsPerInch / printdoc::kTwipsPerInch;
    QImage image(static_cast<int>(std::lround(document.pageWidth() * scale)),
                 static_cast<int>(std::lround(document.pageHeight() * scale)), QImage::Format_ARGB32);
    // QImage is null for an empty size or when memory cannot be allocated; the caller then gets
    // that null image.
    if (image.isNull()) return image;
    // A new QImage holds undefined pixels, so the paper must be filled before painting.
    image.fill(Qt::white);
    // An inch is 0.0254 metres: 96 dots per inch give 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, document, pageIndex);
    return image;
}

// ---- Backend -------------------------------------------------------------------------------------------

printdoc::PictureLoad QtPrintBackend::loadPicture(const std::string& path) {
    printdoc::PictureLoad load;
    const QString file = toQString(path);
    if (!QFileInfo::exists(file)) {
        load.missing = true;
        load.error = "The file does not exist.";
        return load;
    }
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        load.error = toUtf8(reader.errorString());
        return load;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        load.error = "The picture cannot be converted to PNG.";
        return load;
    }
    load.picture = printdoc::PictureData{image.width(), image.height(), png.toStdString()};
    return load;
}

// Returns an empty string on success and a message otherwise. The PDF is built in memory first, so
// a failure while drawing leaves the file at path untouched.
std::string QtPrintBackend::writePdf(const printdoc::Document& document, const std::string& path) {
    if (!document.ended()) return "The document is not complete.";
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // One device unit becomes one twip, so paintPage needs no scaling here, unlike in
        // pageImage.
        writer.setResolution(static_cast<int>(printdoc::kTwipsPerInch));
        writer.setCreator(QStringLiteral("Veldra3"));
        // A point has 20 twips: 12240 twips give 612 points. ExactMatch keeps Qt from replacing
        // the size with a similar standard one.
        const QPageSize size(QSizeF(document.pageWidth() / 20.0, document.pageHeight() / 20.0),
                             QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return "The PDF writer could not start.";
        for (int i = 0; i < document.pageCount(); ++i) {
            // The writer already starts on a first page, so a call before page 0 would leave a
            // blank sheet in front.
            if (i > 0) writer.newPage();
            paintPage(painter, document, i);
        }
        // Ending the painter writes the closing part of the PDF, so this must come before bytes is
        // read.
        painter.end();
    }
    const std::error_code error = writeFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return error ? error.message() : std::string();
}

// Pages count from 1 here and from 0 in pageImage. An unfinished document or a page out of range
// gives an empty bitmap.
forms::Bitmap QtPrintBackend::renderPage(const printdoc::Document& document, int page, int dotsPerInch) {
    if (!document.ended() || page < 1 || page > document.pageCount()) return {};
    return toBitmap(pageImage(document, page - 1, dotsPerInch));
}

} // namespace platform::qt
