#include "reportcenter/integrated/staged_detail_files.h"

#include "platform/files/no_replace_rename.h"
#include "platform/files/usual_file_mode.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

constexpr qint64 kChunk = 262144;

bool HashWhole(QFile *file, QByteArray *digest)
{
    if (!file->seek(0))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray chunk;
    while (!(chunk = file->read(kChunk)).isEmpty())
        hash.addData(chunk);
    if (file->error() != QFileDevice::NoError)
        return false;
    *digest = hash.result().toHex();
    return true;
}

}   // namespace

StagedDetailFiles::~StagedDetailFiles()
{
    for (const QString &path : qAsConst(m_files))
        QFile::remove(path);
}

void StagedDetailFiles::Release()
{
    m_files.clear();
}

bool StagedDetailFiles::CopyOne(const InvoiceDetailFile &detail, const QString &folder,
                                const std::function<bool()> &keepGoing)
{
    static const QRegularExpression name(QStringLiteral("^发票明细_[0-9a-f]{16}_[1-9][0-9]*\\.xlsx$"));
    if (!name.match(detail.fileName).hasMatch() || detail.rows < 1 || detail.sha256.size() != 64 || !keepGoing())
        return false;
    const QFileInfo destination(QDir(folder).filePath(detail.fileName));
    if (destination.exists() || destination.isSymLink())
        return false;
    if (QFileInfo(detail.stagedPath).isSymLink())
        return false;
    QFile source(detail.stagedPath);
    if (!source.open(QIODevice::ReadOnly) || source.size() <= 0)
        return false;

    QTemporaryFile copy(QDir(folder).filePath(QStringLiteral(".invoice-XXXXXX")));
    if (!copy.open())
        return false;
    platform::GiveUsualFileMode(copy.handle());   // kept beside the report, readable as it is
    // From here on the list owns the copy, so a failure below removes it.
    copy.setAutoRemove(false);
    m_files << copy.fileName();
    m_finalNames << destination.filePath();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        if (!keepGoing())
            return false;
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
        if (copy.write(chunk) != chunk.size())
            return false;
    }
    const QByteArray expected = detail.sha256.toLatin1();
    if (!copy.flush() || source.error() != QFileDevice::NoError || copy.size() != source.size()
        || hash.result().toHex() != expected)
        return false;
    QByteArray again;
    if (!HashWhole(&copy, &again) || again != expected)
        return false;
    copy.close();
    return copy.error() == QFileDevice::NoError;
}

bool StagedDetailFiles::Publish(const QVector<InvoiceDetailFile> &details, const QString &target,
                                const std::function<bool()> &keepGoing)
{
    if (m_done)
        return keepGoing();
    const QString folder = QFileInfo(target).absolutePath();
    // A failed call takes back what it made, so that a later call starts
    // from a clean folder.
    const int first = m_files.size();
    const auto failed = [&] {
        while (m_files.size() > first) {
            QFile::remove(m_files.takeLast());
            m_finalNames.removeLast();
        }
        return false;
    };
    for (const InvoiceDetailFile &detail : details)
        if (!CopyOne(detail, folder, keepGoing))
            return failed();
    for (int i = first; i < m_files.size(); ++i) {
        if (!keepGoing()
            || platform::RenameNoReplace(QFile::encodeName(m_files.at(i)).toStdString(),
                                         QFile::encodeName(m_finalNames.at(i)).toStdString())
                   != 0)
            return failed();
        m_files[i] = m_finalNames.at(i);
    }
    m_done = true;
    return keepGoing();
}

bool PublishInvoiceDetails(StagedDetailFiles *staged, const QVector<InvoiceDetailFile> &details,
                           const QString &target, const std::function<bool()> &keepGoing,
                           const std::function<bool()> &sourcesUnchanged)
{
    if (!keepGoing() || !sourcesUnchanged())
        return false;
    if (!staged->Publish(details, target, keepGoing))
        return false;
    if (!details.isEmpty() && !sourcesUnchanged())
        return false;
    return keepGoing();
}
