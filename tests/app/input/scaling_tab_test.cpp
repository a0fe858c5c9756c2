// The Scaling tab: the Calculation with softening, pH adjustment and dosing, the Reset, the options with
// their frames, the chemical list, the value boxes and the failures the commands report; and a new user's
// road from a typed analysis to the scaling table.
#include "design_fixture.h"

#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/gCalcIon_scale.h"
#include "app/chemistry/ion_column.h"
#include "app/projectfile/gFileHandle.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

#include <array>

namespace input_test {
namespace {

// A brackish well water (mg/L as ion), for feed 1.
const std::vector<std::pair<int, std::string>> kBrackish = {
    {ION_NA, "460"}, {ION_K, "12"},    {ION_CA, "110"},   {ION_MG, "35"},
    {ION_CL, "620"}, {ION_SO4, "280"}, {ION_HCO3, "290"}, {ION_SIO2, "22"}};

class ScalingTab : public DesignTest {
protected:
    void toScalingTab() {
        typeAnalysis(kBrackish);
        w().sstIF.userPickTab(1);
        ASSERT_EQ(w().sstIF.tab(), 1);
    }
    platform::Grid& scale() { return w().grdSSScale.grid(); }
    using Column = std::array<double, SCALE_ROWS + 1>;
    Column column(int col) {
        Column values{};
        for (int row = 1; row <= SCALE_ROWS; ++row)
            values[row] = chem::keptNumber(scale(), col, row).value_or(-999);
        return values;
    }
    void expectColumn(int col, const Column& expected, const char* what) {
        for (int row = 1; row <= SCALE_ROWS; ++row)
            EXPECT_EQ(chem::keptNumber(scale(), col, row).value_or(-999), expected[row])
                << what << " row " << row;
    }
    double tagOf(const Control& box) { return platform::toNumber(box.tag()).value_or(-1); }
    double number(const TextBox& box) { return platform::toNumber(box.text()).value_or(-1); }
};

TEST_F(ScalingTab, OptionsShowTheirFramesAndPhAdjustmentOpensTheTargetCell) {
    toScalingTab();
    for (int k = 0; k <= 2; ++k) {
        w().chkScale[k].userClick();
        EXPECT_TRUE(w().framScale[k].visible()) << k;
    }
    EXPECT_FALSE(scale().isLocked(SCALE_COL_ADJUSTED, SCALE_ROW_PH));
    EXPECT_EQ(scale().backColor(SCALE_COL_ADJUSTED, SCALE_ROW_PH), COLOR_OPEN);
    w().txtChemDoRate.setText("12.00");
    w().chkScale[2].userClick();
    EXPECT_FALSE(w().framScale[2].visible());
    EXPECT_EQ(w().txtChemDoRate.text(), "0");
    w().chkScale[1].userClick();
    EXPECT_TRUE(scale().isLocked(SCALE_COL_ADJUSTED, SCALE_ROW_PH));
    EXPECT_EQ(scale().backColor(SCALE_COL_ADJUSTED, SCALE_ROW_PH), COLOR_LOCKED);
}

// The antiscalant's maker and model take 13 characters, the system recovery and temperature 6 ("###.00");
// typing or pasting more keeps the first ones.
TEST_F(ScalingTab, TypingStopsAtTheLengthOfEachBox) {
    toScalingTab();
    w().chkScale[2].userClick();
    struct Case {
        TextBox& box;
        int tab;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {w().txtManuF, 1, "Antiscalant Maker", "Antiscalant M"},
        {w().txtModel, 1, "AS-1000 Plus", "AS-1000 Plus"},
        {w().txtModel, 1, "\xED\x8C\x8C\xEC\x9D\xBC-AS-200 Liquid", "\xED\x8C\x8C\xEC\x9D\xBC-AS-200 Liq"},
        {w().txtSysRecv, 1, "75.1234", "75.123"},
        {w().txtSysTemp, 2, "25.5", "25.5"},
        {w().txtSysTemp, 2, "100.125", "100.12"},
    };
    for (const Case& c : cases) {
        w().sstIF.userPickTab(c.tab);
        c.box.userType(c.typed);
        EXPECT_EQ(c.box.text(), c.kept) << c.box.displayName();
    }
}

// The recovery box sets pass 1's recovery and takes only what the pass table's cell takes: 0 % and 100 %
// are refused when the entry is finished, with the range message, and the box and the table keep the
// recovery they had.
TEST_F(ScalingTab, TheRecoveryBoxRefusesWhatThePassTableRefuses) {
    toScalingTab();
    const platform::Grid& pass = w().grdSSPass.grid();
    const std::string feed = pass.text(PASS_COL_INTERNAL(1), PASS_ROW_FEED);
    for (const char* typed : {"100", "0"}) {
        SCOPED_TRACE(typed);
        const std::size_t said = messages().size();
        w().txtSysRecv.userType(typed);
        bool cancel = false;
        w().txtSysRecv_Validate(cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(messages().size(), said + 1);
        EXPECT_EQ(lastMessage(), message("G", 2, "0.01", "99.99"));
        EXPECT_EQ(w().txtSysRecv.text(), "75.00");
        EXPECT_EQ(pass.text(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY), "75");
        EXPECT_EQ(pass.text(PASS_COL_INTERNAL(1), PASS_ROW_FEED), feed);
    }
}

TEST_F(ScalingTab, ChoosingAChemicalSetsOnlyItsConcentration) {
    toScalingTab();
    w().chkScale[1].userClick();
    const Column adjusted = column(SCALE_COL_ADJUSTED);
    w().cboDoChem.userPick(1);
    EXPECT_EQ(w().txtChemConce.text(), "37.00");
    w().cboDoChem.userPick(2);
    EXPECT_EQ(w().txtChemConce.text(), "100.00");
    w().cboDoChem.userPick(0);
    EXPECT_EQ(w().txtChemConce.text(), "98.00");
    expectColumn(SCALE_COL_ADJUSTED, adjusted, "no recalculation");
}

TEST_F(ScalingTab, ResetTakesTheSystemsValuesAndUnchecksSofteningAndPhAdjustment) {
    toScalingTab();
    w().txtSysRecv.setText("60");
    w().txtScTemp.setText("31");
    w().txtScTemp.setTag("31");
    scale().setNumber(SCALE_COL_RAW, SCALE_ROW_PH, 7.8);
    scale().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, 6.5);
    for (int k = 0; k <= 2; ++k)
        w().chkScale[k].userClick();
    w().txtCaLeakage.setText("2");
    w().txtDoRate.setText("3.00");
    w().cboDoChem.userPick(2);

    w().cmdScale[0].userClick();
    EXPECT_EQ(w().txtSysRecv.text(), "75.00"); // pass 1's recovery, in the box's own form
    EXPECT_EQ(w().txtScTemp.text(), "25");     // the system temperature
    EXPECT_EQ(w().txtScTemp.tag(), "25");
    EXPECT_EQ(scale().number(SCALE_COL_ADJUSTED, SCALE_ROW_PH), 7.8);
    EXPECT_FALSE(w().chkScale[0].isChecked());
    EXPECT_FALSE(w().chkScale[1].isChecked());
    EXPECT_FALSE(w().framScale[1].visible());
    EXPECT_EQ(w().txtCaLeakage.text(), "0.1");
    EXPECT_EQ(w().txtMgLeakage.text(), "0");
    EXPECT_EQ(w().txtChemDoRate.text(), "0.00");
    EXPECT_EQ(w().cboDoChem.listIndex(), 0);
    EXPECT_EQ(w().txtChemConce.text(), "98.00");
    // The antiscalant keeps its state.
    EXPECT_TRUE(w().chkScale[2].isChecked());
    EXPECT_EQ(w().txtDoRate.text(), "3.00");
}

TEST_F(ScalingTab, AnEmptyTemperatureTagCalculatesAtZeroCelsius) {
    toScalingTab();
    w().txtScTemp.setTag("");
    w().cmdScale[1].userClick();
    const Column concentrate = column(SCALE_COL_CONC);
    const double recovery = number(w().txtSysRecv) / 100.0;
    gCalcIon::Pretreatment raw;
    raw.pH = number(w().txtFeedpH[0]);
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(0.0, 273.15, recovery, raw));
    expectColumn(SCALE_COL_CONC, concentrate, "0 deg C, 273.15 K");
    EXPECT_TRUE(services.messageBoxes.shown().empty());
}

TEST_F(ScalingTab, CausticSodaIsDosedAsSodium) {
    toScalingTab();
    w().chkScale[1].userClick();
    w().cboDoChem.userPick(2); // NaOH, 100 %
    typeCell(w().grdSSScale, SCALE_COL_ADJUSTED, SCALE_ROW_PH, "8.5");
    const Column before = column(SCALE_COL_CONC);
    w().cmdScale[1].userClick();
    const auto& total = w().grdSSIons[0].grid();
    chem::ChemDose dose;
    ASSERT_TRUE(chem::chemDose(chem::keptNumber(scale(), SCALE_COL_RAW, SCALE_ROW_IONIC).value_or(0), 7.0,
                               8.5, tagOf(w().txtScTemp) + 273.15,
                               chem::keptNumber(total, IONS_COL_MGL, ION_HCO3).value_or(0),
                               chem::keptNumber(total, IONS_COL_MGL, ION_CO3).value_or(0), 1.0, 0.0, dose));
    EXPECT_GT(dose.naoh, 0.0);
    EXPECT_EQ(w().txtChemDoRate.text(), platform::formatNumber(dose.naoh, "##0.00"));
    EXPECT_EQ(scale().number(SCALE_COL_ADJUSTED, SCALE_ROW_PH), 8.5);
    // Raising the pH with caustic raises the concentrate's LSI.
    EXPECT_GT(column(SCALE_COL_CONC)[SCALE_ROW_LSI], before[SCALE_ROW_LSI]);
}

TEST_F(ScalingTab, TheDoseIsTheChemicalThatMovesThePhAndSaysWhichItIs) {
    // Sulfuric acid chosen for a feed at pH 7: a target of 8.5 doses caustic, as sodium, and 6.5 the acid,
    // as sulfate; each dose above zero and named beside its box. A case put back names its own.
    toScalingTab();
    w().chkScale[1].userClick();
    w().cboDoChem.userPick(0); // H2SO4, 98 %
    const struct {
        const char* target;
        const char* named;
        int ion;
    } steps[] = {{"8.5", "mg/L NaOH", ION_NA}, {"6.5", "mg/L H2SO4", ION_SO4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.target);
        typeCell(w().grdSSScale, SCALE_COL_ADJUSTED, SCALE_ROW_PH, step.target);
        w().cmdScale[1].userClick();
        EXPECT_GT(number(w().txtChemDoRate), 0.0);
        EXPECT_EQ(w().lblChemDosed.caption(), step.named);
        EXPECT_EQ(w().cboDoChem.text(), "H2SO4");
        // The concentrate at the recovery holds the dose as the ion it brings; the other keeps the feed's
        // (an acid dose is never negative, taking sulfate out).
        const auto& total = w().grdSSIons[0].grid();
        const double factor = 1.0 / (1.0 - number(w().txtSysRecv) / 100.0);
        for (int ion : {ION_NA, ION_SO4}) {
            const double fed = chem::keptNumber(total, IONS_COL_MGL, ion).value_or(0) * factor;
            const double concentrate = chem::keptNumber(total, 6, ion).value_or(0);
            if (ion == step.ion)
                EXPECT_GT(concentrate, fed + 1.0) << ion;
            else
                EXPECT_NEAR(concentrate, fed, 1e-9 * fed) << ion;
        }
    }
    gFileHandle::mFormToCase(1);
    typeCell(w().grdSSScale, SCALE_COL_ADJUSTED, SCALE_ROW_PH, "8.5");
    w().cmdScale[1].userClick();
    ASSERT_EQ(w().lblChemDosed.caption(), "mg/L NaOH");
    gFileHandle::mCaseToForm(1);
    EXPECT_EQ(w().lblChemDosed.caption(), "mg/L H2SO4");
}

TEST_F(ScalingTab, FailuresOfTheCalculationAreToldByNumberButATextInABoxIsSilent) {
    toScalingTab();
    const std::size_t before = services.messageBoxes.shown().size();
    w().txtSysRecv.setText("high");
    w().cmdScale[1].userClick();
    EXPECT_EQ(services.messageBoxes.shown().size(), before);

    w().txtSysRecv.setText("75");
    w().chkScale[1].userClick();
    w().txtChemConce.setText("0");
    w().cmdScale[1].userClick();
    ASSERT_EQ(services.messageBoxes.shown().size(), before + 1);
    EXPECT_EQ(lastMessage(), "Error # 11 Division by zero");
}

TEST_F(ScalingTab, TheScalingTemperatureReachesEveryTemperatureBoxAndRecalculates) {
    toScalingTab();
    const Column concentrate = column(SCALE_COL_CONC);
    ASSERT_TRUE(enter(w().txtScTemp, "35"));
    for (TextBox* box : {&w().txtSysTemp, &w().txtTemp[0], &w().txtTemp[1], &w().txtTemp[2]}) {
        EXPECT_EQ(box->text(), "35.00") << box->displayName();
        EXPECT_EQ(box->tag(), "35") << box->displayName();
    }
    EXPECT_NE(column(SCALE_COL_CONC)[SCALE_ROW_LSI], concentrate[SCALE_ROW_LSI]);
    EXPECT_FALSE(enter(w().txtScTemp, "1000"));
    EXPECT_EQ(w().txtSysTemp.text(), "35.00");
}

// A new user's road: an analysis typed into feed 1, balanced, the flow unit switched, the Scaling tab with
// acid pH adjustment to 7.0 and antiscalant, and Calculation.
TEST_F(ScalingTab, ANewUsersAnalysisGivesTheScalingTableOfTheChemistry) {
    typeAnalysis(kBrackish);
    ASSERT_TRUE(enter(w().txtFeedpH[1], "7.6"));
    w().cmdFeed[3].userClick(); // Adjust NaCl
    EXPECT_LT(std::abs(number(w().txtExtraIon[1])), 0.02);
    w().cboUnit[0].userPick(1); // GPM
    EXPECT_EQ(w().txtGPM[1].text(), "30.00");

    w().sstIF.userPickTab(1);
    ASSERT_EQ(w().sstIF.tab(), 1);
    w().chkScale[1].userClick();
    typeCell(w().grdSSScale, SCALE_COL_ADJUSTED, SCALE_ROW_PH, "7.0");
    w().chkScale[2].userClick();
    ASSERT_TRUE(enter(w().txtDoRate, "3"));
    w().cmdScale[1].userClick();
    EXPECT_TRUE(services.messageBoxes.shown().empty()) << lastMessage();
    const Column adjusted = column(SCALE_COL_ADJUSTED);
    const Column concentrate = column(SCALE_COL_CONC);
    const std::string doseText = w().txtChemDoRate.text();

    // The same water through the chemistry procedures: sulfuric acid at 98 % from pH 7.6 to 7.0 at 25 C
    // and 75 % recovery.
    const auto& total = w().grdSSIons[0].grid();
    const double tC = tagOf(w().txtScTemp), tK = tC + 273.15, recovery = 0.75;
    ASSERT_EQ(tC, 25.0);
    double h2so4 = 0, hcl = 0, naoh = 0, hco3 = 0, co3 = 0, co2 = 0;
    ASSERT_TRUE(gCalcIon::mCalcChemDose(chem::keptNumber(scale(), SCALE_COL_RAW, SCALE_ROW_IONIC).value_or(0),
                                        7.6, 7.0, tK,
                                        chem::keptNumber(total, IONS_COL_MGL, ION_HCO3).value_or(0),
                                        chem::keptNumber(total, IONS_COL_MGL, ION_CO3).value_or(0), 0.98, 0.0,
                                        h2so4, hcl, naoh, hco3, co3, co2));
    const double sulfate = chem::doseIonIncrement(chem::DoseChemical::H2so4, h2so4, 0.98);
    gCalcIon::Pretreatment water;
    water.pH = 7.0;
    water.doseMgL = sulfate;
    water.doseRow = ION_SO4;
    ASSERT_TRUE(gCalcIon::mCalcScaleAdjFeed(tC, tK, water));
    ASSERT_TRUE(gCalcIon::mCalcScaleConc(tC, tK, recovery, water));
    expectColumn(SCALE_COL_ADJUSTED, adjusted, "adjusted feed");
    expectColumn(SCALE_COL_CONC, concentrate, "concentrate");
    EXPECT_EQ(doseText, platform::formatNumber(h2so4, "##0.00"));

    // And what an engineer expects of acid: a lower LSI, more CO2, and the sulfate it brings.
    const Column raw = column(SCALE_COL_RAW);
    EXPECT_EQ(adjusted[SCALE_ROW_PH], 7.0);
    EXPECT_LT(adjusted[SCALE_ROW_LSI], raw[SCALE_ROW_LSI]);
    EXPECT_GT(adjusted[SCALE_ROW_CO2], raw[SCALE_ROW_CO2]);
    EXPECT_GT(adjusted[SCALE_ROW_CASO4], raw[SCALE_ROW_CASO4]);
    EXPECT_GT(concentrate[SCALE_ROW_TDS], adjusted[SCALE_ROW_TDS] * 3.5); // four times less the permeate
}

} // namespace
} // namespace input_test
