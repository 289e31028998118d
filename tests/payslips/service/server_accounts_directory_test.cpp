#include "payslips/service/server_accounts_directory.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

class ServerAccountsDirectoryTest : public QObject
{
    Q_OBJECT
private slots:
    void NamedByTheEncodedAddress();
};

void ServerAccountsDirectoryTest::NamedByTheEncodedAddress()
{
    QTemporaryDir local;
    qputenv("LOCALAPPDATA", local.path().toLocal8Bit());
    const QString folder = ServerAccountsDirectory(QStringLiteral("https://server.zembrak.invalid"));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash("https://server.zembrak.invalid", QCryptographicHash::Sha256).toHex());
    QCOMPARE(folder, local.path() + QStringLiteral("/ZembrakVavorari/accounts/") + digest);
    // The fully encoded form decides: a space and its percent form name one folder.
    QCOMPARE(ServerAccountsDirectory(QStringLiteral("https://h.invalid/a b")),
             ServerAccountsDirectory(QStringLiteral("https://h.invalid/a%20b")));
    QVERIFY(ServerAccountsDirectory(QStringLiteral("https://a.invalid"))
            != ServerAccountsDirectory(QStringLiteral("https://b.invalid")));
    // A trailing slash is another address, so another folder.
    QVERIFY(ServerAccountsDirectory(QStringLiteral("https://a.invalid"))
            != ServerAccountsDirectory(QStringLiteral("https://a.invalid/")));
}

QTEST_GUILESS_MAIN(ServerAccountsDirectoryTest)
#include "server_accounts_directory_test.moc"
