// The Scaling tab: the Calculation of the adjusted feed and the concentrate after softening, pH adjustment
// and dosing, the Reset to the system's values, the option boxes with their frames, the chemical list and
// the tab's value boxes. The raw-feed column is filled when the user turns to this tab.
#include "app/input/frmSubMain.h"

#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/gCalcIon_scale.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/gUnit.h"
#include "app/input/feed_totals.h"
#include "app/input/feed_values.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "app/tables/init_support.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

#include <algorithm>
#include <stdexcept>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

// A failure of the Calculation or the Reset, numbered as the user is told of it.
class ScaleError : public std::runtime_error {
public:
    ScaleError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

constexpr int kDivisionByZero = 11;
constexpr int kInvalidArgument = 5;

// A cell the calculation reads, with the full value kept behind its shown decimals: a cell that holds
// no number is a type mismatch.
double requireCell(const GridControl& table, int col, int row) {
    const auto value = chem::keptNumber(table.grid(), col, row);
    if (!value)
        throw feedvalues::TypeMismatch(table.displayName() + " (" + std::to_string(col) + ", " +
                                       std::to_string(row) + ")");
    return *value;
}

// The Calculation and the Reset end at their first failure, keeping what they wrote: a box that holds no
// number ends them silently, any other failure is told as "Error # n description".
template <class Run> void trapScaleErrors(Run&& run) {
    try {
        run();
    } catch (const feedvalues::TypeMismatch&) {
    } catch (const ScaleError& e) {
        msgBox("Error # " + std::to_string(e.number()) + " " + e.what());
    } catch (const std::exception& e) {
        msgBox("Error # " + std::to_string(kInvalidArgument) + " " + e.what());
    }
}

void validateBox(TextBox& box, double minimum, double maximum, const char* pattern, bool& cancel) {
    double value = 0.0;
    if (gUnit::mCheckNumText(box, minimum, maximum, value))
        box.setText(platform::formatNumber(value, pattern));
    else
        cancel = true;
}

void calculate(frmSubMain& w) {
    const double tC = feedvalues::requireTag(w.txtScTemp);
    const double tK = tC + 273.15;
    const double recovery = feedvalues::requireNumber(w.txtSysRecv) / 100.0;
    gCalcIon::Pretreatment water;
    water.pH = feedvalues::requireNumber(w.txtFeedpH[0]);

    if (w.chkScale[0].isChecked()) {
        water.softened = true;
        gCalcIon::mCalcSoftener(feedvalues::requireNumber(w.txtCaLeakage),
                                feedvalues::requireNumber(w.txtMgLeakage), water.naMgL, water.caMgL,
                                water.mgMgL);
    }

    const bool adjust = w.chkScale[1].isChecked();
    double fraction = 0.0;
    chem::ChemDose doses;
    if (adjust) {
        const double co3 = requireCell(w.grdSSIons[0], IONS_COL_MGL, ION_CO3);
        double hco3 = requireCell(w.grdSSIons[0], IONS_COL_MGL, ION_HCO3);
        if (hco3 == 0.0) hco3 = 0.001;
        const double ionic = requireCell(w.grdSSScale, SCALE_COL_RAW, SCALE_ROW_IONIC);
        const double target = requireCell(w.grdSSScale, SCALE_COL_ADJUSTED, SCALE_ROW_PH);
        fraction = feedvalues::requireNumber(w.txtChemConce) / 100.0;
        if (fraction == 0.0) throw ScaleError(kDivisionByZero, "Division by zero");
        // The feed's boron turns to borate as the pH rises, which takes base (and gives it back as the pH
        // falls); a feed without boron doses as the carbonate alone asks.
        const double boron = chem::keptNumber(w.grdSSIons[0].grid(), IONS_COL_MGL, ION_B).value_or(0.0);
        if (!chem::chemDose(ionic, water.pH, target, tK, hco3, co3, fraction, boron, doses))
            throw ScaleError(kInvalidArgument, "Invalid procedure call or argument");
        water.pH = target;
    }

    w.cboCalOpt.setListIndex(0);
    // The chemical's dose (mg/L of the product) and the ion it puts into the water: sulfate, chloride or
    // sodium. The chemical is the one that moves the feed's pH towards the target: caustic to raise it,
    // acid to lower it, whichever was chosen. What is left below zero is nothing to dose: a dose never
    // takes an ion out of the water.
    double dose = 0.0;
    const int chemical = gCalcIon::mPretreatChemical();
    if (adjust && chemical >= 0 && chemical <= 2) {
        const auto kind = static_cast<chem::DoseChemical>(chemical);
        dose = std::max(chem::doseOf(doses, kind), 0.0);
        water.doseRow = chem::doseIonRow(kind);
        water.doseMgL = chem::doseIonIncrement(kind, dose, fraction);
    }
    // The concentrate is the adjusted water concentrated at the recovery.
    gCalcIon::mCalcScaleAdjFeed(tC, tK, water);
    gCalcIon::mCalcScaleConc(tC, tK, recovery, water);
    if (!adjust) return;
    w.pretreatDose.show(dose);
    w.showDosedChemical();
}

void reset(frmSubMain& w) {
    const double recoveryPct = requireCell(w.grdSSPass, PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY);
    w.txtSysRecv.setText(platform::formatNumber(recoveryPct, "###.00"));
    w.txtScTemp.setText(platform::numberText(feedvalues::requireNumber(w.txtSysTemp)));
    w.txtScTemp.setTag(platform::numberText(feedvalues::requireTag(w.txtSysTemp)));
    w.txtScTemp.setTipText(w.txtSysTemp.tipText());
    const double pH = requireCell(w.grdSSScale, SCALE_COL_RAW, SCALE_ROW_PH);
    w.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, SCALE_ROW_PH, pH);
    const double tC = feedvalues::requireTag(w.txtScTemp);
    const double tK = tC + 273.15;
    const double recovery = feedvalues::requireNumber(w.txtSysRecv) / 100.0;
    w.chkScale[0].setChecked(false);
    w.txtCaLeakage.setText("0.1");
    w.txtMgLeakage.setText("0");
    w.chkScale[1].setChecked(false);
    w.pretreatDose.show(0.0);
    w.cboCalOpt.setListIndex(0);
    w.cboDoChem.setListIndex(0);
    gCalcIon::Pretreatment raw;
    raw.pH = pH;
    gCalcIon::mCalcScaleAdjFeed(tC, tK, raw);
    gCalcIon::mCalcScaleConc(tC, tK, recovery, raw);
    w.showDosedChemical();
}

} // namespace

void frmSubMain::cmdScale_Click(int index) {
    if (index == 1) trapScaleErrors([this] { calculate(*this); });
    if (index == 0) trapScaleErrors([this] { reset(*this); });
}

void frmSubMain::grdSSScale_EditChange(int, int) {
    // The target pH, open only while pH adjustment is on, waits for the next Calculation.
    if (!chkScale[1].isChecked()) cmdScale_Click(1);
}

void frmSubMain::chkScale_Click(int index) {
    const bool on = chkScale[index].isChecked();
    if (index == 1) {
        platform::Grid& scale = grdSSScale.grid();
        gInit::detail::setOpen(scale, SCALE_COL_ADJUSTED, SCALE_ROW_PH, on);
        grdSSScale.refreshView();
        gDrow::mRefreshSketch();
    }
    if (!on) txtChemDoRate.setText("0");
    framScale[index].setVisible(on);
}

void frmSubMain::cboDoChem_Click() {
    const std::string& chemical = cboDoChem.text();
    if (chemical == "H2SO4") txtChemConce.setText("98.00");
    if (chemical == "HCl") txtChemConce.setText("37.00");
    if (chemical == "NaOH") txtChemConce.setText("100.00");
}

void frmSubMain::showDosedChemical() {
    const int chemical = gCalcIon::mPretreatChemical();
    lblChemDosed.setCaption(chemical >= 0 && chemical < cboDoChem.listCount()
                                ? "mg/L " + cboDoChem.list(chemical)
                                : std::string("mg/L"));
}

void frmSubMain::cboCalOpt_Click() {
    txtSysRecvView.setVisible(false);
}

// ---- Value boxes --------------------------------------------------------------------------------------

void frmSubMain::txtCaLeakage_GotFocus() {
    feedvalues::selectEntry(txtCaLeakage);
}

void frmSubMain::txtCaLeakage_Validate(bool& cancel) {
    validateBox(txtCaLeakage, 0, 100, "#0.00", cancel);
}

void frmSubMain::txtCaLeakage_LostFocus() {
    bool cancel = false;
    txtCaLeakage_Validate(cancel);
}

void frmSubMain::txtMgLeakage_Validate(bool& cancel) {
    validateBox(txtMgLeakage, 0, 100, "#0.00", cancel);
}

void frmSubMain::txtMgLeakage_LostFocus() {
    bool cancel = false;
    txtMgLeakage_Validate(cancel);
}

void frmSubMain::txtChemConce_Validate(bool& cancel) {
    validateBox(txtChemConce, 0, 100, "##.00", cancel);
}

void frmSubMain::txtChemConce_LostFocus() {
    bool cancel = false;
    txtChemConce_Validate(cancel);
}

void frmSubMain::txtDoRate_Validate(bool& cancel) {
    validateBox(txtDoRate, 0, 100, "##.00", cancel);
}

void frmSubMain::txtDoRate_LostFocus() {
    bool cancel = false;
    txtDoRate_Validate(cancel);
}

// The dose box is computed and locked: nothing to check.
void frmSubMain::txtChemDoRate_Validate(bool&) {}

void frmSubMain::txtChemDoRate_LostFocus() {}

void frmSubMain::txtScTemp_Validate(bool& cancel) {
    double shown = 0.0;
    if (!gUnit::mCheckNumText(txtScTemp, 0, 999.99, shown)) {
        cancel = true;
        return;
    }
    txtScTemp.setText(platform::formatNumber(shown, "###.00"));
    gInit::detail::setInternal(txtScTemp, feedtotals::toCelsius(*this, shown), "C = ");
    feedtotals::copyTemperature(txtScTemp, txtSysTemp);
    for (int f = 0; f <= 2; ++f)
        feedtotals::copyTemperature(txtScTemp, txtTemp[f]);
    cmdScale_Click(1);
}

void frmSubMain::txtScTemp_LostFocus() {
    bool cancel = false;
    txtScTemp_Validate(cancel);
}

} // namespace app
