#include "workers/pagegleam/serve_text_requests.h"

#include "workers/frame/answer_output.h"
#include "workers/frame/request_input.h"
#include "workers/pagegleam/handle_text_request.h"
#include "workers/pagegleam/pdfium_library.h"

#include <QByteArray>

#include <cstdio>

namespace {

constexpr int kMaxLineRequests = 100;

// Writes one answer line in one write and flushes it.
bool WriteAnswerLine(QByteArray line)
{
    line.append('\n');
    return workerframe::WriteAnswer(stdout, {line.constData(), static_cast<size_t>(line.size())});
}

QByteArray Bytes(const workerframe::RequestBytes &request)
{
    return QByteArray::fromRawData(request.bytes.data(), static_cast<int>(request.bytes.size()));
}

} // namespace

int ServeTextRequests(bool lineMode)
{
    if (!workerframe::StandardStreamsOpen())
        return workerframe::kExitAnswerNotWritten;
    workerframe::IgnoreBrokenPipe();
    PdfiumLibrary library; // shut down on every return below

    if (!lineMode) {
        const workerframe::RequestBytes request = workerframe::ReadRequest(stdin);
        TextRequestOutcome outcome = HandleTextRequest(Bytes(request), library, request.failed);
        return WriteAnswerLine(std::move(outcome.answer)) ? 0 : workerframe::kExitAnswerNotWritten;
    }

    for (int answered = 0; answered < kMaxLineRequests; ++answered) {
        const workerframe::RequestBytes line = workerframe::ReadRequestLine(stdin);
        if (line.bytes.empty())
            return line.failed ? workerframe::kExitAnswerNotWritten : 0;
        TextRequestOutcome outcome = HandleTextRequest(Bytes(line), library);
        const bool tooLong = outcome.tooLong;
        if (!WriteAnswerLine(std::move(outcome.answer)))
            return workerframe::kExitAnswerNotWritten;
        if (tooLong)
            return 0;
    }
    return 0;
}
