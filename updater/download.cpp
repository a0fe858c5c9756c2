// One download: the request, the checks of the answer, the chunked read with its progress display, and
// the temporary file that becomes the installed file only once it is verified.
#include "updater/download.h"

#include "platform/base/number_format.h"
#include "platform/base/rounding.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace updater {

namespace {

// The chunk the program has always read; the display moves once per chunk.
constexpr std::int64_t kChunkBytes = 8196;
constexpr int kAttempts = 3;

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

enum class AttemptEnd { Done, Retry, Fail };

struct Attempt {
    AttemptEnd end = AttemptEnd::Fail;
    std::string error;
};

Attempt fail(AttemptEnd end, std::string error) {
    return Attempt{end, std::move(error)};
}

Attempt fetchOnce(frmMain& window, const std::string& url, const ExpectedFile& expected, DownloadSink& sink) {
    HttpTransfer& transfer = window.transfer();
    HttpHead head;
    const TransferStatus status = transfer.start(url, head);
    if (status != TransferStatus::Ok) {
        transfer.cancel();
        return fail(status == TransferStatus::NetworkError ? AttemptEnd::Retry : AttemptEnd::Fail,
                    transfer.lastError());
    }
    if (head.status != 200) {
        transfer.cancel();
        return fail(AttemptEnd::Fail, "The server answered with status " + std::to_string(head.status));
    }
    if (!head.contentLength) {
        transfer.cancel();
        return fail(AttemptEnd::Fail, "The server did not announce the file's length");
    }
    const std::int64_t total = *head.contentLength;
    if (total > expected.sizeCap || (expected.size && total != *expected.size)) {
        transfer.cancel();
        return fail(AttemptEnd::Fail, "The server announced " + std::to_string(total) +
                                          " bytes, not the size the publisher signed");
    }
    if (!sink.reset()) {
        transfer.cancel();
        return fail(AttemptEnd::Fail, "The temporary file could not be written");
    }

    window.transferTotal = total;
    window.transferReceived = 0;
    window.picProgress.setWidth(0);
    window.setSpeedTimer(true);
    Sha256 digest;
    std::vector<char> buffer(kChunkBytes);
    Attempt attempt{AttemptEnd::Done, {}};
    while (window.transferReceived != total) {
        const std::int64_t got =
            transfer.read(buffer.data(), std::min(kChunkBytes, total - window.transferReceived));
        if (got <= 0) {
            attempt = fail(AttemptEnd::Retry, got < 0 ? transfer.lastError() : "The transfer ended early");
            break;
        }
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
        if (!sink.write(chunk)) {
            attempt = fail(AttemptEnd::Fail, "The temporary file could not be written");
            break;
        }
        digest.add(chunk);
        window.transferReceived += got;
        window.letEventsThrough();
        window.picProgress.setWidth(progressPixels(window.transferReceived, total) * frmMain::kTwipsPerPixel);
        window.lbMessage.setCaption(percentText(window.transferReceived, total) + "% DOWNLOAD COMPLETE");
    }
    transfer.cancel();
    window.setSpeedTimer(false);
    if (attempt.end != AttemptEnd::Done) return attempt;
    if (!sink.finish(total)) return fail(AttemptEnd::Fail, "The temporary file could not be written");
    if (expected.sha256 && digest.finishHex() != *expected.sha256) {
        return fail(AttemptEnd::Fail, "The file's content is not what the publisher signed");
    }
    return attempt;
}

} // namespace

std::string percentText(std::int64_t received, std::int64_t total) {
    if (total <= 0) return "0";
    const double percent = static_cast<double>(received) / static_cast<double>(total) * 100.0;
    return platform::numberText(platform::roundHalfEven(percent, 1));
}

int progressPixels(std::int64_t received, std::int64_t total) {
    if (total <= 0) return 0;
    const double pixels = static_cast<double>(frmMain::kProgressPixels) / static_cast<double>(total) *
                          static_cast<double>(received);
    return std::clamp(static_cast<int>(pixels), 0, frmMain::kProgressPixels);
}

DownloadResult mDownloadFile(frmMain& window, const std::string& base, const std::string& name,
                             const ExpectedFile& expected, DownloadSink& sink) {
    if (!isSafeFileName(name)) return {false, "\"" + name + "\" is not a plain file name"};
    const std::string url = joinUrl(base, name);
    if (!isAllowedUrl(url)) return {false, "The update server's address is not a secure one: " + base};
    Attempt attempt;
    for (int tries = 0; tries < kAttempts; ++tries) {
        attempt = fetchOnce(window, url, expected, sink);
        if (attempt.end != AttemptEnd::Retry) break;
    }
    if (attempt.end == AttemptEnd::Done) return {true, {}};
    sink.discard();
    return {false, attempt.error};
}

// ---- TempFileSink ------------------------------------------------------------------------------------

TempFileSink::TempFileSink(std::string folder, std::string_view forName)
    : folder_(std::move(folder)), forName_(forName) {
    if (folder_.empty() || folder_.back() != '/') folder_ += '/';
}

TempFileSink::~TempFileSink() {
    discard();
}

void TempFileSink::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

bool TempFileSink::reset() {
    if (fd_ >= 0) return ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
    std::string pattern = folder_ + "." + forName_ + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    path_ = pattern;
    return true;
}

bool TempFileSink::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool TempFileSink::finish(std::int64_t expectedBytes) {
    struct stat info {};
    return fd_ >= 0 && ::fsync(fd_) == 0 && ::fstat(fd_, &info) == 0 && info.st_size == expectedBytes;
}

bool TempFileSink::commit(const std::string& targetPath, unsigned mode) {
    const bool ok = fd_ >= 0 && ::fchmod(fd_, static_cast<mode_t>(mode)) == 0 && ::close(fd_) == 0;
    fd_ = -1;
    if (!ok || ::rename(path_.c_str(), targetPath.c_str()) != 0) {
        discard();
        return false;
    }
    path_.clear();
    syncFolder(folder_);
    return true;
}

} // namespace updater
