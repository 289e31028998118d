/*
 * Checks how balance sheets and income statements are read from workbooks, paired into sets or
 * refused, using workbooks built in memory instead of files. Row builders lay out a statement as a
 * grid of cells, Book turns grids into a workbook, and MemoryReader hands it to
 * ImportFinancialStatements under a path. Tests vary a statement by overwriting cells of these
 * grids by row and column, so the layout of the builders is shared state in effect: moving a cell
 * there breaks tests far below. Data tables hold the variants; their expected texts are compared
 * word for word with what the import reports.
 */
#include "heading_forms.h"
#include "sheet_grid.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_import.h"

#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

using Rows = QList<QStringList>;
using NamedSheets = QList<QPair<QString, Rows>>;

// Hands out workbooks by path, as a reader would read them from files.
class MemoryReader : public FinancialWorkbookReader
{
public:
    // Keyed by the exact path a test passes to the import. Inserting again under a path replaces
    // its workbook, which tests use to run several variants through one reader.
    QMap<QString, SpreadsheetWorkbook> files;

    // An unknown path gives false and a text, and leaves the workbook untouched. The "reader
    // fails" row of Problems expects this very text back from the import, so the import has to
    // hand on the reader's words unchanged.
    bool ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook, QString *errorText) override
    {
        if (!files.contains(path)) {
            *errorText = QStringLiteral("找不到文件");
            return false;
        }
        *workbook = files.value(path);
        // The error text is not cleared on success, so a caller must go by the result and not by
        // whether the text is empty.
        return true;
    }
};

// A leading # marks a cell as a number. Names stand in columns 0 and 4, closing amounts in 2 and
// 6, opening amounts in 3 and 7; the period is cell [1][2], the unit [1][6], and items begin at
// row 4. Tests write to these places by index. The figures balance: 1000 of assets against 500 +
// 500 at closing, 800 against 400 + 400 at opening.
Rows BalanceRows(const QString &period, const QString &company = QStringLiteral("编制单位：甲乙有限公司"),
                 const QString &opening = QStringLiteral("年初余额"))
{
    // Rows differ in length: the section row has five cells and the rest seven or eight. A test
    // that writes to a cell by index must pick a row that reaches that far.
    return {
        {"资产负债表", "", "", "", "", "", "会企01表"},
        {company, "", period, "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", opening, "负债和所有者权益", "行次", "期末余额", opening},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#1000", "#800", "短期借款", "31", "#500", "#400"},
        {"资产总计", "5", "#1000", "#800", "负债合计", "34", "#500", "#400"},
        {"", "", "", "", "实收资本", "35", "#500", "#400"},
        {"", "", "", "", "所有者权益合计", "36", "#500", "#400"},
        {"", "", "", "", "负债和所有者权益总计", "37", "#1000", "#800"},
    };
}

// The period is cell [1][1], the unit [1][2], and items begin at row 3 with the current amount in
// column 2 and the comparison in column 3. The lines between cost and net profit are left out, so
// 1000 less 600 is not the 300 shown as profit, and the import accepts the statement so.
Rows IncomeRows(const QString &period, const QString &company = QStringLiteral("编制单位：甲乙有限公司"),
                const QString &revenue = QStringLiteral("#1000"))
{
    return {
        {"利润表", "", "", "会企02表"},
        {company, period, "单位：元"},
        {"项目", "行次", "本期金额", "上期金额"},
        {"一、营业收入", "1", revenue, "#900"},
        {"减：营业成本", "2", "#600", "#500"},
        {"四、净利润", "3", "#300", "#280"},
    };
}

SpreadsheetWorkbook Book(const NamedSheets &sheets)
{
    // Sheets keep the order in which they are given. Several rows below put the same sheets in
    // another order to show that the choice of a statement does not hang on it, so a sorted
    // container would not do here.
    SpreadsheetWorkbook workbook;
    for (const auto &sheet : sheets)
        workbook.AppendSheet(SheetFromRows(sheet.first, sheet.second));
    return workbook;
}

// One statement to a file, for the tests that pair a balance sheet in one file with an income
// statement in another.
SpreadsheetWorkbook BalanceBook(const QString &period) { return Book({{"资产负债表", BalanceRows(period)}}); }
SpreadsheetWorkbook IncomeBook(const QString &period) { return Book({{"利润表", IncomeRows(period)}}); }

using Files = QList<QPair<QString, SpreadsheetWorkbook>>;

// Revenue, cost and net profit of one column.
struct Column
{
    // Zero doubles as a mark: MonthBesideItsYearToDate takes a current column with revenue 0 as
    // "the import refuses this", so a default Column() in a row means refusal and no readable row
    // may expect a revenue of 0.
    double revenue = 0.0;
    double cost = 0.0;
    double profit = 0.0;
};

} // namespace

// Qt Test carries the cells of a data table as QVariant, which needs these types declared as
// metatypes. The macro has to stand outside any namespace, and it takes a name without commas,
// which is why the list of pairs goes by its alias Files.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(PeriodTextForm)
Q_DECLARE_METATYPE(StatementPeriod)
Q_DECLARE_METATYPE(Column)

class StatementImportTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, before the first test function, so the setting holds for
    // every test that follows.
    void initTestCase() { m_tree.UseOwnLocalAppData(); }
    // Qt Test runs the private slots in the order declared and fills the table of a test from the
    // slot of the same name with _data added. Rename both together: a test whose table is not
    // found has nothing for QFETCH to fetch.
    void OneFileWithBothStatements();
    void PairsAcrossFiles();
    void Problems_data();
    void Problems();
    void QuarterPage();
    void UnitStatedOnce_data();
    void UnitStatedOnce();
    void CompanyDetection_data();
    void CompanyDetection();
    void FullWidthSpacesInNames();
    void CompanyLineHoldsThePeriod_data();
    void CompanyLineHoldsThePeriod();
    void CompanyLines_data();
    void CompanyLines();
    void CompanyRows_data();
    void CompanyRows();
    void CompanyCutByThePrint_data();
    void CompanyCutByThePrint();
    void DateHiddenByThePrint_data();
    void DateHiddenByThePrint();
    void PeriodTexts_data();
    void PeriodTexts();
    void StatementsOfOnePeriodPair_data();
    void StatementsOfOnePeriodPair();
    void SmallEnterpriseYearHeading();
    void IssuerInTheNextCell_data();
    void IssuerInTheNextCell();
    void SeveralSetsInOneFile_data();
    void SeveralSetsInOneFile();
    void MonthBesideItsYearToDate_data();
    void MonthBesideItsYearToDate();
    void ABreakBesideAnUnknownLine();
    void APrintsRefusalNamesItsPage_data();
    void APrintsRefusalNamesItsPage();

private:
    // A member and not a local of initTestCase, so that it lives as long as the test object and is
    // not destroyed before the tests that depend on it have run.
    TestInstallTree m_tree;
};

// Reads the plainest case first, then swaps in other headings of the same year. Each variant
// reuses the same sets and error, so a later call must replace what an earlier one left: the count
// stays 1 and does not grow.
void StatementImportTest::OneFileWithBothStatements()
{
    MemoryReader reader;
    // A cash-flow sheet beside the two statements is neither an error nor a second set. Problems
    // has the other side of this: a cash-flow sheet alone is refused.
    reader.files.insert("a.xlsx", Book({{"资产负债表", BalanceRows("2023年1月1日至2023年12月31日")},
                                        {"利润表", IncomeRows("2023年1月1日至2023年12月31日")},
                                        {"现金流量表", {{"现金流量表", "", ""}, {}, {}, {}, {}}}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().companyName, QStringLiteral("甲乙有限公司"));
    // The flag picks the column: false gives the closing amount, here 1000, and true the opening
    // one, as FullWidthSpacesInNames shows with 400 for 短期借款.
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 1000.0);
    QCOMPARE(sets.first().figures.Line(IncomeLine::Revenue).current, 1000.0);

    // The commonest annual pair: a year-end balance sheet and the year's statement.
    for (const QString &annual : {QStringLiteral("2023年1月1日至2023年12月31日"), QStringLiteral("2023年度")}) {
        // The balance sheet carries a single day and the income statement a range or a year, so
        // the two periods are never equal as written. They pair because the range and the year
        // both end on the balance sheet's day.
        reader.files.insert("b.xlsx", Book({{"资产负债表", BalanceRows("2023年12月31日")}, {"利润表", IncomeRows(annual)}}));
        QVERIFY2(ImportFinancialStatements({"b.xlsx"}, &sets, &error, &reader), qPrintable(error));
        QCOMPARE(sets.size(), 1);
    }
    // An income statement headed by the month alone pairs with the sheet of that month's last day
    // too, though a month names no day.
    reader.files.insert("c.xlsx", Book({{"资产负债表", BalanceRows("2023年12月31日")}, {"利润表", IncomeRows("2023年12月")}}));
    QVERIFY2(ImportFinancialStatements({"c.xlsx"}, &sets, &error, &reader), qPrintable(error));

    // A company left dormant in the year: a dash for none on every line of
    // its closing column.
    Rows dormant = BalanceRows(QStringLiteral("2023年12月31日"));
    // Items start at row 4. For the amount columns 2 and 6 the name stands two columns to the
    // left, in 0 and 4, and rows 6 to 8 have no name on the asset side; those cells stay blank, so
    // a dash appears only beside an item.
    for (int row = 4; row < dormant.size(); ++row) {
        for (const int column : {2, 6}) {
            if (!dormant.at(row).at(column - 2).isEmpty())
                dormant[row][column] = QStringLiteral("-");
        }
    }
    // A dash is a stated figure of zero, a blank cell is none. This sheet is therefore read with 0
    // for its cash, while the same columns left blank are refused in the row "no closing amount on
    // any line" of Problems.
    reader.files.insert("d.xlsx", Book({{"资产负债表", dormant}, {"利润表", IncomeRows("2023年度")}}));
    QVERIFY2(ImportFinancialStatements({"d.xlsx"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 0.0);
}

// The order in which the paths are given must not matter, and a month or a whole year pairs with
// the sheet of its last day. The report date of the set is the balance sheet's 2023-12-31 in each
// case, also beside the statement that is headed only 2023年12月.
void StatementImportTest::PairsAcrossFiles()
{
    MemoryReader reader;
    reader.files.insert("bs.xlsx", BalanceBook("2023年12月31日"));
    reader.files.insert("is.xlsx", IncomeBook("2023年12月"));
    reader.files.insert("annual.xlsx", IncomeBook("2023年1月1日至2023年12月31日"));
    QList<FinancialStatementSet> sets;
    QString error;
    for (const QStringList &order : {QStringList{"bs.xlsx", "is.xlsx"}, QStringList{"is.xlsx", "bs.xlsx"},
                                     QStringList{"bs.xlsx", "annual.xlsx"}}) {
        QVERIFY2(ImportFinancialStatements(order, &sets, &error, &reader), qPrintable(error));
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 1000.0);
        QCOMPARE(sets.first().figures.Line(IncomeLine::NetProfit).current, 300.0);
        QCOMPARE(sets.first().reportDate, QDate(2023, 12, 31));
    }
}

// Each row is a list of files and the refusal it must bring. Plain literals go into the message
// column as QString, which Qt Test makes of them from UTF-8. Texts written out in full pin the
// wording; StatementProblemMessage pins only which problem is reported.
void StatementImportTest::Problems_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("message");
    const QString year = QStringLiteral("2023年1月1日至2023年12月31日");
    QTest::newRow("no paths") << Files{} << "未解析到任何的财务报表数据";
    // Problems does not give the path "missing" to the reader, so the empty workbook beside it is
    // never read. The next row differs in just that: its workbook is found but has no sheets.
    QTest::newRow("reader fails") << Files{{"missing", SpreadsheetWorkbook()}} << "找不到文件";
    QTest::newRow("no sheets") << Files{{"a.xlsx", SpreadsheetWorkbook()}} << StatementProblemMessage(3);
    QTest::newRow("no statement") << Files{{"a.xlsx", Book({{"说明", {{"说明", "", ""}, {}, {}, {}, {}}}})}}
                                  << StatementProblemMessage(3);
    QTest::newRow("only a cash-flow sheet")
        << Files{{"a.xlsx", Book({{"现金流量表", {{"现金流量表", "", ""}, {}, {}, {}, {}}}})}} << StatementProblemMessage(3);
    // Statements whose current amounts are on none of their lines.
    Rows closingUnread = BalanceRows(QStringLiteral("2023年12月31日"));
    // Both closing columns are blanked and the opening ones kept, so the refusal hangs on the
    // closing amounts alone. The 7 items in the message are the named lines of the template: two
    // in row 4, two in row 5 and one in each of rows 6 to 8.
    for (int row = 4; row < closingUnread.size(); ++row)
        closingUnread[row][2] = closingUnread[row][6] = QString();
    QTest::newRow("no closing amount on any line")
        << Files{{"a.xlsx", Book({{"资产负债表", closingUnread}, {"利润表", IncomeRows(year)}})}}
        << "工作表“资产负债表”读出的资产负债表列出了“货币资金”等 7 个项目，但“期末余额”列未读到任何金额，未导入。"
           "请核对原表中各项目的金额是否填在表头所示的金额列下。";
    Rows currentUnread = IncomeRows(year);
    // The comparison column keeps its figures, and the statement is refused all the same. The
    // message counts the three lines of IncomeRows and quotes the first with its number, 一、营业收入.
    for (int row = 3; row < currentUnread.size(); ++row)
        currentUnread[row][2] = QString();
    QTest::newRow("no current amount on any line")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows(QStringLiteral("2023年12月31日"))}, {"利润表", currentUnread}})}}
        << "工作表“利润表”读出的利润表列出了“一、营业收入”等 3 个项目，但“本期金额”列未读到任何金额，未导入。"
           "请核对原表中各项目的金额是否填在表头所示的金额列下。";
    // Words under the amount heading on every line: read as 0 each with a
    // note, but no figure, so the statement is refused as one read blank.
    Rows currentWords = IncomeRows(year);
    for (int row = 3; row < currentWords.size(); ++row)
        currentWords[row][2] = QStringLiteral("见附注");
    QTest::newRow("words under the current amount heading on every line")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows(QStringLiteral("2023年12月31日"))}, {"利润表", currentWords}})}}
        << "工作表“利润表”读出的利润表列出了“一、营业收入”等 3 个项目，但“本期金额”列未读到任何金额，未导入。"
           "请核对原表中各项目的金额是否填在表头所示的金额列下。";
    Rows noItems = BalanceRows(year);
    // Erasing from row 4 leaves the title, company, heading and section rows. Appending an empty
    // QStringList adds one blank row, since the list's elements are themselves string lists, so
    // the sheet has five rows again. The section names are replaced as well, and no line with an
    // amount remains.
    noItems.erase(noItems.begin() + 4, noItems.end());
    noItems[3][0] = QStringLiteral("流动资产（1）");
    noItems[3][4] = QStringLiteral("流动负债（2）");
    noItems << QStringList();
    QTest::newRow("balance sheet without items") << Files{{"a.xlsx", Book({{"资产负债表", noItems}})}}
                                                 << StatementProblemMessage(9);
    // Here the row of column headings is missing, so there is no 期末余额 to find amounts under. That
    // is another problem than a headed sheet without items in the row above.
    QTest::newRow("balance sheet extraction fails")
        << Files{{"a.xlsx", Book({{"资产负债表", {{"资产负债表", "", ""}, {"货币资金", "", ""}, {}, {}, {}}}})}}
        << StatementProblemMessage(5);
    // Zeros are figures, so this is not the refusal for an unread column. An income statement of
    // nothing but zeros is still turned away, under a problem of its own.
    QTest::newRow("income amounts all zero")
        << Files{{"a.xlsx", Book({{"利润表", {{"利润表", "", "", ""}, {"2023年度", "", "", ""}, {"项目", "行次", "本期金额", "上期金额"},
                                              {"营业收入", "1", "#0", "#0"}, {"营业成本", "2", "#0", "#0"}}}})}}
        << StatementProblemMessage(16);
    QTest::newRow("two companies in one file")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows(year)}, {"利润表", IncomeRows(year, "编制单位：丙丁有限公司")}})}}
        << StatementProblemMessage(19);
    // Both sheets carry the same title inside, so the message can tell them apart only by their
    // tab names, 资产负债表 and 资产负债表2.
    QTest::newRow("two balance sheets in one file")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows(year)}, {"资产负债表2", BalanceRows(year)}})}}
        << "所选文件中有未配对的报表：“资产负债表”、“资产负债表2”。请只选择一份完整报表，或分别选择同一期间的一张资产负债表和一张利润表。";
    // Both ranges start on 1 January and only their ends differ, 31 December against 30 June.
    // Sharing a start is not enough to make a pair.
    QTest::newRow("periods of one file differ")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows(year)}, {"利润表", IncomeRows("2023年1月1日至2023年6月30日")}})}}
        << "同一文件中的资产负债表与利润表报告期间不匹配：2023-01-01 至 2023-12-31；2023-01-01 至 2023-06-30";
    // Periods known on both sides that do not pair are named, not called missing.
    QTest::newRow("a month before the range's end, one file")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows("2023年5月31日")}, {"利润表", IncomeRows("2023年1月1日至2023年6月30日")}})}}
        << "同一文件中的资产负债表与利润表报告期间不匹配：报送日期 2023-05-31；2023-01-01 至 2023-06-30";
    // The message shows how periods are written: a sheet known by its day appears as 报送日期 and that
    // day, while 2024年度 is spelled out as the range from 2024-01-01 to 2024-12-31.
    QTest::newRow("a balance sheet of 2023 with the statement of 2024, one file")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows("2023年12月31日")}, {"利润表", IncomeRows("2024年度")}})}}
        << "同一文件中的资产负债表与利润表报告期间不匹配：报送日期 2023-12-31；2024-01-01 至 2024-12-31";
    // In one file the message does not say which of the two statements lacks its period. The
    // two-file rows further down do name the side.
    QTest::newRow("period of one file missing")
        << Files{{"a.xlsx", Book({{"资产负债表", BalanceRows("")}, {"利润表", IncomeRows("2023年度")}})}}
        << "资产负债表或利润表的报告期间缺失或不完整，无法可靠配对";
    // Without a partner the refusal depends on what was found: a lone balance sheet, a lone income
    // statement and two balance sheets bring three different messages.
    QTest::newRow("one balance sheet") << Files{{"a.xlsx", BalanceBook("2023年12月31日")}} << StatementProblemMessage(1);
    QTest::newRow("one income statement") << Files{{"a.xlsx", IncomeBook("2023年12月")}} << StatementProblemMessage(0);
    QTest::newRow("two balance sheets") << Files{{"a.xlsx", BalanceBook("2023年12月31日")}, {"b.xlsx", BalanceBook("2022年12月31日")}}
                                        << StatementProblemMessage(4);
    // Two balance sheets fit the one income statement: 2023年12月31日 and 2023年12月 both belong to
    // December. Neither is preferred for being more exact; the import refuses to choose.
    QTest::newRow("several candidates")
        << Files{{"a.xlsx", BalanceBook("2023年12月31日")}, {"b.xlsx", BalanceBook("2023年12月")}, {"c.xlsx", IncomeBook("2023年12月")}}
        << "同一报告期间存在多份候选报表，无法唯一配对：报送日期 2023-12-01";
    QTest::newRow("companies across files")
        << Files{{"a.xlsx", BalanceBook("2023年12月31日")}, {"b.xlsx", Book({{"利润表", IncomeRows("2023年12月", "编制单位：丙丁有限公司")}})}}
        << StatementProblemMessage(19);
    // With two files the message names the side whose period is missing. This row and the next are
    // mirror images, so that the two sides cannot be swapped unnoticed.
    QTest::newRow("income statement without a period")
        << Files{{"a.xlsx", BalanceBook("2023年12月31日")}, {"b.xlsx", IncomeBook("")}}
        << "利润表的报告期间缺失或不完整，无法与资产负债表配对";
    QTest::newRow("balance sheet without a period")
        << Files{{"a.xlsx", BalanceBook("")}, {"b.xlsx", IncomeBook("2023年12月")}}
        << "资产负债表的报告期间缺失或不完整，无法与利润表配对";
    // An income statement headed 2023年12月 is reported by the first day of its month, 2023-12-01.
    // That is how a month is kept for an income statement, and MonthBesideItsYearToDate expects
    // the same of November.
    QTest::newRow("periods across files differ")
        << Files{{"a.xlsx", BalanceBook("2023年11月30日")}, {"b.xlsx", IncomeBook("2023年12月")}}
        << "资产负债表与利润表报告期间不匹配：资产负债表 报送日期 2023-11-30；利润表 报送日期 2023-12-01";
    QTest::newRow("a month before the range's end, two files")
        << Files{{"a.xlsx", BalanceBook("2023年5月31日")}, {"b.xlsx", IncomeBook("2023年1月1日至2023年6月30日")}}
        << "资产负债表与利润表报告期间不匹配：资产负债表 报送日期 2023-05-31；利润表 2023-01-01 至 2023-06-30";
    QTest::newRow("a balance sheet of 2023 with the statement of 2024, two files")
        << Files{{"a.xlsx", BalanceBook("2023年12月31日")}, {"b.xlsx", IncomeBook("2024年度")}}
        << "资产负债表与利润表报告期间不匹配：资产负债表 报送日期 2023-12-31；利润表 2024-01-01 至 2024-12-31";
    // Other entities make no income statement: the refusal says what the file is.
    const QString other = QStringLiteral("所选文件是%1，不是企业的财务报表：工作表“%2”的净资产不归属于股东或出资人，"
                                         "这类单位不编制利润表，不适用企业财务分析，未导入。"
                                         "请选择企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
    // The sheet has assets, totals and a closing column like a company's, with the opening column
    // printed first. What sets it apart is the net assets line in place of owners' equity, and the
    // form number 会民非01表, which the message quotes.
    const Rows nonprofit{{"资产负债表", "", "", "会民非01表"},
                         {"编制单位：甲乙公益基金会", "", "2023年12月31日", "单位：元"},
                         {"资产", "行次", "年初数", "期末数"},
                         {"货币资金", "1", "#800", "#1000"},
                         {"资产总计", "2", "#800", "#1000"},
                         {"非限定性净资产", "3", "#800", "#1000"},
                         {"负债和净资产总计", "4", "#800", "#1000"}};
    const Rows activities{{"业务活动表", "", "", "会民非02表"},
                          {"编制单位：甲乙公益基金会", "", "2023年度", "单位：元"},
                          {"项目", "行次", "本年累计数", "上年数"},
                          {"一、收入", "1", "#500", "#400"},
                          {"捐赠收入", "2", "#500", "#400"}};
    QTest::newRow("a 民间非营利组织's statements")
        << Files{{"a.xlsx", Book({{"资产负债表", nonprofit}, {"业务活动表", activities}})}}
        << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"), QStringLiteral("资产负债表"));
    // No form number is printed here, so the refusal names only the kind of entity. The sheet
    // balances in both columns and its headings are the ordinary ones; the lines 累计盈余 and 负债和净资产总计
    // are what differ.
    const Rows institution{{"资产负债表"},
                           {"编制单位：甲乙中学", "", "2023年12月31日", "单位：元"},
                           {"项目", "行次", "期末余额", "年初余额"},
                           {"货币资金", "1", "#1000", "#800"},
                           {"资产总计", "2", "#1000", "#800"},
                           {"累计盈余", "3", "#1000", "#800"},
                           {"负债和净资产总计", "4", "#1000", "#800"}};
    // A bank's statements: the form named by the lines of its trade.
    const Rows bank{{"资产负债表"},
                    {"编制单位：甲乙农村商业银行股份有限公司", "", "2023年12月31日", "单位：元"},
                    {"项目", "行次", "期末余额", "年初余额"},
                    {"现金及存放中央银行款项", "1", "#1000", "#800"},
                    {"发放贷款和垫款", "2", "#5000", "#4200"},
                    {"资产总计", "3", "#6000", "#5000"},
                    {"吸收存款", "4", "#5400", "#4500"},
                    {"负债合计", "5", "#5400", "#4500"},
                    {"实收资本", "6", "#600", "#500"},
                    {"负债和所有者权益总计", "7", "#6000", "#5000"}};
    // The bank's sheet adds up, 5400 + 600 = 6000, and an ordinary income statement stands beside
    // it, so neither sums nor a missing partner can be the cause of the refusal. The message
    // quotes two of its trade's lines and covers the others with 等.
    QTest::newRow("a bank's statements")
        << Files{{"a.xlsx", Book({{"资产负债表", bank}, {"利润表", IncomeRows("2023年度")}})}}
        << QStringLiteral("所选文件是银行的财务报表（金融企业格式），不是一般企业的财务报表：工作表“资产负债表”列有"
                          "“现金及存放中央银行款项”“发放贷款和垫款”等金融业务项目，不分流动资产与流动负债，"
                          "按一般企业报表计算的财务分析不适用，未导入。请选择一般企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
    // The company's income statement comes first in the list and is sound by itself, yet the
    // refusal must speak of the second file. It quotes the tab, 单位资产负债表, and not the title 资产负债表
    // in the sheet.
    QTest::newRow("a 事业单位's balance sheet beside a company's income statement, two files")
        << Files{{"a.xlsx", IncomeBook("2023年度")}, {"b.xlsx", Book({{"单位资产负债表", institution}})}}
        << other.arg(QStringLiteral("事业单位的财务报表"), QStringLiteral("单位资产负债表"));
}

void StatementImportTest::Problems()
{
    QFETCH(Files, files);
    QFETCH(QString, message);
    MemoryReader reader;
    QStringList paths;
    for (const auto &file : files) {
        // The path is listed even when its workbook is withheld from the reader; otherwise the
        // import would never ask for the file and the row would test an empty list of paths.
        paths << file.first;
        if (file.first != QLatin1String("missing"))
            reader.files.insert(file.first, file.second);
    }
    // Both results start out filled on purpose. A refused import has to empty the sets and
    // overwrite the error, and with fresh variables a call that forgot either would pass
    // unnoticed.
    QList<FinancialStatementSet> sets = {FinancialStatementSet()};
    QString error = QStringLiteral("stale");
    QVERIFY(!ImportFinancialStatements(paths, &sets, &error, &reader));
    QCOMPARE(error, message);
    QVERIFY(sets.isEmpty());
}

// A figure in 千元 is turned into 元: 1000 becomes 1,000,000, and the unit read is 元. One in 万元 is
// left as it stands, so 1000 stays 1000 and the unit stays 万元. The amounts are written as doubles
// because the columns are declared so, and Qt Test does not convert an int.
void StatementImportTest::UnitStatedOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("balanceUnit");  // the unit cells as the sheets print them, empty for none
    QTest::addColumn<QString>("incomeUnit");
    QTest::addColumn<QString>("balanceRead");  // the units read, and the figures in them
    QTest::addColumn<QString>("incomeRead");
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("revenue");
    QTest::newRow("print, 万元 on its first page alone")
        << "a.pdf" << "单位：万元" << "" << "万元" << "万元" << 1000.0 << 1000.0;
    QTest::newRow("print, 千元 on its first page alone")
        << "a.pdf" << "单位：千元" << "" << "元" << "元" << 1000000.0 << 1000000.0;
    QTest::newRow("print, 千元 on the income statement's page alone")
        << "a.pdf" << "" << "单位：千元" << "元" << "元" << 1000000.0 << 1000000.0;
    // A unit stated on one page fills in only for a page that states none. Here both state theirs,
    // so one set holds a balance sheet in 万元 and an income statement in 元.
    QTest::newRow("print, each page its own") << "a.pdf" << "单位：万元" << "单位：元" << "万元" << "元" << 1000.0 << 1000.0;
    // A workbook's sheets are one set too: a sheet that states no unit is in
    // the one its other sheet states; each sheet that states one keeps it.
    QTest::newRow("workbook, 万元 on the balance sheet alone")
        << "a.xlsx" << "单位：万元" << "" << "万元" << "万元" << 1000.0 << 1000.0;
    QTest::newRow("workbook, 千元 on the income statement alone")
        << "a.xlsx" << "" << "单位：千元" << "元" << "元" << 1000000.0 << 1000000.0;
    QTest::newRow("workbook, each sheet its own") << "a.xlsx" << "单位：万元" << "单位：元" << "万元" << "元" << 1000.0 << 1000.0;
}

// A file states its unit once, on a print's first page's title or heading or
// a workbook's sheet, for every statement it holds.
void StatementImportTest::UnitStatedOnce()
{
    QFETCH(QString, file);
    QFETCH(QString, balanceUnit);
    QFETCH(QString, incomeUnit);
    QFETCH(QString, balanceRead);
    QFETCH(QString, incomeRead);
    QFETCH(double, cash);
    QFETCH(double, revenue);
    Rows balance = BalanceRows("2023年12月31日");
    // Cells [1][6] and [1][2] are where the two templates print 单位：元. They have to be overwritten
    // even for an empty value, or the template's own unit would still be stated.
    balance[1][6] = balanceUnit;
    Rows income = IncomeRows("2023年度");
    income[1][2] = incomeUnit;
    // The ending of the path and the names of the sheets change together: a print's pages are
    // called …-PDF-1 and …-PDF-2, a workbook's sheets by their statement alone.
    const bool pdf = file.endsWith(QStringLiteral(".pdf"));
    MemoryReader reader;
    reader.files.insert(file, Book({{pdf ? "资产负债表-PDF-1" : "资产负债表", balance}, {pdf ? "利润表-PDF-2" : "利润表", income}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({file}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    // A set keeps two units, its own for the balance sheet and one in its figures for the income
    // statement. Code that compares amounts across the two has to look at both.
    QCOMPARE(sets.first().unit, balanceRead);
    QCOMPARE(sets.first().figures.unit, incomeRead);
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), cash);
    QCOMPARE(sets.first().figures.Line(IncomeLine::Revenue).current, revenue);
}

// A page of quarters in a print is no income statement by itself, but it does not stand in the way
// of a real one. The same file is refused first, then read once a page with 本期金额 is added after
// the quarters.
void StatementImportTest::QuarterPage()
{
    const Rows quarters = {
        {"利润表"},
        {"编制单位：甲乙有限公司", "2023年1月1日至2023年12月31日"},
        {"项目", "第一季度", "第二季度", "第三季度", "第四季度", "本年累计"},
        {"营业收入", "#250", "#250", "#250", "#250", "#1000"},
        {"营业成本", "#150", "#150", "#150", "#150", "#600"},
    };
    MemoryReader reader;
    reader.files.insert("q.pdf", Book({{"资产负债表-PDF-1", BalanceRows("2023年1月1日至2023年12月31日")},
                                       {"利润表-PDF-2", quarters}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({"q.pdf"}, &sets, &error, &reader));
    QCOMPARE(error, StatementProblemMessage(2));
    // Subscripting the map gives the stored workbook itself, so the page is added to what the
    // reader hands out next. Going through value() would add it to a copy and leave the file as it
    // was.
    reader.files["q.pdf"].AppendSheet(SheetFromRows("利润表-PDF-3", IncomeRows("2023年1月1日至2023年12月31日")));
    QVERIFY2(ImportFinancialStatements({"q.pdf"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.first().figures.Line(IncomeLine::Revenue).current, 1000.0);
    // In a spreadsheet the same page is an ordinary income statement.
    reader.files.insert("q.xlsx", Book({{"利润表", quarters}}));
    // This file has no balance sheet and so is refused as well. The check is only that the reason
    // is not the one for a print's quarter page; which other reason it is stays open here.
    QVERIFY(!ImportFinancialStatements({"q.xlsx"}, &sets, &error, &reader));
    QVERIFY(error != StatementProblemMessage(2));
}

// The names expected are in the form used for comparing, not for showing: lower case and without
// brackets, so ABC有限公司 gives abc有限公司 and 戊（北京）有限公司 gives 戊北京有限公司. An empty result means that no
// company is named, which is not an error.
void StatementImportTest::CompanyDetection_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("company");
    QTest::newRow("label") << Rows{{"编制单位：甲乙有限公司"}, {"流动资产"}} << "甲乙有限公司";
    QTest::newRow("label in the next cell") << Rows{{"编制单位：", "ABC有限公司", "单位：元"}} << "abc有限公司";
    // The name after 账套名称 belongs to the set of books and is passed over, although it ends in 有限公司
    // and comes first in the row.
    QTest::newRow("account set skipped") << Rows{{"账套名称：", "旧账套有限公司", "丙有限公司"}} << "丙有限公司";
    QTest::newRow("form number cut") << Rows{{"编制单位：丁有限公司会企01表"}} << "丁有限公司";
    QTest::newRow("unlabelled company") << Rows{{"戊（北京）有限公司"}, {"营业收入"}} << "戊北京有限公司";
    // Without a label a text counts as a company only if it looks like one; 某某商行 does not contain
    // 公司 and is left alone. With the label, names of other endings are taken, as the 会计师事务所 row
    // shows.
    QTest::newRow("unlabelled without 公司") << Rows{{"某某商行"}} << "";
    QTest::newRow("masked") << Rows{{"编制单位：***"}} << "";
    QTest::newRow("date only") << Rows{{"编制单位：", "2023年12月"}} << "";
    // The search covers the heading only. Once an item such as 营业收入 has begun the table, a label
    // further down no longer counts.
    QTest::newRow("after the table") << Rows{{"营业收入"}, {"编制单位：己有限公司"}} << "";
    QTest::newRow("annual heading in the label's cell")
        << Rows{{"编制单位：庚有限公司\u3000\u30002023年度\u3000\u3000单位：元"}} << "庚有限公司";
    QTest::newRow("month range in the label's cell") << Rows{{"编制单位：辛有限公司 2023年1-12月 单位：元"}}
                                                      << "辛有限公司";
    // The parent's scope in the next cell is no end of the name, as a
    // firm's （特殊普通合伙） is.
    QTest::newRow("（本公司） in the next cell") << Rows{{"编制单位：壬有限公司", "（本公司）", "单位：元"}}
                                             << "壬有限公司";
    QTest::newRow("（特殊普通合伙） in the next cell") << Rows{{"编制单位：癸会计师事务所", "（特殊普通合伙）"}}
                                                 << "癸会计师事务所特殊普通合伙";
}

void StatementImportTest::CompanyDetection()
{
    QFETCH(Rows, rows);
    QFETCH(QString, company);
    QCOMPARE(DetectStatementCompany(SheetFromRows(QStringLiteral("s"), rows)), company);
}

// The second column says whether the two statements lie in one file or in two, since pairing goes
// by different messages and may go by different paths in each case.
void StatementImportTest::CompanyLineHoldsThePeriod_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<bool>("apart");
    QTest::newRow("annual heading") << "2023年度" << false;
    QTest::newRow("month range") << "2023年1-12月" << false;
    QTest::newRow("months joined by 至, two files") << "2023年1月至12月" << true;
}

// Accounting software writes the company, the period and the unit in one
// cell of each statement; both statements name the same company.
void StatementImportTest::CompanyLineHoldsThePeriod()
{
    QFETCH(QString, income);
    QFETCH(bool, apart);
    const QString wide = QString(2, QChar(0x3000));
    const auto line = [&wide](const QString &period) {
        return QStringLiteral("编制单位：甲乙有限公司") + wide + period + wide + QStringLiteral("单位：元");
    };
    // The template's own period cell is left empty, so the date can come only from the company's
    // cell. If the name were not cut before the date, the two statements would seem to be of two
    // companies, their periods being written differently.
    const Rows balance = BalanceRows(QString(), line(QStringLiteral("2023年12月31日")));
    const Rows statement = IncomeRows(QString(), line(income));
    MemoryReader reader;
    QStringList paths;
    if (apart) {
        reader.files.insert("bs.xlsx", Book({{"资产负债表", balance}}));
        reader.files.insert("is.xlsx", Book({{"利润表", statement}}));
        paths = QStringList{"bs.xlsx", "is.xlsx"};
    } else {
        reader.files.insert("a.xlsx", Book({{"资产负债表", balance}, {"利润表", statement}}));
        paths = QStringList{"a.xlsx"};
    }
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(paths, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().companyName, QStringLiteral("甲乙有限公司"));
    // The set takes its name from the balance sheet and its figures theirs from the income
    // statement. Both are checked, since either could keep the period or the unit attached.
    QCOMPARE(sets.first().figures.companyName, QStringLiteral("甲乙有限公司"));
    // 2023年度, 2023年1-12月 and 2023年1月至12月 are three ways to write one range, and each must give 1
    // January to 31 December.
    QCOMPARE(sets.first().figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(sets.first().figures.periodEnd, QDate(2023, 12, 31));
}

void StatementImportTest::CompanyLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("company");
    const QList<CompanyLineForm> forms = CompanyLineForms();
    // An empty list would leave the test without a row to check, so it is made to fail here. The
    // other tables filled from a list of forms guard themselves in the same way.
    QVERIFY(!forms.isEmpty());
    for (const CompanyLineForm &form : forms)
        QTest::newRow(qPrintable(form.line)) << form.line << form.company;
}

// The company's cell also holds its period, a field label or the day the
// statement was made: the name is the same as written alone, so that the
// statements pair with another file that names the company plainly.
void StatementImportTest::CompanyLines()
{
    QFETCH(QString, line);
    QFETCH(QString, company);
    // The same line goes into both statements, with a period in its own cell as well. The tests
    // then go from the detection alone to one file and to two files.
    const Rows balance = BalanceRows(QStringLiteral("2023年12月31日"), line);
    const Rows income = IncomeRows(QStringLiteral("2023年1-12月"), line);
    // The pairing's check compares names without brackets, in lower case.
    const QString compared = QString(company).remove(QRegularExpression(QStringLiteral("[()（）]"))).toLower();
    QCOMPARE(DetectStatementCompany(SheetFromRows(QStringLiteral("s"), balance)), compared);
    QCOMPARE(DetectStatementCompany(SheetFromRows(QStringLiteral("s"), income)), compared);
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", balance}, {"利润表", income}}));
    reader.files.insert("bs.xlsx", Book({{"资产负债表", balance}}));
    // This file writes the plain name after the label while bs.xlsx has the line under test. They
    // pair only if the line yields exactly the plain name, with nothing left over from its other
    // contents.
    reader.files.insert("is.xlsx",
                        Book({{"利润表", IncomeRows(QStringLiteral("2023年1-12月"), QStringLiteral("编制单位：") + company)}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader), qPrintable(error));
    // The name kept for showing has its brackets and capitals, unlike the form compared a few
    // lines above. Both come from the same cell.
    QCOMPARE(sets.first().companyName, company);
    // The income statement names its issuer as the balance sheet does,
    // also one not called …公司 (…厂, …会计师事务所（特殊普通合伙）).
    QCOMPARE(sets.first().figures.companyName, company);
    QVERIFY2(ImportFinancialStatements({"bs.xlsx", "is.xlsx"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().companyName, company);
}

void StatementImportTest::CompanyRows_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("company");
    const QList<CompanyCellsForm> forms = CompanyCellsForms();
    QVERIFY(!forms.isEmpty());
    for (const CompanyCellsForm &form : forms)
        QTest::newRow(qPrintable(form.cells.join(QLatin1Char('|')))) << form.cells << form.company;
}

// A label alone in its cell takes the name from the next one; a date or a
// period there names no company, so that the statement pairs with one that
// names it.
void StatementImportTest::CompanyRows()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, company);
    // Replacing row 1 drops the template's period and unit with the company, so the dates move to
    // the end of the title row. Without them the sheets would have no period unless the cells
    // under test happened to hold one.
    Rows balance = BalanceRows(QString());
    balance[1] = cells;
    balance[0] << QString() << QStringLiteral("2023年12月31日");
    Rows income = IncomeRows(QString());
    income[1] = cells;
    income[0] << QStringLiteral("2023年1月1日至2023年12月31日");
    // The pairing's check compares names without brackets, in lower case.
    const QString compared = QString(company).remove(QRegularExpression(QStringLiteral("[()（）]"))).toLower();
    QCOMPARE(DetectStatementCompany(SheetFromRows(QStringLiteral("s"), balance)), compared);
    QCOMPARE(DetectStatementCompany(SheetFromRows(QStringLiteral("s"), income)), compared);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), balance), &set, &error), qPrintable(error));
    // A missing name is kept in two ways: *** for a balance sheet and an empty text for an income
    // statement. Code that asks whether a company is known must test for the right one.
    QCOMPARE(set.companyName, company.isEmpty() ? QStringLiteral("***") : company);
    StatementFigures figures;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), income), &figures, &error), qPrintable(error));
    QCOMPARE(figures.companyName, company);
    // Beside a balance sheet that names the company plainly.
    Rows named = BalanceRows(QStringLiteral("2023年12月31日"), QStringLiteral("编制单位：甲乙有限公司"));
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", named}, {"利润表", income}}));
    QList<FinancialStatementSet> sets;
    const bool read = ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader);
    QCOMPARE(read, company.isEmpty() || company == QStringLiteral("甲乙有限公司"));
    if (!read)
        QCOMPARE(error, StatementProblemMessage(kProblemCompanyMismatch));
}

void StatementImportTest::PeriodTexts_data()
{
    QTest::addColumn<PeriodTextForm>("form");
    const QList<PeriodTextForm> forms = PeriodTextForms();
    QVERIFY(!forms.isEmpty());
    for (const PeriodTextForm &form : forms)
        QTest::newRow(qPrintable(form.text)) << form;
}

// The period an income statement takes from a heading cell.
void StatementImportTest::PeriodTexts()
{
    QFETCH(PeriodTextForm, form);
    StatementFigures figures;
    QString error;
    // The heading goes into the template's period cell, and the extraction is called directly, so
    // that no balance sheet can lend it a period or hide what was read.
    const bool read = ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), IncomeRows(form.text)), &figures, &error);
    QCOMPARE(read, !form.refused);
    // A refused heading has no period worth comparing, so the test ends after the message. That
    // message must repeat the heading as written, which lets a user find the cell.
    if (form.refused) {
        // The refusal quotes the heading that names no period.
        QCOMPARE(error, QStringLiteral("利润表解析失败。报告期间无效或有多组冲突日期：其表头为“%1”，请核对表头中的日期。")
                            .arg(form.text));
        return;
    }
    // A range and a single date are kept apart, and which of them a heading fills depends on how
    // it is written. All three values are compared, so a date that should have stayed empty is
    // caught too.
    QCOMPARE(figures.periodStart, form.start);
    QCOMPARE(figures.periodEnd, form.end);
    QCOMPARE(figures.reportDate, form.date);
}

// The last column is the period the set must report, and it describes the balance sheet, not the
// income statement. Where only a day is known the range stays empty, as in yearEnd and midYear.
void StatementImportTest::StatementsOfOnePeriodPair_data()
{
    QTest::addColumn<QString>("balanceDate");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("incomePeriod");
    QTest::addColumn<StatementPeriod>("balance");
    const QString yearStart = QStringLiteral("年初余额(2023年1月1日)");
    // The close of 2022-12-31 and the opening of 2023-01-01 are the same moment, so both headings
    // must give a range that starts on 1 January 2023.
    const QString priorYearEnd = QStringLiteral("上年年末余额(2022年12月31日)");
    // A balance sheet whose opening headings date its range is dated by its closing day.
    const StatementPeriod year{QDate(2023, 1, 1), QDate(2023, 12, 31), QDate(2023, 12, 31)};
    const StatementPeriod half{QDate(2023, 1, 1), QDate(2023, 6, 30), QDate(2023, 6, 30)};
    const StatementPeriod yearEnd{QDate(), QDate(), QDate(2023, 12, 31)};
    const StatementPeriod midYear{QDate(), QDate(), QDate(2023, 6, 30)};
    // A month title beside dated opening headings ends on the month's last day.
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << "2023年12月" << yearStart << "2023年1-12月" << year;
    QTest::newRow("2023年12月, 上年年末余额(2022年12月31日)") << "2023年12月" << priorYearEnd << "2023年1-12月" << year;
    QTest::newRow("2023年6月, 年初余额(2023年1月1日)") << "2023年6月" << yearStart << "2023年1-6月" << half;
    QTest::newRow("2023年6月, 上年年末余额(2022年12月31日)") << "2023年6月" << priorYearEnd << "2023年1-6月" << half;
    // The income statement covers December alone while the dated opening gives the balance sheet
    // the whole year. They pair, as both end with December, and the set still reports the year.
    QTest::newRow("a month's statements, dated opening headings") << "2023年12月" << yearStart << "2023年12月" << year;
    QTest::newRow("截止至2023年12月31日") << "截止至2023年12月31日" << "年初余额" << "2023年度" << yearEnd;
    QTest::newRow("截至2023年12月31日") << "截至2023年12月31日" << "年初余额" << "2023年1-12月" << yearEnd;
    QTest::newRow("本年初至2023年6月30日") << "2023年6月30日" << "年初余额" << "本年初至2023年6月30日" << midYear;
    QTest::newRow("mid-year sheet, 1月1日至6月30日") << "2023年6月30日" << "年初余额" << "2023年1月1日至2023年6月30日"
                                                   << midYear;
    // A balance sheet dated by a month is taken at the month's last day: 2023.12 and 2023-12 both
    // give 2023-12-31. An income statement's month is kept by its first day instead.
    QTest::newRow("2023.12, 2023年度") << "2023.12" << "年初余额" << "2023年度" << yearEnd;
    QTest::newRow("2023-12, 2023-01至2023-12") << "2023-12" << "年初余额" << "2023-01至2023-12" << yearEnd;
    // Interim statements of a quarter or half beside the sheet of its end.
    const StatementPeriod quarterEnd{QDate(), QDate(), QDate(2023, 9, 30)};
    // The third quarter alone and the first three quarters start on different days, 1 July and 1
    // January, but both end on 30 September and so belong to the same balance sheet.
    QTest::newRow("2023年9月30日, 2023年第三季度") << "2023年9月30日" << "年初余额" << "2023年第三季度" << quarterEnd;
    QTest::newRow("2023年9月30日, 2023年前三季度") << "2023年9月30日" << "年初余额" << "2023年前三季度" << quarterEnd;
    QTest::newRow("2023年6月30日, 2023年上半年") << "2023年6月30日" << "年初余额" << "2023年上半年" << midYear;
    QTest::newRow("2023年12月31日, 2023年") << "2023年12月31日" << "年初余额" << "2023年" << yearEnd;
    // An interim income statement beside a balance sheet whose dated opening gives it a range.
    const StatementPeriod toSeptember{QDate(2023, 1, 1), QDate(2023, 9, 30), QDate(2023, 9, 30)};
    QTest::newRow("2023年9月30日, 上年年末余额(2022年12月31日), 2023年第三季度")
        << "2023年9月30日" << priorYearEnd << "2023年第三季度" << toSeptember;
    QTest::newRow("2023年9月30日, 年初余额(2023年1月1日), 2023年7月1日至2023年9月30日")
        << "2023年9月30日" << yearStart << "2023年7月1日至2023年9月30日" << toSeptember;
    QTest::newRow("2023年12月31日, 年初余额(2023年1月1日), 2023年第四季度")
        << "2023年12月31日" << yearStart << "2023年第四季度" << year;
}

// A balance sheet and an income statement of one period, in one file and
// in two.
void StatementImportTest::StatementsOfOnePeriodPair()
{
    QFETCH(QString, balanceDate);
    QFETCH(QString, opening);
    QFETCH(QString, incomePeriod);
    QFETCH(StatementPeriod, balance);
    const QString company = QStringLiteral("编制单位：甲乙有限公司");
    MemoryReader reader;
    // The same two statements are read from one file and from two, because the import matches them
    // in both situations and must come to the same answer.
    const Rows balanceRows = BalanceRows(balanceDate, company, opening);
    reader.files.insert("a.xlsx", Book({{"资产负债表", balanceRows}, {"利润表", IncomeRows(incomePeriod)}}));
    reader.files.insert("bs.xlsx", Book({{"资产负债表", balanceRows}}));
    reader.files.insert("is.xlsx", IncomeBook(incomePeriod));
    for (const QStringList &paths : {QStringList{"a.xlsx"}, QStringList{"bs.xlsx", "is.xlsx"}}) {
        QList<FinancialStatementSet> sets;
        QString error;
        QVERIFY2(ImportFinancialStatements(paths, &sets, &error, &reader), qPrintable(error));
        QCOMPARE(sets.size(), 1);
        // The period must be the balance sheet's own even when the income statement's differs:
        // beside 2023年第三季度 the set still reports 1 January to 30 September.
        QCOMPARE(sets.first().periodStart, balance.periodStart);
        QCOMPARE(sets.first().periodEnd, balance.periodEnd);
        QCOMPARE(sets.first().reportDate, balance.reportDate);
    }
}

// The small-enterprise form heads its income statement by the year alone
// (2023年), its year to date beside the month: the year's statement beside
// the balance sheet of the year's end.
void StatementImportTest::SmallEnterpriseYearHeading()
{
    // The year to date stands before the month here, the reverse of the order in which the figures
    // are kept. Roles must come from the headings 本年累计金额 and 本月金额, not from the position of the
    // columns.
    const Rows income = {
        {"利润表", "", "", "会小企02表"},
        {"编制单位：甲乙有限公司", "2023年", "单位：元"},
        {"项目", "行次", "本年累计金额", "本月金额"},
        {"一、营业收入", "1", "#1000", "#90"},
        {"减：营业成本", "2", "#600", "#50"},
        {"四、净利润", "3", "#300", "#28"},
    };
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", BalanceRows("2023年12月31日")}, {"利润表", income}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const StatementFigures &figures = sets.first().figures;
    QCOMPARE(figures.periodStart, QDate(2023, 1, 1));
    QCOMPARE(figures.periodEnd, QDate(2023, 12, 31));
    // The month's 90 becomes the current amount and the year's 1000 the comparison, marked as
    // cumulative. The mark matters: without it 1000 would read as the amount of an earlier period.
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 90.0);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, 1000.0);
    QVERIFY(figures.comparisonCumulative);
}

// Two expected names, because the two extractions treat a missing issuer differently: *** for the
// balance sheet, nothing for the income statement. For the firm, the form number after the spaces
// in the same cell must be cut while the bracketed ending stays.
void StatementImportTest::IssuerInTheNextCell_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("balanceCompany");
    QTest::addColumn<QString>("incomeCompany");
    QTest::newRow("a company") << QStringList{"编制单位：", "甲乙有限公司", "2023年12月31日"} << "甲乙有限公司"
                               << "甲乙有限公司";
    QTest::newRow("a works") << QStringList{"编制单位：", "甲乙五金厂", "2023年12月31日"} << "甲乙五金厂" << "甲乙五金厂";
    QTest::newRow("a firm, spaced") << QStringList{"编制单位：", "明信会计师事务所（特殊普通合伙）    会企01表",
                                                   "2023年12月31日"}
                                    << "明信会计师事务所（特殊普通合伙）" << "明信会计师事务所（特殊普通合伙）";
    // A date beside the label names no issuer.
    QTest::newRow("no name") << QStringList{"编制单位：", "2023年12月31日", "单位：元"} << "***" << "";
}

// The label in one cell and the issuer in the next, as exporters lay out
// their title block.
void StatementImportTest::IssuerInTheNextCell()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, balanceCompany);
    QFETCH(QString, incomeCompany);
    Rows balance = BalanceRows(QString());
    // The whole row is replaced, so the third cell of each case supplies the date. Only the two
    // extractions are tested; the statements are not paired here.
    balance[1] = cells;
    Rows income = IncomeRows(QString());
    income[1] = cells;
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), balance), &set, &error), qPrintable(error));
    QCOMPARE(set.companyName, balanceCompany);
    StatementFigures figures;
    QVERIFY2(ExtractIncomeStatement(SheetFromRows(QStringLiteral("利润表"), income), &figures, &error), qPrintable(error));
    QCOMPARE(figures.companyName, incomeCompany);
}

namespace {

// A statement under another title, its amounts (cash and revenue) marked.
Rows Titled(Rows rows, const QString &title, const QString &mark)
{
    // The rows are taken by value, so the caller's template is not changed. Only cells that read
    // exactly #1000 get the mark: cash, the two grand totals and revenue. With 600 the totals no
    // longer match the untouched 500 + 500, so no test should look for balanced totals in a marked
    // sheet.
    rows[0][0] = title;
    for (QStringList &row : rows)
        for (QString &cell : row)
            if (cell == QLatin1String("#1000"))
                cell = QLatin1Char('#') + mark;
    return rows;
}

} // namespace

void StatementImportTest::SeveralSetsInOneFile_data()
{
    QTest::addColumn<NamedSheets>("sheets");
    QTest::addColumn<double>("cash");      // 货币资金 of the set read; 0: refused
    QTest::addColumn<double>("revenue");
    QTest::addColumn<QString>("said");     // the choice's note, or the refusal
    const QString year = QStringLiteral("2023年度");
    const QString end = QStringLiteral("2023年12月31日");
    // One title serves as the tab name, as the title cell and as the switch between the two
    // templates: a title with 利润 makes an income statement, any other a balance sheet. The mark
    // then tells the sets apart by their cash and revenue.
    const auto group = [&](const QString &title, const QString &mark) {
        return QPair<QString, Rows>{title, Titled(title.contains(QStringLiteral("利润")) ? IncomeRows(year) : BalanceRows(end),
                                                  title, mark)};
    };
    QTest::newRow("the group's and the parent's")
        << NamedSheets{group("合并资产负债表", "1000"), group("母公司资产负债表", "600"),
                                       group("合并利润表", "1000"), group("母公司利润表", "600")}
        << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    QTest::newRow("the parent's first, each statement after the other")
        << NamedSheets{group("母公司资产负债表", "600"), group("母公司利润表", "600"),
                                       group("合并资产负债表", "1000"), group("合并利润表", "1000")}
        << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    // The titles say it where the sheets do not (Sheet1 …, or the pages of a PDF).
    NamedSheets generic{group("合并资产负债表", "1000"), group("母公司资产负债表", "600"), group("合并利润表", "1000"),
                        group("母公司利润表", "600")};
    // With the tabs renamed to Sheet1 and so on, only the title cells still say which statement is
    // the group's.
    for (int i = 0; i < generic.size(); ++i)
        generic[i].first = QStringLiteral("Sheet%1").arg(i + 1);
    QTest::newRow("generic sheet names") << generic << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    QTest::newRow("the group's unsaid, the parent's in brackets")
        << NamedSheets{group("资产负债表", "1000"), group("资产负债表（母公司）", "600"),
                                       group("利润表", "1000"), group("利润表（母公司）", "600")}
        << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    NamedSheets months;
    // January to March get the marks 100, 200 and 300, so reading 300 proves that the latest month
    // was taken. daysInMonth supplies the closing days, 31, 28 and 31, since each balance sheet
    // must be dated by its month's end.
    for (int month = 1; month <= 3; ++month) {
        const QString mark = QString::number(month * 100);
        months << QPair<QString, Rows>{QStringLiteral("%1月").arg(month),
                                       Titled(BalanceRows(QStringLiteral("2023年%1月%2日").arg(month).arg(QDate(2023, month, 1).daysInMonth())),
                                              QStringLiteral("资产负债表"), mark)}
               << QPair<QString, Rows>{QStringLiteral("%1月利润表").arg(month),
                                       Titled(IncomeRows(QStringLiteral("2023年%1月").arg(month)), QStringLiteral("利润表"), mark)};
    }
    QTest::newRow("a tab a month") << months << 300.0 << 300.0
                                   << "文件含3期报表（2023-01-31 至 2023-03-31），已采用最近一期 2023-03-31";
    // Nothing in the titles ranks one set above the other; the 2 at the end of a title is no
    // scope. The message lists all four tabs in their order in the file.
    QTest::newRow("two sets of one period")
        << NamedSheets{group("资产负债表", "1000"), group("利润表", "1000"), group("资产负债表2", "600"),
                       group("利润表2", "600")}
        << 0.0 << 0.0
        << "所选文件含多套报表，无法确定采用哪一套：“资产负债表”、“利润表”、“资产负债表2”、“利润表2”。"
           "请只保留要分析的一套报表后重新导入。";
    // Two pairs of one period, told apart by their companies: still one period twice.
    NamedSheets companies{group("资产负债表", "1000"), group("利润表", "1000")};
    companies << QPair<QString, Rows>{"乙资产负债表", Titled(BalanceRows(end, "编制单位：丙丁有限公司"), "资产负债表", "600")}
              << QPair<QString, Rows>{"乙利润表", Titled(IncomeRows(year, "编制单位：丙丁有限公司"), "利润表", "600")};
    // Two companies' sets: the refusal names the companies.
    QTest::newRow("two companies' sets of one period")
        << companies << 0.0 << 0.0
        << "所选文件含两家企业的报表：“甲乙有限公司”、“丙丁有限公司”，无法确定分析哪一家，未导入。"
           "请只保留一家企业的资产负债表和利润表后重新导入。";
    // The group's pair is complete and would be enough, yet the parent's balance sheet without a
    // partner makes the import refuse the file instead of silently leaving it out.
    QTest::newRow("a balance sheet without its income statement")
        << NamedSheets{group("合并资产负债表", "1000"), group("母公司资产负债表", "600"),
                                       group("合并利润表", "1000")}
        << 0.0 << 0.0
        << "所选文件中有未配对的报表：“母公司资产负债表”。请只选择一份完整报表，或分别选择同一期间的一张资产负债表和一张利润表。";
    // An annual report's pages: the audit opinion above the first statement
    // names both scopes; the statements' own titles tell them apart.
    const QString opinion = QStringLiteral("我们审计了甲乙有限公司财务报表，包括2023年12月31日的合并及母公司资产负债表，"
                                           "2023年度的合并及母公司利润表、合并及母公司现金流量表以及相关财务报表附注。");
    const QString opinionLine = QStringLiteral("包括2023年12月31日的合并及母公司资产负债表");
    for (const QString &above : {opinion, opinionLine}) {
        NamedSheets pages{group("合并资产负债表", "1000"), group("母公司资产负债表", "600"), group("合并利润表", "1000"),
                          group("母公司利润表", "600")};
        for (int i = 0; i < pages.size(); ++i)
            pages[i].first = QStringLiteral("报告-PDF-%1").arg(i + 1);
        // The two added rows push the title of the first page from row 0 to row 2, below a text
        // that mentions 合并 and 母公司 together. A search that stops at the first text with a scope in
        // it would judge this page wrongly.
        pages[0].second.prepend({QStringLiteral("审计报告")});
        pages[0].second.insert(1, {above});
        QTest::newRow(qPrintable(QStringLiteral("an audit opinion above the group's: ") + above.left(8)))
            << pages << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    }
    // The parent's statements as some programs title them, on sheets named alike.
    NamedSheets own{group("合并资产负债表", "1000"), group("资产负债表（本公司）", "600"), group("合并利润表", "1000"),
                    group("利润表（本公司）", "600")};
    for (int i = 0; i < own.size(); ++i)
        own[i].first = QStringLiteral("Sheet%1").arg(i + 1);
    QTest::newRow("the parent's titled （本公司）") << own << 1000.0 << 1000.0
                                               << "文件含合并报表与母公司报表，已采用合并报表";
    // The group's titled with its scope in brackets after the statement's name.
    NamedSheets bracketed{group("资产负债表（母公司）", "600"), group("资产负债表（合并）", "1000"),
                          group("利润表（母公司）", "600"), group("利润表（合并）", "1000")};
    for (int i = 0; i < bracketed.size(); ++i)
        bracketed[i].first = QStringLiteral("Sheet%1").arg(i + 1);
    QTest::newRow("the group's titled （合并）") << bracketed << 1000.0 << 1000.0
                                           << "文件含合并报表与母公司报表，已采用合并报表";
    // The company's name before each title, the parent's （本公司） after it.
    NamedSheets named{group("甲乙有限公司资产负债表（本公司）", "600"), group("甲乙有限公司合并资产负债表", "1000"),
                      group("甲乙有限公司利润表（本公司）", "600"), group("甲乙有限公司合并利润表", "1000")};
    // The parent's statements come first here and the company's name precedes the scope, so
    // neither the order of the sheets nor the start of the title gives the answer.
    for (int i = 0; i < named.size(); ++i)
        named[i].first = QStringLiteral("Sheet%1").arg(i + 1);
    QTest::newRow("the company's name before the titles, （本公司） after the parent's")
        << named << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
    // A bare 公司 before the statement's name means the parent only because the other statements say
    // 合并.
    NamedSheets parentFirst{group("公司资产负债表", "600"), group("合并资产负债表", "1000"), group("公司利润表", "600"),
                            group("合并利润表", "1000")};
    for (int i = 0; i < parentFirst.size(); ++i)
        parentFirst[i].first = QStringLiteral("Sheet%1").arg(i + 1);
    QTest::newRow("the parent's titled 公司…") << parentFirst << 1000.0 << 1000.0
                                           << "文件含合并报表与母公司报表，已采用合并报表";
    // Income statements without a company line pair with the balance sheets of their scope.
    NamedSheets unnamed{group("合并资产负债表", "1000"), group("母公司资产负债表", "600")};
    // With no company and the same period on all four sheets, the scope in the title is all that
    // is left to decide which income statement goes with which balance sheet.
    unnamed << QPair<QString, Rows>{"合并利润表", Titled(IncomeRows(year, QString()), "合并利润表", "1000")}
            << QPair<QString, Rows>{"母公司利润表", Titled(IncomeRows(year, QString()), "母公司利润表", "600")};
    QTest::newRow("income statements without a company line") << unnamed << 1000.0 << 1000.0
                                                              << "文件含合并报表与母公司报表，已采用合并报表";
    // The parent's pair is of 2022 and the group's of 2023. The note speaks of the scopes and not
    // of two periods, so the scope is what the choice is reported by.
    QTest::newRow("the parent's of another year")
        << NamedSheets{group("合并资产负债表", "1000"), group("合并利润表", "1000"),
                                       {"母公司资产负债表", Titled(BalanceRows("2022年12月31日"), "母公司资产负债表", "600")},
                                       {"母公司利润表", Titled(IncomeRows("2022年度"), "母公司利润表", "600")}}
        << 1000.0 << 1000.0 << "文件含合并报表与母公司报表，已采用合并报表";
}

// A file of several sets gives the one the analysis means, and says what
// else it holds; or says why it cannot tell.
void StatementImportTest::SeveralSetsInOneFile()
{
    QFETCH(NamedSheets, sheets);
    QFETCH(double, cash);
    QFETCH(double, revenue);
    QFETCH(QString, said);
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book(sheets));
    QList<FinancialStatementSet> sets;
    QString error;
    const bool read = ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader);
    // Cash of 0 marks a row whose file must be refused, and the same column then holds the refusal
    // instead of the note. A readable row must therefore never expect 0.
    if (cash == 0.0) {
        QVERIFY(!read);
        QCOMPARE(error, said);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), cash);
    QCOMPARE(sets.first().figures.Line(IncomeLine::Revenue).current, revenue);
    // The note is compared in full, so a choice made without telling the user fails even if the
    // right set was taken.
    QCOMPARE(sets.first().choiceNote, said);
}

namespace {

// The four columns differ on every line, for revenue 100, 90, 1100 and 1000, so an amount taken
// from the wrong column or the wrong sheet cannot pass for the right one.
const Column kMonth{100, 60, 30};          // 本月
const Column kMonthBefore{90, 50, 28};     // 上年同月
const Column kYearToDate{1100, 660, 330};  // 本年累计
const Column kYearBefore{1000, 600, 300};  // 上年同期累计

// An income statement under its title and period, its two amount columns
// headed as given.
Rows SpanRows(const QString &title, const QString &period, const QStringList &headings, const Column &first,
              const Column &second, const QString &company = QStringLiteral("编制单位：甲乙有限公司"))
{
    // QString::number gives six significant digits by default. That suits these amounts, the
    // largest being 1100, but 1000000 would come out as 1e+06, so larger figures would need
    // another format.
    const auto number = [](double amount) { return QLatin1Char('#') + QString::number(amount); };
    return {
        {title, "", "", "会企02表"},
        {company, period, "单位：元"},
        {"项目", "行次", headings.at(0), headings.at(1)},
        {"一、营业收入", "1", number(first.revenue), number(second.revenue)},
        {"减：营业成本", "2", number(first.cost), number(second.cost)},
        {"四、净利润", "3", number(first.profit), number(second.profit)},
    };
}

QPair<QString, Rows> Sheet(const QString &name, const Rows &rows)
{
    return {name, rows};
}

} // namespace

// When a file holds a month and its year to date as two statements, they are merged into one: the
// month is the current column and the year to date the comparison. The prior-year columns, 90 and
// 1000 for revenue, are given up, and labels states the headings the merged figures must carry.
void StatementImportTest::MonthBesideItsYearToDate_data()
{
    QTest::addColumn<NamedSheets>("sheets");
    QTest::addColumn<Column>("current");      // the month; revenue 0: refused
    QTest::addColumn<Column>("comparison");   // the year to date
    QTest::addColumn<QStringList>("labels");  // current, comparison
    QTest::addColumn<StatementPeriod>("period");
    QTest::addColumn<QString>("said");        // the choice's note, or the refusal
    const QStringList plain{"本期金额", "上期金额"};
    const QStringList month{"本月金额", "上年同月金额"};
    const QStringList besideYear{"本月数", "本年累计数"};
    const Rows balance = BalanceRows(QStringLiteral("2024年11月30日"));
    // The two periods differ by how November is written. A range gives a start and an end and no
    // report date; 2024年11月 gives only a report date, the first of the month. The merged figures
    // take the month's period, not that of the year to date.
    const StatementPeriod november{QDate(2024, 11, 1), QDate(2024, 11, 30), QDate()};
    const StatementPeriod novemberDated{QDate(), QDate(), QDate(2024, 11, 1)};

    const Rows monthRows = SpanRows("利润表（本月）", "2024年11月", month, kMonth, kMonthBefore);
    const Rows yearRows = SpanRows("利润表（本年累计）", "2024年1-11月", {"本期金额", "上年同期金额"}, kYearToDate, kYearBefore);
    // These labels are expected even where both sheets say 本期金额 | 上期金额. Keeping the printed
    // headings would call both columns of the merged statement 本期金额.
    const QStringList named{"本月金额", "本年累计金额"};
    QTest::newRow("利润表（本月） and 利润表（本年累计）")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("利润表（本月）", monthRows), Sheet("利润表（本年累计）", yearRows)}
        << kMonth << kYearToDate << named << novemberDated << "";
    // A print cuts the month's company line at the date beside it.
    QTest::newRow("the month's company line cut")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("利润表（本月）", SpanRows("利润表（本月）", "2024年11月", month, kMonth, kMonthBefore,
                                                    QStringLiteral("编制单位：甲乙有"))),
                       Sheet("利润表（本年累计）", yearRows)}
        << kMonth << kYearToDate << named << novemberDated << "";
    // The year to date comes before both other sheets, so the first income statement found must
    // not simply be taken as the current one.
    QTest::newRow("the year to date first")
        << NamedSheets{Sheet("利润表（本年累计）", yearRows), Sheet("资产负债表", balance), Sheet("利润表（本月）", monthRows)}
        << kMonth << kYearToDate << named << novemberDated << "";
    // Named by their sheets alone, the spans by their periods.
    QTest::newRow("本月 and 本年累计, 所属期 ranges, 本期金额 | 上期金额")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("本月", SpanRows("利润表", "所属期：2024-11-01至2024-11-30", plain, kMonth, kMonthBefore)),
                       Sheet("本年累计", SpanRows("利润表", "所属期：2024-01-01至2024-11-30", plain, kYearToDate, kYearBefore))}
        << kMonth << kYearToDate << named << november << "";
    // Titles and tabs say nothing of the span here. Only the ranges do: 1 to 30 November is the
    // month, 1 January to 30 November the year to date.
    QTest::newRow("ranges alone, sheets 利润表1 and 利润表2")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("利润表2", SpanRows("利润表", "2024年1月1日至2024年11月30日", plain, kYearToDate, kYearBefore)),
                       Sheet("利润表1", SpanRows("利润表", "2024年11月1日至2024年11月30日", plain, kMonth, kMonthBefore))}
        << kMonth << kYearToDate << named << november << "";
    // Both sheets are headed 2024年11月, so the period cannot tell them apart and the bracketed
    // title has to. The row after this leaves it to the tab names alone.
    QTest::newRow("titles alone: 利润表（本月）, 利润表（本年累计）")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("Sheet2", SpanRows("利润表（本年累计）", "2024年11月", plain, kYearToDate, kYearBefore)),
                       Sheet("Sheet3", SpanRows("利润表（本月）", "2024年11月", plain, kMonth, kMonthBefore))}
        << kMonth << kYearToDate << named << novemberDated << "";
    QTest::newRow("sheet names alone: 本年累计 beside 本月")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("本年累计", SpanRows("利润表", "2024年11月", plain, kYearToDate, kYearBefore)),
                       Sheet("本月", SpanRows("利润表", "2024年11月", plain, kMonth, kMonthBefore))}
        << kMonth << kYearToDate << named << novemberDated << "";
    // A statement that says nothing of its span beside the year to date is the month's.
    QTest::newRow("利润表 and 利润表累计")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("利润表", SpanRows("利润表", "2024年11月", plain, kMonth, kMonthBefore)),
                       Sheet("利润表累计", SpanRows("利润表", "2024年11月", {"本年累计金额", "上年累计金额"}, kYearToDate,
                                                 kYearBefore))}
        << kMonth << kYearToDate << named << novemberDated << "";
    // The last place a span can show is the column headings: 本年累计金额 marks one sheet, and the
    // other, which says nothing, becomes the month.
    QTest::newRow("headings alone: 本年累计金额 | 上年累计金额")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("利润表1", SpanRows("利润表", "2024年11月", {"本年累计金额", "上年累计金额"}, kYearToDate,
                                               kYearBefore)),
                       Sheet("利润表2", SpanRows("利润表", "2024年11月", plain, kMonth, kMonthBefore))}
        << kMonth << kYearToDate << named << novemberDated << "";
    const Rows december = BalanceRows(QStringLiteral("2024年12月31日"));
    // The year to date of December is headed 2024年度, a full year. The merged figures must still
    // carry December's range and not count as a full year, since their current column is the
    // month.
    QTest::newRow("December's month and the year")
        << NamedSheets{Sheet("资产负债表", december),
                       Sheet("本月", SpanRows("利润表（本月）", "2024年12月1日至2024年12月31日", month, kMonth, kMonthBefore)),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年度", {"本年累计金额", "上年同期累计金额"},
                                               kYearToDate, kYearBefore))}
        << kMonth << kYearToDate << QStringList{"本月金额", "本年累计金额"}
        << StatementPeriod{QDate(2024, 12, 1), QDate(2024, 12, 31), QDate()} << "";
    // The same span in two columns each: the one whose columns give it.
    const Rows both = SpanRows("利润表（本月）", "2024年11月", besideYear, kMonth, kYearToDate);
    QTest::newRow("本月数 | 本年累计数 on each")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", both),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年11月", besideYear, kMonth, kYearToDate))}
        << kMonth << kYearToDate << besideYear << novemberDated << "";
    // The separate sheet repeats the 1100, 660 and 330 of the second column, so it adds nothing
    // and is no rival. The row after this does the same with a sheet that repeats the month.
    QTest::newRow("本月数 | 本年累计数 beside the year to date it repeats")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", both),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年1-11月", plain, kYearToDate, kYearBefore))}
        << kMonth << kYearToDate << besideYear << novemberDated << "";
    QTest::newRow("本月数 | 本年累计数 beside the month it repeats")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本年累计", both),
                       Sheet("本月", SpanRows("利润表（本月）", "2024年11月", month, kMonth, kMonthBefore))}
        << kMonth << kYearToDate << besideYear << novemberDated << "";
    // A tab a month, each its month's and its year to date's: the latest.
    NamedSheets months;
    for (const int m : {10, 11}) {
        // October gets half of November's amounts, 50 for the month and 550 to date. Reading 100
        // and 1100 therefore shows that the latest month was chosen and that its year to date was
        // not taken from October.
        const double scale = m == 10 ? 0.5 : 1.0;
        const Column own{kMonth.revenue * scale, kMonth.cost * scale, kMonth.profit * scale};
        const Column toDate{kYearToDate.revenue * scale, kYearToDate.cost * scale, kYearToDate.profit * scale};
        months << Sheet(QStringLiteral("%1月资产负债表").arg(m),
                        BalanceRows(QStringLiteral("2024年%1月%2日").arg(m).arg(QDate(2024, m, 1).daysInMonth())))
               << Sheet(QStringLiteral("%1月利润表").arg(m),
                        SpanRows("利润表（本月）", QStringLiteral("2024年%1月").arg(m), month, own, kMonthBefore))
               << Sheet(QStringLiteral("%1月利润表累计").arg(m),
                        SpanRows("利润表（本年累计）", QStringLiteral("2024年1-%1月").arg(m), plain, toDate, kYearBefore));
    }
    QTest::newRow("a tab a month, each the month's and the year to date's")
        << months << kMonth << kYearToDate << named << novemberDated
        << "文件含2期报表（2024-10-31 至 2024-11-30），已采用最近一期 2024-11-30";
    // The group's and the parent's, each a month and a year to date.
    NamedSheets scopes;
    for (const QString &scope : {QStringLiteral("合并"), QStringLiteral("母公司")}) {
        // The parent's income statements carry half of the group's amounts, so the expected
        // revenue of 100 can only be the group's. The two balance sheets both keep 1000 for cash
        // and do not help to tell them apart.
        const double scale = scope == QStringLiteral("合并") ? 1.0 : 0.5;
        // The size is taken before the three sheets are added, which numbers the group's Sheet1 to
        // Sheet3 and the parent's Sheet4 to Sheet6.
        const int first = scopes.size();
        scopes << Sheet(QStringLiteral("Sheet%1").arg(first + 1), Titled(balance, scope + "资产负债表", "1000"))
               << Sheet(QStringLiteral("Sheet%1").arg(first + 2),
                        SpanRows(scope + "利润表（本月）", "2024年11月", month,
                                 {kMonth.revenue * scale, kMonth.cost * scale, kMonth.profit * scale}, kMonthBefore))
               << Sheet(QStringLiteral("Sheet%1").arg(first + 3),
                        SpanRows(scope + "利润表（本年累计）", "2024年1-11月", plain,
                                 {kYearToDate.revenue * scale, kYearToDate.cost * scale, kYearToDate.profit * scale},
                                 kYearBefore));
    }
    QTest::newRow("the group's and the parent's, each a month and a year to date")
        << scopes << kMonth << kYearToDate << named << novemberDated << "文件含合并报表与母公司报表，已采用合并报表";

    // Truly two statements of one period: still asked which.
    const QString several = QStringLiteral("所选文件含多套报表，无法确定采用哪一套：“资产负债表”、“%1”、“%2”。"
                                           "请只保留要分析的一套报表后重新导入。");
    QTest::newRow("two months' own statements")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", monthRows),
                       Sheet("本月2", SpanRows("利润表（本月）", "2024年11月", month, kYearToDate, kMonthBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "本月2");
    // The year to date would go with either month, and nothing says which. One statement too many
    // makes the whole choice unclear, so the message lists all four sheets.
    QTest::newRow("a month, its year to date and another month")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", monthRows),
                       Sheet("本月2", SpanRows("利润表（本月）", "2024年11月", month, kYearToDate, kMonthBefore)),
                       Sheet("本年累计", yearRows)}
        << Column() << Column() << QStringList() << StatementPeriod()
        << "所选文件含多套报表，无法确定采用哪一套：“资产负债表”、“本月”、“本月2”、“本年累计”。"
           "请只保留要分析的一套报表后重新导入。";
    QTest::newRow("two years to date")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本年累计", yearRows),
                       Sheet("本年累计2", SpanRows("利润表（本年累计）", "2024年1-11月", plain, kMonth, kYearBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本年累计", "本年累计2");
    // A statement without a span counts as the month only beside one known to be the year to date.
    // Two silent ones give no such hold and are refused.
    QTest::newRow("two statements that say nothing of their spans")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("利润表", SpanRows("利润表", "2024年11月", plain, kMonth, kMonthBefore)),
                       Sheet("利润表2", SpanRows("利润表", "2024年11月", plain, kYearToDate, kYearBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("利润表", "利润表2");
    // Laid out like the pair that repeats itself, except that the second sheet has 1000 to date
    // where the first has 1100. Repeats are accepted for their figures, not for their headings.
    QTest::newRow("本月数 | 本年累计数 on each, of other figures")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", both),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年11月", besideYear, kMonth, kYearBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "本年累计");
    QTest::newRow("本月数 | 本年累计数 beside another year to date")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", both),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年1-11月", plain, kYearBefore, kYearBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "本年累计");
    // The title says the month and the range says January to November. Such a statement
    // contradicts itself and may not be merged as either, here or in the next row.
    QTest::newRow("a month by its title, of the year's range, beside a statement that says nothing")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("本月", SpanRows("利润表（本月）", "2024年1月1日至2024年11月30日", plain, kYearToDate, kYearBefore)),
                       Sheet("利润表", SpanRows("利润表", "2024年11月", plain, kMonth, kMonthBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "利润表");
    QTest::newRow("a month by its title, of the year's range, beside the year to date")
        << NamedSheets{Sheet("资产负债表", balance),
                       Sheet("本月", SpanRows("利润表（本月）", "2024年1月1日至2024年11月30日", plain, kYearToDate, kYearBefore)),
                       Sheet("本年累计", yearRows)}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "本年累计");
    // October to December ends with the year, as December would, but a quarter is not a month.
    // Merging it would put a quarter's amounts under the label 本月金额.
    QTest::newRow("a quarter beside the year")
        << NamedSheets{Sheet("资产负债表", december),
                       Sheet("第四季度", SpanRows("利润表", "2024年10月1日至2024年12月31日", plain, kMonth, kMonthBefore)),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年度", {"本年累计金额", "上年同期累计金额"},
                                               kYearToDate, kYearBefore))}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("第四季度", "本年累计");
    // The month is stated in 元 and the year to date in 万元. Side by side in one statement with one
    // unit, 100 and 1100 would be wrong by a factor of ten thousand.
    Rows tenThousand = SpanRows("利润表（本年累计）", "2024年1-11月", plain, kYearToDate, kYearBefore);
    tenThousand[1][2] = QStringLiteral("单位：万元");
    QTest::newRow("the year to date in another unit")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", monthRows), Sheet("本年累计", tenThousand)}
        << Column() << Column() << QStringList() << StatementPeriod() << several.arg("本月", "本年累计");
    // A balance sheet without a company line pairs with both companies'
    // statements: the refusal names the companies.
    QTest::newRow("the month of one company, the year to date of another")
        << NamedSheets{Sheet("资产负债表", BalanceRows(QStringLiteral("2024年11月30日"), QString())), Sheet("本月", monthRows),
                       Sheet("本年累计", SpanRows("利润表（本年累计）", "2024年1-11月", plain, kYearToDate, kYearBefore,
                                               "编制单位：丙丁有限公司"))}
        << Column() << Column() << QStringList() << StatementPeriod()
        << QStringLiteral("所选文件含两家企业的报表：“甲乙有限公司”、“丙丁有限公司”，无法确定分析哪一家，未导入。"
                          "请只保留一家企业的资产负债表和利润表后重新导入。");
    // October's statement fits neither the balance sheet of 30 November nor the year to date that
    // ends there. Only 本月 is named as unpaired, since the other two sheets do go together.
    QTest::newRow("a month and a year to date of months apart")
        << NamedSheets{Sheet("资产负债表", balance), Sheet("本月", SpanRows("利润表（本月）", "2024年10月", month, kMonth, kMonthBefore)),
                       Sheet("本年累计", yearRows)}
        << Column() << Column() << QStringList() << StatementPeriod()
        << "所选文件中有未配对的报表：“本月”。请只选择一份完整报表，或分别选择同一期间的一张资产负债表和一张利润表。";
}

void StatementImportTest::MonthBesideItsYearToDate()
{
    QFETCH(NamedSheets, sheets);
    QFETCH(Column, current);
    QFETCH(Column, comparison);
    QFETCH(QStringList, labels);
    QFETCH(StatementPeriod, period);
    QFETCH(QString, said);
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book(sheets));
    QList<FinancialStatementSet> sets;
    QString error;
    const bool read = ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader);
    // Revenue 0 in the expected column marks a refusal, and the message is then the whole check;
    // the remaining columns of such a row are empty and must not be compared.
    if (current.revenue == 0.0) {
        QVERIFY(!read);
        QCOMPARE(error, said);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const StatementFigures &figures = sets.first().figures;
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 1000.0);
    QVERIFY(figures.comparisonCumulative);
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, current.revenue);
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).current, current.cost);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, current.profit);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, comparison.revenue);
    QCOMPARE(figures.Line(IncomeLine::CostOfRevenue).comparison, comparison.cost);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, comparison.profit);
    // Where the comparison is cumulative, the reported amount is the year to date and not the
    // month: 1100 and not 100 for most readable rows' template figures.
    QCOMPARE(figures.Reported(IncomeLine::Revenue), comparison.revenue);
    // The labels are compared together with the amounts, because a merged statement whose headings
    // stayed behind would show right figures under wrong names.
    QCOMPARE(QStringList({figures.currentLabel, figures.comparisonLabel}), labels);
    QCOMPARE(figures.periodStart, period.periodStart);
    QCOMPARE(figures.periodEnd, period.periodEnd);
    QCOMPARE(figures.reportDate, period.reportDate);
    QVERIFY(!figures.fullYear);
    QCOMPARE(sets.first().choiceNote, said);
}

// A balance sheet whose 流动资产合计 is 1,000.00 more than its lines, the
// line beside them one the forms do not know.
namespace {
// At closing the lines give 1000 + 1200 + 500 = 2700 against a subtotal of 3700. Leaving the
// unknown 500 out makes the gap 1500 and deducting it 2000, so no treatment of that line closes
// it. Everything else agrees: 3700 + 300 = 4000, 800 + 3200 = 4000, and the opening column has no
// gap.
Rows UnknownLineBalance()
{
    return {
        {"资产负债表", "", "", "", "", "", "会企01表"},
        {"编制单位：甲乙有限公司", "", "2023年12月31日", "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#1000", "#800", "短期借款", "31", "#500", "#400"},
        {"应收账款", "2", "#1200", "#100", "应付账款", "32", "#300", "#200"},
        {"其他流动资产—待摊费用", "3", "#500", "#0", "流动负债合计", "33", "#800", "#600"},
        {"流动资产合计", "4", "#3700", "#900", "负债合计", "34", "#800", "#600"},
        {"固定资产", "5", "#300", "#300", "实收资本", "35", "#500", "#500"},
        {"资产总计", "6", "#4000", "#1200", "未分配利润", "36", "#2700", "#100"},
        {"", "", "", "", "所有者权益（或股东权益）合计", "37", "#3200", "#600"},
        {"", "", "", "", "负债和所有者权益总计", "38", "#4000", "#1200"},
    };
}
} // namespace

// A total 1,000.00 off that no reading of the line beside it the forms do
// not know explains is a break, in a workbook read and said beside the
// figures, in a print refused, on the company-closure page.
void StatementImportTest::ABreakBesideAnUnknownLine()
{
    const Rows balance = UnknownLineBalance();
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", balance}, {"利润表", IncomeRows(QStringLiteral("2023年度"))}}));
    // The same workbook under another ending: the path alone decides here whether the break is a
    // note or a refusal, as the sheets are identical.
    reader.files.insert("a.pdf", reader.files.value("a.xlsx"));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader), qPrintable(error));
    // set and found refer into sets, and the refused import further down empties that list. Checks
    // on them have to come before that call.
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.identityBreaks.size(), 1);
    const StatementIdentityBreak &found = set.identityBreaks.first();
    QCOMPARE(found.line, QStringLiteral("流动资产合计"));
    QCOMPARE(found.unknown, QStringList{QStringLiteral("其他流动资产—待摊费用")});
    // The break is the only note, and its text is the one that the break itself produces. A second
    // note would mean that the gap was carried into another total.
    QCOMPARE(set.Notes(), QStringList{found.Text()});
    QVERIFY(!ImportFinancialStatements({"a.pdf"}, &sets, &error, &reader));
    QVERIFY2(error.startsWith(QStringLiteral("PDF中读出的资产负债表“流动资产合计”")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("其他流动资产—待摊费用")), qPrintable(error));
    QMap<QString, double> values;
    QStringList notes;
    // The closure page takes a workbook directly, without a reader or an income statement. It
    // returns its values and reports the break through notes, so success alone does not mean that
    // the sheet adds up.
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", balance}}), &values, &error, &notes), qPrintable(error));
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().startsWith(QStringLiteral("资产负债表“流动资产合计”（期末余额）为 3,700.00")), qPrintable(notes.first()));
    QVERIFY2(notes.first().contains(QStringLiteral("其他流动资产—待摊费用")), qPrintable(notes.first()));
}

// A print's refusal names the page its statement was read from, a titled
// page's and an untitled page's alike.
void StatementImportTest::APrintsRefusalNamesItsPage_data()
{
    // The page number is read from the sheet's name in either form, …-PDF-2 or PDF第3页, and may
    // have more than one digit. A name without a number gives the general wording PDF中读出的.
    QTest::addColumn<QString>("balanceSheet");
    QTest::addColumn<QString>("said");
    QTest::newRow("titled page") << "资产负债表-PDF-2" << "PDF第2页读出的";
    QTest::newRow("untitled page") << "PDF第3页" << "PDF第3页读出的";
    QTest::newRow("a later untitled page") << "PDF第12页" << "PDF第12页读出的";
    QTest::newRow("no page") << "资产负债表" << "PDF中读出的";
}

void StatementImportTest::APrintsRefusalNamesItsPage()
{
    QFETCH(QString, balanceSheet);
    QFETCH(QString, said);
    MemoryReader reader;
    // The income statement is on page 1 and comes second in the workbook, so the page in the
    // message can come neither from it nor from the position of the balance sheet, which is the
    // first sheet in each case.
    reader.files.insert("a.pdf", Book({{balanceSheet, UnknownLineBalance()},
                                       {"利润表-PDF-1", IncomeRows(QStringLiteral("2023年度"))}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!ImportFinancialStatements({"a.pdf"}, &sets, &error, &reader));
    // The break in the 流动资产合计 line serves only to provoke a refusal; the test looks at how the
    // message begins and leaves the rest to the test before it.
    QVERIFY2(error.startsWith(said + QStringLiteral("资产负债表“流动资产合计”")), qPrintable(error));
}

// Exported statements indent their lines and space out their headings with
// the ideographic space (U+3000); white space of every kind goes.
void StatementImportTest::FullWidthSpacesInNames()
{
    const QString ideographic(QChar(0x3000));
    // A no-break space is put inside an item's name as well, since it is another character than
    // U+3000 and removing only one of the two would leave 货币资金 unrecognised.
    const QString noBreak(QChar(0x00A0));
    Rows balance = BalanceRows(QStringLiteral("2023年12月31日"));
    balance[2][0] = QStringLiteral("资") + ideographic + ideographic + QStringLiteral("产");
    balance[3][0] = ideographic + QStringLiteral("流动资产：");
    balance[3][4] = ideographic + QStringLiteral("流动负债：");
    balance[4][0] = ideographic + ideographic + QStringLiteral("货") + noBreak + QStringLiteral("币资金");
    balance[4][4] = ideographic + ideographic + QStringLiteral("短期借款");
    Rows income = IncomeRows(QStringLiteral("2023年12月"));
    income[2][0] = QStringLiteral("项") + ideographic + ideographic + QStringLiteral("目");
    income[4][0] = ideographic + ideographic + QStringLiteral("减：营业成本");
    income[5][0] = QStringLiteral("四、净") + ideographic + QStringLiteral("利润");
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", balance}, {"利润表", income}}));
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({"a.xlsx"}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 1000.0);
    // Opening and comparison amounts are checked beside the current ones, 400 and 280, so that the
    // cleaned names are shown to lead to whole lines and not to a single cell.
    QCOMPARE(sets.first().Amount(QStringLiteral("短期借款"), true), 400.0);
    QCOMPARE(sets.first().figures.Line(IncomeLine::CostOfRevenue).current, 600.0);
    QCOMPARE(sets.first().figures.Line(IncomeLine::NetProfit).comparison, 280.0);
}

// A name counts as cut when it is the beginning of the other and does not end as a whole company
// name does. 杭州禾 begins 杭州禾木文化创意有限公司 and pairs; 杭州禾苗 does not begin it and is refused. The
// branch's name begins with the whole one, but that one is complete, so they are two companies.
void StatementImportTest::CompanyCutByThePrint_data()
{
    QTest::addColumn<QString>("balance");   // each statement's company line as printed
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("company");   // the set's; empty: refused as two companies
    const QString whole = QStringLiteral("杭州禾木文化创意有限公司");
    const QString label = QStringLiteral("编制单位：");
    QTest::newRow("the income statement's name cut") << label + whole << label + "杭州禾" << whole;
    QTest::newRow("cut inside its ending") << label + whole << label + "杭州禾木文化创意有限公" << whole;
    QTest::newRow("the balance sheet's name cut") << label + "杭州禾木文化" << label + whole << whole;
    // A whole name is no other's cut: the company's branch, or another
    // company of the same start, is another company.
    QTest::newRow("its branch") << label + whole << label + whole + "北京分公司" << QString();
    QTest::newRow("another company") << label + whole << label + "杭州禾苗文化有限公司" << QString();
    QTest::newRow("another company's name cut") << label + whole << label + "杭州禾苗" << QString();
}

// An office suite's print cuts a long company line at the next filled
// cell's edge (编制单位：杭州禾 | 2024年): the statements of one company pair,
// in one file, in two and among the group's and the parent's, named whole.
void StatementImportTest::CompanyCutByThePrint()
{
    QFETCH(QString, balance);
    QFETCH(QString, income);
    QFETCH(QString, company);
    const Rows balanceRows = BalanceRows(QStringLiteral("2023年12月31日"), balance);
    const Rows incomeRows = IncomeRows(QStringLiteral("2023年度"), income);
    MemoryReader reader;
    reader.files.insert("a.xlsx", Book({{"资产负债表", balanceRows}, {"利润表", incomeRows}}));
    reader.files.insert("bs.xlsx", Book({{"资产负债表", balanceRows}}));
    reader.files.insert("is.xlsx", Book({{"利润表", incomeRows}}));
    // The same cut line stands in the group's and in the parent's statements, so a file of several
    // sets must see one company here and not two when it chooses.
    reader.files.insert("group.xlsx", Book({{"合并资产负债表", Titled(balanceRows, "合并资产负债表", "1000")},
                                            {"母公司资产负债表", Titled(balanceRows, "母公司资产负债表", "600")},
                                            {"合并利润表", Titled(incomeRows, "合并利润表", "1000")},
                                            {"母公司利润表", Titled(incomeRows, "母公司利润表", "600")}}));
    for (const QStringList &paths : {QStringList{"a.xlsx"}, QStringList{"bs.xlsx", "is.xlsx"},
                                     QStringList{"is.xlsx", "bs.xlsx"}, QStringList{"group.xlsx"}}) {
        QList<FinancialStatementSet> sets;
        QString error;
        const bool read = ImportFinancialStatements(paths, &sets, &error, &reader);
        // Each way of giving the files must agree with the table, including the refusals. The
        // paths go into the failure text because the loop runs four of them in one row and the
        // row's name would not tell which one failed.
        QVERIFY2(read == !company.isEmpty(), qPrintable(paths.join(QLatin1Char(' ')) + QStringLiteral(": ") + error));
        if (!read)
            continue;
        QCOMPARE(sets.size(), 1);
        // Net profit is the same 300 in the group's and the parent's statements, as Titled changes
        // only cells of 1000. This check therefore holds for every list of paths but does not show
        // which scope was taken.
        QCOMPARE(sets.first().figures.Line(IncomeLine::NetProfit).current, 300.0);
        if (paths.size() == 1 && paths.first() == QLatin1String("a.xlsx"))
            QCOMPARE(sets.first().companyName, company);
    }
}

// Exactly one hidden value may stand for the date. With two, it is unclear which one was the date;
// with none, nothing shows that a date was ever there; and without the balance sheet's day there
// is nothing to fill in.
void StatementImportTest::DateHiddenByThePrint_data()
{
    QTest::addColumn<QStringList>("heading");   // the income statement's cells beside its company
    QTest::addColumn<QString>("balanceDay");
    QTest::addColumn<bool>("read");
    const QString day = QStringLiteral("2024年12月31日");
    QTest::newRow("### beside 本年累计") << QStringList{"###", "本年累计"} << day << true;
    QTest::newRow("#### alone") << QStringList{"####"} << day << true;
    QTest::newRow("the date written") << QStringList{day, "本年累计"} << day << true;
    // Nothing hidden, or two values hidden, or no day beside: no period.
    QTest::newRow("no date at all") << QStringList{"本年累计"} << day << false;
    QTest::newRow("two values hidden") << QStringList{"###", "###"} << day << false;
    QTest::newRow("no balance-sheet day") << QStringList{"###", "本年累计"} << QString() << false;
}

// An office suite prints a date too wide for its cell as ###: the income
// statement beside its file's balance sheet is read as of that sheet's day,
// as the date written reads, and said; otherwise its period is missing.
void StatementImportTest::DateHiddenByThePrint()
{
    QFETCH(QStringList, heading);
    QFETCH(QString, balanceDay);
    QFETCH(bool, read);
    // Builds the same file with any heading cells, so that the printed and the written version
    // differ in those cells alone and a difference in the result can come only from them.
    const auto book = [&balanceDay](const QStringList &cells) {
        Rows income = IncomeRows(QString());
        income[1] = QStringList{"编制单位：甲乙有限公司"} + cells + QStringList{"单位：元"};
        income[2] = QStringList{"项目", "行次", "本年金额", "上年金额"};
        WorkbookSheet sheet = SheetFromRows(QStringLiteral("利润表"), income);
        for (int column = 0; column < cells.size(); ++column) {
            // The rows' # marks a number: the print's ### is a text.
            WorkbookCell cell;
            cell.type = WorkbookCell::Text;
            cell.text = cells.at(column);
            // The cells are set again after the sheet is built, one column to the right because
            // the company takes column 0. Passing ### through SheetFromRows alone would have it
            // taken as a number.
            sheet.SetCell(1, column + 1, cell);
        }
        SpreadsheetWorkbook workbook = Book({{"资产负债表", BalanceRows(balanceDay)}});
        workbook.AppendSheet(sheet);
        return workbook;
    };
    // The counterpart with the day written out where the print has ###. For the row that already
    // states its date nothing changes, and the two files are then alike.
    QStringList written = heading;
    for (QString &cell : written)
        if (cell.startsWith(QLatin1Char('#')))
            cell = balanceDay;
    MemoryReader reader;
    reader.files.insert("printed.xlsx", book(heading));
    reader.files.insert("written.xlsx", book(written));
    QList<FinancialStatementSet> sets;
    QString error;
    const bool imported = ImportFinancialStatements({"printed.xlsx"}, &sets, &error, &reader);
    QVERIFY2(imported == read, qPrintable(error));
    if (!read) {
        QCOMPARE(error, QStringLiteral("资产负债表或利润表的报告期间缺失或不完整，无法可靠配对"));
        return;
    }
    // A copy and not a reference: the second import refills sets, and these figures are still
    // needed afterwards to be compared with it.
    const StatementFigures figures = sets.first().figures;
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, 1000.0);
    // The note about ### has to appear exactly when a date was filled in. In the row with the date
    // written, written equals heading, so a note there would be a false one.
    QCOMPARE(figures.readNotes.join(QString()).contains(QStringLiteral("###")), written != heading);
    QVERIFY2(ImportFinancialStatements({"written.xlsx"}, &sets, &error, &reader), qPrintable(error));
    const StatementFigures &asWritten = sets.first().figures;
    // Two empty periods would compare as equal, so this first makes sure that the print gave a
    // period at all.
    QVERIFY(figures.periodEnd.isValid() || figures.reportDate.isValid());
    QCOMPARE(figures.periodStart, asWritten.periodStart);
    QCOMPARE(figures.periodEnd, asWritten.periodEnd);
    QCOMPARE(figures.reportDate, asWritten.reportDate);
    QCOMPARE(figures.fullYear, asWritten.fullYear);
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The class is
// declared in a source file, so the code that moc generates for its slots has to be included at
// the end, after the class is complete.
QTEST_GUILESS_MAIN(StatementImportTest)
#include "statement_import_test.moc"
