// The updater's move aside and self-replacement, on a file system with hard links and on those without
// (FAT and exFAT media, some network shares). A shim in this test program stands in for the latter:
// link() and linkat() fail as they make them fail, and renameat2() can refuse its flags as some do.
#include "tests/updater/updater_fixture.h"

#include "updater/modMain.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> linkError{0};               // 0: hard links work
std::atomic<bool> renameFlagsRefused{false}; // renameat2() answers any flag with EINVAL
// So that a test knows the shim, not the system, answered.
std::atomic<int> linksRefused{0};
std::atomic<int> renamesRefused{0};

} // namespace

extern "C" int link(const char* from, const char* to) noexcept {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    if (const int error = linkError.load(); error != 0) {
        ++linksRefused;
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
    if (flags != 0 && renameFlagsRefused.load()) {
        ++renamesRefused;
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace updater_test {
namespace {

using platform::testing::readBytes;
using platform::testing::writeBytes;
using updater::RunEnding;

struct FileSystem {
    const char* what;
    int linkError;
    bool renameFlagsRefused;
};
void PrintTo(const FileSystem& fileSystem, std::ostream* out) {
    *out << fileSystem.what;
}

class SelfReplacementTest : public UpdaterTest, public ::testing::WithParamInterface<FileSystem> {
protected:
    void SetUp() override {
        linkError = GetParam().linkError;
        renameFlagsRefused = GetParam().renameFlagsRefused;
        linksRefused = 0;
        renamesRefused = 0;
    }
    void TearDown() override {
        EXPECT_EQ(linksRefused.load() > 0, GetParam().linkError != 0);
        EXPECT_EQ(renamesRefused.load() > 0, GetParam().renameFlagsRefused);
        linkError = 0;
        renameFlagsRefused = false;
        UpdaterTest::TearDown();
    }
};

TEST_P(SelfReplacementTest, MoveNeverReplacesAndNeverLosesTheFile) {
    const std::string source = (program / "a.txt").string();
    const std::string target = (program / "b.txt").string();
    EXPECT_TRUE(modMain::mRenameIfExists(source, target)); // nothing to move
    EXPECT_FALSE(fs::exists(target));
    writeBytes(source, "a");
    writeBytes(target, "b");
    EXPECT_FALSE(modMain::mRenameIfExists(source, target));
    EXPECT_EQ(readBytes(source), "a");
    EXPECT_EQ(readBytes(target), "b");
    fs::remove(target);
    EXPECT_TRUE(modMain::mRenameIfExists(source, target));
    EXPECT_EQ(readBytes(target), "a");
    EXPECT_FALSE(fs::exists(source));
}

TEST_P(SelfReplacementTest, UpdaterRestartsOnceAndTheNewCopyInstallsTheRest) {
    setReg("AUTOUPDATE", "1");
    publish({"MainVersion=4.1\nUPDATER.EXE=2.1\nReadme.txt=1.0\n",
             {{"UPDATER.EXE", "updater 2\n"}, {"Readme.txt", "readme"}}});

    EXPECT_EQ(runUpdater(), RunEnding::NewUpdater);
    EXPECT_EQ(launched(), std::vector<std::string>{(program / "Updater").string()});
    EXPECT_EQ(programFile("Updater"), "updater 2\n");
    struct stat info {};
    ASSERT_EQ(::stat((program / "Updater").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    EXPECT_EQ(programFile("TUpdater"), "updater 1\n");
    EXPECT_EQ(reg("VUPDATER"), "2.1");
    EXPECT_FALSE(requested("Readme.txt"));

    EXPECT_EQ(runUpdater(), RunEnding::DesignProgram); // the new copy: up to date, not fetched again
    EXPECT_EQ(launched().back(), (program / "Veldra3").string());
    int updaterFetches = 0;
    for (const std::string& path : server.requests())
        updaterFetches += path == pathOf("UPDATER.EXE") ? 1 : 0;
    EXPECT_EQ(updaterFetches, 1);
    EXPECT_EQ(programFile("Readme.txt"), "readme");
    EXPECT_EQ(reg("VMAINVERSION"), "4.1");
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(FileSystems, SelfReplacementTest,
                         ::testing::Values(FileSystem{"HardLinks", 0, false}, FileSystem{"Fat", EPERM, false},
                                           FileSystem{"Share", EOPNOTSUPP, false},
                                           FileSystem{"NoRenameFlags", EPERM, true}),
                         [](const auto& test) { return std::string(test.param.what); });

} // namespace
} // namespace updater_test
