// One QApplication for every Qt host test.
#include "qt_environment.h"

#include <gtest/gtest.h>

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
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

platform::qt::FormWindow* windowOf(platform::qt::QtServices& services, const platform::forms::Form& form) {
    return services.host().windowOf(form);
}

} // namespace veldra_test
