// The values behind the drawing on the result window: each numbered position's tip (flow, TDS and
// pressure of the stream its tag names, in the user's units), the table of tip boxes under the diagram
// that shows the same values of all positions at once, and each array icon's recovery label and tip.
// The report prints the values behind the tips, each rounded once to its own decimals.
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_state.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/base/rounding.h"
#include "platform/diagram/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace gDrow {

using namespace platform::forms;
using namespace app::tables;
using platform::diagram::loadCopy;
using platform::diagram::showInFront;

namespace {

// A cell that holds no number reads as 0 in the diagram.
double cellNumber(const platform::Grid& table, int col, int row) {
    return table.number(col, row).value_or(0.0);
}

// Where a position's flow, TDS and pressure are read.
struct StreamSource {
    const platform::Grid* table = nullptr;
    int col = 0;
    const platform::Grid* pressureTable = nullptr; // the next array's feed behind a booster
    int pressureCol = 0;
    bool noPressure = false;
};

// The stream named by a position tag: pass, kind letter and a one-digit index, then the number.
std::optional<StreamSource> streamOf(const std::string& tag, int arrays1, int arrays2) {
    if (tag.size() < 3) return std::nullopt;
    const auto& w = app::appWindow<app::frmSubMain>();
    const platform::Grid& main = w.grdSSpMain.grid();
    const platform::Grid& arrays = w.grdSSpArray.grid();
    const int pass = tag[0] - '0';
    const char kind = tag[1];
    const int index = tag[2] - '0';
    if (pass != 1 && pass != 2) return std::nullopt;
    StreamSource s;
    s.table = &main;
    if (kind == 'P' || kind == 'C') {
        const int count = pass == 1 ? arrays1 : arrays2;
        if (index < 1 || index > count) return std::nullopt;
        const int record = pass == 1 ? index : arrays1 + index;
        s.table = &arrays;
        s.col = kind == 'P' ? STREAM_COL_PERM(record) : STREAM_COL_CONC(record);
        if (kind == 'C' && index < count) {
            // Behind a booster the concentrate enters the next array at that array's feed pressure.
            const platform::Grid& design = w.grdSSArray[pass].grid();
            if (cellNumber(design, index + 1, ARRAY_ROW_BOOST_PRESS) != 0) {
                s.pressureTable = &arrays;
                s.pressureCol = STREAM_COL_FEED(record + 1);
            }
        }
        return s;
    }
    switch (kind) {
    case 'F':
        if (pass == 2) {
            s.col = MAIN_COL_PASS_FEED(2);
        } else if (index == 1) {
            s.col = MAIN_COL_RAW_FEED;
        } else if (index == 2) {
            s.col = MAIN_COL_BEFORE_FEED(1);
            s.noPressure = true;
        } else if (index == 3) {
            s.col = MAIN_COL_PASS_FEED(1);
        } else {
            return std::nullopt;
        }
        return s;
    case 'I':
        if (pass != 1) return std::nullopt;
        s.col = MAIN_COL_PASS_PROD(1);
        return s;
    case 'L':
        if (pass == 1)
            s.col = MAIN_COL_PASS1_LAST_PROD;
        else
            s.col = index == 1 ? MAIN_COL_PASS_PROD(2) : MAIN_COL_PASS2_LAST_PROD;
        return s;
    case 'B':
        s.col = MAIN_COL_BLEND(pass);
        return s;
    case 'R':
        s.col = MAIN_COL_RECYC(pass);
        return s;
    case 'S':
        if (pass != 2) return std::nullopt;
        s.col = MAIN_COL_SPLIT;
        return s;
    default:
        return std::nullopt;
    }
}

double toDisplay(int kind, double value) {
    double shown = 0;
    gUnit::mConvertUnit(kind, value, shown, true);
    return shown;
}

PositionValues valuesOf(const StreamSource& s) {
    PositionValues v;
    v.flow = toDisplay(gUnit::kFlow, cellNumber(*s.table, s.col, ROW_FLOW));
    v.tds = cellNumber(*s.table, s.col, ROW_TDS);
    double pressurePsi = 0;
    if (!s.noPressure)
        pressurePsi = s.pressureTable != nullptr ? cellNumber(*s.pressureTable, s.pressureCol, ROW_PRESSURE)
                                                 : cellNumber(*s.table, s.col, ROW_PRESSURE);
    v.pressure = toDisplay(gUnit::kPressure, pressurePsi);
    return v;
}

struct StreamTexts {
    std::string flow, tds, pressure;
};

StreamTexts streamTexts(const PositionValues& v) {
    return {gDisplay::mFormatNumber(v.flow), gDisplay::mFormatNumber(v.tds),
            gDisplay::mFormatNumber(v.pressure)};
}

// The tip-box table: columns of four boxes (index, flow, TDS, pressure) with a label in each, ten
// positions in the first band and eleven in each further one, every band opening with a heading and a
// unit column. It stands under the diagram's lowest item. Its columns are as wide as the templates'
// boxes, or wider where a figure needs it: a figure is never cut (a flow in GPD runs to eight digits).
constexpr int kTableLeft = 200, kLinePitch = 300, kColumnGap = 20, kBandPitch = 1500;
constexpr Color kIndexBoxColor = Color::rgb(255, 255, 230);

class TipTable {
public:
    explicit TipTable(app::frmResult& w)
        : top_(mTipTableTop(w.picMain)), labels_{&w.lblTipIndex, &w.lblTipGPM, &w.lblTipTDS, &w.lblTipPress},
          boxes_{&w.sapTipIndex, &w.sapTipGPM, &w.sapTipTDS, &w.sapTipPress} {}

    // Places (and for a new index, loads) the column's eight controls at column `col` of band `band`.
    void place(int index, int band, int col, bool shaded) {
        for (int line = 0; line < 4; ++line) {
            Shape& box = index == 0 ? (*boxes_[line])[0] : loadCopy(*boxes_[line], index);
            if (line == 0 && shaded) {
                box.setBackStyle(BackStyle::Opaque);
                box.setBackColor(kIndexBoxColor);
            }
            box.setVisible(true);
            if (index != 0) loadCopy(*labels_[line], index);
        }
        columns_.push_back({index, band, col, false});
        arrange(columns_.back());
    }
    Label& label(int line, int index) { return (*labels_[line])[index]; }

    // The three figures of the position column just placed, at the right of their boxes. Each label is
    // as wide as its figure (the host measures it in the label's font), so that the table can make room;
    // its place, not its alignment, puts the figure at the right.
    void showFigures(const std::array<std::string, 3>& texts) {
        Column& column = columns_.back();
        column.figures = true;
        for (int line = 1; line < 4; ++line) {
            Label& value = label(line, column.index);
            value.setAutoSize(true);
            value.setAlignment(Alignment::Left);
            value.setCaption(texts[static_cast<std::size_t>(line - 1)]);
            showInFront(value);
        }
        arrange(column);
    }

    // Widens every column to the widest figure with the insets the templates give a label in its box.
    void fitFigures() {
        Twips widest = kTipLabelWidth;
        for (const Column& c : columns_)
            for (int line = 1; c.figures && line < 4; ++line)
                widest = std::max(widest, label(line, c.index).width());
        const Twips width = std::max<Twips>(kTipBoxWidth, std::ceil(widest + kTipBoxWidth - kTipLabelWidth));
        if (width == width_) return;
        width_ = width;
        for (const Column& c : columns_)
            arrange(c);
    }

    // A heading or unit column: the index label shown empty (or hidden in the first band), the other
    // three with the given captions.
    void headColumn(int index, int band, int col, const std::array<std::string, 3>* captions) {
        place(index, band, col, !(band == 0));
        Label& head = label(0, index);
        head.setCaption("");
        head.setVisible(band > 0);
        if (band > 0) head.zOrder(0);
        for (int line = 1; line < 4; ++line) {
            Label& l = label(line, index);
            if (captions != nullptr) l.setCaption((*captions)[line - 1]);
            if (index == 0)
                l.setVisible(true);
            else
                showInFront(l);
        }
    }

private:
    struct Column {
        int index, band, col;
        bool figures; // a position's column, whose labels take their figures' widths
    };

    // The column's boxes at the table's width; a figure at its box's right with the template's inset
    // there, any other label as wide as its box leaves it, at the template's inset from the left.
    void arrange(const Column& c) {
        const Twips left = kTableLeft + (width_ + kColumnGap) * c.col;
        for (int line = 0; line < 4; ++line) {
            const Twips top = top_ + kBandPitch * c.band + kLinePitch * line;
            Shape& box = (*boxes_[line])[c.index];
            box.move(left, top, width_, box.height());
            Label& l = label(line, c.index);
            if (c.figures && line > 0)
                l.move(left + width_ - (kTipBoxWidth - kTipLabelWidth - mintTipGap) - l.width(),
                       top + mintTipGap);
            else
                l.move(left + mintTipGap, top + mintTipGap, kTipLabelWidth + width_ - kTipBoxWidth,
                       l.height());
        }
    }

    Twips top_;
    std::array<ControlArray<Label>*, 4> labels_;
    std::array<ControlArray<Shape>*, 4> boxes_;
    Twips width_ = kTipBoxWidth; // of every column
    std::vector<Column> columns_;
};

template <class F> void skipOnFailure(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
        // A step that fails leaves its position as it is; the others are still filled.
    }
}

} // namespace

PositionValues mPositionValues(const std::string& tag, int arrays1, int arrays2) {
    const auto source = streamOf(tag, arrays1, arrays2);
    return source ? valuesOf(*source) : PositionValues{};
}

void mSetPositionTips(int /*passes*/, int arrays1, int arrays2) {
    auto& r = app::appWindow<app::frmResult>();
    auto& w = app::appWindow<app::frmSubMain>();
    TipTable table(r);
    const std::array<std::string, 3> units{w.cboUnit[0].text(), "mg/l", w.cboUnit[1].text()};
    const std::array<std::string, 3> heads{"Flow", "TDS", "Press"};
    skipOnFailure([&] { table.headColumn(0, 0, 0, nullptr); });
    skipOnFailure([&] { table.headColumn(1, 0, 1, &units); });
    // The unit column of the first band keeps the boxes as its templates made them.
    const int count = r.lblPos.ubound();
    for (int n = 1; n <= count; ++n) {
        std::optional<StreamTexts> values;
        skipOnFailure([&] {
            Label& position = r.lblPos[n];
            values = streamTexts(mPositionValues(position.tag(), arrays1, arrays2));
            position.setTipText("Flow : " + values->flow + ",   \r" + "TDS : " + values->tds + ",   \r" +
                                "Press : " + values->pressure);
        });
        const int band = n / 11;
        if (n % 11 == 0) {
            skipOnFailure([&] { table.headColumn(13 * band, band, 0, &heads); });
            skipOnFailure([&] { table.headColumn(13 * band + 1, band, 1, &units); });
        }
        skipOnFailure([&] {
            const int index = n + 2 + 2 * band;
            table.place(index, band, band == 0 ? n + 1 : n - 11 * band + 2, true);
            Label& number = table.label(0, index);
            number.setCaption(std::to_string(n));
            number.setAlignment(Alignment::Center);
            showInFront(number);
            table.showFigures({values ? values->flow : "0.00", values ? values->tds : "0.00",
                               values ? values->pressure : "0.00"});
        });
    }
    skipOnFailure([&] { table.fitFigures(); });
}

void mSetArrayTips(int passes, int arrays1, int arrays2) {
    auto& r = app::appWindow<app::frmResult>();
    if (r.imgArray.count() <= 1) return;
    for (int pass = 1; pass <= (passes > 1 ? 2 : 1); ++pass) {
        const int count = pass == 1 ? arrays1 : arrays2;
        for (int a = 1; a <= count; ++a) {
            const int element = 10 * pass + a;
            if (!r.lblArrRec.exists(element) || !r.imgArray.exists(element)) continue;
            // The array's recovery as the tables and the report give it (the split's permeate included).
            const gDisplay::figures::ArrayFigures f = gDisplay::figures::arrayFigures(pass, a);
            // An array without feed (a failed pass) has no recovery to show; the others still get theirs.
            r.lblArrRec[element].setCaption(
                f.feedGpm != 0 ? platform::numberText(platform::roundHalfEven(f.recoveryPct, 1)) + "%" : "");
            // A hybrid vessel holds the elements of all its kinds.
            r.imgArray[element].setTipText("Vessel : " + std::to_string(f.vessels) + ";  " +
                                           "Element : " + std::to_string(f.elementsPerVessel));
        }
    }
}

} // namespace gDrow
