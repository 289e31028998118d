#pragma once

#include "reports/scripted/script_text.h"
#include "textengine/taxrisk/profit_risk_code.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct FinancialStatementSet;

// The revenue, cost and expense section of the tax deck (template slides 32
// to 44): the revenue-cost table with its bar chart srcbfy1.png (slide 32,
// or 33 without a comparison column), the expense table with its line chart
// srcbfy2.png (34, or 35), each beside the texts of one profit-risk finding,
// and the section's risk assessment (36 to 44).

// Rows of cell texts, row 0 the header.
using ScriptTable = QList<QStringList>;

// Picks the two profit-risk codes, builds both tables and writes the two
// chart scripts. No code of the expense list: true with everything empty.
bool WriteRevenueCostExpenseCharts(const FinancialStatementSet &statements, std::vector<ProfitRiskCode> &codes,
                                   ScriptTable &revenueCostTable, ScriptTable &expenseTable, QString &error,
                                   int industryIndex, int theme);
// Fills the two table slides in use from what the charts step built, or
// deletes the whole section when it picked no codes.
bool WriteRevenueCostExpenseSlides(const FinancialStatementSet &statements, const std::vector<ProfitRiskCode> &codes,
                                   const ScriptTable &revenueCostTable, const ScriptTable &expenseTable,
                                   ScriptLines &lines, SlidesToDelete &deletions, QString &error, int industryIndex,
                                   int theme, int taxpayerType);
// One expense line: its category and series values for the line chart, its
// raw amounts for the label offsets and its table row (the scratch row is
// appended and cleared).
void AppendExpenseLineRow(const QString &name, bool yuan, bool cumulative, double reportingRevenue,
                          double reportingAmount, double comparisonAmount, double currentAmount,
                          QStringList &categories, QString &reportingSeries, QString &comparisonSeries,
                          QList<double> &values, QStringList &row, ScriptTable &expenseTable);
