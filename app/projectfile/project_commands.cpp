// The project commands: saving, opening, starting a new project, the command-line project and the
// recent-file entries, each around the case store, the writer and the reader.
#include "app/projectfile/project_commands.h"

#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/frame/program_end.h"
#include "app/frame/shown_plant.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/case_store.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_text.h"
#include "app/projectfile/recent_files.h"
#include "app/results/gDrow.h"
#include "app/tables/gInit.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/forms/services/services.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace gFileHandle {

namespace fs = std::filesystem;
using namespace platform::forms;
using namespace app::tables;

namespace {

constexpr const char* kSaveFilter = "VELDRA Projection Files(*.zok3)|*.zok3";
constexpr const char* kOpenFilter = "VELDRA Projection Files(*.zok3)|*.zok3|All files(*.*)|*.*";
constexpr const char* kExtension = "zok3";

// Messages of the project files (section MESSAGE): $01$ the file, $02$ why.
constexpr int kCommandLineRefused = 15;
constexpr int kNotAProject = 16;
constexpr int kSaveFailed = 17;
constexpr int kCannotRead = 18;
constexpr int kValuesReplaced = 19;

void showFileProblem(int number, const std::string& path, const std::string& why) {
    msgBox(gLanguage::mGetMessageArgs("P", number, path, why), MsgButtons::OK, MsgIcon::Critical, "Error");
}

// The calculation notice and the hourglass for a command that reads a project, gone on every way out.
class LoadingNotice {
public:
    LoadingNotice() {
        app::appWindow<app::frmCalcMsg>().show();
        waitCursor().setWaiting(true);
    }
    ~LoadingNotice() {
        app::appWindow<app::frmCalcMsg>().unload();
        waitCursor().setWaiting(false);
    }
    LoadingNotice(const LoadingNotice&) = delete;
    LoadingNotice& operator=(const LoadingNotice&) = delete;
};

// Every save of the program goes through the design window's Save (or the stand-in tests put in its
// place); true when it reports that it wrote the project.
bool saveThroughDesignWindow() {
    app::clearSaveOutcome();
    app::frmMain& main = app::appWindow<app::frmMain>();
    if (main.designSave)
        main.designSave();
    else
        designWindow().cmdPJT_Click(0);
    return app::lastSaveOutcome() == app::SaveOutcome::Saved;
}

// Reads and checks a project file before anything of the open project is touched; shows why not (with
// the one message given, or the one for each problem).
bool readProject(const std::string& path, ProjectText& text, int& cases, int message = 0) {
    if (ProjectText::read(path, text) != ProjectText::Load::Loaded) {
        std::error_code error;
        showFileProblem(message != 0 ? message : kCannotRead, path,
                        fs::exists(path, error) ? "It cannot be read." : "The file does not exist.");
        return false;
    }
    if (const std::optional<std::string> problem = projectFileProblem(text, cases)) {
        showFileProblem(message != 0 ? message : kNotAProject, path,
                        "It is not a project file: " + *problem + ".");
        return false;
    }
    return true;
}

// Every case of the file into the window and the store; the window ends on the last case, its sketch
// drawn once at the end. A value the file holds but its control refuses takes the new project's value;
// `refused` receives "Case n: KEY" for each.
void loadProjectCases(const ProjectText& text, int cases, std::vector<std::string>& refused) {
    app::frmSubMain& w = designWindow();
    const DrawingOff drawing;
    const gCalcIon::WaterTypeCheckHold held;
    ProjectText defaults;
    const bool haveDefaults = ProjectText::read(templatePath(), defaults) == ProjectText::Load::Loaded;
    w.chkSystem[7].setChecked(false);
    w.cboCase.setText("1");
    resetCaseStore(1);
    resetCaseStore(cases);
    w.cboCase.clear();
    for (int i = 1; i <= cases; ++i) {
        w.cboCase.addItem(std::to_string(i));
        std::vector<std::string> keys;
        loadCase(text, i, haveDefaults ? &defaults : nullptr, &keys);
        for (const std::string& keyName : keys)
            refused.push_back("Case " + std::to_string(i) + ": " + keyName);
    }
    settleShownCase(cases);
    w.sstIF.setTab(0);
}

// Puts a checked file into the window as the current project; on a failure the project from before
// comes back and the user is told why. The notice is gone before anything is said.
bool takeProject(const std::string& path, const ProjectText& text, int cases, const ProjectSnapshot& before,
                 std::optional<LoadingNotice>& notice) {
    app::frmSubMain& w = designWindow();
    std::vector<std::string> refused;
    try {
        loadProjectCases(text, cases, refused);
    } catch (const std::exception& failure) {
        before.restore();
        notice.reset();
        showFileProblem(kCannotRead, path, failure.what());
        return false;
    }
    gstrFileName = path;
    w.txtFileName.setText(projectDisplayName(path));
    app::shownPlantChanged(app::ShownPlant::Replaced);
    // Held back while the cases loaded: the check runs once, on the case now shown.
    gCalcIon::mCheckTdsWaterType(0);
    gDrow::mRefreshSketch();
    w.sstIF.setTab(0);
    if (!refused.empty()) {
        notice.reset();
        std::string keys;
        for (const std::string& entry : refused)
            keys += (keys.empty() ? "" : "\n") + entry;
        msgBox(gLanguage::mGetMessageArgs("P", kValuesReplaced, path, keys), MsgButtons::OK,
               MsgIcon::Exclamation, gLanguage::mGetMessage("P", 103));
    }
    return true;
}

// The save question of New: false when the project must stay (the save asked for did not happen).
bool askToSaveForNew() {
    const MsgAnswer answer = msgBox(gLanguage::mGetMessageArgs("P", 3, "0", ""), MsgButtons::YesNo,
                                    MsgIcon::Critical, gLanguage::mGetMessage("P", 102));
    return answer != MsgAnswer::Yes || saveThroughDesignWindow();
}

void resetToTemplate(const ProjectText& templateText) {
    app::frmSubMain& w = designWindow();
    const DrawingOff drawing;
    // The TDS of the project before must not pick the template's water source; the template's TDS has
    // nothing to check.
    const gCalcIon::WaterTypeCheckHold held;
    // The System tab starts as at start-up: what the template leaves empty (pass 2 of a one-pass
    // design) and what no file holds (whether "Hybrid" may be chosen) is not the last project's.
    gInit::mInitSystemTab();
    // Nor does the sketch keep the feed and product labels of the plant drawn before; a sketch cleared
    // for want of a feed leaves them, and the template's feed has none.
    w.lblFeedSubMain.setVisible(false);
    w.lblProd.setVisible(false);
    w.chkSystem[7].setChecked(false);
    w.txtCase.setText("1");
    w.cboCase.clear();
    w.cboCase.addItem("1");
    w.cboCase.setText("1");
    resetCaseStore(1);
    gstrFileName.clear();
    loadCase(templateText, 1);
    settleShownCase(1);
    gMain::mLoadUserInfo(true);
    gInit::mSetPassCount(1);
    w.grdSSPass.grid().setActiveCell(1, 1);
    w.txtPJTDate.setText(app::todayShortDate());
    w.chkSystem[7].setChecked(true);
    w.sstIF.setTab(0);
    w.txtFileName.setText("");
    app::shownPlantChanged(app::ShownPlant::Replaced);
}

bool readTemplate(ProjectText& text) {
    int cases = 0;
    return readProject(templatePath(), text, cases);
}

// File New after its question, for Open and the recent files: the snapshot of the project as it was
// before the reset is what a failed load brings back. The notice shows from the moment the loading
// starts, after the question.
// `ask`: whether New's own question comes; File Open has asked before its file dialog already.
bool newProjectFor(ProjectSnapshot& before, std::optional<LoadingNotice>* notice = nullptr, bool ask = true) {
    ProjectText templateText;
    if (!readTemplate(templateText)) return false;
    if (ask && !askToSaveForNew()) return false;
    if (notice != nullptr) notice->emplace();
    before = ProjectSnapshot::take();
    resetToTemplate(templateText);
    return true;
}

bool hasExtension(const std::string& path) {
    return splitProjectPath(path).second.find('.') != std::string::npos;
}

} // namespace

std::string templatePath() {
    return platform::resolvePath(platform::programFolder() + "/Bin/DataInit.dat");
}

std::string projectDisplayName(const std::string& path) {
    const std::string name = splitProjectPath(path).second;
    const std::string upper = platform::toUpper(name);
    if (upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "DAT") == 0) return {};
    const std::size_t zok = upper.find(".ZOK");
    return zok == std::string::npos ? name : name.substr(0, zok);
}

void mSaveProject() {
    app::frmSubMain& w = designWindow();
    // Whatever ends the command, its outcome is known: a closing question relies on it.
    app::SaveOutcome outcome = app::SaveOutcome::Failed;
    struct Report {
        app::SaveOutcome& outcome;
        ~Report() { app::reportSaveOutcome(outcome); }
    } report{outcome};

    std::string path = gstrFileName;
    try {
        mFormToCase(shownCase());
    } catch (const std::exception& failure) {
        showFileProblem(kSaveFailed, path, failure.what());
        return;
    }
    const int cases = caseCount();
    if (path.empty()) {
        std::string folder = projectFolder();
        gIni::mCheckPath(folder, 1);
        FileDialogRequest request;
        request.filter = kSaveFilter;
        request.startFolder = platform::resolvePath(folder);
        request.fileName = std::string(platform::trimBlanks(w.txtPJTName.text()));
        request.defaultExt = kExtension;
        // The replace question is the program's own (PMSG001), asked once, below.
        request.confirmOverwrite = false;
        const std::optional<std::string> chosen = fileDialogs().saveFile(request);
        if (!chosen || chosen->empty()) {
            outcome = app::SaveOutcome::Cancelled;
            return;
        }
        path = hasExtension(*chosen) ? *chosen : *chosen + "." + kExtension;
        gIni::mRegWrite(std::string(gIni::kRegKey) + "FileInfo\\BasePath", splitProjectPath(path).first);
        std::error_code error;
        if (fs::exists(path, error) &&
            msgBox(gLanguage::mGetMessage("P", 1), MsgButtons::YesNo, MsgIcon::Critical,
                   gLanguage::mGetMessage("P", 101), 2) != MsgAnswer::Yes) {
            outcome = app::SaveOutcome::Cancelled;
            return;
        }
    }
    std::string why;
    platform::IniStatus status;
    {
        const ScopedWaitCursor busy;
        status = saveProjectFile(path, cases, &why);
    }
    if (status != platform::IniStatus::Ok) {
        showFileProblem(kSaveFailed, path, why);
        return;
    }
    outcome = app::SaveOutcome::Saved;
    if (gstrFileName.empty()) {
        // Only a file that was written goes into the recent-file list.
        mPutRecentFile(path);
        gstrFileName = path;
        msgBox(gLanguage::mGetMessage("P", 2), MsgButtons::OK, MsgIcon::None,
               gLanguage::mGetMessage("P", 102));
        w.txtFileName.setText(projectDisplayName(path));
        // A report open on screen names the project as it was called before.
        app::shownPlantChanged(app::ShownPlant::Renamed);
    }
}

bool mNewProject() {
    ProjectSnapshot unused;
    if (!newProjectFor(unused)) return false;
    gDrow::mRefreshSketch();
    designWindow().sstIF.setTab(0);
    return true;
}

void mOpenProject() {
    app::frmSubMain& w = designWindow();
    // An empty TDS box counts as 0; anything but a 0 may be work worth saving.
    const std::string tds(platform::trimBlanks(w.txtTDS[0].text()));
    const std::optional<double> tdsValue = platform::toNumber(tds);
    if (!tds.empty() && !(tdsValue && *tdsValue == 0)) {
        const MsgAnswer answer = msgBox(gLanguage::mGetMessage("P", 3), MsgButtons::YesNoCancel,
                                        MsgIcon::Critical, gLanguage::mGetMessage("P", 102));
        if (answer == MsgAnswer::Cancel) return;
        if (answer == MsgAnswer::Yes && !saveThroughDesignWindow()) return;
    }
    FileDialogRequest request;
    request.filter = kOpenFilter;
    request.startFolder = platform::resolvePath(projectFolder());
    const std::optional<std::string> chosen = fileDialogs().openFile(request);
    if (!chosen || platform::trimBlanks(*chosen).empty()) return;
    const std::string path = *chosen;

    ProjectText text;
    int cases = 0;
    if (!readProject(path, text, cases)) return;
    ProjectSnapshot before;
    std::optional<LoadingNotice> notice;
    // The project shown was offered for saving before the dialog (when it held anything worth saving):
    // the same question again, after the file is chosen, would only be asked twice.
    if (!newProjectFor(before, &notice, false)) return;
    if (takeProject(path, text, cases, before, notice)) mPutRecentFile(path);
}

void mOpenRecentFile(int index) {
    app::frmMain& main = app::appWindow<app::frmMain>();
    if (index < 1 || index > kRecentFiles) return;
    const std::string path = main.mnuRecFile[index].tag();
    if (platform::trimBlanks(path).empty()) return;
    ProjectText text;
    int cases = 0;
    if (!readProject(path, text, cases)) return;
    ProjectSnapshot before;
    std::optional<LoadingNotice> notice;
    if (!newProjectFor(before, &notice)) return;
    if (takeProject(path, text, cases, before, notice)) mMoveRecentFileToTop(index);
}

void mSaveProjectAs() {
    const std::string kept = gstrFileName;
    gstrFileName.clear();
    saveThroughDesignWindow();
    if (!platform::trimBlanks(gstrFileName).empty()) return;
    gstrFileName = kept;
    if (!kept.empty()) designWindow().txtFileName.setText(projectDisplayName(kept));
}

void mPrepareCases() {
    app::frmSubMain& w = designWindow();
    applyCaseRowHeadings(w.grdSSCase.grid());
    // A project always has its case 1, also before the first New: "+" and Save count the entries.
    if (w.cboCase.listCount() == 0) {
        w.cboCase.addItem("1");
        w.cboCase.setText("1");
    }
}

void mOpenCommandLineProject(const std::string& given) {
    // The desktop hands over an absolute path; a shell may not. The recent-file list keeps it whole.
    std::string path = given;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (!error) path = absolute.lexically_normal().string();

    ProjectText text;
    int cases = 0;
    if (!readProject(path, text, cases, kCommandLineRefused)) return;
    mPutRecentFileAtStart(path);
    std::optional<LoadingNotice> notice(std::in_place);
    const ProjectSnapshot before = ProjectSnapshot::take();
    takeProject(path, text, cases, before, notice);
}

} // namespace gFileHandle
