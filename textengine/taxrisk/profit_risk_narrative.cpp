#include "textengine/taxrisk/profit_risk_narrative.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

using namespace ProfitRisk;

namespace {

QStringList NetProfitYuanPool()
{
    return {
        QStringLiteral("净利润从 {before} 元下降到 {after} 元，下降幅度 {rate}"),
        QStringLiteral("净利润较之前的 {before} 元降至 {after} 元，降幅为 {rate}"),
        QStringLiteral("净利润从 {before} 元下滑至 {after} 元，下滑幅度达到 {rate}"),
        QStringLiteral("净利润由 {before} 元减少到 {after} 元，减少幅度为 {rate}"),
        QStringLiteral("净利润较 {before} 元下降至 {after} 元，下降幅度为 {rate}"),
        QStringLiteral("净利润从 {before} 元跌至 {after} 元，跌幅为 {rate}"),
    };
}

QStringList NetProfitWanPool()
{
    return {
        QStringLiteral("净利润从 {before} 万下降到 {after} 万，下降幅度 {rate}"),
        QStringLiteral("净利润较之前的 {before} 万降至 {after} 万，降幅为 {rate}"),
        QStringLiteral("净利润从 {before} 万下滑至 {after} 万，下滑幅度达到 {rate}"),
        QStringLiteral("净利润由 {before} 万减少到 {after} 万，减少幅度为 {rate}"),
        QStringLiteral("净利润较 {before} 万下降至 {after} 万，下降幅度为 {rate}"),
        QStringLiteral("净利润从 {before} 万跌至 {after} 万，跌幅为 {rate}"),
    };
}

QStringList RevenueDropPool()
{
    return {
        QStringLiteral("营业收入从 {before} 万下降到 {after} 万，降幅达 {rate}"),
        QStringLiteral("营业收入从 {before} 万降至 {after} 万，下降幅度达到 {rate}"),
        QStringLiteral("营业收入由 {before} 万减少到 {after} 万，降幅为 {rate}"),
        QStringLiteral("营业收入从 {before} 万下滑至 {after} 万，下降比例达 {rate}"),
        QStringLiteral("营业收入从 {before} 万跌至 {after} 万，降幅达到 {rate}"),
        QStringLiteral("营业收入由 {before} 万降至 {after} 万，下滑幅度为 {rate}"),
    };
}

QStringList RevenueDownProfitUpPool()
{
    return {
        QStringLiteral("营收下降 {revenueRate}，而营业利润却上涨 {profitRate}，呈现反向变动"),
        QStringLiteral("营收下滑 {revenueRate}，营业利润却增长 {profitRate}，两者走势相反"),
        QStringLiteral("营收下降 {revenueRate} 的同时，营业利润上涨 {profitRate}，呈现出反向变化"),
        QStringLiteral("营收减少 {revenueRate}，营业利润反而上升 {profitRate}，变动方向不一致"),
        QStringLiteral("营收降幅为 {revenueRate}，营业利润却有 {profitRate} 的涨幅，呈现逆向变动"),
        QStringLiteral("营收下跌 {revenueRate}，营业利润却增长 {profitRate}，二者呈现反向波动"),
    };
}

QStringList RevenueUpProfitDownPool()
{
    return {
        QStringLiteral("营收增加 {revenueRate}，而营业利润下滑 {profitRate}，呈现反向变动"),
        QStringLiteral("营收增长 {revenueRate}，营业利润却下滑 {profitRate}，两者变动方向相反"),
        QStringLiteral("营收增加 {revenueRate} 的同时，营业利润下降 {profitRate}，呈现出反向变化"),
        QStringLiteral("营收涨幅为 {revenueRate}，营业利润却有 {profitRate} 的跌幅，二者走势相反"),
        QStringLiteral("营收上升 {revenueRate}，营业利润反而减少 {profitRate}，变动方向不一致"),
        QStringLiteral("营收增长 {revenueRate}，营业利润却下跌 {profitRate}，呈现逆向变动"),
    };
}

QStringList ZeroCostPeriodPool()
{
    return {
        QStringLiteral("{period}的营业成本为 0"),
        QStringLiteral("{period}的营业成本数额为 0"),
        QStringLiteral("{period}的营业成本是 0"),
        QStringLiteral("{period}的营业成本金额为 0"),
        QStringLiteral("{period}的营业成本数值为 0"),
    };
}

QStringList ZeroCostBothPool()
{
    return {
        QStringLiteral("上期和本期的营业成本均为 0"),
        QStringLiteral("上期与本期的营业成本均为 0"),
        QStringLiteral("上期和本期的营业成本数额都是 0"),
        QStringLiteral("无论是上期还是本期，营业成本均为 0"),
        QStringLiteral("上期的营业成本为 0，本期的营业成本同样为 0"),
        QStringLiteral("上期及本期的营业成本均为 0"),
    };
}

QStringList ZeroCostYuanPool()
{
    return {
        QStringLiteral("上期的营业成本为 {before} 元，本期变为 0"),
        QStringLiteral("上期营业成本为 {before} 元，本期则变为 0"),
        QStringLiteral("上期营业成本 {before} 元，本期变为了 0"),
        QStringLiteral("上期营业成本是 {before} 元，本期则为 0"),
        QStringLiteral("上期营业成本达 {before} 元，本期变成 0"),
        QStringLiteral("上期营业成本为 {before} 元，本期变为 0 元"),
    };
}

QStringList ZeroCostWanPool()
{
    return {
        QStringLiteral("上期的营业成本为 {before} 万，本期变为 0"),
        QStringLiteral("上期营业成本为 {before} 万，本期则变为 0"),
        QStringLiteral("上期营业成本 {before} 万，本期变为了 0"),
        QStringLiteral("上期营业成本是 {before} 万，本期则为 0"),
        QStringLiteral("上期营业成本达 {before} 万，本期变成 0"),
        QStringLiteral("上期营业成本为 {before} 万，本期变为 0 元"),
    };
}

QStringList CostRatioLowPool()
{
    return {
        QStringLiteral("成本率为 {ratio}，低于行业下限的 {bound}"),
        QStringLiteral("成本率为 {ratio}，比行业下限 {bound} 要低"),
        QStringLiteral("成本率 {ratio}，低于行业 {bound} 的下限水平"),
        QStringLiteral("成本率达到 {ratio}，低于行业的 {bound} 下限"),
        QStringLiteral("{ratio} 的成本率，处于行业下限 {bound} 之下"),
        QStringLiteral("成本率为 {ratio}，较行业 {bound} 的下限更低"),
    };
}

QStringList CostRatioHighPool()
{
    return {
        QStringLiteral("成本率为 {ratio}，高于行业上限的 {bound}"),
        QStringLiteral("成本率为 {ratio}，超出了行业上限的 {bound}"),
        QStringLiteral("成本率达 {ratio}，高于行业 {bound} 的上限水平"),
        QStringLiteral("{ratio} 的成本率，处在行业上限 {bound} 之上"),
        QStringLiteral("成本率为 {ratio}，比行业设定的 {bound} 上限要高"),
        QStringLiteral("成本率 {ratio}，超出行业上限 {bound}"),
    };
}

QStringList CostRatioOverPool()
{
    return {
        QStringLiteral("成本率达 {ratio}，营业成本超过了营业收入"),
        QStringLiteral("成本率达到 {ratio}，意味着营业成本已然超过营业收入"),
        QStringLiteral("成本率为 {ratio}，营业成本超出了营业收入"),
        QStringLiteral("成本率达 {ratio}，表明营业成本已高于营业收入"),
        QStringLiteral("{ratio} 的成本率，营业成本超过了营业收入"),
        QStringLiteral("成本率达到 {ratio}，营业成本比营业收入要高"),
    };
}

QStringList CostRatioNormalPool()
{
    return {
        QStringLiteral("成本率 {ratio}，处于较正常水平"),
        QStringLiteral("成本率 {ratio} 处于相对正常水平"),
        QStringLiteral("{ratio} 的成本率处于较正常区间"),
        QStringLiteral("成本率维持在 {ratio} 属较正常水平"),
        QStringLiteral("{ratio} 的成本率处于相对正常区间"),
        QStringLiteral("成本率 {ratio} 处于较为正常的水平"),
    };
}

QStringList CostRatioAtPool()
{
    return {
        QStringLiteral("营业成本与营业收入刚好持平，成本率为 100%"),
        QStringLiteral("营业成本与营业收入恰好相等，成本率为 100%"),
        QStringLiteral("营业成本和营业收入刚好持平，对应的成本率是 100%"),
        QStringLiteral("营业成本与营业收入正好对等，成本率达到 100%"),
        QStringLiteral("营业成本与营业收入处于持平状态，成本率为 100%"),
        QStringLiteral("营业成本和营业收入刚好相等，成本率为 100%"),
    };
}

QStringList CostRatioRisingPool()
{
    return {
        QStringLiteral("成本率从 {before} 增长到 {after}，上升了 {points} 个百分点"),
        QStringLiteral("成本率由 {before} 升至 {after}，提升了 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 增长至 {after}，上升幅度为 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 涨到 {after}，增加了 {points} 个百分点"),
        QStringLiteral("成本率由 {before} 提高到 {after}，上升了 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 升至 {after}，涨幅为 {points} 个百分点"),
    };
}

QStringList CostRatioFallingPool()
{
    return {
        QStringLiteral("成本率从 {before} 下降到 {after}，下降了 {points} 个百分点"),
        QStringLiteral("成本率由 {before} 降至 {after}，下降幅度为 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 下滑到 {after}，减少了 {points} 个百分点"),
        QStringLiteral("成本率由 {before} 降到 {after}，降幅为 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 下降至 {after}，降低了 {points} 个百分点"),
        QStringLiteral("成本率从 {before} 跌至 {after}，下降了 {points} 个百分点"),
    };
}

QStringList NegativeTaxYuanPool()
{
    return {
        QStringLiteral("所得税费用为 {tax} 元，呈现负值"),
        QStringLiteral("所得税费用为 {tax} 元，表现为负值"),
        QStringLiteral("所得税费用达 {tax} 元，呈现出负数状态"),
        QStringLiteral("所得税费用为 {tax} 元，数值为负"),
        QStringLiteral("所得税费用是 {tax} 元，呈现出负值特征"),
        QStringLiteral("所得税费用为 {tax} 元，处于负数状态"),
    };
}

QStringList NegativeTaxWanPool()
{
    return {
        QStringLiteral("所得税费用为 {tax} 万元，呈现负值"),
        QStringLiteral("所得税费用为 {tax} 万元，表现为负值"),
        QStringLiteral("所得税费用达 {tax} 万元，呈现出负数状态"),
        QStringLiteral("所得税费用为 {tax} 万元，数值为负"),
        QStringLiteral("所得税费用是 {tax} 万元，呈现出负值特征"),
        QStringLiteral("所得税费用为 {tax} 万元，处于负数状态"),
    };
}

using Values = QList<QPair<QString, QString>>;

QString RateWithoutMinus(double value, double base)
{
    QString rate = FormatChangePercent(value, base);
    rate.remove(QLatin1Char('-'));
    return rate;
}

// With no revenue the cost ratio has no value to show.
QString CostRatio(double cost, double revenue)
{
    return revenue == 0.0 ? QStringLiteral("—") : FormatRatioPercent(cost, revenue);
}

QStringList FirstListPool(const ProfitNarrative::Context &c, ProfitRiskCode code)
{
    using ProfitNarrative::Filled;
    const StatementFigures &figures = c.statements.figures;
    const double rev = c.Current(IncomeLine::Revenue);
    const double cost = c.Current(IncomeLine::CostOfRevenue);
    switch (code) {
    case NetProfitDecline: {
        const double after = c.ColumnA(IncomeLine::NetProfit);
        const double before = c.ColumnB(IncomeLine::NetProfit);
        const bool yuanWording = c.SmallAmounts({after});
        return Filled(yuanWording ? NetProfitYuanPool() : NetProfitWanPool(),
                      {{QStringLiteral("{before}"), c.Amount(before, yuanWording)},
                       {QStringLiteral("{after}"), c.Amount(after, yuanWording)},
                       {QStringLiteral("{rate}"), RateWithoutMinus(after, before)}});
    }
    case RevenueSharpDrop: {
        const double after = c.ColumnA(IncomeLine::Revenue);
        const double before = c.ColumnB(IncomeLine::Revenue);
        return Filled(RevenueDropPool(), {{QStringLiteral("{before}"), c.Amount(before, false)},
                                          {QStringLiteral("{after}"), c.Amount(after, false)},
                                          {QStringLiteral("{rate}"), RateWithoutMinus(after, before)}});
    }
    case RevenueDownProfitUp:
    case RevenueUpProfitDown: {
        const Values values{
            {QStringLiteral("{revenueRate}"),
             RateWithoutMinus(c.ColumnA(IncomeLine::Revenue), c.ColumnB(IncomeLine::Revenue))},
            {QStringLiteral("{profitRate}"),
             RateWithoutMinus(c.ColumnA(IncomeLine::OperatingProfit), c.ColumnB(IncomeLine::OperatingProfit))}};
        return Filled(code == RevenueDownProfitUp ? RevenueDownProfitUpPool() : RevenueUpProfitDownPool(), values);
    }
    case ZeroOperatingCost: {
        if (figures.comparisonCumulative)
            return Filled(ZeroCostPeriodPool(),
                          {{QStringLiteral("{period}"), StripMeasureSuffix(figures.comparisonLabel)}});
        const double before = c.ColumnB(IncomeLine::CostOfRevenue);
        if (before == 0.0)
            return ZeroCostBothPool();
        const bool yuanWording = c.SmallAmounts({before});
        return Filled(yuanWording ? ZeroCostYuanPool() : ZeroCostWanPool(),
                      {{QStringLiteral("{before}"), c.Amount(before, yuanWording)}});
    }
    case CostRatioTooLow:
        return Filled(CostRatioLowPool(), {{QStringLiteral("{ratio}"), CostRatio(cost, rev)},
                                           {QStringLiteral("{bound}"), FormatRatioPercent(c.costLow, 1.0)}});
    case CostRatioTooHigh:
        return Filled(CostRatioHighPool(), {{QStringLiteral("{ratio}"), CostRatio(cost, rev)},
                                            {QStringLiteral("{bound}"), FormatRatioPercent(c.costHigh, 1.0)}});
    case CostRatioOver100:
        return Filled(CostRatioOverPool(), {{QStringLiteral("{ratio}"), CostRatio(cost, rev)}});
    case CostRatioNormal:
        return Filled(CostRatioNormalPool(), {{QStringLiteral("{ratio}"), CostRatio(cost, rev)}});
    case CostRatioAt100:
        return CostRatioAtPool();
    case CostRatioRising:
    case CostRatioFalling: {
        const double before = c.ColumnB(IncomeLine::CostOfRevenue) / c.ColumnB(IncomeLine::Revenue);
        const double after = c.ColumnA(IncomeLine::CostOfRevenue) / c.ColumnA(IncomeLine::Revenue);
        const double points = (code == CostRatioRising ? after - before : before - after) * 100.0;
        const Values values{
            {QStringLiteral("{before}"), FormatRatioPercent(c.ColumnB(IncomeLine::CostOfRevenue), c.ColumnB(IncomeLine::Revenue))},
            {QStringLiteral("{after}"), FormatRatioPercent(c.ColumnA(IncomeLine::CostOfRevenue), c.ColumnA(IncomeLine::Revenue))},
            {QStringLiteral("{points}"), FormatAmount(points)}};
        return Filled(code == CostRatioRising ? CostRatioRisingPool() : CostRatioFallingPool(), values);
    }
    case NegativeIncomeTax: {
        const double tax = c.Current(IncomeLine::IncomeTaxExpense);
        const bool yuanWording = c.SmallAmounts({tax});
        return Filled(yuanWording ? NegativeTaxYuanPool() : NegativeTaxWanPool(),
                      {{QStringLiteral("{tax}"), c.Amount(tax, yuanWording)}});
    }
    default:
        return {};
    }
}

} // namespace

namespace ProfitNarrative {

double Context::Current(IncomeLine line) const
{
    return TaxRiskSupport::ReportingValue(statements.figures, line);
}

double Context::ColumnA(IncomeLine line) const
{
    return statements.figures.Line(line).current;
}

double Context::ColumnB(IncomeLine line) const
{
    return statements.figures.Line(line).comparison;
}

bool Context::SmallAmounts(std::initializer_list<double> values) const
{
    if (!yuan)
        return false;
    for (double value : values) {
        if (std::fabs(value) < 100.0)
            return true;
    }
    return false;
}

QString Context::Amount(double value, bool yuanWording) const
{
    return yuan && yuanWording ? FormatAmount(value) : FormatWanAmount(value, yuan);
}

QString ToYuanWording(QString text, const QStringList &placeholders)
{
    for (const QString &placeholder : placeholders) {
        text.replace(placeholder + QStringLiteral(" 万元"), placeholder + QStringLiteral(" 元"));
        text.replace(placeholder + QStringLiteral(" 万"), placeholder + QStringLiteral(" 元"));
    }
    return text;
}

QStringList ToYuanWording(QStringList texts, const QStringList &placeholders)
{
    for (QString &text : texts)
        text = ToYuanWording(text, placeholders);
    return texts;
}

QStringList Filled(QStringList texts, const QList<QPair<QString, QString>> &values)
{
    for (QString &text : texts) {
        for (const auto &value : values)
            text.replace(value.first, value.second);
    }
    return texts;
}

} // namespace ProfitNarrative

QString TaxRiskTexts::ProfitRiskNarrative(const FinancialStatementSet &statements, ProfitRiskCode code,
                                          IndustryIndex industry)
{
    const ProfitNarrative::Context context{statements, TaxRiskSupport::IsYuan(statements.figures.unit),
                                               BenchmarkValue(kCostRatioLowerBound, industry),
                                               BenchmarkValue(kCostRatioUpperBound, industry)};
    QStringList pool;
    if (static_cast<unsigned>(code) < static_cast<unsigned>(kCodeCount)) {
        if (InFirstList(code))
            pool = FirstListPool(context, code);
        else if (code <= SurchargesPresent)
            pool = ProfitNarrative::ExpensePool(context, code);
        else
            pool = ProfitNarrative::LinePool(context, code);
    }
    if (pool.isEmpty())
        return {};
    return TaxRiskSupport::Draw(pool);
}
