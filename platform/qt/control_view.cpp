// Mirroring of the common properties, keys and mouse for every control view.
#include "platform/qt/control_view.h"

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace platform::qt {

using forms::ControlKind;
using forms::Property;

// Turns a caption into plain text: "&File" gives "File" and "Save && Close" gives "Save & Close".
// A single "&" at the end is dropped.
QString withoutAccessKeys(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// The view becomes the control's observer at once, but has no widget until create is called.
ControlView::ControlView(forms::Control& control, FormWindow& window) : control_(&control), window_(&window) {
    control.setObserver(this);
}

ControlView::~ControlView() {
    // Another view may have become the observer by now; only this view's own registration is
    // removed.
    if (control_ != nullptr && control_->observer() == this) control_->setObserver(nullptr);
    if (widget_ != nullptr) window_->forgetWidget(widget_);
    if (focusWidget_ != nullptr) window_->forgetWidget(focusWidget_);
}

// Parts the view from a control that still exists, and removes the widget. The widget is hidden at
// once but deleted later, because this may run inside one of its own event handlers.
void ControlView::detach() {
    if (control_ != nullptr && control_->observer() == this) control_->setObserver(nullptr);
    control_ = nullptr;
    if (widget_ != nullptr) {
        window_->forgetWidget(widget_);
        widget_->hide();
        widget_->deleteLater();
    }
    if (focusWidget_ != nullptr) window_->forgetWidget(focusWidget_);
}

// Cuts only the link to the control and leaves the widget in place. With controlAlive false the
// control is not touched at all, not even to ask for its observer.
void ControlView::cutControl(bool controlAlive) {
    if (controlAlive && control_ != nullptr && control_->observer() == this) control_->setObserver(nullptr);
    control_ = nullptr;
}

// Like detach, but without a call to the control, for when the control can no longer be used.
void ControlView::abandon() {
    control_ = nullptr;
    if (widget_ != nullptr) {
        window_->forgetWidget(widget_);
        widget_->hide();
        widget_->deleteLater();
    }
    if (focusWidget_ != nullptr) window_->forgetWidget(focusWidget_);
}

// Reads the kind from the control, so it must not be called after the link to the control is cut.
bool ControlView::isLightweight() const {
    switch (control_->kind()) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::Shape:
        return true;
    default:
        return false;
    }
}

QWidget* ControlView::childArea(int /*page*/) {
    return widget_;
}

// This offset is subtracted from the position of each child in applyGeometry; the base has none.
QPoint ControlView::childOffset(int /*page*/) const {
    return {};
}

// Builds the widget, hooks up its events and registers it with the window, then applies the whole
// state. The Sync covers all of it, so signals that the first values set off are not taken for
// user input.
void ControlView::create(QWidget* parent) {
    Sync sync(*this);
    widget_ = makeWidget(parent);
    if (widget_ == nullptr) return; // timers and menu entries have no widget of their own
    widget_->installEventFilter(this);
    // On the desktop a control takes the mouse itself, whether or not it handles it: a press on a
    // label reaches neither the window (a borderless window dragged by its body stays put under its
    // titles) nor the frame the label stands in. Lines and shapes let the mouse through (see below).
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    window_->rememberWidget(widget_, this);
    // Some widgets take the keyboard in an inner widget, which needs the event filter and an entry
    // in the window too. When both are the same widget it is not registered twice.
    if (focusWidget_ != nullptr && focusWidget_ != widget_) {
        focusWidget_->installEventFilter(this);
        window_->rememberWidget(focusWidget_, this);
    }
    // StrongFocus accepts Tab and clicks, ClickFocus only clicks, so a control without a tab stop
    // can still be reached with the mouse.
    widget_->setFocusPolicy(
        !control_->isFocusKind() ? Qt::NoFocus : (control_->tabStop() ? Qt::StrongFocus : Qt::ClickFocus));
    if (control_->onMouseMove) widget_->setMouseTracking(true); // moves without a pressed button too
    applyAll();
}

// Only stores the widget. The event filter is installed by create right after makeWidget, so call
// this from within makeWidget.
void ControlView::setFocusWidget(QWidget* widget) {
    focusWidget_ = widget;
}

// Needs the widget that create stores after makeWidget returns; a call from inside makeWidget has
// no effect.
void ControlView::setMouseTransparent() {
    if (widget_ != nullptr) widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlView::applyAll() {
    // The order matters: the items come before the index that selects one of them, and bounds and
    // visibility come last, so the widget appears filled and in its place. ForeColor is not listed
    // because applying BackColor sets both colours.
    for (Property p :
         {Property::Font, Property::BackColor, Property::Caption, Property::Items, Property::ListIndex,
          Property::Value, Property::Appearance, Property::Locked, Property::Selection, Property::Grid,
          Property::TipText, Property::MousePointer, Property::Enabled, Property::Bounds, Property::Visible})
        controlChanged(*control_, p);
}

void ControlView::controlChanged(forms::Control& /*control*/, Property property) {
    // A change may still be reported after the link to the control is cut; it is dropped.
    if (control_ == nullptr) return;
    Sync sync(*this);
    // The common part runs first, so a view's own apply can add to it or override it, as the push
    // button does with its style sheet.
    applyCommon(property);
    apply(property);
}

void ControlView::applyCommon(Property property) {
    if (widget_ == nullptr) return;
    forms::Control& c = *control_;
    switch (property) {
    case Property::Visible:
        widget_->setVisible(c.visible());
        break;
    case Property::Enabled:
        widget_->setEnabled(c.enabled());
        break;
    case Property::Bounds:
        applyGeometry();
        break;
    // A new container or stacking order concerns the widget's surroundings as well, so the window
    // carries it out.
    case Property::Container:
        window_->placeView(*this);
        break;
    case Property::ZOrder:
        window_->restack(widget_->parentWidget());
        break;
    case Property::TabOrder:
        window_->scheduleTabOrder();
        // The tab stop may have changed along with the order, so the focus policy is worked out
        // again by the same rule as in create.
        widget_->setFocusPolicy(!c.isFocusKind() ? Qt::NoFocus
                                                 : (c.tabStop() ? Qt::StrongFocus : Qt::ClickFocus));
        break;
    case Property::TipText:
        widget_->setToolTip(toQString(c.tipText()));
        break;
    case Property::BackColor:
    case Property::ForeColor:
        applyColors();
        break;
    case Property::Font:
        widget_->setFont(toQFont(c.font()));
        break;
    case Property::MousePointer:
        if (c.mousePointer() == forms::MousePointer::Default) {
            widget_->unsetCursor();
        } else {
            widget_->setCursor(toCursorShape(c.mousePointer()));
        }
        break;
    default:
        break;
    }
}

void ControlView::apply(Property /*property*/) {}

void ControlView::applyColors() {
    if (widget_ == nullptr) return;
    // Starts from the widget's present palette, so the roles and the disabled text colours not set
    // here stay as they are.
    QPalette palette = widget_->palette();
    const QColor back = toQColor(control_->backColor());
    const QColor fore = toQColor(control_->foreColor());
    // Widgets paint their background from different roles: plain ones from Window, text fields
    // from Base and buttons from Button. Setting all three lets one method serve every kind of
    // view.
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    // The text colour holds while the control is enabled; a disabled control draws its text greyed, as
    // the desktop's own disabled controls do, so the user sees it cannot be used.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, fore);
        palette.setColor(group, QPalette::Text, fore);
        palette.setColor(group, QPalette::ButtonText, fore);
    }
    widget_->setPalette(palette);
}

// Converts the control's twips to pixels. Inside a container that has a view, the offset of its
// child area is taken off: a left of 30 pixels with an offset of 2 gives 28. Without such a view
// the offset is zero.
void ControlView::applyGeometry() {
    if (widget_ == nullptr || control_ == nullptr) return;
    const Units& units = window_->units();
    forms::Control& c = *control_;
    QPoint offset;
    if (forms::Control* holder = c.container(); holder != nullptr) {
        if (ControlView* holderView = window_->viewOf(*holder); holderView != nullptr)
            offset = holderView->childOffset(c.containerPage());
    }
    widget_->setGeometry(units.px(c.left()) - offset.x(), units.px(c.top()) - offset.y(), units.px(c.width()),
                         units.px(c.height()));
}

// Sees the events of the widget and the focus widget before they do. Returning true keeps an event
// from the widget; false lets it go on, so the widget still does its normal work after the
// control's handlers have run.
bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (control_ == nullptr) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return handleMouse(watched, event);
    default:
        return false;
    }
}

// Takes a key through the desktop's steps: key down, then key press for keys with a character,
// then the default and cancel buttons. Each handler may swallow the key by leaving 0, or destroy
// the view, so the guard is checked before members are used again.
bool ControlView::handleKey(QObject* watched, QEvent* event) {
    // The outer widget carries this filter as well; without this test a key that travels up from
    // the inner widget would run the handlers twice.
    if (watched != focusWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QPointer<QObject> guard(this);
    const SettlingInput settling;
    const int shift = shiftState(key->modifiers());
    const int code = keyCode(*key);
    if (event->type() == QEvent::KeyRelease) {
        if (code != 0) control_->userKeyUp(code, shift);
        // True when the handler destroyed the view, so that the event does not go on to a widget
        // that is going away.
        return !alive(guard);
    }
    if (code != 0 && control_->userKeyDown(code, shift) == 0) return true;
    if (!alive(guard)) return true;
    // Keys without a character, for which this is 0, skip the key press step.
    const int ascii = keyAscii(*key);
    if (ascii != 0) {
        const int left = control_->userKeyPress(ascii);
        if (!alive(guard) || left == 0) return true;
        if (left != ascii) {
            // The handler replaced the character: type the replacement instead.
            const char32_t replacement = static_cast<char32_t>(left);
            QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString::fromUcs4(&replacement, 1));
            QCoreApplication::sendEvent(watched, &replaced);
            return true;
        }
    }
    // Enter and Escape press the window's default and cancel buttons, unless the control uses the key.
    if (code == 13 || code == 27) {
        // These controls use Enter themselves; among text boxes only those shown by a
        // QPlainTextEdit, which takes several lines, do. Escape is not kept by any of them and
        // still goes to the cancel button.
        const bool keepsEnter =
            control_->kind() == ControlKind::CommandButton || control_->kind() == ControlKind::Grid ||
            (control_->kind() == ControlKind::TextBox && focusWidget()->inherits("QPlainTextEdit"));
        if (code == 13 && keepsEnter) return false;
        // The argument is true for Enter and false for Escape. When no button takes the key, it
        // goes on to the widget.
        if (window_->pressDefaultButton(code == 13)) return true;
    }
    return false;
}

bool ControlView::handleMouse(QObject* watched, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* source = qobject_cast<QWidget*>(watched);
    if (source == nullptr || widget_ == nullptr) return false;
    // Events of an inner widget are mapped to the outer one, so handlers get positions from the
    // control's own corner wherever the mouse event arrived.
    const QPointF local = source == widget_ ? mouse->position() : source->mapTo(widget_, mouse->position());
    const Units& units = window_->units();
    const forms::Twips x = units.twips(local.x());
    const forms::Twips y = units.twips(local.y());
    const int shift = shiftState(mouse->modifiers());
    const QPointer<QObject> guard(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Remembers that the left button went down here. A press of another button clears it
        // again.
        pressedInside_ = mouse->button() == Qt::LeftButton;
        control_->userMouseDown(mouseButton(mouse->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease: {
        // The press ends here, before any handler runs: the click's handler may unload the form and
        // take this view with it.
        const bool pressedInside = std::exchange(pressedInside_, false);
        control_->userMouseUp(mouseButton(mouse->button()), shift, x, y);
        if (!alive(guard)) return true;
        // Releasing outside the widget cancels the click, even though Qt still delivers the
        // release to the widget that was pressed.
        const bool inside = widget_->rect().contains(local.toPoint());
        // Views whose widget reports its own clicks, such as the buttons through Qt's clicked
        // signal, must not also raise one here, or the handler would run twice.
        if (clicksFromMouse() && pressedInside && inside && mouse->button() == Qt::LeftButton)
            control_->userClick();
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends this event in place of the second press, so pressedInside_ stays false and the
        // release that follows raises no further click.
        control_->userDoubleClick();
        break;
    case QEvent::MouseMove:
        control_->userMouseMove(mouseButtons(mouse->buttons()), shift, x, y);
        break;
    default:
        break;
    }
    // The event goes on to the widget unless a handler has destroyed this view.
    return !alive(guard);
}

} // namespace platform::qt
