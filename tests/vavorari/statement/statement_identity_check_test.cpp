#include "vavorari/statement/statement_identity_check.h"

#include <QtTest>

#include "statement_lines.h"

using namespace statement_lines;

Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Keys)

class StatementIdentityCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void BalanceSheets_data();
    void BalanceSheets();
    void IncomeStatements_data();
    void IncomeStatements();
    void OneColumnHeld();
    void Texts();
    void Forms_data();
    void Forms();
    void LinesTheFormDoesNotKnow();
    void BreaksNameTheirDifference();
};

void StatementIdentityCheckTest::BalanceSheets_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("broken");  // line@column, per column in the form's order
    QTest::newRow("2019 form") << Balance2019() << QStringList();
    QTest::newRow("small-enterprise form") << BalanceSmallEnterprise() << QStringList();
    QTest::newRow("consolidated equity") << BalanceConsolidated(20) << QStringList();
    QTest::newRow("an item read as 0")
        << Changed(Balance2019(), "货币资金", 0, 0) << QStringList{"流动资产合计@期末余额"};
    QTest::newRow("total assets read as 0")
        << Changed(Balance2019(), "资产总计", 0, 0) << QStringList{"资产总计@期末余额", "资产总计@期末余额"};
    QTest::newRow("opening claims short")
        << Changed(Balance2019(), "负债合计", 1, 170)
        << QStringList{"负债合计@期初余额", "负债和所有者权益（或股东权益）总计@期初余额"};
    QTest::newRow("a 其中 line counted as an item")
        << Changed(Balance2019(), "非流动负债合计", 0, 85) << QStringList{"非流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("库存股 added")
        << Changed(Balance2019(), "所有者权益（或股东权益）合计", 0, 230)
        << QStringList{"所有者权益（或股东权益）合计@期末余额", "负债和所有者权益（或股东权益）总计@期末余额"};
    QTest::newRow("net value from 原价 and 累计折旧 only")
        << Changed(BalanceSmallEnterprise(), "非流动资产合计", 0, 175)
        << QStringList{"非流动资产合计@期末余额", "资产总计@期末余额"};
    QTest::newRow("minority interest missing from the group")
        << BalanceConsolidated(25) << QStringList{"所有者权益（或股东权益）合计@期末余额", "所有者权益（或股东权益）合计@期初余额"};
    // Whole yuan: each shown amount may be off by half a yuan.
    QTest::newRow("whole yuan rounded") << Changed(Balance2019(), "货币资金", 0, 101) << QStringList();
    QTest::newRow("a cent off in cents")
        << Changed(Balance2019(), "货币资金", 0, 100.04) << QStringList{"流动资产合计@期末余额"};
    // Two whole-yuan items and their total: a yuan off is rounding, two are not.
    QTest::newRow("whole yuan two off") << Changed(Balance2019(), "货币资金", 0, 102) << QStringList{"流动资产合计@期末余额"};
    // Three whole-yuan items: two yuan off is rounding, where two items' are not.
    QTest::newRow("three whole-yuan items two off")
        << Changed(Inserted(Balance2019(), "无形资产", L("商誉", 0, 0)), "非流动资产合计", 0, 232)
        << QStringList{"资产总计@期末余额"};
    QTest::newRow("2001 form") << Balance2001() << QStringList();
    QTest::newRow("2001 form: net capital off")
        << Changed(Balance2001(), "实收资本（或股本）净额", 0, 190)
        << QStringList{"实收资本（或股本）净额@期末余额", "所有者权益（或股东权益）合计@期末余额"};
    QTest::newRow("2001 form: depreciation off")
        << Changed(Balance2001(), "减：累计折旧", 0, 150) << QStringList{"固定资产净值@期末余额"};
    QTest::newRow("2001 form: 长期投资 left out of 资产总计")
        << Changed(Balance2001(), "资产总计", 1, 390)
        << QStringList{"资产总计@期初余额", "资产总计@期初余额"};
    QTest::newRow("small-enterprise form: depreciation off")
        << Changed(BalanceSmallEnterprise(), "减：累计折旧", 0, 80) << QStringList{"固定资产账面价值@期末余额"};
    QTest::newRow("租赁负债 after 应付债券's 其中 lines") << BalanceBonds() << QStringList();
    QTest::newRow("non-current liabilities without 租赁负债")
        << Changed(BalanceBonds(), "非流动负债合计", 0, 70)
        << QStringList{"非流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("fixed assets' chain") << BalanceFixedAssetChain() << QStringList();
    QTest::newRow("fixed assets' chain: net value off")
        << Changed(BalanceFixedAssetChain(), "固定资产净值", 0, 220)
        << QStringList{"固定资产净值@期末余额", "固定资产净额@期末余额"};
    Lines withoutNonCurrent = Balance2019();
    withoutNonCurrent.removeAt(7);  // 非流动资产合计: 资产总计 is made of its items
    QTest::newRow("without 非流动资产合计") << withoutNonCurrent << QStringList();
    QTest::newRow("without 非流动资产合计: an item off")
        << Changed(withoutNonCurrent, "固定资产", 0, 190) << QStringList{"资产总计@期末余额"};
    // A print wraps a name onto the next line of its cell.
    Lines wrapped = Renamed(Balance2019(), "负债和所有者权益（或股东权益）总计", "负债和所有者权益（或股东");
    wrapped.append(L("权益）总计", 0, 0));
    wrapped.last().blank = {{true, true}};
    QTest::newRow("a name wrapped onto the next line") << wrapped << QStringList();
    QTest::newRow("a name wrapped onto the next line, its total off")
        << Changed(wrapped, "负债和所有者权益（或股东", 0, 390)
        << QStringList{"负债和所有者权益（或股东@期末余额", "资产总计@期末余额"};
    Lines payables = Inserted(Renamed(Balance2019(), "应付账款", "应付"), "应付", L("账款", 0, 0));
    payables[12].blank = {{true, true}};
    QTest::newRow("a short name wrapped") << payables << QStringList();
    QTest::newRow("a short name wrapped, its section off")
        << Changed(payables, "流动负债合计", 0, 110) << QStringList{"流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("first year: the opening column empty") << Blank(Balance2019(), 1) << QStringList();
    QTest::newRow("a blank item in a section that does not add up")
        << Blank(Balance2019(), 0, {QStringLiteral("应收账款")}) << QStringList{"流动资产合计@期末余额"};
    // 存货 over 其中：原材料 and a line of the same run the form does not
    // know: each column by the reading that keeps it.
    Lines stock = Inserted(Inserted(Inserted(Balance2019(), "应收账款", L("存货", 50, 40)), "存货", L("其中：原材料", 20, 15)),
                           "其中：原材料", L("库存商品", 30, 25));
    // One reading for both columns: the closing column that takes 库存商品
    // in breaks the section the opening keeps only without it.
    QTest::newRow("a 其中 run only the opening column keeps")
        << Changed(Changed(stock, "流动资产合计", 0, 230), "流动资产合计", 1, 160)
        << QStringList{"流动资产合计@期末余额", "资产总计@期末余额", "资产总计@期初余额"};
}

void StatementIdentityCheckTest::BalanceSheets()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, broken);
    QCOMPARE(Broken(StatementIdentityCheck().BalanceSheet(lines)), broken);
}

void StatementIdentityCheckTest::IncomeStatements_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("broken");
    const Keys net{{QStringLiteral("净利润"), {{191.25, 202.5}}}};
    QTest::newRow("2019 form") << Income2019() << net << QStringList();
    QTest::newRow("2018 form") << Income2018() << net << QStringList();
    QTest::newRow("small-enterprise form") << IncomeSmallEnterprise() << Keys() << QStringList();
    QTest::newRow("listed group's form") << IncomeConsolidated() << net << QStringList();
    QTest::newRow("without 加 减 其中") << IncomeWithoutWords() << net << QStringList();
    QTest::newRow("net profit not total less tax")
        << Changed(Income2019(), "四、净利润（净亏损以“－”号填列）", 0, 200) << Keys()
        << QStringList{"四、净利润（净亏损以“－”号填列）@本期金额", "四、净利润（净亏损以“－”号填列）@本期金额"};
    QTest::newRow("the group's net profit read from its parent's line")
        << IncomeConsolidated() << Keys{{QStringLiteral("净利润"), {{171.25, 182.5}}}}
        << QStringList{"五、净利润@本期金额", "五、净利润@上期金额"};
    QTest::newRow("parts of the group's net profit that do not add up")
        << Changed(IncomeConsolidated(), "2.少数股东损益", 1, 10) << Keys() << QStringList{"五、净利润@上期金额"};
    QTest::newRow("line numbers read as the comparison")
        << LineNumbers(Income2019(), 1) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@上期金额", "三、利润总额（亏损总额以“－”号填列）@上期金额",
                       "四、净利润（净亏损以“－”号填列）@上期金额", "四、净利润（净亏损以“－”号填列）@上期金额"};
    // A print's glyph pieces leave quotes and signs in the names.
    Lines garbled = Changed(Income2019(), "二、营业利润（亏损以“－”号填列）", 0, 260);
    garbled[15].name = QStringLiteral("“”二－、营业利润（亏损以号填列）");
    QTest::newRow("quotes and signs strewn in a printed name")
        << garbled << Keys()
        << QStringList{"“”二－、营业利润（亏损以号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    // A print cuts a name at its cell's edge, inside its remark.
    Lines cut = Changed(Income2019(), "三、利润总额（亏损总额以“－”号填列）", 0, 300);
    for (StatementLine &line : cut) {
        if (line.name.startsWith(QStringLiteral("三、")))
            line.name = QStringLiteral("三、利润总额（亏损总额以“－”号填");
    }
    QTest::newRow("a printed name cut inside its remark")
        << cut << Keys() << QStringList{"三、利润总额（亏损总额以“－”号填@本期金额", "四、净利润（净亏损以“－”号填列）@本期金额"};
    QTest::newRow("operating profit of a 2019 form with the loss subtracted twice")
        << Changed(Income2019(), "二、营业利润（亏损以“－”号填列）", 0, 260) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("2001 form") << Income2001() << Keys() << QStringList();
    QTest::newRow("2001 form: operating profit with the investment income")
        << Changed(Income2001(), "三、营业利润（亏损以“－”号填列）", 0, 285) << Keys()
        << QStringList{"三、营业利润（亏损以“－”号填列）@本期金额", "四、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("a group's total revenue") << IncomeGroupTotal() << Keys() << QStringList();
    QTest::newRow("a group's total revenue off its parts")
        << Changed(IncomeGroupTotal(), "一、营业总收入", 0, 1060) << Keys()
        << QStringList{"一、营业总收入@本期金额", "三、营业利润（亏损以“－”号填列）@本期金额"};
    QTest::newRow("a group's parts of the net profit left blank")
        << Blank(IncomeGroupTotal(), 0,
                 {QStringLiteral("1.持续经营净利润（净亏损以“－”号填列）"), QStringLiteral("2.终止经营净利润（净亏损以“－”号填列）")})
        << Keys() << QStringList();
    QTest::newRow("2019 form in full") << Income2019Full() << Keys() << QStringList();
    QTest::newRow("2019 form: operating profit without 公允价值变动收益")
        << Changed(Income2019Full(), "二、营业利润（亏损以“－”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("small-enterprise form: operating profit without 财务费用")
        << Changed(IncomeSmallEnterprise(), "二、营业利润（亏损以“-”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“-”号填列）@本期金额", "三、利润总额（亏损总额以“-”号填列）@本期金额"};
    // 研发费用 printed within 管理费用: the part it says it is.
    const Lines research = Changed(Changed(Renamed(Income2019(), "研发费用", "其中：研发费用"), "管理费用", 0, 110), "管理费用", 1, 90);
    QTest::newRow("其中：研发费用 within 管理费用") << research << Keys() << QStringList();
    QTest::newRow("其中：研发费用 within 管理费用, neither reading")
        << Changed(research, "二、营业利润（亏损以“－”号填列）", 0, 240)
        << Keys() << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    // A statement prints a line one way: within 管理费用 in one column and
    // beside it in the other is no reading.
    QTest::newRow("其中：研发费用 within 管理费用 in one column only")
        << Changed(research, "管理费用", 1, 70) << Keys() << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额"};
    // A print cuts a name at its cell's edge.
    const Lines cutShort = Renamed(Income2019Full(), "公允价值变动收益（损失以“－”号填列）", "公允价值变动收");
    QTest::newRow("a name cut at its cell's edge") << cutShort << Keys() << QStringList();
    QTest::newRow("a name cut at its cell's edge, its total off")
        << Changed(cutShort, "二、营业利润（亏损以“－”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("其中 without its colon")
        << Renamed(Income2019(), "其中：利息费用", "其中利息费用") << Keys() << QStringList();
    QTest::newRow("without 加 减 其中, tax named 所得税")
        << Renamed(IncomeWithoutWords(), "所得税费用", "所得税") << net << QStringList();
}

void StatementIdentityCheckTest::IncomeStatements()
{
    QFETCH(Lines, lines);
    QFETCH(Keys, keys);
    QFETCH(QStringList, broken);
    QCOMPARE(Broken(StatementIdentityCheck().IncomeStatement(lines, keys)), broken);
}

// The company-closure page reads the closing column alone.
void StatementIdentityCheckTest::OneColumnHeld()
{
    Lines lines = Changed(Balance2019(), "资产总计", 1, 0);
    for (StatementLine &line : lines)
        line.held[1] = false;
    QVERIFY(StatementIdentityCheck({QStringLiteral("期末余额")}).BalanceSheet(lines).isEmpty());
    lines = Changed(lines, "货币资金", 0, 10);
    QCOMPARE(Broken(StatementIdentityCheck({QStringLiteral("期末余额")}).BalanceSheet(lines)),
             QStringList{"流动资产合计@期末余额"});
}

void StatementIdentityCheckTest::Texts()
{
    const QList<StatementIdentityBreak> breaks =
        StatementIdentityCheck().BalanceSheet(Changed(Balance2019(), "资产总计", 0, 9700000));
    QCOMPARE(breaks.size(), 2);
    QCOMPARE(breaks.first().Text(),
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“流动资产合计”与“非流动资产合计”之和为 380.00，"
                            "相差 9,699,620.00"));
    QCOMPARE(breaks.at(1).Text(),
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益（或股东权益）总计”为 380.00，"
                            "相差 9,699,620.00"));
    const QList<StatementIdentityBreak> net = StatementIdentityCheck({QStringLiteral("本年累计金额")})
                                                  .IncomeStatement(Changed(Income2018(), "四、净利润", 0, 356.2480));
    QCOMPARE(net.size(), 1);
    QCOMPARE(net.first().Text(),
             QStringLiteral("利润表“四、净利润”（本年累计金额）为 356.248，而“三、利润总额”与其下各项目按报表加减所得为 191.25，"
                            "相差 164.998"));
    QCOMPARE(StatementIdentityCheck::Summary(breaks), breaks.at(0).Text() + QStringLiteral("；") + breaks.at(1).Text());
}

void StatementIdentityCheckTest::Forms_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("impairmentSign");
    // Lines common to the 2019 forms go by one only the executed form has.
    QTest::newRow("2019 balance sheet") << Inserted(Balance2019(), "固定资产", L("使用权资产", 0, 0)) << false
                                        << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("2019 balance sheet without the new standards")
        << Inserted(Balance2019(), "非流动资产：", L("可供出售金融资产", 0, 0)) << false
        << "一般企业财务报表（2019年修订，未执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("small-enterprise balance sheet")
        << BalanceSmallEnterprise() << false << "小企业会计准则财务报表（会小企01表、会小企02表）" << 1;
    QTest::newRow("2001 balance sheet") << Balance2001() << false << "企业会计制度财务报表（2001年）" << 1;
    QTest::newRow("group balance sheet")
        << Inserted(BalanceConsolidated(20), "固定资产", L("使用权资产", 0, 0)) << false << "合并财务报表（2019年修订）" << 1;
    QTest::newRow("2019 income statement")
        << Income2019() << true << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("2018 income statement") << Income2018() << true << "一般企业财务报表（2018年修订）" << -1;
    QTest::newRow("2018 income statement without 加 or 减")
        << Renamed(Renamed(Renamed(Renamed(Renamed(Income2018(), "减：营业成本", "营业成本"), "加：其他收益", "其他收益"),
                                   "加：营业外收入", "营业外收入"),
                           "减：营业外支出", "营业外支出"),
                   "减：所得税费用", "所得税费用")
        << true << "一般企业财务报表（2018年修订）" << -1;
    QTest::newRow("2019 export without words") << IncomeWithoutWords() << true
                                               << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    // A 2019 form whose export lists the loss among what 减 subtracts,
    // printed positive: the form's convention still (the line's sign turns
    // its figure to it).
    QTest::newRow("2019 form, the loss under 减")
        << Changed(Changed(Renamed(Income2019(), "信用减值损失（损失以“－”号填列）", "减：信用减值损失"), "减：信用减值损失", 0, 5),
                   "减：信用减值损失", 1, 3)
        << true << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("group income statement") << IncomeGroupTotal() << true << "合并财务报表（2019年修订）" << 1;
    QTest::newRow("2001 income statement") << Income2001() << true << "企业会计制度财务报表（2001年）" << 1;
    QTest::newRow("small-enterprise income statement")
        << IncomeSmallEnterprise() << true << "小企业会计准则财务报表（会小企01表、会小企02表）" << 1;
}

// The form a statement's lines follow, and how it enters an impairment loss.
void StatementIdentityCheckTest::Forms()
{
    QFETCH(Lines, lines);
    QFETCH(bool, income);
    QFETCH(QString, form);
    QFETCH(int, impairmentSign);
    const StatementCheck check =
        income ? StatementIdentityCheck().CheckIncomeStatement(lines) : StatementIdentityCheck().CheckBalanceSheet(lines);
    QCOMPARE(check.form, form);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    if (income)
        QCOMPARE(check.impairmentSign, impairmentSign);
}

// A line the form does not know never makes a statement that adds up look
// wrong, and is named where the total holds by it; where no reading of it
// keeps the total, the total breaks naming it.
void StatementIdentityCheckTest::LinesTheFormDoesNotKnow()
{
    const Lines known = Inserted(Changed(Balance2019(), "长期借款", 0, 40), "长期借款", L("应付融资租赁款", 10, 0));
    StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(known);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QCOMPARE(check.notes,
             QStringList{"资产负债表“应付融资租赁款”不在所识别的报表格式（一般企业财务报表（2019年修订，未执行新金融准则、"
                         "新收入准则和新租赁准则））中，已按计入“非流动负债合计”核对"});
    const Lines off = Changed(known, "应付融资租赁款", 0, 13);
    check = StatementIdentityCheck().CheckBalanceSheet(off);
    QCOMPARE(Broken(check.breaks), QStringList{"非流动负债合计@期末余额"});
    QCOMPARE(check.breaks.first().unknown, QStringList{"应付融资租赁款"});
    QCOMPARE(check.breaks.first().expected, 60.0);
    QVERIFY(check.notes.isEmpty());
    // Its 其中 word makes it a part: the total is checked without it.
    const Lines part = Inserted(Changed(Balance2019(), "长期借款", 0, 40), "长期借款", L("其中：质押借款", 10, 0));
    QCOMPARE(Broken(StatementIdentityCheck().BalanceSheet(part)), QStringList{"非流动负债合计@期末余额"});
    // The parts the analysis leaves out of a section's items.
    const QVector<bool> parts = StatementIdentityCheck::PartsOfItems(Balance2001());
    QStringList partNames;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i))
            partNames << Balance2001().at(i).name;
    }
    QCOMPARE(partNames, (QStringList{"固定资产原价", "减：累计折旧", "固定资产净值", "减：固定资产减值准备", "实收资本（或股本）",
                                     "减：已归还投资", "其中：法定公益金"}));
}

// The figure a break gives is what the lines give, and the break names
// the lines it is made of.
void StatementIdentityCheckTest::BreaksNameTheirDifference()
{
    const QList<StatementIdentityBreak> breaks =
        StatementIdentityCheck().IncomeStatement(Changed(Income2019(), "减：营业成本", 0, 1600));
    QVERIFY(!breaks.isEmpty());
    const StatementIdentityBreak &first = breaks.first();
    QCOMPARE(first.line, QStringLiteral("二、营业利润（亏损以“－”号填列）"));
    QCOMPARE(first.expected, -750.0);
    QCOMPARE(first.Difference(), 1000.0);
    QVERIFY(first.terms.contains(QStringLiteral("减：营业成本")));
    QVERIFY(!first.terms.contains(QStringLiteral("其中：利息费用")));
    QCOMPARE(first.Text(), QStringLiteral("利润表“二、营业利润（亏损以“－”号填列）”（本期金额）为 250.00，"
                                          "而其上所列各项目按报表加减所得为 -750.00，相差 1,000.00"));
}

QTEST_GUILESS_MAIN(StatementIdentityCheckTest)
#include "statement_identity_check_test.moc"
