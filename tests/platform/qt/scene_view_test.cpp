// Scene canvases on the Qt host: drawings painted at any size, the canvas drawing its items itself
// exactly as the off-screen render does, their tips, and auto-sized labels measured without widgets.
#include "platform/diagram/scene.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/scene_painter.h"
#include "qt_environment.h"
#include "tests/platform/diagram/scene_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

namespace veldra_test {
namespace {

using platform::diagram::loadCopy;
using platform::diagram::showInFront;

TEST(VectorPictures, AreStretchedToTheirTargetAtAnySize) {
    VectorPicture flag(10, 10);
    flag.background = Color::rgb(255, 255, 255);
    flag.polygon({{0, 0}, {10, 0}, {0, 10}}, Color::rgb(0, 0, 255)); // the upper-left half blue
    for (int size : {10, 40}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        platform::qt::paintVectorPicture(painter, flag, QRectF(0, 0, size, size));
        painter.end();
        EXPECT_EQ(image.pixelColor(size / 5, size / 5), QColor(0, 0, 255)) << size;
        EXPECT_EQ(image.pixelColor(size - 2, size - 2), QColor(255, 255, 255)) << size;
    }
}

class SceneOnHost : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        settle();
        window = windowOf(services, form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        form.unload();
        settle();
    }
    QWidget* canvasWidget() { return window->viewOf(form.picCanvas)->widget(); }

    platform::qt::QtServices services;
    SceneWindow form;
    platform::qt::FormWindow* window = nullptr;
};

TEST_F(SceneOnHost, TheCanvasShowsWhatTheOffscreenRenderDraws) {
    Image& icon = loadCopy(form.imgIcon, 1);
    icon.move(600, 600);
    icon.setVisible(true);
    Line& line = loadCopy(form.linFlow, 1);
    line.setEnds(150, 750, 1800, 750);
    line.setVisible(true);
    Label& label = loadCopy(form.lblPos, 1);
    label.move(1500, 300);
    label.setCaption("12");
    showInFront(label);
    settle();
    // The items are painted by the canvas: none has a window of its own.
    for (Control* item :
         {static_cast<Control*>(&icon), static_cast<Control*>(&line), static_cast<Control*>(&label)})
        EXPECT_EQ(window->viewOf(*item)->widget(), nullptr) << item->displayName();
    EXPECT_NE(window->viewOf(form.lblOutside)->widget(), nullptr);

    const double dpi = services.host().units().dpi();
    const QImage shown = canvasWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage rendered = platform::qt::renderScene(form.picCanvas, 0, 0, shown.size(), dpi)
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), rendered.size());
    EXPECT_TRUE(shown == rendered);
    // The line runs under the icon: the icon, loaded first, lies in front of it.
    const platform::qt::Units units(dpi);
    EXPECT_EQ(rendered.pixelColor(units.px(750), units.px(750)), QColor(0, 0, 255));
    EXPECT_EQ(rendered.pixelColor(units.px(300), units.px(750)), QColor(0, 0, 0));

    // Unloading a copy takes it off the canvas at the next paint.
    form.imgIcon.unload(1);
    settle();
    const QImage after = canvasWidget()->grab().toImage();
    EXPECT_EQ(after.pixelColor(units.px(750), units.px(750)), QColor(0, 0, 0));
}

TEST_F(SceneOnHost, TheTipUnderTheMouseIsThatOfTheItemThere) {
    Label& label = loadCopy(form.lblPos, 1);
    label.move(1500, 300);
    label.setTipText("Flow : 1.00,   \rTDS : 2.00,   \rPress : 3.00");
    showInFront(label);
    settle();
    const platform::qt::Units& units = services.host().units();
    QWidget* canvas = canvasWidget();
    const QPoint away(units.px(100), units.px(2500));
    QHelpEvent elsewhere(QEvent::ToolTip, away, canvas->mapToGlobal(away));
    QCoreApplication::sendEvent(canvas, &elsewhere);
    EXPECT_TRUE(QToolTip::text().isEmpty()); // nothing with a tip there
    const QPoint at(units.px(1600), units.px(400));
    QHelpEvent over(QEvent::ToolTip, at, canvas->mapToGlobal(at));
    QCoreApplication::sendEvent(canvas, &over);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Flow : 1.00,   \rTDS : 2.00,   \rPress : 3.00"));
    QToolTip::hideText();
}

TEST_F(SceneOnHost, AutoSizedLabelsTakeTheirCaptionsSize) {
    Label& label = loadCopy(form.lblPos, 1);
    label.setBorderStyle(BorderStyle::None);
    label.setAutoSize(true);
    label.setCaption("Concentrate");
    const double wide = label.width();
    label.setCaption("C");
    EXPECT_GT(wide, 3 * label.width());
    EXPECT_GT(label.width(), 0);
}

// An auto-sized label draws its caption on its own box whatever its alignment: a right-aligned or centred
// caption does not land in the room left for a caption not yet measured.
TEST_F(SceneOnHost, AutoSizedLabelsDrawOnTheirBoxAtEveryAlignment) {
    Label& label = loadCopy(form.lblPos, 1);
    label.setBorderStyle(BorderStyle::None);
    label.setBackStyle(BackStyle::Transparent);
    label.setAutoSize(true);
    label.setCaption("12,668,906.59");
    const QSize caption = platform::qt::labelCaptionSize(label, nullptr);
    const QRect box(40, 10, caption.width(), caption.height());
    for (const Alignment alignment : {Alignment::Left, Alignment::Right, Alignment::Center}) {
        label.setAlignment(alignment);
        QImage image(box.right() + 80, box.bottom() + 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::qt::paintLabel(painter, label, box);
        painter.end();
        int inkLeft = image.width(), inkRight = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        SCOPED_TRACE(static_cast<int>(alignment));
        ASSERT_GE(inkRight, 0);
        EXPECT_GE(inkLeft, box.left());
        EXPECT_LE(inkRight, box.right());
    }
}

} // namespace
} // namespace veldra_test
