#include "smarttax/panels/salaries/pension_data.h"
#include "tests/smarttax/panels/pension_documents.h"

#include <QtTest>

using namespace smarttax;

using namespace pension_documents;

class PensionDataTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesDocument();
    void refusesDocument_data();
    void refusesDocument();
    void regionTable();
};

void PensionDataTest::parsesDocument()
{
    QJsonObject covered = Entry(QStringLiteral("湖北-黄石、十堰、襄阳、宜昌、荆门、随州、恩施"),
                                QStringLiteral("hubei-group-two"), 2024, QStringLiteral("0.01"));
    covered.insert("coverage", QStringLiteral("  企业职工  "));
    covered.insert("confirmCoverage", false);
    QJsonObject payload = Payload({Beijing(2023), Beijing(2024), covered});
    payload.insert("version", 0);
    payload.insert("publishedAt", "2025-01-15");
    const QByteArray document = Document(payload);
    PensionDataset dataset;
    QString message;
    QVERIFY2(ParsePensionDataset(document, dataset, &message), qPrintable(message));
    QCOMPARE(dataset.version, 0);
    QCOMPARE(dataset.publishedAt, QStringLiteral("2025-01-15"));
    QCOMPARE(dataset.raw, document);
    QCOMPARE(dataset.entries.size(), 3);
    const PensionBaseEntry beijing = dataset.entries.value(PensionEntryKey(QStringLiteral("北京"), 2024));
    QCOMPARE(beijing.amountCents, qint64(350000));
    QVERIFY(beijing.confirmCoverage);
    QVERIFY(beijing.coverage.isEmpty());
    const PensionBaseEntry hubei =
        dataset.entries.value(QStringLiteral("湖北-黄石、十堰、襄阳、宜昌、荆门、随州、恩施/2024"));
    QCOMPARE(hubei.coverage, QStringLiteral("企业职工"));
    QVERIFY(!hubei.confirmCoverage);
    QCOMPARE(hubei.amountCents, qint64(1));
}

void PensionDataTest::refusesDocument_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    const QByteArray good = QJsonDocument(Payload({Beijing()})).toJson(QJsonDocument::Compact);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(good, QCryptographicHash::Sha256).toHex());
    const QString fingerprint = QStringLiteral("地区数据内容指纹不匹配。");
    const QString version = QStringLiteral("地区数据版本或金额单位不支持。");
    const QString field = QStringLiteral("地区、年度、金额或来源字段无效。");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("地区数据文件大小无效。");
    QTest::newRow("too large") << QByteArray(8 * 1024 * 1024 + 1, ' ') << QStringLiteral("地区数据文件大小无效。");
    QTest::newRow("not json") << QByteArray("{\"payload\":") << QStringLiteral("地区数据不是有效JSON。");
    QTest::newRow("array") << QByteArray("[]") << QStringLiteral("地区数据不是有效JSON。");
    QTest::newRow("upper-case digest") << Envelope(good, digest.toUpper()) << fingerprint;
    QTest::newRow("63 characters") << Envelope(good, digest.left(63)) << fingerprint;
    QTest::newRow("no payload") << Envelope(QByteArray(), QStringLiteral("x")) << fingerprint;
    QTest::newRow("payload not an object") << Envelope("[1]") << QStringLiteral("地区数据快照格式无效。");

    QJsonObject payload = Payload({Beijing()});
    payload.insert("schemaVersion", "1");
    QTest::newRow("schema as string") << Document(payload) << version;
    payload = Payload({Beijing()});
    payload.insert("version", "3");
    QTest::newRow("version as string") << Document(payload) << version;
    payload.remove("version");
    QTest::newRow("no version") << Document(payload) << version;
    payload = Payload({Beijing()});
    payload.insert("unit", "CNY/year");
    QTest::newRow("unit") << Document(payload) << version;
    payload = Payload({Beijing()});
    payload.insert("publishedAt", "15/01/2025");
    QTest::newRow("published at") << Document(payload) << QStringLiteral("地区数据发布时间无效。");

    QTest::newRow("no entries") << Document(Payload({})) << QStringLiteral("地区数据条数无效。");
    QJsonArray many;
    for (int i = 0; i < 10001; ++i)
        many.append(Beijing(1900 + i % 300));
    QTest::newRow("10001 entries") << Document(Payload(many)) << QStringLiteral("地区数据条数无效。");
    QTest::newRow("entry not object") << Document(Payload({1})) << QStringLiteral("地区数据记录格式无效。");

    QJsonObject entry = Beijing();
    entry.insert("confirmCoverage", true);
    QTest::newRow("confirm without coverage")
        << Document(Payload({entry})) << QStringLiteral("养老金参保范围数据无效。");
    entry = Beijing();
    entry.insert("coverage", "   ");
    entry.insert("confirmCoverage", true);
    QTest::newRow("blank coverage") << Document(Payload({entry})) << QStringLiteral("养老金参保范围数据无效。");

    QTest::newRow("wrong id") << Document(Payload({Entry("北京", "tianjin", 2024, "3500.00")})) << field;
    QTest::newRow("unknown name") << Document(Payload({Entry("北京市", "beijing", 2024, "3500.00")})) << field;
    QTest::newRow("leading zero") << Document(Payload({Entry("北京", "beijing", 2024, "01.00")})) << field;
    QTest::newRow("one decimal") << Document(Payload({Entry("北京", "beijing", 2024, "1.5")})) << field;
    QTest::newRow("number amount") << Document(Payload({Entry("北京", "beijing", 2024, 3500)})) << field;
    QTest::newRow("year 1899") << Document(Payload({Entry("北京", "beijing", 1899, "3500.00")})) << field;
    entry = Beijing();
    entry.insert("source", QString(236, QLatin1Char('x')) + QStringLiteral("     "));
    QTest::newRow("source of 241") << Document(Payload({entry})) << field;
    entry.insert("source", "   ");
    QTest::newRow("blank source") << Document(Payload({entry})) << field;
    entry = Beijing();
    entry.insert("sourceSha256", digest.toUpper());
    QTest::newRow("upper-case source digest") << Document(Payload({entry})) << field;

    QTest::newRow("zero amount") << Document(Payload({Entry("北京", "beijing", 2024, "0.00")}))
                                 << QStringLiteral("养老金计发基数必须大于零。");
    QTest::newRow("repeated year") << Document(Payload({Beijing(), Beijing()}))
                                   << QStringLiteral("地区年度重复或地区标识不一致。");
}

void PensionDataTest::refusesDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    PensionDataset dataset;
    dataset.version = 7;
    dataset.publishedAt = QStringLiteral("kept");
    QString got;
    QVERIFY(!ParsePensionDataset(document, dataset, &got));
    QCOMPARE(got, message);
    QCOMPARE(dataset.version, 7);
    QCOMPARE(dataset.publishedAt, QStringLiteral("kept"));
}

void PensionDataTest::regionTable()
{
    const auto &groups = RetirementRegionGroups();
    QCOMPARE(groups.size(), 11);
    int names = 0;
    for (const auto &group : groups)
        names += group.second.size();
    QCOMPARE(names, 37);
    QCOMPARE(RetirementRegionIds().size(), 37);
    QCOMPARE(groups.at(2).first, QString());
    QCOMPARE(groups.at(2).second.at(1), QStringLiteral("吉林(除长春外)"));
    QCOMPARE(RetirementRegionIds().at(9), QStringLiteral("jilin-other"));
    QCOMPARE(RetirementRegionIds().last(), QStringLiteral("xinjiang"));
}

QTEST_GUILESS_MAIN(PensionDataTest)
#include "pension_data_test.moc"
