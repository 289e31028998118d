/*
 * Checks that statement files written by different programs (xlsx, xls and text PDF) give known
 * figures on both paths that use them: ImportFinancialStatements, which makes a
 * FinancialStatementSet, and ExtractClosureBalances, which makes a map of balances in yuan.
 * initTestCase writes the fixture files once into a temporary install tree, and the tests then
 * read them by name. Most tests are table-driven: a _data slot lists file names and expectations,
 * and its partner runs once for each row. Where two layouts of one statement should agree, both
 * are imported and flattened to text lines, so that a difference shows as a line. Refused files
 * are checked by the exact message the user gets.
 */
#include "tests/support/statement_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_import.h"

#include <QtTest>

// QTest keeps column values as meta-types. HeadingForms has columns of type StatementPeriod, so
// the type is declared here, at global scope and ahead of the addColumn and QFETCH calls that use
// it.
Q_DECLARE_METATYPE(StatementPeriod)

// Statement files written by real tools, read through the real workers.
class StatementFilesTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the others and runs none of them if it fails, so a
    // fixture that can't be made shows up as one failure here and not as a wrong amount in some
    // later test.
    void initTestCase();
    // Qt Test pairs slots by name: X_data fills the table, then X runs once per row. Renaming one
    // of a pair without the other leaves the test without its rows, and QFETCH then has no data to
    // fetch.
    void ImportsBothStatements_data();
    void ImportsBothStatements();
    void SectionsHoldLineItems_data();
    void SectionsHoldLineItems();
    void TenThousandYuan();
    void SeparateFiles();
    void QuarterPageAlone();
    void ClosureBalances_data();
    void ClosureBalances();
    void ClosureRefusals_data();
    void ClosureRefusals();
    void OrdinaryExports_data();
    void OrdinaryExports();
    void OrdinaryExportsClosure_data();
    void OrdinaryExportsClosure();
    void TextAmounts_data();
    void TextAmounts();
    void TextAmountsClosure_data();
    void TextAmountsClosure();
    void PeriodForms_data();
    void PeriodForms();
    void SmallEnterpriseForms_data();
    void SmallEnterpriseForms();
    void EFilingExport();
    void AnnualReportPages();
    void ThirdIncomeColumn_data();
    void ThirdIncomeColumn();
    void ThousandYuan_data();
    void ThousandYuan();
    void UnitRefusals_data();
    void UnitRefusals();
    void PrintedByASpreadsheet_data();
    void PrintedByASpreadsheet();
    void PrintedWithoutDigits_data();
    void PrintedWithoutDigits();
    void OneSidedBalanceSheets_data();
    void OneSidedBalanceSheets();
    void HeadingForms_data();
    void HeadingForms();
    void FormulasWithoutResults_data();
    void FormulasWithoutResults();
    void FormulasCheckedAsPrinted();

private:
    // Names are relative to the fixtures folder that initTestCase fills. Nothing here checks that
    // the file exists; SeparateFiles relies on this to ask for a missing one.
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    // The one statement set the import makes of the files, through the real
    // reader; a failure fails the test.
    void ImportOne(const QStringList &files, FinancialStatementSet *set) const
    {
        // The order of the names is kept, so a test chooses which file the import sees first: the
        // income statement in SeparateFiles, the balance sheet in the two-file month's pack of
        // HeadingForms.
        QStringList paths;
        for (const QString &file : files)
            paths << File(file);
        BusinessWorkbookReader reader;
        QList<FinancialStatementSet> sets;
        QString error;
        // QVERIFY2 and QCOMPARE end a failed check with a plain return, which leaves this helper
        // but not the test that called it. The caller must look at QTest::currentTestFailed()
        // before it reads the set, since on failure the set is still as it was passed in. These
        // macros are also why the helper returns void and hands the set back through a pointer.
        QVERIFY2(ImportFinancialStatements(paths, &sets, &error, &reader), qPrintable(error));
        QCOMPARE(sets.size(), 1);
        *set = sets.first();
    }
    // The balances the closure import takes from a file, through the real reader.
    bool ClosureOf(const QString &file, QMap<QString, double> *values, QString *error) const
    {
        BusinessWorkbookReader reader;
        SpreadsheetWorkbook workbook;
        // The extraction runs only if the reading succeeded. Both write to the same error string,
        // so after a false return it holds the message of the step that failed, and the tests that
        // compare the message also tell which step refused the file.
        return reader.ReadWorkbook(File(file), &workbook, error) && ExtractClosureBalances(workbook, values, error);
    }

    // One tree serves the whole run. The tests share its fixture files and only read them, so a
    // test that changed a file would alter what the later ones see.
    TestInstallTree m_tree;
};

void StatementFilesTest::initTestCase()
{
    // The environment is prepared before the fixtures are made and before the first reader is
    // constructed. The two variables point at the sheetlynx and pagegleam programs of this build,
    // so the tests exercise those and not an installed copy.
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    // The maker returns a message, and an empty one means success. The folder name must match the
    // prefix in File().
    const QString made = MakeStatementFixtures(m_tree.Path("fixtures"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void StatementFilesTest::ImportsBothStatements_data()
{
    // The rows give a file name and nothing else, because the expected figures are written once in
    // the test body. A file added here must therefore hold the same company, dates and amounts as
    // statements.xlsx.
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl with a date cell") << "statements.xlsx";
    QTest::newRow("LibreOffice xls") << "statements.xls";
    QTest::newRow("text PDF") << "statements.pdf";
    QTest::newRow("text PDF, split headers") << "split.pdf";
}

void StatementFilesTest::ImportsBothStatements()
{
    QFETCH(QString, file);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    // ImportOne can fail without ending this function. Without this check the comparisons below
    // would run on an empty set and bury the real error.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(set.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(set.unit, QStringLiteral("元"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    QCOMPARE(set.openingLabel, QStringLiteral("年初余额"));
    // The second argument of Amount chooses the date: false is the closing balance, true the
    // opening one. Here cash closes at 125000.50 and opened at 98000.
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.50);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 98000.0);
    QCOMPARE(set.Amount(QStringLiteral("存货"), false), 41000.0);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 274000.50);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), true), 243000.0);
    QCOMPARE(set.Amount(QStringLiteral("应付职工薪酬"), false), 8500.0);
    QCOMPARE(set.Amount(QStringLiteral("长期借款"), true), 30000.0);
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), false), 48100.50);
    // Brackets in this name are ASCII ones, and Amount is asked for it in this form throughout the
    // tests. The figures hang together: equity of 159100.50 and liabilities of 114900 make the
    // 274000.50 of total assets.
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), 159100.50);
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), true), 243000.0);
    const StatementFigures &figures = set.figures;
    // fullYear goes with a period from 1 January to 31 December. The income statement keeps its
    // own period in figures, apart from the balance sheet's date in the set, so the two are
    // checked separately.
    QVERIFY(figures.fullYear);
    QVERIFY(figures.hasCityTaxLine);
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    QCOMPARE(figures.currentLabel, QStringLiteral("本期金额"));
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 420000.0);
    QCOMPARE(figures.Line(IncomeLine::EntertainmentExpenses).current, 5000.0);
    QCOMPARE(figures.Line(IncomeLine::InterestIncome).comparison, 400.0);
    QCOMPARE(figures.Line(IncomeLine::TotalProfit).current, 83500.0);
    // The three profit lines fit each other: 83500 less tax of 4175 is 79325. A row read one line
    // too high or too low would break at least one of them.
    QCOMPARE(figures.Line(IncomeLine::IncomeTaxExpense).current, 4175.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, 79325.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 57095.0);
}

namespace {

// Reduces items to their names in order, so QCOMPARE on two sections checks membership and order
// together and can report the first name that differs.
QStringList Names(const QList<StatementItem> &items)
{
    QStringList names;
    for (const StatementItem &item : items)
        names << item.name;
    return names;
}

// The same statement with its lines nested under the fixture's headings and
// the totals left at the top level.
FinancialStatementSet Grouped(const FinancialStatementSet &flat)
{
    // These names must match the heading rows as the import stores them. If one were spelt
    // otherwise, its lines would stay where they are instead of moving under the heading.
    static const QStringList headings = {QStringLiteral("流动资产"), QStringLiteral("非流动资产"),
                                         QStringLiteral("流动负债"), QStringLiteral("非流动负债"),
                                         QStringLiteral("所有者权益(或股东权益)")};
    // Copying the whole set keeps the company, dates and income figures, so that the item tree is
    // the one thing that differs between the two statements.
    FinancialStatementSet grouped = flat;
    grouped.items.clear();
    // Index in grouped.items of the heading that takes the next lines, or -1 when none is open. An
    // index is used because appending to the list may move its elements, which would leave a
    // pointer or reference dangling.
    int group = -1;
    for (const StatementItem &item : flat.items) {
        // Headings are tested first and totals second. 流动资产 opens a group, 货币资金 and the lines
        // after it become its children, and 流动资产合计 closes it and stays at the top level. The exact
        // match matters here: 流动资产合计 contains a heading's name but is not one.
        if (headings.contains(item.name)) {
            grouped.items.append(item);
            group = grouped.items.size() - 1;
        } else if (item.name.contains(QStringLiteral("合计")) || item.name.contains(QStringLiteral("总计"))) {
            grouped.items.append(item);
            // Closing the group at a total keeps a following grand total, or a line that comes
            // before the next heading, from being nested under a section it doesn't belong to.
            group = -1;
        } else if (group >= 0) {
            grouped.items[group].children.append(item);
        } else {
            grouped.items.append(item);
        }
    }
    return grouped;
}

} // namespace

void StatementFilesTest::SectionsHoldLineItems_data()
{
    // The number is the one SectionItems takes. Sections 3 and 4 split section 0: 货币资金, 应收账款 and
    // 存货 are current, 固定资产 and 无形资产 non-current. The lists hold line items in sheet order, without
    // headings or totals.
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("assets") << 0
        << QStringList{"货币资金", "应收账款", "存货", "固定资产", "无形资产"};
    QTest::newRow("liabilities") << 1
        << QStringList{"短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款", "长期借款"};
    QTest::newRow("owners' equity") << 2
        << QStringList{"实收资本(或股本)", "资本公积", "盈余公积", "未分配利润"};
    QTest::newRow("non-current assets") << 3 << QStringList{"固定资产", "无形资产"};
    QTest::newRow("current assets") << 4 << QStringList{"货币资金", "应收账款", "存货"};
}

// The import keeps the sheet flat; a section still holds its line items,
// and the same statement with groups gives the same section.
void StatementFilesTest::SectionsHoldLineItems()
{
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({File("statements.xlsx")}, &sets, &error, &reader), qPrintable(error));
    const FinancialStatementSet &flat = sets.first();
    QList<StatementItem> items;
    flat.SectionItems(items, section);
    QCOMPARE(Names(items), expected);
    // The names alone would match even if the amounts had been lost on the way, so the first
    // item's two balances are compared with what Amount finds for the same name.
    QCOMPARE(items.first().closing, flat.Amount(expected.first(), false));
    QCOMPARE(items.first().opening, flat.Amount(expected.first(), true));

    const FinancialStatementSet grouped = Grouped(flat);
    // Shows that Grouped really nested some lines. If no heading matched, both sets would be equal
    // and the comparison below would prove nothing about groups.
    QVERIFY(grouped.items.size() < flat.items.size());
    QList<StatementItem> groupedItems;
    grouped.SectionItems(groupedItems, section);
    QCOMPARE(Names(groupedItems), expected);
}

void StatementFilesTest::TenThousandYuan()
{
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({File("wanyuan.xlsx")}, &sets, &error, &reader), qPrintable(error));
    const FinancialStatementSet &set = sets.first();
    // Amounts in 万元 are kept in that unit by the import and not turned into yuan, so set and
    // figures must both carry the unit. Compare ThousandYuan, where 千元 becomes 元.
    QCOMPARE(set.unit, QStringLiteral("万元"));
    QCOMPARE(set.figures.unit, QStringLiteral("万元"));
    // 125000.50 yuan divided by 10000. Five decimals survive, which they would not if the cell
    // were read as displayed with two.
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 12.50005);  // a number cell read as stored
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), true), 24.3);
    // The merged headings stand one column left of their amounts.
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 50.0);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).comparison, 42.0);
    QCOMPARE(set.figures.currentLabel, QStringLiteral("本期金额"));
}

void StatementFilesTest::SeparateFiles()
{
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    // The income statement is given first, so the import has to recognise each file by its content
    // and join the two into one set, whatever their order.
    QVERIFY2(ImportFinancialStatements({File("income.xlsx"), File("balance.xlsx")}, &sets, &error, &reader),
             qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().Amount(QStringLiteral("短期借款"), false), 50000.0);
    QCOMPARE(sets.first().figures.Line(IncomeLine::CostOfRevenue).current, 300000.0);
    // A balance sheet without an income statement is refused. The sets variable is reused here but
    // not looked at after a failure; the error text alone is compared.
    QVERIFY(!ImportFinancialStatements({File("balance.xlsx")}, &sets, &error, &reader));
    QCOMPARE(error, StatementProblemMessage(1));
    // A path with no file behind it has a message of its own, distinct from that of a file that
    // was read but holds too little.
    QVERIFY(!ImportFinancialStatements({File("missing.xlsx")}, &sets, &error, &reader));
    QCOMPARE(error, QStringLiteral("找不到待解析的文件"));
}

void StatementFilesTest::QuarterPageAlone()
{
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    // The page is refused with problem 2, whereas a balance sheet on its own gives problem 1 in
    // SeparateFiles. Comparing the exact message keeps the two cases apart.
    QVERIFY(!ImportFinancialStatements({File("quarters.pdf")}, &sets, &error, &reader));
    QCOMPARE(error, StatementProblemMessage(2));
}

void StatementFilesTest::ClosureBalances_data()
{
    // Only three balances have a column, because they are what differs between the two sets of
    // figures: the closure files have other receivables of -300, no intangibles and 40200.5
    // retained, the others 0, 12000 and 48100.5. The rest of the expected balances stand in the
    // test body.
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("otherReceivables");
    QTest::addColumn<double>("intangibles");
    QTest::addColumn<double>("retainedProfit");
    QTest::newRow("2019 form, text amounts") << "closure.xlsx" << -300.0 << 0.0 << 40200.5;
    // The unit must not show in the result. Cash of 125000.5 yuan is 12.50005 in 万元 and 125.0005
    // in 千元, and these rows expect the same yuan as the row above.
    QTest::newRow("万元 headers") << "closure-wanyuan.xlsx" << -300.0 << 0.0 << 40200.5;
    QTest::newRow("单位：千元") << "closure-qianyuan.xlsx" << -300.0 << 0.0 << 40200.5;
    QTest::newRow("text PDF") << "statements.pdf" << 0.0 << 12000.0 << 48100.5;
    QTest::newRow("text PDF, split headers") << "split.pdf" << 0.0 << 12000.0 << 48100.5;
    // The end column is known by its word whatever date follows it.
    QTest::newRow("期末余额(2023年12月31日)") << "dated-headings.xlsx" << 0.0 << 12000.0 << 48100.5;
    QTest::newRow("month title, 年初余额(2023年1月1日)") << "month-title.xlsx" << 0.0 << 12000.0 << 48100.5;
    QTest::newRow("dated headings, text PDF") << "dated-headings.pdf" << 0.0 << 12000.0 << 48100.5;
}

void StatementFilesTest::ClosureBalances()
{
    QFETCH(QString, file);
    QFETCH(double, otherReceivables);
    QFETCH(double, intangibles);
    QFETCH(double, retainedProfit);
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ClosureOf(file, &values, &error), qPrintable(error));
    // QMap::value() returns 0.0 for a key that isn't there, so an expected balance of 0 says
    // nothing about whether the key was filled. The count checks that lines without an amount
    // still have their entry.
    QCOMPARE(values.size(), 18);
    QCOMPARE(values.value("cash"), 125000.5);
    QCOMPARE(values.value("receivables"), 36000.0);
    QCOMPARE(values.value("inventory"), 41000.0);
    QCOMPARE(values.value("otherReceivables"), otherReceivables);
    QCOMPARE(values.value("intangibles"), intangibles);
    QCOMPARE(values.value("shortLoans"), 50000.0);
    QCOMPARE(values.value("payroll"), 8500.0);
    QCOMPARE(values.value("capital"), 100000.0);
    QCOMPARE(values.value("retainedProfit"), retainedProfit);
}

void StatementFilesTest::ClosureRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // These are the closure page's own words. UnitRefusals reads the same file through both paths
    // and shows that the analysis words its refusal differently.
    QTest::newRow("mixed units") << "closure-mixed.xlsx" << "原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。";
    QTest::newRow("an income statement only") << "income.xlsx"
                                              << "未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。";
}

void StatementFilesTest::ClosureRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QMap<QString, double> values;
    QString error;
    // ClosureOf is also false when the file can't be read, so the message has to be compared to
    // show that it was the extraction that refused it.
    QVERIFY(!ClosureOf(file, &values, &error));
    QCOMPARE(error, message);
}

// The company line holds the company, the period and the unit in one cell;
// the income statement names its year or a month range.
void StatementFilesTest::OrdinaryExports_data()
{
    // A list and not a single name, since one of the rows spreads the statements over two files.
    // Unit and amounts are columns because the 万元 workbook keeps its own unit.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("totalAssets");
    QTest::addColumn<double>("revenue");
    QTest::addColumn<double>("netProfit");
    QTest::newRow("XlsxWriter, 2025年度, saved formulas") << QStringList{"qinghe-annual.xlsx"} << "元" << 75845.51
                                                         << 1908734.61 << 2386450.0 << 227476.31;
    QTest::newRow("LibreOffice xls") << QStringList{"qinghe-annual.xls"} << "元" << 75845.51 << 1908734.61
                                     << 2386450.0 << 227476.31;
    // Number cells of 万元 read as stored, to the yuan.
    QTest::newRow("万元, two-row headers, 2025年1-12月") << QStringList{"qinghe-wanyuan.xlsx"} << "万元" << 7.584551
                                                       << 190.873461 << 238.645 << 22.747631;
    QTest::newRow("xlwt, 2025年1月-12月") << QStringList{"qinghe-months.xls"} << "元" << 75845.51 << 1908734.61
                                         << 2386450.0 << 227476.31;
    QTest::newRow("two files, 2025年1月至12月") << QStringList{"qinghe-income.xlsx", "qinghe-balance.xlsx"} << "元"
                                              << 75845.51 << 1908734.61 << 2386450.0 << 227476.31;
    QTest::newRow("截止日期： and 会计期间： labels") << QStringList{"qinghe-cutoff.xlsx"} << "元" << 75845.51
                                                << 1908734.61 << 2386450.0 << 227476.31;
}

void StatementFilesTest::OrdinaryExports()
{
    QFETCH(QStringList, files);
    QFETCH(QString, unit);
    QFETCH(double, cash);
    QFETCH(double, totalAssets);
    QFETCH(double, revenue);
    QFETCH(double, netProfit);
    FinancialStatementSet set;
    ImportOne(files, &set);
    if (QTest::currentTestFailed())
        return;
    // Company, period and unit share one cell in these files, so a name cut at the wrong place
    // would carry part of the date or unit with it. Each statement finds its name separately,
    // hence the second check on figures.
    QCOMPARE(set.companyName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(set.figures.companyName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(set.unit, unit);
    QCOMPARE(set.figures.unit, unit);
    QCOMPARE(set.reportDate, QDate(2025, 12, 31));
    QCOMPARE(set.figures.periodStart, QDate(2025, 1, 1));
    QCOMPARE(set.figures.periodEnd, QDate(2025, 12, 31));
    QVERIFY(set.figures.fullYear);
    QCOMPARE(set.figures.currentLabel, QStringLiteral("本期金额"));
    QCOMPARE(set.figures.comparisonLabel, QStringLiteral("上期金额"));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), cash);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), totalAssets);
    // Compared with the same expected number as total assets. The right-hand half of the sheet is
    // thereby checked too, without a column of its own.
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), false), totalAssets);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, revenue);
    QCOMPARE(set.figures.Line(IncomeLine::NetProfit).current, netProfit);
}

void StatementFilesTest::OrdinaryExportsClosure_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("XlsxWriter, saved formulas") << "qinghe-annual.xlsx";
    QTest::newRow("LibreOffice xls") << "qinghe-annual.xls";
    QTest::newRow("万元, two-row headers") << "qinghe-wanyuan.xlsx";
    QTest::newRow("xlwt") << "qinghe-months.xls";
    // The closure page needs no income statement, so this file is read by itself here, although
    // the analysis refuses a balance sheet that comes alone.
    QTest::newRow("balance sheet alone") << "qinghe-balance.xlsx";
}

// The balances the company-closure page fills, in yuan whatever the unit.
void StatementFilesTest::OrdinaryExportsClosure()
{
    QFETCH(QString, file);
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ClosureOf(file, &values, &error), qPrintable(error));
    // The expected yuan are the same in each row, the 万元 workbook included: its 7.584551 has to
    // come back as 75845.51. The analysis in OrdinaryExports leaves that amount in 万元.
    QCOMPARE(values.value("cash"), 75845.51);
    QCOMPARE(values.value("taxPayable"), 45320.18);
    QCOMPARE(values.value("totalAssets"), 1908734.61);
    QCOMPARE(values.value("totalLiabilities"), 1246360.38);
    QCOMPARE(values.value("retainedProfit"), 92374.23);
    QCOMPARE(values.value("capital"), 500000.0);
}

// Amounts written as text by a bookkeeping program: 1,234,567.89, negatives
// in brackets, a dash where a line has none.
void StatementFilesTest::TextAmounts_data()
{
    // One set of figures in three formats. The expected values are in the test body, so these
    // files must stay equal in content.
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl, text cells") << "textamounts.xlsx";
    QTest::newRow("xlwt, an older xls export") << "textamounts.xls";
    QTest::newRow("text PDF") << "textamounts.pdf";
}

void StatementFilesTest::TextAmounts()
{
    QFETCH(QString, file);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(set.companyName, QStringLiteral("丙丁商贸有限公司"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 1234567.89);
    // This line has no closing amount but an opening one of 12000. The two checks together show
    // that the dash counts as 0 in its own column and that the opening figure doesn't slide into
    // the empty place.
    QCOMPARE(set.Amount(QStringLiteral("预付款项"), false), 0.0);
    QCOMPARE(set.Amount(QStringLiteral("预付款项"), true), 12000.0);
    QCOMPARE(set.Amount(QStringLiteral("其他应收款"), false), 0.0);
    QCOMPARE(set.Amount(QStringLiteral("无形资产"), true), 30000.0);
    // Brackets mean a negative: (1,250.30) has to be read as -1250.3, with the thousands comma
    // dropped. 未分配利润 below is negative at both dates, so neither column may lose its sign.
    QCOMPARE(set.Amount(QStringLiteral("应交税费"), false), -1250.3);
    QCOMPARE(set.Amount(QStringLiteral("应交税费"), true), 18600.0);
    QCOMPARE(set.Amount(QStringLiteral("其他应付款"), false), 0.0);
    QCOMPARE(set.Amount(QStringLiteral("流动负债合计"), false), 1306749.7);
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), false), -273881.31);
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), true), -323000.0);
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), 726118.69);
    // The parts agree with the total: 2532868.39 less equity of 726118.69 leaves 1806749.70 of
    // liabilities, of which 1306749.70 are current.
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 2532868.39);
    const StatementFigures &figures = set.figures;
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    QVERIFY(figures.fullYear);
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 1860000.0);
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).current, 1230000.0);
    QCOMPARE(figures.Line(IncomeLine::ResearchExpenses).current, 0.0);
    // A negative and a positive amount on the same line, so the sign has to be taken cell by cell
    // and not from the line as a whole.
    QCOMPARE(figures.Line(IncomeLine::FinanceExpenses).current, -1250.3);
    QCOMPARE(figures.Line(IncomeLine::FinanceExpenses).comparison, 3200.0);
    QCOMPARE(figures.Line(IncomeLine::InterestExpense).comparison, 4000.0);
    QCOMPARE(figures.Line(IncomeLine::OtherIncome).current, 0.0);
    QCOMPARE(figures.Line(IncomeLine::OtherIncome).comparison, 2000.0);
    QCOMPARE(figures.Line(IncomeLine::InvestmentIncome).current, -3000.0);
    // The mirror of the lines above: here the comparison column is the empty one and the current
    // figure is negative.
    QCOMPARE(figures.Line(IncomeLine::InvestmentIncome).comparison, 0.0);
    QCOMPARE(figures.Line(IncomeLine::OperatingProfit).current, 120450.3);
    QCOMPARE(figures.Line(IncomeLine::NonOperatingIncome).current, 0.0);
    QCOMPARE(figures.Line(IncomeLine::TotalProfit).current, 52450.3);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, 49118.69);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 41040.0);
}

void StatementFilesTest::TextAmountsClosure_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl") << "textamounts.xlsx";
    QTest::newRow("xlwt") << "textamounts.xls";
    QTest::newRow("text PDF") << "textamounts.pdf";
}

void StatementFilesTest::TextAmountsClosure()
{
    QFETCH(QString, file);
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ClosureOf(file, &values, &error), qPrintable(error));
    QCOMPARE(values.value("cash"), 1234567.89);
    // The closure path gives 0.0 for a line with a dash, as the analysis does in TextAmounts, and
    // keeps the negative tax and retained profit.
    QCOMPARE(values.value("otherReceivables"), 0.0);
    QCOMPARE(values.value("taxPayable"), -1250.3);
    QCOMPARE(values.value("retainedProfit"), -273881.31);
    QCOMPARE(values.value("totalAssets"), 2532868.39);
}

// The 甲乙 statements with their periods written as other programs write
// them; every file is the year 2023.
void StatementFilesTest::PeriodForms_data()
{
    QTest::addColumn<QString>("file");
    // The same day in all the rows. What varies is how the files write their dates and whether the
    // heading labels carry them.
    QTest::addColumn<QDate>("balanceDate");
    QTest::addColumn<QString>("currentLabel");
    QTest::addColumn<QString>("comparisonLabel");
    const QDate yearEnd(2023, 12, 31);
    const QString current = QStringLiteral("本期金额");
    const QString comparison = QStringLiteral("上期金额");
    // When the period is part of the heading cell, the label keeps it, brackets included. When it
    // stands in a row of its own, as in the next file, the label is the bare 本期金额.
    QTest::newRow("本期金额(2023年1-12月), 上期金额(2022年1-12月)")
        << "heading-periods.xlsx" << yearEnd << "本期金额(2023年1-12月)" << "上期金额(2022年1-12月)";
    QTest::newRow("periods under the headings") << "heading-periods-rows.xlsx" << yearEnd << current << comparison;
    // The two headings are independent: here the comparison column is dated and the current one is
    // not, and the company line's 2023年度 gives the period.
    QTest::newRow("2023年度, 上年金额(2022年1-12月)")
        << "prior-dated.xlsx" << yearEnd << current << "上年金额(2022年1-12月)";
    QTest::newRow("截至 a day, 1期至12期") << "ledger-periods.xls" << yearEnd << current << comparison;
    // A date naming only its month (12期, 2023-12) dates the sheet at the month's end.
    QTest::newRow("12期, 01期-12期") << "ledger-months.xls" << yearEnd << current << comparison;
    QTest::newRow("2023/01-2023/12") << "slash-periods.xlsx" << yearEnd << current << comparison;
    QTest::newRow("2023.01.01-2023.12.31") << "dotted-periods.xlsx" << yearEnd << current << comparison;
    QTest::newRow("2023-01至2023-12") << "dash-periods.xlsx" << yearEnd << current << comparison;
    QTest::newRow("full-width digits") << "fullwidth-periods.xlsx" << yearEnd << current << comparison;
    // The balance date in the company's cell.
    QTest::newRow("company 截至2023年12月31日") << "company-cutoff.xlsx" << yearEnd << current << comparison;
    QTest::newRow("company 截止, full-width digits, xls") << "company-cutoff.xls" << yearEnd << current << comparison;
    QTest::newRow("company, full-width date") << "company-fullwidth.xlsx" << yearEnd << current << comparison;
    QTest::newRow("company 2023.12.31") << "company-dotted.xlsx" << yearEnd << current << comparison;
}

void StatementFilesTest::PeriodForms()
{
    QFETCH(QString, file);
    QFETCH(QDate, balanceDate);
    QFETCH(QString, currentLabel);
    QFETCH(QString, comparisonLabel);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    // Several files write the balance date into the company's cell. The name must come out without
    // it and without the 截至 or 截止 in front of it.
    QCOMPARE(set.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(set.figures.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(set.reportDate, balanceDate);
    QCOMPARE(set.figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(set.figures.periodEnd, QDate(2023, 12, 31));
    QVERIFY(set.figures.fullYear);
    QCOMPARE(set.figures.currentLabel, currentLabel);
    QCOMPARE(set.figures.comparisonLabel, comparisonLabel);
    // Amounts are checked as well, since a date or period row between the headings and the table
    // could be taken for data or shift the columns.
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).comparison, 420000.0);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.5);
}

// The forms of the accounting standard for small enterprises.
void StatementFilesTest::SmallEnterpriseForms_data()
{
    QTest::addColumn<QString>("file");
    // True for the yearly form, false for December's. The flag decides which figures are expected
    // and also the two booleans checked in the test.
    QTest::addColumn<bool>("annual");
    QTest::newRow("会小企 forms, 2023年12月") << "small-enterprise.xlsx" << false;
    QTest::newRow("会小企 forms, 2023年度, xls") << "small-enterprise-annual.xls" << true;
}

// The month's form puts 本年累计金额 before 本月金额: the month is the
// current figure and the year to date the cumulative comparison.
void StatementFilesTest::SmallEnterpriseForms()
{
    QFETCH(QString, file);
    QFETCH(bool, annual);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(set.companyName, QStringLiteral("宁波小溪五金有限公司"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 86500.2);
    QCOMPARE(set.Amount(QStringLiteral("预付账款"), true), 6000.0);
    // This form has its own names for some lines, such as 固定资产账面价值 and 预付账款, and they are looked
    // up as written on the sheet.
    QCOMPARE(set.Amount(QStringLiteral("固定资产账面价值"), false), 168000.0);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 548700.2);
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), true), 207000.0);
    const StatementFigures &figures = set.figures;
    QCOMPARE(figures.fullYear, annual);
    // In the month's form the second figure is the year to date and so includes the first; it is
    // not another period to compare growth against. The yearly form must not set this flag.
    QCOMPARE(figures.comparisonCumulative, !annual);
    const IncomeLineAmounts revenue = figures.Line(IncomeLine::Revenue);
    const IncomeLineAmounts net = figures.Line(IncomeLine::NetProfit);
    if (annual) {
        QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
        QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
        QCOMPARE(figures.currentLabel, QStringLiteral("本年累计金额"));
        QCOMPARE(revenue.current, 980000.0);
        QCOMPARE(net.current, 81130.0);
    } else {
        // A single month is held as a report date on its first day, while the balance sheet of the
        // same file is dated on the last, 2023-12-31. Code that mixes up the two dates would be
        // off by 30 days.
        QCOMPARE(figures.reportDate, QDate(2023, 12, 1));
        QCOMPARE(figures.currentLabel, QStringLiteral("本月金额"));
        QCOMPARE(figures.comparisonLabel, QStringLiteral("本年累计金额"));
        QCOMPARE(revenue.current, 96000.0);
        // The revenue for the year, 980000, sits in the comparison here and in the current figure
        // in the yearly form. Taking the columns by position would swap the 96000 of December with
        // it, because the sheet puts the year first.
        QCOMPARE(revenue.comparison, 980000.0);
        QCOMPARE(net.comparison, 81130.0);
    }
    QCOMPARE(figures.Line(IncomeLine::EntertainmentExpenses).current, annual ? 9600.0 : 800.0);
    QCOMPARE(figures.Line(IncomeLine::InterestExpense).current, annual ? 6400.0 : 530.0);
    QVERIFY(figures.hasCityTaxLine);
}

// The e-filing client's export of a small company's year: 所属期起 and
// 所属期止 in cells of their own above the headings, the year to date beside
// December. The year is the statements' period: the report is the year's,
// dated by its last day, and the closure page reads the headings as written.
void StatementFilesTest::EFilingExport()
{
    FinancialStatementSet set;
    ImportOne({QStringLiteral("small-enterprise-efiling.xlsx")}, &set);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(set.companyName, QStringLiteral("宁波小溪五金有限公司"));
    QCOMPARE(set.periodStart, QDate(2023, 1, 1));
    QCOMPARE(set.periodEnd, QDate(2023, 12, 31));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    // Here the balance sheet's side of the set has the whole period too, as the export names its
    // first and last day, so fullYear and both dates are checked on the set as well as on the
    // figures.
    QVERIFY(set.fullYear);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 86500.2);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 62300.0);
    const StatementFigures &figures = set.figures;
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    QVERIFY(figures.fullYear);
    QVERIFY(figures.comparisonCumulative);
    // Reported gives the figure for the statements' period, which in this file is the cumulative
    // column: 980000 for the year. Line().current still holds December's 96000. Code that needs
    // the year's amount must not read current while comparisonCumulative is set.
    QCOMPARE(figures.Reported(IncomeLine::Revenue), 980000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 96000.0);
    QCOMPARE(figures.Reported(IncomeLine::NetProfit), 81130.0);
    QMap<QString, double> values;
    QString error;
    // The same file goes through the closure extraction, which has to find the closing column
    // under this export's headings and give the same cash as the analysis.
    QVERIFY2(ClosureOf(QStringLiteral("small-enterprise-efiling.xlsx"), &values, &error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), 86500.2);
    QCOMPARE(values.value(QStringLiteral("totalAssets")), 548700.2);
}

// An annual report's pages as a converter exports them, the audit opinion
// above the group's balance sheet naming both scopes: the statements' own
// titles tell the group's from the parent company's.
void StatementFilesTest::AnnualReportPages()
{
    FinancialStatementSet set;
    ImportOne({QStringLiteral("annual-report.xlsx")}, &set);
    if (QTest::currentTestFailed())
        return;
    // The note tells the user that two scopes were found and that the consolidated statements were
    // used. The amounts below it show that the choice was in fact made that way.
    QCOMPARE(set.choiceNote, QStringLiteral("文件含合并报表与母公司报表，已采用合并报表"));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.5);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 500000.0);
}

// December's statement with the month, the year to date and the prior
// year's cumulative figures: the year's figures are the year to date, and
// the prior year's are their comparison, also where the column is hidden.
void StatementFilesTest::ThirdIncomeColumn_data()
{
    QTest::addColumn<QString>("file");
    // The labels are columns because the files word them differently, and the label shows which of
    // the three columns was taken.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("comparison");
    QTest::newRow("本月数 本年累计数 上年同期累计数") << "three-columns.xlsx" << "本年累计数" << "上年同期累计数";
    QTest::newRow("xls, the third column hidden") << "three-columns-hidden.xls" << "本年累计数" << "上年同期累计数";
    QTest::newRow("本期金额 本年累计 上年同期, hidden") << "three-columns-hidden.xlsx" << "本年累计" << "上年同期";
    // The year to date comes first in this file and the month second, so the choice has to follow
    // the heading's words and not the place of the column.
    QTest::newRow("本年累计金额 本月金额 上年同期金额") << "three-columns-order.xlsx" << "本年累计金额" << "上年同期金额";
}

void StatementFilesTest::ThirdIncomeColumn()
{
    QFETCH(QString, file);
    QFETCH(QString, current);
    QFETCH(QString, comparison);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    const StatementFigures &figures = set.figures;
    QCOMPARE(figures.currentLabel, current);
    QCOMPARE(figures.comparisonLabel, comparison);
    // The comparison is now the prior year's figure, a separate period, so it is not cumulative
    // although its heading may say 累计. SmallEnterpriseForms has the opposite case, where the year
    // to date itself is the comparison.
    QVERIFY(!figures.comparisonCumulative);
    QVERIFY(figures.fullYear);
    // The period is the year to date's: December's statement covers the year.
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    // A null date: a statement held as a period has no report date. December read as a single
    // month would have 2023-12-01 here.
    QCOMPARE(figures.reportDate, QDate());
    // These are the figures of the two-column 甲乙 statements, so the month's column has left no
    // trace in them.
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 420000.0);
    QCOMPARE(figures.Line(IncomeLine::CityConstructionTax).current, 1200.0);
    QCOMPARE(figures.Line(IncomeLine::InterestIncome).comparison, 400.0);
    QCOMPARE(figures.Line(IncomeLine::TotalProfit).current, 83500.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, 79325.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 57095.0);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.5);
}

// The 甲乙 statements in 千元 with two decimals: the analysis keeps them in
// 元 and the closure page takes the same yuan.
void StatementFilesTest::ThousandYuan_data()
{
    QTest::addColumn<QString>("file");
    // The three files put the unit in different places: on the company line, over the amount
    // headings and in a title cell. Missing it would leave amounts a thousand times too small.
    QTest::newRow("单位：千元 on the company line") << "qianyuan.xlsx";
    QTest::newRow("金额（千元） over the headings") << "qianyuan-heading.xlsx";
    QTest::newRow("a title cell 人民币千元, xls") << "qianyuan-title.xls";
}

void StatementFilesTest::ThousandYuan()
{
    QFETCH(QString, file);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    // The unit is converted along with the amounts. Unlike 万元, which the import keeps, 千元 is not a
    // unit the set is expected to carry.
    QCOMPARE(set.unit, QStringLiteral("元"));
    QCOMPARE(set.figures.unit, QStringLiteral("元"));
    QCOMPARE(set.companyName, QStringLiteral("甲乙科技有限公司"));
    // The 50 fen of the original 125000.50 are already gone in the file: 125.00 times 1000 is
    // 125000. Total assets come to 274000 for the same reason, not 274000.50.
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.0);  // 125.00 千元
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 98000.0);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 274000.0);
    QCOMPARE(set.Amount(QStringLiteral("应付职工薪酬"), false), 8500.0);
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), true), 243000.0);
    const StatementFigures &figures = set.figures;
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 420000.0);
    QCOMPARE(figures.Line(IncomeLine::CityConstructionTax).current, 1200.0);
    QCOMPARE(figures.Line(IncomeLine::InterestIncome).current, 500.0);
    QCOMPARE(figures.Line(IncomeLine::TotalProfit).current, 83500.0);

    QMap<QString, double> values;
    QString error;
    QVERIFY2(ClosureOf(file, &values, &error), qPrintable(error));
    // The same rounded 125000.0 as in the analysis, so the two paths multiply by the unit in the
    // same way.
    QCOMPARE(values.value("cash"), 125000.0);
    QCOMPARE(values.value("totalAssets"), 274000.0);
    QCOMPARE(values.value("payroll"), 8500.0);
}

// One rule of units for the analysis and the closure page: a sheet that
// names two units is refused by both.
void StatementFilesTest::UnitRefusals_data()
{
    QTest::addColumn<QString>("file");
    // Two message columns, as both paths refuse the sheet but word it differently: the analysis
    // names the units it found, 元 and 万元, and the closure page asks for another file.
    QTest::addColumn<QString>("analysis");
    QTest::addColumn<QString>("closure");
    QTest::newRow("单位：元 beside 期末余额（万元）")
        << "closure-mixed.xlsx" << "资产负债表的金额单位不一致（元、万元），无法确定金额，请使用金额单位一致的报表。"
        << "原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。";
}

void StatementFilesTest::UnitRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, analysis);
    QFETCH(QString, closure);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({File(file)}, &sets, &error, &reader));
    // Compared before the closure call, which writes its own message into the same string.
    QCOMPARE(error, analysis);
    QMap<QString, double> values;
    QVERIFY(!ClosureOf(file, &values, &error));
    QCOMPARE(error, closure);
}

namespace {

// Every balance-sheet line with its amounts, children under their parent.
QStringList BalanceLines(const QList<StatementItem> &items, const QString &indent = QString())
{
    QStringList lines;
    for (const StatementItem &item : items) {
        // Gives lines such as "货币资金 98000.00 125000.50": name, opening, closing. Two decimals are
        // the precision of the comparison. The first arg call fills the indent and name together,
        // and the two amounts follow.
        lines << QStringLiteral("%1%2 %3 %4").arg(indent, item.name).arg(item.opening, 0, 'f', 2).arg(item.closing, 0, 'f', 2);
        // Children get one more space than their parent, so two statements with equal lines but
        // different nesting do not compare as equal.
        lines << BalanceLines(item.children, indent + QLatin1Char(' '));
    }
    return lines;
}

QStringList IncomeLines(const StatementFigures &figures)
{
    // The headings come first, so equal numbers taken from columns with different labels still
    // count as a difference.
    QStringList lines{figures.currentLabel + QLatin1Char(' ') + figures.comparisonLabel};
    // The lines carry no names and are matched by their place in figures.lines. That is enough for
    // comparing two sets, as both have the same order, but a failure has to be looked up by its
    // index.
    for (const IncomeLineAmounts &line : figures.lines)
        lines << QStringLiteral("%1 %2").arg(line.current, 0, 'f', 2).arg(line.comparison, 0, 'f', 2);
    return lines;
}

} // namespace

// A workbook printed to a text PDF by LibreOffice reads as the workbook
// itself: every line of both statements, and the closure balances.
void StatementFilesTest::PrintedByASpreadsheet_data()
{
    // A bare name, without extension: the test adds .xlsx for the workbook and .pdf for its print,
    // so both files must exist for a row.
    QTest::addColumn<QString>("name");
    QTest::newRow("landscape, fit to page") << "printed-landscape";
    QTest::newRow("portrait, fit to the width, headings centred") << "printed-portrait";
    QTest::newRow("narrow amount columns") << "printed-narrow";
    QTest::newRow("amounts typed as text") << "printed-text";
    QTest::newRow("期末数, 本月数 本年累计数 上年同期累计数") << "printed-older";
}

void StatementFilesTest::PrintedByASpreadsheet()
{
    QFETCH(QString, name);
    FinancialStatementSet workbook;
    ImportOne({name + QStringLiteral(".xlsx")}, &workbook);
    FinancialStatementSet printed;
    ImportOne({name + QStringLiteral(".pdf")}, &printed);
    // One check covers both imports. Each writes to its own set, so a failure of the first doesn't
    // disturb the second, and nothing is compared until both have succeeded.
    if (QTest::currentTestFailed())
        return;
    // The workbook is checked against fixed amounts before it serves as the reference. Otherwise
    // two imports that lose the same figures would agree with each other. The amounts are a
    // hundred times those of statements.xlsx: 125000.50 becomes 12500050.
    QCOMPARE(workbook.Amount(QStringLiteral("货币资金"), false), 12500050.0);
    QCOMPARE(workbook.figures.Line(IncomeLine::Revenue).current, 50000000.0);
    QCOMPARE(BalanceLines(printed.items), BalanceLines(workbook.items));
    QCOMPARE(IncomeLines(printed.figures), IncomeLines(workbook.figures));
    QCOMPARE(printed.companyName, workbook.companyName);
    QCOMPARE(printed.reportDate, workbook.reportDate);
    QCOMPARE(printed.openingLabel, workbook.openingLabel);
    QCOMPARE(printed.figures.periodEnd, workbook.figures.periodEnd);

    QMap<QString, double> fromWorkbook;
    QMap<QString, double> fromPrint;
    QString error;
    QVERIFY2(ClosureOf(name + QStringLiteral(".xlsx"), &fromWorkbook, &error), qPrintable(error));
    QVERIFY2(ClosureOf(name + QStringLiteral(".pdf"), &fromPrint, &error), qPrintable(error));
    // QMap compares its values with ==, so keys and doubles must match exactly, without the
    // tolerance QCOMPARE has for a single double.
    QCOMPARE(fromPrint, fromWorkbook);
}

// Columns too narrow for their amounts print no digits: the PDF is refused
// by the analysis and by the closure page, with the reason.
void StatementFilesTest::PrintedWithoutDigits_data()
{
    QTest::addColumn<QString>("file");
    // The message quotes the text found in place of the amount and the number of the page, so both
    // must be right for the row to pass.
    QTest::addColumn<QString>("message");
    QTest::newRow("###") << "printed-hashes.pdf"
                         << "PDF第1页的金额印成了“###”（打印时金额列太窄，数字未全部印出），未导入。请导入原始 Excel "
                            "报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。";
    QTest::newRow("1E+07") << "printed-general.pdf"
                           << "PDF第1页的金额印成了“1E+07”（打印时金额列太窄，数字未全部印出），未导入。请导入原始 "
                              "Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。";
}

void StatementFilesTest::PrintedWithoutDigits()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    // A refusal is expected and not a set with gaps: a line with ### has no amount to read, and
    // 1E+07 gives a rounded one that could pass for a real figure.
    QVERIFY(!ImportFinancialStatements({File(file)}, &sets, &error, &reader));
    QCOMPARE(error, message);
    QMap<QString, double> values;
    QVERIFY(!ClosureOf(file, &values, &error));
    // Both paths give the same words here, unlike in UnitRefusals, so one message column is
    // enough.
    QCOMPARE(error, message);
}

void StatementFilesTest::OneSidedBalanceSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("openpyxl, 行次") << "one-sided.xlsx";
    QTest::newRow("xls, no 行次, 年初余额 first") << "one-sided.xls";
    // On the second page nothing says which column is closing and which is opening, so the columns
    // of the first page have to hold there.
    QTest::newRow("printed, 流动负债 on page 2 without the header") << "one-sided-pages.pdf";
    QTest::newRow("printed, the header repeated on page 2") << "one-sided-titles.pdf";
    // Page numbers below the table are digits as well and must not be read as the amount of a
    // line.
    QTest::newRow("a program's print, page numbers under the table") << "one-sided-program.pdf";
}

// A balance sheet in one column of items, the liabilities and equity under
// the assets, reads as the same statement laid out two-sided: every line,
// both dates, the totals, and the closure balances.
void StatementFilesTest::OneSidedBalanceSheets()
{
    QFETCH(QString, file);
    FinancialStatementSet twoSided;
    // The two-sided workbook is the reference. Its own amounts are checked in
    // ImportsBothStatements, so they aren't repeated here.
    ImportOne({QStringLiteral("statements.xlsx")}, &twoSided);
    FinancialStatementSet set;
    ImportOne({file}, &set);
    if (QTest::currentTestFailed())
        return;
    // The one-sided xls puts 年初余额 first. BalanceLines always writes opening before closing, so
    // swapped columns would show up in nearly every line.
    QCOMPARE(BalanceLines(set.items), BalanceLines(twoSided.items));
    QCOMPARE(IncomeLines(set.figures), IncomeLines(twoSided.figures));
    QCOMPARE(set.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QCOMPARE(set.openingLabel, QStringLiteral("年初余额"));
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    // Assets and the total of liabilities and equity must agree at both dates. In this layout the
    // second stands far below the first, possibly on another page, so it would suffer first if the
    // table were cut short.
    for (const bool opening : {false, true}) {
        QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), opening),
                 set.Amount(QStringLiteral("资产总计"), opening));
    }
    // 274000.50 of assets less 159100.50 of equity.
    QCOMPARE(set.Amount(QStringLiteral("负债合计"), false), 114900.0);

    QMap<QString, double> fromTwoSided;
    QMap<QString, double> fromOneSided;
    QString error;
    QVERIFY2(ClosureOf(QStringLiteral("statements.xlsx"), &fromTwoSided, &error), qPrintable(error));
    QVERIFY2(ClosureOf(file, &fromOneSided, &error), qPrintable(error));
    QCOMPARE(fromOneSided, fromTwoSided);
    QCOMPARE(fromOneSided.value(QStringLiteral("totalLiabilities")), 114900.0);
}

// The 甲乙 statements under headings that date them by a month title, 截止至
// or 本年初至, or in the company's own cell (a month's pack among them).
void StatementFilesTest::HeadingForms_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("company");
    // The two statements have a period each. They can differ in one file, as in the month's pack,
    // where the balance sheet covers the year and the income statement December.
    QTest::addColumn<StatementPeriod>("balance");
    QTest::addColumn<StatementPeriod>("income");
    const QString jiayi = QStringLiteral("甲乙科技有限公司");
    // The fields are start, end and report date, in that order. An income period has the first two
    // and a null report date; a balance sheet known just by its day has the report date alone.
    const StatementPeriod year{QDate(2023, 1, 1), QDate(2023, 12, 31), QDate()};
    const StatementPeriod half{QDate(2023, 1, 1), QDate(2023, 6, 30), QDate()};
    const StatementPeriod yearEnd{QDate(), QDate(), QDate(2023, 12, 31)};
    // A balance sheet whose opening headings date its range is dated by its closing day.
    const StatementPeriod yearSheet{year.periodStart, year.periodEnd, year.periodEnd};
    const StatementPeriod halfSheet{half.periodStart, half.periodEnd, half.periodEnd};
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << QStringList{"month-title.xlsx"} << jiayi << yearSheet << year;
    QTest::newRow("2023年12月, 上年年末余额(2022年12月31日), xls") << QStringList{"month-title-prior.xls"} << jiayi
                                                                 << yearSheet << year;
    QTest::newRow("2023年12月, 年初余额(2023年1月1日), text PDF") << QStringList{"month-title.pdf"} << jiayi
                                                               << yearSheet << year;
    QTest::newRow("dated headings, text PDF") << QStringList{"dated-headings.pdf"} << jiayi << yearSheet << year;
    QTest::newRow("2023年6月, 2023年1-6月") << QStringList{"month-title-midyear.xlsx"} << jiayi << halfSheet << half;
    QTest::newRow("截止至2023年12月31日") << QStringList{"cutoff-through.xlsx"} << jiayi << yearEnd << year;
    QTest::newRow("本年初至2023年6月30日, xls") << QStringList{"year-to-date.xls"} << jiayi
                                              << StatementPeriod{QDate(), QDate(), QDate(2023, 6, 30)} << half;
    QTest::newRow("company（2023年12月31日）") << QStringList{"company-bracket.xlsx"} << jiayi << yearEnd << year;
    QTest::newRow("company 报告期：, 报表期间：, xls") << QStringList{"company-labels.xls"} << jiayi << yearEnd << year;
    QTest::newRow("a factory, 编制日期：") << QStringList{"company-factory.xlsx"} << QStringLiteral("甲乙五金厂") << yearEnd
                                        << year;
    // A month is held as the report date on its first day, the same convention as in
    // SmallEnterpriseForms.
    const StatementPeriod december{QDate(), QDate(), QDate(2023, 12, 1)};
    QTest::newRow("a month's pack, 所属期：") << QStringList{"month-pack.xlsx"} << jiayi << yearSheet << december;
    QTest::newRow("a month's pack in two files, 税款所属期：")
        << QStringList{"month-pack-balance.xlsx", "month-pack-income.xls"} << jiayi << yearSheet << december;
    // Both statements stand on one sheet here, so the title in the middle has to end the first and
    // start the second. The next row has that title written with spaces between its characters.
    QTest::newRow("the income statement under the balance sheet") << QStringList{"stacked.xlsx"} << jiayi << yearEnd
                                                                 << year;
    QTest::newRow("under the balance sheet, its title spaced") << QStringList{"stacked-spaced.xlsx"} << jiayi
                                                               << yearEnd << year;
}

void StatementFilesTest::HeadingForms()
{
    QFETCH(QStringList, files);
    QFETCH(QString, company);
    QFETCH(StatementPeriod, balance);
    QFETCH(StatementPeriod, income);
    FinancialStatementSet set;
    ImportOne(files, &set);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(set.companyName, company);
    // The dates are compared one at a time, so a failure names the one that is wrong. Null dates
    // are equal to each other, which is how a row says that a date must not be filled in.
    QCOMPARE(set.periodStart, balance.periodStart);
    QCOMPARE(set.periodEnd, balance.periodEnd);
    QCOMPARE(set.reportDate, balance.reportDate);
    QCOMPARE(set.figures.periodStart, income.periodStart);
    QCOMPARE(set.figures.periodEnd, income.periodEnd);
    QCOMPARE(set.figures.reportDate, income.reportDate);
    // The amounts are the same whatever the headings say, also in the half-year files, so one set
    // of figures serves for all the rows.
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.5);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 98000.0);
    // An opening figure well down the sheet, for the files in which the dated opening heading
    // could be mistaken for the closing one.
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), true), 14600.0);
}

void StatementFilesTest::FormulasWithoutResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal");  // empty: read, every total computed from its lines
    // The refusal is one text for both paths. An empty one turns the row into a file that must be
    // read, and the test branches on that.
    QTest::newRow("openpyxl: no result saved") << "formulas-openpyxl.xlsx" << QString();
    QTest::newRow("XlsxWriter: 0 saved for every formula") << "formulas-xlsxwriter.xlsx" << QString();
    QTest::newRow("results saved for the items, none for the totals") << "formulas-mixed-openpyxl.xlsx" << QString();
    QTest::newRow("results saved for the items, XlsxWriter's 0 for the totals")
        << "formulas-mixed-xlsxwriter.xlsx" << QString();
    QTest::newRow("an item without its result")
        << "formulas-item.xlsx"
        << "工作表“资产负债表”中资产负债表“应收账款”一行的期末余额是公式，但文件未保存其计算结果，也无法按报表其他项目算出，"
           "未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。";
}

// A workbook whose writer saved no result for its totals' formulas (or 0
// for them beside true results of others) reads its totals from their
// lines and says so, in the analysis and on the company-closure page; an
// item no line gives refuses the file, naming its cell. Never a 0 read in
// silence.
void StatementFilesTest::FormulasWithoutResults()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    // The outcome is stored and not verified at once, because for one of the rows a failure is the
    // expected result.
    const bool read = ImportFinancialStatements({File(file)}, &sets, &error, &reader);
    QMap<QString, double> values;
    QString closureError;
    QStringList notes;
    QStringList readNotes;
    SpreadsheetWorkbook workbook;
    // The workbook is read directly and not through ClosureOf, as the notes of the extraction are
    // needed too. The reading itself must succeed in every row, refused files included: it is the
    // later step that finds the missing result.
    QVERIFY2(reader.ReadWorkbook(File(file), &workbook, &closureError), qPrintable(closureError));
    const bool filled = ExtractClosureBalances(workbook, &values, &closureError, &notes, &readNotes);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(error, refusal);
        QVERIFY(!filled);
        QCOMPARE(closureError, refusal);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    // Notes would report a break, such as totals that disagree; ReadNotes tells how a figure was
    // obtained. A computed total that fits its lines belongs to the second kind alone, so this
    // list has to stay empty.
    QVERIFY2(set.Notes().isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 125000.5);
    // The sum of its three lines: 125000.5 cash, 36000 receivables and 41000 inventory. Another
    // 72000 of non-current assets make the total below, so a total that is itself used in a later
    // formula has to be computed first.
    QCOMPARE(set.Amount(QStringLiteral("流动资产合计"), false), 202000.5);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 274000.5);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), true), 243000.0);
    QCOMPARE(set.Amount(QStringLiteral("负债合计"), false), 114900.0);
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), 159100.5);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 500000.0);
    QCOMPARE(set.figures.Line(IncomeLine::OperatingProfit).current, 83000.0);
    QCOMPARE(set.figures.Line(IncomeLine::OperatingProfit).comparison, 59700.0);
    QCOMPARE(set.figures.Line(IncomeLine::NetProfit).current, 79325.0);
    const QString said = set.ReadNotes().join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 274,000.50")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("利润表“四、净利润”（本期金额）的公式未保存计算结果，已按其各项目计算为 79,325.00")),
             qPrintable(said));
    QVERIFY2(filled, qPrintable(closureError));
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(values.value("totalAssets"), 274000.5);
    QCOMPARE(values.value("totalLiabilities"), 114900.0);
    QCOMPARE(values.value("cash"), 125000.5);
    // QStringList::contains matches a whole entry, so the closure page's note must be exactly this
    // text. The two checks on the analysis look for a part of the joined text.
    QVERIFY2(readNotes.contains(QStringLiteral("资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 274,000.50")),
             qPrintable(readNotes.join(QLatin1Char('\n'))));
}

// Totals left to formulas are checked as printed ones: two that should
// agree and do not are a break, on both pages; a line taken off by its
// printed sign is made into them so; a breakdown's part given as a formula
// is its line less the other parts.
void StatementFilesTest::FormulasCheckedAsPrinted()
{
    BusinessWorkbookReader reader;
    // Returns the error, or an empty string for a file that was read. The set is replaced when the
    // file makes exactly one; otherwise it keeps what the previous file put there, so the returned
    // text has to be checked first.
    const auto import = [this, &reader](const QString &file, FinancialStatementSet *set) {
        QList<FinancialStatementSet> sets;
        QString error;
        const bool read = ImportFinancialStatements({File(file)}, &sets, &error, &reader);
        if (read && sets.size() == 1)
            *set = sets.first();
        return read ? QString() : error;
    };
    // The same convention for the closure path. Its read notes are dropped, since the test looks
    // here for the breaks, which go to the other list.
    const auto closure = [this, &reader](const QString &file, QMap<QString, double> *values, QStringList *notes) {
        SpreadsheetWorkbook workbook;
        QString error;
        QStringList readNotes;
        if (!reader.ReadWorkbook(File(file), &workbook, &error))
            return error;
        return ExtractClosureBalances(workbook, values, &error, notes, &readNotes) ? QString() : error;
    };
    // 360,300.50 less 274,000.50 is 86,300.00. The message gives both computed totals as well as
    // their difference, so that the user can tell which side is off.
    const QString apart = QStringLiteral("资产负债表“资产总计”（期末余额）的公式未保存计算结果，按其各项目计算为 274,000.50，"
                                         "而“负债和所有者权益(或股东权益)总计”按其各项目计算为 360,300.50，相差 86,300.00");
    FinancialStatementSet set;
    QString error = import(QStringLiteral("formulas-unbalanced.xlsx"), &set);
    // The file is still read: a balance sheet that doesn't balance gives a note and not a refusal
    // in the analysis.
    QVERIFY2(error.isEmpty() && set.Notes().join(QLatin1Char('\n')).contains(apart),
             qPrintable(error + set.Notes().join(QLatin1Char('\n'))));
    QMap<QString, double> values;
    QStringList notes;
    error = closure(QStringLiteral("formulas-unbalanced.xlsx"), &values, &notes);
    // The closure page may report the break as a note or as a refusal; either passes as long as
    // the difference is named. The failure text joins both strings because one of them can be
    // empty.
    QVERIFY2(notes.join(QLatin1Char('\n')).contains(QStringLiteral("相差 86,300.00")) || error.contains(QStringLiteral("相差 86,300.00")),
             qPrintable(error + notes.join(QLatin1Char('\n'))));

    error = import(QStringLiteral("formulas-treasury.xlsx"), &set);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(set.Notes().isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    // The treasury shares are taken off and the totals still come to the usual 159100.5 and
    // 274000.5, while the line itself is kept at 5000.0. Adding it instead would move the equity
    // by twice that amount, 10000.
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), 159100.5);
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), false), 274000.5);
    QCOMPARE(set.Amount(QStringLiteral("库存股"), false), 5000.0);
    // The sign is not settled in silence: the read notes must mention how the line is printed.
    QVERIFY2(set.ReadNotes().join(QLatin1Char('\n')).contains(QStringLiteral("“库存股”列示的正负号与")),
             qPrintable(set.ReadNotes().join(QLatin1Char('\n'))));

    error = import(QStringLiteral("formulas-parts.xlsx"), &set);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(set.Notes().isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    // Looked up by part of its name in the sheet's own lines, because the number in brackets in
    // front of the name belongs to the file.
    const auto part = std::find_if(set.figures.sheetLines.cbegin(), set.figures.sheetLines.cend(), [](const StatementLine &line) {
        return line.name.contains(QStringLiteral("终止经营净利润"));
    });
    // Has to come before the iterator is used: if no line matches, find_if returns the end, which
    // must not be dereferenced.
    QVERIFY(part != set.figures.sheetLines.cend());
    // Index 0 is the current column and 1 the comparison. held is checked first, so the amounts
    // compared below are ones the line really has in both columns.
    QVERIFY(part->held[0] && part->held[1]);
    // Given net profit of 79,325.00, a part of 9,325.00 means that the other parts come to
    // 70,000.00. The note checked below must say that the figure was found by subtraction, not by
    // adding up lines.
    QCOMPARE(part->amounts[0], 9325.0);
    QCOMPARE(part->amounts[1], 7095.0);
    QVERIFY2(set.ReadNotes().join(QLatin1Char('\n')).contains(
                 QStringLiteral("利润表“（二）终止经营净利润”（本期金额）的公式未保存计算结果，已按“四、净利润”减其他部分计算为 9,325.00")),
             qPrintable(set.ReadNotes().join(QLatin1Char('\n'))));
}

// Runs the class under a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header; its generated
// code needs the full class above it.
QTEST_GUILESS_MAIN(StatementFilesTest)
#include "statement_files_test.moc"
