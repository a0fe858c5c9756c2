// Entry of Veldra3: creates the application and its platform services, finds the program folder and
// its files, and shows the first window through the forms host. Until the real main window exists the
// first window is a frame with its menus and one child page that tells where the program's files are.
#include "platform/base/paths.h"
#include "platform/forms/forms.h"
#include "platform/qt/qt_services.h"

#include <QApplication>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace platform::forms;

// The program folder's canonical files, found through the case-insensitive resolver.
struct ProgramFiles {
    std::string folder;
    std::string dataFile;
    std::string languageFile;
    std::string manualFolder;
    std::string projectFolder;

    static ProgramFiles find(const std::string& language) {
        ProgramFiles files;
        files.folder = platform::programFolder();
        files.dataFile = platform::resolvePath(files.folder + "/bin/Veldra.dat");
        files.languageFile = platform::resolvePath(files.folder + "/language/" + language + ".ini");
        files.manualFolder = platform::resolvePath(files.folder + "/Manual");
        files.projectFolder = platform::resolvePath(files.folder + "/SaveFile");
        return files;
    }
};

std::string describe(const std::string& path) {
    std::error_code error;
    return path + (std::filesystem::exists(path, error) ? "" : "   (missing)");
}

// The frame: the program's menu bar and the area of its child windows.
class FirstFrame : public Form {
public:
    FirstFrame() : Form("frmMain") {
        setMdiForm(true);
        mnuExit.onClick = [this] { unload(); };
    }

    std::function<void()> onClosed;

    MenuItem mnuFile{this, "mnuFile"};
    MenuItem mnuExit{this, "mnuExit"};
    MenuItem mnuHelp{this, "mnuHelp"};
    MenuItem mnuAbout{this, "mnuAbout"};

protected:
    void design() override {
        setCaption("VELDRA v3.0");
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 15405, 11040);
        mnuFile.setCaption("&File");
        mnuExit.setCaption("E&xit");
        mnuExit.setParentMenu(&mnuFile);
        mnuHelp.setCaption("&Help");
        mnuAbout.setCaption("&About");
        mnuAbout.setParentMenu(&mnuHelp);
    }
    void Form_Unload(bool& /*cancel*/) override {
        if (onClosed) onClosed();
    }
};

// The first child page: where the program found its files.
class FirstPage : public Form {
public:
    FirstPage(FirstFrame& frame, ProgramFiles files) : Form("frmFirst"), files_(std::move(files)) {
        setMdiChild(&frame);
    }

    Label lblTitle{this, "lblTitle"};
    Label lblNotice{this, "lblNotice"};
    Frame framFiles{this, "framFiles"};
    ControlArray<Label> lblName{this, "lblName"};
    ControlArray<TextBox> txtPath{this, "txtPath"};

protected:
    void design() override {
        setCaption("DESIGN");
        setControlBox(false);
        setWindowState(WindowState::Maximized);
        setFont(Font{"Verdana", 9});
        setBackColor(Color::rgb(238, 248, 255));
        lblTitle.setCaption("Veldra3");
        lblTitle.setFont(Font{"Verdana", 18, true});
        lblTitle.setBackStyle(BackStyle::Transparent);
        lblTitle.move(480, 360, 6000, 600);
        lblNotice.setCaption("The design window is being built. The program found its files here:");
        lblNotice.setBackStyle(BackStyle::Transparent);
        lblNotice.move(480, 1080, 9000, 300);
        framFiles.setCaption("Program folder");
        framFiles.setBackColor(Color::rgb(238, 248, 255));
        framFiles.move(480, 1560, 11400, 2520);
        const char* names[] = {"Folder", "Data file", "Language", "Manual", "Projects"};
        for (int i = 0; i < 5; ++i) {
            Label& name = lblName.add(i);
            name.setCaption(names[i]);
            name.setContainer(&framFiles);
            name.setBackStyle(BackStyle::Transparent);
            name.move(240, 420 + 400 * i, 1500, 300);
            TextBox& path = txtPath.add(i);
            path.setContainer(&framFiles);
            path.setLocked(true);
            path.move(1800, 380 + 400 * i, 9360, 330);
        }
    }
    void Form_Load() override {
        txtPath[0].setText(files_.folder);
        txtPath[1].setText(describe(files_.dataFile));
        txtPath[2].setText(describe(files_.languageFile));
        txtPath[3].setText(describe(files_.manualFolder));
        txtPath[4].setText(describe(files_.projectFolder));
    }

private:
    ProgramFiles files_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veldra3"));
    QApplication::setApplicationDisplayName(QStringLiteral("Veldra3"));
    platform::qt::QtServices services;

    FirstFrame frame;
    FirstPage page(frame, ProgramFiles::find("English"));
    // exit(), not quit(): quit() asks the windows again and a menu still open from "Exit" refuses it.
    frame.onClosed = [] { QCoreApplication::exit(0); };
    page.show();
    const int status = QApplication::exec();
    frame.unload(UnloadMode::AppWindows); // quit by the desktop: the windows still get their unload
    return status;
}
