#include "workers/docweave/job_input.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QtEndian>

namespace {

constexpr qint64 kFileLimit = 268435456;
constexpr quint32 kBlockLimit = 134217728;
constexpr qint64 kUtf8Limit = 134217728;
constexpr int kPiece = 65536;

qint64 Available(QDataStream *stream)
{
    QIODevice *device = stream->device();
    return device->size() - device->pos();
}

} // namespace

bool FitsUtf8Limit(const QString &text)
{
    const qint64 units = text.size();
    if (units <= 44739242)
        return true;
    if (units > kUtf8Limit)
        return false;
    qint64 bytes = 0;
    int from = 0;
    while (from < units) {
        int length = static_cast<int>(qMin<qint64>(kPiece, units - from));
        if (from + length < units && text.at(from + length - 1).isHighSurrogate())
            --length;   // never split a surrogate pair
        bytes += text.midRef(from, length).toUtf8().size();
        if (bytes > kUtf8Limit)
            return false;
        from += length;
    }
    return true;
}

bool ReadJsonBlock(QDataStream *stream, QJsonDocument *document)
{
    quint32 length = 0;
    *stream >> length;
    if (stream->status() != QDataStream::Ok || length < 1 || length > kBlockLimit || length > Available(stream))
        return false;
    const QByteArray bytes = stream->device()->read(length);
    if (bytes.size() != static_cast<int>(length))
        return false;
    QJsonParseError error;
    *document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}

bool LoadJobInput(const QString &jobDirectory, QString *html, QJsonArray *appendix, bool *hasAppendix)
{
    html->clear();
    *appendix = QJsonArray();
    *hasAppendix = false;
    QFile input(QDir(jobDirectory).filePath(QStringLiteral("input.u16")));
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = input.size();
    if (size < 1 || size % 2 != 0 || size > kFileLimit)
        return false;
    html->resize(static_cast<int>(size / 2));
    if (input.read(reinterpret_cast<char *>(html->data()), size) != size) {
        html->clear();
        return false;
    }
    if (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        for (QChar &c : *html)
            c = QChar(qFromLittleEndian(c.unicode()));
    }

    QFile tables(QDir(jobDirectory).filePath(QStringLiteral("appendix.dat")));
    if (!tables.exists())
        return true;
    *hasAppendix = true;
    if (!tables.open(QIODevice::ReadOnly) || tables.size() > kFileLimit)
        return false;
    QDataStream stream(&tables);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > Available(&stream) / 5)
        return false;
    for (quint32 t = 0; t < count; ++t) {
        QJsonDocument descriptor;
        if (!ReadJsonBlock(&stream, &descriptor) || !descriptor.isObject())
            return false;
        quint8 hasRows = 0;
        quint32 rowCount = 0;
        stream >> hasRows >> rowCount;
        if (stream.status() != QDataStream::Ok || hasRows > 1 || (hasRows == 0 && rowCount != 0)
            || rowCount > Available(&stream) / 5)
            return false;
        QJsonArray rows;
        for (quint32 r = 0; r < rowCount; ++r) {
            QJsonDocument row;
            if (!ReadJsonBlock(&stream, &row) || !row.isArray())
                return false;
            rows.append(row.array());
        }
        QJsonObject table = descriptor.object();
        if (hasRows == 1)
            table.insert(QStringLiteral("rows"), rows);
        appendix->append(table);
    }
    return stream.status() == QDataStream::Ok && tables.atEnd();
}
