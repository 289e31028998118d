#include "workers/docweave/owned_job_directory.h"

#include "workers/docweave/job_spool.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

namespace {

QString JobTemplate(const QString &root)
{
    const QString hex = QUuid::createUuid().toString(QUuid::Id128);
    return QDir(root).filePath(QStringLiteral("zembrak-export-") + hex + QStringLiteral("-XXXXXX"));
}

} // namespace

OwnedJobDirectory::OwnedJobDirectory(const QString &spoolRoot)
    : m_root(spoolRoot), m_directory(JobTemplate(spoolRoot))
{
    if (!m_directory.isValid())
        return;
    const QString area = JobSpool::FinishedArea(m_root, true);
    if (area.isEmpty())
        return;
    // Held until the creation ends, so the directory is the one registered.
    const platform::DirectoryHandle held = platform::DirectoryHandle::Open(m_directory.path());
    if (!held.IsValid())
        return;
    const QString name = Name();
    m_token = JobSpool::JobToken(held.Status(), name);
    if (m_token.isEmpty())
        return;
    if (m_registration.Open(QDir(area).filePath(name + QStringLiteral(".job")), platform::ExclusiveFile::Mode::CreateNew)
        != 0)
        return;
    bool written = m_token.size() >= 1 && m_token.size() <= 192 && m_registration.WriteAll(m_token)
        && m_registration.Sync();
    if (written) {
        const QString marker = QDir(m_directory.path()).filePath(QStringLiteral(".vlk-word-owner"));
        written = !JobSpool::IsLinkOrUnreadable(marker);
        if (written) {
            QSaveFile file(marker);
            const QByteArray bytes = name.toLatin1();
            written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        }
    }
    if (!written) {
        m_registration.MarkDeleteOnClose();
        return;
    }
    m_ok = true;
    m_directory.setAutoRemove(false);
    JobSpool::CleanFinishedJobs(m_root);
}

OwnedJobDirectory::~OwnedJobDirectory()
{
    if (m_ok) {
        static const int kWaits[] = {0, 40, 120, 300, 700, 1200};
        bool removed = false;
        for (const int wait : kWaits) {
            if (wait > 0)
                QThread::msleep(wait);
            if (JobSpool::RemoveOwnedJob(m_root, Name(), m_token)) {
                removed = true;
                break;
            }
        }
        if (removed)
            m_registration.MarkDeleteOnClose();
    }
    m_registration.Close();   // after six failures the .job stays for a later sweep
}

QString OwnedJobDirectory::Name() const
{
    return QFileInfo(m_directory.path()).fileName();
}
