/*
 * Explains the taxes on loans to a company and on renting a private car to it, as paragraphs of
 * styled text with the formula beside each figure. Both loan calculators check their inputs first,
 * then read the terms, describe the interest and its taxes, and end with the part of the interest
 * the borrower may deduct. The rental calculator branches on whether an agreement exists and
 * whether the owner is an employee. Input errors go into the error string, and the functions share
 * no state.
 */
#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/explanation_style.h"

#include "smarttax/engine/tax_tables.h"

#include <cmath>

namespace smarttax {

namespace {

double V(const CalculatorValues &values, const char *key)
{
    // Absent keys read as 0, which the checks below treat as not entered.
    return values.value(QLatin1String(key), 0);
}

QString Yuan(double amount)
{
    return Figure(TwoDecimals(amount) + Utf8(" 元"));
}

// Surcharge rate in percent by region; the higher set above 100000 without VAT.
int SurchargePercent(int region, double base)
{
    // Region codes other than 0 and 1 take the third rate. The result is a whole percentage
    // because it is also printed in the formulas; callers halve it themselves.
    if (base > 100000)
        return region == 0 ? 12 : region == 1 ? 10 : 6;
    return region == 0 ? 7 : region == 1 ? 5 : 1;
}

bool LoanInputsMissing(const CalculatorValues &values, QString &error)
{
    // Only the first missing input is reported. Months are tested after truncation, so 0.5 counts
    // as missing, and months and rate are required only when interest is charged.
    if (V(values, "capitalPaid") == 0 && V(values, "unpaidCapital") == 0)
        error = Utf8("未全部实缴的模式下，请输入具体的未实缴金额");
    else if (V(values, "principal") == 0)
        error = Utf8("请输入借款总金额");
    else if (V(values, "chargeInterest") == 1 && static_cast<int>(V(values, "months")) == 0)
        error = Utf8("请输入具体的利息支付周期");
    else if (V(values, "chargeInterest") == 1 && V(values, "annualRate") == 0)
        error = Utf8("请输入利息约定的年利率");
    // The answer is read from the string itself, so error must be empty on entry; an old message
    // would count as a missing input.
    return !error.isEmpty();
}

struct LoanTerms {
    double principal = 0;
    double rate = 0;
    int months = 0;
    double interest = 0;
    double unpaid = 0;
    QString lprText;   // empty: unknown
};

LoanTerms ReadLoan(const CalculatorValues &values)
{
    LoanTerms terms;
    terms.principal = V(values, "principal");
    terms.rate = V(values, "annualRate");
    terms.months = static_cast<int>(V(values, "months"));
    // The rate is a yearly percentage: 120000 at 6% for 3 months gives 1800.
    terms.interest = terms.principal * terms.rate / 100 / 12 * terms.months;
    // With the capital fully paid, an amount still present under unpaidCapital is ignored.
    terms.unpaid = V(values, "capitalPaid") == 0 ? V(values, "unpaidCapital") : 0;
    // The text doubles as the flag for a known LPR, so a value of 0 or less leaves it empty.
    if (V(values, "lpr") > 0)
        terms.lprText = QString::number(V(values, "lpr"), 'g', 6);
    return terms;
}

QString PeriodLine(const LoanTerms &terms)
{
    // Returns a fragment without a paragraph or closing punctuation, because the callers append
    // their own ending and wrap the whole.
    return Utf8("每 ") + Figure(QString::number(terms.months)) + Utf8(" 个月支付一次利息，为 ") + Yuan(terms.interest)
           + Note(Utf8("（") + TwoDecimals(terms.principal) + Utf8(" × ") + TrimmedNumber(terms.rate) + Utf8("% ÷ 12 × ")
                  + QString::number(terms.months) + Utf8("）"));
}

void DeductionPart(const LoanTerms &terms, const char *borrower, QStringList &lines)
{
    if (terms.lprText.isEmpty()) {
        lines << Paragraph(Utf8("尚未填写同期银行贷款利率 LPR，无法计算") + Utf8(borrower) + Utf8("利息支出的企业所得税税前扣除额度。"));
        return;
    }
    // Parsing the printed text back makes the calculation use the same six significant digits that
    // the reader sees.
    const double lpr = terms.lprText.toDouble();
    // The lower of the two rates counts: interest above the LPR is not deductible, and a cheaper
    // loan deducts only what it really costs.
    const double m = lpr < terms.rate ? lpr : terms.rate;
    const QString mText = TrimmedNumber(m) + QStringLiteral("%");
    if (terms.unpaid == 0) {
        lines << Paragraph(Utf8(borrower) + Utf8("支付的利息，只有不超过同期 LPR（") + Figure(terms.lprText + "%")
                           + Utf8("）计算的部分，才能在企业所得税税前扣除。"));
        const double d = terms.principal * m / 100 / 12 * terms.months;
        lines << Paragraph(Utf8("可计入成本税前扣除的利息为：") + Yuan(d)
                           + Note(Utf8("（") + TwoDecimals(terms.principal) + Utf8(" × ") + mText + Utf8(" ÷ 12 × ")
                                  + QString::number(terms.months) + Utf8("）")));
        return;
    }
    lines << Paragraph(Utf8(borrower) + Utf8("支付的利息，只有不超过同期 LPR（") + Figure(terms.lprText + "%")
                       + Utf8("）计算的部分才能税前扣除；且未实缴的 ") + Yuan(terms.unpaid)
                       + Utf8(" 对应的借款利息，原则上不得税前扣除。"));
    // Unpaid capital is set against the loan first, so once it covers the whole principal nothing
    // is deductible. This return also keeps the difference below positive.
    if (terms.unpaid >= terms.principal) {
        lines << Paragraph(Utf8("本次借款金额未超过未实缴出资额，") + KeyWord(Utf8("全部利息均不得税前扣除")) + Utf8("。"));
        return;
    }
    // With a principal of 1000000, 400000 unpaid, a rate of 3% and 12 months, the deductible
    // interest is 600000 × 3% = 18000.
    const double d = (terms.principal - terms.unpaid) * m / 100 / 12 * terms.months;
    lines << Paragraph(Utf8("可计入成本税前扣除的利息为：") + Yuan(d)
                       + Note(Utf8("（(") + TwoDecimals(terms.principal) + Utf8(" − ") + TwoDecimals(terms.unpaid)
                              + Utf8(") × ") + mText + Utf8(" ÷ 12 × ") + QString::number(terms.months) + Utf8("）")));
}

QString NoInputCredit(const char *borrower)
{
    return Paragraph(Note(Utf8(borrower) + Utf8("支付的借款利息，其进项税额不得从销项税额中抵扣（财税〔2016〕36 号）。")));
}

} // namespace

void CalculatePersonalLoan(const CalculatorValues &values, QStringList &lines, QString &error)
{
    // Returning before lines is cleared leaves the previous output in place on an input error.
    if (LoanInputsMissing(values, error))
        return;
    lines.clear();
    // Must come before the interest is used, since the input check lets months and rate be 0 in
    // this mode.
    if (V(values, "chargeInterest") != 1) {
        lines << Paragraph(Utf8("个人不收取利息，没有利息收入，") + KeyWord(Utf8("不需要缴纳")) + Utf8("任何税费。"))
              << Paragraph(Utf8("企业未支付利息，也就") + KeyWord(Utf8("不存在")) + Utf8("利息税前扣除的问题。"))
              << Paragraph(Note(Utf8("提示：仍建议签订借款合同，并在合同中将利率约定为 0。")));
        return;
    }
    const LoanTerms terms = ReadLoan(values);
    const double I = terms.interest;
    const int region = static_cast<int>(V(values, "region"));
    // The interest includes VAT, so 1010 corresponds to 1000 without it. Below that, income tax is
    // 20% of the full interest and nothing else is due.
    if (I < 1010) {
        const double tax = I * 0.2;
        lines << Paragraph(PeriodLine(terms) + Utf8("。"))
              << Paragraph(Utf8("不含增值税的利息低于 1000 元，借款企业可凭") + Marked(Utf8("收据")) + Utf8("入账，个人需缴个税：")
                           + Yuan(tax) + Note(Utf8("（") + TwoDecimals(I) + Utf8(" × 20%）")) + Utf8("，由支付利息的企业代扣代缴。"));
    } else {
        const double vat = I / 1.01 * 0.01;
        const double net = I - vat;
        // The surcharge rate is chosen by the interest without VAT, not by the amount received.
        const int rate = SurchargePercent(region, net);
        const double surcharge = vat * rate / 100.0 * 0.5;
        // VAT and surcharge come off before income tax. Interest of 10100 in region 0 gives VAT
        // 100, surcharge 100 × 7% / 2 = 3.50 and tax 9996.50 × 20% = 1999.30, which leaves
        // 7997.20.
        const double tax = (net - surcharge) * 0.2;
        const double total = vat + surcharge + tax;
        lines << Paragraph(PeriodLine(terms) + Utf8("，不含增值税的利息") + KeyWord(Utf8("≥1000")) + Utf8(" 元，个人需要到税务局")
                           + Marked(Utf8("代开")) + Utf8("借款发票，缴税如下："))
              << Paragraph(Utf8("增值税：") + Yuan(vat) + Note(Utf8("（") + TwoDecimals(I) + Utf8(" ÷ (1+1%) × 1%）"))
                           + Utf8("；附加税：") + Yuan(surcharge)
                           + Note(Utf8("（") + TwoDecimals(vat) + Utf8(" × ") + QString::number(rate) + Utf8("% ÷ 2）"))
                           + Utf8("；个税：") + Yuan(tax)
                           + Note(Utf8("（(") + TwoDecimals(I) + Utf8(" − ") + TwoDecimals(vat) + Utf8(" − ")
                                  + TwoDecimals(surcharge) + Utf8(") × 20%）")))
              << Paragraph(Utf8("合计缴税：") + KeyWord(TwoDecimals(total) + Utf8(" 元")) + Utf8("，综合税负：")
                           + KeyWord(TwoDecimals(total / I * 100) + "%") + Utf8("，利息收入税后到手：")
                           + TakeHome(TwoDecimals(I - total) + Utf8(" 元")));
    }
    // The empty entry separates the lender's taxes from the borrower's side.
    lines << QString() << NoInputCredit("企业");
    DeductionPart(terms, "企业", lines);
}

void CalculateCorporateLoan(const CalculatorValues &values, QStringList &lines, QString &error)
{
    if (LoanInputsMissing(values, error))
        return;
    lines.clear();
    // Read before the interest test, unlike in CalculatePersonalLoan, because the interest-free
    // text quotes the LPR.
    const LoanTerms terms = ReadLoan(values);
    if (V(values, "chargeInterest") != 1) {
        if (!terms.lprText.isEmpty()) {
            lines << Paragraph(Utf8("企业之间无偿借款，2026.1.1 前税务机关可能按同期 LPR（") + Figure(terms.lprText + "%")
                               + Utf8("）核定出借方的利息收入并") + KeyWord(Utf8("调整纳税")) + Utf8("。"))
                  << Paragraph(Note(Utf8("如需查看核定后的税费，请选择“收取利息”，并将年利率填为该 LPR。")));
        } else {
            lines << Paragraph(Utf8("企业之间无偿借款，2026.1.1 前税务机关可能按同期 LPR 核定出借方的利息收入并")
                               + KeyWord(Utf8("调整纳税")) + Utf8("。"))
                  << Paragraph(Note(Utf8("尚未填写同期 LPR，无法估算出借方的利息收入及税费。")));
        }
        lines << Paragraph(Utf8("借款方企业未支付利息，") + KeyWord(Utf8("不存在")) + Utf8("利息税前扣除的问题。"));
        return;
    }
    const double I = terms.interest;
    lines << Paragraph(PeriodLine(terms) + Utf8("，出借企业需要") + Marked(Utf8("开具")) + Utf8("借款发票，缴税如下："));
    // Only the VAT is computed; surcharge and corporate income tax are described in words. The
    // interest includes VAT, so 10600 contains 600 at 6%, while 10100 contains 100 at 1%.
    if (V(values, "general") == 1) {
        const double vat = I / 1.06 * 0.06;
        lines << Paragraph(Utf8("增值税：") + Yuan(vat) + Utf8("(税率6%)")
                           + Note(Utf8("；附加税为增值税 × 附加税率（小型企业可减半），利息扣除增值税及附加税后并入应纳税所得额缴纳企业所得税。")));
    } else {
        const double vat = I / 1.01 * 0.01;
        lines << Paragraph(Utf8("增值税：") + Yuan(vat) + Utf8("(税率1%,季度普票30万内免征)")
                           + Note(Utf8("；附加税为增值税 × 附加税率 ÷ 2，利息扣除增值税及附加税后并入应纳税所得额缴纳企业所得税。")));
    }
    lines << QString() << NoInputCredit("借款方企业");
    DeductionPart(terms, "借款方企业", lines);
}

void CalculateVehicleRental(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double R = V(values, "rent");
    // A fraction of a month is dropped, so a period below 1 is reported as missing. The period is
    // required in every mode, although only the agreement branch calculates with it.
    const int M = static_cast<int>(V(values, "months"));
    if (R == 0) {
        error = Utf8("请输入月租金");
        return;
    }
    if (M == 0) {
        error = Utf8("请输入月租金支付周期");
        return;
    }
    lines.clear();
    if (V(values, "agreement") == 1) {
        const double A = R * M;
        // The limit is tested on the whole payment, not on the monthly rent: 600 a month paid
        // every 2 months is 1200 and bears VAT.
        const double vat = A >= 1010 ? A / 1.01 * 0.01 : 0;
        const double B = A - vat;
        const int rate = SurchargePercent(static_cast<int>(V(values, "region")), B);
        const double S = vat * rate / 100.0 * 0.5;
        // Stamp duty of one per mille, halved, on the rent without VAT.
        const double E = B * 0.001 * 0.5;
        // Exactly 4000 still takes the fixed deduction of 800. The tolerance is needed because
        // removing VAT by division can leave a value such as 4040 / 1.01 a hair above 4000.
        const bool withFixed = B < 4000 || std::fabs(B - 4000) <= 4000 * 1e-12;
        // Rent of 1010 for 4 months in region 0 is 4040: VAT 40, surcharge 1.40, stamp duty 2, and
        // income tax (4000 − 1.40 − 2 − 800) × 20% = 639.32. Above 4000 the deduction is 20% of
        // what remains after surcharge and stamp duty.
        double P = withFixed ? (B - S - E - 800) * 0.2 : (B - S - E) * 0.8 * 0.2;
        // A payment smaller than the 800 deduction would otherwise give negative tax and raise the
        // take-home amount.
        if (P < 0)
            P = 0;
        const double T = vat + S + E + P;
        const QString rent = Utf8("月租金 ") + TwoDecimals(R) + Utf8(" × ") + QString::number(M) + Utf8(" 个月");
        if (V(values, "employee") == 1)
            lines << Paragraph(Utf8("车主为公司") + TakeHome(Utf8("内部员工")) + Utf8("，已签订租车协议。"))
                  << Paragraph(Utf8("员工按协议取得的租金，属于“") + KeyWord(Utf8("财产租赁所得")) + Utf8("”，不并入工资。"));
        else
            lines << Paragraph(Utf8("车主为") + TakeHome(Utf8("外部人员")) + Utf8("，已签订租车协议。"))
                  << Paragraph(Utf8("外部人员按协议取得的租金，属于“") + KeyWord(Utf8("财产租赁所得")) + Utf8("”。"));
        if (A < 1010)
            lines << Paragraph(Utf8("缴增值税：") + Yuan(0)
                               + Note(Utf8("（不含税租金低于 1000 元免征增值税，可按月凭") + Utf8("收据入账）")));
        else
            lines << Paragraph(Utf8("缴增值税：") + Yuan(vat) + Note(Utf8("（") + rent + Utf8(" ÷ (1+1%) × 1%）"))
                               + Utf8("，个人需到税务局") + Marked(Utf8("代开发票")) + Utf8("。"));
        lines << Paragraph(Utf8("缴附加税：") + Yuan(S)
                           + Note(Utf8("（增值税 ") + TwoDecimals(vat) + Utf8(" × ") + QString::number(rate) + Utf8("% ÷ 2）")));
        lines << Paragraph(Utf8("缴印花税：") + Yuan(E)
                           + Note(Utf8("（(") + rent + Utf8(" − 增值税 ") + TwoDecimals(vat) + Utf8(") × 1‰ ÷ 2）"))
                           + (A < 1010 ? Note(Utf8("凭收据入账的一般可免征。")) : QString()));
        const QString parts = TwoDecimals(R) + Utf8(" × ") + QString::number(M) + Utf8(" − ") + TwoDecimals(vat)
                              + Utf8(" − ") + TwoDecimals(S) + Utf8(" − ") + TwoDecimals(E);
        // Uses the same flag as the calculation, so the printed formula matches the deduction that
        // was applied.
        lines << Paragraph(Utf8("缴个税：") + Yuan(P)
                           + Note(withFixed ? Utf8("（(") + parts + Utf8(" − 800) × 20%）")
                                            : Utf8("（(") + parts + Utf8(") × 80% × 20%）")));
        lines << QString()
              << Paragraph(Utf8("合计交税：") + KeyWord(TwoDecimals(T) + Utf8(" 元")) + Utf8("，最终到手：")
                           + TakeHome(TwoDecimals(A - T) + Utf8(" 元")) + Utf8("，综合税率：")
                           + KeyWord(TwoDecimals(T / A * 100) + "%"))
              << QString()
              << Paragraph(Note(Utf8("车辆的油费、停车费、过路费和维修费可凭发票报销；保险费、保养费和交通罚款不得报销。")))
              << Paragraph(Note(Utf8("报销发票的抬头须为公司名称。")));
        return;
    }
    if (V(values, "employee") == 1) {
        const double W = V(values, "salary");
        if (W == 0) {
            lines.clear();
            error = Utf8("请输入车主在公司上班，领取的月工资值");
            return;
        }
        // Yearly deductions: the monthly items plus the fixed 5000, times 12, so at least 60000
        // when the entered items are not negative.
        const double K = (V(values, "social") + 5000 + V(values, "fund") + V(values, "special")) * 12;
        const double X1 = AnnualComprehensiveIncomeTax(W * 12 - K);
        // The rent's burden is the difference between two yearly taxes, with and without it, so it
        // is taxed at the rates it reaches on top of the salary. The rent counts for 12 months
        // whatever payment period was entered.
        const double X2 = AnnualComprehensiveIncomeTax(R * 12 + W * 12 - K);
        lines << Paragraph(Utf8("未签订租车协议，租金并入员工工资，按“") + KeyWord(Utf8("综合所得个税")) + Utf8("”计税。"))
              << Paragraph(Utf8("员工原工资部分年缴纳个税：") + Yuan(X1) + Note(Utf8("（假设员工只在本公司任职）")))
              << Paragraph(Utf8("将月租金并入工资后年缴纳个税：") + Yuan(X2) + Note(Utf8("（租金随工资一起发放）")));
        // The tax may not rise at all: a salary of 4000 and rent of 500 make 54000 a year, still
        // below the 60000 of basic deductions.
        if (X2 > X1) {
            const double d = X2 - X1;
            lines << Paragraph(Utf8("年个税上涨：") + Yuan(d) + Utf8("，即多缴 ") + Yuan(d) + Utf8(" 个税取得全年租金 ")
                               + Yuan(R * 12) + Utf8("，税负 ") + KeyWord(TwoDecimals(d / (R * 12) * 100) + "%")
                               + Utf8("；全年租金到手：") + TakeHome(TwoDecimals(R * 12 - d) + Utf8(" 元")));
        } else {
            lines << Paragraph(Utf8("并入租金后个税不上涨，全年租金") + KeyWord(Utf8("无需负担个税")) + Utf8("。"));
        }
        lines << QString() << Paragraph(Note(Utf8("未签订租车协议，车辆相关费用可能不被认可为公司费用。")))
              << Paragraph(Note(Utf8("租金可视为员工福利，并入工资计税。")));
        return;
    }
    // An outside owner without an agreement gets advice only; no tax is calculated.
    lines << Paragraph(Utf8("车主为外部人员且未签订租车协议，建议") + KeyWord(Utf8("签订（或补签）租车协议"))
                       + Utf8("，并切换到“已签订”方式查看测算结果。"));
}

} // namespace smarttax
