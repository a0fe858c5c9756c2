// Pictures, lines, shapes and labels painted with a QPainter.
#include "platform/qt/drawn_controls.h"

#include "platform/qt/control_view.h"
#include "platform/qt/convert.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace platform::qt {

// Turns pictures, lines, shapes and labels into QPainter calls. A drawing is replayed step by step
// as vectors, while files and bitmaps go through a pixmap. Lines and shapes take two stages, first
// a look read from the control and then the painting from that look alone; a label is read while
// it is painted. Painting a label and measuring its caption share the same flags and the same
// one-pixel border, and must change together. The painter comes back in the state it was handed
// over.
QPixmap pixmapOf(const forms::Picture& picture) {
    if (picture.bitmap != nullptr) return QPixmap::fromImage(toQImage(*picture.bitmap));
    if (picture.path.empty()) return {};
    const QString path = toQString(picture.path);
    QPixmap pixmap;
    // The application-wide cache is keyed by path alone, so a file rewritten under the same path
    // keeps its old picture here until the entry is dropped. QPixmapCache belongs to the GUI
    // thread.
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QSizeF pictureSize(const forms::Picture& picture, double dpi) {
    // A drawing's size is nominal at 96 dpi: a width of 48 gives 96 pixels at 192 dpi. Files and
    // bitmaps below keep their pixel count whatever the resolution.
    if (picture.vector != nullptr)
        return {picture.vector->width * dpi / 96.0, picture.vector->height * dpi / 96.0};
    const QPixmap pixmap = pixmapOf(picture);
    return pixmap.isNull() ? QSizeF() : QSizeF(pixmap.size());
}

void paintVectorPicture(QPainter& painter, const forms::VectorPicture& drawing, const QRectF& target) {
    // Also keeps the scale below from dividing by zero.
    if (drawing.width <= 0 || drawing.height <= 0 || target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(target.topLeft());
    // From here on the steps use the drawing's own coordinates. A drawing 100 wide in a target 200
    // wide is scaled by 2, so x = 10 lands 20 pixels from the left edge, and stroke widths grow
    // alike.
    painter.scale(target.width() / drawing.width, target.height() / drawing.height);
    if (drawing.background)
        painter.fillRect(QRectF(0, 0, drawing.width, drawing.height), toQColor(*drawing.background));
    using Kind = forms::VectorPicture::Kind;
    for (const forms::VectorPicture::Step& step : drawing.steps) {
        // Pen and brush are set anew for each step, even to none; otherwise a step without a
        // stroke or fill would inherit those of the step before.
        painter.setPen(step.stroke ? QPen(toQColor(*step.stroke), step.strokeWidth, Qt::SolidLine,
                                          Qt::RoundCap, Qt::RoundJoin)
                                   : QPen(Qt::NoPen));
        painter.setBrush(step.fill && step.kind != Kind::Text ? QBrush(toQColor(*step.fill))
                                                              : QBrush(Qt::NoBrush));
        QPolygonF points;
        for (const auto& p : step.points)
            points << QPointF(p.x, p.y);
        switch (step.kind) {
        case Kind::Polygon:
            painter.drawPolygon(points);
            break;
        case Kind::Polyline:
            painter.drawPolyline(points);
            break;
        case Kind::Ellipse:
            // The two points are opposite corners of the ellipse's box; with another number of
            // points nothing is drawn.
            if (points.size() == 2) painter.drawEllipse(QRectF(points[0], points[1]));
            break;
        case Kind::Text: {
            if (points.size() != 2 || step.fontPixels <= 0) break;
            // The glyphs are drawn as outlines, so that they scale with the picture like every other
            // step, whatever the device's own resolution.
            QFont font(toQString(step.fontName));
            // The outline is made at a fixed 100 pixels and scaled afterwards, so a 12-pixel text
            // uses a factor of 0.12.
            font.setPixelSize(100);
            font.setBold(step.bold);
            QPainterPath path;
            path.addText(0, 0, font, toQString(step.text));
            const QRectF bounds = path.boundingRect();
            // Text without visible glyphs, such as blanks, has no outline to place.
            if (bounds.isEmpty()) break;
            const QRectF box(points[0], points[1]);
            const double k = step.fontPixels / 100.0;
            QTransform place;
            // A point is scaled first and then moved, so the shift is worked out from the scaled
            // centre. With k = 0.12, a glyph centre of (50, -30) becomes (6, -3.6); for a box
            // centre of (40, 20) the shift is (34, 23.6). The box only centres the text: it
            // neither clips nor shrinks it.
            place.translate(box.center().x() - bounds.center().x() * k,
                            box.center().y() - bounds.center().y() * k);
            place.scale(k, k);
            painter.fillPath(place.map(path), toQColor(step.fill.value_or(forms::Color::rgb(0, 0, 0))));
            break;
        }
        }
    }
    painter.restore();
}

void paintPicture(QPainter& painter, const forms::Picture& picture, const QRectF& target, bool stretch,
                  double dpi) {
    if (picture.empty()) return;
    // The resolution matters only for a picture at its own size; a stretched one takes the target
    // as it is.
    const QRectF place = stretch ? target : QRectF(target.topLeft(), pictureSize(picture, dpi));
    if (picture.vector != nullptr) {
        paintVectorPicture(painter, *picture.vector, place);
        return;
    }
    const QPixmap pixmap = pixmapOf(picture);
    if (pixmap.isNull()) return;
    painter.drawPixmap(place, pixmap, QRectF(pixmap.rect()));
}

Qt::PenStyle penStyle(forms::LineStyle style) {
    switch (style) {
    case forms::LineStyle::Transparent:
        return Qt::NoPen;
    case forms::LineStyle::Dash:
        return Qt::DashLine;
    case forms::LineStyle::Dot:
        return Qt::DotLine;
    case forms::LineStyle::DashDot:
        return Qt::DashDotLine;
    case forms::LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

LineLook lineLook(const forms::Line& line, int widthPixels) {
    // At least one pixel, so a thin line whose width rounds to zero still shows.
    return LineLook{toQColor(line.borderColor()), std::max(1, widthPixels), penStyle(line.borderStyle())};
}

ShapeLook shapeLook(const forms::Shape& shape, int penPixels) {
    return ShapeLook{shape.shape(),
                     toQColor(shape.backColor()),
                     shape.backStyle() == forms::BackStyle::Opaque,
                     toQColor(shape.fillColor()),
                     shape.fillStyle() == forms::FillStyle::Solid,
                     toQColor(shape.borderColor()),
                     std::max(1, penPixels),
                     penStyle(shape.borderStyle())};
}

void paintLine(QPainter& painter, const LineLook& look, QPoint from, QPoint to) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Flat caps end a thick line at its end points; other caps would reach half the width beyond
    // them.
    painter.setPen(QPen(look.color, look.widthPixels, look.style, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

void paintShape(QPainter& painter, const ShapeLook& look, const QRect& box) {
    const int pen = look.penPixels;
    // The pen straddles the outline, so the rectangle shrinks until the stroke stays in the box.
    // In a box 10 wide with a pen of 3, the left moves in by 1 and the right by 2; the remaining 7
    // plus the pen's 3 fill the 10 again.
    QRect r = box.adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
    if (look.kind == forms::ShapeKind::Square || look.kind == forms::ShapeKind::Circle ||
        look.kind == forms::ShapeKind::RoundedSquare) {
        // The shorter side sets the size: an outline of 19 by 9 becomes 9 by 9.
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(look.border, pen, look.style));
    auto draw = [&](const QBrush& brush) {
        painter.setBrush(brush);
        switch (look.kind) {
        case forms::ShapeKind::Oval:
        case forms::ShapeKind::Circle:
            painter.drawEllipse(r);
            break;
        case forms::ShapeKind::RoundedRectangle:
        case forms::ShapeKind::RoundedSquare: {
            // The corners scale with the shape: a box of 60 by 30 gets a radius of 5.
            const double radius = std::min(r.width(), r.height()) / 6.0;
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        default:
            painter.drawRect(r);
            break;
        }
    };
    // The back goes first and the fill over it, so without a fill the back shows through, and with
    // neither only the border is drawn.
    if (look.opaque) draw(QBrush(look.back));
    draw(look.filled ? QBrush(look.fill) : QBrush(Qt::NoBrush));
    painter.restore();
}

namespace {

// Line breaks in the caption count even without word wrap, since single-line mode is not
// requested.
int labelFlags(const forms::Label& label) {
    int flags = Qt::AlignTop;
    if (label.alignment() == forms::Alignment::Right)
        flags |= Qt::AlignRight;
    else if (label.alignment() == forms::Alignment::Center)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

void paintLabel(QPainter& painter, const forms::Label& label, const QRect& box) {
    painter.save();
    if (label.backStyle() == forms::BackStyle::Opaque) painter.fillRect(box, toQColor(label.backColor()));
    QRect inside = box;
    if (label.borderStyle() == forms::BorderStyle::FixedSingle) {
        painter.setPen(QPen(toQColor(label.foreColor()), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // shrinking.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        inside = box.adjusted(1, 1, -1, -1);
    }
    painter.setFont(toQFont(label.font()));
    painter.setPen(toQColor(label.foreColor()));
    // An auto-sized label is as big as its caption; drawing it unclipped keeps the caption whole even
    // before the host has measured it. The room reaches out on the side away from the alignment, so a
    // right-aligned or centred caption still stands on its box.
    QRect textBox = inside;
    if (label.autoSize() && !label.wordWrap()) {
        constexpr int kReach = 100000;
        int left = inside.left();
        // For an inside from x = 10 to 59, right alignment starts the room at 60 - 100000 =
        // -99940, so it still ends at 59; centring starts it at 34 - 50000 = -49966.
        if (label.alignment() == forms::Alignment::Right)
            left = inside.right() + 1 - kReach;
        else if (label.alignment() == forms::Alignment::Center)
            left = inside.center().x() - kReach / 2;
        textBox = QRect(left, inside.top(), kReach, kReach);
    }
    painter.drawText(textBox, labelFlags(label), withoutAccessKeys(toQString(label.caption())));
    painter.restore();
}

QSize labelCaptionSize(const forms::Label& label, const QPaintDevice* device) {
    const QFontMetrics metrics =
        device != nullptr ? QFontMetrics(toQFont(label.font()), device) : QFontMetrics(toQFont(label.font()));
    const QString caption = withoutAccessKeys(toQString(label.caption()));
    // Measured without word wrap in a huge rectangle, so only the caption's own line breaks divide
    // it. The alignment moves the result but does not change its size.
    QSize size =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), labelFlags(label) & ~Qt::TextWordWrap, caption)
            .size();
    // An empty caption keeps the height of one line, so the label does not collapse to nothing.
    if (caption.isEmpty()) size = QSize(0, metrics.height());
    // Makes room for the border that paintLabel takes off each side: 40 by 13 becomes 42 by 15.
    if (label.borderStyle() == forms::BorderStyle::FixedSingle) size += QSize(2, 2);
    return size;
}

} // namespace platform::qt
