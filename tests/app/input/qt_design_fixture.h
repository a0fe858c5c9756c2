// The design window loaded from the staged program folder on real widgets (offscreen Qt services),
// with the scripted launcher and clock of the tables fixture.
#pragma once

#include "../tables/tables_fixture.h"

#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/platform/qt/qt_environment.h"

#include <memory>

namespace tables_test {

class QtDesignWindow : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        qt = std::make_unique<platform::qt::QtServices>();
        platform::forms::installServices(platform::forms::ServiceSet{nullptr, nullptr, &services.launcher,
                                                                     nullptr, nullptr, &services.clock});
    }
    void TearDown() override {
        app::resetAppWindows();
        veldra_test::settle();
        qt.reset();
        TablesTest::TearDown();
    }
    std::unique_ptr<platform::qt::QtServices> qt;
};

} // namespace tables_test
