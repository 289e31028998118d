#include "smarttax/calculators/calculator_catalogue.h"

#include "common/number_format.h"

#include <QStringList>

namespace smarttax {

namespace {

const char *const kCalculatorIds[] = {
    "equity-income", "capital-assessment", "invoice-uplift", "labor-net", "personal-business",
    "personal-business-net", "internet-labor", "retirement-age", "pension", "property-sale",
    "salary-raise", "severance", "bonus-planning", "multi-source-income", "income-forms",
    "annual-planning", "people-planning", "batch-planning", "business-entity", "procurement",
    "individual-company", "intermediary", "boss-income", "capital-reduction",
};

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

double RowAmount(const SmartTaxResult &result, const char *key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            return row.amount;
    }
    return 0;
}

bool HasRow(const SmartTaxResult &result, const char *key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            return true;
    }
    return false;
}

// The explanation lines name the figures the result already carries.
QStringList ExplanationLines(const QString &id, const QMap<QString, double> &values,
                             const SmartTaxResult &result, QString &error)
{
    QStringList lines;
    for (const SmartTaxResultRow &row : result.rows) {
        const QString amount = row.percent ? FormatTwoDecimals(row.amount) + QStringLiteral("%")
                                           : FormatAmount(row.amount) + Text(" 元");
        QString line = row.label + Text("：") + amount;
        if (!row.note.isEmpty())
            line += Text("（") + row.note + Text("）");
        lines << line.toHtmlEscaped();
    }
    if (id != QLatin1String("vehicle-rental") && values.value(QStringLiteral("lpr")) <= 0)
        lines << Text("尚未填写同期 LPR，借款企业利息税前扣除额度暂不可用。");
    if (id == QLatin1String("loan-corporate") && !HasRow(result, "vat")
        && values.value(QStringLiteral("chargeInterest")) == 0 && RowAmount(result, "interest") == 0)
        lines << Text("无偿借款视同利息须以同期 LPR 估算。");
    error.clear();
    return lines;
}

} // namespace

QList<SmartTaxScenario> BuildCalculatorCatalogue()
{
    QList<SmartTaxScenario> list;
    for (const char *id : kCalculatorIds) {
        SmartTaxScenario scenario;
        scenario.id = QLatin1String(id);
        list << scenario;
    }
    return list;
}

void CalculateLoanOrRental(const QString &scenarioId, QMap<QString, double> values,
                           SmartTaxResult &result)
{
    if (scenarioId != QLatin1String("vehicle-rental") && scenarioId != QLatin1String("loan-personal")
        && scenarioId != QLatin1String("loan-corporate"))
        return;
    if (scenarioId == QLatin1String("loan-corporate"))
        values.insert(QStringLiteral("general"), values.value(QStringLiteral("vatRate")) == 6 ? 1 : 0);
    QString error;
    const QStringList lines = ExplanationLines(scenarioId, values, result, error);
    if (!error.isEmpty()) {
        result.ok = false;
        result.message = error;
        result.rows.clear();
        result.html.clear();
        return;
    }
    result.html = QStringLiteral("<h3>计算过程与说明</h3><div style='background-color:#050f28;color:#F0F0F0;"
                                 "padding:18px;line-height:1.8'>")
                  + lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
    result.ok = true;
}

} // namespace smarttax
