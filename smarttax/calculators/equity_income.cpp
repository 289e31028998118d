/*
 * Explains in Chinese HTML paragraphs how a gain on selling a stake, or a dividend from it, is
 * taxed. CalculateEquityIncome reads the amount, the mode (1 for a transfer, otherwise a
 * dividend), the investor and the target, and passes them to one function per kind of investor,
 * which appends its paragraphs to the shared list. Target 0 is a limited company; other values
 * mean a partnership or a sole proprietorship. Depending on the case the tax is a flat 20%, a
 * progressive bracket or a company rate, and stamp duty applies to some transfers only.
 */
#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/explanation_style.h"

#include "common/number_format.h"
#include "smarttax/engine/tax_tables.h"

namespace smarttax {

namespace {

QString N(double value)
{
    return FormatNumberTrimmed(value);
}

QString P(const char *text)
{
    return Paragraph(Utf8(text));
}

struct BusinessTax {
    int rate = 0;
    int quick = 0;
    double tax = 0;
};

// BusinessIncomeBracket sets the rate and quick deduction for the amount. At 20% with a deduction
// of 10500, a gross of 200000 gives 40000 - 10500 = 29500.
BusinessTax BracketTax(double gross)
{
    BusinessTax figures;
    BusinessIncomeBracket(gross, figures.rate, figures.quick);
    figures.tax = figures.rate * gross / 100 - figures.quick;
    return figures;
}

// "lead-in g × rate% - quick = tax 元"
QString BracketLine(const char *leadIn, double gross, const BusinessTax &figures)
{
    QString formula = TrimmedNumber(gross) + Utf8(" × ") + QString::number(figures.rate) + QStringLiteral("%");
    // A zero deduction is left out of the formula instead of showing as "- 0".
    if (figures.quick > 0)
        formula += QStringLiteral(" - ") + QString::number(figures.quick);
    formula += QStringLiteral(" = ") + TrimmedNumber(figures.tax) + Utf8(" 元");
    return Paragraph(Utf8(leadIn) + Figure(formula));
}

QString Amount(const char *label, double amount, const char *tail = "")
{
    return Paragraph(Utf8(label) + Figure(N(amount) + Utf8(" 元")) + Utf8(tail));
}

QString StampRemark()
{
    return Note(Utf8("（此处按转让溢价所得计算，实际应以股权转让合同所载全部金额为计税依据）"));
}

// Any rate other than 25 or 15, a missing one included, is treated as the small-company 5%.
void CompanyRate(double incomeRate, int &rate, QString &kind)
{
    rate = incomeRate == 25 ? 25 : incomeRate == 15 ? 15 : 5;
    kind = Utf8(rate == 25 ? "一般企业" : rate == 15 ? "高新技术企业" : "小微企业");
}

// lead must end with the opening quotation mark, because the closing one is added after kind.
QString CompanySentence(const char *lead, const QString &kind, int rate)
{
    return Paragraph(Utf8(lead) + KeyWord(kind) + Utf8("”，企业所得税按照") + Figure(QString::number(rate) + "%")
                     + Utf8("进行缴纳。"));
}

// A partnership share is taxed by bracket and carries no stamp duty, a sole proprietorship has no
// equity to transfer and so gets text without figures, and company equity is taxed at 20% plus
// stamp duty.
void PersonTransfer(int target, double g, QStringList &lines)
{
    if (target == 1) {
        const BusinessTax figures = BracketTax(g);
        lines << Paragraph(Utf8("自然人是合伙企业的") + TakeHome(Utf8("合伙人")) + Utf8("，而不是") + TakeHome(Utf8("股东"))
                           + Utf8("。"))
              << P("合伙人转让合伙企业份额取得的所得，按“经营所得”适用 5%~35% 的超额累进税率缴纳个税。")
              << BracketLine("需缴经营所得个税：", g, figures) << Amount("税后到手：", g - figures.tax) << QString()
              << P("合伙企业财产份额不属于股权，转让合伙份额不需要缴纳印花税。")
              << Paragraph(Note(Utf8("依据：《国家税务总局关于印发〈印花税法实施细则〉若干具体问题的解释和规定的通知》"
                                     "（国税发〔1991〕155 号），合伙企业份额不属于股权。")));
    } else if (target == 2) {
        lines << Paragraph(Utf8("自然人是个人独资企业的") + TakeHome(Utf8("投资人")) + Utf8("。")) << QString()
              << P("个人独资企业没有股权，投资人无法进行股权转让。") << QString()
              << Paragraph(Note(Utf8("《个人独资企业法》规定个人独资企业由一个自然人投资，财产为投资人个人所有，不存在独立的股权结构。")))
              << QString() << P("所谓“转让”，实际上是将整个个人独资企业（包括其资产和经营）整体转让。");
    } else {
        const double tax = g * 0.2;
        // 0.05% halved for an individual: on 1000000 the duty is 250, the tax 200000 and the
        // take-home 799750.
        const double stamp = g * 0.0005 * 0.5;
        lines << P("自然人转让有限公司股权的溢价所得，属于“利息、股息、红利所得”，适用 20% 税率。")
              << Amount("需缴个税：", tax) << P("股权转让合同按 0.5‰ 缴纳印花税，个人可减半征收。")
              << Paragraph(Utf8("需缴印花税：") + Figure(N(stamp) + Utf8(" 元")) + StampRemark())
              << Amount("税后到手：", g * 0.8 - stamp);
    }
}

// For a partnership or sole proprietorship this shows two alternative results for the same amount,
// not to be added up: business profit taxed by bracket, and passed-on investment dividends at 20%.
// With a bracket of 20% and a deduction of 10500, 100000 costs 9500 the first way and 20000 the
// second.
void PersonDividend(int target, double g, QStringList &lines)
{
    if (target == 0) {
        lines << P("自然人从有限公司取得分红，按“利息、股息、红利所得”适用 20% 税率。") << Amount("需缴个税：", g * 0.2)
              << P("分红不需要缴纳印花税。") << Amount("税后到手：", g * 0.8);
        return;
    }
    const bool partnership = target == 1;
    const BusinessTax figures = BracketTax(g);
    const char *entity = partnership ? "合伙企业" : "个人独资企业";
    lines << Paragraph(Utf8("自然人是") + Utf8(entity) + Utf8("的") + TakeHome(Utf8(partnership ? "合伙人" : "投资人"))
                       + Utf8("。"))
          << QString() << Paragraph(Utf8(entity) + Utf8("分给个人的“分红”有两种可能的来源："))
          << Paragraph(Utf8("1）") + Utf8(entity) + Utf8("自身经营产生的利润：按“经营所得”适用 5%~35% 的超额累进税率，"
                                                       "此处假设没有其他经营所得。"))
          << BracketLine(partnership ? "假设该合伙企业没有其他经营所得，那么此次需缴税："
                                     : "假设该个人独资企业没有其他经营所得，那么此次需缴税：",
                         g, figures)
          << Amount("税后到手：", g - figures.tax, "(无需缴纳印花税)") << QString()
          << Paragraph(Utf8("2）") + Utf8(entity) + Utf8("对外投资取得的分红再分给个人：按“利息、股息、红利所得”适用 20% 税率，需缴个税：")
                       + Figure(N(g * 0.2) + Utf8(" 元")))
          << Amount("税后到手：", g * 0.8, "(无需缴纳印花税)");
}

// A transfer of company equity is the one case here with stamp duty, and a dividend from a limited
// company the one without figures, since it is exempt.
void CompanyIncome(int mode, int target, double g, double incomeRate, QStringList &lines)
{
    int rate = 0;
    QString kind;
    CompanyRate(incomeRate, rate, kind);
    const double cit = rate * g / 100;
    if (mode == 1 && target != 0) {
        lines << P("有限公司转让合伙企业份额取得的所得，并入公司应纳税所得额缴纳企业所得税。")
              << CompanySentence("当前该有限公司为“", kind, rate) << Amount("需缴企业所得税：", cit)
              << P("合伙企业份额不属于股权，不需要缴纳印花税。") << Amount("税后到手：", g - cit);
    } else if (mode == 1) {
        // A company gets no halving, unlike an individual: 1000000 at 25% leaves 1000000 - 250000
        // - 500 = 749500.
        const double stamp = g * 0.0005;
        lines << P("有限公司转让其子公司股权取得的所得，并入公司应纳税所得额缴纳企业所得税。")
              << CompanySentence("当前该有限公司股东为“", kind, rate) << Amount("需缴企业所得税：", cit)
              << Paragraph(Utf8("需缴印花税：") + Figure(N(stamp) + Utf8(" 元")) + StampRemark())
              << Amount("税后到手：", g - cit - stamp);
    } else if (target != 0) {
        lines << P("有限公司从合伙企业取得的分红，并入公司应纳税所得额缴纳企业所得税。")
              << CompanySentence("当前该有限公司为“", kind, rate) << Amount("需缴企业所得税：", cit)
              << P("分红不需要缴纳印花税。") << Amount("税后到手：", g - cit) << QString()
              << Paragraph(Note(Utf8("依据：《财政部 国家税务总局关于合伙企业合伙人所得税问题的通知》（财税〔2008〕159 号），"
                                     "合伙企业以每一个合伙人为纳税义务人，先分后税。")));
    } else {
        lines << Paragraph(Utf8("居民企业之间的股息、红利等权益性投资收益为") + KeyWord(Utf8("免税收入")) + Utf8("，不需要缴纳企业所得税。"))
              << Paragraph(Note(Utf8("依据：《企业所得税法》第二十六条。")));
    }
}

// A transfer is the investor's business income and also bears halved stamp duty; a dividend is
// taxed at 20% with none. target changes only the wording.
void SoleProprietorshipIncome(int mode, int target, double g, QStringList &lines)
{
    const char *holding = target == 0 ? "有限公司股权" : "合伙企业份额";
    if (mode == 1) {
        const BusinessTax figures = BracketTax(g);
        const double stamp = g * 0.0005 * 0.5;
        lines << Paragraph(Utf8("个人独资企业转让其持有的") + Utf8(holding)
                           + Utf8("取得的所得，属于投资人的“经营所得”，适用 5%-35% 的超额累进税率。"))
              << BracketLine("假设该个人独资企业没有其他经营所得，那么此次需缴个税：", g, figures)
              << P("转让合同按 0.5‰ 缴纳印花税，此处按小型企业减半征收。") << Amount("缴印花税：", stamp)
              << Amount("税后到手：", g - figures.tax - stamp);
    } else {
        lines << Paragraph(Utf8("个人独资企业从") + Utf8(target == 0 ? "有限公司" : "合伙企业")
                           + Utf8("取得的分红，属于投资人的“利息、股息、红利所得”，适用 20% 税率。"))
              << Amount("缴个税：", g * 0.2) << P("分红不需要缴纳印花税。") << Amount("税后到手：", g * 0.8);
    }
}

// Takes no amount: the partnership itself pays no income tax, and the result depends on each
// partner being a person or a company, so only the rules are listed.
void PartnershipIncome(int mode, int target, QStringList &lines)
{
    const char *holding = target == 0 ? "有限公司股权" : "其他合伙企业份额";
    if (mode == 1) {
        lines << Paragraph(Utf8("合伙企业转让其持有的") + Utf8(holding) + Utf8("，按合伙人的身份分别纳税："))
              << P("1）合伙人是个人的情况：按“经营所得”适用 5%~35% 的超额累进税率，印花税按 0.5‰ 缴纳，个人可减半征收。")
              << QString() << P("2）合伙人是有限公司的情况：所得并入公司应纳税所得额缴纳企业所得税，印花税按 0.5‰ 缴纳。");
    } else {
        lines << Paragraph(Utf8("合伙企业取得的分红，合伙企业本身不缴纳所得税，而是“") + KeyWord(Utf8("先分后税"))
                           + Utf8("”，由合伙人分别纳税："))
              << QString() << P("1）合伙人是个人的情况：不并入合伙企业的经营所得，单独按“利息、股息、红利所得”适用 20% 税率。")
              << QString()
              << P("2）合伙人是有限公司的情况：不属于居民企业之间的免税股息，需并入公司应纳税所得额缴纳企业所得税。")
              << QString() << P("以上两种情况取得分红均不需要缴纳印花税。");
    }
}

} // namespace

void CalculateEquityIncome(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double g = values.value(QStringLiteral("gross"));
    const int mode = static_cast<int>(values.value(QStringLiteral("mode")));
    // Returns before lines is cleared, so on a zero amount the caller's list keeps what it held.
    if (g == 0) {
        error = Utf8(mode == 1 ? "请输入股权转让溢价所得" : "请输入股份分红收入");
        return;
    }
    lines.clear();
    const int investor = static_cast<int>(values.value(QStringLiteral("investor")));
    const int target = static_cast<int>(values.value(QStringLiteral("target")));
    switch (investor) {
    case 0:
        mode == 1 ? PersonTransfer(target, g, lines) : PersonDividend(target, g, lines);
        break;
    case 1:
        // incomeRate matters only for a company investor.
        CompanyIncome(mode, target, g, values.value(QStringLiteral("incomeRate")), lines);
        break;
    case 2:
        SoleProprietorshipIncome(mode, target, g, lines);
        break;
    // Any investor value other than 0, 1 and 2 is taken as a partnership.
    default:
        PartnershipIncome(mode, target, lines);
        break;
    }
}

} // namespace smarttax
