/*
 * Turns a finished invoicing result into HTML paragraphs that show the taxes together with the
 * formulas behind them. Tax amounts are read from the result's rows and the formula inputs from
 * its figures; no tax is recomputed here, so the formulas are display text that must be kept in
 * step with the calculation that filled the result. BuildInvoiceTaxSummaryHtml first maps the
 * input codes to rates, then appends the lines in display order through Line and ZeroLine.
 */
#include "smarttax/panels/transactions/invoice_tax_summary.h"

#include "smarttax/panels/entities/individual_tax_summary.h"

namespace smarttax {
namespace {

// Leaves its strong tag open: the text that follows the figure must close it, just as users of
// kNote must close the span.
const char kFigure[] = "<strong style=\"color:#e8e810;\">";
const char kNote[] = "<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">";

QString Amount(double value)
{
    return QString::asprintf("%.2f", value);
}

// "<p>" + title + figure + " 元 " + note + "</p>"; the note is a formula in quotes.
QString Line(const char *title, double figure, const QString &formula)
{
    // The opening quote is written here but the closing one comes with the formula, so a caller
    // can add text after the quote and still be inside the span. The five-argument arg() fills the
    // places in one pass, so percent signs inside a formula are not taken for placeholders.
    return QStringLiteral("<p>%1%2%3</strong> 元 %4(“=%5)</span></p>")
        .arg(QString::fromUtf8(title), QLatin1String(kFigure), Amount(figure), QString::fromUtf8(kNote), formula);
}

QString ZeroLine(const char *title)
{
    return QStringLiteral("<p>") + QString::fromUtf8(title) + QLatin1String(kFigure) + QStringLiteral("0</strong> 元</p>");
}

QString Pct(int rate)
{
    return QString::number(rate) + QLatin1Char('%');
}

}   // namespace

QString BuildInvoiceTaxSummaryHtml(const SmartTaxResult &result, bool small)
{
    const QMap<QString, double> &values = result.figures;
    // A missing key reads as 0.0, which the code lookups below treat as a real code: region 0, for
    // example, gives 12%.
    const auto value = [&values](const char *key) { return values.value(QString::fromLatin1(key), 0.0); };
    const auto row = [&result](const char *key) { return ResultRowAmount(result, QString::fromLatin1(key)); };

    const double gross = value("gross");
    const double cost = value("cost");
    const double expenses = value("expenses");
    // For a small-scale taxpayer invoiceType 2 means 3% and any other value 1%; a general
    // taxpayer's rate is taken from the figures as it stands.
    const int outputRate = small ? (static_cast<int>(value("invoiceType")) == 2 ? 3 : 1)
                                 : static_cast<int>(value("outputRate"));
    const int inputType = static_cast<int>(value("inputType"));
    static const int inputRates[] = {13, 9, 6, 3, 1};
    const int inputRate = inputType >= 0 && inputType <= 4 ? inputRates[inputType] : 0;
    const int region = static_cast<int>(value("region"));
    const int surchargeRate = region <= 0 ? 12 : region == 1 ? 10 : 6;
    const int incomeRate = static_cast<int>(value("incomeRate"));
    // Only adds the ÷2 to the surcharge and stamp formulas; the amounts beside them are not
    // changed by it.
    const bool halved = small || incomeRate == 5;

    const double vat = row("vat");
    const double outputVat = row("outputVat");
    const double credit = row("credit");
    const double surcharge = row("surcharge");
    const double stamp = row("stamp");
    const double incomeTax = row("incomeTax");
    const double dividendTax = row("dividendTax");
    const double tax = row("tax");
    const double net = row("net");

    const QString m = Pct(outputRate);
    // Left without a closing quote because the branches for a general taxpayer with credit append
    // the input part and the quote.
    const QString outputPart = QStringLiteral("销项税额%1÷(1+%2)×%2").arg(Amount(gross), m);
    QStringList lines;
    if (!small && expenses > 0) {
        lines << QStringLiteral("<p>暂不考虑入账费用%1抵扣</strong>的情况下，开这张发票的税费缴纳情况如下：</p>")
                     .arg(QLatin1String(kFigure));
    }

    if (vat <= 0)
        lines << ZeroLine("缴增值税：");
    else if (small || credit <= 0)
        lines << Line("缴增值税：", vat, QStringLiteral("%1÷(1+%2)×%2”").arg(Amount(gross), m));
    else if (inputType <= 4)
        lines << Line("缴增值税：", vat,
                      outputPart + QStringLiteral("-进项税额%1÷(1+%2)×%2”").arg(Amount(cost), Pct(inputRate)));
    else if (inputType == 6)
        lines << Line("缴增值税：", vat, outputPart + QStringLiteral("-进项税额%1×9%”").arg(Amount(cost)));
    else if (inputType == 7)
        lines << Line("缴增值税：", vat, outputPart + QStringLiteral("-进项税额%1÷(1+3%)×9%”").arg(Amount(cost)));

    const QString relief = QStringLiteral("，暂不考虑教育费附加/地方教育附加减免优惠");
    if (surcharge <= 0)
        lines << ZeroLine("缴附加税：");
    else
        lines << Line("缴附加税：", surcharge,
                      QStringLiteral("%1×%2%3”").arg(Amount(vat), Pct(surchargeRate), halved ? QStringLiteral("÷2") : QString())
                          + relief);

    const QString half = halved ? QStringLiteral("÷2") : QString();
    if (cost > 0)
        lines << Line("缴印花税：", stamp,
                      QStringLiteral("(销售含税金额%1+成本含税金额%2)×0.3‰%3”").arg(Amount(gross), Amount(cost), half));
    else
        lines << Line("缴印花税：", stamp, QStringLiteral("销售含税金额%1×0.3‰%2”").arg(Amount(gross), half));

    // Shared by the income tax and dividend lines, which append their own factor and the closing
    // quote.
    const QString profit =
        small ? QStringLiteral("(销售含税金额%1-增值税%2-附加税%3-印花税%4-成本含税金额%5-费用金额%6)")
                    .arg(Amount(gross), Amount(vat), Amount(surcharge), Amount(stamp), Amount(cost), Amount(expenses))
              : QStringLiteral("[(销售含税金额%1-销项税额%2)-附加税%3-印花税%4-(成本含税金额%5-进项税额%6)-费用金额%7]")
                    .arg(Amount(gross), Amount(outputVat), Amount(surcharge), Amount(stamp), Amount(cost),
                         Amount(credit), Amount(expenses));
    const QString p = Pct(incomeRate);
    if (incomeTax <= 0)
        lines << ZeroLine("缴所得税：");
    else
        lines << Line("缴所得税：", incomeTax, profit + QStringLiteral("×%1”").arg(p));
    if (dividendTax <= 0)
        lines << ZeroLine("缴分红个税：");
    else
        lines << Line("缴分红个税：", dividendTax, profit + QStringLiteral("×(1-%1)×20%”").arg(p));

    // The burden is a percentage of the gross amount: tax 650 on gross 10000 shows 6.50%. A zero
    // gross shows 0.00% instead of dividing by zero.
    const double burden = gross != 0 ? tax / gross * 100 : 0.0;
    lines << QStringLiteral("<p>合计缴税：<strong style=\"color:#ef63fc;\">%1</strong> 元</p>").arg(Amount(tax));
    lines << QStringLiteral("<p>综和税负：<strong style=\"color:#f4550c;\">%1%</strong></p>").arg(Amount(burden));
    lines << QStringLiteral("<p>最终到手：<strong style=\"color:#e3dfdc;\">%1</strong> 元</p>").arg(Amount(net));
    return lines.join(QLatin1Char('\n'));
}

}   // namespace smarttax
