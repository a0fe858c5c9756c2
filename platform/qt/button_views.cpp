// Views of the push button, the check box and the option button.
#include "platform/forms/buttons.h"
#include "platform/qt/control_classes.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/views.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace platform::qt {

using forms::Property;

namespace {

// Shows a push button of the model: a click goes from Qt to the control's userClick, and changed
// properties come back through apply.
class CommandButtonView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::CommandButton& button() const { return static_cast<forms::CommandButton&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        button_ = new QPushButton(parent);
        // Keeps Qt from making the button a dialog's default by itself; ControlView passes Enter
        // and Escape to the window's own default and cancel buttons.
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, this, [this] {
            // Clicks are ignored while the view is writing model state into the widget, once it is
            // detached, or when the host has this click marked as suppressed. The order counts:
            // the window's host is asked only when the first two tests fail.
            if (syncing() || detached() || window().host().takeSuppressedClick(this)) return;
            // Must stay the last step, as the handler may unload the form and destroy this view.
            button().userClick();
        });
        return button_;
    }

    void apply(Property property) override {
        // Properties may arrive while there is no button yet.
        if (button_ == nullptr) return;
        if (property == Property::Caption) button_->setText(toQString(button().caption()));
        // Runs after applyCommon has set the palette. The style sheet then decides the colours of
        // a graphical button, and an empty one takes them back when the style returns to standard.
        if (property == Property::Appearance || property == Property::BackColor) {
            // A graphical button is filled with its back colour; a standard one keeps the desktop's look.
            const bool filled = button().style() == forms::ButtonStyle::Graphical;
            button_->setAutoFillBackground(filled);
            if (filled) {
                button_->setStyleSheet(
                    QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                        .arg(toQColor(button().backColor()).name(), toQColor(button().foreColor()).name()));
            } else {
                button_->setStyleSheet(QString());
            }
        }
    }

private:
    QPushButton* button_ = nullptr;
};

// Shows a check box whose state belongs to the model: Qt flips its own mark on a click, and the
// view then sets it back to what the control says.
class CheckBoxView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::CheckBox& box() const { return static_cast<forms::CheckBox&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        box_ = new QCheckBox(parent);
        QObject::connect(box_, &QCheckBox::clicked, this, [this] {
            if (syncing() || detached()) return;
            // The click handler may destroy this view; the guard becomes null in that case and the
            // next line leaves it alone.
            const QPointer<QObject> guard(this);
            // Even a suppressed click has already changed Qt's mark, so the value is applied again
            // below in either case.
            if (!window().host().takeSuppressedClick(this)) box().userClick();
            if (alive(guard)) controlChanged(control(), Property::Value); // the model decides the state shown
        });
        return box_;
    }

    void apply(Property property) override {
        if (box_ == nullptr) return;
        if (property == Property::Caption) box_->setText(toQString(box().caption()));
        if (property == Property::Value) {
            // Setting the partly checked state also switches a QCheckBox to three states, so later
            // clicks may step through grey in Qt. Applying the model's value after each click
            // corrects that.
            switch (box().value()) {
            case forms::CheckValue::Checked:
                box_->setCheckState(Qt::Checked);
                break;
            case forms::CheckValue::Grayed:
                box_->setCheckState(Qt::PartiallyChecked);
                break;
            default:
                box_->setCheckState(Qt::Unchecked);
                break;
            }
        }
        if (property == Property::Appearance)
            box_->setLayoutDirection(box().alignment() == forms::Alignment::Right ? Qt::RightToLeft
                                                                                  : Qt::LeftToRight);
    }

private:
    QCheckBox* box_ = nullptr;
};

// Shows an option button. As with the check box, Qt's mark is only provisional until the model's
// value is applied again after the click.
class OptionButtonView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::OptionButton& option() const { return static_cast<forms::OptionButton&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        radio_ = new QRadioButton(parent);
        // With Qt's own exclusion on, checking one button would uncheck its siblings under the
        // same parent without the model knowing, and a checked button could not be cleared by
        // setChecked(false).
        radio_->setAutoExclusive(false); // the model keeps the group
        QObject::connect(radio_, &QRadioButton::clicked, this, [this] {
            if (syncing() || detached()) return;
            const QPointer<QObject> guard(this);
            if (!window().host().takeSuppressedClick(this)) option().userClick();
            // A click on a button that is already chosen makes Qt uncheck it, now that it is not
            // exclusive; this restores the mark if the model still has it chosen.
            if (alive(guard)) controlChanged(control(), Property::Value);
        });
        return radio_;
    }

    void apply(Property property) override {
        if (radio_ == nullptr) return;
        if (property == Property::Caption) radio_->setText(toQString(option().caption()));
        if (property == Property::Value) radio_->setChecked(option().value());
        if (property == Property::Appearance)
            radio_->setLayoutDirection(option().alignment() == forms::Alignment::Right ? Qt::RightToLeft
                                                                                       : Qt::LeftToRight);
    }

private:
    QRadioButton* radio_ = nullptr;
};

} // namespace

// Picks the view in three steps: a button without a ProgID gets the standard view, one with a
// registered maker gets that maker's view, and a missing maker or a null result falls back to the
// standard view. The control must be a CommandButton, as the cast is not checked.
std::unique_ptr<ControlView> makeCommandButtonView(forms::Control& control, FormWindow& window) {
    const std::string& progId = static_cast<forms::CommandButton&>(control).progId();
    if (!progId.empty()) {
        // A library that cannot make the control after all leaves the desktop's own button.
        if (const ControlViewMaker* maker = controlClass(progId); maker != nullptr) {
            if (std::unique_ptr<ControlView> view = (*maker)(control, window)) return view;
        }
    }
    return std::make_unique<CommandButtonView>(control, window);
}

std::unique_ptr<ControlView> makeCheckBoxView(forms::Control& control, FormWindow& window) {
    return std::make_unique<CheckBoxView>(control, window);
}

std::unique_ptr<ControlView> makeOptionButtonView(forms::Control& control, FormWindow& window) {
    return std::make_unique<OptionButtonView>(control, window);
}

} // namespace platform::qt
