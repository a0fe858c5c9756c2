// The design window: the project header with its commands and cases, the unit lists, the Feed, Scaling
// and System tabs, and the hidden working tables that carry every stream and result of a projection.
// Every control of the design is a member under its design name; handlers are public member functions
// named as the design names them, since other modules call them as procedures.
#pragma once

#include "app/frame/app_windows.h"
#include "app/input/pass_entry.h"
#include "app/input/pretreat_dose.h"
#include "platform/forms/forms.h"

#include <optional>
#include <string>

namespace app {

class frmSubMain : public platform::forms::Form {
public:
    explicit frmSubMain(WindowKey);

    // ---- Project header ---------------------------------------------------------------------------
    platform::forms::Frame framPJT{this, "framPJT"};
    platform::forms::TextBox txtPJTName{this, "txtPJTName"};
    platform::forms::TextBox txtPJTBy{this, "txtPJTBy"};
    platform::forms::TextBox txtComp{this, "txtComp"};
    platform::forms::TextBox txtEMail{this, "txtEMail"};
    platform::forms::TextBox txtHomePage{this, "txtHomePage"};
    platform::forms::TextBox txtCaseInfo{this, "txtCaseInfo"};
    platform::forms::TextBox txtPJTVer{this, "txtPJTVer"};
    platform::forms::TextBox txtPJTDate{this, "txtPJTDate"};
    platform::forms::ComboBox cboCase{this, "cboCase"};
    platform::forms::TextBox txtCase{this, "txtCase"}; // hidden
    platform::forms::TextBox txtFileName{this, "txtFileName"};
    platform::forms::ControlArray<platform::forms::Label> lblPJT{this, "lblPJT"}; // 0..10
    // 0 Save, 1 Result, 2 (unused), 3 Open, 4 add case, 5 delete case.
    platform::forms::ControlArray<platform::forms::CommandButton> cmdPJT{this, "cmdPJT"};

    // ---- Units ------------------------------------------------------------------------------------
    platform::forms::Frame framUnit{this, "framUnit"};
    // 0 flow "m3/hr" "GPM" "GPD"; 1 pressure "Kg/cm2" "Bar" "atm" "psig" "kPa"; 2 flux "lmh" "gfd";
    // 3 temperature "C" "F".
    platform::forms::ControlArray<platform::forms::ComboBox> cboUnit{this, "cboUnit"};

    // ---- Main tab strip (0 Feed, 1 Scaling, 2 System) and the sketch area ---------------------------
    platform::forms::TabStrip sstIF{this, "sstIF"};
    platform::forms::PictureBox picSketchView{this, "picSketchView"}; // the sketch scrolls in it
    platform::forms::PictureBox PicBgrd{this, "PicBgrd"};
    platform::forms::ScrollBar scrSketchH{this, "scrSketchH"};
    platform::forms::ScrollBar scrSketchV{this, "scrSketchV"};
    platform::forms::Label lblMsg{this, "lblMsg"}; // the note under the sketch
    // The sketch's templates (element 0 of each is invisible; copies are loaded per drawing) and labels.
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
    platform::forms::ControlArray<platform::forms::Label> lblConc{this, "lblConc"};
    platform::forms::Label lblFeedSubMain{this, "lblFeedSubMain"};
    platform::forms::Label lblProd{this, "lblProd"};

    // ---- Developer viewer of the working tables (hidden) -------------------------------------------
    platform::forms::ControlArray<platform::forms::CommandButton> cmdView{this, "cmdView"}; // 0..12
    platform::forms::ComboBox cboWidth{this, "cboWidth"};                                   // "1" "2" "3"

    // ---- Feed tab (arrays indexed 0 total, 1 feed 1, 2 feed 2) -------------------------------------
    platform::forms::Frame framFeedMain{this, "framFeedMain"};
    platform::forms::TabStrip sstFeed{this, "sstFeed"}; // 0 "Total", 1 "Feed 1", 2 "Feed 2"
    platform::forms::TextBox txtFeedQty{this, "txtFeedQty"};
    platform::forms::UpDown udcFeed{this, "udcFeed"};
    platform::forms::ControlArray<platform::forms::ComboBox> cboFeed{this, "cboFeed"};
    platform::forms::CheckBox chkIonAnalysis{this, "chkIonAnalysis"};
    platform::forms::ControlArray<platform::forms::GridControl> grdSSIons{this, "grdSSIons"};
    platform::forms::ControlArray<platform::forms::TextBox> txtTDS{this, "txtTDS"};
    platform::forms::ControlArray<platform::forms::TextBox> txtTemp{this, "txtTemp"}; // tag: deg C
    platform::forms::ControlArray<platform::forms::TextBox> txtGPM{this, "txtGPM"};   // tag: gpm
    platform::forms::ControlArray<platform::forms::TextBox> txtPercent{this, "txtPercent"};
    platform::forms::ControlArray<platform::forms::TextBox> txtEcond{this, "txtEcond"};
    platform::forms::ControlArray<platform::forms::TextBox> txtFeedpH{this, "txtFeedpH"};
    platform::forms::ControlArray<platform::forms::TextBox> txtTotCat{this, "txtTotCat"};
    platform::forms::ControlArray<platform::forms::TextBox> txtTotAn{this, "txtTotAn"};
    platform::forms::ControlArray<platform::forms::TextBox> txtExtraIon{this, "txtExtraIon"};
    // 0 hidden, 1 "Adjust Na", 2 "Adjust Cl", 3 "Adjust NaCl", 4 "Reset to Zero".
    platform::forms::ControlArray<platform::forms::CommandButton> cmdFeed{this, "cmdFeed"};
    platform::forms::GridControl grdSSFeedInfo{this, "grdSSFeedInfo"};
    platform::forms::Label lblFlow{this, "lblFlow"};
    platform::forms::Label lblToDay{this, "lblToDay"};
    platform::forms::ControlArray<platform::forms::Label> lblFeed{this, "lblFeed"}; // 0..12
    // 0 feed tab, 1 scaling tab, 2 system tab.
    platform::forms::ControlArray<platform::forms::Label> lblTemp{this, "lblTemp"};

    // ---- Scaling tab ------------------------------------------------------------------------------
    platform::forms::TextBox txtScTemp{this, "txtScTemp"}; // tag: deg C
    platform::forms::TextBox txtSysRecv{this, "txtSysRecv"};
    platform::forms::TextBox txtSysRecvView{this, "txtSysRecvView"};                     // hidden
    platform::forms::ControlArray<platform::forms::CheckBox> chkScale{this, "chkScale"}; // 0..2
    platform::forms::ControlArray<platform::forms::Frame> framScale{this, "framScale"};  // 0..2
    platform::forms::TextBox txtCaLeakage{this, "txtCaLeakage"};
    platform::forms::TextBox txtMgLeakage{this, "txtMgLeakage"};
    platform::forms::ComboBox cboDoChem{this, "cboDoChem"}; // "H2SO4" "HCl" "NaOH"
    platform::forms::TextBox txtChemConce{this, "txtChemConce"};
    platform::forms::TextBox txtChemDoRate{this, "txtChemDoRate"};
    PretreatDose pretreatDose{txtChemDoRate};                  // the dose txtChemDoRate shows, unrounded
    platform::forms::Label lblChemDosed{this, "lblChemDosed"}; // the unit and the chemical dosed
    platform::forms::TextBox txtManuF{this, "txtManuF"};
    platform::forms::TextBox txtModel{this, "txtModel"};
    platform::forms::TextBox txtDoRate{this, "txtDoRate"};
    platform::forms::ComboBox cboCalOpt{this, "cboCalOpt"};                                   // hidden
    platform::forms::ControlArray<platform::forms::Label> lblScale{this, "lblScale"};         // 0..10
    platform::forms::ControlArray<platform::forms::CommandButton> cmdScale{this, "cmdScale"}; // 0..2
    platform::forms::GridControl grdSSScale{this, "grdSSScale"};

    // ---- System tab -------------------------------------------------------------------------------
    platform::forms::TextBox txtPassQty{this, "txtPassQty"};
    platform::forms::UpDown udcPass{this, "udcPass"};
    platform::forms::ControlArray<platform::forms::CheckBox> chkSystem{this, "chkSystem"}; // 0..10
    platform::forms::CheckBox chkSelEleProp{this, "chkSelEleProp"};
    platform::forms::ControlArray<platform::forms::ComboBox> cboSysChem{this, "cboSysChem"}; // 0..1
    platform::forms::TextBox txtSys2ndAdjusted{this, "txtSys2ndAdjusted"};
    platform::forms::TextBox txtSys2ndConc{this, "txtSys2ndConc"};
    platform::forms::TextBox txtSys2ndChemDoRate{this, "txtSys2ndChemDoRate"}; // hidden
    platform::forms::TextBox txtSysPostAdjusted{this, "txtSysPostAdjusted"};
    platform::forms::TextBox txtSysPostConc{this, "txtSysPostConc"};
    platform::forms::TextBox txtSysPostChemDoRate{this, "txtSysPostChemDoRate"};        // hidden
    platform::forms::TextBox txtSysTemp{this, "txtSysTemp"};                            // tag: deg C
    platform::forms::ControlArray<platform::forms::Label> lblSystem{this, "lblSystem"}; // 0..11
    platform::forms::GridControl grdSSPass{this, "grdSSPass"};
    platform::forms::GridControl grdSSArrRec{this, "grdSSArrRec"};
    platform::forms::ControlArray<platform::forms::GridControl> grdSSArray{this, "grdSSArray"};   // 1..2
    platform::forms::ControlArray<platform::forms::GridControl> grdSSHybrid{this, "grdSSHybrid"}; // 1..2
    platform::forms::Frame frmHybrid{this, "frmHybrid"};
    platform::forms::Label lblHybrid{this, "lblHybrid"};

    // ---- Hidden working tables --------------------------------------------------------------------
    platform::forms::GridControl grdSSpMain{this, "grdSSpMain"};
    platform::forms::GridControl grdSSpMainRes{this, "grdSSpMainRes"};
    platform::forms::GridControl grdSSpArray{this, "grdSSpArray"};
    platform::forms::GridControl grdSSpArrayRes{this, "grdSSpArrayRes"};
    platform::forms::GridControl grdSSpVessel{this, "grdSSpVessel"};
    platform::forms::GridControl grdSSpVesselRes{this, "grdSSpVesselRes"};
    platform::forms::GridControl grdSSpElement{this, "grdSSpElement"};
    platform::forms::GridControl grdSSpElementRes{this, "grdSSpElementRes"};
    platform::forms::GridControl grdSSpTmpArray{this, "grdSSpTmpArray"};
    platform::forms::GridControl grdSSLesSCRes{this, "grdSSLesSCRes"};
    platform::forms::GridControl grdSSError{this, "grdSSError"};
    platform::forms::GridControl grdSSpSplit{this, "grdSSpSplit"};
    platform::forms::GridControl grdSSData{this, "grdSSData"}; // the element data table
    platform::forms::GridControl grdSSCase{this, "grdSSCase"}; // the case store

    // ---- Window state used by the tab switch --------------------------------------------------------
    int intTdsFocusIndex = 0;
    bool blnTdsValidated = false;

    // ---- The Result command: the result window shown once by it; a projection running. --------------
    bool blnResultShown = false;
    bool blnResultRunning = false;

    // The pass table's coupling switch: whether a pass-1 permeate change carries over to pass 2. Off at
    // load; the main tab change turns it on.
    bool blnPassCoupling = false;
    // The pass table as the user's entry in it found it, for an entry the table refuses.
    input::PassEntryStart passEntryStart;

    // ---- Start-up -----------------------------------------------------------------------------------
    // Tells the user, once, why the design of the plant the program starts with failed; nothing when it
    // ran or was not run. The main window calls it as soon as the windows are up, so that the box stands
    // over them.
    void reportStartUpDesignFault();

    // ---- Window ------------------------------------------------------------------------------------
    void sstIF_Click(int previousTab);
    void cboUnit_Click(int index);
    void lblPJT_Click(int index);
    void lblFeed_Click(int index);
    void cmdView_Click(int index);
    void ShowHiddenGrid(platform::forms::GridControl& grid);
    void txtCaseInfo_KeyDown(int& keyCode, int shift);

    // ---- Header commands and cases ------------------------------------------------------------------
    void cmdPJT_Click(int index);
    void cboCase_Click();
    void cboCase_DropDown();
    void cboCase_LostFocus();

    // ---- Feed tab -----------------------------------------------------------------------------------
    void cboFeed_Click(int index);
    void chkIonAnalysis_Click();
    void sstFeed_Click(int previousTab);
    void udcFeed_UpClick();
    void udcFeed_DownClick();
    // The feed tabs, the total's blend column and the flow boxes as 1 or 2 feeds have them; the values
    // stay as they are.
    void showFeedTabs(int feeds);
    void cmdFeed_Click(int index);
    void grdSSIons_EditChange(int index, int col, int row);
    void grdSSIons_Change(int index, int col, int row);
    void grdSSIons_LeaveCell(int index, int col, int row, int newCol, int newRow, bool& cancel);
    void grdSSIons_GotFocus(int index);
    void grdSSIons_LostFocus(int index);
    void grdSSFeedInfo_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void grdSSFeedInfo_GotFocus();
    void grdSSFeedInfo_LostFocus();
    void txtFeedpH_GotFocus(int index);
    void txtFeedpH_Validate(int index, bool& cancel);
    void txtFeedpH_LostFocus(int index);
    void txtGPM_GotFocus(int index);
    void txtGPM_Validate(int index, bool& cancel);
    void txtGPM_KeyDown(int index, int& keyCode, int shift);
    void txtGPM_LostFocus(int index);
    void txtPercent_Validate(int index, bool& cancel);
    void txtPercent_LostFocus(int index);
    void txtTDS_GotFocus(int index);
    void txtTDS_Validate(int index, bool& cancel);
    void txtTDS_LostFocus(int index);
    void txtTemp_GotFocus(int index);
    void txtTemp_Validate(int index, bool& cancel);
    void txtTemp_LostFocus(int index);

    // ---- Scaling tab --------------------------------------------------------------------------------
    void cmdScale_Click(int index);
    void chkScale_Click(int index);
    void cboCalOpt_Click();
    void cboDoChem_Click();
    // Names the chemical the pretreatment doses beside its dose box: the one that moves the feed's pH to
    // the target, which may be the other kind from the one chosen.
    void showDosedChemical();
    void grdSSScale_EditChange(int col, int row);
    void txtCaLeakage_GotFocus();
    void txtCaLeakage_Validate(bool& cancel);
    void txtCaLeakage_LostFocus();
    void txtMgLeakage_Validate(bool& cancel);
    void txtMgLeakage_LostFocus();
    void txtChemConce_Validate(bool& cancel);
    void txtChemConce_LostFocus();
    void txtChemDoRate_Validate(bool& cancel);
    void txtChemDoRate_LostFocus();
    void txtDoRate_Validate(bool& cancel);
    void txtDoRate_LostFocus();
    void txtScTemp_Validate(bool& cancel);
    void txtScTemp_LostFocus();
    void txtSysRecv_Change();
    void txtSysRecv_Validate(bool& cancel);
    void txtSysRecv_LostFocus();

    // ---- System tab ---------------------------------------------------------------------------------
    void udcPass_UpClick();
    void udcPass_DownClick();
    void chkSystem_Click(int index);
    void cboSysChem_Click(int index);
    void txtSys2ndConc_GotFocus();
    void txtSysTemp_GotFocus();
    void txtSysTemp_Validate(bool& cancel);
    void txtSysTemp_LostFocus();
    void grdSSPass_EditChange(int col, int row);
    // What the mass balance sets off after a change, without balancing anything: the recovery box and
    // the scaling calculation, the feed boxes from the internal pass-1 feed, the total feed water and the
    // sketch. A case put back with its internal flows keeps them: they are what it was designed with. A
    // table the feed boxes cannot follow is reported to the user.
    void settlePassTable();
    void grdSSPass_ComboSelChange(int col, int row);
    void grdSSPass_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void grdSSPass_GotFocus();
    void grdSSPass_LostFocus();
    void grdSSPass_TextTipFetch(int col, int row, platform::TipRequest& tip);
    // An entry taken, and one refused: a recovery must be above 0 % and below 100 %, which the table
    // checks when the entry is finished (Enter, or leaving the cell), not at every keystroke.
    void grdSSPass_Change(int col, int row);
    void grdSSPass_EntryCancelled();
    void grdSSPass_EntryRefused(const platform::EntryResult& result);
    void grdSSArrRec_EditChange(int col, int row);
    void grdSSArrRec_GotFocus();
    void grdSSArrRec_LostFocus();
    void grdSSArrRec_TextTipFetch(int col, int row, platform::TipRequest& tip);
    void grdSSArray_Change(int index, int col, int row);
    void grdSSArray_Click(int index, int col, int row);
    void grdSSArray_ComboSelChange(int index, int col, int row);
    void grdSSArray_EditChange(int index, int col, int row);
    void grdSSArray_LeaveCell(int index, int col, int row, int newCol, int newRow, bool& cancel);
    void grdSSArray_GotFocus(int index);
    void grdSSArray_LostFocus(int index);
    void grdSSArray_TextTipFetch(int index, int col, int row, platform::TipRequest& tip);
    void grdSSHybrid_Change(int index, int col, int row);
    void grdSSHybrid_Click(int index, int col, int row);
    void grdSSHybrid_ComboSelChange(int index, int col, int row);
    void grdSSHybrid_EditChange(int index, int col, int row);
    void grdSSHybrid_LeaveCell(int index, int col, int row, int newCol, int newRow, bool& cancel);
    void grdSSHybrid_GotFocus(int index);
    void grdSSHybrid_LostFocus(int index);

protected:
    void design() override;
    void Form_Load() override;
    void Form_Resize() override;

private:
    // Why the design of the plant the program starts with failed, in the user's language, until told.
    std::optional<std::string> startUpDesignFault_;

    void runResult();
    // The feed boxes take the pass-1 feed of the pass table again, which stays as it is.
    void feedsFollowPassTable();
    void feedsFromTheirBoxes();
    void kindElementsTyped(int pass, int col, int elements);
    void bindWindowEvents();
    void bindFeedEvents();
    void bindScaleEvents();
    void bindSystemEvents();
    void designHeader();
    void designFeedTab();
    void designScaleTab();
    void designSystemTab();
    void designWorkTables();
    // Places the array and hybrid tables of both passes: with Hybrid on, each pass's hybrid table sits
    // under its array table.
    void layoutSystemTables();
    // The shared steps of the array and hybrid tables' cell events (hybrid: the hybrid table's rules).
    void pickModel(int pass, int col, bool hybrid);
    void chooseModel(int pass, int col, bool hybrid);
    void leaveArrayCell(int pass, int col, int row, int newCol, int newRow, bool hybrid);
};

} // namespace app
