#include "smarttax/calculators/intermediary_report.h"

#include "common/number_format.h"
#include "smarttax/engine/tax_tables.h"

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString N(double value)
{
    return FormatNumberTrimmed(value);
}

// Appends pieces: a text piece is taken as it is.
struct Pieces {
    QStringList &list;
    Pieces &operator<<(const char *piece)
    {
        list << S(piece);
        return *this;
    }
    Pieces &operator<<(const QString &piece)
    {
        list << piece;
        return *this;
    }
    Pieces &Red(double value)
    {
        list << S("<strong#ff0000>") + N(value);
        return *this;
    }
    Pieces &Plain(const QString &text)
    {
        list << S("<p>") + text;
        return *this;
    }
    Pieces &Plain(double value) { return Plain(N(value)); }
};

} // namespace

void ExplainOriginalSituation(const IntermediaryComparison &c, QStringList &list, bool &bonusPictureShown)
{
    Pieces p{list};
    p << "<title#0552df>个人原先情况分析：";
    if (c.socialMode == 0) {
        const bool together = c.employeeBeforeBonusCombined;
        p << "<pbegin>该个人原先在其他单位" << "<strong#ff0000>上班" << "<p>，领取月工资";
        p.Red(c.salary) << "<p>元，年终奖";
        p.Red(c.bonus) << "<p>元。";
        p << "<pbegin>该个人每个月个人承担的社保是";
        p.Red(c.social) << "<p>元，个人承担的公积金是";
        p.Red(c.fund) << "<p>元，个人每个月的专项附加扣除是";
        p.Red(c.special) << "<p>元。";
        p << "<pbegin>" << "<pbegin>先来计算，该个人在原来单位上班，一年要交的个税：";
        if (together && c.bonus > 0)
            p << "<pbegin>该个人取得的年终奖应该并入到工资" << "<p>合并计税" << "<p>。";
        p << "<pbegin>工资部分的个税计算分两步，第一步是计算出“" << "<p>应纳税所得额" << "<p>”，具体计算方式见下图："
          << "<img>:/report/rep/gzss_step1.png";
        QString formula = N(c.salary) + S("×12");
        if (together && c.bonus > 0)
            formula += S("+") + N(c.bonus);
        formula += S("-(5000×12");
        for (double amount : {c.social, c.fund, c.special}) {
            if (amount > 0)
                formula += S("+") + N(amount) + S("×12");
        }
        formula += S(")=");
        const double taxable = (c.salary * 12 - 60000) - 12 * ((c.social + c.fund) + c.special) + (together ? c.bonus : 0);
        p << "<pbegin>应纳税所得额=";
        p.Plain(formula).Red(taxable) << "<p>元。";
        p << "<pbegin>工资部分的个税计算的第二步，计算方法如下：" << "<img>:/report/rep/gzss_step2.png";
        double salaryTax = 0;
        if (taxable <= 0) {
            p << "<pbegin>由于当前计算出的应纳税所得额，" << "<p>小于等于0" << "<p>，所以工资部分的个税为" << "<strong#ff0000>0"
              << "<p>元。";
        } else {
            int rate = 0, quick = 0;
            ComprehensiveIncomeBracket(taxable, rate, quick);
            salaryTax = taxable * rate / 100 - quick;
            p << "<pbegin>当前应纳税所得额";
            p.Plain(taxable) << "<p>元，所处的税率档位为：" << S("<p>") + QString::number(rate) + S("%") << "<p>，扣除数为："
                             << S("<p>") + QString::number(quick) << "<p>。";
            p << "<pbegin>那么，工资个税=";
            p.Plain(N(taxable) + S("×") + QString::number(rate) + S("%-") + QString::number(quick) + S("=")).Red(salaryTax) << "<p>元。";
        }
        if (together && c.bonus > 0) {
            p << "<pbegin>另外年终奖已经并入到工资中一起算税，所以其原来单位最终整体要缴的个税为：";
            p.Red(c.employeeTaxBefore) << "<p>元。";
        } else if (together) {
            p << "<pbegin>原来单位没有发放年终奖，所以其原来单位最终整体要缴的个税为：";
            p.Red(c.employeeTaxBefore) << "<p>元。";
        } else {
            p << "<pbegin>" << "<pbegin>年终奖的个税计算方式如下：" << "<img>:/report/rep/nzjss.png";
            bonusPictureShown = true;
            int rate = 0, quick = 0;
            BonusBracket(c.bonus, rate, quick);
            const double bonusTax = c.bonus * rate / 100 - quick;
            p << "<pbegin>参照上图的税率档位，年终奖个税=";
            p.Plain(N(c.bonus) + S("×") + QString::number(rate) + S("%-") + QString::number(quick) + S("="));
            p << S("<strong#ff0000>") + N(bonusTax) + S("元。");
            p << "<pbegin>所以其原来单位最终整体要缴的个税为：";
            p.Plain(N(salaryTax) + S("+") + N(bonusTax) + S("=")).Red((salaryTax + c.bonus * rate / 100) - quick) << "<p>元。";
        }
    } else if (c.socialMode == 1) {
        p << "<pbegin>该个人原先没有上班，以灵活就业的方式缴纳社保、公积金，灵活就业模式下，需" << "<strong#ff0000>个人承担"
          << "<p>社保、公积金的" << "<p>全部费用" << "<p>。";
        p << "<pbegin>该个人每个月的社保费用是";
        p.Red(c.social) << "<p>元，公积金是";
        p.Red(c.fund) << "<p>元，每个月的专项附加扣除是";
        p.Red(c.special) << "<p>元。";
        p << "<pbegin>该个人原来没有上班领取工资，所以其原来要缴的个税为：" << "<strong#ff0000>0" << "<p>元。";
    } else if (c.socialMode == 2) {
        p << "<pbegin>该个人原来没有上班领取工资，不交社保和公积金，";
        if (c.special > 0) {
            p << "<p>每月专项附加扣除为";
            p.Plain(c.special) << "<p>元，";
        }
        p << "<p>其原来要缴的个税为：" << "<strong#ff0000>0" << "<p>元。";
    }
}

namespace {

QString Q(int value)
{
    return QString::number(value);
}

const char *RegionName(int region)
{
    return region == 0 ? "<p>市区" : region == 1 ? "<p>县城、镇" : "<p>其他地区";
}

// The terms " + amount × 12" of the deductions that are above 0.
QString Terms(std::initializer_list<double> amounts)
{
    QString text;
    for (double amount : amounts) {
        if (amount > 0)
            text += S(" + ") + N(amount) + S(" × 12");
    }
    return text;
}

// The deduction part of a business-income profit formula and the profit
// after it: nothing when the person's deductions are taken where they work
// (social mode 0), else 5000 a month, the contributions paid here (mode 1)
// and the special deductions, each over twelve months.
void AppendBusinessDeductions(const IntermediaryComparison &c, QString &formula, double &profit)
{
    if (c.socialMode == 0) {
        formula += S(" = ");
        return;
    }
    formula += S(" - 扣除项(5000×12");
    if (c.socialMode == 1) {
        if (c.social > 0)
            formula += S("+") + N(c.social) + S("×12");
        if (c.fund > 0)
            formula += S("+") + N(c.fund) + S("×12");
    }
    if (c.special > 0)
        formula += S("+") + N(c.special) + S("×12");
    formula += S(") = ");
    profit -= (c.special + 5000) * 12;
    if (c.socialMode == 1)
        profit -= (c.social + c.fund) * 12;
}

} // namespace

void ExplainLabourInvoiceMode(const IntermediaryComparison &c, QStringList &list, bool &bonusPictureShown)
{
    Pieces p{list};
    const double f = c.gross;
    const double v = c.labourVat, s = c.labourSurcharge;
    const int q = c.payment == 0 ? 1 : FeeQuarters(c.months);
    p << "<pbegin>" << "<title#ff0000>居间费通过代开劳务报酬发票进行发放的模式分析："
      << "<pbegin>劳务报酬涉及到需要缴纳的税种见下图，包括增值税、附加税和劳务报酬个税三项；其中劳务报酬的应纳税所得额，"
         "在第二年还要与工资薪金收入一起合并进行汇算清缴。"
      << "<img>:report/rep/lwbc_3dsz.png" << "<pbegin>首先计算增值税，增值税的计算方式见下图：" << "<img>:report/rep/lwbc_zzs.png";
    if (c.payment == 0 && f <= 500) {
        p << "<pbegin>由于居间费";
        p.Plain(f) << "<p>元，该值≤500元，所以要缴纳的增值税为" << "<strong#ff0000>0" << "<p>。";
    } else if (c.payment == 1 && f / q <= 500) {
        p << "<pbegin>由于居间费选择的是" << "<p>按季度分批发放" << "<p>的模式，发放周期持续了" << S("<p>") + Q(q)
          << "<p>个季度，所以每个季度发放的居间费是";
        p.Plain(N(f) + S(" ÷ ") + Q(q) + S(" = ") + N(f / q)) << "<p>元，该值≤500元，所以要缴纳的增值税为" << "<strong#ff0000>0" << "<p>。";
    } else {
        p << "<pbegin>计算需要缴纳的增值税为：";
        p.Plain(N(f) + S(" ÷ (1+1%) × 1% = ")).Red(v) << "<p>元。";
    }
    p << "<pbegin>" << "<pbegin>附加税的缴纳方式如下图所示：" << "<img>:/report/rep/lwbc_fjs.png";
    if (v == 0) {
        p << "<pbegin>由于其缴纳的增值税为" << "<p>0" << "<p>，所以对应的附加税也为" << "<strong#ff0000>0" << "<p>。";
    } else {
        const bool above = f - v > 100000;
        int rate = 0;
        if (c.region >= 0 && c.region <= 2) {
            static const int kAbove[] = {12, 10, 6};
            static const int kBelow[] = {7, 5, 1};
            rate = above ? kAbove[c.region] : kBelow[c.region];
            p << (above ? "<pbegin>由于居间费减去增值税已超10万，并且所处地区为" : "<pbegin>由于居间费减去增值税未超10万，并且所处地区为")
              << RegionName(c.region) << "<p>，所以附加税税率为" << S("<p>") + Q(rate) + S("%");
        }
        p << "<p>，计算要缴的附加税为：";
        p.Plain(N(v) + S(" × ") + Q(rate) + S("% ÷ 2 = ")).Red(s) << "<p>元。";
    }
    p << "<pbegin>" << "<pbegin>劳务报酬个税采取的是按次预缴，年度汇算清缴的方式，其中按次预缴时，个税计算方式如下图："
      << "<img>:/report/rep/lwbc_gs.png";
    double x = 0;
    if (c.payment == 1) {
        x = v == 0 ? f / q : f / q - v / q;
        p << "<pbegin>由于劳务报酬采取的是" << "<p>按季度分批发放" << "<p>的模式，总共在" << S("<p>") + Q(q) << "<p>个季度内发放，每次发放的金额是";
        p.Plain(N(f) + S(" ÷ ") + Q(q) + S(" = ")).Red(f / q) << "<p>元，扣除掉每次发放时的增值税";
        if (v == 0) {
            p << "<p>0" << "<p>元，其值还是";
            p.Plain(f / q) << "<p>元。";
        } else {
            p.Plain(N(v) + S(" ÷ ") + Q(q) + S(" = ")).Red(v / q) << "<p>元，其值为：";
            p.Plain(N(f / q) + S(" - ") + N(v / q) + S(" = ")).Red(x) << "<p>元。";
        }
    } else {
        x = f - v;
        p << "<pbegin>劳务报酬";
        p.Plain(f) << "<p>扣除掉增值税";
        p.Plain(v) << "<p>元后，其值为：";
        p.Plain(N(f) + S(" - ") + N(v) + S(" = ")).Red(x) << "<p>元。";
    }
    const QString share = q != 1 ? S("÷") + Q(q) : QString();
    const double y = x <= 4000 ? (x - 800) - s / q : 0.8 * x - s / q;
    if (x <= 4000) {
        p << "<pbegin>该值";
        p.Plain(x) << "<p>元，小于等于4000元，所以“费用”为800元；劳务报酬的应纳税所得额为：";
        p.Plain(N(x) + S(" - 800 - 附加税") + N(s) + share + S(" = ")).Red(y) << "<p>元。";
    } else {
        p << "<pbegin>该值";
        p.Plain(x) << "<p>元，大于4000元，所以“费用”为该值的20%，即";
        p.Plain(N(x) + S(" × 20% = ")).Red(0.2 * x) << "<p>元；劳务报酬的应纳税所得额为：";
        p.Plain(N(x) + S(" - ") + N(0.2 * x) + S(" - 附加税") + N(s) + share + S(" = ")).Red(y) << "<p>元。";
    }
    double w = 0;
    if (y <= 0) {
        p << "<pbegin>该应纳税所得额";
        p.Plain(y) << "<p>，" << "<p>小于等于0" << "<p>，所以预缴的个税为" << "<strong#ff0000>0" << "<p>。";
    } else {
        int rate = 0, quick = 0;
        LaborWithholdingBracket(y, rate, quick);
        w = y * rate / 100 - quick;
        p << "<pbegin>该应纳税所得额";
        p.Plain(y) << "<p>，所处的税率档位为" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为" << S("<p>") + Q(quick)
                   << "<p>，所以其预缴的个税为：";
        p.Plain(N(y) + S(" × ") + Q(rate) + S("% - ") + Q(quick) + S(" = ")).Red(w) << "<p>元。";
    }
    if (c.payment == 1 && q > 1) {
        p << "<pbegin>由于劳务报酬是分" << S("<p>") + Q(q) << "<p>个季度分批支付，所以" << S("<p>") + Q(q) << "<p>个季度一起预缴的个税为：";
        p.Plain(N(w) + S(" × ") + Q(q) + S(" = ")).Red(w * q) << "<p>元。";
        if (y > 0) {
            p << "<pbegin>" << S("<p>") + Q(q) << "<p>个季度的劳务报酬应纳税所得额为：";
            p.Plain(N(y) + S(" × ") + Q(q) + S(" = ")).Red(y * q) << "<p>元。";
        } else {
            p << "<pbegin>季度应纳税所得额小于等于0，所以最终的劳务报酬总的应纳税所得额也为" << "<strong#ff0000>0" << "<p>。";
        }
    }
    const int m = c.months;
    const double sf = c.social * m + m * c.fund;
    const QString contributions = N(c.social) + S("×") + Q(m) + S(" + ") + N(c.fund) + S("×") + Q(m) + S(" = ");
    if (c.labourWithheldTax <= 0) {
        if (c.socialMode == 1) {
            if (v == 0)
                p << "<p>劳务报酬相应的增值税和附加税也都为" << "<p>0" << "<p>。取得居间费的这";
            else
                p << "<p>取得居间费的这";
            p << S("<p>") + Q(m) << "<p>个月期间，需要支付的社保公积金费用是：";
            p.Plain(contributions).Red(sf) << "<p>元，居间费最终到手";
            p.Plain(N(f) + (v > 0 ? S(" - ") + N(v) + S(" - ") + N(s) : QString()) + S(" - ") + N(sf) + S(" = "))
                .Red(f - (((v + s) + c.social * m) + m * c.fund))
                << "<p>元。";
        } else {
            p << "<pbegin>劳务报酬应纳税所得额为" << "<p>0" << "<p>，所以最终汇算清缴时，劳务报酬收入部分对应的个税也为" << "<strong#ff0000>0";
            if (v == 0) {
                p << "<p>，又因为劳务报酬相应的增值税和附加税也都为" << "<p>0" << "<p>，所以此种模式下，无需承担任何税费，居间费最终到手";
                p.Red(f) << "<p>元。";
            } else {
                p << "<p>。劳务报酬缴的增值税和附加税为：";
                p.Plain(N(v) + S(" + ") + N(s) + S(" = ")).Red(v + s) << "<p>元，相当于付出了";
                p.Plain(v + s) << "<p>元就可以拿到居间费，居间费最终到手";
                p.Plain(N(f) + S(" - ") + N(v + s) + S(" = ")).Red((f - v) - s) << "<p>元。";
            }
        }
        return;
    }
    p << "<pbegin>"
      << "<pbegin>接下来再来计算，劳务报酬在第二年汇算清缴时，应该缴纳的个税。由于按次预缴时的税率较高，汇算清缴时一般会退税，"
         "最终以汇算清缴计算出的个税为准。";
    double a = 0;
    const bool together = c.socialMode == 0 && c.labourBonusCombined && c.bonus > 0;
    if (c.socialMode == 0) {
        p << (together ? "<pbegin>该个人在其他单位上班的工资、年终奖，以及当前的劳务报酬应纳税所得额，应该一起合并计税，计算合并后的全年应纳税所得额为："
                       : "<pbegin>该个人在其他单位上班的工资，和当前的劳务报酬应纳税所得额，应该一起合并计税，计算合并后的全年应纳税所得额为：");
        p.Plain(N(c.salary) + S(" × 12 + ") + (together ? N(c.bonus) + S(" + ") : QString()) + N(c.labourTaxable) + S(" - ")
                + S("(5000 × 12") + Terms({c.social, c.fund, c.special}) + S(") = "));
        a = (c.salary * 12 + c.labourTaxable) - 12 * (((5000 + c.social) + c.fund) + c.special) + (together ? c.bonus : 0);
    } else {
        p << "<pbegin>该个人没有在其他单位上班，所以直接拿当前的劳务报酬应纳税所得额，进行合并汇算，计算合并后的全年应纳税所得额为：";
        const QString terms = c.socialMode == 1 ? Terms({c.social, c.fund, c.special}) : Terms({c.special});
        p.Plain(N(c.labourTaxable) + S(" - ") + S("(5000 × 12") + terms + S(") = "));
        a = c.labourTaxable - (5000 + c.special) * 12 - (c.socialMode == 1 ? 12 * (c.social + c.fund) : 0);
    }
    p.Red(a) << "<p>元。";
    double t = 0;
    if (a <= 0) {
        p << "<pbegin>应纳税所得额";
        p.Plain(a) << "<p>，" << "<p>小于等于0" << "<p>，所以汇算清缴时，工资个税为" << "<strong#ff0000>0" << "<p>元。";
    } else {
        int rate = 0, quick = 0;
        ComprehensiveIncomeBracket(a, rate, quick);
        t = a * rate / 100 - quick;
        p << "<pbegin>按照工资7级税率表，见下图：" << "<img>:/report/rep/gz7jsl.png" << "<pbegin>应纳税所得所得额";
        p.Plain(a) << "<p>，所处的税率档位为：" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick) << "<p>。"
                   << "<pbegin>计算汇算清缴合并后的工资个税为：";
        p.Plain(N(a) + S(" × ") + Q(rate) + S("% - ") + Q(quick) + S(" = ")).Red(t) << "<p>元。";
    }
    double b = 0;
    if (c.socialMode == 0 && !c.labourBonusCombined && c.bonus > 0) {
        p << "<pbegin>原来单位发的年终奖";
        p.Plain(c.bonus) << "<p>元应该" << "<strong#ff0000>单独计税" << "<p>，按照年终奖7级税率表，" << "<p>见下图：";
        if (bonusPictureShown) {
            p << "<img>:/report/rep/nzj7jsl.png";
        } else {
            p << "<img>:/report/rep/nzjss.png";
            bonusPictureShown = true;
        }
        p << "<pbegin>";
        int rate = 0, quick = 0;
        BonusBracket(c.bonus, rate, quick);
        b = c.bonus * rate / 100 - quick;
        p.Plain(c.bonus) << "<p>所处的税率档位为：" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick) << "<p>。"
                         << "<pbegin>那么，年终奖个税=";
        p.Plain(N(c.bonus) + S("×") + Q(rate) + S("%-") + Q(quick) + S("=")).Red(b) << "<p>元。";
        p << "<pbegin>所以汇算清缴时，总共要缴的个税为：";
        p.Plain(N(t) + S(" + ") + N(b) + S(" = ")).Red(t + b) << "<p>元。";
    } else {
        p << "<pbegin>该个人不存在单独计税的年终奖收入，所以最终汇算清缴时，要缴的个税就是";
        p.Red(t) << "<p>元。";
    }
    const double d = ((t + b) + v) + s;
    p << "<p>加上增值税";
    p.Plain(v) << "<p>元和附加税";
    p.Plain(s) << "<p>元，现在整体缴税";
    p.Plain(N(t + b) + S(" + ") + N(v) + S(" + ") + N(s) + S(" = ")).Red(d) << "<p>元。";
    double change = 0;
    const double before = c.employeeTaxBefore;
    if (c.socialMode == 0 && before > 0) {
        if (d == before) {
            p << "<p>现在缴税与该个人之前在其他单位上班缴的个税，没有变化。";
        } else if (d > before) {
            p << "<p>现在缴税与该个人之前在其他单位上班缴的个税";
            p.Plain(before) << "<p>元，上涨了";
            p.Plain(d - before) << "<p>元。";
            change = d - before;
        } else {
            const double fall = (((before - t) - b) - v) - s;
            p << "<p>现在缴税与该个人之前在其他单位上班缴的个税";
            p.Plain(before) << "<p>元，下降了";
            p.Plain(fall) << "<p>元。";
            change = -fall;
        }
    }
    if (c.socialMode == 1 && (c.social > 0 || c.fund > 0)) {
        const double total = ((((t + b) + c.social * m) + m * c.fund) + v) + s;
        p << "<p>另外取得居间费的这" << S("<p>") + Q(m) << "<p>个月期间，需要支付的社保公积金费用是：";
        p.Plain(contributions).Red(sf) << "<p>元，总支出是";
        p.Plain(S("总个税") + N(t + b) + S(" + 社保公积金费用") + N(sf) + S(" + 增值税") + N(v) + S(" + 附加税") + N(s) + S(" = "))
            .Red(total)
            << "<p>元，居间费最终到手";
        p.Plain(N(f) + S(" - ") + N(total) + S(" = ")).Red(f - total) << "<p>元。";
    } else if (c.socialMode == 1) {
        p << "<p>居间费最终到手";
        p.Plain(N(f) + S(" - ") + N(d) + S(" = ")).Red(f - d) << "<p>元。";
    } else {
        p << "<p>最终居间费到手：";
        if (change > 0)
            p.Plain(N(f) + S(" - ") + N(change) + S(" = ")).Red(f - change);
        else if (change < 0)
            p.Plain(N(f) + S(" + ") + N(-change) + S(" = ")).Red(f - change);
        else
            p.Plain(N(f) + S(" - ") + N((c.labourAnnualTax + v) + s) + S(" = ")).Red(((f - c.labourAnnualTax) - v) - s);
        p << "<p>元。";
    }
}

void ExplainBooksBusinessMode(const IntermediaryComparison &c, QStringList &list)
{
    Pieces p{list};
    const double v = c.businessVat, s = c.businessSurcharge;
    p << "<pbegin>" << "<title#ff0000>注册查账个体户接收居间费的模式分析："
      << "<pbegin>查账个体户的增值税和附加税的计算方式与核定个体户相同，所以其增值税为：";
    p.Plain(v) << "<p>元，附加税为：";
    p.Plain(s) << "<p>元。";
    p << "<pbegin>查账个体户的经营所得个税的计算分两步，第一步是先计算出“利润”，见下图：" << "<img>:/report/rep/czgth_gs_step1.png"
      << "<pbegin>首先计算其“利润”";
    if (c.socialMode == 0)
        p << "<p>，由于该个人已经在其他单位上班了，其扣除项在其他单位上班已经扣除过，所以就不能在个体户交经营所得个税重复扣除";
    p << "<p>。利润 = ";
    QString formula = S("<p>居间费") + N(c.gross) + S(" - 增值税") + N(v) + S(" - 附加税") + N(s) + S(" - 成本费用") + N(c.cost);
    double profit = c.gross - v - s - c.cost;
    AppendBusinessDeductions(c, formula, profit);
    p << formula;
    p.Red(profit) << "<p>元。";
    p << "<pbegin>查账个体户经营所得个税计算的第二步，见下图：" << "<img>:/report/rep/czgth_gs_step2.png";
    if (profit <= 0) {
        p << "<pbegin>由于利润";
        p.Plain(profit) << "<p>元，小于等于0，所以最后个税为" << "<strong#ff0000>0" << "<p>。";
    } else {
        int rate = 0, quick = 0;
        BusinessIncomeBracket(profit, rate, quick);
        const double tax = profit * rate / 100 - quick;
        p << "<pbegin>利润";
        p.Plain(profit) << "<p>元，所处的税率档位为：" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick)
                        << "<p>。计算个税=";
        p.Plain(N(profit) + S(" × ") + Q(rate) + S("% - ") + Q(quick) + S(" = ")).Red(tax) << "<p>元。";
        if (profit <= 2000000) {
            p << "<p>减半征收之后是：";
            p.Plain(N(tax) + S(" ÷ 2 = ")).Red(tax * 0.5) << "<p>元。";
        } else {
            p << "<p>由于利润";
            p.Plain(profit) << "<p>已超200万，只有200万以内的部分可以减半征收，所以减半之后是：";
            p.Plain(N(tax) + S(" - (2000000×35%-65500)÷2 = ")).Red(tax - 317250) << "<p>元。";
        }
    }
    const double total = v + s + c.booksTax;
    p << "<pbegin>最后该查账个体户整体缴税为：";
    p.Plain(S("增值税") + N(v) + S(" + 附加税") + N(s) + S(" + 经营所得个税") + N(c.booksTax) + S(" = ")).Red(total) << "<p>元。";
    const bool contributing = c.socialMode == 1 && (c.social > 0 || c.fund > 0);
    const double contributions = (c.social + c.fund) * c.months;
    if (contributing) {
        p << "<p>发放居间费期间，个人缴纳的灵活就业社保和公积金为";
        p.Plain(contributions) << "<p>元。";
    }
    p << "<p>所以最终居间费到手：";
    p.Plain(N(c.gross) + S(" - ") + N(total) + S(" - 成本费用") + N(c.cost) + (contributing ? S(" - ") + N(contributions) : QString())
            + S(" = "))
        .Red(c.gross - total - c.cost - (contributing ? contributions : 0))
        << "<p>元。";
}

void ExplainSoleProprietorshipMode(const IntermediaryComparison &c, QStringList &list)
{
    Pieces p{list};
    const double v = c.businessVat, s = c.businessSurcharge, cost = c.partnershipCost;
    p << "<pbegin>" << "<title#ff0000>注册个人独资/合伙企业接收居间费的模式分析："
      << "<pbegin>个人独资/合伙企业的整体缴税与查账个体户类似，唯一的区别在于，个人独资/合伙企业" << "<strong#ff0000>不能"
      << "<p>享受利润200万以内，个税减半征收的优惠。";
    if (c.cost == c.partnershipCost) {
        p << "<pbegin>查账个体户未减半的个税为：";
        p.Plain(c.partnershipTax) << "<p>元，所以个人独资/合伙企业最终要缴纳的个税就是";
        p.Plain(c.partnershipTax) << "<p>元。";
    } else {
        p << "<pbegin>先计算个人独资/合伙企业的“利润”";
        if (c.socialMode == 0)
            p << "<p>，由于该个人已经在其他单位上班了，其扣除项在其他单位上班已经扣除过，所以就不能在个人独资/合伙企业交经营所得个税重复扣除";
        p << "<p>。利润 = ";
        QString formula = S("<p>居间费") + N(c.gross) + S(" - 增值税") + N(v) + S(" - 附加税") + N(s) + S(" - 成本费用") + N(cost);
        double profit = ((c.gross - v) - s) - cost;
        AppendBusinessDeductions(c, formula, profit);
        p << formula;
        p.Red(profit) << "<p>元。";
        if (profit <= 0) {
            p << "<pbegin>由于利润";
            p.Plain(profit) << "<p>元，小于等于0，所以最后个税为" << "<strong#ff0000>0" << "<p>。";
        } else {
            int rate = 0, quick = 0;
            BusinessIncomeBracket(profit, rate, quick);
            p << "<pbegin>按照查账个体户的5级税率表，见下图：" << "<img>:/report/rep/gth5jsl.png" << "<pbegin>利润";
            p.Plain(profit) << "<p>元，所处的税率档位为：" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick)
                            << "<p>。计算个税=";
            p.Plain(N(profit) + S(" × ") + Q(rate) + S("% - ") + Q(quick) + S(" = ")).Red(profit * rate / 100 - quick) << "<p>元。";
        }
    }
    const double total = (v + s) + c.partnershipTax;
    p << "<pbegin>最后个人独资/合伙企业整体缴税为：";
    p.Plain(S("增值税") + N(v) + S(" + 附加税") + N(s) + S(" + 经营所得个税") + N(c.partnershipTax) + S(" = ")).Red(total) << "<p>元。";
    const bool contributing = c.socialMode == 1 && (c.social > 0 || c.fund > 0);
    const double contributions = (c.social + c.fund) * c.months;
    if (contributing) {
        p << "<p>发放居间费期间，个人缴纳的灵活就业社保和公积金为";
        p.Plain(contributions) << "<p>元。";
    }
    p << "<p>所以最终居间费到手：";
    p.Plain(N(c.gross) + S(" - ") + N(total) + S(" - 成本费用") + N(cost) + (contributing ? S(" - ") + N(contributions) : QString())
            + S(" = "))
        .Red((c.gross - total) - cost - (contributing ? contributions : 0))
        << "<p>元。";
}

namespace {

// "+social÷3.5×12" or "+social÷3.5×m+social×(12−m)" for the months employed.
QString EmployedTerm(double amount, const char *share, int months)
{
    QString term = S("+") + N(amount) + S(share);
    if (months == 12)
        return term + S("×12");
    return term + S("×") + Q(months) + S("+") + N(amount) + S("×") + Q(12 - months);
}

// The salary tax paragraph of a taxable amount; returns the tax.
double SalaryTaxSteps(Pieces &p, double taxable, bool stepTwoWording)
{
    if (taxable <= 0) {
        if (stepTwoWording)
            p << "<pbegin>由于当前计算出的应纳税所得额，" << "<p>小于等于0" << "<p>，所以工资部分的个税为" << "<strong#ff0000>0" << "<p>元。";
        else {
            p << "<pbegin>应纳税所得额";
            p.Plain(taxable) << "<p>，" << "<p>小于等于0" << "<p>，那么工资个税为" << "<strong#ff0000>0" << "<p>元。";
        }
        return 0;
    }
    int rate = 0, quick = 0;
    ComprehensiveIncomeBracket(taxable, rate, quick);
    const double tax = taxable * rate / 100 - quick;
    if (stepTwoWording) {
        p << "<pbegin>当前应纳税所得额";
        p.Plain(taxable) << "<p>元，所处的税率档位为：";
    } else {
        p << "<pbegin>按照工资7级税率表，见下图：" << "<img>:/report/rep/gz7jsl.png" << "<pbegin>应纳税所得额";
        p.Plain(taxable) << "<p>，所处的税率档位为：";
    }
    p << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick) << "<p>。" << "<pbegin>那么，工资个税=";
    p.Plain(N(taxable) + S("×") + Q(rate) + S("%-") + Q(quick) + S("=")).Red(tax) << "<p>元。";
    return tax;
}

// A bonus taxed on its own; the tax.
double SeparateBonus(Pieces &p, const char *opening, double amount, const char *picture)
{
    int rate = 0, quick = 0;
    BonusBracket(amount, rate, quick);
    const double tax = amount * rate / 100 - quick;
    p << opening;
    p.Plain(amount) << "<p>元应该" << "<strong#ff0000>单独计税" << "<p>，按照年终奖7级税率表，" << "<p>见下图：" << picture << "<pbegin>";
    p.Plain(amount) << "<p>所处的税率档位为：" << S("<p>") + Q(rate) + S("%") << "<p>，扣除数为：" << S("<p>") + Q(quick) << "<p>。"
                    << "<pbegin>那么，年终奖个税=";
    p.Plain(N(amount) + S("×") + Q(rate) + S("%-") + Q(quick) + S("=")).Red(tax) << "<p>元。";
    return tax;
}

} // namespace

void ExplainLimitedCompanyMode(const IntermediaryComparison &c, QStringList &list)
{
    Pieces p{list};
    const double g = c.gross, m0 = c.companyBossMonthlySalary, y = c.companyBossBonus;
    const int m = c.months;
    p << "<pbegin>" << "<title#ff0000>注册有限公司接收居间费的模式分析：";
    if (g <= 5000000) {
        p << "<pbegin>居间费";
        p.Plain(g) << "<p>元，未超500万，可以注册" << "<p>小规模公司"
                   << "<p>，小规模公司的增值税和个体户一样，都能享受季度30万内开具普票免征的优惠。该公司的增值税为";
        p.Plain(c.businessVat) << "<p>元，附加税为";
        p.Plain(c.businessSurcharge) << "<p>元，具体请参考“核定个体户”部分，关于增值税和附加税的计算描述。";
    } else {
        const double vat = g / 1.06 * 0.06;
        p << "<pbegin>居间费";
        p.Plain(g) << "<p>元，已经超了500万，年收入超500万应该注册" << "<p>一般纳税人"
                   << "<p>公司，一般纳税人公司对应的服务性收入，开具的增值税发票税率为6%，且" << "<strong#ff0000>无法"
                   << "<p>享受季度30万内免征的优惠，所以此时应全额按" << "<p>6%" << "<p>缴纳增值税为：";
        p.Plain(N(g) + S(" ÷ (1+6%) × 6%  = ")).Red(vat)
            << "<p>元。另外，一般纳税人公司的附加税不能享受减半征收的优惠，所以其需要缴纳的附加税为：";
        const char *rate = c.region == 0 ? "12% = " : c.region == 1 ? "10% = " : c.region == 2 ? "6% = " : "";
        p.Plain(N(vat) + S(" × ") + S(rate)).Red(c.companySurcharge) << "<p>元。";
    }
    if (c.bossSalary > 0) {
        p << "<pbegin>在当前公司给老板发固定的年薪";
        p.Plain(c.bossSalary) << "<p>元，该年薪应该拆分成发工资";
    } else {
        p << "<pbegin>经测算，在当前公司应该给老板发工资";
    }
    p.Plain(12 * m0) << "<p>元，发年终奖";
    p.Plain(y) << "<p>元。";

    double salaryTax = 0, bonusTax = 0;
    if (m0 == 0 && y == 0) {
        if (c.socialMode == 0)
            p << "<pbegin>由于在当前公司没有给老板发工资、年终奖，所以对老板个人在其他单位上班的工资个税不会产生影响。";
    } else {
        if (c.bonus > 0 && c.socialMode == 0 && y > 0)
            p << "<p>注意，此时原来单位发的年终奖，最终个税汇算清缴时，应该并入到工资中" << "<p>合并计税。";
        if (c.socialMode == 0) {
            const bool merged = c.bonus > 0 && (y > 0 || c.companyBonusCombined);
            p << (merged ? "<pbegin>现在两家单位的工资，以及原来单位的年终奖应该合并计税，计算两家单位的工资部分的应纳税所得额为："
                         : "<pbegin>现在两家单位的工资应该合并计税，计算两家单位的工资部分的应纳税所得额为：");
            QString formula = N(c.salary) + S("×12+") + N(12 * m0) + (merged ? S("+") + N(c.bonus) : QString()) + S("-(5000×12");
            for (double amount : {c.social, c.fund, c.special}) {
                if (amount > 0)
                    formula += S("+") + N(amount) + S("×12");
            }
            formula += S(")=");
            const double x = (c.salary * 12 + m0 * 12) - 12 * (((5000 + c.social) + c.fund) + c.special) + (merged ? c.bonus : 0);
            p.Plain(formula).Red(x) << "<p>元。";
            salaryTax = SalaryTaxSteps(p, x, false);
            const bool ownBonus = y > 0 && !c.companyBonusCombined;
            const bool otherBonus = y == 0 && c.bonus > 0 && !c.companyBonusCombined;
            if (ownBonus)
                bonusTax = SeparateBonus(p, "<pbegin>现在公司发的年终奖", y, "<img>:/report/rep/nzj7jsl.png");
            else if (otherBonus)
                bonusTax = SeparateBonus(p, "<pbegin>原来单位发的年终奖", c.bonus, "<img>:/report/rep/nzj7jsl.png");
            if (ownBonus || otherBonus) {
                p << "<pbegin>所以，现在两家公司领取工资后，整体要缴的个税为：";
                p.Plain(N(salaryTax) + S("+") + N(bonusTax) + S("=")).Red(salaryTax + bonusTax) << "<p>元。";
            } else {
                p << "<pbegin>由于没有单独计税的年终奖，所以现在两家公司领取工资后，整体要缴的个税就是：";
                p.Red(salaryTax) << "<p>元。";
            }
        } else if (c.socialMode == 1 || c.socialMode == 2) {
            const bool joined = c.companyBonusCombined && y > 0;
            p << "<pbegin>" << "<pbegin>接下来计算，以老板的身份在公司领取工资，一年要交的个税：";
            if (joined)
                p << "<pbegin>在该单位取得的年终奖应该并入到工资" << "<p>合并计税" << "<p>。";
            QString formula = N(12 * m0) + (joined ? S("+") + N(y) : QString()) + S("-(5000×12");
            if (c.socialMode == 1) {
                if (c.social > 0)
                    formula += EmployedTerm(c.social, "÷3.5", m);
                if (c.fund > 0)
                    formula += EmployedTerm(c.fund, "÷2", m);
            }
            if (c.special > 0)
                formula += S("+") + N(c.special) + S("×12");
            formula += S(")=");
            double x = (m0 * 12 - 60000) - 12 * c.special + (joined ? y : 0);
            if (c.socialMode == 1)
                x -= (c.social + c.fund) * (12 - m) + (c.social / 3.5 + 0.5 * c.fund) * m;
            p << "<pbegin>先计算工资部分的应纳税所得额=";
            p.Plain(formula).Red(x) << "<p>元。";
            if (c.socialMode == 1 && (c.social > 0 || c.fund > 0))
                p << "<p>注意，在单位上班时，社保公积金只有个人承担的部分可以扣除；但是个人交灵活就业社保和公积金时，个人每月缴纳的社保公积金可以全额税前扣除。";
            p << "<pbegin>参照工资的7级税率表，见下图：" << "<img>:/report/rep/gz7jsl.png";
            salaryTax = SalaryTaxSteps(p, x, true);
            if (y > 0 && !c.companyBonusCombined) {
                int rate = 0, quick = 0;
                BonusBracket(y, rate, quick);
                bonusTax = y * rate / 100 - quick;
                p << "<pbegin>" << "<pbegin>年终奖的税率表如下：" << "<img>:/report/rep/nzj7jsl.png" << "<pbegin>参照上图的税率档位，年终奖个税=";
                p.Plain(N(y) + S("×") + Q(rate) + S("%-") + Q(quick) + S("="));
                p << S("<strong#ff0000>") + N(bonusTax) + S("元。");
            }
            p << "<pbegin>老板在有限公司领取工资后，现在要缴纳的个税为";
            if (bonusTax > 0)
                p.Plain(N(salaryTax) + S(" + ") + N(bonusTax) + S(" = "));
            p.Red(salaryTax + bonusTax) << "<p>元。";
        }
    }
    const bool employerShare = c.socialMode == 1 && (c.social > 0 || c.fund > 0);
    const double share = 2.5 * (c.social / 3.5) * m + m * (0.5 * c.fund);
    if (employerShare) {
        p << "<pbegin>老板在当前公司领取工资，在当前公司发放社保公积金，社保公积金其中单位承担的部分，也可以作为费用税前扣除，计算单位承担的部分为： ";
        p.Plain(S("(") + N(c.social) + S("÷3.5×2.5 + ") + N(c.fund) + S("÷2) × ") + Q(m) + S(" = ")).Red(share) << "<p>元。";
    }
    double profit = g - c.companyVat - c.companySurcharge - 12 * m0 - y - c.companyCost - (employerShare ? share : 0);
    p << "<pbegin>" << "<pbegin>企业除了交增值税和附加税以外，大的税种主要还有" << "<p>“企业所得税”" << "<p>和" << "<p>“分红个税”"
      << "<p>，这两类税的计算步骤有三步，第一步见下图：" << "<img>:/report/rep/qyjs_step1.png" << "<pbegin>接下来计算，该公司的利润情况，利润=";
    p.Plain(S("总收入") + N(g) + S(" - 增值税") + N(c.companyVat) + S(" - 附加税") + N(c.companySurcharge) + S(" - 老板工资") + N(12 * m0)
            + S(" - 老板年终奖") + N(y) + S(" - 成本费用") + N(c.companyCost)
            + (employerShare ? S(" - 单位给老板的承担的社保公积金") + N(share) : QString()) + S(" = "))
        .Red(profit)
        << "<p>元。";
    p << "<pbegin>企业缴税计算的第二步，见下图：" << "<img>:/report/rep/qyjs_step2.png";
    double incomeTax = 0, dividendTax = 0;
    if (profit <= 0) {
        p << "<pbegin>由于利润" << "<p>≤0" << "<p>，即企业处于" << "<p>亏损" << "<p>的状态，所以相应的企业所得税为" << "<strong#ff0000>0" << "<p>。"
          << "<pbegin>企业缴税计算的第三步，见下图：" << "<img>:/report/rep/qyjs_step3.png" << "<pbegin>由于企业处于" << "<p>亏损"
          << "<p>状态，利润≤0，企业所得税为" << "<p>0" << "<p>，所以相应的净利润也" << "<p>≤0" << "<p>，最后的分红个税也为"
          << "<strong#ff0000>0" << "<p>。";
    } else {
        const bool small = profit <= 3000000;
        if (small)
            p << "<pbegin>利润未超300万，属于" << "<p>小型微利企业" << "<p>，简称小微企业，企业所得税按" << "<p>5%" << "<p>进行征收，";
        else
            p << "<pbegin>利润超过了300万，" << "<strong#ff0000>不属于" << "<p>小型微利企业，而应该按照一般企业的" << "<p>25%"
              << "<p>税率缴纳企业所得税，";
        incomeTax = profit * (small ? 0.05 : 0.25);
        p << "<p>企业所得税=";
        p.Plain(N(profit) + S(small ? " × 5% = " : " × 25% = ")).Red(incomeTax) << "<p>元。";
        const double net = profit - incomeTax;
        dividendTax = 0.2 * net;
        p << "<pbegin>企业缴税计算的第三步，见下图：" << "<img>:/report/rep/qyjs_step3.png" << "<pbegin>扣除掉企业所得税之后的净利润为：";
        p.Plain(S("利润") + N(profit) + S(" - 企业所得税") + N(incomeTax) + S(" = ")).Red(net)
            << "<p>元，老板提取净利润，需通过" << "<strong#ff0000>分红" << "<p>的方式，需按" << "<p>20%" << "<p>缴纳分红个税，即分红个税=";
        p.Plain(S("净利润") + N(net) + S(" × 20% = ")).Red(dividendTax) << "<p>元。";
    }
    const double total = c.companyVat + c.companySurcharge + salaryTax + bonusTax + incomeTax + dividendTax;
    p << "<pbegin>公司整体缴税为：";
    p.Plain(S("增值税") + N(c.companyVat) + S(" + 附加税") + N(c.companySurcharge) + S(" + 老板工资年终奖个税") + N(salaryTax + bonusTax)
            + S(" + 所得税") + N(incomeTax) + S(" + 分红个税") + N(dividendTax) + S(" = "))
        .Red(total)
        << "<p>元。";
    const bool costs = c.companyCost != 0;
    if (c.socialMode == 1) {
        const double contributions = c.social * m + m * c.fund;
        p << "<p>另外成立公司的这" << S("<p>") + Q(m) << "<p>个月期间，老板个人发工资需要扣除的社保公积金，以及单位方面承担的社保公积金，其总费用是：";
        p.Plain(N(c.social) + S("×") + Q(m) + S(" + ") + N(c.fund) + S("×") + Q(m) + S(" = ")).Red(contributions) << "<p>元，居间费最终到手";
        p.Plain(N(g) + S(" - ") + N(total) + S(" - ") + N(contributions) + S(" - 成本费用") + N(c.companyCost) + S(" = "))
            .Red(g - total - contributions - c.companyCost)
            << "<p>元。";
    } else if (c.socialMode == 0 && (m0 > 0 || y > 0)) {
        const double delta = total - c.employeeTaxBefore;
        if (delta == 0) {
            p << "<p>与之前单独在其他单位上班缴纳的个税";
            p.Plain(c.employeeTaxBefore) << (costs ? "<p>元，没有产生变化，相当于居间费无需缴纳任何税费，扣除掉成本费用，居间费最终到手"
                                                   : "<p>元，没有产生变化，相当于居间费无需缴纳任何税费，居间费最终到手");
        } else if (delta > 0) {
            p << "<p>相比较之前单独在其他单位上班缴纳的个税";
            p.Plain(c.employeeTaxBefore) << "<p>元，上涨了";
            p.Plain(delta) << "<p>元，相当于付出了";
            p.Red(delta) << (costs ? "<p>元就可以拿到居间费，扣除掉成本费用，居间费最终到手" : "<p>元就可以拿到居间费，居间费最终到手");
        } else {
            p << "<p>相比较之前单独在其他单位上班缴纳的个税";
            p.Plain(c.employeeTaxBefore) << "<p>元，下降了";
            p.Plain(-delta) << "<p>元，相当于少交了";
            p.Red(-delta) << (costs ? "<p>元的税，扣除掉成本费用，居间费最终到手" : "<p>元的税，居间费最终到手");
        }
        p.Red(g - delta - c.companyCost) << "<p>元。";
    } else if (c.socialMode == 0) {
        p << "<p>由于当前公司没有发工资和年终奖，所以对原来公司的个税没有产生影响，当前公司整体缴税为";
        p.Plain(total) << "<p>元，相当于付出了";
        p.Red(total) << (costs ? "<p>元就可以拿到居间费，扣除掉成本费用，居间费最终到手" : "<p>元就可以拿到居间费，居间费最终到手");
        p.Red(g - total - c.companyCost) << "<p>元。";
    } else {
        p << "<p>居间费最终到手";
        p.Plain(N(g) + S(" - ") + N(total) + S(" - 成本费用") + N(c.companyCost) + S(" = ")).Red(g - total - c.companyCost) << "<p>元。";
    }
}

void ExplainEmployeeMode(const IntermediaryComparison &c, QStringList &list, bool &bonusPictureShown)
{
    Pieces p{list};
    const double g = c.gross, eb = c.employeeBonus;
    const int m = c.months;
    const double es = c.social / 3.5 * 2.5, ef = c.fund * 0.5;
    const double share = (ef + es) * m;
    const double paid = c.extraSocial ? c.social / 3.5 * m + m * c.fund * 0.5 : c.social * m + m * c.fund;
    p << "<pbegin>" << "<title#ff0000>入职为员工发工资的模式分析：" << "<pbegin>" << "<p>模式解释"
      << "<p>：即该居间人到发放居间费的单位，入职成为员工，在该单位领取工资和年终奖，将居间费转化成个人的工资收入。";
    if (c.socialMode == 1 && (c.social > 0 || c.fund > 0)) {
        p << "<pbegin>" << "<pbegin>该个人以前是以灵活就业的方式缴纳的社保和公积金，现在入职到该单位上班后，社保公积金需转变为" << "<p>职工社保"
          << "<p>，职工社保和公积金，是由单位和个人共同来承担的，这里选择的方式是：";
        if (c.extraSocial) {
            p << "<strong#ff0000>由单位额外承担社保公积金单位方面的费用" << "<p>，即单位除了要支付居间费";
            p.Plain(g) << "<p>元以外，还需要另外再支付单位方面承担的社保公积金。" << "<pbegin>";
        } else {
            p << "<strong#ff0000>个人承担社保公积金单位方面的费用" << "<p>，即个人收到的居间费";
            p.Plain(g) << "<p>元，其中要扣除一部分，用于支付单位方面承担的社保公积金。" << "<pbegin>";
        }
        if (c.social > 0) {
            p << "<p>该个人之前每月缴纳的社保费用是";
            p.Plain(c.social) << "<p>元，社保费用单位承担的大致是个人的" << "<p>2.5"
                              << (c.extraSocial ? "<p>倍左右，所以单位每个月还要额外承担的社保费用是" : "<p>倍左右，所以单位每个月承担的社保费用是");
            p.Plain(N(c.social) + S("÷3.5×2.5=")).Red(es) << (c.fund > 0 ? "<p>元，" : "<p>元。");
        }
        if (c.fund > 0) {
            p << "<p>该个人之前每月缴纳的公积金费用是";
            p.Plain(c.fund) << "<p>元，公积金费用单位和个人各承担" << "<p>一半"
                            << (c.extraSocial ? "<p>，所以单位每个月还要额外承担的公积金费用是" : "<p>，所以单位每个月承担的公积金费用是");
            p.Plain(N(c.fund) + S("÷2=")).Red(ef) << "<p>元。";
        }
        if (c.extraSocial) {
            p << "<pbegin>最终单位实际支出的费用是："
              << S("<strong#060b22>居间费") + N(g) + S("+(单位每月社保") + N(es) + S("+单位每月公积金") + N(ef) + S(")×") + Q(m) + S("个月=");
            p.Plain(g + share) << "<p>元。";
        } else {
            p << "<pbegin>居间费中总共要扣除掉的单位方面的社保公积金费用是："
              << S("<strong#060b22>(单位每月社保") + N(es) + S("+单位每月公积金") + N(ef) + S(")×") + Q(m) + S("个月=");
            p.Plain(share) << "<p>元，最终用于发放居间人个人的工资年终奖的费用为："
                           << S("<strong#060b22>居间费") + N(g) + S("-单位方面的社保公积金") + N(share) + S("=");
            p.Plain(g - share) << "<p>元。";
        }
    }
    p << "<pbegin>经测算，" << "<strong#060b22>在该单位的工资发放方式为" << "<p>：" << "<p>发工资";
    p.Plain(c.employeeMonthlySalary * 12) << "<p>元，发放年终奖";
    p.Plain(eb) << "<p>元。";
    if (c.socialMode == 0) {
        if (c.bonus > 0 && eb > 0)
            p << "<p>注意，此时原来单位发的年终奖，最终个税汇算清缴时，应该并入到工资中" << "<p>合并计税"
              << "<p>。汇算清缴时，请在个人所得税App中，注意选择正确的年终奖单独计税，如下图所示：" << "<img>:/report/rep/gshsqj_dnzj.png";
        const bool merged = c.bonus > 0 && (eb > 0 || c.employeeBonusCombined);
        p << (merged ? "<pbegin>现在两家单位的工资，以及原来单位的年终奖应该合并计税，计算两家单位的工资部分的应纳税所得额为："
                     : "<pbegin>现在两家单位的工资应该合并计税，计算两家单位的工资部分的应纳税所得额为：");
        QString formula = N(c.salary) + S("×12+") + N(g - eb) + (merged ? S("+") + N(c.bonus) : QString()) + S("-(5000×12");
        for (double amount : {c.social, c.fund, c.special}) {
            if (amount > 0)
                formula += S("+") + N(amount) + S("×12");
        }
        formula += S(")=");
        const double t = c.salary * 12 + g - eb - 12 * (5000 + c.social + c.fund + c.special) + (merged ? c.bonus : 0);
        p.Plain(formula).Red(t) << "<p>元。";
        const double salaryTax = SalaryTaxSteps(p, t, false);
        double bonusTax = 0;
        bool separate = false;
        const char *picture = bonusPictureShown ? "<img>:/report/rep/nzj7jsl.png" : "<img>:/report/rep/nzjss.png";
        if (eb > 0 && !c.employeeBonusCombined) {
            bonusTax = SeparateBonus(p, "<pbegin>现在公司发的年终奖", eb, picture);
            separate = true;
        } else if (eb == 0 && c.bonus > 0 && !c.employeeBonusCombined) {
            bonusTax = SeparateBonus(p, "<pbegin>原来单位发的年终奖", c.bonus, picture);
            separate = true;
        }
        if (separate)
            bonusPictureShown = true;
        if (separate && bonusTax > 0) {
            p << "<pbegin>所以，现在两家公司领取工资后，整体要缴的个税为：";
            p.Plain(N(salaryTax) + S("+") + N(bonusTax) + S("=")).Red(salaryTax + bonusTax) << "<p>元。";
        } else {
            p << "<pbegin>由于没有单独计税的年终奖，所以现在两家公司领取工资后，整体要缴的个税就是：";
            p.Red(salaryTax) << "<p>元。";
        }
        const double now = c.employeeTax, before = c.employeeTaxBefore;
        p << "<pbegin>居间费通过工资发放后，个人现在要缴纳的个税";
        p.Plain(now);
        if (now == before) {
            p << "<p>元，与之前单独在其他单位上班缴纳的个税";
            p.Plain(before) << "<p>元，没有产生变化，相当于居间费无需缴纳任何税费，居间费最终到手";
            p.Red(g) << "<p>元。";
        } else if (now > before) {
            p << "<p>元，相比较之前单独在其他单位上班缴纳的个税";
            p.Plain(before) << "<p>元，上涨了";
            p.Plain(now - before) << "<p>元，相当于付出了";
            p.Red(now - before) << "<p>元就可以拿到居间费，居间费最终到手";
            p.Red(g - (now - before)) << "<p>元。";
        } else {
            p << "<p>元，相比较之前单独在其他单位上班缴纳的个税";
            p.Plain(before) << "<p>元，下降了";
            p.Plain(before - now) << "<p>元，相当于少交了";
            p.Red(before - now) << "<p>元的税，居间费最终到手";
            p.Red(g + (before - now)) << "<p>元。";
        }
        return;
    }
    if (c.socialMode != 1 && c.socialMode != 2)
        return;
    const bool merged = c.employeeBonusCombined && eb > 0;
    p << "<pbegin>" << "<pbegin>接下来计算，该个人在现在单位上班，一年要交的个税：";
    if (merged)
        p << "<pbegin>该个人取得的年终奖应该并入到工资" << "<p>合并计税" << "<p>。";
    p << "<pbegin>工资部分的个税计算分两步，第一步是计算出“" << "<p>应纳税所得额" << "<p>”，具体计算方式见下图："
      << "<img>:/report/rep/gzss_step1.png" << "<pbegin>应纳税所得额=";
    QString formula = N(c.employeeMonthlySalary * 12) + (merged ? S("+") + N(eb) : QString()) + S("-(5000×12");
    if (c.socialMode == 1) {
        if (c.social > 0)
            formula += EmployedTerm(c.social, "÷3.5", m);
        if (c.fund > 0)
            formula += EmployedTerm(c.fund, "÷2", m);
    }
    if (c.special > 0)
        formula += S("+") + N(c.special) + S("×12");
    formula += S(")=");
    double t = c.employeeMonthlySalary * 12 - 60000 - c.special * 12 + (merged ? eb : 0);
    if (c.socialMode == 1)
        t -= (c.social + c.fund) * (12 - m) + (c.social / 3.5 + c.fund * 0.5) * m;
    p.Plain(formula).Red(t) << "<p>元。";
    if (c.socialMode == 1 && (c.social > 0 || c.fund > 0))
        p << "<p>注意，在单位上班时，社保公积金只有个人承担的部分可以扣除；但是个人交灵活就业社保和公积金时，个人每月缴纳的社保公积金可以全额税前扣除。";
    p << "<pbegin>工资部分的个税计算的第二步，计算方法如下：" << "<img>:/report/rep/gzss_step2.png";
    const double salaryTax = SalaryTaxSteps(p, t, true);
    double bonusTax = 0;
    if (eb > 0 && !c.employeeBonusCombined) {
        int rate = 0, quick = 0;
        BonusBracket(eb, rate, quick);
        bonusTax = eb * rate / 100 - quick;
        p << "<pbegin>" << "<pbegin>年终奖的个税计算方式如下：" << "<img>:/report/rep/nzjss.png" << "<pbegin>参照上图的税率档位，年终奖个税=";
        bonusPictureShown = true;
        p.Plain(N(eb) + S("×") + Q(rate) + S("%-") + Q(quick) + S("="));
        p << S("<strong#ff0000>") + N(bonusTax) + S("元。");
    }
    p << "<pbegin>居间费通过工资发放后，个人现在要缴纳的个税为";
    if (bonusTax > 0)
        p.Plain(N(salaryTax) + S(" + ") + N(bonusTax) + S(" = "));
    p.Red(c.employeeTax);
    if (c.socialMode == 2) {
        p << "<p>元，居间费最终到手";
        p.Plain(N(g) + S(" - ") + N(c.employeeTax) + S(" = ")).Red(g - c.employeeTax) << "<p>元。";
        return;
    }
    p << "<p>元，另外取得工资的这" << S("<p>") + Q(m) << "<p>个月期间，需要支付的社保公积金费用是：";
    p.Plain(N(c.social) + (c.extraSocial ? S("÷3.5") : QString()) + S("×") + Q(m) + S(" + ") + N(c.fund)
            + (c.extraSocial ? S("÷2") : QString()) + S("×") + Q(m) + S(" = "))
        .Red(paid)
        << "<p>元，总支出是";
    if (c.employeeTax + paid == 0)
        p << "<strong#ff0000>0";
    else
        p.Plain(N(c.employeeTax) + S(" + ") + N(paid) + S(" = ")).Red(c.employeeTax + paid);
    p << "<p>元(注意，个人之前是灵活就业的话，通过不同模式拿居间费，会考虑将拿居间费期间的，个人需承担的社保公积金也扣除掉，再来计算最终的居间费到手金额，后续的5种模式也会采用同样的标准，从而方便进行横向对比)，居间费最终到手";
    p.Plain(N(g) + S(" - ") + N(c.employeeTax + paid) + S(" = ")).Red(g - c.employeeTax - paid) << "<p>元。";
}

void ExplainAssessedBusinessMode(const IntermediaryComparison &c, QStringList &list)
{
    Pieces p{list};
    const double g = c.gross, vat = c.businessVat, surcharge = c.businessSurcharge, tax = c.assessedTax;
    const int q = c.payment == 0 ? 1 : FeeQuarters(c.months);
    const double n = g / 1.01;
    p << "<pbegin>" << "<title#ff0000>注册核定个体户接收居间费的模式分析："
      << "<pbegin>这里的核定个体户是以市面上最为常见的“定期定额”户为例，核定个体户要缴纳的主要税种是：增值税、附加税、经营所得个税，见下图："
      << "<img>:/report/rep/gth3dsz.png"
      << "<pbegin>个体户的增值税不含税部分，可以享受季度销售额在30万以内，开普票增值税免征的优惠政策；当季度销售额超30万时，普票部分全额可减按1%进行征收，具体见下图："
      << "<img>:/report/rep/xgm_zzsyh.png";
    const QString netFormula = N(g) + S("÷1.01=") + N(n);
    if (c.payment == 0) {
        if (n <= 300000) {
            p << "<pbegin>由于当前居间费的不含税部分";
            p.Plain(netFormula) << "<p>元，在≤30万区间，所以此时开具普票，增值税为" << "<strong#ff0000>0" << "<p>。";
        } else {
            p << "<pbegin>当前的居间费不含税部分";
            p.Plain(netFormula) << "<p>元，已经超过了30万，所以此时开具普票，需全额按1%缴纳增值税：";
            p.Plain(N(g) + S(" ÷ (1+1%) × 1% = ")).Red(n * 0.01) << "<p>元。";
        }
    } else {
        p << "<pbegin>居间费是在" << S("<p>") + Q(q) << "<p>个季度内分批发放，";
        if (q != 1)
            p << "<p>可以控制前" << S("<p>") + Q(q - 1) << "<p>个季度发放额度在30万以内，有剩余的在最后" << "<p>1" << "<p>个季度再集中发放，";
        p << S("<p>") + Q(q) << "<p>个季度总计有" << S("<p>30万×") + Q(q) + S("=") << S("<strong#ff0000>") + Q(30 * q) + S("万")
          << "<p>的增值税免税额度，";
        if (n > 300000.0 * q) {
            p << "<p>由于发放的居间费不含税部分";
            p.Plain(netFormula) << "<p>已经超过了免税额度" << S("<p>") + Q(30 * q) + S("万");
            if (q == 1) {
                p << "<p>，所以需全额缴纳增值税：";
                p.Plain(S("(") + N(g) + S("÷1.01-") + S("30万×") + Q(0) + S(") × 1% = ")).Red(n * 0.01) << "<p>元。";
            } else {
                p << "<p>，所以最后一个季度的居间费需全额缴纳增值税：";
                p.Plain(S("(") + N(g) + S("÷1.01-") + S("30万×") + Q(q - 1) + S(") × 1% = ")).Red((n - 300000.0 * (q - 1)) * 0.01)
                    << "<p>元。";
            }
        } else {
            p << "<p>由于当前的居间费不含税部分";
            p.Plain(netFormula) << "<p>元，≤" << S("<p>") + Q(30 * q) + S("万") << "<p>的增值税免税额度，所以此时开具普票，增值税为"
                                << "<strong#ff0000>0" << "<p>。";
        }
    }
    p << "<pbegin>个体户的附加税计算方式与劳务报酬类似，";
    if (vat == 0) {
        p << "<p>由于其缴纳的增值税为" << "<p>0" << "<p>，所以对应的附加税也为" << "<strong#ff0000>0" << "<p>。";
    } else {
        int rate = 0;
        if (c.region == 0) {
            p << "<p>由于所处地区为" << "<p>市区" << "<p>，附加税税率为" << "<p>12%";
            rate = 12;
        } else if (c.region == 1) {
            p << "<pbegin>由于所处地区为" << "<p>县城、镇" << "<p>，附加税税率为" << "<p>10%";
            rate = 10;
        } else if (c.region == 2) {
            p << "<pbegin>由于所处地区为" << "<p>其他地区" << "<p>，附加税税率为" << "<p>6%";
            rate = 6;
        }
        p << "<p>，计算要缴的附加税为：";
        p.Plain(N(vat) + S(" × ") + Q(rate) + S("% ÷ 2 = ")).Red(surcharge) << "<p>元。";
    }
    const double x0 = g - vat;
    const double free = c.payment == 0 ? c.exemptAmount * 3 : c.exemptAmount * 3 * q;
    const double before = (x0 - free) * c.assessedRate / 100;
    p << "<pbegin>" << "<pbegin>定期定额核定个体户的经营所得个税，计算方式见下图：" << "<img>:/report/rep/hdgth_gs.png"
      << "<pbegin>居间费对应的不含税金额为";
    p.Plain(S("居间费") + N(g) + S(" - 增值税") + N(vat) + S(" = ")).Red(x0) << "<p>元。";
    const QString freeOnce = N(c.exemptAmount) + S(" × 3 = ");
    const QString freeQuarters = N(c.exemptAmount) + S("×3 × ") + Q(q) + S(" = ");
    if (tax == 0) {
        if (c.payment == 0) {
            p << "<pbegin>由于居间费不含税金额";
            p.Plain(x0) << "<p>元，未超过季度个税免税额度";
            p.Plain(freeOnce).Red(free) << "<p>元，所以经营所得个税为" << "<strong#ff0000>0" << "<p>。";
        } else {
            p << "<pbegin>由于居间费在" << S("<p>") + Q(q) << "<p>个季度内分批发放，" << S("<p>") + Q(q) << "<p>个季度的总免税额度为";
            p.Plain(freeQuarters).Red(free) << "<p>元，居间费不含税金额";
            p.Plain(x0) << "<p>元，未超免税额度";
            p.Plain(free) << "<p>元，所以最终的经营所得个税为" << "<strong#ff0000>0" << "<p>。";
        }
    } else {
        if (c.payment == 0) {
            p << "<pbegin>居间费不含税金额";
            p.Plain(x0) << "<p>元是一次性发放的，超过了季度个税免税额度";
            p.Plain(freeOnce).Red(free) << "<p>元，所以经营所得个税为：";
        } else {
            p << "<pbegin>居间费是在" << S("<p>") + Q(q) << "<p>个季度分批发放的，" << S("<p>") + Q(q) << "<p>个季度的总免税额度为";
            p.Plain(freeQuarters).Red(free) << "<p>元，居间费不含税金额";
            p.Plain(x0) << "<p>元超过了总免税额度";
            p.Plain(free) << "<p>元，所以经营所得个税为：";
        }
        p.Plain(S("(") + N(x0) + S(" - ") + N(free) + S(") × ") + N(c.assessedRate) + S("% = ")).Red(before) << "<p>元，";
        if (x0 - free <= 2000000) {
            p << "<p>减半之后是";
            p.Plain(N(before) + S(" ÷ 2 = ")).Red(before * 0.5) << "<p>元。";
        } else {
            p << (c.payment == 0 ? "<p>由于居间费不含税金额-免税额度为：" : "<p>由于居间费不含税金额-总免税额度为：");
            p.Plain(N(x0) + S(" - ") + N(free) + S(" = ")).Red(x0 - free)
                << "<p>元，该值已经超了200万，只有200万以内的部分可以减半征收，所以减半之后是";
            p.Plain(N(before) + S(" - (2000000×") + N(c.assessedRate) + S("%÷2) = "))
                .Red(before - 2000000 * c.assessedRate / 100 * 0.5)
                << "<p>元。";
        }
    }
    const double total = vat + surcharge + tax;
    p << "<pbegin>最后该核定个体户整体缴税为：";
    p.Plain(S("增值税") + N(vat) + S(" + 附加税") + N(surcharge) + S(" + 经营所得个税") + N(tax) + S(" = ")).Red(total) << "<p>元。";
    const bool contributing = c.socialMode == 1 && (c.social > 0 || c.fund > 0);
    const double contributions = (c.social + c.fund) * c.months;
    if (contributing) {
        p << "<p>发放居间费期间，个人缴纳的灵活就业社保和公积金为";
        p.Plain(contributions) << "<p>元。";
    }
    p << "<p>所以最终居间费到手：";
    p.Plain(N(g) + S(" - ") + N(total) + (contributing ? S(" - ") + N(contributions) : QString()) + S(" = "))
        .Red(g - total - (contributing ? contributions : 0))
        << "<p>元。";
}

} // namespace smarttax
