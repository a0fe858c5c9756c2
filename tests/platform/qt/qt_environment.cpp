// One QApplication for every Qt host test.
#include "qt_environment.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <memory>

namespace veldra_test {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
        static int argc = 1;
        static char name[] = "platform_qt_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

void settle() {
    // Until nothing is left to run, not for a set time: a loaded machine runs the same events, only
    // later. The rounds are counted so that a view that keeps posting work to itself cannot hang a test.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}

platform::qt::FormWindow* windowOf(platform::qt::QtServices& services, const platform::forms::Form& form) {
    return services.host().windowOf(form);
}

} // namespace veldra_test
