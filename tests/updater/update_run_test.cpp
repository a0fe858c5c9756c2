// The update run end to end: the schedule, the signed version list, installation by kind, the
// self-replacement, old installations and the registry-defaults file, against the local server.
#include "tests/updater/updater_fixture.h"

#include "platform/ini/atomic_file.h"
#include "updater/download.h"
#include "updater/partial_downloads.h"
#include "updater/release_manifest.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"

#include <csignal>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace updater_test {
namespace {

using platform::testing::readBytes;
using platform::testing::writeBytes;
using updater::RunEnding;

// One file for each place a file can go: English.ini to language, Veldra.dat to bin, Help.HLP to
// Manual and Readme.txt to the program folder itself. The list also carries a comment line, a
// blank line, CRLF ends and spaces round a name and its version, so the tests that publish it
// cover that parsing too. Veldra.dat has 20000 bytes, enough to be cut in the middle.
const Published kRelease{"// the update list\r\n"
                         "MainVersion=4.1\r\n"
                         "\r\n"
                         " English.ini = 1.2 \r\n"
                         "Veldra.dat=2.0\r\n"
                         "Help.HLP=1.0\r\n"
                         "Readme.txt=1.0\r\n",
                         {{"English.ini", "[UPDATE]\nUM01=new english\n"},
                          {"Veldra.dat", std::string(20000, 'd')},
                          {"Help.HLP", "help"},
                          {"Readme.txt", "readme"}}};

mode_t modeOf(const fs::path& file) {
    // Zero-initialised because the result of stat is not looked at: a missing file then gives mode
    // 0, which matches none of the modes the tests expect.
    struct stat info {};
    ::stat(file.c_str(), &info);
    // The mask drops the file-type bits of st_mode, so a regular file of mode 0644 compares equal
    // to 0644.
    return info.st_mode & 07777;
}

// Hidden temporary downloads left in a folder.
int leftovers(const fs::path& folder) {
    int count = 0;
    // Looks at the folder's own entries only, not at those of its subfolders, and counts by the
    // leading dot alone, so a hidden file of any origin counts. The folder must exist:
    // directory_iterator throws otherwise.
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().front() == '.' ? 1 : 0;
    return count;
}

// The start state and helpers the tests below share. Many of them loop over cases in one program
// folder, with one server, so each pass has to undo or replace what the pass before it left.
class UpdateRunTest : public UpdaterTest {
protected:
    // An installation that has run before, with the schedule not due and no update asked for.
    void installedBefore() {
        // 4.0 is older than the 4.1 of kRelease, so that release counts as new. Tests that need
        // another starting point overwrite single values after this call.
        setReg("VMAINVERSION", "4.0");
        setReg("LASTUPDATE", "20261101");
        // Four days after 16 December 2026, the day the tests run on, so the schedule alone starts
        // no update.
        setReg("UPDATEDATE", "20261220");
        setReg("UPDATEYN", "N");
        // With "0" a due update asks the user first. Tests that set "1" afterwards get the update
        // at once, with no answer queued.
        setReg("AUTOUPDATE", "0");
        setReg("UPERIOD", "7");
        setReg("LiveUpdateFlag", "N");
    }
    std::string settingsBytes() { return readBytes(temp / "config" / "settings.ini"); }
    std::string veldra3() const { return (program / "Veldra3").string(); }
};

TEST_F(UpdateRunTest, FirstStartSetsTheScheduleAndUpdatesAtOnceWithoutAsking) {
    // No setting is written before the run: the absence of a stored schedule is what makes this a
    // first start.
    publish(kRelease);
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram); // a question would throw: none is queued

    EXPECT_EQ(programFile("language/English.ini"), kRelease.files.at("English.ini"));
    EXPECT_EQ(programFile("bin/Veldra.dat"), kRelease.files.at("Veldra.dat"));
    EXPECT_EQ(programFile("Manual/Help.HLP"), "help");
    EXPECT_EQ(programFile("Readme.txt"), "readme");
    EXPECT_EQ(modeOf(program / "language" / "English.ini"), 0444u); // language files are kept read-only
    EXPECT_EQ(modeOf(program / "bin" / "Veldra.dat"), 0644u);
    // The name of a version setting is "V" and the file name without its extension, in capitals:
    // English.ini gives VENGLISH. UPDATEDATE is the day of the run plus the period the first start
    // sets: 20261216 and 30 days give 20270115.
    for (const auto& [name, value] : std::map<std::string, std::string>{{"VENGLISH", "1.2"},
                                                                        {"VVELDRA", "2.0"},
                                                                        {"VHELP", "1.0"},
                                                                        {"VREADME", "1.0"},
                                                                        {"VMAINVERSION", "4.1"},
                                                                        {"LASTUPDATE", "20261216"},
                                                                        {"UPDATEDATE", "20270115"},
                                                                        {"UPDATEYN", "Y"},
                                                                        {"AUTOUPDATE", "1"},
                                                                        {"UPERIOD", "30"}})
        EXPECT_EQ(reg(name), value) << name;
    // Compares the whole list, so a second launch or the launch of anything else fails as well.
    EXPECT_EQ(launched(), std::vector<std::string>{veldra3()});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(leftovers(program / "bin"), 0);
    EXPECT_EQ(reg("PARTIALDOWNLOADS"), ""); // each partial file forgotten once it was put in place
}

TEST_F(UpdateRunTest, NotDueAsksTheServerNothingAndStartsTheProgram) {
    installedBefore();
    setReg("UPDATEYN", "Y"); // left by the last update; this start turns it to "N"
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    // Not even the version list is fetched: the decision rests on the stored date alone.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(launched(), std::vector<std::string>{veldra3()});
    EXPECT_EQ(reg("UPDATEYN"), "N");
    EXPECT_EQ(reg("UPDATEDATE"), "20261220");
    EXPECT_GE(host.clockMs, 1000); // the one-second pause before the program starts
}

TEST_F(UpdateRunTest, ScheduledRunAsksFirst) {
    struct Case {
        const char* yn;
        const char* due;
        platform::forms::MsgAnswer answer;
        // Whether the release ends up installed; the expected date and flag further down follow
        // from it.
        bool installs;
    };
    // "Y" with a date already past is reset like any "Y": the schedule cannot get stuck there.
    for (const Case& c : {Case{"N", "20261216", platform::forms::MsgAnswer::No, false},
                          Case{"N", "20261201", platform::forms::MsgAnswer::Yes, true},
                          Case{"Y", "20261201", platform::forms::MsgAnswer::Yes, true}}) {
        SCOPED_TRACE(std::string(c.yn) + " " + c.due);
        // The program folder is shared by the cases, so a Readme.txt installed by one would hide a
        // failure to install it in the next.
        fs::remove_all(program / "Readme.txt");
        // A settings file of its own per case, named after its flag and date, so that no version
        // or date recorded by the case before is read. It has to be switched before
        // installedBefore() writes the starting values.
        gIni::setSettingsFileForTests(temp / ("config-" + std::string(c.yn) + c.due) / "settings.ini");
        installedBefore();
        setReg("UPDATEYN", c.yn);
        // The first case has the very day of the run as its date: a date counts as due from that
        // day on, not from the day after.
        setReg("UPDATEDATE", c.due);
        gIni::mRegWrite(std::string(gIni::kRegKey) + "Settings\\Language", "2Chinese");
        publish(kRelease);
        services.messageBoxes.queueAnswer(c.answer);
        // The boxes of earlier cases stay in the list, so this count is the index of the first box
        // this run shows.
        const std::size_t before = services.messageBoxes.shown().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        // An ASSERT, because the next line reads the element at that index and would go past the
        // end if no box had been shown.
        ASSERT_GT(services.messageBoxes.shown().size(), before);
        EXPECT_EQ(services.messageBoxes.shown()[before].title, "VELDRA UPDATER");
        EXPECT_EQ(services.hostLanguage.language(), "zh_CN"); // its buttons in the user's language
        EXPECT_EQ(fs::exists(program / "Readme.txt"), c.installs);
        // After a No the date stays as it was. After a Yes it is counted from the day of the run,
        // not from the old date: 20261201 becomes 20261223, not 20261208.
        EXPECT_EQ(reg("UPDATEDATE"), c.installs ? "20261223" : c.due); // moved on by the period, 7 days
        EXPECT_EQ(reg("UPDATEYN"), c.installs ? "Y" : "N");
        EXPECT_EQ(reg("LiveUpdateFlag"), "N");
    }
}

TEST_F(UpdateRunTest, UnreachableOrUnsignedListEndsWithoutUpdateAndWritesNothing) {
    struct Case {
        const char* what;
        // A function rather than data, since it has to act on what publish() has already put on
        // the server.
        std::function<void(UpdateRunTest&)> breakIt;
    };
    for (const Case& c :
         {Case{"list 404", [](UpdateRunTest& t) { t.serve("veldra3ver.inf", answer(404, "gone")); }},
          Case{"other key", [](UpdateRunTest& t) { t.publish(kRelease, otherPrivateKey()); }},
          Case{"list changed", [](UpdateRunTest& t) {
                   // The signed list with one line added behind it. Everything else stays as
                   // published, so only the check of the list's content can notice.
                   t.serve("veldra3ver.inf", answer(200, kRelease.listText + "Evil.exe=9\r\n"));
               }}}) {
        SCOPED_TRACE(c.what);
        installedBefore();
        // Without a question to ask, the one box counted below can only be the message about the
        // failure.
        setReg("AUTOUPDATE", "1");
        publish(kRelease);
        c.breakIt(*this);
        // Taken once the case is fully set up, so a difference afterwards comes from the run
        // itself.
        const std::string before = settingsBytes();
        const std::size_t shown = services.messageBoxes.shown().size();
        const std::size_t launches = launched().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(settingsBytes(), before);
        EXPECT_FALSE(fs::exists(program / "Readme.txt"));
        // Stronger than the file being absent: the run stopped at the list and did not go on to
        // fetch files.
        EXPECT_FALSE(requested("Readme.txt"));
        EXPECT_EQ(services.messageBoxes.shown().size(), shown + 1);
        // A failed update must not keep the user from working: the program is started all the
        // same, and once.
        EXPECT_EQ(launched().size(), launches + 1);
    }
}

// Names in a folder, hidden ones included.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A download killed half-way, as a power loss or a logout ends one: the process is gone, its partial
// file stays. Gives the file's name.
std::string killedDownload(const fs::path& folder, const std::string& name, std::size_t bytes) {
    // The end of a temporary name is not known beforehand, so the new file is found by comparing
    // the folder before and after.
    const std::set<std::string> before = namesIn(folder);
    const pid_t child = ::fork();
    // The child leaves only by SIGKILL or by _exit. Neither runs destructors or exit handlers, so
    // the sink cannot tidy up its file and the child never returns into the test runner. _exit(1)
    // is reached only if the sink could not be opened or written, and the check of the wait status
    // below then fails.
    if (child == 0) {
        updater::TempFileSink sink(folder.string(), name);
        if (sink.reset() && sink.write(std::string(bytes, 'p'))) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function that
    // returns a string. That is also why the last line has to cope with an empty set.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::set<std::string> left;
    for (const std::string& now : namesIn(folder))
        if (!before.contains(now)) left.insert(now);
    EXPECT_EQ(left.size(), 1u);
    return left.empty() ? std::string() : *left.begin();
}

// The journal of partial downloads, one path a line.
std::vector<std::string> journal(const UpdateRunTest& test) {
    std::vector<std::string> paths;
    std::string text = test.reg("PARTIALDOWNLOADS");
    for (std::size_t at = 0; at < text.size();) {
        // The last path may have no line break behind it; find then gives npos and the minimum
        // turns that into the end of the text. For "a\nb" the ends are 1 and 3, and the start
        // moves from 0 to 2 to 4, where the loop stops. An empty text gives no path at all.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        paths.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return paths;
}

TEST_F(UpdateRunTest, AKilledDownloadsLeftoverGoesAtTheNextRunAndNothingElse) {
    installedBefore(); // not due: the run only starts the program
    // Made here because killedDownload lists the folder before it downloads, and listing a missing
    // folder throws.
    fs::create_directories(program / "Manual");
    fs::create_directories(temp / "outside");
    // Downloads killed half-way in every folder a file is installed into.
    const std::vector<fs::path> killed{
        program / "bin" / killedDownload(program / "bin", "Extra.dat", 90156),
        program / killedDownload(program, "Readme.txt", 10),
        program / "language" / killedDownload(program / "language", "English.ini", 10),
        program / "Manual" / killedDownload(program / "Manual", "Help.HLP", 10)};
    // Shows that the partial bytes had reached the file before the kill, so the removal below is
    // of a real leftover and not of an empty name.
    ASSERT_EQ(fs::file_size(killed[0]), 90156u);
    // The target can be read back from the temporary name alone: a dot, the target's name, a dot
    // and a random ending. The clean-up needs this to judge whether a recorded path fits its
    // folder.
    EXPECT_TRUE(updater::partialFileTarget(killed[0].filename().string()) == "Extra.dat");
    // A download still running in another updater holds its file.
    updater::TempFileSink live((program / "bin").string(), "Live.dat");
    // Written to before the run, so that its file and its record both exist when the clean-up
    // looks at the journal.
    ASSERT_TRUE(live.reset() && live.write("running"));
    // The user's own files, private as a download's, some of the very pattern of one: no record, no removal.
    const auto privateFile = [](const fs::path& file) {
        writeBytes(file, "mine");
        // Owner read and write only, like a real partial file, so the permissions cannot be what
        // spares these files.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    };
    // The last three fit a download in everything, the folder and the six-character ending
    // included. Only the missing journal entry tells them apart, so a clean-up that went by name
    // pattern would delete them.
    const std::vector<std::string> users{".notes.txt.backup",
                                         ".setup.cfg.b4edit",
                                         "bin/.Extra.dat.backup",
                                         ".Readme.txt.a1B2c3",
                                         "language/.English.ini.Zz09aQ",
                                         "Manual/.Help.HLP.q6jEtW"};
    for (const std::string& name : users)
        privateFile(program / name);
    // Records that name what no download of the updater makes: a journal written by anyone else moves no
    // file outside the folders, of another name, of another folder, shared, or that is no regular file.
    const std::vector<fs::path> foreign{temp / "outside" / ".Extra.dat.q6jEtW", program / "bin" / "notes.txt",
                                        program / "bin" / ".English.ini.q6jEtW",
                                        program / "bin" / ".Shared.dat.q6jEtW",
                                        program / "bin" / "sub" / ".Extra.dat.q6jEtW"};
    // Each of these differs from a real leftover in one point. For example, .English.ini.q6jEtW
    // has a fitting name, but it lies in bin, while .ini files are installed into language.
    for (const fs::path& file : foreign) {
        fs::create_directories(file.parent_path());
        privateFile(file);
    }
    // .Shared.dat.q6jEtW is right in name and folder; being readable by the group is all that
    // marks it as not made by a download.
    fs::permissions(foreign[3], fs::perms::group_read, fs::perm_options::add);
    fs::create_directory(program / "bin" / ".Folder.dat.q6jEtW");
    // The link points at one of the user's files, whose content is checked below, so following the
    // link instead of judging the link itself would show up there too.
    fs::create_symlink(program / ".notes.txt.backup", program / "bin" / ".Link.dat.q6jEtW");
    // Starts from the records the downloads left themselves, so true and foreign entries stand in
    // the same journal and the run has to tell them apart one by one.
    std::string records = reg("PARTIALDOWNLOADS");
    for (const fs::path& file : foreign)
        records += "\n" + file.string();
    // The third path begins in bin but leaves it through "..", and names a user's file in the
    // program folder. A comparison of the path's beginning alone would accept it.
    for (const char* name : {"bin/.Folder.dat.q6jEtW", "bin/.Link.dat.q6jEtW", "bin/../.notes.txt.backup"})
        records += "\n" + (program / name).string();
    setReg("PARTIALDOWNLOADS", records);

    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    for (const fs::path& file : killed)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(live.path()));
    for (const std::string& name : users)
        EXPECT_EQ(programFile(name), "mine") << name;
    for (const fs::path& file : foreign)
        EXPECT_EQ(readBytes(file), "mine") << file;
    EXPECT_TRUE(fs::is_directory(program / "bin" / ".Folder.dat.q6jEtW"));
    EXPECT_TRUE(fs::is_symlink(program / "bin" / ".Link.dat.q6jEtW"));
    // Only the running download keeps its record; it forgets it itself once its file is gone.
    EXPECT_EQ(journal(*this), std::vector<std::string>{live.path()});
    live.discard();
    EXPECT_TRUE(journal(*this).empty());
    // The clean-up belongs to each start and not to an update: it has happened here although the
    // server was never asked.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(UpdateRunTest, EachRefusalOfTheUpdateListNamesWhatHappened) {
    const std::string fetch = "The update list could not be fetched from the update server.\r\n";
    struct Case {
        const char* what;
        std::function<void(UpdateRunTest&)> breakIt;
        // Also a function, because some of the expected texts contain the size of the manifest,
        // which is known only after publish().
        std::function<std::string(const UpdateRunTest&)> text;
    };
    for (const Case& c :
         {Case{"other key", [](UpdateRunTest& t) { t.publish(kRelease, otherPrivateKey()); },
               [](const UpdateRunTest&) {
                   return std::string(
                       "The update list is not signed by the publisher. Nothing was installed.");
               }},
          Case{"manifest over the cap",
               [](UpdateRunTest& t) {
                   // One byte over the cap, 1048576 + 1 = 1048577, the smallest size that must be
                   // refused.
                   t.serve("veldra3ver.manifest",
                           answer(200, std::string(updater::kManifestSizeCap + 1, 'm')));
               },
               [&fetch](const UpdateRunTest&) {
                   return fetch + "The server announced 1048577 bytes, more than the 1048576 bytes the file "
                                  "can take.";
               }},
          // A server that announces fewer bytes than the file has: the client reads only those.
          Case{"manifest announced short",
               [](UpdateRunTest& t) {
                   Route route = answer(200, t.publishedManifest);
                   // The full manifest is sent, but the client stops 5 bytes early. The transfer
                   // itself succeeds, so the cut has to be found in the text: its last line has no
                   // end.
                   route.announcedLength = static_cast<std::int64_t>(t.publishedManifest.size()) - 5;
                   t.serve("veldra3ver.manifest", route);
               },
               [](const UpdateRunTest& t) {
                   return "The update list arrived cut short: its " +
                          std::to_string(t.publishedManifest.size() - 5) +
                          " bytes end inside a line. Nothing was installed.";
               }},
          Case{"manifest announced empty",
               [](UpdateRunTest& t) {
                   Route route = answer(200, t.publishedManifest);
                   route.announcedLength = 0;
                   t.serve("veldra3ver.manifest", route);
               },
               [](const UpdateRunTest&) {
                   return std::string("The update list arrived empty. Nothing was installed.");
               }},
          Case{"signature announced short",
               [](UpdateRunTest& t) {
                   // A genuine signature made with the right key, so its length is the only thing
                   // wrong: 40 bytes cannot hold the 64 of an Ed25519 signature.
                   Route route = answer(200, *updater::signEd25519(t.publishedManifest, testPrivateKey()));
                   route.announcedLength = 40;
                   t.serve("veldra3ver.manifest.sig", route);
               },
               [](const UpdateRunTest&) {
                   return std::string(
                       "The update list's signature arrived cut short or damaged. Nothing was installed.");
               }}}) {
        SCOPED_TRACE(c.what);
        gIni::setSettingsFileForTests(temp / ("config-" + std::string(c.what)) / "settings.ini");
        installedBefore();
        setReg("AUTOUPDATE", "1");
        publish(kRelease);
        // Has to follow publish(): it replaces routes that call sets up, and reads the manifest it
        // has just made.
        c.breakIt(*this);
        const std::string before = settingsBytes();
        const std::size_t shown = messages().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        ASSERT_EQ(messages().size(), shown + 1);
        // The exact text is compared, so each cause must keep a message of its own. A changed
        // wording has to be changed here as well.
        EXPECT_EQ(messages().back(), c.text(*this));
        EXPECT_EQ(settingsBytes(), before);
        EXPECT_FALSE(requested("Readme.txt"));
    }
}

TEST_F(UpdateRunTest, PartialUpdateInstallsTheGoodFilesButRecordsNoVersionAndTheNextRunCompletesIt) {
    struct Case {
        const char* what;
        Route route;
    };
    std::string other = kRelease.files.at("Veldra.dat");
    // One byte differs and the length stays 20000, so only the digest can reveal it. The "size"
    // case adds a byte instead, for 20001.
    other[100] = 'x';
    Route cut = answer(200, kRelease.files.at("Veldra.dat"));
    // The connection ends after 9000 of the 20000 announced bytes, which leaves a partial file to
    // be removed.
    cut.closeAfter = 9000;
    for (const Case& c : {Case{"digest", answer(200, other)}, Case{"size", answer(200, other + "x")},
                          Case{"transfer", cut}, Case{"missing", answer(404, "gone")}}) {
        SCOPED_TRACE(c.what);
        gIni::setSettingsFileForTests(temp / ("config-" + std::string(c.what)) / "settings.ini");
        fs::remove_all(program / "Readme.txt");
        installedBefore();
        setReg("LiveUpdateFlag", "Y"); // Live Update asks for the run: no question
        // Older than the listed 2.0, so the file is due for an update, and a known value to find
        // unchanged after the failure.
        setReg("VVELDRA", "1.0");
        publish(kRelease);
        // After publish(), so that this faulty answer takes the place of the good one while list
        // and manifest still describe the good file.
        serve("Veldra.dat", c.route);
        const std::size_t shown = messages().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(reg("VVELDRA"), "1.0");
        EXPECT_FALSE(fs::exists(program / "bin" / "Veldra.dat"));
        EXPECT_EQ(leftovers(program / "bin"), 0);
        EXPECT_EQ(reg("PARTIALDOWNLOADS"), ""); // and the refused one once it was removed
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_NE(messages().back().find("Veldra.dat was not installed"), std::string::npos);
        EXPECT_EQ(programFile("Readme.txt"), "readme");
        // Versions are recorded file by file: a file that went in keeps its new version even
        // though the release as a whole is not recorded.
        EXPECT_EQ(reg("VREADME"), "1.0");
        // Not claimed as done: the version and the date of the last update stay; the schedule moves on.
        EXPECT_EQ(reg("VMAINVERSION"), "4.0");
        EXPECT_EQ(reg("LASTUPDATE"), "20261101");
        EXPECT_EQ(reg("UPDATEDATE"), "20261223");
        EXPECT_EQ(reg("LiveUpdateFlag"), "N");

        // The next run lists the file left out again and, with it in place, records the release.
        setReg("LiveUpdateFlag", "Y");
        // Puts the good Veldra.dat back on the server in place of the faulty answer.
        publish(kRelease);
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(programFile("bin/Veldra.dat"), kRelease.files.at("Veldra.dat"));
        EXPECT_EQ(reg("VMAINVERSION"), "4.1");
        EXPECT_EQ(reg("LASTUPDATE"), "20261216");
        // No message beyond the one from the first run: the completed update is silent.
        EXPECT_EQ(messages().size(), shown + 1);
        // The next case expects the file to be absent after its failed download, so this one must
        // not leave it behind.
        fs::remove_all(program / "bin" / "Veldra.dat");
    }
}

TEST_F(UpdateRunTest, OlderReleaseIsRefusedWholeAndTheSameOneFillsInMissingFiles) {
    struct Case {
        const char* mainVersion; // nullptr: the list names none
        bool installs;
    };
    // 4.10 counts as older than the installed 4.2: the part behind the point is not compared as a
    // whole number, where 10 would be more than 2. The refused cases stand first because the
    // server keeps its record of requests for the whole test; a request from an installing case
    // would still be there when a later one expects none.
    for (const Case& c : {Case{"4.1", false}, Case{"4.10", false}, Case{nullptr, false}, Case{"4.2", true},
                          Case{"4.3", true}}) {
        const std::string name = c.mainVersion ? c.mainVersion : "none";
        SCOPED_TRACE(name);
        gIni::setSettingsFileForTests(temp / ("config-" + name) / "settings.ini");
        fs::remove_all(program / "Old.txt");
        installedBefore();
        setReg("VMAINVERSION", "4.2");
        setReg("AUTOUPDATE", "1");
        // With nullptr the line is left out altogether, which is not the same as an empty version.
        const std::string main = c.mainVersion ? "MainVersion=" + std::string(c.mainVersion) + "\n" : "";
        // Old.txt: a file only this release ships; UPDATER.EXE: a release's updater is not taken either.
        publish(
            {main + "Old.txt=1.0\nUPDATER.EXE=9.0\n", {{"Old.txt", "old"}, {"UPDATER.EXE", "updater 9\n"}}});
        const std::string before = settingsBytes();
        const std::size_t shown = messages().size();
        const std::size_t launches = launched().size();
        // When the release is accepted, its updater goes first and the run ends there; the
        // remaining files are left to the new copy. A refused release leaves the old updater
        // running, which goes on to start the program.
        EXPECT_EQ(runUpdater(), c.installs ? RunEnding::NewUpdater : RunEnding::DesignProgram);
        EXPECT_EQ(requested("UPDATER.EXE"), c.installs);
        // One launch either way: the new updater after a replacement, the program after a refusal.
        EXPECT_EQ(launched().size(), launches + 1);
        if (c.installs) {
            EXPECT_EQ(programFile("Updater"), "updater 9\n");
            EXPECT_EQ(runUpdater(), RunEnding::DesignProgram); // the new copy goes on with the rest
            EXPECT_EQ(programFile("Old.txt"), "old");
            EXPECT_EQ(reg("VMAINVERSION"), c.mainVersion);
            EXPECT_EQ(messages().size(), shown);
            // TUpdater is the old updater, moved aside. It is removed and the first updater
            // restored, so the next case starts from the same folder.
            fs::remove_all(program / "TUpdater");
            platform::testing::writeBytes(program / "Updater", "updater 1\n");
            continue;
        }
        // Said once; nothing of it installed and nothing written.
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_NE(messages().back().find("Nothing was installed."), std::string::npos);
        // The list without a version has no number to compare, so only the general part of the
        // message is checked for it.
        if (c.mainVersion) {
            EXPECT_NE(messages().back().find("older than the installed version 4.2"), std::string::npos);
        }
        EXPECT_FALSE(requested("Old.txt"));
        EXPECT_FALSE(fs::exists(program / "Old.txt"));
        EXPECT_EQ(programFile("Updater"), "updater 1\n");
        EXPECT_EQ(settingsBytes(), before);
    }
}

TEST_F(UpdateRunTest, ReleaseServedCompressedInstallsAsServedPlain) {
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with length" : "without length");
        // Fresh settings make the second pass install the release again; with those of the first
        // it would already be recorded as installed.
        gIni::setSettingsFileForTests(temp / (withLength ? "config-length" : "config-none") / "settings.ini");
        fs::remove_all(program / "Readme.txt");
        installedBefore();
        setReg("AUTOUPDATE", "1");
        // Set before publish(), which builds the server's answers from it.
        compressWithLength = withLength; // the list, the manifest, its signature and every file
        publish(kRelease);
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        for (const auto& [name, content] : kRelease.files) {
            // Compares the unpacked content: installing the compressed bytes as they came would
            // fail here.
            EXPECT_EQ(readBytes(updater::installedPath(name)), content) << name;
        }
        EXPECT_EQ(reg("VMAINVERSION"), "4.1");
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(UpdateRunTest, EveryDateTheRunWritesIsTheDayItStarted) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    publish(kRelease);
    // The run starts just before midnight and ends after it.
    services.clock.set({2026, 12, 16, 23, 59, 59});
    host.onWait = [this] { services.clock.set({2026, 12, 17, 0, 0, 1}); };
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    EXPECT_EQ(reg("LASTUPDATE"), "20261216");
    // A date taken from the clock again after midnight would give 20261217 above and 20261224
    // here.
    EXPECT_EQ(reg("UPDATEDATE"), "20261223"); // the period, 7 days, from that day
}

TEST_F(UpdateRunTest, FileSignedForAnotherVersionIsNotInstalled) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    // Between the two versions on offer: the listed 1.0 is newer than 0.9 and asks for an update,
    // but the signed 0.8 is older. Going by the list alone would replace the file with an older
    // one.
    setReg("VREADME", "0.9");
    // An older signed file offered under a newer listed version: no rollback.
    publish({"MainVersion=4.1\nReadme.txt=1.0\nHelp.hlp=1.0\n",
             {{"Readme.txt", "old readme"}, {"Help.hlp", "help"}},
             {{"Readme.txt", "0.8"}}});
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    // The two versions are compared before any download, so the file is not even asked for.
    EXPECT_FALSE(requested("Readme.txt"));
    EXPECT_FALSE(fs::exists(program / "Readme.txt"));
    EXPECT_EQ(reg("VREADME"), "0.9");
    // The refusal concerns one file only; the others of the release are installed. The extension
    // is in small letters here and still leads to Manual, as .HLP does.
    EXPECT_EQ(programFile("Manual/Help.hlp"), "help");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("signed version 0.8"), std::string::npos);
}

TEST_F(UpdateRunTest, NamesThatAreNoPlainFileNamesAreNeverRequested) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    // The names try a parent folder with either slash, a subfolder, a drive prefix, a wildcard
    // character and a hidden file. Readme.txt stands last to show that bad names are skipped and
    // do not end the reading of the list.
    publish({"MainVersion=4.1\n../evil.dat=1\nsub/x.txt=1\nC:evil.exe=1\na?b.txt=1\n.hidden.txt=1\n"
             "..\\up.ini=1\nReadme.txt=1.0\n",
             {{"Readme.txt", "readme"}}});
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    // Goes through all recorded requests instead of asking for each bad name, so a name that was
    // altered or encoded on its way to the server would be noticed too.
    for (const std::string& path : server.requests())
        EXPECT_TRUE(path == pathOf("Readme.txt") || path.find("veldra3ver") != std::string::npos) << path;
    EXPECT_EQ(programFile("Readme.txt"), "readme");
    EXPECT_FALSE(fs::exists(temp / "evil.dat"));
}

TEST_F(UpdateRunTest, FailedSelfReplacementKeepsTheOldUpdaterAndItsVersion) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    setReg("VUPDATER", "1.0");
    // A folder where the old updater would be moved aside: the move fails.
    fs::create_directories(program / "TUpdater" / "keep");
    publish({"MainVersion=4.1\nUPDATER.EXE=2.1\nReadme.txt=1.0\n",
             {{"UPDATER.EXE", "updater 2\n"}, {"Readme.txt", "readme"}}});
    // A file cannot be renamed over a folder, so the updater stays in its place. The run then ends
    // as one without a new updater and goes on with the other files itself.
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    EXPECT_EQ(reg("VUPDATER"), "1.0");
    EXPECT_EQ(programFile("Updater"), "updater 1\n");
    // The new updater had been downloaded next to the old one; its temporary file must go when the
    // replacement fails.
    EXPECT_EQ(leftovers(program), 0);
    EXPECT_EQ(launched(), std::vector<std::string>{veldra3()});
    EXPECT_EQ(programFile("Readme.txt"), "readme");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("could not be moved"), std::string::npos);
    // The release's updater is not in place, so neither is the release.
    EXPECT_EQ(reg("VMAINVERSION"), "4.0");
    EXPECT_EQ(reg("LASTUPDATE"), "20261101");
}

TEST_F(UpdateRunTest, OldInstallationGetsOnlyLanguageFilesThenAsks) {
    for (const auto answer : {platform::forms::MsgAnswer::No, platform::forms::MsgAnswer::Yes}) {
        SCOPED_TRACE(platform::forms::answerName(answer));
        gIni::setSettingsFileForTests(temp / ("config-" + platform::forms::answerName(answer)) /
                                      "settings.ini");
        fs::remove_all(program / "language");
        installedBefore();
        // This old main version changes the course of the run: it updates the language files and
        // then asks, although AUTOUPDATE is "1".
        setReg("VMAINVERSION", "3.5");
        setReg("AUTOUPDATE", "1");
        gIni::mRegWrite(std::string(gIni::kRegKey) + "Settings\\Language", "2Spanish");
        // Chinese.ini: a language of the data file's list (here the built-in list, as no data file lies
        // there).
        publish({"MainVersion=4.1\nSpanish.ini=1.1\nChinese.ini=1.0\nReadme.txt=1.0\nVeldra.dat=2.0\n",
                 {{"Spanish.ini", "[UPDATE]\nUM01=Uno\nUM02=Dos\nUM03=Tres\n"},
                  {"Chinese.ini", "[UPDATE]\n"},
                  {"Readme.txt", "readme"},
                  {"Veldra.dat", "data"}}});
        const std::size_t launches = launched().size();
        // Queued before the run, which shows the question and takes the answer within the same
        // call.
        services.messageBoxes.queueAnswer(answer);
        const bool yes = answer == platform::forms::MsgAnswer::Yes;
        EXPECT_EQ(runUpdater(), yes ? RunEnding::DesignProgram : RunEnding::Nothing);
        // These texts come from the Spanish.ini that this same run has just installed, so the
        // language files have to be in place before the question is put together.
        EXPECT_EQ(services.messageBoxes.shown().back().text, "Uno\r\n\r\nDos\r\n\r\nTres");
        // A No ends everything, with no program started. A Yes starts the program, but the release
        // still does not get installed.
        EXPECT_EQ(launched().size(), launches + (yes ? 1 : 0));
        EXPECT_TRUE(fs::exists(program / "language" / "Spanish.ini"));
        EXPECT_EQ(reg("VSPANISH"), "1.1");
        EXPECT_EQ(reg("VCHINESE"), "1.0");
        EXPECT_FALSE(requested("Readme.txt"));
        EXPECT_FALSE(requested("Veldra.dat"));
        // Only the versions of the language files move. The main version, the last update and the
        // schedule stay, so the installation is still treated as an old one at the next start.
        EXPECT_EQ(reg("VMAINVERSION"), "3.5");
        EXPECT_EQ(reg("LASTUPDATE"), "20261101");
        EXPECT_EQ(reg("UPDATEDATE"), "20261220");
    }
}

TEST_F(UpdateRunTest, RegistryDefaultsFileRebuildsOnlyTheProgramsOwnSettings) {
    // A setting the file does not mention. It has to be gone afterwards, which shows that the
    // program's settings are cleared before the defaults are written and not merely overlaid.
    gIni::mRegWrite(std::string(gIni::kRegKey) + "Settings\\Old", "x");
    gIni::mRegWrite("HKCU\\Software\\Other\\App\\Kept", "1");
    // The lines vary what the reader must accept: spaces at both ends, a key in small letters, an
    // empty line and a value with "=" in it. The last two name keys outside the program's own;
    // "VELDRA v3 Other" begins with the same text, so the match has to end where a key name ends.
    writeBytes(program / "VeldraInitV3.inf",
               "  HKCU\\Software\\TORVAK\\VELDRA v3\\Version=UPDATEDATE=20270101  \r\n"
               "hkcu\\software\\torvak\\veldra v3\\version=VMAINVERSION=4.0\r\n"
               "HKCU\\Software\\TORVAK\\VELDRA v3\\Version=LASTUPDATE=20261201\r\n"
               "HKCU\\Software\\TORVAK\\VELDRA v3\\Version=AUTOUPDATE=0\r\n"
               "\r\n"
               "HKCU\\Software\\TORVAK\\VELDRA v3\\UserInfo=Name=A=B\r\n"
               "HKCU\\Software\\Other\\App=Evil=1\r\n"
               "HKCU\\Software\\TORVAK\\VELDRA v3 Other=Evil=1\r\n");
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    // The file is used up by the import. Left in place, it would reset the user's settings at the
    // next start as well.
    EXPECT_FALSE(fs::exists(program / "VeldraInitV3.inf"));
    EXPECT_EQ(gIni::mRegRead(std::string(gIni::kRegKey) + "Settings\\Old"), "");
    // The value is split from its name at the first "=", and the rest is kept whole.
    EXPECT_EQ(gIni::mRegRead(std::string(gIni::kRegKey) + "UserInfo\\Name"), "A=B");
    EXPECT_EQ(reg("UPDATEDATE"), "20270101");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\Other\\App\\Evil"), "");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\Other\\App\\Kept"), "1");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\TORVAK\\VELDRA v3 Other\\Evil"), "");
    // The imported date, 20270101, lies after the day of the run, so this start already follows
    // the new schedule and finds nothing due.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace updater_test
