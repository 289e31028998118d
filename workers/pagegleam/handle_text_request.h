#pragma once

#include <QByteArray>

class PdfiumLibrary;

struct TextRequestOutcome {
    QByteArray answer; // compact JSON, without the line feed
    bool tooLong = false; // the request was over the size limit
};

// One request of the PDF text worker, from its raw bytes to its answer;
// readFailed marks bytes cut short by a read error (no readable request).
TextRequestOutcome HandleTextRequest(const QByteArray &request, PdfiumLibrary &library, bool readFailed = false);
