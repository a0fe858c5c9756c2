// The Qt window of a MyButton.
#include "hoverbutton/qt/my_button_widget.h"

#include "hoverbutton/registry.h"
#include "platform/qt/key_codes.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QShortcut>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace lumbra {

namespace {

MyButtonWidget* holder = nullptr;
std::atomic<std::int32_t> nextHandle{0x10000};

std::int16_t shiftOf(Qt::KeyboardModifiers modifiers) {
    std::int16_t shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) shift |= 4;
    return shift;
}

std::int16_t buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

std::int16_t buttonsOf(Qt::MouseButtons buttons) {
    std::int16_t mask = 0;
    if (buttons.testFlag(Qt::LeftButton)) mask |= 1;
    if (buttons.testFlag(Qt::RightButton)) mask |= 2;
    if (buttons.testFlag(Qt::MiddleButton)) mask |= 4;
    return mask;
}

// The key code of a key event as the desktop gives it; 0 only for keys it has no code for.
std::int16_t keyCodeOf(const QKeyEvent& event) {
    return static_cast<std::int16_t>(platform::qt::keyCode(event));
}

OleColor fromQColor(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

QImage wrap(Raster& surface, const QWidget& widget) {
    QImage image(reinterpret_cast<uchar*>(surface.bits()), surface.width(), surface.height(),
                 surface.width() * 4, QImage::Format_RGB32);
    // Point sizes on the surface as on the screen.
    image.setDotsPerMeterX(static_cast<int>(std::lround(widget.logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(widget.logicalDpiY() / 0.0254)));
    return image;
}

} // namespace

MyButtonWidget::MyButtonWidget(const ClassFactory& factory, QWidget* parent)
    : QWidget(parent), handle_(nextHandle++) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QFont own = font();
    font_ = FontDesc{own.family().toStdString(),
                     own.pointSizeF(),
                     own.bold(),
                     own.italic(),
                     own.underline(),
                     own.strikeOut()};
    bold_ = font_.bold;
    control_ = factory.createInstance(*this);
}

MyButtonWidget::~MyButtonWidget() {
    if (holder == this) holder = nullptr;
    // The control goes first: its last calls may still reach this window.
    control_.reset();
}

void MyButtonWidget::setContainer(Container container) {
    container_ = std::move(container);
}

MyButtonWidget* MyButtonWidget::captureHolder() {
    return holder;
}

QSize MyButtonWidget::sizeHint() const {
    return {kDesignWidthTwips / 15, kDesignHeightTwips / 15};
}

// ---- ButtonHost ---------------------------------------------------------------------------------

double MyButtonWidget::containerWidth() const {
    return container_.width ? container_.width() : width();
}

void MyButtonWidget::setContainerWidth(double width) {
    if (container_.setWidth)
        container_.setWidth(width);
    else
        resize(static_cast<int>(std::lround(width)), height());
}

double MyButtonWidget::scaleWidth() const {
    return width();
}

double MyButtonWidget::scaleHeight() const {
    return height();
}

std::int32_t MyButtonWidget::windowHandle() const {
    return handle_;
}

void MyButtonWidget::setWindowEnabled(bool enabled) {
    setEnabled(enabled);
    if (accessKey_ != nullptr) accessKey_->setEnabled(enabled);
}

FontDesc MyButtonWidget::windowFont() const {
    FontDesc font = font_;
    font.bold = bold_;
    return font;
}

void MyButtonWidget::setWindowFont(const FontDesc& font) {
    font_ = font;
    bold_ = font.bold;
}

bool MyButtonWidget::fontBold() const {
    return bold_;
}

void MyButtonWidget::setFontBold(bool bold) {
    bold_ = bold;
}

QFont MyButtonWidget::currentFont() const {
    QFont font(QString::fromStdString(font_.name));
    // A face the desktop lacks falls back to its sans-serif family.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(font_.sizePoints > 0 ? font_.sizePoints : 8.25);
    font.setBold(bold_);
    font.setItalic(font_.italic);
    font.setUnderline(font_.underline);
    font.setStrikeOut(font_.strikethrough);
    return font;
}

void MyButtonWidget::drawText(Raster& surface, std::string_view text, const Rect& rect, OleColor colour) {
    if (surface.width() == 0 || surface.height() == 0 || text.empty()) return;
    QImage image = wrap(surface, *this);
    QPainter painter(&image);
    painter.setFont(currentFont());
    painter.setPen(QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    painter.drawText(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                     Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double MyButtonWidget::textWidth(std::string_view text) const {
    return QFontMetricsF(currentFont(), this)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double MyButtonWidget::textHeight(std::string_view /*text*/) const {
    return QFontMetricsF(currentFont(), this).height();
}

void MyButtonWidget::refresh() {
    update();
}

bool MyButtonWidget::hasCapture() const {
    return holder == this;
}

void MyButtonWidget::setCapture() {
    holder = this;
}

void MyButtonWidget::releaseCapture() {
    if (holder == this) holder = nullptr;
}

void MyButtonWidget::setWindowRegion(const Region& region) {
    if (region.removed.empty()) {
        clearMask();
        return;
    }
    QRegion mask(0, 0, region.width, region.height);
    for (const auto& [x, y] : region.removed)
        mask -= QRegion(x, y, 1, 1);
    setMask(mask);
}

void MyButtonWidget::sendFocusKey(bool backwards) {
    // Posted like a typed key, to whichever widget has the focus, so the container's own Tab handling
    // moves the focus.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                                              backwards ? Qt::ShiftModifier : Qt::NoModifier));
}

void MyButtonWidget::setAccessKeys(std::string_view keys) {
    delete accessKey_;
    accessKey_ = nullptr;
    if (keys.empty()) return;
    const QKeySequence sequence = QKeySequence::mnemonic(
        QStringLiteral("&") + QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size())));
    if (sequence.isEmpty()) return;
    accessKey_ = new QShortcut(sequence, this);
    accessKey_->setContext(Qt::WindowShortcut);
    accessKey_->setEnabled(isEnabled());
    QObject::connect(accessKey_, &QShortcut::activated, this, [this] {
        if (isVisible() && isEnabled()) control_->AccessKeyPress();
    });
}

void MyButtonWidget::startTimer(int milliseconds, std::function<void()> call) {
    QTimer::singleShot(milliseconds, this, std::move(call));
}

OleColor MyButtonWidget::systemColor(int index) const {
    // System colours do not depend on the window asking: a widget that is disabled when the control
    // takes its colours would otherwise hand out its greyed text, which the control keeps after it is
    // enabled again. The control draws its own disabled look.
    const QPalette colours = palette();
    const auto colour = [&](QPalette::ColorRole role) {
        return fromQColor(colours.color(QPalette::Active, role));
    };
    switch (index) {
    case 15:
        return colour(QPalette::Button);
    case 16:
        return colour(QPalette::Mid);
    case 18:
        return colour(QPalette::ButtonText);
    case 20:
        return colour(QPalette::Light);
    case 21:
        return colour(QPalette::Shadow);
    case 22:
        return colour(QPalette::Midlight);
    default:
        return colour(QPalette::Window);
    }
}

bool MyButtonWidget::displayAsDefault() const {
    return container_.displayAsDefault ? container_.displayAsDefault() : false;
}

void MyButtonWidget::propertyChanged(std::string_view key) {
    if (container_.propertyChanged) container_.propertyChanged(key);
}

// ---- Qt events ----------------------------------------------------------------------------------

void MyButtonWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Raster& surface = const_cast<Raster&>(control_->surface());
    if (surface.width() > 0 && surface.height() > 0) painter.drawImage(0, 0, wrap(surface, *this));
}

void MyButtonWidget::resizeEvent(QResizeEvent* /*event*/) {
    control_->Resize();
}

void MyButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    std::int16_t button = buttonsOf(event->buttons());
    std::int16_t shift = shiftOf(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    control_->HoverIt(button, shift, x, y);
}

void MyButtonWidget::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = true;
    control_->MouseDown(buttonOf(event->button()), shiftOf(event->modifiers()),
                        static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void MyButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<MyButtonWidget> guard(this);
    control_->MouseUp(buttonOf(event->button()), shiftOf(event->modifiers()),
                      static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
    if (guard.isNull()) return;
    // The window's click: pressed and released over it, whichever button.
    const bool click = pressedInside_ && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (click) control_->ClickNotified();
}

void MyButtonWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    // The second press of a double click: its release gives no click of its own.
    pressedInside_ = false;
    control_->DblClickNotified();
}

void MyButtonWidget::leaveControl(Qt::KeyboardModifiers modifiers) {
    // The capture of the desktop the control was made for would show the move that leaves; here the
    // leave stands in for it, at the pointer's place or, where that is still inside the rectangle (a
    // cut corner), just outside it.
    QPointF at = mapFromGlobal(QCursor::pos());
    if (rect().contains(at.toPoint()) && at.x() > 0 && at.y() > 0) at = QPointF(-1, -1);
    std::int16_t button = buttonsOf(QApplication::mouseButtons());
    std::int16_t shift = shiftOf(modifiers);
    float x = static_cast<float>(at.x());
    float y = static_cast<float>(at.y());
    control_->HoverIt(button, shift, x, y);
}

void MyButtonWidget::leaveEvent(QEvent* /*event*/) {
    if (hasCapture()) leaveControl(QApplication::keyboardModifiers());
}

void MyButtonWidget::hideEvent(QHideEvent* /*event*/) {
    // A hidden button shows the normal look when it comes back.
    if (hasCapture() || control_->over()) leaveControl(QApplication::keyboardModifiers());
    releaseCapture();
}

void MyButtonWidget::keyPressEvent(QKeyEvent* event) {
    const std::int16_t code = keyCodeOf(*event);
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPointer<MyButtonWidget> guard(this);
    control_->KeyDown(code, shiftOf(event->modifiers()), event->isAutoRepeat());
    if (guard.isNull()) return;
    // Every character key, Enter, Backspace and Escape included, as the desktop sends them; the event
    // carries a 16-bit character.
    if (const int ascii = platform::qt::keyAscii(*event); ascii > 0 && ascii < 0x8000)
        control_->KeyPress(static_cast<std::int16_t>(ascii));
    if (guard.isNull()) return;
    // Enter and Escape go on to the container (its default and cancel buttons).
    if (code == 13 || code == 27)
        event->ignore();
    else
        event->accept();
}

void MyButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    const std::int16_t code = keyCodeOf(*event);
    // The desktop the control was made for repeats only the key-down.
    if (code == 0 || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    control_->KeyUp(code, shiftOf(event->modifiers()));
}

void MyButtonWidget::focusInEvent(QFocusEvent* /*event*/) {
    control_->GotFocus();
}

void MyButtonWidget::focusOutEvent(QFocusEvent* /*event*/) {
    control_->LostFocus();
}

} // namespace lumbra
