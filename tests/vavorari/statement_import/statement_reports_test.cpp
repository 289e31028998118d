// One company's statements as a listed company's annual report prints them
// and as a conversion of the print gives them back (make_annual_reports.py),
// and statements as data sites export them with their report dates in
// columns (make_period_exports.py), through the real spreadsheet and PDF
// workers, the analysis import and the company-closure page's extraction:
// each report reads as its statements do on their own pages, every figure
// of its truth; an export is refused saying what it is.
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_period_columns.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

const char *const kLineNames[kIncomeLineCount] = {
    "Revenue",          "CostOfRevenue",       "TaxesAndSurcharges",     "CityConstructionTax",
    "SellingExpenses",  "AdministrativeExpenses", "EntertainmentExpenses", "ResearchExpenses",
    "FinanceExpenses",  "InterestExpense",     "InterestIncome",         "InvestmentIncome",
    "OtherIncome",      "NetExposureHedgingGain", "FairValueChangeGain", "CreditImpairmentLoss",
    "AssetImpairmentLoss", "AssetDisposalGain", "OperatingProfit",       "NonOperatingIncome",
    "NonOperatingExpense", "TotalProfit",       "IncomeTaxExpense",      "NetProfit"};

// The closure page's keys with the balance items they are filled from.
const struct {
    const char *key;
    const char *item;
} kClosureItems[] = {
    {"capital", "实收资本（或股本）"}, {"capitalReserve", "资本公积"},   {"cash", "货币资金"},
    {"fixedAssets", "固定资产"},       {"intangibles", "无形资产"},       {"inventory", "存货"},
    {"longLoans", "长期借款"},         {"otherPayables", "其他应付款"},   {"otherReceivables", "其他应收款"},
    {"payables", "应付账款"},          {"payroll", "应付职工薪酬"},       {"receivables", "应收账款"},
    {"retainedProfit", "未分配利润"},  {"shortLoans", "短期借款"},        {"surplusReserve", "盈余公积"},
    {"taxPayable", "应交税费"},        {"totalAssets", "资产总计"},       {"totalLiabilities", "负债合计"},
};

bool Same(double got, double want)
{
    return std::fabs(got - want) <= 0.005 + std::fabs(want) * 1e-12;
}

// A name as the truth keys it: white space aside, brackets of either width alike.
QString Plain(const QString &name)
{
    QString plain = name.normalized(QString::NormalizationForm_KC);
    plain.remove(QRegularExpression(QStringLiteral("\\s")));
    plain.remove(QRegularExpression(QStringLiteral("^(?:加|减|其中)[:：]")));
    while (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain;
}

void AllNamed(const QList<StatementItem> &items, const QString &plain, QList<const StatementItem *> *found)
{
    for (const StatementItem &item : items) {
        if (Plain(item.name) == plain)
            found->append(&item);
        AllNamed(item.children, plain, found);
    }
}

// The item the truth keys so: "name#2" the second of that name.
const StatementItem *FindItem(const QList<StatementItem> &items, const QString &key)
{
    const int mark = key.lastIndexOf(QLatin1Char('#'));
    bool numbered = false;
    const int place = mark > 0 ? key.mid(mark + 1).toInt(&numbered) : 0;
    QList<const StatementItem *> found;
    AllNamed(items, Plain(numbered ? key.left(mark) : key), &found);
    const int at = numbered ? place - 1 : 0;
    return at < found.size() ? found.at(at) : nullptr;
}

double At(const QJsonValue &pair, int i)
{
    const QJsonValue value = pair.toArray().at(i);
    return value.isDouble() ? value.toDouble() : std::nan("");
}

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

// Every balance item and income line of the truth the set does not hold.
QStringList Faults(const QJsonObject &truth, const FinancialStatementSet &set)
{
    QStringList out;
    if (set.companyName != truth.value(QStringLiteral("company")).toString())
        out << QStringLiteral("company %1").arg(set.companyName);
    if (set.figures.companyName != truth.value(QStringLiteral("company")).toString())
        out << QStringLiteral("income statement's company %1").arg(set.figures.companyName);
    const QJsonObject balance = truth.value(QStringLiteral("balance")).toObject();
    for (auto it = balance.begin(); it != balance.end(); ++it) {
        const StatementItem *item = FindItem(set.items, it.key());
        if (!item) {
            out << QStringLiteral("no item ") + it.key();
            continue;
        }
        if (!std::isnan(At(it.value(), 0)) && !Same(item->closing, At(it.value(), 0)))
            out << QStringLiteral("%1 closing %2").arg(it.key(), Money(item->closing));
        if (!std::isnan(At(it.value(), 1)) && !Same(item->opening, At(it.value(), 1)))
            out << QStringLiteral("%1 opening %2").arg(it.key(), Money(item->opening));
    }
    const QJsonObject income = truth.value(QStringLiteral("income")).toObject();
    for (int line = 0; line < kIncomeLineCount; ++line) {
        const QJsonValue pair = income.value(QLatin1String(kLineNames[line]));
        if (pair.isUndefined())
            continue;
        const IncomeLineAmounts &got = set.figures.lines[static_cast<size_t>(line)];
        if (!std::isnan(At(pair, 0)) && !Same(got.current, At(pair, 0)))
            out << QStringLiteral("%1 current %2").arg(QLatin1String(kLineNames[line]), Money(got.current));
        if (!std::isnan(At(pair, 1)) && !Same(got.comparison, At(pair, 1)))
            out << QStringLiteral("%1 comparison %2").arg(QLatin1String(kLineNames[line]), Money(got.comparison));
    }
    return out;
}

// A converted print's rows: a name and, where the row holds them, its two amounts.
using ConvertedRows = QList<QPair<QString, bool>>;

} // namespace

Q_DECLARE_METATYPE(ConvertedRows)

class StatementReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ReadAsTheStatementsAre_data();
    void ReadAsTheStatementsAre();
    void ClosurePageFillsOrSaysWhich_data();
    void ClosurePageFillsOrSaysWhich();
    void ReportDatesInColumnsRefused_data();
    void ReportDatesInColumnsRefused();
    void TwoReportDatesRead_data();
    void TwoReportDatesRead();
    void InterimPeriodsRead_data();
    void InterimPeriodsRead();
    void SpansOfMonthsRead_data();
    void SpansOfMonthsRead();
    void SpansOfNoPeriodRefused_data();
    void SpansOfNoPeriodRefused();
    void PeriodWordsDatedAbove_data();
    void PeriodWordsDatedAbove();
    void SeveralPeriodsUnderTheItemsLabelSaid_data();
    void SeveralPeriodsUnderTheItemsLabelSaid();
    void AmountsWritingTwoUnitsRefused();
    void PrintUnderNoNamesHeadingRefused();
    void UndecidedHeadingsOfAPrintRefused_data();
    void UndecidedHeadingsOfAPrintRefused();
    void ForecastsAloneRefused_data();
    void ForecastsAloneRefused();
    void WhatReportDatesInColumnsAre_data();
    void WhatReportDatesInColumnsAre();
    void ConvertedRowsOfOneName_data();
    void ConvertedRowsOfOneName();

private:
    QString Path(const QString &file) const { return m_tree.Path(QStringLiteral("reports/") + file); }
    QJsonObject Truth(const QString &file) const { return m_truth.value(file).toObject(); }

    TestInstallTree m_tree;
    QJsonObject m_truth;
};

namespace {

// The report headings of brokers' and terminals' exports (make_period_exports.py's site files).
struct SiteForm {
    const char *name;
    const char *pattern;   // of a year (%y its two last digits)
    const char *closing;   // the balance sheet's closing label of 2024
    const char *current;   // the income statement's current label of 2024
};

QList<SiteForm> SiteForms()
{
    return {{"actual", "%1A", "2024-12-31", "2024年度"},      {"fy", "FY%1", "2024-12-31", "2024年度"},
            {"month", "%1-12", "2024-12", "2024-12"},         {"month-slash", "%1/12", "2024/12", "2024/12"},
            {"month-words", "%1年12月", "2024年12月", "2024年12月"}, {"month-unit", "%1-12(万元)", "2024-12(万元)", "2024-12(万元)"},
            {"fy-short", "FY%y", "2024-12-31", "2024年度"},   {"fy-actual", "FY%1A", "2024-12-31", "2024年度"},
            {"year-end", "%1年末", "2024年末", "2024年末"},     {"month-first", "12/31/%1", "12/31/2024", "12/31/2024"},
            {"year-report", "%1年报", "2024年报", "2024年报"},  {"year-annual", "%1年度", "2024-12-31", "2024年度"},
            {"day-report", "%1-12-31(年报)", "2024-12-31(年报)", "2024-12-31(年报)"}};
}

// A terminal's quarter or half of each year, against the year before's.
struct InterimForm {
    const char *name;
    const char *pattern;
    const char *closing;  // the label read of 2024
    int month;            // the month it ends
};

QList<InterimForm> InterimForms()
{
    return {{"quarter", "%1Q3", "2024Q3", 9}, {"quarter-spaced", "%1 Q3", "2024Q3", 9}, {"half", "%1H1", "2024H1", 6},
            {"quarters-words", "%1年前三季度", "2024年前三季度", 9}};
}

// A company's or site's span of months heading both statements, or the
// income statement alone under the balance sheet's dates.
struct SpanForm {
    const char *name;
    const char *closing;  // the balance sheet's closing label of 2024
    const char *current;  // the income statement's current label of 2024
    int month;            // the month it ends
};

QList<SpanForm> SpanForms()
{
    return {{"span", "2024-12-31", "2024年度", 12},         {"span-dash", "2024-12-31", "2024年度", 12},
            {"span-months", "2024-12-31", "2024年度", 12},  {"span-wave", "2024-12-31", "2024年度", 12},
            {"span-dot", "2024-12-31", "2024年度", 12},     {"span-total", "2024-12-31", "2024年度", 12},
            {"span-half", "2024年1-6月", "2024年1-6月", 6}, {"span-nine", "2024年1-9月", "2024年1-9月", 9}};
}

// A site's words dated by a span in brackets, the years before's their
// own (上年累计(…), 上期(…)): read by the span's dates.
QList<const char *> WordedSpanForms()
{
    return {"span-ytd", "span-period", "span-after"};
}

QString SiteHead(const char *pattern, int year)
{
    const QString head = QString::fromUtf8(pattern);
    return head.contains(QStringLiteral("%y"))
               ? QString(head).replace(QStringLiteral("%y"), QString::number(year % 100).rightJustified(2, QLatin1Char('0')))
               : head.arg(year);
}

// The patterns of both kinds of forms, by name.
QList<QPair<QString, const char *>> SitePatterns()
{
    QList<QPair<QString, const char *>> patterns;
    for (const auto &form : SiteForms())
        patterns << qMakePair(QString::fromLatin1(form.name), form.pattern);
    for (const auto &form : InterimForms())
        patterns << qMakePair(QString::fromLatin1(form.name), form.pattern);
    return patterns;
}

// The site files' figures (make_period_exports.py's): 货币资金 under its name
// cash and 营业收入, both periods, in 万元.
void VerifySiteFigures(const FinancialStatementSet &set, const QString &cash)
{
    const StatementItem *item = FindItem(set.items, cash);
    QVERIFY(item);
    QVERIFY2(Same(item->closing, 12406.15) && Same(item->opening, 11537.72), qPrintable(Money(item->closing)));
    const IncomeLineAmounts &revenue = set.figures.lines[0];
    QVERIFY2(Same(revenue.current, 48620.42) && Same(revenue.comparison, 45216.99),
             qPrintable(Money(revenue.current) + QLatin1Char(' ') + Money(revenue.comparison)));
}

// The closure page's 货币资金 of the same file, in yuan.
void VerifyClosureCash(BusinessWorkbookReader &reader, const QString &path, QStringList *readNotes = nullptr)
{
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, readNotes ? &notes : nullptr, readNotes), qPrintable(error));
    QVERIFY2(Same(values.value(QStringLiteral("cash")), 124061500.0), qPrintable(Money(values.value(QStringLiteral("cash")))));
}

}  // namespace

void StatementReportsTest::initTestCase()
{
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    for (const char *script : {"make_annual_reports.py", "make_period_exports.py"}) {
        const QString made = RunFixtureScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/") + QLatin1String(script),
                                              {m_tree.Path(QStringLiteral("reports"))});
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    QFile manifest(Path(QStringLiteral("manifest.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_truth = QJsonDocument::fromJson(manifest.readAll()).object();
    QVERIFY(!m_truth.isEmpty());
}

void StatementReportsTest::ReadAsTheStatementsAre_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"shared-pages.pdf", "wrapped-first.pdf", "wrapped-first.xlsx", "wrapped-last.pdf",
                             "wrapped-last.xlsx", "long-report.pdf", "group-and-parent.pdf", "notes-after-income.pdf"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// The analysis import: the statements found in the report by their titles
// and their forms' lines, each from its title to its last line across the
// pages, whatever shares them; every name whole; the company its 编制单位's;
// of the group's and the parent's sets the group's, and the user told.
void StatementReportsTest::ReadAsTheStatementsAre()
{
    QFETCH(QString, file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({Path(file)}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const QStringList faults = Faults(Truth(file), sets.first());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(sets.first().Notes().isEmpty(), qPrintable(sets.first().Notes().join(QLatin1Char('\n'))));
    const bool group = Truth(file).contains(QStringLiteral("parentBalance"));
    QCOMPARE(sets.first().choiceNote.contains(QStringLiteral("已采用合并报表")), group);
}

void StatementReportsTest::ClosurePageFillsOrSaysWhich_data()
{
    ReadAsTheStatementsAre_data();
}

// The company-closure page: every balance of a report's one balance sheet;
// of the group's and the parent's, the two named and the parent's said to
// be the one it can fill.
void StatementReportsTest::ClosurePageFillsOrSaysWhich()
{
    QFETCH(QString, file);
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(Path(file), &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    const bool filled = ExtractClosureBalances(workbook, &values, &error);
    const QJsonObject truth = Truth(file);
    if (truth.contains(QStringLiteral("parentBalance"))) {
        QVERIFY(!filled);
        for (const char *word : {"合并资产负债表", "母公司资产负债表", "可回填的是母公司资产负债表"})
            QVERIFY2(error.contains(QString::fromUtf8(word)), qPrintable(error));
        return;
    }
    QVERIFY2(filled, qPrintable(error));
    const QJsonObject balance = truth.value(QStringLiteral("balance")).toObject();
    QStringList faults;
    for (const auto &item : kClosureItems) {
        const QJsonValue pair = balance.value(QString::fromUtf8(item.item));
        if (!pair.isUndefined() && !Same(values.value(QLatin1String(item.key)), At(pair, 0)))
            faults << QStringLiteral("%1 %2").arg(QLatin1String(item.key), Money(values.value(QLatin1String(item.key))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void StatementReportsTest::ReportDatesInColumnsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("dates");
    const QStringList years{"2023-12-31", "2022-12-31", "2021-12-31", "2020-12-31", "2019-12-31"};
    QTest::newRow("balance sheet, five year-ends") << QStringLiteral("balance-years.xlsx") << years;
    QTest::newRow("both statements") << QStringLiteral("both-years.xlsx") << years;
    QTest::newRow("balance sheet, year-ends as date cells") << QStringLiteral("date-years.xlsx") << years;
    QTest::newRow("both statements, LibreOffice's print") << QStringLiteral("date-years.pdf") << years;
    // Printed at its own width: the older report dates on pages of their own.
    QTest::newRow("LibreOffice's print at its own width") << QStringLiteral("date-years-wide.pdf") << years;
    QTest::newRow("years alone, printed at its own width")
        << QStringLiteral("years-wide.pdf") << QStringList{"2024", "2023", "2022", "2021", "2020"};
    QTest::newRow("income statement alone, report periods")
        << QStringLiteral("income-quarters.xlsx") << QStringList{"2019年三季报", "2019年中报", "2013年年报"};
    QTest::newRow("income statement alone, years under a corner heading")
        << QStringLiteral("income-years.xlsx") << QStringList{"2023", "2022", "2021"};
    QTest::newRow("IFRS words") << QStringLiteral("hk-ifrs.xlsx") << QStringList(years.mid(0, 4));
    QTest::newRow("quarter ends without separators, as numbers")
        << QStringLiteral("quarter-ends.xls") << QStringList{"20240930", "20231231", "20230930", "20221231"};
    // Brokers' and terminals' headings, each of five years; LibreOffice's .xls alike.
    for (const auto &form : SitePatterns()) {
        QStringList five;
        for (int year = 2024; year > 2019; --year)
            five << SiteHead(form.second, year);
        for (const char *kind : {"xlsx", "xls"})
            QTest::addRow("%s, five years, .%s", qPrintable(form.first), kind)
                << QStringLiteral("site-%1-five.%2").arg(form.first, QLatin1String(kind)) << five;
    }
    // A broker's forecasts listed with the years reported.
    QTest::newRow("forecasts first") << QStringLiteral("site-estimates-dates.xlsx")
                                     << QStringList{"2026E", "2025E", "2024A", "2023A"};
}

// A data site's export with its report dates in columns is no one
// period's statement: both paths say what the file is and the dates found.
void StatementReportsTest::ReportDatesInColumnsRefused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, dates);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString imported;
    QVERIFY(!ImportFinancialStatements({Path(file)}, &sets, &imported, &reader));
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(Path(file), &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QString closure;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &closure));
    for (const QString &message : {imported, closure}) {
        QVERIFY2(message.contains(QStringLiteral("按报告期分列的多期数据")), qPrintable(message));
        for (const QString &date : dates)
            QVERIFY2(message.contains(date), qPrintable(message));
    }
}

// An export of two report dates under its dates' label (报告日期, 报告期)
// is one period against the one before: the analysis reads it in 万元, the
// later date (2023-12-31, 2024年报) the closing and current column; the
// closure page in yuan. Amounts may write their unit (12406.15万,
// 1.240615亿), the sheet naming none.
void StatementReportsTest::TwoReportDatesRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("cash");     // the line's name as read
    QTest::addColumn<QString>("current");  // the income statement's current column, as read
    const QString named = QStringLiteral("货币资金(万元)");
    QTest::newRow("report dates, names in 万元") << "two-dates.xlsx" << "2023-12-31" << named << "2023-12-31";
    QTest::newRow("years' reports under 报告期") << "year-reports.xlsx" << "2024年报" << named << "2024年报";
    QTest::newRow("names under 报表项目") << "item-heading.xlsx" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("amounts writing 万") << "unit-cells.xls" << "2024-12-31" << "货币资金" << "2024-12-31";
    QTest::newRow("amounts writing 亿") << "yi-cells.xlsx" << "2024-12-31" << "货币资金" << "2024-12-31";
    QTest::newRow("report dates as date cells") << "date-cells.xlsx" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("report dates as date cells, .xls") << "date-cells.xls" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("no 流动资产 row") << "no-group.xlsx" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("no 流动资产 row, .xls") << "no-group.xls" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("years, no 流动资产 row") << "years.xlsx" << "2024-12-31" << named << "2024年度";
    QTest::newRow("years' 年度, .xls") << "annual-years.xls" << "2024-12-31" << named << "2024年度";
    QTest::newRow("bare years, .xls") << "bare-years.xls" << "2024-12-31" << named << "2024年度";
    QTest::newRow("years as numbers under 年份") << "number-years.xlsx" << "2024-12-31" << named << "2024年度";
    QTest::newRow("years, the earlier first") << "years-reversed.xlsx" << "2024-12-31" << named << "2024年度";
    QTest::newRow("report dates as date cells, LibreOffice's print") << "date-cells.pdf" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("report dates drawn by a program") << "drawn-dates.pdf" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("names under 科目\\时间, LibreOffice's print") << "corner-dates.pdf" << "2024-12-31" << named << "2024-12-31";
    QTest::newRow("years, LibreOffice's print") << "printed-years.pdf" << "2024-12-31" << named << "2024年度";
    QTest::newRow("bare years, LibreOffice's print") << "printed-bare-years.pdf" << "2024-12-31" << named << "2024年度";
    QTest::newRow("bare years set right, LibreOffice's print") << "right-years.pdf" << "2024-12-31" << named << "2024年度";
    QTest::newRow("bare years drawn by a program") << "drawn-years.pdf" << "2024-12-31" << named << "2024年度";
    // Brokers' and terminals' headings (2024A, FY2024, 2024-12), under 报告日期
    // and under 项目, LibreOffice's .xls and print of them; some drawn so.
    for (const auto &form : SiteForms()) {
        for (const char *file : {"site-%1-two.xlsx", "site-%1-two.xls", "site-%1-two.pdf", "site-%1-item-two.xlsx",
                                 "site-%1-item-two.xls"})
            QTest::newRow(qPrintable(QString::fromLatin1(file).arg(QLatin1String(form.name))))
                << QString::fromLatin1(file).arg(QLatin1String(form.name)) << QString::fromUtf8(form.closing) << named
                << QString::fromUtf8(form.current);
    }
    for (const auto &form : SiteForms()) {
        if (!QStringList{"actual", "fy", "month", "fy-short", "month-first"}.contains(QLatin1String(form.name)))
            continue;
        QTest::newRow(qPrintable(QStringLiteral("drawn-site-%1.pdf").arg(QLatin1String(form.name))))
            << QStringLiteral("drawn-site-%1.pdf").arg(QLatin1String(form.name)) << QString::fromUtf8(form.closing)
            << named << QString::fromUtf8(form.current);
    }
    // xlwt's .xls, its file's name in each page's footer, and LibreOffice's print of it.
    for (const char *name : {"600519-2024", "资产负债表-2024-600519", "SH600519_2024_年报", "a.b.2024"}) {
        for (const char *kind : {"xls", "pdf"}) {
            const QString file = QStringLiteral("%1.%2").arg(QString::fromUtf8(name), QLatin1String(kind));
            QTest::newRow(qPrintable(file)) << file << "2024-12-31" << named << "2024-12-31";
        }
    }
}

void StatementReportsTest::TwoReportDatesRead()
{
    QFETCH(QString, file);
    QFETCH(QString, closing);
    QFETCH(QString, cash);
    QFETCH(QString, current);
    const QString path = Path(file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({path}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.unit, QStringLiteral("万元"));
    QCOMPARE(set.closingLabel, closing);
    QCOMPARE(set.figures.currentLabel, current);
    // The balance sheet dated the closing year's end, whatever its headings
    // write; the income statement that year's last month (2024年12月 reads as
    // the month, a day or a year alone as its day).
    const QDate yearEnd(QRegularExpression(QStringLiteral("(?:19|20)[0-9]{2}")).match(closing).captured().toInt(), 12, 31);
    QCOMPARE(set.reportDate, yearEnd);
    const QDate incomeEnd = set.figures.periodEnd.isValid() ? set.figures.periodEnd : set.figures.reportDate;
    QCOMPARE(incomeEnd.toString(QStringLiteral("yyyy-MM")), yearEnd.toString(QStringLiteral("yyyy-MM")));
    // Its unit is stated, by the names or the amounts.
    QVERIFY2(!(set.readNotes + set.figures.readNotes).join(QString()).contains(QStringLiteral("未注明金额单位")),
             qPrintable((set.readNotes + set.figures.readNotes).join(QLatin1Char('|'))));
    VerifySiteFigures(set, cash);
    if (QTest::currentTestFailed())
        return;
    VerifyClosureCash(reader, path);
}

void StatementReportsTest::InterimPeriodsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QDate>("day");
    for (const auto &form : InterimForms()) {
        const QDate month(2024, form.month, 1);
        const QDate day(2024, form.month, month.daysInMonth());
        for (const char *file : {"site-%1-two.xlsx", "site-%1-two.xls", "site-%1-two.pdf", "site-%1-item-two.xlsx",
                                 "site-%1-item-two.xls"})
            QTest::newRow(qPrintable(QString::fromLatin1(file).arg(QLatin1String(form.name))))
                << QString::fromLatin1(file).arg(QLatin1String(form.name)) << QString::fromUtf8(form.closing) << day;
    }
    QTest::newRow("drawn-site-quarter.pdf") << "drawn-site-quarter.pdf" << "2024Q3" << QDate(2024, 9, 30);
}

// A terminal's quarter or half (2024Q3, 2024H1, 2024年前三季度) against the
// year before's: its columns read as two report dates', the statement dated
// the period's last day, the closure page filled.
void StatementReportsTest::InterimPeriodsRead()
{
    QFETCH(QString, file);
    QFETCH(QString, closing);
    QFETCH(QDate, day);
    const QString path = Path(file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({path}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.unit, QStringLiteral("万元"));
    QCOMPARE(set.closingLabel, closing);
    QCOMPARE(set.reportDate, day);
    const QDate incomeEnd = set.figures.periodEnd.isValid() ? set.figures.periodEnd : set.figures.reportDate;
    QCOMPARE(incomeEnd, day);
    VerifySiteFigures(set, QStringLiteral("货币资金(万元)"));
    if (QTest::currentTestFailed())
        return;
    VerifyClosureCash(reader, path);
}

void StatementReportsTest::SpansOfMonthsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QDate>("day");
    for (const auto &form : SpanForms()) {
        const QDate month(2024, form.month, 1);
        const QDate day(2024, form.month, month.daysInMonth());
        const QString name = QLatin1String(form.name);
        for (const char *file : {"site-%1-two.xlsx", "site-%1-two.xls", "site-%1-two.pdf", "site-%1-item-two.xlsx",
                                 "site-%1-item-two.xls", "site-%1-item-five.pdf"})
            QTest::newRow(qPrintable(QString::fromLatin1(file).arg(name)))
                << QString::fromLatin1(file).arg(name) << QString::fromUtf8(form.closing)
                << QString::fromUtf8(form.current) << day;
    }
    // The balance sheet's own dates beside the income statement's spans.
    for (const char *form : {"span", "span-months", "span-half", "span-nine", "span-ytd"}) {
        const bool year = !QByteArray(form).startsWith("span-half") && !QByteArray(form).startsWith("span-nine");
        const QDate day = year ? QDate(2024, 12, 31) : QDate(2024, QByteArray(form) == "span-half" ? 6 : 9, 30);
        const QString current = year ? QStringLiteral("2024年度")
                                     : QStringLiteral("2024年1-%1月").arg(day.month());
        for (const char *kind : {"xlsx", "xls", "pdf"}) {
            const QString file = QStringLiteral("span-income-%1.%2").arg(QLatin1String(form), QLatin1String(kind));
            QTest::newRow(qPrintable(file)) << file << day.toString(Qt::ISODate) << current << day;
        }
    }
    // Wrapped in their cells over two or three lines, LibreOffice's print.
    for (const auto &form : SpanForms()) {
        const QDate month(2024, form.month, 1);
        const QDate day(2024, form.month, month.daysInMonth());
        for (const char *file : {"site-%1-two-wrapped.pdf", "site-%1-item-five-wrapped.pdf"}) {
            const QString name = QString::fromLatin1(file).arg(QLatin1String(form.name));
            // 2024.1-12 over the five's narrow columns prints as an amount would.
            if (name != QLatin1String("site-span-dot-item-five-wrapped.pdf"))
                QTest::newRow(qPrintable(name)) << name << QString::fromUtf8(form.closing)
                                                << QString::fromUtf8(form.current) << QDate(day);
        }
    }
    const QDate yearEnd(2024, 12, 31);
    for (const char *form : WordedSpanForms()) {
        for (const char *file : {"site-%1-two.xlsx", "site-%1-two.xls", "site-%1-item-two.xlsx", "site-%1-item-two.xls",
                                 "site-%1-item-five.xlsx", "site-%1-item-five.xls", "site-%1-two-wrapped.pdf",
                                 "site-%1-item-five-wrapped.pdf", "drawn-site-%1.pdf", "span-income-%1.xlsx",
                                 "span-income-%1.xls", "drawn-span-income-%1.pdf"}) {
            const QString name = QString::fromLatin1(file).arg(QLatin1String(form));
            // The year to date's own income statement alone is read above.
            if (!name.startsWith(QLatin1String("span-income-span-ytd")))
                QTest::newRow(qPrintable(name)) << name << "2024-12-31" << "2024年度" << yearEnd;
        }
    }
    QTest::newRow("drawn-site-span.pdf") << "drawn-site-span.pdf" << "2024-12-31" << "2024年度" << QDate(2024, 12, 31);
    QTest::newRow("drawn-site-span-half.pdf")
        << "drawn-site-span-half.pdf" << "2024年1-6月" << "2024年1-6月" << QDate(2024, 6, 30);
    QTest::newRow("drawn-span-income-span.pdf")
        << "drawn-span-income-span.pdf" << "2024-12-31" << "2024年度" << QDate(2024, 12, 31);
}

// A span of months (2024年1-12月, 2024.1-9) over both statements, or over the
// income statement under a balance sheet's dates: the balance sheet is
// dated the span's end, the income statement covers its months from the
// year's start, the closure page filled.
void StatementReportsTest::SpansOfMonthsRead()
{
    QFETCH(QString, file);
    QFETCH(QString, closing);
    QFETCH(QString, current);
    QFETCH(QDate, day);
    const QString path = Path(file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({path}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.closingLabel, closing);
    QCOMPARE(set.figures.currentLabel, current);
    QCOMPARE(set.reportDate, day);
    QCOMPARE(set.figures.periodStart, QDate(2024, 1, 1));
    QCOMPARE(set.figures.periodEnd, day);
    QCOMPARE(set.figures.fullYear, day.month() == 12);
    VerifySiteFigures(set, QStringLiteral("货币资金(万元)"));
    if (QTest::currentTestFailed())
        return;
    VerifyClosureCash(reader, path);
}

void StatementReportsTest::SpansOfNoPeriodRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    const QString words = QStringLiteral("资产负债表解析失败。报告期间无效或有多组冲突日期：其表头为“%1”，请核对表头中的日期。");
    for (const char *kind : {"xlsx", "xls"}) {
        QTest::newRow(qPrintable(QStringLiteral("past the year, %1").arg(QLatin1String(kind))))
            << QStringLiteral("bad-span-past.%1").arg(QLatin1String(kind)) << words.arg("2024年1-13月、2023年1-13月");
        QTest::newRow(qPrintable(QStringLiteral("backwards, %1").arg(QLatin1String(kind))))
            << QStringLiteral("bad-span-backward.%1").arg(QLatin1String(kind)) << words.arg("2024年12-1月、2023年12-1月");
        QTest::newRow(qPrintable(QStringLiteral("a thirteenth month, %1").arg(QLatin1String(kind))))
            << QStringLiteral("bad-span-month.%1").arg(QLatin1String(kind)) << words.arg("2024年13月、2023年13月");
    }
}

// Spans no period is (2024年1-13月, 2024年12-1月) refused, the refusal
// quoting them.
void StatementReportsTest::SpansOfNoPeriodRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({Path(file)}, &sets, &error, &reader));
    QCOMPARE(error, message);
}

void StatementReportsTest::PeriodWordsDatedAbove_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal");  // empty where it reads
    const QString half = QStringLiteral(
        "资产负债表解析失败。金额列“上年同期”是上年同一日（2023-06-30）的余额，不是年初余额，请检查金额列的表头。");
    const QString undated = QStringLiteral("资产负债表解析失败。金额列“上年同期”是上年同一日的余额，报表未注明日期，"
                                           "无法确定它是否为年初余额，请检查金额列的表头。");
    for (const char *kind : {"xlsx", "xls", "pdf"}) {
        QTest::addRow("at a year's end, .%s", kind) << QStringLiteral("period-words.%1").arg(QLatin1String(kind)) << QString();
        QTest::addRow("at a half year's end, .%s", kind)
            << QStringLiteral("period-words-half.%1").arg(QLatin1String(kind)) << half;
        QTest::addRow("undated, .%s", kind) << QStringLiteral("period-words-undated.%1").arg(QLatin1String(kind))
                                             << undated;
    }
    QTest::newRow("drawn by a program") << "drawn-period-words.pdf" << QString();
}

// A site's 本报告期 | 上年同期 under a date line: the balance sheet's 上年同期
// is its opening balances at a year's end alone; another day's, or none
// given, refused saying so.
void StatementReportsTest::PeriodWordsDatedAbove()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    const bool read = ImportFinancialStatements({Path(file)}, &sets, &error, &reader);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(error, refusal);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.reportDate, QDate(2024, 12, 31));
    QCOMPARE(set.figures.periodStart, QDate(2024, 1, 1));
    QCOMPARE(set.figures.periodEnd, QDate(2024, 12, 31));
    VerifySiteFigures(set, QStringLiteral("货币资金(万元)"));
}

void StatementReportsTest::SeveralPeriodsUnderTheItemsLabelSaid_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("taken");  // the two periods read, the latest first
    QTest::addColumn<QString>("left");   // the others, as printed
    QTest::addColumn<bool>("closure");   // the closure page fills it (one company's)
    QTest::newRow("three years") << "item-years.xlsx" << "2024、2023" << "其余2022一期未读取" << true;
    // Of the group's and the parent's, the group's read, said alike.
    QTest::newRow("the group's and the parent's")
        << "item-group-years.xlsx" << "2024、2023" << "其余2022一期未读取" << false;
    QTest::newRow("five years, the earliest first")
        << "item-rising.xlsx" << "2024年度、2023年度" << "其余2020年度、2021年度、2022年度三期未读取" << true;
    QTest::newRow("year-ends as date cells, .xls")
        << "item-dates.xls" << "2023-12-31、2022-12-31" << "其余2021-12-31、2020-12-31、2019-12-31三期未读取" << true;
    QTest::newRow("four years, LibreOffice's print")
        << "item-years-fit.pdf" << "2024年度、2023年度" << "其余2022年度、2021年度两期未读取" << true;
    // The older columns on pages of their own are the statement's all the same.
    QTest::newRow("LibreOffice's print at its own width")
        << "item-dates-wide.pdf" << "2023-12-31、2022-12-31" << "其余2021-12-31、2020-12-31、2019-12-31三期未读取" << true;
    QTest::newRow("drawn by a program, two years a page")
        << "drawn-item-years.pdf" << "2024、2023" << "其余2022、2021两期未读取" << true;
    // Brokers' and terminals' headings of five years, LibreOffice's .xls and print.
    for (const auto &form : SitePatterns()) {
        const auto head = [&form](int year) { return SiteHead(form.second, year); };
        const QString taken = head(2024) + QStringLiteral("、") + head(2023);
        const QString left = QStringLiteral("其余%1、%2、%3三期未读取").arg(head(2022), head(2021), head(2020));
        for (const char *kind : {"xlsx", "xls", "pdf"})
            QTest::addRow("%s, five years, .%s", qPrintable(form.first), kind)
                << QStringLiteral("site-%1-item-five.%2").arg(form.first, QLatin1String(kind)) << taken << left << true;
    }
    // A broker's forecasts before the years reported are listed, never read.
    // Printed or drawn, each forecast heads a column of its own.
    for (const char *file : {"site-estimates.xlsx", "site-estimates.xls", "site-estimates.pdf", "drawn-site-estimates.pdf"})
        QTest::newRow(file) << QString::fromLatin1(file) << "2024A、2023A" << "其余2026E、2025E两期未读取" << true;
    for (const char *file : {"site-estimates-later.xlsx", "site-estimates-later.xls", "site-estimates-later.pdf"})
        QTest::newRow(file) << QString::fromLatin1(file) << "2024A、2023A" << "其余2025E、2026E两期未读取" << true;
    // xlwt's .xls, its file's name in each page's footer, and LibreOffice's print of it.
    for (const char *name : {"600519-2020-2024", "利润表-2024-600519"}) {
        for (const char *kind : {"xls", "pdf"}) {
            const QString file = QStringLiteral("%1.%2").arg(QString::fromUtf8(name), QLatin1String(kind));
            QTest::newRow(qPrintable(file)) << file << "2024-12-31、2023-12-31"
                                            << "其余2022-12-31、2021-12-31、2020-12-31三期未读取" << true;
        }
    }
}

// A statement several periods wide under its items' own label (项目, 科目)
// is read as its latest period against the one before, and each path says
// which two it read and which it left: the analysis of both statements,
// the closure page of the balance sheet.
void StatementReportsTest::SeveralPeriodsUnderTheItemsLabelSaid()
{
    QFETCH(QString, file);
    QFETCH(QString, taken);
    QFETCH(QString, left);
    QFETCH(bool, closure);
    const QString path = Path(file);
    const QString read = QStringLiteral("已读取%1两期，%2").arg(taken, left);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({path}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    VerifySiteFigures(set, QStringLiteral("货币资金(万元)"));
    if (QTest::currentTestFailed())
        return;
    for (const auto &statement : {qMakePair(QStringLiteral("资产负债表"), set.readNotes),
                                  qMakePair(QStringLiteral("利润表"), set.figures.readNotes)}) {
        const QString notes = statement.second.join(QLatin1Char('|'));
        QVERIFY2(notes.contains(statement.first) && notes.contains(read), qPrintable(notes));
    }
    if (!closure)
        return;
    QStringList readNotes;
    VerifyClosureCash(reader, path, &readNotes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(readNotes.join(QLatin1Char('|')).contains(QStringLiteral("资产负债表")) && readNotes.join(QLatin1Char('|')).contains(read),
             qPrintable(readNotes.join(QLatin1Char('|'))));
}

// Amounts writing two units, the sheet naming none, are refused naming a
// cell of each (some sites write 亿 above 10000万).
void StatementReportsTest::AmountsWritingTwoUnitsRefused()
{
    const QString path = Path(QStringLiteral("mixed-cells.xlsx"));
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({path}, &sets, &error, &reader));
    const QString cells = QStringLiteral("的各金额后写有不同的单位（“货币资金”一行的2024-12-31“1.240615亿”、"
                                         "“应收账款”一行的2024-12-31“8615.40万”）");
    QVERIFY2(error == QStringLiteral("资产负债表") + cells + QStringLiteral("，无法确定金额，请使用金额单位一致的报表。"),
             qPrintable(error));
    SpreadsheetWorkbook workbook;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QVERIFY2(error.startsWith(QStringLiteral("资产负债表的各金额后写有不同的单位（“货币资金”一行的期末余额“1.240615亿”")),
             qPrintable(error));
}

// A print whose names' heading is none a statement prints (日期 | 2024-12-31
// | 2023-12-31), untitled: its figures stand under no column the page can
// lay, so it is refused saying so, never read blank.
void StatementReportsTest::PrintUnderNoNamesHeadingRefused()
{
    const QString path = Path(QStringLiteral("dated-names.pdf"));
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString imported;
    QVERIFY(!ImportFinancialStatements({path}, &sets, &imported, &reader));
    SpreadsheetWorkbook workbook;
    QString read;
    QVERIFY(!reader.ReadWorkbook(path, &workbook, &read));
    for (const QString &message : {imported, read})
        QVERIFY2(message.startsWith(QStringLiteral("PDF第1页是报表，但未识别到它的表头行")), qPrintable(message));
}

void StatementReportsTest::UndecidedHeadingsOfAPrintRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("years a year apart") << "printed-gap-years.pdf"
                                        << "金额列表头的年份为 2024、2022，无法区分期末和期初（年份相同，或不是报表年度及上一年度），"
                                           "请核对表头中的年份。";
    QTest::newRow("year ends a year apart")
        << "printed-gap-dates.pdf"
        << "金额列表头的日期为 2024-12-31、2022-12-31，无法区分期末和期初（日期相同，或不是报表日及上年末），请核对表头中的日期。";
}

// An untitled print whose report columns' years tell no closing column from
// the opening one is refused saying so on every path, as its sheet is.
void StatementReportsTest::UndecidedHeadingsOfAPrintRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    const QString path = Path(file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({path}, &sets, &error, &reader));
    QCOMPARE(error, QStringLiteral("资产负债表解析失败。") + why);
    SpreadsheetWorkbook workbook;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QCOMPARE(error, QStringLiteral("资产负债表") + why);
}

void StatementReportsTest::ForecastsAloneRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("closure");
    const QString sheet = QStringLiteral("资产负债表（工作表“资产负债表”）未识别到“期末余额”列：其表头为“项目、2026E、2025E”，"
                                         "未回填。请检查资产负债表的期末表头。");
    QTest::newRow(".xlsx") << "site-forecasts.xlsx" << sheet;
    QTest::newRow(".xls") << "site-forecasts.xls" << sheet;
    QTest::newRow("LibreOffice's print")
        << "site-forecasts.pdf" << "未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。";
}

// A broker's forecasts alone (2026E | 2025E) are no period reported: each
// path refuses them saying the headings it found, never a statement cut
// short (its lines are all there).
void StatementReportsTest::ForecastsAloneRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, closure);
    const QString path = Path(file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({path}, &sets, &error, &reader));
    QCOMPARE(error, QStringLiteral("资产负债表解析失败。未识别到“期末余额”列：本表的资产与负债和所有者权益上下排列、共用一组金额列，"
                                   "其表头为“项目、2026E、2025E”，请检查金额列的表头。"));
    SpreadsheetWorkbook workbook;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QMap<QString, double> values;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QCOMPARE(error, closure);
}

void StatementReportsTest::WhatReportDatesInColumnsAre_data()
{
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<int>("periods");  // found; 0 for none
    QTest::newRow("report dates") << QStringList{"报告日期", "2023-12-31", "2022-12-31", "2021-12-31"} << 3;
    QTest::newRow("a corner naming both") << QStringList{"科目\\时间", "2023", "2022", "2021"} << 3;
    QTest::newRow("quarter ends without separators")
        << QStringList{"报表日期", "20240930", "20231231", "20230930", "20221231"} << 4;
    // Eight digits of no quarter's end are no report date.
    QTest::newRow("eight digits") << QStringList{"报表日期", "20231130", "20221115", "20210101"} << 0;
    // A statement three years wide under its item's heading is read, its latest two.
    QTest::newRow("a statement's heading") << QStringList{"项目", "2022年12月31日", "2023年12月31日", "2024年12月31日"}
                                           << 0;
    QTest::newRow("two periods") << QStringList{"报告日期", "2023-12-31", "2022-12-31"} << 0;
    // Brokers' and terminals' headings, a forecast among them.
    QTest::newRow("actual years") << QStringList{"报告日期", "2024A", "2023A", "2022A"} << 3;
    QTest::newRow("fiscal years") << QStringList{"报告日期", "FY2024", "FY2023", "FY2022"} << 3;
    QTest::newRow("months") << QStringList{"报告日期", "2024-12", "2023-12", "2022-12"} << 3;
    QTest::newRow("months in words, a unit") << QStringList{"报告日期", "2024年12月(万元)", "2023年12月(万元)", "2022年12月(万元)"} << 3;
    QTest::newRow("forecasts first") << QStringList{"报告日期", "2026E", "2025E", "2024A", "2023A"} << 4;
    QTest::newRow("forecasts with a unit") << QStringList{"报告日期", "2025E(万元)", "2024A(万元)", "2023A(万元)"} << 3;
    // A Hong Kong listing's fiscal years, a terminal's quarters, years' ends.
    QTest::newRow("fiscal years of two digits") << QStringList{"报告日期", "FY24", "FY23", "FY22"} << 3;
    QTest::newRow("fiscal years reported") << QStringList{"报告日期", "FY2024A", "FY2023A", "FY2022A"} << 3;
    QTest::newRow("quarters") << QStringList{"报告日期", "2024Q3", "2024Q2", "2024Q1"} << 3;
    QTest::newRow("halves") << QStringList{"报告日期", "2024H1", "2023H2", "2023H1"} << 3;
    QTest::newRow("years' ends") << QStringList{"报告日期", "2024年末", "2023年末", "2022年末"} << 3;
    QTest::newRow("days, the month first") << QStringList{"报告日期", "12/31/2024", "12/31/2023", "12/31/2022"} << 3;
    // Codes, amounts, two-digit years' days, days of either order and line
    // numbers are none.
    QTest::newRow("codes") << QStringList{"报告日期", "2024A01", "2023A01", "2022A01"} << 0;
    QTest::newRow("amounts of two decimals") << QStringList{"报告日期", "2024.12", "2023.12", "2022.12"} << 0;
    QTest::newRow("days of two-digit years") << QStringList{"报告日期", "12/31/24", "12/31/23", "12/31/22"} << 0;
    QTest::newRow("days of either order") << QStringList{"报告日期", "06/05/2024", "06/05/2023", "06/05/2022"} << 0;
    QTest::newRow("line numbers") << QStringList{"报告日期", "12", "11", "10"} << 0;
    // The group's columns and the parent's under a row of their own: two periods.
    QTest::newRow("the group's and the parent's")
        << QStringList{"", "2023年12月31日", "2022年12月31日", "2023年12月31日", "2022年12月31日"} << 0;
}

// The row of report dates by its words: three periods or more, headed by no
// item's label.
void StatementReportsTest::WhatReportDatesInColumnsAre()
{
    QFETCH(QStringList, heading);
    QFETCH(int, periods);
    const QStringList lines{"流动资产", "货币资金", "存货", "流动资产合计", "资产总计", "负债合计"};
    WorkbookSheet sheet(QStringLiteral("资产负债表"), lines.size() + 1, heading.size());
    const auto text = [](const QString &words) {
        WorkbookCell cell;
        cell.type = WorkbookCell::Text;
        cell.text = words;
        return cell;
    };
    for (int c = 0; c < heading.size(); ++c)
        sheet.SetCell(0, c, text(heading.at(c)));
    for (int r = 0; r < lines.size(); ++r) {
        sheet.SetCell(r + 1, 0, text(lines.at(r)));
        for (int c = 1; c < heading.size(); ++c) {
            WorkbookCell number;
            number.type = WorkbookCell::Number;
            number.number = 100.0 * (r + c);
            sheet.SetCell(r + 1, c, number);
        }
    }
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(sheet);
    QCOMPARE(FindPeriodColumns(workbook).periods.size(), periods);
}

namespace {

WorkbookSheet ConvertedSheet(const ConvertedRows &rows, const QString &label = QStringLiteral("项目"))
{
    WorkbookSheet sheet(QStringLiteral("Table 1"), rows.size() + 2, 3);
    const auto text = [](const QString &words) {
        WorkbookCell cell;
        cell.type = WorkbookCell::Text;
        cell.text = words;
        return cell;
    };
    sheet.SetCell(0, 0, text(QStringLiteral("资产负债表")));
    sheet.SetCell(1, 0, text(label));
    sheet.SetCell(1, 1, text(QStringLiteral("期末余额")));
    sheet.SetCell(1, 2, text(QStringLiteral("上年年末余额")));
    for (int r = 0; r < rows.size(); ++r) {
        sheet.SetCell(r + 2, 0, text(rows.at(r).first));
        for (int c = 1; rows.at(r).second && c < 3; ++c) {
            WorkbookCell number;
            number.type = WorkbookCell::Number;
            number.number = 1000.0 * (r + 1) + c;
            sheet.SetCell(r + 2, c, number);
        }
    }
    return sheet;
}

}   // namespace

void StatementReportsTest::ConvertedRowsOfOneName_data()
{
    QTest::addColumn<ConvertedRows>("rows");
    QTest::addColumn<QStringList>("names");  // each line's name as read, top first
    QTest::addColumn<QString>("label");      // the names' heading
    QTest::newRow("the rest under the amounts")
        << ConvertedRows{{"负债合计", true}, {"负债和所有者权益", true}, {"（或股东权益）总计", false}}
        << QStringList{"负债合计", "负债和所有者权益（或股东权益）总计"} << "项目";
    // A later page of the claims, every name wrapped, under their side's heading.
    QTest::newRow("every name wrapped under the claims' heading")
        << ConvertedRows{{"所有者权益（或股东", false}, {"权益）合计", true}, {"负债和所有者权益", false},
                         {"（或股东权益）总计", true}}
        << QStringList{"所有者权益（或股东权益）合计", "负债和所有者权益（或股东权益）总计"}
        << "负债和所有者权益（或股东权益）";
    QTest::newRow("the first line over the amounts")
        << ConvertedRows{{"持有待售资产", true}, {"一年内到期的非流", false}, {"动资产", true}}
        << QStringList{"持有待售资产", "一年内到期的非流动资产"} << "项目";
    QTest::newRow("a remark under the amounts")
        << ConvertedRows{{"信用减值损失", true}, {"（损失以“-”号填列）", false}, {"资产减值损失", true}}
        << QStringList{"信用减值损失（损失以“-”号填列）", "资产减值损失"} << "项目";
    QTest::newRow("a company's line leaving its bracket open")
        << ConvertedRows{{"技术服务收入（损失以“－”", true}, {"号填列）", false}, {"营业外收入", true}}
        << QStringList{"技术服务收入（损失以“－”号填列）", "营业外收入"} << "项目";
    // A line of no figures of its own stays one: a group's heading, a line
    // the form prints empty.
    QTest::newRow("lines without figures")
        << ConvertedRows{{"资产总计", true}, {"流动负债：", false}, {"应付债券", true}, {"其中：优先股", false}}
        << QStringList{"资产总计", "流动负债：", "应付债券", "其中：优先股"} << "项目";
}

// A PDF-to-Excel conversion sets a wrapped name's lines in rows of their
// own: the rest goes with the row holding the amounts where the forms'
// names or its brackets say so, and nothing else moves.
void StatementReportsTest::ConvertedRowsOfOneName()
{
    QFETCH(ConvertedRows, rows);
    QFETCH(QStringList, names);
    QFETCH(QString, label);
    const QList<StatementExtent> extents = FindStatementExtents(ConvertedSheet(rows, label));
    QCOMPARE(extents.size(), 1);
    const WorkbookSheet &statement = extents.first().sheet;
    QStringList read;
    for (int r = 2; r < statement.LastRow(); ++r) {
        const QString name = statement.CellText(r, 0);
        if (!name.isEmpty())
            read << name;
    }
    QCOMPARE(read, names);
}

QTEST_MAIN(StatementReportsTest)
#include "statement_reports_test.moc"
