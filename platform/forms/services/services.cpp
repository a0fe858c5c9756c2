// The service locator and the defaults used while nothing is installed.
#include "platform/forms/services/services.h"

#include <stdexcept>

namespace platform::forms {

namespace {

// Resolves every service request to the installed object or, where its entry is null, to a
// built-in default. One process-wide set of non-owning pointers records what is installed:
// installServices merges into it and hands back the former set, and restoreServices overwrites it
// with such a set. Accessors read the set on each call, so a change takes effect at the next call.
// An installed object must therefore live for as long as the set points to it.
[[noreturn]] void missing(const char* service) {
    throw std::logic_error(std::string("no ") + service + " service is installed");
}

class MissingMessageBoxes : public MessageBoxes {
public:
    // missing() never returns, which is why this body and the similar ones below need no return
    // value.
    MsgAnswer show(const MessageBoxRequest&) override { missing("message box"); }
};

class MissingFileDialogs : public FileDialogs {
public:
    std::optional<std::string> openFile(const FileDialogRequest&) override { missing("file dialog"); }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { missing("file dialog"); }
};

// Only the steps behind the checks in Launcher are overridden, so a request that fails a check
// still returns Refused and only one that passes them throws.
class MissingLauncher : public Launcher {
protected:
    LaunchResult launchPath(const std::string&) override { missing("launcher"); }
    LaunchResult launchUrl(const std::string&) override { missing("launcher"); }
    LaunchResult launchProgram(const std::string&, const std::vector<std::string>&) override {
        missing("launcher");
    }
};

class MissingClipboard : public Clipboard {
public:
    void setText(const std::string&) override { missing("clipboard"); }
    std::string text() override { missing("clipboard"); }
    void setImage(const Bitmap&) override { missing("clipboard"); }
    std::optional<Bitmap> image() override { missing("clipboard"); }
    void clear() override { missing("clipboard"); }
};

class QuietEventPump : public EventPump {
public:
    void letPaintThrough() override {}
};

// The flag is remembered although nothing is shown, because ScopedWaitCursor reads it back to
// restore the state around nested waits.
class QuietWaitCursor : public WaitCursor {
public:
    void setWaiting(bool waiting) override { waiting_ = waiting; }
    bool waiting() const override { return waiting_; }

private:
    bool waiting_ = false;
};

// The fallbacks are held by value in one shared instance, so state such as the wait flag is common
// to all users of the default.
struct Defaults {
    MissingMessageBoxes messageBoxes;
    MissingFileDialogs fileDialogs;
    MissingLauncher launcher;
    MissingClipboard clipboard;
    QuietEventPump eventPump;
    SystemClock clock;
    QuietWaitCursor waitCursor;
    HeadlessFormHost formHost;
    KeptHostLanguage hostLanguage;
};

// Built on first use, so an accessor called during another file's static initialisation still
// finds it constructed.
Defaults& defaults() {
    static Defaults instance;
    return instance;
}

ServiceSet& current() {
    static ServiceSet set;
    return set;
}

// A failure that ended a user event, told to the user in a box; the program goes on.
void reportInMessageBox(const std::string& event, const std::string& description) {
    MessageBoxRequest request;
    request.text = userEventFailureText(event, description);
    request.icon = MsgIcon::Critical;
    // The box service is looked up when the failure is reported, not when the reporter was set. If
    // no box service is in force by then, this call throws std::logic_error.
    messageBoxes().show(request);
}

// Whoever installs services gets failures reported through them.
void useMessageBoxReporter() {
    // The initialiser of a static local runs once per process, so later installs leave the
    // reporter alone, even if another one was set in the meantime.
    static const bool once = [] {
        setUserEventFailureReporter(reportInMessageBox);
        return true;
    }();
    (void)once;
}

// Callers name T explicitly because the two arguments would deduce different types, such as
// MessageBoxes and MissingMessageBoxes.
template <class T> T& orDefault(T* installed, T& fallback) {
    return installed != nullptr ? *installed : fallback;
}

} // namespace

MessageBoxes& messageBoxes() {
    return orDefault<MessageBoxes>(current().messageBoxes, defaults().messageBoxes);
}
FileDialogs& fileDialogs() {
    return orDefault<FileDialogs>(current().fileDialogs, defaults().fileDialogs);
}
Launcher& launcher() {
    return orDefault<Launcher>(current().launcher, defaults().launcher);
}
Clipboard& clipboard() {
    return orDefault<Clipboard>(current().clipboard, defaults().clipboard);
}
EventPump& eventPump() {
    return orDefault<EventPump>(current().eventPump, defaults().eventPump);
}
Clock& clock() {
    return orDefault<Clock>(current().clock, defaults().clock);
}
WaitCursor& waitCursor() {
    return orDefault<WaitCursor>(current().waitCursor, defaults().waitCursor);
}
FormHost& formHost() {
    return orDefault<FormHost>(current().formHost, defaults().formHost);
}
HostLanguage& hostLanguage() {
    return orDefault<HostLanguage>(current().hostLanguage, defaults().hostLanguage);
}

// The copy has null for services that were not installed; the defaults do not appear in it.
ServiceSet currentServices() {
    return current();
}

// Event "Save" with an empty description starts "An unexpected failure stopped this action
// (Save):" followed by "no description" on the next line. An empty event drops the parentheses.
std::string userEventFailureText(const std::string& event, const std::string& description) {
    std::string text = "An unexpected failure stopped this action";
    if (!event.empty()) text += " (" + event + ")";
    text += ":\n" + (description.empty() ? std::string("no description") : description);
    text += "\n\nWhat was done before it is kept. You can go on working.";
    return text;
}

ServiceSet installServices(const ServiceSet& services) {
    useMessageBoxReporter();
    // This must be a copy taken before the assignments, since the reference below is to the same
    // set. Its null entries matter: restoring them uninstalls what is added here.
    ServiceSet previous = current();
    ServiceSet& now = current();
    if (services.messageBoxes != nullptr) now.messageBoxes = services.messageBoxes;
    if (services.fileDialogs != nullptr) now.fileDialogs = services.fileDialogs;
    if (services.launcher != nullptr) now.launcher = services.launcher;
    if (services.clipboard != nullptr) now.clipboard = services.clipboard;
    if (services.eventPump != nullptr) now.eventPump = services.eventPump;
    if (services.clock != nullptr) now.clock = services.clock;
    if (services.waitCursor != nullptr) now.waitCursor = services.waitCursor;
    if (services.formHost != nullptr) now.formHost = services.formHost;
    if (services.hostLanguage != nullptr) now.hostLanguage = services.hostLanguage;
    return previous;
}

void restoreServices(const ServiceSet& services) {
    // A plain overwrite, where a null entry removes a service. Nested scopes must therefore end in
    // reverse order, or an older set would replace a newer one.
    current() = services;
}

} // namespace platform::forms
