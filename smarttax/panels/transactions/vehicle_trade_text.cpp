#include "smarttax/panels/transactions/vehicle_trade_text.h"

#include "smarttax/panels/entities/individual_tax_summary.h"

#include <QLocale>

#include <cmath>

namespace smarttax {
namespace {

const QString kNoteStyle = QStringLiteral("font-size:14px;font-family:'微软雅黑';color:#01c5e0;");

QString Amount(double value)
{
    return QString::asprintf("%.2f", value);
}

QString Whole(double value)
{
    return QString::number(static_cast<long long>(value));
}

QString Strong(const char *color, const QString &content)
{
    return QStringLiteral("<strong style=\"color:%1;\">%2</strong>").arg(QLatin1String(color), content);
}

QString Span(const QString &style, const QString &content)
{
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, content);
}

QString V(const QString &content) { return Strong("#e8e810", content); }
QString P(const QString &content) { return Strong("#ef63fc", content); }
QString O(const QString &content) { return Strong("#f4550c", content); }
QString L(const QString &content) { return Strong("#01c5e0", content); }
QString N(const QString &content) { return Span(kNoteStyle, content); }
QString NB(const QString &content) { return Span(kNoteStyle + QStringLiteral("font-weight:bold;"), content); }
QString W(const QString &content)
{
    return Span(QStringLiteral("font-size:14px;font-family:'微软雅黑';color:#d87819;font-weight:bold;"), content);
}
QString Y(const QString &content)
{
    return Span(QStringLiteral("font-size:14px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;"), content);
}
QString Y15(const QString &content)
{
    return Span(QStringLiteral("font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;"), content);
}
QString M(const QString &content)
{
    return Span(QStringLiteral("font-size:14px;font-family:'微软雅黑';color:#ef63fc;font-weight:bold;"), content);
}

QString Paragraph(const QString &content)
{
    return QStringLiteral("<p>%1</p>").arg(content);
}

double Value(const QMap<QString, double> &values, const char *key)
{
    return values.value(QString::fromLatin1(key), 0.0);
}

double Row(const SmartTaxResult &result, const char *key)
{
    return ResultRowAmount(result, QString::fromLatin1(key));
}

QString SurchargeRate(const QMap<QString, double> &values)
{
    const int region = static_cast<int>(Value(values, "region"));
    return QString::number(region == 1 ? 10 : region == 2 ? 6 : 12);
}

QString Numeral(long long digit)
{
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    return digit >= 1 && digit <= 9 ? numerals.mid(static_cast<int>(digit - 1), 1) : QString();
}

// The integer part of x × 10^places read off the shortest decimal form of x:
// 0.29 × 100 is 29 though the binary product falls just short of it, and
// 0.2899999999995 × 100 stays 28.
long long ScaledIntegerPart(double x, int places)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e15)
        return static_cast<long long>(std::trunc(x * std::pow(10.0, places)));
    const QString text = QString::number(std::fabs(x), 'f', QLocale::FloatingPointShortest);
    const int point = text.indexOf(QLatin1Char('.'));
    const QString digits = point < 0 ? text : text.left(point);
    const QString fraction = (point < 0 ? QString() : text.mid(point + 1)).leftJustified(places, QLatin1Char('0'), true);
    const long long magnitude = (digits + fraction).toLongLong();
    return x < 0 ? -magnitude : magnitude;
}

}   // namespace

QString DiscountNumeral(double fraction)
{
    if (fraction < 0.1) {
        const long long n = ScaledIntegerPart(fraction, 2);
        if (n == 0)
            return QStringLiteral("零");
        return QStringLiteral("零点") + Numeral(n);
    }
    return Numeral(ScaledIntegerPart(fraction, 1)) + Numeral(ScaledIntegerPart(fraction, 2) % 10);
}

QStringList DescribeVehiclePurchase(const QMap<QString, double> &values, const SmartTaxResult &result)
{
    const double gross = Value(values, "gross");
    const double credit = Row(result, "credit");
    const double surchargeReduction = Row(result, "surchargeReduction");
    const double incomeReduction = Row(result, "incomeReduction");
    const double basis = Row(result, "basis");
    const double residual = Value(values, "residual");
    const double costs = Value(values, "annualVehicleCosts");
    const QString rate = SurchargeRate(values);
    const QString pct = Whole(Value(values, "incomeRate"));
    const QString years = Whole(Value(values, "years"));
    const bool halved = Value(values, "incomeRate") == 5;
    const bool general = Value(values, "general") != 0;

    QStringList paragraphs;
    if (credit > 0) {
        paragraphs << Paragraph(QStringLiteral("可抵增值税：") + V(Amount(credit)) + QStringLiteral("元")
                                + N(QStringLiteral(" (一般纳税人企业购入车辆取得专票按")) + Y15(QStringLiteral("13%"))
                                + N(QStringLiteral("抵扣)")) + QStringLiteral("，抵附加税：")
                                + V(Amount(surchargeReduction)) + QStringLiteral("元")
                                + N(QStringLiteral("“=增值税×") + rate
                                    + (halved ? QStringLiteral("%÷2”") : QStringLiteral("%”"))));
    } else if (!general) {
        paragraphs << Paragraph(N(QStringLiteral("小规模纳税人购入车辆，")) + Y(QStringLiteral("无法抵扣"))
                                + N(QStringLiteral("增值税")));
    } else if (Value(values, "newCar") == 0) {
        paragraphs << Paragraph(N(QStringLiteral("二手车不能开具专票，")) + Y(QStringLiteral("无法抵扣"))
                                + N(QStringLiteral("增值税")));
    } else if (Value(values, "specialInvoice") == 0) {
        paragraphs << Paragraph(N(QStringLiteral("购入车辆取得的是普票，")) + Y(QStringLiteral("无法抵扣"))
                                + N(QStringLiteral("增值税")));
    } else {
        paragraphs << QString();
    }

    const QString income = QStringLiteral("可抵所得税：") + V(Amount(incomeReduction)) + QStringLiteral(" 元 ");
    if (basis <= 5000000) {
        paragraphs << Paragraph(income
                                + N(credit > 0 ? QStringLiteral("“=(") + Amount(gross) + QLatin1Char('-') + Amount(credit)
                                                     + QStringLiteral(")×") + pct + QStringLiteral("%”")
                                               : QStringLiteral("“=") + Amount(gross) + QStringLiteral("×") + pct
                                                     + QStringLiteral("%”")));
        paragraphs << Paragraph(NB(QStringLiteral("注意")) + N(QStringLiteral("：购车金额在")) + Y(QStringLiteral("500万"))
                                + N(QStringLiteral("以内的，可在当年所得税税前")) + Y(QStringLiteral("一次性"))
                                + N(QStringLiteral("扣除")));
    } else {
        const QString less = credit > 0 ? QLatin1Char('-') + Amount(credit) : QString();
        paragraphs << Paragraph(income
                                + N(QStringLiteral("“=(") + Amount(gross) + less + QLatin1Char('-') + Amount(residual)
                                    + QStringLiteral(")÷") + years + QStringLiteral("×") + pct + QStringLiteral("%”")));
        paragraphs << Paragraph(NB(QStringLiteral("注意")) + N(QStringLiteral("：购车金额超")) + Y(QStringLiteral("500万"))
                                + N(QStringLiteral("的，需根据")) + Y(QStringLiteral("每年")) + N(QStringLiteral("的"))
                                + Y(QStringLiteral("折旧额"))
                                + N(QStringLiteral("(按平均年限法折旧)，来计算以上具体的所得税抵扣金额")));
    }

    if (costs > 0) {
        paragraphs << Paragraph(QStringLiteral("公司养车费用一年为") + V(Amount(costs) + QStringLiteral(" 元"))
                                + QStringLiteral("左右，该费用可直接报销入成本")
                                + N(QStringLiteral("(含保险/保养/维修/加油费/充电费/过路费/停车费等)")));
    }

    const double total = credit + surchargeReduction + incomeReduction + costs;
    QStringList terms;
    if (credit > 0)
        terms << Amount(credit) << Amount(surchargeReduction) << Amount(incomeReduction);
    else if (costs > 0)
        terms << Amount(incomeReduction);
    if (costs > 0)
        terms << Amount(costs);
    const QString joined = terms.join(QLatin1Char('+'));
    QString summary = L(QStringLiteral("总结")) + QStringLiteral("：购车当年可整体抵") + O(Amount(total));
    if (total >= gross) {
        summary += QStringLiteral("元");
        if (!terms.isEmpty())
            summary += N(QLatin1Char('(') + joined + QLatin1Char(')'));
    } else {
        const QString shown = terms.isEmpty() ? Amount(incomeReduction) : joined;
        summary += QStringLiteral("元 ") + N(QLatin1Char('(') + shown + QStringLiteral("，相当于买车打"))
                   + Y(DiscountNumeral((gross - total) / gross)) + N(QStringLiteral("折)"));
    }
    paragraphs << Paragraph(summary);
    return paragraphs;
}

QStringList DescribeVehicleSale(const QMap<QString, double> &values, const SmartTaxResult &result)
{
    const double gross = Value(values, "gross");
    const double residual = Value(values, "residual");
    const double vat = Row(result, "vat");
    const double surcharge = Row(result, "surcharge");
    const double incomeTax = Row(result, "incomeTax");
    const double diff = gross - vat;
    const QString rate = SurchargeRate(values);
    const QString pct = Whole(Value(values, "incomeRate"));
    const auto formula = [gross](const char *text) { return N(QStringLiteral("“=") + Amount(gross) + QString::fromUtf8(text)); };
    const QString halvedSurcharge = N(QStringLiteral("“=") + Amount(vat) + QStringLiteral("×") + rate + QStringLiteral("%÷2”"));

    QStringList paragraphs;
    if (Value(values, "general") != 0) {
        const QString f = Value(values, "credited") == 1 ? formula("÷(1+13%)×13%”") : formula("÷(1+3%)×2%”");
        const QString s = Value(values, "incomeRate") == 5
                              ? halvedSurcharge
                              : N(QStringLiteral("“=") + Amount(vat) + QStringLiteral("×") + rate + QStringLiteral("%”"));
        paragraphs << Paragraph(QStringLiteral("缴增值税：") + V(Amount(vat)) + QStringLiteral(" 元") + f
                                + QStringLiteral("，缴附加税：") + V(Amount(surcharge)) + QStringLiteral(" 元") + s);
    } else {
        const int invoiceType = static_cast<int>(Value(values, "invoiceType"));
        if ((invoiceType == 0 || invoiceType == 1) && diff <= 300000) {
            const QString f = invoiceType == 0 ? formula("÷(1+3%)×2%”") : formula("÷(1+1%)×1%”");
            paragraphs << Paragraph(QStringLiteral("计算出的增值税为：") + V(Amount(vat)) + QStringLiteral(" 元") + f
                                    + QStringLiteral("，附加税为：") + V(Amount(surcharge)) + QStringLiteral(" 元")
                                    + halvedSurcharge);
            paragraphs << Paragraph(W(QStringLiteral("注意")) + N(QStringLiteral("：如果季度销售额未超"))
                                    + Y(QStringLiteral("30万")) + N(QStringLiteral("，以上增值税和附加税可享受"))
                                    + Y(QStringLiteral("免征")) + N(QStringLiteral("优惠")));
        } else {
            const QString f = invoiceType == 0   ? formula("÷(1+3%)×2%”")
                              : invoiceType == 2 ? formula("÷(1+3%)×3%”")
                                                 : formula("÷(1+1%)×1%”");
            paragraphs << Paragraph(QStringLiteral("缴增值税：") + V(Amount(vat)) + QStringLiteral(" 元") + f
                                    + QStringLiteral("，缴附加税：") + V(Amount(surcharge)) + QStringLiteral(" 元")
                                    + halvedSurcharge);
            paragraphs << Paragraph(W(QStringLiteral("注意")) + N(QStringLiteral("：以上增值税")) + M(QStringLiteral("不能"))
                                    + N(QStringLiteral("享受免征优惠")));
        }
    }

    if (diff - residual <= 0) {
        paragraphs << Paragraph(QStringLiteral("卖价低于残值，") + O(QStringLiteral("无需")) + QStringLiteral("缴纳企业所得税"));
    } else {
        paragraphs << Paragraph(QStringLiteral("卖价高于残值，") + V(QStringLiteral("差额"))
                                + QStringLiteral("的部分，计入应纳税所得额，缴企业所得税："));
        paragraphs << Paragraph(QStringLiteral("公司") + P(QStringLiteral("盈利")) + QStringLiteral("的情况下，缴所得税约为：")
                                + V(Amount(incomeTax)) + QStringLiteral(" 元")
                                + N(QStringLiteral("“=(卖出价格") + Amount(gross) + QStringLiteral("-增值税") + Amount(vat)
                                    + QStringLiteral("-残值") + Amount(residual) + QStringLiteral(")×") + pct
                                    + QStringLiteral("%”")));
    }
    return paragraphs;
}

}   // namespace smarttax
