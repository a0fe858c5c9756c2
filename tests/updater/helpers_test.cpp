// The updater's procedures that need no server: names and folders, addresses, the version list and the
// version pairs, the defaults import, the schedule, file moves and modes, and the progress texts.
#include "tests/updater/updater_fixture.h"

#include "platform/base/number_locale.h"
#include "updater/download.h"
#include "updater/modMain.h"
#include "updater/updater_paths.h"
#include "updater/version_list.h"

#include <stdexcept>

namespace updater_test {
namespace {

using namespace updater;
using platform::testing::readBytes;
using platform::testing::writeBytes;

using HelpersTest = UpdaterTest;

// Calls the updater's helper procedures directly, without a full run. The tests first put files
// into the fixture's program folder or values into its settings through setReg(), then compare
// return values, files and what reg() reads back. Several cases also fix what must stay unchanged
// when a procedure refuses its input or throws.
TEST_F(HelpersTest, FilesGoToTheFolderOfTheirKind) {
    fs::create_directories(program / "MANUAL");
    const std::string app = program.string() + "/";
    EXPECT_EQ(mAppPath(), app);
    EXPECT_EQ(mTargetFolder("English.ini"), app + "language/");
    EXPECT_EQ(mTargetFolder("Veldra.DAT"), app + "bin/");
    EXPECT_EQ(mTargetFolder("Help.HLP"), app + "MANUAL/"); // the existing folder, in its own case
    EXPECT_EQ(mTargetFolder("Guide.pdf"), app + "MANUAL/");
    EXPECT_EQ(mTargetFolder("Readme.txt"), app);
    // Program names lose their .EXE and take the spelling of the installed program, whatever the
    // case in the list.
    EXPECT_EQ(installedPath("UPDATER.EXE"), app + "Updater");
    EXPECT_EQ(installedPath("veldra3.exe"), app + "Veldra3");
    // The copy on disk differs from the requested name only in case. Where the file system tells
    // case apart, using the requested spelling would leave two language files side by side.
    writeBytes(program / "language" / "ENGLISH.INI", "old");
    EXPECT_EQ(installedPath("English.ini"), app + "language/ENGLISH.INI"); // replaces the installed copy
}

TEST_F(HelpersTest, OnlyPlainFileNamesMayBeFetched) {
    for (const char* name : {"English.ini", "CHINESE(SIMPLIFIED).INI", "User Guide.pdf", "Veldra.dat"})
        EXPECT_TRUE(isSafeFileName(name)) << name;
    // These could leave the target folder (separators, "..", a drive letter), hide the file, act
    // as wildcards, or carry control characters or a byte that is not UTF-8.
    for (const char* name : {"", "../x.dat", "a/b.txt", "a\\b.txt", "C:x.exe", "a..b.txt", ".hidden",
                             "a?b.txt", "a*b.txt", "tab\there.txt", "line\nbreak.txt", "bad\xff.txt"})
        EXPECT_FALSE(isSafeFileName(name)) << name;
}

TEST_F(HelpersTest, AddressesAndTheirRules) {
    // The slash is added only when the base lacks one, so both forms give the same address.
    EXPECT_EQ(joinUrl("https://h/zok_up/VELDRA", "a b.ini"), "https://h/zok_up/VELDRA/a%20b.ini");
    EXPECT_EQ(joinUrl("https://h/zok_up/VELDRA/", "a b.ini"), "https://h/zok_up/VELDRA/a%20b.ini");
    EXPECT_EQ(percentEncode("CHINESE(SIMPLIFIED).INI"), "CHINESE%28SIMPLIFIED%29.INI");
    // https may go to any host, plain http only to this machine, and the case of the scheme does
    // not matter.
    for (const char* url : {"https://update.example/zok_up/", "http://127.0.0.1:8080/x", "http://localhost/x",
                            "http://[::1]:99/x", "HTTPS://Host/x"})
        EXPECT_TRUE(isAllowedUrl(url)) << url;
    // "127.0.0.1.evil.example" shows that the whole host is compared, not its beginning. A user
    // name, an empty host, a raw blank and other schemes are refused too.
    for (const char* url : {"http://update.example/x", "ftp://127.0.0.1/x", "http://127.0.0.1.evil.example/x",
                            "https://user@host/x", "https:///x", "https://h/a b", "file:///etc/passwd"})
        EXPECT_FALSE(isAllowedUrl(url)) << url;
}

TEST_F(HelpersTest, VersionListLinesAndWhereReadingStops) {
    const ParsedVersionList list =
        parseVersionList("// comment\r\n\r\nMainVersion=4.1\r\n  English.ini = 1.2  \r\n"
                         "Key.txt=a=b\rNoEquals\nLater.txt=1\n");
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[1].name, "English.ini");
    EXPECT_EQ(list.entries[1].version, "1.2");
    // A line is cut at its first "=", and the rest belongs to the version.
    EXPECT_EQ(list.entries[2].version, "a=b");
    ASSERT_TRUE(list.error.has_value());
    EXPECT_NE(list.error->find("line 6"), std::string::npos);
    // MainVersion above is accepted without a dot; Readme is not.
    EXPECT_TRUE(parseVersionList("Readme=1\nB.txt=1").error.has_value()); // a file name without "."
}

TEST_F(HelpersTest, EntriesAreChosenByTextComparisonOfVersions) {
    // The installed version of a file is kept under "V" plus its name in capitals without the
    // extension: English.ini is VENGLISH.
    setReg("VENGLISH", "1.9");
    setReg("VREADME", "4.0");
    setReg("VHELP", "2.0");
    // The list alternates names and versions. "NONE" marks it as still empty and is gone once the
    // first entry is added.
    modMain::VersionPairs pairs{"NONE"};
    int count = 0;
    EXPECT_FALSE(readFileVerInfo("1.10", "English.ini", pairs, count)); // "1.10" < "1.9" as text
    EXPECT_TRUE(readFileVerInfo("4.01", "Readme.txt", pairs, count));
    EXPECT_FALSE(readFileVerInfo("2.0", "Help.hlp", pairs, count)); // the version installed
    EXPECT_TRUE(readFileVerInfo("0.1", "New.dat", pairs, count));   // nothing installed yet
    EXPECT_FALSE(readFileVerInfo("9", "../x.dat", pairs, count));
    EXPECT_FALSE(readFileVerInfo("4.1", "MainVersion", pairs, count)); // in the pairs, not counted
    EXPECT_EQ(count, 2);
    EXPECT_EQ(pairs, (modMain::VersionPairs{"Readme.txt", "4.01", "New.dat", "0.1", "MainVersion", "4.1"}));
    EXPECT_EQ(modMain::getVerInfo("MAINVERSION", pairs), "4.1");
    EXPECT_EQ(modMain::getVerInfo("readme.TXT", pairs), "4.01");
    EXPECT_EQ(modMain::getVerInfo("Other.txt", pairs), "");
    EXPECT_FALSE(modMain::CheckUpdater(pairs));
    // Blanks around a name are ignored, and only the name places count.
    EXPECT_TRUE(modMain::CheckUpdater({"a.txt", "1", " Updater.exe ", "2"}));
    // An empty list is an error, not the answer "no updater" or "no version".
    EXPECT_THROW(modMain::CheckUpdater({}), std::runtime_error);
    EXPECT_THROW(modMain::getVerInfo("x", {}), std::runtime_error);
}

TEST_F(HelpersTest, DefaultsImportWritesOwnKeysOnly) {
    // A line is key, name and value, cut at the first two "=", so the value here is "A=B". The
    // foreign key, the line without a value and the blank line are skipped and not counted.
    const int written =
        modMain::mImportRegDefaults("  HKCU\\Software\\TORVAK\\VELDRA v3\\Settings=NAME=A=B  \n"
                                    "HKCU\\Software\\Other=NAME=1\n"
                                    "HKCU\\Software\\TORVAK\\VELDRA v3\\Settings=NoValue\n"
                                    "   \n");
    EXPECT_EQ(written, 1);
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\TORVAK\\VELDRA v3\\Settings\\NAME"), "A=B");
    EXPECT_EQ(gIni::mRegRead("HKCU\\Software\\Other\\NAME"), "");
}

TEST_F(HelpersTest, NextUpdateDateFromThePeriod) {
    struct Case {
        const char* period;
        const char* due;
    };
    // From the run's date, read once by the run and handed in.
    for (const Case& c : {Case{"7", "20261223"}, Case{"", "20270115"}, Case{"1", "20261217"}}) {
        setReg("UPERIOD", c.period);
        setReg("UPDATEYN", "N");
        modMain::setNextUpdateDate("20261216");
        EXPECT_EQ(reg("UPDATEDATE"), c.due) << c.period;
        EXPECT_EQ(reg("UPDATEYN"), "Y");
    }
    setReg("UPERIOD", "weekly");
    setReg("UPDATEYN", "N");
    EXPECT_THROW(modMain::setNextUpdateDate("20261216"), std::runtime_error);
    // The bad period must throw before anything is stored: the flag is still "N", and the date is
    // the one left by the last round of the loop.
    EXPECT_EQ(reg("UPDATEYN"), "N");
    EXPECT_EQ(reg("UPDATEDATE"), "20261217");
    // Across a year's end and onto a leap day.
    EXPECT_EQ(modMain::datePlusDays("20280228", 1), "20280229");
    EXPECT_EQ(modMain::datePlusDays("20261231", 1), "20270101");
}

TEST_F(HelpersTest, ModesStandForAttributes) {
    const std::string source = (program / "a.txt").string();
    const std::string target = (program / "b.txt").string();
    writeBytes(target, "b");
    // The source was never created, and -1 stands for a missing file.
    EXPECT_EQ(modMain::GetAttributes(source), -1);
    EXPECT_EQ(modMain::GetAttributes(target), 32);
    EXPECT_TRUE(modMain::SetAttributes(target, 35));
    EXPECT_EQ(modMain::GetAttributes(target), 35);
    // Setting 32 again must undo everything that 35 changed.
    EXPECT_TRUE(modMain::SetAttributes(target, 32));
    EXPECT_EQ(modMain::GetAttributes(target), 32);
}

TEST(ProgressText, PercentAndBarOfOneDownload) {
    struct Case {
        std::int64_t received;
        std::int64_t total;
        const char* percent;
        int pixels;
    };
    // A 100000-byte file read in chunks of 8196 bytes; 0.08196 % and 0.008 % show one decimal at most.
    for (const Case& c :
         {Case{8196, 100000, "8.2", 17}, Case{16392, 100000, "16.4", 34}, Case{100000, 100000, "100", 212},
          Case{8196, 10000000, "0.1", 0}, Case{8, 100000, "0", 0}}) {
        EXPECT_EQ(percentText(c.received, c.total), c.percent) << c.received;
        EXPECT_EQ(progressPixels(c.received, c.total), c.pixels) << c.received;
    }
    // The comma holds until the end of the scope, so it comes after the loop, which expects
    // points.
    const platform::ScopedLocale comma(platform::NumberLocale::comma());
    EXPECT_EQ(percentText(8196, 100000), "8,2");
}

} // namespace
} // namespace updater_test
