// The host gives a form real widgets at its twip places and shows every later change of the model.
#include "qt_environment.h"
#include "sample_form.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

namespace veldra_test {
namespace {

class HostRender : public ::testing::Test {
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

    platform::qt::QtServices services;
    SampleForm form;
    platform::qt::FormWindow* window = nullptr;
};

TEST_F(HostRender, EveryControlHasAWidgetAtItsTwipPlaceInItsContainer) {
    const platform::qt::Units& units = services.host().units();
    int widgets = 0;
    form.forEachControl([&](Control& c) {
        platform::qt::ControlView* view = window->viewOf(c);
        ASSERT_NE(view, nullptr) << c.displayName();
        const bool hasWidget = c.kind() != ControlKind::Timer && c.kind() != ControlKind::MenuItem;
        EXPECT_EQ(view->widget() != nullptr, hasWidget) << c.displayName();
        widgets += hasWidget ? 1 : 0;
    });
    EXPECT_EQ(widgets, 24);

    // 15 twips to the pixel at 96 dpi, scaled with the screen's logical dpi.
    auto* tds = widgetOf<QLineEdit>(services, form.txtTDS[1]);
    ASSERT_NE(tds, nullptr);
    EXPECT_EQ(tds->geometry(), QRect(units.px(6700), units.px(180), units.px(900), units.px(315)));
    EXPECT_EQ(tds->parentWidget(), window->canvas());

    auto* frame = widgetOf<QGroupBox>(services, form.framPJT);
    auto* label = widgetOf<QLabel>(services, form.lblPJT[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), frame);
    EXPECT_EQ(label->text(), "Case Info");
    EXPECT_EQ(frame->title(), "Project");
    auto* note = widgetOf<QPlainTextEdit>(services, form.txtCaseInfo);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->toPlainText(), "case note");

    auto* passQty = widgetOf<QLineEdit>(services, form.txtPassQty);
    EXPECT_TRUE(passQty->isReadOnly());
    EXPECT_TRUE(passQty->isVisible()); // on the tab shown
    EXPECT_EQ(widgetOf<QPushButton>(services, form.cmdPJT[0])->text(), "Save");
    EXPECT_EQ(widgetOf<QComboBox>(services, form.cboUnit)->currentText(), "m3/hr");
    EXPECT_EQ(widgetOf<QListWidget>(services, form.lstModel)->count(), 2);
    EXPECT_TRUE(widgetOf<QRadioButton>(services, form.optFeed[0])->isChecked());
    EXPECT_EQ(widgetOf<QScrollBar>(services, form.scrGH)->maximum(), 26);
    EXPECT_EQ(widgetOf<QTableView>(services, form.grdSSPass)->model()->rowCount(), 3);

    auto* menuBar = window->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_FALSE(menuBar->actions().isEmpty());
    EXPECT_EQ(menuBar->actions().first()->text(), "&File");
}

TEST_F(HostRender, ModelChangesShowOnTheWidgets) {
    const platform::qt::Units& units = services.host().units();
    auto* tds = widgetOf<QLineEdit>(services, form.txtTDS[0]);
    form.txtTDS[0].setText("1,234.50");
    EXPECT_EQ(tds->text(), "1,234.50");
    form.txtTDS[0].move(300, 300, 1200, 330);
    EXPECT_EQ(tds->geometry(), QRect(units.px(300), units.px(300), units.px(1200), units.px(330)));
    form.txtTDS[0].setForeColor(platform::forms::Color::rgb(0, 0, 128));
    form.txtTDS[0].setEnabled(false);
    EXPECT_FALSE(tds->isEnabled());
    // Its own text colour while enabled; the greyed text of the desktop while disabled.
    EXPECT_EQ(tds->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    EXPECT_NE(tds->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
    form.txtTDS[0].setVisible(false);
    EXPECT_FALSE(tds->isVisible());

    auto* onTab = widgetOf<QLabel>(services, form.lblOnTab);
    EXPECT_FALSE(onTab->isVisible());
    form.sstIF.setTab(2);
    EXPECT_TRUE(onTab->isVisible());
    EXPECT_FALSE(widgetOf<QLineEdit>(services, form.txtPassQty)->isVisible());

    form.chkIonAnalysis.setChecked(true);
    EXPECT_TRUE(widgetOf<QCheckBox>(services, form.chkIonAnalysis)->isChecked());
    form.cboUnit.setListIndex(2);
    EXPECT_EQ(widgetOf<QComboBox>(services, form.cboUnit)->currentText(), "GPD");
    form.lstModel.addItem("RE-2540");
    EXPECT_EQ(widgetOf<QListWidget>(services, form.lstModel)->count(), 3);
    form.lblPJT[0].setCaption("Projekt");
    EXPECT_EQ(widgetOf<QLabel>(services, form.lblPJT[0])->text(), "Projekt");
    form.txtTDS[2].setTipText("C = 25");
    EXPECT_EQ(widgetOf<QLineEdit>(services, form.txtTDS[2])->toolTip(), "C = 25");

    // An element loaded at run time gets its widget at once, hidden until shown.
    Label& copy = form.lblPJT.load(2);
    auto* copyWidget = widgetOf<QLabel>(services, copy);
    ASSERT_NE(copyWidget, nullptr);
    EXPECT_EQ(copyWidget->text(), "Projekt"); // the template's caption when it was loaded
    EXPECT_FALSE(copyWidget->isVisible());
    copy.setVisible(true);
    EXPECT_TRUE(copyWidget->isVisible());
    form.lblPJT.unload(2);
    EXPECT_EQ(window->viewOf(copy), nullptr);
}

// Rows of the widget's picture that hold any dark pixel: first and last.
std::pair<int, int> inkRows(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Hangul and CJK text comes in a fallback font with a taller line than the label's own font: a label of
// the design's one-line height (195 twips on the result window, 240 on the design window) still shows
// every row of its glyphs, a final consonant or a descender, as a roomy label does; a Latin caption stays
// at the top as designed.
TEST_F(HostRender, OneLineLabelsKeepTheWholeGlyphsOfTallerFallbackFonts) {
    const struct {
        const char* caption;
        int heightTwips;
    } cases[] = {{"생산수 공급수", 195},
                 {"产水流量", 195},
                 {"透過水量", 195},
                 {"TDS mg/l (이온)", 240},
                 {"원수 pH", 240}};
    Label& label = form.lblPJT[0];
    auto* widget = widgetOf<QLabel>(services, label);
    for (const auto& c : cases) {
        label.setCaption(c.caption);
        label.move(120, 120, 3000, 600);
        const auto roomy = inkRows(widget->grab().toImage());
        label.move(120, 120, 3000, c.heightTwips);
        const auto tight = inkRows(widget->grab().toImage());
        ASSERT_GE(roomy.first, 0) << c.caption;
        EXPECT_EQ(tight.second - tight.first, roomy.second - roomy.first) << c.caption;
    }
    label.setCaption("Permeate");
    EXPECT_TRUE(widget->alignment() & Qt::AlignTop);
}

TEST_F(HostRender, ScreenshotOfTheSampleFormIsWritten) {
    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/qt_sample_form.png"))); // kept for review
    // Read back from a file of this run's own: another run of this test may be writing the review copy.
    const platform::testing::TempFolder scratch;
    const QString path = QString::fromStdString((scratch / "qt_sample_form.png").string());
    ASSERT_TRUE(shot.save(path));
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), window->size());
    QSet<QRgb> colours;
    for (int y = 0; y < read.height(); y += 4)
        for (int x = 0; x < read.width(); x += 4)
            colours.insert(read.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "the window should show its controls, not a blank area";
}

// Relative luminance of a colour as contrast ratios take it (sRGB, 0 black to 1 white).
double luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The background of a box's picture (its commonest colour inside the frame) and the contrast of its text
// (the ink that stands out most from that background).
struct BoxLook {
    QRgb background = 0;
    double textContrast = 0;
};

BoxLook lookOf(QWidget* box) {
    const QImage image = box->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            ++counts[image.pixel(x, y)];
    BoxLook look;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            look.background = it.key();
        }
    const double back = luminance(look.background);
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double ink = luminance(it.key());
        look.textContrast =
            std::max(look.textContrast, (std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05));
    }
    return look;
}

// A box that takes no input (a figure the program works out) looks greyed: not on the white of a box the
// user types into, and its text still readable, at a contrast of 4.5 to 1 or more (the style's own
// disabled text gives about 1.7, a figure hard to make out).
TEST_F(HostRender, ADisabledBoxIsGreyedButReadable) {
    TextBox& typed = form.txtTDS[1];
    TextBox& computed = form.txtTDS[2];
    for (TextBox* box : {&typed, &computed}) {
        box->setVisible(true);
        box->setText("3,377.10");
    }
    computed.setEnabled(false);
    settle();
    const BoxLook open = lookOf(widgetOf<QLineEdit>(services, typed));
    const BoxLook greyed = lookOf(widgetOf<QLineEdit>(services, computed));
    EXPECT_NE(greyed.background, open.background);
    EXPECT_GE(greyed.textContrast, 4.5);
    EXPECT_GT(open.textContrast, greyed.textContrast) << "a typed figure stands out more";
}

} // namespace
} // namespace veldra_test
