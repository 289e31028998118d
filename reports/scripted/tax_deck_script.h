#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;
struct TaxRiskScore;

// "sw_<theme>.pptx"; commercial for any theme but 7 to 11.
QString TaxTemplateFileName(int theme);

// The tax deck's cover: the company, the period title with
// "税务风险评估报告" and the presenter blanked. Never fails.
bool WriteTaxCoverSlide(const FinancialStatementSet &statements, bool maskCompany, ScriptLines &lines,
                        QString &error);

// Lays out one topical section's risk assessment: the text page, the
// layout for its number of risks and level, or the continuation pages
// for five risks and more; every other slide of the section is deleted.
void WriteTaxRiskPages(const QString &mapVariable, const QString &sectionText, int level, int firstSlide,
                       ScriptLines &lines, SlidesToDelete &deletions, bool two);

// The tax-risk deck script of the current job (sw_<theme>.pptx): the
// cover, the seven topical sections, the score slides and the two
// statement tables.
bool BuildTaxPresentationScript(const FinancialStatementSet &statements, const TaxRiskScore &score, bool maskCompany,
                                QString &scriptPath, QString &deckPath, QString &error, int industryIndex, int theme,
                                int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex);
