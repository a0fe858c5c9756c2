// The window of a MyButton on the Qt desktop: it paints the control's surface, takes its region as
// mask, follows the pointer (the capture is the process-wide one of the desktop the control was made
// for: the widget that holds it sees the move that leaves it), and turns mouse, key, focus and
// access-key input into the control's notifications.
#pragma once

#include "hoverbutton/button_host.h"
#include "hoverbutton/lumbra_api.h"
#include "hoverbutton/my_button.h"

#include <QWidget>

#include <functional>
#include <memory>

class QShortcut;

namespace lumbra {

class ClassFactory;

class LUMBRA_API MyButtonWidget : public QWidget, public ButtonHost {
public:
    // The control is made by the class object; the caller then reads or initialises its properties.
    MyButtonWidget(const ClassFactory& factory, QWidget* parent = nullptr);
    ~MyButtonWidget() override;
    MyButtonWidget(const MyButtonWidget&) = delete;
    MyButtonWidget& operator=(const MyButtonWidget&) = delete;

    MyButton& control() const { return *control_; }

    // The container's side, for a container that measures the control in its own units, shows it as
    // its default button or listens for property changes; without them the width is in pixels and the
    // control is not the default.
    struct Container {
        std::function<double()> width;
        std::function<void(double)> setWidth;
        std::function<bool()> displayAsDefault;
        std::function<void(std::string_view key)> propertyChanged;
    };
    void setContainer(Container container);
    // The widget that holds the capture, or null.
    static MyButtonWidget* captureHolder();

    QSize sizeHint() const override;

    // ButtonHost
    double containerWidth() const override;
    void setContainerWidth(double width) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    std::int32_t windowHandle() const override;
    void setWindowEnabled(bool enabled) override;
    FontDesc windowFont() const override;
    void setWindowFont(const FontDesc& font) override;
    bool fontBold() const override;
    void setFontBold(bool bold) override;
    void drawText(Raster& surface, std::string_view text, const Rect& rect, OleColor colour) override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;
    void refresh() override;
    bool hasCapture() const override;
    void setCapture() override;
    void releaseCapture() override;
    void setWindowRegion(const Region& region) override;
    void sendFocusKey(bool backwards) override;
    void setAccessKeys(std::string_view keys) override;
    void startTimer(int milliseconds, std::function<void()> call) override;
    OleColor systemColor(int index) const override;
    bool displayAsDefault() const override;
    void propertyChanged(std::string_view key) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QFont currentFont() const;
    // A move to a place outside the control, so that it lets go of the hover and the capture.
    void leaveControl(Qt::KeyboardModifiers modifiers);

    std::unique_ptr<MyButton> control_;
    Container container_;
    FontDesc font_;
    bool bold_ = false;
    std::int32_t handle_;
    QShortcut* accessKey_ = nullptr;
    bool pressedInside_ = false;
};

} // namespace lumbra
