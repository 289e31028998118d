#pragma once

#include "vavorari/records/financial_vavorari_result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The plain, script-free report pages built from one indicator result. Data
// texts are HTML-escaped; page building cannot fail. statementBreaks, where
// the statements' own figures do not add up, is said under the cover
// (StatementCheckTexts::BreaksSentence).
QString BuildFinancialReportHtml(const FinancialVavorariResult &result, const QString &statementBreaks = QString());
QString BuildTaxReportHtml(const FinancialVavorariResult &result, const QString &statementBreaks = QString());

QString BuildReportHead(const QString &title, const FinancialVavorariResult &result);
QString ReportChartImageTag(const QString &fileName, const QString &caption);
QString StatementTrendTable(const QString &caption, const QList<StatementTrendRow> &rows, const QString &firstLabel,
                            const QString &secondLabel, const QString &unit);
// For each name, the first row of exactly that name; missing names skipped.
QList<StatementTrendRow> SelectTrendRows(const QList<StatementTrendRow> &rows, const QStringList &names);
QString KeyIndicatorTable(const QList<RatioIndicator> &ratios);
QString ReportCardList(const QStringList &titles, const QStringList &texts, const QString &cardClass,
                       const QString &emptyText);
QString TaxDimensionCards(const TaxRiskScore &score, int dimension);
QString TaxRiskLevelHeading(double dimensionScore);
// Slots 0 to 5 always, slot 6 only when at risk; closing = score × 100.
QList<StatementTrendRow> TaxDimensionRows(const TaxRiskScore &score);
// The fraction × 100 with two decimals and "%".
QString FormatReportPercent(double fraction);
QString EscapeReportHtml(const QString &text);

// Writes the page as UTF-8 without BOM through a save file; the target is
// untouched on failure.
bool WriteReportHtml(const QString &path, const QString &html, QString &error);
