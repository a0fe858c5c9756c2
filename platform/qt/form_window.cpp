// The window of one form: views, placement, stacking, tab order, menus, and the window's own events.
#include "platform/qt/form_window.h"

#include "platform/forms/buttons.h"
#include "platform/forms/menu_item.h"
#include "platform/qt/control_view.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/views.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::qt {

using forms::Control;
using forms::ControlKind;
using forms::Form;
using forms::FormBorderStyle;
using forms::FormProperty;

// Mirrors one form model in Qt widgets and hands the user's actions back to that model. The
// constructor lays out a stacked page area or a canvas, registers as the form's observer and
// builds the views; later model changes arrive through formChanged(), controlAdded() and
// controlRemoved(). Closing, resizing, moving and canvas mouse events travel the other way, as the
// form's user calls. The flags applyingBounds_ and closingFromModel_ stop a change that came from
// the model from being reported back as the user's. Tab order, menu and canvas updates are
// gathered behind zero timers, and release() ends the link by setting form_ to null.
FormWindow::FormWindow(Form& form, QtFormHost& host, QWidget* parent)
    : QWidget(parent), form_(&form), host_(&host), units_(host.units()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (form.isMdiForm()) {
        mdiArea_ = new QStackedWidget(this);
        mdiArea_->setAutoFillBackground(true);
        QPalette palette = mdiArea_->palette();
        palette.setColor(QPalette::Window,
                         toQColor(forms::Color::system(forms::SystemColor::ApplicationWorkspace)));
        mdiArea_->setPalette(palette);
        layout->addWidget(mdiArea_);
    } else {
        canvas_ = new QWidget(this);
        canvas_->setAutoFillBackground(true);
        // Installed before build() creates the control widgets, because eventFilter() learns of
        // them through the canvas's ChildAdded events.
        canvas_->installEventFilter(this);
        // Without tracking, Qt sends move events only while a button is held, and the form would
        // miss plain pointer movement.
        canvas_->setMouseTracking(true);
        if (form.mdiFrame() != nullptr) {
            // The canvas follows the frame's size but never shrinks below what its controls need.
            scrollArea_ = new QScrollArea(this);
            scrollArea_->setFrameShape(QFrame::NoFrame);
            scrollArea_->setWidgetResizable(true);
            scrollArea_->setWidget(canvas_);
            layout->addWidget(scrollArea_);
        } else {
            layout->addWidget(canvas_);
        }
    }
    setObjectName(toQString(form.name()));
    form.setObserver(this);
    build();
}

// Does nothing after an earlier release(), since form_ is then null. A form that dies before its
// window must have called release(true) first, because release(false) still reads the form.
FormWindow::~FormWindow() {
    release(false);
}

void FormWindow::release(bool formDestroyed) {
    if (form_ == nullptr) return;
    // Another observer may have taken this window's place on the form; that registration is left
    // alone.
    if (!formDestroyed && form_->observer() == this) form_->setObserver(nullptr);
    // Hiding the widget that holds the focus makes Qt move the focus on, and a table moves it to another
    // of its own cells, reading a table that may already be gone: the focus leaves the window first.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
    // Every view lets go of its control before any widget is hidden: hiding the focused widget moves
    // Qt's focus to the next one, and that move must not reach a window that is going away (or whose
    // controls are being destroyed).
    for (auto& [control, view] : views_)
        view->cutControl(!formDestroyed);
    for (auto& [control, view] : views_)
        view->abandon();
    // widgetViews_ holds plain pointers to the views that views_ owns, so the two are emptied
    // together.
    views_.clear();
    widgetViews_.clear();
    // Marks the window as released: timers still queued for tab order or menus find null here and
    // return.
    form_ = nullptr;
}

// ---- Building -------------------------------------------------------------------------------------

void FormWindow::build() {
    // While this is set, restack(), scheduleTabOrder() and scheduleMenuRebuild() return at once,
    // so creating many views does not repeat that work per control. The steps below do it once at
    // the end.
    building_ = true;
    std::vector<Control*> controls;
    form_->forEachControl([&controls](Control& c) { controls.push_back(&c); });
    // The views are made in a pass of their own, before the widgets: createWidget() looks up a
    // control's container with viewOf(), and a container may be declared after the controls it
    // holds.
    for (Control* c : controls)
        makeView(*c);
    for (Control* c : controls)
        createWidget(*views_.at(c));
    // Must be cleared before the restack() calls below, which would otherwise return without
    // stacking.
    building_ = false;
    std::vector<QWidget*> parents;
    for (auto& [control, view] : views_)
        if (view->widget() != nullptr) parents.push_back(view->widget()->parentWidget());
    // Siblings name the same parent repeatedly. With three controls on the canvas and two in one
    // container the list has five entries, and sorting and dropping duplicates leaves two, so
    // restack() runs twice.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (QWidget* p : parents)
        restack(p);
    applyTabOrder();
    buildMenus();
    // Replays these properties through the same path as later changes, so the first state and an
    // update cannot differ. Visible is left out: building a window does not show it.
    for (FormProperty p : {FormProperty::Caption, FormProperty::BackColor, FormProperty::Font,
                           FormProperty::Frame, FormProperty::MousePointer, FormProperty::Enabled})
        formChanged(*form_, p);
    applyBounds();
}

// Returns the existing view if the control already has one. The reference stays valid when the map
// grows, because the view lives behind a unique_ptr, and ends when views_ drops the entry.
ControlView& FormWindow::makeView(Control& control) {
    auto& slot = views_[&control];
    if (!slot) slot = makeControlView(control, *this);
    return *slot;
}

// Climbs the container chain until it meets a widget that exists or a control without a container,
// then creates on the way back. If a button is listed before the container that holds it, the
// container is made during the button's call, and its own turn in build() ends at the first test.
void FormWindow::createWidget(ControlView& view) {
    if (view.widget() != nullptr) return;
    Control& c = view.control();
    if (Control* holder = c.container(); holder != nullptr) {
        if (ControlView* holderView = viewOf(*holder);
            holderView != nullptr && holderView->widget() == nullptr)
            createWidget(*holderView); // containers first, whatever the declaration order
    }
    view.create(parentFor(c));
}

// Falls back to the canvas when the container has no view or offers no area for the page. An MDI
// frame has no canvas, so there the window itself is the parent.
QWidget* FormWindow::parentFor(const Control& control) {
    if (Control* holder = control.container(); holder != nullptr) {
        if (ControlView* holderView = viewOf(*holder); holderView != nullptr) {
            if (QWidget* area = holderView->childArea(control.containerPage()); area != nullptr) return area;
        }
    }
    return canvas_ != nullptr ? canvas_ : this;
}

ControlView* FormWindow::viewOf(const Control& control) const {
    const auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

// Climbs from an inner widget, such as the line edit inside a combo box, to the nearest registered
// one. The result is null when the climb reaches this window without finding a view.
ControlView* FormWindow::viewOfWidget(QWidget* widget) const {
    for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        if (ControlView* view = widgetViews_.value(w, nullptr); view != nullptr) return view;
    }
    return nullptr;
}

void FormWindow::placeView(ControlView& view) {
    if (view.widget() == nullptr) return;
    QWidget* parent = parentFor(view.control());
    if (view.widget()->parentWidget() != parent) {
        QWidget* old = view.widget()->parentWidget();
        view.widget()->setParent(parent);
        // QWidget::setParent() leaves the widget hidden, so its visibility has to be set again
        // from the model.
        view.widget()->setVisible(view.control().visible());
        restack(old);
    }
    // Follows the change of parent, since Qt positions are relative to the parent widget.
    view.applyGeometry();
    restack(parent);
}

// Raises the siblings from back to front, so the last one raised ends on top. Lightweight views
// sort first whatever their order value: a lightweight one with 5 and two others with 1 and 3 are
// raised as 5, 1, 3, which leaves 3 in front.
void FormWindow::restack(QWidget* parent) {
    if (building_ || parent == nullptr || form_ == nullptr) return;
    std::vector<ControlView*> siblings;
    for (auto& [control, view] : views_)
        if (!view->detached() && view->widget() != nullptr && view->widget()->parentWidget() == parent)
            siblings.push_back(view.get());
    std::sort(siblings.begin(), siblings.end(), [](ControlView* a, ControlView* b) {
        if (a->isLightweight() != b->isLightweight()) return a->isLightweight();
        return a->control().zOrderValue() < b->control().zOrderValue();
    });
    for (ControlView* v : siblings)
        v->widget()->raise();
}

// Several calls before the event loop runs again lead to one pass. The timer is bound to this
// window, so Qt drops it if the window is destroyed first.
void FormWindow::scheduleTabOrder() {
    if (building_ || tabOrderPending_) return;
    tabOrderPending_ = true;
    QTimer::singleShot(0, this, [this] {
        tabOrderPending_ = false;
        applyTabOrder();
    });
}

// Links neighbours in one list for the whole window, across containers. Tab indexes 0, 2 and 5
// give the pairs 0-2 and 2-5, so gaps do not matter; with fewer than two controls nothing is
// linked.
void FormWindow::applyTabOrder() {
    if (form_ == nullptr) return;
    std::vector<ControlView*> order;
    for (auto& [control, view] : views_)
        if (!view->detached() && view->widget() != nullptr && control->isFocusKind())
            order.push_back(view.get());
    std::sort(order.begin(), order.end(), [](ControlView* a, ControlView* b) {
        return a->control().tabIndex() < b->control().tabIndex();
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->focusWidget(), order[i]->focusWidget());
}

// ---- Menus ----------------------------------------------------------------------------------------

void FormWindow::buildMenus() {
    // Cleared before the early returns, so that a later change can schedule a rebuild again.
    menuRebuildPending_ = false;
    if (form_ == nullptr) return;
    std::vector<forms::MenuItem*> items;
    form_->forEachControl([&items](Control& c) {
        if (c.kind() == ControlKind::MenuItem) items.push_back(static_cast<forms::MenuItem*>(&c));
    });
    menuActions_.clear();
    if (items.empty()) {
        // The bar is kept hidden rather than deleted, and is filled and shown again if entries
        // return.
        if (menuBar_ != nullptr) menuBar_->hide();
        return;
    }
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window on platforms that would otherwise move it to a shared
        // system menu bar.
        menuBar_->setNativeMenuBar(false);
        // The cast relies on the constructor having installed a QVBoxLayout on this window.
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    menuBar_->clear();
    menuBar_->show();
    // Entries under each menu, in declaration order; menu null is the menu bar.
    std::function<void(forms::MenuItem*, QMenu*)> addEntries = [&](forms::MenuItem* parent, QMenu* menu) {
        // Each call adds one level and recurses for entries that have children. For File with Open
        // and Exit, then Help, the first call adds File as a submenu, the nested call adds Open
        // and Exit, and the first call goes on to add Help as a plain action.
        for (forms::MenuItem* item : items) {
            if (item->parentMenu() != parent) continue;
            const bool hasChildren = std::any_of(
                items.begin(), items.end(), [item](forms::MenuItem* m) { return m->parentMenu() == item; });
            const QString caption = toQString(item->caption());
            QAction* action = nullptr;
            if (item->isSeparator()) {
                action = menu != nullptr ? menu->addSeparator() : menuBar_->addSeparator();
            } else if (hasChildren) {
                QMenu* sub = menu != nullptr ? menu->addMenu(caption) : menuBar_->addMenu(caption);
                action = sub->menuAction();
                // A submenu's title raises its click as the menu is about to open, so a handler
                // can still change the entries before they are seen.
                QObject::connect(sub, &QMenu::aboutToShow, this, [item] { item->userClick(); });
                addEntries(item, sub);
            } else {
                action = menu != nullptr ? menu->addAction(caption) : menuBar_->addAction(caption);
                QObject::connect(action, &QAction::triggered, this, [item] { item->userClick(); });
                if (!item->shortcut().empty()) action->setShortcut(QKeySequence(toQString(item->shortcut())));
            }
            // Recorded before updateMenuEntry(), which finds the action through this map.
            menuActions_[item] = action;
            updateMenuEntry(*item);
        }
    };
    addEntries(nullptr, nullptr);
}

void FormWindow::updateMenuEntry(forms::MenuItem& item) {
    const auto it = menuActions_.find(&item);
    // An entry may have no live action yet while a rebuild is pending. Skipping it loses nothing,
    // as buildMenus() reads the current state.
    if (it == menuActions_.end() || it->second.isNull()) return;
    QAction* action = it->second;
    if (!action->isSeparator()) action->setText(toQString(item.caption()));
    action->setVisible(item.visible());
    action->setEnabled(item.enabled());
    // An unchecked entry is not checkable either, so Qt does not toggle it by itself when it is
    // clicked.
    action->setCheckable(item.checked());
    action->setChecked(item.checked());
}

// Requests made during build() can be dropped, because build() ends by calling buildMenus()
// itself.
void FormWindow::scheduleMenuRebuild() {
    if (building_ || menuRebuildPending_) return;
    menuRebuildPending_ = true;
    // Deferred: the change may come from a handler that runs inside a menu's own signal.
    QTimer::singleShot(0, this, [this] { buildMenus(); });
}

// ---- The form's own properties ----------------------------------------------------------------------

void FormWindow::formChanged(Form& /*form*/, FormProperty property) {
    if (form_ == nullptr) return;
    switch (property) {
    case FormProperty::Visible:
        if (form_->visible()) {
            showWindow(forms::ShowMode::Modeless);
        } else if (isMdiChildWindow()) {
            if (FormWindow* frame = host_->windowOf(*form_->mdiFrame()); frame != nullptr)
                frame->childHidden(*this);
        } else {
            // A close event that arrives during hide() is then accepted by closeEvent() instead of
            // asking the form to unload.
            closingFromModel_ = true;
            hide();
            closingFromModel_ = false;
        }
        host_->visibilityChanged(*form_);
        break;
    case FormProperty::Caption:
        setWindowTitle(toQString(form_->caption()));
        break;
    case FormProperty::Bounds:
    case FormProperty::WindowState:
        applyBounds();
        break;
    case FormProperty::BackColor:
        applyBackColor();
        break;
    case FormProperty::Font:
        setFont(toQFont(form_->font()));
        // Controls without a font of their own show the window's.
        for (auto& [control, view] : views_)
            if (!view->detached()) view->controlChanged(view->control(), forms::Property::Font);
        break;
    case FormProperty::Frame:
        applyFrameStyle();
        break;
    case FormProperty::MousePointer:
        if (form_->mousePointer() == forms::MousePointer::Default) {
            unsetCursor();
        } else {
            setCursor(toCursorShape(form_->mousePointer()));
        }
        break;
    case FormProperty::Enabled:
        setEnabled(form_->enabled());
        break;
    case FormProperty::Focus:
        applyFocus();
        break;
    case FormProperty::Activation:
    case FormProperty::ZOrder:
        if (isMdiChildWindow()) {
            if (FormWindow* frame = host_->windowOf(*form_->mdiFrame()); frame != nullptr)
                frame->showChild(*this);
        } else {
            raise();
            // For a top-level window, a ZOrder change brings it to the front without taking
            // activation from another window.
            if (property == FormProperty::Activation) activateWindow();
        }
        break;
    case FormProperty::ZOrderBack:
        if (!isMdiChildWindow()) lower();
        break;
    case FormProperty::Menus:
        scheduleMenuRebuild();
        break;
    }
}

void FormWindow::applyBackColor() {
    QWidget* area = canvas_ != nullptr ? canvas_ : static_cast<QWidget*>(mdiArea_);
    // An MDI frame has no canvas and keeps the workspace colour set in the constructor.
    if (canvas_ == nullptr) return;
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, toQColor(form_->backColor()));
    area->setPalette(palette);
}

void FormWindow::applyFrameStyle() {
    if (isMdiChildWindow() || form_ == nullptr) return;
    const FormBorderStyle style = form_->borderStyle();
    Qt::WindowFlags flags = (form_->owner() != nullptr || !form_->showInTaskbar()) ? Qt::Dialog : Qt::Window;
    if (style == FormBorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title-bar buttons, so those added below are
        // the ones requested. Without a control box the minimize and maximize settings are not
        // consulted.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_->controlBox()) {
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (form_->minButton()) flags |= Qt::WindowMinimizeButtonHint;
            if (form_->maxButton()) flags |= Qt::WindowMaximizeButtonHint;
        }
        if (style == FormBorderStyle::FixedToolWindow || style == FormBorderStyle::SizableToolWindow)
            flags |= Qt::Tool;
    }
    // setWindowFlags() hides the window, so its visibility is read beforehand and restored
    // afterwards.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
    applyBounds();
}

// The model's size includes border and caption, while Qt's size() leaves them out. With a border
// of 60 and a caption of 300 twips, a form of 6000 by 4500 has a client area of 5880 by 4080
// twips, which is then converted to pixels. resizeEvent() does the reverse, so the two must change
// together. Callers check form_ first.
QSize FormWindow::clientPixels() const {
    const FormBorderStyle style = form_->borderStyle();
    const forms::Twips border = Form::frameBorderTwips(style);
    const forms::Twips caption = Form::captionTwips(style);
    return QSize(units_.px(form_->width() - 2 * border), units_.px(form_->height() - 2 * border - caption));
}

void FormWindow::applyBounds() {
    if (form_ == nullptr || isMdiChildWindow()) return;
    // The resize and move calls below can deliver their events before they return. The flag makes
    // those handlers skip them, so pixel-rounded values do not overwrite the model's twips.
    applyingBounds_ = true;
    const QSize client = clientPixels();
    const FormBorderStyle style = form_->borderStyle();
    const bool fixed = style == FormBorderStyle::FixedSingle || style == FormBorderStyle::FixedDialog ||
                       style == FormBorderStyle::FixedToolWindow || style == FormBorderStyle::None;
    if (fixed) {
        setFixedSize(client);
    } else {
        // setFixedSize() sets both limits, so they must be lifted when a form changes from a fixed
        // to a sizable border.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    }
    // Before the first show, a start-up position other than Manual is left for showWindow() to
    // settle. Afterwards the model's left and top apply.
    if (form_->startUpPosition() == forms::StartUpPosition::Manual || shownOnce_)
        move(units_.px(form_->left()), units_.px(form_->top()));
    // showMaximized() and showMinimized() would also show a hidden window, hence the visibility
    // test.
    if (form_->windowState() == forms::WindowState::Maximized && isVisible()) showMaximized();
    if (form_->windowState() == forms::WindowState::Minimized && isVisible()) showMinimized();
    applyingBounds_ = false;
}

void FormWindow::showWindow(forms::ShowMode mode) {
    if (form_ == nullptr) return;
    if (isMdiChildWindow()) {
        if (FormWindow* frame = host_->windowOf(*form_->mdiFrame()); frame != nullptr)
            frame->showChild(*this);
        return;
    }
    if (!shownOnce_) {
        // Comes before the owner is set, because setParent() below is given the flags chosen here.
        // Passing them keeps this a separate window instead of a widget embedded in its owner.
        applyFrameStyle();
        if (Form* owner = form_->owner(); owner != nullptr) {
            if (FormWindow* ownerWindow = host_->windowOf(*owner);
                ownerWindow != nullptr && ownerWindow != this)
                setParent(ownerWindow->window(), windowFlags());
        }
        const QSize client = clientPixels();
        QRect area = QGuiApplication::primaryScreen() != nullptr
                         ? QGuiApplication::primaryScreen()->availableGeometry()
                         : QRect(0, 0, 1280, 1024);
        switch (form_->startUpPosition()) {
        case forms::StartUpPosition::CenterOwner:
            // Without a parent window, CenterOwner keeps the screen area and centres on that.
            if (parentWidget() != nullptr) area = parentWidget()->window()->frameGeometry();
            [[fallthrough]];
        case forms::StartUpPosition::CenterScreen:
            // On a 1920 by 1080 area at the origin, center() is (959, 539), so an 800 by 600
            // client goes to (559, 239).
            move(area.center() - QPoint(client.width() / 2, client.height() / 2));
            // The model must learn the centred position: once shownOnce_ is set, the next
            // applyBounds() moves the window to the model's left and top.
            form_->userMove(units_.twips(x()), units_.twips(y()));
            break;
        default:
            break;
        }
        shownOnce_ = true;
    }
    // Set before showing, since Qt does not apply a new modality to a window that is already
    // visible until it is shown again.
    setWindowModality(mode == forms::ShowMode::Modal ? Qt::ApplicationModal : Qt::NonModal);
    if (form_->windowState() == forms::WindowState::Maximized) {
        showMaximized();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void FormWindow::showChild(FormWindow& child) {
    if (mdiArea_ == nullptr) return;
    if (mdiArea_->indexOf(&child) < 0) mdiArea_->addWidget(&child);
    mdiArea_->setCurrentWidget(&child);
    // Needed when the page is already current but was hidden by childHidden(), as selecting the
    // current page again does not show it.
    child.show();
    if (child.form_ != nullptr)
        child.form_->userResize(units_.twips(mdiArea_->width()), units_.twips(mdiArea_->height()));
}

void FormWindow::childHidden(FormWindow& child) {
    if (mdiArea_ == nullptr) return;
    child.hide();
    if (mdiArea_->currentWidget() != &child) return;
    // Searches from the last page back for one whose form is still visible. With pages A, B and C,
    // hiding C while B is invisible selects A. The cast holds because showChild() adds nothing but
    // FormWindow pages.
    for (int i = mdiArea_->count() - 1; i >= 0; --i) {
        auto* other = static_cast<FormWindow*>(mdiArea_->widget(i));
        if (other != &child && other->form_ != nullptr && other->form_->visible()) {
            mdiArea_->setCurrentWidget(other);
            return;
        }
    }
}

void FormWindow::applyFocus() {
    if (form_ == nullptr) return;
    Control* active = form_->activeControl();
    if (active == nullptr) return;
    ControlView* view = viewOf(*active);
    if (view == nullptr || view->focusWidget() == nullptr) return;
    // A widget inside the control's own (a table's cell editor) already holds the control's focus:
    // taking it back would close the editor in the middle of the user's typing.
    if (view->focusWidget()->isAncestorOf(QApplication::focusWidget())) return;
    // Must stay alive across setFocus(), which can deliver focus events before it returns.
    QtFormHost::FocusGuard guard(*host_);
    view->focusWidget()->setFocus(Qt::OtherFocusReason);
}

bool FormWindow::pressDefaultButton(bool enter) {
    if (form_ == nullptr) return false;
    forms::CommandButton* target = nullptr;
    form_->forEachControl([&](Control& c) {
        // The first match in the form's control order wins; hidden or disabled buttons are passed
        // over.
        if (target != nullptr || c.kind() != ControlKind::CommandButton) return;
        auto& button = static_cast<forms::CommandButton&>(c);
        if ((enter ? button.isDefault() : button.isCancel()) && button.effectivelyVisible() &&
            button.effectivelyEnabled())
            target = &button;
    });
    if (target == nullptr) return false;
    // The focus move and the click are the user's: each goes through the event dispatcher.
    if (form_->userMoveFocus(target)) target->userClick();
    // The key counts as handled even if the focus move was refused and no click followed.
    return true;
}

// ---- Controls added and removed while shown ---------------------------------------------------------

void FormWindow::controlAdded(Control& control) {
    ControlView& view = makeView(control);
    createWidget(view);
    if (view.widget() != nullptr) restack(view.widget()->parentWidget());
    if (control.kind() == ControlKind::MenuItem) scheduleMenuRebuild();
    // Deferred, so a tab index assigned right after the control is added is still taken into
    // account.
    scheduleTabOrder();
}

void FormWindow::controlRemoved(Control& control) {
    const auto it = views_.find(&control);
    if (it == views_.end()) return;
    // The view lets go of the control before it is destroyed by the erase below.
    it->second->detach();
    views_.erase(it);
    if (control.kind() == ControlKind::MenuItem) scheduleMenuRebuild();
}

// ---- The window's own events ----------------------------------------------------------------------

void FormWindow::closeEvent(QCloseEvent* event) {
    // A released window has no model left to ask, so it closes directly.
    if (closingFromModel_ || form_ == nullptr) {
        event->accept();
        return;
    }
    // The close box asks the model; the window goes when the form unloads.
    event->ignore();
    form_->userClose();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (form_ == nullptr || applyingBounds_) return;
    if (isMdiChildWindow()) {
        form_->userResize(units_.twips(width()), units_.twips(height()));
        return;
    }
    if (!isWindow()) return;
    const QSize expected = clientPixels();
    // The window already has the model's size in whole pixels. Twips are finer than pixels, so
    // reporting it back could replace the exact value with a rounded one.
    if (expected == size()) return;
    const FormBorderStyle style = form_->borderStyle();
    const forms::Twips border = Form::frameBorderTwips(style);
    form_->userResize(units_.twips(width()) + 2 * border,
                      units_.twips(height()) + 2 * border + Form::captionTwips(style));
    // The frame's new size also changes its page area, so the form on the current page is told its
    // new size.
    if (mdiArea_ != nullptr && mdiArea_->currentWidget() != nullptr) {
        auto* child = static_cast<FormWindow*>(mdiArea_->currentWidget());
        if (child->form_ != nullptr)
            child->form_->userResize(units_.twips(mdiArea_->width()), units_.twips(mdiArea_->height()));
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (form_ == nullptr || applyingBounds_ || !isWindow()) return;
    // Guards against the same rounding as in resizeEvent(). A window's x() and y() include its
    // frame, as move() does, so no border is added or subtracted here.
    if (units_.samePixels(form_->left(), x()) && units_.samePixels(form_->top(), y())) return;
    form_->userMove(units_.twips(x()), units_.twips(y()));
}

void FormWindow::scheduleCanvasFit() {
    if (scrollArea_ == nullptr || canvasFitPending_) return;
    canvasFitPending_ = true;
    QTimer::singleShot(0, this, [this] { fitCanvas(); });
}

void FormWindow::fitCanvas() {
    canvasFitPending_ = false;
    if (scrollArea_ == nullptr || canvas_ == nullptr) return;
    // Hidden controls do not count: the design window keeps its working tables out of sight.
    const QRect reach = canvas_->childrenRect();
    // QRect::right() is the last pixel inside the rectangle: a control at 100 with width 50 gives
    // 149, hence a minimum of 150. With no visible children right() is -1 and the minimum becomes
    // 0.
    canvas_->setMinimumSize(std::max(reach.right() + 1, 0), std::max(reach.bottom() + 1, 0));
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (scrollArea_ != nullptr && form_ != nullptr) {
        // The controls on the canvas move, resize, appear and go: the scroll range follows them.
        if (watched == canvas_ && (type == QEvent::ChildAdded || type == QEvent::ChildRemoved)) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            // The child may still be under construction when this event arrives, so nothing beyond
            // its QObject interface is used.
            if (type == QEvent::ChildAdded && child->isWidgetType()) child->installEventFilter(this);
            scheduleCanvasFit();
        } else if (watched != canvas_ && watched->parent() == canvas_ &&
                   (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                    type == QEvent::Hide)) {
            scheduleCanvasFit();
        }
    }
    if (watched != canvas_ || form_ == nullptr) return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const forms::Twips x = units_.twips(mouse->position().x());
    const forms::Twips y = units_.twips(mouse->position().y());
    const int shift = shiftState(mouse->modifiers());
    Form* form = form_;
    if (type == QEvent::MouseButtonPress) {
        form->userMouseDown(mouseButton(mouse->button()), shift, x, y);
    } else if (type == QEvent::MouseButtonRelease) {
        form->userMouseUp(mouseButton(mouse->button()), shift, x, y);
        // The mouse-up handler may unload the form, after which form_ is null and no click may
        // follow.
        if (mouse->button() == Qt::LeftButton && form_ != nullptr) form->userClick();
    } else {
        form->userMouseMove(mouseButtons(mouse->buttons()), shift, x, y);
    }
    // The events are only observed, so Qt goes on to deliver them as usual.
    return false;
}

} // namespace platform::qt
