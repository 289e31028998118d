/*
 * Builds the candidate sentences for the risk codes that set period expenses against revenue or
 * cost, and for taxes and surcharges. ExpensePool reads the figures; for the two codes on the
 * total it hands over to SumPool, which joins prefix, amount and tail. For its other codes it
 * passes a template pool to the write lambda. The templates use the 万 wording, so the change to 元
 * has to come before the placeholders are filled and gone. A code not handled here yields an empty
 * list.
 */
#include "textengine/taxrisk/profit_risk_narrative.h"

#include "common/number_format.h"

using namespace ProfitRisk;
using namespace ProfitNarrative;

namespace {

// Entry i is joined with entry i of a tail pool in SumPool, so order and count must match there.
// The text stops right before the amount, without a blank, because SumPool adds the blank itself.
QStringList CostZeroPrefixPool()
{
    return {
        QStringLiteral("营业成本为 0，期间费用销管财之和为"),
        QStringLiteral("营业成本为 0，销售费用、管理费用、财务费用的总和为"),
        QStringLiteral("营业成本虽然为 0，但销管财三项期间费用合计"),
        QStringLiteral("营业成本虽为 0，但期间费用（销售费用、管理费用、财务费用）的总和达"),
        QStringLiteral("营业成本为 0，但销管财期间费用相加共"),
        QStringLiteral("营业成本虽为 0，但销售费用、管理费用、财务费用的总和为"),
    };
}

// Index 1 gets special treatment in SumPool, so moving an entry moves the doubled blank to another
// sentence. Indexes 1 and 4 hold the same text; dropping one as a duplicate would shift the later
// entries against their tails.
QStringList ExpenseZeroPrefixPool()
{
    return {
        QStringLiteral("期间费用为 0，营业成本达到"),
        QStringLiteral("期间费用为 0，营业成本为"),
        QStringLiteral("期间费用虽为 0，但营业成本达"),
        QStringLiteral("期间费用为 0，光营业成本就达"),
        QStringLiteral("期间费用为 0，营业成本为"),
        QStringLiteral("期间费用为 0，营业成本达"),
    };
}

QStringList GeneralPrefixPool()
{
    return {
        QStringLiteral("营业成本和期间费用销管财之和为"),
        QStringLiteral("营业成本与销售费用、管理费用、财务费用的总和为"),
        QStringLiteral("营业成本加上销管财三项期间费用合计"),
        QStringLiteral("营业成本及期间费用（销售费用、管理费用、财务费用）的总和达"),
        QStringLiteral("营业成本与销管财期间费用相加共"),
        QStringLiteral("营业成本和销售费用、管理费用、财务费用的总和为"),
    };
}

QStringList OverTailPool()
{
    return {
        QStringLiteral("，超过了营业收入"),
        QStringLiteral("，已然超出营业收入"),
        QStringLiteral("，超过了营业收入"),
        QStringLiteral("，高于营业收入"),
        QStringLiteral("，超出了营业收入"),
        QStringLiteral("，比营业收入要高"),
    };
}

QStringList AtTailPool()
{
    return {
        QStringLiteral("，刚好与营业收入持平"),
        QStringLiteral("，与营业收入恰好持平"),
        QStringLiteral("，刚好和营业收入相等"),
        QStringLiteral("，与营业收入正好处于持平状态"),
        QStringLiteral("，恰好与营业收入持平"),
        QStringLiteral("，恰好与营业收入持平"),
    };
}

// Serves selling and administrative expenses alike, as {name} and {expense} are filled according
// to the code. The blank between a placeholder and its 万 is part of the pattern that ToYuanWording
// looks for; without it the sentence would keep 万 beside an undivided amount.
QStringList ExpenseOverRevenuePool()
{
    return {
        QStringLiteral("{name} {expense} 万，超过了营业收入的 {revenue} 万，合理性存疑"),
        QStringLiteral("{name}达 {expense} 万元，超出 {revenue} 万元的营业收入，其商业合理性需进一步核查"),
        QStringLiteral("{expense} 万元{name}高于 {revenue} 万元营业收入，该配比关系的合理性存在疑问"),
        QStringLiteral("{name} {expense} 万元超过营业收入 {revenue} 万元，此情形的合理性有待专业验证"),
        QStringLiteral("{name}（{expense} 万元）高于营业收入（{revenue} 万元），其经济合理性需审慎评估"),
        QStringLiteral("{expense} 万元{name}与 {revenue} 万元营业收入形成倒挂，该现象的合理性存疑"),
    };
}

QStringList AdminWithEntertainmentPool()
{
    return {
        QStringLiteral("管理费用 {admin} 万，超过了营业收入的 {revenue} 万，其中还包含有 {entertainment} 万的业务招待费，合理性存疑"),
        QStringLiteral("管理费用 {admin} 万，超出 {revenue} 万的营业收入，且其中包含 {entertainment} 万业务招待费，其合理性令人怀疑"),
        QStringLiteral("管理费用 {admin} 万，超过了 {revenue} 万的营业收入，其中有 {entertainment} 万为业务招待费，这种情况的合理性存疑"),
        QStringLiteral("{admin} 万的管理费用高于 {revenue} 万的营业收入，其中还包含 {entertainment} 万业务招待费，其合理性值得商榷"),
        QStringLiteral("管理费用 {admin} 万超过营业收入 {revenue} 万，且包含 {entertainment} 万业务招待费，该情形的合理性有待核查"),
        QStringLiteral("管理费用为 {admin} 万，超出 {revenue} 万的营业收入，其中业务招待费占 {entertainment} 万，这种状况的合理性存在疑问"),
    };
}

QStringList SellingAdminPool()
{
    return {
        QStringLiteral("销售费用和管理费用合计 {sellingAdmin} 万，超过了营业收入的 {revenue} 万元，合理性存疑"),
        QStringLiteral("销售费用与管理费用合计 {sellingAdmin} 万，超出 {revenue} 万元的营业收入，其合理性令人怀疑"),
        QStringLiteral("销售费用和管理费用总计 {sellingAdmin} 万，超过了 {revenue} 万元的营业收入，这种情况的合理性存疑"),
        QStringLiteral("{sellingAdmin} 万的销售费用与管理费用之和高于 {revenue} 万元的营业收入，其合理性值得商榷"),
        QStringLiteral("销售费用加管理费用共 {sellingAdmin} 万，超过营业收入 {revenue} 万元，该情形的合理性有待核查"),
        QStringLiteral("销售费用与管理费用合计达 {sellingAdmin} 万，超出 {revenue} 万元的营业收入，这种状况的合理性存在疑问"),
    };
}

QStringList SellingAdminWithEntertainmentPool()
{
    return {
        QStringLiteral("销售费用和管理费用合计 {sellingAdmin} 万，超过了营业收入的 {revenue} 万元，其中还包含有 {entertainment} 万元的业务招待费，合理性存疑"),
        QStringLiteral("销售费用与管理费用合计 {sellingAdmin} 万，超出 {revenue} 万元的营业收入，且其中包含 {entertainment} 万元业务招待费，其合理性令人怀疑"),
        QStringLiteral("销售费用和管理费用总计 {sellingAdmin} 万，超过了 {revenue} 万元的营业收入，其中有 {entertainment} 万元为业务招待费，这种情况的合理性存疑"),
        QStringLiteral("{sellingAdmin} 万的销售费用与管理费用之和高于 {revenue} 万元的营业收入，其中还包含 {entertainment} 万元业务招待费，其合理性值得商榷"),
        QStringLiteral("销售费用加管理费用共 {sellingAdmin} 万，超过营业收入 {revenue} 万元，且包含 {entertainment} 万元业务招待费，该情形的合理性有待核查"),
        QStringLiteral("销售费用与管理费用合计达 {sellingAdmin} 万，超出 {revenue} 万元的营业收入，其中业务招待费占 {entertainment} 万元，这种状况的合理性存在疑问"),
    };
}

// The 2% in these sentences is fixed text that mirrors the 0.02 limit by which
// EvaluateProfitRiskRules raises EntertainmentTooHigh, so a changed limit needs changed sentences
// too. No percent sign follows {ratio}, so the sign has to come with the value.
QStringList EntertainmentSharePool()
{
    return {
        QStringLiteral("业务招待费 {entertainment} 万元，达到营业收入的 {revenue} 万的 {ratio}，明显超出 2% 的常规水平，合理性存疑"),
        QStringLiteral("业务招待费 {entertainment} 万元，占 {revenue} 万营业收入的 {ratio}，这一比例明显超过 1%-2% 的常规区间，其支出的合理性值得怀疑"),
        QStringLiteral("营业收入 {revenue} 万元对应 {entertainment} 万元业务招待费，占比达 {ratio}，该比例显著高于 2% 的常规水平，费用发生的合理性存在疑问"),
        QStringLiteral("{entertainment} 万元业务招待费占 {revenue} 万营收的 {ratio}，此占比明显超出 2% 左右的常规范围，难以证明其支出具有充分合理性"),
        QStringLiteral("当营业收入为 {revenue} 万元时，业务招待费 {entertainment} 万元的占比达 {ratio}，该比例远超 2% 的常规水平，其合理性存在较大争议"),
        QStringLiteral("业务招待费 {entertainment} 万元占 {revenue} 万营业收入的 {ratio}，这一占比明显高于行业内 2% 的常规标准，费用支出的合理性存疑"),
    };
}

QStringList ExpenseWithoutCostPool()
{
    return {
        QStringLiteral("{name} {expense} 万，但营业成本为 0，合理性存疑"),
        QStringLiteral("{name} {expense} 万，而营业成本为 0，这种情况的合理性存疑"),
        QStringLiteral("{name} {expense} 万，营业成本却为 0，其合理性令人怀疑"),
        QStringLiteral("{expense} 万的{name}对应营业成本 0 元，该情形的合理性值得商榷"),
        QStringLiteral("{name}为 {expense} 万，营业成本处于 0 的状态，其合理性有待核查"),
        QStringLiteral("{name} {expense} 万，营业成本却为 0，这种状况的合理性存在疑问"),
    };
}

QStringList SellingAdminWithoutCostPool()
{
    return {
        QStringLiteral("销售费用 {selling} 万，管理费用 {admin} 万，而营业成本为 0，合理性存疑"),
        QStringLiteral("销售费用 {selling} 万、管理费用 {admin} 万，而营业成本为 0，这种情况的合理性存疑"),
        QStringLiteral("销售费用 {selling} 万与管理费用 {admin} 万并存，营业成本却为 0，其合理性令人怀疑"),
        QStringLiteral("{selling} 万销售费用加 {admin} 万管理费用，对应营业成本 0 元，该情形的合理性值得商榷"),
        QStringLiteral("销售费用 {selling} 万、管理费用 {admin} 万，营业成本处于 0 的状态，其合理性有待核查"),
        QStringLiteral("销售费用 {selling} 万和管理费用 {admin} 万，而营业成本为 0，这种状况的合理性存在疑问"),
    };
}

QStringList SurchargesPool()
{
    return {
        QStringLiteral("税金及附加 {taxes} 万元，相关风险值得注意"),
        QStringLiteral("税金及附加为 {taxes} 万元，相关风险不容忽视"),
        QStringLiteral("{taxes} 万元的税金及附加，其相关风险值得关注"),
        QStringLiteral("税金及附加达 {taxes} 万元，与之相关的风险需要留意"),
        QStringLiteral("税金及附加为 {taxes} 万元，相关风险问题值得警惕"),
        QStringLiteral("{taxes} 万元的税金及附加，所涉及的风险值得重视"),
    };
}

// Cost of sales and period expenses against revenue: prefix, total, tail.
QStringList SumPool(const Context &c, ProfitRiskCode code)
{
    const double cost = c.Current(IncomeLine::CostOfRevenue);
    // Finance expenses may be negative and then lower the sum: selling 20, administrative 15 and
    // finance -5 give 30. Parts that cancel out to 0 count as no period expenses below.
    const double expenses = c.Current(IncomeLine::SellingExpenses) + c.Current(IncomeLine::AdministrativeExpenses) +
                            c.Current(IncomeLine::FinanceExpenses);
    // Both parts at 0 would leave nothing to put in a sentence, so the caller gets an empty list.
    // Past this point, expenses of 0 imply a cost other than 0.
    if (cost == 0.0 && expenses == 0.0)
        return {};
    const QStringList prefixes = cost == 0.0      ? CostZeroPrefixPool()
                                 : expenses == 0.0 ? ExpenseZeroPrefixPool()
                                                   : GeneralPrefixPool();
    const QStringList tails = code == ExpenseRatioOver100 ? OverTailPool() : AtTailPool();
    const double total = cost + expenses;
    const bool yuanWording = c.SmallAmounts({total});
    const QString amount = c.Amount(total, yuanWording);
    QStringList pool;
    for (int i = 0; i < prefixes.size(); ++i) {
        // The second expense-zero prefix keeps its doubled blank in 元.
        const bool doubled = yuanWording && cost != 0.0 && expenses == 0.0 && i == 1;
        // With cost 80, expenses 30 and revenue 100 in 万, the first sentence is the general
        // prefix, a blank, the amount for 110, the unit 万元 and the tail that says it exceeded
        // revenue.
        pool.append(prefixes.at(i) + (doubled ? QStringLiteral("  ") : QStringLiteral(" ")) + amount +
                    (yuanWording ? QStringLiteral(" 元") : QStringLiteral(" 万元")) + tails.at(i));
    }
    return pool;
}

} // namespace

namespace ProfitNarrative {

QStringList ExpensePool(const Context &c, ProfitRiskCode code)
{
    const double rev = c.Current(IncomeLine::Revenue);
    const double sell = c.Current(IncomeLine::SellingExpenses);
    const double adm = c.Current(IncomeLine::AdministrativeExpenses);
    const double ent = c.Current(IncomeLine::EntertainmentExpenses);
    const double taxes = c.Current(IncomeLine::TaxesAndSurcharges);
    // Lists the placeholders whose unit may change. A new amount placeholder has to be added here
    // as well as to the table below, or its sentence would say 万 while the number is undivided.
    // {name} and {ratio} stay out because no unit follows them.
    const QStringList amounts{QStringLiteral("{revenue}"), QStringLiteral("{expense}"), QStringLiteral("{admin}"),
                              QStringLiteral("{selling}"), QStringLiteral("{entertainment}"),
                              QStringLiteral("{sellingAdmin}"), QStringLiteral("{taxes}")};
    // The wording by the key amounts, then every amount in that form.
    auto write = [&](QStringList pool, std::initializer_list<double> keys) {
        // One small key switches the whole sentence, so its amounts share one unit. On a yuan
        // statement with revenue 50000, administrative expenses 60000 and entertainment 80, the 80
        // is below 100 and all three appear undivided in 元.
        const bool yuanWording = c.SmallAmounts(keys);
        if (yuanWording)
            pool = ToYuanWording(pool, amounts);
        // Must pick the selling codes by the same test as {name} below, or the sentence would pair
        // one expense's name with the other's amount.
        const double expense = code == SellingExceedsRevenue || code == ZeroCostWithSelling ? sell : adm;
        // The same table serves every pool passed in; pairs without a placeholder in the pool
        // change nothing. It is built in full each time, also for the zero cost codes, which can
        // arise with revenue 0, and so the ratio needs its own check before dividing.
        return Filled(pool, {{QStringLiteral("{name}"),
                              code == SellingExceedsRevenue || code == ZeroCostWithSelling ? QStringLiteral("销售费用")
                                                                                          : QStringLiteral("管理费用")},
                             {QStringLiteral("{revenue}"), c.Amount(rev, yuanWording)},
                             {QStringLiteral("{expense}"), c.Amount(expense, yuanWording)},
                             {QStringLiteral("{admin}"), c.Amount(adm, yuanWording)},
                             {QStringLiteral("{selling}"), c.Amount(sell, yuanWording)},
                             {QStringLiteral("{entertainment}"), c.Amount(ent, yuanWording)},
                             {QStringLiteral("{sellingAdmin}"), c.Amount(sell + adm, yuanWording)},
                             {QStringLiteral("{taxes}"), c.Amount(taxes, yuanWording)},
                             // Revenue 0 leaves the share without a value to show.
                             {QStringLiteral("{ratio}"), rev == 0.0 ? QStringLiteral("—")
                                                                    : FormatRatioPercent(ent / rev, 1.0)}});
    };
    switch (code) {
    case ExpenseRatioOver100:
    case ExpenseRatioAt100:
        return SumPool(c, code);
    case SellingExceedsRevenue:
    case AdminExceedsRevenue:
        // Revenue is enough as the key: the rules raise these codes when the expense is above a
        // positive revenue, so the expense cannot be under 100 unless revenue is too.
        return write(ExpenseOverRevenuePool(), {rev});
    case AdminExceedsRevenueWithEntertainment:
        return write(AdminWithEntertainmentPool(), {rev, ent});
    case SellingAdminExceedRevenue:
        return write(SellingAdminPool(), {rev});
    case SellingAdminExceedRevenueWithEntertainment:
        return write(SellingAdminWithEntertainmentPool(), {rev, ent});
    case EntertainmentTooHigh:
        return write(EntertainmentSharePool(), {rev, ent});
    case ZeroCostWithSelling:
        return write(ExpenseWithoutCostPool(), {sell});
    case ZeroCostWithAdmin:
        return write(ExpenseWithoutCostPool(), {adm});
    case ZeroCostWithSellingAdmin:
        // Both amounts are keys since neither bounds the other: on a yuan statement, selling 50
        // beside administrative 80000 puts both in 元.
        return write(SellingAdminWithoutCostPool(), {sell, adm});
    case SurchargesPresent:
        return write(SurchargesPool(), {taxes});
    default:
        return {};
    }
}

} // namespace ProfitNarrative
