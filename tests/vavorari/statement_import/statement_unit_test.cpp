/*
 * Table-driven Qt tests for finding the money unit a financial statement states and bringing its
 * figures to 元 or 万元. The tables widen step by step: a single text, a title, the texts of one
 * statement, then a balance sheet and an income statement read together. Qt Test runs a slot once
 * per row of the slot with the same name plus _data, and QFETCH reads the row's columns back by
 * name. A unit is either named, which binds, or merely hinted at by words elsewhere, and the
 * Decide rows build on that difference.
 */
#include "vavorari/statement_import/statement_unit.h"

#include <QtTest>

class StatementUnitTest : public QObject
{
    Q_OBJECT
private slots:
    void UnitOfText_data();
    void UnitOfText();
    void TitleWithoutItsUnit_data();
    void TitleWithoutItsUnit();
    void Decide_data();
    void Decide();
    void TakePrintUnit_data();
    void TakePrintUnit();
};

void StatementUnitTest::UnitOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("named");
    QTest::newRow("单位：元") << "单位：元" << "元" << true;
    QTest::newRow("金额单位：人民币万元") << "金额单位：人民币万元" << "万元" << true;
    // Spaces inside the unit are dropped, so "千 元" reads as 千元.
    QTest::newRow("单位: 千元 with spaces") << "单位:  千 元" << "千元" << true;
    QTest::newRow("单位为千元") << "本表单位为千元" << "千元" << true;
    QTest::newRow("单位：RMB千元") << "单位：RMB千元" << "千元" << true;
    QTest::newRow("in brackets") << "（单位：千元）" << "千元" << true;
    QTest::newRow("heading in brackets") << "期末余额（千元）" << "千元" << true;
    QTest::newRow("金额(百元)") << "金额(百元)" << "百元" << true;
    QTest::newRow("heading ending in its unit") << "本期金额千元" << "千元" << true;
    QTest::newRow("a cell alone") << "人民币千元" << "千元" << true;
    // A longer unit has to win over the shorter one it contains: read as 万元, these figures would
    // come out a hundred times too small.
    QTest::newRow("百万元 is no 万元") << "单位：百万元" << "百万元" << true;
    QTest::newRow("千万元 is no 千元") << "单位：千万元" << "千万元" << true;
    QTest::newRow("亿元") << "单位：亿元" << "亿元" << true;
    QTest::newRow("full-width colon and brackets") << "（单位：万元）" << "万元" << true;
    QTest::newRow("a foreign currency") << "单位：美元" << "美元" << true;
    // The currency comes back under one spelling, so 港币 is reported as 港元.
    QTest::newRow("港币") << "单位：港币" << "港元" << true;
    QTest::newRow("the company line with its unit") << "编制单位：甲乙有限公司 单位：千元" << "千元" << true;
    // Only hints: the words stand elsewhere.
    QTest::newRow("编制单位 names a company") << "编制单位：万元堂有限公司" << "" << false;
    // The 万元 in the company's name is passed over, yet the note behind it still counts as a hint.
    QTest::newRow("a company, then a note") << "编制单位：万元堂有限公司（以千元列示）" << "千元" << false;
    QTest::newRow("an amount in yuan") << "1,234元" << "元" << false;
    QTest::newRow("a note") << "以千元列示" << "千元" << false;
    QTest::newRow("no unit") << "期末余额" << "" << false;
    // A line's own unit per share is none of the statement's.
    QTest::newRow("元/股") << "稀释每股收益（元/股）" << "" << false;
    QTest::newRow("元／股 full-width") << "（二）基本每股收益（元／股）" << "" << false;
    QTest::newRow("元/股 beside the unit line") << "单位：千元（每股收益：元/股）" << "千元" << true;
    QTest::newRow("empty") << "" << "" << false;
}

void StatementUnitTest::UnitOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(bool, named);
    // Starts as the opposite of the expected value, so a call that leaves the flag unset fails the
    // second check.
    bool isNamed = !named;
    QCOMPARE(StatementUnitOfText(text, &isNamed), unit);
    QCOMPARE(isNamed, named);
}

// A title's unit in brackets goes, what else its brackets say stays.
void StatementUnitTest::TitleWithoutItsUnit_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rest");
    QTest::newRow("单位：元") << "合并资产负债表（单位：元）" << "合并资产负债表";
    QTest::newRow("金额单位：人民币万元") << "母公司利润表(金额单位:人民币万元)" << "母公司利润表";
    QTest::newRow("the unit alone") << "利润表（千元）" << "利润表";
    QTest::newRow("a foreign currency") << "资产负债表（单位：美元）" << "资产负债表";
    // Only the bracket pair holding the unit goes; the （续） behind it stays attached to the title.
    QTest::newRow("before 续") << "资产负债表（单位：元）（续）" << "资产负债表（续）";
    QTest::newRow("the scope stays") << "资产负债表（母公司）" << "资产负债表（母公司）";
    QTest::newRow("the span stays") << "合并利润表（本月）" << "合并利润表（本月）";
    QTest::newRow("no unit") << "利润表" << "利润表";
}

void StatementUnitTest::TitleWithoutItsUnit()
{
    QFETCH(QString, title);
    QFETCH(QString, rest);
    QCOMPARE(WithoutStatementUnitRemark(title), rest);
}

void StatementUnitTest::Decide_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("unit");
    // Multiplies printed figures into the unit column, which is 元 or 万元 on success: with factor
    // 100, a printed 3 百万元 becomes 300 万元.
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList{"资产负债表"} << "元" << 1.0 << "";
    QTest::newRow("元") << QStringList{"单位：元"} << "元" << 1.0 << "";
    QTest::newRow("万元") << QStringList{"单位：万元"} << "万元" << 1.0 << "";
    QTest::newRow("千元") << QStringList{"单位：千元"} << "元" << 1000.0 << "";
    QTest::newRow("百元") << QStringList{"百元"} << "元" << 100.0 << "";
    QTest::newRow("百万元") << QStringList{"单位：百万元"} << "万元" << 100.0 << "";
    QTest::newRow("亿元") << QStringList{"单位：亿元"} << "万元" << 10000.0 << "";
    QTest::newRow("a named unit over a hint") << QStringList{"单位：千元", "编制单位：万元堂有限公司"} << "元"
                                             << 1000.0 << "";
    // 1元 differs from 万元 yet raises no conflict, since the unit of an amount is only a hint.
    QTest::newRow("the last hint") << QStringList{"1元", "合计万元"} << "万元" << 1.0 << "";
    QTest::newRow("one unit twice") << QStringList{"单位：千元", "期末余额（千元）"} << "元" << 1000.0 << "";
    // Two named units that differ make Decide fail, and the message lists them in the order they
    // were added.
    QTest::newRow("two units") << QStringList{"单位：千元", "期末余额（万元）"} << "" << 0.0
                               << "利润表的金额单位不一致（千元、万元），无法确定金额，请使用金额单位一致的报表。";
    // A unit line over two cells or text boxes names its unit.
    QTest::newRow("单位： | 千元 币种") << QStringList{"单位：", "千元 币种：人民币", "以万元列示"} << "元" << 1000.0 << "";
    // The empty text does not break the pairing of 金额单位： with 万元. That makes 万元 a named unit, so
    // the heading's 千元 conflicts with it; a mere hint would have given way.
    QTest::newRow("金额单位： | 万元") << QStringList{"金额单位：", "", "万元 币种：人民币", "期末余额（千元）"} << ""
                                   << 0.0 << "利润表的金额单位不一致（万元、千元），无法确定金额，请使用金额单位一致的报表。";
    QTest::newRow("编制单位： | a company") << QStringList{"编制单位：", "万元堂有限公司", "期末余额（千元）"} << "元"
                                        << 1000.0 << "";
    // Another text in between ends the pairing, so 千元 does not count as named and the heading's 万元
    // decides without a conflict.
    QTest::newRow("单位： | another text") << QStringList{"单位：", "2024年度", "千元 币种：人民币", "期末余额（万元）"}
                                       << "万元" << 1.0 << "";
    QTest::newRow("a company is no hint") << QStringList{"编制单位：万元堂有限公司", "期末余额"} << "元" << 1.0 << "";
    QTest::newRow("a foreign currency") << QStringList{"单位：欧元"} << "" << 0.0
                                        << "利润表的金额单位是欧元，只能分析以人民币计的报表，请使用人民币报表。";
}

void StatementUnitTest::Decide()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(QString, message);
    StatementUnitCollector units;
    for (const QString &text : texts)
        units.Add(text);
    QString kept;
    // No successful row expects 0.0, so a scale that Decide leaves unwritten fails the comparison
    // below.
    double scale = 0.0;
    QString error;
    // Decide must return true exactly on the rows without a message.
    QCOMPARE(units.Decide(QStringLiteral("利润表"), &kept, &scale, &error), message.isEmpty());
    QCOMPARE(error, message);
    // The unit and factor columns of failing rows are never compared.
    if (!message.isEmpty())
        return;
    QCOMPARE(kept, unit);
    QCOMPARE(scale, factor);
}

// A file names its unit once: the statement stating none takes the other's
// where it is yuan's.
void StatementUnitTest::TakePrintUnit_data()
{
    QTest::addColumn<QString>("balanceUnit");
    QTest::addColumn<QString>("incomeUnit");
    QTest::addColumn<QString>("balanceKept");  // the unit and the closing 1.5 as kept
    QTest::addColumn<double>("closing");
    QTest::addColumn<QString>("incomeKept");  // the unit and the current 2.5 as kept
    QTest::addColumn<double>("current");
    // The balance sheet states no unit and takes 千元, so 1.5 becomes 1.5 × 1000 = 1500 元. The
    // income statement's 2.5 stays, because its figures count as already converted to 元 when they
    // were read.
    QTest::newRow("the income statement's 千元") << "" << "千元" << "元" << 1500.0 << "元" << 2.5;
    // 亿元 is 10000 万元, so the income statement's 2.5 becomes 25000 and its unit changes from 元 to
    // 万元.
    QTest::newRow("the balance sheet's 亿元") << "亿元" << "" << "万元" << 1.5 << "万元" << 25000.0;
    // The factor is 1 here: 1.5 stays the same number while its unit changes from 元 to 万元.
    QTest::newRow("the income statement's 万元") << "" << "万元" << "万元" << 1.5 << "万元" << 2.5;
    QTest::newRow("each its own") << "元" << "千元" << "元" << 1.5 << "元" << 2.5;
    QTest::newRow("none") << "" << "" << "元" << 1.5 << "元" << 2.5;
    // 美元 is not passed on, so the balance sheet keeps both 元 and its 1.5.
    QTest::newRow("a foreign currency") << "" << "美元" << "元" << 1.5 << "元" << 2.5;
}

// This slot has the same name as the free function under test, so the call below needs its leading
// ::. Without it the name would resolve to this member, which takes no argument, and the call
// would not compile.
void StatementUnitTest::TakePrintUnit()
{
    QFETCH(QString, balanceUnit);
    QFETCH(QString, incomeUnit);
    QFETCH(QString, balanceKept);
    QFETCH(double, closing);
    QFETCH(QString, incomeKept);
    QFETCH(double, current);
    FinancialStatementSet set;
    // The statements as read before: each in its own unit, kept as 元 where none is stated.
    const auto kept = [](const QString &unit) {
        // Units of 10000 yuan or more are held as 万元, smaller ones as 元: 亿元 gives 万元, 千元 gives 元.
        return YuanPerStatementUnit(unit) >= 10000.0 ? QStringLiteral("万元") : QStringLiteral("元");
    };
    set.unit = kept(balanceUnit);
    // unit is what the figures are held in, statedUnit what the statement printed. An empty
    // statedUnit marks the side that may take the other's unit.
    set.statedUnit = balanceUnit;
    StatementItem cash;
    cash.name = QStringLiteral("货币资金");
    cash.closing = 1.5;
    set.items << cash;
    set.figures.unit = kept(incomeUnit);
    set.figures.statedUnit = incomeUnit;
    set.figures.lines[0].current = 2.5;
    ::TakePrintUnit(set);
    QCOMPARE(set.unit, balanceKept);
    QCOMPARE(set.items.first().closing, closing);
    QCOMPARE(set.figures.unit, incomeKept);
    QCOMPARE(set.figures.lines[0].current, current);
}

QTEST_GUILESS_MAIN(StatementUnitTest)
#include "statement_unit_test.moc"
