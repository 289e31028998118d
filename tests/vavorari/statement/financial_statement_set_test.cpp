/*
 * Checks how a FinancialStatementSet answers for a balance sheet held as ordered lines: looking up
 * an amount by name, listing the items of a section, copying, and scaling amounts. The helpers
 * build the same kind of sheet in three shapes, one with items nested under group rows and two
 * with all lines side by side. Most tests come in pairs, where a data function adds named rows and
 * its partner fetches them, asks the set and compares names or amounts. Expected lists are
 * compared in order, so a changed sequence fails as well as a missing item.
 */
#include "vavorari/statement/financial_statement_set.h"

#include <QtTest>

namespace {

// Sets name, amounts and children and leaves the other fields at their defaults, among them the
// reading, which one test below assigns itself.
StatementItem Item(const QString &name, double opening, double closing,
                   const QList<StatementItem> &children = {})
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    item.children = children;
    return item;
}

// Assets group, current total, a non-current group, liabilities, equity.
FinancialStatementSet TypicalSet()
{
    // Group rows carry 0 and the amounts sit in their children, so a lookup has to descend. The
    // totals add up in both columns: opening 10 + 20 = 30, + 40 = 70 = 5 + 65; closing 11 + 21 =
    // 32, + 41 = 73 = 6 + 67. The grand total is named 资产合计 and no 资产总计 exists, which the fallback
    // rows of Amount_data depend on.
    FinancialStatementSet set;
    set.items = {
        Item(QStringLiteral("流动资产"), 0, 0,
             {Item(QStringLiteral("货币资金"), 10, 11), Item(QStringLiteral("存货"), 20, 21)}),
        Item(QStringLiteral("流动资产合计"), 30, 32),
        Item(QStringLiteral("非流动资产"), 0, 0, {Item(QStringLiteral("固定资产"), 40, 41)}),
        Item(QStringLiteral("资产合计"), 70, 73),
        Item(QStringLiteral("流动负债"), 0, 0, {Item(QStringLiteral("短期借款"), 5, 6)}),
        Item(QStringLiteral("负债合计"), 5, 6),
        Item(QStringLiteral("所有者权益"), 0, 0, {Item(QStringLiteral("实收资本"), 65, 67)}),
    };
    return set;
}

// The import's form: lines beside their headings and totals, no children.
FinancialStatementSet FlatSet()
{
    // Headings, items and totals all get opening 1 and closing 2. Nothing adds up and no heading
    // is blank, so the amounts cannot tell a heading or total from an item; names and order have
    // to.
    FinancialStatementSet set;
    for (const char *name : {"流动资产", "货币资金", "存货", "流动资产合计", "非流动资产", "固定资产",
                             "非流动资产合计", "资产总计", "流动负债", "短期借款", "流动负债合计", "负债合计",
                             "所有者权益(或股东权益)", "实收资本(或股本)", "未分配利润",
                             "所有者权益(或股东权益)合计", "负债和所有者权益(或股东权益)总计"})
        set.items.append(Item(QString::fromUtf8(name), 1, 2));
    return set;
}

// A small enterprise's flat sheet: 存货 with its 其中 lines, 固定资产 as
// 原价 − 累计折旧 = 账面价值; every section adds up.
FinancialStatementSet SmallEnterpriseSet()
{
    FinancialStatementSet set;
    // The sums that make some lines parts of others: 8 + 12 = 20 for 存货, 100 − 30 = 70 for
    // 固定资产账面价值, 70 + 5 = 75, 30 + 75 = 105 = 5 + 100. Changing one figure means changing the
    // totals above it too.
    const QList<QPair<const char *, double>> lines = {
        {"流动资产", 0},         {"货币资金", 10},     {"存货", 20},           {"其中：原材料", 8},
        {"库存商品", 12},        {"流动资产合计", 30}, {"非流动资产", 0},      {"固定资产原价", 100},
        {"减：累计折旧", 30},    {"固定资产账面价值", 70}, {"无形资产", 5},    {"非流动资产合计", 75},
        {"资产总计", 105},       {"流动负债", 0},      {"短期借款", 5},        {"流动负债合计", 5},
        {"负债合计", 5},         {"所有者权益", 0},    {"实收资本", 100},      {"所有者权益合计", 100},
        {"负债和所有者权益总计", 105},
    };
    // Both columns get the same figure, so a reading that fits one column fits the other.
    for (const auto &line : lines)
        set.items.append(Item(QString::fromUtf8(line.first), line.second, line.second));
    return set;
}

// Takes the names of the top level without descending into children, keeping order and duplicates;
// the append test relies on the duplicates.
QStringList Names(const QList<StatementItem> &items)
{
    QStringList names;
    for (const StatementItem &item : items)
        names << item.name;
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the slot of the same name without the suffix. Rename both together, or the test loses its
// rows.
class FinancialStatementSetTest : public QObject
{
    Q_OBJECT
private slots:
    void Amount_data();
    void Amount();
    void AmountOfANamePrintedWithBrackets_data();
    void AmountOfANamePrintedWithBrackets();
    void TotalFallbackTakesFirstStemMatch();
    void SectionItems_data();
    void SectionItems();
    void SectionItemsWithoutMarkers_data();
    void SectionItemsWithoutMarkers();
    void SectionItemsOfFlatSet_data();
    void SectionItemsOfFlatSet();
    void SectionItemsWithoutGroupRows_data();
    void SectionItemsWithoutGroupRows();
    void SectionItemsAppends();
    void SectionItemsLeaveOutParts_data();
    void SectionItemsLeaveOutParts();
    void SectionItemsTakeTheImportsReading_data();
    void SectionItemsTakeTheImportsReading();
    void CopyIsDeep();
    void ScaleToYuan();
};

void FinancialStatementSetTest::Amount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opening");
    QTest::addColumn<double>("expected");
    QTest::newRow("top level closing") << QStringLiteral("流动资产合计") << false << 32.0;
    QTest::newRow("top level opening") << QStringLiteral("流动资产合计") << true << 30.0;
    // 资产总计 is not in the set, so its stem 资产 is matched against the start of the names. 流动资产 holds
    // the stem but does not start with it; 资产合计 does, giving 73.
    QTest::newRow("总计 falls back to 合计") << QStringLiteral("资产总计") << false << 73.0;
    QTest::newRow("child item") << QStringLiteral("货币资金") << true << 10.0;
    QTest::newRow("child of a later group") << QStringLiteral("实收资本") << false << 67.0;
    // An unknown name gives 0, so a caller cannot tell a missing line from one whose amount is
    // zero.
    QTest::newRow("unknown name") << QStringLiteral("应付账款") << false << 0.0;
    QTest::newRow("unknown name opening") << QStringLiteral("应付账款") << true << 0.0;
    // The same fallback in the opening column: stem 负债 passes over 流动负债 and finds 负债合计, 5.
    QTest::newRow("case of 负债总计") << QStringLiteral("负债总计") << true << 5.0;
}

void FinancialStatementSetTest::Amount()
{
    QFETCH(QString, name);
    QFETCH(bool, opening);
    QFETCH(double, expected);
    // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero: the
    // 0.0 rows need an exact zero.
    QCOMPARE(TypicalSet().Amount(name, opening), expected);
}

void FinancialStatementSetTest::AmountOfANamePrintedWithBrackets_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("expected");
    QTest::newRow("a unit after the name") << QStringLiteral("货币资金(万元)") << QStringLiteral("货币资金") << 12406.15;
    QTest::newRow("a remark after the name") << QStringLiteral("实收资本(或股本)") << QStringLiteral("实收资本") << 12406.15;
    // Ignoring the bracket must not loosen the match to any bracketed line: asking for 存货 finds
    // nothing and gives 0.
    QTest::newRow("another line") << QStringLiteral("货币资金(万元)") << QStringLiteral("存货") << 0.0;
}

// Data sites suffix every name with its unit, the forms bracket remarks: the
// texts ask for the form's line by its own name.
void FinancialStatementSetTest::AmountOfANamePrintedWithBrackets()
{
    QFETCH(QString, printed);
    QFETCH(QString, name);
    QFETCH(double, expected);
    FinancialStatementSet set;
    // Opening and closing differ, so an answer from the wrong column would show.
    set.items = {Item(QStringLiteral("流动资产"), 0, 0), Item(printed, 11537.72, 12406.15)};
    QCOMPARE(set.Amount(name, false), expected);
}

void FinancialStatementSetTest::TotalFallbackTakesFirstStemMatch()
{
    // Only 资产合计 exists, but an earlier item also starts with 资产.
    FinancialStatementSet set;
    set.items = {Item(QStringLiteral("资产减值准备"), 1, 2), Item(QStringLiteral("资产合计"), 3, 4)};
    // The first name in list order with the stem wins, even though a real total follows: 2 from
    // 资产减值准备, not 4 from 资产合计.
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 2.0);
    set.items.append(Item(QStringLiteral("资产总计"), 8, 9));
    // An exact name beats the stem match wherever it stands; here it is the last line.
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), false), 9.0);
    // A bare 合计 has an empty stem, which every name starts with …
    set.items = {Item(QStringLiteral("其他"), 1, 7), Item(QStringLiteral("资产合计"), 3, 4)};
    QCOMPARE(set.Amount(QStringLiteral("合计"), false), 7.0);
    // … unless an item is named exactly so.
    set.items.append(Item(QStringLiteral("合计"), 5, 6));
    QCOMPARE(set.Amount(QStringLiteral("合计"), false), 6.0);
}

void FinancialStatementSetTest::SectionItems_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("assets") << 0
        << QStringList{QStringLiteral("货币资金"), QStringLiteral("存货"), QStringLiteral("固定资产")};
    QTest::newRow("liabilities") << 1 << QStringList{QStringLiteral("短期借款")};
    QTest::newRow("equity") << 2 << QStringList{QStringLiteral("实收资本")};
    // This sheet has no 非流动资产合计, so the section must end without its own total.
    QTest::newRow("non-current assets") << 3 << QStringList{QStringLiteral("固定资产")};
    QTest::newRow("current assets") << 4
        << QStringList{QStringLiteral("货币资金"), QStringLiteral("存货")};
    // Numbers outside 0 to 4 are not rejected but answer as section 2 does.
    QTest::newRow("other number is equity") << 9 << QStringList{QStringLiteral("实收资本")};
    QTest::newRow("negative number is equity") << -1 << QStringList{QStringLiteral("实收资本")};
}

void FinancialStatementSetTest::SectionItems()
{
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    QList<StatementItem> out;
    TypicalSet().SectionItems(out, section);
    QCOMPARE(Names(out), expected);
}

void FinancialStatementSetTest::SectionItemsWithoutMarkers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    // No total, no 所有者 line: liabilities run to the end.
    QTest::newRow("current assets without total") << 4
        << QStringList{QStringLiteral("货币资金"), QStringLiteral("短期借款")};
    // 流动资产合计 is what parts the two kinds of assets. Without it the current assets take in both
    // groups, 负债 included, and nothing is left for the non-current ones.
    QTest::newRow("non-current without total") << 3 << QStringList{};
    QTest::newRow("liabilities to the end") << 1 << QStringList{QStringLiteral("短期借款")};
    QTest::newRow("equity empty") << 2 << QStringList{};
    // The assets as a whole still stop at the 负债 group, although no total closes them.
    QTest::newRow("assets") << 0 << QStringList{QStringLiteral("货币资金")};
}

void FinancialStatementSetTest::SectionItemsWithoutMarkers()
{
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    FinancialStatementSet set;
    set.items = {Item(QStringLiteral("资产"), 0, 0, {Item(QStringLiteral("货币资金"), 1, 1)}),
                 Item(QStringLiteral("负债"), 0, 0, {Item(QStringLiteral("短期借款"), 2, 2)})};
    QList<StatementItem> out;
    set.SectionItems(out, section);
    QCOMPARE(Names(out), expected);

    QList<StatementItem> none;
    // An empty set must leave the output list empty for each of these section numbers.
    FinancialStatementSet().SectionItems(none, section);
    QVERIFY(none.isEmpty());
}

void FinancialStatementSetTest::SectionItemsOfFlatSet_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("assets") << 0
        << QStringList{QStringLiteral("货币资金"), QStringLiteral("存货"), QStringLiteral("固定资产")};
    QTest::newRow("liabilities") << 1 << QStringList{QStringLiteral("短期借款")};
    // Items keep their printed names, bracket remarks included.
    QTest::newRow("equity") << 2
        << QStringList{QStringLiteral("实收资本(或股本)"), QStringLiteral("未分配利润")};
    QTest::newRow("non-current assets") << 3 << QStringList{QStringLiteral("固定资产")};
    QTest::newRow("current assets") << 4
        << QStringList{QStringLiteral("货币资金"), QStringLiteral("存货")};
}

void FinancialStatementSetTest::SectionItemsOfFlatSet()
{
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    QList<StatementItem> out;
    FlatSet().SectionItems(out, section);
    QCOMPARE(Names(out), expected);
    // The amounts must travel with the names. qAsConst keeps the range loop from detaching the
    // list.
    for (const StatementItem &item : qAsConst(out))
        QCOMPARE(item.closing, 2.0);
}

void FinancialStatementSetTest::SectionItemsWithoutGroupRows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    const QStringList form = {"货币资金", "存货", "流动资产合计", "固定资产", "非流动资产合计", "资产总计",
                              "短期借款", "合同负债", "流动负债合计", "长期借款", "非流动负债合计", "负债合计",
                              "实收资本(或股本)", "未分配利润", "所有者权益(或股东权益)合计",
                              "负债和所有者权益(或股东权益)总计"};
    // Same order of lines as the form above, but with other wording for the grand totals, the
    // liabilities' and equity totals and the capital line.
    const QStringList listed = {"货币资金", "存货", "流动资产合计", "固定资产", "非流动资产合计", "资产合计",
                                "短期借款", "合同负债", "流动负债合计", "长期借款", "非流动负债合计", "负债总额",
                                "股本", "未分配利润", "股东权益合计", "负债及股东权益总计"};
    for (const auto &names : QList<QPair<const char *, QStringList>>{{"form's names", form}, {"a listing's names", listed}}) {
        // Index 12 is the first equity line, 实收资本(或股本) in one list and 股本 in the other. Adding or
        // removing a line before it shifts this index.
        const QString capital = names.second.at(12);
        QTest::addRow("%s: assets", names.first) << names.second << 0
            << QStringList{QStringLiteral("货币资金"), QStringLiteral("存货"), QStringLiteral("固定资产")};
        QTest::addRow("%s: liabilities", names.first) << names.second << 1
            << QStringList{QStringLiteral("短期借款"), QStringLiteral("合同负债"), QStringLiteral("长期借款")};
        QTest::addRow("%s: equity", names.first) << names.second << 2
            << QStringList{capital, QStringLiteral("未分配利润")};
        QTest::addRow("%s: non-current assets", names.first) << names.second << 3
            << QStringList{QStringLiteral("固定资产")};
    }
}

// A data site's sheet prints no group row: the assets' grand total ends the
// assets and the liabilities' total the liabilities, as on the forms; the
// first name holding 负债 (合同负债) begins neither.
void FinancialStatementSetTest::SectionItemsWithoutGroupRows()
{
    QFETCH(QStringList, lines);
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    FinancialStatementSet set;
    for (const QString &line : lines)
        set.items.append(Item(line, 1, 2));
    QList<StatementItem> out;
    set.SectionItems(out, section);
    QCOMPARE(Names(out), expected);
}

void FinancialStatementSetTest::SectionItemsLeaveOutParts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("expected");
    // The items left must sum to the section's total: 10 + 20 + 70 + 5 = 105. Counting 原价 100 and
    // 累计折旧 30 as well would count the fixed assets more than once.
    QTest::newRow("assets") << 0 << QStringList{"货币资金", "存货", "固定资产账面价值", "无形资产"};
    QTest::newRow("non-current assets") << 3 << QStringList{"固定资产账面价值", "无形资产"};
    // 库存商品 is left out although its own name has no 其中; it continues the breakdown begun one line
    // earlier, 8 + 12 = 20.
    QTest::newRow("current assets") << 4 << QStringList{"货币资金", "存货"};
}

// Parts of a line are no items: a share of the section counts each amount once.
void FinancialStatementSetTest::SectionItemsLeaveOutParts()
{
    QFETCH(int, section);
    QFETCH(QStringList, expected);
    QList<StatementItem> out;
    SmallEnterpriseSet().SectionItems(out, section);
    QCOMPARE(Names(out), expected);
}

void FinancialStatementSetTest::SectionItemsTakeTheImportsReading_data()
{
    QTest::addColumn<QStringList>("parts");  // the lines the reading took as parts
    QTest::addColumn<bool>("everyLineRead");
    QTest::addColumn<QStringList>("expected");
    // A reading the lines' names alone would not make: 存货's 其中 lines as
    // items of their own, 存货 itself a part.
    QTest::newRow("the import's reading") << QStringList{"存货"} << true
                                          << QStringList{"货币资金", "其中：原材料", "库存商品"};
    // The marks on the other lines are the same as in the row above, yet they are disregarded and
    // 存货 is an item again.
    QTest::newRow("a set made otherwise") << QStringList{"存货"} << false << QStringList{"货币资金", "存货"};
}

// The item lists are those of the reading the import's check took; a set
// the import did not make (a line not read) is read as the check reads it.
void FinancialStatementSetTest::SectionItemsTakeTheImportsReading()
{
    QFETCH(QStringList, parts);
    QFETCH(bool, everyLineRead);
    QFETCH(QStringList, expected);
    FinancialStatementSet set = SmallEnterpriseSet();
    // Every line gets a reading, headings and totals too, because a single unread one changes how
    // the whole set is taken.
    for (StatementItem &item : set.items)
        item.reading = parts.contains(item.name) ? StatementItem::Reading::Part : StatementItem::Reading::Item;
    // The unread line is the sheet's last, far outside the current assets asked for below, which
    // shows that the condition covers the whole set and not just the section.
    if (!everyLineRead)
        set.items.last().reading = StatementItem::Reading::Unread;
    QList<StatementItem> out;
    set.SectionItems(out, 4);
    QCOMPARE(Names(out), expected);
}

void FinancialStatementSetTest::SectionItemsAppends()
{
    QList<StatementItem> out{Item(QStringLiteral("已有"), 0, 0)};
    const FinancialStatementSet set = TypicalSet();
    set.SectionItems(out, 1);
    set.SectionItems(out, 1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(Names(out), (QStringList{QStringLiteral("已有"), QStringLiteral("短期借款"),
                                      QStringLiteral("短期借款")}));
}

void FinancialStatementSetTest::CopyIsDeep()
{
    const FinancialStatementSet source = TypicalSet();
    FinancialStatementSet copy = source;
    // Writes through two levels of lists, so sharing at either level would show up as a changed
    // source, whose closing must stay 11.
    copy.items[0].children[0].closing = 999;
    QCOMPARE(source.items.at(0).children.at(0).closing, 11.0);
    QCOMPARE(copy.Amount(QStringLiteral("货币资金"), false), 999.0);

    QList<StatementItem> section;
    source.SectionItems(section, 0);
    // Items handed out by SectionItems are independent too: the first is 货币资金, and overwriting it
    // must not reach the set.
    section[0].closing = -1;
    QCOMPARE(source.Amount(QStringLiteral("货币资金"), false), 11.0);
}

void FinancialStatementSetTest::ScaleToYuan()
{
    QList<StatementItem> items{Item(QStringLiteral("父"), 1.5, 2, {Item(QStringLiteral("子"), 0.25, 0)})};
    // Works in place and descends into children, multiplying both columns by 10000: 1.5 becomes
    // 15000 and the child's 0.25 becomes 2500.
    ScaleStatementItemsToYuan(items);
    QCOMPARE(items.at(0).opening, 15000.0);
    QCOMPARE(items.at(0).closing, 20000.0);
    QCOMPARE(items.at(0).children.at(0).opening, 2500.0);
    QCOMPARE(items.at(0).children.at(0).closing, 0.0);
    // Nothing records that a list was already scaled. A second call multiplies again, 15000 to
    // 150000000, so callers must scale a list once.
    ScaleStatementItemsToYuan(items);
    QCOMPARE(items.at(0).opening, 150000000.0);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FinancialStatementSetTest)
#include "financial_statement_set_test.moc"
