#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shared steps of the owners'-equity line texts: figures in 万, the
// templates' {open}, {close} and {rate}, and one case's draws.
namespace EquityLineSupport {

// The amount in 万: divided by 10000 when the set's unit is exactly "元".
QString Shown(const FinancialStatementSet &statements, double amount);
// FormatChangePercent of closing against opening with every `sign` removed.
QString RateWithout(double closing, double opening, QChar sign);
// Each template with {open}, {close} and the change ({rate} or {ratio}).
QStringList Filled(QStringList templates, const QString &open, const QString &close, const QString &rate = {});
// FormatRatioPercent of the change against |opening|, unsigned by the caller.
QString ChangeRatio(double change, double opening);
// Paid-in capital of one column: the first non-zero of its three names.
double PaidInCapital(const FinancialStatementSet &statements, bool opening);

// The investment and long-term asset lines of the asset section shrank:
// their opening total is above their closing total.
bool RelatedAssetsShrank(const FinancialStatementSet &statements);
// Half the closing paid-in capital is above the closing surplus reserve, and
// the reserve did not grow.
bool SurplusReserveShortfall(const FinancialStatementSet &statements);
// The closing total of the owners'-equity section lines when the sheet has
// no total line: a line whose name begins with an earlier kept name replaces
// it, so a subtotal and its own parts are not both counted; empty lines drop.
double EquitySectionClosingTotal(const FinancialStatementSet &statements);
// The reporting-period net profit as stored.
double NetProfit(const FinancialStatementSet &statements);

// Draws the title, the description and one line from each advice pool in
// order, then cuts the lines to three at random. Returns the lines.
QStringList WriteCase(const QStringList &titles, const QStringList &descriptions,
                      const QList<QStringList> &advicePools, QString &title, QString &description);

} // namespace EquityLineSupport
