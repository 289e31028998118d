#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The income-statement slides of the financial deck: the overview chart
// lrbwhole.png and slide 18, the composition charts lrb_sr.png and
// lrb_cb.png with the revenue-side and cost-side item slides (19 to 24 and
// 25 to 30), and the profitability slide 31.

// One line of an item slide: name, current amount, share, (comparison
// amount when the comparison column is not cumulative), commentary.
using IncomeItemRow = QStringList;

bool WriteIncomeOverviewChart(const FinancialStatementSet &statements, QString &error, int industryIndex, int theme);
bool WriteIncomeOverviewSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                              QString &error, int industryIndex, int theme);
// Adds each side's included current values to the totals.
bool WriteIncomeCompositionCharts(const FinancialStatementSet &statements, double &revenueTotal, double &costTotal,
                                  QString &error, int industryIndex, int theme);
void AppendIncomeItemRow(const FinancialStatementSet &statements, const QString &name, bool cumulative, bool yuan,
                         double current, double comparison, double sideTotal, IncomeItemRow &row,
                         QList<IncomeItemRow> &rows, int industryIndex);
bool WriteRevenueItemSlides(const FinancialStatementSet &statements, double revenueTotal, ScriptLines &lines,
                            SlidesToDelete &slides, QString &error, int industryIndex, int theme);
bool WriteCostItemSlides(const FinancialStatementSet &statements, double costTotal, ScriptLines &lines,
                         SlidesToDelete &slides, QString &error, int industryIndex, int theme);
bool WriteProfitabilitySlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                             QString &error, int industryIndex, int theme);

// The texts of slide 18 ("1" to "4"), exposed for tests.
QStringList IncomeOverviewTexts(const FinancialStatementSet &statements);
