#pragma once

#include "vavorari/import/text_box.h"

#include <QList>

// The claims' heading of a two-sided balance sheet its narrow cell wrapped
// over lines (负债和 | 所有者 | 权益 | （或股 | 东权 | 益）, the row's other
// headings set at the cell's middle): the cell's lines, each right under
// the one before and starting where it starts, are joined into one box
// where together they make the heading (IsClaimsHeader), its remark in
// brackets with it, standing on the heading row. Only the rows over, on
// and under the page's first heading row (its label box: 资产) are looked
// at, right of its first label box.
void JoinWrappedClaimsHeadings(QList<TextBox> &working);
