#include "item_text_fixture.h"

namespace {

enum Block { kCurrentAssets, kNonCurrentAssets, kTotalAssets, kCurrentLiabilities,
             kNonCurrentLiabilities, kTotalLiabilities, kEquity };

} // namespace

ItemTextFixture::ItemTextFixture()
{
    m_set.unit = QStringLiteral("万元");
    m_set.figures.unit = QStringLiteral("万元");
    for (const char *name : {"流动资产合计", "非流动资产合计", "资产总计", "流动负债合计",
                             "非流动负债合计", "负债合计", "所有者权益(或股东权益)合计"}) {
        StatementItem line;
        line.name = QString::fromUtf8(name);
        m_set.items.append(line);
    }
}

ItemTextFixture &ItemTextFixture::Unit(const QString &unit)
{
    m_set.unit = unit;
    m_set.figures.unit = unit;
    return *this;
}

ItemTextFixture &ItemTextFixture::IncomeUnit(const QString &unit)
{
    m_set.figures.unit = unit;
    return *this;
}

ItemTextFixture &ItemTextFixture::CurrentAsset(const QString &name, double opening, double closing)
{
    return Add(kCurrentAssets, name, opening, closing);
}

ItemTextFixture &ItemTextFixture::NonCurrentAsset(const QString &name, double opening, double closing)
{
    return Add(kNonCurrentAssets, name, opening, closing);
}

ItemTextFixture &ItemTextFixture::CurrentLiability(const QString &name, double opening, double closing)
{
    return Add(kCurrentLiabilities, name, opening, closing);
}

ItemTextFixture &ItemTextFixture::NonCurrentLiability(const QString &name, double opening,
                                                      double closing)
{
    return Add(kNonCurrentLiabilities, name, opening, closing);
}

ItemTextFixture &ItemTextFixture::Equity(const QString &name, double opening, double closing)
{
    return Add(kEquity, name, opening, closing);
}

ItemTextFixture &ItemTextFixture::Total(const QString &name, double opening, double closing)
{
    for (StatementItem &line : m_set.items) {
        if (line.name == name) {
            line.opening = opening;
            line.closing = closing;
            return *this;
        }
    }
    m_set.items.append(ItemLine(name, opening, closing));
    return *this;
}

ItemTextFixture &ItemTextFixture::Income(IncomeLine line, double current, double comparison)
{
    m_set.figures.Line(line) = IncomeLineAmounts{current, comparison};
    return *this;
}

ItemTextFixture &ItemTextFixture::Reported(IncomeLine line, double reported, double other)
{
    return m_set.figures.comparisonCumulative ? Income(line, other, reported) : Income(line, reported, other);
}

ItemTextFixture &ItemTextFixture::Cumulative(bool cumulative)
{
    m_set.figures.comparisonCumulative = cumulative;
    return *this;
}

ItemTextFixture &ItemTextFixture::FullYear(bool fullYear)
{
    m_set.fullYear = fullYear;
    m_set.figures.fullYear = fullYear;
    return *this;
}

ItemTextFixture &ItemTextFixture::ImpairmentSign(int sign)
{
    m_set.figures.impairmentSign = sign;
    return *this;
}

ItemTextFixture &ItemTextFixture::Add(int block, const QString &name, double opening, double closing)
{
    m_set.items[block].children.append(ItemLine(name, opening, closing));
    return *this;
}

StatementItem ItemLine(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    return item;
}

QString Drawn(const Picks &indices, const std::function<QString()> &call, Picks *bounds)
{
    ScriptedPicker picker(indices);
    const ScopedRandomPicker installed(picker);
    const QString text = call();
    if (bounds != nullptr)
        *bounds = picker.Bounds();
    return text;
}
