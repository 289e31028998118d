#include "smarttax/engine/scenario_records.h"

namespace smarttax {

ScenarioField MakeField(const char *key, const char *label, const char *help, bool optional)
{
    ScenarioField field;
    field.key = QString::fromUtf8(key);
    field.label = QString::fromUtf8(label);
    field.help = QString::fromUtf8(help);
    field.kind = FieldKind::Amount;
    field.minimum = 0;
    field.maximum = 1e9;
    field.defaultValue = 0;
    field.optional = optional;
    field.wholeNumber = false;
    return field;
}

ScenarioField MakeChoiceField(const char *key, const char *label, const char *optionText,
                              const QList<double> &optionValues, double defaultValue)
{
    ScenarioField field;
    field.key = QString::fromUtf8(key);
    field.label = QString::fromUtf8(label);
    field.optional = true;
    field.kind = FieldKind::Choice;
    field.minimum = 0;
    field.maximum = 100;
    field.defaultValue = defaultValue;
    field.options = QString::fromUtf8(optionText).split(QLatin1Char('|'));
    field.optionValues = optionValues;
    return field;
}

SmartTaxScenario MakeScenarioRecord(const char *id, const char *category, const char *title,
                                    const char *description, const char *basis, const char *source,
                                    const QList<ScenarioField> &fields)
{
    SmartTaxScenario scenario;
    scenario.id = QString::fromUtf8(id);
    scenario.category = QString::fromUtf8(category);
    scenario.title = QString::fromUtf8(title);
    scenario.description = QString::fromUtf8(description);
    scenario.basis = QString::fromUtf8(basis);
    scenario.source = QString::fromUtf8(source);
    scenario.fields = fields;
    return scenario;
}

SmartTaxResult FailResult(SmartTaxResult result, const QString &failingKey, const QString &message)
{
    result.ok = false;
    result.message = message;
    result.failingKey = failingKey;
    result.rows.clear();
    return result;
}

void AddFigureRow(SmartTaxResult &result, const QString &key, const QString &label, double amount,
                  const QString &note, bool percent)
{
    SmartTaxResultRow row;
    row.key = key;
    row.label = label;
    row.note = note;
    row.amount = amount;
    row.percent = percent;
    result.rows.append(row);
}

void AddResultRow(SmartTaxResult &result, const QString &key, const QString &label, double amount,
                  bool percent)
{
    AddFigureRow(result, key, label, amount, QString(), percent);
}

} // namespace smarttax
