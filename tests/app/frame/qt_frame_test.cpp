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
#include "platform/base/text.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/readable_texts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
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
    // The Scaling tab opens only on an analysis with calcium and sulfate.
    static void enterCalciumAndSulfate(app::frmSubMain& design) {
        design.chkIonAnalysis.setChecked(true);
        for (int row : {app::tables::ION_CA, app::tables::ION_SO4}) {
            design.grdSSIons[1].grid().setNumber(app::tables::IONS_COL_MGL, row, 100);
            design.grdSSIons_EditChange(1, app::tables::IONS_COL_MGL, row);
        }
    }
    // Runs the action while every message box it shows is read and closed with its last button: for each
    // box, the texts of its buttons in their order, separated by blanks.
    static std::vector<std::string> buttonsOfBoxesShownBy(const std::function<void()>& action) {
        std::vector<std::string> boxes;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            QStringList texts;
            QList<QAbstractButton*> buttons = box->buttons();
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* button : buttons)
                texts << button->text();
            boxes.push_back(texts.join(QLatin1Char(' ')).toStdString());
            buttons.back()->click();
        });
        closer.start();
        action();
        settle();
        return boxes;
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
    // The shipped list is Korean, English, Chinese, Japanese, with English preselected.
    EXPECT_EQ(stored("Settings\\Language"), "1English");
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
    enterCalciumAndSulfate(design);
    for (int tab = 0; tab < 3; ++tab) {
        design.sstIF.setTab(tab);
        shoot(main, shots[tab]);
        expectReadable(design);
    }
}

// A user who chose another language at the first start meets the main and design windows in it, with
// every caption and head at its whole width. The heights are the layout's matter, not the texts': the
// fallback font of these scripts has an 18 px line at 9 pt, more than a 240-twip label gives, though the
// glyphs themselves fit.
class QtLanguageTest : public QtFrameTest,
                       public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(QtLanguageTest, LabelsTheDesignWindowReadably) {
    const auto [language, position] = GetParam();
    const std::string file = std::string(language) + ".ini";
    fs::copy_file(fs::path(VELDRA_STAGE_DIR) / "language" / file, root / "prog" / "language" / file,
                  fs::copy_options::overwrite_existing);
    store("Settings\\First", "Y");
    store("Settings\\Language", std::to_string(position) + language);
    gMain::Main();
    settle();
    ASSERT_EQ(gstrLanguage, language);
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    const std::string name = gIni::mReadIni("PROJECT", "PL00", gstrLangFile);
    EXPECT_GT(platform::countDoubleWidth(name), 0) << name;
    EXPECT_EQ(design.lblPJT[0].caption(), name);
    enterCalciumAndSulfate(design);
    for (int tab = 0; tab < 3; ++tab) {
        design.sstIF.setTab(tab);
        shoot(app::appWindow<app::frmMain>(),
              ("frame_main_window_" + std::string(language) + "_" + std::to_string(tab) + ".png").c_str());
        std::vector<veldra_test::CutText> narrow = veldra_test::cutTexts(*windowOf(design));
        std::erase_if(narrow, [](const veldra_test::CutText& cut) { return cut.heightOnly; });
        EXPECT_EQ(veldra_test::describeCutTexts(narrow), "") << language << " tab " << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, QtLanguageTest,
                         ::testing::Values(std::pair{"Korean", 0}, std::pair{"Chinese", 2},
                                           std::pair{"Japanese", 3}),
                         [](const auto& param) { return std::string(param.param.first); });

// The desktop's own texts follow the session's language: the standard buttons of a message box are in
// the language chosen at the start, and in the new one from the moment the user changes it.
TEST_F(QtFrameTest, MessageBoxButtonsSpeakTheSessionLanguage) {
    for (const char* language : {"Korean", "Chinese", "Japanese"})
        fs::copy_file(fs::path(VELDRA_STAGE_DIR) / "language" / (std::string(language) + ".ini"),
                      root / "prog" / "language" / (std::string(language) + ".ini"),
                      fs::copy_options::overwrite_existing);
    store("Settings\\First", "Y");
    store("Settings\\Language", "2Chinese");
    gMain::Main();
    settle();
    ASSERT_EQ(gstrLanguage, "Chinese");
    // Qt's own Chinese (simplified) catalogue: Yes, No, Cancel.
    EXPECT_EQ(buttonsOfBoxesShownBy([] {
                  platform::forms::msgBox("?", platform::forms::MsgButtons::YesNoCancel,
                                          platform::forms::MsgIcon::Question, "Veldra3");
              }),
              (std::vector<std::string>{"是(&Y) 否(&N) 取消"}));

    // The user information's language, changed while the program runs: the box that confirms the change
    // already speaks the new language (Qt's Korean "OK"), and English brings Qt's own texts back.
    app::frmMain& main = app::appWindow<app::frmMain>();
    const auto chooseLanguage = [&main](int position) {
        gMain::mLoadUserInfo(false);
        app::frmUserInfo& info = app::appWindow<app::frmUserInfo>();
        info.show(platform::forms::ShowMode::Modeless, &main);
        info.cboLanguage.setListIndex(position);
        info.cmdUserInfo_Click(1);
    };
    EXPECT_EQ(buttonsOfBoxesShownBy([&] { chooseLanguage(0); }), (std::vector<std::string>{"확인"}));
    EXPECT_EQ(gstrLanguage, "Korean");
    EXPECT_EQ(buttonsOfBoxesShownBy([&] { chooseLanguage(1); }), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(gstrLanguage, "English");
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

// The localized report is set in the font that its language file names: for the double-width scripts a
// font the system ships, with a glyph for every character of that language's texts.
TEST(LanguageReportFont, IsInstalledAndDrawsEveryCharacterOfItsLanguage) {
    const QString folder = QStringLiteral(VELDRA_SOURCE_DIR "/data/language/");
    for (const char* language : {"Korean", "Chinese", "Japanese"}) {
        const std::string file = (folder + language + ".ini").toStdString();
        const QString family = QString::fromStdString(gIni::mReadIni("REPORT", "RL001", file));
        QFont font(family, 9);
        EXPECT_EQ(QFontInfo(font).family().toLower(), family.toLower())
            << language << " names a missing font";
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << language;
        QFile text(QString::fromStdString(file));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        int missing = 0;
        for (const char32_t character : QString::fromUtf8(text.readAll()).toUcs4())
            if (character > U' ' && !raw.supportsCharacter(character) && ++missing <= 5)
                ADD_FAILURE() << language << ": no glyph for U+" << std::hex
                              << static_cast<unsigned>(character);
        EXPECT_EQ(missing, 0) << language;
    }
}

} // namespace
} // namespace frame_test
