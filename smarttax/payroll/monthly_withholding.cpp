/*
 * Computes one month of cumulative payroll withholding in whole cents and converts amounts to and
 * from text. RunMonthlyWithholding checks each record, settles its gross pay, either as entered or
 * by searching back from a take-home target, and takes the figures from ComputeEmployeeMonth,
 * which checks nothing itself. The first bad record ends the run with a result that carries only a
 * message, so no partial totals get out.
 */
#include "smarttax/payroll/monthly_withholding.h"

#include "smarttax/engine/tax_tables.h"

#include <QRegularExpression>

namespace smarttax {

namespace {

constexpr qint64 kMonthlyBasicDeduction = 500000;

// In mode 0 the sum is capped at the yearly limit: 5800000 cents plus 500000 gives 6000000, not
// 6300000.
qint64 AppliedDeduction(qint64 cumulativeDeduction, int deductionMode)
{
    if (deductionMode != 0)
        return cumulativeDeduction;
    return qMin(cumulativeDeduction + kMonthlyBasicDeduction, kPayrollMaxDeductionCents);
}

bool AmountInRange(qint64 cents)
{
    return cents >= 0 && cents <= kPayrollMaxCents;
}

MonthlyWithholdingResult Failure(const QString &message)
{
    MonthlyWithholdingResult result;
    result.message = message;
    return result;
}

}   // namespace

// The order must match PayrollColumn, whose constants serve as indexes into rows laid out like
// this.
QStringList PayrollColumnHeaders()
{
    return {QStringLiteral("姓名"),         QStringLiteral("累计收入"),     QStringLiteral("累计减除费用"),
            QStringLiteral("累计专项扣除"), QStringLiteral("累计附加扣除"), QStringLiteral("累计已缴税额"),
            QStringLiteral("发放工资"),     QStringLiteral("到手工资"),     QStringLiteral("社保"),
            QStringLiteral("公积金"),       QStringLiteral("附加扣除"),     QStringLiteral("本期应缴税额")};
}

PayrollEmployee ComputeEmployeeMonth(const PayrollEmployee &employee, qint64 gross, int deductionMode)
{
    PayrollEmployee e = employee;
    e.appliedDeduction = AppliedDeduction(e.cumulativeDeduction, deductionMode);
    qint64 taxable = e.cumulativeIncome + gross - e.appliedDeduction - e.cumulativeSpecialDeduction - e.socialInsurance
        - e.housingFund - e.cumulativeAdditionalDeduction - e.additionalDeduction;
    if (taxable < 0)
        taxable = 0;
    e.cumulativeTaxable = taxable;
    int rate = 0;
    int quick = 0;
    // The double only picks the bracket; the tax itself stays in integer cents. The rate is a
    // percentage and the quick deduction is in yuan, hence its factor of 100 below.
    ComprehensiveIncomeBracket(double(taxable) / 100.0, rate, quick);
    qint64 periodTax = 0;
    if (taxable > 0) {
        // Adding 50 rounds half a cent up: 12350 cents at rate 3 gives 37050, then 371.
        const qint64 cumulativeTax = (taxable * rate + 50) / 100;
        periodTax = cumulativeTax - qint64(quick) * 100 - e.cumulativeTaxPaid;
    } else {
        periodTax = -e.cumulativeTaxPaid;
    }
    // Tax already paid beyond what is due is not given back; the period's tax stops at zero.
    e.periodTax = qMax<qint64>(periodTax, 0);
    e.grossPay = gross;
    e.netPay = gross - e.socialInsurance - e.housingFund - e.periodTax;
    return e;
}

MonthlyWithholdingResult RunMonthlyWithholding(const QList<PayrollEmployee> &employees, int deductionMode)
{
    if (employees.isEmpty() || employees.size() > kPayrollMaxEmployees)
        return Failure(QStringLiteral("请导入或填写 1—200 位员工的数据。"));
    if (deductionMode != 0 && deductionMode != 1)
        return Failure(QStringLiteral("减除费用口径无效。"));

    MonthlyWithholdingResult result;
    for (int i = 0; i < employees.size(); ++i) {
        const PayrollEmployee &e = employees.at(i);
        const int n = i + 1;
        if (e.name.trimmed().isEmpty() || e.name.size() > 100)
            return Failure(QStringLiteral("第 %1 行姓名须填写，且不能超过 100 个字符。").arg(n));
        const qint64 amounts[] = {e.cumulativeIncome,
                                  e.cumulativeDeduction,
                                  e.cumulativeSpecialDeduction,
                                  e.cumulativeAdditionalDeduction,
                                  e.cumulativeTaxPaid,
                                  e.socialInsurance,
                                  e.housingFund,
                                  e.additionalDeduction,
                                  e.salaryAmount};
        // A salary not entered is still -1 and fails here, so it is never computed as zero pay.
        for (qint64 amount : amounts) {
            if (!AmountInRange(amount))
                return Failure(QStringLiteral("第 %1 行金额须为非负数且不超过 10 亿元。").arg(n));
        }
        if (e.cumulativeDeduction > kPayrollMaxDeductionCents)
            return Failure(QStringLiteral("第 %1 行累计减除费用不能超过 60000 元；请核对同一纳税年度。").arg(n));

        qint64 gross = e.salaryAmount;
        if (e.netIsInput) {
            const qint64 target = e.salaryAmount;
            if (ComputeEmployeeMonth(e, kPayrollMaxCents, deductionMode).netPay < target)
                return Failure(QStringLiteral("第 %1 行倒算超过税前工资上限。").arg(n));
            qint64 lo = 0;
            qint64 hi = kPayrollMaxCents;
            // Narrows to the smallest gross whose net reaches the target, in at most 37 rounds,
            // relying on net not falling as gross rises. The check above ensures that hi starts at
            // a gross that reaches it. With 100 cents of insurance, 50 of housing fund and no tax,
            // a target of 1000 ends at 1150.
            while (lo < hi) {
                const qint64 mid = lo + (hi - lo) / 2;
                if (ComputeEmployeeMonth(e, mid, deductionMode).netPay >= target)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            gross = lo;
            // The net found may lie above the target, so only an exact match is accepted.
            if (ComputeEmployeeMonth(e, gross, deductionMode).netPay != target)
                return Failure(QStringLiteral("第 %1 行到手目标不能在分精度下回代，请核对输入。").arg(n));
        }
        const PayrollEmployee computed = ComputeEmployeeMonth(e, gross, deductionMode);
        result.employees.append(computed);
        result.grossTotal += computed.grossPay;
        result.netTotal += computed.netPay;
        result.taxTotal += computed.periodTax;
    }
    result.ok = true;
    return result;
}

bool ParseMoneyText(const QString &text, qint64 *cents)
{
    static const QRegularExpression money(QStringLiteral("^(0|[1-9][0-9]*)(?:\\.([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = money.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 whole = match.captured(1).toLongLong(&ok);
    // Bounding the yuan first keeps the multiplication by 100 from overflowing; a number too long
    // for 64 bits already fails in toLongLong.
    if (!ok || whole > 1000000000LL)
        return false;
    // Pads on the right, so "12.3" yields 30 cents, not 3, and a missing fraction yields 00.
    const QString fraction = match.captured(2).leftJustified(2, QLatin1Char('0'));
    const qint64 value = whole * 100 + fraction.toLongLong();
    // The whole-yuan bound lets 1000000000.01 through; this one turns it away.
    if (value > kPayrollMaxCents)
        return false;
    *cents = value;
    return true;
}

QString FormatCents(qint64 cents)
{
    // The magnitude as unsigned, so the lowest value does not overflow.
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

}   // namespace smarttax
