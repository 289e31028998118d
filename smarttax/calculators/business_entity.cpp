/*
 * Works out which kinds of business one set of yearly estimates allows, why the other kinds do not
 * fit, and what tax each suitable kind would pay. CalculateBusinessEntity checks the input, walks
 * through the kinds in a fixed order and gathers names, reasons and explanations in one EntityRun,
 * then writes them to the caller's list. The result is a flat sequence of tagged text runs, so the
 * order of appending is the order of reading. Some sections reuse the VAT that an earlier one left
 * in the EntityRun, so they cannot be reordered freely.
 */
#include "smarttax/calculators/calculators.h"

#include "common/number_format.h"
#include "smarttax/calculators/calculator_catalogue.h"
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

QString Plain(const QString &text)
{
    return QStringLiteral("<p>") + text;
}

QString Emph(const QString &text)
{
    return QStringLiteral("<strong#121a87>") + text;
}

QString IndustryName(const CalculatorValues &values)
{
    // The value is a zero-based position in IndustryListText, so 3 gives 动物医学. A position outside
    // the list gives an empty string, which CalculateBusinessEntity reports as no industry chosen.
    const int index = static_cast<int>(values.value(QStringLiteral("industry")));
    return IndustryListText().value(index);
}

// The reasons a kind does not fit, numbered from 1.
struct Reasons {
    // Refers to the EntityRun's own list, so Add writes straight into it. Each new Reasons counts
    // from 1 again.
    QStringList &runs;
    int count = 0;
    void Add(const char *text)
    {
        ++count;
        // Later reasons open with a separator, giving "1）…；2）…", and the caller adds the closing
        // full stop. The text is joined on after arg has run, so a percent sign in it cannot be
        // taken for a placeholder.
        runs << (count == 1 ? S("<p>%1）") : S("<p>；%1）")).arg(count) + S(text);
    }
};

// Working state of one calculation. Names, reasons and explanations grow side by side and are only
// put in their final order at the end of CalculateBusinessEntity.
struct EntityRun {
    double gross = 0;
    double cost = 0;
    QStringList names;
    QStringList reasons;
    QStringList explanations;
    // The kind whose small-scale VAT was explained last. The sole proprietorship section tests it
    // to decide whether it may refer back to that text instead of repeating it.
    QString vatSource;
    // Holds the small-scale VAT only. General-taxpayer VAT stays in a local variable and is passed
    // to CompanyBlock directly.
    double vat = 0;
};

void ProfitRuns(EntityRun &run, double vat, QStringList &out, double &profit)
{
    // Handed back as a number, so the tax steps that follow do not depend on how N formats it for
    // display.
    profit = run.gross - vat - run.cost;
    out << Plain(S("销售额") + N(run.gross) + S(" - 增值税") + N(vat) + S(" - 成本费用") + N(run.cost) + S(" = ")) << Emph(N(profit))
        << S("<p>元，");
}

// Kinds 2 to 4: the business income tax, before any halving.
double BusinessIncomeBlock(EntityRun &run, const char *kind, double vat, bool closeWithComma)
{
    QStringList &out = run.explanations;
    out << S("<pbegin>接下来计算") + S(kind) + S("的经营所得个税，第一步计算利润 = ");
    double profit = 0;
    ProfitRuns(run, vat, out, profit);
    // Zero profit and losses end here, before the bracket lookup, and the sentence closes itself
    // with a full stop.
    if (profit <= 0) {
        out << S("<p>由于利润") << S("<p>≤0") << S("<p>，所以此时的经营所得个税为") << S("<strong#121a87>0") << S("<p>元。");
        return 0;
    }
    int rate = 0, quick = 0;
    BusinessIncomeBracket(profit, rate, quick);
    // One multiplication covers all brackets, because the quick deduction makes up for the lower
    // rates on the lower slices. At 35% with a deduction of 65500, a profit of 2,400,000 gives
    // 840,000 - 65,500 = 774,500.
    const double tax = profit * rate / 100 - quick;
    // closeWithComma is for a caller that carries the sentence on, as the 查账个体户 section does with
    // its halving; the others end it here.
    out << S("<p>结合上面") + S(kind) + S("的5级差额累进税率表，利润") << Plain(N(profit)) << S("<p>元所处的税率挡位为")
        << Plain(QString::number(rate) + QLatin1Char('%')) << S("<p>，扣除数为") << Plain(QString::number(quick))
        << S("<p>，所以其经营所得个税 = ")
        << Plain(N(profit) + QString::asprintf(" × %d%% - %d = ", rate, quick)) << Emph(N(tax))
        << S(closeWithComma ? "<p>元，" : "<p>元。");
    return tax;
}

// Adds the corporate income tax, the dividend tax on what is left and the total for one kind of
// company. The VAT comes from the caller, since it may be small-scale or general. With no profit
// it stops before the totalRun paragraph.
void CompanyBlock(EntityRun &run, const char *opening, const char *totalRun, bool splitGeneral, double vat)
{
    QStringList &out = run.explanations;
    out << S(opening);
    double profit = 0;
    ProfitRuns(run, vat, out, profit);
    if (profit <= 0) {
        out << S("<p>由于利润") << S("<p>≤0") << S("<p>，所以此时的企业所得税为") << S("<strong#121a87>0")
            << S("<p>元，相应的分红个税也为") << S("<strong#121a87>0") << S("<p>元。");
        return;
    }
    double income = 0;
    // The rate applies to the whole profit, not just the part above the limit: 3,000,000 pays
    // 150,000 at 5%, while 4,000,000 pays 1,000,000 at 25%.
    if (profit <= 3000000) {
        income = profit * 0.05;
        out << S("<p>由于利润") << Plain(N(profit)) << S("<p>未超300万，属于") << S("<p>小微企业") << S("<p>，所得税税率为")
            << S("<p>5%") << S("<p>，计算企业所得税 = ") << Plain(N(profit) + S(" × 5% = ")) << Emph(N(income)) << S("<p>元。");
    } else {
        income = profit * 0.25;
        out << S("<p>由于利润") << Plain(N(profit));
        // Both branches read the same; splitGeneral only decides whether 一般企业 is a run of its own.
        if (splitGeneral)
            out << S("<p>已超300万，所以要按") << S("<p>一般企业");
        else
            out << S("<p>已超300万，所以要按一般企业");
        out << S("<p>25%") << S("<p>的税率来计算所得税，计算企业所得税 = ") << Plain(N(profit) + S(" × 25% = ")) << Emph(N(income))
            << S("<p>元。");
    }
    const double net = profit - income;
    // Assumes the owners take out all of the net profit. A profit of 300,000 pays 15,000, leaves
    // 285,000 and gives a dividend tax of 57,000.
    const double dividend = net * 0.2;
    out << S("<pbegin>缴完企业所得税之后的净利润为：") << Plain(N(profit) + S(" - ") + N(income) + S(" = ")) << Emph(N(net))
        << S("<p>元，计算老板提取利润的分红个税为：") << Plain(N(net) + S(" × 20% = ")) << Emph(N(dividend)) << S("<p>元。");
    out << S(totalRun)
        << Plain(S("增值税") + N(vat) + S(" + 企业所得税") + N(income) + S(" + 分红个税") + N(dividend) + S(" = "))
        << Emph(N(vat + income + dividend)) << S("<p>元。");
}

// The tax passed in is the amount finally due: after halving for 查账个体户, in full for the other
// kinds.
void TotalRuns(QStringList &out, const char *kind, double vat, double tax)
{
    out << S("<pbegin>所以") + S(kind) + S("最终整体缴税：")
        << Plain(S("增值税") + N(vat) + S(" + 经营所得个税") + N(tax) + S(" = ")) << Emph(N(vat + tax)) << S("<p>元。");
}

} // namespace

// Appends the explanation to runs and returns the yearly VAT, so the wording and the figure come
// from the same branch. leadIn names the kind of business that opens the paragraph.
double ExplainSmallScaleVatExemption(const CalculatorValues &values, const QString &leadIn, QStringList &runs)
{
    const double g = values.value(QStringLiteral("gross"));
    runs << QStringLiteral("<pbegin>") + leadIn << S("<p>可享受季度销售额") << S("<p>30万")
         << S("<p>以内，开具普票增值税免征的优惠，所以一年相当于有") << S("<p>120万") << S("<p>的增值税免税额度，");
    // Four quarters of 300,000 make the yearly allowance; sales of exactly 1,200,000 still pay
    // nothing.
    if (g <= 1200000) {
        runs << S("<p>当前的销售额") << Plain(N(g)) << S("<p>未超") << S("<p>120万") << S("<p>，所以其需要缴纳的增值税为")
             << S("<strong#121a87>0") << S("<p>元。");
        return 0;
    }
    // Above the allowance only three quarters stay exempt, hence 900,000. The rest includes the 1%
    // tax, so it is divided by 1.01 first: sales of 1,300,000 give 400,000 / 1.01 × 1%, about
    // 3,960.40.
    const double vat = (g - 900000) / 1.01 * 0.01;
    runs << S("<p>当前的销售额已经超了") << S("<p>120万") << S("<p>。前") << S("<p>3")
         << S("<p>个季度仍然可以控制每个季度销售额在30万以内，所以全年有") << S("<p>90万")
         << S("<p>的增值税免税额度，剩下的减按1%全额缴纳增值税为：") << Plain(S("(") + N(g) + S(" - 90万) ÷ (1+1%) × 1% = "))
         << Emph(N(vat)) << S("<p>元。");
    return vat;
}

double ExplainGeneralTaxpayerVat(const CalculatorValues &values, QStringList &runs)
{
    const double g = values.value(QStringLiteral("gross"));
    QString sentence;
    const int rate = GeneralTaxpayerVatRate(IndustryName(values), sentence);
    // Sales include the tax, so it is taken out before the rate is applied: at 6%, 1,060,000 gives
    // 60,000. Dividing by 100.0 keeps the integer rate from being cut to zero.
    const double vat = rate * (g / (1 + rate / 100.0)) / 100;
    runs << QStringLiteral("<pbegin>") + sentence << S("<p>，") << S("<p>不考虑") << S("<p>增值税进项抵扣，计算需要缴纳的增值税为：")
         << Plain(S("销售额") + N(g) + S(" ÷ ") + QString::asprintf("(1+%d%%) × %d%% = ", rate, rate)) << Emph(N(vat))
         << S("<p>元。");
    return vat;
}

void CalculateBusinessEntity(const CalculatorValues &values, QStringList &lines, QString &error)
{
    EntityRun run;
    run.gross = values.value(QStringLiteral("gross"));
    run.cost = values.value(QStringLiteral("cost"));
    // Zero counts as not filled in. Each failed check sets error and returns before anything is
    // added to lines.
    if (run.gross == 0) {
        error = S("请填写一年预估的销售额");
        return;
    }
    if (run.cost == 0) {
        error = S("请填写一年预估的成本费用");
        return;
    }
    const QString industry = IndustryName(values);
    if (industry.isEmpty()) {
        error = S("请选择所处的行业");
        return;
    }
    const bool single = static_cast<int>(values.value(QStringLiteral("founders"))) == 1;
    const bool change = values.value(QStringLiteral("futureChange")) == 1;
    // Matched by exact text against the entries of kIndustries, so renaming an industry there
    // without changing it here would silently lift the restriction.
    static const QStringList noBooks{S("动物医学"), S("农产品质量检测"), S("物业服务"), S("房屋建筑"),
                                     S("房地产业"), S("金融业"), S("医疗及医疗器械制造")};
    // 咨询服务 is barred from the assessed form only; it can still qualify as 查账个体户.
    const bool noAssessed = noBooks.contains(industry) || industry == S("咨询服务");
    const double g = run.gross;
    QStringList &out = run.explanations;

    // 1. Assessed individual business.
    if (g <= 500000 && single && !noAssessed && !change) {
        run.names << S("核定个体户");
        // Worst case with no exemption: sales of 500,000 give 17,500, or 8,750 after halving.
        const double tax = g * 0.035;
        out << S("<img>hdgth") << S("<pbegin>核定个体户一年销售额") << Plain(N(g))
            << S("<p>元，分布在每个季度，且都开具普票的话，增值税可以全部享受") << S("<p>免征")
            << S("<p>的优惠；经营所得个税在很多地区也有") << S("<p>免税额度") << S("<p>的优惠。所以年销售额") << Plain(N(g))
            << S("<p>元，很多地区的核定个体户最终整体缴税为：") << S("<strong#121a87>0") << S("<p>元。")
            << S("<pbegin>即使按最差的情况，核定个体户完全没有个税免税额度，按最高的个税税率") << S("<p>3.5%") << S("<p>来计算个税为：")
            << Plain(N(g) + S(" × 3.5% = ")) << Emph(N(tax)) << S("<p>元，减半征收之后是：") << Plain(N(tax) + S(" ÷ 2 = "))
            << Emph(N(tax * 0.5)) << S("<p>元。");
    } else {
        run.reasons << S("<pbegin>不适合注册核定个体户，是因为：");
        // The tests below mirror the condition above one by one. A new condition needs its own
        // reason, or the heading could stand with nothing after it.
        Reasons reasons{run.reasons};
        if (noAssessed)
            reasons.Add("所选择的行业，不允许注册核定个体户");
        if (!single)
            reasons.Add("合伙人/股东人数超过了1个人");
        if (g > 500000)
            reasons.Add("年销售额超50万，大部分地区会要求取消核定，转查账个体户");
        if (change)
            reasons.Add("未来有可能会发生股权上的变化，不适合用核定个体户");
        run.reasons << S("<p>。");
    }

    // 2. Individual business keeping books.
    bool booksFit = false;
    // Tax before halving. It is kept outside the block because the sole proprietorship section
    // reuses it.
    double booksTax = 0;
    if (single && g <= 5000000 && !noBooks.contains(industry) && !change) {
        booksFit = true;
        run.names << S("查账个体户");
        out << S("<img>czgth");
        run.vat = ExplainSmallScaleVatExemption(values, S("查账个体户"), out);
        booksTax = BusinessIncomeBlock(run, "查账个体户", run.vat, true);
        // Repeats the subtraction made in ProfitRuns, so the halving choice rests on the same
        // profit as the tax.
        const double profit = g - run.vat - run.cost;
        double halved = booksTax;
        if (profit > 0 && profit <= 2000000) {
            halved = booksTax * 0.5;
            out << S("<p>减半征收之后是：") << Plain(N(booksTax) + S(" ÷ 2 = ")) << Emph(N(halved)) << S("<p>元。");
        } else if (profit > 2000000) {
            // 317250 is half the tax on the first 2,000,000: (700,000 - 65,500) ÷ 2. A tax of
            // 774,500 on a profit of 2,400,000 becomes 457,250.
            halved = booksTax - 317250;
            out << S("<p>由于利润") << Plain(N(profit)) << S("<p>已超200万，只有200万以内的部分可以减半征收，所以减半之后是：")
                << Plain(N(booksTax) + S(" - (2000000×35%-65500)÷2 = ")) << Emph(N(halved)) << S("<p>元。");
        }
        TotalRuns(out, "查账个体户", run.vat, halved);
        run.vatSource = S("查账个体户");
    } else {
        run.reasons << S("<pbegin>不适合注册查账个体户，是因为：");
        Reasons reasons{run.reasons};
        if (noBooks.contains(industry))
            reasons.Add("所选择的行业，不允许注册个体户");
        if (!single)
            reasons.Add("合伙人/股东人数超过了1个人");
        if (g > 5000000)
            reasons.Add("年销售额超500万，建议注册一般纳税人有限公司");
        if (change)
            reasons.Add("未来有可能会发生股权上的变化，不适合用个体户");
        run.reasons << S("<p>。");
    }

    // 3. Sole proprietorship enterprise.
    if (single && g <= 5000000) {
        run.names << S("个人独资企业");
        out << S("<img>grdzqy");
        double tax = 0;
        // Holds only if the section before it ran for this input. Otherwise, for example when
        // futureChange is 1, the VAT and the tax are worked out and explained here.
        if (run.vatSource == S("查账个体户")) {
            tax = booksTax;
            out << S("<pbegin>个人独资企业的增值税计算方法与查账个体户相同，所以其需要缴纳的增值税也为") << Plain(N(run.vat))
                << S("<p>元。") << S("<pbegin>个人独资企业的经营所得个税方法与查账个体户类似，区别在于") << S("<strong#121a87>不能")
                << S("<p>享受减半征收的优惠，所以其个税为查账个体户减半之前的个税：") << Plain(N(tax)) << S("<p>元。");
        } else {
            run.vat = ExplainSmallScaleVatExemption(values, S("个人独资企业"), out);
            tax = BusinessIncomeBlock(run, "个人独资企业", run.vat, false);
            run.vatSource = S("个人独资企业");
        }
        TotalRuns(out, "个人独资企业", run.vat, tax);
    } else {
        run.reasons << S("<pbegin>不适合注册个人独资企业，是因为：");
        Reasons reasons{run.reasons};
        if (!single)
            reasons.Add("合伙人/股东人数超过了1个人");
        if (g > 5000000)
            reasons.Add("年销售额超500万，建议注册一般纳税人有限公司");
        run.reasons << S("<p>。");
    }

    // 4. Partnership and 5. small-scale limited company.
    if (!single && g <= 5000000) {
        run.names << S("合伙企业");
        out << S("<img>hhqy");
        run.vat = ExplainSmallScaleVatExemption(values, S("合伙企业"), out);
        const double tax = BusinessIncomeBlock(run, "合伙企业", run.vat, false);
        TotalRuns(out, "合伙企业", run.vat, tax);
        run.vatSource = S("合伙企业");

        // Relies on the partnership section just above having set run.vat, and its text refers
        // back to that kind.
        run.names << S("小规模有限公司");
        out << S("<img>xgmyxgs") << S("<pbegin>小规模有限公司的增值税计算方法与") << S("<p>合伙企业")
            << S("<p>相同，所以其需要缴纳的增值税也为") << Plain(N(run.vat)) << S("<p>元。");
        CompanyBlock(run, "<pbegin>接下来计算小规模有限公司的企业所得税和分红个税，第一步计算利润 = ",
                     "<pbegin>所以小规模有限公司最终整体缴税：", false, run.vat);
    } else {
        for (const char *kind : {"合伙企业", "小规模有限公司"}) {
            run.reasons << S("<pbegin>不适合注册") + S(kind) + S("，是因为：");
            // Created inside the loop so that the numbering starts again for each kind.
            Reasons reasons{run.reasons};
            if (single)
                reasons.Add("合伙人/股东人数应该有多个人");
            if (g > 5000000)
                reasons.Add(S(kind) == S("合伙企业") ? "年销售额超500万，建议注册一般纳税人有限公司"
                                                     : "年销售额超500万，需注册一般纳税人有限公司");
            run.reasons << S("<p>。");
        }
    }

    // 6. General-taxpayer limited company, or 7. one-person limited company.
    if (!single) {
        run.names << S("一般纳税人有限公司");
        out << S("<img>ybryxgs");
        const double vat = ExplainGeneralTaxpayerVat(values, out);
        CompanyBlock(run, "<pbegin>接下来计算一般纳税人有限公司的企业所得税和分红个税，第一步计算利润 = ",
                     "<pbegin>所以一般纳税人有限公司最终整体缴税：", true, vat);
        // Has a single possible reason, so the number is written out rather than produced by
        // Reasons.
        run.reasons << S("<pbegin>不适合注册1人有限公司，是因为：1）合伙人/股东人数超过了1个人。");
    } else {
        run.reasons << S("<pbegin>不适合注册一般纳税人有限公司，是因为：1）合伙人/股东人数应该有多个人。");
        run.names << S("1人有限公司");
        out << S("<img>1ryxgs");
        if (g > 5000000) {
            out << S("<pbegin>由于销售额已超") << S("<p>500万") << S("<p>，所以要注册一般纳税人的1人有限公司，");
            const double vat = ExplainGeneralTaxpayerVat(values, out);
            CompanyBlock(run, "<pbegin>接下来计算1人有限公司的企业所得税和分红个税，第一步计算利润 = ",
                         "<pbegin>所以1人有限公司最终整体缴税：", true, vat);
        } else {
            // With one founder and sales up to 5,000,000, section 3 has always run, so run.vat is
            // set. booksFit picks the kind whose VAT text the reader has already seen.
            out << S("<pbegin>由于销售额未超") << S("<p>500万") << S("<p>，所以可以注册小规模的1人有限公司，")
                << S("<p>1人有限公司的增值税计算方法与") << (booksFit ? S("<p>查账个体户") : S("<p>个人独资企业"))
                << S("<p>相同，所以其需要缴纳的增值税也为") << Plain(N(run.vat)) << S("<p>元。");
            CompanyBlock(run, "<pbegin>接下来计算小规模1人有限公司的企业所得税和分红个税，第一步计算利润 = ",
                         "<pbegin>所以1人有限公司最终整体缴税：", false, run.vat);
        }
    }

    lines << S("<pbegin>根据输入的条件，可注册的经营主体类型有：");
    // The list is never empty, because section 6 or 7 always adds a name.
    for (int i = 0; i < run.names.size(); ++i)
        lines << Emph(run.names.at(i)) << (i + 1 < run.names.size() ? S("<p>、") : S("<p>。"));
    lines << run.reasons << QStringLiteral("<pbegin>") << S("<pbegin>不同经营主体各自需要缴纳的税种、一年的税负水平，以及相应的优劣势如下：")
          << run.explanations;
}

} // namespace smarttax
