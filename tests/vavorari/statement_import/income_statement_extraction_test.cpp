#include "heading_forms.h"
#include "sheet_grid.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_period_label.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using Rows = QList<QStringList>;

Rows AnnualRows(const QString &period, const QString &current = QStringLiteral("本期金额"),
                const QString &comparison = QStringLiteral("上期金额"))
{
    return {
        {"利润表"},
        {"编制单位：甲乙有限公司", period, "单位：元"},
        {"项目", "行次", current, comparison},
        {"一、营业收入", "1", "#1000", "#900"},
        {"减：营业成本", "2", "#600", "#500"},
        {"税金及附加", "3", "#20", "#18"},
        {"其中：城市维护建设税", "4", "#7", "#6"},
        {"销售费用", "5", "#50", "#40"},
        {"管理费用", "6", "#80", "#70"},
        {"财务费用", "7", "#5", "#4"},
        {"加：投资收益", "8", "#30", "#20"},
        {"其中：对联营企业和合营企业的投资收益", "9", "#10", "#5"},
        {"二、营业利润", "10", "#275", "#292"},
        {"三、利润总额", "11", "#275", "#292"},
        {"减：所得税费用", "12", "#68.75", "#73"},
        {"四、净利润", "13", "#206.25", "#219"},
        {"持续经营净利润", "14", "#200.25", "#219"},
        {"终止经营净利润", "15", "#6", "#0"},
    };
}

// AnnualRows under these amount headings, column k holding (k + 1) times the
// current figures, so that each column's amounts tell it.
Rows HeadedRows(const QString &period, const QStringList &headings)
{
    Rows rows = AnnualRows(period);
    rows[2] = QStringList{"项目", "行次"} + headings;
    for (int r = 3; r < rows.size(); ++r) {
        const double figure = rows.at(r).at(2).mid(1).toDouble();
        rows[r] = rows.at(r).mid(0, 2);
        for (int k = 0; k < headings.size(); ++k)
            rows[r] << QStringLiteral("#%1").arg(figure * (k + 1));
    }
    return rows;
}

QString LogText(const TestInstallTree &tree)
{
    QFile file(tree.Root() + QStringLiteral("/localappdata/Tarvic2.0/日志/分析引擎/")
               + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_vavorari.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

double Current(const StatementFigures &figures, IncomeLine line)
{
    return figures.Line(line).current;
}

} // namespace

Q_DECLARE_METATYPE(Rows)

class IncomeStatementExtractionTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void AnnualStatement();
    void InterimStatement();
    void CurrentAmountsAlone_data();
    void CurrentAmountsAlone();
    void MonthAndYearToDate();
    void AnnualWithSwappedColumns();
    void YearToDateBesideMonthAndPriorYear_data();
    void YearToDateBesideMonthAndPriorYear();
    void OlderRevenueSpellings();
    void NamesCutAtTheirCellsEdge_data();
    void NamesCutAtTheirCellsEdge();
    void Failures_data();
    void Failures();
    void HeadingsOneColumnOff();
    void SharedRowAndTextAmounts();
    void AmountsWrittenAsText_data();
    void AmountsWrittenAsText();
    void PeriodsInHeadings_data();
    void PeriodsInHeadings();
    void AnnualHeadingWithoutDate();
    void HeadedByDatesAlone_data();
    void HeadedByDatesAlone();
    void InterimHeadings_data();
    void InterimHeadings();
    void YearToDateByItsWord_data();
    void YearToDateByItsWord();
    void QuarterlyColumnsDecidedOnce_data();
    void QuarterlyColumnsDecidedOnce();
    void TwoRowHeadings_data();
    void TwoRowHeadings();
    void ColumnsThatHoldNoAmounts_data();
    void ColumnsThatHoldNoAmounts();
    void TheGroupsNetProfit();
    void AmountsNoReaderTakes();
    void UnreadableAmountInAnOlderYear_data();
    void UnreadableAmountInAnOlderYear();
    void UnreadableAmountNamesTheLineAsPrinted_data();
    void UnreadableAmountNamesTheLineAsPrinted();
    void NumberCellsAsStored();
    void WhatTheColumnsAndLinesAre_data();
    void WhatTheColumnsAndLinesAre();
    void AFirstYearsCurrentColumnChecked();
    void FormulasWithoutResults_data();
    void FormulasWithoutResults();
    void ImpairmentsAsTheTotalsProve_data();
    void ImpairmentsAsTheTotalsProve();
    void AFixedLineTheFormDoesNotKnow();
    void EveryExpensePrintedNegative();
    void CostsOfAStatementNoFormMatches();
    void AGroupsTotalRevenueIsNoDate();
    void ALineIsReadOnce_data();
    void ALineIsReadOnce();
    void AStatementWithoutItsNetProfit();

private:
    std::unique_ptr<TestInstallTree> m_tree;
};

void IncomeStatementExtractionTest::init()
{
    m_tree = std::make_unique<TestInstallTree>();
    m_tree->UseOwnLocalAppData();
}

void IncomeStatementExtractionTest::AnnualStatement()
{
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), AnnualRows("2023年1月1日至2023年12月31日")),
                                    &figures, &error),
             qPrintable(error));
    QVERIFY(figures.fullYear);
    QVERIFY(!figures.comparisonCumulative);
    QVERIFY(figures.hasCityTaxLine);
    QCOMPARE(figures.currentLabel, QStringLiteral("本期金额"));
    QCOMPARE(figures.comparisonLabel, QStringLiteral("上期金额"));
    QCOMPARE(figures.companyName, QStringLiteral("甲乙有限公司"));
    QCOMPARE(figures.unit, QStringLiteral("元"));
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 900.0);
    QCOMPARE(Current(figures, IncomeLine::CostOfRevenue), 600.0);
    QCOMPARE(Current(figures, IncomeLine::TaxesAndSurcharges), 20.0);
    QCOMPARE(Current(figures, IncomeLine::CityConstructionTax), 7.0);
    QCOMPARE(Current(figures, IncomeLine::SellingExpenses), 50.0);
    QCOMPARE(Current(figures, IncomeLine::AdministrativeExpenses), 80.0);
    QCOMPARE(Current(figures, IncomeLine::FinanceExpenses), 5.0);
    QCOMPARE(Current(figures, IncomeLine::InvestmentIncome), 30.0);  // the 其中 line does not replace it
    QCOMPARE(Current(figures, IncomeLine::OperatingProfit), 275.0);
    QCOMPARE(Current(figures, IncomeLine::TotalProfit), 275.0);
    QCOMPARE(Current(figures, IncomeLine::IncomeTaxExpense), 68.75);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 206.25);  // not the 持续经营 line
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 219.0);
    QVERIFY(LogText(*m_tree).endsWith(QStringLiteral(" import annual_income\n")));
}

void IncomeStatementExtractionTest::InterimStatement()
{
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), AnnualRows("2023年1月1日至2023年6月30日")),
                                   &figures, &error));
    QVERIFY(!figures.fullYear);
    QCOMPARE(figures.currentLabel, QStringLiteral("本期金额"));
    QCOMPARE(figures.comparisonLabel, QStringLiteral("上期金额"));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QVERIFY(LogText(*m_tree).endsWith(QStringLiteral(" import interim_income\n")));
}

void IncomeStatementExtractionTest::CurrentAmountsAlone_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("fullYear");
    QTest::newRow("the year") << "2023年1月1日至2023年12月31日" << "本期金额" << true;
    QTest::newRow("本年金额") << "2023年度" << "本年金额" << true;
    QTest::newRow("a half year") << "2023年1月1日至2023年6月30日" << "本期金额" << false;
}

// An income statement of its current amounts alone (a company's first
// year, printed without its empty comparison column) reads as the first
// year's sheet with the empty column does: its comparison is 0.
void IncomeStatementExtractionTest::CurrentAmountsAlone()
{
    QFETCH(QString, period);
    QFETCH(QString, heading);
    QFETCH(bool, fullYear);
    Rows rows = AnnualRows(period, heading);
    for (int r = 2; r < rows.size(); ++r)
        rows[r].removeLast();
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QCOMPARE(figures.fullYear, fullYear);
    QCOMPARE(figures.currentLabel, heading);
    QCOMPARE(figures.comparisonLabel, QString());
    QVERIFY(!figures.comparisonCumulative);
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 206.25);
    for (const IncomeLineAmounts &line : figures.lines)
        QCOMPARE(line.comparison, 0.0);
    QVERIFY(figures.identityBreaks.isEmpty());
}

void IncomeStatementExtractionTest::MonthAndYearToDate()
{
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(
        SheetFromRows(QStringLiteral("利润表"), AnnualRows("2023年6月", "本月数", "本年累计数")), &figures, &error));
    QVERIFY(!figures.fullYear);
    QCOMPARE(figures.currentLabel, QStringLiteral("本月数"));
    QCOMPARE(figures.comparisonLabel, QStringLiteral("本年累计数"));
    QVERIFY(figures.comparisonCumulative);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 900.0);
}

void IncomeStatementExtractionTest::TwoRowHeadings_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QStringList>("below");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<double>("revenue");
    QTest::newRow("金额 over both amounts") << "2023年度" << QStringList{"项目", "行次", "金额", ""}
                                          << QStringList{"", "", "本期金额", "上期金额"} << "本期金额" << "上期金额"
                                          << 1000.0;
    QTest::newRow("interim, 金额 over both") << "2023年6月" << QStringList{"项目", "行次", "金额", ""}
                                           << QStringList{"", "", "本月数", "本年累计数"} << "本月数"
                                           << "本年累计数" << 1000.0;
    QTest::newRow("全年 and 上年 below") << "2023年度" << QStringList{"项目", "行次", "金额", ""}
                                        << QStringList{"", "", "全年数", "上年数"} << "全年数" << "上年数" << 1000.0;
    QTest::newRow("当月 below") << "2023年6月" << QStringList{"项目", "行次", "金额", ""}
                               << QStringList{"", "", "当月数", "本年累计数"} << "当月数" << "本年累计数" << 1000.0;
    QTest::newRow("本季 and 去年 below") << "2023年4-6月" << QStringList{"项目", "行次", "金额", ""}
                                       << QStringList{"", "", "本季金额", "去年同期金额"} << "本季金额"
                                       << "去年同期金额" << 1000.0;
    QTest::newRow("当季 below") << "2023年4-6月" << QStringList{"项目", "行次", "金额", ""}
                               << QStringList{"", "", "当季金额", "上年同期金额"} << "当季金额" << "上年同期金额"
                               << 1000.0;
    // Column numbers under the headings, as some forms print them, are no headings.
    QTest::newRow("column numbers below") << "2023年度" << QStringList{"项目", "行次", "本期金额", "上期金额"}
                                          << QStringList{"甲", "乙", "1", "2"} << "本期金额" << "上期金额" << 1000.0;
    // An audited report's years under 金额 head the amounts by their dates.
    QTest::newRow("years under 金额") << "2023年度" << QStringList{"项目", "行次", "金额", ""}
                                    << QStringList{"", "", "2023年度", "2022年度"} << "2023年度" << "2022年度" << 1000.0;
    // A data site's years (2023年报) and its quarter's ends, the same day a
    // year before the comparison.
    QTest::newRow("years' reports under 金额") << "2023年度" << QStringList{"项目", "行次", "金额", ""}
                                           << QStringList{"", "", "2023年报", "2022年报"} << "2023年报" << "2022年报"
                                           << 1000.0;
    QTest::newRow("a quarter's ends under 金额") << "2023年9月30日" << QStringList{"项目", "行次", "金额", ""}
                                            << QStringList{"", "", "2023-09-30", "2022-09-30"} << "2023-09-30"
                                            << "2022-09-30" << 1000.0;
    // One year over both amounts is no dated heading: the words below decide.
    QTest::newRow("a year over 本期金额 and 上期金额") << "2023年度" << QStringList{"项目", "行次", "2023年度", ""}
                                                 << QStringList{"", "", "本期金额", "上期金额"} << "本期金额"
                                                 << "上期金额" << 1000.0;
    QTest::newRow("年初至报告期末 below") << "2023年9月30日" << QStringList{"项目", "行次", "金额", ""}
                                     << QStringList{"", "", "年初至报告期末", "上年年初至报告期末"}
                                     << "年初至报告期末" << "上年年初至报告期末" << 1000.0;
    // An interim report's spans under 金额 head the amounts by their spans.
    QTest::newRow("spans under 金额") << "2023年6月30日" << QStringList{"项目", "行次", "金额", ""}
                                    << QStringList{"", "", "2023年1-6月", "2022年1-6月"} << "2023年1-6月"
                                    << "2022年1-6月" << 1000.0;
    QTest::newRow("a year over 本月数 and 本年累计数") << "2023年12月" << QStringList{"项目", "行次", "2023年度", ""}
                                                 << QStringList{"", "", "本月数", "本年累计数"} << "本月数"
                                                 << "本年累计数" << 1000.0;
}

// Exporters head the amounts with 金额 merged over two columns and put the
// amount headings in the row below.
void IncomeStatementExtractionTest::TwoRowHeadings()
{
    QFETCH(QString, period);
    QFETCH(QStringList, heading);
    QFETCH(QStringList, below);
    QFETCH(QString, current);
    QFETCH(QString, comparison);
    QFETCH(double, revenue);
    Rows rows = AnnualRows(period);
    rows[2] = heading;
    rows.insert(3, below);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(figures.currentLabel, current);
    QCOMPARE(figures.comparisonLabel, comparison);
    QCOMPARE(Current(figures, IncomeLine::Revenue), revenue);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 219.0);
}

void IncomeStatementExtractionTest::AnnualWithSwappedColumns()
{
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日", "本年累计金额", "本月金额");
    rows[0] << "" << "上年同期";
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QVERIFY(figures.fullYear);
    QCOMPARE(figures.currentLabel, QStringLiteral("本月金额"));
    QCOMPARE(figures.comparisonLabel, QStringLiteral("本年累计金额"));
    QVERIFY(figures.comparisonCumulative);
    QCOMPARE(Current(figures, IncomeLine::Revenue), 900.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 1000.0);
}

void IncomeStatementExtractionTest::YearToDateBesideMonthAndPriorYear_data()
{
    // Headings of three amount columns "heading=kind": the year to date
    // holds the lines' current amounts, the prior year's cumulative column
    // their comparison amounts and the month a fifth of the year.
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("priorEmpty");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<bool>("fullYear");
    const QStringList plain{"本月数=month", "本年累计数=year", "上年同期累计数=prior"};
    QTest::newRow("本月数 本年累计数 上年同期累计数, December")
        << "2023年12月" << plain << false << "本年累计数" << "上年同期累计数" << true;
    QTest::newRow("the same for June") << "2023年6月" << plain << false << "本年累计数" << "上年同期累计数" << false;
    QTest::newRow("the same with the year's range")
        << "2023年1月1日至2023年12月31日" << plain << false << "本年累计数" << "上年同期累计数" << true;
    QTest::newRow("本期金额 本年累计 上年同期")
        << "2023年12月" << QStringList{"本期金额=month", "本年累计=year", "上年同期=prior"} << false << "本年累计"
        << "上年同期" << true;
    QTest::newRow("本月金额 本年累计金额 上年同期金额")
        << "2023年12月" << QStringList{"本月金额=month", "本年累计金额=year", "上年同期金额=prior"} << false
        << "本年累计金额" << "上年同期金额" << true;
    QTest::newRow("year to date first")
        << "2023年12月" << QStringList{"本年累计数=year", "本月数=month", "上年同期累计数=prior"} << false
        << "本年累计数" << "上年同期累计数" << true;
    QTest::newRow("prior year first")
        << "2023年12月" << QStringList{"上年同期累计数=prior", "本年累计数=year", "本月数=month"} << false
        << "本年累计数" << "上年同期累计数" << true;
    QTest::newRow("上年同月 beside 上年同期累计")
        << "2023年12月" << QStringList{"本月数=month", "上年同月数=month", "本年累计数=year", "上年同期累计数=prior"}
        << false << "本年累计数" << "上年同期累计数" << true;
    // 上期金额 is the month before: the month stays beside the year.
    QTest::newRow("上期金额 beside the month")
        << "2023年12月" << QStringList{"本月数=month", "本年累计数=year", "上期金额=prior"} << false << "本月数"
        << "本年累计数" << true;
    // An older export leaves the third column without figures: the month
    // stays beside the year.
    QTest::newRow("prior year's column empty") << "2023年12月" << plain << true << "本月数" << "本年累计数" << true;
}

// A monthly statement with a third column: the year's figures are the year
// to date, the prior year's cumulative column is their comparison.
void IncomeStatementExtractionTest::YearToDateBesideMonthAndPriorYear()
{
    QFETCH(QString, period);
    QFETCH(QStringList, columns);
    QFETCH(bool, priorEmpty);
    QFETCH(QString, current);
    QFETCH(QString, comparison);
    QFETCH(bool, fullYear);
    const Rows annual = AnnualRows(period);
    Rows rows = annual.mid(0, 2);
    QStringList heading{"项目", "行次"};
    for (const QString &column : columns)
        heading << column.section(QLatin1Char('='), 0, 0);
    rows << heading;
    for (int r = 3; r < annual.size(); ++r) {
        QStringList row = annual.at(r).mid(0, 2);
        for (const QString &column : columns) {
            const QString kind = column.section(QLatin1Char('='), 1);
            const double year = annual.at(r).at(2).mid(1).toDouble();
            const double prior = annual.at(r).at(3).mid(1).toDouble();
            if (kind == QLatin1String("year"))
                row << QStringLiteral("#%1").arg(year);
            else if (kind == QLatin1String("prior"))
                row << (priorEmpty ? QString() : QStringLiteral("#%1").arg(prior));
            else
                row << QStringLiteral("#%1").arg(year / 5);
        }
        rows << row;
    }
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(figures.currentLabel, current);
    QCOMPARE(figures.comparisonLabel, comparison);
    // Month beside year only where the month is the current figure.
    QCOMPARE(figures.comparisonCumulative, current.startsWith(QStringLiteral("本月")));
    QCOMPARE(figures.fullYear, fullYear);
    const bool monthFirst = figures.comparisonCumulative;
    QCOMPARE(Current(figures, IncomeLine::Revenue), monthFirst ? 200.0 : 1000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, monthFirst ? 1000.0 : 900.0);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), monthFirst ? 41.25 : 206.25);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, monthFirst ? 206.25 : 219.0);
}

void IncomeStatementExtractionTest::OlderRevenueSpellings()
{
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    rows[3][0] = QStringLiteral("一、主营业务收入");
    rows[4][0] = QStringLiteral("减：主营业务成本");
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QCOMPARE(Current(figures, IncomeLine::CostOfRevenue), 600.0);
}

void IncomeStatementExtractionTest::NamesCutAtTheirCellsEdge_data()
{
    QTest::addColumn<int>("row");         // of AnnualRows
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("line");        // IncomeLine it reads as
    QTest::addColumn<double>("figure");   // its current figure, 0 where read as no line
    QTest::newRow("主营业务税金及附") << 5 << "主营业务税金及附" << int(IncomeLine::TaxesAndSurcharges) << 20.0;
    QTest::newRow("其中：城市维护建设") << 6 << "其中：城市维护建设" << int(IncomeLine::CityConstructionTax) << 7.0;
}

// A print cuts a long name at its cell's edge: the line of the forms' names
// it begins, where they are all of one line.
void IncomeStatementExtractionTest::NamesCutAtTheirCellsEdge()
{
    QFETCH(int, row);
    QFETCH(QString, printed);
    QFETCH(int, line);
    QFETCH(double, figure);
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    rows[row][0] = printed;
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine(line)), figure);
}

void IncomeStatementExtractionTest::Failures_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    Rows neither = AnnualRows("2023年1月1日至2023年12月31日");
    neither[3][0] = QStringLiteral("收入");
    neither[4][0] = QStringLiteral("成本");
    QTest::newRow("neither line") << neither << "利润表解析失败。未识别到“营业收入”和“营业成本”两行，请检查项目名称是否完整。"
                                  << "income_missing_amounts";
    Rows noRevenue = AnnualRows("2023年1月1日至2023年12月31日");
    noRevenue[3][0] = QStringLiteral("收入");
    QTest::newRow("no revenue") << noRevenue << "利润表解析失败。未识别到“营业收入”行，请检查“营业收入”或“主营业务收入”行是否完整。"
                                << "income_missing_amounts";
    Rows noCost = AnnualRows("2023年1月1日至2023年12月31日");
    noCost[4][0] = QStringLiteral("成本");
    QTest::newRow("no cost") << noCost << "利润表解析失败。未识别到“营业成本”行，请检查“营业成本”或“主营业务成本”行是否完整。"
                             << "income_missing_amounts";
    Rows noHeading = AnnualRows("2023年1月1日至2023年12月31日");
    noHeading[2][0] = QStringLiteral("名称");
    QTest::newRow("no heading") << noHeading << "利润表解析失败。未识别到“项目”或“科目”列，请检查表头是否完整。"
                                << "income_missing_heading";
    QTest::newRow("no current") << AnnualRows("2023年1月1日至2023年6月30日", "累计金额", "上期金额")
                                << "利润表解析失败。未识别到“本期金额”列，请检查本期、本月或本年金额的表头是否完整。"
                                << "income_missing_current";
    QTest::newRow("no comparison") << AnnualRows("2023年1月1日至2023年12月31日", "本期金额", "")
                                   << "利润表解析失败。未识别到比较期金额列，请检查上期、上年或本年累计金额的表头是否完整。"
                                   << "income_missing_previous";
    QTest::newRow("invalid date") << AnnualRows("2023年13月")
                                  << "利润表解析失败。报告期间无效或有多组冲突日期：其表头为“2023年13月”，请核对表头中的日期。"
                                  << QString();
    // Years alone that disagree are named as found.
    QTest::newRow("years two apart") << AnnualRows("", "2024", "2022")
                                     << "利润表解析失败。金额列表头的年份为 2024、2022，无法区分本期和上期（年份相同，"
                                        "或不是报表年度及上一年度），请核对表头中的年份。"
                                     << QString();
    QTest::newRow("years under a title of another")
        << AnnualRows("2022年度", "2024年度", "2023年度")
        << "利润表解析失败。金额列表头的年份为 2024、2023，报表标题所署日期为 2022-12-31，无法区分本期和上期（年份相同，"
           "或不是报表年度及上一年度），请核对表头中的年份。"
        << QString();
    Rows threeDates = AnnualRows("2023-12-31");
    threeDates[0] << "2023-01-01" << "2024-03-01";
    QTest::newRow("three dates") << threeDates
                                 << "利润表解析失败。报告期间无效或有多组冲突日期：其表头为“2023-01-01、2024-03-01、2023-12-31”，"
                                    "请核对表头中的日期。"
                                 << QString();
}

void IncomeStatementExtractionTest::Failures()
{
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    StatementFigures figures;
    QString error;
    QVERIFY(!ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QCOMPARE(error, message);
    if (!logged.isEmpty())
        QVERIFY2(LogText(*m_tree).endsWith(QStringLiteral(" import ") + logged + QLatin1Char('\n')),
                 qPrintable(LogText(*m_tree)));
}

void IncomeStatementExtractionTest::HeadingsOneColumnOff()
{
    // Merged header cells: the headings stand one column left of their numbers.
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    for (int r = 2; r < rows.size(); ++r)
        rows[r].insert(2, QString());
    rows[2][2] = rows[2][3];
    rows[2][3] = rows[2][4];
    rows[2][4] = QString();
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 900.0);
    QCOMPARE(figures.currentLabel, QStringLiteral("本期金额"));
}

void IncomeStatementExtractionTest::SharedRowAndTextAmounts()
{
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    rows[7] = QStringList{"销售费用", "管理费用", "#50", "#40"};
    rows[8] = QStringList{"减：所得税", "6", "1，234", "#70"};
    rows[14][0] = QStringLiteral("所得税");
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QCOMPARE(Current(figures, IncomeLine::SellingExpenses), 50.0);
    QCOMPARE(Current(figures, IncomeLine::AdministrativeExpenses), 0.0);
    // Both rows name the tax line; it is read once, where it is first named.
    QCOMPARE(Current(figures, IncomeLine::IncomeTaxExpense), 1234.0);
    rows[14][0] = QStringLiteral("利润分配");
    StatementFigures text;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &text, &error));
    QCOMPARE(Current(text, IncomeLine::IncomeTaxExpense), 1234.0);  // a full-width comma
    QCOMPARE(text.Line(IncomeLine::IncomeTaxExpense).comparison, 70.0);
}

// Amounts as bookkeeping programs write them as text: a negative in
// brackets, a dash for a line without an amount.
void IncomeStatementExtractionTest::AmountsWrittenAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::newRow("thousands") << "1,234,567.89" << 1234567.89;
    QTest::newRow("brackets") << "(1,250.30)" << -1250.3;
    QTest::newRow("full-width brackets") << "（1,250.30）" << -1250.3;
    QTest::newRow("minus") << "-1,250.30" << -1250.3;
    QTest::newRow("dash") << "-" << 0.0;
    QTest::newRow("em dash") << "—" << 0.0;
    QTest::newRow("full-width hyphen") << "－" << 0.0;
    QTest::newRow("two hyphens") << "--" << 0.0;
    QTest::newRow("a note") << "见附注" << 0.0;
}

void IncomeStatementExtractionTest::AmountsWrittenAsText()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    rows[9][2] = text;  // 财务费用
    rows[10][3] = text; // 投资收益, comparison
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::FinanceExpenses), amount);
    QCOMPARE(figures.Line(IncomeLine::InvestmentIncome).comparison, amount);
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
}

// A period in a column heading is that column's period: the comparison
// column's says nothing of the statement's.
void IncomeStatementExtractionTest::PeriodsInHeadings_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("titleRight");  // the title at its row's end, over the comparison column
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("under");  // a row under the headings, "a|b" for the two amount columns
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::newRow("both headings dated") << "" << false << "本期金额(2023年1-12月)" << "上期金额(2022年1-12月)" << ""
                                         << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    QTest::newRow("full-width brackets") << "" << false << "本期金额（2023年1-12月）" << "上期金额（2022年1-12月）" << ""
                                         << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    QTest::newRow("only the comparison dated") << "2023年度" << false << "本期金额" << "上年金额(2022年1-12月)" << ""
                                               << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    QTest::newRow("annual heading under 上年") << "2023年度" << false << "本年金额" << "上年金额(2022年度)" << ""
                                               << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    QTest::newRow("periods under the headings") << "" << false << "本期金额" << "上期金额" << "2023年1-12月|2022年1-12月"
                                                << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    // Above the comparison heading a date is the statement's, not the column's.
    QTest::newRow("title over the comparison column") << "2023年1-12月" << true << "本期金额" << "上期金额" << ""
                                                      << QDate(2023, 1, 1) << QDate(2023, 12, 31);
}

void IncomeStatementExtractionTest::PeriodsInHeadings()
{
    QFETCH(QString, title);
    QFETCH(bool, titleRight);
    QFETCH(QString, current);
    QFETCH(QString, comparison);
    QFETCH(QString, under);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    Rows rows = AnnualRows(titleRight ? QString() : title, current, comparison);
    if (titleRight)
        rows[1] << title;  // past 单位：元
    if (!under.isEmpty())
        rows.insert(3, QStringList{"", ""} + under.split(QLatin1Char('|')));
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(figures.periodStart, start);
    QCOMPARE(figures.periodEnd, end);
    QVERIFY(figures.fullYear);
    QCOMPARE(figures.currentLabel, current);
    QCOMPARE(figures.comparisonLabel, comparison);
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 900.0);
}

void IncomeStatementExtractionTest::AnnualHeadingWithoutDate()
{
    StatementFigures figures;
    QString error;
    QVERIFY(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), AnnualRows("2023年度")), &figures, &error));
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    QVERIFY(figures.fullYear);
}

void IncomeStatementExtractionTest::HeadedByDatesAlone_data()
{
    DateHeadingFormRows();
}

// An audited report's form, its amounts headed by their years (2023年度
// beside 2022年度) or dates: the statement's year is the current column,
// the year before its comparison; years that cannot tell them apart refuse.
void IncomeStatementExtractionTest::HeadedByDatesAlone()
{
    QFETCH(DateHeadingForm, form);
    Rows rows = AnnualRows(form.title, form.headings.at(0), form.headings.at(1));
    rows[2][1] = QStringLiteral("附注");
    StatementFigures figures;
    QString error;
    const bool read = ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error);
    if (!form.dated) {
        // The words decide: 本期金额 beside 2022年度 reads; 期末余额 heads no income column.
        QVERIFY2(!error.contains(QStringLiteral("无法区分")), qPrintable(error));
        QCOMPARE(read, form.headings.at(form.current).startsWith(QStringLiteral("本期")));
        if (read)
            QCOMPARE(figures.currentLabel, form.headings.at(form.current));
        return;
    }
    QCOMPARE(read, form.current >= 0);
    if (!read) {
        QVERIFY2(error.contains(QStringLiteral("无法区分本期和上期")), qPrintable(error));
        return;
    }
    QCOMPARE(Current(figures, IncomeLine::Revenue), form.current == 0 ? 1000.0 : 900.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, form.current == 0 ? 900.0 : 1000.0);
    QCOMPARE(figures.currentLabel, YearAloneLabel(form.headings.at(form.current), false));
    // The comparison's date dates its column, not the statement.
    const QDate end = DateOnlyHeading(form.headings.at(form.current));
    QCOMPARE(figures.periodEnd.isValid() ? figures.periodEnd : figures.reportDate, end);
    QVERIFY(!figures.periodStart.isValid() || figures.periodStart == QDate(end.year(), 1, 1));
    if (form.headings.at(0).endsWith(QStringLiteral("年度")))
        QVERIFY(figures.fullYear);
}

void IncomeStatementExtractionTest::InterimHeadings_data()
{
    PeriodHeadingFormRows();
}

// Interim, quarterly and year-to-date statements as the exchanges' and the
// e-filing templates head their columns: each column is read by what its
// heading means, the current column against its own counterpart, and the
// period is the span the current column covers.
void IncomeStatementExtractionTest::InterimHeadings()
{
    QFETCH(PeriodHeadingForm, form);
    StatementFigures figures;
    QString error;
    const bool read =
        ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), HeadedRows(form.title, form.headings)), &figures,
                               &error);
    QCOMPARE(read, !form.refused);
    if (form.refused) {
        QVERIFY2(error.contains(QStringLiteral("期间")), qPrintable(error));
        return;
    }
    // A year's twelve months are labelled as the year (2024年度).
    QCOMPARE(figures.currentLabel, YearAloneLabel(form.headings.at(form.current), false));
    QCOMPARE(figures.comparisonLabel, YearAloneLabel(form.headings.at(form.comparison), false));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0 * (form.current + 1));
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 206.25 * (form.comparison + 1));
    QCOMPARE(figures.comparisonCumulative, form.cumulative);
    QCOMPARE(figures.periodStart, form.start);
    QCOMPARE(figures.periodEnd, form.end);
    QCOMPARE(figures.reportDate, form.date);
    QCOMPARE(figures.fullYear, form.label.endsWith(QStringLiteral("年")));
    FinancialStatementSet set;
    set.figures = figures;
    QCOMPARE(StatementPeriodLabel(set), form.label);
}

// 累计 alone makes a heading the year to date's (累计金额, 上年同期累计金额),
// dated by the day the statement stands at: nine months to 9月30日.
void IncomeStatementExtractionTest::YearToDateByItsWord_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("comparison");
    QTest::newRow("累计金额 beside 上年同期累计金额") << QStringList{"累计金额", "上年同期累计金额"} << 0 << 1;
    QTest::newRow("本期金额 beside them") << QStringList{"本期金额", "累计金额", "上年同期累计金额"} << 1 << 2;
}

void IncomeStatementExtractionTest::YearToDateByItsWord()
{
    QFETCH(QStringList, headings);
    QFETCH(int, current);
    QFETCH(int, comparison);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), HeadedRows(QStringLiteral("2024年9月30日"), headings)),
                                    &figures, &error),
             qPrintable(error));
    QCOMPARE(figures.currentLabel, headings.at(current));
    QCOMPARE(figures.comparisonLabel, headings.at(comparison));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0 * (current + 1));
    QCOMPARE(figures.periodStart, QDate(2024, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2024, 9, 30));
    FinancialStatementSet set;
    set.figures = figures;
    QCOMPARE(StatementPeriodLabel(set), QStringLiteral("2024年前三季度"));
}

void IncomeStatementExtractionTest::QuarterlyColumnsDecidedOnce_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("priorEmpty");  // last year's columns left empty, as a first year's
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("comparison");
    const QStringList bracketed{"本期金额（7-9月）", "上期金额（7-9月）", "年初至报告期末金额（1-9月）",
                                "上年年初至报告期末金额（1-9月）"};
    QTest::newRow("quarter, its year to date and theirs") << bracketed << false << 2 << 3;
    // The later headings replace no column: last year's year to date after
    // the year to date is its counterpart wherever it stands.
    QTest::newRow("last year's year to date first")
        << QStringList{"上年年初至报告期末金额（1-9月）", "年初至报告期末金额（1-9月）", "上期金额（7-9月）",
                       "本期金额（7-9月）"}
        << false << 1 << 0;
    // Without last year's figures: the quarter beside its year to date.
    QTest::newRow("a first year") << bracketed << true << 0 << 2;
}

// A quarterly report of four columns: the year to date against last
// year's year to date, never the quarter against last year's nine months.
void IncomeStatementExtractionTest::QuarterlyColumnsDecidedOnce()
{
    QFETCH(QStringList, headings);
    QFETCH(bool, priorEmpty);
    QFETCH(int, current);
    QFETCH(int, comparison);
    Rows rows = HeadedRows(QStringLiteral("2024年第三季度"), headings);
    for (int r = 3; priorEmpty && r < rows.size(); ++r) {
        for (int k = 0; k < headings.size(); ++k) {
            if (headings.at(k).startsWith(QStringLiteral("上")))
                rows[r][2 + k].clear();
        }
    }
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(figures.currentLabel, headings.at(current));
    QCOMPARE(figures.comparisonLabel, headings.at(comparison));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0 * (current + 1));
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 1000.0 * (comparison + 1));
    QCOMPARE(figures.comparisonCumulative, priorEmpty);
    // The period is the current column's: the nine months, or the quarter.
    QCOMPARE(figures.periodStart, priorEmpty ? QDate(2024, 7, 1) : QDate(2024, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2024, 9, 30));
    QVERIFY(!figures.fullYear);
}

// Columns beside the amounts that hold numbers but no amounts (line
// numbers, account codes), and an amount column left empty: the amounts
// are the headed columns', an empty column is empty.
void IncomeStatementExtractionTest::ColumnsThatHoldNoAmounts_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("revenue");
    QTest::addColumn<double>("comparison");
    // A first year: 上期金额 empty beside numeric 行次.
    Rows firstYear = AnnualRows("2023年度");
    for (int r = 3; r < firstYear.size(); ++r) {
        firstYear[r][1] = QStringLiteral("#%1").arg(r - 2);
        firstYear[r][3] = QString();
    }
    QTest::newRow("first year, 行次 numbers") << firstYear << 1000.0 << 0.0;
    // The same with the line numbers' column unheaded: the statement's own
    // totals tell the line numbers are no comparison.
    Rows unheaded = firstYear;
    unheaded[2][1] = QString();
    QTest::newRow("first year, line numbers unheaded") << unheaded << 1000.0 << 0.0;
    // Amounts as text beside number cells of line numbers and account codes
    // without headings, in a statement whose comparison does not add up.
    Rows codes = AnnualRows("2023年度");
    for (int r = 2; r < codes.size(); ++r) {
        for (const int c : {3, 2}) {
            if (codes[r][c].startsWith(QLatin1Char('#')))
                codes[r][c] = codes[r][c].mid(1);
        }
        codes[r].insert(2, r == 2 ? QString() : QStringLiteral("#%1").arg(6000 + r));
        if (r > 2)
            codes[r][1] = QStringLiteral("#%1").arg(r - 2);
    }
    codes[2][1] = QString();
    QTest::newRow("text amounts beside unheaded codes") << codes << 1000.0 << 900.0;
}

void IncomeStatementExtractionTest::ColumnsThatHoldNoAmounts()
{
    QFETCH(Rows, rows);
    QFETCH(double, revenue);
    QFETCH(double, comparison);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::Revenue), revenue);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, comparison);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 206.25);
}

// A group's statement: its net profit, not its parent's share below it.
void IncomeStatementExtractionTest::TheGroupsNetProfit()
{
    Rows rows = AnnualRows("2023年度");
    rows.append({"（二）按所有权归属分类", "", "", ""});
    rows.append({"1.归属于母公司股东的净利润", "16", "#180", "#190"});
    rows.append({"2.少数股东损益", "17", "#26.25", "#29"});
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 206.25);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 219.0);
}

// An amount written as a number no reader takes refuses by the line's name;
// a word is read as 0 and told of.
// A third year printed beside the two read is read by no line, but an
// amount in it no reader takes is refused all the same, naming its line and
// its year; a word there is no amount, and the years read as before.
void IncomeStatementExtractionTest::UnreadableAmountInAnOlderYear_data()
{
    QTest::addColumn<bool>("oldestFirst");
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("oldest first, a letter") << true << "5l1.00" << "利润表“减：营业成本”一行的2021年度“5l1.00”不是可读的金额";
    QTest::newRow("newest first, a letter") << false << "5l1.00" << "利润表“减：营业成本”一行的2021年度“5l1.00”不是可读的金额";
    QTest::newRow("oldest first, a word") << true << "见附注" << "";
    QTest::newRow("newest first, an amount") << false << "511.00" << "";
}

void IncomeStatementExtractionTest::UnreadableAmountInAnOlderYear()
{
    QFETCH(bool, oldestFirst);
    QFETCH(QString, older);
    QFETCH(QString, refusal);
    Rows rows = AnnualRows("2023年度", "2023年度", "2022年度");
    for (int r = 2; r < rows.size(); ++r) {
        const QString third = r == 2 ? QStringLiteral("2021年度") : r == 4 ? older : QStringLiteral("#1");
        if (oldestFirst)
            rows[r] = QStringList{rows[r][0], rows[r][1], third, rows[r][3], rows[r][2]};
        else
            rows[r].append(third);
    }
    StatementFigures figures;
    QString error;
    const bool read = ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QVERIFY2(error.startsWith(refusal), qPrintable(error));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::CostOfRevenue), 600.0);
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).comparison, 500.0);
}

// An amount no reader takes (a scan's letter for a digit) is refused
// naming the line as the sheet prints it, its note mark with it; the
// English of a bilingual name is none of it.
void IncomeStatementExtractionTest::UnreadableAmountNamesTheLineAsPrinted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("a mark after") << "减：营业成本※" << "利润表“减：营业成本※”一行的本期金额“9,O56.00”";
    QTest::newRow("a mark before") << "*减：营业成本" << "利润表“*减：营业成本”一行的本期金额“9,O56.00”";
    QTest::newRow("a note reference") << "减：营业成本(五、30)" << "利润表“减：营业成本(五、30)”一行的本期金额“9,O56.00”";
    QTest::newRow("bilingual") << "▲减：营业成本 Cost of sales" << "利润表“▲减：营业成本”一行的本期金额“9,O56.00”";
    QTest::newRow("plain") << "减：营业成本" << "利润表“减：营业成本”一行的本期金额“9,O56.00”";
}

void IncomeStatementExtractionTest::UnreadableAmountNamesTheLineAsPrinted()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    Rows rows = AnnualRows("2023年度");
    rows[4][0] = name;
    rows[4][2] = QStringLiteral("9,O56.00");
    StatementFigures figures;
    QString error;
    QVERIFY(!ExtractIncomeStatement(ChineseStatementSheet(SheetFromRows(QStringLiteral("利润表"), rows)), &figures,
                                    &error));
    QVERIFY2(error.startsWith(quoted + QStringLiteral("不是可读的金额")), qPrintable(error));
}

void IncomeStatementExtractionTest::AmountsNoReaderTakes()
{
    Rows rows = AnnualRows("2023年度");
    rows[9][2] = QStringLiteral("5美元");  // 财务费用
    StatementFigures figures;
    QString error;
    QVERIFY(!ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QVERIFY2(error.contains(QStringLiteral("利润表“财务费用”一行的本期金额“5美元”不是可读的金额")), qPrintable(error));
    rows[9][2] = QStringLiteral("见附注");
    StatementFigures noted;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &noted, &error), qPrintable(error));
    QCOMPARE(noted.readNotes, QStringList{QStringLiteral("利润表“财务费用”一行的本期金额为“见附注”，已按0读取")});
    rows[9][2] = QStringLiteral("5万元");  // another unit than the sheet's 元
    StatementFigures other;
    QVERIFY(!ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &other, &error));
    QVERIFY2(error.contains(QStringLiteral("与报表的金额单位“元”不一致")), qPrintable(error));
}

// A number cell is its stored number: 万元 to four places are not rounded.
void IncomeStatementExtractionTest::NumberCellsAsStored()
{
    Rows rows = AnnualRows("2023年度");
    rows[1][2] = QStringLiteral("单位：万元");
    rows[3][2] = QStringLiteral("#1000.2480");
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.248);
}

// What the import tells the texts of a statement: a comparison column left
// empty (a first year) is no comparison period, and the small-enterprise
// form's 研究费用 is a part of 管理费用 (其中：开办费 / 业务招待费 / 研究费用),
// where the 2019 form's 研发费用 is a line of its own.
void IncomeStatementExtractionTest::WhatTheColumnsAndLinesAre_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("comparisonEmpty");
    QTest::addColumn<bool>("researchWithin");
    QTest::addColumn<double>("expenses");   // the period expenses of the year
    const Rows annual = AnnualRows("2023年度");
    QTest::newRow("the prior year beside the year") << annual << false << false << 135.0;
    Rows firstYear = annual;
    for (int r = 3; r < firstYear.size(); ++r)
        firstYear[r][3] = QString();
    QTest::newRow("a first year: 上期金额 empty") << firstYear << true << false << 135.0;
    Rows zeros = annual;
    for (int r = 3; r < zeros.size(); ++r)
        zeros[r][3] = QStringLiteral("#0");
    QTest::newRow("上期金额 all 0") << zeros << true << false << 135.0;
    // 管理费用 80 holds 研究费用 12 on the small-enterprise form.
    Rows small = annual;
    small.insert(9, {"其中：开办费", "7", "#0", "#0"});
    small.insert(10, {"业务招待费", "8", "#6", "#5"});
    small.insert(11, {"研究费用", "9", "#12", "#10"});
    QTest::newRow("small-enterprise form") << small << false << true << 135.0;
    Rows own = small;
    own.removeAt(11);
    own.removeAt(10);
    own[9] = QStringList {"其中：研究费用", "7", "#12", "#10"};
    QTest::newRow("其中：研究费用 alone") << own << false << true << 135.0;
    // The 2019 form: 研发费用 a line of its own, subtracted beside 管理费用 70.
    Rows general = annual;
    general[8][2] = QStringLiteral("#68");
    general.insert(9, {"研发费用", "7", "#12", "#10"});
    QTest::newRow("2019 form: 研发费用 its own line") << general << false << false << 135.0;
    // Below a 其中 line of 管理费用 (业务招待费), 研发费用 is still the 2019 form's own line.
    Rows generalWithPart = general;
    generalWithPart.insert(9, {"其中：业务招待费", "7", "#6", "#5"});
    QTest::newRow("2019 form: 研发费用 after 其中：业务招待费") << generalWithPart << false << false << 135.0;
    // 研究费用 printed after 财务费用 and its 其中 lines: a line of its own.
    Rows researchLast = general;
    researchLast.removeAt(9);
    researchLast.insert(10, {"其中：利息费用", "8", "#6", "#5"});
    researchLast.insert(11, {"利息收入", "9", "#2", "#1"});
    researchLast.insert(12, {"研究费用", "10", "#12", "#10"});
    QTest::newRow("研究费用 after 财务费用 and its 其中 lines") << researchLast << false << false << 135.0;
}

void IncomeStatementExtractionTest::WhatTheColumnsAndLinesAre()
{
    QFETCH(Rows, rows);
    QFETCH(bool, comparisonEmpty);
    QFETCH(bool, researchWithin);
    QFETCH(double, expenses);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QCOMPARE(figures.comparisonEmpty, comparisonEmpty);
    QCOMPARE(figures.HasComparisonPeriod(), !comparisonEmpty);
    QCOMPARE(figures.researchWithinAdministrative, researchWithin);
    QCOMPARE(figures.PeriodExpenses(), expenses);
    // The year's own 营业利润 holds with the 其中 lines as parts (the fixture's
    // comparison column is another matter).
    for (const StatementIdentityBreak &brk : qAsConst(figures.identityBreaks))
        QVERIFY2(brk.column != figures.currentLabel, qPrintable(brk.Text()));
}

// A first year's empty comparison column leaves its totals unchecked, and
// the current column's checked as ever.
void IncomeStatementExtractionTest::AFirstYearsCurrentColumnChecked()
{
    Rows rows = AnnualRows("2023年1月1日至2023年12月31日");
    for (int r = 3; r < rows.size(); ++r)
        rows[r][3] = QString();
    rows[12][2] = QStringLiteral("#1275");  // 营业利润 1,000.00 off its lines
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QVERIFY(figures.comparisonEmpty);
    QVERIFY(!figures.identityBreaks.isEmpty());
    const StatementIdentityBreak &found = figures.identityBreaks.first();
    QCOMPARE(found.line, QStringLiteral("二、营业利润"));
    QCOMPARE(found.column, QStringLiteral("本期金额"));
    QCOMPARE(found.expected, 275.0);
    for (const StatementIdentityBreak &each : qAsConst(figures.identityBreaks))
        QCOMPARE(each.column, QStringLiteral("本期金额"));
    for (const StatementLine &line : qAsConst(figures.sheetLines))
        QVERIFY2(line.blank[1], qPrintable(line.name));
}

void IncomeStatementExtractionTest::FormulasWithoutResults_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("refusal");  // empty: read
    QTest::addColumn<double>("operatingProfit");
    QTest::addColumn<double>("netProfit");
    QTest::addColumn<QStringList>("notes");
    // The comparison column made to add up: 288 = 900 - 500 - 18 - 40 - 70 - 4 + 20.
    Rows annual = AnnualRows("2023年1月1日至2023年12月31日");
    annual[12][3] = annual[13][3] = QStringLiteral("#288");
    annual[14][3] = QStringLiteral("#69");
    Rows totals = annual;
    totals[12][2] = QStringLiteral("=C4-C5-C6-C8-C9-C10+C11");
    totals[13][2] = QStringLiteral("=C13");
    totals[15][3] = QStringLiteral("=D14-D15");
    QTest::newRow("totals") << totals << QString() << 275.0 << 206.25
                            << QStringList{"利润表“二、营业利润”（本期金额）的公式未保存计算结果，已按其各项目计算为 275.00",
                                           "利润表“三、利润总额”（本期金额）的公式未保存计算结果，已按其各项目计算为 275.00",
                                           "利润表“四、净利润”（上期金额）的公式未保存计算结果，已按其各项目计算为 219.00"};
    Rows revenue = annual;
    revenue[3][2] = QStringLiteral("=1000");
    QTest::newRow("a line of the analysis no line gives")
        << revenue
        << "工作表“利润表”中利润表“一、营业收入”一行的本期金额是公式，但文件未保存其计算结果，也无法按报表其他项目算出，"
           "未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。"
        << 0.0 << 0.0 << QStringList();
    Rows below = annual;
    below.append({"五、每股收益", "19", "=C16/1000", "=D16/1000"});
    // Below them a formula nothing gives is named, never read as 0.
    QTest::newRow("below the lines the analysis reads")
        << below << QString() << 275.0 << 206.25
        << QStringList{"利润表“五、每股收益”（本期金额）的公式未保存计算结果，也无法按报表其他项目算出，未读取该项目",
                       "利润表“五、每股收益”（上期金额）的公式未保存计算结果，也无法按报表其他项目算出，未读取该项目"};
}

// A formula whose result the file's writer did not save is no figure of 0:
// a total is computed from its lines, and said so; a line the analysis
// reads that no line gives refuses the file, naming its cell.
void IncomeStatementExtractionTest::FormulasWithoutResults()
{
    QFETCH(Rows, rows);
    QFETCH(QString, refusal);
    QFETCH(double, operatingProfit);
    QFETCH(double, netProfit);
    QFETCH(QStringList, notes);
    StatementFigures figures;
    QString error;
    const bool read = ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(error, refusal);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(figures.identityBreaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(figures.identityBreaks)));
    QCOMPARE(Current(figures, IncomeLine::OperatingProfit), operatingProfit);
    QCOMPARE(Current(figures, IncomeLine::TotalProfit), operatingProfit);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), netProfit);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 219.0);
    QCOMPARE(figures.readNotes, notes);
}

namespace {

// A 2019-form income statement whose impairment losses are printed
// positive, bare (no 减, no remark), and subtracted by 营业利润.
Rows BareLosses2019()
{
    return {
        {"利润表"},
        {"编制单位：甲乙有限公司", "2023年度", "单位：元"},
        {"项目", "行次", "本期金额", "上期金额"},
        {"一、营业收入", "1", "#1000", "#900"},
        {"减：营业成本", "2", "#600", "#500"},
        {"税金及附加", "3", "#20", "#18"},
        {"销售费用", "4", "#50", "#40"},
        {"管理费用", "5", "#80", "#70"},
        {"财务费用", "6", "#5", "#4"},
        {"加：其他收益", "7", "#10", "#8"},
        {"投资收益（损失以“－”号填列）", "8", "#30", "#20"},
        {"信用减值损失", "9", "#12", "#6"},
        {"资产减值损失", "10", "#8", "#0"},
        {"二、营业利润（亏损以“－”号填列）", "11", "#265", "#290"},
        {"加：营业外收入", "12", "#5", "#4"},
        {"减：营业外支出", "13", "#3", "#2"},
        {"三、利润总额（亏损总额以“－”号填列）", "14", "#267", "#292"},
        {"减：所得税费用", "15", "#66.75", "#73"},
        {"四、净利润（净亏损以“－”号填列）", "16", "#200.25", "#219"},
    };
}

} // namespace

void IncomeStatementExtractionTest::ImpairmentsAsTheTotalsProve_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("2019 form, losses positive and subtracted") << BareLosses2019();
    // A 2019 export that leaves out its zero lines: the 减 of 营业成本 runs
    // on to the losses, printed negative and added.
    Rows noZeroLines = BareLosses2019();
    noZeroLines.removeAt(10);
    noZeroLines.removeAt(9);
    noZeroLines[9][2] = QStringLiteral("#-12");
    noZeroLines[9][3] = QStringLiteral("#-6");
    noZeroLines[10][2] = QStringLiteral("#-8");
    noZeroLines[10][3] = QStringLiteral("#-0");
    noZeroLines[11][2] = QStringLiteral("#225");
    noZeroLines[11][3] = QStringLiteral("#262");
    noZeroLines[14][2] = QStringLiteral("#227");
    noZeroLines[14][3] = QStringLiteral("#264");
    noZeroLines[15][2] = QStringLiteral("#26.75");
    noZeroLines[15][3] = QStringLiteral("#45");
    QTest::newRow("2019 export without its zero lines, losses negative") << noZeroLines;
    // The 2018 order (the losses among what 减 subtracts) printed with the
    // 2019 signs: negative and added.
    Rows order2018 = BareLosses2019();
    const QStringList credit = order2018.takeAt(11);
    const QStringList asset = order2018.takeAt(11);
    order2018.insert(9, {asset.at(0), asset.at(1), "#-8", "#0"});
    order2018.insert(10, {credit.at(0), credit.at(1), "#-12", "#-6"});
    QTest::newRow("2018 order, 2019 signs") << order2018;
}

// Where the words leave an impairment line's sign open, the statement's
// totals decide it: no break, and the stored figure is the one whose
// effect on the profit (ProfitSign × figure) is the loss the totals prove.
void IncomeStatementExtractionTest::ImpairmentsAsTheTotalsProve()
{
    QFETCH(Rows, rows);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QVERIFY2(figures.identityBreaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(figures.identityBreaks)));
    const auto effect = [&figures](IncomeLine line, bool comparison) {
        return figures.ProfitSign(line) * (comparison ? figures.Line(line).comparison : figures.Line(line).current);
    };
    QCOMPARE(effect(IncomeLine::CreditImpairmentLoss, false), -12.0);
    QCOMPARE(effect(IncomeLine::CreditImpairmentLoss, true), -6.0);
    QCOMPARE(effect(IncomeLine::AssetImpairmentLoss, false), -8.0);
    // The form's convention: the stored figure is a loss as the form prints one.
    QCOMPARE(figures.Line(IncomeLine::CreditImpairmentLoss).current, figures.impairmentSign > 0 ? -12.0 : 12.0);
}

// An export that prints every expense negative, its totals the plain sums
// of its lines: the costs are read as costs, the margin a margin, and the
// convention said once.
void IncomeStatementExtractionTest::EveryExpensePrintedNegative()
{
    const Rows rows = {
        {"利润表"},
        {"编制单位：甲乙有限公司", "2023年度", "单位：元"},
        {"项目", "本期金额", "上期金额"},
        {"营业收入", "#37637489.12", "#35000000.00"},
        {"营业成本", "#-26372043.79", "#-24500000.00"},
        {"税金及附加", "#-218406.37", "#-200000.00"},
        {"销售费用", "#-1062418.53", "#-1000000.00"},
        {"管理费用", "#-1806415.28", "#-1700000.00"},
        {"财务费用", "#-246815.37", "#-280000.00"},
        {"营业利润", "#7931389.78", "#7320000.00"},
        {"营业外收入", "#18406.35", "#12000.00"},
        {"营业外支出", "#-9862.47", "#-14000.00"},
        {"利润总额", "#7939933.66", "#7318000.00"},
        {"所得税费用", "#-1984983.42", "#-1829500.00"},
        {"净利润", "#5954950.24", "#5488500.00"},
    };
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QVERIFY2(figures.identityBreaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(figures.identityBreaks)));
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).current, 26372043.79);
    QCOMPARE(figures.Line(IncomeLine::IncomeTaxExpense).comparison, 1829500.00);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, 5954950.24);
    QCOMPARE(figures.readNotes.count(QStringLiteral("费用按负数列示，已按报表合计读取")), 1);
}

// A line the analysis reads that its form lacks (研发费用 on the 2001 form)
// is stored in the line's own convention, as it enters its total: an
// expense the totals subtract is a positive expense.
void IncomeStatementExtractionTest::AFixedLineTheFormDoesNotKnow()
{
    const Rows rows = {
        {"利润表"},
        {"编制单位：甲乙有限公司", "2023年度", "单位：元"},
        {"项目", "行次", "本年累计数", "上年同期数"},
        {"一、主营业务收入", "1", "#1000", "#900"},
        {"减：主营业务成本", "2", "#600", "#550"},
        {"主营业务税金及附加", "3", "#10", "#9"},
        {"二、主营业务利润（亏损以“－”号填列）", "4", "#390", "#341"},
        {"加：其他业务利润（亏损以“－”号填列）", "5", "#20", "#10"},
        {"减：营业费用", "6", "#50", "#40"},
        {"管理费用", "7", "#80", "#70"},
        {"研发费用", "8", "#30", "#25"},
        {"财务费用", "9", "#10", "#6"},
        {"三、营业利润（亏损以“－”号填列）", "10", "#240", "#210"},
        {"加：投资收益（损失以“－”号填列）", "11", "#5", "#4"},
        {"补贴收入", "12", "#3", "#2"},
        {"营业外收入", "13", "#2", "#1"},
        {"减：营业外支出", "14", "#1", "#1"},
        {"四、利润总额（亏损总额以“－”号填列）", "15", "#249", "#216"},
        {"减：所得税", "16", "#62", "#54"},
        {"五、净利润（净亏损以“－”号填列）", "17", "#187", "#162"},
    };
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QVERIFY2(figures.identityBreaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(figures.identityBreaks)));
    QCOMPARE(figures.formName, QStringLiteral("企业会计制度财务报表（2001年）"));
    QCOMPARE(figures.Line(IncomeLine::ResearchExpenses).current, 30.0);
    QCOMPARE(figures.Line(IncomeLine::ResearchExpenses).comparison, 25.0);
    QCOMPARE(figures.Line(IncomeLine::OtherIncome).current, 3.0);
}

// A statement whose names match no form (a translation beside each): its
// costs and expenses are stored as printed, positive, never taken for gains.
void IncomeStatementExtractionTest::CostsOfAStatementNoFormMatches()
{
    const Rows rows = {
        {"利润表 Income statement"},
        {"编制单位：甲乙有限公司", "2023年度", "单位：万元"},
        {"项目 Items", "本期金额", "上期金额"},
        {"营业收入 Revenue", "#5864.10", "#5210.00"},
        {"营业成本 Cost of sales", "#4120.63", "#3690.20"},
        {"税金及附加 Taxes and surcharges", "#35.20", "#31.00"},
        {"销售费用 Selling expenses", "#210.00", "#190.00"},
        {"管理费用 Administrative expenses", "#320.00", "#300.00"},
        {"财务费用 Finance costs", "#18.27", "#20.80"},
        {"营业利润 Operating profit", "#1160.00", "#978.00"},
        {"利润总额 Total profit", "#1160.00", "#978.00"},
        {"所得税费用 Income tax expense", "#290.00", "#244.50"},
        {"净利润 Net profit", "#870.00", "#733.50"},
    };
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::Revenue), 5864.10);
    QCOMPARE(Current(figures, IncomeLine::CostOfRevenue), 4120.63);
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).comparison, 3690.20);
    QCOMPARE(Current(figures, IncomeLine::SellingExpenses), 210.0);
    QCOMPARE(Current(figures, IncomeLine::FinanceExpenses), 18.27);
    QCOMPARE(Current(figures, IncomeLine::IncomeTaxExpense), 290.0);
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 870.0);
}

// A group's 营业总收入 stands above its 其中：营业收入: in whole 万元 its figure
// (49,808) is an amount, not a day the statement is dated.
void IncomeStatementExtractionTest::AGroupsTotalRevenueIsNoDate()
{
    Rows rows = AnnualRows("2023年度");
    rows[1][2] = QStringLiteral("单位：万元");
    rows[3][0] = QStringLiteral("其中：营业收入");
    rows.insert(3, {"一、营业总收入", "", "#49808", "#45102"});
    rows[4][2] = QStringLiteral("#49808");
    rows[4][3] = QStringLiteral("#45102");
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error),
             qPrintable(error));
    QVERIFY2(!figures.reportDate.isValid() || figures.reportDate.year() == 2023,
             qPrintable(figures.reportDate.toString(Qt::ISODate)));
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
}

// A line is read where it is first named: a row naming it again (a
// draft's line under the statement) or a line that only ends as one does
// (递延所得税) replaces nothing.
void IncomeStatementExtractionTest::ALineIsReadOnce_data()
{
    QTest::addColumn<Rows>("rows");
    Rows draft = AnnualRows("2023年度");
    draft << QStringList{"（草稿）净利润", "", "#1", "#1"};
    QTest::newRow("a draft's net profit under the statement") << draft;
    Rows deferred = AnnualRows("2023年度");
    deferred.insert(14, {"其中：递延所得税", "", "#12", "#10"});
    QTest::newRow("递延所得税 before the tax line") << deferred;
    Rows deferredAfter = AnnualRows("2023年度");
    deferredAfter.insert(15, {"其中：递延所得税", "", "#12", "#10"});
    QTest::newRow("递延所得税 under the tax line") << deferredAfter;
    Rows group = AnnualRows("2023年度");
    group[3][0] = QStringLiteral("其中：营业收入");
    group.insert(3, {"一、营业总收入", "", "#1000", "#900"});
    group.insert(5, {"利息收入", "", "#0", "#0"});
    group.insert(12, {"其中：利息费用", "", "#7", "#6"});  // under 财务费用
    group.insert(13, {"利息收入", "", "#2", "#2"});
    QTest::newRow("a group's 利息收入 under 营业总收入 and under 财务费用") << group;
}

void IncomeStatementExtractionTest::ALineIsReadOnce()
{
    QFETCH(Rows, rows);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error), qPrintable(error));
    QCOMPARE(Current(figures, IncomeLine::NetProfit), 206.25);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 219.0);
    QCOMPARE(Current(figures, IncomeLine::IncomeTaxExpense), 68.75);
    QCOMPARE(Current(figures, IncomeLine::Revenue), 1000.0);
    const bool interest = QTest::currentDataTag() == QByteArray("a group's 利息收入 under 营业总收入 and under 财务费用");
    QCOMPARE(Current(figures, IncomeLine::InterestIncome), interest ? 2.0 : 0.0);
}

// An income statement that stops before its net profit (a print's later
// page lost) says what it read and refuses; it is never read as whole.
void IncomeStatementExtractionTest::AStatementWithoutItsNetProfit()
{
    Rows rows = AnnualRows("2023年度");
    rows.erase(rows.begin() + 14, rows.end());
    StatementFigures figures;
    QString error;
    QVERIFY(!ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), rows), &figures, &error));
    QVERIFY2(error.startsWith(QStringLiteral("利润表只读到“三、利润总额”，未读到其后的“净利润”")), qPrintable(error));
}

QTEST_GUILESS_MAIN(IncomeStatementExtractionTest)
#include "income_statement_extraction_test.moc"
