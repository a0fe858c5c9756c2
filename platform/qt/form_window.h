// The Qt window of one form: a top-level window, or a page of its MDI frame's area. It creates a view
// per control, places each in its container at the model's twip positions, keeps the stacking and tab
// order, builds the menu bar from the form's menu entries, mirrors the form's own properties, and
// reports the user's closing, resizing, moving and mouse actions on the window to the model.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/qt/units.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <unordered_map>

class QAction;
class QMenuBar;
class QScrollArea;
class QStackedWidget;

namespace platform::qt {

class ControlView;
class QtFormHost;

class FormWindow : public QWidget, public forms::FormObserver {
public:
    FormWindow(forms::Form& form, QtFormHost& host, QWidget* parent);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    forms::Form& form() const { return *form_; }
    QtFormHost& host() const { return *host_; }
    const Units& units() const { return units_; }
    bool isMdiChildWindow() const { return form_->mdiFrame() != nullptr; }
    // The area of an MDI frame that holds its children (null for other windows).
    QStackedWidget* mdiArea() const { return mdiArea_; }
    // The client area the form's own controls sit on.
    QWidget* canvas() const { return canvas_; }
    // An MDI child's canvas sits in a scroll area: a frame made smaller than the child's layout shows
    // scroll bars instead of cutting off its controls (null for other windows).
    QScrollArea* scrollArea() const { return scrollArea_; }

    // Shows the window as the model says (position on first show, modality, front).
    void showWindow(forms::ShowMode mode);
    // The form is unloaded or destroyed: stop observing (without touching the controls when destroyed).
    void release(bool formDestroyed);

    ControlView* viewOf(const forms::Control& control) const;
    ControlView* viewOfWidget(QWidget* widget) const;
    void rememberWidget(QWidget* widget, ControlView* view) { widgetViews_.insert(widget, view); }
    void forgetWidget(QWidget* widget) { widgetViews_.remove(widget); }

    // Puts a view's widget into its container, at its place and in its stacking order.
    void placeView(ControlView& view);
    void restack(QWidget* parent);
    void scheduleTabOrder();
    // Gives the Qt focus to the model's active control.
    void applyFocus();
    // Enter (true) or Escape (false): presses the window's default or cancel button; false when none.
    bool pressDefaultButton(bool enter);
    // Menu entries: caption, check, visibility or enabled state of one entry changed.
    void updateMenuEntry(forms::MenuItem& item);
    void scheduleMenuRebuild();

    // An MDI child became visible or active (frames only).
    void showChild(FormWindow& child);
    void childHidden(FormWindow& child);

    // forms::FormObserver
    void formChanged(forms::Form& form, forms::FormProperty property) override;
    void controlAdded(forms::Control& control) override;
    void controlRemoved(forms::Control& control) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    ControlView& makeView(forms::Control& control);
    void createWidget(ControlView& view);
    QWidget* parentFor(const forms::Control& control);
    void applyTabOrder();
    void buildMenus();
    void applyFrameStyle();
    void applyBounds();
    void applyBackColor();
    QSize clientPixels() const;
    // Keeps the canvas of a scrolling window at least as large as its visible controls reach.
    void scheduleCanvasFit();
    void fitCanvas();

    forms::Form* form_;
    QtFormHost* host_;
    Units units_;
    QWidget* canvas_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QStackedWidget* mdiArea_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::unordered_map<const forms::Control*, std::unique_ptr<ControlView>> views_;
    QHash<QWidget*, ControlView*> widgetViews_;
    std::unordered_map<const forms::MenuItem*, QPointer<QAction>> menuActions_;
    bool building_ = false;
    bool applyingBounds_ = false;
    bool tabOrderPending_ = false;
    bool menuRebuildPending_ = false;
    bool shownOnce_ = false;
    bool closingFromModel_ = false;
    bool canvasFitPending_ = false;
};

} // namespace platform::qt
