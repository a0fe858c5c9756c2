// The result diagram and the sketch of reference designs, rendered off-screen by the scene painter and
// saved in the test output folder for review.
#include "tests/app/results/diagram_fixture.h"

#include "platform/qt/scene_painter.h"
#include "tests/platform/qt/qt_environment.h"

#include <QDir>
#include <QImage>
#include <QString>

namespace diagram_test {
namespace {

class QtDiagramRender : public DiagramTest {};

void save(const platform::forms::PictureBox& canvas, const char* name, int width, int height) {
    const QImage image = platform::qt::renderScene(canvas, 0, 0, QSize(width, height), 96);
    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/" + name));
}

TEST_F(QtDiagramRender, ReferenceDesignsAreSavedForReview) {
    DesignPlan one = brackishDesign();
    one.passes[0].arrays[1].boostPsi = 50;
    one.passes[0].arrays[0].backPsi = 10;
    run(one);
    drawDiagram(false);
    save(result().picMain, "diagram_one_pass.png", 900, 560);
    drawDiagram(true);
    save(window().PicBgrd, "sketch_one_pass.png", 429, 223);

    run(twoPassDesign());
    drawDiagram(false);
    save(result().picMain, "diagram_two_pass.png", 1000, 560);
    drawDiagram(true);
    save(window().PicBgrd, "sketch_two_pass.png", 429, 223);

    // Every option at once on the largest plant: six arrays a pass with boosters and back pressure,
    // both array recycles, blending, split, dosing and the concentration recycle.
    DesignPlan all;
    for (int p = 0; p < 2; ++p) {
        PassPlan pass = arraysOf(6, 20, 5);
        pass.recycleFrom = 4, pass.recycleTo = 2, pass.recycleGpm = 5, pass.blendGpm = 10;
        all.passes.push_back(pass);
    }
    all.splitGpm = 20;
    applyDesign(all);
    for (int option : {2, 5, 6, 9})
        setCheck(window().chkSystem[option], true);
    setCheck(window().chkScale[1], true);
    clearForRun();
    drawDiagram(false);
    save(result().picMain, "diagram_every_option.png", 1500, 720);
}

} // namespace
} // namespace diagram_test
