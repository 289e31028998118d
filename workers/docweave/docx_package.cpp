/*
 * Writes the package to a temporary archive, checks it by reading it back, and only then copies it
 * to the destination. BuildDocxPackage leaves the archive rewound and reports its size, which is
 * the state SaveDocxCopy insists on, so WriteDocxFile runs them in that order. Each step stops at
 * the first failure with a message in error.
 */
#include "workers/docweave/docx_package.h"

#include "workers/docweave/document_xml_writer.h"
#include "workers/docweave/docx_write_context.h"
#include "workers/docweave/docx_zip_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr qint64 kCopyChunk = 65536;

} // namespace

bool BuildDocxPackage(const QJsonObject &snapshot, QFile *archive, const QString &bodyFolder, qint64 *size,
                      QString *error, QByteArray *sha256, WordPartsFile *imageParts)
{
    error->clear();
    // Accepts an archive that is already open, as WriteDocxFile passes it, or opens a closed one.
    if (!archive->isOpen() && !archive->open(QIODevice::ReadWrite)) {
        *error = QStringLiteral("无法创建Word输出。");
        return false;
    }
    DocxZipWriter writer(archive);
    DocxWriteContext context(writer, imageParts);
    context.documentFile.setFileTemplate(QDir(bodyFolder).filePath(QStringLiteral(".word-xml-XXXXXX")));
    if (!WriteDocumentXml(&context, snapshot, error))
        return false;
    *size = archive->pos();
    // The flush must precede the check, because the second handle opened below can't see bytes
    // still buffered in this one.
    bool verified = *size > 0 && archive->flush();
    if (verified) {
        QFile reader(archive->fileName());
        verified = reader.open(QIODevice::ReadOnly) && reader.size() == *size
            && writer.VerifyDocxPackage(&reader, sha256);
    }
    // The rewind is part of the result: SaveDocxCopy refuses an archive whose position isn't 0.
    if (!verified || !archive->seek(0)) {
        *error = QStringLiteral("Word文件校验失败。");
        return false;
    }
    return true;
}

bool SaveDocxCopy(QIODevice *archive, qint64 size, const QString &destination, QString *error)
{
    if (size <= 0 || archive->pos() != 0 || archive->size() != size) {
        *error = QStringLiteral("Word文件长度校验失败。");
        return false;
    }
    QSaveFile target(destination);
    if (!target.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("无法保存Word文件。");
        return false;
    }
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    qint64 copied = 0;
    // Reads are capped at the bytes still due. A size of 150000 is copied as 65536, 65536 and
    // 18928.
    while (copied < size) {
        const qint64 got = archive->read(buffer.get(), qMin(kCopyChunk, size - copied));
        // An early end of the archive counts as failure, and so does a partial write.
        if (got <= 0 || target.write(buffer.get(), got) != got) {
            target.cancelWriting();
            *error = QStringLiteral("Word文件写入失败。");
            return false;
        }
        copied += got;
    }
    // Catches an archive whose length changed during the copy, before anything replaces the
    // destination.
    if (archive->pos() != size || archive->size() != size || !archive->atEnd() || target.pos() != size) {
        target.cancelWriting();
        *error = QStringLiteral("Word文件长度校验失败。");
        return false;
    }
    // Until this commit succeeds, the destination keeps its old content.
    if (!target.commit()) {
        *error = QStringLiteral("Word文件保存失败。");
        return false;
    }
    return true;
}

bool WriteDocxFile(const QJsonObject &snapshot, const QString &destination, QString *error, WordPackageProof *proof,
                   WordPartsFile *imageParts)
{
    // Cleared first, so that a failed call can't leave the proof of an earlier package behind.
    if (proof != nullptr)
        proof->Reset();
    const QString folder = QFileInfo(destination).absolutePath();
    QTemporaryFile archive(QDir(folder).filePath(QStringLiteral(".word-zip-XXXXXX")));
    if (!archive.open()) {
        *error = QStringLiteral("无法创建Word输出。");
        return false;
    }
    qint64 size = 0;
    QByteArray digest;
    if (!BuildDocxPackage(snapshot, &archive, folder, &size, error, &digest, imageParts))
        return false;
    if (!SaveDocxCopy(&archive, size, destination, error))
        return false;
    if (proof != nullptr) {
        proof->size = size;
        proof->sha256 = digest;
    }
    return true;
}
