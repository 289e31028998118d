#include "smarttax/calculators/calculators.h"

#include "common/number_format.h"

#include <algorithm>
#include <cmath>

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString F(double value)
{
    return QString::number(value, 'f', 2);
}

QString Yellow(const QString &text)
{
    return S("<strong style=\"color:#e8e810;\">") + text + S("</strong>");
}

QString Note(const QString &text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">") + text + S("</span>");
}

QString Word(const char *text)
{
    return S("<span style=\"font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">") + S(text)
           + S("</span>");
}

QString Label(const char *text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#d87819;font-weight:bold;\">") + S(text)
           + S("</span>");
}

QString YmdText(const QDate &date)
{
    return QString::asprintf("%04d%02d%02d", date.isValid() ? date.year() : 0, date.isValid() ? date.month() : 0,
                             date.isValid() ? date.day() : 0);
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

QString YearsBeforeYmdText(const QString &ymd, int years)
{
    const int year = ymd.left(4).toInt() - years;
    const int month = ymd.mid(4, 2).toInt();
    int day = ymd.mid(6, 2).toInt();
    if (month == 2 && day == 29 && !IsLeap(year))
        day = 28;
    return QString::asprintf("%04d%02d%02d", year, month, day);
}

void CalculatePropertySale(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const QString today = YmdText(DateFromYmdNumber(values.value(QStringLiteral("asOfDate"))));
    const QString bought = YmdText(DateFromYmdNumber(values.value(QStringLiteral("purchaseDate"))));
    if (today < bought) {
        error = S("个人购房时间，应该早于当前时间");
        return;
    }
    const bool twoYears = bought < YearsBeforeYmdText(today, 2);
    const bool fiveYears = bought < YearsBeforeYmdText(today, 5);
    const double sale = values.value(QStringLiteral("salePrice"));
    if (sale == 0) {
        error = S("请输入卖给公司的价格");
        return;
    }
    const bool residential = values.value(QStringLiteral("propertyType")) != 1;
    const int proof = static_cast<int>(values.value(QStringLiteral("priceProof")));
    const double original = values.value(QStringLiteral("originalPrice"));
    if (!residential) {
        if (proof == 2) {
            error = S("非住宅需能提供有效的“房屋原价证明方式”");
            return;
        }
        if (original == 0) {
            error = S(proof == 1 ? "非住宅请输入机构评定的房屋总价" : "非住宅请输入购房发票上的房屋总价");
            return;
        }
    }
    double vat = 0;
    QString vatNote;
    if (residential && !twoYears) {
        vat = sale / 1.03 * 0.03;
        vatNote = Note(S("购房时间")) + Word("不满2年") + Note(S("的，增值税按")) + Word("3%全额") + Note(S("计算"));
    } else if (residential) {
        vatNote = Note(S("购房时间")) + Word("满2年") + Note(S("的，增值税")) + Word("免征");
    } else {
        // A sale at or below the original price leaves no difference to tax.
        vat = std::max(0.0, sale - original) / 1.03 * 0.03;
        vatNote = Note(S("增值税按")) + Word("3%差额") + Note(S("计算"));
    }
    const int region = values.contains(QStringLiteral("region")) ? static_cast<int>(values.value(QStringLiteral("region"))) : 0;
    const bool above = sale - vat > 100000;
    const int ratePercent = region == 0 ? (above ? 12 : 7) : region == 1 ? (above ? 10 : 5) : region == 2 ? (above ? 6 : 1) : 0;
    const double surcharge = vat * ratePercent / 100.0 * 0.5;
    const double stamp = residential ? 0 : sale * 0.0005 * 0.5;

    double landTax = 0;
    double deduction = 0;
    double gain = 0;
    int landRate = 0;
    int coefficient = 0;
    if (!residential) {
        double base = original;
        if (proof == 0) {
            const int yearsApart = today.left(4).toInt() - bought.left(4).toInt();
            for (int i = 0; i < yearsApart; ++i)
                base *= 1.05;
            base += values.value(QStringLiteral("deedTax"));
        }
        deduction = base + vat + surcharge + stamp;
        gain = sale - deduction;
        if (gain > 0) {
            const double ratio = gain / deduction;
            if (ratio <= 0.5) {
                landRate = 30;
            } else if (ratio <= 1.0) {
                landRate = 40;
                coefficient = 5;
            } else if (ratio <= 2.0) {
                landRate = 50;
                coefficient = 15;
            } else {
                landRate = 60;
                coefficient = 35;
            }
            landTax = gain * landRate / 100.0 - deduction * coefficient / 100.0;
        }
    }
    const bool exempt = fiveYears && values.value(QStringLiteral("onlyHome")) == 1;
    // The original value on the purchase invoice includes the deed tax paid
    // when the house was bought; an assessed value is taken as it stands.
    const double purchaseDeedTax = proof == 0 ? values.value(QStringLiteral("deedTax")) : 0;
    double incomeTax = 0;
    if (!exempt) {
        if (proof == 2) {
            incomeTax = sale * 0.01;
        } else {
            const double difference = sale - original - purchaseDeedTax - vat - surcharge - stamp - landTax;
            incomeTax = difference > 0 ? difference * 0.2 : 0;
        }
    }
    const double total = vat + surcharge + stamp + landTax + incomeTax;

    lines.clear();
    const QString noteOpen = S(" <span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">");
    lines << S("<p>缴增值税：") + Yellow(F(vat)) + S(" 元") + noteOpen + S("(") + vatNote + S(")</span></p>");
    if (surcharge > 0)
        lines << S("<p>缴附加税：") + Yellow(F(surcharge)) + S(" 元") + noteOpen + S("“=增值税") + F(vat) + S("×")
                     + QString::number(ratePercent) + S("%÷2”</span></p>");
    else
        lines << S("<p>缴附加税：") + Yellow(S("0.00")) + S(" 元</p>");
    if (stamp > 0)
        lines << S("<p>缴印花税：") + Yellow(F(stamp)) + S(" 元") + noteOpen + S("“=卖出价格") + F(sale) + S("×0.5‰÷2”</span></p>");
    else
        lines << S("<p>缴印花税：") + Yellow(S("0.00")) + S(" 元") + noteOpen + S("(个人出售住宅，") + Word("免征")
                     + S("印花税)</span></p>");
    if (residential) {
        lines << S("<p>缴土地增值税：") + Yellow(S("0.00")) + S(" 元") + noteOpen + S("(个人出售住宅，") + Word("免征")
                     + S("土地增值税)</span></p>");
    } else {
        if (landTax > 0 && coefficient == 0)
            lines << S("<p>缴土地增值税：") + Yellow(F(landTax)) + S(" 元") + noteOpen + S("“=</span>") + Label("增值额")
                         + Note(F(gain) + S("×30%”")) + S("</p>");
        else if (landTax > 0)
            lines << S("<p>缴土地增值税：") + Yellow(F(landTax)) + S(" 元") + noteOpen + S("“=</span>") + Label("增值额")
                         + Note(F(gain) + S("×") + QString::number(landRate) + S("%-")) + Label("扣除项目金额")
                         + Note(F(deduction) + S("×") + QString::number(coefficient) + S("%”")) + S("</p>");
        else
            lines << S("<p>缴土地增值税：") + Yellow(S("0.00")) + S(" 元") + noteOpen + S("“</span>") + Label("增值额")
                         + Note(S("≤0，无土地增值税”")) + S("</p>");
        const char *items = proof == 0 ? "购房发票原价按年份每年加计5%+契税+增值税+附加税+印花税" : "评估价格+增值税+附加税+印花税";
        if (coefficient == 0)
            lines << S("<p>") + Note(S("以上：")) + Label("增值额") + Note(S(" = 卖出价格 - (") + S(items) + S(")")) + S("</p>");
        else
            lines << S("<p>") + Note(S("以上：")) + Label("扣除项目金额") + Note(S("=") + S(items) + S("，")) + Label("增值额")
                         + Note(S("=卖出价格-扣除项目金额")) + S("</p>");
    }
    if (incomeTax == 0 && exempt)
        lines << S("<p>缴个人所得税：") + Yellow(S("0.00")) + S(" 元") + noteOpen + S("(个人名下") + Word("满5年") + S("的")
                     + Word("唯一") + S("住房，免征个税)</span></p>");
    else if (incomeTax == 0)
        lines << S("<p>缴个人所得税：") + Yellow(S("0.00")) + S(" 元") + noteOpen + S("(卖出价格-房屋原价-各项税费") + Word("≤0")
                     + S("，所以个税为0)</span></p>");
    else if (proof == 2)
        lines << S("<p>缴个人所得税：") + Yellow(F(incomeTax)) + S(" 元") + noteOpen + S("(按卖出价格的") + Word("1%")
                     + S("征收)</span></p>");
    else
        lines << S("<p>缴个人所得税：") + Yellow(F(incomeTax)) + S(" 元") + noteOpen
                     + S(purchaseDeedTax > 0 ? "“=(卖出价格-原价-购房时已缴契税-增值税-附加税-印花税-土地增值税)×20%”"
                                             : "“=(卖出价格-原价-增值税-附加税-印花税-土地增值税)×20%”")
                     + S("</span></p>");
    lines << S("<p>合计缴税：<strong style=\"color:#f4550c;\">") + F(total) + S("</strong> 元，综合税负：<strong style=\"color:#f4550c;\">")
                 + F(total / sale * 100) + S("%</strong>，税后到手：<strong style=\"color:#e3dfdc;\">") + F(sale - total)
                 + S("</strong> 元") + Note(S("(不考虑买房时的投入)")) + S("</p>");
    lines << QString()
          << S("<p>") + Note(S("公司买入房产后，每年需要缴纳房产税和城镇土地使用税。")) + S("</p>")
          << S("<p>") + Note(S("房产税分两种征收方式：公司自用的按房产原值从价计征，对外出租的按租金从租计征。")) + S("</p>")
          << S("<p>") + Note(S("1）从价计征：年房产税=购进价格×(1-扣除率)×1.2%，扣除率按各地规定在10%至30%之间。")) + S("</p>")
          << S("<p>") + Note(S("2）从租计征：年房产税=年租金×12%。")) + S("</p>")
          << S("<p>") + Note(S("年城镇土地使用税=实际占用的土地面积×当地每平方米的年税额标准，标准在0.6元至30元之间。")) + S("</p>");
}

void CountServiceYears(const QString &start, const QString &end, int &years, int &remainderClass)
{
    const int startYear = start.left(4).toInt(), startMonth = start.mid(5, 2).toInt(), startDay = start.mid(8, 2).toInt();
    const int endYear = end.left(4).toInt(), endMonth = end.mid(5, 2).toInt(), endDay = end.mid(8, 2).toInt();
    const int months = 12 * (endYear - startYear) + (endMonth - startMonth) + 1;
    years = months / 12;
    const int r = months % 12;
    if (r >= 2 && r <= 6)
        remainderClass = 1;
    else if (r >= 8)
        remainderClass = 2;
    else if (r == 1)
        remainderClass = endDay >= startDay ? 1 : 0;
    else if (r == 7)
        remainderClass = endDay < startDay ? 1 : 2;
    else {
        --years;
        remainderClass = 2;
    }
}

namespace {

QString Big(const QString &figure)
{
    return S("<strong style=\"color:#e8e810;font-size:20px;\"> ") + figure + S(" </strong>");
}

QString Stripped(double value)
{
    QString text = F(value);
    StripTrailingZeros(text);
    return text;
}

QString DashedDate(const QDate &date)
{
    return QString::asprintf("%04d-%02d-%02d", date.isValid() ? date.year() : 0, date.isValid() ? date.month() : 0,
                             date.isValid() ? date.day() : 0);
}

} // namespace

void CalculateSeverance(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const int departure = static_cast<int>(values.value(QStringLiteral("departure")));
    if (departure == 0 || departure == 3 || departure == 4) {
        lines.clear();
        lines << S("<p>当前模式下，<strong style=\"color:#e8e810;\">无需支付</strong>补偿金</p>");
        return;
    }
    const double localAverage = values.value(QStringLiteral("localAverage"));
    const double average = values.value(QStringLiteral("averageSalary"));
    const double last = values.value(QStringLiteral("lastSalary"));
    const bool plusOne = departure == 5;
    if (localAverage == 0) {
        error = S("未获取到所在地区的社平工资数据，暂无法测算");
        return;
    }
    if (average == 0) {
        error = S("请输入该员工过去12个月的平均月工资");
        return;
    }
    if (plusOne && last == 0) {
        error = S("请输入该员工上个月的工资");
        return;
    }
    const QString hired = DashedDate(DateFromYmdNumber(values.value(QStringLiteral("employmentDate"))));
    const QString left = DashedDate(DateFromYmdNumber(values.value(QStringLiteral("asOfDate"))));
    if (!(hired < left)) {
        error = S("入职日期应该早于当前日期");
        return;
    }
    int years = 0, remainder = 0;
    CountServiceYears(hired, left, years, remainder);
    double n = 0;
    QString line;
    const QString y = QString::number(years);
    const QString one = plusOne ? S("+1") : QString();
    if (years >= 12) {
        n = 12;
        line = S("入职日期距今已超") + Big(S("12")) + S("年，按规定补偿年限最高不超过12年，即此时最高补偿 ")
               + Big(plusOne ? S("12+1个月") : S("12个月")) + S("的工资");
    } else if (years == 0 && remainder == 1) {
        n = 0.5;
        line = S("入职日期距今不足半年，按半个月计算，需要支付") + Big(S("半个月") + one) + S("的补偿金");
    } else if (remainder == 1) {
        n = years + 0.5;
        line = S("入职日期距今达") + Big(y) + S("年，另余下的月份不足半年，按半个月计算，总计需要支付") + Big(y + S(".5") + one)
               + S(plusOne ? "的补偿金" : "个月的补偿金");
    } else if (years == 0 && remainder == 2) {
        n = 1;
        line = S("入职日期距今超过半年不足1年，按1个月计算，需要支付") + Big(plusOne ? S("1+1") : S("1个月")) + S("的补偿金");
    } else if (remainder == 2) {
        n = years + 1;
        line = S("入职日期距今达") + Big(y) + S("年，另余下的月份超过半年，还得再按1个月计算，需要支付")
               + Big(QString::number(years + 1) + one) + S(plusOne ? "的补偿金" : "个月的补偿金");
    } else {
        n = years;
        line = S("入职日期距今") + Big(y) + S("年，需要支付") + Big(y + one) + S(plusOne ? "的补偿金" : "个月的补偿金");
    }
    lines.clear();
    lines << S("<p>") + line + S("</p>");
    double wage = average;
    const double cap = localAverage * 0.25;
    if (wage > cap) {
        lines << S("<p>平均月工资 <strong style=\"color:#e8e810;font-size:20px;\">") + F(wage)
                     + S("</strong>， 超过了当地社平月工资的3倍：<strong style=\"color:#e8e810;font-size:20px;\">") + F(cap)
                     + S("</strong>，计算补偿金将以 <strong style=\"color:#f4550c;font-size:20px;\">") + F(cap)
                     + S("</strong> 为准</p>");
        wage = cap;
    }
    const double compensation = wage * n;
    const double due = plusOne ? compensation + last : compensation;
    QString paid = S("<p>即支付补偿金：<strong style=\"color:#e8e810;font-size:20px;\">") + Stripped(due) + S(" </strong>元");
    if (plusOne)
        paid += S(" <span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">(如果提前30天通知员工，支付补偿金是：</span>"
                  "<strong style=\"color:#e8e810;font-size:18px;\">")
                + Stripped(compensation)
                + S("</strong><span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\"> 元)</span></p>");
    else
        paid += S("</p>");
    lines << paid << QString();
    const QString figure = S("<strong style=\"color:#e8e810;font-size:16px;\">");
    lines << S("<p>") + Note(S("如员工同意接受较低的补偿，可按双方协商的较低金额支付；如员工要求更高的补偿，公司可按法定金额 "))
                 + figure + F(due) + S("</strong>") + Note(S(" 元支付，无需按员工要求支付；公司也可以自愿多付。")) + S("</p>")
          << S("<p>") + Note(S("在“所填地区”，补偿金在当地上年职工平均工资 3 倍（")) + figure + Stripped(3 * localAverage)
                 + S("</strong>") + Note(S(" 元）以内的部分")) + S("<strong style=\"color:#f4550c;\">免个税</strong>")
                 + Note(S("。")) + S("</p>");
}

} // namespace smarttax
