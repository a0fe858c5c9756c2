// The language choice dialog.
#include "app/frame/frmLanSel.h"

#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/frame/hover_buttons.h"
#include "app/frame/program_end.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace app {

using namespace platform::forms;

frmLanSel::frmLanSel(WindowKey) : Form("frmLanSel") {
    cboLanguage.onClick = [this] { cboLanguage_Click(); };
    cmdSelect.onClick = [this] { cmdSelect_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void frmLanSel::design() {
    setCaption("Language");
    setBorderStyle(FormBorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setFont(Font{"Verdana", 9});
    // The design's size is the inside of the window; the frame and the caption come on top.
    const Twips frame = frameBorderTwips(FormBorderStyle::FixedSingle);
    move(0, 0, 2970 + 2 * frame, 1365 + 2 * frame + captionTwips(FormBorderStyle::FixedSingle));
    cboLanguage.setStyle(ComboStyle::DropdownList);
    cboLanguage.move(150, 240, 1455, 360);
    designHoverButton(cmdSelect).setCaption("&Select");
    cmdSelect.setFont(Font{"Verdana", 9, true});
    cmdSelect.move(1710, 150, 1155, 555);
    designHoverButton(cmdExit).setCaption("Now E&xit Program");
    cmdExit.move(120, 840, 2745, 405);
    grdSSData.setVisible(false);
    grdSSData.move(2940, 150, 855, 585);
}

void frmLanSel::Form_Load() {
    LoadLanguageList();
}

void frmLanSel::LoadLanguageList() {
    const LanguageList list = readLanguageList(gstrDataFile);
    cboLanguage.clear();
    for (const std::string& name : list.names)
        cboLanguage.addItem(name);
    // The second entry is preselected; a list of one language has none, so its only entry is taken.
    if (list.fromDataFile) cboLanguage.setListIndex(list.names.size() > 1 ? 1 : 0);
    cboLanguage_Click();
}

// "-1" must never be stored: without a chosen language there is nothing to select.
void frmLanSel::cboLanguage_Click() {
    cmdSelect.setEnabled(cboLanguage.listIndex() >= 0);
}

void frmLanSel::cmdSelect_Click() {
    const int position = cboLanguage.listIndex();
    if (position < 0) return;
    gLanguage::mSetSessionLanguage(platform::trimBlanks(cboLanguage.text()), std::to_string(position));
    gIni::mRegWrite(std::string(gIni::kRegKey) + "Settings\\Language", gstrLangIndex + gstrLanguage);
    appWindow<frmMain>().show();
    gMain::mLoadRecentFiles();
    unload();
}

void frmLanSel::cmdExit_Click() {
    endProgram();
}

// Closed by the desktop before a language was chosen, the dialog leaves no window behind: the program
// ends rather than run on unseen.
void frmLanSel::Form_Unload(bool&) {
    if (!appWindow<frmMain>().visible()) endProgram();
}

} // namespace app
