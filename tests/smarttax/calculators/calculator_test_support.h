#pragma once

#include "smarttax/calculators/calculator_catalogue.h"
#include "smarttax/calculators/scenario_table.h"

#include <QRegularExpression>

namespace smarttax {
namespace testing {

using Values = QMap<QString, double>;

inline SmartTaxScenario FindScenario(const QString &id)
{
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return scenario;
    }
    return SmartTaxScenario();
}

// Every field at its catalogue default, then the given values, through the dispatcher.
inline SmartTaxResult Run(const QString &id, const Values &values,
                          const QList<QMap<QString, double>> &records = {})
{
    SmartTaxRequest request;
    request.scenarioId = id;
    for (const ScenarioField &field : FindScenario(id).fields)
        request.values.insert(field.key, field.defaultValue);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        request.values.insert(it.key(), it.value());
    request.records = records;
    return RunScenarioCalculation(request);
}

// The number in the first strong element after a label of the explanation.
inline double FigureAfter(const QString &html, const QString &label)
{
    const int at = html.indexOf(label);
    if (at < 0)
        return qQNaN();
    const QRegularExpression number(QStringLiteral("<strong[^>]*>\\s*(-?[0-9.,]+)"));
    const QRegularExpressionMatch match = number.match(html, at);
    return match.hasMatch() ? match.captured(1).remove(QLatin1Char(',')).toDouble() : qQNaN();
}

} // namespace testing
} // namespace smarttax
