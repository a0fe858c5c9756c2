// The updater window (speed display, drag, Delay) and one download through the real HTTP client against
// the local server: the progress per chunk, and every way a transfer can fail leaving no file behind.
#include "tests/updater/updater_fixture.h"

#include "updater/content_decoding.h"
#include "updater/download.h"
#include "updater/release_signing.h"

namespace updater_test {
namespace {

using namespace updater;
using platform::forms::MouseButton;

// The window without its update run, for driving its parts one by one.
class QuietWindow : public frmMain {
public:
    using frmMain::frmMain;

protected:
    // load() can then be called in the fixture's constructor without starting an update.
    void Form_Load() override {}
};

// Records the status text and the bar's width each time the status changes.
class ProgressLog : public platform::forms::ControlObserver {
public:
    // The log must not outlive the window, since the destructor unhooks itself through it.
    explicit ProgressLog(frmMain& window) : window_(window) { window.lbMessage.setObserver(this); }
    ~ProgressLog() { window_.lbMessage.setObserver(nullptr); }
    void controlChanged(platform::forms::Control&, platform::forms::Property property) override {
        if (property != platform::forms::Property::Caption) return;
        // The width is read when the caption change is reported, so the expected pairs hold only
        // if the bar has been resized before the text is set.
        steps.emplace_back(window_.lbMessage.caption(),
                           static_cast<int>(window_.picProgress.width() / frmMain::kTwipsPerPixel));
    }
    std::vector<std::pair<std::string, int>> steps;

private:
    frmMain& window_;
};

// A text that compresses, but not to nothing.
std::string numberText(std::size_t bytes) {
    // The lines are the same on every run: 1 gives 7919, 2 gives 15838 and 13 gives 102947 -
    // 100003 = 2944. The resize cuts the last line so that the size is exact.
    std::string text;
    for (std::uint64_t i = 1; text.size() < bytes; ++i)
        text += std::to_string(i * 7919 % 100003) + "\n";
    text.resize(bytes);
    return text;
}

// The bytes go out exactly as given and the encoding is only a label, so a test can announce a
// coding that the body does not have.
Route encoded(std::string bytes, const char* encoding, bool withLength) {
    Route route = answer(200, std::move(bytes));
    route.encoding = encoding;
    route.sendLength = withLength;
    return route;
}

class WindowTest : public UpdaterTest {
protected:
    // transfer is declared before window because the window is constructed with it. The idle hook
    // is set before any download, so the window's events keep running while the transfer waits.
    WindowTest() : transfer(limits), window(host, transfer, {base(), testPublicKey(), limits}) {
        transfer.idle = [this] { window.letEventsThrough(20); };
        window.load();
    }
    std::string base() const { return server.origin() + "/zok_up/VELDRA"; }
    // The sink works in the program folder, and commit() gives the file its final name only after
    // a successful result. On failure the sink goes out of scope uncommitted, which is what the
    // tests for leftover files rely on.
    DownloadResult fetch(const std::string& name, const ExpectedFile& expected) {
        TempFileSink file(program.string(), name);
        DownloadResult result = mDownloadFile(window, base(), name, expected, file);
        if (result.ok) {
            EXPECT_TRUE(file.commit((program / name).string(), 0644));
        }
        return result;
    }
    // Directory order is unspecified, so the names are sorted to compare with a fixed list. The
    // language and bin folders are skipped.
    std::vector<std::string> filesInProgram() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(program)) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    qt::QtTransfer transfer;
    QuietWindow window;
};

TEST_F(WindowTest, SpeedIsTwiceTheWholeKilobytesOfHalfASecond) {
    // 40960 bytes are 40 KB in one half-second tick, shown as 80 KB/s.
    window.transferReceived = 40960;
    window.tmrSpeed_Timer();
    EXPECT_EQ(window.lbSpeed.caption(), "DN SPEED : 80 KB/s");
    window.transferReceived += 1000; // less than a kilobyte
    window.tmrSpeed_Timer();
    EXPECT_EQ(window.lbSpeed.caption(), "DN SPEED : 0 KB/s");
    // The count is now below the 41960 of the last tick. Taken as a difference it would be
    // negative; counted from 0, 512 bytes are no whole kilobyte.
    window.transferReceived = 512; // a new download counts from 0 again
    window.tmrSpeed_Timer();
    EXPECT_EQ(window.lbSpeed.caption(), "DN SPEED : 0 KB/s");
}

TEST_F(WindowTest, DragFollowsThePointerAndStaysOnTheScreen) {
    struct Case {
        double dx, dy, left, top;
    };
    const double maxLeft = host.screenWidth() - window.width();
    const double maxTop = host.screenHeight() - window.height();
    // The press is at (100, 100) and the window starts at (1000, 1000), so a pointer moved by
    // (300, 150) puts it at (1300, 1150). The other four cases push it past one edge each and
    // expect it to stop there while the other coordinate stays at 1000.
    for (const Case& c : {Case{300, 150, 1300, 1150}, Case{-5000, 0, 0, 1000}, Case{0, -5000, 1000, 0},
                          Case{40000, 0, maxLeft, 1000}, Case{0, 40000, 1000, maxTop}}) {
        window.move(1000, 1000);
        window.lbTitleBar.userMouseDown(MouseButton::Left, 0, 100, 100);
        window.lbTitleBar.userMouseMove(MouseButton::Left, 0, 100 + c.dx, 100 + c.dy);
        window.lbTitleBar.userMouseUp(MouseButton::Left, 0, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(window.left(), c.left) << c.dx << "," << c.dy;
        EXPECT_EQ(window.top(), c.top) << c.dx << "," << c.dy;
    }
}

// The host's clock jumps by each wait, so the second passes in far less real time. The upper bound
// leaves 100 ms for overshoot and would catch a delay that waits its time twice.
TEST_F(WindowTest, DelayWaitsItsTimeAndLetsEventsThrough) {
    int events = 0;
    host.onWait = [&] { ++events; };
    const std::int64_t start = host.clockMs;
    window.Delay(1000);
    EXPECT_GE(host.clockMs - start, 1000);
    EXPECT_LT(host.clockMs - start, 1100);
    EXPECT_GT(events, 0);
    EXPECT_FALSE(window.tmrDelay.enabled);
}

TEST_F(WindowTest, DownloadShowsProgressPerChunkAndInstallsTheVerifiedFile) {
    const std::string body(100000, 'v');
    serve("Big.dat", answer(200, body));
    ProgressLog log(window);
    // The expected values are the most bytes that may come, the exact size and the digest. Other
    // tests pass {} for a size or digest that is not known beforehand.
    ASSERT_TRUE(fetch("Big.dat", {100000, 100000, sha256Hex(body)}).ok);
    EXPECT_EQ(platform::testing::readBytes(program / "Big.dat"), body);
    ASSERT_EQ(log.steps.size(), 13u); // 12 chunks of 8196 bytes and one of 1648
    // 8196 of 100000 bytes are 8.196%, shown as 8.2. The full bar is 212 pixels wide, so this step
    // gives 17.4 and the next 34.8, both with the fraction cut off.
    EXPECT_EQ(log.steps[0], (std::pair<std::string, int>{"8.2% DOWNLOAD COMPLETE", 17}));
    EXPECT_EQ(log.steps[1], (std::pair<std::string, int>{"16.4% DOWNLOAD COMPLETE", 34}));
    EXPECT_EQ(log.steps[12], (std::pair<std::string, int>{"100% DOWNLOAD COMPLETE", 212}));
    EXPECT_EQ(window.transferReceived, 100000);
    EXPECT_FALSE(window.tmrSpeed.enabled);
    // The exact list also shows that no temporary file remains beside the installed one.
    EXPECT_EQ(filesInProgram(), (std::vector<std::string>{"Big.dat", "Updater", "Veldra3"}));
}

TEST_F(WindowTest, CompressedAnswersAreDecodedAndCheckedAsTheFile) {
    const std::string body = numberText(100000);
    struct Case {
        const char* what;
        Route route;
    };
    // " Deflate " checks that the header is trimmed and compared without regard to case. The two
    // deflate cases differ in framing: one has the zlib header, the other starts with bare deflate
    // data, which the decoder must recognise from the first two bytes.
    for (const Case& c :
         {Case{"gzip with its length", gzipped(body, true)},
          Case{"gzip without a length", gzipped(body, false)},
          Case{"deflate", encoded(compress(body, Packing::Zlib), "deflate", false)},
          Case{"bare deflate", encoded(compress(body, Packing::RawDeflate), " Deflate ", true)},
          Case{"x-gzip", encoded(compress(body), "x-gzip", false)},
          Case{"identity", encoded(body, "identity", true)}}) {
        SCOPED_TRACE(c.what);
        serve("Big.dat", c.route);
        ProgressLog log(window);
        const DownloadResult result = fetch("Big.dat", {100000, 100000, sha256Hex(body)});
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(platform::testing::readBytes(program / "Big.dat"), body);
        // The display follows the file as decoded, against its signed size.
        ASSERT_FALSE(log.steps.empty());
        // Only the last step is compared, because the size of the decoded pieces depends on the
        // coding and on how the data arrives.
        EXPECT_EQ(log.steps.back(), (std::pair<std::string, int>{"100% DOWNLOAD COMPLETE", 212}));
        // Without this, the next case could find the file left by the one before.
        fs::remove(program / "Big.dat");
    }
    // Asked for as it is: the network layer neither offers codings nor decodes by itself.
    for (const std::string& head : server.requestHeads())
        EXPECT_NE(head.find("Accept-Encoding: identity\r\n"), std::string::npos) << head;
}

TEST(ContentDecoderTest, DecodesInAnyPiecesAndStopsAtTheEndOfTheStream) {
    const std::string body = numberText(40000);
    struct Case {
        const char* what;
        ContentCoding coding;
        std::string bytes;
        std::size_t piece;
        bool ok;
        bool finished;
    };
    const std::string gzip = compress(body);
    // With single bytes, a deflate stream cannot start until two have been gathered for the header
    // check. The gzip cut by 4 bytes loses only the end of its trailer: add() reports no error,
    // and only finished() tells that the stream is incomplete. In the last two cases the stream
    // did finish, but the bytes after it are refused.
    for (const Case& c :
         {Case{"gzip in one", ContentCoding::Gzip, gzip, 1 << 20, true, true},
          Case{"gzip byte by byte", ContentCoding::Gzip, gzip, 1, true, true},
          Case{"bare deflate byte by byte", ContentCoding::Deflate, compress(body, Packing::RawDeflate), 1,
               true, true},
          Case{"zlib deflate", ContentCoding::Deflate, compress(body, Packing::Zlib), 7, true, true},
          Case{"cut short", ContentCoding::Gzip, gzip.substr(0, gzip.size() - 4), 1000, true, false},
          Case{"more after the end", ContentCoding::Gzip, gzip + "more", 1 << 20, false, true},
          Case{"a second member", ContentCoding::Gzip, gzip + gzip, 1000, false, true}}) {
        SCOPED_TRACE(c.what);
        std::string out;
        // The cap equals the body's size, so reaching it exactly must be accepted.
        ContentDecoder decoder(c.coding, static_cast<std::int64_t>(body.size()), [&](std::string_view bytes) {
            out.append(bytes);
            return true;
        });
        bool ok = true;
        // The loop stops at the first refusal; substr shortens the last piece by itself.
        for (std::size_t at = 0; ok && at < c.bytes.size(); at += c.piece)
            ok = decoder.add(std::string_view(c.bytes).substr(at, c.piece));
        EXPECT_EQ(ok, c.ok) << decoder.error();
        EXPECT_EQ(decoder.finished(), c.finished);
        // This includes the refused cases with extra bytes: the text before them has already been
        // passed on whole.
        if (c.finished) {
            EXPECT_EQ(out, body);
        }
    }
    // The cap counts the decoded bytes: one byte more than may come is refused.
    ContentDecoder capped(ContentCoding::Gzip, static_cast<std::int64_t>(body.size()) - 1,
                          [](std::string_view) { return true; });
    // The output comes in buffers of 16384 bytes. Two make 32768; the third would bring the total
    // to 40000, over the cap of 39999, and is refused before it reaches the output.
    EXPECT_FALSE(capped.add(gzip));
    EXPECT_NE(capped.error().find("decodes to more"), std::string::npos);
}

TEST_F(WindowTest, FailedTransfersLeaveNoFile) {
    const std::string body(20000, 'f');
    const std::string digest = sha256Hex(body);
    struct Case {
        const char* what;
        Route route;
        ExpectedFile expected;
        const char* error;
    };
    // A plain body without a length is refused, although a gzip body without one is accepted: a
    // compressed stream marks its own end.
    Route noLength = answer(200, body);
    noLength.sendLength = false;
    Route redirect = answer(302, "moved");
    // The target is on the same server, so a redirect that was followed would show up in its
    // requests, which the last line of the test checks.
    redirect.location = server.origin() + "/elsewhere/F.dat";
    Route truncated = answer(200, body);
    truncated.closeAfter = 9000;
    Route stalled = answer(200, body);
    stalled.stallAfter = 9000;
    Route oversize = answer(200, body);
    // The announced gibibyte is far over the cap of 20000, so the answer is refused on its length
    // rather than on the bytes received.
    oversize.announcedLength = 1 << 30;
    std::string changed = body;
    // The length stays 20000, so only the digest can tell this body from the right one.
    changed[5] = 'x';
    Route gzipCut = gzipped(body, false);
    // With no length announced, a closed connection looks like a normal end. Only the unfinished
    // gzip stream shows that half is missing.
    gzipCut.closeAfter = gzipCut.body.size() / 2;
    std::string badCheck = compress(body);
    // A gzip trailer is four bytes of check value followed by four of length, so the sixth byte
    // from the end lies in the check value.
    badCheck[badCheck.size() - 6] ^= 1; // the trailer's check value of the decoded bytes
    // Each case should fail at its own check, which the expected part of the message pins down.
    // "gzip short" is a sound stream of 19999 bytes, stopped by the exact size. The bombs hold 64
    // MiB of zeros: the first 16384 decoded bytes fit under the cap of 20000 and the next buffer
    // does not. The second bomb has neither size nor digest, so the cap alone has to stop it.
    for (const Case& c :
         {Case{"404", answer(404, "no"), {20000, 20000, digest}, "status 404"},
          Case{"no length", noLength, {20000, 20000, digest}, "length"},
          Case{"redirect", redirect, {20000, 20000, digest}, "status 302"},
          Case{"truncated", truncated, {20000, 20000, digest}, ""},
          Case{"stalled", stalled, {20000, 20000, digest}, "sent nothing"},
          Case{"oversize", oversize, {20000, {}, {}}, "announced"},
          Case{"digest", answer(200, changed), {20000, 20000, digest}, "not what the publisher"},
          Case{"brotli", encoded(body, "br", true), {20000, 20000, digest}, "encoded as \"br\""},
          Case{"two codings",
               encoded(compress(compress(body)), "gzip, gzip", true),
               {20000, 20000, digest},
               "cannot read"},
          Case{"gzip digest", gzipped(changed, false), {20000, 20000, digest}, "not what the publisher"},
          Case{"gzip short", gzipped(body.substr(1), true), {20000, 20000, digest}, "19999 bytes"},
          Case{"gzip cut", gzipCut, {20000, 20000, digest}, "ended early"},
          Case{"gzip bomb",
               gzipped(std::string(64 << 20, '\0'), false),
               {20000, 20000, digest},
               "decodes to more"},
          Case{"gzip unsigned bomb",
               gzipped(std::string(64 << 20, '\0'), true),
               {20000, {}, {}},
               "decodes to more"},
          Case{"gzip damaged", encoded(badCheck, "gzip", false), {20000, 20000, digest}, "damaged"}}) {
        SCOPED_TRACE(c.what);
        serve("F.dat", c.route);
        const DownloadResult result = fetch("F.dat", c.expected);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // All cases use the same name, so a file left by one would show here at once.
        EXPECT_EQ(filesInProgram(), (std::vector<std::string>{"Updater", "Veldra3"}));
    }
    EXPECT_FALSE(server.wasRequested("/elsewhere/F.dat"));
}

TEST_F(WindowTest, NetworkErrorsAreRetriedABoundedNumberOfTimes) {
    const std::string body = "payload";
    Route flaky = answer(200, body);
    // The first two requests fail and a later one is answered, within the tries allowed.
    flaky.failFirst = 2;
    serve("Flaky.txt", flaky);
    EXPECT_TRUE(fetch("Flaky.txt", {100, {}, sha256Hex(body)}).ok);
    // Three tries of our own; the network layer itself asks once more on a connection closed unanswered.
    flaky.failFirst = 1000;
    serve("Flaky.txt", flaky);
    // The server still holds the requests of the first download, so only the growth from here
    // counts. Three tries with at most two requests each give the range of 3 to 6.
    const std::size_t before = server.requests().size();
    EXPECT_FALSE(fetch("Flaky.txt", {100, {}, sha256Hex(body)}).ok);
    EXPECT_GE(server.requests().size() - before, 3u);
    EXPECT_LE(server.requests().size() - before, 6u);
}

// The first name would climb out of the program folder. The second call goes to mDownloadFile
// directly because fetch() always uses the local server's address.
TEST_F(WindowTest, NamesAndAddressesAreCheckedBeforeAnyRequest) {
    EXPECT_FALSE(fetch("../x.txt", {100, {}, {}}).ok);
    TempFileSink file(program.string(), "x.txt");
    EXPECT_FALSE(
        mDownloadFile(window, "http://update.example/zok_up/VELDRA/", "x.txt", {100, {}, {}}, file).ok);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace updater_test
