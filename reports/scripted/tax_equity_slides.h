#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The owners'-equity section of the tax deck (template slides 45 to 60): the
// table of the six equity items with the chart syz.png (45), the risks of
// every changed item (one of 46 to 51) and the section's risk assessment
// (52 to 60).

// Row 0 "科目名称" and the two column headers, one row per shown item, the
// total row last; empty when the deck has no equity section.
using EquityRows = QList<QStringList>;

bool WriteTaxEquityChartScript(const FinancialStatementSet &statements, EquityRows &rows, QString &error,
                               int industryIndex, int theme, int taxpayerType, int enterpriseType, int region);
bool WriteTaxEquitySlides(const FinancialStatementSet &statements, const EquityRows &rows, ScriptLines &lines,
                          SlidesToDelete &deletions, QString &error, int industryIndex, int theme, int taxpayerType,
                          int enterpriseType, int region);
// One shown item: its table row, its category and the two data texts of
// the chart (each value followed by ", ") and its raw amounts.
void AddTaxEquityChartItem(const QString &name, bool yuan, double opening, double closing, QString &categories,
                           QString &openingData, QString &closingData, QList<double> &values, EquityRows &rows);

// The chart style the next equity chart would start from (0 bars, 1 lines)
// and the update a chart of shown items makes; exposed for tests.
int TaxEquityChartStyle();
int NextTaxEquityChartStyle(int shownItems);
