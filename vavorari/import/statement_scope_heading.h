#pragma once

#include <QString>

// Whose amounts a column heading names where a statement prints the group's
// beside the parent company's (合并及母公司资产负债表): 合并 over the group's
// columns, 母公司 (or 本公司) over the parent's, alone (合并, 合并数, 母公司金额,
// over or under the amount headings) or joined to an amount heading
// (合并期末余额, 母公司上年年末余额, 期末余额（合并）). Pure functions.
enum class ColumnScope { None = 0, Group = 1, Parent = 2 };

// The scope of a heading's words (white space removed); *rest (when asked
// for) gets the amount heading it is joined to, empty for a scope alone.
// None for any other text: a title (合并资产负债表), a company (…母公司).
ColumnScope ReadScopeHeading(const QString &words, QString *rest = nullptr);

// The word a statement's heading names a scope by: 合并 for the group's,
// 母公司 for the parent company's; empty for None.
QString ColumnScopeWord(ColumnScope scope);

// An amount column's heading: a period's words (期末余额, 本期金额, 上年年末
// 余额 …) or a date alone.
bool IsAmountHeadingWords(const QString &words);
