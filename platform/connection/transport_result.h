#pragma once

#include <QByteArray>
#include <QString>

// The outcome of one request to the product server, copied as a value.
struct TransportResult {
    int status = 0;   // 0: no answer
    int retryAfterSeconds = 0;   // Retry-After in whole seconds, at most 3600 (each exchange reads it its own way); 0 without
    QByteArray body;
    QString errorKind;   // empty: the exchange completed (any status)
    QString requestId;   // the X-Request-ID of the attempt
    QString stage;   // the last stage reached
    unsigned int systemError = 0;   // the Windows error number the failure stands for
    qint64 elapsedMs = -1;
};
