#include "library/sync/public_content_refresh.h"

#include "library/content/published_content_store.h"
#include "library/sync/content_lock_file.h"
#include "library/sync/content_snapshot.h"
#include "update/account_transport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kScope = QStringLiteral("public");
const int kLockTries = 150;
const unsigned long kLockRetryMs = 100;
const unsigned long kWaitSliceMs = 75;

bool IsSupportKey(const QString &key)
{
    return key == QLatin1String("support-config") || key == QLatin1String("support-qr")
        || key == QLatin1String("support-logo");
}

}   // namespace

PublicContentRefresh::PublicContentRefresh(const QUrl &serverUrl, const QString &publicFolder,
                                           const QString &secondaryPublicFolder)
    : m_serverUrl(serverUrl), m_publicFolder(publicFolder), m_secondaryPublicFolder(secondaryPublicFolder)
{
}

PublicContentRefresh::~PublicContentRefresh()
{
    requestInterruption();
    wait();
}

void PublicContentRefresh::run()
{
    m_snapshot = PublishedContentRegistry();
    m_snapshot.allowsBuiltIn = false;
    if (!QDir().mkpath(m_publicFolder))
        return;
    ContentLockFile lock(m_publicFolder + QStringLiteral("/refresh.lock"));
    switch (lock.TryTake()) {
    case ContentLockFile::Outcome::Taken:
        Refresh();
        return;
    case ContentLockFile::Outcome::Failed:
        return;
    case ContentLockFile::Outcome::HeldElsewhere:
        break;
    }
    // Another program refreshes the same folder: take its cache once it is done.
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (isInterruptionRequested())
            return;
        const ContentLockFile::Outcome outcome = lock.TryTake();
        if (outcome == ContentLockFile::Outcome::Taken) {
            LoadCachedPublicContent();
            return;
        }
        if (outcome == ContentLockFile::Outcome::Failed)
            return;
        msleep(kLockRetryMs);
    }
}

void PublicContentRefresh::Refresh()
{
    const TransportResult manifest = FetchPublicContent(QStringLiteral("/api/v2/content/public"));
    if (isInterruptionRequested())
        return;
    if (!manifest.errorKind.isEmpty() || manifest.status != 200) {
        if (manifest.status == 401 || manifest.status == 403)
            WithdrawPublicSelection();
        else
            LoadCachedPublicContent();
        return;
    }
    PublishedContentRegistry candidate;
    if (!ParseContentManifest(manifest.body, &candidate) || !HasOnlySupportItems(candidate)) {
        WithdrawPublicSelection();
        return;
    }
    if (!SaveContentSelection(m_publicFolder, kScope, manifest.body))
        return;
    candidate.contentDirectory = m_publicFolder;
    for (auto it = candidate.entries.constBegin(); it != candidate.entries.constEnd(); ++it) {
        if (isInterruptionRequested())
            return;
        const QJsonObject &entry = it.value();
        if (!PublishedContentRegistry::IsInEffect(entry, candidate.asOf)
            || IsStoredContentItem(m_publicFolder, entry.value(QLatin1String("sha256")).toString(), entry))
            continue;
        const TransportResult item = FetchPublicContent(entry.value(QLatin1String("url")).toString());
        if (!item.errorKind.isEmpty() || item.status != 200 || !StoreContentItem(m_publicFolder, entry, item.body))
            return;
    }
    if (VerifySupportItems(candidate))
        m_snapshot = candidate;
}

TransportResult PublicContentRefresh::FetchPublicContent(const QString &path)
{
    AccountTransport transport(m_serverUrl.toString(), path, QByteArray(), QByteArray(), true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    transport.start();
    while (!transport.wait(kWaitSliceMs)) {
        if (isInterruptionRequested())
            transport.Cancel();
    }
    return transport.Result();
}

void PublicContentRefresh::WithdrawPublicSelection()
{
    QSaveFile record(ContentSelectionPath(m_publicFolder, kScope));
    if (record.open(QIODevice::WriteOnly) && record.write("{}", 2) == 2)
        record.commit();
}

void PublicContentRefresh::LoadCachedPublicContent()
{
    QString folder = m_publicFolder;
    if (!m_secondaryPublicFolder.isEmpty() && !QFileInfo::exists(ContentSelectionPath(m_publicFolder, kScope)))
        folder = m_secondaryPublicFolder;
    PublishedContentRegistry cached;
    if (LoadContentSelection(folder, kScope, &cached) && HasOnlySupportItems(cached) && VerifySupportItems(cached))
        m_snapshot = cached;
}

bool PublicContentRefresh::HasOnlySupportItems(const PublishedContentRegistry &snapshot)
{
    for (auto it = snapshot.entries.constBegin(); it != snapshot.entries.constEnd(); ++it) {
        if (!IsSupportKey(it.key()))
            return false;
    }
    return true;
}

bool PublicContentRefresh::VerifySupportItems(const PublishedContentRegistry &snapshot)
{
    for (auto it = snapshot.entries.constBegin(); it != snapshot.entries.constEnd(); ++it) {
        if (!PublishedContentRegistry::IsInEffect(it.value(), snapshot.asOf))
            continue;
        const QString path = snapshot.contentDirectory + QLatin1Char('/')
                             + it.value().value(QLatin1String("sha256")).toString();
        const bool acceptable = it.key() == QLatin1String("support-config") ? IsJsonObjectFile(path)
                                                                             : IsAcceptableContentImage(path);
        if (!acceptable)
            return false;
    }
    return true;
}
