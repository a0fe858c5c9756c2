// Saturation and index procedures on the design tables.
#include "app/chemistry/gCalcIon_indices.h"

#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/design_access.h"

namespace gCalcIon {

using namespace app::tables;

using chem::Calc;

namespace {

// Computes saturation ratios and calcium carbonate indices for one ion column without writing to a
// grid. The saturation routines share one reader, which takes the column from the handed table or
// from the total feed's grid, and pass the ions on to the chemistry functions. The meaning of
// `column` therefore depends on the form chosen. A missing table gives the saturation routines a
// default ion column, whereas the index routine returns false.
chem::IonColumn readColumn(int column, bool tableForm, const platform::Grid* table) {
    if (tableForm) return table ? chem::readTableIons(*table, column) : chem::IonColumn{};
    return chem::readGridIons(chem::feedIons(0), column);
}

// The metal row selects the sulfate salt; the added SO4 travels as a separate argument, so the
// stored column stays unchanged.
Calc sulfate(int metalRow, double ionicStrength, int column, double addedSo4MgL, bool tableForm,
             const platform::Grid* table) {
    return chem::sulfateSaturation(metalRow, readColumn(column, tableForm, table), chem::ionTable(),
                                   ionicStrength, addedSo4MgL);
}

} // namespace

Calc mSatBaSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
               const platform::Grid* table) {
    return sulfate(ION_BA, ionicStrength, column, addedSo4MgL, tableForm, table);
}

Calc mSatCaSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
               const platform::Grid* table) {
    return sulfate(ION_CA, ionicStrength, column, addedSo4MgL, tableForm, table);
}

Calc mSatSrSO4(double ionicStrength, int column, double addedSo4MgL, bool tableForm,
               const platform::Grid* table) {
    return sulfate(ION_SR, ionicStrength, column, addedSo4MgL, tableForm, table);
}

Calc mSatCaF2(double ionicStrength, int column, bool tableForm, const platform::Grid* table) {
    return chem::caF2Saturation(readColumn(column, tableForm, table), chem::ionTable(), ionicStrength);
}

Calc mSatSiO2(double pH, double tempC, int column, bool tableForm, const platform::Grid* table) {
    return chem::silicaSaturation(readColumn(column, tableForm, table), pH, tempC);
}

bool mCalcLsiSdsi(double ionicStrength, double pH, double tempK, double co3MgL, int column, bool adjustedFeed,
                  bool tableForm, const platform::Grid* table, double& lsi, double& sdsi) {
    std::optional<double> hco3, ca;
    if (tableForm) {
        if (!table) return false;
        hco3 = table->number(column, ION_HCO3);
        ca = table->number(column, ION_CA);
    } else {
        const platform::Grid& total = chem::feedIons(0);
        // The adjusted feed's HCO3 must already be in the scaling table, so that column has to be
        // calculated before this is called with `adjustedFeed`.
        hco3 = adjustedFeed ? chem::keptNumber(chem::scaleTable(), SCALE_COL_ADJUSTED, SCALE_ROW_HCO3)
                            : chem::keptNumber(total, column, ION_HCO3);
        ca = chem::keptNumber(total, column, ION_CA);
    }
    if (!hco3 || !ca) return false;
    chem::CalciumIndices out;
    // Results land in a local first, which keeps the caller's values intact on failure.
    if (!chem::calciumIndicesOf(*hco3, *ca, chem::ionTable(), ionicStrength, pH, tempK, co3MgL, out))
        return false;
    lsi = out.lsi;
    sdsi = out.sdsi;
    return true;
}

} // namespace gCalcIon
