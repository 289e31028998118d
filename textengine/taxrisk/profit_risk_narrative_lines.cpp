/*
 * Phrases the risk codes on expense shares, expense growth and single income lines such as
 * research or interest income, returning six filled sentences for a handled code and an empty list
 * otherwise. LinePool settles which line is meant, computes its figure and picks the pool for the
 * case. Codes that show money go through the withAmounts lambda, which chooses 万 or 元 before
 * filling; the codes for expenses growing while revenue fell show percentages alone and are filled
 * directly. Growth compares column A with column B, while the other codes use the current value.
 */
#include "textengine/taxrisk/profit_risk_narrative.h"

#include "common/number_format.h"

using namespace ProfitRisk;
using namespace ProfitNarrative;

namespace {

// {item} becomes selling or administrative expenses according to the code. No percent sign follows
// {share}, so the filled text has to bring one.
QStringList SharePool()
{
    return {
        QStringLiteral("{item} {amount} 万，占营收的比例达到 {share}，金额以及占比过高，合理性存疑"),
        QStringLiteral("{item} {amount} 万元，占营业收入的比例达 {share}，无论是金额还是占比均偏高，其合理性值得怀疑"),
        QStringLiteral("{item}为 {amount} 万元，占营收比例达到 {share}，金额及占比均过高，该情况的合理性存疑"),
        QStringLiteral("{amount} 万元的{item}占营业收入的 {share}，金额与占比均处于较高水平，其合理性有待核查"),
        QStringLiteral("{item} {amount} 万元，占营收比例达 {share}，因金额和占比过高，其合理性存在疑问"),
        QStringLiteral("{item} {amount} 万元占营收的 {share}，金额及占比均偏高，这种状况的合理性需审慎评估"),
    };
}

QStringList BothSharesPool()
{
    return {
        QStringLiteral("销售费用 {sellingAmount} 万占营收的 {sellingShare}，管理费用 {adminAmount} 万占营收的 {adminShare}，两类费用的金额和占比相对较高"),
        QStringLiteral("销售费用 {sellingAmount} 万元，占营收比例 {sellingShare}；管理费用 {adminAmount} 万元，占营收比例 {adminShare}，这两类费用的金额及占比均相对较高"),
        QStringLiteral("销售费用 {sellingAmount} 万占营收 {sellingShare}、管理费用 {adminAmount} 万占营收 {adminShare}，两类费用在金额和占比上都处于相对较高的水平"),
        QStringLiteral("{sellingAmount} 万元销售费用占营收 {sellingShare}，{adminAmount} 万元管理费用占营收 {adminShare}，这两类费用的金额与占比均相对偏高"),
        QStringLiteral("销售费用 {sellingAmount} 万（占营收 {sellingShare}）、管理费用 {adminAmount} 万（占营收 {adminShare}），两类费用的金额和占比均相对较高"),
        QStringLiteral("销售费用 {sellingAmount} 万元占营收 {sellingShare}，管理费用 {adminAmount} 万元占营收 {adminShare}，这两类费用无论金额还是占比都相对较高"),
    };
}

// The verbs already say down or up, so both rates are filled without a minus sign; see
// RateWithoutMinus.
QStringList GrowthWhileRevenueFellPool()
{
    return {
        QStringLiteral("营收下降了 {revenueDrop}，而{item}反而增长了 {itemRise}，费用合理性存疑"),
        QStringLiteral("营业收入下降 {revenueDrop}，但{item}却增长了 {itemRise}，该费用的合理性存在疑问"),
        QStringLiteral("营收下滑 {revenueDrop}，{item}反而上升 {itemRise}，其费用合理性存疑"),
        QStringLiteral("营业收入减少 {revenueDrop}，{item}却增加 {itemRise}，此类费用的合理性值得商榷"),
        QStringLiteral("营收下降 {revenueDrop}，而{item}逆势增长 {itemRise}，该费用的合理性有待核查"),
        QStringLiteral("营业收入降幅达 {revenueDrop}，{item}却增长 {itemRise}，其费用的合理性令人怀疑"),
    };
}

QStringList BothGrowWhileRevenueFellPool()
{
    return {
        QStringLiteral("营收下降了 {revenueDrop}，而销售费用却增长了 {sellingRise}，管理费用增长 {adminRise}，费用合理性存疑"),
        QStringLiteral("营业收入下降 {revenueDrop}，但销售费用增长 {sellingRise}、管理费用增长 {adminRise}，这些费用的合理性存在疑问"),
        QStringLiteral("营收下滑 {revenueDrop}，销售费用却上升 {sellingRise}，管理费用也增长 {adminRise}，相关费用的合理性存疑"),
        QStringLiteral("营业收入减少 {revenueDrop}，而销售费用增长 {sellingRise}、管理费用增长 {adminRise}，此类费用的合理性值得商榷"),
        QStringLiteral("营收下降 {revenueDrop}，但销售费用逆势增长 {sellingRise}，管理费用亦增长 {adminRise}，这些费用的合理性有待核查"),
        QStringLiteral("营业收入降幅达 {revenueDrop}，销售费用却增长 {sellingRise}，管理费用增长 {adminRise}，其费用的合理性令人怀疑"),
    };
}

QStringList NonOperatingPool()
{
    return {
        QStringLiteral("营业外支出为 {amount} 万元，需关注支出的合理性"),
        QStringLiteral("营业外支出达 {amount} 万元，其支出的合理性需要关注"),
        QStringLiteral("{amount} 万元的营业外支出，需留意其支出的合理性"),
        QStringLiteral("营业外支出为 {amount} 万元，该支出的合理性值得关注"),
        QStringLiteral("{amount} 万元的营业外支出，需关注其是否合理"),
        QStringLiteral("营业外支出 {amount} 万元，应关注该支出的合理性情况"),
    };
}

QStringList ResearchPool()
{
    return {
        QStringLiteral("研发费用 {amount} 万，需关注是否遵循相关政策要求"),
        QStringLiteral("研发费用 {amount} 万元，需留意是否符合相关政策规定"),
        QStringLiteral("{amount} 万元的研发费用，应关注其是否遵循相关政策要求"),
        QStringLiteral("研发费用为 {amount} 万元，需核查是否符合相关政策的规定"),
        QStringLiteral("{amount} 万元研发费用，需关注其是否遵循相关政策的要求"),
        QStringLiteral("研发费用 {amount} 万元，应留意其是否符合相关政策的要求"),
    };
}

// The amount keeps its minus sign here, unlike the rates of the growth sentences, since the
// negative value is what the sentence reports.
QStringList NegativeFinanceWithInterestPool()
{
    return {
        QStringLiteral("财务费用为 {amount} 万元，需关注利息收入的缴税影响"),
        QStringLiteral("财务费用为 {amount} 万元，需关注利息收入对缴税的影响"),
        QStringLiteral("财务费用 {amount} 万元，应留意涉及利息收入的缴税相关影响"),
        QStringLiteral("财务费用达 {amount} 万元，需关注利息收入在缴税方面的影响"),
        QStringLiteral("{amount} 万元的财务费用，需关注利息收入可能产生的缴税影响"),
        QStringLiteral("财务费用为 {amount} 万元，应关注利息收入对缴税带来的影响"),
    };
}

QStringList NegativeFinanceWithoutInterestPool()
{
    return {
        QStringLiteral("财务费用为 {amount} 万元，需关注如存在利息收入的缴税影响"),
        QStringLiteral("财务费用为 {amount} 万元，需关注若存在利息收入，其对缴税的影响"),
        QStringLiteral("财务费用 {amount} 万元，应留意如涉及利息收入时的缴税相关影响"),
        QStringLiteral("财务费用达 {amount} 万元，需关注若有利息收入，是否存在缴税方面的影响"),
        QStringLiteral("{amount} 万元的财务费用，需关注如存在利息收入，可能产生的缴税影响"),
        QStringLiteral("财务费用为 {amount} 万元，应关注若存在利息收入对缴税带来的影响"),
    };
}

QStringList GrowthWithRatePool()
{
    return {
        QStringLiteral("{item}增长了 {amount} 万元，增长幅度 {rate}，需关注费用的合理性"),
        QStringLiteral("{item}增长 {amount} 万元，增幅为 {rate}，需关注该费用的合理性"),
        QStringLiteral("{item}增加 {amount} 万元，增长幅度达 {rate}，其费用合理性值得关注"),
        QStringLiteral("{item}增长 {amount} 万元（增幅 {rate}），需留意费用的合理性情况"),
        QStringLiteral("{amount} 万元的{item}增长，增幅为 {rate}，应关注该费用是否合理"),
        QStringLiteral("{item}增长 {amount} 万元，增幅 {rate}，需对费用的合理性予以关注"),
    };
}

QStringList GrowthWithoutRatePool()
{
    return {
        QStringLiteral("{item}增长了 {amount} 万元，需关注费用的合理性"),
        QStringLiteral("{item}增长 {amount} 万元，需关注该费用的合理性"),
        QStringLiteral("{item}增加 {amount} 万元，其费用合理性值得关注"),
        QStringLiteral("{item}增长 {amount} 万元，需留意费用的合理性情况"),
        QStringLiteral("{amount} 万元的{item}增长，应关注该费用是否合理"),
        QStringLiteral("{item}增长 {amount} 万元，需对费用的合理性予以关注"),
    };
}

QStringList InterestIncomePool()
{
    return {
        QStringLiteral("利息收入为 {amount} 万元，需关注是否存在漏报税风险"),
        QStringLiteral("利息收入 {amount} 万元，需关注是否存在未报税的风险"),
        QStringLiteral("{amount} 万元的利息收入，应留意是否有漏报税的可能性"),
        QStringLiteral("利息收入为 {amount} 万元，需关注是否存在报税遗漏的风险"),
        QStringLiteral("{amount} 万元利息收入，需留意是否存在未依法申报纳税的风险"),
        QStringLiteral("利息收入达 {amount} 万元，应关注是否存在漏报相关税款的风险"),
    };
}

// Gives only the size of a change: revenue 80 against 100 is a fall of 20 percent, returned
// without its minus. The removal drops every minus in the text, and with it the direction, so the
// sentence has to state that itself.
QString RateWithoutMinus(double value, double base)
{
    QString rate = FormatChangePercent(value, base);
    rate.remove(QLatin1Char('-'));
    return rate;
}

} // namespace

namespace ProfitNarrative {

QStringList LinePool(const Context &c, ProfitRiskCode code)
{
    const double rev = c.Current(IncomeLine::Revenue);
    // The three selling codes name selling expenses; the rest fall to administrative expenses.
    // That includes codes whose sentences have no {item}, where the choice has no effect.
    const bool selling = code == SellingShareTooHigh || code == SellingAbnormalGrowth || code == SellingGrowth;
    const IncomeLine itemLine = selling ? IncomeLine::SellingExpenses : IncomeLine::AdministrativeExpenses;
    const QString item = selling ? QStringLiteral("销售费用") : QStringLiteral("管理费用");
    const QStringList amounts{QStringLiteral("{amount}"), QStringLiteral("{sellingAmount}"),
                              QStringLiteral("{adminAmount}")};
    // One amount (or two for both shares) decides the wording.
    auto withAmounts = [&](QStringList pool, std::initializer_list<double> keys,
                           QList<QPair<QString, double>> shown, QList<QPair<QString, QString>> texts) {
        // The size counts, not the sign. On a yuan statement a finance expense of -50 is shown
        // undivided in 元, while -50000 stays in 万 and is divided to -5.
        const bool yuanWording = c.SmallAmounts(keys);
        if (yuanWording)
            pool = ToYuanWording(pool, amounts);
        // Amounts arrive as numbers and are formatted only now, because their form depends on the
        // wording just chosen. The texts parameter is the lambda's own copy, so appending leaves
        // the caller's list alone.
        for (const auto &value : shown)
            texts.append({value.first, c.Amount(value.second, yuanWording)});
        texts.append({QStringLiteral("{item}"), item});
        return Filled(pool, texts);
    };
    switch (code) {
    case SellingShareTooHigh:
    case AdminShareTooHigh: {
        const double amount = c.Current(itemLine);
        // The rules raise the share codes only for a revenue above 0, so the ratio has a usable
        // base. Selling 40 of revenue 100 gives 40 percent.
        return withAmounts(SharePool(), {amount}, {{QStringLiteral("{amount}"), amount}},
                           {{QStringLiteral("{share}"), FormatRatioPercent(amount, rev)}});
    }
    case SellingAdminShareTooHigh: {
        const double sell = c.Current(IncomeLine::SellingExpenses);
        const double adm = c.Current(IncomeLine::AdministrativeExpenses);
        return withAmounts(BothSharesPool(), {sell, adm},
                           {{QStringLiteral("{sellingAmount}"), sell}, {QStringLiteral("{adminAmount}"), adm}},
                           {{QStringLiteral("{sellingShare}"), FormatRatioPercent(sell, rev)},
                            {QStringLiteral("{adminShare}"), FormatRatioPercent(adm, rev)}});
    }
    case SellingAbnormalGrowth:
    case AdminAbnormalGrowth:
    case SellingAdminAbnormalGrowth: {
        // Always column A against column B: these codes only arise with both.
        auto rise = [&c](IncomeLine line) { return RateWithoutMinus(c.ColumnA(line), c.ColumnB(line)); };
        // Revenue from 100 to 80 and selling from 10 to 15 fill in a drop of 20 and a rise of 50
        // percent. Ratios do not depend on 万 or 元, so no wording is chosen. {itemRise} serves the
        // sentences on one expense, {sellingRise} and {adminRise} those on both.
        const QList<QPair<QString, QString>> texts{
            {QStringLiteral("{revenueDrop}"), rise(IncomeLine::Revenue)},
            {QStringLiteral("{itemRise}"), rise(itemLine)},
            {QStringLiteral("{sellingRise}"), rise(IncomeLine::SellingExpenses)},
            {QStringLiteral("{adminRise}"), rise(IncomeLine::AdministrativeExpenses)},
            {QStringLiteral("{item}"), item}};
        return Filled(code == SellingAdminAbnormalGrowth ? BothGrowWhileRevenueFellPool()
                                                          : GrowthWhileRevenueFellPool(),
                      texts);
    }
    case NonOperatingExpensePresent:
    case ResearchExpensePresent:
    case InterestIncomePresent: {
        // This choice and the one of the pool below test the codes in the same order and end in
        // interest income. A further code in this group needs a branch in both, or it would be
        // phrased as interest income.
        const IncomeLine line = code == NonOperatingExpensePresent ? IncomeLine::NonOperatingExpense
                                : code == ResearchExpensePresent   ? IncomeLine::ResearchExpenses
                                                                   : IncomeLine::InterestIncome;
        const QStringList pool = code == NonOperatingExpensePresent ? NonOperatingPool()
                                 : code == ResearchExpensePresent   ? ResearchPool()
                                                                    : InterestIncomePool();
        const double amount = c.Current(line);
        return withAmounts(pool, {amount}, {{QStringLiteral("{amount}"), amount}}, {});
    }
    case NegativeFinanceExpense: {
        const double amount = c.Current(IncomeLine::FinanceExpenses);
        // Decides whether the sentence may treat interest income as a fact; at 0 it only speaks of
        // the case that there is some.
        const bool interest = c.Current(IncomeLine::InterestIncome) != 0.0;
        return withAmounts(interest ? NegativeFinanceWithInterestPool() : NegativeFinanceWithoutInterestPool(),
                           {amount}, {{QStringLiteral("{amount}"), amount}}, {});
    }
    case SellingGrowth:
    case AdminGrowth: {
        // A value of 0 here selects both the pool without {rate} and the empty rate text. The two
        // tests below must agree, or a sentence would show nothing where the rate belongs.
        const double before = c.ColumnB(itemLine);
        // The increase, not the expense itself, is the key amount: 100050 against 100000 on a yuan
        // statement grew by 50, which is below 100 and is shown in 元. On a 万 statement, 12 against
        // 10 gives 2 and a rate of 20 percent.
        const double growth = c.ColumnA(itemLine) - before;
        // Against a comparison of 0 there is no rate to give.
        return withAmounts(before != 0.0 ? GrowthWithRatePool() : GrowthWithoutRatePool(), {growth},
                           {{QStringLiteral("{amount}"), growth}},
                           {{QStringLiteral("{rate}"), before != 0.0 ? FormatChangePercent(c.ColumnA(itemLine), before)
                                                                     : QString()}});
    }
    default:
        return {};
    }
}

} // namespace ProfitNarrative
