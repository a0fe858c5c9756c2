// The Feed tab's initial state: the data file, the water-source lists, one feed with its default values,
// ion input switched off, and an empty case store.
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/input/feed_box_format.h"
#include "app/tables/data_file.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "app/tables/tables_globals.h"
#include "platform/base/text.h"

#include <cmath>

namespace gInit {

using namespace app::tables;
using detail::setInternal;
using platform::CellType;
using platform::formatNumber;

namespace {

// The water sources when the data file names none.
const char* const kFixedWaterSources[] = {
    "Well Water SDI<3",        "Surface Water SDI<3",     "Surface Water SDI<5",
    "Tertiary Effluent SDI<3", "Tertiary Effluent SDI<5", "Sea Water SDI<3",
    "Sea Water SDI<5",         "RO/UF Permeate SDI<1",    "Test"};

void fillWaterSourceLists(app::frmSubMain& w) {
    const platform::Grid& data = w.grdSSData.grid();
    for (int f = 0; f <= 2; ++f)
        w.cboFeed[f].clear();
    const std::string count(
        platform::trimAll(data.text(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW)));
    if (count.empty()) {
        for (int f = 0; f <= 2; ++f)
            for (const char* name : kFixedWaterSources)
                w.cboFeed[f].addItem(name);
        return;
    }
    // The loaded file was checked: the count is a whole number within the layout. The column after the
    // last type is listed too when it holds a name.
    const int types = static_cast<int>(
        std::lround(data.numberOr(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW, 0.0)));
    for (int c = DATA_COL_WATER_TYPE(1); c <= DATA_COL_WATER_TYPE(1) + types; ++c) {
        const std::string name = data.text(c, DATA_ROW_WT_NAME);
        if (platform::trimAll(name).empty()) continue;
        for (int f = 0; f <= 2; ++f)
            w.cboFeed[f].addItem(name);
    }
}

// The defaults show as every later value of the boxes does, so that a project saved from them and
// opened again shows the same texts.
void showFeedInOwnFormats(app::frmSubMain& w, int f) {
    using namespace app::feedformat;
    platform::forms::TextBox* const boxes[] = {&w.txtGPM[f],    &w.txtPercent[f], &w.txtTDS[f],
                                               &w.txtTemp[f],   &w.txtEcond[f],   &w.txtFeedpH[f],
                                               &w.txtTotCat[f], &w.txtTotAn[f],   &w.txtExtraIon[f]};
    for (int box = kFlow; box <= kBalance; ++box)
        showInOwnFormat(*boxes[box], static_cast<FeedBox>(box));
}

void setFeedDefaults(app::frmSubMain& w, int f) {
    setInternal(w.txtTemp[f], 25, "C = ");
    w.txtTemp[f].setText("25.00");
    w.txtTDS[f].setText(formatNumber(0, "#.#0"));
    setInternal(w.txtGPM[f], 30, "GPM = ");
    w.txtGPM[f].setText(formatNumber(30 * gUnit::kM3hrPerGpm, "###.00"));
    w.txtPercent[f].setText(formatNumber(100, "###.#0"));
    w.txtPercent[f].setEnabled(false);
    w.txtTotCat[f].setText(formatNumber(0, "#.#0"));
    w.txtTotAn[f].setText(formatNumber(0, "#.#0"));
    w.txtExtraIon[f].setText(formatNumber(0, "#.#0"));
    w.txtExtraIon[f].setBackColor(platform::forms::Color::rgb(200, 255, 200));
    w.txtEcond[f].setText("0");
    w.txtFeedpH[f].setText(formatNumber(7, "#.0"));
    w.txtFeedpH[f].setEnabled(false);
    w.txtGPM[f].setEnabled(f == 1);
    showFeedInOwnFormats(w, f);
}

template <class Each> void forEachFeedControl(app::frmSubMain& w, int f, Each&& each) {
    each(w.txtTDS[f]);
    each(w.txtTemp[f]);
    each(w.txtGPM[f]);
    each(w.txtPercent[f]);
    each(w.txtEcond[f]);
    each(w.txtFeedpH[f]);
    each(w.txtTotCat[f]);
    each(w.txtTotAn[f]);
    each(w.txtExtraIon[f]);
    each(w.cboFeed[f]);
    each(w.grdSSIons[f]);
}

} // namespace

void mInitFeedTab() {
    auto& w = detail::window();
    w.cboWidth.setListIndex(0);
    gDataFile::mLoadDataTable(w.grdSSData.grid(), gstrDataFile);
    fillWaterSourceLists(w);

    w.grdSSIons[0].grid().setColumnHidden(IONS_COL_BLEND, true);
    w.grdSSIons[0].setWidth(5405);

    w.txtFeedQty.setText("1");
    w.lblToDay.setCaption(app::todayShortDate());
    w.sstFeed.setTabVisible(0, false);
    w.sstFeed.setTabVisible(2, false);
    w.sstFeed.setTabVisible(1, true);
    w.sstFeed.setTab(1);

    for (int f = 0; f <= 2; ++f)
        setFeedDefaults(w, f);
    w.lblFlow.setCaption("m3/hr");
    w.lblTemp[0].setCaption("C");
    setInternal(w.txtGPM[2], 0, "GPM = ");
    w.txtGPM[2].setText(formatNumber(0, "#.#0"));
    w.txtPercent[2].setText(formatNumber(0, "#.#0"));
    showFeedInOwnFormats(w, 2);

    // The three feeds' controls lie on one another; the feed tab brings one set to the front.
    for (int f = 1; f <= 2; ++f) {
        std::vector<platform::forms::Control*> totals;
        forEachFeedControl(w, 0, [&](platform::forms::Control& c) { totals.push_back(&c); });
        std::size_t k = 0;
        forEachFeedControl(w, f, [&](platform::forms::Control& c) {
            c.move(totals[k]->left(), totals[k]->top());
            ++k;
        });
    }

    gblnFeedInit = true;
    if (w.cboFeed[0].listCount() > 0) w.cboFeed[0].setListIndex(0);
    gblnFeedInit = false;

    // Every ion starts at 0 in its three unit columns, as a new project and an opened one show it: a
    // project saved from the start-up window then reads back as it was saved.
    for (int f = 0; f <= 2; ++f)
        for (int row = 1; row <= ION_COUNT; ++row) {
            w.grdSSIons[f].grid().setNumber(IONS_COL_MGL, row, 0);
            w.grdSSIons_EditChange(f, IONS_COL_MGL, row);
        }
    for (int f = 0; f <= 2; ++f) {
        w.grdSSIons[f].grid().setLocked(-1, -1, true);
        w.grdSSIons[f].setEnabled(false);
    }
    forEachFeedControl(w, 1, [](platform::forms::Control& c) { c.zOrder(0); });

    gstrIonUnitList = "as Ion\tas CaCO3";
    auto& total = w.grdSSIons[0].grid();
    total.setCellType(IONS_COL_UNIT, -1, CellType::combo(gstrIonUnitList));
    for (int row = 1; row <= IONS_ROWS; ++row)
        total.setComboIndex(IONS_COL_UNIT, row, row == ROW_TOT_ALK ? 1 : 0);
    total.setCellType(IONS_COL_UNIT, -1, CellType::edit(platform::HAlign::Center, 10));

    gstrSdiTimeList = "5 min\t15 min";
    w.grdSSFeedInfo.grid().setCellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI,
                                       CellType::edit(platform::HAlign::Center, 10));

    auto& store = w.grdSSCase.grid();
    store.setColumnCount(1);
    store.setText(-1, -1, "");
    store.setCellType(
        -1, CASE_ROW_NOTE,
        CellType::edit(platform::HAlign::Left, CASE_NOTE_MAX_LENGTH, platform::LetterCase::None, true));
}

} // namespace gInit
