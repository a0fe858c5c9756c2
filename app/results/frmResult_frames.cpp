// The result window's two data frames at design time: the system data (raw feed, product, concentrate,
// recovery, temperature) with the counter button, and the pass data of one pass.
#include "app/results/frmResult.h"

namespace app {

using namespace platform::forms;

namespace {

// Columns shared by both frames: right-aligned names, then flow, TDS and pressure values, each
// right-aligned before its unit label. Flow values are wide enough for a 2,000 m3/h plant in GPD
// ("12,680,524.80"); the names give them the room they do not need.
constexpr Twips kNameLeft = 90, kNameWidth = 2130;
// In each group the value column ends just short of its unit label: flow ends at 2280 + 1395 =
// 3675 against the unit at 3720, TDS at 5415 against 5460. Widening a value means moving its unit
// and whatever stands to the right.
constexpr Twips kFlowLeft = 2280, kFlowWidth = 1395, kFlowUnit = 3720;
constexpr Twips kTdsLeft = 4380, kTdsWidth = 1035, kTdsUnit = 5460;
constexpr Twips kPressLeft = 6000, kPressWidth = 1020, kPressUnit = 7080;
// The pass frame's right-hand block.
constexpr Twips kBlockNameLeft = 7860, kBlockNameWidth = 2250;
constexpr Twips kBlockValueLeft = 10170, kBlockValueWidth = 1020, kBlockUnit = 11250;
// Equal to the line pitch below, so successive lines touch without overlapping. The pass frame's
// eighth line starts at 180 + 7 * 195 = 1545 and ends at 1740, inside the frame's height of 1800.
constexpr Twips kLineHeight = 195;
// Lines of the frames, one label high each: four in the system frame, eight in the pass frame.
constexpr Twips kSysFirstLine = 240, kPassFirstLine = 180, kLinePitch = 195;

// Sets geometry, alignment and background only; container and caption are left to the caller.
// Positions count from the top left corner of the containing frame, not of the window.
void place(Label& label, Twips left, Twips top, Twips width, Alignment alignment) {
    label.move(left, top, width, kLineHeight);
    label.setAlignment(alignment);
    label.setBackStyle(BackStyle::Transparent);
}

// The fixed width of 900 reaches into the next value column (3720 + 900 = 4620, while TDS starts
// at 4380), so the transparent background keeps a unit label from painting over the neighbouring
// figure.
void placeUnit(Label& label, Twips left, Twips top, const char* caption) {
    label.move(left, top, 900, kLineHeight);
    label.setBackStyle(BackStyle::Transparent);
    label.setCaption(caption);
}

} // namespace

// Creates the labels of each array before placing them, because the layout steps reach them by
// index. The index ranges carry the meaning: a label's number decides both its frame and its line.
void frmResult::designDataFrames() {
    framSystemData.add(0).setCaption("System Data");
    framSystemData[0].setContainer(&sstResult, 0);
    framSystemData[0].move(90, 360, 14925, 1080);
    framSystemData.add(1).setCaption("Pass1 Data");
    framSystemData[1].setContainer(&sstResult, 0);
    // The gap from the system frame's bottom edge at 1440 to this top edge at 2190 holds the two
    // rows of pass and array buttons, and the frame ends at 3990, just above the tables.
    framSystemData[1].move(90, 2190, 14925, 1800);
    cmdErrWarn.setContainer(&framSystemData[0]);
    cmdErrWarn.move(12210, 300, 2535, 555);
    cmdErrWarn.setStyle(ButtonStyle::Graphical);
    cmdErrWarn.setCaption("0 Errors  /  0 Warnings");
    cmdErrWarn.setBackColor(Color::rgb(255, 192, 192));

    // The position in this list is the index in lblResScan: 0 to 4 belong to the system frame, 5
    // to 21 to the pass frame. The loop bound below must match the 22 entries.
    static const char* const kRowLabels[] = {
        "FEED",         "PRODUCT",      "CONCENTRATE",  "% RECOVERY",
        "TEMP.",        "RAW WATER",    "SIDE STREAM",  "BY-PASS(BLENDING)",
        "FEED",         "PERMEATE",     "PRODUCT",      "CONCENTRATE",
        "% RECOVERY",   "% REJECTION",  "Flux decline", "Salt Passage increase",
        "MEMBRANE Age", "Average Flux", "SO",           "SOFTENER",
        "TEMP.",        "Recycle"};
    for (int i = 0; i <= 21; ++i) {
        Label& label = lblResScan.add(i);
        label.setContainer(&framSystemData[i < 5 ? 0 : 1]);
        label.setCaption(kRowLabels[i]);
    }
    // Units 0 to 2 serve the three system streams, the rest the pass frame. Pressure stops at 9
    // because index 10 is used for the recycle flow and the dose, which have no pressure.
    for (int i = 0; i <= 10; ++i) {
        lblResFlowUnit.add(i).setContainer(&framSystemData[i < 3 ? 0 : 1]);
        lblResIonUnit.add(i).setContainer(&framSystemData[i < 3 ? 0 : 1]);
        if (i <= 9) lblResPressUnit.add(i).setContainer(&framSystemData[i < 3 ? 0 : 1]);
    }
    lblResTempUnit.add(0).setContainer(&framSystemData[0]);
    lblResTempUnit.add(1).setContainer(&framSystemData[1]);
    lblResFluxUnit.add(0).setContainer(&framSystemData[1]);
    for (int i = 0; i <= 2; ++i)
        lblResScanUnit.add(i).setContainer(&framSystemData[1]);

    // System data: four lines.
    Twips sysTop[4];
    for (int line = 0; line <= 3; ++line)
        sysTop[line] = kSysFirstLine + kLinePitch * line;
    for (int line = 0; line <= 3; ++line)
        place(lblResScan[line], kNameLeft, sysTop[line], kNameWidth, Alignment::Right);
    // Index 0 is the recovery, 1 to 9 are flow, TDS and pressure for three streams in turn, and 10
    // is the temperature.
    for (int i = 0; i <= 10; ++i) {
        Label& value = lblSysRes.add(i);
        value.setContainer(&framSystemData[0]);
        value.setCaption(i == 10 ? "000.00" : "00000.00");
    }
    for (int line = 0; line <= 2; ++line) {
        const Twips top = sysTop[line];
        place(lblSysRes[3 * line + 1], kFlowLeft, top, kFlowWidth, Alignment::Right);
        placeUnit(lblResFlowUnit[line], kFlowUnit, top, "");
        place(lblSysRes[3 * line + 2], kTdsLeft, top, kTdsWidth, Alignment::Right);
        placeUnit(lblResIonUnit[line], kTdsUnit, top, "mg/l");
        place(lblSysRes[3 * line + 3], kPressLeft, top, kPressWidth, Alignment::Right);
        placeUnit(lblResPressUnit[line], kPressUnit, top, "");
    }
    place(lblSysRes[0], kFlowLeft, sysTop[3], kFlowWidth, Alignment::Right);
    // The extra 420 lets the name run across the unit column, which is empty on this line: it ends
    // at 5835, before the value at 6000.
    place(lblResScan[4], kTdsLeft, sysTop[3], kTdsWidth + 420, Alignment::Right);
    place(lblSysRes[10], kPressLeft, sysTop[3], kPressWidth, Alignment::Right);
    placeUnit(lblResTempUnit[0], kPressUnit, sysTop[3], "C");

    // Pass data: eight stream lines, 210 apart.
    for (int i = 0; i <= 30; ++i) {
        Label& value = lblPassRes.add(i);
        value.setContainer(&framSystemData[1]);
        value.setCaption("00000.00");
    }
    for (int line = 0; line <= 7; ++line) {
        const Twips top = kPassFirstLine + kLinePitch * line;
        place(lblResScan[5 + line], kNameLeft, top, kNameWidth, Alignment::Right);
        if (line == 7) break;
        place(lblPassRes[3 * line + 1], kFlowLeft, top, kFlowWidth, Alignment::Right);
        placeUnit(lblResFlowUnit[3 + line], kFlowUnit, top, "");
        place(lblPassRes[3 * line + 2], kTdsLeft, top, kTdsWidth, Alignment::Right);
        placeUnit(lblResIonUnit[3 + line], kTdsUnit, top, "mg/l");
        place(lblPassRes[3 * line + 3], kPressLeft, top, kPressWidth, Alignment::Right);
        placeUnit(lblResPressUnit[3 + line], kPressUnit, top, "");
    }
    const Twips lastLine = kPassFirstLine + kLinePitch * 7;
    place(lblPassRes[0], kFlowLeft, lastLine, kFlowWidth, Alignment::Right);
    place(lblResScan[13], kTdsLeft, lastLine, kTdsWidth + 420, Alignment::Right);
    place(lblPassRes[22], kPressLeft, lastLine, kPressWidth, Alignment::Right);

    // The right-hand block: ageing, flux, dose, softener, recycle, temperature.
    auto at = [](int n) { return kPassFirstLine + kLinePitch * n; };
    // Entries are lblResScan indices from top to bottom, and -1 stands for lblDoseIon, which lies
    // outside that array. The order differs from the index order: recycle (21) comes before
    // temperature (20).
    const int blockNames[] = {14, 15, 16, 17, -1, 19, 21, 20};
    for (int n = 0; n <= 7; ++n) {
        Label& name = blockNames[n] < 0 ? lblDoseIon : lblResScan[blockNames[n]];
        place(name, kBlockNameLeft, at(n), kBlockNameWidth, Alignment::Right);
    }
    lblDoseIon.setContainer(&framSystemData[1]);
    lblDoseIon.setCaption("H2SO4(100%) Dose");
    for (int i = 23; i <= 27; ++i)
        place(lblPassRes[i], kBlockValueLeft, at(i - 23), kBlockValueWidth, Alignment::Right);
    lblPassRes[25].setCaption("00");
    placeUnit(lblResScanUnit[0], kBlockUnit, at(0), "%/yr");
    placeUnit(lblResScanUnit[1], kBlockUnit, at(1), "%/yr");
    placeUnit(lblResScanUnit[2], kBlockUnit, at(2), "yr");
    placeUnit(lblResFluxUnit[0], kBlockUnit, at(3), "GFD");
    placeUnit(lblResIonUnit[10], kBlockUnit, at(4), "mg/l");
    lblResSoft.setContainer(&framSystemData[1]);
    lblResSoft.setCaption("YES/NO");
    place(lblResSoft, kBlockValueLeft, at(5), kBlockValueWidth, Alignment::Right);
    lblPassRes[29].setCaption("1 >> 1, ");
    place(lblPassRes[29], kBlockValueLeft, at(6), kBlockValueWidth, Alignment::Right);
    // The recycle line has two values: this one takes the usual unit column, so its flow unit
    // moves right to 11250 + 1020 + 60 = 12330.
    place(lblPassRes[30], kBlockUnit, at(6), kBlockValueWidth, Alignment::Right);
    placeUnit(lblResFlowUnit[10], kBlockUnit + kBlockValueWidth + 60, at(6), "");
    lblPassRes[28].setCaption("000.00");
    place(lblPassRes[28], kBlockValueLeft, at(7), kBlockValueWidth, Alignment::Right);
    placeUnit(lblResTempUnit[1], kBlockUnit, at(7), "C");
    // A label the window carries but never shows.
    lblResScan[18].setVisible(false);
}

} // namespace app
