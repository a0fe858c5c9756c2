// Message boxes, file dialogs, launching, clipboard, event pump and wait cursor on Qt.
#include "platform/qt/qt_services.h"

#include "platform/qt/convert.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <deque>
#include <utility>

namespace platform::qt {

using platform::NestedEventLoop;

using forms::MsgAnswer;
using forms::MsgButtons;

// ---- Message boxes --------------------------------------------------------------------------------

namespace {

// Carries out the form model's service requests with Qt: boxes, dialogs, launching, clipboard,
// painting, cursor and language. Message boxes share a depth counter and a queue for the whole
// process: while input is settling, OK-only boxes are queued and answered at once, and the end of
// the outermost settling scope has them shown from the event loop. Boxes, file dialogs and the
// event pump each hold a NestedEventLoop while they run Qt's loop. One object installs the whole
// set together with the print backend and puts the previous ones back when it is destroyed.
int settlingDepth = 0;
std::deque<forms::MessageBoxRequest>& waiting() {
    static std::deque<forms::MessageBoxRequest> boxes;
    return boxes;
}

forms::MsgAnswer showNow(const forms::MessageBoxRequest& request);

// Shows the boxes that waited, one after another, from the event loop.
void showWaiting() {
    // The depth is tested before each box, because this can run from a loop nested inside a
    // settling scope. Boxes left over stay queued, and the end of that scope schedules another
    // round.
    while (!waiting().empty() && settlingDepth == 0) {
        const forms::MessageBoxRequest request = std::move(waiting().front());
        // The box leaves the queue before it is shown: its own loop can run showWaiting again,
        // which would otherwise show the same box twice.
        waiting().pop_front();
        showNow(request);
    }
}

} // namespace

SettlingInput::SettlingInput() {
    ++settlingDepth;
}

SettlingInput::~SettlingInput() {
    // Only the outermost scope triggers the queue: with two scopes open, going from 2 to 1 does
    // nothing and from 1 to 0 starts the timer. The zero timer lets the current handler return
    // first, so no box opens inside this destructor.
    if (--settlingDepth == 0 && !waiting().empty()) QTimer::singleShot(0, qApp, [] { showWaiting(); });
}

bool SettlingInput::active() {
    return settlingDepth > 0;
}

std::size_t SettlingInput::waitingBoxes() {
    return waiting().size();
}

forms::MsgAnswer QtMessageBoxes::show(const forms::MessageBoxRequest& request) {
    // An OK-only box has a single possible answer, so the caller can have it before the user sees
    // the box. Any other set of buttons needs the user's real choice and is shown at once, even
    // while input is settling.
    if (settlingDepth > 0 && request.buttons == MsgButtons::OK) {
        waiting().push_back(request);
        return MsgAnswer::OK;
    }
    return showNow(request);
}

namespace {

forms::MsgAnswer showNow(const forms::MessageBoxRequest& request) {
    // The box's own loop is no input of the window below: a box shown there waits no longer.
    const int settling = std::exchange(settlingDepth, 0);
    // Puts the depth back on every way out. The settling scopes further up the stack still count
    // themselves off later: a depth of 2 is 0 while the box is open and must be 2 again
    // afterwards, or their decrements would go below zero.
    struct Restore {
        int depth;
        ~Restore() { settlingDepth = depth; }
    } restore{settling};
    const NestedEventLoop loop;
    QMessageBox box(QApplication::activeWindow());
    QString text = toQString(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    box.setWindowTitle(request.title.empty() ? QApplication::applicationDisplayName()
                                             : toQString(request.title));
    switch (request.icon) {
    case forms::MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case forms::MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case forms::MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case forms::MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // This one table supplies the buttons shown, the default button and the translation of the
    // pressed button into an answer, so its order matters: defaultButton counts along it, and its
    // last entry is the fallback answer.
    std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> buttons;
    switch (request.buttons) {
    case MsgButtons::OK:
        buttons = {{QMessageBox::Ok, MsgAnswer::OK}};
        break;
    case MsgButtons::OKCancel:
        buttons = {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
        break;
    case MsgButtons::YesNo:
        buttons = {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
        break;
    case MsgButtons::YesNoCancel:
        buttons = {{QMessageBox::Yes, MsgAnswer::Yes},
                   {QMessageBox::No, MsgAnswer::No},
                   {QMessageBox::Cancel, MsgAnswer::Cancel}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& [button, answer] : buttons)
        all |= button;
    box.setStandardButtons(all);
    // defaultButton counts from 1. On a Yes/No box 2 gives index 1, the No button; 0 or 3 is out
    // of range and falls back to the first button.
    const std::size_t defaultIndex =
        request.defaultButton >= 1 && static_cast<std::size_t>(request.defaultButton) <= buttons.size()
            ? static_cast<std::size_t>(request.defaultButton - 1)
            : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    // Escape and the close box: Cancel where there is one, OK on an OK-only box, nothing on Yes/No.
    if (request.buttons == MsgButtons::OK) box.setEscapeButton(QMessageBox::Ok);
    if (request.buttons == MsgButtons::OKCancel || request.buttons == MsgButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // A guarded pointer, because code run by the box's loop may delete the widget that had the
    // focus.
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // The focus goes back to where it was, as the desktop's own boxes leave it; it is the control the
    // model holds active, so this validates nothing.
    if (!focusBefore.isNull() && QApplication::focusWidget() != focusBefore) {
        focusBefore->activateWindow();
        focusBefore->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& [button, answer] : buttons)
        if (button == pressed) return answer;
    // Reached when the result matches none of the buttons offered. Yes/No then counts as No, an
    // OK-only box as OK, and the two sets with Cancel as Cancel, which is their last entry.
    return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : buttons.back().second;
}

} // namespace

// ---- File dialogs ---------------------------------------------------------------------------------

QStringList toNameFilters(const std::string& filter) {
    QStringList result;
    for (const forms::FileFilter& f : forms::parseFileFilter(filter)) {
        QString description = toQString(f.description).trimmed();
        // Qt reads the patterns from the last parentheses: drop the description's own.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QStringList patterns;
        for (const std::string& p : f.patterns) {
            const QString pattern = toQString(p);
            patterns << pattern;
            // Adds an upper-case twin for file systems that tell case apart: *.pdf yields both
            // *.pdf and *.PDF, while *.* has no lower-case letters and is not doubled.
            if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
        }
        // Each parsed filter gives exactly one entry, in the same order, so that filterIndex still
        // points at the right one. Both arguments are filled in together, so a percent sign
        // followed by a digit in the description is not taken for a placeholder.
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

namespace {

std::optional<std::string> runDialog(const forms::FileDialogRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), toQString(request.title),
                       toQString(request.startFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = toNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: with three filters, 3 selects the last, while 0 or 4 selects
        // the first. The filters must be set before one of them can be selected.
        const int index =
            request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex - 1 : 0;
        dialog.selectNameFilter(filters[index]);
    }
    // Qt appends this suffix to a typed name that has none.
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(toQString(request.defaultExt));
    if (save && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.empty()) dialog.selectFile(toQString(request.fileName));
    const NestedEventLoop loop;
    // Cancelling and accepting without a file both come back as no value, so a caller never gets
    // an empty selection as a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toUtf8(dialog.selectedFiles().first());
}

} // namespace

std::optional<std::string> QtFileDialogs::openFile(const forms::FileDialogRequest& request) {
    return runDialog(request, false);
}

std::optional<std::string> QtFileDialogs::saveFile(const forms::FileDialogRequest& request) {
    return runDialog(request, true);
}

// ---- Launcher -------------------------------------------------------------------------------------

forms::LaunchResult QtLauncher::launchPath(const std::string& path) {
    // fromLocalFile treats the text as a file path, so a # or % in a name stays part of the name
    // instead of being read as URL syntax. Started means that the desktop took the request, not
    // that a document is open.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(path))) ? forms::LaunchResult::Started
                                                                           : forms::LaunchResult::Failed;
}

forms::LaunchResult QtLauncher::launchUrl(const std::string& url) {
    // Strict parsing rejects malformed text instead of repairing it. Such text, and an empty
    // string, is Refused without asking the desktop; Failed means that the desktop was asked and
    // could not open it.
    const QUrl parsed(toQString(url), QUrl::StrictMode);
    if (!parsed.isValid()) return forms::LaunchResult::Refused;
    return QDesktopServices::openUrl(parsed) ? forms::LaunchResult::Started : forms::LaunchResult::Failed;
}

forms::LaunchResult QtLauncher::launchProgram(const std::string& absolutePath,
                                              const std::vector<std::string>& arguments) {
    // The program runs on its own after the start: the result tells only whether it could be
    // started, and nothing waits for its end or reads its exit code.
    QStringList args;
    for (const std::string& a : arguments)
        args << toQString(a);
    // startDetached hands the arguments over one by one; no shell sees them.
    return QProcess::startDetached(toQString(absolutePath), args) ? forms::LaunchResult::Started
                                                                  : forms::LaunchResult::Failed;
}

// ---- Clipboard, event pump, wait cursor -----------------------------------------------------------

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::string QtClipboard::text() {
    return toUtf8(QGuiApplication::clipboard()->text());
}

void QtClipboard::setImage(const forms::Bitmap& image) {
    QGuiApplication::clipboard()->setImage(toQImage(image));
}

std::optional<forms::Bitmap> QtClipboard::image() {
    const QImage image = QGuiApplication::clipboard()->image();
    // Qt returns a null image when the clipboard holds none; the caller gets no value rather than
    // an empty bitmap.
    if (image.isNull()) return std::nullopt;
    return toBitmap(image);
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtEventPump::letPaintThrough() {
    const NestedEventLoop loop;
    // Pending paints and other events are handled now, while clicks and keys stay queued for a
    // later loop, so a long operation can refresh its windows without the user starting something
    // in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QtWaitCursor::~QtWaitCursor() {
    // An object destroyed while still waiting must take its cursor back, or the whole application
    // would keep the wait cursor.
    if (waiting_) QApplication::restoreOverrideCursor();
}

void QtWaitCursor::setWaiting(bool waiting) {
    // Qt stacks override cursors, and each one set needs one restore. Ignoring a repeated state
    // keeps at most one entry from this object: two calls with true and one with false leave the
    // stack as it was.
    if (waiting == waiting_) return;
    waiting_ = waiting;
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// ---- Host language -------------------------------------------------------------------------------

QtHostLanguage::QtHostLanguage() = default;

QtHostLanguage::~QtHostLanguage() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtHostLanguage::setLanguage(const std::string& locale) {
    if (locale == locale_) return;
    // Stored before loading, so a locale without a catalogue is not looked for again on each call
    // with the same name.
    locale_ = locale;
    // The old catalogue is removed before the new one is tried, so an empty or unavailable locale
    // leaves Qt's built-in English instead of the previous language.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    if (locale.empty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Qt's own catalogue of its widgets' texts; without it the buttons keep their English.
    if (!translator->load(QStringLiteral("qtbase_") + toQString(locale),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Qt does not take ownership of an installed translator, so the member must keep it alive
    // until it is removed. Moving the pointer does not move the object Qt refers to.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

// ---- The whole set --------------------------------------------------------------------------------

QtServices::QtServices()
    : previous_(forms::installServices(forms::ServiceSet{&messageBoxes_, &fileDialogs_, &launcher_,
                                                         &clipboard_, &eventPump_, &clock_, &waitCursor_,
                                                         &host_, &hostLanguage_})),
      previousPrintBackend_(printdoc::installBackend(&printBackend_)) {}

QtServices::~QtServices() {
    // The services are members of this object, so they must be uninstalled here, before the
    // members are destroyed. Going back in reverse order of installation also means that nested
    // sets have to be destroyed last in, first out.
    printdoc::installBackend(previousPrintBackend_);
    forms::restoreServices(previous_);
}

} // namespace platform::qt
