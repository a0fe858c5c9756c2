// The case-blind path resolver, the program folder, XDG folders and level-by-level folder creation.
#include "platform/base/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Exercises path lookup, folder creation and the program and XDG folders against the real file
// system and environment. The fixture gives each test using it a folder of its own, removed again
// afterwards, and two aliases of it serve as the suites for lookup and creation. The other tests
// change process-wide state, the program folder override and environment variables, and must put
// it back so that later tests see the real values.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps simultaneous runs apart, and the test name separates tests within
        // one run.
        root_ = fs::temp_directory_path() / ("veldra-paths-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an interrupted run may have left a folder of this name.
        // Removing a path that does not exist is not an error.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string path(const std::string& relative) const { return (root_ / relative).string(); }
    // Creates a one-byte file. The parent folders come first because ofstream does not create
    // them; the temporary stream closes the file at the end of its statement.
    void touch(const std::string& relative) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }

    fs::path root_;
};

using ResolvePath = TempFolder;

TEST_F(ResolvePath, MatchesOtherLetterCases) {
    touch("bin/Veldra.dat");
    touch("language/English.ini");
    touch("caf\xC3\xA9/x.ini");
    struct Case {
        std::string asked;
        std::string expected;
    };
    // A lookup that fails returns the caller's spelling, not a partly corrected one: "BIN/none"
    // keeps "BIN" although "bin" exists, and only its backslashes change. On success a doubled
    // slash collapses and a trailing one stays. Letter case is matched beyond ASCII too, as É
    // finds é.
    const Case cases[] = {
        {path("bin/Veldra.dat"), path("bin/Veldra.dat")},
        {path("BIN/veldra.DAT"), path("bin/Veldra.dat")},
        {root_.string() + "\\Bin\\VELDRA.dat", path("bin/Veldra.dat")},
        {path("LANGUAGE/english.INI"), path("language/English.ini")},
        {path("CAF\xC3\x89/X.INI"), path("caf\xC3\xA9/x.ini")},
        {path("Language/"), path("language/")},
        {path("bin//veldra.dat"), path("bin/Veldra.dat")},
        {path("bin/missing.dat"), path("bin/missing.dat")}, // not found: as given
        {root_.string() + "\\BIN\\none", path("BIN/none")}, // with "/" separators
        {path("bin/Veldra.dat/deeper"), path("bin/Veldra.dat/deeper")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePath(c.asked), c.expected) << c.asked;
}

TEST_F(ResolvePath, RelativePathsAndStableChoice) {
    // The two names differ only in case, so the test needs a file system that keeps them as
    // separate files.
    touch("Data.ini");
    touch("data.INI");
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process; it is changed so that relative names are
    // looked up here, and put back below.
    fs::current_path(root_);
    EXPECT_EQ(resolvePath("DATA.ini"), "Data.ini"); // two candidates: the first in byte order
    EXPECT_EQ(resolvePath("./data.ini"), "./Data.ini");
    // An exact name wins over byte order: "Data.ini" sorts first, since "D" is 0x44 and "d" is
    // 0x64, yet the file asked for is returned.
    EXPECT_EQ(resolvePath("data.INI"), "data.INI");
    fs::current_path(before);
}

using MakeDirs = TempFolder;

TEST_F(MakeDirs, CreatesLevelByLevel) {
    fs::create_directories(root_ / "a");
    // Only "a" exists so far, so two levels have to be made in one call.
    EXPECT_TRUE(makeDirs(path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(root_ / "a/b/c"));
    EXPECT_TRUE(makeDirs(path("a/b/c"))); // already there
    EXPECT_TRUE(makeDirs(root_.string() + "\\d\\e\\"));
    EXPECT_TRUE(fs::is_directory(root_ / "d/e"));

    touch("file");
    EXPECT_FALSE(makeDirs(path("file/sub"))); // a file in the way
    EXPECT_FALSE(makeDirs(""));
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessOverridden) {
    EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
    // The override lasts beyond this test unless it is taken back, which the second call does.
    setProgramFolderForTests("/opt/veldra3");
    EXPECT_EQ(programFolder(), "/opt/veldra3");
    setProgramFolderForTests("");
    EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        if (saved_.size() < 8) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        }
        // A null value removes the variable.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Restores in reverse order because a name set twice has two entries and the older one holds
    // the original value. XDG_CONFIG_HOME below is saved first with its original and then as
    // unset, so the original must be written last.
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(XdgFolders, DefaultsUnderHomeAndAbsoluteOverrides) {
    EnvGuard env;
    env.set("HOME", "/home/eng");
    env.set("XDG_CONFIG_HOME", nullptr);
    env.set("XDG_DATA_HOME", "");
    env.set("XDG_CACHE_HOME", "relative/cache"); // not absolute: ignored
    EXPECT_EQ(configHome(), "/home/eng/.config");
    EXPECT_EQ(dataHome(), "/home/eng/.local/share");
    EXPECT_EQ(cacheHome(), "/home/eng/.cache");

    // The trailing slash is dropped from the result, so callers can append "/name" without
    // doubling it.
    env.set("XDG_CONFIG_HOME", "/tmp/cfg/");
    env.set("XDG_DATA_HOME", "/tmp/data");
    env.set("XDG_CACHE_HOME", "/tmp/cache");
    EXPECT_EQ(configHome(), "/tmp/cfg");
    EXPECT_EQ(dataHome(), "/tmp/data");
    EXPECT_EQ(cacheHome(), "/tmp/cache");
}

} // namespace
} // namespace platform
