#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

const IndustryBenchmarkTable kTurnoverLow = {6, 5, 0.5, 1, 5, 5, 2, 2, 0.5, 3};
const IndustryBenchmarkTable kTurnoverHigh = {20, 12, 2, 5, 15, 50, 10, 6, 5, 8};
const IndustryBenchmarkTable kRevenueShare = {15, 40, 50, 80, 35, 40, 30, 45, 5, 30};
const double kCurrentAssetShare[10] = {20, 40, 50, 50, 35, 30, 20, 45, 25, 30};
const double kRevenueChange[10] = {5, 15, 30, 30, 30, 5, 5, 15, 15, 15};

enum class Finding { Turnover, TurnoverWithShare, RevenueScale, ChangeAgainstRevenue, Trend };

struct Figures
{
    double o = 0.0;
    double c = 0.0;
    double revenue = 0.0;        // reporting period
    double r1 = 0.0;
    double r0 = 0.0;
    double turnover = 0.0;
    double low = 0.0;
    double high = 0.0;
    double mid = 0.0;
    bool yuan = false;
    bool comparable = false;     // V
    bool markedChange = false;   // W
};

QString TurnoverText(const Figures &f, bool withShare, double share)
{
    QString text;
    if (withShare) {
        text += Pick(Phrases({"占流动资产", "占流动资产的", "在流动资产中占比达", "占流动资产比例为",
                              "在流动资产结构中占"}));
        text += QString::asprintf("%.2f%%", share) + QStringLiteral("，");
    }
    const double t = f.turnover;
    if (t > f.high) {
        text += Pick(Phrases({"回款效率维持较高水平", "回款效率较高", "账款回收速度较快",
                              "回款能力较强", "应收账款周转较快", "回款效率保持在较高水平",
                              "账款回收效率突出", "回款速度快，资金回笼及时",
                              "应收账款回收效率较高", "回款效率表现优异"}));
    } else if (t > f.mid) {
        text += Pick(Phrases({"回款效率尚可", "回款效率较好", "账款回收速度尚可", "回款能力良好",
                              "应收账款周转尚可", "回款效率处于较好水平", "账款回收效率良好",
                              "回款表现较为理想"}));
    } else if (t < f.low) {
        text += Pick(Phrases({"回款效率仍低下", "回款效率偏低", "账款回收速度较慢", "回款能力较弱",
                              "应收账款周转缓慢", "回款效率处于较低水平", "账款回收效率不佳",
                              "回款速度慢，资金回笼滞后", "应收账款回收效率低下",
                              "回款效率明显不足"}));
    } else {
        text += Pick(Phrases({"回款效率表现普通", "回款效率一般", "账款回收速度中等",
                              "回款能力处于一般水平", "应收账款周转表现平平",
                              "回款效率处于行业中游", "账款回收效率中规中矩"}));
    }

    const QString figures = WanAmount(f.revenue, f.yuan) + QStringLiteral("万元") + QStringLiteral(" ÷ ")
                            + QStringLiteral("平均应收账款")
                            + WanAmount((f.o + f.c) * 0.5, f.yuan) + QStringLiteral("万元")
                            + QStringLiteral(" ≈ ");
    text += Pick(QStringList{
        QStringLiteral("（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ "),
        QStringLiteral("（应收账款周转率 = 营业收入 ÷ 平均应收账款 ≈ "),
        QStringLiteral("（应收账款周转率 = 营收") + figures,
        QStringLiteral("（应收账款周转率 = 营业收入") + figures,
    });
    text += TrimmedNumber(t);

    const QString range = TrimmedNumber(f.low) + QStringLiteral("~") + TrimmedNumber(f.high)
                          + QStringLiteral("次）");
    QStringList closing = {
        QStringLiteral("次）"),
        QStringLiteral("次，行业参考值：") + range,
        QStringLiteral("次，行业参考值") + range,
        QStringLiteral("次，行业参考范围：") + range,
        QStringLiteral("次，行业参考范围") + range,
    };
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
    } else if (t < f.low) {
        closing += FigurePairs(
            {"次，低于行业正常水平，回款周期极长）", "次，低于行业正常水平）",
             "次，低于行业合理水平，回款周期偏长）", "次，低于行业下限）",
             "次，未达行业正常水平，账款回收缓慢）", "次，处于行业正常水平之下）",
             "次，低于行业参考下限，回款周期较长）", "次，低于行业普遍水平）",
             "次，落后于行业正常水平，资金回笼慢）", "次，处于行业下限之下）",
             "次，明显低于行业正常水平，回款周期过长）"},
            {"次，低于行业正常水平{1}次，回款周期极长）", "次，低于行业正常水平{1}次）",
             "次，低于行业合理水平{1}次，回款周期偏长）", "次，低于行业下限{1}次）",
             "次，未达行业正常水平{1}次，账款回收缓慢）", "次，处于行业正常水平{1}次之下）",
             "次，低于行业参考下限{1}次，回款周期较长）", "次，低于行业普遍水平{1}次）",
             "次，落后于行业正常水平{1}次，资金回笼慢）", "次，处于行业下限{1}次之下）",
             "次，明显低于行业正常水平{1}次，回款周期过长）"},
            TrimmedNumber(f.low));
    }
    text += Pick(closing);

    if (t < f.low && FinancialTexts::PickIndex(1) == 0 && t > 0.0) {
        const int days = static_cast<int>(std::floor(365.0 / t + 0.5));
        text += QStringLiteral("，回款周期长达") + QString::asprintf("%d", days) + QStringLiteral("天，");
        text += Pick(Phrases({"资金占用问题极为突出", "资金被大量占用", "营运资金占用严重",
                              "资金沉淀问题突出", "大量资金被客户占用", "资金周转压力较大",
                              "资金占用成本高企", "应收账款对资金的占用十分严重"}));
    }
    return text;
}

QString RevenueScaleText(double shareOfRevenue, double threshold)
{
    QString text = Pick(Phrases({"规模维持在高位，", "规模维持高位，", "规模较大，"}));
    text += Pick(Phrases({"占营收的比例为", "占营收的比例为：", "占营收的百分比为",
                          "占营收的百分比为：", "占营业收入的比例为", "占营业收入的比例为：",
                          "占营业收入的百分比为", "占营业收入的百分比为："}));
    text += TrimmedNumber(shareOfRevenue) + QStringLiteral("%，");
    text += Pick(Phrases({"行业阈值为", "行业阈值为：", "行业通用阈值为", "行业通用阈值为："}));
    return text + TrimmedNumber(threshold) + QStringLiteral("%");
}

QString ChangeAgainstRevenueText(const FinancialStatementSet &statements, const Figures &f, const QString &name)
{
    if (f.c > f.o) {
        if (!f.comparable)
            return IncreaseComment(statements, name, f.c, f.o);
        if (!f.markedChange) {
            return Pick(Phrases({
                "应收账款增加但营收并未大幅变化，说明为维持市场份额或应对竞争，企业延长客户赊销账期，或降低赊销门槛，导致同一时期内应收账款余额增加，但营收总量未显著增长",
                "应收账款增加而营收变化不大，可能是企业为维持市场份额放宽了赊销账期或门槛，导致账款余额上升",
                "营收基本平稳但应收账款增加，说明企业或延长了客户信用期，回款速度放缓",
                "应收账款上升而营业收入未明显增长，可能源于企业放宽信用政策以应对竞争",
                "在营收变化不大的情况下应收账款增加，反映客户付款周期拉长，需关注回款风险",
                "应收账款增加但营收规模基本稳定，说明赊销比例提高或账期延长，资金占用加大",
                "营收未显著增长而应收账款增加，企业可能以宽松信用政策维持销售，需警惕坏账风险",
                "应收账款余额增加，营收同比变化不大，或为客户回款放缓、信用期延长所致",
                "营业收入平稳而应收账款上升，说明回款效率有所下降，资金被客户占用增加",
                "应收账款增长与营收平稳并存，反映企业销售回款能力减弱或主动延长账期",
                "营收未见明显变化而应收账款增加，可能存在降低赊销门槛、延长账期等情况",
            }));
        }
        if (f.r1 > f.r0) {
            return Pick(Phrases({
                "营收大幅增长伴随应收账款增加，说明企业可能存在放宽信用政策刺激销售的行为",
                "营收大幅增长的同时应收账款增加，或为企业放宽信用政策以扩大销售",
                "应收账款随营业收入大幅增长而增加，业务扩张带动赊销规模扩大",
                "营收显著增长伴随应收账款上升，需关注销售增长是否依赖宽松的赊销政策",
                "营业收入大幅增长带动应收账款增加，属于业务扩张的正常表现，但需关注回款质量",
                "营收与应收账款同步增长，企业可能通过延长账期刺激销售",
                "应收账款增加与营收大幅增长并存，说明销售规模扩大，赊销比例或有提高",
                "营收快速增长带动应收账款上升，需警惕收入增长伴随的回款风险",
                "营业收入大幅增长，应收账款相应增加，反映企业以信用销售推动业绩增长",
                "营收大增与应收账款增加同时出现，可能存在放宽信用条件促进销售的情况",
                "应收账款随营收扩张而增加，销售增长的同时资金占用也在加大",
                "营收大幅增长伴随应收账款增加，业务扩张期赊销增加较为常见，需关注账龄结构",
                "营业收入显著提升，应收账款同步增长，企业或在以赊销方式抢占市场",
                "营收大幅增长且应收账款增加，需关注新增收入的回款情况与坏账风险",
            }));
        }
        return Pick(Phrases({
            "营收下降伴随应收账款增加，可能源于市场需求萎缩，但前期已确认的收入因客户付款能力不足，导致应收账款无法及时收回，呈现 “营收减少但旧账未清” 的局面",
            "营收下降而应收账款增加，说明客户付款能力下降，前期账款回收困难",
            "营业收入减少的同时应收账款上升，可能存在回款放缓、坏账风险加大的情况",
            "营收下滑伴随应收账款增加，反映市场需求减弱且旧账清收不力",
            "应收账款增加与营收下降并存，说明企业回款能力减弱，需警惕坏账损失",
            "营收下降但应收账款上升，或因客户经营困难导致付款延迟",
            "营业收入下滑，应收账款却增加，呈现 “营收减少但旧账未清” 的局面，资金压力加大",
            "营收减少伴随应收账款增加，可能企业为稳住销售放宽信用，但回款情况恶化",
            "应收账款逆势增加而营收下降，说明账款回收效率明显下降",
            "营收下滑的同时应收账款上升，需关注客户信用风险和账款可收回性",
            "营业收入下降但应收账款增加，反映前期赊销形成的账款难以及时收回",
            "营收萎缩伴随应收账款增加，企业面临收入下降与回款困难的双重压力",
            "应收账款增加与营收下降同时出现，可能存在账款逾期、客户付款能力不足等问题",
            "营收下降而应收账款不降反升，说明回款管理亟待加强",
        }));
    }
    if (!f.comparable)
        return NarrativePhrases().ItemDecreaseComment(name, f.c, f.o);
    if (!f.markedChange) {
        return Pick(Phrases({
            "应收账款减少但营收并未大幅变动，可能企业通过优化账期、强化回款来加速货款回收，导致应收账款余额下降，但营收规模保持稳定",
            "应收账款减少而营收基本稳定，说明企业加强了回款管理，账款回收速度加快",
            "营收变化不大但应收账款下降，可能企业缩短了账期或强化了催收",
            "应收账款下降而营业收入平稳，反映企业回款效率提升",
            "在营收规模稳定的情况下应收账款减少，说明信用管理改善，资金回笼加快",
            "应收账款余额下降，营收同比变化不大，或为企业收紧赊销政策所致",
            "营收平稳而应收账款减少，企业通过优化账期加速了货款回收",
            "应收账款减少但营收规模保持稳定，说明回款能力增强，资金占用下降",
            "营业收入基本持平而应收账款下降，反映企业强化了应收账款管理",
            "应收账款减少与营收平稳并存，说明企业回款质量提升",
            "营收未明显变动而应收账款下降，可能企业提高了预收或现款销售比例",
            "应收账款下降而营收稳定，说明企业在维持销售规模的同时改善了回款",
        }));
    }
    if (f.r1 > f.r0) {
        return Pick(Phrases({
            "营收增长而应收账款减少，可能企业加强回款管理（如缩短账期、强化催收），或调整销售策略转向 “先款后货”（如预收款模式），导致营收增长的同时应收账款减少",
            "营收增长而应收账款减少，说明企业回款管理成效显著，销售质量提升",
            "营业收入增长的同时应收账款下降，反映企业收紧信用政策或加强催收",
            "营收上升伴随应收账款减少，企业或转向 “先款后货” 模式，回款效率提高",
            "应收账款减少与营收增长并存，说明企业销售回款能力明显增强",
            "营收增长但应收账款下降，企业可能缩短了账期或提高了预收款比例",
            "营业收入增加而应收账款减少，反映企业在扩大销售的同时改善了回款",
            "营收上升、应收账款下降，说明企业议价能力增强，现款销售比例提高",
            "营收增长的同时应收账款减少，资金回笼加快，经营质量改善",
            "应收账款随营收增长不升反降，说明企业强化了应收账款管理",
            "营收增加而应收账款减少，企业或调整销售策略，减少赊销",
            "营业收入增长伴随应收账款下降，表明企业收入质量和回款效率同步提升",
        }));
    }
    return Pick(Phrases({
        "营收下滑的同时应收账款减少，说明企业主动缩减高风险赊销业务（如淘汰信用差的客户），或因市场竞争失去大客户，导致营收与应收账款同步减少",
        "营收与应收账款同步下降，可能企业主动收缩赊销业务或失去部分客户",
        "营业收入下滑的同时应收账款减少，反映业务规模收缩，赊销随之减少",
        "营收下降伴随应收账款减少，或因企业淘汰信用差的客户，主动控制风险",
        "应收账款与营收同时减少，说明企业经营规模收缩，需关注市场份额变化",
        "营收下滑且应收账款下降，可能企业失去大客户，导致销售与赊销同步减少",
        "营业收入减少，应收账款相应下降，企业或在主动压缩高风险业务",
        "营收与应收账款双降，反映市场需求减弱或企业收缩赊销规模",
        "营收下降的同时应收账款减少，说明业务收缩带动账款余额下降",
        "应收账款随营收下滑而减少，企业可能为控制风险主动减少赊销",
        "营收与应收账款同步缩减，需关注业务萎缩对持续经营的影响",
    }));
}

} // namespace

QString FinancialTexts::AssetItemTextAccountsReceivable(const FinancialStatementSet &statements,
                                                        const StatementItem &item,
                                                        IndustryIndex industry) const
{
    Figures f;
    f.o = item.opening;
    f.c = item.closing;
    f.yuan = IsYuan(statements.unit);
    const StatementFigures &income = statements.figures;
    f.r1 = income.Line(IncomeLine::Revenue).current;
    f.r0 = income.Line(IncomeLine::Revenue).comparison;
    f.revenue = income.Reported(IncomeLine::Revenue);
    f.low = BenchmarkValue(kTurnoverLow, industry);
    f.high = BenchmarkValue(kTurnoverHigh, industry);
    f.mid = (f.low + f.high) * 0.5;
    const double revenueShareThreshold = BenchmarkValue(kRevenueShare, industry);
    const double ca = statements.Amount(QStringLiteral("流动资产合计"), false);

    // Balances that cancel out leave no average to turn over: no turnover then.
    const double average = (f.o + f.c) * 0.5;
    const bool turnoverFormed = f.c != 0.0 && f.o != 0.0 && f.revenue != 0.0 && average != 0.0;
    if (turnoverFormed)
        f.turnover = f.revenue / average;
    const double share = ca != 0.0 ? f.c / ca * 100.0 : 0.0;

    QVector<Finding> findings;
    if (turnoverFormed) {
        findings.append(Finding::Turnover);
        if (ca != 0.0 && industry <= 9 && share > kCurrentAssetShare[industry])
            findings.append(Finding::TurnoverWithShare);
    }
    const double shareOfRevenue = f.revenue != 0.0 ? f.c / f.revenue * 100.0 : 0.0;
    if (f.revenue != 0.0 && shareOfRevenue > revenueShareThreshold)
        findings.append(Finding::RevenueScale);
    if (f.c != f.o) {
        findings.append(Finding::ChangeAgainstRevenue);
        findings.append(Finding::Trend);
    }

    const double changeThreshold = industry <= 9 ? kRevenueChange[industry] : 0.0;
    f.comparable = income.HasComparisonPeriod() && f.r0 != 0.0;
    f.markedChange = f.comparable && std::fabs(f.r1 - f.r0) / std::fabs(f.r0) * 100.0 > changeThreshold;

    if (findings.isEmpty()) {
        if (f.markedChange) {
            return Pick(Phrases({
                "当期应收账款新增与收回规模相当，在营业收入出现明显变化的前提下，说明企业信用政策进行了调整（如缩短账期加速回款、收紧赊销比例等），抵消了业务规模变动对账款余额的影响",
                "应收账款新增与回收金额基本持平，而营业收入变化明显，表明企业调整了信用政策（如缩短账期、收紧赊销），抵消了业务规模变化对账款余额的影响",
                "当期应收账款余额未变，但营收出现较大波动，说明企业通过调整账期或赊销比例等信用政策，使账款余额保持稳定",
                "在营业收入明显变动的情况下应收账款余额保持不变，反映企业信用政策有所调整，如加速回款或控制赊销规模",
                "应收账款新增与收回规模相当，结合营收的显著变化，可判断企业对信用政策进行了调整，对冲了业务规模变动的影响",
                "营收明显变化而应收账款余额持平，说明企业调整了信用政策（如收紧赊销、缩短账期），账款余额未随业务规模变动",
            }));
        }
        if (f.comparable) {
            return Pick(Phrases({
                "当期应收账款新增与收回规模相当，且利润表中营业收入同比未显著变化，说明信用政策（如账期、赊销比例）维持稳定，应收账款余额动态平衡",
                "应收账款新增与回收基本相当，且营业收入同比变化不大，说明信用政策保持稳定，账款余额处于动态平衡",
                "当期应收账款余额未变，营收同比亦无显著变化，反映企业账期、赊销比例等信用政策维持不变",
                "在营业收入基本稳定的情况下应收账款余额保持不变，说明企业信用政策延续，回款节奏平稳",
                "应收账款新增与收回规模相当，营收同比未显著变化，表明企业信用政策稳定，账款余额动态平衡",
                "营收同比平稳且应收账款余额持平，说明企业赊销政策和回款管理保持稳定",
            }));
        }
        return Pick(Phrases({
            "当期应收账款新增与收回规模相当，处于动态平衡状态，或业务规模及信用政策未发生显著变化",
            "应收账款新增与回收金额相当，余额处于动态平衡，业务规模和信用政策总体稳定",
            "当期应收账款余额未发生变化，说明赊销与回款基本平衡，或业务规模及信用政策无明显调整",
            "应收账款期初期末持平，反映企业赊销与回款动态平衡",
            "应收账款余额保持不变，业务规模与信用政策可能均未发生显著变化",
            "当期应收账款新增与收回规模相当，账款余额维持动态平衡",
            "应收账款规模未变，赊销与回款相互抵消，信用政策或业务规模无显著变化",
        }));
    }

    switch (findings.at(PickPosition(findings.size()))) {
    case Finding::Turnover:
        return TurnoverText(f, false, share);
    case Finding::TurnoverWithShare:
        return TurnoverText(f, true, share);
    case Finding::RevenueScale:
        return RevenueScaleText(shareOfRevenue, revenueShareThreshold);
    case Finding::ChangeAgainstRevenue:
        return ChangeAgainstRevenueText(statements, f, item.name);
    case Finding::Trend:
        break;
    }
    if (!statements.HasOpeningBalances() && f.c > 0.0) {
        // No opening balance: the period's sales on credit, not a trend.
        return Pick(Phrases({"期末形成应收账款，系本期赊销尚未收回的款项", "本期开始形成应收账款，需关注后续回款",
                             "期末应收账款为本期新增的赊销款项，需关注客户信用与回款"}));
    }
    if (f.c > f.o) {
        return Pick(Phrases({"应收账款规模持续扩大", "应收账款规模不断扩大", "应收账款余额持续增加",
                             "应收账款呈扩大趋势", "应收账款规模有所扩大", "应收账款余额呈上升态势",
                             "应收账款规模进一步扩大"}));
    }
    return Pick(Phrases({"应收账款规模呈持续缩减态势", "应收账款规模不断缩小", "应收账款余额持续减少",
                         "应收账款呈收缩趋势", "应收账款规模有所缩减", "应收账款余额呈下降态势",
                         "应收账款规模进一步缩小", "应收账款余额逐步下降"}));
}
