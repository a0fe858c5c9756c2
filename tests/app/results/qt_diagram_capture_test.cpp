// The result diagram rendered off-screen: a few pixels of a two-pass plant, and the capture for the
// report, which is drawn from the diagram itself whatever lies over it on the screen.
#include "tests/app/results/diagram_fixture.h"

#include "app/frame/frmMain.h"
#include "platform/diagram/scene_renderer.h"
#include "platform/qt/scene_painter.h"
#include "platform/qt/units.h"
#include "tests/platform/ini/temp_folder.h"
#include "tests/platform/qt/qt_environment.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace diagram_test {
namespace {

namespace fs = std::filesystem;

class DiagramCapture : public DiagramTest {
public:
    void SetUp() override {
        DiagramTest::SetUp();
        qt = std::make_unique<platform::qt::QtServices>();
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    void TearDown() override {
        app::resetAppWindows();
        veldra_test::settle();
        qt.reset();
        unsetenv("XDG_CACHE_HOME");
        DiagramTest::TearDown();
    }
    std::unique_ptr<platform::qt::QtServices> qt;
    // CTest runs the cases side by side, and another checkout may run the same case: each run has a
    // cache folder of its own, not made yet, as on a first start.
    platform::testing::TempFolder cacheFolder_;
    fs::path cache = cacheFolder_ / "cache";
};

TEST_F(DiagramCapture, ATwoPassPlantShowsItsSymbolsWhereTheyWereDrawn) {
    DesignPlan d;
    d.passes = {arraysOf(3), arraysOf(2)};
    applyDesign(d);
    drawDiagram(false);
    const QImage image = platform::qt::renderScene(result().picMain, 0, 0, QSize(800, 400), 96)
                             .convertToFormat(QImage::Format_RGB32);
    struct Probe {
        const char* what;
        int x, y;
        QColor colour;
    };
    // Places in pixels at 15 twips each (the array icon 11 at 2875, 2300; the pump at 1800, 2300).
    const Probe probes[] = {
        {"canvas", 600, 10, QColor(238, 248, 255)},
        {"array icon, upper-right half", 208, 157, QColor(0, 150, 255)},
        {"array icon, lower-left half", 195, 167, QColor(0, 0, 128)},
        {"pump casing", 125, 165, QColor(30, 110, 215)},
        {"arrow head of the first feed line", 68, 163, QColor(0, 150, 0)},
        {"permeate line of array 1, above its label", 202, 118, QColor(0, 0, 0)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.what;
}

TEST_F(DiagramCapture, HoldsOnlyTheDiagramAtTheSizeOfTheLongerPass) {
    DesignPlan d;
    d.passes = {arraysOf(1), arraysOf(6)};
    applyDesign(d);
    app::appWindow<app::frmMain>().show();
    result().show();
    drawDiagram(false);
    result().picMain.move(-4000, -900); // scrolled away from its corner
    QWidget cover;                      // a window lying over the diagram
    cover.setStyleSheet("background: rgb(255, 0, 255)");
    cover.setGeometry(0, 0, 1600, 1000);
    cover.show();
    cover.raise();
    veldra_test::settle();

    ASSERT_TRUE(gDrow::mSaveDiagramBitmap());
    const QImage saved(QString::fromStdString((cache / "veldra3" / "graph.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    // Two passes, one and six arrays: the height is that of six arrays (800 * 2 + 500 * 6 + 950 twips)
    // but stops above the tip boxes at 4700 twips, the width that of 12 columns of an array and its step
    // (1015 twips) with the margins: 862 x 313 pixels at 15 twips each.
    const double tx = platform::diagram::sceneRenderer()->twipsPerPixel();
    EXPECT_EQ(saved.width(), static_cast<int>(std::nearbyint((1500 + 12 * 1015) / tx - 50)));
    EXPECT_EQ(saved.height(), static_cast<int>(std::nearbyint(4700 / tx)));
    // The last array of pass 2 and its concentrate's position lie inside it; the tip boxes, which the
    // report prints as tables of its own, do not.
    const auto& last = result().imgArray[26];
    EXPECT_LT((last.top() + last.height()) / tx, saved.height());
    int lowestPosition = 0;
    result().lblPos.forEach([&](const platform::forms::Label& label) {
        if (label.visible())
            lowestPosition = std::max(lowestPosition, static_cast<int>(label.top() + label.height()));
    });
    EXPECT_LT(lowestPosition / tx, saved.height());
    EXPECT_TRUE(result().sapTipIndex[0].visible());
    EXPECT_GE(result().sapTipIndex[0].top() / tx, saved.height());

    const QImage drawn = platform::qt::renderScene(result().picMain, 0, 0, saved.size(), 1440 / tx)
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == drawn);
    bool cornerOfTheCover = false;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            cornerOfTheCover = cornerOfTheCover || saved.pixelColor(x, y) == QColor(255, 0, 255);
    EXPECT_FALSE(cornerOfTheCover);
    EXPECT_EQ(result().picCopyGraph.picture().bitmap->width, saved.width());
}

// Six arrays in pass 1, which lies under pass 2, reach below the tip boxes' usual top: the boxes stand
// lower and the picture holds the whole plant down to its last concentrate, and none of the boxes.
TEST_F(DiagramCapture, ADeepFirstPassIsCapturedWhole) {
    DesignPlan d;
    d.passes = {arraysOf(6, 20, 10), arraysOf(2)};
    applyDesign(d);
    drawDiagram(false);
    ASSERT_TRUE(gDrow::mSaveDiagramBitmap());
    const QImage saved(QString::fromStdString((cache / "veldra3" / "graph.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    const double tx = platform::diagram::sceneRenderer()->twipsPerPixel();
    const gDrow::DiagramExtent drawn = gDrow::mDiagramExtent(result().picMain);
    EXPECT_GT(drawn.bottom, 4700);
    EXPECT_GE(saved.height(), drawn.bottom / tx);
    EXPECT_LE(saved.height(), result().sapTipIndex[0].top() / tx);
}

TEST_F(DiagramCapture, ReportsWhenTheBitmapCannotBeWritten) {
    DesignPlan d;
    d.passes = {arraysOf(2)};
    applyDesign(d);
    drawDiagram(false);
    fs::create_directories(cache);
    std::ofstream(cache / "veldra3") << "a file where the folder should be";
    EXPECT_FALSE(gDrow::mSaveDiagramBitmap());
    platform::diagram::ScopedSceneRenderer none(nullptr);
    EXPECT_FALSE(gDrow::mSaveDiagramBitmap());
}

} // namespace
} // namespace diagram_test
