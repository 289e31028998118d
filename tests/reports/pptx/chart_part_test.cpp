#include "reports/pptx/chart_part.h"

#include <QtTest>

namespace {

ReportChartSpec Chart(int categories)
{
    ReportChartSpec chart;
    chart.title = QStringLiteral("资产类关键项目变动图");
    chart.firstSeriesName = QStringLiteral("期初");
    chart.secondSeriesName = QStringLiteral("期末");
    for (int k = 0; k < categories; ++k) {
        StatementTrendRow row;
        row.name = QStringLiteral("项目%1").arg(k);
        row.opening = k;
        row.closing = k * 1.5;
        chart.rows << row;
    }
    return chart;
}

}   // namespace

class ChartPartTest : public QObject
{
    Q_OBJECT
private slots:
    void NumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 1234.5 << QStringLiteral("1234.5");
        QTest::newRow("tenth") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("whole") << 2.0 << QStringLiteral("2");
        QTest::newRow("large") << 1e15 << QStringLiteral("1e+15");
        QTest::newRow("small") << 0.00005 << QStringLiteral("5e-05");
        QTest::newRow("negative") << -12.25 << QStringLiteral("-12.25");
    }
    void NumberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChartNumberText(value), text);
    }

    void PartsFollowTheSlideNumber()
    {
        PackageParts package;
        const SlideChart chart = AddSlideChart(3, Chart(2), package);
        QCOMPARE(package.keys(),
                 QStringList({QStringLiteral("ppt/charts/_rels/chart3.xml.rels"),
                              QStringLiteral("ppt/charts/chart3.xml"), QStringLiteral("ppt/embeddings/data3.xlsx")}));
        QVERIFY(chart.contentTypeOverride.contains(QLatin1String("/ppt/charts/chart3.xml")));
        QVERIFY(chart.slideRelationship.contains(QLatin1String("Id=\"rId2\"")));
        QVERIFY(chart.slideRelationship.contains(QLatin1String("Target=\"../charts/chart3.xml\"")));
        QVERIFY(chart.frameXml.contains(QLatin1String("name=\"Editable chart\"")));
        QVERIFY(QString::fromUtf8(package.value(QStringLiteral("ppt/charts/_rels/chart3.xml.rels")))
                    .contains(QLatin1String("Target=\"../embeddings/data3.xlsx\"")));
    }

    void Ranges_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("last");
        QTest::newRow("eight") << 8 << QStringLiteral("9");
        QTest::newRow("none") << 0 << QStringLiteral("1");
    }
    void Ranges()
    {
        QFETCH(int, categories);
        QFETCH(QString, last);
        PackageParts package;
        AddSlideChart(1, Chart(categories), package);
        const QString xml = QString::fromUtf8(package.value(QStringLiteral("ppt/charts/chart1.xml")));
        for (const char *column : {"A", "B", "C"})
            QCOMPARE(xml.count(QStringLiteral("Data!$%1$2:$%1$%2").arg(QLatin1String(column), last)),
                     QLatin1String(column) == QLatin1String("A") ? 2 : 1);
        QCOMPARE(xml.count(QStringLiteral("<c:ptCount val=\"%1\"/>").arg(categories)), 4);
        QCOMPARE(xml.count(QLatin1String("<c:ser>")), 2);
    }

    void AmpersandEscapedInCacheAndSheet()
    {
        ReportChartSpec chart = Chart(1);
        chart.rows[0].name = QStringLiteral("研发&设计");
        PackageParts package;
        AddSlideChart(1, chart, package);
        QVERIFY(QString::fromUtf8(package.value(QStringLiteral("ppt/charts/chart1.xml")))
                    .contains(QStringLiteral("<c:v>研发&amp;设计</c:v>")));
        QVERIFY(package.value(QStringLiteral("ppt/embeddings/data1.xlsx"))
                    .contains(QStringLiteral("<t>研发&amp;设计</t>").toUtf8()));
    }
};

QTEST_GUILESS_MAIN(ChartPartTest)
#include "chart_part_test.moc"
