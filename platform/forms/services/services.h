// The one place where the program asks for the current platform services. The program installs the Qt
// implementations at start; tests install scripted ones (see scripted_services.h). A service that
// nothing installed fails loudly (std::logic_error), except the clock (the system's), the form host
// (headless), the event pump and the wait cursor (which then do nothing), and the host language (kept;
// nothing shown changes).
#pragma once

#include "platform/base/user_event.h"
#include "platform/forms/form_host.h"
#include "platform/forms/services/clipboard.h"
#include "platform/forms/services/clock.h"
#include "platform/forms/services/event_pump.h"
#include "platform/forms/services/file_dialogs.h"
#include "platform/forms/services/host_language.h"
#include "platform/forms/services/launcher.h"
#include "platform/forms/services/message_box.h"
#include "platform/forms/services/wait_cursor.h"

namespace platform::forms {

struct ServiceSet {
    MessageBoxes* messageBoxes = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Launcher* launcher = nullptr;
    Clipboard* clipboard = nullptr;
    EventPump* eventPump = nullptr;
    Clock* clock = nullptr;
    WaitCursor* waitCursor = nullptr;
    FormHost* formHost = nullptr;
    HostLanguage* hostLanguage = nullptr;
};

MessageBoxes& messageBoxes();
FileDialogs& fileDialogs();
Launcher& launcher();
Clipboard& clipboard();
EventPump& eventPump();
Clock& clock();
WaitCursor& waitCursor();
FormHost& formHost();
HostLanguage& hostLanguage();

// The text of the box that reports a failed user event (platform::dispatchUserEvent). Installing
// services makes the message-box service the reporter of such failures.
std::string userEventFailureText(const std::string& event, const std::string& description);

// Puts the given services in force (null entries leave the current ones) and returns the whole set
// that was in force before.
ServiceSet installServices(const ServiceSet& services);
// Puts exactly this set in force (null entries fall back to the defaults above).
void restoreServices(const ServiceSet& services);
ServiceSet currentServices();

// Installs services for its lifetime and restores the previous ones.
class ScopedServices {
public:
    explicit ScopedServices(const ServiceSet& services) : previous_(installServices(services)) {}
    ~ScopedServices() { restoreServices(previous_); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    ServiceSet previous_;
};

} // namespace platform::forms
