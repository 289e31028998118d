#include "smarttax/panels/entities/personal_invoice_text.h"

#include "smarttax/engine/tax_tables.h"
#include "smarttax/panels/info_tip_html.h"

#include <QRegularExpression>

namespace smarttax {
namespace {

QString Number(double value)
{
    return QStringLiteral("<b>%1</b>").arg(QString::number(value, 'f', 2));
}

QString LaborSummary(const QString &scenario, const QMap<QString, double> &figures, const QMap<QString, double> &values)
{
    const auto figure = [&figures](const char *key) { return Number(figures.value(QString::fromLatin1(key), 0.0)); };
    const double gross = values.value(QStringLiteral("gross"), 0.0);
    const double payments =
        scenario == QLatin1String("labor-payments") ? values.value(QStringLiteral("payments"), 1.0) : 1.0;
    const double factor = values.value(QStringLiteral("surchargeFactor"), 0.5);
    const int region = static_cast<int>(values.value(QStringLiteral("region"), 0.0));
    double taxable = 0;
    double expense = 0;
    double vat = 0;
    double surcharge = 0;
    double tax = 0;
    const int rate = LaborRemunerationTax(gross / payments, region, factor, taxable, expense, vat, surcharge, tax);

    if (scenario == QLatin1String("labor-settlement")) {
        const double total = gross + values.value(QStringLiteral("salaryAnnual"), 0.0);
        const double burden = total > 0 ? figures.value(QStringLiteral("tax"), 0.0) / total * 100 : 0.0;
        const double difference = figures.value(QStringLiteral("difference"), 0.0);
        return QStringLiteral(
                   "<p>工资+劳务报酬合计缴个税：%1 元（全年收入应纳税所得额 %2 元，其中劳务报酬应纳税所得额 %3 元）</p>")
                   .arg(figure("incomeTax"), figure("taxable"), Number(taxable))
            + QStringLiteral(
                  "<p>最终合计缴税：%1 元（增值税+附加税+个税）</p><p>最终到手：%2 元</p><p>综合税负：%3%</p>")
                  .arg(figure("tax"), figure("net"), Number(burden))
            + QStringLiteral(
                  "<p>劳务报酬缴增值税：%1 元<br>劳务报酬缴附加税：%2 元<br>劳务报酬预缴个税：%3 元，工资预缴个税：%4 元</p>")
                  .arg(figure("vat"), figure("surcharge"), figure("laborPrepaid"), figure("salaryPrepaid"))
            + QStringLiteral("<p>汇算清缴%1个税：%2 元</p>")
                  .arg(difference < 0 ? QStringLiteral("退") : QStringLiteral("补"),
                       Number(difference < 0 ? -difference : difference));
    }
    const double rateOfGross = gross > 0 ? figures.value(QStringLiteral("tax"), 0.0) / gross * 100 : 0.0;
    return QStringLiteral("<p>缴增值税：%1 元，缴附加税：%2 元</p><p>预缴个税：%3 元，税率档位：<b>%4%</b></p>")
               .arg(figure("vat"), figure("surcharge"), figure("incomeTax"), QString::number(rate))
        + QStringLiteral("<p>合计缴税：%1 元，综合税率：%2%</p><p>最终到手：%3 元</p>")
              .arg(figure("tax"), Number(rateOfGross), figure("net"));
}

}   // namespace

QString PersonalInvoiceResultHtml(const SmartTaxResult &result, const SmartTaxRequest &request)
{
    QString html = result.html;
    if (!html.isEmpty()) {
        static const QRegularExpression heading(QStringLiteral("<h3[^>]*>计算过程与说明</h3>"));
        html.remove(heading);
        html.replace(QStringLiteral("padding:18px;line-height:1.8"), QStringLiteral("padding:0;line-height:1.15"));
    } else {
        QMap<QString, double> figures;
        for (const SmartTaxResultRow &row : result.rows)
            figures.insert(row.key, row.amount);
        html = LaborSummary(request.scenarioId, figures, request.values);
    }

    const QString &scenario = request.scenarioId;
    if (scenario == QLatin1String("labor") || scenario == QLatin1String("labor-payments")) {
        const double count =
            scenario == QLatin1String("labor") ? 1.0 : request.values.value(QStringLiteral("payments"), 0.0);
        for (const SmartTaxResultRow &row : result.rows) {
            if (row.key != QLatin1String("vat"))
                continue;
            if (count > 0) {
                const double single = (request.values.value(QStringLiteral("gross"), 0.0) - row.amount) / count;
                html += QStringLiteral("<p>")
                    + AppendInfoTipHtml(QStringLiteral("单次不含税金额"), QStringLiteral("单次不含税金额"))
                    + QStringLiteral("：%1 元</p>").arg(QString::number(single, 'f', 2));
            }
            break;
        }
    }

    html.replace(QStringLiteral("#050f28"), QStringLiteral("#F7FBFF"), Qt::CaseInsensitive);
    for (const char *light : {"#F0F0F0", "#e3dfdc", "#e8e810", "#01c5e0"})
        html.replace(QString::fromLatin1(light), QStringLiteral("#164B82"), Qt::CaseInsensitive);
    html.replace(QStringLiteral("#f4550c"), QStringLiteral("#A33A00"), Qt::CaseInsensitive);
    return html;
}

}   // namespace smarttax
