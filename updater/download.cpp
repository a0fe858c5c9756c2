// One download: the request, the checks of the answer, the chunked read with its progress display, and
// the temporary file that becomes the installed file only once it is verified.
#include "updater/download.h"

#include "platform/base/number_format.h"
#include "platform/base/rounding.h"
#include "updater/content_decoding.h"
#include "updater/release_signing.h"
#include "updater/updater_paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace updater {

namespace {

// The random end of a temporary file's name, as mkostemp makes it.
constexpr std::size_t kRandomPart = 6;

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

std::optional<std::string> partialFileTarget(std::string_view fileName) {
    const std::size_t random = fileName.size() - std::min(fileName.size(), kRandomPart);
    if (fileName.size() < kRandomPart + 2 || fileName.front() != '.' || fileName[random - 1] != '.')
        return std::nullopt;
    for (const char c : fileName.substr(random)) {
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letterOrDigit) return std::nullopt;
    }
    const std::string_view name = fileName.substr(1, random - 2);
    if (!isSafeFileName(name) || name.find('.') == std::string_view::npos) return std::nullopt;
    return std::string(name);
}

int removeStalePartialFiles(const std::string& folder,
                            const std::function<bool(std::string_view name)>& belongsHere) {
    int removed = 0;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<std::string> target = partialFileTarget(entry->d_name);
        if (!target || !belongsHere(*target)) continue;
        const std::string path = prefix + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        // A download that still runs holds its lock: only a file nobody holds is a leftover.
        const bool stale = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                           opened.st_uid == ::geteuid() && (opened.st_mode & 07777) == 0600 &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
                           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
        if (stale && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(listing);
    return removed;
}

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
    std::string pattern = folder_ + "." + forName_ + "." + std::string(kRandomPart, 'X');
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    path_ = pattern;
    // A folder whose file system keeps no locks only loses the protection of a download still running
    // in another updater: the download itself goes on.
    ::flock(fd_, LOCK_EX | LOCK_NB);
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
