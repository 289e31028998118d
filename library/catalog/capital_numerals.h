#pragma once

#include <QString>

// The amount in Chinese capital numerals (大写), rounded half up to whole
// cents on the exact stored value: 1.5 is 壹圆伍角, 10500 is 壹万零伍佰圆整.
// Empty for an amount that is not finite, negative, or 10^15 or more.
QString AmountInCapitalNumerals(double yuan);
