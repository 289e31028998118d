#pragma once

#include "reports/orchestration/native_tax_presentation.h"
#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

#include <functional>

// The scripted-presentation configuration: Python program, template
// directory, financial and tax theme numbers (6 commercial … 11 color, -1
// unknown) and the job time limit.
struct LegacyPptConfig {
    QString pythonPath;
    QString templateDirectory;
    int financialTheme = 6;
    int taxTheme = 6;
    int timeLimitMs = 120000;
};

// The report builders that live in their own report families: the chart
// program builders of the financial-condition and tax-risk templates, the
// scripted presentations and the native tax deck. Each family sets its
// member when it is linked into the program; a member left empty behaves as
// that family's absence: the template route fails with its message, the
// scripted configuration counts as not present and the native route is not
// taken. The native route is this library's own and set from the start (its
// deck builders have their own table).
struct ReportRoutes {
    std::function<bool(FinancialStatementSet, FinancialRuleResults, bool hideCompany, QString &program, QString &page,
                       QString &error, int industryIndex, int themeIndex)>
        BuildFinancialTemplateProgram;
    std::function<bool(FinancialStatementSet, TaxRiskScore, bool hideCompany, QString &program, QString &page,
                       QString &error, int industryIndex, int themeIndex, int taxpayerTypeIndex,
                       int enterpriseSizeIndex, int regionIndex)>
        BuildTaxRiskTemplateProgram;
    std::function<bool(LegacyPptConfig &config, bool &present, QString &error, const QString &financialTheme,
                       const QString &taxTheme)>
        LoadLegacyPptConfig;
    std::function<bool(const FinancialStatementSet &, const FinancialRuleResults &, const TaxRiskScore &,
                       int industryIndex, int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                       const LegacyPptConfig &, const QString &financialPath, const QString &taxPath, QString &error)>
        RunLegacyPresentationJob;
    std::function<bool(const QString &templateFolder, const QString &outputPath, const FinancialStatementSet &,
                       const TaxRiskScore &, const NativePresentationOptions &, QString &error)>
        GenerateNativeTaxPresentation = ::GenerateNativeTaxPresentation;
};

// The process-wide table; set it at start-up, before any report is built.
ReportRoutes &ReportRouteTable();

// Without the scripted family: no configuration, which accepts only empty
// theme names.
bool LoadLegacyPptConfigThroughRoutes(LegacyPptConfig &config, bool &present, QString &error,
                                      const QString &financialTheme, const QString &taxTheme);
