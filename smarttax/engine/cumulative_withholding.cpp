#include "smarttax/engine/cumulative_withholding.h"

#include "smarttax/engine/tax_tables.h"

namespace smarttax {

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool InLimit(qint64 value)
{
    return value >= 0 && value <= kWithholdingAmountLimit;
}

WithholdingOutcome Fail(WithholdingOutcome outcome, const QString &message)
{
    outcome.ok = false;
    outcome.message = message;
    return outcome;
}

} // namespace

WithholdingMonthResult MonthlyWithholdingStep(const WithholdingTotals &before,
                                              const WithholdingMonthRow &row, qint64 gross,
                                              qint64 cumulativeBasicDeduction)
{
    WithholdingMonthResult result;
    result.month = row.month;
    result.gross = gross;
    result.cumulativeBasicDeduction = cumulativeBasicDeduction;
    const qint64 taxable = (before.income + gross) - (before.exempt + row.exempt)
                           - cumulativeBasicDeduction - (before.social + row.social)
                           - (before.special + row.special) - (before.other + row.other);
    qint64 cumulativeTax = 0;
    if (taxable > 0) {
        int rate = 0;
        int quick = 0;
        ComprehensiveIncomeBracket(static_cast<double>(taxable) / 100.0, rate, quick);
        cumulativeTax = (taxable * rate + 50) / 100 - static_cast<qint64>(quick) * 100;
        result.cumulativeTaxable = taxable;
    }
    qint64 monthTax = cumulativeTax - (before.relief + row.relief) - before.withheld;
    if (monthTax < 0)
        monthTax = 0;   // a negative balance is not refunded during the year
    result.monthTax = monthTax;
    result.net = gross - row.social - monthTax;
    result.cumulativeWithheld = before.withheld + monthTax;
    return result;
}

WithholdingOutcome ComputeCumulativeWithholding(const WithholdingInput &input)
{
    WithholdingOutcome outcome;
    if (input.year < 2019 || input.year > 2026 || input.entryMonth < 1 || input.entryMonth > 12
        || input.deductionMode < 0 || input.deductionMode > 2 || input.rows.isEmpty()
        || input.rows.size() > 12)
        return Fail(outcome, Text("请填写 2019—2026 年、有效任职月份和 1—12 行月度数据。"));
    const qint64 priors[] = {input.priorGross, input.priorExempt, input.priorSocial,
                             input.priorSpecial, input.priorOther, input.priorRelief,
                             input.priorPaid};
    bool anyPrior = false;
    for (qint64 value : priors) {
        if (!InLimit(value))
            return Fail(outcome, Text("前期累计金额不能为负数或超出上限。"));
        anyPrior = anyPrior || value != 0;
    }
    if (input.priorExempt > input.priorGross)
        return Fail(outcome, Text("前期累计免税收入不能超过累计收入。"));
    const int firstMonth = input.rows.first().month;
    if (firstMonth < input.entryMonth || firstMonth > 12)
        return Fail(outcome, Text("起算月份不能早于本单位任职月份。"));
    if (firstMonth == input.entryMonth && anyPrior)
        return Fail(outcome, Text("本单位任职首月不能填写本单位前期累计金额。"));
    if (input.deductionMode == 1 && (input.year == 2019 || (input.year == 2020 && firstMonth <= 6)))
        return Fail(outcome, Text("当年首次取得工资优惠自 2020 年 7 月起适用。"));
    if (input.deductionMode == 2 && (input.entryMonth != 1 || input.year <= 2020))
        return Fail(outcome, Text("全年 6 万元减除费用模式须自 2021 年起、当年 1 月仍在原单位任职，并核对其他资格。"));

    WithholdingTotals totals;
    totals.income = input.priorGross;
    totals.exempt = input.priorExempt;
    totals.social = input.priorSocial;
    totals.special = input.priorSpecial;
    totals.other = input.priorOther;
    totals.relief = input.priorRelief;
    totals.withheld = input.priorPaid;

    for (int t = 1; t <= input.rows.size(); ++t) {
        const WithholdingMonthRow &row = input.rows.at(t - 1);
        const QString number = QString::number(t);
        if (t > 1 && (row.month != firstMonth + t - 1 || row.month > 12))
            return Fail(outcome, Text("月份须在同一年内连续升序，不能重复或缺月；无发放月份请明确填零。"));
        if (!InLimit(row.amount) || !InLimit(row.exempt) || !InLimit(row.social)
            || !InLimit(row.special) || !InLimit(row.other) || !InLimit(row.relief))
            return Fail(outcome, Text("第 %1 行金额不能为负数或超出上限。").arg(number));
        qint64 basic = 0;
        switch (input.deductionMode) {
        case 0:
            basic = static_cast<qint64>(row.month - input.entryMonth + 1) * 500000;
            break;
        case 1:
            basic = static_cast<qint64>(row.month) * 500000;
            break;
        default:
            basic = 6000000;
            break;
        }
        qint64 gross = row.amount;
        if (row.netTarget) {
            const WithholdingMonthResult top =
                MonthlyWithholdingStep(totals, row, kWithholdingAmountLimit, basic);
            if (top.net < row.amount)
                return Fail(outcome, Text("第 %1 行到手金额倒算超过税前收入上限。").arg(number));
            qint64 lo = row.exempt;
            qint64 hi = kWithholdingAmountLimit;
            while (lo < hi) {
                const qint64 mid = lo + (hi - lo) / 2;
                if (MonthlyWithholdingStep(totals, row, mid, basic).net >= row.amount)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            gross = lo;
        }
        if (gross < row.exempt)
            return Fail(outcome, Text("第 %1 行免税收入不能超过税前收入。").arg(number));
        const WithholdingMonthResult result = MonthlyWithholdingStep(totals, row, gross, basic);
        if (row.netTarget && result.net != row.amount)
            return Fail(outcome, Text("第 %1 行无法在分精度下满足到手目标与免税收入约束。").arg(number));
        outcome.months.append(result);
        totals.income += gross;
        totals.exempt += row.exempt;
        totals.social += row.social;
        totals.special += row.special;
        totals.other += row.other;
        totals.relief += row.relief;
        totals.withheld = result.cumulativeWithheld;
    }
    outcome.ok = true;
    outcome.income = totals.income;
    outcome.exempt = totals.exempt;
    outcome.social = totals.social;
    outcome.special = totals.special;
    outcome.other = totals.other;
    outcome.relief = totals.relief;
    outcome.withheld = totals.withheld;
    return outcome;
}

} // namespace smarttax
