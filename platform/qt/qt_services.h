// The Qt implementations of the platform services, and QtServices, which installs all of them (and
// the Qt form host and the print documents' backend) for its lifetime. The program creates one right after
// its QApplication:
//
//   QApplication app(argc, argv);
//   platform::qt::QtServices services;
//   frmMain.show();
#pragma once

#include "platform/forms/services/services.h"
#include "platform/qt/printdoc_paint.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/scene_painter.h"

#include <memory>

class QTranslator;

namespace platform::qt {

// Message boxes on Qt. A box raised while the user's input is settling (a keystroke, an entry being
// committed, a focus move with its validation; see SettlingInput) would take the focus from an editor in
// the middle of its work: an OK-only box, whose answer is known, is therefore shown from the event loop
// right after that input is done, and answers OK at once. A box that asks a question is shown at once.
// Every box runs in a nested event loop of its own (platform::NestedEventLoop).
class QtMessageBoxes : public forms::MessageBoxes {
public:
    forms::MsgAnswer show(const forms::MessageBoxRequest& request) override;
};

// Held by the host's views while they hand the user's input to the model; message boxes shown meanwhile
// wait until the outermost one ends.
class SettlingInput {
public:
    SettlingInput();
    ~SettlingInput();
    SettlingInput(const SettlingInput&) = delete;
    SettlingInput& operator=(const SettlingInput&) = delete;
    static bool active();
    // OK-only boxes waiting to be shown.
    static std::size_t waitingBoxes();
};

class QtFileDialogs : public forms::FileDialogs {
public:
    std::optional<std::string> openFile(const forms::FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const forms::FileDialogRequest& request) override;
};

class QtLauncher : public forms::Launcher {
protected:
    forms::LaunchResult launchPath(const std::string& path) override;
    forms::LaunchResult launchUrl(const std::string& url) override;
    forms::LaunchResult launchProgram(const std::string& absolutePath,
                                      const std::vector<std::string>& arguments) override;
};

class QtClipboard : public forms::Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() override;
    void setImage(const forms::Bitmap& image) override;
    std::optional<forms::Bitmap> image() override;
    void clear() override;
};

class QtEventPump : public forms::EventPump {
public:
    void letPaintThrough() override;
};

class QtWaitCursor : public forms::WaitCursor {
public:
    ~QtWaitCursor() override;
    void setWaiting(bool waiting) override;
    bool waiting() const override { return waiting_; }

private:
    bool waiting_ = false;
};

// Qt's own translations of its standard buttons and dialogs (qtbase_<locale>.qm in Qt's translations
// folder), replaced whenever the language changes. A language without such a file, or none, leaves Qt's
// English texts.
class QtHostLanguage : public forms::HostLanguage {
public:
    QtHostLanguage();
    ~QtHostLanguage() override;
    QtHostLanguage(const QtHostLanguage&) = delete;
    QtHostLanguage& operator=(const QtHostLanguage&) = delete;
    void setLanguage(const std::string& locale) override;
    std::string language() const override { return locale_; }

private:
    std::string locale_;
    std::unique_ptr<QTranslator> translator_; // installed while it holds a translation
};

// Name filters for Qt's file dialog from a "|"-separated filter; every pattern also in upper case, as
// files named on a case-blind system may carry either.
QStringList toNameFilters(const std::string& filter);

class QtServices {
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    QtFormHost& host() { return host_; }

private:
    QtMessageBoxes messageBoxes_;
    QtFileDialogs fileDialogs_;
    QtLauncher launcher_;
    QtClipboard clipboard_;
    QtEventPump eventPump_;
    forms::SystemClock clock_;
    QtWaitCursor waitCursor_;
    QtFormHost host_;
    QtHostLanguage hostLanguage_;
    forms::ServiceSet previous_;
    QtPrintBackend printBackend_; // the print documents' fonts, pictures, PDF and page images
    printdoc::Backend* previousPrintBackend_;
    QtSceneRenderer sceneRenderer_;
    diagram::ScopedSceneRenderer sceneRendererInForce_{&sceneRenderer_};
};

} // namespace platform::qt
