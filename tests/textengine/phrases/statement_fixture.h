#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QMetaType>

// A small statement set for the text-engine tests, built line by line. The
// balance sheet has three top-level section lines ("一、资产类",
// "二、负债类", "三、所有者权益类"), so that the section look-up finds its
// bounds and no total name falls back on a section line; every item added
// is a child of its section, found by its exact name. Unit "万元", full-year
// statements without a cumulative comparison column unless set otherwise.
class StatementFixture
{
public:
    StatementFixture()
    {
        m_set.unit = QStringLiteral("万元");
        m_set.figures.unit = QStringLiteral("万元");
        m_set.items.append(Section(QStringLiteral("一、资产类")));
        m_set.items.append(Section(QStringLiteral("二、负债类")));
        m_set.items.append(Section(QStringLiteral("三、所有者权益类")));
    }

    StatementFixture &Unit(const QString &unit)
    {
        m_set.unit = unit;
        m_set.figures.unit = unit;
        return *this;
    }
    StatementFixture &Asset(const QString &name, double opening, double closing)
    {
        return Add(0, name, opening, closing);
    }
    StatementFixture &Liability(const QString &name, double opening, double closing)
    {
        return Add(1, name, opening, closing);
    }
    StatementFixture &Equity(const QString &name, double opening, double closing)
    {
        return Add(2, name, opening, closing);
    }
    StatementFixture &Income(IncomeLine line, double current, double comparison = 0.0)
    {
        m_set.figures.Line(line) = IncomeLineAmounts{current, comparison};
        return *this;
    }
    StatementFixture &FullYear(bool fullYear)
    {
        m_set.fullYear = fullYear;
        m_set.figures.fullYear = fullYear;
        return *this;
    }
    StatementFixture &Cumulative(bool cumulative)
    {
        m_set.figures.comparisonCumulative = cumulative;
        return *this;
    }
    // A first year: the balance sheet's opening column is empty (read as 0).
    StatementFixture &OpeningEmpty(bool empty = true)
    {
        m_set.openingEmpty = empty;
        return *this;
    }
    // How the income statement's form enters its impairment lines: -1 for
    // the 2018 form and those before it, which print a loss positive.
    StatementFixture &ImpairmentSign(int sign)
    {
        m_set.figures.impairmentSign = sign;
        return *this;
    }
    StatementFixture &Dates(const QDate &reportDate, const QDate &periodStart)
    {
        m_set.reportDate = reportDate;
        m_set.periodStart = periodStart;
        return *this;
    }

    const FinancialStatementSet &Set() const { return m_set; }
    operator const FinancialStatementSet &() const { return m_set; }

private:
    static StatementItem Section(const QString &name)
    {
        StatementItem item;
        item.name = name;
        return item;
    }
    StatementFixture &Add(int section, const QString &name, double opening, double closing)
    {
        StatementItem item;
        item.name = name;
        item.opening = opening;
        item.closing = closing;
        m_set.items[section].children.append(item);
        return *this;
    }

    FinancialStatementSet m_set;
};

Q_DECLARE_METATYPE(StatementFixture)
