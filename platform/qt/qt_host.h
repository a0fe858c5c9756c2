// The Qt form host: gives each shown form a window (MDI children a page of their frame's area), runs
// modal windows in a nested event loop until the form is hidden or unloaded, routes the desktop's focus
// changes through the model's validate-then-lost-focus protocol, and drops a window when its form goes.
#pragma once

#include "platform/forms/form_host.h"
#include "platform/qt/units.h"

#include <QMetaObject>
#include <QPointer>

#include <cstdint>
#include <unordered_map>

class QEventLoop;
class QWidget;

namespace platform::qt {

class ControlView;
class FormWindow;

class QtFormHost : public forms::FormHost {
public:
    QtFormHost();
    ~QtFormHost() override;
    QtFormHost(const QtFormHost&) = delete;
    QtFormHost& operator=(const QtFormHost&) = delete;

    void showForm(forms::Form& form, forms::ShowMode mode, forms::Form* owner) override;
    void formUnloaded(forms::Form& form) override;
    void formDestroyed(forms::Form& form) override;

    const Units& units() const { return units_; }
    // The window of a form that is shown or was shown and is still loaded; null otherwise.
    FormWindow* windowOf(const forms::Form& form) const;
    // The view whose widget (or a child of it) is the given widget.
    ControlView* viewOfWidget(QWidget* widget) const;
    // A window's form was hidden or shown (ends a modal loop).
    void visibilityChanged(forms::Form& form);

    // A click that follows a refused focus move must not reach the control the user clicked.
    bool takeSuppressedClick(const ControlView* view);
    // How many modal windows were shown so far: a view can tell whether a handler it ran opened one
    // (the element picker of a model cell) and must then leave the rest of the click alone.
    std::uint64_t modalShows() const { return modalShows_; }

    // While the host itself moves the Qt focus, the move is not the user's.
    class FocusGuard {
    public:
        explicit FocusGuard(QtFormHost& host) : host_(host), previous_(host.routingFocus_) {
            host_.routingFocus_ = true;
        }
        ~FocusGuard() { host_.routingFocus_ = previous_; }
        FocusGuard(const FocusGuard&) = delete;
        FocusGuard& operator=(const FocusGuard&) = delete;

    private:
        QtFormHost& host_;
        bool previous_;
    };

private:
    void focusChanged(QWidget* old, QWidget* now);
    void dropWindow(forms::Form& form, bool formDestroyed);

    Units units_;
    std::unordered_map<const forms::Form*, QPointer<FormWindow>> windows_;
    std::unordered_map<const forms::Form*, QEventLoop*> modalLoops_;
    QMetaObject::Connection focusConnection_;
    bool routingFocus_ = false;
    const ControlView* suppressedClick_ = nullptr;
    std::uint64_t modalShows_ = 0;
};

} // namespace platform::qt
