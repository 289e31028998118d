#pragma once

#include "common/random_picker.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

// Small statement sets for the tax-risk text tests, written the way the
// import leaves them: balance-sheet items by name, the 24 income lines in
// two columns, the column switch and the two units.
class StatementBuilder
{
public:
    StatementBuilder();

    // Both the balance-sheet and the income-statement unit.
    StatementBuilder &Unit(const QString &unit);
    StatementBuilder &BalanceUnit(const QString &unit);
    StatementBuilder &IncomeUnit(const QString &unit);
    // The reporting period in the second column (and its label).
    StatementBuilder &SecondColumn(bool on = true);
    StatementBuilder &Labels(const QString &first, const QString &second);
    // How the form enters its impairment lines: -1 for the 2018 form and
    // those before it, which print a loss positive.
    StatementBuilder &ImpairmentSign(int sign);
    // Both columns of an income line.
    StatementBuilder &Line(IncomeLine line, double first, double second = 0.0);
    // A top-level balance-sheet item.
    StatementBuilder &Item(const QString &name, double opening, double closing);
    // A child item under the last top-level item.
    StatementBuilder &Child(const QString &name, double opening, double closing);

    const FinancialStatementSet &Set() const { return m_set; }
    operator const FinancialStatementSet &() const { return m_set; }

private:
    FinancialStatementSet m_set;
};

// The draws one call made, as the bounds handed to the picker.
using Bounds = std::vector<quint32>;

Q_DECLARE_METATYPE(FinancialStatementSet)
Q_DECLARE_METATYPE(Bounds)

// Makes a QTest failure message of two lists readable.
QString Describe(const QStringList &list);
