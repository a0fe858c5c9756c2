// Common properties, focus and user input of every control.
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/tab_strip.h"

#include <stdexcept>

namespace platform::forms {

namespace {

// Kinds that the user reads or fills in get the window background, as do shapes; the rest blend
// into the button-coloured form. The constructor and resetState both use this, so a reset control
// gets the colours of a new one.
Color defaultBackColor(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Grid:
        return Color::system(SystemColor::WindowBackground);
    case ControlKind::Shape:
        return Color::system(SystemColor::WindowBackground);
    default:
        return Color::system(SystemColor::ButtonFace);
    }
}

// Shapes are not listed here: their background is the window's, but their fore colour is that of
// button text.
Color defaultForeColor(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Grid:
        return Color::system(SystemColor::WindowText);
    default:
        return Color::system(SystemColor::ButtonText);
    }
}

} // namespace

Control::Control(Form* form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // Throwing here means that the destructor does not run, so it never meets a null form.
    if (form_ == nullptr) throw std::invalid_argument("control " + name_ + " needs a form");
    common_.backColor = defaultBackColor(kind);
    common_.foreColor = defaultForeColor(kind);
    // A new control takes the front z number and the next tab index, so creation order sets both
    // stacking and tab order until code changes them.
    common_.zOrder = form_->nextFrontZ();
    common_.tabIndex = form_->nextTabIndex();
    // Only a control that stands alone registers itself; an element of an array, with an index of
    // 0 or more, does not do so here. The derived part is not built yet, so the form must not use
    // it during this call.
    if (index_ < 0) form_->registerControl(this);
}

Control::~Control() {
    // The derived parts are already destroyed when the form is told, so only the members of
    // Control may be used there.
    if (!unloaded_) form_->controlDestroyed(*this);
}

// Gives the name as code writes it, for example "Line1(3)" for element 3. It does not call touch,
// so building an error message does not load the form.
std::string Control::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

// Runs at the start of the property accessors, so reading a property can load the form. Setters
// call it before comparing: if loading assigns the same property, the caller's value still wins.
void Control::touch() const {
    form_->ensureLoaded();
}

// Returns the common properties to their defaults, the container included, but keeps the z value
// and tab index given at construction. The handlers lie outside common_ and are not cleared here.
void Control::resetState() {
    const std::int64_t z = common_.zOrder;
    const int tab = common_.tabIndex;
    common_ = CommonState{};
    common_.backColor = defaultBackColor(kind_);
    common_.foreColor = defaultForeColor(kind_);
    common_.zOrder = z;
    common_.tabIndex = tab;
}

// Takes over the source's common properties, including its container and page, so a copy lands in
// the same place. Handlers are not copied here. The copy keeps its own z value and tab index and
// is not stacked level with its source.
void Control::copyStateFrom(const Control& source) {
    const std::int64_t z = common_.zOrder;
    const int tab = common_.tabIndex;
    common_ = source.common_;
    common_.visible = false; // a loaded element stays hidden until the code shows it
    common_.zOrder = z;
    common_.tabIndex = tab;
}

// ---- Common properties ----------------------------------------------------------------------------

bool Control::visible() const {
    touch();
    return common_.visible;
}

void Control::setVisible(bool visible) {
    touch();
    if (common_.visible == visible) return;
    common_.visible = visible;
    // The flag is already false when the form hears of it, so a search for a new focus there finds
    // this control unable to take it.
    if (!visible) form_->controlHidden(*this);
    changed(Property::Visible);
}

bool Control::enabled() const {
    touch();
    return common_.enabled;
}

void Control::setEnabled(bool enabled) {
    touch();
    if (common_.enabled == enabled) return;
    common_.enabled = enabled;
    // A disabled control cannot hold the focus any more than a hidden one, so the form gets the
    // same call.
    if (!enabled) form_->controlHidden(*this);
    changed(Property::Enabled);
}

bool Control::locked() const {
    touch();
    return common_.locked;
}

void Control::setLocked(bool locked) {
    touch();
    if (common_.locked == locked) return;
    common_.locked = locked;
    changed(Property::Locked);
}

const std::string& Control::tag() const {
    touch();
    return common_.tag;
}

void Control::setTag(std::string tag) {
    touch();
    // Stored without a change notice, unlike the tip text below.
    common_.tag = std::move(tag);
}

const std::string& Control::tipText() const {
    touch();
    return common_.tipText;
}

void Control::setTipText(std::string text) {
    touch();
    if (common_.tipText == text) return;
    common_.tipText = std::move(text);
    changed(Property::TipText);
}

Color Control::backColor() const {
    touch();
    return common_.backColor;
}

void Control::setBackColor(Color color) {
    touch();
    if (common_.backColor == color) return;
    common_.backColor = color;
    changed(Property::BackColor);
}

Color Control::foreColor() const {
    touch();
    return common_.foreColor;
}

void Control::setForeColor(Color color) {
    touch();
    if (common_.foreColor == color) return;
    common_.foreColor = color;
    changed(Property::ForeColor);
}

Font Control::font() const {
    touch();
    // Follows the form's font as long as no font of its own is set, so a change to the form's font
    // shows here as well.
    return common_.font ? *common_.font : form_->font();
}

void Control::setFont(const Font& font) {
    touch();
    // Assigning a font equal to the form's still stores it, and from then on the control no longer
    // follows the form.
    if (common_.font && *common_.font == font) return;
    common_.font = font;
    changed(Property::Font);
}

MousePointer Control::mousePointer() const {
    touch();
    return common_.mousePointer;
}

void Control::setMousePointer(MousePointer pointer) {
    touch();
    if (common_.mousePointer == pointer) return;
    common_.mousePointer = pointer;
    changed(Property::MousePointer);
}

Twips Control::left() const {
    touch();
    return common_.left;
}

Twips Control::top() const {
    touch();
    return common_.top;
}

Twips Control::width() const {
    touch();
    return common_.width;
}

Twips Control::height() const {
    touch();
    return common_.height;
}

// The four setters of a single edge or size go through move, which gives them the same size check,
// comparison and notice.
void Control::setLeft(Twips left) {
    touch();
    move(left, common_.top, common_.width, common_.height);
}

void Control::setTop(Twips top) {
    touch();
    move(common_.left, top, common_.width, common_.height);
}

void Control::setWidth(Twips width) {
    touch();
    move(common_.left, common_.top, width, common_.height);
}

void Control::setHeight(Twips height) {
    touch();
    move(common_.left, common_.top, common_.width, height);
}

void Control::move(Twips left, Twips top) {
    touch();
    move(left, top, common_.width, common_.height);
}

// Changes the whole rectangle with a single Bounds notice. The size is checked before anything is
// written, so a refused call leaves the old place intact. Zero sizes and negative positions are
// allowed.
void Control::move(Twips left, Twips top, Twips width, Twips height) {
    touch();
    if (width < 0 || height < 0) throw std::invalid_argument("negative size for " + displayName());
    if (common_.left == left && common_.top == top && common_.width == width && common_.height == height)
        return;
    common_.left = left;
    common_.top = top;
    common_.width = width;
    common_.height = height;
    changed(Property::Bounds);
}

Control* Control::container() const {
    touch();
    return common_.container;
}

int Control::containerPage() const {
    touch();
    return common_.page;
}

// Places the control in a container, or directly on the form for null. All checks come before the
// first write. Left and top are not converted, so the same numbers then count from the new
// container.
void Control::setContainer(Control* container, int page) {
    touch();
    if (container != nullptr) {
        if (&container->form() != form_ || !container->isContainer())
            throw std::invalid_argument(displayName() + " cannot be placed in " + container->displayName());
        // Walks outwards from the target. With frame B inside frame A, putting A into B visits B,
        // then A, and throws. The loops in effectivelyVisible and effectivelyEnabled rely on this:
        // a ring would never end.
        for (const Control* c = container; c != nullptr; c = c->common_.container)
            if (c == this) throw std::invalid_argument(displayName() + " cannot contain itself");
        // Pages mean something only on a tab strip. Storing -1 elsewhere keeps the comparison
        // below and the option groups from seeing differences that don't exist.
        if (container->kind() != ControlKind::TabStrip) page = -1;
    } else {
        page = -1;
    }
    if (common_.container == container && common_.page == page) return;
    common_.container = container;
    common_.page = page;
    changed(Property::Container);
}

bool Control::tabStop() const {
    touch();
    return common_.tabStop;
}

void Control::setTabStop(bool tabStop) {
    touch();
    if (common_.tabStop == tabStop) return;
    common_.tabStop = tabStop;
    changed(Property::TabOrder);
}

int Control::tabIndex() const {
    touch();
    return common_.tabIndex;
}

void Control::setTabIndex(int tabIndex) {
    touch();
    if (common_.tabIndex == tabIndex) return;
    common_.tabIndex = tabIndex;
    changed(Property::TabOrder);
}

bool Control::causesValidation() const {
    touch();
    return common_.causesValidation;
}

void Control::setCausesValidation(bool causes) {
    touch();
    // Sends no change notice.
    common_.causesValidation = causes;
}

void Control::zOrder(int position) {
    touch();
    // 0 means the front and any other number the back. Each call takes a fresh number from the
    // form and leaves the other controls' values alone.
    common_.zOrder = position == 0 ? form_->nextFrontZ() : form_->nextBackZ();
    changed(Property::ZOrder);
}

std::int64_t Control::zOrderValue() const {
    touch();
    return common_.zOrder;
}

// ---- Reachability and focus -----------------------------------------------------------------------

bool Control::isContainer() const {
    return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox || kind_ == ControlKind::TabStrip;
}

// Separate from isContainer: a frame holds controls but takes no focus itself, while a picture box
// and a tab strip do both.
bool Control::isFocusKind() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
    case ControlKind::TabStrip:
    case ControlKind::UpDown:
    case ControlKind::ScrollBar:
    case ControlKind::Grid:
    case ControlKind::PrintDocument:
        return true;
    default:
        return false;
    }
}

// Looks at the control and every container around it, because hiding a container does not change
// the flags of what it holds.
bool Control::effectivelyVisible() const {
    touch();
    for (const Control* c = this; c != nullptr; c = c->common_.container) {
        if (!c->common_.visible) return false;
        const Control* holder = c->common_.container;
        // A control on page 2 of a strip showing page 0 counts as hidden although its own flag is
        // true. Page -1 skips the test and belongs to every page. The test is made at each level,
        // so nested strips work too.
        if (holder != nullptr && holder->kind_ == ControlKind::TabStrip && c->common_.page >= 0 &&
            static_cast<const TabStrip*>(holder)->tab() != c->common_.page)
            return false;
    }
    return true;
}

// One disabled container disables everything inside it, and a disabled form disables all its
// controls.
bool Control::effectivelyEnabled() const {
    touch();
    for (const Control* c = this; c != nullptr; c = c->common_.container)
        if (!c->common_.enabled) return false;
    return form_->enabled();
}

bool Control::canReceiveFocus() const {
    // isLoaded must come before the two checks after it: they call touch, so asking about an
    // unloaded form would otherwise load it. The tab stop is not considered, so a control without
    // one can still get the focus from code.
    return isFocusKind() && form_->isLoaded() && effectivelyVisible() && effectivelyEnabled();
}

bool Control::hasFocus() const {
    return form_->activeControl() == this;
}

void Control::focusEntered() {
    if (onGotFocus) onGotFocus();
}

void Control::focusLeft() {
    if (onLostFocus) onLostFocus();
}

// The form decides and moves the focus; the result is its answer.
bool Control::setFocus() {
    touch();
    return form_->moveFocus(this);
}

// ---- User input -----------------------------------------------------------------------------------

bool Control::userCanReach() const {
    // The conditions of canReceiveFocus without the focus kind, so labels and images can be
    // clicked though they never take the focus.
    return form_->isLoaded() && effectivelyVisible() && effectivelyEnabled();
}

void Control::userClick() {
    // clickedByUser is virtual: check boxes and option buttons put their change of value there,
    // and still enter through this one wrapper.
    userEvent("click", [this] { clickedByUser(); });
}

void Control::clickedByUser() {
    // Tested when the click arrives, so a click on a control that has just been hidden or disabled
    // is dropped silently.
    if (!userCanReach()) return;
    if (onClick) onClick();
}

void Control::userDoubleClick() {
    userEvent("double click", [this] {
        if (userCanReach() && onDblClick) onDblClick();
    });
}

// Returns 0 when the control cannot be reached, which tells the caller that no key is left to
// handle. Otherwise it returns the local key code after the handler has run, so a handler that
// takes it by reference can change it.
int Control::userKeyDown(int keyCode, int shiftState) {
    if (!userCanReach()) return 0;
    userEvent("key down", [&] {
        if (onKeyDown) onKeyDown(keyCode, shiftState);
    });
    return keyCode;
}

int Control::userKeyUp(int keyCode, int shiftState) {
    if (!userCanReach()) return 0;
    userEvent("key up", [&] {
        if (onKeyUp) onKeyUp(keyCode, shiftState);
    });
    return keyCode;
}

// Works like userKeyDown, but with a character code and without a shift state.
int Control::userKeyPress(int keyAscii) {
    if (!userCanReach()) return 0;
    userEvent("key press", [&] {
        if (onKeyPress) onKeyPress(keyAscii);
    });
    return keyAscii;
}

void Control::userMouseDown(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse down", [&] {
        // Each mouse event tests reachability anew: if the handler for the press disables the
        // control, the release that follows no longer reaches onMouseUp.
        if (userCanReach() && onMouseDown) onMouseDown(button, shiftState, x, y);
    });
}

void Control::userMouseMove(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse move", [&] {
        if (userCanReach() && onMouseMove) onMouseMove(button, shiftState, x, y);
    });
}

void Control::userMouseUp(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse up", [&] {
        // The position is passed on unchanged and not checked against the bounds, so a release
        // outside the control is reported as well.
        if (userCanReach() && onMouseUp) onMouseUp(button, shiftState, x, y);
    });
}

} // namespace platform::forms
