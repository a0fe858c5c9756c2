// The main window: design, closing question and the Option, Help and Update commands.
#include "app/frame/frmMain.h"

#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmAbout.h"
#include "app/frame/frmSetUpdatePrd.h"
#include "app/frame/frmUserInfo.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/frame/program_end.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <optional>
#include <string>

namespace app {

using namespace platform::forms;

namespace {

// The maker of the footer's company line.
constexpr const char* kDefaultWebSite = "https://www.holmvard.example/";

std::string storeValue(const char* name) {
    return gIni::mRegRead(std::string(gIni::kRegKey) + name);
}

} // namespace

frmMain::frmMain(WindowKey) : Form("frmMain") {
    setMdiForm(true);
    mnuNew.onClick = [this] { mnuNew_Click(); };
    mnuOpen.onClick = [this] { mnuOpen_Click(); };
    mnuSave.onClick = [this] { mnuSave_Click(); };
    mnuSaveAs.onClick = [this] { mnuSaveAs_Click(); };
    mnuRecFile.bindEvents(
        [this](MenuItem& item, int index) { item.onClick = [this, index] { mnuRecFile_Click(index); }; });
    mnuExit.onClick = [this] { mnuExit_Click(); };
    mnuWebLink.onClick = [this] { mnuWebLink_Click(); };
    mnuPref.onClick = [this] { mnuPref_Click(); };
    mnuTecManu.onClick = [this] { mnuTecManu_Click(); };
    mnuCont.onClick = [this] { mnuCont_Click(); };
    mnuAbout.onClick = [this] { mnuAbout_Click(); };
    mnuLvUpdate.onClick = [this] { mnuLvUpdate_Click(); };
    mnuUpdate.onClick = [this] { mnuUpdate_Click(); };
}

void frmMain::design() {
    setCaption("VELDRA v3.0");
    setBackColor(Color::system(SystemColor::ApplicationWorkspace));
    setStartUpPosition(StartUpPosition::Manual);
    struct MenuEntry {
        MenuItem& item;
        MenuItem* parent;
        const char* caption;
    };
    const MenuEntry entries[] = {
        {mnuFile, nullptr, "&File"},
        {mnuNew, &mnuFile, "&New"},
        {mnuOpen, &mnuFile, "&Open"},
        {mnuSave, &mnuFile, "&Save"},
        {mnuSaveAs, &mnuFile, "Save &As"},
        {mnuRecFileBar, &mnuFile, "-"},
        {bar4, &mnuFile, "-"},
        {mnuExit, &mnuFile, "E&xit"},
        {mnuOption, nullptr, "&Option"},
        {mnuWebLink, &mnuOption, "&Web Link"},
        {mnuPref, &mnuOption, "Preference"},
        {mnuHelp, nullptr, "&Help"},
        {mnuTecManu, &mnuHelp, "&Technical Manual"},
        {mnuCont, &mnuHelp, "&Contents"},
        {mnuAbout, &mnuHelp, "&About"},
        {mnuLiveUpdate, nullptr, "&Update"},
        {mnuLvUpdate, &mnuLiveUpdate, "&Live Update"},
        {mnuUpdate, &mnuLiveUpdate, "&Update Setting"},
    };
    for (const MenuEntry& entry : entries) {
        entry.item.setCaption(entry.caption);
        if (entry.parent != nullptr) entry.item.setParentMenu(entry.parent);
    }
    mnuRecFileBar.setVisible(false);
    for (int i = 1; i <= 5; ++i) {
        MenuItem& recent = mnuRecFile.add(i);
        recent.setParentMenu(&mnuFile);
        recent.setVisible(false);
    }
}

void frmMain::SetWindowBounds(Twips top, Twips left, Twips height, Twips width) {
    move(left, top, width, height);
}

void frmMain::Form_Load() {
    questionAnswered_ = false;
    SetWindowBounds(0, 0, 11040, 15405);
    // The design and result windows live inside this frame.
    appWindow<frmSubMain>().setMdiChild(this);
    appWindow<frmResult>().setMdiChild(this);
    appWindow<frmSubMain>().show();
    setCaption("VELDRA v" + shownProgramVersion());
    appWindow<frmSubMain>().reportStartUpDesignFault();
}

frmMain::SaveAnswer frmMain::askToSave() {
    const std::string text = gLanguage::mGetMessageArgs("P", 3, "0", "");
    const MsgAnswer answer =
        msgBox(text, MsgButtons::YesNoCancel, MsgIcon::Critical, gLanguage::mGetMessage("P", 102));
    if (answer == MsgAnswer::Cancel) return SaveAnswer::Cancelled;
    if (answer != MsgAnswer::Yes) return SaveAnswer::NotSaved;

    frmSubMain& design = appWindow<frmSubMain>();
    // The system temperature follows the temperature box of the tab in front before it is validated. That
    // box may hold a value typed but not yet checked, which the pass table's follow-ups below would
    // overwrite with the feed's temperature: it is read first. The pass table is saved with the flows it
    // holds, not balanced again from its rounded cells.
    std::optional<std::string> frontTemperature;
    if (design.sstIF.tab() == 0) {
        const int feed = design.sstFeed.tab();
        if (design.txtTemp.exists(feed)) frontTemperature = design.txtTemp[feed].text();
    } else if (design.sstIF.tab() == 1) {
        frontTemperature = design.txtScTemp.text();
    }
    design.settlePassTable();
    if (frontTemperature) design.txtSysTemp.setText(*frontTemperature);
    design.txtSysTemp_LostFocus();
    clearSaveOutcome();
    if (designSave)
        designSave();
    else
        design.cmdPJT_Click(0);
    // Only a save that reports it wrote the project lets the window go: a cancelled save dialog, a
    // failed write or a save that never said what it did keeps the project open, so nothing is lost.
    return lastSaveOutcome() == SaveOutcome::Saved ? SaveAnswer::Saved : SaveAnswer::Cancelled;
}

void frmMain::Form_QueryUnload(bool& cancel, UnloadMode) {
    if (questionAnswered_) return;
    if (askToSave() == SaveAnswer::Cancelled) cancel = true;
}

void frmMain::Form_Unload(bool&) {
    MDIForm_Unload();
}

void frmMain::MDIForm_Unload() {
    endProgram();
}

void frmMain::mnuExit_Click() {
    // Exit closes the frame as its close box does: the same save question, and Cancel keeps everything.
    unload(UnloadMode::FormCode);
}

std::string frmMain::webSiteAddress() {
    const std::string stored(platform::trimBlanks(storeValue("Settings\\WebSite")));
    return stored.empty() ? kDefaultWebSite : stored;
}

void frmMain::mnuWebLink_Click() {
    const std::string address = webSiteAddress();
    // Only a web page is opened: any other address (a file, a program) could start something unwanted.
    if (isWebUrl(address)) launcher().openUrl(address);
}

void frmMain::mnuPref_Click() {
    gMain::mLoadUserInfo(false);
    appWindow<frmUserInfo>().show(ShowMode::Modal, this);
}

void frmMain::mnuTecManu_Click() {
    const std::string manual = platform::programFolder() + "/Manual";
    if (gIni::mCheckPath(manual, 1)) launcher().openPath(platform::resolvePath(manual));
}

void frmMain::mnuCont_Click() {
    const std::string help = platform::programFolder() + "/Bin/";
    const std::string candidates[] = {help + gstrLanguage + ".chm", help + gstrLanguage + ".hlp",
                                      help + "English.chm", help + "English.hlp"};
    for (const std::string& file : candidates) {
        if (gIni::mCheckPath(file, 0)) {
            launcher().openPath(platform::resolvePath(file));
            return;
        }
    }
    gLanguage::mShowMessage("P", 12, "", "", "Error");
}

void frmMain::mnuAbout_Click() {
    const std::string lastUpdate = storeValue("Version\\LASTUPDATE");
    gvarProgVersion = shownProgramVersion();
    frmAbout& about = appWindow<frmAbout>();
    about.txtAbout.setText("Ver." + gvarProgVersion + "\nLast Update : " + lastUpdate);
    about.show(ShowMode::Modeless, this);
}

void frmMain::mnuLvUpdate_Click() {
    if (!gUpdate::mSaveAutoUpdate()) return;
    // The project is saved (or given up) before the updater starts; Cancel keeps the program as it is.
    if (askToSave() == SaveAnswer::Cancelled) return;
    hide();
    // Without an updater that starts, ending would look to the user like a crash: the program stays.
    if (launcher().startProgram(platform::resolvePath(platform::programFolder() + "/Updater"), {}) !=
        LaunchResult::Started) {
        show();
        return;
    }
    questionAnswered_ = true;
    unload();
    endProgram();
}

void frmMain::mnuUpdate_Click() {
    appWindow<frmSetUpdatePrd>().show(ShowMode::Modeless, this);
}

} // namespace app
