/*
 * Checks the edits that fill the cover, the summary table and the balance sheet table, without
 * opening a template. Each test fills a FinancialStatementSet, lets one builder write into a
 * NativeTemplateEdits, and reads back the texts, text boxes or cell edits gathered there. Item
 * builds the balance sheet input and Cell finds a written cell by its position. The tests mostly
 * start a new deck for each builder call, so index 0 and the list sizes belong to that call alone.
 */
#include "reports/native/sections/cover_tables.h"

#include <QtTest>

namespace {

// Children are given for a heading whose amounts stand in the lines beneath it; a plain line
// leaves them out.
StatementItem Item(const QString &name, double opening, double closing, QList<StatementItem> children = {})
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    item.children = children;
    return item;
}

// Looks at row and column only, not at page or table, so it suits a deck that holds a single
// table. The result points into deck.cellEdits and is good only while that list is alive and
// unchanged; null means that no edit was written for the cell.
const NativeCellEdit *Cell(const NativeTemplateEdits &deck, int row, int column)
{
    // The loop variable has to be a reference: with a copy, the returned address would dangle.
    for (const NativeCellEdit &cell : deck.cellEdits) {
        if (cell.row == row && cell.column == column)
            return &cell;
    }
    return nullptr;
}

}   // namespace

class CoverTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void title_data()
    {
        QTest::addColumn<bool>("fullYear");
        QTest::addColumn<QDate>("periodEnd");
        QTest::addColumn<QDate>("statementDate");
        QTest::addColumn<QString>("title");
        QTest::newRow("interim second quarter") << false << QDate(2024, 6, 30) << QDate() << "2024年二季度税务风险评估报告";
        // October is no quarter yet: the title names its month.
        QTest::newRow("interim October") << false << QDate(2024, 10, 31) << QDate() << "2024年10月份税务风险评估报告";
        // The two dates disagree on purpose. The title takes 2023 from the period end, so that
        // date wins over the statement date whenever it is set.
        QTest::newRow("full year") << true << QDate(2023, 12, 31) << QDate(2022, 1, 1) << "2023年税务风险评估报告";
        QTest::newRow("full year from the statement date") << true << QDate() << QDate(2022, 12, 31)
                                                           << "2022年税务风险评估报告";
        // A balance sheet's day that ends a quarter dates the quarter, as the
        // analysis page titles it; another day its month.
        QTest::newRow("quarter from the statement date") << false << QDate() << QDate(2024, 3, 31)
                                                         << "2024年一季度税务风险评估报告";
        QTest::newRow("month from the statement date") << false << QDate() << QDate(2024, 3, 15)
                                                       << "2024年3月份税务风险评估报告";
        // With neither date the title drops its date part altogether and does not print an empty
        // year.
        QTest::newRow("no date") << false << QDate() << QDate() << "税务风险评估报告";
    }
    void title()
    {
        QFETCH(bool, fullYear);
        QFETCH(QDate, periodEnd);
        QFETCH(QDate, statementDate);
        QFETCH(QString, title);
        FinancialStatementSet set;
        set.companyName = QStringLiteral("测试有限公司");
        // The flag is set on the figures; the set's own fullYear keeps its default here.
        set.figures.fullYear = fullYear;
        set.periodEnd = periodEnd;
        set.reportDate = statementDate;
        NativeTemplateEdits deck;
        // The first flag picks the wording of the title: true ends it in 税务风险评估报告, false in
        // 财务状况分析报告. The second one masks the company name.
        BuildNativeTitlePage(set, true, false, deck);
        QCOMPARE(deck.texts.size(), 2);
        QCOMPARE(deck.texts.at(0).page, 0);
        QVERIFY(deck.texts.at(0).strict);
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("2")).text, title);
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("1")).text, set.companyName);
        // The presenter is blanked in either form, not strictly.
        QVERIFY(!deck.texts.at(1).strict);
        QCOMPARE(deck.texts.at(1).replacements.value(QStringLiteral("汇报人：Lunvaro")).text,
                 QStringLiteral("汇报人：***"));
        QCOMPARE(deck.texts.at(1).replacements.value(QStringLiteral("Lunvaro")).text, QStringLiteral("***"));
    }

    void companySizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("companySize");
        QTest::addColumn<int>("titleSize");
        // The lengths sit on both sides of each step. At 14 both sizes stay 0, from 15 to 18 they
        // are 4000 and 2000, and at 19 only the company's size drops further, to 3200.
        QTest::newRow("14") << 14 << 0 << 0;
        QTest::newRow("15") << 15 << 4000 << 2000;
        QTest::newRow("18") << 18 << 4000 << 2000;
        QTest::newRow("19") << 19 << 3200 << 2000;
    }
    void companySizes()
    {
        QFETCH(int, length);
        QFETCH(int, companySize);
        QFETCH(int, titleSize);
        FinancialStatementSet set;
        // The length counts the whole name, with its four-character ending: 15 is 11 filler
        // characters and 有限公司.
        set.companyName = QString(length - 4, QChar(0x534E)) + QStringLiteral("有限公司");
        NativeTemplateEdits deck;
        BuildNativeTitlePage(set, true, false, deck);
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("1")).fontSize, companySize);
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("2")).fontSize, titleSize);
    }

    void emptyAndMaskedCompany()
    {
        FinancialStatementSet set;
        NativeTemplateEdits deck;
        BuildNativeTitlePage(set, true, true, deck);
        // An empty name under masking still gives a placeholder, so the cover line is not left
        // blank.
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("1")).text, QStringLiteral("****公司"));
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("1")).fontSize, 0);

        set.companyName = QStringLiteral("北京市海淀区星辰数据科技有限公司");
        NativeTemplateEdits masked;
        BuildNativeTitlePage(set, false, true, masked);
        const QString text = masked.texts.at(0).replacements.value(QStringLiteral("1")).text;
        // Masking may hide the distinctive part but has to keep the legal ending. The actual text
        // is printed on failure, since the number of stars is not fixed here.
        QVERIFY2(text.contains(QLatin1Char('*')) && text.endsWith(QStringLiteral("有限公司")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("星辰")));
        QVERIFY(masked.texts.at(0).replacements.value(QStringLiteral("2")).text.endsWith(QStringLiteral("财务状况分析报告")));
    }

    // Statements that do not add up: a box across the cover's foot says so;
    // a cell of words is no break.
    void statementCheckOnTheCover()
    {
        FinancialStatementSet set;
        set.companyName = QStringLiteral("测试有限公司");
        set.readNotes << QStringLiteral("“存货”（期末余额）为文字，已按 0 读入");
        NativeTemplateEdits clean;
        BuildNativeTitlePage(set, true, false, clean);
        QVERIFY(clean.textBoxes.isEmpty());

        StatementIdentityBreak found;
        found.statement = QStringLiteral("利润表");
        found.line = QStringLiteral("营业利润");
        found.column = QStringLiteral("本期金额");
        // The statement reads 1000 more than its own lines add up to: 2130380 against 2129380.
        found.read = 2130380;
        found.expected = 2129380;
        found.from = QStringLiteral("其上所列各项目按报表加减所得");
        set.figures.identityBreaks << found;
        NativeTemplateEdits deck;
        BuildNativeTitlePage(set, true, false, deck);
        QCOMPARE(deck.textBoxes.size(), 1);
        const NativeTextBox &box = deck.textBoxes.first();
        QCOMPARE(box.page, 0);
        // The sentence is taken from found.Text() itself, so this pins the heading, the line break
        // and the closing full stop, not the wording of the break.
        QCOMPARE(box.text, QStringLiteral("报表自身的数字不一致，请核对原表\n") + found.Text() + QStringLiteral("。"));
        // 12192000 by 6858000 EMU is a 16:9 slide of 13.333 by 7.5 inches, at 914400 to the inch;
        // the box must end inside it.
        QVERIFY(box.y + box.cy <= 6858000 && box.x + box.cx <= 12192000);
    }

    void summaryTable()
    {
        FinancialStatementSet set;
        set.figures.unit = QStringLiteral("万元");
        set.figures.currentLabel = QStringLiteral("本期金额");
        set.figures.comparisonLabel = QStringLiteral("上期金额");
        // A line holds the current amount first and the comparison second, but the table shows
        // them the other way round: 1000 lands in column 1 and 1234567.891 in column 2.
        set.figures.Line(IncomeLine::Revenue) = {1234567.891, 1000};
        set.figures.Line(IncomeLine::NetProfit) = {-5, 7};
        NativeTemplateEdits deck;
        FillNativeSummaryTable(set, 104, 7, deck);
        QCOMPARE(deck.texts.size(), 1);
        QCOMPARE(deck.texts.at(0).page, 104);
        // The unit is only a label. The amounts are not divided to suit it, as 1,234,567.89 below
        // shows.
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("元")).text, QStringLiteral("万元"));
        // Two header cells and 13 lines of two amounts make 28. Only two lines were given values,
        // so the untouched ones are written as well.
        QCOMPARE(deck.cellEdits.size(), 2 + 13 * 2);
        QCOMPARE(Cell(deck, 0, 1)->text, QStringLiteral("上期金额"));
        QCOMPARE(Cell(deck, 0, 2)->text, QStringLiteral("本期金额"));
        QCOMPARE(Cell(deck, 1, 1)->text, QStringLiteral("1,000.00"));
        QCOMPARE(Cell(deck, 1, 2)->text, QStringLiteral("1,234,567.89"));
        QCOMPARE(Cell(deck, 13, 2)->text, QStringLiteral("-5.00"));
        for (const NativeCellEdit &cell : deck.cellEdits) {
            QCOMPARE(cell.fallbackColour, QStringLiteral("BDD7EE"));
            QCOMPARE(cell.page, 104);
            QCOMPARE(cell.table, 0);
        }
        NativeTemplateEdits light;
        FillNativeSummaryTable(set, 104, 6, light);
        // The colour depends on the third argument: 7 gives BDD7EE above, 6 gives 0070C0.
        QCOMPARE(light.cellEdits.first().fallbackColour, QStringLiteral("0070C0"));
    }

    void balanceSheetFallbacks()
    {
        FinancialStatementSet set;
        set.unit = QStringLiteral("元");
        set.openingLabel = QStringLiteral("年初余额");
        set.closingLabel = QStringLiteral("期末余额");
        // Several lines are left out or go by another name, so the table has to derive them. The
        // equity heading carries 0 and 0, with its amounts in the children only.
        set.items << Item(QStringLiteral("流动资产合计"), 100, 200) << Item(QStringLiteral("资产合计"), 300, 500)
                  << Item(QStringLiteral("预付款项"), 5, 0) << Item(QStringLiteral("固定资产净额"), 0, 70)
                  << Item(QStringLiteral("流动负债合计"), 100, 0)
                  << Item(QStringLiteral("所有者权益"), 0, 0,
                          {Item(QStringLiteral("实收资本"), 10, 10), Item(QStringLiteral("实收资本(或股本)"), 40, 50),
                           Item(QStringLiteral("资本公积"), 1, 2), Item(QStringLiteral("盈余公积"), 0, 0)});
        NativeTemplateEdits deck;
        FillNativeBalanceSheetTable(set, 105, 6, deck);
        QCOMPARE(Cell(deck, 0, 1)->text, QStringLiteral("年初余额"));
        QCOMPARE(Cell(deck, 0, 5)->text, QStringLiteral("期末余额"));
        // 非流动资产合计 is 资产合计 − 流动资产合计, column by column.
        QCOMPARE(Cell(deck, 8, 1)->text, QStringLiteral("200.00"));
        QCOMPARE(Cell(deck, 8, 2)->text, QStringLiteral("300.00"));
        QCOMPARE(Cell(deck, 4, 1)->text, QStringLiteral("5.00"));
        // 固定资产净额 fills the fixed assets row when no 固定资产 line is present.
        QCOMPARE(Cell(deck, 9, 2)->text, QStringLiteral("70.00"));
        // 负债总计 missing: current 100 and non-current 0 sum to 100.
        QCOMPARE(Cell(deck, 12, 4)->text, QStringLiteral("100.00"));
        QCOMPARE(Cell(deck, 8, 4)->text, QStringLiteral("0.00"));
        // Equity total from the items: 实收资本(或股本) replaces 实收资本.
        QCOMPARE(Cell(deck, 13, 4)->text, QStringLiteral("41.00"));
        QCOMPARE(Cell(deck, 13, 5)->text, QStringLiteral("52.00"));
        QCOMPARE(Cell(deck, 14, 5)->text, QStringLiteral("50.00"));
        // Four header cells, then 13 rows on one side and 17 on the other with two amounts each: 4
        // + 26 + 34 = 64.
        QCOMPARE(deck.cellEdits.size(), 4 + 13 * 2 + 17 * 2);
    }
};

// These tests compare plain data and paint nothing, so they run without an application object.
QTEST_APPLESS_MAIN(CoverTablesTest)
#include "cover_tables_test.moc"
