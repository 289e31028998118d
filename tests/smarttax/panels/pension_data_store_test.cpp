#include "smarttax/panels/salaries/pension_data_store.h"
#include "smarttax/panels/salaries/pension_data_transport.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/smarttax/panels/pension_documents.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;
using namespace pension_documents;

namespace {

const QString kLatest = QStringLiteral("/api/v1/pension/latest/");

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

class PensionDataStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void origins_data();
    void origins();
    void startupChoice_data();
    void startupChoice();
    void acceptsUpdates();
    void cacheFolderRefused();
    void transports_data();
    void transports();
    void abortedTransportKeepsItsMessage();
    void refusedOriginIsNotContacted();
    void requestTimeOuts();

private:
    QTemporaryDir m_dir;
    QString m_initial;
    QString m_cache;
    LoopbackHttpsServer m_server;
};

void PensionDataStoreTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_initial = m_dir.filePath(QStringLiteral("initial.json"));
    m_cache = m_dir.filePath(QStringLiteral("not-yet/there/published.json"));
    qputenv("QRX_PENSION_INITIAL_DATA", QFile::encodeName(m_initial));
    qputenv("QRX_PENSION_CACHE_FILE", QFile::encodeName(m_cache));
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void PensionDataStoreTest::init()
{
    QFile::remove(m_initial);
    QFile::remove(m_cache);
    m_server.ClearRules();
}

void PensionDataStoreTest::origins_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("https") << "https://pension.example.cn" << true;
    QTest::newRow("https slash") << "https://pension.example.cn/" << true;
    QTest::newRow("https port") << "https://pension.example.cn:8443" << true;
    QTest::newRow("path") << "https://pension.example.cn/api" << false;
    QTest::newRow("user") << "https://me@pension.example.cn" << false;
    QTest::newRow("empty query") << "https://pension.example.cn/?" << false;
    QTest::newRow("fragment") << "https://pension.example.cn/#a" << false;
    QTest::newRow("http loopback") << "http://127.0.0.1:18080" << true;
    QTest::newRow("http localhost") << "http://localhost:18080" << false;
    QTest::newRow("http remote") << "http://pension.example.cn" << false;
    QTest::newRow("ftp") << "ftp://pension.example.cn" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
}

void PensionDataStoreTest::origins()
{
    QFETCH(QString, origin);
    QFETCH(bool, valid);
    QCOMPARE(IsValidPensionOrigin(QUrl(origin, QUrl::TolerantMode)), valid);
}

void PensionDataStoreTest::startupChoice_data()
{
    QTest::addColumn<QByteArray>("initial");   // empty: no file
    QTest::addColumn<QByteArray>("cache");   // empty: no file
    QTest::addColumn<int>("version");   // of the data used, -1 none
    QTest::addColumn<QString>("message");
    const QByteArray bad("{}");
    const QString refused = QStringLiteral("缓存未通过校验，已使用内置数据。");
    const QString badJson = QStringLiteral("地区数据内容指纹不匹配。");
    QTest::newRow("initial alone") << Versioned(7) << QByteArray() << 7 << QString();
    QTest::newRow("no files") << QByteArray() << QByteArray() << -1
                              << QStringLiteral("尚无可用地区数据，请填写已核实的对应年度基数。");
    QTest::newRow("invalid initial alone") << bad << QByteArray() << -1 << badJson;
    QTest::newRow("invalid cache") << Versioned(7) << bad << 7 << refused;
    QTest::newRow("cache of version 0") << Versioned(7) << Versioned(0) << 7 << refused;
    QTest::newRow("older cache") << Versioned(7) << Versioned(5) << 7 << refused;
    QTest::newRow("equal cache wins") << Versioned(7) << Versioned(7, QStringLiteral("3600.00")) << 7 << QString();
    QTest::newRow("newer cache") << Versioned(7) << Versioned(8) << 8 << QString();
    QTest::newRow("cache over invalid initial") << bad << Versioned(2) << 2 << QString();
    QTest::newRow("both invalid") << bad << QByteArray("[") << -1 << QStringLiteral("地区数据不是有效JSON。");
    // No usable copy at all: the initial file's reason is shown.
    QTest::newRow("invalid initial, cache of version 0") << bad << Versioned(0) << -1 << badJson;
}

void PensionDataStoreTest::startupChoice()
{
    QFETCH(QByteArray, initial);
    QFETCH(QByteArray, cache);
    QFETCH(int, version);
    QFETCH(QString, message);
    if (!initial.isEmpty())
        QVERIFY(WriteFile(m_initial, initial));
    if (!cache.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(m_cache).absolutePath()));
        QVERIFY(WriteFile(m_cache, cache));
    }
    QString got = QStringLiteral("unset");
    const PensionDataset dataset = LoadStartupPensionData(&got);
    QCOMPARE(dataset.version, version);
    QCOMPARE(got, message);
    if (QTest::currentDataTag() == QLatin1String("equal cache wins"))
        QCOMPARE(dataset.entries.first().amountCents, qint64(360000));
}

void PensionDataStoreTest::acceptsUpdates()
{
    QDir(m_dir.filePath(QStringLiteral("not-yet"))).removeRecursively();
    PensionDataset dataset;
    QVERIFY(ParsePensionDataset(Versioned(3), dataset));
    QString message;
    const QString older = QStringLiteral("更新版本低于当前版本，或相同版本内容不一致；已保留原数据。");

    QVERIFY(!dataset.AcceptUpdate(Versioned(2), m_cache, &message));
    QCOMPARE(message, older);
    QVERIFY(!dataset.AcceptUpdate(Versioned(3, QStringLiteral("1.00")), m_cache, &message));
    QCOMPARE(message, older);
    QVERIFY(!dataset.AcceptUpdate(QByteArray(), m_cache, &message));
    QCOMPARE(message, QStringLiteral("地区数据文件大小无效。"));
    QVERIFY(!QFile::exists(m_cache));
    QCOMPARE(dataset.version, 3);

    // Same version and fingerprint: written again and adopted.
    QVERIFY2(dataset.AcceptUpdate(Versioned(3), m_cache, &message), qPrintable(message));
    QCOMPARE(ReadFile(m_cache), Versioned(3));
    const QByteArray newer = Versioned(4, QStringLiteral("4000.00"));
    QVERIFY(dataset.AcceptUpdate(newer, m_cache, &message));
    QCOMPARE(dataset.version, 4);
    QCOMPARE(dataset.raw, newer);
    QCOMPARE(ReadFile(m_cache), newer);

    PensionDataset empty;
    QVERIFY(!empty.AcceptUpdate(Versioned(0), m_cache, &message));
    QCOMPARE(message, older);
}

void PensionDataStoreTest::cacheFolderRefused()
{
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(WriteFile(blocker, "x"));
    PensionDataset dataset;
    QString message;
    QVERIFY(!dataset.AcceptUpdate(Versioned(1), blocker + QStringLiteral("/sub/published.json"), &message));
    QCOMPARE(message, QStringLiteral("无法创建地区数据缓存目录。"));
    QCOMPARE(dataset.version, -1);

    // The target is a folder: the save cannot commit and the folder stays.
    const QString folder = m_dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!dataset.AcceptUpdate(Versioned(1), folder, &message));
    QCOMPARE(message, QStringLiteral("地区数据保存失败，仍使用当前数据。"));
    QVERIFY(QFileInfo(folder).isDir());
}

void PensionDataStoreTest::transports_data()
{
    QTest::addColumn<QJsonObject>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("body");
    const QByteArray document = Versioned(9);
    QTest::newRow("published") << QJsonObject {{"status", 200}, {"body", QString::fromUtf8(document)}} << QString()
                               << document;
    QTest::newRow("empty body") << QJsonObject {{"status", 200}, {"body", ""}} << QString() << QByteArray();
    QTest::newRow("not published") << QJsonObject {{"status", 404}}
                                   << QStringLiteral("后台尚未发布数据，仍使用当前数据。") << QByteArray();
    QTest::newRow("server error") << QJsonObject {{"status", 503}}
                                  << QStringLiteral("后台返回错误（503），仍使用当前数据。") << QByteArray();
    QTest::newRow("redirect not followed")
        << QJsonObject {{"status", 302}, {"headers", QJsonObject {{"Location", "/elsewhere"}}}}
        << QStringLiteral("后台返回错误（302），仍使用当前数据。") << QByteArray();
    QTest::newRow("too large") << QJsonObject {{"status", 200}, {"body", QString(8 * 1024 * 1024 + 1, 'x')}}
                               << QStringLiteral("更新数据过大或超时，仍使用当前数据。") << QByteArray();
}

void PensionDataStoreTest::transports()
{
    QFETCH(QJsonObject, step);
    QFETCH(QString, message);
    QFETCH(QByteArray, body);
    m_server.SetRules({{kLatest, QJsonArray {step}}});
    m_server.ClearRequests();
    RetirementUi::DataTransport transport(QUrl(m_server.BaseUrl() + QStringLiteral("/")));
    transport.start();
    QVERIFY(transport.wait(60000));
    QCOMPARE(transport.message, message);
    QCOMPARE(transport.body, body);
    const QList<QJsonObject> requests = m_server.RequestsFor(kLatest);
    QCOMPARE(requests.size(), 1);
    const QJsonObject headers = requests.first().value("headers").toObject();
    QCOMPARE(headers.value("user-agent").toString(), QStringLiteral("ZembrakPensionData/1"));
    QCOMPARE(headers.value("accept").toString(), QStringLiteral("application/json"));

    if (QTest::currentDataTag() == QLatin1String("empty body")) {
        PensionDataset dataset;
        QString refused;
        QVERIFY(!dataset.AcceptUpdate(transport.body, m_cache, &refused));
        QCOMPARE(refused, QStringLiteral("地区数据文件大小无效。"));
    }
}

void PensionDataStoreTest::abortedTransportKeepsItsMessage()
{
    m_server.SetRules({{kLatest, QJsonArray {QJsonObject {{"sleep", 3}, {"status", 200}, {"body", "late"}}}}});
    RetirementUi::DataTransport transport(QUrl(m_server.BaseUrl()));
    transport.start();
    QTRY_VERIFY(!m_server.RequestsFor(kLatest).isEmpty() || transport.isFinished());
    transport.Abort();
    QVERIFY(transport.wait(60000));
    QCOMPARE(transport.message, QStringLiteral("更新连接失败，已保留原地区数据。"));
    QVERIFY(transport.body.isEmpty());
}

void PensionDataStoreTest::refusedOriginIsNotContacted()
{
    m_server.ClearRequests();
    RetirementUi::DataTransport transport(QUrl(m_server.BaseUrl() + QStringLiteral("/api")));
    transport.start();
    QVERIFY(transport.wait(60000));
    QCOMPARE(transport.message, QStringLiteral("更新连接失败，已保留原地区数据。"));
    QVERIFY(m_server.Requests().isEmpty());
}

// What the transport hands the HTTP layer: 5 s to resolve and connect, 5 s
// for each wait of the answer, the whole bounded by the steps and the body's 20 s.
void PensionDataStoreTest::requestTimeOuts()
{
    const RetirementUi::DataTransport transport(QUrl(m_server.BaseUrl() + QStringLiteral("/ignored/path")));
    const platform::http::Request request = transport.BuildRequest();
    QCOMPARE(QString::fromStdString(request.method), QStringLiteral("GET"));
    QCOMPARE(QString::fromStdString(request.url), m_server.BaseUrl() + kLatest);
    QCOMPARE(int(request.connectTimeout.count()), 5000);
    QCOMPARE(int(request.readTimeout.count()), 5000);
    QCOMPARE(int(request.totalTimeout.count()), 40000);
}

QTEST_GUILESS_MAIN(PensionDataStoreTest)
#include "pension_data_store_test.moc"
