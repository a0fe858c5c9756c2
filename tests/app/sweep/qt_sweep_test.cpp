// A sweep of every control of the program on real widgets (offscreen): every window and dialog is shown,
// and each of its visible, enabled controls gets a click, a double click and the keys Enter, Space,
// Escape, Tab, a digit and a letter. Message boxes and file dialogs are answered by scripted services
// (a question with its cautious answer, a file dialog cancelled); a window that opens modal is closed
// again. Nothing may fail (no handler's failure reported), crash or hang. One test per window keeps
// each short in the sanitizer build.
#include "tests/app/frame/frame_fixture.h"

#include "app/frame/frmAbout.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmLanSel.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmSetUpdatePrd.h"
#include "app/frame/frmUserInfo.h"
#include "app/input/frmEleProp.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "hoverbutton/forms_host/hover_button_view.h"
#include "platform/base/user_event.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/app/results/feed_entry.h"
#include "tests/platform/qt/qt_environment.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace frame_test {
namespace {

using platform::forms::Control;
using platform::forms::Form;
using platform::forms::MsgAnswer;
using platform::forms::MsgButtons;
using veldra_test::settle;

// Answers every question with its cautious button (Cancel, else No) and records it.
class CautiousMessageBoxes : public platform::forms::MessageBoxes {
public:
    MsgAnswer show(const platform::forms::MessageBoxRequest& request) override {
        shown.push_back(request.text);
        switch (request.buttons) {
        case MsgButtons::OKCancel:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        default:
            return MsgAnswer::OK;
        }
    }
    std::vector<std::string> shown;
};

class CancelledFileDialogs : public platform::forms::FileDialogs {
public:
    std::optional<std::string> openFile(const platform::forms::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFile(const platform::forms::FileDialogRequest&) override { return {}; }
};

class QtSweep : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        useShippedFiles();
        qt = std::make_unique<platform::qt::QtServices>();
        ASSERT_TRUE(lumbra::installHoverButtons()); // the program's own buttons, as it starts them
        platform::forms::installServices(platform::forms::ServiceSet{&boxes, &dialogs, &services.launcher,
                                                                     &clipboard, nullptr, &services.clock});
        previousReporter = platform::setUserEventFailureReporter(
            [this](const std::string& event, const std::string& description) {
                failures.push_back(event + ": " + description);
            });
        // A window that opens modal is closed again at once, so that the sweep goes on.
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [this] { closeModalWindows(); });
        closer.start();
    }
    void TearDown() override {
        closer.stop();
        platform::setUserEventFailureReporter(previousReporter);
        app::resetAppWindows();
        settle();
        qt.reset();
        lumbra::uninstallHoverButtons();
        FrameTest::TearDown();
        EXPECT_EQ(failures, std::vector<std::string>{});
    }

    void closeModalWindows() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<platform::qt::FormWindow*>(w);
            if (window != nullptr && window->isVisible() && window->windowModality() != Qt::NonModal) {
                window->form().hide();
                return;
            }
        }
    }

    // The design window inside the main window, as the program starts (after the language choice).
    app::frmSubMain& designWindow() {
        app::appWindow<app::frmMain>().show();
        app::frmSubMain& design = app::appWindow<app::frmSubMain>();
        design.show();
        settle();
        return design;
    }
    // Runs the Result command on a reference design: the result window shows the projection.
    app::frmResult& projected(const engine_test::DesignPlan& plan) {
        designWindow();
        result_test::enterAsUser(plan);
        app::appWindow<app::frmSubMain>().cmdPJT_Click(1);
        settle();
        return app::appWindow<app::frmResult>();
    }

    // Sends every gesture to every visible, enabled control of the form; before each gesture the window
    // is shown again and put back in the state under test (its tab) by `restore`.
    void sweep(Form& form, const std::function<void()>& restore = {}) {
        SCOPED_TRACE(form.name());
        const int before = sent;
        std::vector<std::pair<std::string, int>> names;
        form.forEachControl([&names](Control& c) { names.emplace_back(c.name(), c.index()); });
        for (const auto& [name, index] : names) {
            for (int gesture = 0; gesture < 8; ++gesture) {
                // A control may close its window or bring another to the front (Close, Print, a pick):
                // the window comes back for the next gesture.
                platform::qt::FormWindow* window = qt->host().windowOf(form);
                if (!form.isLoaded() || !form.visible() || window == nullptr || !window->isVisible()) {
                    form.show();
                    settle();
                    window = qt->host().windowOf(form);
                    if (window == nullptr) return;
                }
                if (restore) restore(); // the views follow the model at once
                Control* control = form.findControl(name, index);
                if (control == nullptr) break;
                platform::qt::ControlView* view = window->viewOf(*control);
                if (view == nullptr || view->widget() == nullptr || !view->widget()->isVisible() ||
                    !view->widget()->isEnabled())
                    break;
                SCOPED_TRACE(name + "(" + std::to_string(index) + ") gesture " + std::to_string(gesture));
                send(*view, gesture);
                ++sent;
                settle();
            }
        }
        EXPECT_GT(sent, before) << "no control of the window could be reached";
    }

    void sweepDesignWindow(int passes);

    static void send(platform::qt::ControlView& view, int gesture) {
        QWidget* widget = view.widget();
        QPoint at = widget->rect().center();
        if (auto* table = qobject_cast<QTableView*>(widget); table != nullptr && gesture < 2) {
            widget = table->viewport();
            at = table->visualRect(table->model()->index(0, 0)).center();
            if (!widget->rect().contains(at)) at = widget->rect().center();
        }
        QWidget* keys = view.focusWidget() != nullptr ? view.focusWidget() : widget;
        switch (gesture) {
        case 0:
            QTest::mouseClick(widget, Qt::LeftButton, {}, at);
            break;
        case 1:
            QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
            break;
        default: {
            static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                            Qt::Key_Tab,    Qt::Key_5,     Qt::Key_K};
            QTest::keyClick(keys, kKeys[gesture - 2]);
            break;
        }
        }
    }

    std::unique_ptr<platform::qt::QtServices> qt;
    CautiousMessageBoxes boxes;
    CancelledFileDialogs dialogs;
    platform::forms::MemoryClipboard clipboard;
    platform::UserEventFailureReporter previousReporter;
    std::vector<std::string> failures;
    QTimer closer;
    int sent = 0;
};

// The design window on each of its tabs, with the given passes (hybrid on with two).
void QtSweep::sweepDesignWindow(int passes) {
    app::frmSubMain& design = designWindow();
    design.txtPassQty.setText(std::to_string(passes));
    design.chkSystem[10].setChecked(passes == 2);
    for (int tab = 0; tab < design.sstIF.tabCount(); ++tab) {
        if (!design.isLoaded() || !design.sstIF.tabVisible(tab) || !design.sstIF.tabEnabled(tab)) continue;
        sweep(design, [&design, tab] {
            if (design.sstIF.tab() != tab) design.sstIF.setTab(tab);
        });
    }
}

TEST_F(QtSweep, DesignWindowOnEachTabWithOnePass) {
    sweepDesignWindow(1);
}

TEST_F(QtSweep, DesignWindowOnEachTabWithTwoPassesAndHybrid) {
    sweepDesignWindow(2);
}

TEST_F(QtSweep, ResultWindowOnEachTabAndViewAfterAProjection) {
    for (const auto& plan : {engine_test::brackishDesign(), engine_test::twoPassDesign()}) {
        for (int tab : {1, 0}) {
            app::frmResult& result = projected(plan);
            ASSERT_TRUE(result.visible());
            sweep(result, [&result, tab] {
                if (result.sstResult.tab() != tab) result.sstResult.setTab(tab);
            });
        }
    }
}

TEST_F(QtSweep, WarningsAndReportWindows) {
    projected(engine_test::brackishDesign());
    app::frmResWarning& warnings = app::appWindow<app::frmResWarning>();
    warnings.show();
    settle();
    sweep(warnings);
    projected(engine_test::brackishDesign());
    app::frmReport& report = app::appWindow<app::frmReport>();
    report.show();
    settle();
    sweep(report);
}

TEST_F(QtSweep, SmallDialogs) {
    designWindow();
    std::vector<Form*> windows = {
        &app::appWindow<app::frmLanSel>(),       &app::appWindow<app::frmUserInfo>(),
        &app::appWindow<app::frmSetUpdatePrd>(), &app::appWindow<app::frmAbout>(),
        &app::appWindow<app::frmEleProp>(),      &app::appWindow<app::frmCalcMsg>()};
    for (Form* dialog : windows) {
        dialog->show();
        settle();
        sweep(*dialog);
        if (dialog->isLoaded()) dialog->unload();
        settle();
    }
}

} // namespace
} // namespace frame_test
