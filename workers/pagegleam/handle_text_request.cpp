#include "workers/pagegleam/handle_text_request.h"

#include "workers/frame/request_input.h"
#include "workers/frame/strict_json.h"
#include "workers/pagegleam/extract_pdf_text.h"
#include "workers/pagegleam/parser_error.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <string_view>

namespace {

QByteArray InvalidRequest(const QString &message)
{
    return QJsonDocument(SetParserError(QString(), QStringLiteral("INVALID_REQUEST"), message))
        .toJson(QJsonDocument::Compact);
}

} // namespace

TextRequestOutcome HandleTextRequest(const QByteArray &request, PdfiumLibrary &library, bool readFailed)
{
    TextRequestOutcome outcome;
    if (static_cast<size_t>(request.size()) > workerframe::kMaxRequestBytes) {
        outcome.tooLong = true;
        outcome.answer = InvalidRequest(QStringLiteral("解析请求过大"));
        return outcome;
    }
    // Qt's parser sees only text the strict check passed: it would keep a
    // repeated key's first value alive and take raw control characters.
    const QString notJson = QStringLiteral("解析请求不符合 JSON 契约");
    if (readFailed ||
        !workerframe::IsStrictJson(std::string_view(request.constData(), static_cast<size_t>(request.size())))) {
        outcome.answer = InvalidRequest(notJson);
        return outcome;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        outcome.answer = InvalidRequest(notJson);
        return outcome;
    }
    outcome.answer = ExtractPdfTextCompact(document.object(), library);
    return outcome;
}
