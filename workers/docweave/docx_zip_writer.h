#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QVector>

// Writes a DOCX archive: plain ZIP (no ZIP64, no encryption, no data
// descriptors) into a seekable device, entry by entry. Entries whose name
// ends in ".png" are stored, all others raw-deflated by zlib; each local
// header is written with placeholders and rewritten once CRC and sizes are
// known. Every entry carries the date 1980-01-01 and time 0, so the bytes
// depend only on the content. The sum of the entries and the archive are
// each at most 128 MiB, which keeps every field within 32 bits.
class DocxZipWriter
{
public:
    struct Entry
    {
        QByteArray name;           // Latin-1
        quint16 method = 0;        // 8 deflate, 0 stored
        quint32 localHeaderOffset = 0;
        quint32 dataOffset = 0;
        quint32 uncompressedSize = 0;
        quint32 compressedSize = 0;
        quint32 crc32 = 0;
        quint32 storedCrc32 = 0;   // of the entry data as written
    };

    static constexpr qint64 kArchiveLimit = 134217728;

    // The archive must be empty, open for reading and writing, at 0; it is
    // not owned.
    explicit DocxZipWriter(QIODevice *archive) : m_archive(archive) {}

    // Adds one entry whose data is the whole source. A failure leaves partial
    // bytes in the archive; the caller abandons the package.
    bool AddFile(const QString &name, QIODevice *source);
    // Central directory and end record; nothing may be added afterwards.
    bool Finish();

    // Reads the finished archive back through a second, read-only device:
    // Qt's ZIP reader must list the same entries with the same names, sizes
    // and CRCs, and each entry's stored bytes must still have their CRC. With
    // sha256 it also gives the SHA-256 of the whole file. The device is
    // closed afterwards (Qt's reader closes what it read).
    bool VerifyDocxPackage(QIODevice *device, QByteArray *sha256 = nullptr) const;

    static QByteArray LocalHeader(const Entry &entry);
    const QVector<Entry> &Entries() const { return m_entries; }
    const QByteArray &CentralDirectory() const { return m_centralDirectory; }

private:
    bool CopyEntry(Entry *entry, QIODevice *source, qint64 size);

    QIODevice *const m_archive;   // not owned
    qint64 m_inputTotal = 0;
    QVector<Entry> m_entries;
    QByteArray m_centralDirectory;
};
