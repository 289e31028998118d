#include "smarttax/panels/salaries/minimum_wage_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;

namespace {

QByteArray Data(const QByteArray &regions, const QByteArray &recordedOn = "2025-01-01")
{
    return "{\"schema_version\":1,\"version\":2,\"source\":{\"recorded_on\":\"" + recordedOn
        + "\",\"title\":\"各地最低工资标准\"},\"regions\":" + regions + "}";
}

QByteArray Region(const QByteArray &id, const QByteArray &tiers)
{
    return "{\"id\":\"" + id + "\",\"name\":\"北京\",\"tiers\":" + tiers + "}";
}

}   // namespace

class MinimumWageDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loads_data();
    void loads();
    void missingFile();
    void validatesChoice();
    void referenceTable();

private:
    void Write(const QByteArray &bytes);
    QTemporaryDir m_dir;
    QString m_path;
};

void MinimumWageDataTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("regions.json"));
    qputenv("QRX_MINIMUM_WAGE_DATA", QFile::encodeName(m_path));
}

void MinimumWageDataTest::Write(const QByteArray &bytes)
{
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void MinimumWageDataTest::loads_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<double>>("tiers");
    const QString format = QStringLiteral("最低工资资料格式、版本或日期无效。");
    const QString region = QStringLiteral("最低工资地区或档次无效。");
    const QString amount = QStringLiteral("最低工资金额无效。");
    QTest::newRow("trailing nulls") << Data("[" + Region("bj", "[2360,2150,null,null]") + "]") << QString()
                                    << QList<double> {2360, 2150, 0, 0};
    QTest::newRow("cents and top") << Data("[" + Region("bj", "[1000000,2360.05,1.0,null]") + "]") << QString()
                                   << QList<double> {1000000, 2360.05, 1, 0};
    QTest::newRow("number after null") << Data("[" + Region("bj", "[2360,null,2000,null]") + "]") << amount
                                       << QList<double>();
    QTest::newRow("first null") << Data("[" + Region("bj", "[null,2000,1800,1700]") + "]") << amount << QList<double>();
    QTest::newRow("half cent") << Data("[" + Region("bj", "[2360.005,0,0,0]") + "]") << amount << QList<double>();
    QTest::newRow("zero") << Data("[" + Region("bj", "[0,null,null,null]") + "]") << amount << QList<double>();
    QTest::newRow("negative") << Data("[" + Region("bj", "[-1,null,null,null]") + "]") << amount << QList<double>();
    QTest::newRow("above top") << Data("[" + Region("bj", "[1000000.01,null,null,null]") + "]") << amount
                               << QList<double>();
    QTest::newRow("string tier") << Data("[" + Region("bj", "[\"2360\",null,null,null]") + "]") << amount
                                 << QList<double>();
    QTest::newRow("three tiers") << Data("[" + Region("bj", "[2360,null,null]") + "]") << region << QList<double>();
    QTest::newRow("five tiers") << Data("[" + Region("bj", "[2360,null,null,null,null]") + "]") << region
                                << QList<double>();
    QTest::newRow("same id") << Data("[" + Region("bj", "[2360,null,null,null]") + ","
                                     + Region("bj", "[2360,null,null,null]") + "]")
                             << region << QList<double>();
    QTest::newRow("not an object") << Data("[1]") << region << QList<double>();
    QTest::newRow("no regions") << Data("[]") << QStringLiteral("没有可选择的最低工资地区。") << QList<double>();
    QTest::newRow("regions missing") << QByteArray("{\"schema_version\":1,\"version\":2,\"source\":{\"recorded_on\":"
                                                   "\"2025-01-01\",\"title\":\"t\"}}")
                                     << format << QList<double>();
    QTest::newRow("month 13") << Data("[]", "2025-13-01") << format << QList<double>();
    QTest::newRow("no separators") << Data("[]", "20250101") << format << QList<double>();
    QTest::newRow("signed year") << Data("[]", "+025-01-01") << format << QList<double>();
    QTest::newRow("time after the date") << Data("[]", "2025-01-01T00:00") << format << QList<double>();
    QTest::newRow("bad json") << QByteArray("{") << format << QList<double>();
    QTest::newRow("schema 2") << QByteArray("{\"schema_version\":2}") << format << QList<double>();
}

void MinimumWageDataTest::loads()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    QFETCH(QList<double>, tiers);
    Write(document);
    MinimumWageData data;
    data.version = 9;
    QString got;
    const bool ok = LoadMinimumWageData(data, &got);
    QCOMPARE(ok, message.isEmpty());
    if (!ok) {
        QCOMPARE(got, message);
        QVERIFY(data.regions.isEmpty());
        QCOMPARE(data.version, 0);
        return;
    }
    QCOMPARE(data.regions.size(), 1);
    QCOMPARE(data.regions.first().tiers, tiers);
    QCOMPARE(data.version, 2);
    QCOMPARE(data.recordedOn, QStringLiteral("2025-01-01"));
    QCOMPARE(data.title, QStringLiteral("各地最低工资标准"));
    QCOMPARE(data.sha256.size(), 64);
}

void MinimumWageDataTest::missingFile()
{
    QFile::remove(m_path);
    MinimumWageData data;
    QString message;
    QVERIFY(!LoadMinimumWageData(data, &message));
    QCOMPARE(message, QStringLiteral("最低工资资料无法读取，请检查参数文件。"));
    QVERIFY(!ValidateMinimumWageChoice(MinimumWageChoice(), &message));
    QCOMPARE(message, QStringLiteral("最低工资资料无法读取，请检查参数文件。"));
}

void MinimumWageDataTest::validatesChoice()
{
    Write(Data("[" + Region("bj", "[2540,null,null,null]") + "]"));
    MinimumWageData data;
    QVERIFY(LoadMinimumWageData(data));
    MinimumWageChoice choice {QStringLiteral("bj"), QStringLiteral("北京"), data.sha256,
                              data.recordedOn,      data.version,           2540};
    QString message;
    QVERIFY(ValidateMinimumWageChoice(choice, &message));

    MinimumWageChoice other = choice;
    other.regionId = QStringLiteral("sh");
    QVERIFY(!ValidateMinimumWageChoice(other, &message));
    QCOMPARE(message, QStringLiteral("请选择最低工资地区，并在弹窗中确认。"));
    other.regionId.clear();
    QVERIFY(!ValidateMinimumWageChoice(other, &message));
    QCOMPARE(message, QStringLiteral("请选择最低工资地区，并在弹窗中确认。"));

    other = choice;
    other.amount = 2540.01;
    QVERIFY(!ValidateMinimumWageChoice(other, &message));
    QCOMPARE(message, QStringLiteral("最低工资资料已更新，请重新选择地区并确认。"));

    // Same figures, other bytes.
    Write(Data("[ " + Region("bj", "[2540, null, null, null]") + " ]"));
    QVERIFY(!ValidateMinimumWageChoice(choice, &message));
    QCOMPARE(message, QStringLiteral("最低工资资料已更新，请重新选择地区并确认。"));
}

void MinimumWageDataTest::referenceTable()
{
    const auto &table = MinimumWageReferenceTable();
    QCOMPARE(table.size(), 32);
    QCOMPARE(table.first().name, QStringLiteral("北京"));
    QCOMPARE(table.at(12).name, QStringLiteral("福建"));
    QCOMPARE(table.at(12).tiers, (std::array<int, 4> {2265, 2195, 2045, 1895}));
    QCOMPARE(table.last().tiers, (std::array<int, 4> {2070, 1890, 1750, 0}));
    QCOMPARE(&table, &MinimumWageReferenceTable());
}

QTEST_GUILESS_MAIN(MinimumWageDataTest)
#include "minimum_wage_data_test.moc"
