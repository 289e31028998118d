#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The financial indicators of the financial deck: up to thirteen rows, the
// treemap cwzbfx.png (slide 32) and the table on slide 33 (no comparison
// column) or 34.

// name, current value, (comparison value when the comparison column is not
// cumulative), reference, interpretation.
using IndicatorRow = QStringList;

bool BuildFinancialIndicatorData(const FinancialStatementSet &statements, QList<IndicatorRow> &rows, QString &error,
                                 int industryIndex, int theme);
// False with "财务指标数据解析异常" for a row of neither four nor five texts.
bool WriteFinancialIndicatorSlides(const FinancialStatementSet &statements, const QList<IndicatorRow> &rows,
                                   ScriptLines &lines, SlidesToDelete &slides, QString &error, int industryIndex,
                                   int theme);
