#pragma once

#include "tests/textengine/asset_texts/item_text_fixture.h"

// An owners' equity side in a few calls: each named line is a child of the
// equity block, the total line is set only when asked for.
class EquityFixture : public ItemTextFixture
{
public:
    EquityFixture &Line(const char *name, double opening, double closing)
    {
        Equity(QString::fromUtf8(name), opening, closing);
        return *this;
    }
    EquityFixture &Capital(double opening, double closing) { return Line("实收资本", opening, closing); }
    EquityFixture &Reserve(double opening, double closing) { return Line("资本公积", opening, closing); }
    EquityFixture &Undistributed(double opening, double closing) { return Line("未分配利润", opening, closing); }
    EquityFixture &Surplus(double opening, double closing) { return Line("盈余公积", opening, closing); }
    EquityFixture &EquityTotal(double opening, double closing)
    {
        Total(QStringLiteral("所有者权益(或股东权益)合计"), opening, closing);
        return *this;
    }
    EquityFixture &NetProfit(double current, double comparison = 0.0)
    {
        Income(IncomeLine::NetProfit, current, comparison);
        return *this;
    }
    EquityFixture &InYuan()
    {
        Unit(QStringLiteral("元"));
        return *this;
    }
};
