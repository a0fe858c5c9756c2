// Catalogue rows and the ion table as the element model takes them.
#include "app/engine/catalogue.h"

#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <string>

namespace app::engine {
// Looks up a membrane model in the element data table and takes its figures over, either as
// numbers for the element model or as text for a design table. findModelRow gives the row that
// copyModelRows and elementDataFromRow read, so its 0 for "not found" must be handled before
// either is called. The ion constants come from fixed rows of the same table and need no lookup.
std::string_view trimSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // Text that is empty or all spaces ends here, as there is no last character to measure to. The
    // result is a view into the caller's text and must not outlive it.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

int findModelRow(const platform::Grid& data, std::string_view model, bool trimmed) {
    const std::string_view wanted = trimmed ? trimSpaces(model) : model;
    // The search runs from the top, so of two rows with the same name the upper one counts.
    for (int row = tables::DATA_ROW_FIRST_ELEMENT; row <= data.rowCount(); ++row) {
        const std::string name = data.text(tables::DATA_COL_MODEL, row);
        if ((trimmed ? trimSpaces(name) : std::string_view(name)) == wanted) return row;
    }
    return 0;
}

void copyModelRows(const platform::Grid& data, int row, platform::Grid& target, int col, double tempC) {
    using namespace tables;
    // Each pair is target row, then catalogue column. At exactly 25 C the second coefficient is
    // taken, as in computeElement.
    const int copies[][2] = {{ARRAY_ROW_AREA, DATA_COL_AREA},
                             {ARRAY_ROW_A, DATA_COL_A},
                             {ARRAY_ROW_C, DATA_COL_C},
                             {ARRAY_ROW_DP_COEF, DATA_COL_DP_COEF},
                             {ARRAY_ROW_U, tempC < 25.0 ? DATA_COL_U1 : DATA_COL_U2},
                             {ARRAY_ROW_REF_P, DATA_COL_REF_P},
                             {ARRAY_ROW_DP_ALPHA, DATA_COL_DP_ALPHA}};
    for (const auto& c : copies)
        target.setText(col, c[0], data.text(c[1], row));
}

ElementData elementDataFromRow(const platform::Grid& data, int row) {
    using namespace tables;
    auto cell = [&](int col) { return data.numberOr(col, row, 0.0); };
    ElementData d;
    d.areaFt2 = cell(DATA_COL_AREA);
    d.a = cell(DATA_COL_A);
    d.b = cell(DATA_COL_B);
    d.dpCoef = cell(DATA_COL_DP_COEF);
    d.dpAlpha = cell(DATA_COL_DP_ALPHA);
    d.u1 = cell(DATA_COL_U1);
    d.u2 = cell(DATA_COL_U2);
    d.c = cell(DATA_COL_C);
    d.cpCoef = cell(DATA_COL_CP_COEF);
    d.refPressPsi = cell(DATA_COL_REF_P);
    for (int i = 1; i <= ION_COUNT; ++i)
        d.passage[i] = cell(DATA_COL_ION_PASSAGE(i));
    return d;
}

IonConstants ionConstantsFrom(const platform::Grid& data) {
    using namespace tables;
    IonConstants c;
    // Slot 19 keeps zero charge and molar mass; an ion whose molar mass reads as 0 is skipped in
    // the ionic strength and osmotic sums.
    for (int i = 1; i <= ION_COUNT; ++i) {
        c.charge[i] = data.numberOr(DATA_COL_ION(i), DATA_ROW_ION_CHARGE, 0.0);
        c.molarMass[i] = data.numberOr(DATA_COL_ION(i), DATA_ROW_ION_MW, 0.0);
    }
    return c;
}

} // namespace app::engine
