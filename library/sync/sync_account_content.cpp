#include "library/sync/sync_account_content.h"

#include "library/content/published_content_store.h"
#include "library/sync/content_lock_file.h"
#include "library/sync/content_snapshot.h"
#include "update/account/account_client.h"
#include "update/account_session.h"
#include "update/account_transport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <memory>

namespace {

const qint64 kSnapshotLimit = 134217728;
const int kLockWaitMs = 30000;
const int kLockRetryMs = 100;

const char kSuffix[] = " 暂无可用资料，仅限制依赖这些资料的操作。请下次联网登录时重试。";

QString Text(const char *text)
{
    return QString::fromUtf8(text);
}

void Pause(int milliseconds)
{
    QEventLoop loop;
    // Precise: a coarse timer may end a ten-second wait half a second early.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The transports are made per request from the session's current values, so
// a token that went with a sign-out is never sent.
AccountSession TransportSession(const AccountClient &session)
{
    AccountSession values;
    values.accountId = session.AccountId();
    values.bearerToken = QString::fromLatin1(session.BearerToken());
    values.serverBaseUrl = session.ServerUrl().toString();
    return values;
}

std::unique_ptr<QProgressDialog> MakeProgressDialog()
{
    auto dialog = std::make_unique<QProgressDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint
                                                                 | Qt::CustomizeWindowHint);
    dialog->setObjectName(QStringLiteral("contentUpgradeProgress"));
    dialog->setWindowTitle(Text("正在升级"));
    dialog->setLabelText(Text("正在升级，请稍候…"));
    dialog->setCancelButton(nullptr);
    dialog->setRange(0, 0);
    dialog->setMinimumDuration(0);
    dialog->setMinimumWidth(360);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

qint64 Bytes(const QJsonObject &entry)
{
    const QJsonValue value = entry.value(QLatin1String("bytes"));
    const double number = value.toDouble();
    return value.isDouble() && number == double(qint64(number)) ? qint64(number) : 0;
}

enum class ItemOutcome { Ready, LockUnavailable, DownloadFailed };

class AccountSync
{
public:
    AccountSync(const AccountClient &session, const QString &accountFolder, const QString &secondaryFolder)
        : m_session(session), m_accountFolder(accountFolder), m_secondaryFolder(secondaryFolder),
          m_scope(AccountContentScope(session))
    {
    }

    // The failure text, empty on success.
    QString Run(bool *installed);

private:
    QString FromCache(bool *installed);
    ItemOutcome BringItem(const QJsonObject &entry);
    bool TakeLock(ContentLockFile *lock, const QString &sha256, const QJsonObject &entry, bool *storedMeanwhile);
    bool CopyFromSecondary(const QString &sha256, const QJsonObject &entry);

    const AccountClient &m_session;
    const QString m_accountFolder;
    const QString m_secondaryFolder;
    const QString m_scope;
    std::unique_ptr<QProgressDialog> m_progress;
};

QString AccountSync::Run(bool *installed)
{
    *installed = false;
    if (m_session.BearerToken().isEmpty() || m_session.AccountId().isEmpty())
        return Text("尚未完成联网登录验证。");
    TransportResult manifest;
    if (!FetchContent(m_session, QStringLiteral("/api/v2/content/manifest"), &manifest)) {
        if (manifest.status == 401 || manifest.status == 403 || m_session.HasEnded())
            return Text("资料同步失败。");
        return FromCache(installed);
    }
    PublishedContentRegistry snapshot;
    if (!ParseContentManifest(manifest.body, &snapshot))
        return Text("后台资料清单无效。");
    snapshot.contentDirectory = m_accountFolder;
    if (!SaveContentSelection(m_accountFolder, m_scope, manifest.body))
        return Text("无法保存资料版本，请检查本机磁盘空间。");

    qint64 total = 0;
    for (auto it = snapshot.entries.constBegin(); it != snapshot.entries.constEnd(); ++it) {
        if (!PublishedContentRegistry::IsInEffect(it.value(), snapshot.asOf))
            continue;
        total += Bytes(it.value());
        if (total > kSnapshotLimit)
            return Text("资料总量超过限制。");
        switch (BringItem(it.value())) {
        case ItemOutcome::Ready:
            break;
        case ItemOutcome::LockUnavailable:
            return Text("资料同步暂不可用。");
        case ItemOutcome::DownloadFailed:
            return Text("资料下载或校验失败：%1。").arg(it.value().value(QLatin1String("title")).toString());
        }
    }
    m_progress.reset();
    if (!ValidateContentSnapshot(snapshot))
        return Text("发布资料与此客户端格式不兼容。");
    InstallPublishedContent(snapshot);
    *installed = true;
    return QString();
}

QString AccountSync::FromCache(bool *installed)
{
    QString folder = m_accountFolder;
    if (!QFileInfo::exists(ContentSelectionPath(m_accountFolder, m_scope)) && !m_secondaryFolder.isEmpty())
        folder = m_secondaryFolder;
    PublishedContentRegistry cached;
    if (!LoadContentSelection(folder, m_scope, &cached) || !ValidateContentSnapshot(cached))
        return Text("资料同步失败。");
    cached.notice = Text("资料同步暂不可用，正在使用已校验缓存，版本 %1；本次登录内保持不变。")
                        .arg(PublishedContentStamp(cached).left(12));
    InstallPublishedContent(cached);
    *installed = true;
    return QString();
}

ItemOutcome AccountSync::BringItem(const QJsonObject &entry)
{
    const QString sha256 = entry.value(QLatin1String("sha256")).toString();
    if (IsStoredContentItem(m_accountFolder, sha256, entry))
        return ItemOutcome::Ready;
    ContentLockFile lock(m_accountFolder + QLatin1Char('/') + sha256 + QStringLiteral(".lock"));
    bool storedMeanwhile = false;
    if (!TakeLock(&lock, sha256, entry, &storedMeanwhile))
        return ItemOutcome::LockUnavailable;
    if (storedMeanwhile || CopyFromSecondary(sha256, entry))
        return ItemOutcome::Ready;
    if (!m_progress) {
        m_progress = MakeProgressDialog();
        m_progress->show();
    }
    TransportResult item;
    if (!FetchContent(m_session, entry.value(QLatin1String("url")).toString(), &item)
        || !StoreContentItem(m_accountFolder, entry, item.body))
        return ItemOutcome::DownloadFailed;
    return ItemOutcome::Ready;
}

bool AccountSync::TakeLock(ContentLockFile *lock, const QString &sha256, const QJsonObject &entry,
                           bool *storedMeanwhile)
{
    QElapsedTimer waited;
    waited.start();
    while (true) {
        const ContentLockFile::Outcome outcome = lock->TryTake();
        if (outcome == ContentLockFile::Outcome::Taken)
            break;
        if (outcome != ContentLockFile::Outcome::HeldElsewhere || waited.elapsed() >= kLockWaitMs
            || m_session.HasEnded())
            return false;
        Pause(kLockRetryMs);
    }
    *storedMeanwhile = IsStoredContentItem(m_accountFolder, sha256, entry);
    return true;
}

bool AccountSync::CopyFromSecondary(const QString &sha256, const QJsonObject &entry)
{
    if (m_secondaryFolder.isEmpty() || m_secondaryFolder == m_accountFolder
        || !IsStoredContentItem(m_secondaryFolder, sha256, entry))
        return false;
    QFile file(m_secondaryFolder + QLatin1Char('/') + sha256);
    return file.open(QIODevice::ReadOnly) && StoreContentItem(m_accountFolder, entry, file.readAll());
}

}   // namespace

QString AccountContentScope(const AccountClient &session)
{
    return session.ServerUrl().toString() + QLatin1Char('|') + session.AccountId();
}

bool FetchContent(const AccountClient &session, const QString &path, TransportResult *result)
{
    *result = TransportResult();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::unique_ptr<AccountTransport> transport(
            CreateContentTransport(TransportSession(session), path, nullptr));
        if (!transport)
            return false;
        QEventLoop loop;
        QObject::connect(transport.get(), &QThread::finished, &loop, &QEventLoop::quit);
        transport->start();
        if (!transport->isFinished())
            loop.exec();
        transport->wait();
        *result = transport->Result();
        if (result->status != 429)
            return result->status == 200 && result->errorKind.isEmpty() && !session.HasEnded();
        if (attempt == 3 || session.HasEnded())
            return false;
        Pause(qBound(1, result->retryAfterSeconds, 10) * 1000);
    }
    return false;
}

bool SyncAccountContent(const AccountClient &session, const QString &accountFolder, QString *error,
                        const QString &secondaryFolder)
{
    if (error)
        error->clear();
    bool installed = false;
    QString failure;
    {
        AccountSync sync(session, accountFolder, secondaryFolder);
        failure = sync.Run(&installed);
    }   // the progress dialog, if made, goes here
    if (installed)
        return true;
    PublishedContentRegistry restricted;
    restricted.allowsBuiltIn = false;
    restricted.notice = failure + Text(kSuffix);
    InstallPublishedContent(restricted);
    if (error)
        *error = restricted.notice;
    return false;
}
