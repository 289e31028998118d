#include "reportcenter/wordexport/word_job_input.h"

#include "workers/docweave/job_input.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QtEndian>

namespace {

constexpr int kPieceUnits = 65536;
constexpr qint64 kBlockLimit = 134217728;
constexpr qint64 kFileLimit = 268435456;

bool WriteHtml(const QString &path, const QString &html, const std::function<bool()> &continueCheck)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece;
    for (int start = 0; start < html.size(); start += kPieceUnits) {
        if (!continueCheck())
            return false;
        const int units = qMin(kPieceUnits, html.size() - start);
        piece.resize(units * 2);
        qToLittleEndian<quint16>(html.utf16() + start, units, piece.data());
        if (file.write(piece) != piece.size())
            return false;
    }
    return file.flush();
}

bool WriteAppendix(const QString &path, const QJsonArray &tables, const std::function<bool()> &continueCheck)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << static_cast<quint32>(tables.size());
    for (const QJsonValue &value : tables) {
        QJsonObject table = value.toObject();
        const bool hasRows = table.contains(QLatin1String("rows"));
        const QJsonArray rows = table.take(QLatin1String("rows")).toArray();
        if (!continueCheck() || !WriteJsonBlock(&stream, QJsonDocument(table)))
            return false;
        stream << hasRows << static_cast<quint32>(rows.size());
        for (const QJsonValue &row : rows) {
            if (!continueCheck() || !WriteJsonBlock(&stream, QJsonDocument(row.toArray())))
                return false;
        }
    }
    return stream.status() == QDataStream::Ok && file.flush();
}

} // namespace

bool WriteJsonBlock(QDataStream *stream, const QJsonDocument &document)
{
    const QByteArray json = document.toJson(QJsonDocument::Compact);
    const qint64 position = stream->device() != nullptr ? stream->device()->pos() : 0;
    if (json.isEmpty() || json.size() > kBlockLimit || position + 4 + json.size() > kFileLimit)
        return false;
    *stream << static_cast<quint32>(json.size());
    return stream->writeRawData(json.constData(), json.size()) == json.size();
}

bool WriteJobInput(const QString &jobDirectory, const QString &html, const QJsonArray *appendix,
                   const std::function<bool()> &continueCheck)
{
    if (html.isEmpty() || !FitsUtf8Limit(html) || !continueCheck())
        return false;
    const QDir job(jobDirectory);
    if (!WriteHtml(job.filePath(QStringLiteral("input.u16")), html, continueCheck))
        return false;
    if (appendix == nullptr)
        return true;
    return WriteAppendix(job.filePath(QStringLiteral("appendix.dat")), *appendix, continueCheck);
}
