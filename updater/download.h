// Fetching one file from the update server into memory or into a private temporary file beside its
// target, with the progress display, checked against what the publisher's manifest says of it.
#pragma once

#include "updater/frmMain.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// What the download must match. The size cap refuses a larger announced length before any byte is read.
struct ExpectedFile {
    std::int64_t sizeCap = 0;
    std::optional<std::int64_t> size;  // exact length, from the manifest
    std::optional<std::string> sha256; // digest, from the manifest
};

// Where the body goes. reset() starts again empty (a retry).
class DownloadSink {
public:
    virtual ~DownloadSink() = default;
    virtual bool reset() = 0;
    virtual bool write(std::string_view bytes) = 0;
    // Everything written is on disk (or in memory) and the sink holds exactly that many bytes.
    virtual bool finish(std::int64_t expectedBytes) = 0;
    // Drops what was written (a failed download leaves nothing behind).
    virtual void discard() = 0;
};

class MemorySink : public DownloadSink {
public:
    bool reset() override {
        bytes.clear();
        return true;
    }
    bool write(std::string_view chunk) override {
        bytes.append(chunk);
        return true;
    }
    bool finish(std::int64_t expectedBytes) override {
        return static_cast<std::int64_t>(bytes.size()) == expectedBytes;
    }
    void discard() override { bytes.clear(); }
    std::string bytes;
};

// A new file of its own (mode 0600, a hidden random name: "." + the file's name + "." + six letters or
// digits) in the given folder; removed unless it is given its final name with commit(). Its path is in
// the journal of partial downloads (partial_downloads.h) from before the file is made until it is renamed
// or removed. It holds a lock on the file while it lives, by which a later run knows a download still
// running.
class TempFileSink : public DownloadSink {
public:
    explicit TempFileSink(std::string folder, std::string_view forName);
    ~TempFileSink() override;
    TempFileSink(const TempFileSink&) = delete;
    TempFileSink& operator=(const TempFileSink&) = delete;

    bool reset() override;
    bool write(std::string_view bytes) override;
    bool finish(std::int64_t expectedBytes) override;
    // Gives the finished file its mode and renames it over the target path (an installed copy of that
    // name, read-only or not, is replaced at once). False, with the temporary file removed, on failure.
    bool commit(const std::string& targetPath, unsigned mode);
    void discard() override;
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string forName_;
    std::string path_;
    int fd_ = -1;
};

struct DownloadResult {
    bool ok = false;
    std::string error; // why not, for the user
};

// Fetches base + name into the sink, showing the progress on the window, with at most two more tries
// after a network error. The name must be a plain file name (it is never requested otherwise). The
// answer must be status 200. A file sent as it is must come with a Content-Length no larger than the cap
// (and equal to the expected size, when one is given). A file sent compressed (gzip or deflate), with or
// without a length, is decoded on the way and never to more than the expected size or the cap; any other
// coding is refused. The file, as decoded, must arrive whole and match the expected size and digest.
DownloadResult mDownloadFile(frmMain& window, const std::string& base, const std::string& name,
                             const ExpectedFile& expected, DownloadSink& sink);

// The percentage text of received / total: one decimal, shortest form, the locale's decimal separator
// (8.196 -> "8.2", 100 -> "100", 0.008 -> "0").
std::string percentText(std::int64_t received, std::int64_t total);
// The progress bar's width in pixels: the whole part of 212 / total x received.
int progressPixels(std::int64_t received, std::int64_t total);

} // namespace updater
