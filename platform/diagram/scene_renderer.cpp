// The renderer in force.
#include "platform/diagram/scene_renderer.h"

namespace platform::diagram {

namespace {
SceneRenderer* current = nullptr;
}

SceneRenderer* sceneRenderer() {
    return current;
}

// The pointer is only borrowed: the renderer must outlive its installation, and nested
// installations must be undone in reverse order.
SceneRenderer* installSceneRenderer(SceneRenderer* renderer) {
    SceneRenderer* previous = current;
    current = renderer;
    return previous;
}

} // namespace platform::diagram
