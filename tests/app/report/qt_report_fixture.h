// The report tests on the desktop (offscreen, or a display of the tester's own): the report fixture with
// the Qt services, message boxes and file dialogs scripted.
#pragma once

#include "platform/qt/qt_services.h"
#include "tests/app/report/report_fixture.h"
#include "tests/platform/qt/qt_environment.h"

#include <memory>

namespace report_test {

class QtDesktopTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        qt = std::make_unique<platform::qt::QtServices>();
        platform::forms::installServices(platform::forms::ServiceSet{
            &services.messageBoxes, &services.fileDialogs, nullptr, nullptr, nullptr, &services.clock});
    }
    void TearDown() override {
        app::resetAppWindows();
        veldra_test::settle();
        qt.reset();
        ReportTest::TearDown();
    }
    std::unique_ptr<platform::qt::QtServices> qt;
};

} // namespace report_test
