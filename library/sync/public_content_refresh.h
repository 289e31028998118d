#pragma once

#include "library/content/published_content_registry.h"
#include "platform/connection/transport_result.h"

#include <QString>
#include <QThread>
#include <QUrl>

// Brings the public scope of published content (the support configuration,
// QR code and logo) into the public store folder on a thread of its own and
// leaves the resulting snapshot in Snapshot(). Without the server it offers
// the verified public cache; a refusal by the server or a manifest this
// client does not accept withdraws the stored public selection. It never
// touches the process-wide registry; the desktop installs the snapshot.
class PublicContentRefresh : public QThread
{
    Q_OBJECT
public:
    PublicContentRefresh(const QUrl &serverUrl, const QString &publicFolder, const QString &secondaryPublicFolder);
    // Interrupts a run in progress and waits for it.
    ~PublicContentRefresh() override;

    // The result of the last run; read once the thread has finished.
    const PublishedContentRegistry &Snapshot() const { return m_snapshot; }

    static bool HasOnlySupportItems(const PublishedContentRegistry &snapshot);
    static bool VerifySupportItems(const PublishedContentRegistry &snapshot);

protected:
    void run() override;

private:
    void Refresh();
    TransportResult FetchPublicContent(const QString &path);
    void LoadCachedPublicContent();
    void WithdrawPublicSelection();

    PublishedContentRegistry m_snapshot;
    const QUrl m_serverUrl;
    const QString m_publicFolder;
    const QString m_secondaryPublicFolder;
};
