// Re-expressing the design window's shown values in newly chosen units from their internal twins, and
// the flow helpers of the pass table's mass balance and the pass flux.
#include "app/frame/gUnit.h"
#include "app/input/feed_box_format.h"
#include "app/input/frmEleProp.h"
#include "app/tables/data_file.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "platform/base/number_parse.h"

#include <optional>

namespace gInit {

using namespace app::tables;
using platform::formatNumber;

namespace {

// Writes the display value of an internal cell; a cell that holds no number leaves the shown one as it
// is, so that a unit change never invents a value.
std::optional<double> toDisplay(int kind, std::optional<double> internal) {
    if (!internal) return std::nullopt;
    return detail::shownValue(kind, *internal);
}

void writeShown(platform::Grid& t, int col, int row, std::optional<double> shown, bool keepAsNote = false) {
    if (!shown) return;
    t.setNumber(col, row, *shown);
    if (keepAsNote) t.setNote(col, row, platform::numberText(*shown));
}

std::optional<double> sum(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

std::optional<double> tagValue(const platform::forms::Control& box) {
    return platform::toNumber(box.tag());
}

void applyFlow(app::frmSubMain& w) {
    const std::string unit = w.cboUnit[0].text();
    auto& t = w.grdSSPass.grid();
    const int in1 = PASS_COL_INTERNAL(1), in2 = PASS_COL_INTERNAL(2);
    const auto split1 = t.number(in1, PASS_ROW_SPLIT);
    const auto permeate1 = t.number(in1, PASS_ROW_PERMEATE);
    // Pass 1 shows the permeate that goes on to pass 2, pass 2 the product with pass 1's split.
    writeShown(t, 1, PASS_ROW_PERMEATE,
               toDisplay(gUnit::kFlow,
                         permeate1 && split1 ? std::optional<double>(*permeate1 - *split1) : std::nullopt));
    writeShown(t, 1, PASS_ROW_FEED, toDisplay(gUnit::kFlow, t.number(in1, PASS_ROW_FEED)));
    writeShown(t, 1, PASS_ROW_BLENDING, toDisplay(gUnit::kFlow, t.number(in1, PASS_ROW_BLENDING)), true);
    writeShown(t, 1, PASS_ROW_SPLIT, toDisplay(gUnit::kFlow, split1), true);
    writeShown(t, 2, PASS_ROW_PERMEATE,
               toDisplay(gUnit::kFlow, sum(split1, t.number(in2, PASS_ROW_PERMEATE))));
    writeShown(t, 2, PASS_ROW_FEED, toDisplay(gUnit::kFlow, t.number(in2, PASS_ROW_FEED)));
    writeShown(t, 2, PASS_ROW_BLENDING, toDisplay(gUnit::kFlow, t.number(in2, PASS_ROW_BLENDING)), true);
    for (int row : {PASS_ROW_PERMEATE, PASS_ROW_FEED, PASS_ROW_BLENDING, PASS_ROW_SPLIT})
        t.setText(PASS_COL_UNIT, row, unit);

    auto& recycle = w.grdSSArrRec.grid();
    writeShown(recycle, 1, RECYCLE_ROW_FLOW, toDisplay(gUnit::kFlow, recycle.number(in1, RECYCLE_ROW_FLOW)));
    writeShown(recycle, 2, RECYCLE_ROW_FLOW, toDisplay(gUnit::kFlow, recycle.number(in2, RECYCLE_ROW_FLOW)));
    recycle.setText(PASS_COL_UNIT, RECYCLE_ROW_FLOW, unit);

    for (int f = 0; f <= 2; ++f)
        if (const auto shown = toDisplay(gUnit::kFlow, tagValue(w.txtGPM[f])))
            w.txtGPM[f].setText(app::feedformat::flowText(*shown));
    w.lblFlow.setCaption(unit);
}

void applyPressure(app::frmSubMain& w) {
    for (int p = 1; p <= MAX_PASSES; ++p) {
        auto& t = w.grdSSArray[p].grid();
        for (int col = 1; col <= t.columnCount(); ++col) {
            writeShown(t, col, ARRAY_ROW_BOOST_PRESS,
                       toDisplay(gUnit::kPressure, t.number(col, ARRAY_ROW_BOOST_PSIG)));
            writeShown(t, col, ARRAY_ROW_BACK_PRESS,
                       toDisplay(gUnit::kPressure, t.number(col, ARRAY_ROW_BACK_PSIG)));
        }
    }
}

void applyFlux(app::frmSubMain& w) {
    auto& t = w.grdSSPass.grid();
    for (int p = 1; p <= MAX_PASSES; ++p)
        writeShown(t, PASS_COL_DISPLAY(p), PASS_ROW_AVG_FLUX,
                   toDisplay(gUnit::kFlux, t.number(PASS_COL_INTERNAL(p), PASS_ROW_AVG_FLUX)));
    t.setText(PASS_COL_UNIT, PASS_ROW_AVG_FLUX, w.cboUnit[2].text());
}

void applyTemperature(app::frmSubMain& w, int choice) {
    const bool fahrenheit = choice != 0;
    auto show = [fahrenheit](platform::forms::TextBox& box) {
        if (const auto celsius = tagValue(box))
            box.setText(formatNumber(fahrenheit ? *celsius * 1.8 + 32 : *celsius, "##0.00"));
    };
    for (int f = 0; f <= 2; ++f)
        show(w.txtTemp[f]);
    show(w.txtSysTemp);
    show(w.txtScTemp);
    for (int k = 0; k <= 2; ++k)
        w.lblTemp[k].setCaption(fahrenheit ? "F" : "C");
}

// The picker shows test pressure and nominal flow in the display units too: keep it in step once loaded.
void refreshPicker(app::frmSubMain& w) {
    auto& picker = app::appWindow<app::frmEleProp>();
    if (picker.isLoaded()) gDataFile::fillPickerGrid(picker.grdssEleProp.grid(), w.grdSSData.grid());
}

} // namespace

void mApplyUnitChange(int kind, int choice) {
    auto& w = detail::window();
    switch (kind) {
    case gUnit::kFlow:
        applyFlow(w);
        refreshPicker(w);
        break;
    case gUnit::kPressure:
        applyPressure(w);
        refreshPicker(w);
        break;
    case gUnit::kFlux:
        applyFlux(w);
        break;
    case gUnit::kTemperature:
        applyTemperature(w, choice);
        break;
    default:
        break;
    }
}

// The shared converter's factors: a flow or flux these helpers show is the figure a unit change shows
// for the same internal value, to the last digit.
void mGpmToM3hr(double valueGpm, double& out) {
    out = valueGpm * gUnit::kM3hrPerGpm;
}
void mGpmToGpd(double valueGpm, double& out) {
    out = valueGpm * 1440;
}
void mGfdToLmh(double valueGfd, double& out) {
    out = valueGfd * gUnit::kLmhPerGfd;
}
void mM3hrToGpd(double valueM3hr, double& out) {
    out = valueM3hr / gUnit::kM3hrPerGpm * 1440;
}

void mFlowToUnit(double valueGpm, double& out) {
    switch (detail::window().cboUnit[0].listIndex()) {
    case 0:
        mGpmToM3hr(valueGpm, out);
        break;
    case 1:
        out = valueGpm;
        break;
    case 2:
        mGpmToGpd(valueGpm, out);
        break;
    default:
        break;
    }
}

} // namespace gInit
