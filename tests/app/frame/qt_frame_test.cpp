// The frame's windows on real widgets (offscreen): the first start's language dialog, the main window
// holding the design window with the English captions, the dialogs, and screenshots of them in the test
// output folder.
#include "frame_fixture.h"

#include "app/frame/frmAbout.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmLanSel.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmSetUpdatePrd.h"
#include "app/frame/frmUserInfo.h"
#include "app/frame/gMain.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/readable_texts.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace frame_test {
namespace {

using veldra_test::settle;

class QtFrameTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        useShippedFiles();
        qt = std::make_unique<platform::qt::QtServices>();
        // The scripted clock and launcher stay; windows and message boxes are real.
        platform::forms::installServices(platform::forms::ServiceSet{nullptr, nullptr, &services.launcher,
                                                                     nullptr, nullptr, &services.clock});
    }
    void TearDown() override {
        app::resetAppWindows();
        settle();
        qt.reset();
        FrameTest::TearDown();
    }
    platform::qt::FormWindow* windowOf(const platform::forms::Form& form) {
        return qt->host().windowOf(form);
    }
    void shoot(const platform::forms::Form& form, const char* name) {
        settle();
        platform::qt::FormWindow* window = windowOf(form);
        ASSERT_NE(window, nullptr) << name;
        const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + "/" + name));
    }
    // Every head and caption of a shown window reads whole with the font it is painted in.
    void expectReadable(const platform::forms::Form& form) {
        settle();
        platform::qt::FormWindow* window = windowOf(form);
        ASSERT_NE(window, nullptr) << form.name();
        EXPECT_EQ(veldra_test::describeCutTexts(veldra_test::cutTexts(*window)), "") << form.name();
    }
    std::unique_ptr<platform::qt::QtServices> qt;
};

TEST_F(QtFrameTest, FirstStartAsksForTheLanguageThenShowsTheMainWindowWithTheDesignWindow) {
    gMain::Main();
    settle();
    app::frmLanSel& dialog = app::appWindow<app::frmLanSel>();
    ASSERT_TRUE(dialog.visible());
    ASSERT_NE(windowOf(dialog), nullptr);
    EXPECT_TRUE(windowOf(dialog)->isVisible());
    shoot(dialog, "frame_language_dialog.png");
    expectReadable(dialog);

    // The user's click on the real button.
    QAbstractButton* select = veldra_test::widgetOf<QAbstractButton>(*qt, dialog.cmdSelect);
    ASSERT_NE(select, nullptr);
    QTest::mouseClick(select, Qt::LeftButton);
    settle();
    EXPECT_EQ(stored("Settings\\Language"), "0English");
    app::frmMain& main = app::appWindow<app::frmMain>();
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    platform::qt::FormWindow* frame = windowOf(main);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->mdiArea(), nullptr);
    EXPECT_EQ(frame->mdiArea()->currentWidget(), windowOf(design));
    QMenuBar* bar = frame->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    ASSERT_GE(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[3]->text(), "&Update");
    EXPECT_EQ(design.lblPJT[0].caption(), "Project Name");
    const char* shots[] = {"frame_main_window_feed.png", "frame_main_window_scaling.png",
                           "frame_main_window_system.png"};
    // The Scaling tab opens only on an analysis with calcium and sulfate.
    design.chkIonAnalysis.setChecked(true);
    for (int row : {app::tables::ION_CA, app::tables::ION_SO4}) {
        design.grdSSIons[1].grid().setNumber(app::tables::IONS_COL_MGL, row, 100);
        design.grdSSIons_EditChange(1, app::tables::IONS_COL_MGL, row);
    }
    for (int tab = 0; tab < 3; ++tab) {
        design.sstIF.setTab(tab);
        shoot(main, shots[tab]);
        expectReadable(design);
    }
}

TEST_F(QtFrameTest, DialogsOpenWithTheirTexts) {
    store("Version\\VMAINVERSION", "3.0.0");
    store("Version\\LASTUPDATE", "2024-05-17");
    app::frmMain& main = app::appWindow<app::frmMain>();
    main.show();
    main.mnuAbout_Click();
    app::frmAbout& about = app::appWindow<app::frmAbout>();
    EXPECT_TRUE(windowOf(about)->isVisible());
    shoot(about, "frame_about_box.png");
    expectReadable(about);

    main.mnuUpdate_Click();
    app::frmSetUpdatePrd& update = app::appWindow<app::frmSetUpdatePrd>();
    EXPECT_TRUE(windowOf(update)->isVisible());
    EXPECT_EQ(update.chkUSEAUTO.caption(), "USE AUTO UPDATE");
    shoot(update, "frame_update_period.png");
    expectReadable(update);

    gMain::mLoadUserInfo(false);
    app::frmUserInfo& info = app::appWindow<app::frmUserInfo>();
    info.show(platform::forms::ShowMode::Modeless, &main);
    EXPECT_EQ(info.cboUnit[1].text(), "Bar");
    shoot(info, "frame_user_information.png");
    expectReadable(info);

    app::frmCalcMsg& notice = app::appWindow<app::frmCalcMsg>();
    notice.show(platform::forms::ShowMode::Modeless, &main);
    EXPECT_FALSE(notice.lblMsg.caption().empty());
    shoot(notice, "frame_calculation_notice.png");
    expectReadable(notice);
}

} // namespace
} // namespace frame_test
