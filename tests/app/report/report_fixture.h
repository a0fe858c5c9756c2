// The report tests' starting point: a design window with the shipped data and language files, a project
// header, a one-pass projection's pass count in the main-result table, and private cache and settings
// folders, so that the export files and the program version are the test's own.
#pragma once

#include "app/engine/engine_globals.h"
#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "platform/forms/services/scripted_services.h"
#include "tests/app/engine/design_plan.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace report_test {

using platform::printdoc::Document;
using platform::testing::TempFolder;

class ReportTest : public ::testing::Test {
public:
    platform::forms::ScriptedServices services;
    TempFolder folder;

    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        savedCache_ = cache != nullptr ? std::optional<std::string>(cache) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
        gIni::setSettingsFileForTests(folder / "settings.ini");
        ASSERT_TRUE(engine_test::setUpDesignWindow(VELDRA_SOURCE_DIR));
        gstrLangFile = gstrLangFolder + "English.ini";
        gIni::mRegWrite(std::string(gIni::kRegKey) + "Version\\VMAINVERSION", "3.0.1");
        app::frmSubMain& w = design();
        w.txtPJTName.setText("Brackish Plant");
        w.txtPJTVer.setText("2");
        w.txtPJTBy.setText("J. Kim");
        w.txtEMail.setText("");
        w.txtComp.setText("");
        w.txtFileName.setText("");
        w.txtPJTDate.setText("2024-05-01");
        w.txtCaseInfo.setText("First case.\r\nSecond line.");
        setPasses(1);
        gReport::setDiagramBitmapPathForTests((folder / "graph.png").string());
    }
    void TearDown() override {
        app::resetAppWindows();
        app::resetFrameGlobals();
        app::resetEngineGlobals();
        gReport::setDiagramBitmapPathForTests("");
        gIni::setSettingsFileForTests({});
        if (savedCache_)
            ::setenv("XDG_CACHE_HOME", savedCache_->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }

    app::frmSubMain& design() { return app::appWindow<app::frmSubMain>(); }
    app::frmReport& report() { return app::appWindow<app::frmReport>(); }
    // The number of passes of the last projection, as the calculation set-up leaves it.
    void setPasses(int passes) { design().grdSSpMainRes.grid().setNumber(2, 2, passes); }
    std::string messages() const {
        std::string all;
        for (const auto& box : services.messageBoxes.shown())
            all += box.text + "\n";
        return all;
    }

private:
    std::optional<std::string> savedCache_;
};

// The raw export texts the document received, in order.
inline std::vector<std::string> rawTexts(const Document& document) {
    std::vector<std::string> texts;
    for (const auto& block : document.blocks())
        if (const auto* raw = std::get_if<platform::printdoc::RawBlock>(&block)) texts.push_back(raw->text);
    return texts;
}

} // namespace report_test
