/*
 * Works out what share a seller should add to a price when the customer asks for an invoice, so
 * that the taxes it triggers are covered. From the selling price it derives VAT, surcharges,
 * purchase invoices, stamp duty and income tax, by separate routes for general and other
 * taxpayers. The total over the price is the share, raised by the supplier's own uplift if one is
 * given. The explanation lines are then appended in that order, each showing its formula with the
 * figures filled in.
 */
#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/explanation_style.h"

namespace smarttax {

namespace {

// Combined rate applied to VAT, covering the city and both education surcharges. Regions other
// than 0 and 1 use 0.06.
double RegionSurchargeRate(int region)
{
    return region == 0 ? 0.12 : region == 1 ? 0.10 : 0.06;
}

QString Percent(double fraction)
{
    return TwoDecimals(fraction * 100) + QStringLiteral("%");
}

// An empty formula drops the note, which is how zero VAT and zero surcharges are shown.
QString Line(const char *label, double amount, const QString &formula = QString())
{
    QString text = Utf8(label) + Figure(TwoDecimals(amount) + Utf8(" 元"));
    if (!formula.isEmpty())
        text += Note(formula);
    return Paragraph(text);
}

} // namespace

// Both error returns come before any output, so lines and figure stay untouched then. Otherwise
// lines is appended to, not cleared.
void CalculateInvoiceUplift(const CalculatorValues &values, QStringList &lines, QString &error, double *figure)
{
    const double G = values.value(QStringLiteral("gross"));
    const bool general = values.value(QStringLiteral("general")) != 0;
    const int invoiceType = static_cast<int>(values.value(QStringLiteral("invoiceType")));
    const double b = values.value(QStringLiteral("burden")) / 100;
    const double u = values.value(QStringLiteral("supplierUplift")) / 100;
    const double incomeRate = values.value(QStringLiteral("incomeRate"));
    const int region = static_cast<int>(values.value(QStringLiteral("region")));
    if (G == 0) {
        error = Utf8("请输入产品销售价格");
        return;
    }
    // The burden input has two meanings: the VAT burden rate for a general taxpayer, the gross
    // margin for the others. Both arrive as percentages.
    if (b == 0) {
        error = Utf8(general ? "请输入本企业或本行业的增值税税负率" : "请输入本企业或本行业的毛利率");
        return;
    }
    const double c = incomeRate == 25 ? 0.25 : incomeRate == 15 ? 0.15 : 0.05;
    const double regionRate = RegionSurchargeRate(region);
    double T = 0, A = 0, X = 0, D = 0, R = 0, v = 0, shownRate = 0;
    bool halved = false;
    if (general) {
        v = invoiceType == 0 ? 0.13 : invoiceType == 1 ? 0.09 : 0.06;
        const double S = G / (1 + v);
        T = b * S;
        const double O = S * v;
        halved = incomeRate == 5;
        A = T * regionRate * (halved ? 0.5 : 1);
        const double I = O - T;
        const double C = I / v;
        X = I + C;
        D = (X + G) * 0.0003 * (halved ? 0.5 : 1);
        R = S - A - D - C;
    } else {
        halved = true;
        // Type 0 pays no VAT until the price without tax reaches 300000: a price of 404000 gives a
        // base of 400000 and 4000 VAT, while 200000 gives none. Types 1, 2 and 3 are charged from
        // the first yuan.
        if (invoiceType == 0) {
            const double base = G / 1.01;
            T = base >= 300000 ? base * 0.01 : 0;
            shownRate = T > 0 ? 0.01 : 0;
        } else if (invoiceType == 1 || invoiceType == 3) {
            T = G / 1.01 * 0.01;
            shownRate = 0.01;
        } else if (invoiceType == 2) {
            T = G / 1.03 * 0.03;
            shownRate = 0.03;
        }
        A = T * regionRate * 0.5;
        // The margin is taken on the price after VAT. With 404000, 4000 VAT and a 20% margin,
        // purchases are 400000 * 0.8 = 320000.
        X = (G - T) * (1 - b);
        D = (G + X) * 0.0003 * 0.5;
        R = (G - T) - A - D - X;
        // A loss counts as zero profit, so income tax cannot turn negative and lower the total.
        if (R < 0)
            R = 0;
    }
    const double K = R * c;
    const double Z = T + A + D + K;
    const double r = Z / G;
    double Y = 0, Z2 = 0, r2 = 0;
    // The supplier's uplift is a cost on top of the taxes and does not reduce the taxable profit
    // above. In the 113 example a 6% uplift on 86.92 adds 5.22.
    if (u != 0) {
        Y = X * u;
        Z2 = Z + Y;
        r2 = Z2 / G;
    }

    const QString g = TwoDecimals(G);
    if (T > 0) {
        const QString formula = general ? Utf8("（税率 ") + Percent(v) + Utf8("：") + g + Utf8(" ÷ (1 + ") + Percent(v)
                                              + Utf8(") × ") + Percent(b) + Utf8("）")
                                        : Utf8("（征收率 ") + Percent(shownRate) + Utf8("：") + g + Utf8(" ÷ (1 + ")
                                              + Percent(shownRate) + Utf8(") × ") + Percent(shownRate) + Utf8("）");
        lines << Line("缴增值税：", T, formula);
    } else {
        lines << Line("缴增值税：", T);
    }
    if (A > 0) {
        // Rounding to a whole percent hides floating-point noise in the product.
        const QString rate = QString::number(qRound(regionRate * 100)) + QStringLiteral("%");
        QString formula = Utf8("（") + TwoDecimals(T) + Utf8(" × ") + rate + (halved ? Utf8(" ÷2，可减半征收") : QString())
                          + Utf8("；未考虑教育费附加及地方教育附加的减免）");
        lines << Line("缴附加税：", A, formula);
    } else {
        lines << Line("缴附加税：", A);
    }
    if (general)
        lines << Line("根据增值税税负率计算出进项发票含税金额为：", X,
                      Utf8("（(") + g + Utf8(" ÷ (1 + ") + Percent(v) + Utf8(") × ") + Percent(v) + Utf8(" − ") + Percent(b)
                          + Utf8(" × (") + g + Utf8(" ÷ (1 + ") + Percent(v) + Utf8("))) × (1 + ") + Percent(v)
                          + Utf8(") ÷ ") + Percent(v) + Utf8("）"));
    else
        lines << Line("根据企业毛利率计算出进项发票含税金额为：", X,
                      Utf8("（(") + g + Utf8(" − ") + TwoDecimals(T) + Utf8(") × (1 − ") + Percent(b) + Utf8(")）"));
    lines << Line("缴印花税：", D,
                  Utf8("（按进销项含税价的 0.3‰ 计算：(") + g + Utf8(" + ") + TwoDecimals(X) + Utf8(") × 0.3‰")
                      + (halved ? Utf8(" ÷2，可减半征收") : QString()) + Utf8("）"));
    const QString rateText = QString::number(qRound(c * 100)) + QStringLiteral("%");
    // Without VAT there are no surcharges either, so the shorter formula drops both terms.
    const QString incomeFormula =
        T > 0 ? Utf8("（税率 ") + rateText + Utf8("：(") + g + Utf8(" − ") + TwoDecimals(X) + Utf8(" − ") + TwoDecimals(T)
                    + Utf8(" − ") + TwoDecimals(A) + Utf8(" − ") + TwoDecimals(D) + Utf8(") × ") + rateText + Utf8("）")
              : Utf8("（税率 ") + rateText + Utf8("：(") + g + Utf8(" − ") + TwoDecimals(X) + Utf8(" − ") + TwoDecimals(D)
                    + Utf8(") × ") + rateText + Utf8("）");
    lines << Line("缴所得税：", K, incomeFormula);
    lines << Paragraph(Utf8("合计缴税：") + KeyWord(TwoDecimals(Z) + Utf8(" 元")) + Utf8("；综合税负：")
                       + KeyWord(Percent(r)));

    // share * G gives back Z, or Z2 with an uplift, so the extra charge shown below equals the
    // computed cost.
    const double share = u != 0 ? r2 : r;
    if (u != 0) {
        lines << QString() << Paragraph(Utf8("供应商加收的税点：") + Figure(Percent(u)))
              << Line("供应商加税点单独增加的成本：", Y,
                      Utf8("（") + TwoDecimals(X) + Utf8(" × ") + Percent(u) + Utf8("）"))
              << Line("进销项环节的综和成本：", Z2, Utf8("（") + TwoDecimals(Y) + Utf8(" + ") + TwoDecimals(Z) + Utf8("）"))
              << Paragraph(Utf8("最终综合税负：") + KeyWord(Percent(r2))
                           + Note(Utf8("（") + TwoDecimals(Z2) + Utf8(" ÷ ") + g + Utf8(" × 100%）")));
    }
    lines << Paragraph(Utf8("即客户要求开票后，应加点【") + KeyWord(Percent(share)) + Utf8("】，才能确保企业最终利润一致"))
          << Paragraph(Utf8("也就是说，除开票金额 ") + Figure(g + Utf8(" 元")) + Utf8(" 外，还应向客户另外收取 ")
                       + Figure(TwoDecimals(share * G) + Utf8(" 元")) + Utf8("；或者直接按 ")
                       + TakeHome(TwoDecimals((1 + share) * G) + Utf8(" 元")) + Utf8(" 换开发票。"));
    // The caller may pass null when it needs only the text. The number is read back from the
    // formatted string, so it carries that string's precision.
    if (figure) {
        *figure = TrimmedNumber(share * 100).toDouble();
    }
}

} // namespace smarttax
