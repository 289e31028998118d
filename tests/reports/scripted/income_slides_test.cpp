#include "reports/scripted/income_slides.h"

#include "common/number_format.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QTemporaryDir>
#include <QtTest>

#include <utility>

// The income statement slides of the financial deck: the profitability box
// and the revenue side.
class IncomeSlidesTest : public QObject
{
    Q_OBJECT

private slots:
    void profitabilityNetBox_data();
    void profitabilityNetBox();
    void revenueSideByForm_data();
    void revenueSideByForm();
};

void IncomeSlidesTest::profitabilityNetBox_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<QString>("box");
    QTest::newRow("up from 0") << 1000000.0 << 0.0 << "{\"1-1\": \"↑100.00%\", \"1-2\": \"从0.00万元升至100.00万元\"}";
    QTest::newRow("down from 0") << -1000000.0 << 0.0
                                 << "{\"1-1\": \"↓100.00%\", \"1-2\": \"从0.00万元降至-100.00万元\"}";
    QTest::newRow("0 beside 0") << 0.0 << 0.0 << "{\"1-1\": \"0.00%\", \"1-2\": \"保持0.00万元\"}";
    QTest::newRow("level") << 500000.0 << 500000.0 << "{\"1-1\": \"↓0%\", \"1-2\": \"保持50.00万元\"}";
    QTest::newRow("up by half") << 1500000.0 << 1000000.0
                                << "{\"1-1\": \"↑50%\", \"1-2\": \"从100.00万元升至150.00万元\"}";
}

// The net profit box beside the comparison period: the change rate and the
// move, also from a comparison of 0.
void IncomeSlidesTest::profitabilityNetBox()
{
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(QString, box);
    FinancialStatementSet s;
    s.unit = QStringLiteral("元");
    s.figures.unit = QStringLiteral("元");
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = QStringLiteral("上期金额");
    s.figures.Line(IncomeLine::Revenue) = {2000000, 2000000};
    s.figures.Line(IncomeLine::NetProfit) = {current, comparison};
    ScriptLines lines;
    SlidesToDelete slides;
    QString error;
    QVERIFY(WriteProfitabilitySlide(s, lines, slides, error, 1, 6));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("    replace_map_jlr = ") + box + QLatin1Char('\n')), qPrintable(text));
}

void IncomeSlidesTest::revenueSideByForm_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<double>("impairment");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("share");
    // The same loss on the 2019 form (negative) and the 2018 form (positive),
    // and a reversal on each.
    QTest::newRow("2019 loss") << 1 << -200000.0 << 800000.0 << "-25%";
    QTest::newRow("2018 loss") << -1 << 200000.0 << 800000.0 << "-25%";
    QTest::newRow("2019 reversal") << 1 << 250000.0 << 1250000.0 << "20%";
    QTest::newRow("2018 reversal") << -1 << -250000.0 << 1250000.0 << "20%";
}

// The revenue side counts an impairment line by what it adds to the profit.
void IncomeSlidesTest::revenueSideByForm()
{
    QFETCH(int, sign);
    QFETCH(double, impairment);
    QFETCH(double, total);
    QFETCH(QString, share);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    for (const auto &[line, name] : {std::make_pair(IncomeLine::CreditImpairmentLoss, "信用减值损失"),
                                     std::make_pair(IncomeLine::AssetImpairmentLoss, "资产减值损失")}) {
        FinancialStatementSet s;
        s.unit = QStringLiteral("元");
        s.figures.unit = QStringLiteral("元");
        s.figures.impairmentSign = sign;
        s.figures.Line(IncomeLine::Revenue) = {1000000, 900000};
        s.figures.Line(IncomeLine::CostOfRevenue) = {600000, 500000};
        s.figures.Line(line) = {impairment, 0};
        double revenueTotal = 0;
        double costTotal = 0;
        QString error;
        QVERIFY2(WriteIncomeCompositionCharts(s, revenueTotal, costTotal, error, 1, 6), qPrintable(error));
        QCOMPARE(revenueTotal, total);
        IncomeItemRow row;
        QList<IncomeItemRow> rows;
        AppendIncomeItemRow(s, QString::fromUtf8(name), false, true, impairment, 0, revenueTotal, row, rows, 1);
        QCOMPARE(rows.first().at(1), FormatAmount(impairment / 10000));   // as printed
        QCOMPARE(rows.first().at(2), share);
    }
}

QTEST_GUILESS_MAIN(IncomeSlidesTest)
#include "income_slides_test.moc"
