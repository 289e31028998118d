#include "vavorari/import/statement_columns_apart.h"

#include <QtTest>

namespace {

TextBox Box(const QString &text, double left, double bottom)
{
    TextBox box;
    box.text = text;
    box.left = left;
    box.bottom = bottom;
    box.right = left + 12 * text.size();
    box.top = bottom + 10;
    return box;
}

// A page as its words: "text@left,bottom" each, the page's rows 20 apart.
QList<TextBox> PageOf(const QStringList &words)
{
    QList<TextBox> boxes;
    for (const QString &word : words) {
        const QString text = word.section(QLatin1Char('@'), 0, 0);
        const QString at = word.section(QLatin1Char('@'), 1);
        boxes << Box(text, at.section(QLatin1Char(','), 0, 0).toDouble(), at.section(QLatin1Char(','), 1).toDouble());
    }
    return boxes;
}

} // namespace

class StatementColumnsApartTest : public QObject
{
    Q_OBJECT
private slots:
    void ColumnsCutOffAPage_data();
    void ColumnsCutOffAPage();
    void ReportDatesGoingOn_data();
    void ReportDatesGoingOn();
};

// A page of the columns a print cut off a table begins with its amount
// headings, no line's name nor label heading left of them; a page of a
// table of its own prints its names at the left.
void StatementColumnsApartTest::ColumnsCutOffAPage_data()
{
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("the amounts alone")
        << QStringList{"期末余额@20,720", "年初余额@140,720", "1,000.00@40,700", "800.00@160,700"}
        << QStringList{"期末余额", "年初余额"};
    QTest::newRow("the amounts by their 行次")
        << QStringList{"行次@20,720", "期末余额@60,720", "年初余额@180,720", "31@24,700", "1,000.00@80,700",
                       "800.00@200,700"}
        << QStringList{"行次", "期末余额", "年初余额"};
    QTest::newRow("the opening amounts and the claims' side")
        << QStringList{"年初余额@20,720", "负债和所有者权益@140,720", "800.00@40,700", "短期借款@140,700"}
        << QStringList{"年初余额", "负债和所有者权益"};
    QTest::newRow("a table's names at the left")
        << QStringList{"期末余额@140,720", "年初余额@260,720", "货币资金@20,700", "1,000.00@160,700",
                       "800.00@280,700"}
        << QStringList();
    QTest::newRow("its period line over a table of its own")
        << QStringList{"利润表@200,760", "2023年度@200,740", "项目@20,720", "本期金额@200,720", "上期金额@320,720",
                       "营业收入@20,700", "9,000.00@220,700", "8,000.00@340,700"}
        << QStringList();
    // Its period line with the unit and no 编制单位, the names indented in their cells.
    QTest::newRow("its period and unit over its heading row")
        << QStringList{"利润表@200,760", "2023年1—12月@20,740", "单位：元@400,740", "项目@30,720", "附注@140,720",
                       "本期金额@200,720", "上期金额@320,720", "营业收入@30,700", "9,000.00@220,700",
                       "8,000.00@340,700"}
        << QStringList();
    QTest::newRow("its balance date and unit over its heading row")
        << QStringList{"资产负债表@200,760", "2023年12月31日@20,740", "单位：元@400,740", "项目@30,720",
                       "附注@140,720", "期末余额@200,720", "年初余额@320,720", "货币资金@30,700", "9,000.00@220,700",
                       "8,000.00@340,700"}
        << QStringList();
    QTest::newRow("the amounts under their date")
        << QStringList{"2023年12月31日@20,740", "期末余额@20,720", "年初余额@140,720", "1,000.00@40,700",
                       "800.00@160,700"}
        << QStringList{"期末余额", "年初余额"};
    QTest::newRow("its heading over two rows, its lines on the claims' side")
        << QStringList{"资产@20,740", "负债和所有者权益@300,740", "2023年12月31日@140,720", "2022年12月31日@220,720",
                       "2023年12月31日@480,720", "2022年12月31日@560,720", "资本公积@300,700",
                       "450,000.00@500,700", "450,000.00@580,700"}
        << QStringList();
}

void StatementColumnsApartTest::ColumnsCutOffAPage()
{
    QFETCH(QStringList, page);
    QFETCH(QStringList, columns);
    QCOMPARE(ColumnsCutOff(PageOf(page)), columns);
}

void StatementColumnsApartTest::ReportDatesGoingOn_data()
{
    QTest::addColumn<QStringList>("heading");  // the table's heading row
    QTest::addColumn<QStringList>("page");     // the page after it
    QTest::addColumn<QStringList>("dates");    // the dates going on; none where the page holds none
    const QStringList sites{"报告日期@20,720", "2024-12-31@300,720", "2023-12-31@420,720"};
    const QStringList older{"2022-12-31@20,720", "2021-12-31@180,720", "10,730.08@40,700", "9,978.97@200,700"};
    const QStringList none;
    QTest::newRow("older dates after the report dates") << sites << older << QStringList{"2022-12-31", "2021-12-31"};
    QTest::newRow("older years after years")
        << QStringList{"报告日期@20,720", "2024年度@300,720", "2023年度@420,720"}
        << QStringList{"2022年度@20,720", "2021年度@180,720", "10,730.08@40,700", "9,978.97@160,700"}
        << QStringList{"2022年度", "2021年度"};
    // Years alone head no row a heading's words make: they go on over
    // their amounts, as the years heading the table do.
    const QStringList years{"报告日期@20,720", "2024@300,720", "2023@420,720"};
    const QStringList yearsAlone{"2022@20,720",     "2021@180,720",    "10730.08@30,700",
                                 "9978.97@190,700", "8615.40@30,680", "8012.32@190,680"};
    QTest::newRow("older years alone after years alone") << years << yearsAlone << QStringList{"2022", "2021"};
    QTest::newRow("one older year alone")
        << years << QStringList{"2022@20,720", "10730.08@30,700", "8615.40@30,680"} << QStringList{"2022"};
    QTest::newRow("older years alone under the page's number")
        << years << QStringList{"2@300,760"} + yearsAlone << QStringList{"2022", "2021"};
    // Under the items' own label the columns go on all the same.
    QTest::newRow("years alone under an item's heading")
        << QStringList{"项目@20,720", "2024@300,720", "2023@420,720"} << yearsAlone << QStringList{"2022", "2021"};
    QTest::newRow("years alone over one line")
        << years << QStringList{"2022@20,720", "2021@180,720", "10730.08@30,700", "9978.97@190,700"} << none;
    QTest::newRow("under an item's heading")
        << QStringList{"科目@20,720", "2024-12-31@300,720", "2023-12-31@420,720"} << older
        << QStringList{"2022-12-31", "2021-12-31"};
    QTest::newRow("under a corner naming both")
        << QStringList{"科目\\时间@20,720", "2024-12-31@300,720", "2023-12-31@420,720"} << older
        << QStringList{"2022-12-31", "2021-12-31"};
    QTest::newRow("under no label") << QStringList{"2024-12-31@300,720", "2023-12-31@420,720"} << older << none;
    QTest::newRow("a later date") << sites
                                  << QStringList{"2025-12-31@20,720", "2022-12-31@180,720", "1.00@40,700", "2.00@200,700"}
                                  << none;
    QTest::newRow("a ledger's columns after them")
        << sites << QStringList{"期初余额@20,720", "本期发生额@140,720", "1.00@40,700", "2.00@160,700"} << none;
    QTest::newRow("one date heading the table")
        << QStringList{"报告日期@20,720", "2024-12-31@300,720", "备注@420,720"} << older << none;
    QTest::newRow("a table of its own after them")
        << sites << QStringList{"项目@20,720", "2022-12-31@300,720", "货币资金@20,700", "1.00@320,700"} << none;
}

// A data site's report dates running on past a page's edge: the columns
// cut off go on with them.
void StatementColumnsApartTest::ReportDatesGoingOn()
{
    QFETCH(QStringList, heading);
    QFETCH(QStringList, page);
    QFETCH(QStringList, dates);
    StatementHeader table;
    table.boxes = PageOf(heading);
    QCOMPARE(::ReportDatesGoingOn(table, PageOf(page)), dates);
}

QTEST_GUILESS_MAIN(StatementColumnsApartTest)
#include "statement_columns_apart_test.moc"
