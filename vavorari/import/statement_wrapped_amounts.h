#pragma once

#include "vavorari/import/text_box.h"

#include <QList>

// An amount its narrow cell wrapped (1,173,095,395. over 20, 1,173,095,395.2
// over 0, or 1,173, over 095,395.20): no amount ends in its point, a
// separator or one decimal, so where the line under it holds, across the
// amount's own width, one piece alone that is no whole amount itself and
// goes on from it into one whole amount, the two are that amount, in the
// first line's place. Pieces of one amount printed apart on its line
// (1 | , | 173 | …) are taken together first.
void JoinWrappedAmounts(QList<TextBox> &working);
