#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Share of operating profit above which profit depends on non-recurring gains.
constexpr IndustryBenchmarkTable kNonRecurringShareLimit = {0.3, 0.2, 0.35, 0.15, 0.4, 0.3, 0.5, 0.3, 0.7, 0.3};

QStringList NegativePool(const QString &name)
{
    auto is = [&name](const char *text) { return name == QString::fromUtf8(text); };
    if (is("其他收益")) {
        return Phrases({
            "本期为负数，表明企业除主营业务活动以外的其他经营活动可能产生了净损失或政府补助等退回",
            "本期为负值，或因主营业务以外的其他经营活动出现净损失，或存在政府补助退回",
            "其他收益为负，可能是政府补助等被要求退回，或其他经营活动发生净损失",
            "本期出现负数，反映主营业务之外的经营活动产生净损失或补助款项退回",
            "为负数，说明其他经营活动未带来收益，或政府补助等发生退回",
            "本期其他收益为负，需关注政府补助退回或其他经营活动的净损失",
            "本期为负，表明非主营经营活动出现损失或补助退回",
        });
    }
    if (is("投资收益")) {
        return Phrases({
            "本期为负数，表明企业对外投资（如股票、债券等）取得的净收益为负，即投资损失超过投资收益",
            "本期为负值，说明对外投资出现净亏损，投资损失大于投资收益",
            "投资收益为负，企业股票、债券等对外投资发生净损失",
            "本期出现负数，反映对外投资的损失超过了取得的收益",
            "为负数，表明对外投资未能带来正回报，投资损失较大",
            "本期投资收益为负，需关注对外投资的质量与风险",
            "本期为负，对外投资的净收益为负，投资出现亏损",
        });
    }
    if (is("净敞口套期收益")) {
        return Phrases({
            "本期为负数，表明套期工具产生的利得小于被套期项目的损失，导致套期保值效果为负",
            "本期为负值，套期工具利得不足以抵消被套期项目的损失",
            "净敞口套期收益为负，套期保值未能完全对冲被套期项目的损失",
            "本期出现负数，反映套期工具的利得低于被套期项目损失",
            "为负数，说明套期保值效果不佳，净敞口出现损失",
            "本期净敞口套期收益为负，需关注套期策略的有效性",
            "本期为负，套期工具未能覆盖被套期项目的损失",
        });
    }
    if (is("公允价值变动收益")) {
        return Phrases({
            "本期为负数，表明以公允价值计量的资产或负债因价值下跌，产生了持有期间的净损失",
            "本期为负值，以公允价值计量的资产或负债价值下跌，形成持有期间净损失",
            "公允价值变动收益为负，相关资产或负债在持有期间发生价值损失",
            "本期出现负数，反映公允价值计量的资产价值下降或负债价值上升",
            "为负数，说明以公允价值计量的项目在持有期间产生净损失",
            "本期公允价值变动收益为负，需关注相关资产的市场价格波动",
            "本期为负，公允价值计量的资产或负债因价值变动产生损失",
        });
    }
    // The form enters an impairment as a loss with "－" (损失以“－”号填列), the
    // gains beside it positive: a negative figure is the period's
    // provision, a loss, not a reversal.
    if (is("信用减值损失")) {
        return Phrases({
            "本期为负数，表明企业计提了信用减值准备，应收款项等的信用风险有所上升，减少了当期利润",
            "本期为负值，即本期计提的信用减值损失，反映应收款项回收风险上升",
            "信用减值损失为负，本期新增计提的信用减值准备冲减了利润",
            "本期出现负数，反映应收款项等信用风险上升，计提了减值准备",
            "为负数，说明本期计提了信用减值准备，需关注应收款项的回收",
            "本期信用减值损失为负，新增计提的坏账准备减少了营业利润",
            "本期为负，计提信用减值准备形成损失，需关注客户信用风险",
        });
    }
    if (is("资产减值损失")) {
        return Phrases({
            "本期为负数，表明存货、固定资产等资产发生减值，计提的资产减值准备减少了当期利润",
            "本期为负值，存货、固定资产等资产价值下降，计提了减值准备",
            "资产减值损失为负，资产价值下降形成减值损失，冲减了利润",
            "本期出现负数，反映资产价值下降，计提了资产减值准备",
            "为负数，说明相关资产发生减值，减值损失减少了营业利润",
            "本期资产减值损失为负，需关注存货跌价及长期资产的减值风险",
            "本期为负，资产减值准备的计提形成损失",
        });
    }
    if (is("资产处置收益")) {
        return Phrases({
            "本期为负数，表明企业处置非流动资产（如固定资产、无形资产）时，处置收入低于账面价值产生净损失",
            "本期为负值，处置固定资产、无形资产等非流动资产的收入低于其账面价值",
            "资产处置收益为负，非流动资产处置产生净损失",
            "本期出现负数，反映处置非流动资产时收入不足以覆盖账面价值",
            "为负数，说明资产处置价格低于账面价值，形成处置损失",
            "本期资产处置收益为负，需关注资产处置的定价与时机",
            "本期为负，非流动资产处置收入低于账面价值产生损失",
        });
    }
    return QStringList();
}

// The forms before 2019 subtract an impairment loss printed positive
// (减：资产减值损失): the period's provision, told without a sign.
QStringList ProvisionPool(const QString &name)
{
    if (name == QStringLiteral("信用减值损失")) {
        return Phrases({
            "本期计提了信用减值准备，表明应收款项等的信用风险有所上升，减少了当期利润",
            "本期为计提的信用减值损失，反映应收款项回收风险上升",
            "本期新增计提的信用减值准备冲减了利润",
            "本期计提了减值准备，反映应收款项等信用风险上升",
            "说明本期计提了信用减值准备，需关注应收款项的回收",
            "本期新增计提的坏账准备减少了营业利润",
            "本期计提信用减值准备形成损失，需关注客户信用风险",
        });
    }
    return Phrases({
        "本期存货、固定资产等资产发生减值，计提的资产减值准备减少了当期利润",
        "本期存货、固定资产等资产价值下降，计提了减值准备",
        "本期资产价值下降形成减值损失，冲减了利润",
        "反映资产价值下降，本期计提了资产减值准备",
        "说明相关资产发生减值，减值损失减少了营业利润",
        "本期计提了资产减值准备，需关注存货跌价及长期资产的减值风险",
        "本期资产减值准备的计提形成损失",
    });
}

// The impairment line of that name, if it is one.
bool ImpairmentLine(const QString &name, IncomeLine &line)
{
    if (name == QStringLiteral("信用减值损失"))
        line = IncomeLine::CreditImpairmentLoss;
    else if (name == QStringLiteral("资产减值损失"))
        line = IncomeLine::AssetImpairmentLoss;
    else
        return false;
    return true;
}

struct ShareClauses {
    QString of, in, ofInverted, inBare, nonRecurringOf, nonRecurringIn;
};

ShareClauses Clauses(const QString &a, const QString &s)
{
    const QString profit = QStringLiteral("（") + a + QStringLiteral(" 万元）");
    ShareClauses c;
    c.of = QStringLiteral("占营业利润") + profit + QStringLiteral("的 ") + s;
    c.in = QStringLiteral("在营业利润") + profit + QStringLiteral("中占比 ") + s;
    c.ofInverted = QStringLiteral("占比营业利润") + profit + QStringLiteral("的 ") + s;
    c.inBare = QStringLiteral("营业利润") + profit + QStringLiteral("中占比 ") + s;
    c.nonRecurringOf = QStringLiteral("非经常性损益占营业利润") + profit + QStringLiteral("的 ") + s;
    c.nonRecurringIn = QStringLiteral("非经常性损益在营业利润") + profit + QStringLiteral("中占比 ") + s;
    return c;
}

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList FullDependence(const ShareClauses &c)
{
    return {
        c.of + U("，盈利完全依赖非经常性损益"),
        c.of + U("，利润全部来源于非经常性损益"),
        c.of + U("，盈利几乎完全依靠非经常性损益支撑"),
        c.of + U("，主业未能贡献利润，盈利完全依赖非经常性损益"),
        c.of + U("，利润完全由非经常性损益构成"),
        c.of + U("，盈利来源单一，完全依赖非经常性损益"),
        c.of + U("，盈利可持续性弱，完全依赖非经常性损益"),
    };
}

}   // namespace

QString FinancialTexts::IncomeItemTextOtherGains(const FinancialStatementSet &statements, const QString &name,
                                                 double current, double comparison, double /*shareBase*/,
                                                 IndustryIndex industry) const
{
    const StatementFigures &figures = statements.figures;
    // An impairment line is read by its effect on the profit, as the form
    // enters it: a loss is negative, a reversal positive, whatever is printed.
    IncomeLine impairment = IncomeLine::CreditImpairmentLoss;
    const bool lossPrintedPositive = ImpairmentLine(name, impairment) && figures.ProfitSign(impairment) < 0;
    QString shownName = name;
    if (lossPrintedPositive) {
        current = -current;
        comparison = -comparison;
        if (current < 0.0)
            return Pick(ProvisionPool(name));
        shownName += QStringLiteral("转回");
    }
    if (current < 0.0)
        return Pick(NegativePool(name));

    // Operating profit of the period the line's amount is of, the reported one.
    const double profit = figures.Reported(IncomeLine::OperatingProfit);
    const bool yuan = IsYuan(figures.unit);
    const QString a = WanAmount(profit, yuan);
    const QString s = FormatRatioPercent(current, profit);
    const ShareClauses c = Clauses(a, s);

    if (profit < 0.0) {
        return Pick({
            c.of + U("，非经常性损益已无法弥补主业亏损，盈利模式失效"),
            c.of + U("，难以扭转主业亏损局面，盈利模式失效"),
            c.in + U("，非经常性损益不足以弥补主营业务亏损"),
            c.in + U("，主业亏损已无法依靠非经常性损益弥补，盈利模式失灵"),
            c.of + U("，非经常性损益对亏损的弥补作用有限，盈利模式难以为继"),
            c.ofInverted + U("，主业亏损严重，非经常性损益已无力弥补"),
            c.in + U("，营业利润仍为负，盈利模式失效"),
        });
    }
    if (profit == 0.0) {
        return Pick({
            shownName
                + U("虽为正但未能覆盖其他业务亏损，最终营业利润整体为零，反映出企业盈利结构失衡或主业盈利能力不足"),
            shownName + U("为正却未能弥补其他业务的亏损，营业利润为零，盈利结构失衡"),
            shownName + U("虽有收益，但营业利润最终为零，说明主业盈利能力不足"),
            shownName + U("未能覆盖其他亏损，营业利润整体为零，盈利结构有待改善"),
            shownName + U("为正，但其他业务亏损使营业利润归零，主业盈利能力偏弱"),
            shownName + U("的收益被其他业务亏损抵消，营业利润为零，反映盈利结构失衡"),
            shownName + U("虽为正数，营业利润仍为零，企业主业盈利能力不足"),
        });
    }

    const double ratio = current / profit;
    const double limit = BenchmarkValue(kNonRecurringShareLimit, industry);
    QStringList pool;
    if (ratio > 1.0) {
        if (!figures.HasComparisonPeriod()) {
            pool = FullDependence(c);
            pool.removeLast();
        } else if (comparison == 0.0) {
            const QString added = U("本期新增") + shownName;
            pool = QStringList {
                U("本期新增的") + shownName + c.in + U("，盈利完全依赖非经常性损益"),
                added + c.of + U("，利润完全依靠新增的非经常性损益"),
                added + U("占比达 ") + s + U("（营业利润口径），盈利全部来源于非经常性损益"),
                added + c.of + U("，盈利全部来自新增非经常性损益"),
                added + c.in + U("，利润完全由新增的非经常性损益支撑"),
                added + c.of + U("，主业未贡献利润，盈利依赖新增非经常性损益"),
                added + c.of + U("，盈利完全依赖本期新增的非经常性损益"),
            };
        } else if (current > comparison) {
            const QString g = FormatRatioPercent(current - comparison, std::fabs(comparison));
            auto growth = [&](const char *head, const char *link, const char *remark) {
                return U(head) + g + U(link) + a + U(" 万元）的 ") + s + U(remark);
            };
            pool = QStringList {
                growth("同比增长 ", "，占营业利润（", "，主业盈利能力偏弱，利润结构不均衡"),
                growth("同比增幅 ", "，占营业利润（", "，主业盈利能力不足，利润结构失衡"),
                growth("同比增长 ", "，占营业利润（", "，利润结构不均衡，主业支撑乏力"),
                growth("同比增长 ", "，占营业利润（", "，反映主业盈利偏弱，利润结构有待优化"),
                growth("同比增幅 ", "，占营业利润（", "，主业盈利能力偏弱，利润过度依赖该项收益"),
                growth("同比增长 ", "，占营业利润 （", "，主业盈利能力偏弱，利润结构不均衡"),
                growth("同比增长 ", "，占营业利润（", "，利润结构失衡，主业盈利能力有待提升"),
            };
            pool += FullDependence(c);
        } else if (comparison > current) {
            const QString d = FormatRatioPercent(comparison - current, std::fabs(comparison));
            auto decline = [&](const char *head, const char *link, const char *remark) {
                return U(head) + d + U(link) + U("（") + a + U(" 万元）") + U("的 ") + s + U(remark);
            };
            pool = QStringList {
                decline("同比下降 ", "，但仍占营业利润", "，主业盈利能力偏弱，利润结构不均衡"),
                decline("同比降幅 ", "，却仍占营业利润", "，主业盈利能力不足，利润结构失衡"),
                decline("同比下滑 ", "，但仍占营业利润", "，利润结构不均衡，主业支撑乏力"),
                decline("同比降 ", "，然仍占营业利润", "，反映主业盈利偏弱，利润结构有待优化"),
                decline("同比下降 ", "，虽仍占营业利润", "，主业盈利能力偏弱，利润仍依赖该项收益"),
                decline("同比降幅 ", "，仍占营业利润", "，利润结构失衡，主业盈利能力有待提升"),
            };
            pool += FullDependence(c);
        } else {
            pool = FullDependence(c);
        }
        return Pick(pool);
    }
    if (ratio > limit) {
        return Pick({
            c.of + U("，盈利仍依赖非经常性损益"),
            c.nonRecurringOf + U("，盈利对非经常性损益依赖度较高"),
            c.nonRecurringOf + U("，利润结构中非经常性成分偏高"),
            c.nonRecurringOf + U("，盈利的可持续性有待提升"),
            c.nonRecurringIn + U("，盈利仍较依赖非经常性损益"),
            c.nonRecurringOf + U("，主业盈利贡献有待加强"),
            c.nonRecurringOf + U("，需关注盈利对非经常性损益的依赖"),
        });
    }
    pool = QStringList {
        c.of + U("，虽占比不高但体现多元化收益来源"), c.of + U("，占比较低，体现收益来源的多元化"),
        c.in + U("，比重不大，但丰富了收益来源"),     c.of + U("，贡献有限但体现了多元化收益"),
        c.in + U("，占比不高，收益来源较为多元"),     c.of + U("，作为补充收益体现多元化来源"),
        c.inBare + U("，体现多元化收益来源"),
    };
    const double sizeLimit = yuan ? 100000.0 : 10.0;
    if (current > sizeLimit) {
        pool += QStringList {
            c.of + U("，多元化收益来源增强盈利韧性"),     c.of + U("，多元化收益提升了盈利的抗风险能力"),
            c.in + U("，多元收益来源增强盈利韧性"),       c.of + U("，收益来源多元，盈利韧性增强"),
            c.in + U("，多元化收益为盈利提供了缓冲"),     c.of + U("，多元收益结构增强了利润稳定性"),
            c.inBare + U("，多元化收益来源增强盈利韧性"),
        };
    }
    return Pick(pool);
}
