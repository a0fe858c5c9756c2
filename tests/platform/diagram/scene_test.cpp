// The diagram scene: copies loaded behind and shown in front, the scene read back to front, copies removed
// whatever their gaps, the tip under the mouse, and the bitmap file.
#include "platform/diagram/bmp_file.h"
#include "platform/diagram/scene.h"
#include "tests/platform/diagram/scene_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace veldra_test {
namespace {

using platform::diagram::loadCopy;
using platform::diagram::sceneItems;
using platform::diagram::showInFront;
using platform::diagram::tipItemAt;
using platform::diagram::unloadCopies;

TEST(DiagramScene, CopiesGoBehindUntilBroughtToTheFront) {
    SceneWindow w;
    Image& first = loadCopy(w.imgIcon, 1);
    first.setVisible(true);
    Line& line = loadCopy(w.linFlow, 1);
    line.setEnds(0, 150, 3000, 150);
    line.setVisible(true);
    Label& label = loadCopy(w.lblPos, 4);
    EXPECT_FALSE(label.visible()); // a copy waits hidden for its place
    showInFront(label);

    // Back to front: each copy went behind everything on the canvas, the design's shape included; the
    // label brought to the front lies on top.
    const std::vector<Control*> items = sceneItems(w.picCanvas);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], &line);
    EXPECT_EQ(items[1], &first);
    EXPECT_EQ(items[2], &w.sapBox);
    EXPECT_EQ(items[3], &label);
    // Hidden items, templates and controls beside the canvas are not part of the scene.
    first.setVisible(false);
    EXPECT_EQ(sceneItems(w.picCanvas).size(), 3u);
}

TEST(DiagramScene, UnloadingRemovesEveryCopyWhateverTheGapsAndKeepsTheTemplate) {
    SceneWindow w;
    for (int index : {11, 12, 13, 21, 22})
        loadCopy(w.imgIcon, index);
    unloadCopies(w.imgIcon);
    EXPECT_EQ(w.imgIcon.count(), 1);
    EXPECT_TRUE(w.imgIcon.exists(0));
    unloadCopies(w.imgIcon); // only the template: nothing to do
    EXPECT_EQ(w.imgIcon.count(), 1);
    loadCopy(w.imgIcon, 11); // the indices are free again
}

TEST(DiagramScene, TheTipIsThatOfTheFrontItemUnderThePoint) {
    SceneWindow w;
    Label& under = loadCopy(w.lblPos, 1);
    under.move(1000, 1000, 285, 210);
    under.setTipText("under");
    showInFront(under);
    Label& over = loadCopy(w.lblPos, 2);
    over.move(1100, 1000, 285, 210);
    over.setTipText("over");
    showInFront(over);
    Line& line = loadCopy(w.linFlow, 1);
    line.setEnds(0, 2000, 3000, 2000);
    line.setTipText("stream");
    line.setVisible(true);

    EXPECT_EQ(tipItemAt(w.picCanvas, 1150, 1100), &over);
    EXPECT_EQ(tipItemAt(w.picCanvas, 1050, 1100), &under);
    EXPECT_EQ(tipItemAt(w.picCanvas, 1500, 2030), &line); // two pixels off the line still counts
    EXPECT_EQ(tipItemAt(w.picCanvas, 1500, 2100), nullptr);
    over.setVisible(false);
    EXPECT_EQ(tipItemAt(w.picCanvas, 1150, 1100), &under);
    under.setTipText("");
    EXPECT_EQ(tipItemAt(w.picCanvas, 1150, 1100), nullptr); // an item without a tip lets the point through
}

std::uint32_t read32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return v;
}

TEST(DiagramBitmapFile, RowsRunFromTheBottomPaddedToFourBytes) {
    Bitmap picture;
    picture.width = 3;
    picture.height = 2;
    // Top row red, green, blue; bottom row white, black, grey.
    picture.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
    const std::string bytes = platform::diagram::bmpBytes(picture, 96);
    const std::size_t rowBytes = 12; // 9 bytes of pixels padded to 12
    ASSERT_EQ(bytes.size(), 54 + 2 * rowBytes);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(read32(bytes, 2), bytes.size());
    EXPECT_EQ(read32(bytes, 10), 54u);
    EXPECT_EQ(read32(bytes, 18), 3u);
    EXPECT_EQ(read32(bytes, 22), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24); // bits per pixel
    EXPECT_EQ(read32(bytes, 38), 3780u);                  // 96 dpi in pixels per metre
    // The first row stored is the bottom one, blue-green-red.
    EXPECT_EQ(bytes.substr(54, 9), std::string("\xFF\xFF\xFF\x00\x00\x00\x80\x80\x80", 9));
    EXPECT_EQ(bytes.substr(66, 3), std::string("\x00\x00\xFF", 3)); // red
    EXPECT_EQ(bytes.substr(72, 3), std::string("\xFF\x00\x00", 3)); // blue

    EXPECT_TRUE(platform::diagram::bmpBytes(Bitmap{}, 96).empty());
    EXPECT_TRUE(platform::diagram::saveBmp("/nonexistent-folder/graph.bmp", Bitmap{}, 96));
}

} // namespace
} // namespace veldra_test
