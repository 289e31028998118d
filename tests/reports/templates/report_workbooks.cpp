#include "tests/reports/templates/report_workbooks.h"

#include "common/chart_report_composer.h"
#include "tests/support/outside_program.h"
#include "tests/support/report_browser.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

bool ImportReportWorkbooks(TestInstallTree &tree, QMap<QString, FinancialStatementSet> *sets, QString *error)
{
    tree.UseOwnLocalAppData();
    tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_report_workbooks.py"), tree.Path("fixtures")});
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        *error = QStringLiteral("fixture script failed: ") + QString::fromUtf8(python.readAll());
        return false;
    }
    for (const char *name :
         {"monthly", "annual", "cumulative", "december", "zero", "names", "large", "large-five", "large-wanyuan",
          "large-tenfold"}) {
        BusinessWorkbookReader reader;
        QList<FinancialStatementSet> imported;
        QString why;
        const QString path = tree.Path(QStringLiteral("fixtures/%1.xlsx").arg(QLatin1String(name)));
        if (!ImportFinancialStatements({path}, &imported, &why, &reader) || imported.size() != 1) {
            *error = QLatin1String(name) + QStringLiteral(": ") + why;
            return false;
        }
        const FinancialStatementSet &set = imported.first();
        const bool wanyuan = qstrcmp(name, "annual") == 0 || qstrcmp(name, "large-wanyuan") == 0;
        const QString unit = wanyuan ? QStringLiteral("万元") : QStringLiteral("元");
        if (set.unit != unit || set.figures.unit != unit) {
            *error = QStringLiteral("%1: units %2 and %3, expected %4").arg(QLatin1String(name), set.unit, set.figures.unit, unit);
            return false;
        }
        sets->insert(QLatin1String(name), set);
    }
    return true;
}

bool CheckReportInBrowser(const QString &html, const QString &extraScripts, QString *dom, QString *why)
{
    QTemporaryDir folder;
    folder.setAutoRemove(false);  // kept for a look when a check fails
    QString error;
    if (!CopyReportAssets(folder.path(), &error)) {
        *why = error;
        return false;
    }
    const int charts = html.count(QStringLiteral("class=\"chart-container\" style=\"width:"));
    QString page = html;
    page.replace(QStringLiteral("<head>"), QStringLiteral("<head>") + PageErrorMarker() + ChartsAtRestScript());
    page.replace(QStringLiteral("</body>"), extraScripts + InkCheckScript() + QStringLiteral("</body>"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + path;
        return false;
    }
    file.close();
    *dom = DumpRenderedDom(path, {QStringLiteral("data-ink-check")}, &error);
    if (dom->isEmpty()) {
        *why = error;
        return false;
    }
    PageInk ink;
    if (!ReadPageInk(*dom, &ink, why))
        return false;
    const QString where = QStringLiteral(" in ") + path;
    if (!ink.pageError.isEmpty()) {
        *why = ink.pageError + where;
        return false;
    }
    if (ink.echarts.size() != charts) {
        *why = QStringLiteral("%1 ECharts instances for %2 placed charts").arg(ink.echarts.size()).arg(charts) + where;
        return false;
    }
    for (auto it = ink.echarts.cbegin(); it != ink.echarts.cend(); ++it) {
        if (it.value() <= 0) {
            *why = QStringLiteral("chart %1 has no ink").arg(it.key()) + where;
            return false;
        }
    }
    for (auto it = ink.canvases.cbegin(); it != ink.canvases.cend(); ++it) {
        if (it.value() <= 0) {
            *why = QStringLiteral("canvas %1 has no chart ink (%2)").arg(it.key()).arg(it.value()) + where;
            return false;
        }
    }
    // QRX_KEEP_TEST_REPORTS keeps every page for a look, not only failed ones.
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("QRX_KEEP_TEST_REPORTS"));
    if (!folder.autoRemove())
        qInfo("kept %s", qPrintable(path));
    return true;
}

namespace {

StatementItem Item(const char *name, double opening, double closing)
{
    StatementItem item;
    item.name = QString::fromUtf8(name);
    item.opening = opening;
    item.closing = closing;
    return item;
}

FinancialStatementSet FullSet()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("甲乙科技有限公司");
    set.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.periodEnd = QDate(2024, 6, 30);
    set.fullYear = false;
    set.items = {Item("货币资金", 300000, 420000),     Item("应收账款", 360000, 280000),
                 Item("预付账款", 20000, 0),           Item("其他应收款", 50000, 65000),
                 Item("存货", 410000, 390000),         Item("流动资产合计", 1140000, 1155000),
                 Item("固定资产", 600000, 560000),     Item("无形资产", 80000, 70000),
                 Item("非流动资产合计", 680000, 630000), Item("资产合计", 1820000, 1785000),
                 Item("短期借款", 200000, 150000),     Item("应付账款", 220000, 260000),
                 Item("应付职工薪酬", 40000, 45000),   Item("应交税费", 28000, 32000),
                 Item("其他应付款", 30000, 20000),     Item("流动负债合计", 518000, 507000),
                 Item("长期借款", 300000, 250000),     Item("非流动负债合计", 300000, 250000),
                 Item("负债合计", 818000, 757000),     Item("所有者权益", 0, 0),
                 Item("实收资本", 500000, 500000),     Item("资本公积", 100000, 100000),
                 Item("盈余公积", 56000, 60000),       Item("未分配利润", 346000, 368000),
                 Item("所有者权益合计", 1002000, 1028000)};
    StatementFigures &f = set.figures;
    f.fullYear = false;
    f.unit = QStringLiteral("元");
    f.currentLabel = QStringLiteral("本期金额");
    f.comparisonLabel = QStringLiteral("上期金额");
    f.periodEnd = set.periodEnd;
    f.hasCityTaxLine = true;
    f.Line(IncomeLine::Revenue) = {500000, 420000};
    f.Line(IncomeLine::CostOfRevenue) = {300000, 260000};
    f.Line(IncomeLine::TaxesAndSurcharges) = {3000, 2500};
    f.Line(IncomeLine::CityConstructionTax) = {1750, 1470};
    f.Line(IncomeLine::SellingExpenses) = {40000, 36000};
    f.Line(IncomeLine::AdministrativeExpenses) = {60000, 52000};
    f.Line(IncomeLine::EntertainmentExpenses) = {5000, 4000};
    f.Line(IncomeLine::ResearchExpenses) = {20000, 15000};
    f.Line(IncomeLine::FinanceExpenses) = {6000, 5000};
    f.Line(IncomeLine::InterestExpense) = {8000, 7000};
    f.Line(IncomeLine::InterestIncome) = {2000, 2000};
    f.Line(IncomeLine::InvestmentIncome) = {10000, 0};
    f.Line(IncomeLine::OperatingProfit) = {81000, 49500};
    f.Line(IncomeLine::NonOperatingIncome) = {1000, 0};
    f.Line(IncomeLine::NonOperatingExpense) = {500, 800};
    f.Line(IncomeLine::TotalProfit) = {81500, 48700};
    f.Line(IncomeLine::IncomeTaxExpense) = {20375, 12175};
    f.Line(IncomeLine::NetProfit) = {61125, 36525};
    return set;
}

} // namespace

QList<QPair<QString, FinancialStatementSet>> ChartBranchSets()
{
    QList<QPair<QString, FinancialStatementSet>> sets;
    const FinancialStatementSet full = FullSet();
    sets << qMakePair(QStringLiteral("all lines positive"), full);

    FinancialStatementSet interest = full;
    interest.figures.Line(IncomeLine::FinanceExpenses) = {-2500, -1800};
    interest.figures.Line(IncomeLine::InterestIncome) = {10500, 8800};
    sets << qMakePair(QStringLiteral("negative finance expenses"), interest);

    FinancialStatementSet impairment = full;
    impairment.figures.Line(IncomeLine::CreditImpairmentLoss) = {-4000, -1000};
    impairment.figures.Line(IncomeLine::AssetImpairmentLoss) = {-1500, 0};
    sets << qMakePair(QStringLiteral("negative impairment losses"), impairment);

    FinancialStatementSet loss = full;
    loss.figures.Line(IncomeLine::CostOfRevenue) = {560000, 260000};
    loss.figures.Line(IncomeLine::OperatingProfit) = {-179000, 49500};
    loss.figures.Line(IncomeLine::TotalProfit) = {-178500, 48700};
    loss.figures.Line(IncomeLine::IncomeTaxExpense) = {0, 12175};
    loss.figures.Line(IncomeLine::NetProfit) = {-178500, 36525};
    loss.items[23].closing = -200000;
    loss.items[24].closing = 460000;
    sets << qMakePair(QStringLiteral("loss and negative retained earnings"), loss);

    FinancialStatementSet noComparison = full;
    noComparison.figures.comparisonCumulative = true;
    noComparison.figures.comparisonLabel = QStringLiteral("本年累计金额");
    noComparison.figures.Line(IncomeLine::FinanceExpenses) = {-300, 2000};
    sets << qMakePair(QStringLiteral("cumulative column, negative line"), noComparison);

    FinancialStatementSet zeroIncome = full;
    zeroIncome.figures.lines = {};
    sets << qMakePair(QStringLiteral("income statement all zero"), zeroIncome);

    FinancialStatementSet noRevenue = zeroIncome;
    noRevenue.figures.Line(IncomeLine::CostOfRevenue) = {30000, 20000};
    noRevenue.figures.Line(IncomeLine::AdministrativeExpenses) = {-1000, 500};
    sets << qMakePair(QStringLiteral("no revenue, costs"), noRevenue);

    FinancialStatementSet noCost = zeroIncome;
    noCost.figures.Line(IncomeLine::Revenue) = {80000, 0};
    noCost.figures.Line(IncomeLine::CreditImpairmentLoss) = {-500, 0};
    sets << qMakePair(QStringLiteral("revenue, no costs"), noCost);

    // Missing lines: only cash, the totals and paid-in capital.
    FinancialStatementSet bare = full;
    bare.items = {Item("货币资金", 100, 200), Item("资产合计", 100, 200), Item("所有者权益", 0, 0),
                  Item("实收资本", 100, 200), Item("所有者权益合计", 100, 200)};
    sets << qMakePair(QStringLiteral("missing balance-sheet lines"), bare);

    FinancialStatementSet zeroOpening = full;
    for (StatementItem &item : zeroOpening.items)
        item.opening = 0;
    zeroOpening.figures.Line(IncomeLine::FinanceExpenses) = {-100, 0};
    sets << qMakePair(QStringLiteral("zero opening balances"), zeroOpening);

    FinancialStatementSet negativeEquity = full;
    negativeEquity.items[1].closing = -5000;
    negativeEquity.items[23] = Item("未分配利润", -700000, -900000);
    negativeEquity.items[24] = Item("所有者权益合计", -44000, -240000);
    negativeEquity.items[18] = Item("负债合计", 1864000, 2025000);
    sets << qMakePair(QStringLiteral("negative equity and a credit receivable"), negativeEquity);

    FinancialStatementSet wan = full;
    wan.unit = QStringLiteral("万元");
    wan.figures.unit = QStringLiteral("万元");
    wan.figures.fullYear = true;
    wan.fullYear = true;
    wan.periodEnd = QDate(2023, 12, 31);
    wan.figures.Line(IncomeLine::FinanceExpenses) = {-0.25, 0.5};
    sets << qMakePair(QStringLiteral("万元, annual, negative line"), wan);
    return sets;
}

FinancialStatementSet WithStatementBreaks(FinancialStatementSet set)
{
    StatementIdentityBreak balance;
    balance.statement = QStringLiteral("资产负债表");
    balance.line = QStringLiteral("流动资产合计");
    balance.column = QStringLiteral("期末余额");
    balance.read = 5798960.4;
    balance.expected = 5797960.4;
    balance.from = QStringLiteral("其上所列各项目之和");
    set.identityBreaks << balance;
    StatementIdentityBreak income;
    income.statement = QStringLiteral("利润表");
    income.line = QStringLiteral("营业利润");
    income.column = QStringLiteral("本期金额");
    income.read = 2130380;
    income.expected = 2129380;
    income.from = QStringLiteral("其上所列各项目按报表加减所得");
    set.figures.identityBreaks << income;
    set.readNotes << QStringLiteral("“存货”（期末余额）为文字，已按 0 读入");
    return set;
}
