#include "workers/billsieve/process_invoice_request.h"
#include "workers/frame/answer_output.h"
#include "workers/frame/request_input.h"

#include <QCoreApplication>

#include <cstdio>

#include <malloc.h>

int main(int argc, char *argv[])
{
    // Crop threads render and free a lot at once: heaps that grow in large
    // steps and are not given back keep them from queueing on the process's
    // memory map. The process ends after one request.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    QCoreApplication application(argc, argv);
    workerframe::IgnoreBrokenPipe();
    const workerframe::RequestBytes request = workerframe::ReadRequest(stdin);
    const InvoiceRequestOutcome outcome = ProcessInvoiceRequest(
        QByteArray::fromRawData(request.bytes.data(), static_cast<int>(request.bytes.size())), request.failed);
    if (!workerframe::WriteAnswer(stdout, {outcome.answer.constData(), static_cast<size_t>(outcome.answer.size())}))
        return workerframe::kExitAnswerNotWritten;
    return outcome.exitCode;
}
