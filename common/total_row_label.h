#pragma once

#include <QString>
#include <QStringList>

// Whether a cell labels a total (合计, 小计, 总计, spaces and one closing
// colon allowed) or a signature line (制表, 审核人：…, 复核：…) instead of
// naming a person. Only whole labels count, so 合计部 and 审核意见 stay
// names. The payroll imports and the payslip sheet read one rule.
bool IsTotalOrSignatureLabel(const QString &text);

// Whether a row is such a line: by its name cell, or, when that is empty or
// there is none (-1), by its first filled cell, where a 合计 merged over
// 序号 and 姓名 keeps its text.
bool IsTotalOrSignatureRow(const QStringList &cells, int nameColumn);
