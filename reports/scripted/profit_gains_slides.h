#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct FinancialStatementSet;

// The profit-and-gains section of the tax deck (template slides 88 to 100):
// the gains chart "lrcs.png" and table of the seven gain and loss lines of
// the income statement, the detail slides with each line's risk texts and
// the section's risk pages.

// Header ("科目名称", comparison label, current label), one row per line
// with a reporting amount (amounts in 万元) and the "合计" row.
using GainsTable = QList<QStringList>;
// The reporting amounts of 其他收益 … 资产处置收益, in that order; 0 for a
// line that is not present.
using GainLossAmounts = std::array<double, 7>;

// Adds a present line (reporting amount not 0) to the chart data and the
// gains table; a line that is not present changes nothing.
void AppendGainLossChartLine(const FinancialStatementSet &statements, const QString &name, bool yuan,
                             double comparison, double current, QList<double> &values, QStringList &categories,
                             QString &comparisonSeries, QString &currentSeries, int &lineCount, GainsTable &table,
                             double &comparisonSum, double &currentSum, double &reportingAmount);

// Fills the table and the amounts and writes the chart script; nothing is
// written (and true returned) when no line is present.
bool WriteProfitAndGainsChart(const FinancialStatementSet &statements, GainsTable &table, GainLossAmounts &amounts,
                              QString &error, int industryIndex, int theme);

// One detail row: name, the two amount texts (both in 元 when a small amount
// would read 0.00万), the numbered risk titles and the numbered risk texts.
void AppendGainLossDetailRow(const FinancialStatementSet &statements, const QString &name, bool yuan, double current,
                             double comparison, QList<QStringList> &rows, int industryIndex, int taxpayerType,
                             int enterpriseType);

// Slides 88 to 100 from the table the chart step filled; all thirteen
// deleted when no line is present. False with "利润收益指标分析数据错误1" for a
// header of other than three cells. The table is reused for the detail rows.
bool WriteProfitAndGainsSlides(const FinancialStatementSet &statements, GainsTable &table,
                               const GainLossAmounts &amounts, ScriptLines &lines, SlidesToDelete &slides,
                               QString &error, int industryIndex, int theme, int taxpayerType, int enterpriseType);
