/*
 * Streams sources into a ZIP archive and later checks that a read-back copy still matches what was
 * written. AddFile writes a provisional local header, lets CopyEntry stream the data behind it,
 * then seeks back to put the real CRC and compressed size in place. Finish writes the directory
 * from the collected entries and keeps those bytes in m_centralDirectory, which also marks the
 * archive as closed: once it is filled, AddFile and Finish refuse, and until then
 * VerifyDocxPackage refuses. Verification needs the same writer object, because it compares
 * against m_entries and finds the data by their recorded offsets.
 */
#include "workers/docweave/docx_zip_writer.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <QtGui/private/qzipreader_p.h>

#include <zlib.h>

#include <memory>

namespace {

constexpr int kChunk = 65536;
constexpr quint16 kVersion = 20;
// DOS dates hold the years since 1980 from bit 9, the month from bit 5 and the day below that:
// 0x21 is month 1 (0x20) plus day 1 in year 0. A plain zero would name month 0 and day 0.
constexpr quint16 kDosDate = 0x0021;   // 1980-01-01

// ZIP numbers are little-endian, so the conversion gives the same bytes on every host.
void Put16(QByteArray *out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out->append(bytes, 2);
}

void Put32(QByteArray *out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

// A short write counts as a failure just like -1, since later offsets rely on every byte having
// gone out.
bool WriteAll(QIODevice *device, const char *data, qint64 size)
{
    return device->write(data, size) == size;
}

// Ends the zlib stream on every return path of CopyEntry. started stays false until the
// initialisation has succeeded, and the zeroed stream gives zlib the null allocator fields it
// expects beforehand.
struct DeflateStream
{
    z_stream stream{};
    bool started = false;
    ~DeflateStream()
    {
        if (started)
            deflateEnd(&stream);
    }
};

} // namespace

// The length depends on the name alone: 30 fixed bytes plus the name, so 47 for
// "word/document.xml". That is why AddFile can write the final header exactly over the provisional
// one.
QByteArray DocxZipWriter::LocalHeader(const Entry &entry)
{
    QByteArray header;
    header.reserve(30 + entry.name.size());
    header.append("PK\x03\x04", 4);
    Put16(&header, kVersion);
    Put16(&header, 0);   // flags
    Put16(&header, entry.method);
    Put16(&header, 0);   // time
    Put16(&header, kDosDate);
    Put32(&header, entry.crc32);
    Put32(&header, entry.compressedSize);
    Put32(&header, entry.uncompressedSize);
    Put16(&header, static_cast<quint16>(entry.name.size()));
    Put16(&header, 0);   // extra field
    header.append(entry.name);
    return header;
}

bool DocxZipWriter::AddFile(const QString &name, QIODevice *source)
{
    if (!m_centralDirectory.isEmpty())
        return false;
    const qint64 size = source->size();
    // The total covers the entries already added: with 100 MiB in, a source of 30 MiB is refused.
    // The seek makes the copy start at the first byte wherever the caller left the source.
    if (size < 0 || m_inputTotal + size > kArchiveLimit || !source->seek(0))
        return false;
    Entry entry;
    entry.name = name.toLatin1();
    // The header stores the name length in 16 bits.
    if (entry.name.size() > 0xFFFF)
        return false;
    const qint64 headerOffset = m_archive->pos();
    if (headerOffset < 0 || headerOffset > kArchiveLimit)
        return false;
    entry.localHeaderOffset = static_cast<quint32>(headerOffset);
    entry.uncompressedSize = static_cast<quint32>(size);
    // PNG data is already compressed, so deflating it again would cost time for next to no gain.
    entry.method = name.endsWith(QLatin1String(".png")) ? 0 : 8;
    const QByteArray placeholder = LocalHeader(entry);
    if (!WriteAll(m_archive, placeholder.constData(), placeholder.size()))
        return false;
    entry.dataOffset = static_cast<quint32>(m_archive->pos());
    if (!CopyEntry(&entry, source, size))
        return false;
    const qint64 end = m_archive->pos();
    if (end < 0 || end > kArchiveLimit)
        return false;
    // Measured as the distance the archive moved, which holds for stored and deflated data alike.
    entry.compressedSize = static_cast<quint32>(end - entry.dataOffset);
    const QByteArray final = LocalHeader(entry);
    // The last seek returns to the end of the data; without it the next entry or the directory
    // would overwrite this one.
    if (!m_archive->seek(entry.localHeaderOffset) || !WriteAll(m_archive, final.constData(), final.size())
        || !m_archive->seek(end))
        return false;
    // Recorded only after everything succeeded, so a failed entry never reaches the directory or
    // the total.
    m_entries.append(entry);
    m_inputTotal += size;
    return true;
}

bool DocxZipWriter::CopyEntry(Entry *entry, QIODevice *source, qint64 size)
{
    const bool deflated = entry->method == 8;
    DeflateStream deflater;
    if (deflated) {
        // Negative window bits ask for raw deflate without the zlib header and trailer, which is
        // what ZIP method 8 holds. The version and structure size let zlib refuse a library that
        // does not match the header.
        if (deflateInit2_(&deflater.stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY,
                          ZLIB_VERSION, static_cast<int>(sizeof(z_stream)))
            != Z_OK)
            return false;
        deflater.started = true;
    }
    std::unique_ptr<char[]> input(new char[kChunk]);
    std::unique_ptr<unsigned char[]> output(new unsigned char[kChunk]);
    // crc runs over the source bytes and goes into the headers; storedCrc runs over the bytes
    // written, so verification can check them without inflating. For a stored entry both come out
    // equal.
    uLong crc = crc32(0L, Z_NULL, 0);
    uLong storedCrc = crc32(0L, Z_NULL, 0);
    qint64 done = 0;
    // An empty source still makes one pass, giving the empty deflate stream.
    bool first = true;
    // A source of 150000 bytes is read as 65536, 65536 and 18928 bytes (more passes if the device
    // returns less). Only the pass that reaches size finishes the deflate stream.
    while (first || done < size) {
        first = false;
        qint64 got = 0;
        if (size > 0) {
            got = source->read(input.get(), qMin<qint64>(kChunk, size - done));
            if (got <= 0)
                return false;
            done += got;
            crc = crc32(crc, reinterpret_cast<const Bytef *>(input.get()), static_cast<uInt>(got));
        }
        if (!deflated) {
            if (!WriteAll(m_archive, input.get(), got))
                return false;
            storedCrc = crc32(storedCrc, reinterpret_cast<const Bytef *>(input.get()), static_cast<uInt>(got));
            continue;
        }
        const bool last = done >= size;
        deflater.stream.next_in = reinterpret_cast<Bytef *>(input.get());
        deflater.stream.avail_in = static_cast<uInt>(got);
        // One input chunk may need several output buffers. Z_BUF_ERROR only says that a call could
        // make no progress, for example after the output had just been filled exactly, so it is
        // not treated as fatal.
        for (;;) {
            deflater.stream.next_out = output.get();
            deflater.stream.avail_out = kChunk;
            const int result = deflate(&deflater.stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return false;
            const uInt produced = kChunk - deflater.stream.avail_out;
            if (produced > 0) {
                if (!WriteAll(m_archive, reinterpret_cast<const char *>(output.get()), produced))
                    return false;
                storedCrc = crc32(storedCrc, output.get(), produced);
            }
            if (last) {
                if (result == Z_STREAM_END)
                    break;
                if (produced == 0 && deflater.stream.avail_in == 0)
                    return false;   // finishing without progress
            } else if (deflater.stream.avail_in == 0) {
                // Output that zlib still holds stays in its state and comes out with later calls,
                // at the latest with Z_FINISH.
                break;
            }
        }
    }
    // More bytes than the size said: the source changed under us.
    char probe;
    if (size > 0 && source->read(&probe, 1) > 0)
        return false;
    entry->crc32 = static_cast<quint32>(crc);
    entry->storedCrc32 = static_cast<quint32>(storedCrc);
    return true;
}

bool DocxZipWriter::Finish()
{
    if (!m_centralDirectory.isEmpty())
        return false;
    const qint64 offset = m_archive->pos();
    if (offset < 0)
        return false;
    QByteArray directory;
    // The directory follows the order of adding, and verification compares the two lists index by
    // index.
    for (const Entry &entry : qAsConst(m_entries)) {
        directory.append("PK\x01\x02", 4);
        Put16(&directory, kVersion);   // made by
        Put16(&directory, kVersion);   // needed
        Put16(&directory, 0);
        Put16(&directory, entry.method);
        Put16(&directory, 0);
        Put16(&directory, kDosDate);
        Put32(&directory, entry.crc32);
        Put32(&directory, entry.compressedSize);
        Put32(&directory, entry.uncompressedSize);
        Put16(&directory, static_cast<quint16>(entry.name.size()));
        Put16(&directory, 0);   // extra
        Put16(&directory, 0);   // comment
        Put16(&directory, 0);   // disk
        Put16(&directory, 0);   // internal attributes
        Put32(&directory, 0);   // external attributes
        Put32(&directory, entry.localHeaderOffset);
        directory.append(entry.name);
    }
    // Taken before the end record is appended, because the size field there covers the directory
    // entries alone.
    const int directorySize = directory.size();
    directory.append("PK\x05\x06", 4);
    Put16(&directory, 0);
    Put16(&directory, 0);
    Put16(&directory, static_cast<quint16>(m_entries.size()));
    Put16(&directory, static_cast<quint16>(m_entries.size()));
    Put32(&directory, static_cast<quint32>(directorySize));
    Put32(&directory, static_cast<quint32>(offset));
    Put16(&directory, 0);
    // The casts above may have cut these values, but the check comes before the write, so a cut
    // value never reaches the archive.
    if (m_entries.size() > 0xFFFF || offset + directory.size() > kArchiveLimit)
        return false;
    if (!WriteAll(m_archive, directory.constData(), directory.size()))
        return false;
    m_centralDirectory = directory;
    return true;
}

bool DocxZipWriter::VerifyDocxPackage(QIODevice *device, QByteArray *sha256) const
{
    if (m_centralDirectory.isEmpty() || !device->seek(0))
        return false;
    // The reader closes the device when it ends, so it lives as long as the check.
    QZipReader reader(device);
    const QVector<QZipReader::FileInfo> listed = reader.fileInfoList();
    if (reader.status() != QZipReader::NoError || listed.size() != m_entries.size())
        return false;
    std::unique_ptr<QCryptographicHash> hash;
    if (sha256 != nullptr)
        hash.reset(new QCryptographicHash(QCryptographicHash::Sha256));
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        const QZipReader::FileInfo &info = listed[i];
        if (info.filePath != QString::fromLatin1(entry.name) || info.size != entry.uncompressedSize
            || info.crc != entry.crc32)
            return false;
        // The ZIP reader has moved the device, so each entry's data is sought explicitly.
        if (!device->seek(entry.dataOffset))
            return false;
        // The digest is fed in file order: header, data, and the directory at the end. As entries
        // lie back to back from offset 0, this covers the whole file; the header is rebuilt from
        // the entry.
        if (hash)
            hash->addData(LocalHeader(entry));
        uLong crc = crc32(0L, Z_NULL, 0);
        qint64 left = entry.compressedSize;
        while (left > 0) {
            const qint64 got = device->read(buffer.get(), qMin<qint64>(kChunk, left));
            if (got <= 0)
                return false;
            crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer.get()), static_cast<uInt>(got));
            if (hash)
                hash->addData(buffer.get(), static_cast<int>(got));
            left -= got;
        }
        if (static_cast<quint32>(crc) != entry.storedCrc32)
            return false;
    }
    if (hash) {
        // These bytes include the end record, so the digest runs to the last byte of the archive.
        hash->addData(m_centralDirectory);
        *sha256 = hash->result();
    }
    return true;
}
