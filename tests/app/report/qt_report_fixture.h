// The report tests on the desktop (offscreen, or a display of the tester's own): the report fixture with
// the Qt services, message boxes and file dialogs scripted.
#pragma once

#include "platform/qt/qt_services.h"
#include "tests/app/report/report_fixture.h"
#include "tests/platform/qt/qt_environment.h"

#include <QProcess>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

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

// Files are written and read back in the test's own folder, since another run of the same test may be
// writing its copies at the same time; those worth a look are then kept in the test output folder.
// A file that is not there is passed over: the test's own checks report it.
inline void keepForReview(const std::filesystem::path& file, const std::string& subfolder = "") {
    const std::filesystem::path review = std::filesystem::path(VELDRA_TEST_OUTPUT_DIR) / subfolder;
    std::error_code ignored;
    std::filesystem::create_directories(review, ignored);
    std::filesystem::copy_file(file, review / file.filename(),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

// pdftotext's text of a PDF file (one form feed after each page); empty when it cannot run.
inline std::string pdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().toStdString();
}

} // namespace report_test
