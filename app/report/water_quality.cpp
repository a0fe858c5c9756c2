// The water-quality section's frame: for every pass a new page with the section title and the pass
// heading, the pass's stage count, and the layout that the count and the split choose. Both report
// documents draw it, each with its own labels.
#include "app/report/water_quality.h"

#include "app/frame/app_windows.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "app/input/frmSubMain.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "app/report/water_quality_tables.h"
#include "app/tables/design_tables.h"

#include <algorithm>
#include <cmath>

namespace app {

void frmReport::BuildWaterQuality(int passes) {
    quality::printWaterQuality(vp, quality::languageLabels(), passes);
}

void frmReport::BuildWaterQuality2(int passes) {
    quality::printWaterQuality(vp2, quality::englishLabels(), passes);
}

} // namespace app

namespace app::quality {

using namespace app::tables;
using platform::printdoc::Document;

namespace {

// The most stages a pass page can be asked for (the counts of the pass table's list); a larger count in
// the main-result table is not one the projection wrote.
constexpr int kMaxStages = 10;

// A stage count as the projection wrote it; a cell that holds no count reads as 0.
int stageCount(int pass) {
    const platform::Grid& res = appWindow<frmSubMain>().grdSSpMainRes.grid();
    const double count = std::nearbyint(res.numberOr(RES_COL_PASS(pass), RES_ROW_ARRAY_COUNT, 0.0));
    return count >= 0 && count <= kMaxStages ? static_cast<int>(count) : 0;
}

PassStreams passStreams(int pass, int stages, int stagesPass1) {
    frmSubMain& w = appWindow<frmSubMain>();
    const platform::Grid* main = &w.grdSSpMain.grid();
    const platform::Grid* arrays = &w.grdSSpArray.grid();
    PassStreams s;
    s.stages = stages;
    // Pass 2 starts from the pass-1 product after blending, split and post-treatment.
    s.raw = {main, pass == 1 ? MAIN_COL_RAW_FEED : MAIN_COL_PASS1_LAST_PROD};
    s.feed = {main, MAIN_COL_PASS_FEED(pass)};
    // The pass's whole permeate as the result window shows it (with a split, its front and back mixed).
    s.total = Stream(gDisplay::figures::passPermeate(pass));
    s.product = {main, pass == 1 ? MAIN_COL_PASS1_LAST_PROD : MAIN_COL_PASS2_LAST_PROD};
    s.front = {main, MAIN_COL_SPLIT};
    for (int j = 1; j <= stages; ++j) {
        const int record = ARRAY_RECORD(pass, j, stagesPass1);
        s.conc.push_back({arrays, STREAM_COL_CONC(record)});
        s.perm.push_back({arrays, STREAM_COL_PERM(record)});
    }
    return s;
}

std::string reportText(const char* key) {
    return gIni::mReadIni("REPORT", key, gstrLangFile);
}

} // namespace

QualityLabels languageLabels() {
    QualityLabels l;
    l.title = reportText("RC001");
    l.pass = reportText("RC002");
    l.unit = reportText("RC003");
    l.raw[0] = reportText("RC004");
    l.raw[1] = reportText("RC005");
    l.feed[0] = reportText("RC006");
    l.feed[1] = reportText("RC007");
    l.concentrate = reportText("RC008");
    l.permeate = reportText("RC009");
    l.product = reportText("RC010");
    l.stage = reportText("RC011");
    l.total = reportText("RC012");
    l.front = reportText("RC013");
    l.back = reportText("RC014");
    l.bodySize = gReport::mBodySize(false);
    return l;
}

QualityLabels englishLabels() {
    QualityLabels l;
    l.title = "< Water Quality Details >";
    l.pass = "Pass";
    l.unit = "Unit";
    l.raw[0] = "Raw";
    l.raw[1] = "Water";
    l.feed[0] = "Feed";
    l.feed[1] = "Water";
    l.concentrate = "Concentrate";
    l.permeate = "Permeate";
    l.product = "Product";
    l.stage = "Stage";
    l.total = "Total";
    l.front = "front";
    l.back = "back";
    l.bodySize = gReport::mBodySize(true);
    return l;
}

void printWaterQuality(Document& doc, const QualityLabels& labels, int passes) {
    frmSubMain& w = appWindow<frmSubMain>();
    // The choice holds for the whole section, as the pass table stands when the report is built.
    const bool split = w.grdSSPass.grid().numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0.0) != 0.0;
    if (!w.chkIonAnalysis.isChecked()) return;
    int stagesPass1 = 0;
    for (int pass = 1; pass <= std::min(passes, MAX_PASSES); ++pass) {
        doc.newPage();
        doc.setFontBold(true);
        doc.setFontSize(12);
        doc.setTextAlign(4);
        doc.paragraph(labels.title);
        doc.setTextAlign(0);
        doc.setFontSize(labels.bodySize);
        doc.setFontBold(true);
        doc.setFontUnderline(false);
        doc.paragraph("");
        doc.paragraph("<" + labels.pass + " " + std::to_string(pass) + ">");
        doc.paragraph("");
        const int stages = stageCount(pass);
        if (pass == 1) stagesPass1 = stages;
        if (stages == 0) {
            // Nothing to tabulate: the page keeps its heading and the document its body font.
            doc.setFontBold(false);
            continue;
        }
        doc.startTable();
        const bool splitFirstPass = split && pass == 1;
        const PassStreams streams = passStreams(pass, stages, stagesPass1);
        if (splitFirstPass)
            stages > 3 ? twoSplitTables(doc, labels, streams) : singleSplitTable(doc, labels, streams);
        else
            stages > 3 ? twoTables(doc, labels, streams) : singleTable(doc, labels, streams);
    }
}

} // namespace app::quality
