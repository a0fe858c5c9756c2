// The settings store: missing values, exact round trips, addressing, key deletion and enumeration, and
// writers in other store objects and processes.
#include "platform/settings/settings_store.h"

#include "platform/base/text.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Runs SettingsStore against a file in a temporary folder: tests write through one store object
// and read back through the same object, a second object on the same file, or the raw bytes. Calls
// take either a key path plus a value name, or one full path whose last part is the name. The file
// does not exist when a test begins, so the first write must create it. The last tests let two
// writers, each with its own store object, fill one file at the same time and then look for every
// value.
constexpr const char* kSettings = "HKCU\\Software\\TORVAK\\VELDRA v3\\Settings";
constexpr const char* kProgramKey = "HKCU\\Software\\TORVAK\\VELDRA v3";

class SettingsStoreTest : public ::testing::Test {
protected:
    // Members are built in the order declared: file needs folder, and store needs file. Moving one
    // up would use a member that is not constructed yet.
    TempFolder folder;
    std::filesystem::path file = folder / "veldra3" / "settings.ini";
    SettingsStore store{file};
};

// A missing value reads as an empty string, just like a stored empty one, so read() alone cannot
// tell them apart. The cases go from no file to a missing name, a missing key and an unknown root.
TEST_F(SettingsStoreTest, MissingValuesReadEmpty) {
    EXPECT_EQ(store.read(kSettings, "First"), ""); // no file yet
    ASSERT_EQ(store.write(kSettings, "First", "Y"), StoreStatus::Ok);
    EXPECT_EQ(store.read(kSettings, "Language"), "");
    EXPECT_EQ(store.read("HKCU\\Software\\Missing", "First"), "");
    EXPECT_EQ(store.readPath("NOROOT\\x\\y"), "");
}

TEST_F(SettingsStoreTest, RoundTripIgnoresLetterCase) {
    ASSERT_EQ(store.writePath("HKCU\\Software\\TORVAK\\VELDRA v3\\Settings\\First", "N"), StoreStatus::Ok);
    // The long root name must reach the same key as HKCU, and case is ignored in the root, the key
    // and the value name.
    EXPECT_EQ(store.read("hkey_current_user\\SOFTWARE\\torvak\\veldra V3\\settings", "FIRST"), "N");
    ASSERT_EQ(store.write("HKCU\\SOFTWARE\\TORVAK\\VELDRA V3\\SETTINGS", "first", "Y"), StoreStatus::Ok);
    EXPECT_EQ(store.readPath("HKCU\\Software\\TORVAK\\VELDRA v3\\Settings\\First"), "Y");
    // A store that compared case would now list both "First" and "first".
    EXPECT_EQ(store.valueNames(kSettings), std::vector<std::string>{"First"}); // one value, first spelling
}

TEST_F(SettingsStoreTest, AnyTextComesBackExactlyAndTheFileStaysSound) {
    // Each text could upset a line-based file in its own way: outer blanks lost to trimming,
    // quotes and backslashes taken for escapes, line ends, lines that look like a section or a
    // comment, bytes that are not UTF-8. The NUL text gives its length, 10, because a plain C
    // string would end after "nul".
    const std::string values[] = {
        "",
        " leading and trailing blanks ",
        "\ttab",
        "\"quoted\"",
        "\"",
        "line1\nline2\r\nline3\r",
        "C:\\Prog\\new\\x41",
        "\\",
        "a=b=c",
        "[Section]",
        ";not a comment",
        "K\xC3\xB6ln \xE2\x82\xAC",
        "\xE9t\xE9 legacy bytes",
        std::string("nul\0inside", 10),
        std::string(2000, 'x'), // no length limit in the store
    };
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_EQ(store.write(kSettings, "V" + std::to_string(i), values[i]), StoreStatus::Ok);
    // A fresh object has to get the values from the file, so nothing kept in memory by the writer
    // can hide a bad encoding.
    const SettingsStore other(file);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(other.read(kSettings, "V" + std::to_string(i)), values[i]) << "value " << i;
    const std::string bytes = readBytes(file);
    // One value holds a lone E9 byte, which is not valid UTF-8, so the file passes only if the
    // store writes such bytes in an encoded form. The same goes for the CR and NUL looked for
    // below.
    EXPECT_TRUE(isValidUtf8(bytes));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_EQ(store.valueNames(kSettings).size(), std::size(values)); // no line turned into a key
}

// A hand-edited store with CR line ends (or a stray CR at the end): a write of one value leaves the
// others as they read before.
TEST_F(SettingsStoreTest, WriteKeepsOtherValuesOfAFileWithStrayCarriageReturns) {
    // The store has written nothing yet, so its folder is made here before the file is put there
    // by hand.
    std::filesystem::create_directories(file.parent_path());
    for (const char* bytes : {"[HKCU\\Software\\TORVAK\\VELDRA v3\\Settings]\r\nA=1\r\nB=2\r",
                              "[HKCU\\Software\\TORVAK\\VELDRA v3\\Settings]\rA=1\rB=2\r"}) {
        writeBytes(file, bytes);
        // The result must be "2" and not "2\r", both before the write and after it.
        EXPECT_EQ(store.read(kSettings, "B"), "2");
        ASSERT_EQ(store.write(kSettings, "A", "3"), StoreStatus::Ok);
        EXPECT_EQ(store.read(kSettings, "A"), "3");
        EXPECT_EQ(store.read(kSettings, "B"), "2");
    }
}

TEST_F(SettingsStoreTest, TrailingBackslashAddressesTheDefaultValue) {
    // The name is what follows the last backslash. Here that is nothing, and the empty name stands
    // for the key's default value, which read() reaches with "" as the name.
    ASSERT_EQ(store.writePath("HKCR\\.zok3\\", "VELDRA3.exe"), StoreStatus::Ok);
    ASSERT_EQ(store.writePath("HKCR\\.zok3\\Other", "o"), StoreStatus::Ok);
    EXPECT_EQ(store.readPath("HKCR\\.zok3\\"), "VELDRA3.exe");
    EXPECT_EQ(store.read("HKCR\\.zok3", ""), "VELDRA3.exe");
    EXPECT_EQ(store.readPath("HKCR\\.zok3\\Other"), "o");
    // The default value is a line with nothing before the "=".
    EXPECT_EQ(readBytes(file), "[HKCR\\.zok3]\n=VELDRA3.exe\nOther=o\n");
}

TEST_F(SettingsStoreTest, DeleteKeyRemovesItsSubkeysOnly) {
    // The order matters to the checks below: entries 0 to 3 lie in or below the program key and
    // must go, 4 and 5 must stay. Entry 4 starts with the same text, "VELDRA v3", but is another
    // key.
    const char* paths[] = {
        "HKCU\\Software\\TORVAK\\VELDRA v3\\Settings\\First",
        "HKCU\\Software\\TORVAK\\VELDRA v3\\FileInfo\\FileCnt",
        "HKCU\\Software\\TORVAK\\VELDRA v3\\Version\\UPERIOD",
        "HKCU\\Software\\TORVAK\\VELDRA v3\\Top",
        "HKCU\\Software\\TORVAK\\VELDRA v3 Beta\\Settings\\First",
        "HKCU\\Software\\TORVAK\\Other\\Keep",
    };
    for (const char* path : paths)
        ASSERT_EQ(store.writePath(path, "1"), StoreStatus::Ok);
    // Only the next path part counts, in the order first written. Top is a value, so it is not
    // listed here.
    EXPECT_EQ(store.subkeyNames(kProgramKey), (std::vector<std::string>{"Settings", "FileInfo", "Version"}));
    // TORVAK holds no values itself; its subkeys follow from the deeper paths, and the four paths
    // through "VELDRA v3" give one name.
    EXPECT_EQ(store.subkeyNames("HKCU\\Software\\TORVAK"),
              (std::vector<std::string>{"VELDRA v3", "VELDRA v3 Beta", "Other"}));
    EXPECT_EQ(store.valueNames(kProgramKey), std::vector<std::string>{"Top"});

    EXPECT_EQ(store.deleteKey("hkcu\\software\\torvak\\veldra v3"), StoreStatus::Ok);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store.readPath(paths[i]), "") << paths[i];
    EXPECT_EQ(store.readPath(paths[4]), "1");
    EXPECT_EQ(store.readPath(paths[5]), "1");
    EXPECT_EQ(store.deleteKey(kProgramKey), StoreStatus::NotFound);
    // The updater rebuilds the key right after deleting it.
    ASSERT_EQ(store.writePath(paths[2], "7"), StoreStatus::Ok);
    EXPECT_EQ(store.readPath(paths[2]), "7");
}

TEST_F(SettingsStoreTest, ChangesByAnotherObjectOrProgramAreSeenAtOnce) {
    // Both objects exist before the first write, so one that kept an early copy of the file would
    // return old values below.
    SettingsStore other(file);
    ASSERT_EQ(store.write(kSettings, "Language", "1English"), StoreStatus::Ok);
    EXPECT_EQ(other.read(kSettings, "Language"), "1English");
    ASSERT_EQ(other.write(kSettings, "Language", "2Deutsch"), StoreStatus::Ok);
    EXPECT_EQ(store.read(kSettings, "Language"), "2Deutsch");
    writeBytes(file, "[HKCU\\Software\\TORVAK\\VELDRA v3\\Settings]\nLanguage=3Espanol\n");
    EXPECT_EQ(store.read(kSettings, "Language"), "3Espanol");
}

TEST_F(SettingsStoreTest, RefusesBadPathsAndNamesAndReportsFailures) {
    EXPECT_EQ(store.write("XYZ\\Software", "N", "v"), StoreStatus::BadPath);
    EXPECT_EQ(store.write("HKCU\\Soft]ware", "N", "v"), StoreStatus::BadPath);
    EXPECT_EQ(store.writePath("NoBackslash", "v"), StoreStatus::BadPath);
    EXPECT_EQ(store.deleteKey("XYZ"), StoreStatus::BadPath);
    // Written as they are, these names would not read back: "=" ends a name, "[" or ";" at the
    // start changes the kind of line, outer blanks are trimmed, and a line feed splits the line.
    for (const char* name : {"A=B", "[A", ";A", " A", "A ", "A\nB"})
        EXPECT_EQ(store.write(kSettings, name, "v"), StoreStatus::BadName) << name;
    // Refused calls must stop before they touch the disk.
    EXPECT_FALSE(std::filesystem::exists(file));

    // Tests may run as root, where permission bits stop nothing: a folder that is a regular file does.
    writeBytes(folder / "plain", "not a folder");
    SettingsStore broken(folder / "plain" / "settings.ini");
    // A write reports the failure, while a read of the same unusable path just gives the empty
    // string.
    EXPECT_EQ(broken.write(kSettings, "First", "Y"), StoreStatus::WriteFailed);
    EXPECT_EQ(broken.read(kSettings, "First"), "");
    EXPECT_EQ(readBytes(folder / "plain"), "not a folder");
}

TEST(SettingsStoreDefault, LivesUnderTheConfigHome) {
    TempFolder folder;
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv() may invalidate the pointer from getenv(). Afterwards the
    // pointer only tells whether the variable was set at all.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    EXPECT_EQ(SettingsStore::defaultFile(), folder / "veldra3" / "settings.ini");
    // The variable must already point to the temporary folder here, or the write would go to the
    // user's real settings.
    SettingsStore store = SettingsStore::forCurrentUser();
    EXPECT_EQ(store.write(kSettings, "First", "Y"), StoreStatus::Ok);
    EXPECT_TRUE(std::filesystem::exists(folder / "veldra3" / "settings.ini"));
    // The checks above are non-fatal, so this is reached even when one fails; an ASSERT would
    // return with the variable still changed.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// Writes `count` values under its own key; returns how many writes failed.
int writeMany(const std::filesystem::path& file, const std::string& key, int count) {
    // Each caller gets its own object, so concurrent writers share only the file.
    SettingsStore store(file);
    int failures = 0;
    for (int i = 0; i < count; ++i)
        failures += store.write(key, "Value" + std::to_string(i), std::to_string(i)) != StoreStatus::Ok;
    return failures;
}

void expectAllPresent(const SettingsStore& store, const std::string& key, int count) {
    // ASSERT leaves just this helper: the first missing value ends the loop, and the calling test
    // goes on.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(store.read(key, "Value" + std::to_string(i)), std::to_string(i)) << key << " value " << i;
}

constexpr int kWrites = 200;

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    // With separate keys neither writer replaces the other's values on purpose, so a missing value
    // means that one write undid another.
    const std::string childKey = std::string(kProgramKey) + "\\Child";
    const std::string parentKey = std::string(kProgramKey) + "\\Parent";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit() ends the child without running destructors or exit handlers that belong to the
    // parent's test run. Its result can reach the parent only as the exit status.
    if (child == 0) ::_exit(writeMany(file, childKey, kWrites) == 0 ? 0 : 1);
    const int parentFailures = writeMany(file, parentKey, kWrites);
    int status = 0;
    // The child must have finished before its values are checked, and its exit status means
    // something only if it ended normally.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(parentFailures, 0);
    expectAllPresent(store, childKey, kWrites);
    expectAllPresent(store, parentKey, kWrites);
}

TEST_F(SettingsStoreTest, TwoThreadsWithTheirOwnStoreLoseNothing) {
    const std::string keyA = std::string(kProgramKey) + "\\A";
    const std::string keyB = std::string(kProgramKey) + "\\B";
    int failuresA = 0;
    int failuresB = 0;
    std::thread a([&] { failuresA = writeMany(file, keyA, kWrites); });
    std::thread b([&] { failuresB = writeMany(file, keyB, kWrites); });
    // The failure counts are plain ints written by the threads, so they may be read only after
    // both joins.
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
    expectAllPresent(store, keyA, kWrites);
    expectAllPresent(store, keyB, kWrites);
}

} // namespace
} // namespace platform
