#pragma once

#include "textengine/taxrisk/profit_risk_code.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

// The shared frame of the profit risk narratives: the figures read once and
// the two forms of an amount.
namespace ProfitNarrative {

struct Context
{
    const FinancialStatementSet &statements;
    bool yuan;  // the income statement is in 元
    double costLow;
    double costHigh;

    // The current value of a line: the second column when the set says so.
    double Current(IncomeLine line) const;
    // Column A and column B as stored.
    double ColumnA(IncomeLine line) const;
    double ColumnB(IncomeLine line) const;
    // The 元 wording applies on a yuan statement when a deciding value is
    // below 100 in size.
    bool SmallAmounts(std::initializer_list<double> values) const;
    // FormatAmount in 万 (divided on a yuan statement) or undivided.
    QString Amount(double value, bool yuanWording) const;
};

// A sentence written for the 万 wording in its 元 wording: every " 万元" or
// " 万" right after one of the placeholders becomes " 元".
QString ToYuanWording(QString text, const QStringList &placeholders);
QStringList ToYuanWording(QStringList texts, const QStringList &placeholders);
// Every {name} of the sentences replaced.
QStringList Filled(QStringList texts, const QList<QPair<QString, QString>> &values);

QStringList ExpensePool(const Context &context, ProfitRiskCode code);  // codes 13 to 24
QStringList LinePool(const Context &context, ProfitRiskCode code);     // codes 25 to 36

} // namespace ProfitNarrative
