#include "payslips/service/server_accounts_directory.h"

#include "platform/files/local_app_data.h"

#include <QCryptographicHash>
#include <QUrl>

QString ServerAccountsDirectory(const QString &serverAddress)
{
    const QString base = QString::fromStdString(platform::LocalAppDataFolder());
    if (base.isEmpty())
        return QString();
    const QByteArray encoded = QUrl(serverAddress).toEncoded(QUrl::FullyEncoded);
    const QByteArray digest = QCryptographicHash::hash(encoded, QCryptographicHash::Sha256).toHex();
    return base + QStringLiteral("/ZembrakVavorari/accounts/") + QString::fromLatin1(digest);
}
