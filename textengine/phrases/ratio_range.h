#pragma once

// A gross margin, (营业收入 − 营业成本) / 营业收入, is 100 % at most where
// revenue is earned and its cost is a cost; above, the cost was printed or
// booked negative and the ratio says nothing of the company's strength, so
// no text words it as one.
inline bool GrossMarginPossible(double grossMargin)
{
    return !(grossMargin > 1.0);
}
