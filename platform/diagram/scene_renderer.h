// Rendering a scene canvas into a picture, for the capture of the flow diagram: the picture is drawn from
// the scene itself, never copied from the screen, so a window lying over the diagram or a scrolled view
// cannot end up in it. The Qt host installs the real renderer; tests may install their own.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/forms/containers.h"

#include <optional>

namespace platform::diagram {

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    // Twips per pixel of the screen the pictures are made for (15 at 96 dots per inch).
    virtual double twipsPerPixel() const = 0;
    // The canvas drawn as the screen shows it (back colour, picture, items back to front) into a picture
    // of the given pixel size whose top-left corner is the canvas point (left, top) in twips. No value
    // when the picture cannot be made.
    virtual std::optional<forms::Bitmap> render(const forms::PictureBox& canvas, forms::Twips left,
                                                forms::Twips top, int widthPixels, int heightPixels) = 0;
};

// The renderer in force; null when none is installed.
SceneRenderer* sceneRenderer();
// Puts a renderer in force (null: none) and returns the one in force before.
SceneRenderer* installSceneRenderer(SceneRenderer* renderer);

class ScopedSceneRenderer {
public:
    explicit ScopedSceneRenderer(SceneRenderer* renderer) : previous_(installSceneRenderer(renderer)) {}
    ~ScopedSceneRenderer() { installSceneRenderer(previous_); }
    ScopedSceneRenderer(const ScopedSceneRenderer&) = delete;
    ScopedSceneRenderer& operator=(const ScopedSceneRenderer&) = delete;

private:
    SceneRenderer* previous_;
};

} // namespace platform::diagram
