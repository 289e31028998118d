#include "workers/billsieve/process_invoice_request.h"
#include "workers/frame/answer_output.h"
#include "workers/frame/request_input.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    workerframe::IgnoreBrokenPipe();
    const workerframe::RequestBytes request = workerframe::ReadRequest(stdin);
    const InvoiceRequestOutcome outcome = ProcessInvoiceRequest(
        QByteArray::fromRawData(request.bytes.data(), static_cast<int>(request.bytes.size())), request.failed);
    if (!workerframe::WriteAnswer(stdout, {outcome.answer.constData(), static_cast<size_t>(outcome.answer.size())}))
        return workerframe::kExitAnswerNotWritten;
    return outcome.exitCode;
}
