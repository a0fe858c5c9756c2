// The shipped data file and its check on load: what the readers rely on, and refusal of a broken file with
// the cell it breaks on.
#include "app/tables/data_file.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_locale.h"
#include "tables_fixture.h"

#include <cmath>
#include <set>

namespace tables_test {
namespace {

using namespace app::tables;

class DataFile : public TablesTest {
protected:
    platform::Grid table;
};

TEST_F(DataFile, ShippedFileHoldsEveryBlockItsReadersTake) {
    ASSERT_TRUE(gDataFile::mLoadDataTable(table, gstrDataFile));
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_FALSE(gDataFile::findDataFileFault(table).has_value());

    // Engine parameters.
    EXPECT_EQ(table.number(DATA_COL_ENGINE, DATA_ROW_ARRAY_DP), 3.0);
    EXPECT_EQ(table.number(DATA_COL_ENGINE, DATA_ROW_FLOW_TOL), 0.001);
    EXPECT_EQ(table.number(DATA_COL_ENGINE, DATA_ROW_RECYCLE_TOL), 0.01);
    EXPECT_EQ(table.number(DATA_COL_ENGINE, DATA_ROW_MAX_ITER), 50.0);

    // The eight water types in the order the fouling defaults look them up, nothing after them.
    EXPECT_EQ(table.number(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW), 8.0);
    const char* const names[] = {"Well Water SDI<3",        "Surface Water SDI<3",     "Surface Water SDI<5",
                                 "Tertiary Effluent SDI<3", "Tertiary Effluent SDI<5", "Sea Water SDI<3",
                                 "Sea Water SDI<5",         "RO/UF Permeate SDI<1"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(table.text(DATA_COL_WATER_TYPE(k), DATA_ROW_WT_NAME), names[k - 1]);
    EXPECT_EQ(table.text(DATA_COL_WATER_TYPE(9), DATA_ROW_WT_NAME), "");

    // Ion table: factors 50.04 z / M and z / M (rounded to 6 significant digits in the file, so 1e-5
    // relative), boron carried as B in rows 16 and 17.
    EXPECT_EQ(table.number(DATA_COL_ION(ION_B), DATA_ROW_ION_MW), 10.81);
    EXPECT_EQ(table.number(DATA_COL_ION(ION_BOH3), DATA_ROW_ION_MW), 10.81);
    for (int i = 1; i <= ION_COUNT; ++i) {
        if (i == ION_CO2) continue; // a gas counted as one equivalent, though it carries no charge
        const double z = *table.number(DATA_COL_ION(i), DATA_ROW_ION_CHARGE);
        const double m = *table.number(DATA_COL_ION(i), DATA_ROW_ION_MW);
        EXPECT_NEAR(*table.number(DATA_COL_ION(i), DATA_ROW_ION_CACO3), 50.04 * z / m, 1e-5 * 50.04 * z / m)
            << i;
        EXPECT_NEAR(*table.number(DATA_COL_ION(i), DATA_ROW_ION_MEQ), z / m, 1e-5 * z / m) << i;
    }

    // The four interface languages, English second so that the language dialog preselects it.
    const char* const languages[] = {"Korean", "English", "Chinese", "Japanese"};
    EXPECT_EQ(table.text(DATA_COL_LANGUAGE_BASE, 1), "4");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(table.text(DATA_COL_LANGUAGE_BASE + i, 1), languages[i - 1]);

    // About sixteen models, with the two that the defaults name.
    std::set<std::string> models;
    for (int row = DATA_ROW_FIRST_ELEMENT; row <= table.rowCount(); ++row)
        models.insert(table.text(DATA_COL_MODEL, row));
    EXPECT_EQ(models.size(), 16u);
    EXPECT_TRUE(models.count("QV8040-HA"));
    EXPECT_TRUE(models.count("QV8040-LPA"));
    for (int row = DATA_ROW_FIRST_ELEMENT; row <= table.rowCount(); ++row) {
        EXPECT_EQ(table.number(DATA_COL_CP_COEF, row), 0.7);
        EXPECT_EQ(table.text(DATA_COL_REF_P, row), table.text(DATA_COL_TEST_PRESS, row));
    }
}

// The file stores "." whatever the user's locale; a user who writes 1.234,5 gets the same catalogue.
TEST_F(DataFile, LoadsAndReadsTheSameInACommaLocale) {
    platform::ScopedLocale comma(platform::NumberLocale::comma());
    ASSERT_TRUE(gDataFile::mLoadDataTable(table, gstrDataFile));
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_EQ(table.number(DATA_COL_ENGINE, DATA_ROW_FLOW_TOL), 0.001);
    EXPECT_EQ(table.number(DATA_COL_DP_COEF, DATA_ROW_FIRST_ELEMENT), 0.0054);
}

struct BrokenCell {
    const char* what;
    int col;
    int row;
    const char* text; // nullptr empties the cell
    const char* problem;
};

void PrintTo(const BrokenCell& c, std::ostream* os) {
    *os << c.what;
}

class BrokenDataFile : public DataFile, public ::testing::WithParamInterface<BrokenCell> {};

TEST_P(BrokenDataFile, IsRefusedNamingTheCell) {
    const BrokenCell& c = GetParam();
    Cells cells = shippedCells();
    if (c.text)
        cells[{c.col, c.row}] = c.text;
    else
        cells.erase({c.col, c.row});
    useDataFile(cells);

    EXPECT_FALSE(gDataFile::mLoadDataTable(table, gstrDataFile));
    EXPECT_EQ(table.rowCount(), 0) << "no reader may meet half a file";
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    const std::string& text = services.messageBoxes.shown()[0].text;
    const std::string cell = "cell (" + std::to_string(c.col) + ", " + std::to_string(c.row) + ")";
    EXPECT_NE(text.find(cell), std::string::npos) << text;
    EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    EXPECT_NE(text.find(gstrDataFile), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDataFile,
    ::testing::Values(BrokenCell{"unnamed catalogue row", 1, 15, nullptr, "no model name"},
                      BrokenCell{"area not a number", 2, 12, "four hundred", "no number"},
                      BrokenCell{"repeated model", 1, 13, "QV8040-HA", "repeats"},
                      // The lookups trim names and some ignore case: these would be one model to them.
                      BrokenCell{"model repeated with a blank", 1, 13, " QV8040-HA", "repeats"},
                      BrokenCell{"model repeated in other letter case", 1, 13, "qv8040-ha ", "repeats"},
                      BrokenCell{"recommended model missing", 13, 6, "QV9999", "lacks"},
                      BrokenCell{"type count beyond the limit columns", 10, 3, "11", "water types"},
                      BrokenCell{"gap in the type names", 14, 1, nullptr, "no water-type name"},
                      BrokenCell{"ion factor", 34, 9, "x", "no number"},
                      BrokenCell{"iteration count", 3, 5, "12.5", "whole number"},
                      // Engine parameters that stop the iteration at once or never let it end.
                      BrokenCell{"flow tolerance of one", 3, 3, "1", "flow tolerance above 0 up to 0.1"},
                      BrokenCell{"flow tolerance of a half", 3, 3, "0.5", "flow tolerance"},
                      BrokenCell{"flow tolerance of zero", 3, 3, "0", "flow tolerance"},
                      BrokenCell{"recycle tolerance negative", 3, 4, "-0.01", "recycle tolerance"},
                      BrokenCell{"pressure loss negative", 3, 2, "-1", "pressure loss"},
                      BrokenCell{"pressure loss beyond 100 psi", 3, 2, "150", "from 0 to 100"},
                      BrokenCell{"iteration count of zero", 3, 5, "0", "from 1 to 32767"},
                      BrokenCell{"iteration count beyond the engine's counter", 3, 5, "100000", "to 32767"},
                      BrokenCell{"language count beyond the names", 50, 1, "1000000000000", "languages"},
                      BrokenCell{"pass-2 limit column", 63, 20, "", "no number"}),
    [](const auto& param) {
        std::string name = param.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(DataFile, MissingFileLeavesAnEmptyTableWithoutAWord) {
    table.setColumnCount(3);
    table.setRowCount(3);
    EXPECT_FALSE(gDataFile::mLoadDataTable(table, (scratch / "none.dat").string()));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_FALSE(gDataFile::findDataFileFault(table).has_value());
}

TEST_F(DataFile, MalformedContainerIsRefusedNamingTheLine) {
    const fs::path path = scratch / "bad.dat";
    std::ofstream(path, std::ios::binary) << "VELDRA-SHEET 1\nabc\\q\n";
    EXPECT_FALSE(gDataFile::mLoadDataTable(table, path.string()));
    EXPECT_EQ(table.rowCount(), 0);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("line 2"), std::string::npos)
        << services.messageBoxes.shown()[0].text;
}

} // namespace
} // namespace tables_test
