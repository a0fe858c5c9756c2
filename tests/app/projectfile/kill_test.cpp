// A save killed at any moment leaves the old file or the new one, never a torn one: a child process
// saves two different projects in turn without end and is killed after a random while.
#include "project_fixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace project_test {
namespace {

class KilledSave : public ProjectTest {};

TEST_F(KilledSave, LeavesOneWholeFile) {
    w().cboCase.addItem("2");
    w().txtPJTName.setText("one");
    mFormToCase(1);
    w().txtCaseInfo.setText(std::string(6000, 'n'));
    mFormToCase(2);
    const std::string file = project("killed.zok3");
    // The file alternates between two contents: one case, and two cases over it.
    ASSERT_EQ(saveProjectFile(file, 1), platform::IniStatus::Ok);
    const std::string oneCase = readFile(file);
    ASSERT_EQ(saveProjectFile(file, 2), platform::IniStatus::Ok);
    const std::string twoCases = readFile(file);
    ASSERT_EQ(saveProjectFile(file, 1), platform::IniStatus::Ok);
    ASSERT_EQ(readFile(file), oneCase);
    ASSERT_NE(oneCase, twoCases);

    std::mt19937 random(42);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never back into the test runner, whatever happens here.
            try {
                for (int n = 0;; ++n)
                    (void)saveProjectFile(file, 1 + n % 2);
            } catch (...) {
            }
            _exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string left = readFile(file);
        ASSERT_TRUE(left == oneCase || left == twoCases)
            << "round " << round << ": " << left.size() << " bytes";
    }
    // What a killed save leaves beside the file is only its unfinished copy, never the file itself.
    for (const auto& entry : fs::directory_iterator(root / "projects"))
        if (entry.path() != fs::path(file)) {
            EXPECT_TRUE(entry.path().filename().string().starts_with(".killed.zok3.tmp-"));
        }
}

} // namespace
} // namespace project_test
