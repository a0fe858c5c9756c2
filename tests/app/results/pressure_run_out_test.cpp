// A pass whose feed pressure does not carry its concentrate to its end: the run says so as an error of
// that pass (counted, listed by itself, in the report), and the figures show the pressures as computed.
#include "tests/app/results/result_fixture.h"

#include "app/report/frmReport.h"
#include "app/results/frmResWarning.h"
#include "app/results/result_figures.h"
#include "platform/forms/form_host.h"
#include "platform/printdoc/document.h"

#include <vector>

namespace result_test {
namespace {

using engine_test::ArrayPlan;
using engine_test::PassPlan;
namespace figures = gDisplay::figures;

// Well water of 2,000 mg/L: 280 gpm of pass-1 permeate after a 30 gpm split, at 75 % in 6/4/3/2 vessels of
// six QV8040-HA, and a second pass of six QV8040-LPA per vessel. At a low pass-2 recovery its feed flow
// takes most of the little feed pressure it needs in pressure drops.
DesignPlan wellWaterPlant(const std::vector<int>& pass2Vessels, double pass2RecoveryPct) {
    DesignPlan d;
    d.feedGpm = 310.0 / 0.75;
    d.feedTds = 2000;
    PassPlan first{75, {}};
    for (int vessels : {6, 4, 3, 2})
        first.arrays.push_back(ArrayPlan{"QV8040-HA", vessels, 6});
    PassPlan second{pass2RecoveryPct, {}};
    for (int vessels : pass2Vessels)
        second.arrays.push_back(ArrayPlan{"QV8040-LPA", vessels, 6});
    d.passes = {first, second};
    d.splitGpm = 30;
    return d;
}

std::string paragraphs(const platform::printdoc::Document& doc) {
    std::string all;
    for (const auto& block : doc.blocks())
        if (const auto* p = std::get_if<platform::printdoc::ParagraphBlock>(&block)) all += p->text + "\n";
    return all;
}

class PressureRunOut : public ResultTest {
protected:
    // Presses Result on the plant; the lines of the errors box of the warnings window, which opens by
    // itself.
    std::vector<std::string> pressListingErrors(const DesignPlan& plant) {
        std::vector<std::string> listed;
        services.formHost.queueModal([&](platform::forms::Form& form) {
            EXPECT_EQ(form.name(), "frmResWarning");
            auto& list = static_cast<app::frmResWarning&>(form);
            for (int n = 1; n <= list.lblSMsg.ubound(); ++n)
                if (list.lblSMsg[n].top() < list.sapMsgBox[1].top())
                    listed.push_back(list.lblSMsg[n].caption());
            list.cmdOK_Click();
        });
        press(plant);
        EXPECT_EQ(services.formHost.pendingScripts(), 0u);
        return listed;
    }
};

// Pass 2 in 4/3 vessels at 30 % and in 4/3/2/1 vessels at 78 %. With the concentrate pressure floored at
// zero the 4/3 plant showed its last two elements fed at -2.15 and -4.69 psig (after the pass's TDS term),
// a pressure drop of 0.00 at 65 gpm in the last one, a pass-2 concentrate of -4.69 psig, and
// "0 Errors / 0 Warnings".
TEST_F(PressureRunOut, IsAnErrorOfItsPassAndItsPressuresShowAsComputed) {
    const struct {
        std::vector<int> vessels;
        double recoveryPct;
    } plants[] = {{{4, 3}, 30}, {{4, 3, 2, 1}, 78}};
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.recoveryPct);
        const std::vector<std::string> listed =
            pressListingErrors(wellWaterPlant(plant.vessels, plant.recoveryPct));
        EXPECT_TRUE(raised(MSG_ROW_PRESSURE_ERROR(2)));
        for (int row : {MSG_ROW_ERROR(1), MSG_ROW_ERROR(2), MSG_ROW_PRESSURE_ERROR(1)})
            EXPECT_FALSE(raised(row)) << row;
        EXPECT_EQ(result().cmdErrWarn.caption(), "1 Errors  /  0 Warnings");
        const std::string line =
            "Error! The feed pressure does not carry the concentrate to the end of Pass2";
        EXPECT_EQ(listed, std::vector<std::string>{line});
        platform::printdoc::Document doc;
        doc.startDoc();
        app::appWindow<app::frmReport>().PrintScaleRecommendations(doc, true, 2);
        EXPECT_NE(paragraphs(doc).find("recommendations and Errors :\n" + line + "\n"), std::string::npos)
            << paragraphs(doc);

        // Element by element through pass 2: every element carries a flow and has a pressure drop, and
        // its concentrate, at its feed pressure less that drop, is the next element's feed.
        const int arrays = static_cast<int>(plant.vessels.size());
        figures::ElementFigures last, beforeLast;
        for (int a = 1; a <= arrays; ++a)
            for (int e = 1; e <= 6; ++e) {
                SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(e));
                const figures::ElementFigures f = figures::elementFigures(2, a, e);
                ASSERT_GT(f.feedGpm, 30.0);
                EXPECT_GT(f.dropPsi, 1.0);
                if (e > 1) {
                    EXPECT_DOUBLE_EQ(f.feedPsi, last.concentratePsi);
                }
                beforeLast = last;
                last = f;
            }
        // The last two elements are fed below zero and make no permeate: they carry the same flow, with
        // the same drop (to the four decimals the pressure cells keep).
        EXPECT_LT(beforeLast.feedPsi, 0.0);
        EXPECT_EQ(beforeLast.permeateGpm, 0.0);
        EXPECT_NEAR(last.dropPsi, beforeLast.dropPsi, 2e-4);
        EXPECT_LT(figures::passFigures(2).concentratePsi, -4.69 - last.dropPsi);
        EXPECT_DOUBLE_EQ(figures::passFigures(2).concentratePsi, last.concentratePsi);
        // The element table shows them so.
        result().cmdArr2_Click(ELEMTAB_INDEX(2, arrays));
        const platform::Grid& table = elementTable(2, arrays);
        EXPECT_EQ(table.displayText(7, ELEMTAB_ROW_DIFF_P), F(last.dropPsi));
        EXPECT_EQ(table.displayText(7, ELEMTAB_ROW_FEED_PRESS), F(last.feedPsi));
        EXPECT_NE(table.displayText(7, ELEMTAB_ROW_DIFF_P), "0.00");
    }

    // The same plant at a pass-2 recovery whose pressures stay above zero: no error, nothing opens.
    const std::size_t shownBefore = services.formHost.shown().size();
    press(wellWaterPlant({4, 3}, 85));
    for (std::size_t i = shownBefore; i < services.formHost.shown().size(); ++i)
        EXPECT_EQ(services.formHost.shown()[i].find("frmResWarning"), std::string::npos);
    for (int row : MSG_ERROR_ROWS)
        EXPECT_FALSE(raised(row)) << row;
    for (int a = 1; a <= 2; ++a)
        EXPECT_GT(figures::elementFigures(2, a, 6).concentratePsi, 0.0) << a;
}

} // namespace
} // namespace result_test
