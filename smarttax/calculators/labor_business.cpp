/*
 * Works out VAT, surcharge and income tax on labour pay and business receipts and writes the
 * result as HTML lines. ForwardReceipt goes from a gross amount to the net. The other direction
 * starts from a wanted net: a closed formula (LaborWalk, BracketWalk) proposes a gross, a forward
 * run tests it, and SolveForward bisects when the net does not come back. The printed figures come
 * from a forward run on the chosen gross, so the forward calculation has the last word. Nothing is
 * kept between calls.
 */
#include "smarttax/calculators/calculators.h"

#include "smarttax/engine/tax_tables.h"

#include <cmath>

namespace smarttax {

namespace {

QString F(double value)
{
    return QString::number(value, 'f', 2);
}

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

double Read(const CalculatorValues &values, const char *key)
{
    // A missing key reads as 0, so callers cannot tell it from an entered 0.
    return values.value(QLatin1String(key), 0);
}

// Region code as the solvers read it: a missing key is the urban district.
int RegionOf(const CalculatorValues &values)
{
    const auto it = values.constFind(QStringLiteral("region"));
    return it == values.constEnd() ? 0 : static_cast<int>(it.value());
}

double HalvedRate(int region, bool above)
{
    // The result is a share of the VAT, not of the payment.
    return SurchargeRate(region, above) * 0.5;
}

double BusinessTaxOf(double taxable)
{
    if (taxable <= 0)
        return 0;
    int rate = 0;
    int quick = 0;
    BusinessIncomeBracket(taxable, rate, quick);
    // The quick deduction makes one multiplication equal the bracket-by-bracket sum: 100000 at 20%
    // less 10500 is 9500, the same as 1500 + 6000 + 2000.
    return taxable * rate / 100 - quick;
}

// The earlier income the prepaid business tax implies.
double EarlierIncome(double prepaid)
{
    // Inverts the tax table piece by piece; each limit is the tax at a bracket's upper end, such
    // as 90000 × 10% − 1500 = 7500. A prepaid tax of 3500 gives (3500 − 1500) / 0.1 + 30000 =
    // 50000, and 50000 × 10% − 1500 is 3500 again. These numbers must change together with the
    // bracket table.
    if (prepaid <= 0)
        return 0;
    if (prepaid <= 1500)
        return prepaid / 0.05;
    if (prepaid <= 7500)
        return (prepaid - 1500) / 0.1 + 30000;
    if (prepaid <= 49500)
        return (prepaid - 7500) / 0.2 + 90000;
    if (prepaid <= 109500)
        return (prepaid - 49500) / 0.3 + 300000;
    return (prepaid - 109500) / 0.35 + 500000;
}

// One receipt of business income run forward.
struct BusinessReceipt {
    double vat = 0;
    double surcharge = 0;
    double tax = 0;        // the year's tax
    double thisTax = 0;    // what this receipt adds, never below 0
    double net = 0;
};

// The inputs that stay fixed while a solver varies the gross. The flag decides the unit of
// costOrRate: a percentage of the gross when assessed, otherwise an amount of cost.
struct BusinessTerms {
    int region = 0;
    bool assessed = false;
    double costOrRate = 0;
    double prepaid = 0;
    double earlier = 0;
};

BusinessReceipt ForwardReceipt(double gross, const BusinessTerms &terms)
{
    BusinessReceipt receipt;
    // 1010 with VAT is 1000 without it. Below that both charges keep their initial 0, which the
    // text builders later test for.
    if (gross >= 1010)
        SplitPersonalBusinessVat(terms.region, gross, receipt.vat, receipt.surcharge);
    // Assessed income is a percentage of the full gross, with no deduction for VAT or surcharge;
    // otherwise both come off along with the cost. Earlier income is added so that this receipt is
    // taxed in the brackets it reaches on top of it.
    const double taxable = terms.assessed ? terms.earlier + gross * terms.costOrRate / 100
                                          : terms.earlier + gross - terms.costOrRate - receipt.vat - receipt.surcharge;
    receipt.tax = BusinessTaxOf(taxable);
    // The prepaid tax is credited up to the year's tax; more is no refund of this receipt.
    receipt.thisTax = receipt.tax > 0 && receipt.tax > terms.prepaid ? receipt.tax - terms.prepaid : 0;
    // The cost is not taken off here; it affects the net only through the tax.
    receipt.net = gross - receipt.vat - receipt.surcharge - receipt.thisTax;
    return receipt;
}

bool Reproduces(double net, double required)
{
    // The tolerance is relative, one millionth of the requirement, but never tighter than 1e-6 in
    // absolute terms for requirements below 1.
    return std::fabs(net - required) <= 1e-6 * std::max(1.0, required);
}

// The least amount whose forward net reaches the required one. The net grows
// with the amount apart from small drops where VAT or a higher surcharge sets
// in, so bisection ends on a point where the net equals the requirement.
template <typename Forward>
double SolveForward(double required, Forward netOf)
{
    double low = 0;
    double high = std::max(required, 1.0);
    // The net does not exceed the gross, so the search starts at the requirement and doubles until
    // the net reaches it. The 1e13 limit ends the loop if that never happens.
    while (netOf(high) < required && high < 1e13)
        high *= 2;
    // For a positive requirement, low stays on the side that falls short and high on the side that
    // reaches it. The width test scales with high because a fixed 1e-9 is finer than a double can
    // resolve for large amounts.
    for (int i = 0; i < 200 && high - low > 1e-9 * std::max(1.0, high); ++i) {
        const double middle = (low + high) / 2;
        if (netOf(middle) < required)
            low = middle;
        else
            high = middle;
    }
    return high;
}

QString TaxLine(const BusinessReceipt &receipt, double prepaid)
{
    // Both figures are needed here because the tax for the year and the tax due now differ. In the
    // next case nothing was prepaid, so the year's tax is also what is due now.
    if (receipt.tax > 0 && prepaid > 0)
        return S("<p>本次领取收入后，全年需缴个税：<strong style=\"color:#f4550c;\">") + F(receipt.tax)
               + S("</strong> 元，前期已缴纳：<strong style=\"color:#f4550c;\">") + F(prepaid)
               + S("</strong> 元，所以本次需缴纳：<strong style=\"color:#e8e810;\">") + F(receipt.thisTax)
               + S("</strong> 元</p>");
    if (receipt.tax > 0)
        return S("<p>本次领取收入需缴纳个税：<strong style=\"color:#e8e810;\">") + F(receipt.tax) + S("</strong> 元</p>");
    // Reached when the year's tax is 0 despite a prepayment, for instance when the cost exceeds
    // all income.
    if (prepaid > 0)
        return S("<p>本次领取收入后，全年缴纳个税维持不变，所以本次需缴纳的个税为：<strong style=\"color:#e8e810;\">0</strong> 元</p>");
    return S("<p>本次领取收入需缴纳个税：<strong style=\"color:#e8e810;\">0</strong> 元</p>");
}

QString NetVatLine(const BusinessReceipt &receipt)
{
    if (receipt.vat == 0)
        return S("<p>由于税前支付不含税金额未超<strong style=\"color:#f4550c;\"> 1000 </strong>元，所以增值税和附加税都为：<strong "
                 "style=\"color:#e8e810;\">0</strong></p>");
    return S("<p>缴增值税：<strong style=\"color:#e8e810;\">") + F(receipt.vat)
           + S("</strong> 元，缴附加税：<strong style=\"color:#e8e810;\">") + F(receipt.surcharge) + S("</strong> 元</p>");
}

BusinessTerms ReadTerms(const CalculatorValues &values, bool assessed)
{
    BusinessTerms terms;
    terms.region = RegionOf(values);
    terms.assessed = assessed;
    terms.costOrRate = Read(values, "costOrProfitRate");
    terms.prepaid = Read(values, "prepaid");
    // Depends on prepaid having been read just above; without a prepayment the earlier income is
    // 0.
    terms.earlier = EarlierIncome(terms.prepaid);
    return terms;
}

// The three tables are read by the same index. There is one limit fewer than there are rates
// because the top bracket is open.
const double kBracketLimits[] = {30000, 90000, 300000, 500000};
const double kBracketRates[] = {0.05, 0.10, 0.20, 0.30, 0.35};
const double kBracketQuick[] = {0, 1500, 10500, 40500, 65500};
// VAT as a share of the gross: 0.01 / 1.01. The rounding shifts a gross of 1000000 by about
// 0.0001, far inside the tolerance of Reproduces.
const double kOneOverHundredOne = 0.00990099;

// The closed form of the bracket walk; the walk's answer stands only when the
// forward calculation gives the required net back.
double BracketWalk(double required, const BusinessTerms &terms)
{
    const double qLow = HalvedRate(terms.region, false);
    const double qHigh = HalvedRate(terms.region, true);
    const double p = terms.costOrRate;
    // Solves net = gross − VAT − surcharge − (tax − prepaid) for the gross. The share is what is
    // left of each yuan after VAT and surcharge; r is the bracket rate and q the halved surcharge
    // rate. The numerator collects the terms that do not depend on the gross.
    auto denominator = [&](double r, double q) {
        const double share = 1 - (1 + q) * kOneOverHundredOne;
        return terms.assessed ? share - r * p / 100 : share * (1 - r);
    };
    auto numerator = [&](double r, double k) {
        return terms.assessed ? required + r * terms.earlier - k - terms.prepaid
                              : required - r * p + r * terms.earlier - k - terms.prepaid;
    };
    double gross = 0;
    int chosen = 4;
    for (int i = 0; i < 5; ++i) {
        const double top = numerator(kBracketRates[i], kBracketQuick[i]);
        gross = top / denominator(kBracketRates[i], qLow);
        // The surcharge rate depends on the gross being sought, so the low rate is tried first and
        // replaced once the amount without VAT passes 100000.
        if (gross / 1.01 > 100000)
            gross = top / denominator(kBracketRates[i], qHigh);
        // The last bracket has no limit to test, and reading one would run past kBracketLimits.
        if (i == 4)
            break;
        double vat = 0, surcharge = 0;
        if (gross >= 1010)
            SplitPersonalBusinessVat(terms.region, gross, vat, surcharge);
        const double taxable = terms.assessed ? terms.earlier + gross * p / 100
                                              : terms.earlier + gross - vat - surcharge - p;
        // Accepts the first bracket whose own answer does not exceed its upper limit.
        if (taxable <= kBracketLimits[i]) {
            chosen = i;
            break;
        }
    }
    // Only the lowest bracket is redone without VAT, as small receipts carry none. A net of 950
    // with no cost or prepayment gives 950 / 0.95 = 1000, which is below 1010 and stands.
    if (chosen == 0) {
        const double top = numerator(0.05, 0);
        // Must be taken before gross is overwritten on the next line.
        const bool highQ = gross / 1.01 > 100000;
        gross = top / (terms.assessed ? 1 - 0.05 * p / 100 : 1 - 0.05);
        if (gross >= 1010)
            gross = top / denominator(0.05, highQ ? qHigh : qLow);
    }
    return gross;
}

double SolveBusinessGross(double required, const BusinessTerms &terms)
{
    const double walked = BracketWalk(required, terms);
    // The formula counts a negative taxable amount as negative tax. With a net of 5000 and a cost
    // of 10000 it proposes less than 5000, the forward run gives a smaller net, and the bisection
    // takes over.
    if (std::isfinite(walked) && walked > 0 && Reproduces(ForwardReceipt(walked, terms).net, required))
        return walked;
    return SolveForward(required, [&](double gross) { return ForwardReceipt(gross, terms).net; });
}

double LaborNetOf(double gross, int region)
{
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    LaborRemunerationTaxHalfSurcharge(gross, region, taxable, expense, vat, surcharge, tax);
    return gross - vat - surcharge - tax;
}

// The regimes of one labour payment: the pre-tax amount for a net amount.
struct LaborRegime {
    double gross = 0;
    double taxable = 0;
    double x = 0;
};

LaborRegime Regime(char kind, double net, double q)
{
    // Each case inverts net = x − surcharge − tax, where x is the amount without VAT and h the
    // surcharge per yuan of x. A deducts a fixed 800 at 20%; B, C and D deduct 20% of x and tax at
    // 20%, 30% less 2000 and 40% less 7000. With q = 0, B turns a net of 8400 into x = 10000 and a
    // gross of 10100: the tax is 8000 × 20% = 1600.
    const double h = 0.01 * q;
    LaborRegime regime;
    switch (kind) {
    case 'A':
        regime.gross = 1.01 * (net - 160) / (0.8 - 0.8 * h);
        break;
    case 'B':
        regime.gross = 1.01 * net / (0.84 - 0.8 * h);
        break;
    case 'C':
        regime.gross = 1.01 * (net - 2000) / (0.76 - 0.7 * h);
        break;
    default:
        regime.gross = 1.01 * (net - 7000) / (0.68 - 0.6 * h);
        break;
    }
    regime.x = regime.gross / 1.01;
    const double surcharge = q * 0.01 * regime.x;
    regime.taxable = kind == 'A' ? regime.x - 800 - surcharge : 0.8 * regime.x - surcharge;
    return regime;
}

double LaborWalk(double net, int region, bool regionKnown)
{
    double q = !regionKnown ? 0.035 : region == 0 ? 0.035 : region == 1 ? 0.025 : region == 2 ? 0.005 : 0;
    if (net <= 800)
        return net;
    // 968 is the net of 1010 before VAT applies: 1010 − (1010 − 800) × 20%. Below it, 960 gives a
    // gross of 1000.
    if (net < 968)
        return (net - 160) / 0.8;
    if (net <= 4000) {
        const LaborRegime a = Regime('A', net, q);
        const LaborRegime b = Regime('B', net, q);
        // The fixed and the percentage deduction meet at x = 4000, so B counts only when its own x
        // lies above that.
        return b.x > 4000 && b.taxable <= 20000 ? b.gross : a.gross;
    }
    if (net <= 20000) {
        const LaborRegime a = Regime('A', net, q);
        const LaborRegime candidate = a.taxable <= 4000 ? a : Regime('B', net, q);
        const LaborRegime c = Regime('C', net, q);
        return c.taxable > 20000 && c.taxable <= 50000 ? c.gross : candidate.gross;
    }
    if (net <= 50000) {
        const LaborRegime b = Regime('B', net, q);
        const LaborRegime candidate = b.taxable <= 20000 ? b : Regime('C', net, q);
        const LaborRegime d = Regime('D', net, q);
        return d.taxable > 50000 ? d.gross : candidate.gross;
    }
    // 74979 is the net in region 0 at x = 100000: 0.68 × 100000 + 7000 − 0.6 × 35. Above it the
    // higher surcharge rate applies.
    if (net <= 74979) {
        const LaborRegime c = Regime('C', net, q);
        return c.taxable <= 50000 ? c.gross : Regime('D', net, q).gross;
    }
    if (!regionKnown || (region >= 0 && region <= 2))
        q = HalvedRate(regionKnown ? region : 0, true);
    return Regime('D', net, q).gross;
}

} // namespace

// Applies no minimum of its own, so ForwardReceipt and BracketWalk test for 1010 first. An amount
// of 10100 splits into 100 VAT and 10000.
void SplitPersonalBusinessVat(int region, double amount, double &vat, double &surcharge)
{
    vat = amount / 1.01 * 0.01;
    const double x = amount - vat;
    // For other region codes the surcharge is left untouched, so the caller must have initialised
    // it.
    if (region >= 0 && region <= 2)
        surcharge = vat * SurchargeRate(region, x > 100000) * 0.5;
}

void CalculateLaborNet(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double net = Read(values, "net");
    if (net == 0) {
        error = S("请输入要求单次到手金额");
        return;
    }
    const bool regionKnown = values.contains(QStringLiteral("region"));
    const int region = RegionOf(values);
    double gross = LaborWalk(net, region, regionKnown);
    // The walk picks its regime from ranges of the net; this check catches a gross that the
    // forward calculation does not confirm.
    if (!Reproduces(LaborNetOf(gross, region), net))
        gross = SolveForward(net, [&](double g) { return LaborNetOf(g, region); });
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    const int bracket = LaborRemunerationTaxHalfSurcharge(gross, region, taxable, expense, vat, surcharge, tax);
    lines.clear();
    const QString grossLine = S("<p>税前支付：<strong style=\"color:#e3dfdc;\">") + F(gross) + S("</strong> 元</p>");
    if (tax == 0 && vat == 0) {
        lines << grossLine << S("<p><strong style=\"color:#f4550c;\">无需缴纳</strong>任何税费</p>");
        return;
    }
    lines << grossLine;
    // The range between the 800 deduction and the VAT minimum: income tax is due but no VAT.
    if (tax != 0 && vat == 0)
        lines << S("<p>缴增值税：<strong style=\"color:#01c5e0;\"> 0 </strong> 元");
    else
        lines << S("<p>缴增值税：<strong style=\"color:#01c5e0;\">") + F(vat)
                     + S("</strong> 元，缴附加税：<strong style=\"color:#01c5e0;\">") + F(surcharge) + S("</strong> 元</p>");
    lines << S("<p>预缴劳务报酬个税：<strong style=\"color:#e8e810;\">") + F(tax)
                 + S("</strong> 元，税率档位：<strong style=\"color:#f4550c;\">") + QString::number(bracket) + S("%</strong></p>");
    const double total = vat + surcharge + tax;
    lines << S("<p>合计缴税：<strong style=\"color:#f4550c;\">") + F(total)
                 + S("</strong> 元，综合税率：<strong style=\"color:#f4550c;\">") + F(total / gross * 100) + S("%</strong></p>");
}

void CalculatePersonalBusiness(const CalculatorValues &values, QStringList &lines)
{
    const bool assessed = Read(values, "assessed") == 1;
    const BusinessTerms terms = ReadTerms(values, assessed);
    const double gross = Read(values, "gross");
    const BusinessReceipt receipt = ForwardReceipt(gross, terms);
    lines.clear();
    if (receipt.vat != 0)
        lines << S("<p>本次需缴增值税：<strong style=\"color:#e8e810;\">") + F(receipt.vat)
                     + S("</strong> 元，缴附加税：<strong style=\"color:#e8e810;\">") + F(receipt.surcharge) + S("</strong> 元</p>");
    else
        lines << S("<p>由于本次不含税收入未超<strong style=\"color:#f4550c;\"> 1000 </strong>元，所以其增值税和附加税都为：<strong "
                   "style=\"color:#e8e810;\">0</strong></p>");
    lines << TaxLine(receipt, terms.prepaid);
    const QString note = S(" <span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">");
    if (!assessed) {
        QString line = S("<p>扣税后到手：<strong style=\"color:#e3dfdc;\">") + F(receipt.net) + S("</strong> 元") + note
                       + S("(本次收入-增值税/附加税-本次个税)</span>");
        // The cost is subtracted only for display, since the receipt's net still contains it.
        if (terms.costOrRate != 0)
            line += S("，再扣除成本费用实际到手：<strong style=\"color:#e3dfdc;\">") + F(receipt.net - terms.costOrRate)
                    + S("</strong> 元</p>");
        else
            line += S("</p>");
        lines << line;
    } else {
        lines << S("<p>本次整体缴税：<strong style=\"color:#e8e810;\">")
                     + F(receipt.thisTax + receipt.vat + receipt.surcharge)
                     + S("</strong> 元，本次到手金额：<strong style=\"color:#e3dfdc;\">") + F(receipt.net) + S("</strong> 元")
                     + note + S("(本次收入-增值税-附加税-本次需缴纳的个税)</span></p>");
    }
}

void CalculatePersonalBusinessNet(const CalculatorValues &values, QStringList &lines)
{
    const BusinessTerms terms = ReadTerms(values, false);
    // Here the "gross" key carries the wanted net amount; the solved value is the real gross.
    const double gross = SolveBusinessGross(Read(values, "gross"), terms);
    const BusinessReceipt receipt = ForwardReceipt(gross, terms);
    lines.clear();
    lines << S("<p>税前应支付：<strong style=\"color:#e3dfdc;\">") + F(gross)
                 + S("</strong> 元 <span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">(即发票含税金额)</span></p>")
          << NetVatLine(receipt) << TaxLine(receipt, terms.prepaid);
}

void CalculatePersonalBusinessNetAssessed(const CalculatorValues &values, QStringList &lines)
{
    // As in CalculatePersonalBusinessNet, but costOrProfitRate is now read as a percentage.
    const BusinessTerms terms = ReadTerms(values, true);
    const double gross = SolveBusinessGross(Read(values, "gross"), terms);
    const BusinessReceipt receipt = ForwardReceipt(gross, terms);
    lines.clear();
    lines << S("<p>税前支付：<strong style=\"color:#e3dfdc;\">") + F(gross)
                 + S("</strong> 元<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">(即发票含税金额)</span></p>")
          << NetVatLine(receipt) << TaxLine(receipt, terms.prepaid);
}

} // namespace smarttax
