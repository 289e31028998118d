#include "smarttax/engine/scenario_dispatcher.h"

#include "library/content/published_content_registry.h"
#include "smarttax/engine/published_content_stamp.h"
#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/engine/value_map.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace smarttax {

namespace {

double Cents(double value)
{
    return std::round(value * 100);   // halves away from zero
}

bool IsIntegral(double value)
{
    return std::isfinite(value) && std::floor(value) == value;
}

bool IsOption(const ScenarioField &field, double value)
{
    for (double option : field.optionValues) {
        if (option == value)
            return true;
    }
    return false;
}

bool IsCalendarDate(double value)
{
    if (!IsIntegral(value) || value < 0 || value > 99991231)
        return false;
    const qint64 number = static_cast<qint64>(value);
    return QDate::isValid(static_cast<int>(number / 10000), static_cast<int>((number / 100) % 100),
                          static_cast<int>(number % 100));
}

// Validates one form field; returns false with the result turned into the failure.
bool ValidateField(const ScenarioField &field, const SmartTaxRequest &request,
                   QMap<QString, double> &validated, SmartTaxResult &result)
{
    const auto it = request.values.constFind(field.key);
    if (it == request.values.constEnd()) {
        result = FailResult(result, field.key, Text("请填写%1。").arg(field.label));
        return false;
    }
    double value = it.value();
    if (field.kind == FieldKind::Amount) {
        if (request.unit == 1)
            value *= 10000;
        if (std::isfinite(value) && std::fabs(value * 100 - Cents(value)) > 0.0001) {
            result = FailResult(result, field.key,
                                Text("%1请精确到分：元最多 2 位小数，万元最多 6 位小数。").arg(field.label));
            return false;
        }
    }
    bool accepted = true;
    if (field.kind == FieldKind::Choice)
        accepted = IsOption(field, value);
    else
        accepted = std::isfinite(value) && value >= field.minimum && value <= field.maximum;
    if (accepted && (field.key == QLatin1String("months") || field.wholeNumber))
        accepted = IsIntegral(value);
    if (accepted && field.kind == FieldKind::Date)
        accepted = IsCalendarDate(value);
    if (!accepted) {
        const QString detail = field.kind == FieldKind::Amount
                                   ? Text("允许 %1 至 %2 元。")
                                         .arg(QString::number(field.minimum, 'f', 2),
                                              QString::number(field.maximum, 'f', 2))
                                   : field.help;
        result = FailResult(result, field.key, Text("%1超出允许范围或选项无效。%2").arg(field.label, detail));
        return false;
    }
    validated.insert(field.key, value);
    return true;
}

bool ValidateRecords(const SmartTaxScenario &scenario, const SmartTaxRequest &request,
                     SmartTaxResult &result)
{
    if (!request.recordNames.isEmpty() && request.recordNames.size() != request.records.size()) {
        result = FailResult(result, QString(), Text("人员或股东名称数量与数据行不一致。"));
        return false;
    }
    for (const QString &name : request.recordNames) {
        if (name.size() > 100) {
            result = FailResult(result, QString(), Text("人员或股东名称最多 100 个字符。"));
            return false;
        }
    }
    result.recordNames = request.recordNames;
    const int limit = scenario.id == QLatin1String("batch-planning") ? RecordRowLimit(scenario.id) : 100;
    if (request.records.isEmpty() || request.records.size() > limit) {
        result = FailResult(result, QString(), Text("请填写 1 至 %1 行完整数据。").arg(limit));
        return false;
    }
    for (int n = 1; n <= request.records.size(); ++n) {
        const QMap<QString, double> &row = request.records.at(n - 1);
        QMap<QString, double> accepted;
        for (const ScenarioField &column : scenario.extraFields) {
            const auto it = row.constFind(column.key);
            bool ok = true;
            double value = std::numeric_limits<double>::quiet_NaN();
            if (it != row.constEnd())
                value = it.value();
            else if (column.kind != FieldKind::Amount)
                ok = false;
            if (column.kind == FieldKind::Amount && request.unit == 1)
                value *= 10000;
            ok = ok && std::isfinite(value);
            if (ok && column.kind == FieldKind::Choice)
                ok = IsOption(column, value);
            else if (ok)
                ok = value >= column.minimum && value <= column.maximum;
            if (ok && column.wholeNumber)
                ok = IsIntegral(value);
            if (ok && column.kind == FieldKind::Amount)
                ok = std::fabs(value * 100 - Cents(value)) < 0.0001;
            if (!ok) {
                result = FailResult(result, QString(),
                                    Text("第 %1 行“%2”无效；金额须在允许范围内并精确到分。")
                                        .arg(n)
                                        .arg(column.label));
                return false;
            }
            accepted.insert(column.key, value);
        }
        result.recordFigures << accepted;
    }
    return true;
}

} // namespace

SmartTaxResult DispatchScenario(const QList<SmartTaxScenario> &catalogue, const ScenarioRow *rows,
                                int rowCount, const SmartTaxRequest &request)
{
    SmartTaxResult result;
    const SmartTaxScenario *scenario = nullptr;
    for (const SmartTaxScenario &entry : catalogue) {
        if (entry.id == request.scenarioId) {
            scenario = &entry;
            break;
        }
    }
    if (!scenario)
        return FailResult(result, QString(), Text("未找到此计算场景。"));

    const std::shared_ptr<const PublishedContentRegistry> content = CurrentPublishedContent();
    result.title = scenario->title;
    result.basis = scenario->basis;
    result.source = scenario->source;
    const QString stamp = PublishedContentStamp(*content);
    if (!stamp.isEmpty())
        result.source += Text("；后台资料版本：") + stamp;

    if (request.unit != 0 && request.unit != 1)
        return FailResult(result, QString(), Text("金额单位无效，请选择元或万元。"));

    ScenarioRun run{request, *scenario, *content, {}};
    for (const ScenarioField &field : scenario->fields) {
        if (!ValidateField(field, request, run.values, result))
            return result;
    }
    result.figures = run.values;

    if (!scenario->extraFields.isEmpty() && !ValidateRecords(*scenario, request, result))
        return result;

    for (int i = 0; i < rowCount; ++i) {
        if (scenario->id == QLatin1String(rows[i].id)) {
            rows[i].calculate(run, result);
            return result;
        }
    }
    return FailResult(result, QString(), Text("此场景尚未接入计算。"));
}

bool CompleteOwnRows(SmartTaxResult &result)
{
    for (const SmartTaxResultRow &row : qAsConst(result.rows)) {
        if (!std::isfinite(row.amount)) {
            result = FailResult(result, QString(), Text("计算结果超出数值范围，请检查输入。"));
            return false;
        }
    }
    result.ok = true;
    return true;
}

void SetDefaultSummary(SmartTaxResult &result)
{
    if (result.summary.isEmpty())
        result.summary = Text("计算完成");
}

} // namespace smarttax
