// The user-information dialog.
#include "app/frame/frmUserInfo.h"

#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/hover_buttons.h"
#include "app/frame/unit_lists.h"
#include "platform/base/text.h"

namespace app {

using namespace platform::forms;

namespace {

// kRegKey already ends in a backslash, so the names passed in are relative and must not begin with
// one.
std::string store(const char* name) {
    return std::string(gIni::kRegKey) + name;
}

// The order is that of the txtUserInfo indexes, and gMain::mLoadUserInfo reads the same names in
// the same order. Changing one place alone would put a value in the wrong box.
constexpr const char* kTextValues[] = {"UserInfo\\Name", "UserInfo\\Email", "UserInfo\\Company",
                                       "UserInfo\\Homepage", "UserInfo\\PumpEff"};
// One value for each cboUnit index. What is stored is a list position, so reordering a list in
// unitLists() changes the meaning of values already saved.
constexpr const char* kUnitValues[] = {"UserInfo\\Flow", "UserInfo\\Pressure", "UserInfo\\Flux",
                                       "UserInfo\\Temp"};

} // namespace

frmUserInfo::frmUserInfo(WindowKey) : Form("frmUserInfo") {
    cboLanguage.onClick = [this] { cboLanguage_Click(); };
    // The buttons share one handler and are told apart by their index alone, so the lambda has to
    // keep its own copy of it.
    cmdUserInfo.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdUserInfo_Click(index); };
    });
}

void frmUserInfo::design() {
    setCaption("User Information");
    // Without a border there is no title bar to drag, which is why the form's mouse handlers move
    // the window.
    setBorderStyle(FormBorderStyle::None);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setBackColor(Color::rgb(192, 192, 255));
    setFont(Font{"Verdana", 9});
    move(0, 0, 5985, 3990);

    // These indexes are the labels' own: the pump efficiency is label 8 but text box 4. captions,
    // labelTops and labelLefts run in parallel and must keep the same eleven entries.
    const char* captions[] = {"Name", "E-Mail", "Company",    "Homepage", "Flow", "Pressure",
                              "Flux", "Temp",   "PumpEffect", "Language", "%"};
    // Label places: beside the boxes they name (the "%" after the pump efficiency).
    const Twips labelTops[] = {240, 600, 960, 1320, 1890, 2280, 1890, 2280, 2910, 3480, 2910};
    const Twips labelLefts[] = {90, 90, 90, 90, 90, 90, 2640, 2640, 90, 90, 2310};
    for (int i = 0; i <= 10; ++i) {
        Label& label = lblUserInfo.add(i);
        label.setCaption(captions[i]);
        label.setBackStyle(BackStyle::Transparent);
        label.setAlignment(i == 10 ? Alignment::Left : Alignment::Right);
        // The right-aligned labels end just before their boxes: 90 + 1275 = 1365 against boxes at
        // 1470, and 2640 + 1000 = 3640 against unit lists at 3720.
        const Twips width = i == 10 ? 300 : (i == 6 || i == 7 ? 1000 : 1275);
        label.move(labelLefts[i], labelTops[i] + 15, width, 255);
    }
    const Twips boxTops[] = {240, 600, 960, 1320, 2910};
    const Twips boxWidths[] = {2205, 2205, 4245, 4245, 795};
    for (int i = 0; i <= 4; ++i)
        txtUserInfo.add(i).move(1470, boxTops[i], boxWidths[i], 270);
    txtUserInfo[4].setAlignment(Alignment::Right);

    const Twips unitLefts[] = {1470, 1470, 3720, 3720};
    const Twips unitTops[] = {1890, 2280, 1890, 2280};
    // kind is at once the control index, the index into unitLists() and the index into
    // kUnitValues, so the three must stay in the same order.
    for (int kind = 0; kind < 4; ++kind) {
        ComboBox& box = cboUnit.add(kind);
        box.setStyle(ComboStyle::DropdownList);
        for (std::string_view unit : unitLists()[static_cast<std::size_t>(kind)])
            box.addItem(std::string(unit));
        box.move(unitLefts[kind], unitTops[kind], 1095, 300);
    }
    cboLanguage.setStyle(ComboStyle::DropdownList);
    cboLanguage.move(1470, 3480, 2175, 300);

    const char* buttons[] = {"Exit", "Save", "System Initialize"};
    // Save stands left of Exit although its index is higher. Both rows end at the same edge: 4860
    // + 855 = 3960 + 1755 = 5715.
    const Twips buttonLefts[] = {4860, 3960, 3960};
    const Twips buttonTops[] = {3480, 3480, 2880};
    const Twips buttonWidths[] = {855, 855, 1755};
    for (int i = 0; i <= 2; ++i) {
        CommandButton& button = designHoverButton(cmdUserInfo.add(i), HoverEffects::Off);
        button.setCaption(buttons[i]);
        button.setFont(Font{"Gulim", 9});
        button.move(buttonLefts[i], buttonTops[i], buttonWidths[i], 315);
    }

    // Etched separators: a dark line with a light one just below it.
    const Twips barTops[] = {1740, 2730, 3330};
    for (int i = 0; i < 3; ++i) {
        Line& dark = linBar.add(2 * i);
        dark.setEnds(150, barTops[i], 5820, barTops[i]);
        dark.setBorderColor(Color::system(SystemColor::ApplicationWorkspace));
        Line& light = linBar.add(2 * i + 1);
        light.setEnds(150, barTops[i] + 30, 5820, barTops[i] + 30);
        light.setBorderColor(Color::system(SystemColor::ButtonFace));
    }
    sapBox.setBorderColor(Color::system(SystemColor::TitleBarText));
    sapBox.setBorderWidth(5);
    // The frame has the form's own size, so the two must be changed together.
    sapBox.move(0, 0, 5985, 3990);
}

void frmUserInfo::Form_Load() {
    const LanguageList list = readLanguageList(gstrDataFile);
    cboLanguage.clear();
    for (const std::string& name : list.names)
        cboLanguage.addItem(name);
    const int position = wholeNumberOr(gstrLangIndex, -1);
    // The position counts only in a list that came from the data file. With four names "3" selects
    // the last one, while "4" leaves nothing selected.
    cboLanguage.setListIndex(
        list.fromDataFile && position >= 0 && position < cboLanguage.listCount() ? position : -1);
    // Called directly, so the state of Save is right whether or not setting the selection raises a
    // click.
    cboLanguage_Click();
}

// Saving without a language would store "-1" and a name that opens no language file.
void frmUserInfo::cboLanguage_Click() {
    cmdUserInfo[1].setEnabled(cboLanguage.listIndex() >= 0);
}

void frmUserInfo::cmdUserInfo_Click(int index) {
    switch (index) {
    case 0:
        unload();
        break;
    case 1:
        saveUserInfo();
        break;
    case 2:
        initializeSystem();
        break;
    default:
        break;
    }
}

void frmUserInfo::saveUserInfo() {
    const int language = cboLanguage.listIndex();
    if (language < 0) return;
    for (int i = 0; i <= 4; ++i)
        gIni::mRegWrite(store(kTextValues[i]), txtUserInfo[i].text());
    // A list without a selection is stored as "-1", for which gMain::storedUnitPosition puts in
    // the default of that kind when it reads the value.
    for (int kind = 0; kind < 4; ++kind)
        gIni::mRegWrite(store(kUnitValues[kind]), std::to_string(cboUnit[kind].listIndex()));
    // This has to come before the next write, which is built from the two globals set here. It
    // also makes the closing message appear in the newly chosen language.
    gLanguage::mSetSessionLanguage(platform::trimBlanks(cboLanguage.text()), std::to_string(language));
    // The position and the name are joined without a separator, as in "2Korean";
    // gMain::mInitProgram takes the first character off again as the position.
    gIni::mRegWrite(store("Settings\\Language"), gstrLangIndex + gstrLanguage);
    unload();
    msgBox(gLanguage::mGetMessage("P", 14), MsgButtons::OK, MsgIcon::Information,
           gLanguage::mGetMessage("P", 105));
}

void frmUserInfo::initializeSystem() {
    const std::string title = gLanguage::mGetMessage("P", 105);
    if (msgBox(gLanguage::mGetMessage("P", 8), MsgButtons::YesNo, MsgIcon::Critical, title, 2) !=
        MsgAnswer::Yes)
        return;
    // The start-up takes any value but "Y" as a first run: it writes all the defaults over the
    // stored values and asks for the language again. Until then the other settings stay as they
    // are.
    gIni::mRegWrite(store("Settings\\First"), "N");
    msgBox(gLanguage::mGetMessage("P", 9), MsgButtons::OK, MsgIcon::Information, title);
    unload();
    appWindow<frmMain>().unload();
}

// Keeps the point where the form was grabbed, in the form's own coordinates.
void frmUserInfo::Form_MouseDown(MouseButton, int, Twips x, Twips y) {
    dragging_ = true;
    dragX_ = x;
    dragY_ = y;
}

void frmUserInfo::Form_MouseMove(MouseButton, int, Twips x, Twips y) {
    if (!dragging_) return;
    // Grabbed at x = 300 with the pointer now at 360, the form moves 60 to the right. That puts
    // the pointer back at 300 within the form, so dragX_ and dragY_ stay valid for the whole drag.
    move(left() + (x - dragX_), top() + (y - dragY_));
}

void frmUserInfo::Form_MouseUp(MouseButton, int, Twips, Twips) {
    dragging_ = false;
}

} // namespace app
