#pragma once

#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// What a report says of statements whose own figures do not add up, in the
// words the import's page uses. The cells read as 0 for holding words are
// no break and are not said here.
namespace StatementCheckTexts {

// "报表自身的数字不一致，请核对原表"
QString Heading();

// Each identity the statements break, the balance sheet's first, as
// StatementIdentityBreak::Text() words it; empty when they add up.
QStringList Breaks(const FinancialStatementSet &statements);

// The breaks joined by "；" and closed by "。"; empty when they add up.
QString BreaksSentence(const FinancialStatementSet &statements);

}   // namespace StatementCheckTexts
