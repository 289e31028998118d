#include "common/chart_report_composer.h"
#include "common/number_format.h"
#include "reports/templates/financial/financial_template_program.h"
#include "reports/templates/install_template_reports.h"
#include "reports/templates/tax/tax_template_program.h"
#include "reports/templates/template_support.h"
#include "tests/reports/templates/report_workbooks.h"
#include "textengine/financial_rules/financial_rule_runner.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(FinancialStatementSet)

namespace {

QString Financial(const FinancialStatementSet &set, QString *program = nullptr)
{
    FinancialRuleResults rules;
    QString error;
    if (!RunHistoricalRules(set, 0, rules, error))
        qWarning("rule run failed: %s", qPrintable(error));
    QString script;
    QString page;
    if (!BuildFinancialTemplateProgram(set, rules, false, script, page, error, 0, 0))
        qWarning("build failed: %s", qPrintable(error));
    if (program)
        *program = script;
    return page;
}

QString Tax(const FinancialStatementSet &set)
{
    QString script;
    QString page;
    QString error;
    if (!BuildTaxRiskTemplateProgram(set, TaxRiskScore(), false, script, page, error, 1, 0, 1, 0, 0))
        qWarning("build failed: %s", qPrintable(error));
    return page;
}

FinancialStatementSet BareSet()
{
    FinancialStatementSet set;
    set.unit = QStringLiteral("元");
    set.figures.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.figures.currentLabel = QStringLiteral("本期金额");
    set.figures.comparisonLabel = QStringLiteral("上期金额");
    return set;
}

}   // namespace

// What both template reports show under their header, and how they print
// amounts in 万元.
class TemplateSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallTemplateReports(); }
    void FinancialReport_data();
    void FinancialReport();
    void TaxReport();
    void AmountsInWanYuan_data();
    void AmountsInWanYuan();
    void TaxProfitItemsOnHalfCents();
};

void TemplateSupportTest::FinancialReport_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QStringList>("breaks");
    const FinancialStatementSet addsUp = ChartBranchSets().first().second;
    const FinancialStatementSet broken = WithStatementBreaks(addsUp);
    QTest::newRow("adds up") << addsUp << QStringList();
    FinancialStatementSet wordsOnly = addsUp;
    wordsOnly.readNotes = broken.readNotes;
    QTest::newRow("a cell of words is no break") << wordsOnly << QStringList();
    QTest::newRow("both statements break")
        << broken << QStringList {broken.identityBreaks.first().Text(), broken.figures.identityBreaks.first().Text()};
}

// A report of statements that do not add up says so right under its header,
// before any figure, as the import's page does.
void TemplateSupportTest::FinancialReport()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(QStringList, breaks);
    const QString page = Financial(set);
    const int note = page.indexOf(QStringLiteral("<div class=\"statement-check\""));
    QCOMPARE(note >= 0, !breaks.isEmpty());
    QCOMPARE(page.contains(QStringLiteral("报表自身的数字不一致，请核对原表")), !breaks.isEmpty());
    if (breaks.isEmpty())
        return;
    QVERIFY2(page.contains(QStringLiteral(" ——</p>\n        </div>\n\n        <div class=\"statement-check\"")),
             qPrintable(page.mid(note - 200, 400)));
    QVERIFY2(page.contains(breaks.join(QStringLiteral("；")).toHtmlEscaped() + QStringLiteral("。</p>")),
             qPrintable(page.mid(note, 800)));
    QVERIFY(!page.contains(set.readNotes.first()));
    // Inside the report as the report centre cuts it: no summary block holds it.
    const bool markers = ReportBlockMarkers();
    ReportBlockMarkers() = true;
    const QString marked = Financial(set);
    ReportBlockMarkers() = markers;
    QVERIFY(marked.indexOf(QStringLiteral("statement-check")) < marked.indexOf(QStringLiteral("<!--report-block:")));
}

// A report of statements that do not add up says so right under its header,
// before any figure; one that adds up says nothing of it.
void TemplateSupportTest::TaxReport()
{
    const FinancialStatementSet addsUp = BareSet();
    const FinancialStatementSet broken = WithStatementBreaks(addsUp);
    const QString clean = Tax(addsUp);
    QVERIFY(!clean.contains(QStringLiteral("statement-check")));
    QVERIFY(!clean.contains(QStringLiteral("报表自身的数字不一致")));
    const QString page = Tax(broken);
    QVERIFY2(page.contains(QStringLiteral(" ——</p>\n        </div>\n\n        <div class=\"statement-check\"")),
             qPrintable(page.left(3000)));
    QVERIFY(page.contains(QStringLiteral("报表自身的数字不一致，请核对原表")));
    QVERIFY(page.contains(
        (broken.identityBreaks.first().Text() + QStringLiteral("；") + broken.figures.identityBreaks.first().Text())
            .toHtmlEscaped()));
    QVERIFY(!page.contains(broken.readNotes.first()));
}

void TemplateSupportTest::AmountsInWanYuan_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("yuan");
    QTest::addColumn<QString>("shown");
    QTest::newRow("group net profit on a half") << 1596650.00 << true << "159.67";
    QTest::newRow("a loss on a half") << -1596650.00 << true << "-159.67";
    QTest::newRow("interest income on a half") << 21350.00 << true << "2.14";
    QTest::newRow("other current liabilities on a half") << 50050.00 << true << "5.01";
    QTest::newRow("a cent below the half") << 1596649.99 << true << "159.66";
    QTest::newRow("a cent above the half") << 1596650.01 << true << "159.67";
    // Half a cent below: no whole cents, no half of a 万元 cent.
    QTest::newRow("half a cent below the half") << 1596649.995 << true << "159.66";
    QTest::newRow("revenue") << 18652400.00 << true << "1,865.24";
    QTest::newRow("cash with cents") << 3562480.25 << true << "356.25";
    QTest::newRow("a 万元 sheet's own figure") << 356.2480 << false << "356.25";
    QTest::newRow("a 万元 sheet's figure on a half") << 21.4650 << false << "21.47";
    QTest::newRow("zero") << 0.0 << true << "0.00";
}

// The amounts in 万元 as they print: an amount on the half of a 万元 cent
// rounds away from zero, as an accountant rounds it; every other amount
// prints as its quotient does.
void TemplateSupportTest::AmountsInWanYuan()
{
    QFETCH(double, value);
    QFETCH(bool, yuan);
    QFETCH(QString, shown);
    const double amount = ShownAmount(value, yuan);
    QCOMPARE(FormatAmount(amount), shown);
    // The figure shown, never more than half a 万元 cent from the quotient.
    QVERIFY(std::fabs(amount - (yuan ? value / 10000 : value)) <= 0.0050001);
}

// The tax report's profit and gains table, chart and cards show 214,650.00 元
// and 1,596,650.00 元, each on the half of a 万元 cent, rounded away from zero.
void TemplateSupportTest::TaxProfitItemsOnHalfCents()
{
    FinancialStatementSet set = BareSet();
    set.figures.Line(IncomeLine::OtherIncome) = {214650.00, 1596650.00};
    set.figures.Line(IncomeLine::InvestmentIncome) = {-214650.00, 0};
    const QString page = Tax(set);
    for (const QString &text : {QStringLiteral(">159.67<"), QStringLiteral(">21.47<"), QStringLiteral(">-21.47<"),
                                QStringLiteral("21.47万"), QStringLiteral("-21.47万（损失）")})
        QVERIFY2(page.contains(text), qPrintable(text));
    QVERIFY2(page.contains(QStringLiteral("data: [159.67, 0.00]")) && page.contains(QStringLiteral("data: [21.47, -21.47]")),
             qPrintable(page));
    // Nor do the risk texts beside them print the half down.
    for (const QString &text : {QStringLiteral("21.46"), QStringLiteral("159.66")})
        QVERIFY2(!page.contains(text), qPrintable(text));
}

QTEST_GUILESS_MAIN(TemplateSupportTest)
#include "template_support_test.moc"
