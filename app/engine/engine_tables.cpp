// Access to the design window's tables and controls for the engine, and the catalogue as it reads it.
#include "app/engine/engine_tables.h"

#include "app/engine/catalogue.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/grid/grid.h"

#include <cmath>
#include <map>
#include <memory>

namespace app::engine {
namespace {

// Gives the engine its access to the windows' grids, check boxes and text boxes, and keeps the
// catalogue figures it has read. Ion constants and element rows are read from the data table on
// first request and then served from one shared cache. A change to that table therefore shows only
// after refreshCatalogue has emptied the cache.
struct CatalogueCache {
    bool ionsRead = false;
    IonConstants ions;
    std::map<std::string, std::unique_ptr<ElementData>, std::less<>> models;
};

CatalogueCache& cache() {
    static CatalogueCache c;
    return c;
}

} // namespace

app::frmSubMain& designWindow() {
    return app::appWindow<app::frmSubMain>();
}
platform::Grid& mainTable() {
    return designWindow().grdSSpMain.grid();
}
platform::Grid& mainResTable() {
    return designWindow().grdSSpMainRes.grid();
}
platform::Grid& arrayTable() {
    return designWindow().grdSSpArray.grid();
}
platform::Grid& arrayResTable() {
    return designWindow().grdSSpArrayRes.grid();
}
platform::Grid& vesselTable() {
    return designWindow().grdSSpVessel.grid();
}
platform::Grid& vesselResTable() {
    return designWindow().grdSSpVesselRes.grid();
}
platform::Grid& elementTable() {
    return designWindow().grdSSpElement.grid();
}
platform::Grid& elementResTable() {
    return designWindow().grdSSpElementRes.grid();
}
platform::Grid& tmpArrayTable() {
    return designWindow().grdSSpTmpArray.grid();
}
platform::Grid& errorTable() {
    return designWindow().grdSSError.grid();
}
platform::Grid& dataTable() {
    return designWindow().grdSSData.grid();
}
platform::Grid& passTable() {
    return designWindow().grdSSPass.grid();
}
platform::Grid& recycleTable() {
    return designWindow().grdSSArrRec.grid();
}
platform::Grid& scaleSumTable() {
    return designWindow().grdSSLesSCRes.grid();
}
platform::Grid& designArrays(int pass) {
    return designWindow().grdSSArray[pass].grid();
}
platform::Grid& designHybrid(int pass) {
    return designWindow().grdSSHybrid[pass].grid();
}
platform::Grid& messageTable() {
    return app::appWindow<app::frmResult>().grdSSEWMsg.grid();
}

// Any state other than Checked counts as off.
bool isChecked(const platform::forms::CheckBox& box) {
    return box.value() == platform::forms::CheckValue::Checked;
}
bool systemOption(int index) {
    return isChecked(designWindow().chkSystem[index]);
}
bool ionAnalysis() {
    return isChecked(designWindow().chkIonAnalysis);
}
bool hybridOption() {
    return systemOption(10);
}

std::optional<double> textNumber(std::string_view text) {
    // The second parser is tried only when the first finds no number.
    if (auto v = platform::toNumber(text)) return v;
    return platform::fileToNumber(text);
}

std::optional<double> boxValue(const platform::forms::TextBox& box) {
    // A number in the tag wins over the text shown; boxText is for callers that want the shown
    // text alone.
    if (auto v = textNumber(box.tag())) return v;
    return textNumber(box.text());
}

std::optional<double> boxText(const platform::forms::TextBox& box) {
    return textNumber(box.text());
}

std::optional<int> cellInt(const platform::Grid& table, int col, int row) {
    const auto v = table.number(col, row);
    if (!v) return std::nullopt;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double r = platform::roundHalfEven(*v);
    // The limit lies below the largest 32-bit int, 2147483647, so the cast cannot overflow.
    if (!std::isfinite(r) || std::abs(r) > 2.0e9) return std::nullopt;
    return static_cast<int>(r);
}

const IonConstants& ionConstants() {
    CatalogueCache& c = cache();
    if (!c.ionsRead) {
        c.ions = ionConstantsFrom(dataTable());
        c.ionsRead = true;
    }
    return c.ions;
}

const ElementData* catalogueData(std::string_view model) {
    CatalogueCache& c = cache();
    // The trimmed name is the key, so spellings that differ only in outer spaces share one entry.
    const std::string key(trimSpaces(model));
    if (auto it = c.models.find(key); it != c.models.end()) return it->second.get();
    const int row = findModelRow(dataTable(), key, true);
    std::unique_ptr<ElementData> data;
    if (row > 0) data = std::make_unique<ElementData>(elementDataFromRow(dataTable(), row));
    // The pointer is taken before the move below empties `data`; the object itself stays where it
    // is. A null is stored too, so a name the catalogue lacks is searched for only once.
    const ElementData* result = data.get();
    c.models.emplace(key, std::move(data));
    return result;
}

void refreshCatalogue() {
    // This destroys the cached element rows, so pointers from catalogueData must not be kept
    // across it. A reference from ionConstants stays valid but reads zeros until ionConstants is
    // called again.
    cache() = CatalogueCache{};
}

double toInternal(int kind, double shown) {
    double result = shown;
    gUnit::mConvertUnit(kind, shown, result, false);
    // A conversion that gives no finite number falls back to the value as shown.
    return std::isfinite(result) ? result : shown;
}

} // namespace app::engine
