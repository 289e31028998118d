// A group's statement printing the parent company's amounts beside its own:
// the headings that say whose columns, and the sheet read as the two
// companies' statements.
#include "sheet_grid.h"
#include "statement_lines_fixture.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_scope_columns.h"

#include <QtTest>

// Checks how a group's amounts and its parent company's are told apart by their headings, split
// into two sheets and read. Sheets are written as lists of strings, a leading # marking a number,
// so a case looks like the table it stands for. ReadScopeHeading is tried on single cells, then
// SplitScopeColumns on whole sheets, both where it must split and where it must decline. One
// company's statements with scoped headings then go through the import, the balance sheet
// extraction and the closure balances. ColumnScope is declared a metatype so that a _data slot can
// hand it to QFETCH.
Q_DECLARE_METATYPE(ColumnScope)

namespace {

WorkbookSheet Sheet(const QString &name, const QList<QStringList> &rows)
{
    return SheetFromRows(name, rows);
}

// Writes a row back in the notation the cases use, so an amount that became text fails the
// comparison: the number 100 gives "#100", the text 100 gives "100". The default number format
// suits the short whole numbers compared here, not amounts in the millions.
QStringList Row(const WorkbookSheet &sheet, int row)
{
    QStringList cells;
    for (int c = 0; c < sheet.LastColumn(); ++c)
        cells << (sheet.CellType(row, c) == WorkbookCell::Number ? QStringLiteral("#%1").arg(sheet.CellNumber(row, c))
                                                                  : sheet.CellText(row, c));
    return cells;
}

const QStringList kTitle = {"合并及母公司资产负债表"};

QString Printed(double yuan)
{
    // A NaN stands for an amount not printed and leaves the cell empty. Fixed notation keeps large
    // amounts whole, 1250000 giving "#1250000.00" where the default format would go to an
    // exponent.
    return std::isnan(yuan) ? QString() : QStringLiteral("#%1").arg(yuan, 0, 'f', 2);
}

// A one company's statement, its amount headings as given.
Rows OneCompanysStatement(const QString &title, const QString &date, const QStringList &heads,
                          const QList<Line> &lines)
{
    // The headings land in row 2 beside 项目, and each line below fills two amount columns, so heads
    // must hold two headings, the current column's first.
    Rows rows{{title}, {"编制单位：甲乙集团股份有限公司", date, "单位：元"}, QStringList{"项目"} + heads};
    for (const Line &line : lines)
        rows << QStringList{QString::fromUtf8(line.name), Printed(line.current), Printed(line.previous)};
    return rows;
}
// The date stands in column 2, which is an amount column of the tables below. A split that emptied
// the other company's columns from the top of the sheet would lose it from one of the views.
const QStringList kCompany = {"编制单位：甲乙集团股份有限公司", "", "2023年12月31日", "", "单位：元"};

}   // namespace

// Qt Test runs a slot once for each row of its _data twin, or once if it has none. The names in
// QFETCH must match those given to addColumn.
class StatementScopeColumnsTest : public QObject
{
    Q_OBJECT
private slots:
    void ScopeHeadings_data();
    void ScopeHeadings();
    void GroupAndParentColumns_data();
    void GroupAndParentColumns();
    void OneCompanysColumnsStayOneStatement_data();
    void OneCompanysColumnsStayOneStatement();
    void OneCompanysScopedHeadingsRead_data();
    void OneCompanysScopedHeadingsRead();
    void ADateInTheCompanyRow();
    void TwoSidesScopedOverTheAssetsAlone();
};

// The rest is the amount heading left once the scope's words and their brackets are off: 期末余额（合并）
// leaves 期末余额. A 数 or 金额 right after the scope goes with it when nothing else follows, so 合并数
// leaves nothing. Words that merely contain a scope, as a title or a company's name does, have
// none.
void StatementScopeColumnsTest::ScopeHeadings_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<ColumnScope>("scope");
    QTest::addColumn<QString>("rest");
    QTest::newRow("合并") << "合并" << ColumnScope::Group << "";
    QTest::newRow("合并数") << "合并数" << ColumnScope::Group << "";
    QTest::newRow("母公司") << "母公司" << ColumnScope::Parent << "";
    QTest::newRow("母公司数") << "母公司数" << ColumnScope::Parent << "";
    QTest::newRow("本公司金额") << "本公司金额" << ColumnScope::Parent << "";
    QTest::newRow("合并期末余额") << "合并期末余额" << ColumnScope::Group << "期末余额";
    QTest::newRow("母公司上年年末余额") << "母公司上年年末余额" << ColumnScope::Parent << "上年年末余额";
    QTest::newRow("期末余额（合并）") << "期末余额（合并）" << ColumnScope::Group << "期末余额";
    QTest::newRow("本期金额(母公司)") << "本期金额(母公司)" << ColumnScope::Parent << "本期金额";
    QTest::newRow("a title") << "合并资产负债表" << ColumnScope::None << "";
    QTest::newRow("a company") << "甲乙集团母公司" << ColumnScope::None << "";
    // Without a scope the rest is empty too, not the heading itself, so a caller must look at the
    // scope before using the rest.
    QTest::newRow("an amount heading") << "期末余额" << ColumnScope::None << "";
}

void StatementScopeColumnsTest::ScopeHeadings()
{
    QFETCH(QString, words);
    QFETCH(ColumnScope, scope);
    QFETCH(QString, rest);
    // Starts as a word no case expects, so the rows without a scope also prove that the rest is
    // cleared and not left as the caller had it.
    QString read = QStringLiteral("unset");
    QCOMPARE(ReadScopeHeading(words, &read), scope);
    QCOMPARE(read, rest);
}

// The same amounts in three layouts, the group's 100 and 90, the parent's 60 and 50, so that one
// test body serves them all. Only the row in which the amount headings end up differs.
void StatementScopeColumnsTest::GroupAndParentColumns_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("headingRow");   // the amount headings' row in the views
    // 期末余额 over 合并 | 母公司, each heading at the first of its columns.
    QTest::newRow("scopes under the headings")
        << QList<QStringList>{kTitle, kCompany,
                              {"资产", "期末余额", "", "年初余额", ""},
                              {"", "合并", "母公司", "合并", "母公司"},
                              {"货币资金", "#100", "#60", "#90", "#50"},
                              {"流动资产合计", "#100", "#60", "#90", "#50"}}
        << 2;
    // 合并数 over its two columns, 母公司数 over the same headings.
    QTest::newRow("scopes over the headings")
        << QList<QStringList>{kTitle, kCompany,
                              {"资产", "合并数", "", "母公司数", ""},
                              {"", "期末余额", "年初余额", "期末余额", "年初余额"},
                              {"货币资金", "#100", "#90", "#60", "#50"},
                              {"流动资产合计", "#100", "#90", "#60", "#50"}}
        << 3;
    QTest::newRow("one heading row")
        << QList<QStringList>{kTitle, kCompany,
                              {"资产", "合并期末余额", "母公司期末余额", "合并年初余额", "母公司年初余额"},
                              {"货币资金", "#100", "#60", "#90", "#50"},
                              {"流动资产合计", "#100", "#60", "#90", "#50"}}
        << 2;
}

// Each view holds one company's amounts under headings without the scope's
// words, the other's columns empty; the date and the company above the
// table stay where they stand; the title and the sheet say whose it is.
void StatementScopeColumnsTest::GroupAndParentColumns()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, headingRow);
    const WorkbookSheet sheet = Sheet(QStringLiteral("资产负债表"), rows);
    WorkbookSheet group;
    WorkbookSheet parent;
    QVERIFY(SplitScopeColumns(sheet, &group, &parent));
    QCOMPARE(group.Name(), QStringLiteral("资产负债表（合并）"));
    QCOMPARE(parent.Name(), QStringLiteral("资产负债表（母公司）"));
    QCOMPARE(group.CellText(0, 0), QStringLiteral("合并资产负债表"));
    QCOMPARE(parent.CellText(0, 0), QStringLiteral("母公司资产负债表"));
    for (const WorkbookSheet *view : {&group, &parent}) {
        QCOMPARE(view->CellText(1, 0), QStringLiteral("编制单位：甲乙集团股份有限公司"));
        QCOMPARE(view->CellText(1, 2), QStringLiteral("2023年12月31日"));
    }
    // Gathers each view's headings from left to right, skipping emptied columns and the name
    // column 0. In the first layout 期末余额 is written over the group's column alone, with an empty
    // cell over the parent's, yet the parent's view must show it too: the split has to carry a
    // heading across the columns it covers.
    QStringList groupHeadings;
    QStringList parentHeadings;
    for (int c = 1; c < sheet.LastColumn(); ++c) {
        if (!group.CellText(headingRow, c).isEmpty())
            groupHeadings << group.CellText(headingRow, c);
        if (!parent.CellText(headingRow, c).isEmpty())
            parentHeadings << parent.CellText(headingRow, c);
    }
    QCOMPARE(groupHeadings, (QStringList{"期末余额", "年初余额"}));
    QCOMPARE(parentHeadings, (QStringList{"期末余额", "年初余额"}));
    // LastRow is one past the last row, so this is the 货币资金 line in every layout: row 4 of six
    // rows, row 3 of five.
    const int line = sheet.LastRow() - 2;
    QStringList groupAmounts = Row(group, line);
    QStringList parentAmounts = Row(parent, line);
    // Dropping the empty cells leaves the name and the view's own amounts in column order, so an
    // amount of the other company left behind would show as an extra entry.
    groupAmounts.removeAll(QString());
    parentAmounts.removeAll(QString());
    QCOMPARE(groupAmounts, (QStringList{"货币资金", "#100", "#90"}));
    QCOMPARE(parentAmounts, (QStringList{"货币资金", "#60", "#50"}));
    // No heading of whose amounts is left over the columns.
    for (const WorkbookSheet *view : {&group, &parent}) {
        for (int r = 2; r < view->LastRow(); ++r) {
            for (int c = 0; c < view->LastColumn(); ++c)
                QVERIFY2(ReadScopeHeading(view->CellText(r, c)) == ColumnScope::None, qPrintable(view->CellText(r, c)));
        }
    }
}

// A split needs both companies' columns. The group's alone, no scope at all, or 母公司 at the end of
// a company's name must each leave the sheet as one statement.
void StatementScopeColumnsTest::OneCompanysColumnsStayOneStatement_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("the group's alone")
        << QList<QStringList>{{"合并资产负债表"}, kCompany,
                              {"资产", "合并期末余额", "合并年初余额"},
                              {"货币资金", "#100", "#90"}};
    QTest::newRow("no scope said")
        << QList<QStringList>{{"资产负债表"}, kCompany, {"资产", "期末余额", "年初余额"}, {"货币资金", "#100", "#90"}};
    QTest::newRow("a company's name in the heading rows")
        << QList<QStringList>{{"资产负债表"}, {"编制单位：甲乙母公司"}, {"资产", "期末余额", "年初余额"},
                              {"货币资金", "#100", "#90"}};
}

void StatementScopeColumnsTest::OneCompanysColumnsStayOneStatement()
{
    QFETCH(QList<QStringList>, rows);
    WorkbookSheet group;
    WorkbookSheet parent;
    // Only the refusal is checked; what the two views hold after it is left open.
    QVERIFY(!SplitScopeColumns(Sheet(QStringLiteral("资产负债表"), rows), &group, &parent));
}

void StatementScopeColumnsTest::OneCompanysScopedHeadingsRead_data()
{
    QTest::addColumn<QStringList>("balanceHeads");
    QTest::addColumn<QStringList>("incomeHeads");
    QTest::newRow("合并期末 | 合并期初") << QStringList{"合并期末", "合并期初"} << QStringList{"合并本期", "合并上期"};
    QTest::newRow("合并年末 | 合并年初") << QStringList{"合并年末", "合并年初"} << QStringList{"合并本年", "合并上年"};
    QTest::newRow("母公司期末 | 母公司期初")
        << QStringList{"母公司期末", "母公司期初"} << QStringList{"母公司本期", "母公司上期"};
    QTest::newRow("本公司：期末 | 本公司：期初")
        << QStringList{"本公司：期末", "本公司：期初"} << QStringList{"本公司：本期", "本公司：上期"};
    QTest::newRow("合并数期末余额 | 合并数期初余额")
        << QStringList{"合并数期末余额", "合并数期初余额"} << QStringList{"合并数本期金额", "合并数上期金额"};
    QTest::newRow("期末(合并) | 期初(合并)")
        << QStringList{"期末(合并)", "期初(合并)"} << QStringList{"本期(合并)", "上期(合并)"};
    // The two sheets need not agree: a scope in the balance sheet's headings must not be expected
    // of the income statement's.
    QTest::newRow("scoped balance, bare income")
        << QStringList{"合并期末", "合并期初"} << QStringList{"本期金额", "上期金额"};
}

// A statement of one company whose headings say whose amounts: read on
// every path as the same headings without the scope would be.
void StatementScopeColumnsTest::OneCompanysScopedHeadingsRead()
{
    QFETCH(QStringList, balanceHeads);
    QFETCH(QStringList, incomeHeads);
    const SpreadsheetWorkbook workbook =
        Book({{QStringLiteral("资产负债表"), OneCompanysStatement(QStringLiteral("资产负债表"),
                                                                 QStringLiteral("2024年12月31日"), balanceHeads,
                                                                 BalanceLines())},
              {QStringLiteral("利润表"), OneCompanysStatement(QStringLiteral("利润表"), QStringLiteral("2024年度"),
                                                             incomeHeads, FormIncomeLines())}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    // The flag picks the column: false gives the closing amount, true the opening one.
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 1250000.0);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 980000.0);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 8600000.0);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).comparison, 7900000.0);

    // The report centre's check reads the sheets the import gives.
    const QList<WorkbookSheet> sheets = StatementSheets(workbook);
    // Still two sheets, the balance sheet first. Taking the scoped headings for two companies'
    // columns would give more.
    QCOMPARE(sheets.size(), 2);
    FinancialStatementSet balance;
    QString balanceError;
    QVERIFY2(ExtractBalanceSheet(sheets.first(), &balance, &balanceError), qPrintable(balanceError));
    QCOMPARE(balance.Amount(QStringLiteral("未分配利润"), false), 550000.0);

    QMap<QString, double> values;
    QString error;
    // The closure balances are drawn from the workbook itself, not from the sheets above, so this
    // path has to understand the scoped headings as well.
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), 1250000.0);
}

// A number cell shown as a date in the company's row (2023-12-31) is no
// amount: the heading rows go on under it, and the columns split.
void StatementScopeColumnsTest::ADateInTheCompanyRow()
{
    WorkbookSheet sheet = Sheet(QStringLiteral("资产负债表"),
                                {kTitle,
                                 {"编制单位：甲乙集团股份有限公司", "", "#45291", "", "单位：元"},
                                 {"资产", "期末余额", "", "年初余额", ""},
                                 {"", "合并", "母公司", "合并", "母公司"},
                                 {"货币资金", "#100", "#60", "#90", "#50"},
                                 {"流动资产合计", "#100", "#60", "#90", "#50"}});
    // Works on a copy and sets it back. The cell exists because the row above gives it a number,
    // and that number stays in it: only the date flag and the text tell it from an amount. Taken
    // for one, it would end the heading rows at row 1, before 合并 | 母公司 is reached.
    WorkbookCell date = *sheet.FindCell(1, 2);
    date.date = true;
    date.text = QStringLiteral("2023-12-31");
    sheet.SetCell(1, 2, date);
    WorkbookSheet group;
    WorkbookSheet parent;
    QVERIFY(SplitScopeColumns(sheet, &group, &parent));
    QStringList parentAmounts = Row(parent, 4);
    parentAmounts.removeAll(QString());
    QCOMPARE(parentAmounts, (QStringList{"货币资金", "#60", "#50"}));
}

// A two-sided sheet whose 合并 | 母公司 row stands under the assets'
// headings alone: the scopes end at the claims' name column, and the claims'
// amounts stay in the group's statement.
void StatementScopeColumnsTest::TwoSidesScopedOverTheAssetsAlone()
{
    // The last scope, 母公司, stands in column 4 with empty cells after it. Carried on to the right
    // as a heading over several columns is, it would take in columns 5 to 7 and give 短期借款's 40 and
    // 30 to the parent.
    const WorkbookSheet sheet =
        Sheet(QStringLiteral("资产负债表"),
              {kTitle,
               kCompany,
               {"资产", "期末余额", "", "年初余额", "", "负债和所有者权益", "期末余额", "年初余额"},
               {"", "合并", "母公司", "合并", "母公司", "", "", ""},
               {"货币资金", "#100", "#60", "#90", "#50", "短期借款", "#40", "#30"},
               {"资产总计", "#100", "#60", "#90", "#50", "负债和所有者权益总计", "#100", "#90"}});
    WorkbookSheet group;
    WorkbookSheet parent;
    QVERIFY(SplitScopeColumns(sheet, &group, &parent));
    QStringList groupAmounts = Row(group, 4);
    QStringList parentAmounts = Row(parent, 4);
    groupAmounts.removeAll(QString());
    parentAmounts.removeAll(QString());
    QCOMPARE(groupAmounts, (QStringList{"货币资金", "#100", "#90", "短期借款", "#40", "#30"}));
    // Only the assets' side is compared; what the parent's row holds past its first three entries
    // is left open.
    QCOMPARE(parentAmounts.mid(0, 3), (QStringList{"货币资金", "#60", "#50"}));
    QCOMPARE(group.CellText(2, 6), QStringLiteral("期末余额"));
}

// Needs no display, as it runs on a QCoreApplication. The .moc include below it is required
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(StatementScopeColumnsTest)
#include "statement_scope_columns_test.moc"
