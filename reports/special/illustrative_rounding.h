#pragma once

#include <QtGlobal>

// Illustrative figures of the deregistration report: whole numbers cut to
// their leading digits so they read as examples, not computations. Pure.

// A quarter of the amount, truncated, kept to its first digit; 0 for amounts
// of 4 and less.
int RoundQuarterToLeadingDigit(double amount);
// The whole part of count × factor kept to its first two characters; 0 for a
// count below 1.
int ScaleToTwoLeadingDigits(int count, double factor);
// 10 to the power (digits − 1); 0 for 0.
qint64 LeadingPowerOfTen(qint64 value);
// The value with all but its first n digits set to zero; 0 for n ≤ 0.
int TruncateToLeadingDigits(int value, int digits);

// Truncation toward zero to a 32-bit whole number, as the sections use it.
int WholeYuan(double amount);
