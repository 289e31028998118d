#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Helpers of the Word export tests: PNG files made chunk by chunk, small
// snapshots of the document model, and reading a written package back.
namespace DocxTest {

struct PngChunk
{
    QByteArray type;
    QByteArray data;
    bool breakCrc = false;
};

QByteArray Chunk(const QByteArray &type, const QByteArray &data, bool breakCrc = false);
QByteArray Ihdr(quint32 width, quint32 height, int depth = 8, int colourType = 6, int interlace = 0);
// A PNG of the given chunks after the signature (IEND not added).
QByteArray Png(const QList<PngChunk> &chunks);
// A real PNG of the size, drawn by Qt.
QByteArray QtPng(int width, int height);

QJsonObject Paragraph(const QString &text, const QString &role = QString());
QJsonObject Heading(int level, const QString &text, const QString &number = QString());
QJsonObject Image(const QByteArray &png, const QString &alt = QString());
QJsonObject Table(const QList<QStringList> &rows);
QJsonObject Section(const QString &id, const QString &title, const QJsonArray &blocks,
                    const QString &status = QStringLiteral("ready"));
QJsonObject Snapshot(const QJsonArray &sections);

// Writes the snapshot as a DOCX in dir; the path, or empty with the message.
QString Write(const QJsonObject &snapshot, const QString &dir, QString *error);
// The entries of a package in archive order, and one entry's bytes.
QStringList EntryNames(const QString &docx);
QByteArray EntryData(const QString &docx, const QString &name);
QString DocumentXml(const QString &docx);
int Count(const QString &text, const QString &what);

} // namespace DocxTest
