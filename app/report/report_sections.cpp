// The report sections' shared label source, guarded reads and section guard.
#include "app/report/report_sections.h"

#include "app/engine/engine_tables.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "platform/base/number_format.h"
#include "platform/forms/text_box.h"
#include "platform/grid/grid.h"

#include <cmath>
#include <exception>

namespace app::report {

std::string Labels::operator()(std::string_view key, std::string_view englishText) const {
    return from("REPORT", key, englishText);
}

// The English document returns before any file access, so section and key matter only for the
// localized one. There englishText is not a fallback: a missing key gives whatever mReadIni
// returns for it.
std::string Labels::from(std::string_view section, std::string_view key, std::string_view englishText) const {
    if (english_) return std::string(englishText);
    return gIni::mReadIni(section, key, gstrLangFile);
}

double Labels::bodySize() const {
    return gReport::mBodySize(english_);
}

// The fallback of numberOr covers only cells without a number; the finite check also turns an
// infinity or NaN into 0, so sums built on the result stay finite.
double cellNumber(const platform::Grid& table, int col, int row) {
    const double value = table.numberOr(col, row, 0.0);
    return std::isfinite(value) ? value : 0.0;
}

int cellWhole(const platform::Grid& table, int col, int row) {
    return engine::cellInt(table, col, row).value_or(0);
}

double boxNumber(const platform::forms::TextBox& box) {
    const double value = engine::textNumber(box.text()).value_or(0.0);
    return std::isfinite(value) ? value : 0.0;
}

namespace {
// The exists test must come first: && stops there for a missing index, so boxes[index] is never
// evaluated for it.
bool ticked(const platform::forms::ControlArray<platform::forms::CheckBox>& boxes, int index) {
    return boxes.exists(index) && engine::isChecked(boxes[index]);
}
const platform::Grid& inputs(const platform::forms::ControlArray<platform::forms::GridControl>& tables,
                             int pass) {
    // Static because the function returns a reference: the empty grid must outlive the call. Both
    // kinds of input table share it.
    static const platform::Grid none;
    return tables.exists(pass) ? tables[pass].grid() : none;
}
} // namespace

bool systemTicked(int index) {
    return ticked(engine::designWindow().chkSystem, index);
}

bool scaleTicked(int index) {
    return ticked(engine::designWindow().chkScale, index);
}

const platform::Grid& arrayInputs(int pass) {
    return inputs(engine::designWindow().grdSSArray, pass);
}

const platform::Grid& hybridInputs(int pass) {
    return inputs(engine::designWindow().grdSSHybrid, pass);
}

// The result starts at 0, so a conversion that leaves it untouched yields 0, as does one that
// gives an infinity or NaN.
double toDisplay(int kind, double internal) {
    double result = 0.0;
    gUnit::mConvertUnit(kind, internal, result, true);
    return std::isfinite(result) ? result : 0.0;
}

std::string num(double value, int decimals) {
    return frmReport::FormatNum(std::isfinite(value) ? value : 0.0, decimals);
}

// Whatever the body wrote before it failed stays in the document. Exceptions not derived from
// std::exception pass through to the caller.
void guardSection(Document& document, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception&) {
        // Every read of a section is guarded, so only a fault of the program lands here; the document
        // must still be whole for the sections after it and for its export.
        if (document.tableOpen()) document.endTable();
        // A body can fail between switching a style on and off, for instance after sectionTitle,
        // which leaves bold on; without these resets the next section would inherit it.
        document.setFontBold(false);
        document.setFontUnderline(false);
        document.setTextAlign(0);
    }
}

// Size and alignment are set before the paragraph they shape and put back after it, so the English
// title prints at 12 and the text after it at 9.
void sectionTitle(Document& document, const std::string& title, double bodySize) {
    document.setFontBold(true);
    document.setFontSize(12);
    document.setTextAlign(4);
    document.paragraph(title);
    document.setTextAlign(0);
    document.setFontSize(bodySize);
}

} // namespace app::report
