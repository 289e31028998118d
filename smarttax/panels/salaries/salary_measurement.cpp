#include "smarttax/panels/salaries/salary_measurement.h"

#include "smarttax/engine/tax_tables.h"

#include <QLocale>

#include <cmath>

namespace smarttax {
namespace {

constexpr double kCentTolerance = 0.0001;

struct CriticalInterval {
    qint64 lower;   // excluded
    qint64 upper;   // included
};

// A bonus just above a bracket bound leaves less after tax than the bound
// itself until the upper end of its interval.
constexpr CriticalInterval kBonusIntervals[] = {
    {3600000, 3856667},   {14400000, 16050000}, {30000000, 31833333},
    {42000000, 44750000}, {66000000, 70653846}, {96000000, 112000000},
};

SalaryWageResult WageFailure(const QString &message, const QString &key)
{
    SalaryWageResult result;
    result.message = message;
    result.fieldKey = key;
    return result;
}

qint64 YuanTaxCents(double yuanTax)
{
    return RoundCents(yuanTax * 100.0);
}

QString Fixed(double value)
{
    return QString::number(value, 'f', 2);
}

QString Percent(qint64 part, qint64 whole)
{
    return Fixed(whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

QString PerMonth(qint64 cents, int months)
{
    return Fixed(static_cast<double>(cents) / 100.0 / (months > 0 ? months : 1));
}

// %1..%n replaced in one pass, so a value that holds "%2" stays as it is.
QString Fill(const QString &pattern, const QStringList &values)
{
    QString out;
    out.reserve(pattern.size() + 64);
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const int index = pattern.at(i + 1).digitValue();
            if (index >= 1 && index <= values.size()) {
                out += values.at(index - 1);
                ++i;
                continue;
            }
        }
        out += pattern.at(i);
    }
    return out;
}

}   // namespace

qint64 RoundCents(double value)
{
    if (value < 0)
        return -static_cast<qint64>(std::floor(-value + 0.5));
    return static_cast<qint64>(std::floor(value + 0.5));
}

bool ParseAmountCents(const QString &text, bool tenThousand, bool emptyAllowed, qint64 &cents)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (!emptyAllowed)
            return false;
        cents = 0;
        return true;
    }
    // A comma would be read as a group separator and change the amount silently.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(trimmed, &ok);
    if (!ok)
        return false;
    const double product = number * (tenThousand ? 1000000.0 : 100.0);
    if (!std::isfinite(product) || product < 0 || product > static_cast<double>(kSalaryLargestCents))
        return false;
    const qint64 rounded = RoundCents(product);
    if (std::fabs(product - static_cast<double>(rounded)) > kCentTolerance)
        return false;
    cents = rounded;
    return true;
}

SalaryWageResult MeasureSalaryTax(const SalaryWageRequest &request)
{
    if (request.salary < 1 || request.salary > kSalaryLargestCents)
        return WageFailure(QStringLiteral("请填写大于 0、精确到分的工资收入。"), QStringLiteral("salary"));
    if (request.months < 1 || request.months > 12 || request.linkedMode < 0 || request.linkedMode > 2)
        return WageFailure(QStringLiteral("发薪月数须为 1—12 月，社保模式须有效。"), QStringLiteral("months"));
    const std::pair<qint64, const char *> monthly[] = {
        {request.social, "social"}, {request.fund, "fund"}, {request.special, "special"}};
    for (const auto &item : monthly) {
        if (item.first < 0 || item.first > kSalaryLargestCents)
            return WageFailure(QStringLiteral("扣除金额不能为负数或超过上限。"), QString::fromLatin1(item.second));
    }

    const int n = request.annualBasis ? 12 : request.months;
    const qint64 gross = request.annualBasis ? request.salary : request.salary * n;

    qint64 social = request.social;
    qint64 fund = request.fund;
    if (request.linkedMode > 0) {
        QString message;
        if (!request.socialChoice.IsValid() || !VerifySocialRegionCurrent(request.socialChoice, &message)) {
            if (message.isEmpty())
                message = QStringLiteral("请确认当前地区的社保配置。");
            return WageFailure(message, QStringLiteral("social"));
        }
        const double declaredBase = request.annualBasis ? request.salary / 1200.0 : request.salary / 100.0;
        const SocialContributionAmounts amounts = ComputeSocialContribution(request.socialChoice, declaredBase);
        social = amounts.employeeSocialCents;
        if (request.linkedMode == 2)
            fund = amounts.employeeHousingCents;
    }
    if ((social + fund) * n > gross)
        return WageFailure(QStringLiteral("工资不足以承担个人社保和公积金，请核对金额或地区配置。"),
                           QStringLiteral("salary"));

    SalaryWageResult result;
    qint64 special = request.special * n;
    const DeductionChoice &choice = request.deductionChoice;
    if (choice.confirmed) {
        const QString reconfirm = QStringLiteral("请重新确认扣除项资格及规则。");
        if (!choice.eligibilityReviewed)
            return WageFailure(reconfirm, QStringLiteral("special"));
        QString message;
        if (!choice.MatchesCurrentRules(&message))
            return WageFailure(message.isEmpty() ? reconfirm : message, QStringLiteral("special"));
        const DeductionAmounts amounts = ComputeMonthlyDeduction(choice.rules, choice.state);
        if (!amounts.ok)
            return WageFailure(amounts.message, QStringLiteral("special"));
        if (amounts.monthlyCents != request.special)
            return WageFailure(QStringLiteral("专项附加金额与已确认明细不一致，请重新确认。"),
                               QStringLiteral("special"));
        special = amounts.TotalCents(n);
        result.supplementary = amounts.supplementMonthlyCents;
        result.certificate = amounts.certificateAnnualCents;
        result.medical = amounts.medicalAnnualCents > 0;
    }

    result.deductions = (social + fund + kSalaryBasicDeductionCents) * n + special;
    result.taxable = qMax<qint64>(0, gross - result.deductions);
    result.tax = YuanTaxCents(AnnualComprehensiveIncomeTax(result.taxable / 100.0));
    result.net = gross - (social + fund) * n - result.tax;
    result.ok = true;
    result.months = n;
    result.gross = gross;
    result.social = social;
    result.fund = fund;
    result.special = request.special;
    return result;
}

SalaryBonusResult MeasureBonusTax(qint64 bonus)
{
    SalaryBonusResult result;
    if (bonus < 1 || bonus > kSalaryLargestCents) {
        result.message = QStringLiteral("请填写大于 0、精确到分的年终奖金额。");
        return result;
    }
    result.ok = true;
    result.bonus = bonus;
    result.tax = YuanTaxCents(AnnualBonusSeparateTax(bonus / 100.0));
    result.net = bonus - result.tax;
    for (const CriticalInterval &interval : kBonusIntervals) {
        if (bonus > interval.lower && bonus <= interval.upper) {
            result.threshold = interval.lower;
            break;
        }
    }
    return result;
}

SalaryCombinedResult MeasureCombinedTax(const SalaryWageRequest &request)
{
    SalaryCombinedResult result;
    result.wage = MeasureSalaryTax(request);
    if (!result.wage.ok) {
        result.message = result.wage.message;
        result.fieldKey = result.wage.fieldKey;
        return result;
    }
    result.bonus = MeasureBonusTax(request.bonus);
    if (!result.bonus.ok) {
        result.message = result.bonus.message;
        result.fieldKey = QStringLiteral("bonus");
        return result;
    }
    const SalaryWageResult &wage = result.wage;
    const qint64 combinedTaxable = qMax<qint64>(0, request.bonus + wage.gross - wage.deductions);
    result.combinedTax = YuanTaxCents(AnnualComprehensiveIncomeTax(combinedTaxable / 100.0));
    result.separateTax = result.bonus.tax + wage.tax;
    const qint64 base = request.bonus + wage.gross - (wage.social + wage.fund) * wage.months;
    result.combinedNet = base - result.combinedTax;
    result.separateNet = base - result.separateTax;
    result.ok = true;
    return result;
}

WithholdingInput SalaryMonthlyWithholdingInput(const SalaryWageResult &result)
{
    WithholdingInput input;
    input.year = 2026;
    input.entryMonth = 1;
    input.deductionMode = 0;
    const int months = result.months > 0 ? result.months : 1;
    const qint64 even = result.gross / months;
    for (int month = 1; month <= months; ++month) {
        WithholdingMonthRow row;
        row.month = month;
        row.amount = month < months ? even : result.gross - even * (months - 1);
        row.social = result.social + result.fund;
        row.special = result.special;
        row.other = result.supplementary;
        input.rows << row;
    }
    return input;
}

QString CentsText(qint64 cents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString SalaryWageBody(const SalaryWageResult &result)
{
    return Fill(QStringLiteral("<p>总个税：<b>%1</b>元<span class=\"detail\">(应纳税所得额：%2元)</span>，"
                               "税负率：<b class=\"rate\">%3%</b></p><p>总到手：<b class=\"net\">%4</b>元</p>"
                               "<p>平均每月个税：<span class=\"detail\">%5</span>元，平均每月到手："
                               "<b class=\"net\">%6</b>元</p>"),
                {CentsText(result.tax), CentsText(result.taxable), Percent(result.tax, result.gross),
                 CentsText(result.net), PerMonth(result.tax, result.months), PerMonth(result.net, result.months)});
}

QString SalaryBonusBody(const SalaryBonusResult &result)
{
    QString hint;
    if (result.threshold <= 0) {
        hint = QStringLiteral("年终奖发放金额未踩中“雷区”<br>可直接发放");
    } else {
        hint =
            Fill(QStringLiteral("年终奖处于税率临界区间，可比较发放 %1 元时的税后金额。<br>该金额的税后奖金：%2 元。"),
                 {CentsText(result.threshold), CentsText(MeasureBonusTax(result.threshold).net)});
    }
    return Fill(QStringLiteral("<p>个税：<b>%1</b>元，税负率：<b class=\"rate\">%2%</b>，到手："
                               "<b class=\"net\">%3</b>元</p><p>%4</p>"),
                {CentsText(result.tax), Percent(result.tax, result.bonus), CentsText(result.net), hint});
}

QString SalaryCombinedBody(const SalaryCombinedResult &result)
{
    const qint64 difference = result.combinedTax - result.separateTax;
    QString verdict;
    if (difference == 0) {
        verdict = QStringLiteral("【合并计税】与【单独计税】的个税相同（精确到分）");
    } else {
        const bool separateCheaper = difference > 0;
        verdict = Fill(QStringLiteral("<b class=\"separate\">【%1】</b>的个税比<b>【%2】</b>省："
                                      "<b class=\"net\">%3</b>元"),
                       {separateCheaper ? QStringLiteral("单独计税") : QStringLiteral("合并计税"),
                        separateCheaper ? QStringLiteral("合并计税") : QStringLiteral("单独计税"),
                        CentsText(difference > 0 ? difference : -difference)});
    }
    return Fill(QStringLiteral("<p><b>【合并计税】</b>的个税：<b>%1</b>元，税负率：<b class=\"rate\">%2%</b>，"
                               "最终到手：<b>%3</b>元</p><p>工资和年终奖分别<b>【单独计税】</b>的个税相加为："
                               "<b>%4</b>元<span class=\"detail\">(=%5+%6)</span>，最终到手：<b>%7</b>元</p>"
                               "<p>%8</p>"),
                {CentsText(result.combinedTax), Percent(result.combinedTax, result.bonus.bonus + result.wage.gross),
                 CentsText(result.combinedNet), CentsText(result.separateTax), CentsText(result.wage.tax),
                 CentsText(result.bonus.tax), CentsText(result.separateNet), verdict});
}

}   // namespace smarttax
