// The system configuration after the position tables: one borderless table per pass with the permeate
// flow the pass made, the vessel and element totals, the membrane model, the array configuration as a
// line of text, and the recovery and average flux the pass was designed for (labelled as the design's, as
// the result pages show the projected ones); with a permeate split on pass 1 the back and front
// permeates of pass 1 and the blended product flow of pass 2 as well.
#include "app/frame/app_windows.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"
#include "app/report/frmReport.h"
#include "app/report/report_sections.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/grid/grid.h"

#include <string>
#include <vector>

namespace app {

using namespace app::tables;
using report::Labels;
using report::TableSetting;

namespace {

// What a pass's arrays add up to. The totals are wide enough for any array table the design window
// allows (six arrays of 999 vessels of 9 elements and more).
struct PassFigures {
    long long vessels = 0;
    long long elements = 0;
    std::string configuration; // "2 Array, 4-2 ,  6 elements/pressure vessel"
};

PassFigures passFigures(const Labels& labels, int pass) {
    const frmSubMain& design = appWindow<frmSubMain>();
    const int count = report::cellWhole(design.grdSSpMainRes.grid(), RES_COL_PASS(pass), RES_ROW_ARRAY_COUNT);
    PassFigures f;
    std::string list, lastElements;
    // The vessels and elements the projection computed, as the result window counts them: a hybrid
    // vessel holds all its kinds' elements.
    for (int a = 1; a <= count; ++a) {
        const gDisplay::figures::ArrayFigures array = gDisplay::figures::arrayFigures(pass, a);
        list += std::to_string(array.vessels) + (a < count ? "-" : " ,  ");
        f.vessels += array.vessels;
        f.elements += array.elements;
        lastElements = std::to_string(array.elementsPerVessel);
    }
    list += lastElements + " " + labels("RA015", "elements/pressure vessel");
    f.configuration = std::to_string(count) + " " + labels("RA014", "Array,") + " " + list;
    return f;
}

class ConfigurationTable {
public:
    ConfigurationTable(report::Document& doc, const Labels& labels) : doc_(doc), labels_(labels) {}

    // A stream table flow in the display unit with the unit's name.
    static std::string flow(double gpm) {
        return report::num(report::toDisplay(gUnit::kFlow, gpm), 2) + " " + gstrFlowUnit;
    }
    static double streamFlow(int col) {
        return report::cellNumber(appWindow<frmSubMain>().grdSSpMain.grid(), col, ROW_FLOW);
    }

    void print(int pass, bool split) {
        const frmSubMain& design = appWindow<frmSubMain>();
        const platform::Grid& passTable = design.grdSSPass.grid();
        const PassFigures figures = passFigures(labels_, pass);
        const std::string model = report::systemTicked(input::kHybrid)
                                      ? labels_("RA022", "Hybrid")
                                      : report::arrayInputs(pass).text(1, ARRAY_ROW_MODEL);
        const std::string recovery = passTable.displayText(PASS_COL_DISPLAY(pass), PASS_ROW_RECOVERY) + " %";
        // A design flux the tables could not give (a model the catalogue lacks) is no figure, not 0.
        const std::string flux =
            isUnknown(passTable, PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX)
                ? std::string(kUnknownMark)
                : report::num(report::cellNumber(passTable, PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX), 2) +
                      " " + gstrFluxUnit;
        const std::string vessels = report::num(static_cast<double>(figures.vessels), 0);
        const std::string elements = report::num(static_cast<double>(figures.elements), 0);

        doc_.paragraph("<" + labels_("RA008", "Pass ") + std::to_string(pass) + ">");
        doc_.startTable();
        // The split layout has one column more than it fills, as the report always had.
        doc_.tableCell(TableSetting::Rows, split ? 5 : 4);
        doc_.tableCell(TableSetting::Cols, split ? 5 : 4);
        doc_.setTableBorder(0);
        const char* const widths[] = {"4cm", "4.5cm", "4cm", "4.5cm"};
        for (int c = 1; c <= 4; ++c)
            doc_.tableCell(TableSetting::ColWidth, 0, c, widths[c - 1]);
        const int configurationRow = split && pass == 2 ? 4 : 3;
        doc_.tableCell(TableSetting::ColSpan, configurationRow, 2, 3);

        int row = 1;
        if (split && pass == 2) {
            line(row++, labels_("RA021", "Blended Flow"), flow(streamFlow(MAIN_COL_PASS2_LAST_PROD)), "", "");
        }
        double productGpm = streamFlow(MAIN_COL_PASS_PROD(pass));
        if (split && pass == 1 && report::systemTicked(input::kSplit))
            productGpm += streamFlow(MAIN_COL_SPLIT);
        line(row++, labels_("RA009", "Permeate Flow"), flow(productGpm),
             labels_("RA010", "No. of Pressure Vessel"), vessels);
        line(row++, labels_("RA011", "Membrane Type and Model"), model, labels_("RA012", "No. of Element"),
             elements);
        line(row++, labels_("RA013", "Array Configuration"), figures.configuration, "", "");
        line(row++, labels_("RA016", "Design Recovery"), recovery,
             labels_("RA017", "Design Average Permeate Flux"), flux);
        if (split && pass == 1)
            line(row++, labels_("RA019", "Permeate Flowate(Back)"), flow(streamFlow(MAIN_COL_PASS_PROD(1))),
                 labels_("RA020", "Permeate Flowate(Front)"), flow(streamFlow(MAIN_COL_SPLIT)));
        doc_.endTable();
        doc_.paragraph("");
    }

private:
    // A row of label, value, label, value; the empty cells of a row are left unwritten.
    void line(int row, const std::string& label1, const std::string& value1, const std::string& label2,
              const std::string& value2) {
        const std::string texts[] = {label1, value1, label2, value2};
        for (int c = 1; c <= 4; ++c)
            if (!texts[c - 1].empty()) doc_.tableCell(TableSetting::Text, row, c, texts[c - 1]);
    }

    report::Document& doc_;
    const Labels& labels_;
};

} // namespace

void frmReport::PrintSystemConfiguration(platform::printdoc::Document& document, bool english, int passes) {
    const Labels labels(english);
    report::guardSection(document, [&] {
        document.setFontBold(true);
        document.setFontUnderline(true);
        document.paragraph("");
        document.paragraph(labels("RA007", "System Configuration"));
        document.paragraph("");
        document.setFontBold(false);
        document.setFontUnderline(false);

        // The split layout rests on the split flow alone; the Split box only decides whether the front
        // permeate counts towards pass 1's designated product flow.
        const bool split = report::cellNumber(appWindow<frmSubMain>().grdSSPass.grid(), PASS_COL_DISPLAY(1),
                                              PASS_ROW_SPLIT) != 0.0;
        ConfigurationTable table(document, labels);
        for (int p = 1; p <= std::min(passes, MAX_PASSES); ++p)
            table.print(p, split);
    });
}

} // namespace app
