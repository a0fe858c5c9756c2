// The capture of the result diagram for the report: the canvas is rendered into a picture of the size
// the plant needs, never copied from the screen, so a window lying over the diagram or a scrolled view
// cannot end up in the report; the picture is kept in picCopyGraph and written as the bitmap file the
// report reads, replacing the last one in one step.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_state.h"
#include "app/tables/design_tables.h"
#include "platform/base/paths.h"
#include "platform/diagram/bmp_file.h"
#include "platform/diagram/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace gDrow {

using namespace app::tables;

std::string mDiagramBitmapPath() {
    return platform::cacheHome() + "/" + DIAGRAM_BITMAP_FILE;
}

bool mSaveDiagramBitmap() {
    platform::diagram::SceneRenderer* renderer = platform::diagram::sceneRenderer();
    if (renderer == nullptr) return false;
    auto& r = app::appWindow<app::frmResult>();
    const auto& w = app::appWindow<app::frmSubMain>();
    const int passes = std::clamp(
        static_cast<int>(std::nearbyint(app::engine::textNumber(w.txtPassQty.text()).value_or(1))), 1, 2);
    const platform::Grid& passTable = w.grdSSPass.grid();
    const auto arraysOf = [&](int pass) {
        return std::clamp(
            app::engine::cellInt(passTable, PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT).value_or(0), 0,
            MAX_ARRAYS_PER_PASS);
    };
    const int arrays1 = arraysOf(1);
    const int arrays2 = passes > 1 ? arraysOf(2) : 0;

    // The height follows the longer staircase of the two passes, so that neither is cut off, and stops
    // above the tip boxes, which a tall plant would otherwise cut through.
    const double tx = renderer->twipsPerPixel();
    const double iconW = r.imgArray[0].width();
    const int tallest = std::max(arrays1, arrays2);
    const int columns = passes == 1 ? arrays1 + 3 : arrays1 + arrays2 + 5;
    const double heightPx = std::min(800.0 * passes + 500.0 * tallest + 950.0, mTipTableTop(r.picMain)) / tx;
    const double widthPx = (1500.0 + (700.0 + iconW) * columns) / tx - 50.0;
    const int width = static_cast<int>(std::nearbyint(widthPx));
    const int height = static_cast<int>(std::nearbyint(heightPx));

    const std::optional<platform::forms::Bitmap> picture = renderer->render(r.picMain, 0, 0, width, height);
    if (!picture) return false;
    r.picCopyGraph.setWidth(tx * widthPx);
    r.picCopyGraph.setHeight(tx * heightPx);
    r.picCopyGraph.setPicture(platform::forms::Picture::fromBitmap(*picture));

    const std::filesystem::path file = mDiagramBitmapPath();
    if (!platform::makeDirs(file.parent_path().string())) return false;
    return !platform::diagram::saveBmp(file, *picture, 1440.0 / tx);
}

} // namespace gDrow
