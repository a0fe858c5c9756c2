// The forms host shows buttons with the library's ProgID as the library's control, with the window's
// saved properties, the model's caption and enabled state, and Click reaching the button's handler.
#include "../platform/qt/qt_environment.h"

#include "hoverbutton/forms_host/hover_button_view.h"
#include "hoverbutton/qt/my_button_widget.h"
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace lumbra_test {
namespace {

using namespace platform::forms;

class HoverForm : public Form {
public:
    HoverForm() : Form("frmHover") {
        cmdPJT.bindEvents([this](CommandButton& button, int index) {
            button.onClick = [this, index] {
                calls.push_back("cmdPJT_Click(" + std::to_string(index) + ")");
            };
        });
    }
    void design() override {
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 6000, 3000);
        setFont(Font{"Verdana", 9});
        for (int i = 0; i <= 2; ++i) {
            CommandButton& button = cmdPJT.add(i);
            button.setProgId("Lumbra.MyButton");
            button.setSavedProperty("btype", std::int32_t{3});
            button.setSavedProperty("prelit", true);
            button.move(120 + 1500 * i, 120, 1400, 450);
            button.setCaption("Button " + std::to_string(i));
        }
        cmdPJT[2].setVisible(false);
        cmdPlain.move(120, 900, 1400, 450);
    }

    ControlArray<CommandButton> cmdPJT{this, "cmdPJT"};
    CommandButton cmdPlain{this, "cmdPlain"};
    std::vector<std::string> calls;
};

template <class W> W* viewWidget(platform::qt::QtServices& services, const Control& control) {
    platform::qt::FormWindow* window = veldra_test::windowOf(services, control.form());
    if (window == nullptr || window->viewOf(control) == nullptr) return nullptr;
    return dynamic_cast<W*>(window->viewOf(control)->widget());
}

TEST(FormsHost, HoverButtonsAreTheLibrarysControlWithTheWindowsProperties) {
    ASSERT_TRUE(lumbra::installHoverButtons());
    platform::qt::QtServices services;
    HoverForm form;
    form.show();
    veldra_test::settle();

    auto* button = viewWidget<lumbra::MyButtonWidget>(services, form.cmdPJT[1]);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(viewWidget<QPushButton>(services, form.cmdPlain), nullptr);
    lumbra::MyButton& control = button->control();
    EXPECT_EQ(control.ButtonType(), 3);
    EXPECT_TRUE(control.Hover()); // not saved: a saved control hovers
    EXPECT_EQ(control.Font().name, "Verdana");
    EXPECT_EQ(button->size(), QSize(93, 30)); // 1400 x 450 twips at 96 dpi

    // The window sets caption and enabled state at run time; the control follows.
    form.cmdPJT[1].setCaption("&Result");
    EXPECT_EQ(control.Caption(), "&Result");
    form.cmdPJT[1].setEnabled(false);
    EXPECT_FALSE(control.Enabled());
    form.cmdPJT[1].setEnabled(true);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(form.calls, std::vector<std::string>{"cmdPJT_Click(1)"});

    // The hidden element's access key clicks nothing.
    form.cmdPJT[2].setCaption("&Hidden");
    form.calls.clear();
    QTest::keyClick(veldra_test::windowOf(services, form), Qt::Key_H, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_TRUE(form.calls.empty());

    form.unload();
    veldra_test::settle();
    lumbra::uninstallHoverButtons();

    HoverForm later;
    later.show();
    veldra_test::settle();
    EXPECT_NE(viewWidget<QPushButton>(services, later.cmdPJT[0]), nullptr);
    later.unload();
    veldra_test::settle();
}

// The darkest caption pixel of a button's face: the text colour its caption is drawn with.
int darkestCaptionGrey(QWidget& button) {
    const QImage face = button.grab().toImage();
    int darkest = 255;
    for (int y = face.height() / 4; y < face.height() * 3 / 4; ++y)
        for (int x = face.width() / 4; x < face.width() * 3 / 4; ++x)
            darkest = std::min(darkest, qGray(face.pixel(x, y)));
    return darkest;
}

// The result window's Print starts hidden and disabled and is enabled once a projection is shown: a
// button whose window was disabled when it took its colours must still draw its caption in the
// enabled text colour, not the greyed one.
TEST(FormsHost, AButtonDisabledBeforeItsWindowShowsLooksEnabledOnceEnabled) {
    ASSERT_TRUE(lumbra::installHoverButtons());
    platform::qt::QtServices services;
    HoverForm form;
    form.load();
    form.cmdPJT[1].setVisible(false);
    form.cmdPJT[1].setEnabled(false);
    form.show();
    veldra_test::settle();
    form.cmdPJT[1].setVisible(true);
    form.cmdPJT[1].setEnabled(true);
    veldra_test::settle();

    auto* button = viewWidget<lumbra::MyButtonWidget>(services, form.cmdPJT[1]);
    ASSERT_NE(button, nullptr);
    // Black text on the face; the disabled look's embossed grey is far lighter.
    EXPECT_LT(darkestCaptionGrey(*button), 64);

    form.unload();
    veldra_test::settle();
    lumbra::uninstallHoverButtons();
}

// The About box's OK unloads the box from the button's own click: the button's view is destroyed under
// its feet, and nothing of it may be touched afterwards (the sanitizer build reports any touch).
TEST(FormsHost, AHoverButtonWhoseHandlerUnloadsItsWindowTouchesNothingOfItself) {
    ASSERT_TRUE(lumbra::installHoverButtons());
    platform::qt::QtServices services;
    enum class Gesture { Click, Space, Key, MouseUp, DoubleClick };
    for (const Gesture gesture :
         {Gesture::Click, Gesture::Space, Gesture::Key, Gesture::MouseUp, Gesture::DoubleClick}) {
        SCOPED_TRACE(static_cast<int>(gesture));
        HoverForm form;
        CommandButton& button = form.cmdPJT[1];
        const auto unload = [&form] {
            if (form.isLoaded()) form.unload();
        };
        if (gesture == Gesture::Click || gesture == Gesture::Space) button.onClick = unload;
        if (gesture == Gesture::Key) button.onKeyDown = [unload](int&, int) { unload(); };
        if (gesture == Gesture::MouseUp)
            button.onMouseUp = [unload](MouseButton, int, Twips, Twips) { unload(); };
        if (gesture == Gesture::DoubleClick) button.onDblClick = unload;
        form.show();
        veldra_test::settle();
        auto* widget = viewWidget<lumbra::MyButtonWidget>(services, button);
        ASSERT_NE(widget, nullptr);
        switch (gesture) {
        case Gesture::Space:
            QTest::keyClick(widget, Qt::Key_Space);
            QTest::qWait(300); // the keyboard click comes after its short pause
            break;
        case Gesture::Key:
            QTest::keyClick(widget, Qt::Key_A);
            break;
        case Gesture::DoubleClick:
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(40, 15));
            QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(40, 15));
            break;
        default:
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(40, 15));
            break;
        }
        veldra_test::settle();
        EXPECT_FALSE(form.isLoaded());
    }
    lumbra::uninstallHoverButtons();
}

} // namespace
} // namespace lumbra_test
