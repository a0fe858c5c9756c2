// The forms host's view of a hover button.
#include "hoverbutton/forms_host/hover_button_view.h"

#include "hoverbutton/qt/my_button_widget.h"
#include "hoverbutton/registry.h"
#include "platform/base/text.h"
#include "platform/forms/buttons.h"
#include "platform/qt/control_classes.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"

namespace lumbra {

namespace {

using platform::forms::CommandButton;
using platform::forms::Property;

// Fields are matched by position, so the order here must stay that of both structs;
// ButtonBag::write lists the same six fields to convert back.
FontDesc toFontDesc(const platform::forms::Font& font) {
    return FontDesc{font.name, font.sizePoints, font.bold, font.italic, font.underline, font.strikethrough};
}

// The button's saved properties as the control reads them. Caption, enabled state and font belong to
// the button's model, which the windows set at run time, so those keys answer from it.
class ButtonBag final : public PropertyBag {
public:
    // The bag keeps only a reference, so it must not outlive the button; makeWidget uses it as a
    // local for a single ReadProperties call.
    explicit ButtonBag(CommandButton& button) : button_(button) {}

    std::optional<PropertyValue> read(std::string_view key) const override {
        // These three keys are tested before the saved properties, so a caption changed at run
        // time wins over the one saved with the window.
        if (platform::equalsNoCase(key, "TX")) return button_.caption();
        if (platform::equalsNoCase(key, "ENAB")) return button_.enabled();
        if (platform::equalsNoCase(key, "FONT")) return toFontDesc(button_.font());
        const platform::forms::PropertyValue* saved = button_.savedProperties().find(key);
        // An absent key gives no value, which lets ReadProperties apply its own default; a missing
        // "HOV", for example, reads as true there.
        if (saved == nullptr) return std::nullopt;
        if (const auto* font = std::get_if<platform::forms::Font>(saved)) return toFontDesc(*font);
        return std::visit(
            [](const auto& value) -> std::optional<PropertyValue> {
                // Fonts have already returned above, but visit compiles the lambda for every
                // alternative, so the font case needs a branch of its own that does not build a
                // PropertyValue from it.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, platform::forms::Font>)
                    return std::nullopt;
                else
                    return PropertyValue(value);
            },
            *saved);
    }

    // Values go to the saved properties under every key, also the three that read answers from the
    // model. Fonts are converted first; the visit below passes the other kinds on in their own
    // type.
    void write(std::string_view key, const PropertyValue& value) override {
        if (const auto* font = std::get_if<FontDesc>(&value)) {
            button_.setSavedProperty(key, platform::forms::Font{font->name, font->sizePoints, font->bold,
                                                                font->italic, font->underline,
                                                                font->strikethrough});
            return;
        }
        std::visit(
            [&](const auto& held) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(held)>, FontDesc>)
                    button_.setSavedProperty(key, held);
            },
            value);
    }

private:
    CommandButton& button_;
};

const ClassFactory* registeredFactory(std::string_view progId) {
    // The look-up goes from ProgID to class identifier to factory, and a failure at either step
    // gives null. The test of classId comes first because the call after it dereferences it.
    const std::optional<Guid> classId = classIdFromProgId(progId);
    const ClassFactory* factory = nullptr;
    if (!classId || DllGetClassObject(&*classId, &factory) != kOk) return nullptr;
    return factory;
}

class HoverButtonView final : public platform::qt::ControlView {
public:
    // The factory is held by reference and not owned, so it must outlive the view.
    HoverButtonView(platform::forms::Control& control, platform::qt::FormWindow& window,
                    const ClassFactory& factory)
        : ControlView(control, window), factory_(factory) {}

protected:
    // The cast is unchecked: the view may be made only for a control that really is a
    // CommandButton.
    CommandButton& button() const { return static_cast<CommandButton&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        widget_ = new MyButtonWidget(factory_, parent);
        // The container callbacks are in place before ReadProperties draws the control. Each one
        // tests detached() before it calls button(), so a detached view reports width 0.0, ignores
        // a new width and is not the default button. The property notices get an empty handler.
        widget_->setContainer({
            .width = [this] { return detached() ? 0.0 : button().width(); },
            .setWidth =
                [this](double width) {
                    if (!detached()) button().setWidth(width);
                },
            .displayAsDefault = [this] { return !detached() && button().isDefault(); },
            .propertyChanged = {},
        });
        widget_->control().onClick = [this] {
            // The suppressed-click question comes last, so it is put to the host only for a click
            // that would otherwise reach the model.
            if (syncing() || detached() || window().host().takeSuppressedClick(this)) return;
            button().userClick();
        };
        const ButtonBag bag(button());
        widget_->control().ReadProperties(bag);
        return widget_;
    }

    void apply(Property property) override {
        // A property change can be applied before makeWidget has run; there is nothing to update
        // then, and makeWidget reads the current values itself.
        if (widget_ == nullptr) return;
        MyButton& control = widget_->control();
        switch (property) {
        case Property::Caption:
            // Through the interface's dispatch id, as the program's windows set it.
            control.putProperty(dispid::Caption, button().caption());
            break;
        case Property::Enabled:
            // setEnabled redraws, calls the host and sends a notice even for an equal value, so an
            // unchanged state is filtered out here. The font case does the same.
            if (control.Enabled() != button().enabled()) control.setEnabled(button().enabled());
            break;
        case Property::Font:
            if (control.Font() != toFontDesc(button().font())) control.setFont(toFontDesc(button().font()));
            break;
        case Property::Appearance:
            control.AmbientChanged(); // the default-button flag may have changed
            break;
        default:
            break;
        }
    }

    // The control's colours are its saved properties; the button's own colours do not paint it.
    void applyColors() override {}

private:
    const ClassFactory& factory_;
    MyButtonWidget* widget_ = nullptr;
};

} // namespace

bool installHoverButtons() {
    // Registration comes first, so a refusal leaves the form host without a class whose factory
    // could not be found.
    if (DllRegisterServer() != kOk) return false;
    platform::qt::registerControlClass(
        kProgId,
        [](platform::forms::Control& control,
           platform::qt::FormWindow& window) -> std::unique_ptr<platform::qt::ControlView> {
            // The factory is looked up anew for each button; when the look-up fails, the maker
            // returns no view.
            const ClassFactory* factory = registeredFactory(kProgId);
            if (factory == nullptr) return nullptr;
            return std::make_unique<HoverButtonView>(control, window, *factory);
        });
    return true;
}

void uninstallHoverButtons() {
    // This undoes the installation in reverse order, so the form host stops asking for the class
    // before it leaves the registry.
    platform::qt::unregisterControlClass(kProgId);
    DllUnregisterServer();
}

} // namespace lumbra
