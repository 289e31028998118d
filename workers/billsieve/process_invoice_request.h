#pragma once

#include <QByteArray>

struct InvoiceRequestOutcome {
    QByteArray answer; // compact JSON, no line feed
    int exitCode = 1;   // 0 when the answer is ok
};

// The process frame of the invoice PDF worker for the request bytes read
// from standard input (at most one byte past the limit); readFailed marks
// an input that reported a read error, which is no readable request.
InvoiceRequestOutcome ProcessInvoiceRequest(const QByteArray &request, bool readFailed = false);
