// The update run that loading the window starts: the defaults import, the schedule, the version list,
// the self-replacement, the installation of the listed files and the start of the design program.
// Every numbered step reports its own failure to the user and the run goes on, as the program has
// always done; the numbers let a user's report name the step that failed.
#include "updater/frmMain.h"

#include "app/frame/frame_support.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/ini/atomic_file.h"
#include "updater/download.h"
#include "updater/message_text.h"
#include "updater/partial_downloads.h"
#include "updater/release_manifest.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"
#include "updater/version_list.h"

#include <set>
#include <stdexcept>
#include <unistd.h>

namespace updater {

using namespace platform::forms;
using modMain::getVerInfo;
using modMain::versionValue;

namespace {

constexpr std::string_view kQuestionTitle = "VELDRA UPDATER";
constexpr std::string_view kErrorTitle = "Updater";

std::string regRead(std::string_view name) {
    return gIni::mRegRead(versionValue(name));
}
void regWrite(std::string_view name, std::string_view value) {
    gIni::mRegWrite(versionValue(name), value);
}
std::string orDefault(std::string value, std::string_view fallback) {
    return value.empty() ? std::string(fallback) : value;
}

// Why the manifest and its signature do not verify, as far as their bytes tell. The publisher's manifest
// ends every line with a line break and its signature is one whole signature: anything else arrived cut
// short (a server that announced fewer bytes than the file has), which is no forgery to warn about.
std::string whyNotVerified(std::string_view manifest, std::string_view signature) {
    if (manifest.empty()) return "The update list arrived empty.";
    if (manifest.back() != '\n') {
        return "The update list arrived cut short: its " + std::to_string(manifest.size()) +
               " bytes end inside a line.";
    }
    if (!isWholeSignature(signature)) return "The update list's signature arrived cut short or damaged.";
    return "The update list is not signed by the publisher.";
}

// The language the user chose in the design program, stored as its list position and its name
// ("2Chinese"); empty when none was chosen.
std::string storedLanguage() {
    const std::string stored(platform::trimBlanks(gIni::mRegRead(modMain::settingsValue("Language"))));
    return stored.size() > 1 ? stored.substr(1) : std::string();
}

class UpdateRun {
public:
    explicit UpdateRun(frmMain& window) : w_(window) {}
    RunEnding run();

private:
    // Runs one step; an error is shown with the step's number and the run goes on.
    template <class Step> bool step(int number, Step&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            reportStep(number, error.what());
            return false;
        }
    }
    void reportStep(int number, const std::string& description) {
        msgBox(asSentence(description) + "\r\nin VeldraUpdater.frmMain.Form_Load at line " +
                   std::to_string(number) + ".",
               MsgButtons::OK, MsgIcon::None, std::string(kErrorTitle));
    }
    void reportFailure(const std::string& text) {
        msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, std::string(kErrorTitle));
    }

    void applyRegistryDefaults();
    void removeStaleDownloads();
    bool checkMainVer();
    bool fetchSignedManifest();
    bool isRollback();
    bool selfReplace();
    bool installOne(const std::string& name);
    bool isLanguageFile(const std::string& name);
    RunEnding oldInstallation();
    RunEnding fullUpdate();
    RunEnding noUpdateEnding();
    RunEnding endWith(RunEnding ending, int launchStep);

    frmMain& w_;
    modMain::VersionPairs avntFileInfo_;
    int anUpdateCnt_ = 0;
    Manifest manifest_;
    std::string M_;
    std::string F_;
    std::string T_; // the run's date: every date the run writes counts from it
    // False once any part of the release was left out: then the run does not record the release's version.
    bool releaseWhole_ = true;
    std::set<std::string> languageFiles_; // upper case
};

RunEnding UpdateRun::run() {
    // (100, 102) Centred on the screen, still hidden.
    w_.move((w_.host().screenWidth() - w_.width()) / 2, (w_.host().screenHeight() - w_.height()) / 2);
    // The run's questions are answered on the desktop's own buttons, in the user's language.
    hostLanguage().setLanguage(gLanguage::hostLocaleOf(storedLanguage()));
    removeStaleDownloads();
    applyRegistryDefaults();

    w_.lbMessage.setCaption("NOW READING VERSION INFO!");
    std::string D = regRead("UPDATEDATE");
    F_ = orDefault(regRead("LiveUpdateFlag"), "N");
    const std::string VU = orDefault(regRead("VUPDATER"), "0.1");
    D = orDefault(D, "NONE");
    const std::string L = regRead("LASTUPDATE");
    T_ = modMain::todayText();
    M_ = regRead("VMAINVERSION");
    if (M_.empty()) {
        M_ = std::string(app::kOwnVersion);
        regWrite("VMAINVERSION", M_);
    }
    if (L.empty()) regWrite("LASTUPDATE", T_);
    if (D == "NONE") {
        regWrite("UPDATEDATE", modMain::datePlusDays(T_, 30));
        D = regRead("UPDATEDATE");
        regWrite("UPDATEYN", "Y");
        regWrite("AUTOUPDATE", "1");
        regWrite("UPERIOD", "30");
    }
    std::string Y = orDefault(regRead("UPDATEYN"), "N");
    D = orDefault(regRead("UPDATEDATE"), "NONE");
    int A = 0;
    step(170, [&] {
        const std::string stored = regRead("AUTOUPDATE");
        if (platform::trimBlanks(stored).empty()) return;
        const auto number = platform::fileToNumber(stored);
        const auto whole = number ? platform::toInt32(*number) : std::nullopt;
        if (!whole) throw std::runtime_error("Type mismatch");
        A = *whole;
    });
    // A completed update leaves "Y" with the next date; the next start turns it to "N", so that a start
    // on or after that date asks. Whatever the date: a "Y" left with a date already past (the date was
    // moved back by hand, or the clock) must not keep the schedule from ever running again.
    if (Y == "Y") {
        regWrite("UPDATEYN", "N");
        Y = orDefault(regRead("UPDATEYN"), "N");
    }

    // (178) The decision.
    const bool scheduled = Y == "N" && T_ >= D;
    if (!(scheduled || A == 1 || F_ == "Y")) return noUpdateEnding();

    avntFileInfo_ = {"NONE"};
    if (!checkMainVer()) return noUpdateEnding();

    w_.show();
    w_.lbMessage.setCaption("UPDATING VELDRA!");
    w_.Delay(1000);

    if (scheduled) {
        const MsgAnswer answer = msgBox("Update May Take 5~10min Accoring to Local Network Condition\r\n\r\n"
                                        "Do You Want to Proceed?",
                                        MsgButtons::YesNo, MsgIcon::Question, std::string(kQuestionTitle));
        if (answer != MsgAnswer::Yes) {
            regWrite("LiveUpdateFlag", "N");
            w_.Delay(1000);
            return endWith(RunEnding::DesignProgram, 220);
        }
    }

    w_.lbMessage.setCaption("NOW READING UPDATE PROGRAM LIST..");
    w_.lbCount.setCaption("0 / " + std::to_string(anUpdateCnt_));
    w_.lbMessage.setCaption("UPDATE START!");

    bool replaceSelf = false;
    const bool decided = step(234, [&] {
        if (!modMain::CheckUpdater(avntFileInfo_)) return;
        const double listed = modMain::versionNumber(getVerInfo(kUpdaterListName, avntFileInfo_));
        replaceSelf = listed > modMain::versionNumber(VU);
    });
    if (replaceSelf && selfReplace()) return endWith(RunEnding::NewUpdater, 250);
    // The release's updater is not in place: the release is not either.
    if (!decided || replaceSelf) releaseWhole_ = false;

    bool old = false;
    if (!step(252, [&] { old = modMain::versionNumber(M_) < 4; })) old = true;
    return old ? oldInstallation() : fullUpdate();
}

void UpdateRun::applyRegistryDefaults() {
    const std::string file = platform::resolvePath(mAppPath() + std::string(kDefaultsFileName));
    if (!modMain::mFileExists(file)) return;
    step(110, [&] {
        std::string bytes;
        if (platform::readWholeFile(file, bytes) != platform::FileRead::Ok) {
            throw std::runtime_error(std::string(kDefaultsFileName) + " could not be read.");
        }
        // Deleted first: a file that stays would wipe the user's settings again at every start.
        if (::unlink(file.c_str()) != 0) {
            throw std::runtime_error(std::string(kDefaultsFileName) +
                                     " could not be deleted; the settings were left as they are.");
        }
        modMain::mDeleteSettingsKeys();
        modMain::mImportRegDefaults(platform::toUtf8(bytes));
    });
}

// A run stopped during a download (a kill, a power loss, a logout) leaves its hidden partial file beside
// the file it was fetching; each such run would add one more, and a manual is tens of megabytes. Every
// start clears those the journal names, whether or not an update follows.
void UpdateRun::removeStaleDownloads() {
    removeRecordedPartialFiles();
}

bool UpdateRun::fetchSignedManifest() {
    const std::string& base = w_.config().baseAddress;
    MemorySink manifest;
    MemorySink signature;
    DownloadResult result =
        mDownloadFile(w_, base, std::string(kManifestName), {kManifestSizeCap, {}, {}}, manifest);
    if (result.ok) {
        result = mDownloadFile(w_, base, std::string(kSignatureName), {kSignatureSizeCap, {}, {}}, signature);
    }
    if (!result.ok) {
        reportFailure("The update list could not be fetched from the update server.\r\n" + result.error);
        return false;
    }
    if (!verifyEd25519(manifest.bytes, signature.bytes, w_.config().publicKey)) {
        reportFailure(whyNotVerified(manifest.bytes, signature.bytes) + " Nothing was installed.");
        return false;
    }
    std::string error;
    std::optional<Manifest> parsed = parseManifest(manifest.bytes, error);
    if (!parsed) {
        reportFailure("The update list cannot be read.\r\n" + asSentence(error));
        return false;
    }
    manifest_ = std::move(*parsed);
    return true;
}

bool UpdateRun::checkMainVer() {
    if (!fetchSignedManifest()) return false;
    const ManifestEntry* entry = manifest_.find(kVersionListName);
    MemorySink list;
    DownloadResult result{false, "The publisher's manifest does not list the version list."};
    if (entry != nullptr) {
        result = mDownloadFile(w_, w_.config().baseAddress, std::string(kVersionListName),
                               {entry->size, entry->size, entry->sha256}, list);
    }
    if (!result.ok) {
        reportFailure("The update list could not be fetched from the update server.\r\n" + result.error);
        return false;
    }
    const ParsedVersionList parsed = parseVersionList(platform::toUtf8(list.bytes));
    for (const ListEntry& listed : parsed.entries) {
        if (readFileVerInfo(listed.version, listed.name, avntFileInfo_, anUpdateCnt_)) {
            w_.lstUpdateList.addItem(listed.name);
        }
    }
    if (isRollback()) return false;
    if (parsed.error) {
        reportStep(184, *parsed.error);
        releaseWhole_ = false; // the files listed after the line are not known
    }
    return true;
}

// A release older than the installed program, however validly signed, would take it back: its files
// would replace newer ones only where their version texts allow, but the program version would go back
// and files only that release shipped would come in. Checked on the list as the publisher signed it.
bool UpdateRun::isRollback() {
    const std::string listed = getVerInfo(kMainVersionName, avntFileInfo_);
    const std::optional<double> offered = platform::fileToNumber(listed);
    // An installed version that is no number (set by hand) gives nothing to compare with.
    const std::optional<double> installed = platform::fileToNumber(M_);
    if (!offered) {
        reportFailure("The update list names no program version that can be compared with the installed " +
                      M_ + ". Nothing was installed.");
        return true;
    }
    if (installed && *offered < *installed) {
        reportFailure("The update server offers version " + listed + ", older than the installed version " +
                      M_ + ". Nothing was installed.");
        return true;
    }
    return false;
}

bool UpdateRun::installOne(const std::string& name) {
    const std::string version = getVerInfo(name, avntFileInfo_);
    const ManifestEntry* entry = manifest_.find(name);
    std::string error;
    if (entry == nullptr) {
        error = "The publisher's manifest does not list it.";
    } else if (entry->version != version) {
        error = "The publisher signed version " + entry->version + ", the list names " + version + ".";
    }
    const std::string folder = mTargetFolder(name);
    if (error.empty() && !platform::makeDirs(folder)) error = "The folder " + folder + " could not be made.";
    if (error.empty()) {
        TempFileSink file(folder, name);
        const DownloadResult result =
            mDownloadFile(w_, w_.config().baseAddress, name, {entry->size, entry->size, entry->sha256}, file);
        const bool program = fileKind(name) == "EXE";
        if (!result.ok) {
            error = result.error;
        } else if (!file.commit(installedPath(name), program ? 0755 : 0644)) {
            error = "It could not be put in place in " + folder + ".";
        }
    }
    if (!error.empty()) {
        reportFailure(name + " was not installed.\r\n" + error);
        return false;
    }
    if (isLanguageFile(name)) modMain::SetAttributes(installedPath(name), 35);
    regWrite("V" + versionKey(name), version);
    return true;
}

bool UpdateRun::selfReplace() {
    std::string listedName(kUpdaterListName);
    for (std::size_t i = 0; i + 1 < avntFileInfo_.size(); i += 2) {
        if (platform::equalsNoCase(platform::trimBlanks(avntFileInfo_[i]), kUpdaterListName)) {
            listedName = std::string(platform::trimBlanks(avntFileInfo_[i]));
        }
    }
    const std::string version = getVerInfo(listedName, avntFileInfo_);
    const ManifestEntry* entry = manifest_.find(listedName);
    if (entry == nullptr || entry->version != version) {
        reportFailure(listedName + " was not installed.\r\nThe publisher did not sign this version of it.");
        return false;
    }
    TempFileSink file(mAppPath(), listedName);
    const DownloadResult result = mDownloadFile(w_, w_.config().baseAddress, listedName,
                                                {entry->size, entry->size, entry->sha256}, file);
    if (!result.ok) {
        reportFailure(listedName + " was not installed.\r\n" + result.error);
        return false;
    }
    const std::string current = mAppPath() + std::string(kUpdaterName);
    const std::string backup = mAppPath() + std::string(kUpdaterBackupName);
    ::unlink(platform::resolvePath(backup).c_str());
    if (!modMain::mRenameIfExists(current, backup)) {
        reportFailure(listedName + " was not installed.\r\nThe running updater could not be moved aside.");
        return false;
    }
    if (!file.commit(current, 0755)) {
        // The old updater goes back to its name: the next start runs it again.
        modMain::mRenameIfExists(backup, current);
        reportFailure(listedName + " was not installed.\r\nIt could not be put in place.");
        return false;
    }
    regWrite("VUPDATER", version);
    w_.lbMessage.setCaption("RESTART VELDRA AUTO UPDATER!");
    w_.Delay(1000);
    w_.hide();
    return true;
}

bool UpdateRun::isLanguageFile(const std::string& name) {
    if (languageFiles_.empty()) {
        // The five the program always knew, and every language the installed data file lists.
        languageFiles_ = {"KOREAN.INI", "ENGLISH.INI", "JAPANESE.INI", "CHINESE(SIMPLIFIED).INI",
                          "SPANISH.INI"};
        for (const std::string& language :
             app::readLanguageList(mAppPath() + std::string(kDataFileName)).names)
            languageFiles_.insert(platform::toUpper(platform::trimBlanks(language)) + ".INI");
    }
    return languageFiles_.contains(platform::toUpper(platform::trimBlanks(name)));
}

RunEnding UpdateRun::oldInstallation() {
    const int count = w_.lstUpdateList.listCount();
    for (int i = 0; i < count; ++i) {
        w_.lbCount.setCaption(std::to_string(i + 1) + " / " + std::to_string(count));
        const std::string name = w_.lstUpdateList.list(i);
        if (platform::toUpper(name) == kUpdaterListName || !isLanguageFile(name)) continue;
        step(252, [&] { installOne(name); });
    }
    const std::string language = storedLanguage();
    std::string file = language.empty() ? std::string() : languageFilePath(language);
    if (file.empty()) file = languageFilePath("English");
    const std::string text = gIni::mReadIni("UPDATE", "UM01", file) + "\r\n\r\n" +
                             gIni::mReadIni("UPDATE", "UM02", file) + "\r\n\r\n" +
                             gIni::mReadIni("UPDATE", "UM03", file);
    if (msgBox(text, MsgButtons::YesNo, MsgIcon::Question, std::string(kQuestionTitle)) != MsgAnswer::Yes) {
        return RunEnding::Nothing;
    }
    regWrite("LiveUpdateFlag", "N");
    w_.Delay(1000);
    return endWith(RunEnding::DesignProgram, 204);
}

RunEnding UpdateRun::fullUpdate() {
    const int count = w_.lstUpdateList.listCount();
    for (int i = 0; i < count; ++i) {
        w_.lbCount.setCaption(std::to_string(i + 1) + " / " + std::to_string(count));
        const std::string name = w_.lstUpdateList.list(i);
        if (platform::toUpper(name) == kUpdaterListName) continue;
        bool installed = false;
        step(isLanguageFile(name) ? 206 : 262, [&] { installed = installOne(name); });
        if (!installed) releaseWhole_ = false;
    }
    // Only a release whose every file is in place is recorded as the installed version and date: the
    // title and the report never show a version whose files are not all there, and the next run lists
    // the files left out again. The schedule moves on all the same.
    w_.lbMessage.setCaption(releaseWhole_ ? "UPDATE COMPLETED" : "UPDATE INCOMPLETE");
    step(270, [&] { modMain::setNextUpdateDate(T_); });
    if (releaseWhole_) {
        step(272, [&] { regWrite("VMAINVERSION", getVerInfo(kMainVersionName, avntFileInfo_)); });
        regWrite("LASTUPDATE", T_);
    }
    if (F_ == "Y") regWrite("LiveUpdateFlag", "N");
    M_ = regRead("VMAINVERSION");
    w_.lbMessage.setCaption("VELDRA VER " + M_);
    w_.Delay(1000);
    return endWith(RunEnding::DesignProgram, 288);
}

RunEnding UpdateRun::noUpdateEnding() {
    w_.lbMessage.setCaption("VELDRA VER " + M_);
    w_.Delay(1000);
    return endWith(RunEnding::DesignProgram, 304);
}

RunEnding UpdateRun::endWith(RunEnding ending, int launchStep) {
    const std::string program(ending == RunEnding::NewUpdater ? kUpdaterName : kProgramName);
    if (ending == RunEnding::DesignProgram) {
        w_.hide();
        w_.unload();
    }
    // By its absolute path in the program folder: never a program found through the current folder.
    if (launcher().startProgram(programPath(program), {}) != LaunchResult::Started) {
        reportStep(launchStep, program + " could not be started from the folder " + mAppPath() + ".");
        return RunEnding::Nothing;
    }
    return ending;
}

} // namespace

void frmMain::runUpdate() {
    ending_ = UpdateRun(*this).run();
}

} // namespace updater
