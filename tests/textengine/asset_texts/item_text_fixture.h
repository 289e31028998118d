#pragma once

#include "common/random_picker.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QMetaType>
#include <QString>

#include <functional>
#include <vector>

// A small statement set for the item-text tests. The balance sheet has the
// top-level total lines of a real sheet, in this order: 流动资产合计,
// 非流动资产合计, 资产总计, 流动负债合计, 非流动负债合计, 负债合计,
// 所有者权益(或股东权益)合计; each line item is a child of its block. So the
// section look-ups find current and non-current assets, liabilities and
// equity, and the totals read as the values a test gives them (0 otherwise).
// Unit "万元" on both statements, full year, no cumulative column.
class ItemTextFixture
{
public:
    ItemTextFixture();

    ItemTextFixture &Unit(const QString &unit);           // both statements
    ItemTextFixture &IncomeUnit(const QString &unit);     // income statement only
    ItemTextFixture &CurrentAsset(const QString &name, double opening, double closing);
    ItemTextFixture &NonCurrentAsset(const QString &name, double opening, double closing);
    ItemTextFixture &CurrentLiability(const QString &name, double opening, double closing);
    ItemTextFixture &NonCurrentLiability(const QString &name, double opening, double closing);
    ItemTextFixture &Equity(const QString &name, double opening, double closing);
    // The values of a top-level line: one of the seven above, or a further
    // total line added after them (长期负债合计).
    ItemTextFixture &Total(const QString &name, double opening, double closing);
    ItemTextFixture &Income(IncomeLine line, double current, double comparison = 0.0);
    // A line by the column the texts read: reported is the period's figure,
    // other the column beside it. With the month beside the year to date
    // (Cumulative(true), set before) the period is the year to date, in the
    // second column, and other is the month.
    ItemTextFixture &Reported(IncomeLine line, double reported, double other = 0.0);
    ItemTextFixture &Cumulative(bool cumulative);
    ItemTextFixture &FullYear(bool fullYear);
    // How the income statement's form enters its impairment lines: -1 for
    // the 2018 form and those before it, which print a loss positive.
    ItemTextFixture &ImpairmentSign(int sign);

    const FinancialStatementSet &Set() const { return m_set; }
    operator const FinancialStatementSet &() const { return m_set; }

private:
    ItemTextFixture &Add(int block, const QString &name, double opening, double closing);
    FinancialStatementSet m_set;
};

StatementItem ItemLine(const QString &name, double opening, double closing);

using Picks = std::vector<quint32>;

// Runs call with a scripted picker (the given indices in turn, then 0) and
// returns its text; *bounds receives the bound of every draw it made.
QString Drawn(const Picks &indices, const std::function<QString()> &call, Picks *bounds = nullptr);

Q_DECLARE_METATYPE(FinancialStatementSet)
Q_DECLARE_METATYPE(StatementItem)
Q_DECLARE_METATYPE(Picks)
