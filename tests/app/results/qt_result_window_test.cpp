// The result window on real widgets (offscreen) after the Result command: the tables tab of the
// brackish reference and of a design beyond its flux limit, and the warnings window, saved as
// screenshots in the test output folder for review; the same in each shipped language.
#include "../tables/tables_fixture.h"

#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/results/frmResWarning.h"
#include "app/results/frmResult.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/base/text.h"
#include "platform/diagram/scene.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/scene_painter.h"
#include "platform/qt/units.h"
#include "tests/app/engine/design_plan.h"
#include "tests/app/results/feed_entry.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QString>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <tuple>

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

// Hybrid arrays: the pass table and its totals row show every model of a vessel whole at the table's
// face, one per line, however long the names (array 1 of three kinds, array 2 of two); a screenshot
// for review.
TEST_F(QtResultWindow, HybridModelsReadWholeAtTheTablesFace) {
    app::appWindow<app::frmMain>().show();
    result_test::enterAsUser(engine_test::brackishDesign());
    window().chkSystem[10].setChecked(true);
    platform::Grid& arrays = window().grdSSArray[1].grid();
    platform::Grid& kinds = window().grdSSHybrid[1].grid();
    const std::vector<std::vector<std::pair<const char*, int>>> vessels{
        {{"QV8040-LPA440", 2}, {"QV8040-SHR440", 2}, {"QV8040-HA", 2}},
        {{"QV8040-HA440", 3}, {"QV8040-HA", 3}}};
    kinds.setColumnCount(5);
    int col = 0;
    for (int a = 1; a <= 2; ++a) {
        const auto& vessel = vessels[static_cast<std::size_t>(a - 1)];
        arrays.setNumber(a, ARRAY_ROW_KINDS, static_cast<double>(vessel.size()));
        for (const auto& [model, elements] : vessel) {
            ++col;
            kinds.setText(col, ARRAY_ROW_MODEL, model);
            kinds.setNumber(col, ARRAY_ROW_VESSELS, arrays.numberOr(a, ARRAY_ROW_VESSELS, 0));
            kinds.setNumber(col, ARRAY_ROW_ELEMENTS, elements);
        }
    }
    window().cmdPJT_Click(1);
    veldra_test::settle();
    app::frmResult& result = app::appWindow<app::frmResult>();
    ASSERT_TRUE(result.visible());
    result.sstResult.userPickTab(0);
    result.cmdPass1_Click();
    veldra_test::settle();
    EXPECT_TRUE(save(result, "result_hybrid_models.png"));
    const platform::qt::FormWindow& shown = *qt->host().windowOf(result);
    EXPECT_EQ(veldra_test::describeCutTexts(veldra_test::cutCells(shown)), "");
    // No model cell is drawn in a face smaller than its table's.
    for (int t : {0, 1}) {
        auto* table = veldra_test::widgetOf<QTableView>(*qt, result.grdSSPassRes[t]);
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex model = table->model()->index(row, PASSRES_COL_MODEL - 1);
            EXPECT_FALSE(table->model()->data(model, Qt::FontRole).isValid()) << t << "/" << row;
            EXPECT_EQ(table->model()->data(model).toString().count(QLatin1Char('\n')),
                      t == 0 || row == 0 ? 2 : 1);
        }
    }
}

// The numbers of large and salty designs in wide units: every cell of every table the tables tab can
// show (each pass, each array, each ion unit), every figure of the data frames and every label of the
// diagram is readable whole at the window's default size. Screenshots of the pass view for review.
struct WideNumbers {
    const char* name;
    engine_test::DesignPlan plan;
    int flowUnit;     // design window's flow list: 0 m3/hr, 1 GPM, 2 GPD
    int pressureUnit; // 0 Kg/cm2, 1 Bar, 2 atm, 3 psig, 4 kPa
};

// 2,000 m3/h of feed is 8,805.92 gpm (0.22712 m3/h per gpm): 12,680,524.80 GPD.
engine_test::DesignPlan largePlant(engine_test::DesignPlan plan, int vessels) {
    plan.feedGpm = 8805.92;
    plan.passes[0].arrays[0].vessels = vessels;
    return plan;
}

// The two-pass reference without its options (their handlers re-balance the entered flows).
engine_test::DesignPlan twoPassPlant() {
    engine_test::DesignPlan plan = engine_test::twoPassDesign();
    plan.noPumpBeforePass2 = false;
    plan.splitGpm = 0;
    return plan;
}

engine_test::DesignPlan largeBrackishPlant() {
    engine_test::DesignPlan plan = largePlant(engine_test::brackishDesign(), 176);
    plan.passes[0].arrays[1].vessels = 88; // 22 times the reference's flow and vessels
    return plan;
}

// Seawater of 35,000 mg/L at 45 % recovery: the concentrate holds about 63,600 mg/L.
const WideNumbers kWideNumbers[] = {
    {"LargeBrackishPlantInGpdAndKpa", largeBrackishPlant(), 2, 4},
    {"LargeSeawaterPlantInGpdAndKpa", largePlant(engine_test::seawaterDesign(), 255), 2, 4},
    {"SeawaterInM3hAndKpa", engine_test::seawaterDesign(), 0, 4},
    {"TwoPassSeawaterInGpdAndPsi", twoPassPlant(), 2, 3},
};

class QtResultNumbers : public QtResultWindow, public ::testing::WithParamInterface<WideNumbers> {
protected:
    // What the user cannot read whole in the view shown now: cells, heads and captions cut in their
    // width (a line box taller than the design's label is the layout's matter), one line each.
    std::string cutNow(const std::string& view) {
        veldra_test::settle();
        const platform::qt::FormWindow& shown = *qt->host().windowOf(app::appWindow<app::frmResult>());
        std::vector<veldra_test::CutText> cut = veldra_test::cutCells(shown);
        for (const veldra_test::CutText& text : veldra_test::cutTexts(shown))
            if (!text.heightOnly) cut.push_back(text);
        return cut.empty() ? "" : view + ":\n" + veldra_test::describeCutTexts(cut);
    }
    // What the diagram does not show whole: a label narrower than its caption in its font, or a figure
    // of the tip-box table that stands out of its box (into the next column's) or is not drawn where its
    // label stands, one line each.
    static std::string cutDiagram(const app::frmResult& result) {
        const platform::qt::Units units = platform::qt::Units::forScreen();
        std::string cut;
        for (const platform::forms::Control* item : platform::diagram::sceneItems(result.picMain)) {
            if (item->kind() != platform::forms::ControlKind::Label) continue;
            const auto& label = static_cast<const platform::forms::Label&>(*item);
            const int needed = platform::qt::labelCaptionSize(label).width();
            if (needed > units.px(label.width()))
                cut += label.displayName() + " \"" + label.caption() + "\" needs " + std::to_string(needed) +
                       " px, has " + std::to_string(units.px(label.width())) + "\n";
        }
        const auto& boxes = result.sapTipGPM;
        for (int n = 1; n <= boxes.ubound(); ++n) {
            if (!boxes.exists(n) || !boxes[n].visible()) continue;
            for (const auto* figures : {&result.lblTipGPM, &result.lblTipTDS, &result.lblTipPress}) {
                const platform::forms::Label& figure = (*figures)[n];
                if (figure.left() < boxes[n].left() ||
                    figure.left() + figure.width() > boxes[n].left() + boxes[n].width())
                    cut += figure.displayName() + " \"" + figure.caption() + "\" stands out of its box\n";
                if (!inked(result.picMain, figure))
                    cut += figure.displayName() + " \"" + figure.caption() + "\" is not drawn in its place\n";
            }
        }
        return cut;
    }
    // Whether the canvas shows dark (text) pixels where the label stands.
    static bool inked(const platform::forms::PictureBox& canvas, const platform::forms::Label& label) {
        const platform::qt::Units units = platform::qt::Units::forScreen();
        const QImage image =
            platform::qt::renderScene(canvas, label.left(), label.top(),
                                      QSize(units.px(label.width()), units.px(label.height())), units.dpi());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 96) return true;
        return false;
    }
};

TEST_P(QtResultNumbers, ShowsEveryNumberWhole) {
    const WideNumbers& design = GetParam();
    app::appWindow<app::frmMain>().show();
    // The plan is entered in the units it is written in (gpm, psi), then shown in the design's units, as a
    // user switches them.
    window().cboUnit[0].setListIndex(1);
    window().cboUnit[1].setListIndex(3);
    result_test::enterAsUser(design.plan);
    window().cboUnit[0].setListIndex(design.flowUnit);
    window().cboUnit[1].setListIndex(design.pressureUnit);
    window().cmdPJT_Click(1);
    app::frmResult& result = app::appWindow<app::frmResult>();
    ASSERT_TRUE(result.visible());
    result.sstResult.userPickTab(0);
    EXPECT_TRUE(save(result, (std::string("result_numbers_") + design.name + ".png").c_str()));

    // The diagram's tip boxes, before the tables: a flow in GPD runs to eight digits.
    std::string cut = cutDiagram(result);
    const int passes = static_cast<int>(design.plan.passes.size());
    for (int p = 1; p <= passes; ++p) {
        const std::string pass = "pass " + std::to_string(p);
        p == 1 ? result.cmdPass1_Click() : result.cmdPass2_Click();
        // The ion unit button cycles mg/L, CaCO3, meq/L and back.
        for (const char* unit : {"mg/l", "CaCO3", "meq/l"}) {
            cut += cutNow(pass + " ions in " + unit);
            result.cmdResScanUnit_Click();
        }
        const int arrays = static_cast<int>(design.plan.passes[static_cast<size_t>(p - 1)].arrays.size());
        for (int a = 1; a <= arrays; ++a) {
            p == 1 ? result.cmdArr1_Click(ELEMTAB_INDEX(1, a)) : result.cmdArr2_Click(ELEMTAB_INDEX(2, a));
            cut += cutNow(pass + " array " + std::to_string(a));
        }
    }
    EXPECT_EQ(cut, "");
}

INSTANTIATE_TEST_SUITE_P(WideUnits, QtResultNumbers, ::testing::ValuesIn(kWideNumbers),
                         [](const auto& param) { return std::string(param.param.name); });

// The result and warnings windows in each shipped language: every caption and head of the diagram tab
// and of each view of the tables tab (each pass and each array, with the ion and scaling tables beside
// them) at its whole width, for one and two passes (a line box taller than the design's label is the
// layout's matter); screenshots for review, where missing glyphs would show as boxes.
struct LanguageDesign {
    const char* name;
    engine_test::DesignPlan plan;
};

// Half the vessels of the reference: every element runs at twice its flux, so warnings are raised.
engine_test::DesignPlan overloadedPlant() {
    engine_test::DesignPlan plan = engine_test::brackishDesign();
    plan.passes[0].arrays = {{"QV8040-HA", 4, 6}, {"QV8040-HA", 2, 6}};
    return plan;
}

const LanguageDesign kLanguageDesigns[] = {{"OnePass", overloadedPlant()}, {"TwoPasses", twoPassPlant()}};

class QtResultLanguage : public QtResultWindow,
                         public ::testing::WithParamInterface<std::tuple<const char*, LanguageDesign>> {
protected:
    void SetUp() override {
        QtResultWindow::SetUp();
        gstrLanguage = std::get<0>(GetParam());
    }
    platform::qt::FormWindow* view(const platform::forms::Form& form) { return qt->host().windowOf(form); }
    std::string narrowTexts(const platform::forms::Form& form, const std::string& where) {
        veldra_test::settle();
        std::vector<veldra_test::CutText> cut = veldra_test::cutTexts(*view(form));
        std::erase_if(cut, [](const veldra_test::CutText& c) { return c.heightOnly; });
        return cut.empty() ? "" : where + ":\n" + veldra_test::describeCutTexts(cut);
    }
};

TEST_P(QtResultLanguage, LabelsTheResultAndWarningsWindowsReadably) {
    const std::string language = std::get<0>(GetParam());
    const LanguageDesign& design = std::get<1>(GetParam());
    const std::string shot = language + "_" + design.name;
    app::appWindow<app::frmMain>().show();
    result_test::enterAsUser(design.plan);
    window().cmdPJT_Click(1);
    veldra_test::settle();
    app::frmResult& result = app::appWindow<app::frmResult>();
    ASSERT_TRUE(result.visible());
    const std::string file = gstrLangFolder + language + ".ini";
    EXPECT_EQ(result.cmdRES[1].caption(),
              gLanguage::mPadCaption(gIni::mReadIni("RESULT SCAN", "RB01", file)));
    EXPECT_EQ(platform::countDoubleWidth(result.cmdRES[1].caption()) > 0, language != "English");

    EXPECT_TRUE(save(result, ("result_diagram_" + shot + ".png").c_str()));
    std::string cut = narrowTexts(result, "diagram");
    result.sstResult.userPickTab(0);
    const int passes = static_cast<int>(design.plan.passes.size());
    for (int p = 1; p <= passes; ++p) {
        const std::string pass = "pass " + std::to_string(p);
        p == 1 ? result.cmdPass1_Click() : result.cmdPass2_Click();
        EXPECT_TRUE(save(result, ("result_pass" + std::to_string(p) + "_" + shot + ".png").c_str()));
        cut += narrowTexts(result, pass);
        const int arrays = static_cast<int>(design.plan.passes[static_cast<size_t>(p - 1)].arrays.size());
        for (int a = 1; a <= arrays; ++a) {
            p == 1 ? result.cmdArr1_Click(ELEMTAB_INDEX(1, a)) : result.cmdArr2_Click(ELEMTAB_INDEX(2, a));
            if (a == 1) {
                EXPECT_TRUE(save(result, ("result_array_" + pass.substr(5) + "_" + shot + ".png").c_str()));
            }
            cut += narrowTexts(result, pass + " array " + std::to_string(a));
        }
    }
    EXPECT_EQ(cut, "");

    std::string warnings = "not shown";
    QTimer::singleShot(300, [&] {
        app::frmResWarning& box = app::appWindow<app::frmResWarning>();
        EXPECT_TRUE(save(box, ("result_warnings_" + shot + ".png").c_str()));
        warnings = narrowTexts(box, "warnings");
        box.cmdOK_Click();
    });
    result.cmdErrWarn_Click();
    EXPECT_EQ(warnings, "");
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, QtResultLanguage,
                         ::testing::Combine(::testing::Values("English", "Korean", "Chinese", "Japanese"),
                                            ::testing::ValuesIn(kLanguageDesigns)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param)) + std::get<1>(param.param).name;
                         });

} // namespace
} // namespace tables_test
