/*
 * Builds balance sheets and income statements as ordered lists of lines with two amount columns,
 * both worked out by hand so that the totals add up, and alters them for single cases. The editing
 * helpers take the list by value and return the altered copy, so calls can be nested and a
 * builder's result stays intact. They find a line by its exact printed name, prefix and remark
 * included, and a name that matches nothing changes nothing and raises no error. None of them
 * recomputes a total, so a changed amount leaves the sums above it as they were. Broken turns the
 * check's findings into plain strings for comparison.
 */
#pragma once

// Statements as the import hands them to the check, and the changes the
// tests make to them.

#include "vavorari/statement/statement_identity_check.h"

#include <QList>
#include <QStringList>

namespace statement_lines {


using Lines = QList<StatementLine>;
using Keys = QList<StatementIdentityCheck::KeyLine>;

// The name is read as UTF-8 because the literals are Chinese. Index 0 of the amounts is the first
// column and index 1 the second, which is what the column argument of the helpers below selects.
inline StatementLine L(const char *name, double first, double second)
{
    return {QString::fromUtf8(name), {{first, second}}, {{true, true}}};
}

// Two-sided, as the import lists it: the assets, then the claims.
inline Lines Balance2019()
{
    // Headings carry 0 in both columns. 永续债 belongs to the 其中 group although it has no prefix of
    // its own: 70 is 50 + 20, without the 10 and 5. 库存股 is printed positive and subtracted: 100 +
    // 20 − 10 + 100 = 210, and 170 + 210 = 380.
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
inline Lines BalanceSmallEnterprise()
{
    // 原材料 8 and 库存商品 12 make up 存货 20 and must not be added again: 10 + 5 + 20 = 35. Only the net
    // 100 − 30 = 70 goes into 非流动资产合计, 70 + 5 = 75.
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

// The totals are fixed, so only a minority of 20 makes equity add up: 150 + 20 = 170. Any other
// value breaks that sum in both columns and leaves the rest, such as 30 + 170 = 200, intact.
inline Lines BalanceConsolidated(double minority)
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

inline Lines Income2019()
{
    // The costs from 营业成本 to 财务费用 come off and the lines from 其他收益 on are added, impairment losses
    // with their own minus sign: 1000 − 785 + 10 + 30 − 5 = 250. The 其中 lines stay out; 利息收入 3 is
    // set against 利息费用 8 inside 财务费用 5.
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
inline Lines Income2018()
{
    // The impairment loss is positive here, 5 where the 2019 form has −5, because it is subtracted
    // with the costs: 1000 − 790 + 10 + 30 = 250. Both forms reach the same profit.
    return {
        L("一、营业收入", 1000, 900), L("减：营业成本", 600, 500), L("税金及附加", 20, 18),
        L("销售费用", 50, 40),        L("管理费用", 80, 70),       L("研发费用", 30, 20),
        L("财务费用", 5, 4),          L("其中：利息费用", 8, 6),   L("利息收入", 3, 2),
        L("资产减值损失", 5, 3),      L("加：其他收益", 10, 5),    L("投资收益", 30, 20),
        L("二、营业利润", 250, 270),  L("加：营业外收入", 10, 5),  L("减：营业外支出", 5, 5),
        L("三、利润总额", 255, 270),  L("减：所得税费用", 63.75, 67.5), L("四、净利润", 191.25, 202.5),
    };
}

inline Lines IncomeSmallEnterprise()
{
    // 研究费用 30 follows a 其中 line without a prefix and is already inside 管理费用 110: 1000 − 600 − 20 −
    // 50 − 110 − 5 + 30 = 245. Subtracting it as a cost of its own would give 215. The remarks use
    // the ASCII "-", not the full-width "－" of the other forms.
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
inline Lines IncomeConsolidated()
{
    // 营业总成本 785 is the sum of the six costs below it, so profit takes either the total or the
    // costs, not both: 1000 − 785 + 10 + 30 − 5 = 250. Net profit is split twice, each split
    // giving the whole: 191.25 + 0 and 171.25 + 20.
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
inline Lines IncomeWithoutWords()
{
    // The amounts are those of the 2019 form, so with no printed words the sign of each line has
    // to follow from its name: 营业成本 comes off, 其他收益 is added, and the result is still 250.
    return {
        L("营业收入", 1000, 900), L("营业成本", 600, 500), L("税金及附加", 20, 18), L("销售费用", 50, 40),
        L("管理费用", 80, 70),    L("研发费用", 30, 20),   L("财务费用", 5, 4),     L("其他收益", 10, 5),
        L("投资收益", 30, 20),    L("信用减值损失", -5, -3), L("营业利润", 250, 270), L("营业外收入", 10, 5),
        L("营业外支出", 5, 5),    L("利润总额", 255, 270), L("所得税费用", 63.75, 67.5), L("净利润", 191.25, 202.5),
    };
}

// The 2001 form (企业会计制度): capital net of what was returned, the fixed
// assets' chain, 长期投资 and 递延税项 sections, no 非流动资产合计.
inline Lines Balance2001()
{
    // 递延税款借项 has no subtotal and enters the asset total directly: 200 + 30 + 210 + 15 + 5 = 460.
    // Equity counts capital once, by its net: 180 + 10 + 20 + 40 = 250, with 法定公益金 5 already
    // inside 盈余公积.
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
inline Lines Income2001()
{
    // Each profit starts from the one before: 1000 − 600 − 10 = 390, then 390 + 20 − 50 − 80 − 10
    // = 270, then 270 + 15 + 5 + 10 − 4 = 296. 营业外收入 is added under the 加 printed two lines
    // earlier.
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
inline Lines IncomeGroupTotal()
{
    // 利息收入 occurs twice, as 50 within the revenue total and as 3 within 财务费用. Changed and Renamed
    // would touch both lines, Inserted only the first. Profit is 1050 − 805 + 10 + 30 − 5 = 280.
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
inline Lines BalanceBonds()
{
    // 租赁负债 has to count although it follows the 其中 group with no mark between them: 50 + 20 + 30 =
    // 100. Read as one more part of 应付债券, it would leave only 70.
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

// Sets the amount on every line with this name, not just the first. The blank flag is left alone,
// so a column emptied by Blank stays marked blank.
inline Lines Changed(Lines lines, const char *name, int column, double value)
{
    for (StatementLine &line : lines) {
        if (line.name == QString::fromUtf8(name))
            line.amounts[column] = value;
    }
    return lines;
}

// The first column of every line replaced by its place, as a 行次 column read as amounts.
inline Lines LineNumbers(Lines lines, int column)
{
    // Headings are numbered too. In Balance2019 the first four lines become 1, 2, 3 and 4, so
    // 流动资产合计 reads 4 where its items give 2 + 3 = 5.
    for (int i = 0; i < lines.size(); ++i)
        lines[i].amounts[column] = i + 1;
    return lines;
}

inline Lines Renamed(Lines lines, const char *from, const char *to)
{
    for (StatementLine &line : lines) {
        if (line.name == QString::fromUtf8(from))
            line.name = QString::fromUtf8(to);
    }
    return lines;
}

// Puts the line directly behind the first one named after; without a match the list comes back
// unchanged.
inline Lines Inserted(Lines lines, const char *after, const StatementLine &line)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name == QString::fromUtf8(after)) {
            lines.insert(i + 1, line);
            // Without this stop, a new line bearing the same name as after would match on the next
            // step and be inserted again without end.
            break;
        }
    }
    return lines;
}

// The 2019 form with 投资收益's 其中 lines followed by the lines that are
// its own items again, 公允价值变动收益 among them.
inline Lines Income2019Full()
{
    // The inner call has to run first, because the outer one looks for the line it inserts. Both
    // new lines are 0, so no total moves yet.
    Lines lines = Inserted(Inserted(Income2019(), "其中：对联营企业和合营企业的投资收益",
                                    L("以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）", 0, 0)),
                           "以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）",
                           L("净敞口套期收益（损失以“－”号填列）", 0, 0));
    lines = Inserted(lines, "净敞口套期收益（损失以“－”号填列）", L("公允价值变动收益（损失以“－”号填列）", 40, 0));
    // The 40 just added is carried through by hand in the first column: 250 + 40 = 290, 290 + 10 −
    // 5 = 295, tax 73.75, net 221.25. The second column got 0 and keeps its totals.
    lines = Changed(lines, "二、营业利润（亏损以“－”号填列）", 0, 290);
    lines = Changed(lines, "三、利润总额（亏损总额以“－”号填列）", 0, 295);
    lines = Changed(lines, "减：所得税费用", 0, 73.75);
    lines = Changed(lines, "四、净利润（净亏损以“－”号填列）", 0, 221.25);
    return Changed(lines, "（一）持续经营净利润", 0, 221.25);
}

// A column left empty: every amount 0 and blank, as a first year's opening.
inline Lines Blank(Lines lines, int column, const QStringList &only = {})
{
    for (StatementLine &line : lines) {
        // An empty list means every line, not none.
        if (!only.isEmpty() && !only.contains(line.name))
            continue;
        line.amounts[column] = 0;
        line.blank[column] = true;
    }
    return lines;
}

// The general form's fixed assets printed as the older exports print them.
inline Lines BalanceFixedAssetChain()
{
    Lines lines = Balance2019();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name != QStringLiteral("固定资产"))
            continue;
        lines.removeAt(i);
        // Each insert at the same index pushes the earlier ones down, so the chain is written from
        // its end and reads 300 − 90 = 210, 210 − 10 = 200. That net equals the 固定资产 line removed,
        // in the second column too (210), so the subtotals 230 and 245 still hold.
        lines.insert(i, L("固定资产净额", 200, 210));
        lines.insert(i, L("减：固定资产减值准备", 10, 10));
        lines.insert(i, L("固定资产净值", 210, 220));
        lines.insert(i, L("减：累计折旧", 90, 70));
        lines.insert(i, L("固定资产原价", 300, 290));
        break;
    }
    return lines;
}

inline QStringList Broken(const QList<StatementIdentityBreak> &breaks)
{
    // Gives one "line@column" string per break, in the order of the breaks with repeats kept; no
    // breaks give an empty list.
    QStringList out;
    for (const StatementIdentityBreak &found : breaks)
        out << found.line + QLatin1Char('@') + found.column;
    return out;
}


} // namespace statement_lines
