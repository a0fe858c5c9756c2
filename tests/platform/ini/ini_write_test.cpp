// Key writes on INI files: in-place update, placement of new keys and sections, refused names and values,
// encodings, and failures that must leave the file as it was.
#include "platform/ini/ini_file.h"

#include "platform/base/number_locale.h"
#include "platform/ini/ini_numbers.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Writes keys with writeIniKey into files in temporary folders, then checks the exact bytes on
// disk or what readIniRaw finds again. A write changes the value of an existing key in the first
// section of that name, or adds an upper-cased key to the section, or a new section at the end of
// the file. Refused input and failed writes are reported as an IniStatus and leave the old bytes
// in place. The last two tests fork processes to check the lock that writers share and the
// clearing of temporary files left in the folder.
TEST(WriteIniKey, CreatesTheFileWithTheKeyUpperCased) {
    TempFolder folder;
    const auto file = folder / "new.ini";
    EXPECT_EQ(writeIniKey(file, "Case1", "flow", "12.5"), IniStatus::Ok);
    EXPECT_EQ(readBytes(file), "[Case1]\nFLOW=12.5\n");
    EXPECT_EQ(readIniRaw(file, "Case1", "Flow"), "12.5");
}

TEST(WriteIniKey, CreatesTheFolderOnlyWhenAsked) {
    TempFolder folder;
    const auto file = folder / "a" / "b" / "new.ini";
    // The refusal comes before anything is made: not even the first missing level, "a", may
    // appear.
    EXPECT_EQ(writeIniKey(file, "S", "K", "v"), IniStatus::NoFolder);
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
    // Both missing levels, "a" and "a/b", are made in one call.
    EXPECT_EQ(writeIniKey(file, "S", "K", "v", CreateFolder::Yes), IniStatus::Ok);
    EXPECT_EQ(readIniRaw(file, "S", "K"), "v");
}

TEST(WriteIniKey, ReplacesInPlaceAndAddsWhereAReaderExpects) {
    TempFolder folder;
    const auto file = folder / "project.ini";
    writeBytes(file, "; project file\n"
                     "[Case1]\n"
                     "name = Plant A\n"
                     "UNKNOWN=kept\n"
                     "FLOW=1\n"
                     "\n"
                     "; notes for case 2\n"
                     "[Case2]\n"
                     "FLOW=2\n"
                     "[case1]\n"
                     "FLOW=duplicate section, never used\n");
    // Section and key are matched ignoring case, and only the value is replaced, so the line keeps
    // its own spelling and blanks: "name = Plant B".
    EXPECT_EQ(writeIniKey(file, "CASE1", "Name", "Plant B"), IniStatus::Ok); // existing key, other case
    // The new line goes after FLOW=1, the last key of the section, not before the next header.
    // Otherwise the empty line and the notes for case 2 would end up above it, inside the wrong
    // place.
    EXPECT_EQ(writeIniKey(file, "Case1", "temp", "25"), IniStatus::Ok);      // new key in a section
    EXPECT_EQ(writeIniKey(file, "Case2", "FLOW", "3"), IniStatus::Ok);
    // A new section is set off by an empty line and keeps the case of its name, while its key is
    // upper-cased.
    EXPECT_EQ(writeIniKey(file, "Case3", "flow", "4"), IniStatus::Ok); // new section
    // The second [case1] is untouched: a lookup stops at the first section of that name, so a
    // value written there would not be read.
    EXPECT_EQ(readBytes(file), "; project file\n"
                               "[Case1]\n"
                               "name = Plant B\n"
                               "UNKNOWN=kept\n"
                               "FLOW=1\n"
                               "TEMP=25\n"
                               "\n"
                               "; notes for case 2\n"
                               "[Case2]\n"
                               "FLOW=3\n"
                               "[case1]\n"
                               "FLOW=duplicate section, never used\n"
                               "\n"
                               "[Case3]\n"
                               "FLOW=4\n");
}

TEST(WriteIniKey, NewKeyOfASectionWithoutKeysFollowsItsHeader) {
    TempFolder folder;
    const auto file = folder / "f.ini";
    // Section A has no key to follow, so the header is the anchor and the empty line stays below
    // the new key. The last line has no line end, and the write gives it one.
    writeBytes(file, "[A]\n\n[B]\nX=1");
    EXPECT_EQ(writeIniKey(file, "A", "K", "v"), IniStatus::Ok);
    EXPECT_EQ(readBytes(file), "[A]\nK=v\n\n[B]\nX=1\n");
}

TEST(WriteIniKey, KeepsCrLfAndByteOrderMarkAndConvertsLegacyTextToUtf8) {
    TempFolder folder;
    // The added line has to take over the file's CR LF, and the byte order mark must stay the
    // first bytes of the file.
    writeBytes(folder / "crlf.ini", "\xEF\xBB\xBF[S]\r\nA=1\r\n");
    EXPECT_EQ(writeIniKey(folder / "crlf.ini", "S", "B", "2"), IniStatus::Ok);
    EXPECT_EQ(readBytes(folder / "crlf.ini"), "\xEF\xBB\xBF[S]\r\nA=1\r\nB=2\r\n");

    // A lone E9 is not valid UTF-8, so the file is read as Windows-1252. The whole text has to be
    // converted, not just the new line: a UTF-8 value beside a raw E9 would leave one file in two
    // encodings, and one of the two names would be misread.
    writeBytes(folder / "legacy.ini", "[S]\nNAME=Caf\xE9\n");
    EXPECT_EQ(writeIniKey(folder / "legacy.ini", "S", "CITY", "K\xC3\xB6ln"), IniStatus::Ok);
    EXPECT_EQ(readBytes(folder / "legacy.ini"), "[S]\nNAME=Caf\xC3\xA9\nCITY=K\xC3\xB6ln\n");
}

// Every line end a file may hold: LF, CR LF, a CR alone, a stray CR at the very end, and mixtures. The
// lookup and the rewrite must cut the file into the same lines, so a write of one key leaves every
// other key reading as before.
TEST(WriteIniKey, KeepsEveryOtherKeyWhateverTheLineEnds) {
    struct LineEnds {
        const char* what;
        const char* bytes;
    };
    // The two files with a stray CR at the end have no section T. For them key C is missing before
    // the write and must still be missing after it.
    const LineEnds files[] = {
        {"LF", "[S]\nA=1\nB=2\n[T]\nC=3\n"},       {"CR LF", "[S]\r\nA=1\r\nB=2\r\n[T]\r\nC=3\r\n"},
        {"CR alone", "[S]\rA=1\rB=2\r[T]\rC=3\r"}, {"stray CR at the end", "[S]\r\nA=1\r\nB=2\r"},
        {"stray CR, LF file", "[S]\nA=1\nB=2\r"},  {"mixed", "[S]\r\nA=1\rB=2\n[T]\r\r\nC=3"},
    };
    // The first entry is the key that gets written. The others are the bystanders.
    const std::pair<const char*, const char*> keys[] = {{"S", "A"}, {"S", "B"}, {"T", "C"}};
    for (const LineEnds& f : files) {
        SCOPED_TRACE(f.what);
        TempFolder folder;
        const auto file = folder / "f.ini";
        writeBytes(file, f.bytes);
        const IniDocument before = IniDocument::fromBytes(f.bytes);
        std::vector<std::optional<std::string>> was;
        for (const auto& [section, key] : keys) {
            was.push_back(readIniRaw(file, section, key));
            // The document finds what the lookup finds.
            const auto inDocument = before.value(section, key);
            EXPECT_EQ(was.back(), inDocument ? std::optional<std::string>(*inDocument) : std::nullopt) << key;
        }
        // B stands right before the stray CR in two of the files, so this shows that the CR ends
        // the line and does not become part of the value.
        EXPECT_EQ(was[1], std::optional<std::string>("2"));
        ASSERT_EQ(writeIniKey(file, "S", "A", "9"), IniStatus::Ok);
        EXPECT_EQ(readIniRaw(file, "S", "A"), "9");
        // Starts at 1 because A, at index 0, has just been changed.
        for (std::size_t i = 1; i < std::size(keys); ++i)
            EXPECT_EQ(readIniRaw(file, keys[i].first, keys[i].second), was[i]) << keys[i].second;
        // A rewrite gives all lines one kind of end, so a CR is left only if the document counts
        // as CR LF. The stray CR in the LF file, for example, is gone afterwards.
        EXPECT_EQ(readBytes(file).find_first_of('\r') == std::string::npos, !before.usesCrLf())
            << "lines end as the first line ended";
    }
}

struct RefusedCase {
    const char* section;
    const char* key;
    // A std::string and not a C string, because one case holds a NUL byte that would cut a C
    // string short.
    std::string value;
    IniStatus expected;
};

TEST(WriteIniKey, ValuesWithBlankEndsOrEnclosingQuotesReadBackAsWritten) {
    TempFolder folder;
    const auto file = folder / "q.ini";
    // A reader drops blanks around a value and one pair of enclosing quotes, so " lead" stored
    // bare would come back as "lead". Quotes inside a text are not at risk. The empty value must
    // read back as present and empty, not as missing.
    for (const std::string value : {" lead", "trail ", "\"quoted\"", "'single'", "in \"the\" middle", ""}) {
        ASSERT_EQ(writeIniKey(file, "S", "K", value), IniStatus::Ok) << value;
        EXPECT_EQ(readIniRaw(file, "S", "K"), value);
    }
}

TEST(WriteIniKey, RefusesWhatWouldNotReadBack) {
    TempFolder folder;
    const auto file = folder / "f.ini";
    const std::string original = "[S]\nK=old\n";
    writeBytes(file, original);
    // The names are refused because a reader would take the line for something else: "A=B" splits
    // at the first "=" and gives key A, "[K" starts a header, ";K" is a comment, and the bracket
    // in "S]" ends the header early.
    const RefusedCase cases[] = {
        // A line break in a value would create keys or sections of its own on the next read.
        {"S", "K", "line1\nline2", IniStatus::BadValue},
        {"S", "K", "line1\r\n[Evil]\r\nX=1", IniStatus::BadValue},
        {"S", "K", "cr\ronly", IniStatus::BadValue},
        {"S", "K", std::string("nul\0byte", 8), IniStatus::BadValue},
        {"S", "K", "\xE9t\xE9", IniStatus::BadValue}, // not UTF-8: would turn the file into a legacy one
        {"S", "A=B", "v", IniStatus::BadKey},
        {"S", "[K", "v", IniStatus::BadKey},
        {"S", ";K", "v", IniStatus::BadKey},
        {"S", "K\n", "v", IniStatus::BadKey},
        {"S", "  ", "v", IniStatus::BadKey},
        {"S]", "K", "v", IniStatus::BadSection},
        {"S\nT", "K", "v", IniStatus::BadSection},
        {"", "K", "v", IniStatus::BadSection},
    };
    for (const RefusedCase& c : cases) {
        EXPECT_EQ(writeIniKey(file, c.section, c.key, c.value), c.expected) << c.section << " / " << c.key;
        // Checked after every case, so a refusal that had already touched the file is tied to its
        // own input.
        EXPECT_EQ(readBytes(file), original);
    }
    EXPECT_FALSE(iniStatusText(IniStatus::BadValue).empty());
}

TEST(WriteIniKey, NumbersWrittenInTheFileFormReadBackInTheLocaleForm) {
    TempFolder folder;
    const auto file = folder / "n.ini";
    {
        const ScopedLocale locale(NumberLocale::point());
        // The caller converts the number: with a decimal point, "1,234.5" loses its grouping and
        // is stored as 1234.5. Text such as "Na" passes through unchanged.
        EXPECT_EQ(writeIniKey(file, "S", "A", fileFormOfNumber("1,234.5")), IniStatus::Ok);
        EXPECT_EQ(writeIniKey(file, "S", "T", fileFormOfNumber("Na")), IniStatus::Ok);
    }
    {
        const ScopedLocale locale(NumberLocale::comma());
        EXPECT_EQ(writeIniKey(file, "S", "B", fileFormOfNumber("1.234,5")), IniStatus::Ok);
        // The stored 1234.5 comes back with a decimal comma, but without the grouping point that
        // was typed.
        EXPECT_EQ(readIniNormalised(file, "S", "B"), "1234,5");
    }
    // A and B were written under different locales and hold the same bytes, which is what lets
    // either locale read the file.
    EXPECT_EQ(readBytes(file), "[S]\nA=1234.5\nT=Na\nB=1234.5\n");
}

TEST(WriteIniKey, KeepsPermissionsAndFollowsSymbolicLinks) {
    TempFolder folder;
    const auto file = folder / "p.ini";
    writeBytes(file, "[S]\nK=1\n");
    ::chmod(file.c_str(), 0640);
    std::filesystem::create_symlink(file, folder / "link.ini");
    // The write must reach the file behind the link. Putting a new file in place of the path given
    // would turn the link into a regular file and leave the target old.
    EXPECT_EQ(writeIniKey(folder / "link.ini", "S", "K", "2"), IniStatus::Ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
    EXPECT_EQ(readBytes(file), "[S]\nK=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // A file that is written anew and swapped in gets default permissions unless the old ones are
    // carried over.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteIniKey, FailureIsReportedAndLeavesNothingBehind) {
    TempFolder folder;
    // Tests may run as root, where permission bits stop nothing: a folder that is a regular file does.
    writeBytes(folder / "plain", "not a folder");
    // No folder can exist below a regular file. Without leave to create one the answer is
    // NoFolder, and with it the attempt is made and fails.
    EXPECT_EQ(writeIniKey(folder / "plain" / "f.ini", "S", "K", "v"), IniStatus::NoFolder);
    EXPECT_EQ(writeIniKey(folder / "plain" / "f.ini", "S", "K", "v", CreateFolder::Yes),
              IniStatus::FolderFailed);
    EXPECT_EQ(writeIniKey(folder.path(), "S", "K", "v"),
              IniStatus::ReadFailed); // a folder is never overwritten

    // A write that fails half-way (file size limit) leaves the original whole and no temporary file.
    const auto file = folder / "f.ini";
    const std::string original = "[S]\nK=" + std::string(1000, 'o') + "\n";
    writeBytes(file, original);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write return an error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The old file of about 1,000 bytes fits below the limit and the new one of about 10,000 does
    // not, so the write fails after it has begun.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The status is only kept here and checked after the old limit is back, so that the test's own
    // output does not run into the small limit.
    const IniStatus status = writeIniKey(file, "S", "K", std::string(10000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(status, IniStatus::WriteFailed);
    EXPECT_EQ(readBytes(file), original);
    int entries = 0;
    // The iterator also lists names that start with a dot, so a temporary or lock file left behind
    // would raise the count above 2.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 2); // "plain" and "f.ini"
}

// Two programs writing keys of one project file at once: each reads the file under the lock, so neither
// loses a key the other wrote in between.
TEST(WriteIniKey, TwoProcessesWritingOneFileLoseNothing) {
    TempFolder folder;
    const auto file = folder / "shared.ini";
    constexpr int kWrites = 150;
    // Counts failures instead of asserting, because in the child a failed assertion would not
    // reach the parent's test result. The exit code carries it over.
    const auto writeMany = [&](const char* section) {
        int failures = 0;
        for (int i = 0; i < kWrites; ++i)
            failures +=
                writeIniKey(file, section, "K" + std::to_string(i), std::to_string(i)) != IniStatus::Ok;
        return failures;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Leaves at once, without the exit handlers of the test program that the child inherited by
    // the fork.
    if (child == 0) ::_exit(writeMany("Child") == 0 ? 0 : 1);
    EXPECT_EQ(writeMany("Parent"), 0);
    int status = 0;
    // The keys are read only after the child has ended, so all 300 writes are done by then.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const char* section : {"Child", "Parent"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(readIniRaw(file, section, "K" + std::to_string(i)), std::to_string(i)) << section << i;
    // The lock file goes with its last holder.
    EXPECT_FALSE(std::filesystem::exists(folder / ".shared.ini.lock"));
}

// A write killed half-way leaves ".name.tmp-PID-N"; the next write to the folder removes the temporaries
// of processes that are gone, and nothing else.
TEST(WriteIniKey, RemovesTemporariesLeftByProcessesThatAreGone) {
    TempFolder folder;
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    // Waiting for the child matters: until it is collected, an ended process still holds its PID
    // and would pass for a running one.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    // The parent of the test program serves as a running process that is not the writer itself.
    const std::string alive = std::to_string(::getppid());
    // The second name belongs to another INI file: the clearing covers the whole folder, not just
    // the file being written.
    const char* const removed[] = {".f.ini.tmp-", ".other.ini.tmp-"};
    for (const char* prefix : removed)
        writeBytes(folder / (prefix + dead + "-3"), "[S]\nhalf");
    // Each name misses the pattern or the condition in one way: a PID still in use, no number
    // after the PID, no leading dot, a letter in place of the number, and an unrelated file.
    const std::string kept[] = {".f.ini.tmp-" + alive + "-0", ".f.ini.tmp-" + dead,
                                "f.ini.tmp-" + dead + "-1", ".f.ini.tmp-" + dead + "-x", "notes.txt"};
    for (const std::string& name : kept)
        writeBytes(folder / name, "x");
    ASSERT_EQ(writeIniKey(folder / "f.ini", "S", "K", "v"), IniStatus::Ok);
    for (const char* prefix : removed)
        EXPECT_FALSE(std::filesystem::exists(folder / (prefix + dead + "-3"))) << prefix;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(readIniRaw(folder / "f.ini", "S", "K"), "v");
}

} // namespace
} // namespace platform
