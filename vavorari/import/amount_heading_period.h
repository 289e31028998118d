#pragma once

#include <QString>

// The span an income statement's amount column covers, as its heading's
// words say: interim, quarterly and year-to-date reports head their columns
// so (本期金额（7-9月）, 上年同期, 年初至报告期末, 上年年初至报告期末金额（1-9月）).
// Pure functions, safe from any thread.
enum class HeadingSpan {
    None = 0,
    ThisPeriod = 1,   // 本期, 本报告期, 本月, 本季度, 本年金额
    PriorPeriod = 2,   // 上期, 上年同期, 上月, 上年金额
    YearToDate = 3,   // 年初至报告期末, 本年累计
    PriorYearToDate = 4,   // 上年年初至报告期末, 上年同期累计
};

// The span a heading names by its words, white space, a trailing bracket
// (（7-9月）, (元)) and a measure word (金额, 数, 发生额) aside; None for any
// other heading. Bare words that are parts of other headings (本年, 上年,
// 累计, 累计数) name no span, so two headings run together are told apart
// at the right place (上年同期 + 累计数 is one heading, 上年同期累计数).
HeadingSpan HeadingSpanOfWords(const QString &text);

// A heading that is a span of one year alone, as interim reports head their
// columns: 2024年1-6月, 2024年半年度, 2024年上半年, 2024年前三季度（1-9月）,
// 2024年第三季度, 2024年7-9月, 2024年11月, or its two days
// (2024年1月1日至2024年6月30日, 2024.01.01-2024.06.30); a measure word or a
// bracket may follow. Neither a day (2024年6月30日) nor a whole year (2024年度): those
// are dated headings of their own.
bool IsDatedSpanHeading(const QString &text);
