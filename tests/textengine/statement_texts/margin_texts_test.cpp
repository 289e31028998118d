/*
 * Checks the net, operating and gross margin sentences on small income statements, comparing the
 * full text and the complete list of draw bounds. Figures builds a set on a revenue of 100, so an
 * amount usually reads directly as a percentage. The data functions share the columns of
 * AddColumns, and the test slots pass their operation to Check, which fetches those columns by
 * name. In a single period the margin is held against the industry's norm; with two periods its
 * movement counts as well. A bound is the highest index of a draw, so codes 6 and 7 together give
 * 1.
 */
#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

// The net and operating profit margin sentences: each case against the norm
// and against the comparison period, with its figures.
class MarginTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void NetMargin_data();
    void NetMargin();
    void ProfitMargin_data();
    void ProfitMargin();
    void GrossMargin_data();
    void GrossMargin();
};

namespace {

// One income statement amount for both periods. In single-period rows the comparison is mostly
// left at 0.
struct Line {
    IncomeLine line;
    double current;
    double comparison;
};
using Lines = std::vector<Line>;

// Revenue 100 in both columns unless a line says otherwise; a line's first
// figure is the reported period's.
FinancialStatementSet Figures(const Lines &lines, bool cumulative = false)
{
    ItemTextFixture set;
    // Revenue goes in before the other lines, so a kRevenue entry in the list comes later and
    // takes its place. A set marked cumulative is read as a single period.
    set.Cumulative(cumulative).Income(IncomeLine::Revenue, 100, 100);
    for (const Line &l : lines)
        set.Reported(l.line, l.current, l.comparison);
    return set.Set();
}

// The names must match the QFETCH calls in Check, and the order must match the values streamed by
// the rows of all three data functions.
void AddColumns()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
}

using Operation = QString (FinancialTexts::*)(const FinancialStatementSet &, IndustryIndex) const;

// QFETCH reads the current row of the running test, so it works from this helper too. A failed
// QCOMPARE returns from Check alone, which suffices because the slots do nothing after it.
void Check(Operation operation)
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    Picks drawn;
    // The call fills drawn, so the text has to be compared before the bounds. The bounds are
    // compared in full: an additional draw fails the row.
    QCOMPARE(Drawn(
                 picks, [&] { return (FinancialTexts().*operation)(set, industry); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

const IncomeLine kNet = IncomeLine::NetProfit;
const IncomeLine kProfit = IncomeLine::OperatingProfit;
const IncomeLine kRevenue = IncomeLine::Revenue;
const IncomeLine kCost = IncomeLine::CostOfRevenue;

}   // namespace

void MarginTextsTest::NetMargin_data()
{
    AddColumns();
    // With a revenue of 0 there is no margin to divide out. The sentence is settled before a case
    // is drawn, which leaves one draw over seven wordings.
    QTest::newRow("no revenue") << Figures({{kRevenue, 0, 100}, {kNet, 50, 5}}) << 1u << Picks {}
                                << QStringLiteral("由于本期营业收入为0，所以无法计算和分析净利率指标") << Picks {6};
    const bool single = true;
    QTest::newRow("single: well above")
        << Figures({{kNet, 30, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期净利率 30%，高于行业平均的 8%，可能源于低成本优势（如垄断原料）或高定价权（如品牌溢价）")
        << Picks {0, 6};
    // The norm for index 1 is 8%. A margin 2 points below it still counts as in line, while 4% in
    // the next row, 4 points below, does not.
    QTest::newRow("single: 6% is in line") << Figures({{kNet, 6, 0}}, single) << 1u << Picks {}
                                           << QStringLiteral("本期净利率 6% 与行业水平相当，表明企业在成本控制、产品竞争力及运营效率等方面与行业整体表现基本一致，获利能力处于行业平均水平")
                                           << Picks {0, 6};
    QTest::newRow("single: below")
        << Figures({{kNet, 4, 0}}, single) << 1u << Picks {0, 2}
        << QStringLiteral(
               "净利率 4% 低于行业均值 8%，反映企业在成本管理、产品竞争力或运营效率上存在劣势，盈利水平落后同业")
        << Picks {0, 6};
    // The set is not marked as a single period, but a comparison revenue of 0 allows no earlier
    // margin. The result is judged alone, and the earlier net profit of 50 plays no part.
    QTest::newRow("no comparison revenue: single")
        << Figures({{kRevenue, 100, 0}, {kNet, 0, 50}}) << 1u << Picks {}
        << QStringLiteral("本期净利率为 0%，表明企业在报告期内收入与成本费用基本持平，处于不盈不亏的状态，获利能力为零")
        << Picks {0, 6};
    QTest::newRow("single: loss")
        << Figures({{kNet, -10, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期净利率为 -10%，表明企业在报告期内成本费用支出超过收入，处于亏损状态，获利能力为负")
        << Picks {0, 6};
    // The limit is inclusive: exactly 100% already asks for a cause. With no other line to explain
    // it, the general wording is used.
    QTest::newRow("single: exactly 100%, nothing else")
        << Figures({{kNet, 100, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期净利率 100%，可能因主营业务收入含非经常性利得、政府补助计入收入或收入异常确认等所致")
        << Picks {0, 6};
    // Two causes fit: operating profit equals revenue, and non-operating income is 50% of revenue,
    // more than the 31% that suffices in the next row. The operating cause must win.
    QTest::newRow("single: operating profit equals revenue")
        << Figures({{kNet, 150, 0}, {kProfit, 100, 0}, {IncomeLine::NonOperatingIncome, 50, 0}}, single) << 1u
        << Picks {}
        << QStringLiteral(
               "本期净利率 150%，主因企业营业成本、销售费用、管理费用、财务费用等营业相关成本费用合计为零造成")
        << Picks {0, 6};
    QTest::newRow("single: non-operating income 31%")
        << Figures({{kNet, 131, 0}, {IncomeLine::NonOperatingIncome, 31, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期净利率 131%，主因营业外收入过高造成") << Picks {0, 6};
    // A negative expense adds to profit, so -31 explains a margin above 100% just as an income of
    // 31 does, with its own wording.
    QTest::newRow("single: non-operating expense -31%")
        << Figures({{kNet, 131, 0}, {IncomeLine::NonOperatingExpense, -31, 0}}, single) << 1u << Picks {0, 2}
        << QStringLiteral("本期 131% 净利率由营业外支出大额负数所致，表明企业获非经营净收益（如处置净收益）")
        << Picks {0, 6};
    // Index 10 has a norm that prints as 0%, so 20% counts as above it. The row keeps a zero norm
    // from being treated as if there were none to compare with.
    QTest::newRow("single, index 10: 20% shows a 0% norm")
        << Figures({{kNet, 20, 0}}, single) << 10u << Picks {}
        << QStringLiteral("本期净利率 20%，高于行业平均的 0%，可能源于低成本优势（如垄断原料）或高定价权（如品牌溢价）")
        << Picks {0, 6};
    QTest::newRow("unchanged at 10%") << Figures({{kNet, 10, 10}}) << 1u << Picks {}
                                      << QStringLiteral("期初与期末净利率一致(10%)，表明企业在报告期内获利能力未因成本收入变化、产品竞争力或外部环境等因素发生显著变化，盈利水平保持相对稳定")
                                      << Picks {0, 6};
    // An unchanged loss satisfies two cases at once, hence bound 1. Pick 1 takes the second, the
    // unchanged sentence.
    QTest::newRow("unchanged loss: codes 4 and 7")
        << Figures({{kNet, -5, -5}}) << 1u << Picks {1}
        << QStringLiteral("期初与期末净利率一致(-5%)，表明企业在报告期内获利能力未因成本收入变化、产品竞争力或外部环境等因素发生显著变化，盈利水平保持相对稳定")
        << Picks {1, 6};
    // The movement is 30% - 20% = 10.00 points. Wording index 2 states it in points, whereas the
    // other fall rows give the two percentages alone.
    QTest::newRow("fall with gross margin held: points")
        << Figures({{kNet, 20, 30}}) << 1u << Picks {0, 2}
        << QStringLiteral("毛利率未降但净利率降 10.00 个点（30%→20%），反映费用激增吞噬毛利空间") << Picks {2, 6};
    // The margin improves by 10 points but stays below zero, so the text speaks of a narrower loss
    // and not of a return to profit.
    QTest::newRow("loss narrowing") << Figures({{kNet, -10, -20}}) << 1u << Picks {1}
                                    << QStringLiteral("净利率从 -20% 上涨至 -10%，说明企业亏损幅度收窄，虽仍处于亏损状态，但成本控制、定价能力、运营效率等方面的改善已初步缓解盈利恶化趋势")
                                    << Picks {1, 6};
    // Zero counts as having left the loss behind, so the turnaround sentence applies at 0% and
    // needs no positive margin.
    QTest::newRow("back to break-even")
        << Figures({{kNet, 0, -10}}) << 1u << Picks {}
        << QStringLiteral(
               "净利率从 -10% 上涨至 0%，说明企业成功扭亏为盈，成本控制、定价能力、运营效率改善使其净利润由负转正，经营状况实现根本性好转")
        << Picks {0, 6};
    // The net margin falls by 2 points, from 20% to 18%, and the gross margin by 10, from 40% to
    // 30%. The net margin is not the faster one, so the expense causes stay out and one case
    // remains.
    QTest::newRow("slight fall below a steeper gross fall: code 6 alone")
        << Figures({{kNet, 18, 20}, {kCost, 70, 60}}) << 1u << Picks {}
        << QStringLiteral(
               "净利率从 20% 下跌至 18%，意味着企业在成本费用上升、产品竞争力不足或外部环境压力等因素影响下，获取利润的能力相对减弱")
        << Picks {0, 6};
    // The net margin loses 10 points and the gross margin 5, from 40% to 35%, so expenses must
    // explain the rest. Selling expenses are the ones that grew, from 0 to 5, and choose the
    // wording.
    QTest::newRow("fall faster than the gross margin, selling dominant")
        << Figures({{kNet, 10, 20}, {kCost, 65, 60}, {IncomeLine::SellingExpenses, 5, 0}}) << 1u << Picks {}
        << QStringLiteral("净利率从 20% 下跌到 10%，下降速度超毛利率，或因过度投放无效广告、渠道拓展成本较高导致")
        << Picks {2, 6};
    // A margin of 100% or more takes precedence over the comparison: the rise from 10% goes
    // unmentioned and the non-operating income of 40 is named as the cause.
    QTest::newRow("two periods, 100%: the single-period causes")
        << Figures({{kNet, 120, 10}, {IncomeLine::NonOperatingIncome, 40, 0}}) << 1u << Picks {}
        << QStringLiteral("本期净利率 120%，主因营业外收入过高造成") << Picks {0, 6};
}

void MarginTextsTest::NetMargin()
{
    Check(&FinancialTexts::NetMarginVavorari);
}

void MarginTextsTest::ProfitMargin_data()
{
    AddColumns();
    const bool single = true;
    QTest::newRow("no revenue") << Figures({{kRevenue, 0, 100}}) << 1u << Picks {}
                                << QStringLiteral("由于本期营业收入为0，所以无法计算和分析利润率指标") << Picks {6};
    // Selling and administrative expenses are both 10, and the tie goes to selling. The order in
    // which the expenses are compared is therefore part of the result.
    QTest::newRow("low, selling ties administrative")
        << Figures({{kProfit, 5, 0}, {IncomeLine::SellingExpenses, 10, 0}, {IncomeLine::AdministrativeExpenses, 10, 0}},
                   single)
        << 1u << Picks {}
        << QStringLiteral("本期利润率 5% 过低且销售费用支出较高，或因过度投放无效广告、渠道拓展成本较高导致")
        << Picks {6};
    // The same rule for the other pair: finance expenses win a tie with research expenses.
    QTest::newRow("low, finance ties research")
        << Figures({{kProfit, 5, 0}, {IncomeLine::FinanceExpenses, 10, 0}, {IncomeLine::ResearchExpenses, 10, 0}},
                   single)
        << 1u << Picks {}
        << QStringLiteral("本期利润率 5% 过低且财务费用支出较高，可能由高息负债利息支出、汇率波动导致汇兑损失")
        << Picks {6};
    // An expense of -10 cannot explain a low margin. With no positive expense to name, the text
    // falls back to the business itself.
    QTest::newRow("low, no positive expense")
        << Figures({{kProfit, 5, 0}, {IncomeLine::SellingExpenses, -10, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期利润率 5% 过于低下，可能因主营业务萎缩或盈利模式低效（如薄利多销）导致") << Picks {6};
    // The norm here is 10%, and 20% sits exactly on its upper edge, which belongs to the near
    // case. The 30% of the next row is beyond it.
    QTest::newRow("exactly norm + 0.1 is near")
        << Figures({{kProfit, 20, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期利润率 20%，趋近于行业平均水平 10%，说明企业主营业务的盈利效率正逐步向行业平均水平靠拢，可能在产品定价、成本控制或业务结构等方面与行业整体表现趋于一致")
        << Picks {6};
    QTest::newRow("above") << Figures({{kProfit, 30, 0}}, single) << 1u << Picks {}
                           << QStringLiteral("利润率 30% 较行业平均水平 10% 要更高，说明企业在产品定价权、成本控制能力、高毛利业务占比或运营效率等方面优于行业平均水平，具备更强的主业盈利优势")
                           << Picks {6};
    // The cost of 10 and the finance expenses of -10 add up to 0. It is the sum that counts, so
    // lines that cancel out give the same cause as lines that are empty.
    QTest::newRow("exactly 100%")
        << Figures({{kProfit, 100, 0}, {kCost, 10, 0}, {IncomeLine::FinanceExpenses, -10, 0}}, single) << 1u << Picks {}
        << QStringLiteral(
               "本期利润率 100%，主因企业营业成本、销售费用、管理费用、财务费用等营业相关成本费用合计为零造成")
        << Picks {6};
    // A margin above 100% has three causes by the sum of the costs: zero as in the row before,
    // negative as with -60 here, and otherwise other operating items.
    QTest::newRow("150% with negative costs")
        << Figures({{kProfit, 150, 0}, {kCost, -60, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期利润率 150%，主因营业成本及期间费用为负（如存在大额冲减）造成") << Picks {6};
    QTest::newRow("150% otherwise")
        << Figures({{kProfit, 150, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期利润率 150%，可能因其他营业利润项目（如投资收益、政府补助等）大幅增加所致") << Picks {6};
    QTest::newRow("break-even") << Figures({{kProfit, 0, 0}}, single) << 1u << Picks {}
                                << QStringLiteral("本期利润率为 0%，说明企业主营业务的收入恰好覆盖成本及期间费用，处于不盈不亏的盈亏平衡点，可能面临产品定价过低、成本过高或业务结构失衡等问题")
                                << Picks {6};
    // The gross margin is 100 - 81 = 19%, 6 points under its norm of 25%. That is far enough for
    // pricing and low-margin business to be named beside the costs.
    QTest::newRow("loss, gross margin 19% against 25%")
        << Figures({{kProfit, -20, 0}, {kCost, 81, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期利润率为 -20%，说明企业主营业务收入不足以覆盖成本及期间费用，存在亏损，可能因产品定价过低、成本费用高企或低毛利业务占比较大导致盈利能力不足")
        << Picks {6};
    // The gross margin of 20% is exactly 5 points under the norm. The limit is strict, so costs
    // alone are blamed.
    QTest::newRow("loss, gross margin exactly 5 points below")
        << Figures({{kProfit, -20, 0}, {kCost, 80, 0}}, single) << 1u << Picks {}
        << QStringLiteral(
               "本期利润率为 -20%，说明企业主营业务收入不足以覆盖成本及期间费用，存在亏损，原因为成本费用高企导致盈利能力不足")
        << Picks {6};
    // Revenue doubles while the margin goes from 15 / 100 = 15% to 24 / 200 = 12%. Two codes
    // apply, and pick 0 takes the one about growth bought with lower prices.
    QTest::newRow("revenue up, margin 15% to 12%: codes 2 and 5")
        << Figures({{kRevenue, 200, 100}, {kProfit, 24, 15}}) << 1u << Picks {}
        << QStringLiteral("收入增长的前提下，利润率却从 15% 降至 12%，说明可能存在 “以价换量”（如促销降价）或 “低毛利收入占比提升”的情况")
        << Picks {1, 6};
    // 10 / 200 is 5%, low enough to add code 1 in front of the two above. The bound rises to 2,
    // and pick 2 now reaches code 5.
    QTest::newRow("fall to 5%: codes 1, 2 and 5")
        << Figures({{kRevenue, 200, 100}, {kProfit, 10, 15}}) << 1u << Picks {2}
        << QStringLiteral(
               "利润率从 15% 降至 5%，可能是其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）变动导致")
        << Picks {2, 6};
    // Administrative expenses fall from 15 to 5 while the margin rises from 15% to 25%. Pick 1
    // takes the second case, and wording 2 states the change as 10.00 points.
    QTest::newRow("rise with period expenses down: points")
        << Figures({{kProfit, 25, 15}, {IncomeLine::AdministrativeExpenses, 5, 15}}) << 1u << Picks {1, 2}
        << QStringLiteral("利润率涨 10.00 个点（15%→25%），反映借提价、调结构或降费用增强盈利") << Picks {1, 6};
    // Revenue and cost are the same in both periods, so neither accounts for the fall and the
    // sentence about other operating items stands alone.
    QTest::newRow("fall without causes")
        << Figures({{kProfit, 20, 30}, {kCost, 50, 50}}) << 1u << Picks {}
        << QStringLiteral(
               "利润率从 30% 降至 20%，可能是其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）变动导致")
        << Picks {0, 6};
    // A margin of 0% in both periods is unchanged and also at break-even. The unchanged sentence
    // comes first, so pick 0 selects it.
    QTest::newRow("unchanged at zero: codes 6 and 7")
        << Figures({{kProfit, 0, 0}}) << 1u << Picks {}
        << QStringLiteral("利润率维持 0% 不变，说明企业在报告期内可能通过平衡产品定价、成本控制、业务结构及期间费用等因素，使主营业务经营效率保持相对稳定")
        << Picks {1, 6};
    // The rise from 50% is left out, as the causes of a margin of 100% go first. With two periods
    // a case is drawn before the wording, so the bounds are {0, 6} where a single period gives
    // {6}.
    QTest::newRow("two periods, exactly 100%")
        << Figures({{kProfit, 100, 50}}) << 1u << Picks {}
        << QStringLiteral(
               "本期利润率 100%，主因企业营业成本、销售费用、管理费用、财务费用等营业相关成本费用合计为零造成")
        << Picks {0, 6};
}

void MarginTextsTest::ProfitMargin()
{
    Check(&FinancialTexts::ProfitMarginVavorari);
}

void MarginTextsTest::GrossMargin_data()
{
    AddColumns();
    const bool single = true;
    QTest::newRow("no revenue") << Figures({{kRevenue, 0, 100}}) << 1u << Picks {}
                                << QStringLiteral("由于本期营业收入为0，所以无法计算和分析毛利率指标") << Picks {6};
    // A negative cost: the margin above 100 % is no strength; the cost's own
    // words say why.
    QTest::newRow("a negative cost's margin above 100%")
        << Figures({{kCost, -70, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期营业成本小于 0，通常表明企业可能存在销售退回冲减当期成本、前期成本多计本期冲回、或非经常性因素导致成本抵减超过实际发生额等情况，使成本呈现负值")
        << Picks {6};
    // The lowest case includes its limit of 10%. The 14% further down is past it and counts as
    // merely below the norm.
    QTest::newRow("exactly 10% is extremely low")
        << Figures({{kCost, 90, 0}}, single) << 1u << Picks {}
        << QStringLiteral(
               "本期毛利率 10%，毛利率过于低下，需排查企业是否存在原材料价格暴涨、生产效率低下，因行业竞争被迫降价等问题")
        << Picks {0, 6};
    // 36% is 11 points above the norm. The 30% of the next row, 5 points above, is still close to
    // it.
    QTest::newRow("36% is above 25%") << Figures({{kCost, 64, 0}}, single) << 1u << Picks {}
                                      << QStringLiteral("本期毛利率 36%，高于行业平均的 25%，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额")
                                      << Picks {0, 6};
    QTest::newRow("30% is close") << Figures({{kCost, 70, 0}}, single) << 1u << Picks {}
                                  << QStringLiteral("本期毛利率 30%，与行业均值（25%）接近说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中")
                                  << Picks {0, 6};
    QTest::newRow("14% is below")
        << Figures({{kCost, 86, 0}}, single) << 1u << Picks {}
        << QStringLiteral("本期毛利率 14% 低于行业 25%，反映产品定价能力弱、成本控制不足或行业竞争激烈，导致企业盈利空间小于行业平均水平")
        << Picks {0, 6};
    // Cost equals revenue, so the margin is exactly 0, which has its own sentence apart from low
    // and negative margins. The net profit of 50 adds no second case.
    QTest::newRow("zero")
        << Figures({{kCost, 100, 0}, {kNet, 50, 0}}, single) << 1u << Picks {}
        << QStringLiteral(
               "本期毛利率 0%，说明企业营业收入仅能覆盖营业成本，长此以往将导致现金流断裂、经营难以为继甚至面临破产风险")
        << Picks {0, 6};
    // Gross and net margin lie 40 points apart, -10% against -50%, as far as in the next row. With
    // a negative gross margin that distance is not reported as a gap.
    QTest::newRow("negative, never the gap") << Figures({{kCost, 110, 0}, {kNet, -50, 0}}, single) << 1u << Picks {}
                                             << QStringLiteral("本期毛利率 -10%，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场")
                                             << Picks {0, 6};
    // The gross margin of 50% is above the norm and also far from the net margin of 10%, so two
    // cases apply and pick 1 takes the gap. No expense, tax or loss is given, hence the general
    // explanation.
    QTest::newRow("wide gap, nothing between: generic")
        << Figures({{kCost, 50, 0}, {kNet, 10, 0}}, single) << 1u << Picks {1}
        << QStringLiteral("本期毛利率50%，而净利率只有 10%，说明企业在扣除销售费用、管理费用、财务费用及税费等期间费用后，利润被大幅侵蚀，或存在非经营性损益等支出挤压了最终盈利空间")
        << Picks {1, 6};
    // The tax of 20 is larger than the selling expenses of 10, so the tax is named as the cause of
    // the gap.
    QTest::newRow("wide gap, tax above the expenses")
        << Figures({{kCost, 50, 0},
                    {kNet, 10, 0},
                    {IncomeLine::SellingExpenses, 10, 0},
                    {IncomeLine::IncomeTaxExpense, 20, 0}},
                   single)
        << 1u << Picks {1}
        << QStringLiteral(
               "本期毛利率 50%，而净利率只有 10%，主因税费过高导致，说明企业可能面临税务规划不足、适用税率较高或税收优惠政策享受不充分等问题")
        << Picks {1, 6};
    // The non-operating expense and the tax are both 20. The tie goes to the non-operating loss,
    // so the tax has to be strictly larger to be named.
    QTest::newRow("wide gap, non-operating expense, tax equal to it")
        << Figures({{kCost, 50, 0},
                    {kNet, 10, 0},
                    {IncomeLine::NonOperatingExpense, 20, 0},
                    {IncomeLine::IncomeTaxExpense, 20, 0}},
                   single)
        << 1u << Picks {1}
        << QStringLiteral(
               "本期毛利率 50%，而净利率只有 10%，主因企业非经营性损失（如资产减值、罚款等）显著侵蚀利润，暴露偶发风险应对不足或资产运营管理缺陷")
        << Picks {1, 6};
    QTest::newRow("index 10: 20% above a 0% norm")
        << Figures({{kCost, 80, 0}}, single) << 10u << Picks {}
        << QStringLiteral("本期毛利率 20%，高于行业平均的 0%，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额")
        << Picks {0, 6};
    // The cost doubles from 20 to 40, taking the gross margin from 80% to 60%, with a net margin
    // of 5%. Being high, far above net and sharply down gives three codes, and the two rows below
    // select the second and the third.
    const FinancialStatementSet high = Figures({{kCost, 40, 20}, {kNet, 5, 0}});
    QTest::newRow("high, thin net, sharp drop: codes 1, 7, 10 (generic with a blank)")
        << high << 0u << Picks {1}
        << QStringLiteral("本期毛利率 60%，而净利率只有 5%，说明企业在扣除销售费用、管理费用、财务费用及税费等期间费用后，利润被大幅侵蚀，或存在非经营性损益等支出挤压了最终盈利空间")
        << Picks {2, 6};
    QTest::newRow("sharp drop with the cost up")
        << high << 0u << Picks {2}
        << QStringLiteral("期末毛利率较期初大幅下跌 20%，说明企业可能因定价策略失误、营业成本显著上升或低毛利产品销售占比激增，导致营业收入覆盖营业成本的能力大幅减弱")
        << Picks {2, 6};
    // Equal margins of 30% are placed against the norm as well. They are 5 points above 25%, which
    // still counts as close.
    QTest::newRow("level near the norm") << Figures({{kCost, 70, 70}}) << 1u << Picks {}
                                         << QStringLiteral("本期毛利率 30% 与上期保持一致，接近行业均值（25%），说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中")
                                         << Picks {0, 6};
    // The margin falls from 30% to 0% and net profit is -5. Both the earlier positive margin and
    // the loss are needed for this sentence.
    QTest::newRow("zero margin after a positive one, with a loss")
        << Figures({{kCost, 100, 70}, {kNet, -5, 0}}) << 1u << Picks {}
        << QStringLiteral("毛利率从正数降为 0 且企业亏损，说明企业销售收入从覆盖营业成本并产生毛利，变为仅能覆盖营业成本，导致整体亏损，可能是定价策略失效、成本失控或行业竞争加剧挤压毛利空间所致")
        << Picks {1, 6};
    // The same margins without the loss. The text is then the one used for a single period at 0%.
    QTest::newRow("zero margin without a loss: the fixed pool")
        << Figures({{kCost, 100, 70}}) << 1u << Picks {}
        << QStringLiteral(
               "本期毛利率 0%，说明企业营业收入仅能覆盖营业成本，长此以往将导致现金流断裂、经营难以为继甚至面临破产风险")
        << Picks {1, 6};
    // The margin goes from 10% to -10%. The 20% in the text is the difference in points, not a
    // relative change.
    QTest::newRow("negative margin falling")
        << Figures({{kCost, 110, 90}, {kNet, -5, 0}}) << 1u << Picks {}
        << QStringLiteral("本期毛利率下降了 20% 来到 -10%，处于负值水平，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场")
        << Picks {1, 6};
    // The margin rises from 50 / 100 = 50% to 150 / 200 = 75%, a gain of 25 points. The cost is 50
    // in both periods and cannot be the reason, so the wording turns to the market.
    QTest::newRow("sharp rise with equal cost: market pool")
        << Figures({{kRevenue, 200, 100}, {kCost, 50, 50}}) << 1u << Picks {1}
        << QStringLiteral("期末毛利率较期初大幅上涨 25%，可能受益于行业竞争格局改善或市场需求回暖等外部因素")
        << Picks {1, 6};
}

void MarginTextsTest::GrossMargin()
{
    Check(&FinancialTexts::GrossMarginVavorari);
}

QTEST_GUILESS_MAIN(MarginTextsTest)
#include "margin_texts_test.moc"
