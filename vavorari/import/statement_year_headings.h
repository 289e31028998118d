#pragma once

#include "vavorari/import/text_box.h"
#include "vavorari/import/text_box_rows.h"

#include <QList>

// How many of the rows under row r (six at most) hold an amount under the
// word: between its left edge and the next box of its row.
int RowsOfAmountsUnder(const QList<TextRow> &rows, int r, const TextBox &word);

// The years alone heading a data site's amount columns on row r (报告日期 |
// 2024 | 2023, 项目 | 2024年 | 2023年), as 2024年度 heads them: two or more,
// each side's in order (the latest first or last), on a row holding no other
// figure under no line of amounts, amounts under each of them. A line's
// number or an amount of 2024 is none: its row holds other figures or lies
// among the lines. A broker's forecast (2026E) heads its own column among
// them. Empty for none.
QList<TextBox> YearsOverAmounts(const QList<TextRow> &rows, int r);
