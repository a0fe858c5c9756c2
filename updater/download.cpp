// One download: the request, the checks of the answer, the chunked read with its progress display, and
// the temporary file that becomes the installed file only once it is verified.
#include "updater/download.h"

#include "platform/base/number_format.h"
#include "platform/base/rounding.h"
#include "updater/content_decoding.h"
#include "updater/partial_downloads.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace updater {

namespace {

// New random names tried for a temporary file while each is taken already.
constexpr int kNameTries = 100;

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

// Shows how far the file has come. total 0: unknown, the bar and the percentage stay as they are.
void showProgress(frmMain& window, std::int64_t received, std::int64_t total) {
    window.transferReceived = received;
    window.letEventsThrough();
    if (total <= 0) return;
    window.picProgress.setWidth(progressPixels(received, total) * frmMain::kTwipsPerPixel);
    window.lbMessage.setCaption(percentText(received, total) + "% DOWNLOAD COMPLETE");
}

// Reads the body and hands its bytes on. As the file was sent: until the announced length. Compressed:
// until the body's end (or its announced length), decoded on the way.
Attempt readBody(frmMain& window, const HttpHead& head, ContentCoding coding, const ExpectedFile& expected,
                 DownloadSink& sink) {
    HttpTransfer& transfer = window.transfer();
    Sha256 digest;
    std::int64_t fileBytes = 0;
    const auto take = [&](std::string_view bytes) {
        if (!sink.write(bytes)) return false;
        digest.add(bytes);
        fileBytes += static_cast<std::int64_t>(bytes.size());
        return true;
    };
    const bool encoded = coding != ContentCoding::Identity;
    // The file's own size bounds what is decoded: the signed one, or the cap of a file that has none.
    ContentDecoder decoder(coding, expected.size.value_or(expected.sizeCap), take);
    const std::optional<std::int64_t> length = head.contentLength;
    const std::int64_t encodedCap = encodedSizeCap(expected.size.value_or(expected.sizeCap));
    // The display follows the file: against its signed size when the body is compressed, else against
    // the length announced.
    const std::int64_t displayTotal = encoded ? expected.size.value_or(length.value_or(0)) : *length;
    const bool displayDecoded = encoded && expected.size;

    window.transferTotal = displayTotal;
    window.transferReceived = 0;
    window.picProgress.setWidth(0);
    window.setSpeedTimer(true);
    std::vector<char> buffer(kChunkBytes);
    std::int64_t received = 0;
    Attempt attempt{AttemptEnd::Done, {}};
    while (!length || received != *length) {
        const std::int64_t want = length ? std::min(kChunkBytes, *length - received) : kChunkBytes;
        const std::int64_t got = transfer.read(buffer.data(), want);
        if (got < 0 || (got == 0 && length)) {
            attempt = fail(AttemptEnd::Retry, got < 0 ? transfer.lastError() : "The transfer ended early.");
            break;
        }
        if (got == 0) break; // the end of a body of no announced length
        received += got;
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
        if (received > encodedCap) {
            attempt = fail(AttemptEnd::Fail, "The server sent more than the file can take.");
            break;
        }
        if (!(encoded ? decoder.add(chunk) : take(chunk))) {
            attempt = fail(AttemptEnd::Fail,
                           encoded ? decoder.error() : "The temporary file could not be written.");
            break;
        }
        showProgress(window, displayDecoded ? fileBytes : received, displayTotal);
    }
    transfer.cancel();
    window.setSpeedTimer(false);
    if (attempt.end != AttemptEnd::Done) return attempt;
    // A compressed body cut short is a transfer that broke off: worth another try.
    if (encoded && !decoder.finished()) return fail(AttemptEnd::Retry, "The transfer ended early.");
    if (!sink.finish(fileBytes)) return fail(AttemptEnd::Fail, "The temporary file could not be written.");
    if (expected.size && fileBytes != *expected.size) {
        return fail(AttemptEnd::Fail, "The server sent " + std::to_string(fileBytes) +
                                          " bytes, not the size the publisher signed.");
    }
    if (expected.sha256 && digest.finishHex() != *expected.sha256) {
        return fail(AttemptEnd::Fail, "The file's content is not what the publisher signed.");
    }
    return attempt;
}

Attempt fetchOnce(frmMain& window, const std::string& url, const ExpectedFile& expected, DownloadSink& sink) {
    HttpTransfer& transfer = window.transfer();
    HttpHead head;
    const TransferStatus status = transfer.start(url, head);
    const auto refuse = [&](AttemptEnd end, std::string error) {
        transfer.cancel();
        return fail(end, std::move(error));
    };
    if (status != TransferStatus::Ok) {
        return refuse(status == TransferStatus::NetworkError ? AttemptEnd::Retry : AttemptEnd::Fail,
                      transfer.lastError());
    }
    if (head.status != 200) {
        return refuse(AttemptEnd::Fail,
                      "The server answered with status " + std::to_string(head.status) + ".");
    }
    const std::optional<ContentCoding> coding = contentCodingOf(head.contentEncoding);
    if (!coding) {
        return refuse(AttemptEnd::Fail, "The server sent the file encoded as \"" + head.contentEncoding +
                                            "\", which the updater cannot read.");
    }
    if (*coding == ContentCoding::Identity) {
        if (!head.contentLength)
            return refuse(AttemptEnd::Fail, "The server did not announce the file's length.");
        const std::int64_t total = *head.contentLength;
        if (expected.size && total != *expected.size) {
            return refuse(AttemptEnd::Fail, "The server announced " + std::to_string(total) +
                                                " bytes, not the size the publisher signed.");
        }
        // A file the publisher gives no size for (the manifest and its signature) has only the cap.
        if (total > expected.sizeCap) {
            return refuse(AttemptEnd::Fail, "The server announced " + std::to_string(total) +
                                                " bytes, more than the " + std::to_string(expected.sizeCap) +
                                                " bytes the file can take.");
        }
    } else if (head.contentLength &&
               *head.contentLength > encodedSizeCap(expected.size.value_or(expected.sizeCap))) {
        return refuse(AttemptEnd::Fail, "The server announced " + std::to_string(*head.contentLength) +
                                            " compressed bytes, more than the file can take.");
    }
    if (!sink.reset()) return refuse(AttemptEnd::Fail, "The temporary file could not be written.");
    return readBody(window, head, *coding, expected, sink);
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
    if (!isSafeFileName(name)) return {false, "\"" + name + "\" is not a plain file name."};
    const std::string url = joinUrl(base, name);
    if (!isAllowedUrl(url)) return {false, "The update server's address is not a secure one: " + base + "."};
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
    if (!path_.empty() && (::unlink(path_.c_str()) == 0 || errno == ENOENT)) forgetPartialFile(path_);
    path_.clear();
}

bool TempFileSink::reset() {
    if (fd_ >= 0) return ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
    for (int tries = 0; tries < kNameTries && fd_ < 0; ++tries) {
        const std::string path = newPartialFilePath(folder_, forName_);
        // Recorded first: a run killed at any moment after the file is made leaves it in the journal.
        recordPartialFile(path);
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const int error = errno;
        if (fd_ >= 0) {
            path_ = path;
        } else {
            // The name is somebody else's file (or none could be made): never ours to remove.
            forgetPartialFile(path);
            if (error != EEXIST) return false;
        }
    }
    if (fd_ < 0) return false;
    // A folder whose file system keeps no locks only loses the protection of a download still running
    // in another updater: the download itself goes on.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // Private whatever the umask: a later run removes only a file still private.
    ::fchmod(fd_, 0600);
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
    forgetPartialFile(path_);
    path_.clear();
    syncFolder(folder_);
    return true;
}

} // namespace updater
