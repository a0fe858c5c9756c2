// The result window on real widgets (offscreen) after the Result command: the tables tab of the
// brackish reference and of a design beyond its flux limit, and the warnings window, saved as
// screenshots in the test output folder for review; the same in each shipped language.
#include "../tables/tables_fixture.h"

#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/text.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/app/engine/design_plan.h"
#include "tests/app/results/feed_entry.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QString>
#include <QTimer>

#include <memory>

namespace tables_test {
namespace {

using namespace app::tables;

class QtResultWindow : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        qt = std::make_unique<platform::qt::QtServices>();
        platform::forms::installServices(platform::forms::ServiceSet{nullptr, nullptr, &services.launcher,
                                                                     nullptr, nullptr, &services.clock});
        folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
        QDir().mkpath(folder);
    }
    void TearDown() override {
        app::resetAppWindows();
        veldra_test::settle();
        qt.reset();
        TablesTest::TearDown();
    }

    void press(const engine_test::DesignPlan& plan) {
        result_test::enterAsUser(plan);
        window().cmdPJT_Click(1);
        veldra_test::settle();
    }
    bool save(const platform::forms::Form& form, const char* name) {
        veldra_test::settle();
        platform::qt::FormWindow* view = qt->host().windowOf(form);
        return view != nullptr && view->grab().save(folder + "/" + name);
    }

    std::unique_ptr<platform::qt::QtServices> qt;
    QString folder;
};

TEST_F(QtResultWindow, ShowsTheTablesOfAProjection) {
    app::appWindow<app::frmMain>().show();
    press(engine_test::brackishDesign());
    app::frmResult& result = app::appWindow<app::frmResult>();
    ASSERT_TRUE(result.visible());
    result.sstResult.userPickTab(0);
    EXPECT_TRUE(save(result, "result_tables_brackish.png"));
    result.cmdArr1_Click(11);
    EXPECT_TRUE(save(result, "result_element_table.png"));
}

TEST_F(QtResultWindow, ShowsRedMarksAndWarningsBeyondALimit) {
    app::appWindow<app::frmMain>().show();
    // Half the vessels of the reference: every element runs at twice its flux.
    engine_test::DesignPlan plan = engine_test::brackishDesign();
    plan.passes[0].arrays = {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}};
    press(plan);
    app::frmResult& result = app::appWindow<app::frmResult>();
    EXPECT_NE(result.cmdErrWarn.caption(), "0 Errors  /  0 Warnings");
    result.sstResult.userPickTab(0);
    result.cmdArr1_Click(11);
    EXPECT_TRUE(save(result, "result_red_marks.png"));
    // The warnings window, captured while it is shown modal, then closed.
    bool captured = false;
    QTimer::singleShot(300, [&] {
        captured = save(app::appWindow<app::frmResWarning>(), "result_warnings.png");
        app::appWindow<app::frmResWarning>().cmdOK_Click();
    });
    result.cmdErrWarn_Click();
    EXPECT_TRUE(captured);
}

// The result and warnings windows in each shipped language other than English: every caption and head at
// its whole width (a line box taller than the design's label is the layout's matter), and screenshots
// for review, where missing glyphs would show as boxes.
class QtResultLanguage : public QtResultWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        QtResultWindow::SetUp();
        gstrLanguage = GetParam();
    }
    platform::qt::FormWindow* view(const platform::forms::Form& form) { return qt->host().windowOf(form); }
    std::string narrowTexts(const platform::forms::Form& form) {
        std::vector<veldra_test::CutText> cut = veldra_test::cutTexts(*view(form));
        std::erase_if(cut, [](const veldra_test::CutText& c) { return c.heightOnly; });
        return veldra_test::describeCutTexts(cut);
    }
};

TEST_P(QtResultLanguage, LabelsTheResultAndWarningsWindowsReadably) {
    const std::string language = GetParam();
    app::appWindow<app::frmMain>().show();
    // Half the vessels of the reference: every element runs at twice its flux, so warnings are raised.
    engine_test::DesignPlan plan = engine_test::brackishDesign();
    plan.passes[0].arrays = {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}};
    result_test::enterAsUser(plan);
    window().cmdPJT_Click(1);
    veldra_test::settle();
    app::frmResult& result = app::appWindow<app::frmResult>();
    ASSERT_TRUE(result.visible());
    const std::string file = gstrLangFolder + language + ".ini";
    EXPECT_EQ(result.cmdRES[1].caption(),
              gLanguage::mPadCaption(gIni::mReadIni("RESULT SCAN", "RB01", file)));
    EXPECT_GT(platform::countDoubleWidth(result.cmdRES[1].caption()), 0);

    EXPECT_TRUE(save(result, ("result_diagram_" + language + ".png").c_str()));
    EXPECT_EQ(narrowTexts(result), "") << language << " diagram";
    result.sstResult.userPickTab(0);
    result.cmdArr1_Click(11);
    EXPECT_TRUE(save(result, ("result_tables_" + language + ".png").c_str()));
    EXPECT_EQ(narrowTexts(result), "") << language << " tables";

    std::string warnings = "not shown";
    QTimer::singleShot(300, [&] {
        app::frmResWarning& box = app::appWindow<app::frmResWarning>();
        EXPECT_TRUE(save(box, ("result_warnings_" + language + ".png").c_str()));
        warnings = narrowTexts(box);
        box.cmdOK_Click();
    });
    result.cmdErrWarn_Click();
    EXPECT_EQ(warnings, "") << language << " warnings";
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, QtResultLanguage,
                         ::testing::Values("Korean", "Chinese", "Japanese"),
                         [](const auto& param) { return std::string(param.param); });

} // namespace
} // namespace tables_test
