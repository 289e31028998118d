#include "vavorari/statement/statement_identity_check.h"

#include <QtTest>

namespace {

using Lines = QList<StatementLine>;
using Keys = QList<StatementIdentityCheck::KeyLine>;

StatementLine L(const char *name, double first, double second)
{
    return {QString::fromUtf8(name), {{first, second}}, {{true, true}}};
}

// Two-sided, as the import lists it: the assets, then the claims.
Lines Balance2019()
{
    return {
        L("流动资产：", 0, 0),         L("货币资金", 100, 80),        L("应收账款", 50, 40),
        L("流动资产合计", 150, 120),   L("非流动资产：", 0, 0),       L("固定资产", 200, 210),
        L("无形资产", 30, 35),         L("非流动资产合计", 230, 245), L("资产总计", 380, 365),
        L("流动负债：", 0, 0),         L("短期借款", 60, 70),         L("应付账款", 40, 30),
        L("流动负债合计", 100, 100),   L("非流动负债：", 0, 0),       L("长期借款", 50, 60),
        L("应付债券", 20, 20),         L("其中：优先股", 10, 10),     L("永续债", 5, 5),
        L("非流动负债合计", 70, 80),   L("负债合计", 170, 180),       L("所有者权益（或股东权益）：", 0, 0),
        L("实收资本（或股本）", 100, 100), L("资本公积", 20, 20),     L("减：库存股", 10, 10),
        L("未分配利润", 100, 75),      L("所有者权益（或股东权益）合计", 210, 185),
        L("负债和所有者权益（或股东权益）总计", 380, 365),
    };
}

// The small-enterprise form, one-sided: 原价 − 累计折旧 builds the net value.
Lines BalanceSmallEnterprise()
{
    return {
        L("货币资金", 10, 10),     L("应收账款", 5, 5),        L("存货", 20, 20),
        L("其中：原材料", 8, 8),   L("库存商品", 12, 12),      L("流动资产合计", 35, 35),
        L("固定资产原价", 100, 90), L("减：累计折旧", 30, 20), L("固定资产账面价值", 70, 70),
        L("无形资产", 5, 5),       L("非流动资产合计", 75, 75), L("资产总计", 110, 110),
        L("短期借款", 10, 10),     L("流动负债合计", 10, 10),  L("长期借款", 20, 20),
        L("非流动负债合计", 20, 20), L("负债合计", 30, 30),     L("实收资本", 50, 50),
        L("未分配利润", 30, 30),   L("所有者权益（或股东权益）合计", 80, 80),
        L("负债和所有者权益（或股东权益）总计", 110, 110),
    };
}

Lines BalanceConsolidated(double minority)
{
    return {
        L("货币资金", 80, 80),       L("流动资产合计", 80, 80),        L("固定资产", 120, 120),
        L("非流动资产合计", 120, 120), L("资产总计", 200, 200),        L("短期借款", 30, 30),
        L("流动负债合计", 30, 30),   L("负债合计", 30, 30),            L("实收资本", 100, 100),
        L("未分配利润", 50, 50),     L("归属于母公司所有者权益（或股东权益）合计", 150, 150),
        L("少数股东权益", minority, minority), L("所有者权益（或股东权益）合计", 170, 170),
        L("负债和所有者权益（或股东权益）总计", 200, 200),
    };
}

Lines Income2019()
{
    return {
        L("一、营业收入", 1000, 900),  L("减：营业成本", 600, 500),   L("税金及附加", 20, 18),
        L("销售费用", 50, 40),         L("管理费用", 80, 70),         L("研发费用", 30, 20),
        L("财务费用", 5, 4),           L("其中：利息费用", 8, 6),     L("利息收入", 3, 2),
        L("加：其他收益", 10, 5),      L("投资收益（损失以“－”号填列）", 30, 20),
        L("其中：对联营企业和合营企业的投资收益", 10, 5),
        L("信用减值损失（损失以“－”号填列）", -5, -3), L("资产减值损失（损失以“－”号填列）", 0, 0),
        L("资产处置收益（损失以“－”号填列）", 0, 0),   L("二、营业利润（亏损以“－”号填列）", 250, 270),
        L("加：营业外收入", 10, 5),    L("减：营业外支出", 5, 5),
        L("三、利润总额（亏损总额以“－”号填列）", 255, 270), L("减：所得税费用", 63.75, 67.5),
        L("四、净利润（净亏损以“－”号填列）", 191.25, 202.5), L("（一）持续经营净利润", 191.25, 202.5),
        L("（二）终止经营净利润", 0, 0),
    };
}

// The 2018 form: the impairment loss among the lines 减 subtracts.
Lines Income2018()
{
    return {
        L("一、营业收入", 1000, 900), L("减：营业成本", 600, 500), L("税金及附加", 20, 18),
        L("销售费用", 50, 40),        L("管理费用", 80, 70),       L("研发费用", 30, 20),
        L("财务费用", 5, 4),          L("其中：利息费用", 8, 6),   L("利息收入", 3, 2),
        L("资产减值损失", 5, 3),      L("加：其他收益", 10, 5),    L("投资收益", 30, 20),
        L("二、营业利润", 250, 270),  L("加：营业外收入", 10, 5),  L("减：营业外支出", 5, 5),
        L("三、利润总额", 255, 270),  L("减：所得税费用", 63.75, 67.5), L("四、净利润", 191.25, 202.5),
    };
}

Lines IncomeSmallEnterprise()
{
    return {
        L("一、营业收入", 1000, 1000), L("减：营业成本", 600, 600), L("营业税金及附加", 20, 20),
        L("其中：消费税", 5, 5),       L("城市维护建设税", 10, 10), L("教育费附加、矿产资源补偿费、排污费", 5, 5),
        L("销售费用", 50, 50),         L("其中：广告费和业务宣传费", 20, 20), L("管理费用", 110, 110),
        L("其中：业务招待费", 10, 10), L("研究费用", 30, 30),       L("财务费用", 5, 5),
        L("其中：利息费用（收入以“-”号填列）", 5, 5), L("加：投资收益（损失以“-”号填列）", 30, 30),
        L("二、营业利润（亏损以“-”号填列）", 245, 245), L("加：营业外收入", 10, 10), L("其中：政府补助", 10, 10),
        L("减：营业外支出", 5, 5),     L("其中：坏账损失", 2, 2),   L("三、利润总额（亏损总额以“-”号填列）", 250, 250),
        L("减：所得税费用", 25, 25),   L("四、净利润（净亏损以“-”号填列）", 225, 225),
    };
}

// A listed group's form: 营业总收入 and 营业总成本 over their 其中 lines,
// the net profit's parts below it.
Lines IncomeConsolidated()
{
    return {
        L("一、营业总收入", 1000, 900), L("其中：营业收入", 1000, 900), L("二、营业总成本", 785, 652),
        L("其中：营业成本", 600, 500),  L("税金及附加", 20, 18),        L("销售费用", 50, 40),
        L("管理费用", 80, 70),          L("研发费用", 30, 20),          L("财务费用", 5, 4),
        L("其中：利息费用", 8, 6),      L("利息收入", 3, 2),            L("加：其他收益", 10, 5),
        L("投资收益", 30, 20),          L("信用减值损失", -5, -3),      L("三、营业利润", 250, 270),
        L("加：营业外收入", 10, 5),     L("减：营业外支出", 5, 5),      L("四、利润总额", 255, 270),
        L("减：所得税费用", 63.75, 67.5), L("五、净利润", 191.25, 202.5), L("（一）按经营持续性分类", 0, 0),
        L("1.持续经营净利润", 191.25, 202.5), L("2.终止经营净利润", 0, 0), L("（二）按所有权归属分类", 0, 0),
        L("1.归属于母公司股东的净利润", 171.25, 182.5), L("2.少数股东损益", 20, 20),
    };
}

// An export that prints no 加, 减 or 其中.
Lines IncomeWithoutWords()
{
    return {
        L("营业收入", 1000, 900), L("营业成本", 600, 500), L("税金及附加", 20, 18), L("销售费用", 50, 40),
        L("管理费用", 80, 70),    L("研发费用", 30, 20),   L("财务费用", 5, 4),     L("其他收益", 10, 5),
        L("投资收益", 30, 20),    L("信用减值损失", -5, -3), L("营业利润", 250, 270), L("营业外收入", 10, 5),
        L("营业外支出", 5, 5),    L("利润总额", 255, 270), L("所得税费用", 63.75, 67.5), L("净利润", 191.25, 202.5),
    };
}

Lines Changed(Lines lines, const char *name, int column, double value)
{
    for (StatementLine &line : lines) {
        if (line.name == QString::fromUtf8(name))
            line.amounts[column] = value;
    }
    return lines;
}

// The first column of every line replaced by its place, as a 行次 column read as amounts.
Lines LineNumbers(Lines lines, int column)
{
    for (int i = 0; i < lines.size(); ++i)
        lines[i].amounts[column] = i + 1;
    return lines;
}

QStringList Broken(const QList<StatementIdentityBreak> &breaks)
{
    QStringList out;
    for (const StatementIdentityBreak &found : breaks)
        out << found.line + QLatin1Char('@') + found.column;
    return out;
}

} // namespace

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
};

void StatementIdentityCheckTest::BalanceSheets_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("broken");  // line@column, in the check's order
    QTest::newRow("2019 form") << Balance2019() << QStringList();
    QTest::newRow("small-enterprise form") << BalanceSmallEnterprise() << QStringList();
    QTest::newRow("consolidated equity") << BalanceConsolidated(20) << QStringList();
    QTest::newRow("an item read as 0")
        << Changed(Balance2019(), "货币资金", 0, 0) << QStringList{"流动资产合计@期末余额"};
    QTest::newRow("total assets read as 0")
        << Changed(Balance2019(), "资产总计", 0, 0) << QStringList{"资产总计@期末余额", "资产总计@期末余额"};
    QTest::newRow("opening claims short")
        << Changed(Balance2019(), "负债合计", 1, 170)
        << QStringList{"负债和所有者权益（或股东权益）总计@期初余额", "负债合计@期初余额"};
    QTest::newRow("a 其中 line counted as an item")
        << Changed(Balance2019(), "非流动负债合计", 0, 85) << QStringList{"负债合计@期末余额", "非流动负债合计@期末余额"};
    QTest::newRow("库存股 added")
        << Changed(Balance2019(), "所有者权益（或股东权益）合计", 0, 230)
        << QStringList{"负债和所有者权益（或股东权益）总计@期末余额", "所有者权益（或股东权益）合计@期末余额"};
    QTest::newRow("net value from 原价 and 累计折旧 only")
        << Changed(BalanceSmallEnterprise(), "非流动资产合计", 0, 175)
        << QStringList{"资产总计@期末余额", "非流动资产合计@期末余额"};
    QTest::newRow("minority interest missing from the group")
        << BalanceConsolidated(25) << QStringList{"所有者权益（或股东权益）合计@期末余额", "所有者权益（或股东权益）合计@期初余额"};
    // Whole yuan: each shown amount may be off by half a yuan.
    QTest::newRow("whole yuan rounded") << Changed(Balance2019(), "货币资金", 0, 101) << QStringList();
    QTest::newRow("a cent off in cents")
        << Changed(Balance2019(), "货币资金", 0, 100.04) << QStringList{"流动资产合计@期末余额"};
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
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益（或股东权益）总计”为 380.00"));
    QCOMPARE(breaks.at(1).Text(),
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“流动资产合计”与“非流动资产合计”之和为 380.00"));
    const QList<StatementIdentityBreak> net = StatementIdentityCheck({QStringLiteral("本年累计金额")})
                                                  .IncomeStatement(Changed(Income2018(), "四、净利润", 0, 356.2480));
    QCOMPARE(net.size(), 1);
    QCOMPARE(net.first().Text(),
             QStringLiteral("利润表“四、净利润”（本年累计金额）为 356.248，而“三、利润总额”与其下各项目按报表加减所得为 191.25"));
    QCOMPARE(StatementIdentityCheck::Summary(breaks), breaks.at(0).Text() + QStringLiteral("；") + breaks.at(1).Text());
}

QTEST_GUILESS_MAIN(StatementIdentityCheckTest)
#include "statement_identity_check_test.moc"
