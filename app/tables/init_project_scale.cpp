// The project header's and the Scaling tab's initial state.
#include "app/frame/frame_support.h"
#include "app/frame/gLanguage.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"

namespace gInit {

using namespace app::tables;
using platform::formatNumber;

void mInitProjectTab() {
    auto& w = detail::window();
    for (platform::forms::TextBox* box :
         {&w.txtPJTName, &w.txtPJTBy, &w.txtComp, &w.txtEMail, &w.txtHomePage, &w.txtCaseInfo})
        box->setText("");
    w.cboCase.setText("1");
    w.txtPJTVer.setText("1.0");
    w.txtPJTDate.setText(app::todayShortDate());
    // Each choice runs the unit-choice handler, which re-expresses the tables in the first units.
    for (int kind = 0; kind <= 3; ++kind)
        w.cboUnit[kind].setListIndex(0);
}

void mInitScaleTab() {
    auto& w = detail::window();
    w.cboCalOpt.clear();
    for (int n = 0; n <= 2; ++n)
        w.cboCalOpt.addItem(gLanguage::langText("SCALE", "CD0" + std::to_string(n)));
    w.cboCalOpt.setListIndex(0);
    w.cboDoChem.setListIndex(0);
    w.txtSysRecv.setText(formatNumber(75, "##.#0"));
    detail::setInternal(w.txtScTemp, 25, "C = ");
    w.txtScTemp.setText(formatNumber(25, "##.#0"));
    w.lblTemp[1].setCaption("C");
    w.txtCaLeakage.setText(formatNumber(0.1, "#.0"));
    w.txtMgLeakage.setText("0");
    w.txtChemConce.setText("98.00");
    w.txtChemDoRate.setText("0");
    w.txtManuF.setText("");
    w.txtModel.setText("");
    w.txtDoRate.setText("0");
    auto& scale = w.grdSSScale.grid();
    scale.setNumber(-1, -1, 0.0);
    scale.setBackColor(-1, -1, COLOR_LOCKED);
    // The dose is worked out by the scaling calculation, never typed: it looks as the other computed
    // boxes do.
    w.txtChemDoRate.setLocked(true);
    w.txtChemDoRate.setEnabled(false);
    for (int k = 0; k <= 2; ++k) {
        w.chkScale[k].setChecked(false);
        w.framScale[k].setVisible(false);
    }
}

} // namespace gInit
