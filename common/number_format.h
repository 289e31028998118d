#pragma once

#include <QString>

// The one way results and reports print numbers. Two-decimal conversions take
// the exact stored double to two decimals with halves away from zero (Qt's
// conversion); "inf", "-inf" and "nan" print without decimals. Reentrant.

QString FormatAmount(double value);          // 1,234,567.89
QString FormatTwoDecimals(double value);     // 1234.50
QString FormatRatioPercent(double part, double whole);     // 12.5%
QString FormatChangePercent(double current, double base);  // +10.00%
QString FormatNumberTrimmed(double value);   // 1234.5, never "-0"
// A stored number as a spreadsheet's General format shows it: at most 15
// significant digits, exponent form from 1e+15 and below 1e-04
// (75845.51000000001 gives 75845.51, 0.1 + 0.2 gives 0.3).
QString FormatGeneralNumber(double value);
// A statement amount as the reports show it in 万元, to two decimals: amount
// is in 元 when yuan, else already in 万元. The rounding is decided on the
// amount's cents (within a float's error of a whole cent it is that cent),
// an exact half of a 万元 cent going away from zero: 214,650.00 元 gives
// 21.47, -214,650.00 元 -21.47, and 1,596,649.995 元 (no whole cent) 159.66.
// The result is the double nearest the rounded figure, so every two-decimal
// conversion prints it as rounded; it is for showing, not for computing.
double WanYuanFigure(double amount, bool yuan = true);
QString FormatWanAmount(double amount, bool yuan = true);        // 1,596.67
QString FormatWanTwoDecimals(double amount, bool yuan = true);   // 1596.67
bool IsMajorChange(double current, double base);    // |rate| >= 50, truncated
bool IsNotableChange(double current, double base);  // |rate| >= 30, truncated
void TrimTrailingZeros(QString &text);
void StripTrailingZeros(QString &text);      // the calculators' name for the same
