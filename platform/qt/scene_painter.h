// The painter of diagram scenes: a scene canvas with its back colour, its picture and the drawn controls
// it holds, back to front, in the canvas's pixels at a given resolution. The canvas's window on screen
// and the captured bitmap are both drawn by it, so the two cannot differ.
#pragma once

#include "platform/diagram/scene_renderer.h"
#include "platform/forms/containers.h"

#include <QImage>
#include <QPainter>

namespace platform::qt {

// Paints the canvas from its top-left corner; the painter's clip decides what is actually drawn.
void paintScene(QPainter& painter, const forms::PictureBox& canvas, double dpi);

// The canvas drawn into a new picture of the given pixel size whose top-left corner is the canvas point
// (left, top) in twips; parts beyond the canvas show its back colour.
QImage renderScene(const forms::PictureBox& canvas, forms::Twips left, forms::Twips top, QSize size,
                   double dpi);

// The renderer the Qt host installs for captures: the screen's resolution, the scene painter.
class QtSceneRenderer : public diagram::SceneRenderer {
public:
    double twipsPerPixel() const override;
    std::optional<forms::Bitmap> render(const forms::PictureBox& canvas, forms::Twips left, forms::Twips top,
                                        int widthPixels, int heightPixels) override;
};

} // namespace platform::qt
