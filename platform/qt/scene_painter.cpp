// Painting a scene canvas and rendering it off-screen.
#include "platform/qt/scene_painter.h"

#include "platform/diagram/scene.h"
#include "platform/qt/convert.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/units.h"

#include <cmath>

namespace platform::qt {

namespace {

// Draws a scene canvas in pixels, either through a painter the caller supplies or into a new image
// for captures. Both routes meet in paintScene, which lays down the back colour, then the canvas's
// picture, then the items in the order sceneItems gives them, so later items cover earlier ones.
// renderScene prepares an image and shifts the painter before calling it, and QtSceneRenderer
// wraps that for captures at the screen's resolution. Sizes arrive in twips and are converted by
// Units at the resolution in use.
QRect pixelBox(const forms::Control& item, const Units& units) {
    const int left = units.px(item.left());
    const int top = units.px(item.top());
    // The size is the distance between two converted edges, not a converted width, so items that
    // touch in twips also touch in pixels. At 96 dpi, left 150 and width 300 give edges 10 and 30,
    // hence 20 pixels.
    return {left, top, units.px(item.left() + item.width()) - left,
            units.px(item.top() + item.height()) - top};
}

// Pen widths are given in pixels of a 96-dpi screen.
int penPixels(int pixelsAt96, double dpi) {
    // A width of 1 at 144 dpi comes to 1.5 and rounds to 2. The lower bound of 1 keeps a pen of
    // width 0 visible.
    return std::max(1, static_cast<int>(std::lround(pixelsAt96 * dpi / 96.0)));
}

void paintItem(QPainter& painter, const forms::Control& item, const Units& units) {
    using forms::ControlKind;
    switch (item.kind()) {
    case ControlKind::Line: {
        const auto& line = static_cast<const forms::Line&>(item);
        paintLine(painter, lineLook(line, penPixels(line.borderWidth(), units.dpi())),
                  QPoint(units.px(line.x1()), units.px(line.y1())),
                  QPoint(units.px(line.x2()), units.px(line.y2())));
        break;
    }
    case ControlKind::Shape: {
        const auto& shape = static_cast<const forms::Shape&>(item);
        paintShape(painter, shapeLook(shape, penPixels(shape.borderWidth(), units.dpi())),
                   pixelBox(item, units));
        break;
    }
    case ControlKind::Image: {
        const auto& image = static_cast<const forms::Image&>(item);
        const QRect box = pixelBox(item, units);
        paintPicture(painter, image.picture(), box, image.stretch(), units.dpi());
        if (image.borderStyle() == forms::BorderStyle::FixedSingle) {
            painter.save();
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the box
            // is shrunk by one to keep the border inside it.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.restore();
        }
        break;
    }
    case ControlKind::Label:
        paintLabel(painter, static_cast<const forms::Label&>(item), pixelBox(item, units));
        break;
    default:
        break;
    }
}

} // namespace

void paintScene(QPainter& painter, const forms::PictureBox& canvas, double dpi) {
    const Units units(dpi);
    painter.fillRect(QRect(0, 0, units.px(canvas.width()), units.px(canvas.height())),
                     toQColor(canvas.backColor()));
    paintPicture(painter, canvas.picture(), QRectF(0, 0, 0, 0), false, dpi);
    for (const forms::Control* item : diagram::sceneItems(canvas))
        paintItem(painter, *item, units);
}

QImage renderScene(const forms::PictureBox& canvas, forms::Twips left, forms::Twips top, QSize size,
                   double dpi) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image is null when the size is empty or its memory cannot be had; the caller must test
    // for that.
    if (image.isNull()) return image;
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    // paintScene fills just the canvas's own area, so whatever lies beyond it gets its colour
    // here.
    image.fill(toQColor(canvas.backColor()));
    QPainter painter(&image);
    const Units units(dpi);
    // Moves the canvas point (left, top) to pixel (0, 0): at 96 dpi, a left of 1500 twips shifts
    // the scene 100 pixels to the left.
    painter.translate(-units.px(left), -units.px(top));
    paintScene(painter, canvas, dpi);
    painter.end();
    return image;
}

double QtSceneRenderer::twipsPerPixel() const {
    // An inch has 1440 twips, so a 96-dpi screen gives 15 twips to the pixel.
    return 1440.0 / Units::forScreen().dpi();
}

std::optional<forms::Bitmap> QtSceneRenderer::render(const forms::PictureBox& canvas, forms::Twips left,
                                                     forms::Twips top, int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return std::nullopt;
    const QImage image =
        renderScene(canvas, left, top, QSize(widthPixels, heightPixels), Units::forScreen().dpi());
    if (image.isNull()) return std::nullopt;
    return toBitmap(image);
}

} // namespace platform::qt
