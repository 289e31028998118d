#include "smarttax/payroll/xlsx_package.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace smarttax {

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

}   // namespace smarttax
