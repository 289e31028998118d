#pragma once

#include <QString>

struct FinancialStatementSet;
struct FinancialRuleResults;

// Writes the financial-condition deck script of the current job: the
// template cw_<theme>.pptx copied under report/tempt/, every slide group in
// its order, the deletions and the save to report/财务报告_<time>.pptx
// (deckPath, set first). scriptPath is set once every group has succeeded.
// The texts of the inputs are already escaped for script literals. Requires
// the job mutex.
bool BuildFinancialPresentationScript(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                                      bool maskCompany, QString &scriptPath, QString &deckPath, QString &error,
                                      int industryIndex, int theme);

// "cw_<theme>.pptx", commercial for any code without a template of its own.
QString FinancialTemplateFileName(int theme);
