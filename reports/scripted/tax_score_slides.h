#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;
struct TaxRiskScore;

// The closing slides of the tax deck: the overall score with its gauge
// (slide 101) and the dimension scores beside a radar (slide 102 for six
// dimensions, 103 when the seventh is scored).
bool WriteTaxScoreGaugeChart(const FinancialStatementSet &statements, const TaxRiskScore &score, QString &error,
                             int industryIndex, int theme);
bool WriteTaxDimensionRadarChart(const FinancialStatementSet &statements, const TaxRiskScore &score, QString &error,
                                 int industryIndex, int theme);
bool WriteTaxScoreSlide(const FinancialStatementSet &statements, const TaxRiskScore &score, ScriptLines &lines,
                        SlidesToDelete &deletions, QString &error, int industryIndex, int theme);
bool WriteTaxDimensionScoreSlide(const FinancialStatementSet &statements, const TaxRiskScore &score,
                                 ScriptLines &lines, SlidesToDelete &deletions, QString &error, int industryIndex,
                                 int theme);
// One dimension's score and weight texts and its bar (rounded rectangle 3k).
void WriteTaxDimensionScoreEntry(int &counter, const QString &slide, const QString &slideIndex, double fraction,
                                 double weight, ScriptLines &lines);

// The arrow colour of an overall score.
QString TaxScoreBandColour(int score);
