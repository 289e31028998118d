#include "common/chart_report_composer.h"
#include "reports/templates/financial/financial_template_program.h"
#include "reports/templates/install_template_reports.h"
#include "tests/reports/templates/report_workbooks.h"
#include "textengine/financial_rules/financial_rule_runner.h"

#include <QRegularExpression>
#include <QtTest>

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

}   // namespace

// The financial report's cost and revenue structure.
class CostRevenueStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallTemplateReports(); }
    void ImpairmentLossInTheRevenueGroup();
};

// An impairment loss stands in the revenue group as what it takes from the
// profit on every form: the 2018 form prints it positive, the 2019 form
// negative; the share and the chart are the same, the table shows it as
// printed.
void CostRevenueStructureTest::ImpairmentLossInTheRevenueGroup()
{
    FinancialStatementSet form2019 = ChartBranchSets().first().second;
    form2019.figures.Line(IncomeLine::CreditImpairmentLoss) = {-80000, -30000};
    FinancialStatementSet form2018 = form2019;
    form2018.figures.impairmentSign = -1;
    form2018.figures.Line(IncomeLine::CreditImpairmentLoss) = {80000, 30000};
    QString program2019;
    QString program2018;
    const QString page2019 = Financial(form2019, &program2019);
    const QString page2018 = Financial(form2018, &program2018);
    const auto values = [](const QString &program) {
        const int at = program.indexOf(QStringLiteral("    srcb_sr_values = ["));
        return at < 0 ? QString() : program.mid(at, program.indexOf(QLatin1Char('\n'), at) - at);
    };
    QVERIFY2(values(program2019).contains(QStringLiteral("-8.00")), qPrintable(values(program2019)));
    QCOMPARE(values(program2018), values(program2019));
    const auto cells = [](const QString &page) {
        const int row = page.indexOf(QStringLiteral("<td>信用减值损失</td>"));
        const QString rest = page.mid(row, page.indexOf(QStringLiteral("</tr>"), row) - row);
        static const QRegularExpression cell(QStringLiteral("<td[^>]*>([^<]*)</td>"));
        QStringList texts;
        for (auto it = cell.globalMatch(rest); it.hasNext();)
            texts << it.next().captured(1);
        return texts;
    };
    const QStringList shown2019 = cells(page2019);
    const QStringList shown2018 = cells(page2018);
    QVERIFY2(shown2019.size() >= 4 && shown2018.size() >= 4, qPrintable(shown2018.join(QLatin1Char('|'))));
    QCOMPARE(shown2019.at(1), QStringLiteral("-8.00"));
    QCOMPARE(shown2018.at(1), QStringLiteral("8.00"));
    QCOMPARE(shown2018.at(3), QStringLiteral("3.00"));
    QVERIFY(shown2019.at(2).startsWith(QLatin1Char('-')));
    QCOMPARE(shown2018.at(2), shown2019.at(2));
}

QTEST_GUILESS_MAIN(CostRevenueStructureTest)
#include "cost_revenue_structure_test.moc"
