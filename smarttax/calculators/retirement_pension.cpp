#include "smarttax/calculators/calculators.h"

#include "common/number_format.h"

#include <QDate>

#include <cmath>

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString Y(int value)
{
    return S("<strong style=\"color:#e8e810;\">") + QString::number(value) + S("</strong>");
}

QString Coloured(const char *colour, const QString &text)
{
    return S("<strong style=\"color:") + S(colour) + S(";\">") + text + S("</strong>");
}

QString Span(const char *colour, const QString &text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:") + S(colour) + S(";\">") + text + S("</span>");
}

QString BoldSpan(const QString &text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">") + text + S("</span>");
}

struct RetirementRule {
    int age;
    int divisor;
    int maximum;
    const char *who;
};

const RetirementRule kRules[] = {{60, 4, 36, "男性"}, {55, 4, 36, "女干部"}, {50, 2, 60, "女工人"}};

// The delay of the statutory retirement age from 2025 on.
struct Retirement {
    const RetirementRule *rule = nullptr;
    int birthYear = 0;
    int birthMonth = 0;
    int excess = 0;        // n: months after December 2024
    int uncapped = 0;
    int delay = 0;         // d
    int finalYear = 0;
    int finalMonth = 0;
    bool delayed = false;
};

Retirement WorkOut(const CalculatorValues &values)
{
    Retirement r;
    const int type = static_cast<int>(values.value(QStringLiteral("retirementType")));
    r.rule = &kRules[type >= 0 && type <= 2 ? type : 0];
    r.birthYear = static_cast<int>(values.value(QStringLiteral("birthYear")));
    r.birthMonth = static_cast<int>(values.value(QStringLiteral("birthMonth")));
    const int original = r.birthYear + r.rule->age;
    r.finalYear = original;
    r.finalMonth = r.birthMonth;
    if (original < 2025)
        return r;
    r.delayed = true;
    r.excess = 12 * (original - 2025) + r.birthMonth;
    r.uncapped = (r.excess + r.rule->divisor - 1) / r.rule->divisor;
    r.delay = std::min(r.uncapped, r.rule->maximum);
    r.finalMonth = r.birthMonth + r.delay % 12;
    r.finalYear = original + r.delay / 12;
    if (r.finalMonth > 12) {
        r.finalMonth -= 12;
        ++r.finalYear;
    }
    return r;
}

bool BirthBeforeDate(const CalculatorValues &values, int &year, int &month, QString &error)
{
    const QDate date = DateFromYmdNumber(values.value(QStringLiteral("asOfDate")));
    year = date.isValid() ? date.year() : 0;
    month = date.isValid() ? date.month() : 0;
    const int birthYear = static_cast<int>(values.value(QStringLiteral("birthYear")));
    const int birthMonth = static_cast<int>(values.value(QStringLiteral("birthMonth")));
    if (year < birthYear || (year == birthYear && month <= birthMonth)) {
        error = S("出生年月应该小于当前日期");
        return false;
    }
    return true;
}

int PayoutMonths(int age)
{
    static const int kMonths[] = {233, 230, 226, 223, 220, 216, 212, 208, 204, 199, 195, 190, 185, 180, 175, 170,
                                  164, 158, 152, 145, 139, 132, 125, 117, 109, 101, 93,  84,  75,  65,  56};
    return age >= 40 && age <= 70 ? kMonths[age - 40] : 139;
}

QString Trimmed(double value)
{
    return FormatNumberTrimmed(value);
}

} // namespace

QDate DateFromYmdNumber(double number)
{
    const qint64 v = static_cast<qint64>(number);
    return QDate(static_cast<int>(v / 10000), static_cast<int>((v / 100) % 100), static_cast<int>(v % 100));
}

void CalculateRetirementAge(const CalculatorValues &values, QStringList &lines, QString &error)
{
    int year = 0, month = 0;
    if (!BirthBeforeDate(values, year, month, error))
        return;
    const Retirement r = WorkOut(values);
    const int age = r.rule->age;
    const int original = r.birthYear + age;
    lines.clear();
    lines << S("<p>") + Span("#01c5e0", S("根据《国务院关于渐进式延迟法定退休年龄的办法》的规定：")) + S("</p>");
    lines << S("<p>") + Y(r.birthYear) + S("年") + Y(r.birthMonth) + S("月出生的") + Coloured("#e8e810", S(r.rule->who))
                 + S("，其") + Coloured("#d87819", S("原")) + S("法定退休年龄为") + Coloured("#d87819", QString::number(age))
                 + S("周岁，即") + Coloured("#d87819", S("原")) + S("退休时间为：") + Y(original) + S("年")
                 + Y(r.birthMonth) + S("月</p>");
    lines << QString();
    if (!r.delayed) {
        const bool edge = original == 2024 && r.birthMonth == 12;
        lines << S("<p>由于") + Coloured("#d87819", S("原")) + S("退休时间") + Coloured("#e8e810", S(edge ? "早于等于" : "早于"))
                     + Coloured("#01c5e0", S("2024")) + S("年") + Coloured("#01c5e0", S("12")) + S("月，所以其退休时间")
                     + Coloured("#e8e810", S("不变")) + S("</p>");
        lines << S("<p>") + Coloured("#01c5e0", S("最终")) + S("的退休年龄为：") + Y(age) + S("周岁，退休时间是：")
                     + Y(original) + S("年") + Y(r.birthMonth) + S("月</p>");
        return;
    }
    QString excess = S("<p>") + Y(original) + S("年") + Y(r.birthMonth) + S("月相比于") + Coloured("#01c5e0", S("2024"))
                     + S("年") + Coloured("#01c5e0", S("12")) + S("月，超出了");
    if (r.excess < 12)
        excess += Y(r.excess) + S("个月</p>");
    else if (r.excess % 12 == 0)
        excess += Y(r.excess / 12) + S("年，即") + Y(r.excess) + S("个月</p>");
    else
        excess += Y(r.excess / 12) + S("年零") + Y(r.excess % 12) + S("个月，即") + Y(r.excess) + S("个月</p>");
    lines << excess;
    const int finalAgeCap = age + r.rule->maximum / 12;
    lines << S("<p>") + Span("#01c5e0", S("原")) + BoldSpan(QString::number(age) + S("岁"))
                 + Span("#01c5e0", S("退休人员的延迟方式，是每超出")) + BoldSpan(QString::number(r.rule->divisor))
                 + Span("#01c5e0", S("个月延迟")) + BoldSpan(S("1")) + Span("#01c5e0", S("个月，逐步延迟至"))
                 + BoldSpan(QString::number(finalAgeCap)) + Span("#01c5e0", S("周岁")) + S("</p>");
    lines << QString();
    const int k = r.rule->divisor;
    if (r.excess % k == 0)
        lines << S("<p>") + Y(r.excess) + S("÷") + Y(k) + S("=") + Y(r.excess / k) + S("，因此会延迟") + Y(r.delay)
                     + S("个月退休</p>");
    else
        lines << S("<p>") + Y(r.excess) + S("÷") + Y(k) + S("=") + Y(r.excess / k) + S("余") + Y(r.excess % k)
                     + S("，有余数需凑整，因此会延迟") + Y(r.delay) + S("个月退休</p>");
    if (r.uncapped > r.rule->maximum) {
        lines << S("<p>由于延迟的月份数，") + Coloured("#f4550c", S("超过")) + S("了") + Y(r.rule->maximum) + S("个月")
                     + Span("#01c5e0", S(r.rule->maximum == 36 ? "(3年)" : "(5年)")) + S("，所以最终是延迟")
                     + Y(r.rule->maximum) + S("个月退休</p>");
        lines << S("<p>") + Coloured("#01c5e0", S("最终")) + S("法定退休年龄将是：") + Y(finalAgeCap) + S("周岁，退休时间是：")
                     + Y(r.birthYear + finalAgeCap) + S("年") + Y(r.birthMonth) + S("月</p>");
    } else if (r.delay % 12 == 0) {
        lines << S("<p>") + Coloured("#01c5e0", S("最终")) + S("法定退休年龄将是：") + Y(age + r.delay / 12)
                     + S("周岁，退休时间是：") + Y(original + r.delay / 12) + S("年") + Y(r.birthMonth) + S("月</p>");
    } else {
        lines << S("<p>") + Coloured("#01c5e0", S("最终")) + S("法定退休年龄将是：") + Y(age + r.delay / 12) + S("周岁零")
                     + Y(r.delay % 12) + S("个月，退休时间是：") + Y(r.finalYear) + S("年") + Y(r.finalMonth) + S("月</p>");
    }
}

void CalculatePension(const CalculatorValues &values, QStringList &lines, QString &error)
{
    int year = 0, month = 0;
    if (!BirthBeforeDate(values, year, month, error))
        return;
    const Retirement r = WorkOut(values);
    const int age = year - r.birthYear;
    const int insured = static_cast<int>(values.value(QStringLiteral("insuredYears")));
    if (insured >= age) {
        error = S("已参保年限，超过了当前年龄，请重新填写");
        return;
    }
    const double localBase = values.value(QStringLiteral("localBase"));
    if (localBase == 0) {
        error = S("未获取到所选地区去年的平均养老金计发基数");
        return;
    }
    const int retirementAge = r.rule->age + r.delay / 12;
    QString first = S("<p>您今年") + Y(age) + S("岁，根据最新政策，");
    if (r.delay == 0)
        first += S("您不需要延迟退休，将在") + Y(r.rule->age) + S("岁时退休，");
    else if (r.delay % 12 == 0)
        first += S("您将延迟退休") + Y(r.delay) + S("个月，您将在") + Y(retirementAge) + S("岁时退休，");
    else
        first += S("您将延迟退休") + Y(r.delay) + S("个月，您将在") + Y(retirementAge) + S("岁零") + Y(r.delay % 12)
                 + S("个月时退休，");
    first += S("退休时间是：") + Y(r.finalYear) + S("年") + Y(r.finalMonth) + S("月</p>");
    lines.clear();
    if (r.finalYear < year || (r.finalYear == year && month >= r.finalMonth)) {
        lines << first
              << S("<p>由于您在") + Y(r.finalYear) + S("年") + Y(r.finalMonth)
                     + S("月已经退休，具体的养老金请以实际发放为准，无需进行测算</p>");
        return;
    }
    if (r.finalYear == year) {
        lines << first << S("<p>由于您即将在今年") + Y(r.finalMonth) + S("月退休，具体的养老金请以实际发放为准，无需进行测算</p>");
        return;
    }
    const double contribution = values.value(QStringLiteral("contributionBase"));
    const int t = r.finalYear - year;
    const int years = insured + t;
    double grown = localBase;
    for (int i = 0; i < t; ++i)
        grown *= 1.03;
    const QString lastYear = QString::asprintf("%04d", year - 1);
    const QString region = S("所填地区");
    const double basic = (grown + grown * contribution / localBase) / 2 * years * 0.01;
    const int months = PayoutMonths(retirementAge);
    const double personal = grown * 0.08 * years * 12 / months * 0.87;
    lines << first
          << S("<p>您所在的“") + Coloured("#e8e810", region) + S("”地区，") + Coloured("#e8e810", lastYear)
                 + S("年的平均养老金计发基数") + Span("#01c5e0", S("(可理解为平均工资)")) + S("为：")
                 + Coloured("#e8e810", Trimmed(localBase)) + S(" 元</p>")
          << QString()
          << S("<p>按上述基数每年") + Coloured("#e8e810", S("3%")) + S("的增长速度估算，预估您退休前一年，“")
                 + Coloured("#e8e810", region) + S("”地区平均养老金计发基数为：") + Coloured("#e8e810", Trimmed(grown))
                 + S(" 元</p>")
          << S("<p>您今年社保缴费基数为：") + Coloured("#e8e810", Trimmed(contribution)) + S("元，除以")
                 + Coloured("#e8e810", lastYear) + S("年该地区平均养老金计发基数，估算出平均缴费指数为：")
                 + Coloured("#e8e810", Trimmed(contribution / localBase)) + S("</p>")
          << S("<p>您总共缴纳养老金的年数为：") + Y(years) + S(" 年</p>")
          << S("<p>由以上数据推算出，") + Coloured("#01c5e0", S("基础养老金")) + S("为：") + Coloured("#e3dfdc", Trimmed(basic))
                 + S(" 元</p>")
          << S("<p>") + Span("#d87819", S("基础养老金=(本人退休年度的上年度当地在岗职工月平均工资+本人指数化月平均缴费工资)÷2×缴费年限×1%"))
                 + S("</p>")
          << S("<p>") + Span("#d87819", S("本人指数化月平均缴费工资=本人退休年度的上年度当地在岗职工月平均工资×本人平均缴费指数"))
                 + S("</p>")
          << QString()
          << S("<p>") + Coloured("#01c5e0", S("个人账户养老金"))
                 + S("取决于个人账户的储存额，即个人每月缴纳的养老保险逐年累积并按年计息的金额，单位缴纳部分不计入个人账户。</p>")
          << S("<p>经过大数据测算，") + Coloured("#01c5e0", S("个人账户养老金")) + S("为：")
                 + Coloured("#e3dfdc", Trimmed(personal)) + S(" 元</p>")
          << S("<p>") + Span("#d87819", S("个人账户养老金=个人账户储存额÷计发月数，")) + BoldSpan(QString::number(retirementAge))
                 + Span("#d87819", S("岁退休的计发月数是")) + BoldSpan(QString::number(months)) + S("</p>")
          << QString()
          << S("<p>退休时个人每月能领取的养老金") + Span("#01c5e0", S("(养老金=基础养老金+个人账户养老金)")) + S("总额为：")
                 + Coloured("#e3dfdc", S(" ") + Trimmed(basic) + S(" ")) + S("+")
                 + Coloured("#e3dfdc", S(" ") + Trimmed(personal) + S(" ")) + S(" = ")
                 + Coloured("#ef63fc", S(" ") + Trimmed(basic + personal) + S(" ")) + S(" 元/月</p>")
          << S("<p>") + Span("#d87819", S("以上数据为大数据测算结果，与实际发放金额可能存在±1000元左右的误差。")) + S("</p>")
          << S("<p>") + Span("#d87819", S("如存在中断缴费，或缴费基数突然大幅变动，误差会更大。")) + S("</p>");
}

} // namespace smarttax
