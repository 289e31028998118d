#include "smarttax/panels/entities/individual_tax_summary.h"

namespace smarttax {
namespace {

QString A(double value)
{
    return QString::number(value, 'f', 2);
}

QString R(double value)
{
    return QString::number(value, 'g', 12);
}

QString S(double value)
{
    return QString::number(value, 'g', 6);
}

// The five levels of business income.
void BusinessBracket(double taxable, double &rate, double &quickDeduction)
{
    const struct {
        double upper;
        double rate;
        double quick;
    } levels[] = {{30000, 5, 0}, {90000, 10, 1500}, {300000, 20, 10500}, {500000, 30, 40500}};
    for (const auto &level : levels) {
        if (taxable <= level.upper) {
            rate = level.rate;
            quickDeduction = level.quick;
            return;
        }
    }
    rate = 35;
    quickDeduction = 65500;
}

QString BracketSentence(double taxable, const QString &suffix)
{
    if (taxable <= 0)
        return QStringLiteral("非正所得，个税为0。");
    double rate = 0;
    double quick = 0;
    BusinessBracket(taxable, rate, quick);
    return QStringLiteral("个税＝利润×%1%－速算扣除数%2").arg(S(rate), S(quick)) + suffix;
}

}   // namespace

double ResultRowAmount(const SmartTaxResult &result, const QString &key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == key)
            return row.amount;
    }
    return 0;
}

QString BuildIndividualTaxSummary(const SmartTaxResult &result, int method)
{
    const auto row = [&result](const char *key) { return ResultRowAmount(result, QString::fromLatin1(key)); };
    const auto figure = [&result](const char *key) { return result.figures.value(QString::fromLatin1(key), 0.0); };
    const double vat = row("vat");
    const double taxable = row("taxable");
    const double gross = figure("gross");
    const QString halved = QStringLiteral("，再按200万元以内部分减半。");

    QString explanation;
    switch (method) {
    case 0: {
        const double assessed = row("assessed");
        const double exempt = row("exempt");
        const double net = gross - vat;
        explanation = QStringLiteral("期间核定额度%1元，免征额度%2元；").arg(A(assessed), A(exempt));
        if (exempt >= net) {
            explanation += QStringLiteral("收入减增值税未超免征额度，个税为0。");
        } else {
            explanation += assessed >= net ? QStringLiteral("基数＝核定额度－免征额度＝")
                                           : QStringLiteral("基数＝总收入－增值税－免征额度＝");
            explanation += A(taxable) + QStringLiteral("元；");
            explanation += QStringLiteral("个税按基数×%1%，200万元以内部分减半。").arg(R(figure("levyRate")));
        }
        break;
    }
    case 1:
        explanation = QStringLiteral("利润＝（总收入－增值税）×%1%＝%2元；").arg(R(figure("profitRate")), A(taxable))
            + BracketSentence(taxable, halved);
        break;
    case 2:
        explanation = QStringLiteral("个税按（总收入－增值税）×%1%，计税基数%2元，200万元以内部分减半。")
                          .arg(R(figure("levyRate")), A(taxable));
        break;
    default: {
        explanation = QStringLiteral("利润＝总收入－总成本费用%1－增值税－附加税").arg(A(figure("cost")));
        if (figure("deduct") == 1) {
            const double months = figure("quarters") * 3;
            explanation += QStringLiteral("－基本减除费用%1－社保%2－公积金%3－专项附加扣除%4")
                               .arg(A(5000 * months), A(figure("social") * months), A(figure("fund") * months),
                                    A(figure("special") * months));
        }
        explanation += QStringLiteral("＝%1元；").arg(A(taxable));
        explanation +=
            BracketSentence(taxable, figure("individual") == 1 ? halved : QStringLiteral("，不适用个体户减半。"));
        break;
    }
    }

    const double quarters = figure("quarters");
    QString note;
    if (figure("timing") == 1 && quarters > 1 && vat > 0)
        note = QStringLiteral("（前%1季度免税额度%2元）").arg(S(quarters - 1), A((quarters - 1) * 300000));

    const double tax = row("tax");
    return QStringLiteral(
               "<p style='margin:0'>缴增值税：<b>%1</b> 元%4，缴附加税：<b>%2</b> 元，缴个税：<b>%3</b> 元</p>")
               .arg(A(vat), A(row("surcharge")), A(row("incomeTax")), note)
        + QStringLiteral("<p style='margin:0'>整体缴税：<b>%1</b> 元，综合税负：<b>%2%</b>，税后到手：<b>%3</b> 元</p>")
              .arg(A(tax), A(gross == 0 ? 0.0 : tax / gross * 100), A(row("balance")))
        + QStringLiteral("<p style='margin:0;color:#C1E0FF'>") + explanation.toHtmlEscaped() + QStringLiteral("</p>");
}

}   // namespace smarttax
