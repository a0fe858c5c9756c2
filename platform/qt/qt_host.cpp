// Windows for forms, modal loops and focus routing.
#include "platform/qt/qt_host.h"

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QEventLoop>
#include <QStackedWidget>

#include <vector>

namespace platform::qt {

using platform::NestedEventLoop;

// Keeps a window for each shown form and carries visibility and focus between the form model and
// Qt. Showing a form reuses or creates its window; a modal show then waits in a nested loop until
// the form is hidden, unloaded or destroyed. Focus changes of the whole application arrive through
// the connection made here, so the QApplication must exist first. When the model refuses a move,
// the host puts the focus back and remembers the view, which can then swallow the click that
// follows.
QtFormHost::QtFormHost() : units_(Units::forScreen()) {
    focusConnection_ = QObject::connect(qApp, &QApplication::focusChanged,
                                        [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

QtFormHost::~QtFormHost() {
    // The connection goes first, because taking windows down moves the focus and would call back
    // into a host that is being destroyed.
    QObject::disconnect(focusConnection_);
    std::vector<FormWindow*> windows;
    for (auto& [form, window] : windows_)
        if (!window.isNull()) windows.push_back(window);
    windows_.clear();
    // Children of a frame go with it; top-level windows are deleted here.
    for (FormWindow* w : windows)
        w->release(false);
    for (FormWindow* w : windows)
        if (w->isWindow()) delete w;
}

FormWindow* QtFormHost::windowOf(const forms::Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

ControlView* QtFormHost::viewOfWidget(QWidget* widget) const {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<FormWindow*>(w); window != nullptr)
            return window->viewOfWidget(widget);
    }
    return nullptr;
}

void QtFormHost::showForm(forms::Form& form, forms::ShowMode mode, forms::Form* /*owner*/) {
    FormWindow* window = windowOf(form);
    if (window == nullptr) {
        QWidget* parent = nullptr;
        if (forms::Form* frame = form.mdiFrame(); frame != nullptr) {
            FormWindow* frameWindow = windowOf(*frame);
            if (frameWindow == nullptr) {
                // The page of a child form needs the frame's area as its parent, so a frame
                // without a window is shown first and looked up again.
                frame->show();
                frameWindow = windowOf(*frame);
            }
            if (frameWindow != nullptr) parent = frameWindow->mdiArea();
        }
        window = new FormWindow(form, *this, parent);
        windows_[&form] = window;
    }
    window->showWindow(mode);
    if (mode != forms::ShowMode::Modal) return;
    ++modalShows_;
    const NestedEventLoop nested;
    QEventLoop loop;
    modalLoops_[&form] = &loop;
    // The condition decides, not the quit: a loop that ends while the form is still loaded,
    // visible and has its window is entered again, and a form hidden during showWindow never
    // enters it.
    while (form.isLoaded() && form.visible() && windowOf(form) != nullptr)
        loop.exec();
    modalLoops_.erase(&form);
}

void QtFormHost::visibilityChanged(forms::Form& form) {
    if (form.visible()) return;
    if (const auto it = modalLoops_.find(&form); it != modalLoops_.end()) it->second->quit();
}

void QtFormHost::dropWindow(forms::Form& form, bool formDestroyed) {
    // Quitting only makes exec return; erasing the map entry below is what makes windowOf null and
    // ends the wait in showForm.
    if (const auto it = modalLoops_.find(&form); it != modalLoops_.end()) it->second->quit();
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    QPointer<FormWindow> window = it->second;
    windows_.erase(it);
    if (window.isNull()) return;
    window->release(formDestroyed);
    if (auto* area = qobject_cast<QStackedWidget*>(window->parentWidget()); area != nullptr)
        area->removeWidget(window);
    window->hide();
    // Deletion waits for the event loop, since the form may be unloaded from a handler running
    // inside this very window.
    window->deleteLater();
}

void QtFormHost::formUnloaded(forms::Form& form) {
    dropWindow(form, false);
}

void QtFormHost::formDestroyed(forms::Form& form) {
    dropWindow(form, true);
}

bool QtFormHost::takeSuppressedClick(const ControlView* view) {
    // The mark works once and only for the view that was refused; a call from another view leaves
    // it in place.
    if (suppressedClick_ == nullptr || suppressedClick_ != view) return false;
    suppressedClick_ = nullptr;
    return true;
}

void QtFormHost::focusChanged(QWidget* /*old*/, QWidget* now) {
    if (routingFocus_ || now == nullptr) return;
    ControlView* view = viewOfWidget(now);
    if (view == nullptr || view->detached()) return;
    forms::Form& form = view->control().form();
    bool moved = false;
    {
        // Focus changes made while the model runs its handlers return at the top of this method
        // instead of starting a second move. OK-only boxes shown by those handlers are held back
        // until this scope ends.
        FocusGuard guard(*this);
        const SettlingInput settling;
        // A handler may destroy the view, and perhaps its form with it, so neither is touched
        // again once this pointer is null.
        const QPointer<QObject> alive(view);
        moved = form.userMoveFocus(&view->control());
        if (alive.isNull()) return;
    }
    if (moved) {
        suppressedClick_ = nullptr;
        return;
    }
    // Validation kept the focus where it was: put the desktop's focus back there too.
    suppressedClick_ = view;
    if (FormWindow* window = windowOf(form); window != nullptr) window->applyFocus();
}

} // namespace platform::qt
