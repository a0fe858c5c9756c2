// Key lookup in INI files: the private-profile rules, encodings and line ends, raw and normalising reads.
#include "platform/ini/ini_file.h"

#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using testing::TempFolder;
using testing::writeBytes;

constexpr const char* kSample = "; a comment=not a key\n"
                                "ORPHAN=before any section\n"
                                "[Main]\n"
                                "Title = Design  \n"
                                "\tindented\t=\t tabbed value\t\n"
                                "Empty=\n"
                                "title=second of the same key\n"
                                ";Hidden=commented out\n"
                                "junk line without equals\n"
                                "A=b=c\n"
                                "Quoted=\" of Saturation\"\n"
                                "Single='x '\n"
                                "Unbalanced=\"open\n"
                                "[broken header\n"
                                "AfterBroken=still Main\n"
                                "  [ Other ]  trailing text\n"
                                "Key=other\n"
                                "[MAIN]\n"
                                "OnlyInSecond=x\n"
                                "Title=from the duplicate section\n";

struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(ReadIniRaw, PrivateProfileLookupRules) {
    TempFolder folder;
    const auto file = folder / "sample.ini";
    writeBytes(file, kSample);
    const LookupCase cases[] = {
        {"Main", "Title", "Design"}, // blanks around the value dropped
        {"main", "TITLE", "Design"}, // names compared ignoring case; first key wins
        {"Main", "indented", "tabbed value"},
        {"Main", "Empty", ""},                // present but empty, unlike a missing key
        {"Main", "A", "b=c"},                 // split at the first "="
        {"Main", "Quoted", " of Saturation"}, // one pair of enclosing quotes dropped, blanks inside kept
        {"Main", "Single", "x "},
        {"Main", "Unbalanced", "\"open"},
        {"Main", "Hidden", std::nullopt}, // a comment is not a key
        {";Hidden", "x", std::nullopt},
        {"Main", "AfterBroken", "still Main"},
        {"Other", "Key", "other"},              // blanks around the header and its name dropped
        {"Main", "OnlyInSecond", std::nullopt}, // the first matching section wins as a whole
        {"Main", "Missing", std::nullopt},
        {"Missing", "Title", std::nullopt},
        {"", "ORPHAN", std::nullopt}, // keys before the first section belong to none
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(readIniRaw(file, c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
}

TEST(ReadIniRaw, MissingOrUnreadableFileReadsAsMissing) {
    TempFolder folder;
    EXPECT_EQ(readIniRaw(folder / "none.ini", "Main", "Title"), std::nullopt);
    EXPECT_EQ(readIniRaw(folder.path(), "Main", "Title"), std::nullopt); // a folder, not a file
    EXPECT_EQ(readIniNormalised(folder / "none.ini", "Main", "Title"), "");
}

// Opening a pipe for reading waits for a writer: a read and a write refuse it at once and leave it be.
TEST(ReadIniRaw, PipeIsRefusedWithoutWaiting) {
    TempFolder folder;
    const auto pipe = folder / "pipe.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ::alarm(10); // a read that waits ends the test program instead of hanging the run
    EXPECT_EQ(readIniRaw(pipe, "Main", "Title"), std::nullopt);
    EXPECT_EQ(writeIniKey(pipe, "Main", "Title", "x"), IniStatus::ReadFailed);
    IniDocument document;
    EXPECT_EQ(loadIniDocument(pipe, document), IniLoad::Failed);
    ::alarm(0);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(ReadIniRaw, AcceptsCrLfByteOrderMarkAndLegacyEncoding) {
    TempFolder folder;
    writeBytes(folder / "crlf.ini", "\xEF\xBB\xBF[Main]\r\nName=Caf\xC3\xA9\r\nLast=1\r\n");
    EXPECT_EQ(readIniRaw(folder / "crlf.ini", "Main", "Name"), "Caf\xC3\xA9");
    EXPECT_EQ(readIniRaw(folder / "crlf.ini", "Main", "Last"), "1");
    // Not valid UTF-8: read as Windows-1252 ("é" is E9, "€" is 80), section names included.
    writeBytes(folder / "legacy.ini", "[Caf\xE9]\nPrice=5 \x80\n");
    EXPECT_EQ(readIniRaw(folder / "legacy.ini", "Caf\xC3\xA9", "Price"), "5 \xE2\x82\xAC");
    // No line end after the last line.
    writeBytes(folder / "noeol.ini", "[Main]\nName=end");
    EXPECT_EQ(readIniRaw(folder / "noeol.ini", "Main", "Name"), "end");
}

TEST(ReadIniNormalised, RewritesNumbersAndCutsLongValues) {
    TempFolder folder;
    const auto file = folder / "values.ini";
    const std::string longValue(800, 'x');
    writeBytes(file,
               "[V]\nONE=1.0\nHALF=0.50\nGROUPED=1,234.5\nION=Na\nDOSE=12 mg\nLONG=" + longValue + "\n");
    const ScopedLocale locale(NumberLocale::comma());
    EXPECT_EQ(readIniNormalised(file, "V", "one"), "1"); // the key is looked up upper-cased
    EXPECT_EQ(readIniNormalised(file, "V", "HALF"), "0,5");
    EXPECT_EQ(readIniNormalised(file, "V", "ION"), "Na");
    EXPECT_EQ(readIniNormalised(file, "V", "DOSE"), "12 mg");
    EXPECT_EQ(readIniNormalised(file, "V", "LONG"), std::string(749, 'x'));
    EXPECT_EQ(readIniRaw(file, "V", "LONG"), longValue); // the raw read is never cut
    EXPECT_EQ(readIniRaw(file, "V", "GROUPED"), "1,234.5");
    EXPECT_EQ(readIniNormalised(file, "V", "Missing"), "");
}

TEST(ReadIniRaw, SeesAChangeMadeByAnotherProgramAtOnce) {
    TempFolder folder;
    const auto file = folder / "live.ini";
    writeBytes(file, "[S]\nK=1\n");
    EXPECT_EQ(readIniRaw(file, "S", "K"), "1");
    writeBytes(file, "[S]\nK=2\n");
    EXPECT_EQ(readIniRaw(file, "S", "K"), "2");
}

} // namespace
} // namespace platform
