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

// The 2001 form (企业会计制度): capital net of what was returned, the fixed
// assets' chain, 长期投资 and 递延税项 sections, no 非流动资产合计.
Lines Balance2001()
{
    return {
        L("流动资产：", 0, 0),           L("货币资金", 100, 90),            L("应收账款", 60, 50),
        L("存货", 40, 40),               L("流动资产合计", 200, 180),       L("长期投资：", 0, 0),
        L("长期股权投资", 30, 30),       L("长期投资合计", 30, 30),         L("固定资产：", 0, 0),
        L("固定资产原价", 300, 280),     L("减：累计折旧", 100, 80),        L("固定资产净值", 200, 200),
        L("减：固定资产减值准备", 10, 10), L("固定资产净额", 190, 190),     L("在建工程", 20, 0),
        L("固定资产合计", 210, 190),     L("无形资产及其他资产：", 0, 0),   L("无形资产", 15, 20),
        L("无形资产及其他资产合计", 15, 20), L("递延税项：", 0, 0),         L("递延税款借项", 5, 0),
        L("资产总计", 460, 420),         L("流动负债：", 0, 0),             L("短期借款", 50, 60),
        L("应付账款", 70, 60),           L("应交税金", 10, 10),             L("流动负债合计", 130, 130),
        L("长期负债：", 0, 0),           L("长期借款", 80, 90),             L("长期负债合计", 80, 90),
        L("负债合计", 210, 220),         L("所有者权益（或股东权益）：", 0, 0), L("实收资本（或股本）", 200, 200),
        L("减：已归还投资", 20, 20),     L("实收资本（或股本）净额", 180, 180), L("资本公积", 10, 10),
        L("盈余公积", 20, 10),           L("其中：法定公益金", 5, 3),       L("未分配利润", 40, 0),
        L("所有者权益（或股东权益）合计", 250, 200), L("负债和所有者权益（或股东权益）总计", 460, 420),
    };
}

// The 2001 form's income statement: 主营业务利润, then 营业利润 before
// 投资收益 and 补贴收入.
Lines Income2001()
{
    return {
        L("一、主营业务收入", 1000, 900),   L("减：主营业务成本", 600, 550),  L("主营业务税金及附加", 10, 9),
        L("二、主营业务利润（亏损以“－”号填列）", 390, 341), L("加：其他业务利润（亏损以“－”号填列）", 20, 10),
        L("减：营业费用", 50, 40),          L("管理费用", 80, 70),            L("财务费用", 10, 11),
        L("三、营业利润（亏损以“－”号填列）", 270, 230), L("加：投资收益（损失以“－”号填列）", 15, 5),
        L("补贴收入", 5, 0),                L("营业外收入", 10, 5),           L("减：营业外支出", 4, 2),
        L("四、利润总额（亏损总额以“－”号填列）", 296, 238), L("减：所得税", 74, 59.5),
        L("五、净利润（净亏损以“－”号填列）", 222, 178.5),
    };
}

// A listed group's income statement as its annual report prints it:
// 一、营业总收入 over its 其中 lines, 营业总成本 over the costs.
Lines IncomeGroupTotal()
{
    return {
        L("一、营业总收入", 1050, 950),     L("其中：营业收入", 1000, 900),   L("利息收入", 50, 50),
        L("已赚保费", 0, 0),                L("手续费及佣金收入", 0, 0),      L("二、营业总成本", 805, 672),
        L("其中：营业成本", 600, 500),      L("利息支出", 20, 20),            L("税金及附加", 20, 18),
        L("销售费用", 50, 40),              L("管理费用", 80, 70),            L("研发费用", 30, 20),
        L("财务费用", 5, 4),                L("其中：利息费用", 8, 6),        L("利息收入", 3, 2),
        L("加：其他收益", 10, 5),           L("投资收益（损失以“－”号填列）", 30, 20),
        L("其中：对联营企业和合营企业的投资收益", 10, 5), L("汇兑收益（损失以“－”号填列）", 0, 0),
        L("公允价值变动收益（损失以“－”号填列）", 0, 0), L("信用减值损失（损失以“－”号填列）", -5, -3),
        L("资产减值损失（损失以“－”号填列）", 0, 0),   L("资产处置收益（损失以“－”号填列）", 0, 0),
        L("三、营业利润（亏损以“－”号填列）", 280, 300), L("加：营业外收入", 10, 5), L("减：营业外支出", 5, 5),
        L("四、利润总额（亏损总额以“－”号填列）", 285, 300), L("减：所得税费用", 71.25, 75),
        L("五、净利润（净亏损以“－”号填列）", 213.75, 225), L("（一）按经营持续性分类", 0, 0),
        L("1.持续经营净利润（净亏损以“－”号填列）", 213.75, 225), L("2.终止经营净利润（净亏损以“－”号填列）", 0, 0),
        L("（二）按所有权归属分类", 0, 0),  L("1.归属于母公司股东的净利润（净亏损以“－”号填列）", 200, 210),
        L("2.少数股东损益（净亏损以“－”号填列）", 13.75, 15), L("六、其他综合收益的税后净额", 0, 0),
        L("七、综合收益总额", 213.75, 225), L("归属于母公司所有者的综合收益总额", 200, 210),
        L("归属于少数股东的综合收益总额", 13.75, 15), L("八、每股收益：", 0, 0), L("（一）基本每股收益（元/股）", 0.2, 0.21),
    };
}

// 应付债券 over its 其中 lines, then 租赁负债, an item of its own again.
Lines BalanceBonds()
{
    return {
        L("货币资金", 100, 80),         L("流动资产合计", 100, 80),     L("固定资产", 280, 285),
        L("非流动资产合计", 280, 285), L("资产总计", 380, 365),        L("短期借款", 100, 100),
        L("流动负债合计", 100, 100),   L("长期借款", 50, 60),          L("应付债券", 20, 20),
        L("其中：优先股", 10, 10),     L("永续债", 5, 5),              L("租赁负债", 30, 40),
        L("非流动负债合计", 100, 120), L("负债合计", 200, 220),        L("实收资本（或股本）", 100, 100),
        L("资本公积", 20, 20),         L("减：库存股", 10, 10),        L("未分配利润", 70, 35),
        L("所有者权益（或股东权益）合计", 180, 145), L("负债和所有者权益（或股东权益）总计", 380, 365),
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

Lines Renamed(Lines lines, const char *from, const char *to)
{
    for (StatementLine &line : lines) {
        if (line.name == QString::fromUtf8(from))
            line.name = QString::fromUtf8(to);
    }
    return lines;
}

Lines Inserted(Lines lines, const char *after, const StatementLine &line)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name == QString::fromUtf8(after)) {
            lines.insert(i + 1, line);
            break;
        }
    }
    return lines;
}

// The 2019 form with 投资收益's 其中 lines followed by the lines that are
// its own items again, 公允价值变动收益 among them.
Lines Income2019Full()
{
    Lines lines = Inserted(Inserted(Income2019(), "其中：对联营企业和合营企业的投资收益",
                                    L("以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）", 0, 0)),
                           "以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）",
                           L("净敞口套期收益（损失以“－”号填列）", 0, 0));
    lines = Inserted(lines, "净敞口套期收益（损失以“－”号填列）", L("公允价值变动收益（损失以“－”号填列）", 40, 0));
    lines = Changed(lines, "二、营业利润（亏损以“－”号填列）", 0, 290);
    lines = Changed(lines, "三、利润总额（亏损总额以“－”号填列）", 0, 295);
    lines = Changed(lines, "减：所得税费用", 0, 73.75);
    lines = Changed(lines, "四、净利润（净亏损以“－”号填列）", 0, 221.25);
    return Changed(lines, "（一）持续经营净利润", 0, 221.25);
}

// A column left empty: every amount 0 and blank, as a first year's opening.
Lines Blank(Lines lines, int column, const QStringList &only = {})
{
    for (StatementLine &line : lines) {
        if (!only.isEmpty() && !only.contains(line.name))
            continue;
        line.amounts[column] = 0;
        line.blank[column] = true;
    }
    return lines;
}

// The general form's fixed assets printed as the older exports print them.
Lines BalanceFixedAssetChain()
{
    Lines lines = Balance2019();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name != QStringLiteral("固定资产"))
            continue;
        lines.removeAt(i);
        lines.insert(i, L("固定资产净额", 200, 210));
        lines.insert(i, L("减：固定资产减值准备", 10, 10));
        lines.insert(i, L("固定资产净值", 210, 220));
        lines.insert(i, L("减：累计折旧", 90, 70));
        lines.insert(i, L("固定资产原价", 300, 290));
        break;
    }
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
    QTest::newRow("first year: the opening column empty") << Blank(Balance2019(), 1) << QStringList();
    QTest::newRow("a blank item in a section that does not add up")
        << Blank(Balance2019(), 0, {QStringLiteral("应收账款")}) << QStringList{"流动资产合计@期末余额"};
    // 存货 over 其中：原材料 and a line of the same run the form does not
    // know: each column by the reading that keeps it.
    Lines stock = Inserted(Inserted(Inserted(Balance2019(), "应收账款", L("存货", 50, 40)), "存货", L("其中：原材料", 20, 15)),
                           "其中：原材料", L("库存商品", 30, 25));
    QTest::newRow("a 其中 run the opening column keeps")
        << Changed(Changed(stock, "流动资产合计", 0, 230), "流动资产合计", 1, 160)
        << QStringList{"资产总计@期末余额", "资产总计@期初余额"};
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
    QTest::newRow("其中：研发费用 within 管理费用")
        << Changed(Renamed(Income2019(), "研发费用", "其中：研发费用"), "管理费用", 0, 110) << Keys() << QStringList();
    QTest::newRow("其中：研发费用 within 管理费用, neither reading")
        << Changed(Changed(Renamed(Income2019(), "研发费用", "其中：研发费用"), "管理费用", 0, 110),
                   "二、营业利润（亏损以“－”号填列）", 0, 240)
        << Keys() << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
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
    QTest::newRow("2019 balance sheet") << Balance2019() << false
                                        << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("small-enterprise balance sheet")
        << BalanceSmallEnterprise() << false << "小企业会计准则财务报表（会小企01表、会小企02表）" << 1;
    QTest::newRow("2001 balance sheet") << Balance2001() << false << "企业会计制度财务报表（2001年）" << 1;
    QTest::newRow("group balance sheet") << BalanceConsolidated(20) << false << "合并财务报表（2019年修订）" << 1;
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
    // A 2019 form whose export lists the loss among what 减 subtracts, printed positive.
    QTest::newRow("2019 form, the loss under 减")
        << Changed(Changed(Renamed(Income2019(), "信用减值损失（损失以“－”号填列）", "减：信用减值损失"), "减：信用减值损失", 0, 5),
                   "减：信用减值损失", 1, 3)
        << true << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << -1;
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
// wrong; where no reading of it keeps a total, the total is left unchecked
// and the line named, not broken.
void StatementIdentityCheckTest::LinesTheFormDoesNotKnow()
{
    const Lines known = Inserted(Changed(Balance2019(), "长期借款", 0, 40), "长期借款", L("长期应付职工薪酬", 10, 0));
    StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(known);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QVERIFY(check.notes.isEmpty());
    const Lines off = Changed(known, "长期应付职工薪酬", 0, 13);
    check = StatementIdentityCheck().CheckBalanceSheet(off);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QCOMPARE(check.notes.size(), 1);
    QVERIFY2(check.notes.first().contains(QStringLiteral("“长期应付职工薪酬”"))
                 && check.notes.first().contains(QStringLiteral("“非流动负债合计”")),
             qPrintable(check.notes.first()));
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
