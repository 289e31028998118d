#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The taxes-payable section of the tax deck (template slides 75 to 87):
// 应交税费 (or 应交税金) at both dates beside revenue, taxes and surcharges
// and income tax expense.

// The chart script of yjsf.png; nothing when both balances are 0. False only
// when the chart script cannot be written.
bool WriteTaxesPayableChart(const FinancialStatementSet &statements, QString &error, int industryIndex, int theme,
                            int taxpayerType, int enterpriseAttribute, int region);

// Slide 75 with the picture and its four boxes, the risk-item slide for the
// number of findings and the section's risk pages from slide 79; both
// balances 0 remove slides 75 to 87. Never fails.
bool WriteTaxesPayableSlides(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &deletions,
                             QString &error, int industryIndex, int theme, int taxpayerType, int enterpriseAttribute,
                             int region);

// One income-statement box of slide 75: label, reporting amount and its
// change against the comparison column (or the current amount when that
// column is cumulative), as map "replace_map_yjsfzb_<suffix>" on slide.
void WriteTaxesPayableIndicatorMap(const FinancialStatementSet &statements, int key, bool yuan, double reporting,
                                   double current, double comparison, const QString &label, const QString &suffix,
                                   const QString &slide, ScriptLines &lines);

// FormatAmount in 万 ("12.00万"), or in 元 for a yuan statement's amount below
// 100 and not 0 ("50.00元").
QString ShortAmountText(double value, bool yuan);
