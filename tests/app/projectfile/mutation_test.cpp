// The reader against damaged files: 20,000 deterministic mutations of three sample project files (bit
// flips, truncation, huge and odd values, long lines, invalid UTF-8, NUL bytes, duplicated and missing
// sections). Each is read and checked, and either accepted, with every key of every case read back as
// the reader renders it, or refused as no project. Every accepted file is then loaded into the design
// window in full, which must leave only finite numbers in its tables. Loading runs the feed chemistry for
// every ion of every case, so the mutations are dealt out to shards that CTest runs side by side.
#include "project_fixture.h"

#include "app/projectfile/case_values.h"
#include "app/projectfile/project_commands.h"
#include "app/projectfile/project_keys.h"
#include "app/projectfile/project_text.h"
#include "app/tables/gInit.h"
#include "platform/base/number_parse.h"
#include "platform/ini/ini_numbers.h"

#include <cmath>
#include <random>

namespace project_test {
namespace {

// Each mutation number fixes both a sample and a random seed. The damaged bytes are parsed into a
// ProjectText, and projectFileProblem either refuses it or gives the case count that bounds
// everything after. For an accepted text the keys are first read straight from the parsed text,
// then every case is loaded into the design window, and last the window's tables are scanned. The
// test loop does not reset the window or the case store between mutations, so each load goes over
// what the one before left. A second test sends refused bytes through the Open command instead.
constexpr int kMutations = 20000;
constexpr int kShards = 8;

class Mutation : public ProjectTest {
protected:
    // A two-pass, two-case project with hybrid vessels, a note and every kind of key.
    std::string richSample() {
        // The window is the source of the sample: each round fills the controls and grids, and
        // mFormToCase(c) then takes them over as case c, so it has to come last in the round. The
        // save after the loop writes both cases.
        w().cboCase.clear();
        for (int c = 1; c <= 2; ++c) {
            w().cboCase.addItem(std::to_string(c));
            w().txtPJTName.setText("Plant " + std::to_string(c));
            w().txtCaseInfo.setText("first line\r\nsecond line");
            w().txtPassQty.setText("2");
            gInit::mSetPassCount(2);
            w().chkSystem[10].setChecked(true);
            auto& pass = w().grdSSPass.grid();
            // Pass 1 has 4 * c - 2 arrays, so 2 in case 1 and 6 in case 2. The variable arrays
            // below repeats this sum and must change with it, or the pass table and the array grid
            // would disagree.
            pass.setText(1, PASS_ROW_ARRAY_COUNT, std::to_string(4 * c - 2));
            pass.setText(2, PASS_ROW_ARRAY_COUNT, "2");
            for (int p = 1; p <= 2; ++p) {
                const int arrays = p == 1 ? 4 * c - 2 : 2;
                w().grdSSArray[p].grid().setColumnCount(arrays);
                // 1 + a % 3 runs through the kinds: array 1 gets 2, array 2 gets 3, array 3 gets
                // 1, and so on, so even the two-array passes hold vessels of two and of three
                // kinds.
                for (int a = 1; a <= arrays; ++a)
                    w().grdSSArray[p].grid().setText(a, ARRAY_ROW_KINDS, std::to_string(1 + a % 3));
                w().grdSSHybrid[p].grid().setColumnCount(6);
            }
            w().grdSSIons[0].grid().setNumber(1, ION_NA, 100.5 * c);
            mFormToCase(c);
        }
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning a string cannot do.
        EXPECT_EQ(saveProjectFile(project("rich.zok3"), 2), platform::IniStatus::Ok);
        return readFile(project("rich.zok3"));
    }
    // Keys of an older layout, quoted values, CR LF line ends and Windows-1252 text.
    static std::string legacySample() {
        return "[Language]\r\nLCB00000=1\r\n[1_PROJECT]\r\nPTB00000=\"Caf\xe9 \"\r\nPTB00005=a$CR$b\r\n"
               "[1_UNIT]\r\nUCB00000=1\r\n[1_FEED]\r\nFSS00102=12\r\nFSS40101=3.5\r\nFSS30101=5 min\r\n"
               "[1_SCALE]\r\nSSS00101=7.1\r\nSTB00009=80\r\n[1_System]\r\nMTB00000=1\r\nMSS00901=2\r\n"
               "MSS10101=QV8040-HA\r\nMSS10102=QV8040-HA\r\nMSS11801=2\r\nH1010101=QV8040-HA\r\n"
               "MSS10601=3\r\n[CASE]\r\nCASE=1\r\n";
    }

    // Works on a copy and takes all its choices from the caller's generator, so the same sample
    // and seed give the same bytes. Adding, removing or reordering a pick changes what the later
    // picks yield, and with them which damage a given mutation number stands for.
    static std::string mutate(const std::string& sample, std::mt19937& random) {
        std::string bytes = sample;
        // Gives an index from 0 to n - 1. For n = 0 the upper bound n - 1 would wrap round to the
        // largest size_t, so 0 is returned without a draw; an earlier operation may have left the
        // text empty.
        const auto pick = [&](std::size_t n) {
            return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        static const char* const kValues[] = {"99",
                                              "100",
                                              "0",
                                              "-1",
                                              "2147483648",
                                              "1e308",
                                              "1e999",
                                              "nan",
                                              "inf",
                                              "0x10",
                                              "  ",
                                              "3.5",
                                              "9999999999999999999999",
                                              "-0",
                                              "1,2,3",
                                              "$CR$$CR$",
                                              "\"",
                                              "[",
                                              "=",
                                              "2"};
        const int operations = 1 + static_cast<int>(pick(3));
        // Operations build on each other: the second one sees the text as the first left it, so
        // positions are worked out afresh in each round.
        for (int n = 0; n < operations; ++n) {
            const std::size_t at = pick(bytes.size() + 1);
            // Finds the start of the line that holds position at. The search begins at at - 1, so
            // a position already at a line start keeps its own line: in "ab\ncd" both 3 and 4 give
            // from = 3. Without a line feed before it, the line starts at 0. The result is at most
            // the text's size, which the insert and erase calls below need.
            const std::size_t lineStart = bytes.rfind('\n', at == 0 ? 0 : at - 1);
            const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
            switch (pick(9)) {
            case 0: // bit flips
                // One to four single-bit flips, possibly in the same byte. The emptiness test
                // comes before the index, since an empty text has no byte to flip.
                for (std::size_t k = 1 + pick(4); k > 0 && !bytes.empty(); --k)
                    bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1:
                bytes.resize(at);
                break;
            case 2: { // a value replaced by a huge or odd one
                const std::size_t eq = bytes.find('=', from);
                const std::size_t end = bytes.find('\n', from);
                // The '=' has to lie before the line's end, otherwise the search has run on into a
                // later line and this one has no value to replace. In the last line, without a
                // line feed, the value runs to the end of the text. One time in ten the new value
                // is 20,000 digits long.
                if (eq != std::string::npos && (end == std::string::npos || eq < end))
                    bytes.replace(eq + 1, (end == std::string::npos ? bytes.size() : end) - eq - 1,
                                  pick(10) == 0 ? std::string(20000, '7')
                                                : kValues[pick(std::size(kValues))]);
                break;
            }
            case 3:
                bytes.insert(from, "MSS10101=" + std::string(50000, 'x') + "\n");
                break;
            case 4: {
                static const char* const kInvalid[] = {"\xff\xfe", "\xc3", "\xed\xa0\x80", "\x80\x80",
                                                       "\xf4\x90"};
                bytes.insert(at, kInvalid[pick(std::size(kInvalid))]);
                break;
            }
            case 5: { // a section duplicated, ahead of the original or after it
                const std::size_t open = bytes.find('[', pick(bytes.size() + 1));
                if (open == std::string::npos) break;
                // The block ends with the line feed before the next section: in "[A]\nx=1\n[B]"
                // the match is at 7, so 8 bytes are copied, "[A]\nx=1\n". The last section runs to
                // the end of the text.
                const std::size_t next = bytes.find("\n[", open + 1);
                const std::string block =
                    bytes.substr(open, next == std::string::npos ? std::string::npos : next + 1 - open);
                bytes.insert(pick(2) == 0 ? 0 : bytes.size(), block + "\n");
                break;
            }
            case 6: { // a line dropped
                const std::size_t end = bytes.find('\n', from);
                bytes.erase(from, end == std::string::npos ? std::string::npos : end + 1 - from);
                break;
            }
            // States the case count twice more, at the end as 0 to 119 and at the front, in lower
            // case, as one of the odd values, so the counts usually contradict each other.
            case 7:
                bytes += "\n[CASE]\nCASE=" + std::to_string(pick(120)) + "\n";
                bytes.insert(0, "[case]\ncase=" + std::string(kValues[pick(std::size(kValues))]) + "\n");
                break;
            default:
                // Built from a count and a character, because a string literal converted to
                // std::string would end at its first NUL.
                bytes.insert(at, std::string(1 + pick(3), '\0'));
                break;
            }
        }
        return bytes;
    }

    // Every key the writer writes for case c, looked up and rendered as the reader does: free texts as
    // stored, the rest as numbers in the locale's form, counts and choices taken as whole numbers.
    static void readEveryKey(const ProjectText& text, int c, const std::string& what) {
        const auto find = [&](std::string_view suffix,
                              std::string_view name) -> std::optional<std::string_view> {
            const ProjectText::Section* section = text.section(caseSection(c, suffix));
            return section != nullptr ? text.value(*section, name) : std::nullopt;
        };
        // forEachCaseKey asks for counts by store row, while the file holds them by key name, so
        // the loops search for the pass or array whose row this is and build its key. A missing
        // key, or a value that wholeNumberIn does not accept within 1 to most, counts as 0.
        const auto count = [&](int row, int most) {
            KeyName name("MSS");
            for (int p = 1; p <= 2; ++p) {
                if (row == CASE_ROW_PASS(p, PASS_ROW_ARRAY_COUNT))
                    name = key("MSS0", PASS_ROW_ARRAY_COUNT, p);
                for (int a = 1; a <= CASE_MAX_ARRAYS; ++a)
                    if (row == CASE_ROW_ARRAY_KINDS(p, a))
                        name = KeyName("MSS").digit(p).two(ARRAY_ROW_KINDS).two(a);
            }
            const auto stored = find(kSystemSuffix, name);
            return stored ? wholeNumberIn(platform::normaliseIniValue(*stored), 1, most).value_or(0) : 0;
        };
        forEachCaseKey(count, [&](const CaseKey& k) {
            const auto stored = find(k.suffix, k.name);
            if (!stored) return;
            const std::string value = k.kind == CaseKey::Kind::FreeText
                                          ? std::string(*stored)
                                          : platform::normaliseIniValue(*stored);
            // The result is dropped on purpose: for counts and choices the check is only that the
            // conversion gets through any damaged value.
            if (k.kind == CaseKey::Kind::Choice || k.kind == CaseKey::Kind::Count) {
                (void)wholeNumberIn(value, -1, 99);
            } else if (const auto number = platform::toNumber(value)) {
                // A fatal assertion here leaves only the lambda, so the walk goes on to the next
                // key; the caller's HasFatalFailure check is what ends the test.
                ASSERT_TRUE(std::isfinite(*number)) << what << " " << std::string_view(k.name);
            }
        });
    }

    static void expectFiniteTables(const std::string& what) {
        app::frmSubMain& f = w();
        std::vector<const platform::Grid*> tables{&f.grdSSPass.grid(), &f.grdSSArrRec.grid(),
                                                  &f.grdSSFeedInfo.grid(), &f.grdSSScale.grid(),
                                                  &f.grdSSpMain.grid()};
        for (int i = 0; i <= 2; ++i)
            tables.push_back(&f.grdSSIons[i].grid());
        for (int p = 1; p <= 2; ++p) {
            tables.push_back(&f.grdSSArray[p].grid());
            tables.push_back(&f.grdSSHybrid[p].grid());
            ASSERT_LE(f.grdSSArray[p].grid().columnCount(), CASE_MAX_ARRAYS) << what;
        }
        // Cells without a number are passed over, and row 0 and column 0 are not looked at.
        for (const platform::Grid* t : tables)
            for (int col = 1; col <= t->columnCount(); ++col)
                for (int row = 1; row <= t->rowCount(); ++row)
                    if (const auto value = t->number(col, row)) {
                        ASSERT_TRUE(std::isfinite(*value)) << what;
                    }
        for (int j = 0; j <= 2; ++j)
            ASSERT_TRUE(std::isfinite(platform::leadingNumber(f.txtTDS[j].text()))) << what;
    }
};

// Adds the shard number to the helpers of Mutation, which itself stays free of a parameter so that
// the plain TEST_F below can use it.
class MutationShard : public Mutation, public ::testing::WithParamInterface<int> {};

TEST_P(MutationShard, DamagedFilesLoadSoundlyOrAreRefused) {
    const std::vector<std::string> samples{readFile(templatePath()), richSample(), legacySample()};
    const int shard = GetParam();
    int loaded = 0;
    int refused = 0;
    // Stepping by 8 from the shard's number gives each shard 2,500 mutations and no two shards the
    // same one. As 8 and 3 share no factor, every shard meets all three samples: shard 0 takes n =
    // 0, 8, 16 and so samples 0, 2, 1.
    for (int n = shard; n < kMutations; n += kShards) {
        // Each mutation has its own seed, so a failing one can be run again alone.
        std::mt19937 random(20240611u + static_cast<unsigned>(n));
        const std::string bytes = mutate(samples[static_cast<std::size_t>(n) % samples.size()], random);
        const ProjectText text = ProjectText::fromBytes(bytes);
        int cases = 0;
        if (projectFileProblem(text, cases)) {
            ++refused;
            continue;
        }
        ++loaded;
        const std::string what = "mutation " + std::to_string(n);
        for (int c = 1; c <= cases; ++c)
            readEveryKey(text, c, what);
        for (int c = 1; c <= cases; ++c)
            ASSERT_NO_THROW(loadCase(text, c)) << what;
        ASSERT_GE(store().columnCount(), cases) << what;
        expectFiniteTables(what);
        // The helpers' fatal assertions return only from the helpers, so the shard has to stop
        // here itself at the first mutation that failed.
        if (HasFatalFailure()) return;
    }
    // Both ways out were taken many times: the mutations reach past the first check.
    EXPECT_GT(loaded, kMutations / kShards / 4);
    // Of a shard's 2,500 mutations more than 625 must load and more than 125 must be refused.
    EXPECT_GT(refused, kMutations / kShards / 20);
}

INSTANTIATE_TEST_SUITE_P(Shards, MutationShard, ::testing::Range(0, kShards));

TEST_F(Mutation, ARefusedFileIsReportedThroughTheOpenCommand) {
    // One generator runs through all the attempts here, so an attempt depends on those before it
    // and cannot be repeated alone by its number.
    std::mt19937 random(7);
    const std::string sample = readFile(templatePath());
    int refused = 0;
    for (int n = 0; n < 400 && refused < 20; ++n) {
        const std::string bytes = mutate(sample, random);
        int cases = 0;
        if (!projectFileProblem(ProjectText::fromBytes(bytes), cases)) continue;
        ++refused;
        const std::string file = project("damaged.zok3");
        writeFile(file, bytes);
        const std::size_t before = services.messageBoxes.shown().size();
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
        // Exactly one message for each refused file, counted from just before the Open.
        ASSERT_EQ(services.messageBoxes.shown().size(), before + 1) << n;
        EXPECT_EQ(gstrFileName, "");
    }
    // Fails too when 400 attempts do not yield 20 refused files, so the loop cannot pass by
    // testing too few.
    EXPECT_EQ(refused, 20);
}

} // namespace
} // namespace project_test
