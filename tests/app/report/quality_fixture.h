// The water-quality tests' helpers: a design entered with an ion analysis, the way the feed tab leaves
// it (the plan's inputs, the ions of feed 1, all of the feed, in mg/L, the total feed blended from them,
// and the unit each ion is shown in: magnesium as CaCO3, every other ion as ion), and the tables of a
// report section.
#pragma once

#include "app/chemistry/gCalcIon_feed.h"
#include "app/input/frmSubMain.h"
#include "platform/printdoc/document.h"
#include "tests/app/results/feed_entry.h"

#include <array>
#include <string>
#include <vector>

namespace report_test {

using IonAnalysis = std::array<double, 19>; // mg/L of ions 1 to 18 (index 0 unused)

// A brackish well water, 1,900 mg/L in all.
inline constexpr IonAnalysis kWellWater{0,  420, 9,   0,   120, 38, 0.05, 0.06, 3, 620,
                                        12, 390, 0.9, 250, 0.7, 20, 0.8,  0,    25};
// A sea water, 35,000 mg/L in all.
inline constexpr IonAnalysis kSeaWater{0, 10800, 390, 0,   410, 1290, 0.01, 0.02, 8, 19400,
                                       1, 2700,  1.3, 140, 1,   2,    4.5,  0,    2};

inline void enterWithIons(const engine_test::DesignPlan& plan, const IonAnalysis& mg) {
    engine_test::DesignPlan withIons = plan;
    withIons.ionAnalysis = true;
    result_test::enterAsUser(withIons);
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    engine_test::ensure(w.grdSSIons, 0, 2);
    for (int feed : {0, 1}) {
        platform::Grid& ions = w.grdSSIons[feed].grid();
        ions.setColumnCount(std::max(ions.columnCount(), feed == 0 ? app::tables::IONS_COL_UNIT : 1));
        ions.setRowCount(std::max(ions.rowCount(), app::tables::IONS_ROWS));
    }
    for (int i = 1; i <= app::tables::ION_COUNT; ++i) {
        w.grdSSIons[1].grid().setNumber(app::tables::IONS_COL_MGL, i, mg[static_cast<std::size_t>(i)]);
        w.grdSSIons[0].grid().setText(app::tables::IONS_COL_UNIT, i,
                                      i == app::tables::ION_MG ? "as CaCO3" : "as Ion");
    }
    // The carbonate system of the raw feed: its pH and the HCO3, CO3 and CO2 entered.
    platform::Grid& scale = w.grdSSScale.grid();
    scale.setNumber(app::tables::SCALE_COL_RAW, app::tables::SCALE_ROW_PH, 7.6);
    scale.setNumber(app::tables::SCALE_COL_RAW, app::tables::SCALE_ROW_HCO3, mg[app::tables::ION_HCO3]);
    scale.setNumber(app::tables::SCALE_COL_RAW, app::tables::SCALE_ROW_CO3, mg[app::tables::ION_CO3]);
    scale.setNumber(app::tables::SCALE_COL_RAW, app::tables::SCALE_ROW_CO2, mg[app::tables::ION_CO2]);
    gCalcIon::mBlendFeedSources(1);
}

// 32 % HCl dosed into pass 1's feed at 40 mg/L, to the scaling tab's adjusted water: pH 6.5, HCO3 150,
// CO3 0.05 and CO2 80 mg/L.
inline void adjustFirstPass() {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    const double adjusted[][2] = {{app::tables::SCALE_ROW_PH, 6.5},
                                  {app::tables::SCALE_ROW_HCO3, 150},
                                  {app::tables::SCALE_ROW_CO3, 0.05},
                                  {app::tables::SCALE_ROW_CO2, 80}};
    for (const auto& [row, value] : adjusted)
        w.grdSSScale.grid().setNumber(app::tables::SCALE_COL_ADJUSTED, static_cast<int>(row), value);
    w.chkScale[1].setChecked(true);
    w.cboDoChem.setListIndex(1);
    w.txtChemDoRate.setText("40");
    w.txtChemConce.setText("32");
}

// The second pass's pH adjustment as the system tab takes it: the chemical's list position (0 H2SO4,
// 1 HCl, 2 NaOH), the target pH and the concentration in percent, as typed.
inline void adjustSecondPass(int chemical, const std::string& pH, const std::string& concPct) {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    auto& list = w.cboSysChem[0];
    if (list.listCount() == 0)
        for (const char* name : {"H2SO4", "HCl", "NaOH"})
            list.addItem(name);
    w.chkSystem[5].setChecked(true);
    list.setListIndex(chemical);
    w.txtSys2ndAdjusted.setText(pH);
    w.txtSys2ndConc.setText(concPct);
}

// The tables of a report section: every table after the section's first title paragraph, up to the title
// of the section after it (a centred "< ... >" paragraph of another text).
inline std::vector<const platform::printdoc::TableBlock*>
sectionTables(const platform::printdoc::Document& doc, const std::string& title) {
    std::vector<const platform::printdoc::TableBlock*> tables;
    bool in = false;
    for (const auto& block : doc.blocks()) {
        if (const auto* p = std::get_if<platform::printdoc::ParagraphBlock>(&block)) {
            const bool sectionTitle =
                p->align == platform::printdoc::Align::Center && p->text.rfind("< ", 0) == 0;
            if (p->text == title)
                in = true;
            else if (in && sectionTitle)
                break;
        }
        if (const auto* t = std::get_if<platform::printdoc::TableBlock>(&block); t && in) tables.push_back(t);
    }
    return tables;
}

} // namespace report_test
