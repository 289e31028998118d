#include "reports/templates/financial/financial_template_sections.h"

#include "vavorari/statement/financial_statement_set.h"

#include <QtTest>

// The financial report's margin cards.
class MarginSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The net profit card against the comparison period, also from a
    // comparison of 0.
    void NetProfitCard_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("comparison");
        QTest::addColumn<QString>("card");
        QTest::newRow("up from 0") << 1000000.0 << 0.0 << "<span class=\"highlight-red\">↑100.00%</span>";
        QTest::newRow("down from 0") << -1000000.0 << 0.0 << "<span class=\"highlight-green\">↓100.00%</span>";
        QTest::newRow("0 beside 0") << 0.0 << 0.0 << "<span class=\"highlight-green\">0.00%</span>";
        QTest::newRow("up by half") << 1500000.0 << 1000000.0 << "<span class=\"highlight-red\">↑50%</span>";
    }
    void NetProfitCard()
    {
        QFETCH(double, current);
        QFETCH(double, comparison);
        QFETCH(QString, card);
        FinancialStatementSet set;
        set.unit = QStringLiteral("元");
        set.figures.unit = QStringLiteral("元");
        set.figures.currentLabel = QStringLiteral("本期金额");
        set.figures.comparisonLabel = QStringLiteral("上期金额");
        set.figures.Line(IncomeLine::Revenue) = {2000000, 2000000};
        set.figures.Line(IncomeLine::NetProfit) = {current, comparison};
        QStringList chart;
        QStringList page;
        QString error;
        QVERIFY2(EmitMarginGauges(set, chart, page, error, 0, 0), qPrintable(error));
        const QString text = page.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(card + QStringLiteral("\n                    <p><b>净利润</b></p>")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(MarginSectionsTest)
#include "margin_sections_test.moc"
