#include "workers/billsieve/inspect_invoice_pdfs.h"

#include "workers/billsieve/invoice_limits.h"
#include "workers/billsieve/invoice_operation.h"
#include "workers/billsieve/invoice_request.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

QJsonObject InspectInvoicePdfs(const QJsonObject &request)
{
    const QJsonArray inputs = request.value(QStringLiteral("inputs")).toArray();
    if (inputs.isEmpty() || inputs.size() > kMaxInputs)
        return ErrorAnswer(QStringLiteral("请选择 1–100 个 PDF 文件"));

    qint64 byteTotal = 0;
    qint64 contentBytes = 0;
    qint64 pageTotal = 0;
    bool sizeLimit = false;
    QHash<QString, int> firstByDigest;
    QJsonArray entries;
    for (int i = 0; i < inputs.size(); ++i) {
        QJsonObject single = request;
        single.insert(QStringLiteral("operation"), QStringLiteral("inspect"));
        single.insert(QStringLiteral("inputs"), QJsonArray{inputs.at(i)});
        single.insert(QStringLiteral("progress"), false);
        single.remove(QStringLiteral("expectedHashes"));

        QJsonObject answer;
        const QString path = RequestPath(inputs.at(i));
        const QFileInfo info(path);
        const bool regular = !path.isEmpty() && info.exists() && info.isFile();
        const qint64 size = regular ? info.size() : 0;
        if (regular && (size > kMaxFileBytes || byteTotal + size > kMaxInputBytes)) {
            answer = ErrorAnswer(QStringLiteral("超过单文件 50 MB 或整批 100 MB 检查上限，请移除或缩小批次后重试。"));
            sizeLimit = true;
        } else {
            if (size >= 1)
                byteTotal += size;
            answer = RunInvoiceOperation(single);
        }

        const bool ok = answer.value(QStringLiteral("ok")).toBool();
        QJsonObject entry;
        entry.insert(QStringLiteral("index"), i);
        entry.insert(QStringLiteral("ok"), ok);
        entry.insert(QStringLiteral("pages"), answer.value(QStringLiteral("pages")).toInt(0));
        entry.insert(QStringLiteral("error"), answer.value(QStringLiteral("error")).toString());
        if (ok) {
            const QJsonObject record = answer.value(QStringLiteral("files")).toArray().at(0).toObject();
            const QString digest = record.value(QStringLiteral("sha256")).toString();
            entry.insert(QStringLiteral("sha256"), digest);
            entry.insert(QStringLiteral("bytes"), record.value(QStringLiteral("bytes")));
            const auto first = firstByDigest.constFind(digest);
            if (first != firstByDigest.constEnd())
                entry.insert(QStringLiteral("duplicateOf"), first.value());
            else
                firstByDigest.insert(digest, i);
            pageTotal += answer.value(QStringLiteral("pages")).toInt(0);
            contentBytes += static_cast<qint64>(record.value(QStringLiteral("bytes")).toDouble());
        }
        entries.append(entry);
        EmitProgressEvent(request, i + 1, inputs.size());
    }

    QString batchError;
    if (pageTotal > kMaxPages)
        batchError = QStringLiteral("所选可用文件超过200页，请移除部分文件后重新检查。");
    if (sizeLimit)
        batchError = QStringLiteral("所选文件超过大小检查上限，请移除部分文件后重新检查。");
    QJsonObject answer;
    answer.insert(QStringLiteral("ok"), true);
    answer.insert(QStringLiteral("files"), entries);
    answer.insert(QStringLiteral("pages"), pageTotal);
    answer.insert(QStringLiteral("bytes"), contentBytes);
    answer.insert(QStringLiteral("batchError"), batchError);
    return answer;
}
