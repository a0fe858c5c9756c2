// Loading, showing, unloading, focus and the window properties of a form.
#include "platform/forms/form.h"

#include "platform/base/text.h"
#include "platform/forms/control_array.h"
#include "platform/forms/services/services.h"

#include <stdexcept>

namespace platform::forms {

namespace {

// Takes a form from design through loading, showing and unloading, and keeps its window
// properties, MDI links, focus and list of controls. Property access loads the form on first use;
// setters store a value and report it to the host only when it differs, with few exceptions.
// Handlers such as Form_Load or Form_Unload may hide or unload the window themselves, so the state
// is checked again after many of them. The user's actions enter through the user... methods, which
// wrap the same operations in one dispatched event each. The small guards here keep counters and
// flags right when a handler throws.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

// The end sets the flag to false instead of restoring an earlier value, so a guard may only be
// made while the flag is false; unload() and moveFocus() test it first.
struct FlagGuard {
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
    bool& flag_;
};

// A control counts as inside itself, so hiding or removing the focused control is covered along
// with hiding or removing a container around it.
bool isInside(const Control* control, const Control* holder) {
    for (const Control* c = control; c != nullptr; c = c->container())
        if (c == holder) return true;
    return false;
}

} // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
    if (observer_ != nullptr) formHost().formDestroyed(*this);
    // Frame and child point at each other, so whichever is destroyed first clears the other's
    // pointer.
    if (mdiFrame_ != nullptr) std::erase(mdiFrame_->mdiChildren_, this);
    for (Form* child : mdiChildren_)
        child->mdiFrame_ = nullptr;
}

// ---- Lifetime -------------------------------------------------------------------------------------

void Form::runLoad() {
    // While the state is Loading, setSize() stores sizes without running Form_Resize, so design()
    // can place the window quietly.
    state_ = LoadState::Loading;
    try {
        design();
    } catch (...) {
        // A design that fails halfway is discarded, so a later load starts from clean state
        // instead of adding the same array elements twice.
        resetAll();
        state_ = LoadState::NotLoaded;
        throw;
    }
    // Set before Form_Load, so the handler works on a loaded form: it may resize it with
    // Form_Resize running, or unload it again.
    state_ = LoadState::Loaded;
    Form_Load();
}

void Form::show(ShowMode mode, Form* owner) {
    ensureLoaded();
    if (!isLoaded()) return; // Form_Load unloaded the window again
    if (mdiFrame_ != nullptr && !mdiFrame_->visible()) mdiFrame_->show();
    // A null owner keeps the one given by an earlier show; only resetAll() forgets it.
    if (owner != nullptr) owner_ = owner;
    if (!visible_) {
        visible_ = true;
        changed(FormProperty::Visible);
        // Form_Resize runs at the first show after a load. Hiding and showing again skips it and
        // runs only Form_Activate, as the flag is cleared by resetAll() alone.
        if (!resizedSinceShow_) {
            resizedSinceShow_ = true;
            Form_Resize();
        }
        if (!visible_ || !isLoaded()) return;
        Form_Activate();
        if (!visible_ || !isLoaded()) return;
    }
    // A window that is already visible skips the events above but still goes to the host. The
    // modal depth is a counter, not a flag, so nested modal shows of one form unwind correctly,
    // also on an exception.
    if (mode == ShowMode::Modal) {
        DepthGuard guard(modalDepth_);
        formHost().showForm(*this, mode, owner_);
    } else {
        formHost().showForm(*this, mode, owner_);
    }
}

// The form stays loaded and keeps its control values; only unloading resets them.
void Form::hide() {
    ensureLoaded();
    if (!visible_) return;
    visible_ = false;
    changed(FormProperty::Visible);
}

bool Form::askToUnload(UnloadMode mode) {
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    return !cancel;
}

bool Form::finishUnload() {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) return false;
    // This can happen to an MDI child: the frame calls its finishUnload() directly, without
    // setting the child's unloading_, so an unload() call in the child's handler runs in full.
    if (!isLoaded()) return true; // the handler unloaded it already
    visible_ = false;
    changed(FormProperty::Visible);
    // The host is told while the controls still exist; resetAll() then destroys the array
    // elements.
    if (observer_ != nullptr) formHost().formUnloaded(*this);
    observer_ = nullptr;
    resetAll();
    state_ = LoadState::NotLoaded;
    return true;
}

// Returns true when the form ends up unloaded, including when it was not loaded at all. A call
// from within its own running unload returns false and leaves the work to the outer call.
bool Form::unload(UnloadMode mode) {
    if (!isLoaded()) return true;
    if (unloading_) return false;
    FlagGuard guard(unloading_);
    if (!askToUnload(mode)) return false;
    if (isMdiForm_) {
        // All loaded children are asked before one is unloaded. If the second of three refuses in
        // Form_QueryUnload, all three stay; if it refuses later in Form_Unload, the first is
        // already gone and the frame stays.
        for (Form* child : mdiChildren_)
            if (child->isLoaded() && !child->askToUnload(UnloadMode::FormMdiForm)) return false;
        for (Form* child : mdiChildren_)
            if (child->isLoaded() && !child->finishUnload()) return false;
    }
    return finishUnload();
}

void Form::resetAll() {
    // Cleared first, because the focused control may be an array element that is destroyed below.
    active_ = nullptr;
    for (Entry& e : entries_) {
        // Array elements are destroyed, as design() makes them anew at the next load. Single
        // controls live on as objects and only return to their initial state, keeping their
        // registration.
        if (e.array != nullptr) {
            e.array->clear();
        } else {
            e.control->observer_ = nullptr;
            e.control->resetState();
        }
    }
    form_ = FormState{};
    visible_ = false;
    resizedSinceShow_ = false;
    owner_ = nullptr;
}

void Form::Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
void Form::Form_Unload(bool& /*cancel*/) {}
void Form::Form_MouseDown(MouseButton, int, Twips, Twips) {}
void Form::Form_MouseMove(MouseButton, int, Twips, Twips) {}
void Form::Form_MouseUp(MouseButton, int, Twips, Twips) {}

// ---- Window properties ----------------------------------------------------------------------------

bool Form::visible() const {
    // Does not load the form, unlike the other property getters: a form that is not loaded is
    // simply not visible.
    return visible_;
}

const std::string& Form::caption() const {
    // Reading a property may run design() and Form_Load, hence the cast in the const getters.
    // Loading must come before the member is read, or the caller would get the default instead of
    // the design's value.
    const_cast<Form*>(this)->ensureLoaded();
    return form_.caption;
}

void Form::setCaption(std::string caption) {
    ensureLoaded();
    if (form_.caption == caption) return;
    form_.caption = std::move(caption);
    changed(FormProperty::Caption);
}

Twips Form::left() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.left;
}

Twips Form::top() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.top;
}

Twips Form::width() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.width;
}

Twips Form::height() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.height;
}

void Form::setLeft(Twips left) {
    // Needed although move() loads too: form_.top is read as an argument before move() starts, and
    // would otherwise hold the default, overwriting the top set by the design. The other three
    // single-value setters follow the same rule.
    ensureLoaded();
    move(left, form_.top);
}

void Form::setTop(Twips top) {
    ensureLoaded();
    move(form_.left, top);
}

void Form::setWidth(Twips width) {
    ensureLoaded();
    setSize(width, form_.height);
}

void Form::setHeight(Twips height) {
    ensureLoaded();
    setSize(form_.width, height);
}

void Form::move(Twips left, Twips top) {
    ensureLoaded();
    if (form_.left == left && form_.top == top) return;
    form_.left = left;
    form_.top = top;
    changed(FormProperty::Bounds);
}

void Form::move(Twips left, Twips top, Twips width, Twips height) {
    // Position goes first, so a Form_Resize run by setSize() already sees the new place. The host
    // may get two Bounds reports.
    move(left, top);
    setSize(width, height);
}

void Form::setSize(Twips width, Twips height) {
    ensureLoaded();
    // Zero is accepted. The check precedes the assignments, so a refused size leaves the old one
    // in place.
    if (width < 0 || height < 0) throw std::invalid_argument("negative size for window " + name_);
    if (form_.width == width && form_.height == height) return;
    form_.width = width;
    form_.height = height;
    changed(FormProperty::Bounds);
    // A Form_Resize handler may set the size again and re-enter this method; the test for an equal
    // size above ends the recursion once the size settles.
    if (state_ == LoadState::Loaded) Form_Resize();
}

Twips Form::frameBorderTwips(FormBorderStyle style) {
    switch (style) {
    case FormBorderStyle::None:
        return 0;
    case FormBorderStyle::Sizable:
    case FormBorderStyle::SizableToolWindow:
        return 60; // 4 pixels
    default:
        return 45; // 3 pixels
    }
}

Twips Form::captionTwips(FormBorderStyle style) {
    switch (style) {
    case FormBorderStyle::None:
        return 0;
    case FormBorderStyle::FixedToolWindow:
    case FormBorderStyle::SizableToolWindow:
        return 255; // 17 pixels
    default:
        return 345; // 23 pixels
    }
}

Twips Form::scaleWidth() const {
    // A sizable window 6000 wide has 6000 - 2 * 60 = 5880 inside; one narrower than its borders
    // gives 0, not a negative width.
    const Twips inner = width() - 2 * frameBorderTwips(form_.borderStyle);
    return inner > 0 ? inner : 0;
}

Twips Form::scaleHeight() const {
    const Twips menuBar = hasMenus() ? 300 : 0;
    // A sizable window 4500 high with menus leaves 4500 - 120 - 345 - 300 = 3735.
    const Twips inner =
        height() - 2 * frameBorderTwips(form_.borderStyle) - captionTwips(form_.borderStyle) - menuBar;
    return inner > 0 ? inner : 0;
}

Color Form::backColor() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.backColor;
}

void Form::setBackColor(Color color) {
    ensureLoaded();
    if (form_.backColor == color) return;
    form_.backColor = color;
    changed(FormProperty::BackColor);
}

const Font& Form::font() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.font;
}

void Form::setFont(const Font& font) {
    ensureLoaded();
    if (form_.font == font) return;
    form_.font = font;
    changed(FormProperty::Font);
}

bool Form::controlBox() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.controlBox;
}

void Form::setControlBox(bool on) {
    ensureLoaded();
    if (form_.controlBox == on) return;
    form_.controlBox = on;
    changed(FormProperty::Frame);
}

bool Form::minButton() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.minButton;
}

void Form::setMinButton(bool on) {
    ensureLoaded();
    if (form_.minButton == on) return;
    form_.minButton = on;
    changed(FormProperty::Frame);
}

bool Form::maxButton() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.maxButton;
}

void Form::setMaxButton(bool on) {
    ensureLoaded();
    if (form_.maxButton == on) return;
    form_.maxButton = on;
    changed(FormProperty::Frame);
}

bool Form::showInTaskbar() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.showInTaskbar;
}

void Form::setShowInTaskbar(bool on) {
    ensureLoaded();
    if (form_.showInTaskbar == on) return;
    form_.showInTaskbar = on;
    changed(FormProperty::Frame);
}

bool Form::enabled() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.enabled;
}

void Form::setEnabled(bool on) {
    ensureLoaded();
    if (form_.enabled == on) return;
    form_.enabled = on;
    changed(FormProperty::Enabled);
}

FormBorderStyle Form::borderStyle() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.borderStyle;
}

void Form::setBorderStyle(FormBorderStyle style) {
    ensureLoaded();
    if (form_.borderStyle == style) return;
    form_.borderStyle = style;
    changed(FormProperty::Frame);
}

StartUpPosition Form::startUpPosition() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.startUpPosition;
}

void Form::setStartUpPosition(StartUpPosition position) {
    ensureLoaded();
    // Only stored: no change is reported to the host, even when the value differs.
    form_.startUpPosition = position;
}

WindowState Form::windowState() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.windowState;
}

void Form::setWindowState(WindowState state) {
    ensureLoaded();
    if (form_.windowState == state) return;
    form_.windowState = state;
    changed(FormProperty::WindowState);
}

MousePointer Form::mousePointer() const {
    const_cast<Form*>(this)->ensureLoaded();
    return form_.mousePointer;
}

void Form::setMousePointer(MousePointer pointer) {
    ensureLoaded();
    if (form_.mousePointer == pointer) return;
    form_.mousePointer = pointer;
    changed(FormProperty::MousePointer);
}

// ---- MDI ------------------------------------------------------------------------------------------

void Form::setMdiChild(Form* frame) {
    if (mdiFrame_ == frame) return;
    // Leaving the old frame's list first keeps the window from being listed in two frames.
    if (mdiFrame_ != nullptr) std::erase(mdiFrame_->mdiChildren_, this);
    mdiFrame_ = frame;
    if (frame != nullptr) {
        if (!frame->isMdiForm_) throw std::invalid_argument(frame->name_ + " is not an MDI frame");
        frame->mdiChildren_.push_back(this);
    }
}

// ---- Focus and order ------------------------------------------------------------------------------

bool Form::moveFocus(Control* to) {
    ensureLoaded();
    if (to == active_) return true;
    // Null is a valid target and means that no control has the focus; it skips both this test and
    // the validation.
    if (to != nullptr && (&to->form() != this || !to->canReceiveFocus())) return false;
    Control* from = active_;
    // The target decides whether the old control validates: a button with causesValidation off can
    // be reached from a box with bad input. While a validation runs, a focus move made by its
    // handler goes through without validating again.
    if (from != nullptr && to != nullptr && to->causesValidation() && !validating_ && from->onValidate) {
        bool cancel = false;
        {
            FlagGuard guard(validating_);
            from->onValidate(cancel);
        }
        if (cancel) {
            changed(FormProperty::Focus); // the host puts the focus back
            return false;
        }
        if (active_ != from) return active_ == to; // the handler moved the focus itself
    }
    // The new focus is in place before the handlers run. focusLeft() may move it on, in which case
    // the original target must not be told that it got the focus; the result is still true.
    active_ = to;
    changed(FormProperty::Focus);
    if (from != nullptr) from->focusLeft();
    if (to != nullptr && active_ == to) to->focusEntered();
    return true;
}

// Hiding a frame also takes the focus from a box inside it. The focus just goes away: the control
// is neither validated nor told through focusLeft().
void Form::controlHidden(Control& control) {
    if (active_ != nullptr && isInside(active_, &control)) {
        active_ = nullptr;
        changed(FormProperty::Focus);
    }
}

void Form::controlHidden(Control& tabStrip, int page) {
    // Climbs from the focused control to the ancestor lying directly on the strip, since only that
    // one carries the page. For a text box in a frame on page 1, the frame is what matches.
    for (const Control* c = active_; c != nullptr; c = c->container()) {
        if (c->container() == &tabStrip && c->containerPage() == page) {
            active_ = nullptr;
            changed(FormProperty::Focus);
            return;
        }
    }
}

void Form::setFocus() {
    ensureLoaded();
    // Only passes the request to the host; Form_Activate does not run here.
    changed(FormProperty::Activation);
}

void Form::zOrder(int position) {
    ensureLoaded();
    changed(position == 0 ? FormProperty::ZOrder : FormProperty::ZOrderBack);
}

// ---- Controls -------------------------------------------------------------------------------------

void Form::registerControl(Control* control) {
    // An entry has either the control or the array set, and loops over entries_ tell the two apart
    // by which pointer is null.
    entries_.push_back(Entry{control, nullptr});
}

void Form::registerArray(ControlArrayBase* array) {
    entries_.push_back(Entry{nullptr, array});
}

void Form::controlAdded(Control& control) {
    if (observer_ != nullptr) observer_->controlAdded(control);
}

void Form::controlRemoving(Control& control) {
    control.unloaded_ = true;
    // Must come before the contents move out below: isInside() follows the container chain, and a
    // focused box of a removed frame would no longer count as inside it.
    if (active_ != nullptr && isInside(active_, &control)) active_ = nullptr;
    // What sat in the removed control moves onto the window rather than keep a dangling container.
    if (control.isContainer()) {
        forEachControl([&control](Control& c) {
            if (c.common_.container == &control) c.setContainer(nullptr);
        });
    }
    // Told last, when nothing sits in the control any more, but before the array destroys it.
    if (observer_ != nullptr) observer_->controlRemoved(control);
}

// A control goes away without an unload only while its window object is destroyed, members first and
// the form base last: the host lets go of the shown window now, before it can report a focus move or
// paint a control that no longer exists.
void Form::controlDestroyed(Control& /*control*/) {
    active_ = nullptr;
    if (observer_ != nullptr) {
        formHost().formDestroyed(*this);
        // With the observer gone, the controls destroyed next and ~Form() do not notify the host a
        // second time.
        observer_ = nullptr;
    }
}

// Visits what exists now without loading the form. A visitor must not add or remove elements of an
// array, as their map is being walked.
void Form::forEachControl(const std::function<void(Control&)>& visit) const {
    for (const Entry& e : entries_) {
        if (e.control != nullptr) {
            visit(*e.control);
        } else {
            for (auto& [index, element] : e.array->elements_)
                visit(*element.control);
        }
    }
}

Control* Form::findControl(std::string_view name, int index) const {
    const_cast<Form*>(this)->ensureLoaded();
    for (const Entry& e : entries_) {
        if (e.control != nullptr) {
            // Names compare without regard to case. "TXTTDS" with index 2 finds txtTDS(2), while
            // without an index the array is passed over; an array that lacks the index ends the
            // search with null.
            if (index < 0 && equalsNoCase(e.control->name(), name)) return e.control;
        } else if (index >= 0 && equalsNoCase(e.array->name(), name)) {
            return e.array->element(index);
        }
    }
    return nullptr;
}

bool Form::hasMenus() const {
    bool found = false;
    // Hidden menu items count too, so scaleHeight() takes off the menu bar even when none of them
    // is visible.
    forEachControl([&found](Control& c) { found = found || c.kind() == ControlKind::MenuItem; });
    return found;
}

// ---- The user's actions on the window -------------------------------------------------------------

template <class Handler> bool Form::userEvent(std::string_view what, Handler&& handler) {
    // The label is handed over as a function, so its text is put together only when the dispatcher
    // calls it.
    return dispatchUserEvent([this, what] { return name_ + " " + std::string(what); }, handler);
}

bool Form::userClose() {
    // Starts as false, so a refused close and one ended by a failing handler look the same to the
    // host.
    bool closed = false;
    userEvent("close", [&] { closed = unload(UnloadMode::FormControlMenu); });
    return closed;
}

bool Form::userMoveFocus(Control* to) {
    bool moved = false;
    userEvent("focus move", [&] { moved = moveFocus(to); });
    return moved;
}

void Form::userResize(Twips width, Twips height) {
    // Uses the same path as code does: an unchanged size runs no Form_Resize, and a negative one
    // throws inside the event.
    userEvent("resize", [&] { setSize(width, height); });
}

void Form::userMove(Twips left, Twips top) {
    userEvent("move", [&] { move(left, top); });
}

void Form::userActivate() {
    userEvent("activation", [&] {
        // A late activation of an unloaded window is dropped instead of loading it again. Unlike
        // clicks and mouse events, activation also reaches a disabled form.
        if (isLoaded()) Form_Activate();
    });
}

void Form::userClick() {
    userEvent("click", [&] {
        // Reads form_.enabled directly after the isLoaded() test, because enabled() would load the
        // form.
        if (isLoaded() && form_.enabled) Form_Click();
    });
}

void Form::userMouseDown(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse down", [&] {
        if (isLoaded() && form_.enabled) Form_MouseDown(button, shiftState, x, y);
    });
}

void Form::userMouseMove(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse move", [&] {
        if (isLoaded() && form_.enabled) Form_MouseMove(button, shiftState, x, y);
    });
}

void Form::userMouseUp(MouseButton button, int shiftState, Twips x, Twips y) {
    userEvent("mouse up", [&] {
        if (isLoaded() && form_.enabled) Form_MouseUp(button, shiftState, x, y);
    });
}

} // namespace platform::forms
