#include "smarttax/panels/salaries/minimum_wage_data.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

using namespace smarttax;

// The minimum-wage file the build lays out beside the programs, read the
// way the bonus planning page reads it.
class SalaryInstallationDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layOutMatchesTheSource();
    void shippedRegions_data();
    void shippedRegions();
    void choicesFromTheShippedFile();

private:
    MinimumWageData m_data;
};

void SalaryInstallationDataTest::initTestCase()
{
    qputenv("QRX_MINIMUM_WAGE_DATA", QByteArray(QRX_BIN_DIR "/minimum-wage/regions.json"));
    QString message;
    QVERIFY2(LoadMinimumWageData(m_data, &message), qPrintable(message));
}

void SalaryInstallationDataTest::layOutMatchesTheSource()
{
    QFile shipped(QStringLiteral(QRX_BIN_DIR "/minimum-wage/regions.json"));
    QFile source(QStringLiteral(QRX_SOURCE_ROOT "/resources/salary-data/minimum-wage/regions.json"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), source.readAll());
    QCOMPARE(m_data.version, 1);
    QCOMPARE(m_data.recordedOn, QStringLiteral("2024-10-01"));
    QVERIFY(!m_data.title.isEmpty());
    QCOMPARE(m_data.sha256.size(), 64);
}

void SalaryInstallationDataTest::shippedRegions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("tiers");
    QTest::newRow("beijing") << "beijing"
                             << "北京" << QList<double> {2420, 0, 0, 0};
    QTest::newRow("shanghai") << "shanghai"
                              << "上海" << QList<double> {2690, 0, 0, 0};
    QTest::newRow("guangdong") << "guangdong"
                               << "广东（不含深圳）" << QList<double> {2300, 1900, 1720, 1620};
    QTest::newRow("shenzhen") << "shenzhen"
                              << "深圳" << QList<double> {2360, 0, 0, 0};
    QTest::newRow("jiangsu") << "jiangsu"
                             << "江苏" << QList<double> {2280, 2070, 1840, 0};
    QTest::newRow("zhejiang") << "zhejiang"
                              << "浙江" << QList<double> {2280, 2070, 1840, 0};
}

void SalaryInstallationDataTest::shippedRegions()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QList<double>, tiers);
    QCOMPARE(m_data.regions.size(), 6);
    const auto found = std::find_if(m_data.regions.cbegin(), m_data.regions.cend(),
                                    [&id](const MinimumWageRegion &region) { return region.id == id; });
    QVERIFY(found != m_data.regions.cend());
    QCOMPARE(found->name, name);
    QCOMPARE(found->tiers, tiers);
}

void SalaryInstallationDataTest::choicesFromTheShippedFile()
{
    for (const MinimumWageRegion &region : qAsConst(m_data.regions)) {
        MinimumWageChoice choice;
        choice.regionId = region.id;
        choice.regionName = region.name;
        choice.dataSha256 = m_data.sha256;
        choice.recordedOn = m_data.recordedOn;
        choice.version = m_data.version;
        choice.amount = region.tiers.first();
        QString message;
        QVERIFY2(ValidateMinimumWageChoice(choice, &message), qPrintable(region.id + message));
    }
}

QTEST_GUILESS_MAIN(SalaryInstallationDataTest)
#include "salary_installation_data_test.moc"
