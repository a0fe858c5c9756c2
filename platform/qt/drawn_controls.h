// Painting of pictures (files, bitmaps, drawings) and of the drawn controls (image, line, shape, label)
// with a QPainter, shared by the controls' own views and by the scene painter of diagram canvases, so
// that a control looks the same on screen and in a captured picture.
#pragma once

#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/forms/picture.h"

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

namespace platform::qt {

// A file or bitmap picture as a pixmap (files are cached by path); null for drawings and empty pictures.
QPixmap pixmapOf(const forms::Picture& picture);
// The picture's own size in pixels at the given resolution (a drawing's nominal size scales with it).
QSizeF pictureSize(const forms::Picture& picture, double dpi);
// A drawing stretched to fill the target rectangle (antialiased).
void paintVectorPicture(QPainter& painter, const forms::VectorPicture& drawing, const QRectF& target);
// A picture: stretched into the target, or at its own size from the target's top-left corner.
void paintPicture(QPainter& painter, const forms::Picture& picture, const QRectF& target, bool stretch,
                  double dpi);

Qt::PenStyle penStyle(forms::LineStyle style);

// What a line and a shape look like, taken from the control at once (a view paints later, when the
// control may be gone).
struct LineLook {
    QColor color;
    int widthPixels = 1;
    Qt::PenStyle style = Qt::SolidLine;
};
LineLook lineLook(const forms::Line& line, int widthPixels);
struct ShapeLook {
    forms::ShapeKind kind = forms::ShapeKind::Rectangle;
    QColor back;
    bool opaque = false;
    QColor fill;
    bool filled = false;
    QColor border;
    int penPixels = 1;
    Qt::PenStyle style = Qt::SolidLine;
};
ShapeLook shapeLook(const forms::Shape& shape, int penPixels);

// A line between two pixel points.
void paintLine(QPainter& painter, const LineLook& look, QPoint from, QPoint to);
// A shape filling the given pixel box.
void paintShape(QPainter& painter, const ShapeLook& look, const QRect& box);
// A label's back, border and caption in the given pixel box, as the desktop's label shows them.
void paintLabel(QPainter& painter, const forms::Label& label, const QRect& box);
// The size in pixels of an auto-sized label's caption in its font (at the painter device's resolution
// when given, else the screen's).
QSize labelCaptionSize(const forms::Label& label, const QPaintDevice* device = nullptr);

} // namespace platform::qt
