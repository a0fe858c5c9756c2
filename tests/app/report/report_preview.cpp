// A development viewer, not a test: the main window with a reference design entered into the design
// window as a user enters it, ready for "Result" and then the result window's "Print" and the report
// window's commands. "one": the brackish design with pH adjustment and antiscalant; "two": the two-pass
// reference with a permeate split and a pass-2 recycle; "ion": the brackish design given ion by ion.
// The feed tab's own handlers are filled in elsewhere; here the feed is written as they would leave it.
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "platform/qt/qt_services.h"
#include "tests/app/engine/design_plan.h"
#include "tests/app/results/feed_entry.h"

#include <QApplication>

#include <filesystem>
#include <string>

using namespace engine_test;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::qt::QtServices services;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "veldra_report_preview";
    std::filesystem::create_directories(scratch);
    gIni::setSettingsFileForTests(scratch / "settings.ini");
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) return 1;
    gstrLangFile = gstrLangFolder + "English.ini";
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    ensure(w.chkSystem, 0, 10);

    const std::string which = argc > 1 ? argv[1] : "one";
    DesignPlan d = which == "two" ? twoPassDesign() : brackishDesign();
    d.ionAnalysis = which == "ion";
    if (d.ionAnalysis) d.feedTds = 1921.8;
    result_test::enterAsUser(d);
    w.txtPJTName.setText(which == "two" ? "Seawater Two Pass" : "Brackish Well");
    w.txtPJTBy.setText("R. Ostrander");
    w.txtCaseInfo.setText("Report preview of the " + which + " design.");
    if (which == "one") {
        setCheck(w.chkScale[1], true);
        w.cboDoChem.setListIndex(0);
        w.txtChemConce.setText("98.00");
        w.txtChemDoRate.setText("12.5");
        setCheck(w.chkScale[2], true);
        w.txtModel.setText("AS-200");
        w.txtManuF.setText("Chem Co");
        w.txtDoRate.setText("3.00");
    }
    if (d.ionAnalysis) {
        // A well water: Na, K, Ca, Mg, Ba, Sr, Cl, NO3, SO4, F, HCO3, CO3, CO2, B, B(OH)3, SiO2 in mg/L.
        const double mg[19] = {0,  450, 8,   0,   110, 35, 0.05, 0.05, 2, 640,
                               15, 380, 0.8, 240, 0.6, 18, 0.7,  0.65, 22};
        for (int t = 0; t <= 1; ++t) {
            platform::Grid& ions = w.grdSSIons[t].grid();
            for (int i = 1; i <= ION_COUNT; ++i)
                ions.setNumber(IONS_COL_MGL, i, mg[i]);
        }
        platform::Grid& scale = w.grdSSScale.grid();
        scale.setNumber(SCALE_COL_RAW, 1, 7.6);
        scale.setNumber(SCALE_COL_RAW, 6, 240);
        scale.setNumber(SCALE_COL_RAW, 7, 0.6);
        scale.setNumber(SCALE_COL_RAW, 8, 18);
    }
    return QApplication::exec();
}
