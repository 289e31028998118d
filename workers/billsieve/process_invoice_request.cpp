#include "workers/billsieve/process_invoice_request.h"

#include "workers/billsieve/invoice_operation.h"
#include "workers/billsieve/invoice_request.h"
#include "workers/frame/request_input.h"
#include "workers/frame/strict_json.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <string_view>

namespace {

// Qt's parser runs only on text the strict check passed (no repeated key,
// no raw control character).
QJsonDocument ParseRequest(const QByteArray &request, bool readFailed)
{
    if (readFailed || static_cast<size_t>(request.size()) > workerframe::kMaxRequestBytes ||
        !workerframe::IsStrictJson(std::string_view(request.constData(), static_cast<size_t>(request.size()))))
        return QJsonDocument();
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(request, &parseError);
    return parseError.error == QJsonParseError::NoError ? document : QJsonDocument();
}

} // namespace

InvoiceRequestOutcome ProcessInvoiceRequest(const QByteArray &request, bool readFailed)
{
    QJsonObject answer;
    QString requestId;
    const QJsonDocument document = ParseRequest(request, readFailed);
    if (!document.isObject()) {
        answer = ErrorAnswer(QStringLiteral("票据处理请求格式无效"));
    } else {
        const QJsonObject object = document.object();
        answer = RunInvoiceOperation(object);
        requestId = RequestString(object, QStringLiteral("requestId"));
    }
    answer.insert(QStringLiteral("schemaVersion"), 1);
    answer.insert(QStringLiteral("requestId"), requestId);

    InvoiceRequestOutcome outcome;
    outcome.answer = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    outcome.exitCode = answer.value(QStringLiteral("ok")).toBool() ? 0 : 1;
    return outcome;
}
