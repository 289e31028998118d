#include "reportcenter/wordexport/word_package_publish.h"

#include "workers/docweave/job_spool.h"

#include "platform/files/usual_file_mode.h"
#include "platform/handles/directory_handle.h"
#include "platform/handles/local_file_system.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace WordPackagePublish {
namespace {

using namespace WordExportDiagnostics;

constexpr qint64 kBuffer = 262144;
constexpr int kReadyWaitMs = 8000;
constexpr int kPartWaitMs = 1200;
constexpr int kRenameWaitMs = 1200;
constexpr int kRetrySleepMs = 40;

// Another holder keeps the file: the stand-in for a sharing violation.
bool IsHeld(int error)
{
    return error == EWOULDBLOCK || error == EAGAIN || error == EBUSY;
}

// Opens through the handle's rules, waiting out holds by others for up to
// limitMs; the first hold of the wait is logged.
int OpenWithWait(const QString &path, platform::ExclusiveFile::Mode mode, QIODevice::OpenMode qtMode,
                 platform::ExclusiveFile *handle, QFile *file, const Check &continueCheck, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    bool logged = false;
    for (;;) {
        if (!continueCheck())
            return Cancelled;
        const int error = handle->Open(path, mode);
        if (error == 0)
            return file->open(handle->Descriptor(), qtMode, QFileDevice::DontCloseHandle) ? Ok : Storage;
        if (!IsHeld(error))
            return Storage;
        if (timer.elapsed() >= limitMs)
            return Win32Sharing32;
        if (!logged) {
            LogStage(WordExportDiagnostics::Publish, timer.elapsed(), Win32Sharing32);
            logged = true;
        }
        QThread::msleep(kRetrySleepMs);
    }
}

qint64 DescriptorSize(int fd)
{
    const off_t end = ::lseek(fd, 0, SEEK_END);
    return end < 0 ? -1 : static_cast<qint64>(end);
}

} // namespace

int OpenReadyPackage(const QString &path, platform::ExclusiveFile *handle, QFile *file, const Check &continueCheck)
{
    return OpenWithWait(path, platform::ExclusiveFile::Mode::ReadShared, QIODevice::ReadOnly, handle, file,
                        continueCheck, kReadyWaitMs);
}

int CreatePartFile(const QString &path, platform::ExclusiveFile *handle, QFile *file, const Check &continueCheck)
{
    return OpenWithWait(path, platform::ExclusiveFile::Mode::CreateNew, QIODevice::ReadWrite, handle, file,
                        continueCheck, kPartWaitMs);
}

int WritePublishRecovery(const QString &jobDirectory, const QString &stagingDirectory,
                         const platform::ExclusiveFile &part)
{
    if (!part.IsOpen())
        return 2;
    const platform::DirectoryHandle staging = platform::DirectoryHandle::Open(stagingDirectory);
    bool directoryUnsupported = false;
    bool partUnsupported = false;
    const QString directoryId = staging.IsValid()
        ? JobSpool::FileIdentityString(staging.Status(), true, &directoryUnsupported)
        : QString();
    const QString partId = JobSpool::FileIdentityString(part.Status(), false, &partUnsupported);
    if (directoryId.isEmpty() || partId.isEmpty())
        return (directoryId.isEmpty() && !directoryUnsupported) || (partId.isEmpty() && !partUnsupported) ? 2 : 1;
    const QJsonObject record{{QStringLiteral("directory"), QFileInfo(stagingDirectory).absoluteFilePath()},
                             {QStringLiteral("directory_id"), directoryId},
                             {QStringLiteral("part_id"), partId}};
    const QByteArray bytes = QJsonDocument(record).toJson(QJsonDocument::Compact);
    QSaveFile file(QDir(jobDirectory).filePath(QStringLiteral(".publish-recovery")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return 2;
    return 0;
}

int RenameWithRetry(const Check &check, const std::function<int()> &rename, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    bool logged = false;
    for (;;) {
        if (!check())
            return Cancelled;
        const int error = rename();
        if (error == 0)
            return Ok;
        if (!IsHeld(error))
            return Storage;
        if (timer.elapsed() >= limitMs)
            return Win32Sharing32;
        if (!logged) {
            LogStage(WordExportDiagnostics::Publish, timer.elapsed(), Win32Sharing32);
            logged = true;
        }
        QThread::msleep(kRetrySleepMs);
    }
}

int Commit(QFile *part, const platform::ExclusiveFile &partHandle, const QString &stagingDirectory,
           const QString &destination, const WordPackageProof &proof, const Check &continueCheck,
           const Check &publishCheck)
{
    const int fd = partHandle.Descriptor();
    if (!part->flush() || fd < 0 || ::fsync(fd) != 0 || !part->seek(0))
        return Storage;
    if (proof.size <= 0 || proof.sha256.size() != 32 || DescriptorSize(fd) != proof.size)
        return InvalidPackage;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return Storage;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(static_cast<int>(kBuffer), Qt::Uninitialized);
    qint64 position = 0;
    while (position < proof.size) {
        if (!continueCheck())
            return Cancelled;
        ssize_t n;
        do {
            n = ::read(fd, buffer.data(), static_cast<size_t>(qMin(kBuffer, proof.size - position)));
        } while (n < 0 && errno == EINTR);
        if (n <= 0)
            return Storage;
        hash.addData(buffer.constData(), static_cast<int>(n));
        position += n;
    }
    if (::lseek(fd, 0, SEEK_CUR) != proof.size || DescriptorSize(fd) != proof.size || hash.result() != proof.sha256)
        return InvalidPackage;

    const platform::DirectoryHandle staging = platform::DirectoryHandle::Open(stagingDirectory);
    if (!staging.IsValid())
        return Storage;
    const platform::EntryStatus ours = partHandle.Status();
    const int renamed = RenameWithRetry([&] { return continueCheck() && publishCheck(); },
                                        [&] {
                                            return platform::RenameNoReplace(staging.Descriptor(),
                                                                             QStringLiteral("report.part"),
                                                                             destination);
                                        },
                                        kRenameWaitMs);
    if (renamed != Ok)
        return renamed;
    // The name moved is the file we verified only while nobody replaced
    // report.part in between; the staging folder is ours alone (0700).
    if (!platform::StatPath(destination).SameObject(ours))
        return Storage;
    const platform::DirectoryHandle parent = platform::DirectoryHandle::Open(QFileInfo(destination).absolutePath());
    if (parent.IsValid())
        ::fsync(parent.Descriptor());
    return Ok;
}

bool Publish(const QString &jobDirectory, const QString &destination, const WordPackageProof &proof,
             const Check &continueCheck, const Check &publishCheck, bool *retry, ExportStageClock *clock)
{
    const QString ready = QDir(jobDirectory).filePath(QStringLiteral("ready.docx"));
    QTemporaryDir staging(QDir(QFileInfo(destination).absolutePath())
                              .filePath(JobSpool::PublishDirectoryPrefix(jobDirectory) + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
        return clock->Fail(Storage);

    platform::ExclusiveFile readyHandle;
    QFile readyFile;
    const int opened = OpenReadyPackage(ready, &readyHandle, &readyFile, continueCheck);
    if (opened != Ok) {
        if (retry != nullptr && (opened == Win32Sharing32 || opened == Win32Lock33)) {
            if (!continueCheck() || !publishCheck())
                return clock->Fail(Cancelled);
            *retry = true;
        }
        return clock->Fail(opened);
    }
    if (proof.size <= 0 || DescriptorSize(readyHandle.Descriptor()) != proof.size)
        return clock->Fail(InvalidPackage);
    if (::lseek(readyHandle.Descriptor(), 0, SEEK_SET) != 0)
        return clock->Fail(Storage);

    platform::ExclusiveFile partHandle;
    QFile partFile;
    const int created = CreatePartFile(QDir(staging.path()).filePath(QStringLiteral("report.part")), &partHandle,
                                       &partFile, continueCheck);
    if (created != Ok)
        return clock->Fail(created);
    // Created owner-only; inside the owner-only staging folder nobody sees
    // it before the rename makes it the user's document.
    platform::GiveUsualFileMode(partHandle.Descriptor());
    const int recorded = WritePublishRecovery(jobDirectory, staging.path(), partHandle);
    if (recorded == 2)
        return clock->Fail(Storage);
    if (recorded == 0)
        staging.setAutoRemove(false);   // the job's removal settles it by the record

    QByteArray buffer(static_cast<int>(kBuffer), Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < proof.size) {
        if (!continueCheck())
            return clock->Fail(Cancelled);
        const qint64 n = readyFile.read(buffer.data(), qMin(kBuffer, proof.size - copied));
        if (n <= 0 || partFile.write(buffer.constData(), n) != n)
            return clock->Fail(Storage);
        copied += n;
    }
    if (!partFile.flush())
        return clock->Fail(Storage);
    if (DescriptorSize(readyHandle.Descriptor()) != proof.size || copied != proof.size
        || ::lseek(partHandle.Descriptor(), 0, SEEK_CUR) != proof.size)
        return clock->Fail(InvalidPackage);

    const int committed = Commit(&partFile, partHandle, staging.path(), destination, proof, continueCheck,
                                 publishCheck);
    if (committed != Ok)
        return clock->Fail(committed);
    clock->Finish();
    return true;
}

} // namespace WordPackagePublish
