// The end of the additional-information page: the scale recommendations raised by the last projection
// (with ion analysis), the daily consumption of every chemical the design doses, and the calculation
// errors and design recommendations of the result window's message table.
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/frame/app_windows.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/report_sections.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <string>
#include <vector>

namespace app {

using namespace app::tables;
using report::Labels;

namespace {

// mg/L of a flow in gpm as kg per day: 0.22712 m3/h per gpm, and a mg/L is a g/m3.
double kgPerDay(double flowGpm, double doseMgL) {
    return flowGpm * doseMgL * 24 / 1000 * gUnit::kM3hrPerGpm;
}

// The line of a raised row of the message table. The table holds the session's language; the English
// document takes the row's words from the English language file instead and only its figures, units
// and models from the table.
std::string messageLine(const platform::Grid& messages, int row, bool english, bool withPass) {
    std::string text = messages.text(MSG_COL_TEXT, row);
    std::string model = messages.text(MSG_COL_MODEL, row);
    std::string pass = messages.text(MSG_COL_PASS, row);
    if (english) {
        gLanguage::MessageRowTexts words =
            gLanguage::messageRowTexts(row, gLanguage::englishLanguageFilePath());
        text = std::move(words.message);
        if (words.remark) model = std::move(*words.remark);
        if (words.pass) pass = std::move(*words.pass);
    }
    std::string line = text + messages.text(MSG_COL_VALUE, row) + messages.text(MSG_COL_UNIT, row) + model;
    if (withPass) line += " " + pass;
    return line;
}

// Prints the raised rows among the given ones, one line each; returns how many.
int messageLines(report::Document& doc, const std::vector<int>& rows, bool english, bool withPass) {
    const platform::Grid& messages = appWindow<frmResult>().grdSSEWMsg.grid();
    int printed = 0;
    for (int row : rows) {
        if (report::cellNumber(messages, MSG_COL_FLAG, row) != 1.0) continue;
        doc.paragraph(messageLine(messages, row, english, withPass));
        ++printed;
    }
    return printed;
}

void heading(report::Document& doc, const std::string& text, bool underline = true) {
    doc.setFontBold(true);
    doc.setFontUnderline(underline);
    doc.paragraph(text);
    doc.setFontBold(false);
    doc.setFontUnderline(false);
}

// The chemical lines; returns how many were printed.
int chemicalLines(report::Document& doc, const Labels& labels, int passes) {
    const frmSubMain& d = appWindow<frmSubMain>();
    const platform::Grid& streams = d.grdSSpMain.grid();
    auto chemical = [](const std::string& name) { return name.empty() ? name : name + "  "; };
    int printed = 0;

    // The pH adjustment of each pass, dosed into the pass's feed; a pass beyond the design's doses nothing.
    for (int p = 1; p <= 2; ++p) {
        const bool ticked = p == 1 ? report::scaleTicked(1) : report::systemTicked(5);
        if (!ticked) continue;
        const double dose =
            p > passes ? 0.0 : report::boxNumber(p == 1 ? d.txtChemDoRate : d.txtSys2ndChemDoRate);
        const double feedGpm = report::cellNumber(streams, MAIN_COL_PASS_FEED(p), ROW_FLOW);
        const std::string name =
            p == 1 ? gDisplay::figures::dosedChemical(gCalcIon::mPretreatChemical(), d.cboDoChem)
                   : (d.cboSysChem.exists(0)
                          ? gDisplay::figures::dosedChemical(gintSys2ndDosedChem, d.cboSysChem[0])
                          : "");
        const std::string conc = p == 1 ? d.txtChemConce.text() : d.txtSys2ndConc.text();
        doc.paragraph(labels("RD003", "Pass") + " " + std::to_string(p) + " : " + chemical(name) + "(" +
                      conc + " %),  " + report::num(dose, 2) + " mg/L,  " +
                      report::num(p > passes ? 0.0 : kgPerDay(feedGpm, dose), 2) + " Kg/day");
        ++printed;
    }

    // Post treatment of the product it was dosed into, as the projection made that stream.
    if (report::systemTicked(6)) {
        const double dose = report::boxNumber(d.txtSysPostChemDoRate);
        const double productGpm = report::cellNumber(streams, MAIN_COL_SYS_PROD, ROW_FLOW);
        // The option's caption names the treatment: the English document takes the English one, whatever
        // language the window shows.
        const std::string caption = labels.english()        ? std::string("Post Treatment")
                                    : d.chkSystem.exists(6) ? d.chkSystem[6].caption()
                                                            : "";
        const std::string name = d.cboSysChem.exists(1)
                                     ? gDisplay::figures::dosedChemical(gintSysPostDosedChem, d.cboSysChem[1])
                                     : "";
        doc.paragraph(caption + " : " + chemical(name) + "(" + d.txtSysPostConc.text() + " %),  " +
                      report::num(dose, 2) + " mg/L,  " + report::num(kgPerDay(productGpm, dose), 2) +
                      " Kg/day");
        ++printed;
    }

    // Antiscalant on the raw feed; its dose as typed, in its shortest form.
    if (report::scaleTicked(2)) {
        const double dose = report::boxNumber(d.txtDoRate);
        const double rawGpm = report::cellNumber(streams, MAIN_COL_RAW_FEED, ROW_FLOW);
        doc.paragraph(d.txtModel.text() + " (" + d.txtManuF.text() + "), " + platform::numberText(dose) +
                      " mg/L,  " + report::num(kgPerDay(rawGpm, dose), 2) + " Kg/day");
        ++printed;
    }
    return printed;
}

} // namespace

void frmReport::PrintScaleRecommendations(platform::printdoc::Document& document, bool english, int passes) {
    const Labels labels(english);
    report::guardSection(document, [&] {
        document.setTextAlign(0);
        if (appWindow<frmSubMain>().chkIonAnalysis.isChecked()) {
            heading(document, labels("RD010", "< Scale recommendation >"), false);
            if (messageLines(document, gDisplay::mMessageRows(gDisplay::MSG_GROUP_SCALE), english, false) ==
                0)
                document.paragraph(labels("RD014", "No recommendation."));
        }
        document.setFontBold(true);
        document.setFontUnderline(true);
        if (!english) document.paragraph("");
        document.paragraph("");
        heading(document, labels("RD011", "CHEMICAL CONSUMPTION :"));
        if (chemicalLines(document, labels, passes) == 0) document.paragraph(labels("RD015", "No Chemical."));
        if (english) {
            document.setFontBold(true);
            document.setFontUnderline(true);
            document.paragraph("");
        }
        document.setFontBold(false);
        document.setFontUnderline(false);
        document.paragraph("");
        heading(document, labels("RD013", "recommendations and Errors :"));
        if (messageLines(document, gDisplay::mMessageRows(gDisplay::MSG_GROUP_ERRORS), english, true) == 0) {
            document.paragraph(labels("RD016", "No Error."));
            document.paragraph("");
        }
        if (messageLines(document, gDisplay::mMessageRows(gDisplay::MSG_GROUP_PROJECTION), english, true) ==
            0)
            document.paragraph(labels("RD014", "No recommendation."));
    });
}

} // namespace app
