#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

// Pieces shared by the tax-risk texts: drawing from pools, the reporting
// column of the income statement, the unit test and the amount forms. Pure
// functions; draws go to TaxRiskTexts::PickIndex, so all are thread-safe.
namespace TaxRiskSupport {

// The entry at TaxRiskTexts::PickIndex(size - 1); pools are never empty.
QString Draw(const QStringList &pool);
void AppendDrawn(QStringList &list, const QStringList &pool);
// TaxRiskTexts::PickIndex(1) == 1.
bool CoinIsOne();

// The unit text compared whole and case-sensitively with "元".
bool IsYuan(const QString &unit);

// StatementFigures::Reported and its label, under the names this unit's
// texts use.
double ReportingValue(const StatementFigures &figures, IncomeLine line);
// The label of that column, and the label less its measure word ("本期").
QString ReportingLabel(const StatementFigures &figures);
QString PeriodLabel(const StatementFigures &figures);

// The 元 form applies to a yuan statement with |value| below 100; every other
// case takes the 万 form.
bool UsesYuanForm(bool yuan, double value);
// The value as shown in 万 (WanYuanFigure): converted on a yuan statement,
// to two decimals with an exact half away from zero.
double InWan(bool yuan, double value);
// FormatAmount of the shown value: unchanged in the 元 form, in 万 otherwise.
QString FormAmount(bool yuan, double value);
// Every "-" removed.
QString Unsigned(const QString &amountText);
// An ending written for the 万 form (" 万…" or " 万元…") in its 元 form.
QString YuanEnding(const QString &wanEnding);

// 300000 on a yuan statement, 30 otherwise (30 万元 either way).
double SizeLimit(bool yuan);

// |a - b| * 10^12 <= min(|a|, |b|).
bool FuzzyEqual(double a, double b);

// The single-precision share bounds, widened to double.
constexpr double kProfitShareBound = static_cast<double>(0.3f);
constexpr double kRevenueShareBound = static_cast<double>(0.1f);

// Cuts a list longer than keep to keep entries, removing the entry at
// TaxRiskTexts::PickIndex(size - 1) each time; the rest keep their order.
void TrimTo(QStringList &list, int keep);

// An amount in display units (万) written by FormatAmount.
QString WanText(bool yuan, double value);

// The paragraph separator between overview findings, and the paragraph break.
QString ParagraphSeparator();
QString ParagraphBreak();

} // namespace TaxRiskSupport
