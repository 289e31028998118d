#include "library/content/published_content_registry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Change { None, Size, Digest, NotYet, Expired, Missing };

} // namespace

Q_DECLARE_METATYPE(Change)

class PublishedContentRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { PublishedContentRegistry::Instance() = PublishedContentRegistry(); }
    void Listed_data();
    void Listed();
    void UnlistedFollowsTheFallbackFlag();
    void ReadObject_data();
    void ReadObject();
    void Governs();
};

void PublishedContentRegistryTest::Listed_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("verified");
    QTest::newRow("intact") << Change::None << true;
    QTest::newRow("other size") << Change::Size << false;
    QTest::newRow("other digest") << Change::Digest << false;
    QTest::newRow("not yet in effect") << Change::NotYet << false;
    QTest::newRow("expired") << Change::Expired << false;
    QTest::newRow("copy missing") << Change::Missing << false;
}

void PublishedContentRegistryTest::Listed()
{
    QFETCH(Change, change);
    QFETCH(bool, verified);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("item.gif"));
    const QByteArray bytes("GIF89a published");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    PublishedContentItem item;
    item.localPath = path;
    item.size = bytes.size();
    item.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    const QDate today = QDate::currentDate();
    switch (change) {
    case Change::None: break;
    case Change::Size: item.size += 1; break;
    case Change::Digest: item.sha256[0] = item.sha256[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0'); break;
    case Change::NotYet: item.effectiveFrom = today.addDays(1); break;
    case Change::Expired: item.effectiveUntil = today.addDays(-1); break;
    case Change::Missing: QFile::remove(path); break;
    }
    PublishedContentRegistry::Instance().entries.insert(QStringLiteral("key"), item);
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("key"), QStringLiteral("/fallback")),
             verified ? path : QString());
}

void PublishedContentRegistryTest::UnlistedFollowsTheFallbackFlag()
{
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("other"), QStringLiteral("/fallback")),
             QStringLiteral("/fallback"));
    PublishedContentRegistry::Instance().localFallback = false;
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("other"), QStringLiteral("/fallback")),
             QString());
}

void PublishedContentRegistryTest::ReadObject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("members");
    QTest::newRow("object") << QByteArray(R"({"entries": [1, 2], "note": "n"})") << 2;
    QTest::newRow("array") << QByteArray("[1, 2]") << 0;
    QTest::newRow("not JSON") << QByteArray("{\"entries\":") << 0;
}

void PublishedContentRegistryTest::ReadObject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, members);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rates.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    PublishedContentItem item;
    item.localPath = path;
    item.size = bytes.size();
    item.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    PublishedContentRegistry::Instance().entries.insert(QStringLiteral("rates"), item);
    QCOMPARE(PublishedContentRegistry::ReadObject(QStringLiteral("rates")).size(), members);
    // Unlisted: no file to read, whatever the fallback flag says.
    QVERIFY(PublishedContentRegistry::ReadObject(QStringLiteral("other")).isEmpty());
    // A copy that no longer matches its digest is not read.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(" ");
    file.close();
    QVERIFY(PublishedContentRegistry::ReadObject(QStringLiteral("rates")).isEmpty());
}

void PublishedContentRegistryTest::Governs()
{
    PublishedContentRegistry::Instance().entries.insert(QStringLiteral("listed"), PublishedContentItem());
    QVERIFY(PublishedContentRegistry::Governs(QStringLiteral("listed")));
    QVERIFY(!PublishedContentRegistry::Governs(QStringLiteral("other")));
    // Waiting for content: every key is governed, so nothing built in is used.
    PublishedContentRegistry::Instance().localFallback = false;
    QVERIFY(PublishedContentRegistry::Governs(QStringLiteral("other")));
}

QTEST_GUILESS_MAIN(PublishedContentRegistryTest)
#include "published_content_registry_test.moc"
