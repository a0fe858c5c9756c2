// The base of every control on a form: identity (name and control-array index), the common properties
// (visibility, enabled, locked, tag, tip text, colours, font, place and size in twips, container, order,
// pointer), focus, the common events and the calls through which the host and tests act as the user.
//
// Every property read or write "touches" the control: a form that is not loaded yet is loaded first
// (its design is applied and Form_Load runs), as a window of the design is loaded when one of its controls
// is used. Handlers are plain slots (std::function) that a window class binds to its member functions;
// binding a handler does not touch the control.
#pragma once

#include "platform/base/user_event.h"
#include "platform/forms/types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::forms {

class Form;
class Control;

enum class ControlKind : std::uint8_t {
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Label,
    Frame,
    PictureBox,
    Image,
    Line,
    Shape,
    TabStrip,
    UpDown,
    ScrollBar,
    Timer,
    MenuItem,
    Grid,
    PrintDocument, // a print document with its page preview (platform/printdoc)
};

// What changed, as told to the observer (the host). One call per change; several properties of a kind
// share one entry where the host re-reads them together.
enum class Property : std::uint8_t {
    Visible,
    Enabled,
    Locked,
    Bounds,
    Container,
    ZOrder,
    TabOrder,
    TipText,
    BackColor,
    ForeColor,
    Font,
    MousePointer,
    Caption,   // caption of labels, frames, buttons, check boxes, options and menus; text of text/combo boxes
    Value,     // check state, option state, current tab, up-down or scroll value, menu check, timer
    Items,     // entries of a combo or list box; tabs of a tab strip (count, captions, visibility)
    ListIndex, // selected entry of a combo or list box
    Selection, // selected part of a text box's text
    Appearance, // any other part of the look: alignment, borders, style, picture, line ends, shape kind...
    Grid,       // the grid's own content or layout (the grid view re-reads what it shows)
};

// Receives the property changes of one control. The host binds one observer per shown control; the call
// must be cheap, as code sets properties in loops.
class ControlObserver {
public:
    virtual void controlChanged(Control& control, Property property) = 0;

protected:
    ~ControlObserver() = default;
};

struct CommonState {
    bool visible = true;
    bool enabled = true;
    bool locked = false;
    bool tabStop = true;
    bool causesValidation = true;
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    std::string tag;
    std::string tipText;
    Color backColor;
    Color foreColor;
    std::optional<Font> font; // unset: the form's font
    MousePointer mousePointer = MousePointer::Default;
    Control* container = nullptr; // a frame, picture box or tab strip; null: the form itself
    int page = -1;                // the tab of the tab strip container the control sits on
    int tabIndex = 0;
    std::int64_t zOrder = 0; // higher is in front, among controls of one container
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Identity (does not touch).
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 unless an element of a control array
    bool isArrayElement() const { return index_ >= 0; }
    Form& form() const { return *form_; }
    std::string displayName() const; // "txtTDS(2)" or "txtSysRecv", for messages

    // Common properties.
    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool locked() const;
    void setLocked(bool locked);
    const std::string& tag() const;
    void setTag(std::string tag);
    const std::string& tipText() const;
    void setTipText(std::string text);
    Color backColor() const;
    void setBackColor(Color color);
    Color foreColor() const;
    void setForeColor(Color color);
    Font font() const; // own font, else the form's
    void setFont(const Font& font);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer pointer);

    Twips left() const;
    Twips top() const;
    Twips width() const;
    Twips height() const;
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    void move(Twips left, Twips top); // keeps the size
    void move(Twips left, Twips top, Twips width, Twips height);

    // The control it sits in (frame, picture box, tab strip with the tab page); null for the form.
    // Places are relative to the container's top-left corner (a tab strip's includes its tab heads).
    Control* container() const;
    int containerPage() const;
    void setContainer(Control* container, int page = -1);

    bool tabStop() const;
    void setTabStop(bool tabStop);
    int tabIndex() const;
    void setTabIndex(int tabIndex);
    bool causesValidation() const;
    void setCausesValidation(bool causes);

    // 0 brings the control in front of the others of its container, 1 puts it behind them.
    void zOrder(int position = 0);
    std::int64_t zOrderValue() const;

    // Visible and enabled along the whole container chain, on the shown tab of a tab strip.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    bool canReceiveFocus() const;
    bool hasFocus() const;
    // Moves the focus here as the user would: the control losing it validates first and may keep it.
    // False when the focus did not move (validation refused, or the control cannot take the focus).
    bool setFocus();

    // Common events.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(bool& cancel)> onValidate;                // set cancel to keep the focus here
    std::function<void(int& keyCode, int shiftState)> onKeyDown; // setting keyCode to 0 swallows the key
    std::function<void(int& keyCode, int shiftState)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress; // 0 swallows the character; another value replaces it
    std::function<void(MouseButton button, int shiftState, Twips x, Twips y)> onMouseDown;
    std::function<void(MouseButton button, int shiftState, Twips x, Twips y)> onMouseMove;
    std::function<void(MouseButton button, int shiftState, Twips x, Twips y)> onMouseUp;

    // The user's actions, as the host reports them (tests use them to act as the user). They do nothing
    // on a control the user could not reach (hidden or disabled). Key calls return the key code or
    // character left after the handler (0 when swallowed). Each is one user event: its handlers run
    // through platform::dispatchUserEvent, so a failure in them is reported and ends only that event.
    void userClick();
    void userDoubleClick();
    int userKeyDown(int keyCode, int shiftState);
    int userKeyUp(int keyCode, int shiftState);
    int userKeyPress(int keyAscii);
    void userMouseDown(MouseButton button, int shiftState, Twips x, Twips y);
    void userMouseMove(MouseButton button, int shiftState, Twips x, Twips y);
    void userMouseUp(MouseButton button, int shiftState, Twips x, Twips y);

    // Whether the kind can hold other controls (frame, picture box, tab strip).
    bool isContainer() const;
    // Whether the kind can take the focus at all.
    bool isFocusKind() const;

    // The host's observer; null when the control is not shown.
    void setObserver(ControlObserver* observer) { observer_ = observer; }
    ControlObserver* observer() const { return observer_; }

protected:
    // index >= 0 makes an element of a control array (created by ControlArray, not registered alone).
    Control(Form* form, ControlKind kind, std::string name, int index);

    // Loads the form on first use; every property access calls it.
    void touch() const;
    void changed(Property property) {
        if (observer_ != nullptr) observer_->controlChanged(*this, property);
    }
    bool userCanReach() const;
    // Runs one user event of this control through the dispatcher; false when it failed.
    template <class Handler> bool userEvent(std::string_view what, Handler&& handler) const;
    // What a click does; check boxes and options turn their value.
    virtual void clickedByUser();

    // The focus arrived or left (after validation); the default runs onGotFocus / onLostFocus.
    virtual void focusEntered();
    virtual void focusLeft();

    // Back to the state of a new control (the form was unloaded); derived kinds reset their own state.
    virtual void resetState();
    // A new array element takes the template's properties; derived kinds copy their own state.
    virtual void copyStateFrom(const Control& source);

private:
    friend class Form;
    template <class C> friend class ControlArray;
    friend class ControlArrayBase;

    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    CommonState common_;
    ControlObserver* observer_ = nullptr;
    bool unloaded_ = false; // taken out by an unload: its window goes on without it
};

template <class Handler> bool Control::userEvent(std::string_view what, Handler&& handler) const {
    return dispatchUserEvent([this, what] { return displayName() + " " + std::string(what); }, handler);
}

} // namespace platform::forms
