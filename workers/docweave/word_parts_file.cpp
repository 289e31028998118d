/*
 * Reads a container made of an 8-byte signature, two little-endian lengths, a JSON object and a
 * run of size-prefixed images. ReadWordParts checks the whole structure but stores only where each
 * image lies; ImageBytes later seeks into the file that was left open.
 */
#include "workers/docweave/word_parts_file.h"

#include <QJsonDocument>
#include <QtEndian>

namespace {

bool ReadU32(QFile *file, quint32 *value)
{
    char bytes[4];
    if (file->read(bytes, 4) != 4)
        return false;
    *value = qFromLittleEndian<quint32>(bytes);
    return true;
}

} // namespace

QByteArray WordPartsFile::ImageBytes(int n)
{
    if (n < 0 || n >= m_index.size() || !m_file.isOpen())
        return QByteArray();
    const QPair<qint64, quint32> &entry = m_index[n];
    if (!m_file.seek(entry.first))
        return QByteArray();
    QByteArray bytes = m_file.read(entry.second);
    if (bytes.size() != static_cast<int>(entry.second))
        return QByteArray();
    return bytes;
}

bool ReadWordParts(WordPartsFile *parts, const QString &path, QJsonObject *result)
{
    parts->m_file.close();
    parts->m_index.clear();
    QFile &file = parts->m_file;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every failure after opening leaves the file closed and the index empty, so no half-read
    // container can be used.
    auto fail = [&] {
        file.close();
        parts->m_index.clear();
        return false;
    };
    // 16 is the fixed head: 8 signature bytes and two 4-byte numbers. With 100 bytes of JSON, the
    // first image size stands at 116 and its data at 120.
    const qint64 size = file.size();
    if (size > WordPartsFile::kFileLimit || size < 16)
        return fail();
    if (file.read(8) != QByteArray("VLKWP14\0", 8))
        return fail();
    quint32 jsonLength = 0;
    quint32 imageCount = 0;
    if (!ReadU32(&file, &jsonLength) || !ReadU32(&file, &imageCount))
        return fail();
    if (jsonLength < 1 || jsonLength > WordPartsFile::kJsonLimit || jsonLength > size - 16
        || imageCount > WordPartsFile::kImageCountLimit)
        return fail();
    const QByteArray json = file.read(jsonLength);
    if (json.size() != static_cast<int>(jsonLength))
        return fail();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail();
    for (quint32 i = 0; i < imageCount; ++i) {
        quint32 imageSize = 0;
        if (!ReadU32(&file, &imageSize))
            return fail();
        const qint64 offset = file.pos();
        // Checked before the seek, because a file can be positioned past its end without an error.
        if (imageSize < 1 || imageSize > WordPartsFile::kImageLimit || imageSize > size - offset)
            return fail();
        parts->m_index.append(qMakePair(offset, imageSize));
        if (!file.seek(offset + imageSize))
            return fail();
    }
    // The last image has to end exactly at the end of the file; extra bytes are refused. The
    // result is assigned only after this.
    if (file.pos() != size || !file.atEnd())
        return fail();
    *result = document.object();
    return true;
}
