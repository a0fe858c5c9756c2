// The HTTP transfer on Qt Network: HTTPS with the system's certificate checks, plain HTTP only to the
// machine itself, no redirects, a limit on silence and on the whole transfer. The file is asked for as it
// is and handed on as sent: the download checks the announced length against the publisher's size before
// reading, and decodes a compressed body itself.
#pragma once

#include "updater/http_transfer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace updater::qt {

class QtTransfer : public HttpTransfer {
public:
    explicit QtTransfer(TransferLimits limits = {});
    ~QtTransfer() override;

    TransferStatus start(const std::string& url, HttpHead& head) override;
    std::int64_t read(char* buffer, std::int64_t max) override;
    void cancel() override;
    std::string lastError() const override { return error_; }

private:
    // Runs idle until the condition holds or a limit passes (false, with the error set).
    template <class Condition> bool waitUntil(Condition&& ready);

    TransferLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QPointer<QNetworkReply> reply_;
    QElapsedTimer total_;
    QElapsedTimer quiet_;
    bool headReceived_ = false;
    std::optional<std::int64_t> length_; // announced
    std::int64_t bytesRead_ = 0;
    std::string error_;
};

} // namespace updater::qt
