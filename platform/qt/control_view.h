// The Qt face of one control: it creates the widget, mirrors every property change of the model onto
// it, and turns the user's input on it (keys, mouse, the widget's own signals) into the model's user*()
// calls. Views never decide anything themselves: after each input they show what the model holds.
#pragma once

#include "platform/forms/control.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace platform::qt {

class FormWindow;

class ControlView : public QObject, public forms::ControlObserver {
public:
    ControlView(forms::Control& control, FormWindow& window);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    forms::Control& control() const { return *control_; }
    FormWindow& window() const { return *window_; }
    QWidget* widget() const { return widget_; }
    // The widget that takes the keyboard focus (the line edit of an editable combo box, ...).
    QWidget* focusWidget() const { return focusWidget_ != nullptr ? focusWidget_.data() : widget_.data(); }

    // Creates the widget under the given parent and shows the model's state on it.
    void create(QWidget* parent);
    // Where the controls placed in this one go, and where that area starts in this control (a tab
    // strip's pages start below its heads).
    virtual QWidget* childArea(int page);
    virtual QPoint childOffset(int page) const;
    // Label, image, line and shape are drawn under the controls that take input, as on the desktop
    // the program was designed for.
    bool isLightweight() const;

    // The control is going away: stop observing it and delete the widget later.
    void detach();
    // The control no longer exists (its form was destroyed): forget it without touching it.
    void abandon();
    // Lets go of the control only (its observer slot too, while the control still exists); the widget
    // stays until abandon().
    void cutControl(bool controlAlive);
    bool detached() const { return control_ == nullptr; }

    void controlChanged(forms::Control& control, forms::Property property) override;
    void applyGeometry();

protected:
    // Kind-specific: make the widget, and show one property on it.
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    virtual void apply(forms::Property property);
    virtual void applyColors();
    // Whether a press and release of the left button inside the widget is a click (controls without a
    // click signal of their own).
    virtual bool clicksFromMouse() const { return false; }
    void setFocusWidget(QWidget* widget);
    // Views of controls that take no input (lines, shapes) let the mouse through.
    void setMouseTransparent();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Writing model values into the widget raises the widget's signals; those are not the user's.
    bool syncing() const { return syncing_ > 0; }
    class Sync {
    public:
        explicit Sync(ControlView& view) : view_(view) { ++view_.syncing_; }
        ~Sync() { --view_.syncing_; }
        Sync(const Sync&) = delete;
        Sync& operator=(const Sync&) = delete;

    private:
        ControlView& view_;
    };
    // True when the view is still attached after a call into the model. A handler may unload the form,
    // which destroys the view: the guard is asked first, and the view only through it, never through a
    // `this` that may be gone.
    static bool alive(const QPointer<QObject>& guard) {
        return !guard.isNull() && !static_cast<const ControlView*>(guard.data())->detached();
    }

private:
    void applyAll();
    void applyCommon(forms::Property property);
    bool handleKey(QObject* watched, QEvent* event);
    bool handleMouse(QObject* watched, QEvent* event);

    forms::Control* control_;
    FormWindow* window_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> focusWidget_;
    int syncing_ = 0;
    bool pressedInside_ = false;
};

// The caption without its access-key marks: "&File" shows "File", "&&" shows "&".
QString withoutAccessKeys(const QString& caption);

} // namespace platform::qt
