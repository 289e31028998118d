#include "tax_risk_fixture.h"

StatementBuilder::StatementBuilder()
{
    m_set.unit = QStringLiteral("万元");
    m_set.figures.unit = QStringLiteral("万元");
    m_set.figures.currentLabel = QStringLiteral("本期金额");
    m_set.figures.comparisonLabel = QStringLiteral("上期金额");
}

StatementBuilder &StatementBuilder::Unit(const QString &unit)
{
    m_set.unit = unit;
    m_set.figures.unit = unit;
    return *this;
}

StatementBuilder &StatementBuilder::BalanceUnit(const QString &unit)
{
    m_set.unit = unit;
    return *this;
}

StatementBuilder &StatementBuilder::IncomeUnit(const QString &unit)
{
    m_set.figures.unit = unit;
    return *this;
}

StatementBuilder &StatementBuilder::SecondColumn(bool on)
{
    m_set.figures.comparisonCumulative = on;
    return *this;
}

StatementBuilder &StatementBuilder::ImpairmentSign(int sign)
{
    m_set.figures.impairmentSign = sign;
    return *this;
}

StatementBuilder &StatementBuilder::Labels(const QString &first, const QString &second)
{
    m_set.figures.currentLabel = first;
    m_set.figures.comparisonLabel = second;
    return *this;
}

StatementBuilder &StatementBuilder::Line(IncomeLine line, double first, double second)
{
    m_set.figures.Line(line).current = first;
    m_set.figures.Line(line).comparison = second;
    return *this;
}

StatementBuilder &StatementBuilder::Item(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    m_set.items.append(item);
    return *this;
}

StatementBuilder &StatementBuilder::Child(const QString &name, double opening, double closing)
{
    if (m_set.items.isEmpty())
        Item(QStringLiteral("资产"), 0.0, 0.0);
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    m_set.items.last().children.append(item);
    return *this;
}

QString Describe(const QStringList &list)
{
    return list.isEmpty() ? QStringLiteral("(none)") : QStringLiteral("[") + list.join(QStringLiteral("] [")) + QStringLiteral("]");
}
