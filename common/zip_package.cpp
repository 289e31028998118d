#include "common/zip_package.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace {

struct SourceFree {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

bool ReadWholeSource(zip_source_t *source, QByteArray *out)
{
    if (zip_source_open(source) < 0)
        return false;
    bool ok = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? zip_source_tell(source) : -1;
    ok = ok && size >= 0 && size < (zip_int64_t(1) << 30) && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (ok) {
        out->resize(int(size));
        ok = zip_source_read(source, out->data(), zip_uint64_t(size)) == size;
    }
    zip_source_close(source);
    return ok;
}

}   // namespace

bool BuildZipPackage(const QMap<QString, QByteArray> &parts, QByteArray *package)
{
    package->clear();
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        zip_error_fini(&error);
        return false;
    }
    zip_t *archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive)
        return false;
    // The archive frees its source on close; keep it for reading back.
    zip_source_keep(buffer.get());

    bool ok = true;
    for (auto it = parts.constBegin(); ok && it != parts.constEnd(); ++it) {
        // The bytes stay alive in parts until zip_close has read them.
        zip_source_t *entry = zip_source_buffer(archive, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        const zip_int64_t index =
            entry ? zip_file_add(archive, it.key().toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(entry);
            ok = false;
        } else if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) < 0) {
            ok = false;
        }
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        return false;
    }
    QByteArray bytes;
    if (!ReadWholeSource(buffer.get(), &bytes))
        return false;
    *package = bytes;
    return true;
}

namespace {

bool IsRegularFileEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) < 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;   // no file type recorded
    const zip_uint32_t type = (attributes >> 16) & 0170000;
    return type == 0 || type == 0100000;
}

struct ArchiveClose {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

struct FileClose {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

}   // namespace

ZipReadResult ReadZipPackage(const QByteArray &bytes, qint64 entryLimit, qint64 totalLimit,
                             QMap<QString, QByteArray> *parts)
{
    parts->clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!opened) {
        zip_source_free(source);
        return ZipReadResult::Unreadable;
    }
    std::unique_ptr<zip_t, ArchiveClose> archive(opened);

    QMap<QString, QByteArray> read;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE))
            return ZipReadResult::Unreadable;
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if (!IsRegularFileEntry(archive.get(), zip_uint64_t(index)) || stat.size > zip_uint64_t(entryLimit)
            || read.contains(name))
            return ZipReadResult::Structure;
        total += qint64(stat.size);
        if (total > totalLimit)
            return ZipReadResult::Structure;
        std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
        if (!file)
            return ZipReadResult::Corrupt;
        // One byte more than recorded shows an entry longer than its size.
        QByteArray data(int(stat.size) + 1, Qt::Uninitialized);
        qint64 length = 0;
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), data.data() + length, zip_uint64_t(data.size() - length));
            if (got < 0)
                return ZipReadResult::Corrupt;
            if (got == 0)
                break;
            length += got;
            if (length == data.size())
                break;
        }
        if (length != qint64(stat.size))
            return ZipReadResult::Corrupt;
        data.truncate(int(length));
        read.insert(name, data);
    }
    *parts = read;
    return ZipReadResult::Ok;
}
