// Saved sheets: reading the container, refusing malformed files, and the round trip through a grid.
#include "platform/grid/grid.h"
#include "platform/grid/sheet_file.h"

#include "platform/base/number_locale.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder of this run's own: another run of the same test may write files of the same names.
std::string scratchPath(const std::string& name) {
    static const platform::testing::TempFolder folder;
    return (folder / name).string();
}

std::string writeFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(SheetFile, LoadsEscapesCrlfAndRaggedRows) {
    const std::string path = writeFile("small.dat",
                                       "VELDRA-SHEET 1\r\n"
                                       "name\t400\ta\\tb\r\n"
                                       "line\\nbreak\t\\\\share\r\n"
                                       "\r\n" // an empty row in the middle is a row
                                       "last\r\n"
                                       "\r\n\r\n"); // empty lines at the end are not rows
    Grid g(1, 1);
    g.setCellType(-1, -1, CellType::number(0, 10, 0));
    g.setText(1, 0, "old head");
    ASSERT_TRUE(g.loadSheet(path)) << g.loadSheet(path).message;
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.text(1, 1), "name");
    EXPECT_EQ(g.text(2, 1), "400");
    EXPECT_EQ(g.number(2, 1), 400.0);
    EXPECT_EQ(g.text(3, 1), "a\tb");
    EXPECT_EQ(g.text(1, 2), "line\nbreak");
    EXPECT_EQ(g.text(2, 2), "\\share");
    EXPECT_EQ(g.text(3, 2), "");
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_EQ(g.text(1, 4), "last");
    EXPECT_EQ(g.cellType(2, 1).kind, CellKind::Edit); // the load resets every cell to a plain edit cell
    EXPECT_EQ(g.text(1, 0), "");
}

TEST(SheetFile, FallsBackToWindows1252WhenNotUtf8) {
    const std::string path = writeFile("legacy.dat", "VELDRA-SHEET 1\nCaf\xe9\t\x80\n");
    Grid g;
    ASSERT_TRUE(g.loadSheet(path));
    EXPECT_EQ(g.text(1, 1), "Caf\xc3\xa9");  // é
    EXPECT_EQ(g.text(2, 1), "\xe2\x82\xac"); // €
}

TEST(SheetFile, MalformedFilesAreRefusedWithTheLineAndLeaveTheTable) {
    struct Case {
        const char* bytes;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"", 1, "not a saved sheet"},
        {"name\t400\n", 1, "not a saved sheet"},
        {"VELDRA-SHEET 2\n", 1, "unsupported sheet version"},
        {"VELDRA-SHEET 1\nok\nbad \\x escape\n", 3, "unknown escape \\x in column 1"},
        {"VELDRA-SHEET 1\na\tends with \\\n", 2, "backslash ends the line"},
    };
    for (const Case& c : cases) {
        Grid g(2, 2);
        g.setText(1, 1, "kept");
        const SheetResult r = g.loadSheet(writeFile("bad.dat", c.bytes));
        EXPECT_FALSE(r.ok) << c.bytes;
        EXPECT_EQ(r.line, c.line) << c.bytes;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("line " + std::to_string(c.line)), std::string::npos) << r.message;
        EXPECT_EQ(g.text(1, 1), "kept");
        EXPECT_EQ(g.columnCount(), 2);
    }
    Grid g(1, 1);
    const SheetResult missing = g.loadSheet(scratchPath("no-such-file.dat"));
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("cannot open"), std::string::npos);
}

// A pipe opened for reading waits for a writer that never comes: what is not a regular file is refused
// before it is read, and the table stays as it was.
TEST(SheetFile, RefusesAPipeOrAFolderWithoutWaiting) {
    const std::string pipe = scratchPath("pipe.dat");
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, scratchPath("")}) {
        Grid g(2, 2);
        g.setText(1, 1, "kept");
        ::alarm(10); // a read that waits ends the test program instead of hanging the run
        const SheetResult r = g.loadSheet(path);
        ::alarm(0);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_NE(r.message.find("is not a file"), std::string::npos) << r.message;
        EXPECT_EQ(g.text(1, 1), "kept");
    }
    std::filesystem::remove(pipe);
}

TEST(SheetFile, SaveAndLoadRoundTrip) {
    ScopedLocale comma(NumberLocale::comma());
    Grid g(3, 2);
    g.setCellType(1, -1, CellType::number(0, 1e6, 4));
    g.setNumber(1, 1, 1234.56789);
    g.setText(2, 1, "tab\there\nnew line\\ and \r");
    g.setText(3, 1, "Café ∆");
    g.setText(1, 2, "");
    g.setText(2, 2, "");
    g.setText(3, 2, " "); // keeps the last row's line from being empty
    const std::string path = scratchPath("roundtrip.dat");
    ASSERT_TRUE(g.saveSheet(path));

    Grid back;
    ASSERT_TRUE(back.loadSheet(path));
    EXPECT_EQ(back.columnCount(), 3);
    EXPECT_EQ(back.rowCount(), 2);
    EXPECT_EQ(back.text(1, 1), "1234.5679"); // numbers are stored in the file form
    EXPECT_EQ(back.number(1, 1), 1234.5679);
    for (int c = 2; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(back.text(c, r), g.text(c, r)) << c << "," << r;
    EXPECT_EQ(formatSheet(back.toSheet()), formatSheet(g.toSheet()));
}

} // namespace
} // namespace platform
