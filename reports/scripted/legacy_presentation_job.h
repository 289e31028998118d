#pragma once

#include "reports/orchestration/report_routes.h"

#include <QString>

enum class LegacyDeckKind { Financial, Tax };

// Writes the requested decks (an empty path: not wanted) through the
// embedded runtime. Every deck gets its own escaped copies of the inputs
// and the whole config.timeLimitMs; a failed tax deck removes the
// financial deck of the same call, so after false no output file of the
// call remains. Serialised by one process-wide mutex; blocks the caller.
bool RunLegacyPresentationJob(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                              const TaxRiskScore &taxScore, int industryIndex, int taxpayerTypeIndex,
                              int enterpriseSizeIndex, int regionIndex, const LegacyPptConfig &config,
                              const QString &financialPath, const QString &taxPath, QString &error);

// One deck of kind into outputPath from copies the caller made; theme 11
// builds the five single-theme decks and mixes them on one time budget.
// Requires the job mutex.
bool BuildLegacyPresentationDeck(FinancialStatementSet statements, FinancialRuleResults rules,
                                 TaxRiskScore taxScore, LegacyDeckKind kind, int industryIndex,
                                 int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                                 const LegacyPptConfig &config, const QString &outputPath, QString &error);

// At least 1024 bytes, starting with a ZIP local header.
bool IsValidLegacyDeck(const QString &path);
