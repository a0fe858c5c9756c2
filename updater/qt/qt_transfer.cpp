// QNetworkAccessManager driven by polling, as the run waits for each transfer while the window's events
// go through.
#include "updater/qt/qt_transfer.h"

#include "updater/message_text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <charconv>

namespace updater::qt {

namespace {

std::optional<std::int64_t> contentLength(const QByteArray& header) {
    const QByteArray trimmed = header.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    const char* end = trimmed.constData() + trimmed.size();
    const auto [last, status] = std::from_chars(trimmed.constData(), end, value);
    if (status != std::errc() || last != end || value < 0) return std::nullopt;
    return value;
}

} // namespace

QtTransfer::QtTransfer(TransferLimits limits)
    : limits_(limits), manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_->setAutoDeleteReplies(false);
}

QtTransfer::~QtTransfer() {
    cancel();
}

template <class Condition> bool QtTransfer::waitUntil(Condition&& ready) {
    while (!ready()) {
        if (quiet_.elapsed() > limits_.inactivityMs) {
            error_ =
                "The update server sent nothing for " + std::to_string(limits_.inactivityMs / 1000) + " s.";
            return false;
        }
        if (total_.elapsed() > limits_.totalMs) {
            error_ = "The transfer took longer than " + std::to_string(limits_.totalMs / 1000) + " s.";
            return false;
        }
        if (idle) idle();
    }
    return true;
}

TransferStatus QtTransfer::start(const std::string& url, HttpHead& head) {
    cancel();
    error_.clear();
    head = HttpHead{};
    if (!isAllowedUrl(url)) {
        error_ = "The address is not a secure one: " + url + ".";
        return TransferStatus::Refused;
    }
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Set by hand, so that the network layer neither offers codings of its own nor decodes behind our
    // back: it would drop the length and decode without any bound.
    request.setRawHeader("Accept-Encoding", "identity");
    headReceived_ = false;
    length_.reset();
    reply_ = manager_->get(request);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { headReceived_ = true; });
    QObject::connect(reply_, &QNetworkReply::downloadProgress, reply_, [this] { quiet_.restart(); });
    total_.start();
    quiet_.start();
    if (!waitUntil([this] { return headReceived_ || reply_->isFinished(); }))
        return TransferStatus::NetworkError;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        error_ = asSentence(reply_->errorString().toStdString());
        return TransferStatus::NetworkError;
    }
    head.status = status.toInt();
    if (reply_->hasRawHeader("Content-Length"))
        head.contentLength = contentLength(reply_->rawHeader("Content-Length"));
    head.contentEncoding = reply_->rawHeader("Content-Encoding").toStdString();
    return TransferStatus::Ok;
}

std::int64_t QtTransfer::read(char* buffer, std::int64_t max) {
    if (reply_ == nullptr) {
        error_ = "No transfer is running.";
        return -1;
    }
    const auto available = [this, max] { return reply_->bytesAvailable() >= max || reply_->isFinished(); };
    if (!waitUntil(available)) return -1;
    const qint64 got = reply_->read(buffer, std::min<qint64>(max, reply_->bytesAvailable()));
    if (got < 0 || (got == 0 && reply_->error() != QNetworkReply::NoError)) {
        error_ = asSentence(reply_->errorString().toStdString());
        return -1;
    }
    bytesRead_ += got;
    return got;
}

void QtTransfer::cancel() {
    if (reply_ == nullptr) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    const bool unfinished = !reply->isFinished() && !(length_ && bytesRead_ == *length_);
    reply->disconnect();
    reply->abort();
    // At once, not deleteLater(): the run never returns to an event loop that would delete it.
    delete reply;
    // A connection given up half-way may stay open in the manager's cache; a new manager drops it, so a
    // server that stalls cannot hold connections that later requests would queue behind.
    if (unfinished) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        manager_->setAutoDeleteReplies(false);
    }
}

} // namespace updater::qt
