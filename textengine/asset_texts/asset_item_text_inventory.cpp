/*
 * Builds one Chinese sentence about the inventory line of a balance sheet. A zero opening balance
 * is settled first with its own wordings, because a later step divides by it. Otherwise the
 * balances, the industry limits and the derived turnover go into a Figures value, each rule that
 * holds adds a Finding to a list, and PickPosition chooses the one to be told. Turnover and large
 * changes have their own text functions; the other findings are worded at the end of the member
 * function.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// The ten positions are industries, in the same order in all five tables; BenchmarkValue looks one
// up by IndustryIndex. These two hold turnover in times, and each low entry stays below its high
// one, so the midpoint taken from them lies strictly between.
const IndustryBenchmarkTable kTurnoverLow = {15, 4, 0.5, 3, 15, 8, 6, 5, 1, 2};
const IndustryBenchmarkTable kTurnoverHigh = {30, 10, 1.5, 6, 50, 20, 15, 10, 2, 10};
// Percentage points of gross margin. When inventory fell, a margin move up to this size reads as
// stable; when inventory rose, the tolerance is not used.
const IndustryBenchmarkTable kMarginTolerance = {4, 6.5, 7.5, 3, 7.5, 2, 1.5, 7.5, 2, 5};
// Percent of current assets above which the turnover sentence may also open with the share. It is
// separate from the limit below: at the third position a share of 60 passes 50 and counts as high,
// yet stays under 80 and adds no share opening.
const IndustryBenchmarkTable kInventoryHeavyShare = {40, 50, 80, 40, 15, 30, 15, 60, 10, 50};
const IndustryBenchmarkTable kHighShare = {50, 50, 50, 50, 20, 20, 20, 50, 20, 50};

// Several findings can hold at once, and the list position decides which is told.
// TurnoverWithShare is added beside Turnover, not in place of it. VeryLowShare and HighShare
// exclude each other, since one needs at most 5 percent and the other more than 20 at the least.
enum class Finding { Turnover, TurnoverWithShare, VeryLowShare, LargeChange, Change, HighShare };

struct Figures
{
    // Opening balance, then closing balance, both in the unit of the statements.
    double o = 0.0;
    double c = 0.0;
    double cost = 0.0;       // cost of sales, reporting period
    // Cost divided by the average of the two balances, or 0 when that quotient is not formed. The
    // 0 is not worded, as no turnover finding is added then.
    double turnover = 0.0;
    double low = 0.0;
    double high = 0.0;
    double mid = 0.0;
    // True when the amounts are in yuan; WanAmount and the backlog limit depend on it.
    bool yuan = false;
};

// Joins separately picked parts: an optional share of current assets, a grade, the formula with
// its value, and a closing that ends the bracket. As the parts are picked independently, a new
// wording must read well with each possible neighbour. Call it only when the turnover was formed.
QString TurnoverText(const Figures &f, bool withShare, const QString &shareText)
{
    QString text;
    if (withShare) {
        text += Pick(Phrases({"占流动资产", "占流动资产的", "在流动资产中占比达", "占流动资产比例为",
                              "在流动资产结构中占"}));
        text += shareText + QStringLiteral("，");
    }
    const double t = f.turnover;
    // The order matters, as a rate above the upper limit is also above the midpoint. With limits 4
    // and 10 the midpoint is 7: 12 is graded high, 8 fair, 5 ordinary and 3 low. The comparisons
    // are strict, so exactly 10 is fair, and exactly 7 or 4 is ordinary.
    if (t > f.high) {
        text += Pick(Phrases({"存货周转效率维持较高水平", "存货周转效率较高", "存货周转速度较快",
                              "库存周转能力较强", "存货流转较快", "存货周转效率保持在较高水平",
                              "库存消化效率突出", "存货周转快，库存占用资金少",
                              "存货周转效率表现优异", "库存周转速度较快，运营效率较高"}));
    } else if (t > f.mid) {
        text += Pick(Phrases({"存货周转效率尚可", "存货周转效率较好", "存货周转速度尚可",
                              "库存周转能力良好", "存货流转尚可", "存货周转效率处于较好水平",
                              "库存消化效率良好", "存货周转表现较为理想"}));
    } else if (t < f.low) {
        text += Pick(Phrases({"存货周转效率仍低下", "存货周转效率偏低", "存货周转速度较慢",
                              "库存周转能力较弱", "存货流转缓慢", "存货周转效率处于较低水平",
                              "库存消化效率不佳", "存货周转慢，库存占用资金较多",
                              "存货周转效率低下", "存货周转效率明显不足", "库存周转迟缓",
                              "存货周转速度偏慢，库存消化能力不足"}));
    } else {
        text += Pick(Phrases({"存货周转效率表现普通", "存货周转效率一般", "存货周转速度中等",
                              "库存周转能力处于一般水平", "存货流转表现平平",
                              "存货周转效率处于行业中游", "库存消化效率中规中矩"}));
    }

    // Both variants open a bracket that only the closing shuts, and both end with the sign before
    // the value. The longer one averages the balances by the caller's own formula, so the amounts
    // shown are the ones behind the rate.
    text += Pick(QStringList{
        QStringLiteral("（存货周转率 = 营业成本 ÷ 平均存货 ≈ "),
        QStringLiteral("（存货周转率 = 营业成本") + WanAmount(f.cost, f.yuan) + QStringLiteral("万元")
            + QStringLiteral(" ÷ ") + QStringLiteral("平均存货")
            + WanAmount((f.o + f.c) * 0.5, f.yuan) + QStringLiteral("万元") + QStringLiteral(" ≈ "),
    });
    // The number goes in without its unit, because every closing begins with it.
    text += TrimmedNumber(t);

    // The range brings its own unit and closing bracket, so a wording that uses it must not add
    // another.
    const QString range = TrimmedNumber(f.low) + QStringLiteral("~") + TrimmedNumber(f.high)
                          + QStringLiteral("次）");
    // These five fit each grade and stay in the pool whatever is added below. A rate from the
    // lower limit up to the midpoint gets no additions.
    QStringList closing = {
        QStringLiteral("次）"),
        QStringLiteral("次，行业参考值：") + range,
        QStringLiteral("次，行业参考值") + range,
        QStringLiteral("次，行业参考范围：") + range,
        QStringLiteral("次，行业参考范围") + range,
    };
    // One wan is 10,000 yuan, so 50000 yuan and 5 wan are the same amount. A unit other than yuan
    // is taken as wan.
    const double backlog = f.yuan ? 50000.0 : 5.0;
    // Both upper grades share these closings, because they compare with the midpoint and not with
    // the upper limit.
    if (t > f.mid) {
        closing += FigurePairs({"次，高于行业均值）", "次，高于行业平均水平）", "次，超过行业均值）",
                                "次，优于行业基准）", "次，高于行业一般水平）",
                                "次，处于行业均值之上）", "次，较行业均值更高）",
                                "次，领先行业平均水平）"},
                               {"次，高于行业均值{1}次）", "次，高于行业平均水平{1}次）",
                                "次，超过行业均值{1}次）", "次，优于行业基准{1}次）",
                                "次，高于行业一般水平{1}次）", "次，处于行业均值{1}次之上）",
                                "次，较行业均值{1}次更高）", "次，领先行业平均水平{1}次）"},
                               TrimmedNumber(f.mid));
    } else if (t < f.low && f.c > backlog) {
        // Talk of a backlog needs both a rate under the lower limit and a closing balance over the
        // backlog limit. At a rate of 3 against a limit of 4, a balance of 20 wan is called a
        // backlog, while 2 wan falls through to the milder list.
        closing += FigurePairs(
            {"次，低于行业正常水平，存在库存积压风险）", "次，低于行业合理水平，库存积压风险较高）",
             "次，未达行业正常水平，存在存货积压隐患）", "次，低于行业下限，库存积压风险突出）",
             "次，低于行业参考下限，需警惕库存积压）", "次，落后于行业正常水平，存在滞销积压风险）",
             "次，明显低于行业正常水平，库存积压风险较大）", "次，低于行业普遍水平，存在库存积压风险）",
             "次，处于行业正常水平之下，库存积压问题需关注）", "次，低于行业正常水平，库存消化压力较大）",
             "次，低于行业合理区间，存在存货积压与跌价风险）"},
            {"次，低于行业正常水平{1}次，存在库存积压风险）",
             "次，低于行业合理水平{1}次，库存积压风险较高）",
             "次，未达行业正常水平{1}次，存在存货积压隐患）",
             "次，低于行业下限{1}次，库存积压风险突出）",
             "次，低于行业参考下限{1}次，需警惕库存积压）",
             "次，落后于行业正常水平{1}次，存在滞销积压风险）",
             "次，明显低于行业正常水平{1}次，库存积压风险较大）",
             "次，低于行业普遍水平{1}次，存在库存积压风险）",
             "次，处于行业正常水平{1}次之下，库存积压问题需关注）",
             "次，低于行业正常水平{1}次，库存消化压力较大）",
             "次，低于行业合理区间{1}次，存在存货积压与跌价风险）"},
            TrimmedNumber(f.low));
    } else if (t < f.low) {
        closing += FigurePairs({"次，低于行业普遍水平）", "次，低于行业正常水平）", "次，低于行业下限）",
                                "次，未达行业正常水平）", "次，处于行业正常水平之下）",
                                "次，低于行业参考下限）"},
                               {"次，低于行业普遍水平{1}次）", "次，低于行业正常水平{1}次）",
                                "次，低于行业下限{1}次）", "次，未达行业正常水平{1}次）",
                                "次，处于行业正常水平{1}次之下）", "次，低于行业参考下限{1}次）"},
                               TrimmedNumber(f.low));
    }
    return text + Pick(closing);
}

// Explains a change of at least half the opening balance by what revenue, cost and gross margin
// did meanwhile. The first matching combination wins; when none matches, or the margins cannot be
// formed, the text rests on the direction alone. The closing balance comes before the opening one
// here, and as both are doubles the compiler will not notice a swap.
QString LargeChangeText(const StatementFigures &income, double c, double o, double tolerance)
{
    const double r1 = income.Line(IncomeLine::Revenue).current;
    const double r0 = income.Line(IncomeLine::Revenue).comparison;
    const double k1 = income.Line(IncomeLine::CostOfRevenue).current;
    const double k0 = income.Line(IncomeLine::CostOfRevenue).comparison;
    // Both revenues are divisors for the margins, so a zero in either column skips the whole
    // comparison.
    const bool withMargins = income.HasComparisonPeriod() && r1 != 0.0 && r0 != 0.0;
    if (withMargins) {
        // In percent, to match the tolerance: revenue 200 and cost 150 give 25.
        const double p1 = (r1 - k1) / r1 * 100.0;
        const double p0 = (r0 - k0) / r0 * 100.0;
        if (c > o) {
            // Falling revenue decides by itself, whatever the margin did. The next two cases need
            // growing revenue and accept a margin move of any size; an unchanged revenue or margin
            // goes on to the general text.
            if (r0 > r1) {
                return Pick(Phrases({
                    "存货规模显著攀升与营收下行同步出现，直观反映出企业正面临销售动能减弱、库存周转滞缓的压力",
                    "存货大幅增加而营收下降，说明产品销售不畅，库存积压风险上升",
                    "营收下滑的同时存货显著增长，反映企业销售疲软、库存消化缓慢",
                    "存货大幅攀升伴随营业收入减少，企业面临库存积压与销售下行的双重压力",
                    "存货规模明显扩大而营收下行，表明产品滞销，存货周转放缓",
                    "营收下降、存货大增，说明企业产销失衡，需警惕存货跌价风险",
                    "存货大幅增长与营收下降并存，反映市场需求减弱，库存周转压力加大",
                    "存货显著增加但营收下滑，企业销售动能不足，库存积压问题凸显",
                    "营业收入减少而存货大幅上升，说明产品去化困难，资金占用增加",
                    "存货规模大幅攀升，营收却同步下行，企业库存周转明显滞缓",
                    "存货大增与营收下降同时出现，需关注滞销产品及存货减值风险",
                }));
            }
            if (p1 > p0 && r1 > r0) {
                return Pick(Phrases({
                    "存货大幅增加伴随营收增长及毛利率上涨，或是企业主动扩产备货、产品结构优化或市场需求旺盛下规模效应与议价能力提升的综合体现",
                    "存货大幅增加的同时营收增长、毛利率上升，说明企业主动备货以应对旺盛的市场需求",
                    "营收与毛利率同步提升，存货大幅增加，或为企业扩产备货、产品结构优化的结果",
                    "存货显著增长伴随营收和毛利率上涨，反映市场需求旺盛，企业议价能力增强",
                    "存货大幅增加与营收增长、毛利率提高并存，体现企业规模扩张与盈利改善",
                    "营收增长、毛利率上升，存货随之大幅增加，企业或在为后续销售主动备货",
                    "存货大幅上升伴随营收增长及毛利率改善，说明扩产备货具有市场需求支撑",
                    "存货规模大幅扩大，营收与毛利率同步提高，显示规模效应与产品结构优化成效",
                    "存货显著增加的同时营收增长、毛利率上涨，属于业务扩张期的积极备货",
                }));
            }
            if (p1 < p0 && r1 > r0) {
                return Pick(Phrases({
                    "存货大幅增加伴随营收增长及毛利率下降，或是企业为扩大销售规模采取降价促销或低效扩张，导致成本增速超过收入增速的结果",
                    "存货大幅增加、营收增长但毛利率下降，说明企业或以降价促销扩大销售",
                    "营收增长而毛利率下滑，存货同时大幅增加，反映扩张效率偏低，成本增速快于收入",
                    "存货显著增长伴随营收增长及毛利率下降，企业可能存在低效扩张",
                    "存货大幅增加与营收增长、毛利率下降并存，说明成本上升侵蚀了盈利空间",
                    "营收虽有增长但毛利率下降，存货大幅增加，需警惕降价促销带来的盈利下滑",
                    "存货大幅上升伴随营收增长及毛利率走低，企业规模扩张未能带来盈利改善",
                    "存货规模大幅扩大，营收增长而毛利率下降，或为企业以价换量的结果",
                    "存货显著增加的同时营收增长、毛利率下滑，说明成本控制压力加大",
                }));
            }
        } else {
            // With a tolerance of 4 points, a margin going from 30 to 27 is stable, while one
            // going to 25 has dropped by 5 and belongs to the next case. A gain beyond the
            // tolerance with growing revenue matches neither and gets the general text.
            if (k1 > k0 && r1 > r0 && std::fabs(p1 - p0) <= tolerance) {
                return Pick(Phrases({
                    "存货大幅减少伴随营收与营业成本同增、毛利率稳定，一般是企业销售规模扩大且存货周转效率提升，成本随收入正常匹配增长的良性经营表现",
                    "存货大幅减少，营收与营业成本同步增长且毛利率稳定，说明销售扩大、库存消化加快",
                    "营收与成本同增、毛利率平稳，存货大幅下降，体现企业存货周转效率提升",
                    "存货显著减少伴随营收和营业成本增长、毛利率稳定，属于良性的经营表现",
                    "存货大幅下降的同时收入与成本匹配增长，毛利率保持稳定，库存去化顺畅",
                    "营收与营业成本同步上升，毛利率稳定，存货大幅减少，说明销售带动库存快速消化",
                    "存货大幅减少与营收、成本同增及毛利率稳定并存，反映经营效率改善",
                    "存货规模大幅下降，收入成本正常匹配增长，企业存货周转加快",
                    "存货显著减少，营收与营业成本同增且毛利率稳定，经营态势良好",
                }));
            }
            if (k1 > k0 && r1 > r0 && p0 - p1 > tolerance) {
                return Pick(Phrases({
                    "存货大幅减少伴随营收与营业成本同增、毛利率下降，或是企业为扩大销售采取降价促销或成本控制不足，导致收入增长未能覆盖成本上升的经营表现",
                    "存货大幅减少，营收与营业成本同增但毛利率下降，或为降价促销去库存所致",
                    "营收与成本同步增长而毛利率下滑，存货大幅下降，说明成本控制不足",
                    "存货显著减少伴随营收和营业成本增长、毛利率下降，企业可能以价换量消化库存",
                    "存货大幅下降的同时收入增长未能覆盖成本上升，毛利率走低",
                    "营收与营业成本同增、毛利率下降，存货大幅减少，需关注盈利能力下滑",
                    "存货大幅减少与营收、成本同增及毛利率下降并存，反映去库存以牺牲利润为代价",
                    "存货规模大幅下降，成本增速快于收入，毛利率下降，经营效益承压",
                    "存货显著减少，营收与营业成本同增但毛利率下滑，或为促销清库所致",
                }));
            }
            // A shrinking business: revenue and cost both fell, and the margin must have gained
            // more than the tolerance.
            if (r0 > r1 && k0 > k1 && p1 - p0 > tolerance) {
                return Pick(Phrases({
                    "存货大幅减少伴随营收与营业成本同降、毛利率上升，或是企业主动缩减低效产能或优化产品结构，通过降低低毛利业务占比提升盈利质量的表现",
                    "存货大幅减少，营收与营业成本同降但毛利率上升，说明企业主动收缩低毛利业务",
                    "营收与成本同步下降而毛利率提升，存货大幅下降，或为产品结构优化的结果",
                    "存货显著减少伴随营收和营业成本下降、毛利率上升，企业或在缩减低效产能",
                    "存货大幅下降的同时收入成本同降、毛利率提高，反映盈利质量改善",
                    "营收与营业成本同减、毛利率上升，存货大幅减少，企业主动调整业务结构",
                    "存货大幅减少与营收、成本同降及毛利率上升并存，说明企业聚焦高毛利业务",
                    "存货规模大幅下降，收入与成本收缩而毛利率提升，经营质量有所提高",
                    "存货显著减少，营收与营业成本同降但毛利率上升，体现战略性收缩",
                }));
            }
        }
    }
    if (c > o) {
        return Pick(Phrases({
            "同比增加幅度大：库存积压严重",
            "同比大幅增加：存在库存积压风险",
            "同比增幅较大：库存消化压力上升",
            "同比大幅增长：需警惕库存积压",
            "同比显著增加：存货占用资金增多",
            "同比增长明显：库存规模快速扩大",
            "同比大幅上升：需关注存货周转与跌价风险",
            "同比增加幅度较大：可能存在滞销积压",
            "同比大幅增加：库存管理压力加大",
            "同比增幅显著：存货积压风险上升",
            "同比大幅增长：资金被库存大量占用",
            "同比增加幅度大：需关注产销匹配情况",
        }));
    }
    // The caller passes only changes of 50 percent or more, so what is not a rise here is a real
    // fall.
    return Pick(Phrases({
        "存货同比大幅减少一般是企业经营效率提升、主动战略调整（如业务转型或轻资产化）、供应链优化或面临业务萎缩、库存异常流失等情况的体现",
        "存货同比大幅减少，可能源于经营效率提升、供应链优化或业务收缩",
        "存货大幅下降，或为企业主动去库存、业务转型，也可能反映经营萎缩",
        "存货同比显著减少，说明库存消化加快或企业主动压缩库存",
        "存货大幅减少，可能是销售加快、供应链改善，也需排查库存异常流失",
        "存货同比大幅下降，一般体现经营效率提升或战略调整，如轻资产化",
        "存货显著减少，或因业务萎缩、采购收缩，也可能是周转效率提升所致",
        "存货同比降幅较大，反映企业库存管理优化或业务规模收缩",
        "存货大幅减少，需结合营收变化判断是效率提升还是业务萎缩",
    }));
}

} // namespace

// Once the opening balance is known not to be zero, the rules are tested independently of each
// other, so one pair of balances can give several candidates. For example, 100 growing to 180 adds
// both LargeChange and Change.
QString FinancialTexts::AssetItemTextInventory(const FinancialStatementSet &statements,
                                               const StatementItem &item,
                                               IndustryIndex industry) const
{
    const double ca = statements.Amount(QStringLiteral("流动资产合计"), false);
    Figures f;
    f.o = item.opening;
    f.c = item.closing;
    f.yuan = IsYuan(statements.unit);
    if (f.o == 0.0) {
        if (f.c == 0.0) {
            return Pick(FormedPool(statements, Phrases({
                "期初和期末的存货都为0，显示企业可能为轻资产模式（如服务型业务），或尚未开展存货相关业务",
                "存货期初期末均为0，企业可能采用轻资产模式（如服务型业务），或尚未开展涉及存货的业务",
                "期初与期末均无存货，表明企业或以服务型业务为主，无需储备存货",
                "存货余额始终为0，企业可能属于轻资产运营，或尚未形成存货相关业务",
                "报告期内无存货，说明企业业务可能不涉及实物商品，或尚未开展采购生产",
                "存货期初期末都为0，符合服务型或轻资产企业的特征",
                "企业期初期末均未持有存货，可能为轻资产模式或相关业务尚未启动",
                "存货科目期初期末均为0，企业经营或不依赖库存，如服务型业务",
                "期初和期末存货均为零，显示企业或未开展存货相关业务，或采用零库存模式",
                "存货始终为0，表明企业可能为服务型业务或尚未建立库存",
            })));
        }
        return Pick(FormedPool(statements, Phrases({
            "存货科目首次出现，通常意味着企业产生了物资采购需求或开始建立库存管理体系",
            "存货首次出现，说明企业开始采购物资或建立库存",
            "期初无存货而期末出现余额，表明企业开始开展涉及存货的业务",
            "存货由0转为正数，通常意味着企业启动了采购或生产活动",
            "存货科目首次形成余额，企业可能开始建立库存管理体系",
            "期末新增存货，说明企业产生了物资采购需求或开始备货",
            "存货从无到有，反映企业业务开始涉及实物商品的采购与储备",
            "存货首次出现于报表中，企业或已开展生产经营所需的物资储备",
            "期初存货为0、期末形成余额，通常意味着企业开始建立库存",
        })));
    }

    f.low = BenchmarkValue(kTurnoverLow, industry);
    f.high = BenchmarkValue(kTurnoverHigh, industry);
    f.mid = (f.low + f.high) * 0.5;
    const double tolerance = BenchmarkValue(kMarginTolerance, industry);
    f.cost = statements.figures.Reported(IncomeLine::CostOfRevenue);
    // Balances that cancel out leave no average to turn over: no turnover then.
    const double average = (f.o + f.c) * 0.5;
    // Cost 800 with balances of 100 and 300 gives an average of 200 and a turnover of 4. A closing
    // balance of 0 forms no turnover either, so stock that ran out is told through its share or
    // its change.
    const bool turnoverFormed = f.cost != 0.0 && f.c != 0.0 && average != 0.0;
    f.turnover = turnoverFormed ? f.cost / average : 0.0;
    // Without a current asset total the share stays 0, which would pass for a very low one; that
    // is why each share test below checks the total again.
    const double share = ca != 0.0 ? f.c / ca * 100.0 : 0.0;
    // Position 9 is the last of the ten table entries. Only the two share limits depend on this
    // flag; turnover is formed without it.
    const bool withIndustry = industry <= 9;

    QVector<Finding> findings;
    if (turnoverFormed) {
        findings.append(Finding::Turnover);
        // A second entry on the same subject, so heavy stock gives turnover two positions in the
        // list.
        if (ca != 0.0 && withIndustry && share > BenchmarkValue(kInventoryHeavyShare, industry))
            findings.append(Finding::TurnoverWithShare);
    }
    // The same limit for all industries, with 5 itself included.
    if (ca != 0.0 && share <= 5.0)
        findings.append(Finding::VeryLowShare);
    // The absolute opening balance as base keeps the percentage from turning negative. Exactly
    // half counts: 100 to 150 and 100 to 50 both qualify.
    if (std::fabs(f.c - f.o) / std::fabs(f.o) * 100.0 >= 50.0)
        findings.append(Finding::LargeChange);
    if (f.c != f.o)
        findings.append(Finding::Change);
    if (withIndustry && ca != 0.0 && share > BenchmarkValue(kHighShare, industry))
        findings.append(Finding::HighShare);

    // Any difference between the balances has added Change, so an empty list means they are equal,
    // and the wordings can say so.
    if (findings.isEmpty()) {
        return Pick(Phrases({
            "存货期初与期末值相等，通常是企业当期采购 / 生产量与销售 / 领用量平衡，或存货内部科目调整、跌价准备变动等因素相互抵消的结果",
            "存货期初期末持平，说明当期采购与销售、生产与领用基本平衡",
            "存货余额未发生变化，通常是购销平衡或内部科目调整相互抵消的结果",
            "存货规模保持不变，反映企业当期入库与出库数量大致相当",
            "存货期初与期末一致，可能是采购 / 生产与销售 / 领用平衡，或跌价准备变动等因素相互抵消",
            "存货余额维持原有水平，企业购销与库存管理处于平衡状态",
        }));
    }

    const QString shareText = TrimmedNumber(share) + QStringLiteral("%");
    switch (findings.at(PickPosition(findings.size()))) {
    case Finding::Turnover:
        return TurnoverText(f, false, shareText);
    case Finding::TurnoverWithShare:
        return TurnoverText(f, true, shareText);
    case Finding::VeryLowShare:
        return Pick(Phrases({
            "存货维持极低水平，符合轻资产运营特征",
            "存货规模极小，企业库存管理精简",
            "存货占用极低，体现轻资产经营特点",
            "库存水平极低，资金较少被存货占用",
            "存货处于极低水平，企业经营对库存依赖很小",
            "存货占流动资产比例不超过5%，符合轻资产运营特征",
            "存货占流动资产的比重在5%以内，库存规模极低",
            "存货占比未超过流动资产的5%，资金占用极少",
            "存货在流动资产中的占比不高于5%，企业近乎零库存运营",
            "存货占流动资产比例处于5%及以下的极低水平",
            "存货占流动资产不超过5%，库存对营运资金的占用很小",
        }));
    case Finding::LargeChange:
        return LargeChangeText(statements.figures, f.c, f.o, tolerance);
    case Finding::Change:
        // Equality cannot occur here, since Change is added only for differing balances.
        if (f.c < f.o) {
            return Pick(Phrases({
                "存货同比减少，说明库存管理优化，生产或销售效率提升",
                "存货同比下降，反映库存消化加快",
                "存货有所减少，说明企业库存管理有所改善",
                "存货同比减少，销售或生产效率有所提升",
                "存货规模下降，库存占用资金减少",
                "存货同比减少，企业去库存取得一定成效",
                "存货余额下降，说明产销衔接改善",
                "存货同比减少，库存周转有所加快",
                "存货有所下降，体现库存管理优化",
            }));
        }
        return Pick(Phrases({
            "存货同比增加，是企业主动扩产备货、销售不及预期导致库存积压或供应链波动下的被动囤积",
            "存货同比增加，可能为企业主动备货，也可能是销售不及预期导致积压",
            "存货有所增加，或因扩产备货、供应链波动下的囤货",
            "存货同比上升，需关注是否存在销售放缓导致的库存积压",
            "存货规模增加，企业或在为后续销售备货",
            "存货同比增加，库存占用资金有所上升",
            "存货余额上升，可能源于采购增加或销售不及预期",
            "存货同比增加，需结合销售情况判断备货的合理性",
            "存货有所增加，或为应对供应链不确定性而增加储备",
        }));
    // Worded below the switch, so that the function ends in a return.
    case Finding::HighShare:
        break;
    }
    // Wordings with "still" presuppose a fall; an unchanged balance is worded along with a rise.
    if (f.c < f.o) {
        return Pick(FilledPool({
            "仍占流动资产的{1}，库存积压问题未缓解",
            "在流动资产中占比仍达{1}，库存积压问题尚未缓解",
            "仍占流动资产{1}，库存积压状况未见改善",
            "占流动资产比例仍为{1}，存货积压问题依旧存在",
            "在流动资产中依然占{1}，库存积压尚未化解",
            "仍占据流动资产的{1}，库存压力未明显减轻",
            "占流动资产的比重仍高达{1}，库存积压问题未缓解",
            "在流动资产结构中仍占{1}，积压库存仍需消化",
            "仍占流动资产{1}，库存积压问题有待解决",
        }, shareText));
    }
    return Pick(FilledPool({
        "存货在流动资产中占比达{1}，库存积压问题未缓解",
        "存货占流动资产的{1}，存在库存积压问题",
        "存货占流动资产比例高达{1}，库存积压问题突出",
        "存货在流动资产中占{1}，库存积压问题未见缓解",
        "占流动资产的{1}，库存积压问题较为严重",
        "存货占流动资产比重达{1}，积压库存占用大量资金",
        "在流动资产中占比达{1}，库存积压问题需重点关注",
        "存货占据流动资产的{1}，库存积压问题未缓解",
    }, shareText));
}
