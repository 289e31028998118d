#include "platform/connection/server_connection_cache.h"

#include <QtTest>

// The cache is process-wide, so the functions run in this order and each
// uses hosts of its own.
class ServerConnectionCacheTest : public QObject
{
    Q_OBJECT
private slots:
    void SameKeyShares();
    void DefaultPortsAndModes();
    void LoopbackWithoutProxy();
    void PlainHttpOnlyToLoopback_data();
    void PlainHttpOnlyToLoopback();
    void InvalidAddressGivesNothing();
    void ThirteenthEvictsSmallestKey();
};

void ServerConnectionCacheTest::SameKeyShares()
{
    const auto a = AcquireWinHttpConnection(QUrl(QStringLiteral("https://a.example.invalid")),
                                            QStringLiteral("agent"), false);
    const auto b = AcquireWinHttpConnection(QUrl(QStringLiteral("https://a.example.invalid:443/x")),
                                            QStringLiteral("agent"), false);
    QVERIFY(a);
    QCOMPARE(a.get(), b.get());
    QCOMPARE(a->port, 443);
}

void ServerConnectionCacheTest::DefaultPortsAndModes()
{
    const QUrl https(QStringLiteral("https://b.example.invalid"));
    const QUrl http(QStringLiteral("http://b.example.invalid"));
    const auto secure = AcquireWinHttpConnection(https, QStringLiteral("agent"), false);
    const auto plain = AcquireWinHttpConnection(http, QStringLiteral("agent"), false);
    const auto async = AcquireWinHttpConnection(https, QStringLiteral("agent"), true);
    QCOMPARE(plain->port, 80);
    QVERIFY(secure != plain);
    QVERIFY(secure != async);
    QCOMPARE(WinHttpConnectionKey(https, QStringLiteral("agent"), true),
             QStringLiteral("https|b.example.invalid|443|agent|async"));
}

void ServerConnectionCacheTest::LoopbackWithoutProxy()
{
    QVERIFY(AcquireWinHttpConnection(QUrl(QStringLiteral("https://localhost:8443")),
                                     QStringLiteral("agent"), false)->noProxy);
    QVERIFY(AcquireWinHttpConnection(QUrl(QStringLiteral("https://127.0.0.1:8443")),
                                     QStringLiteral("agent"), false)->noProxy);
    QVERIFY(!AcquireWinHttpConnection(QUrl(QStringLiteral("https://c.example.invalid")),
                                      QStringLiteral("agent"), false)->noProxy);
}

void ServerConnectionCacheTest::PlainHttpOnlyToLoopback_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("httpsOnly");
    QTest::newRow("http loopback address") << "http://127.0.0.1:8081" << false;
    QTest::newRow("http localhost") << "http://localhost:8081" << false;
    QTest::newRow("http elsewhere") << "http://d.example.invalid" << true;
    QTest::newRow("http host that starts like loopback") << "http://127.0.0.1.example.invalid" << true;
    QTest::newRow("https elsewhere") << "https://d.example.invalid" << true;
    QTest::newRow("https loopback") << "https://127.0.0.1:8444" << true;
}

void ServerConnectionCacheTest::PlainHttpOnlyToLoopback()
{
    QFETCH(QString, address);
    QFETCH(bool, httpsOnly);
    const auto connection = AcquireWinHttpConnection(QUrl(address), QStringLiteral("agent"), false);
    QVERIFY(connection);
    QCOMPARE(connection->session->Settings().httpsOnly, httpsOnly);
}

void ServerConnectionCacheTest::InvalidAddressGivesNothing()
{
    QVERIFY(!AcquireWinHttpConnection(QUrl(QStringLiteral("no host here")), QStringLiteral("agent"),
                                      false));
}

void ServerConnectionCacheTest::ThirteenthEvictsSmallestKey()
{
    // Fill the cache with keys that sort before everything earlier ("https|0..").
    std::shared_ptr<WinHttpConnection> smallest;
    for (int i = 0; i < 12; ++i) {
        const auto connection = AcquireWinHttpConnection(
            QUrl(QStringLiteral("https://0%1.invalid").arg(i, 2, 10, QLatin1Char('0'))),
            QStringLiteral("agent"), false);
        if (i == 0)
            smallest = connection;
    }
    QCOMPARE(CachedWinHttpConnectionCount(), 12);
    AcquireWinHttpConnection(QUrl(QStringLiteral("https://0zz.invalid")), QStringLiteral("agent"),
                             false);
    QCOMPARE(CachedWinHttpConnectionCount(), 12);
    // The evicted one is made afresh; its old holder keeps a working object.
    const auto again = AcquireWinHttpConnection(QUrl(QStringLiteral("https://000.invalid")),
                                                QStringLiteral("agent"), false);
    QVERIFY(again != smallest);
    QVERIFY(smallest->session);
    QCOMPARE(smallest->host, QStringLiteral("000.invalid"));
}

QTEST_GUILESS_MAIN(ServerConnectionCacheTest)
#include "server_connection_cache_test.moc"
