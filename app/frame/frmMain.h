// The main window: the frame that holds the design and result windows, with the program's menu bar (File,
// Option, Help, Update). It asks the save question whenever it closes, and its unloading ends the
// program.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

#include <functional>
#include <string>

namespace app {

class frmMain : public platform::forms::Form {
public:
    explicit frmMain(WindowKey);

    platform::forms::MenuItem mnuFile{this, "mnuFile"};
    platform::forms::MenuItem mnuNew{this, "mnuNew"};
    platform::forms::MenuItem mnuOpen{this, "mnuOpen"};
    platform::forms::MenuItem mnuSave{this, "mnuSave"};
    platform::forms::MenuItem mnuSaveAs{this, "mnuSaveAs"};
    platform::forms::MenuItem mnuRecFileBar{this, "mnuRecFileBar"};
    platform::forms::ControlArray<platform::forms::MenuItem> mnuRecFile{this, "mnuRecFile"}; // 1..5
    platform::forms::MenuItem bar4{this, "bar4"};
    platform::forms::MenuItem mnuExit{this, "mnuExit"};
    platform::forms::MenuItem mnuOption{this, "mnuOption"};
    platform::forms::MenuItem mnuWebLink{this, "mnuWebLink"};
    platform::forms::MenuItem mnuPref{this, "mnuPref"};
    platform::forms::MenuItem mnuHelp{this, "mnuHelp"};
    platform::forms::MenuItem mnuTecManu{this, "mnuTecManu"};
    platform::forms::MenuItem mnuCont{this, "mnuCont"};
    platform::forms::MenuItem mnuAbout{this, "mnuAbout"};
    platform::forms::MenuItem mnuLiveUpdate{this, "mnuLiveUpdate"};
    platform::forms::MenuItem mnuLvUpdate{this, "mnuLvUpdate"};
    platform::forms::MenuItem mnuUpdate{this, "mnuUpdate"};

    // Project commands and the recent-file entries (filled in with the project files).
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuRecFile_Click(int index);

    void mnuExit_Click();
    void mnuWebLink_Click();
    void mnuPref_Click();
    void mnuTecManu_Click();
    void mnuCont_Click();
    void mnuAbout_Click();
    void mnuLvUpdate_Click();
    void mnuUpdate_Click();

    // Ends the program at once: no question, no closing events of the windows (the unloading of the
    // frame, which has asked already, and the programs' own end run it).
    void MDIForm_Unload();
    void SetWindowBounds(platform::forms::Twips top, platform::forms::Twips left,
                         platform::forms::Twips height, platform::forms::Twips width);

    // The design window's Save as the closing question and Live Update run it; empty: its "Save" header
    // button (tests put a stand-in here).
    std::function<void()> designSave;

    // The maker's web site that Web Link opens: Settings\WebSite when stored, else the program's own.
    static std::string webSiteAddress();

protected:
    void design() override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::forms::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;

private:
    enum class SaveAnswer { Saved, NotSaved, Cancelled };
    // The closing save question with its three answers; Yes saves through the design window.
    SaveAnswer askToSave();
    bool questionAnswered_ = false; // Live Update asked already: its unloading does not ask again
};

} // namespace app
