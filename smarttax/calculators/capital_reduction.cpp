/*
 * Works out what each shareholder owes in tax after a company reduces its capital, and words the
 * answer in Chinese. CalculateCapitalReduction turns the input records into a table of text cells
 * with a totals row at the end, then hands it to AssessCapitalReduction. That function reads the
 * figures back from the cells, so the tax follows the rounded numbers on display, rejects input it
 * cannot assess, and writes verdicts into the last column. EqualVerdict serves the equal mode and
 * UnequalVerdict the other; both are chains of early returns, so a test relies on those above it
 * having failed.
 */
#include "smarttax/calculators/calculators.h"

#include "common/number_format.h"

#include <QSet>

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString Fixed(double value)
{
    return QString::number(value, 'f', 2);
}

QString Trim(double value)
{
    QString text = Fixed(value);
    StripTrailingZeros(text);
    return text;
}

QString Lines(std::initializer_list<const char *> lines)
{
    QStringList texts;
    for (const char *line : lines)
        texts << S(line);
    return texts.join(QLatin1Char('\n'));
}

const char kCompanyTax[] = "该股东公司盈利情况下，如果是一般企业，缴企业所得税%s元；如果是小微企业，缴所得税%s元。";
const char kTransferTail[] = "，需按资产转让所得缴纳企业所得税(一般企业税率25%，小微企业5%)";

// One shareholder's figures, read back from the table cells.
struct Holder {
    bool person = false;
    double investment = 0, paid = 0, reduction = 0, received = 0;
    // unpaid is investment minus paid, and reachesPaid is reduction minus unpaid. With 100
    // subscribed, 60 paid and a cut of 50, unpaid is 40 and reachesPaid is 10, the part that comes
    // out of paid-in capital. Zero or less means the cut stays within the unpaid part.
    double unpaid = 0, reachesPaid = 0;   // U and Rp
    QString reductionCell, receivedCell;
};

struct Company {
    bool equal = true;
    double profit = 0;   // P
    double totalInvestment = 0, totalPaid = 0, totalReduction = 0;
    // Sum of the signed reachesPaid values of all holders, so a holder with room left in the
    // unpaid part offsets one who cuts into paid capital.
    double excess = 0;   // S
    // True when capital has been paid in; dividends are then shared by paid ratio instead of
    // holding ratio.
    bool byPaid = false;
    QString investmentCell, paidCell, reductionCell, profitText;
};

QString CompanyTaxLine(double base)
{
    return FillPlaceholders(S(kCompanyTax), {Trim(base * 0.25), Trim(base * 0.05)});
}

// Handles first a cut within the unpaid part, then one that reaches paid capital. In the first
// case the whole receipt is a gain; in the second, reachesPaid is returned cost and only what
// exceeds it can be taxed. row supplies the percentage cells.
QString EqualVerdict(const Company &c, const Holder &h, const QStringList &row)
{
    const double rd = h.reduction, rc = h.received, rp = h.reachesPaid, p = c.profit;
    const QString P = c.profitText;
    // Past this block rp is above zero, and since the caller rejects a reduction above the
    // investment, it is at most the holder's paid amount.
    if (rd <= h.unpaid) {
        if (rc == 0)
            return Lines({"缴税为0。", "减的“认缴”部分，没有到手收益，不交税"});
        if (h.person)
            return S("个税为") + Trim(rc * 0.2) + S("元。") + QLatin1Char('\n') + S("减的“认缴”部分，有获得收益，按到手金额的20%缴纳分红个税");
        if (p <= 0)
            return S("该股东公司盈利情况下，如果是一般企业，缴企业所得税") + Trim(rc * 0.25) + S("元；如果是小微企业，缴所得税")
                   + Trim(rc * 0.05) + S("元。") + QLatin1Char('\n')
                   + S("减的是“认缴”部分，在没有“未分配利润”的情况下，有获得到手收益，将收益按资产转让所得缴纳企业所得税(一般企业税率25%，小微企业5%)");
        // The exempt dividend is open to this company only if the cuts of all holders, taken
        // together, stay within the unpaid capital.
        if (c.excess <= 0) {
            // With a profit of 1000 and 200 cut out of 1000 invested, a is 200; a holder with 60%
            // gets m of 120. Receiving 150 leaves x at 30, taxed as 7.5 or 1.5.
            const double a = p * c.totalReduction / c.totalInvestment;
            const QString share = row.value(c.byPaid ? 6 : 4);
            // Drops the percent sign to get a number. The share was already rounded to two
            // decimals, so a third counts as 33.33.
            const double m = share.left(share.size() - 1).toDouble() * a / 100;
            const QString label = S(c.byPaid ? "当前股东的实缴比例" : "当前股东的持股比例");
            const QString all = FillPlaceholders(S("所有股东的分红=未分配利润%s×(所有股东减资金额%s÷所有股东投资金额%s)=%s元，"),
                                                 {P, c.reductionCell, c.investmentCell, Trim(a)});
            if (rc <= m)
                return QStringList{S("缴税为0。"), S("减的是“认缴”部分，有获得收益，先计算通过分红可获得的最大收益："), all,
                                   FillPlaceholders(S("当前股东的分红=所有股东分红%s×%s%s=%s元，"), {Trim(a), label, share, Trim(m)}),
                                   S("分红大于等于到手金额，所以到手金额可全部通过分红取得，可享受免征")}
                    .join(QLatin1Char('\n'));
            const double x = rc - m;
            return QStringList{CompanyTaxLine(x), S("减的是“认缴”部分，有获得收益，先计算通过分红获得的收益："), all,
                               FillPlaceholders(S("当前股东的分红=所有股东分红%s×%s%s=%s元%s，该分红可享受免征，"),
                                                {Trim(a), label, share, Trim(m), S(c.byPaid ? "(按实缴比例分红)" : "(按持股比例分红)")}),
                               FillPlaceholders(S("剩余的%s-%s=%s") + S(kTransferTail), {h.receivedCell, Trim(m), Trim(x)})}
                .join(QLatin1Char('\n'));
        }
        if (rc < 0)
            return Lines({"缴税为0。", "减的是“认缴”部分，并且到手金额为0，无需缴税"});
        // excess is above zero while this holder's own part is not, so another holder cut into
        // paid capital; no dividend is credited and the full receipt is taxed.
        return CompanyTaxLine(rc) + QLatin1Char('\n')
               + S("减的是“认缴”部分，但其他股东减了“实缴”部分，所以该股东不能参与分红，获得的到手收益，需按资产转让所得缴纳企业所得税(一般企业税率25%，小微企业5%)");
    }
    // Share of the profit matched to the paid capital withdrawn: a profit of 1000 with rp at 100
    // out of 500 paid gives 200. The check keeps a zero total from being a divisor.
    const double d = c.totalPaid != 0 ? p * rp / c.totalPaid : 0;
    const QString dividendLines = FillPlaceholders(
        S("该股东“实缴”部分减资%s元，在有未分配利润的情况下，会认为进行了分红，计算分红收益：\n"
          "该股东实缴部分减资金额%s÷所有股东实缴金额%s×未分配利润%s=%s元，\n再按20%缴纳分红个税"),
        {Trim(rp), Trim(rp), c.paidCell, P, Trim(d)});
    if (rc == 0) {
        if (p <= 0)
            return Lines({"一般情况下，缴税为0。", "减了“实缴”部分，但没有利润，也没有到手收益，一般无需缴税，",
                          "但要注意存在查账风险，即税局有可能会进一步确认，企业到底是“真亏”还是“假亏”，为何减了“实缴”部分，到手金额依旧不赚钱"});
        if (h.person)
            return S("一般情况下，缴税为0。\n") + FillPlaceholders(S("有概率重新核定，缴个税%s元。"), {Trim(d * 0.2)}) + QLatin1Char('\n')
                   + dividendLines;
        return Lines({"一般情况下，缴税为0。",
                      "减了“实缴”的部分，有未分配利润，到手金额为0，一般会重新核定，认为进行了分红，但居民企业之间分红免税，所以缴税为0"});
    }
    if (h.person) {
        if (rc <= rp && p <= 0)
            return Lines({"一般情况下，缴税为0。", "减了“实缴”部分，但未分配利润小于等于0，而且到手金额也未赚到钱，一般无需缴税，",
                          "但要注意存在查账风险，即税局有可能会进一步确认，企业到底是“真亏”还是“假亏”，为何减了“实缴”部分，到手金额依旧不赚钱"});
        if (rc <= rp)
            return S("正常来讲，该股东的到手金额，未超过实缴部分的减资金额，个税一般为0\n")
                   + FillPlaceholders(S("但由于有未分配利润，有概率重新核定，缴个税%s元。"), {Trim(d * 0.2)}) + S("\n重新核定分析：\n")
                   + dividendLines;
        // Only the surplus over the returned capital is taxed: 250 received for 100 of paid
        // capital gives 150 and a tax of 30. The profit plays no part here.
        const double g = rc - rp;
        return FillPlaceholders(S("缴个税%s元。\n该股东实缴部分减资%s元，到手收益%s元，收益大于成本，赚取了%s元，\n赚取的部分按20%缴纳个税"),
                                {Trim(g * 0.2), Trim(rp), h.receivedCell, Trim(g)});
    }
    if (p <= 0 && rc <= rp)
        return FillPlaceholders(S("缴税为0。\n该股东实缴部分减资%s元，\n到手金额未超过实缴部分的减资金额，所以无需缴税"), {Trim(rp)});
    if (p <= 0) {
        const double x = rc - rp;
        return CompanyTaxLine(x) + QLatin1Char('\n')
               + FillPlaceholders(S("该股东实缴部分减资%s元；\n剩余的%s-%s=%s") + S(kTransferTail), {Trim(rp), h.receivedCell, Trim(rp), Trim(x)});
    }
    if (rc <= rp)
        return Lines({"该股东的到手金额，未超过实缴部分的减资金额，缴税一般为0",
                      "由于有未分配利润，一般会重新核定，认为进行了分红，但居民企业之间分红免税，所以缴税为0"});
    const QString dividend = FillPlaceholders(S("该股东的分红=未分配利润%s×(该股东实缴部分减资金额%s÷所有股东实缴金额%s)=%s元，"),
                                              {P, Trim(rp), c.paidCell, Trim(d)});
    // For a company, returned capital and then the exempt dividend are taken off first. With rp at
    // 100 and d at 200, receiving 250 costs nothing, while 400 leaves x at 100, taxed as 25 or 5.
    if (rc - rp <= d)
        return FillPlaceholders(S("缴税为0。\n该股东实缴部分减资%s元，\n通过分红可获得的最大收益：\n"), {Trim(rp)}) + dividend
               + S("\n实缴部分的减资+该股东的分红，大于等于到手金额，所以到手金额无需缴税");
    const double x = rc - rp - d;
    return CompanyTaxLine(x) + QLatin1Char('\n') + FillPlaceholders(S("该股东实缴部分减资%s元；\n通过分红获得收益为：\n"), {Trim(rp)})
           + dividend + S("该分红可享受免征；\n")
           + FillPlaceholders(S("剩余的%s-%s-%s=%s") + S(kTransferTail), {h.receivedCell, Trim(rp), Trim(d), Trim(x)});
}

// Used when the holders cut at different rates. The dividend is measured by the holder's reduction
// against total investment, whatever was paid in, and the profit is tested before the kind of
// holder.
QString UnequalVerdict(const Company &c, const Holder &h)
{
    const double rc = h.received, rp = h.reachesPaid, p = c.profit;
    const QString P = c.profitText;
    // The dividend in proportion to the investment: taxed as computed, and
    // weighed against what is received as shown.
    const double dividendValue = h.reduction / c.totalInvestment * p;
    const double d = Trim(dividendValue).toDouble();
    const QString riskClose = S("但要注意存在查账风险，即税局有可能进一步确认，企业到底是“真亏”还是“假亏”，为何减资没有任何到手收益");
    // The texts are built up front and picked by the branches below; this one is returned only
    // when rp is above zero, as it counts rp as cost.
    const QString gain = FillPlaceholders(S("缴个税%s元。\n该股东实缴部分减资%s元，到手收益%s元，收益大于成本，赚取了%s元，\n赚取的部分按20%缴纳个税"),
                                          {Trim((rc - rp) * 0.2), Trim(rp), h.receivedCell, Trim(rc - rp)});
    const QString subscribedGain = FillPlaceholders(S("个税为%s元。\n减的“认缴”部分，有获得收益，按到手金额的20%缴纳分红个税"), {Trim(rc * 0.2)});
    const QString recheck = FillPlaceholders(S("重新核定分析：\n在有未分配利润的情况下，会认为进行了分红，计算分红收益：\n"
                                               "该股东减资金额%s÷所有股东投资金额%s×未分配利润%s=%s元，\n再按20%缴纳分红个税"),
                                             {h.reductionCell, c.investmentCell, P, Trim(d)});
    const QString dividend = FillPlaceholders(S("该股东的分红=未分配利润%s×(该股东减资金额%s÷所有股东投资金额%s)=%s元，"),
                                              {P, h.reductionCell, c.investmentCell, Trim(d)});
    if (p <= 0) {
        if (h.person) {
            if (rc == 0)
                return S("一般情况下，缴税为0。\n没有未分配利润，也没有到手收益，一般无需缴税，\n") + riskClose;
            if (rc <= rp)
                return Lines({"一般情况下，缴税为0。", "减了“实缴”部分，但未分配利润小于等于0，而且到手金额也未赚到钱，一般无需缴税，",
                              "但要注意存在查账风险，即税局有可能进一步确认，企业到底是“真亏”还是“假亏”，为何减了“实缴”部分，到手金额依旧不赚钱"});
            return rp > 0 ? gain : subscribedGain;
        }
        if (rc == 0)
            return S("缴税为0。\n没有未分配利润，也没有到手收益，一般无需缴税，\n") + riskClose;
        if (rc <= rp)
            return FillPlaceholders(S("缴税为0。\n该股东实缴部分减资%s元，\n到手金额未超过实缴部分的减资金额，所以无需缴税"), {Trim(rp)});
        if (rp <= 0 && rc < 0)
            return Lines({"缴税为0。", "减的是“认缴”部分，也没有到手收益，也没有利润，一般无需缴税"});
        if (rp <= 0)
            return CompanyTaxLine(rc) + QLatin1Char('\n')
                   + FillPlaceholders(S("减的是“认缴”部分，有获得收益%s元") + S(kTransferTail), {h.receivedCell});
        const double x = rc - rp;
        return CompanyTaxLine(x) + QLatin1Char('\n')
               + FillPlaceholders(S("该股东实缴部分减资金额%s元；\n剩余的%s-%s=%s") + S(kTransferTail), {Trim(rp), h.receivedCell, Trim(rp), Trim(x)});
    }
    if (h.person) {
        if (rc == 0)
            return FillPlaceholders(S("不等比例减资相当于发生了股权转让，大概率会重新核定，缴个税%s元。"), {Trim(dividendValue * 0.2)}) + QLatin1Char('\n') + recheck;
        if (rc <= rp)
            return FillPlaceholders(S("到手金额%s元，未超过实缴减资金额%s元，在有未分配利润的情况下，有概率会认为到手金额不合理，会进行重新核定缴个税%s元。"),
                                    {h.receivedCell, Trim(rp), Trim(dividendValue * 0.2)})
                   + QLatin1Char('\n') + recheck;
        return rp > 0 ? gain : subscribedGain;
    }
    if (rc == 0)
        return Lines({"缴税为0。",
                      "不等比例减资相当于发生了股权转让，大概率会重新核定，在有未分配利润的情况下，会认为进行了分红，但居民企业之间分红免税，所以缴税为0"});
    if (rc <= rp)
        return FillPlaceholders(S("该股东的到手金额，未超过实缴部分的减资金额%s元，缴税一般为0"), {Trim(rp)})
               + S("\n由于有未分配利润，一般会重新核定，认为进行了分红，但居民企业之间分红免税，所以缴税为0");
    // rp may be negative here and must not enter the sum, so the dividend alone is set against the
    // receipt.
    if (rp <= 0) {
        if (rc <= d)
            return S("缴税为0。\n减的是“认缴”部分，有获得收益，先计算通过分红获得的收益：\n") + dividend
                   + S("\n分红大于等于到手金额，所以到手金额可全部通过分红取得，可享受免征");
        const double x = rc - d;
        return CompanyTaxLine(x) + S("\n减的是“认缴”部分，有获得收益，先计算通过分红获得的收益：\n") + dividend + S("该分红可享受免征；\n")
               + FillPlaceholders(S("剩余的%s-%s=%s") + S(kTransferTail), {h.receivedCell, Trim(d), Trim(x)});
    }
    if (rc - rp <= d)
        return FillPlaceholders(S("缴税为0。\n该股东实缴部分减资%s元，\n通过分红可获得的最大收益：\n"), {Trim(rp)}) + dividend
               + S("\n实缴部分的减资+该股东的分红，大于等于到手金额，所以到手金额无需缴税");
    const double x = rc - rp - d;
    return CompanyTaxLine(x) + QLatin1Char('\n') + FillPlaceholders(S("该股东实缴部分减资金额%s元；\n通过分红获得的收益为：\n"), {Trim(rp)})
           + dividend + S("该分红可享受免征；\n")
           + FillPlaceholders(S("剩余的%s-%s-%s=%s") + S(kTransferTail), {h.receivedCell, Trim(rp), Trim(d), Trim(x)});
}

} // namespace

// Replaces each %s in turn. The search moves through the pattern only, so a %s inside an inserted
// text is left as it is, and other percent signs such as 25% survive. Surplus texts are ignored,
// and placeholders without a text stay in the result.
QString FillPlaceholders(const QString &pattern, const QStringList &texts)
{
    QString result;
    int from = 0;
    for (const QString &text : texts) {
        const int at = pattern.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        result += pattern.mid(from, at - from) + text;
        from = at + 2;
    }
    return result + pattern.mid(from);
}

// Expects count holder rows followed by the totals row. On bad input it sets error and returns
// before any verdict is written; otherwise error is untouched.
void AssessCapitalReduction(const CalculatorValues &values, QList<QStringList> &table, int count, QString &error)
{
    if (count == 0) {
        error = S("请先录入股东信息");
        return;
    }
    Company company;
    company.equal = values.value(QStringLiteral("reductionMode")) != 1;
    company.profitText = FormatNumberTrimmed(values.value(QStringLiteral("retainedProfit")));
    company.profit = company.profitText.toDouble();
    const QStringList &totals = table.at(count);
    company.investmentCell = totals.at(3);
    company.paidCell = totals.at(5);
    company.reductionCell = totals.at(7);
    company.totalInvestment = totals.at(3).toDouble();
    company.totalPaid = totals.at(5).toDouble();
    company.totalReduction = totals.at(7).toDouble();
    company.byPaid = totals.at(6) != QLatin1String("0%");
    QList<Holder> holders;
    QSet<double> ratios;
    bool anyReduction = false;
    for (int i = 0; i < count; ++i) {
        const QStringList &row = table.at(i);
        Holder h;
        h.person = row.at(1) == S("个人");
        h.investment = row.at(3).toDouble();
        h.paid = row.at(5).toDouble();
        h.reduction = row.at(7).toDouble();
        h.received = row.at(8).toDouble();
        h.reductionCell = row.at(7);
        h.receivedCell = row.at(8);
        h.unpaid = h.investment - h.paid;
        h.reachesPaid = h.reduction - h.unpaid;
        if (h.investment < h.reduction) {
            error = S("第 %1 个股东的减资金额超过了其投资金额，请重新填写").arg(i + 1);
            return;
        }
        if (h.investment != 0)
            ratios.insert(h.reduction / h.investment);
        company.excess += h.reduction - h.unpaid;
        anyReduction = anyReduction || h.reduction > 0;
        holders << h;
    }
    if (!anyReduction) {
        error = S("所有股东的减资金额均为0，无需进行评估");
        return;
    }
    // A single distinct ratio is the equal case, which follows other rules, so the user is sent
    // there. A lone shareholder with an investment always ends up here in unequal mode.
    if (ratios.size() == 1 && !company.equal) {
        error = S("所有股东的减资比例相同，请使用“等比例减资”进行计算");
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (company.equal)
            table[i][9] = EqualVerdict(company, holders.at(i), table.at(i));
        else if (holders.at(i).reduction != 0)
            table[i][9] = UnequalVerdict(company, holders.at(i));
    }
}

// Columns are number, kind, name, investment, holding share, paid, paid share, reduction, received
// and verdict. The table has one row more than the records, for the totals, and stays filled even
// when error is set.
void CalculateCapitalReduction(const CalculatorValues &values, const QList<QMap<QString, double>> &records,
                               QList<QStringList> &table, QString &error)
{
    table.clear();
    const int count = records.size();
    for (int i = 0; i <= count; ++i)
        table << QStringList(QVector<QString>(10).toList());
    const bool equal = values.value(QStringLiteral("reductionMode")) != 1;
    const double rate = values.value(QStringLiteral("reductionRate"));
    double sums[4] = {};
    for (int k = 0; k < count; ++k) {
        const QMap<QString, double> &record = records.at(k);
        QStringList &row = table[k];
        row[0] = QString::number(k + 1);
        row[1] = record.contains(QStringLiteral("ownerType")) && record.value(QStringLiteral("ownerType")) != 0 ? S("公司") : S("个人");
        row[2] = S("股东 %1").arg(k + 1);
        row[3] = Fixed(record.value(QStringLiteral("investment")));
        row[5] = Fixed(record.value(QStringLiteral("paid")));
        row[8] = Fixed(record.value(QStringLiteral("received")));
        if (equal) {
            const QString cut = Trim(row[3].toDouble() * rate / 100);
            row[7] = cut == QLatin1String("0") ? QString() : cut;
        } else {
            row[7] = Fixed(record.value(QStringLiteral("reduction")));
        }
        sums[0] += row[3].toDouble();
        sums[1] += row[5].toDouble();
        sums[2] += row[7].toDouble();
        sums[3] += row[8].toDouble();
    }
    for (int k = 0; k < count; ++k) {
        QStringList &row = table[k];
        row[4] = Trim(row[3].toDouble() / sums[0] * 100) + QLatin1Char('%');
        row[6] = sums[1] == 0 ? S("0%") : Trim(row[5].toDouble() / sums[1] * 100) + QLatin1Char('%');
    }
    QStringList &totals = table[count];
    totals[3] = Trim(sums[0]);
    totals[5] = Trim(sums[1]);
    totals[7] = Trim(sums[2]);
    totals[8] = Trim(sums[3]);
    totals[4] = S("100%");
    // 0% stands for no paid capital, and AssessCapitalReduction compares this very text to decide
    // between paid share and holding share.
    totals[6] = sums[1] == 0 ? S("0%") : S("100%");
    AssessCapitalReduction(values, table, count, error);
}

} // namespace smarttax
