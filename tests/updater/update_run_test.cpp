// The update run end to end: the schedule, the signed version list, installation by kind, the
// self-replacement, old installations and the registry-defaults file, against the local server.
#include "tests/updater/updater_fixture.h"

#include "platform/ini/atomic_file.h"
#include "updater/updater_paths.h"

#include <sys/stat.h>

namespace updater_test {
namespace {

using platform::testing::readBytes;
using platform::testing::writeBytes;
using updater::RunEnding;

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
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// Hidden temporary downloads left in a folder.
int leftovers(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().front() == '.' ? 1 : 0;
    return count;
}

class UpdateRunTest : public UpdaterTest {
protected:
    // An installation that has run before, with the schedule not due and no update asked for.
    void installedBefore() {
        setReg("VMAINVERSION", "4.0");
        setReg("LASTUPDATE", "20261101");
        setReg("UPDATEDATE", "20261220");
        setReg("UPDATEYN", "N");
        setReg("AUTOUPDATE", "0");
        setReg("UPERIOD", "7");
        setReg("LiveUpdateFlag", "N");
    }
    std::string settingsBytes() { return readBytes(temp / "config" / "settings.ini"); }
    std::string veldra3() const { return (program / "Veldra3").string(); }
};

TEST_F(UpdateRunTest, FirstStartSetsTheScheduleAndUpdatesAtOnceWithoutAsking) {
    publish(kRelease);
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram); // a question would throw: none is queued

    EXPECT_EQ(programFile("language/English.ini"), kRelease.files.at("English.ini"));
    EXPECT_EQ(programFile("bin/Veldra.dat"), kRelease.files.at("Veldra.dat"));
    EXPECT_EQ(programFile("Manual/Help.HLP"), "help");
    EXPECT_EQ(programFile("Readme.txt"), "readme");
    EXPECT_EQ(modeOf(program / "language" / "English.ini"), 0444u); // language files are kept read-only
    EXPECT_EQ(modeOf(program / "bin" / "Veldra.dat"), 0644u);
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
    EXPECT_EQ(launched(), std::vector<std::string>{veldra3()});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(leftovers(program / "bin"), 0);
}

TEST_F(UpdateRunTest, NotDueAsksTheServerNothingAndStartsTheProgram) {
    installedBefore();
    setReg("UPDATEYN", "Y"); // left by the last update; this start turns it to "N"
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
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
        bool installs;
    };
    // "Y" with a date already past is reset like any "Y": the schedule cannot get stuck there.
    for (const Case& c : {Case{"N", "20261216", platform::forms::MsgAnswer::No, false},
                          Case{"N", "20261201", platform::forms::MsgAnswer::Yes, true},
                          Case{"Y", "20261201", platform::forms::MsgAnswer::Yes, true}}) {
        SCOPED_TRACE(std::string(c.yn) + " " + c.due);
        fs::remove_all(program / "Readme.txt");
        gIni::setSettingsFileForTests(temp / ("config-" + std::string(c.yn) + c.due) / "settings.ini");
        installedBefore();
        setReg("UPDATEYN", c.yn);
        setReg("UPDATEDATE", c.due);
        publish(kRelease);
        services.messageBoxes.queueAnswer(c.answer);
        const std::size_t before = services.messageBoxes.shown().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        ASSERT_GT(services.messageBoxes.shown().size(), before);
        EXPECT_EQ(services.messageBoxes.shown()[before].title, "VELDRA UPDATER");
        EXPECT_EQ(fs::exists(program / "Readme.txt"), c.installs);
        EXPECT_EQ(reg("UPDATEDATE"), c.installs ? "20261223" : c.due); // moved on by the period, 7 days
        EXPECT_EQ(reg("UPDATEYN"), c.installs ? "Y" : "N");
        EXPECT_EQ(reg("LiveUpdateFlag"), "N");
    }
}

TEST_F(UpdateRunTest, UnreachableOrUnsignedListEndsWithoutUpdateAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(UpdateRunTest&)> breakIt;
    };
    for (const Case& c :
         {Case{"list 404", [](UpdateRunTest& t) { t.serve("veldra3ver.inf", answer(404, "gone")); }},
          Case{"other key", [](UpdateRunTest& t) { t.publish(kRelease, otherPrivateKey()); }},
          Case{"list changed", [](UpdateRunTest& t) {
                   t.serve("veldra3ver.inf", answer(200, kRelease.listText + "Evil.exe=9\r\n"));
               }}}) {
        SCOPED_TRACE(c.what);
        installedBefore();
        setReg("AUTOUPDATE", "1");
        publish(kRelease);
        c.breakIt(*this);
        const std::string before = settingsBytes();
        const std::size_t shown = services.messageBoxes.shown().size();
        const std::size_t launches = launched().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(settingsBytes(), before);
        EXPECT_FALSE(fs::exists(program / "Readme.txt"));
        EXPECT_FALSE(requested("Readme.txt"));
        EXPECT_EQ(services.messageBoxes.shown().size(), shown + 1);
        EXPECT_EQ(launched().size(), launches + 1);
    }
}

TEST_F(UpdateRunTest, PartialUpdateInstallsTheGoodFilesButRecordsNoVersionAndTheNextRunCompletesIt) {
    struct Case {
        const char* what;
        Route route;
    };
    std::string other = kRelease.files.at("Veldra.dat");
    other[100] = 'x';
    Route cut = answer(200, kRelease.files.at("Veldra.dat"));
    cut.closeAfter = 9000;
    for (const Case& c : {Case{"digest", answer(200, other)}, Case{"size", answer(200, other + "x")},
                          Case{"transfer", cut}, Case{"missing", answer(404, "gone")}}) {
        SCOPED_TRACE(c.what);
        gIni::setSettingsFileForTests(temp / ("config-" + std::string(c.what)) / "settings.ini");
        fs::remove_all(program / "Readme.txt");
        installedBefore();
        setReg("LiveUpdateFlag", "Y"); // Live Update asks for the run: no question
        setReg("VVELDRA", "1.0");
        publish(kRelease);
        serve("Veldra.dat", c.route);
        const std::size_t shown = messages().size();
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(reg("VVELDRA"), "1.0");
        EXPECT_FALSE(fs::exists(program / "bin" / "Veldra.dat"));
        EXPECT_EQ(leftovers(program / "bin"), 0);
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_NE(messages().back().find("Veldra.dat was not installed"), std::string::npos);
        EXPECT_EQ(programFile("Readme.txt"), "readme");
        EXPECT_EQ(reg("VREADME"), "1.0");
        // Not claimed as done: the version and the date of the last update stay; the schedule moves on.
        EXPECT_EQ(reg("VMAINVERSION"), "4.0");
        EXPECT_EQ(reg("LASTUPDATE"), "20261101");
        EXPECT_EQ(reg("UPDATEDATE"), "20261223");
        EXPECT_EQ(reg("LiveUpdateFlag"), "N");

        // The next run lists the file left out again and, with it in place, records the release.
        setReg("LiveUpdateFlag", "Y");
        publish(kRelease);
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        EXPECT_EQ(programFile("bin/Veldra.dat"), kRelease.files.at("Veldra.dat"));
        EXPECT_EQ(reg("VMAINVERSION"), "4.1");
        EXPECT_EQ(reg("LASTUPDATE"), "20261216");
        EXPECT_EQ(messages().size(), shown + 1);
        fs::remove_all(program / "bin" / "Veldra.dat");
    }
}

TEST_F(UpdateRunTest, OlderReleaseIsRefusedWholeAndTheSameOneFillsInMissingFiles) {
    struct Case {
        const char* mainVersion; // nullptr: the list names none
        bool installs;
    };
    for (const Case& c : {Case{"4.1", false}, Case{"4.10", false}, Case{nullptr, false}, Case{"4.2", true},
                          Case{"4.3", true}}) {
        const std::string name = c.mainVersion ? c.mainVersion : "none";
        SCOPED_TRACE(name);
        gIni::setSettingsFileForTests(temp / ("config-" + name) / "settings.ini");
        fs::remove_all(program / "Old.txt");
        installedBefore();
        setReg("VMAINVERSION", "4.2");
        setReg("AUTOUPDATE", "1");
        const std::string main = c.mainVersion ? "MainVersion=" + std::string(c.mainVersion) + "\n" : "";
        // Old.txt: a file only this release ships; UPDATER.EXE: a release's updater is not taken either.
        publish(
            {main + "Old.txt=1.0\nUPDATER.EXE=9.0\n", {{"Old.txt", "old"}, {"UPDATER.EXE", "updater 9\n"}}});
        const std::string before = settingsBytes();
        const std::size_t shown = messages().size();
        const std::size_t launches = launched().size();
        EXPECT_EQ(runUpdater(), c.installs ? RunEnding::NewUpdater : RunEnding::DesignProgram);
        EXPECT_EQ(requested("UPDATER.EXE"), c.installs);
        EXPECT_EQ(launched().size(), launches + 1);
        if (c.installs) {
            EXPECT_EQ(programFile("Updater"), "updater 9\n");
            EXPECT_EQ(runUpdater(), RunEnding::DesignProgram); // the new copy goes on with the rest
            EXPECT_EQ(programFile("Old.txt"), "old");
            EXPECT_EQ(reg("VMAINVERSION"), c.mainVersion);
            EXPECT_EQ(messages().size(), shown);
            fs::remove_all(program / "TUpdater");
            platform::testing::writeBytes(program / "Updater", "updater 1\n");
            continue;
        }
        // Said once; nothing of it installed and nothing written.
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_NE(messages().back().find("Nothing was installed."), std::string::npos);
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
        gIni::setSettingsFileForTests(temp / (withLength ? "config-length" : "config-none") / "settings.ini");
        fs::remove_all(program / "Readme.txt");
        installedBefore();
        setReg("AUTOUPDATE", "1");
        compressWithLength = withLength; // the list, the manifest, its signature and every file
        publish(kRelease);
        EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
        for (const auto& [name, content] : kRelease.files) {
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
    EXPECT_EQ(reg("UPDATEDATE"), "20261223"); // the period, 7 days, from that day
}

TEST_F(UpdateRunTest, FileSignedForAnotherVersionIsNotInstalled) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    setReg("VREADME", "0.9");
    // An older signed file offered under a newer listed version: no rollback.
    publish({"MainVersion=4.1\nReadme.txt=1.0\nHelp.hlp=1.0\n",
             {{"Readme.txt", "old readme"}, {"Help.hlp", "help"}},
             {{"Readme.txt", "0.8"}}});
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    EXPECT_FALSE(requested("Readme.txt"));
    EXPECT_FALSE(fs::exists(program / "Readme.txt"));
    EXPECT_EQ(reg("VREADME"), "0.9");
    EXPECT_EQ(programFile("Manual/Help.hlp"), "help");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("signed version 0.8"), std::string::npos);
}

TEST_F(UpdateRunTest, NamesThatAreNoPlainFileNamesAreNeverRequested) {
    installedBefore();
    setReg("AUTOUPDATE", "1");
    publish({"MainVersion=4.1\n../evil.dat=1\nsub/x.txt=1\nC:evil.exe=1\na?b.txt=1\n.hidden.txt=1\n"
             "..\\up.ini=1\nReadme.txt=1.0\n",
             {{"Readme.txt", "readme"}}});
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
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
    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram);
    EXPECT_EQ(reg("VUPDATER"), "1.0");
    EXPECT_EQ(programFile("Updater"), "updater 1\n");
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
        services.messageBoxes.queueAnswer(answer);
        const bool yes = answer == platform::forms::MsgAnswer::Yes;
        EXPECT_EQ(runUpdater(), yes ? RunEnding::DesignProgram : RunEnding::Nothing);
        EXPECT_EQ(services.messageBoxes.shown().back().text, "Uno\r\n\r\nDos\r\n\r\nTres");
        EXPECT_EQ(launched().size(), launches + (yes ? 1 : 0));
        EXPECT_TRUE(fs::exists(program / "language" / "Spanish.ini"));
        EXPECT_EQ(reg("VSPANISH"), "1.1");
        EXPECT_EQ(reg("VCHINESE"), "1.0");
        EXPECT_FALSE(requested("Readme.txt"));
        EXPECT_FALSE(requested("Veldra.dat"));
        EXPECT_EQ(reg("VMAINVERSION"), "3.5");
        EXPECT_EQ(reg("LASTUPDATE"), "20261101");
        EXPECT_EQ(reg("UPDATEDATE"), "20261220");
    }
}

TEST_F(UpdateRunTest, RegistryDefaultsFileRebuildsOnlyTheProgramsOwnSettings) {
    gIni::mRegWrite(std::string(gIni::kRegKey) + "Settings\\Old", "x");
    gIni::mRegWrite("HKCU\\Software\\Other\\App\\Kept", "1");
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
    EXPECT_FALSE(fs::exists(program / "VeldraInitV3.inf"));
    EXPECT_EQ(gIni::mRegRead(std::string(gIni::kRegKey) + "Settings\\Old"), "");
    EXPECT_EQ(gIni::mRegRead(std::string(gIni::kRegKey) + "UserInfo\\Name"), "A=B");
    EXPECT_EQ(reg("UPDATEDATE"), "20270101");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\Other\\App\\Evil"), "");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\Other\\App\\Kept"), "1");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\TORVAK\\VELDRA v3 Other\\Evil"), "");
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace updater_test
