#pragma once

#include "vavorari/import/text_box.h"

#include <QList>

// A company's name its narrow heading cell wrapped over lines (华东精工机械
// 股份有限公 over 司, or joined to its heading: 华东精工机械股 | 份有限公司期末
// | 余额): the cell's lines, each right under the one before and set as the
// cell sets them (at its left edge, its middle or its right edge), are
// joined into one box where together they make the name alone or the name
// with an amount heading after it (ReadCompanyHeading), before the names
// are seated over their columns. The joined box stands on the heading row
// where one of its lines does, else where its first line does. Only the
// rows over and on the page's first heading row (its label box: 项目) are
// looked at, right of its first label box.
void JoinWrappedCompanyHeadings(QList<TextBox> &working);
