/*
 * Builds inputs for the Word export tests and takes the written packages apart again. PNG bytes
 * come from Png, which lets a test choose chunks and spoil a CRC, or from QtPng, which gives an
 * ordinary picture. The JSON builders nest: blocks go into a Section, sections into a Snapshot,
 * and Write turns that into a DOCX file whose path the reading functions take. No state is kept
 * between calls, but Write uses one fixed file name per directory.
 */
#include "docx_test_support.h"

#include "workers/docweave/docx_package.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtGui/private/qzipreader_p.h>

#include <zlib.h>

namespace DocxTest {

// Lays out length, type, data and CRC, with both numbers big-endian. Thirteen data bytes give 4 +
// 4 + 13 + 4 = 25 bytes. The type must have four bytes, since the CRC reads exactly that many from
// it.
QByteArray Chunk(const QByteArray &type, const QByteArray &data, bool breakCrc)
{
    QByteArray out;
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    out.append(length, 4);
    out.append(type);
    out.append(data);
    // The CRC runs over type and data but not over the length, so it is continued from the first
    // call into the second.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), static_cast<uInt>(data.size()));
    // Flipping one bit guarantees a wrong CRC while length and layout stay valid.
    if (breakCrc)
        crc ^= 1;
    char crcBytes[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc), crcBytes);
    out.append(crcBytes, 4);
    return out;
}

QByteArray Ihdr(quint32 width, quint32 height, int depth, int colourType, int interlace)
{
    // Bytes 10 and 11, compression and filter method, keep the zero that PNG requires. The other
    // values are written unchecked, so a test can ask for a size or depth that is not allowed.
    QByteArray data(13, '\0');
    qToBigEndian<quint32>(width, data.data());
    qToBigEndian<quint32>(height, data.data() + 4);
    data[8] = static_cast<char>(depth);
    data[9] = static_cast<char>(colourType);
    data[12] = static_cast<char>(interlace);
    return data;
}

QByteArray Png(const QList<PngChunk> &chunks)
{
    // The explicit length matters for the type QByteArray as a whole signature: eight bytes, with
    // no terminating zero counted.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const PngChunk &chunk : chunks)
        png += Chunk(chunk.type, chunk.data, chunk.breakCrc);
    return png;
}

QByteArray QtPng(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0x16, 0x3a, 0x5f));
    QPainter painter(&image);
    // The white quarter gives the picture two colours; halves are rounded down, so a 5 by 3 image
    // gets a 2 by 1 patch.
    painter.fillRect(0, 0, width / 2, height / 2, Qt::white);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QJsonObject Paragraph(const QString &text, const QString &role)
{
    QJsonObject block{{QStringLiteral("kind"), QStringLiteral("paragraph")}, {QStringLiteral("text"), text}};
    // An empty role leaves the key out altogether, whereas Heading writes its "number" even when
    // empty.
    if (!role.isEmpty())
        block.insert(QStringLiteral("role"), role);
    return block;
}

QJsonObject Heading(int level, const QString &text, const QString &number)
{
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("heading")},
                       {QStringLiteral("level"), level},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("number"), number}};
}

QJsonObject Image(const QByteArray &png, const QString &alt)
{
    // JSON can't carry raw bytes, so the PNG travels as Base64, which is pure ASCII.
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("image")},
                       {QStringLiteral("png"), QString::fromLatin1(png.toBase64())},
                       {QStringLiteral("alt"), alt}};
}

QJsonObject Table(const QList<QStringList> &rows)
{
    QJsonArray grid;
    // Rows are taken as they are: lists of different lengths give a ragged grid, and an empty list
    // gives a row without cells.
    for (const QStringList &row : rows) {
        QJsonArray cells;
        for (const QString &text : row)
            cells.append(QJsonObject{{QStringLiteral("text"), text}});
        grid.append(cells);
    }
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("table")}, {QStringLiteral("rows"), grid}};
}

QJsonObject Section(const QString &id, const QString &title, const QJsonArray &blocks, const QString &status)
{
    return QJsonObject{{QStringLiteral("id"), id},         {QStringLiteral("title"), title},
                       {QStringLiteral("number"), QString()}, {QStringLiteral("status"), status},
                       {QStringLiteral("context"), QStringLiteral("企业：测试 · 资料期间：2025年")},
                       {QStringLiteral("blocks"), blocks}};
}

QJsonObject Snapshot(const QJsonArray &sections)
{
    return QJsonObject{{QStringLiteral("schemaVersion"), 1},
                       {QStringLiteral("cover"), QJsonObject{{QStringLiteral("company"), QStringLiteral("测试公司")}}},
                       {QStringLiteral("globalContext"), QString()},
                       {QStringLiteral("documentNotes"), QJsonArray()},
                       {QStringLiteral("sections"), sections}};
}

QString Write(const QJsonObject &snapshot, const QString &dir, QString *error)
{
    const QString path = QDir(dir).filePath(QStringLiteral("ready.docx"));
    // An earlier result is removed first, so a failed write can't leave an old document to be
    // mistaken for the new one. A second Write in the same directory replaces the first; tests
    // that compare two documents need two directories.
    QFile::remove(path);
    if (!WriteDocxFile(snapshot, path, error))
        return QString();
    return path;
}

QStringList EntryNames(const QString &docx)
{
    QZipReader reader(docx);
    QStringList names;
    for (const QZipReader::FileInfo &info : reader.fileInfoList())
        names.append(info.filePath);
    return names;
}

QByteArray EntryData(const QString &docx, const QString &name)
{
    // The archive is opened anew for each call. A name that isn't in it gives empty bytes, the
    // same as an empty entry.
    QZipReader reader(docx);
    return reader.fileData(name);
}

QString DocumentXml(const QString &docx)
{
    return QString::fromUtf8(EntryData(docx, QStringLiteral("word/document.xml")));
}

int Count(const QString &text, const QString &what)
{
    // Overlapping matches count too: "aaa" contains "aa" twice. XML tags can't overlap themselves,
    // so for them this is the plain number.
    return text.count(what);
}

} // namespace DocxTest
