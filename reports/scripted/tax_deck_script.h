#pragma once

#include <QString>

struct FinancialStatementSet;
struct TaxRiskScore;

// The tax-risk deck script of the current job (sw_<theme>.pptx). This build
// has no scripted tax deck yet: the call fails with a message saying so,
// and the job writes no deck.
bool BuildTaxPresentationScript(const FinancialStatementSet &statements, const TaxRiskScore &score, bool maskCompany,
                                QString &scriptPath, QString &deckPath, QString &error, int industryIndex, int theme,
                                int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex);
