// The result window: the tables tab (system and pass data, pass, element, ion and scaling tables, the
// error-and-warning counter) and the diagram tab with its scrollable canvas. It is loaded with the design
// window and stays loaded, keeping the last result until the next projection.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmResult : public platform::forms::Form {
public:
    explicit frmResult(WindowKey);

    // ---- Top level ---------------------------------------------------------------------------------
    platform::forms::ControlArray<platform::forms::CommandButton> cmdRES{this, "cmdRES"}; // 0 Print, 1 Close
    platform::forms::TabStrip sstResult{this, "sstResult"}; // 0 tables, 1 diagram
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::PictureBox picCopyGraph{this, "picCopyGraph"};
    platform::forms::PictureBox picBuffer{this, "picBuffer"};

    // ---- Tables tab --------------------------------------------------------------------------------
    platform::forms::ControlArray<platform::forms::Frame> framSystemData{this, "framSystemData"}; // 0, 1
    platform::forms::CommandButton cmdErrWarn{this, "cmdErrWarn"};
    platform::forms::CommandButton cmdPass1{this, "cmdPass1"};
    platform::forms::CommandButton cmdPass2{this, "cmdPass2"};
    platform::forms::ControlArray<platform::forms::CommandButton> cmdArr1{this, "cmdArr1"}; // 11..16
    platform::forms::ControlArray<platform::forms::CommandButton> cmdArr2{this, "cmdArr2"}; // 21..26
    platform::forms::GridControl grdSSEWMsg{this, "grdSSEWMsg"};
    // 0 totals (one row), 1 and 2 the pass tables.
    platform::forms::ControlArray<platform::forms::GridControl> grdSSPassRes{this, "grdSSPassRes"};
    // Element tables, index 10 * pass + array (11..16, 21..26).
    platform::forms::ControlArray<platform::forms::GridControl> grdSSArrRes{this, "grdSSArrRes"};
    platform::forms::Label lblElementPath{this, "lblElementPath"};
    // 0 ions, 1 the other stream values.
    platform::forms::ControlArray<platform::forms::GridControl> grdSSIonRes{this, "grdSSIonRes"};
    platform::forms::CommandButton cmdResScanUnit{this, "cmdResScanUnit"};
    platform::forms::GridControl vaSpread3{this, "vaSpread3"};
    platform::forms::GridControl grdSSLESRes{this, "grdSSLESRes"};

    // System-data and pass-data labels.
    platform::forms::ControlArray<platform::forms::Label> lblResScan{this, "lblResScan"}; // 0..21
    platform::forms::ControlArray<platform::forms::Label> lblSysRes{this, "lblSysRes"};   // 0..10
    platform::forms::ControlArray<platform::forms::Label> lblPassRes{this, "lblPassRes"}; // 0..30
    platform::forms::Label lblDoseIon{this, "lblDoseIon"};
    platform::forms::Label lblResSoft{this, "lblResSoft"};
    // Units: 0-2 system rows; 3-9 the pass rows (raw water .. concentrate); flow 10 the recycle, TDS 10
    // the dose; temperature 1 the pass's feed.
    platform::forms::ControlArray<platform::forms::Label> lblResFlowUnit{this, "lblResFlowUnit"};   // 0..10
    platform::forms::ControlArray<platform::forms::Label> lblResIonUnit{this, "lblResIonUnit"};     // 0..10
    platform::forms::ControlArray<platform::forms::Label> lblResPressUnit{this, "lblResPressUnit"}; // 0..9
    platform::forms::ControlArray<platform::forms::Label> lblResTempUnit{this, "lblResTempUnit"};   // 0..1
    platform::forms::ControlArray<platform::forms::Label> lblResFluxUnit{this, "lblResFluxUnit"};   // 0
    platform::forms::ControlArray<platform::forms::Label> lblResScanUnit{this, "lblResScanUnit"};   // 0..2

    // ---- Diagram tab -------------------------------------------------------------------------------
    platform::forms::PictureBox picBase{this, "picBase"};
    platform::forms::PictureBox picMain{this, "picMain"};
    platform::forms::ScrollBar scrGH{this, "scrGH"};
    platform::forms::ScrollBar scrGV{this, "scrGV"};
    // Templates of the diagram (element 0 of each is invisible; copies are loaded per drawing).
    platform::forms::ControlArray<platform::forms::Image> imgArray{this, "imgArray"};
    platform::forms::ControlArray<platform::forms::Image> imgPump{this, "imgPump"};
    platform::forms::ControlArray<platform::forms::Image> imgBoostPump{this, "imgBoostPump"};
    platform::forms::ControlArray<platform::forms::Image> imgArrowRight{this, "imgArrowRight"};
    platform::forms::ControlArray<platform::forms::Image> imgArrowLeft{this, "imgArrowLeft"};
    platform::forms::ControlArray<platform::forms::Image> imgArrowRightTemp{this, "imgArrowRightTemp"};
    platform::forms::ControlArray<platform::forms::Image> imgArrowUp{this, "imgArrowUp"};
    platform::forms::ControlArray<platform::forms::Image> imgArrowDown{this, "imgArrowDown"};
    platform::forms::ControlArray<platform::forms::Image> imgPermBackP{this, "imgPermBackP"};
    platform::forms::ControlArray<platform::forms::Image> imgA{this, "imgA"};
    platform::forms::ControlArray<platform::forms::Image> imgS{this, "imgS"};
    platform::forms::ControlArray<platform::forms::Image> imgCham{this, "imgCham"};
    platform::forms::ControlArray<platform::forms::Line> linFlow{this, "linFlow"};
    platform::forms::ControlArray<platform::forms::Line> linTemp{this, "linTemp"};
    platform::forms::ControlArray<platform::forms::Line> linCham{this, "linCham"};
    platform::forms::ControlArray<platform::forms::Label> lblPos{this, "lblPos"};
    platform::forms::ControlArray<platform::forms::Label> lblConc{this, "lblConc"};
    platform::forms::ControlArray<platform::forms::Label> lblArrRec{this, "lblArrRec"};
    platform::forms::ControlArray<platform::forms::Shape> sapTipIndex{this, "sapTipIndex"};
    platform::forms::ControlArray<platform::forms::Shape> sapTipGPM{this, "sapTipGPM"};
    platform::forms::ControlArray<platform::forms::Shape> sapTipTDS{this, "sapTipTDS"};
    platform::forms::ControlArray<platform::forms::Shape> sapTipPress{this, "sapTipPress"};
    platform::forms::ControlArray<platform::forms::Label> lblTipIndex{this, "lblTipIndex"};
    platform::forms::ControlArray<platform::forms::Label> lblTipGPM{this, "lblTipGPM"};
    platform::forms::ControlArray<platform::forms::Label> lblTipTDS{this, "lblTipTDS"};
    platform::forms::ControlArray<platform::forms::Label> lblTipPress{this, "lblTipPress"};
    platform::forms::Label lblFeed{this, "lblFeed"};
    platform::forms::Label lblProd{this, "lblProd"};

    // ---- Handlers ----------------------------------------------------------------------------------
    void sstResult_Click(int previousTab);
    void cmdRES_Click(int index);
    void cmdErrWarn_Click();
    void scrGH_Change();
    void scrGV_Change();
    void vaSpread3_Click(int col, int row);
    void Command3_Click();
    void cmdPass1_Click();
    void cmdPass2_Click();
    void cmdArr1_Click(int index);
    void cmdArr2_Click(int index);
    void cmdResScanUnit_Click();
    void grdSSArrRes_Click(int index, int col, int row);
    void grdSSArrRes_TextTipFetch(int index, int col, int row, platform::TipRequest& tip);
    void grdSSLESRes_TextTipFetch(int col, int row, platform::TipRequest& tip);

    // The totals row made as tall as a model text of `lines` lines needs (a hybrid array's models, one
    // per line), so that it shows them at the table's font.
    void fitTotalsRow(int lines);

protected:
    void design() override;
    void Form_Load() override;

private:
    void designTablesTab();
    void designDataFrames();
    void designResultTables();
    void designDiagramTab();
};

} // namespace app
