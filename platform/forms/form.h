// The base of every window: lazy loading (design, then Form_Load, once, on first use), show modal or
// modeless, hide, unload with QueryUnload/Unload that may cancel, the MDI frame and its children, focus
// with the validate-then-lost-focus protocol, z-order, the window's own properties and its controls.
//
// A window class derives from Form, declares its controls as members (and control arrays as
// ControlArray members), binds their handlers to member functions in its constructor, sets the design
// properties in design(), and overrides the Form_ hooks it needs:
//
//   class frmEleProp : public platform::forms::Form {
//   public:
//       frmEleProp() : Form("frmEleProp") { cmdOK.onClick = [this] { cmdOK_Click(); }; }
//       CommandButton cmdOK{this, "cmdOK"};
//       void cmdOK_Click();
//   protected:
//       void design() override { setCaption("Element Property Select"); cmdOK.move(120, 120, 975, 345); }
//       void Form_Load() override;
//   };
//
// The constructor must not read or write control properties: that would load the form before it is
// fully built. design() runs at every load, so an unloaded window comes back with its design values.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

class ControlArrayBase;

enum class ShowMode : std::uint8_t { Modeless = 0, Modal = 1 };

// Why a window is being unloaded (given to Form_QueryUnload).
enum class UnloadMode : std::uint8_t {
    FormControlMenu = 0, // the user closed it (close box, system menu)
    FormCode = 1,        // code unloaded it
    AppWindows = 2,      // the desktop session ends
    TaskManager = 3,
    FormMdiForm = 4, // the MDI frame that holds it is closing
    FormOwner = 5,
};

enum class FormBorderStyle : std::uint8_t {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5,
};

enum class WindowState : std::uint8_t { Normal = 0, Minimized = 1, Maximized = 2 };

enum class StartUpPosition : std::uint8_t {
    Manual = 0,
    CenterOwner = 1,
    CenterScreen = 2,
    WindowsDefault = 3
};

enum class FormProperty : std::uint8_t {
    Visible,
    Caption,
    Bounds,
    BackColor,
    Font,
    Frame, // border style, control box, minimise/maximise buttons, task bar entry
    WindowState,
    MousePointer,
    Enabled,
    Focus,      // the active control changed
    Activation, // the window asks to become the active window
    ZOrder,     // the window asks to go to the front
    ZOrderBack, // the window asks to go behind the others
    Menus,      // a menu entry was added or removed
};

class FormObserver {
public:
    virtual void formChanged(Form& form, FormProperty property) = 0;
    // A control array element was loaded, or is about to be removed, while the form is shown.
    virtual void controlAdded(Control& control) = 0;
    virtual void controlRemoved(Control& control) = 0;

protected:
    ~FormObserver() = default;
};

struct FormState {
    std::string caption;
    Twips left = 0;
    Twips top = 0;
    Twips width = 4800;
    Twips height = 3600;
    Color backColor;
    Font font;
    FormBorderStyle borderStyle = FormBorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    WindowState windowState = WindowState::Normal;
    MousePointer mousePointer = MousePointer::Default;
    bool enabled = true;
};

class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return name_; }

    // ---- Lifetime -------------------------------------------------------------------------------
    bool isLoaded() const { return state_ != LoadState::NotLoaded; }
    // Loads the window without showing it: design(), then Form_Load, once until the next unload.
    void ensureLoaded() {
        if (state_ == LoadState::NotLoaded) runLoad();
    }
    void load() { ensureLoaded(); }
    // Shows the window (loading it first). Modal: returns when the window is hidden or unloaded.
    // An MDI child shows its frame first.
    void show(ShowMode mode = ShowMode::Modeless, Form* owner = nullptr);
    void hide();
    // Runs Form_QueryUnload and Form_Unload (either may cancel: false is returned and nothing changes),
    // then removes the window: loaded array elements go and every control returns to a new control's
    // state until the next load. The frame of an MDI window first asks and then unloads its children.
    bool unload(UnloadMode mode = UnloadMode::FormCode);
    bool isShownModal() const { return modalDepth_ > 0; }
    Form* owner() const { return owner_; }

    // ---- The window's properties --------------------------------------------------------------------
    // Whether the window is shown (does not load it).
    bool visible() const;
    const std::string& caption() const;
    void setCaption(std::string caption);
    // Outer place and size of the window in twips (frame included); sizes fire Form_Resize when loaded.
    Twips left() const;
    Twips top() const;
    Twips width() const;
    Twips height() const;
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    void move(Twips left, Twips top);
    void move(Twips left, Twips top, Twips width, Twips height);
    // Inner size: the outer size less a nominal frame of the border style (and caption).
    Twips scaleWidth() const;
    Twips scaleHeight() const;
    Color backColor() const;
    void setBackColor(Color color);
    const Font& font() const; // also the font of every control that has none of its own
    void setFont(const Font& font);
    FormBorderStyle borderStyle() const;
    void setBorderStyle(FormBorderStyle style);
    bool controlBox() const;
    void setControlBox(bool on);
    bool minButton() const;
    void setMinButton(bool on);
    bool maxButton() const;
    void setMaxButton(bool on);
    bool showInTaskbar() const;
    void setShowInTaskbar(bool on);
    StartUpPosition startUpPosition() const;
    void setStartUpPosition(StartUpPosition position);
    WindowState windowState() const;
    void setWindowState(WindowState state);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer pointer);
    bool enabled() const;
    void setEnabled(bool enabled);

    // ---- MDI ----------------------------------------------------------------------------------------
    // A frame holds child windows; a child is shown inside its frame (set both in the constructor or
    // design(); they are part of the window's identity and survive unloading).
    void setMdiForm(bool isFrame) { isMdiForm_ = isFrame; }
    bool isMdiForm() const { return isMdiForm_; }
    void setMdiChild(Form* frame);
    Form* mdiFrame() const { return mdiFrame_; }
    const std::vector<Form*>& mdiChildren() const { return mdiChildren_; }

    // ---- Focus and order ----------------------------------------------------------------------------
    Control* activeControl() const { return active_; }
    // The focus protocol: the control losing the focus runs its validate handler when the control
    // receiving it causes validation; a cancel keeps the focus where it is (false is returned and no
    // lost-focus runs). Then lost focus of the old control, then got focus of the new one. Null moves
    // the focus off every control of the window without validation.
    bool moveFocus(Control* to);
    // Makes this the active window.
    void setFocus();
    void zOrder(int position = 0);

    // ---- Controls -----------------------------------------------------------------------------------
    // Every control and loaded array element in declaration order (array elements by index).
    void forEachControl(const std::function<void(Control&)>& visit) const;
    // Case-insensitive lookup by name, with the index for array elements; null when absent.
    Control* findControl(std::string_view name, int index = -1) const;
    bool hasMenus() const;

    // ---- Host side ----------------------------------------------------------------------------------
    void setObserver(FormObserver* observer) { observer_ = observer; }
    FormObserver* observer() const { return observer_; }
    // The user's actions on the window itself, each one user event (platform::dispatchUserEvent).
    bool userClose(); // close box: unload with FormControlMenu; false when cancelled
    // The user put the focus on a control (moveFocus as one user event).
    bool userMoveFocus(Control* to);
    void userResize(Twips width, Twips height);
    void userMove(Twips left, Twips top);
    void userActivate();
    void userClick();
    void userMouseDown(MouseButton button, int shiftState, Twips x, Twips y);
    void userMouseMove(MouseButton button, int shiftState, Twips x, Twips y);
    void userMouseUp(MouseButton button, int shiftState, Twips x, Twips y);
    // A nominal frame in twips (each side, and the caption bar) of a border style; the host uses the
    // same figures to turn the outer size into the inner one.
    static Twips frameBorderTwips(FormBorderStyle style);
    static Twips captionTwips(FormBorderStyle style);

protected:
    // The design-time properties of the window and its controls. Runs at every load, before Form_Load.
    virtual void design() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode);
    virtual void Form_Unload(bool& cancel);
    virtual void Form_Click() {}
    virtual void Form_MouseDown(MouseButton button, int shiftState, Twips x, Twips y);
    virtual void Form_MouseMove(MouseButton button, int shiftState, Twips x, Twips y);
    virtual void Form_MouseUp(MouseButton button, int shiftState, Twips x, Twips y);

private:
    friend class Control;
    friend class ControlArrayBase;
    friend class TabStrip;

    enum class LoadState : std::uint8_t { NotLoaded, Loading, Loaded };
    struct Entry {
        Control* control = nullptr;
        ControlArrayBase* array = nullptr;
    };

    void runLoad();
    template <class Handler> bool userEvent(std::string_view what, Handler&& handler);
    bool isDesigning() const { return state_ == LoadState::Loading; }
    void registerControl(Control* control);
    void registerArray(ControlArrayBase* array);
    void controlAdded(Control& control);
    void controlRemoving(Control& control);
    void controlDestroyed(Control& control);
    void controlHidden(Control& control); // hidden or disabled: it and what it holds lose the focus
    void controlHidden(Control& tabStrip, int page); // a tab page went out of view
    std::int64_t nextFrontZ() { return ++zFront_; }
    std::int64_t nextBackZ() { return --zBack_; }
    int nextTabIndex() { return nextTab_++; }
    void changed(FormProperty property) {
        if (observer_ != nullptr) observer_->formChanged(*this, property);
    }
    void setSize(Twips width, Twips height);
    bool askToUnload(UnloadMode mode);
    bool finishUnload();
    void resetAll();

    std::string name_;
    LoadState state_ = LoadState::NotLoaded;
    FormState form_;
    bool visible_ = false;
    bool resizedSinceShow_ = false;
    int modalDepth_ = 0;
    bool unloading_ = false;
    Form* owner_ = nullptr;
    bool isMdiForm_ = false;
    Form* mdiFrame_ = nullptr;
    std::vector<Form*> mdiChildren_;
    std::vector<Entry> entries_;
    Control* active_ = nullptr;
    bool validating_ = false;
    std::int64_t zFront_ = 0;
    std::int64_t zBack_ = 0;
    int nextTab_ = 0;
    FormObserver* observer_ = nullptr;
};

} // namespace platform::forms
