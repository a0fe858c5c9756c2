// A message box raised while the user's input settles (a refused entry on a focus move, a keystroke in a
// table cell) appears once that input is done: the focus is back where the model keeps it, the editor
// is untouched, and the box's own focus changes validate nothing again.
#include "qt_environment.h"
#include "sample_form.h"

#include "platform/forms/services/services.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace veldra_test {
namespace {

class MessageDeferral : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        settle();
        QApplication::setActiveWindow(windowOf(services, form));
        form.calls.clear();
    }
    void TearDown() override {
        form.unload();
        settle();
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(form.calls.begin(), form.calls.end(), call));
    }
    // Lets the event loop run, pressing OK on every message box as it opens, until `boxes` were seen.
    void answerBoxes(std::size_t boxes) {
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back(box->text().toStdString());
                focusWhileShown = QApplication::focusWidget();
                box->accept();
            }
        });
        closer.start();
        QElapsedTimer clock;
        clock.start();
        while (seen.size() < boxes && clock.elapsed() < 3000)
            QTest::qWait(20);
        closer.stop();
    }

    platform::qt::QtServices services;
    SampleForm form;
    std::vector<std::string> seen;
    QWidget* focusWhileShown = nullptr;
};

TEST_F(MessageDeferral, ARefusedEntryShowsItsMessageAfterTheFocusIsBack) {
    auto* first = widgetOf<QLineEdit>(services, form.txtTDS[0]);
    auto* second = widgetOf<QLineEdit>(services, form.txtTDS[1]);
    first->setFocus();
    form.txtTDS[0].onValidate = [this](bool& cancel) {
        form.note("txtTDS_Validate(0)");
        platform::forms::msgBox("The entry is out of range.");
        cancel = true;
    };
    form.calls.clear();
    second->setFocus(); // the user moves on; the entry is refused
    EXPECT_EQ(platform::qt::SettlingInput::waitingBoxes(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), first);
    answerBoxes(1);
    ASSERT_EQ(seen, (std::vector<std::string>{"The entry is out of range."}));
    EXPECT_NE(focusWhileShown, first); // the box had the focus, and taking it back validated nothing
    settle();
    EXPECT_EQ(count("txtTDS_Validate(0)"), 1);
    EXPECT_EQ(form.activeControl(), &form.txtTDS[0]);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(MessageDeferral, AMessageFromAKeystrokeInACellWaitsForTheEditor) {
    auto* table = widgetOf<QTableView>(services, form.grdSSPass);
    form.grdSSPass.events().editChange = [this](int, int) {
        form.note("EditChange");
        platform::forms::msgBox("Balancing would make sodium negative.");
    };
    table->setFocus();
    const QModelIndex index = table->model()->index(1, 0);
    table->setCurrentIndex(index);
    table->edit(index);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "80");
    EXPECT_EQ(count("EditChange"), 2);
    EXPECT_TRUE(form.grdSSPass.grid().isEditing()); // the editor kept its work
    EXPECT_EQ(form.grdSSPass.grid().text(1, 2), "80");
    answerBoxes(2);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(count("EditChange"), 2);
}

TEST_F(MessageDeferral, AFailureReportRaisedByAFocusMoveWaitsToo) {
    auto* first = widgetOf<QLineEdit>(services, form.txtTDS[0]);
    first->setFocus();
    form.txtTDS[0].onValidate = [](bool&) { throw std::runtime_error("no ion table"); };
    widgetOf<QLineEdit>(services, form.txtTDS[1])->setFocus();
    EXPECT_EQ(platform::qt::SettlingInput::waitingBoxes(), 1u);
    answerBoxes(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("no ion table"), std::string::npos);
}

} // namespace
} // namespace veldra_test
