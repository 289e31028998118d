#pragma once

#include <QString>
#include <QStringList>

// The labels of rows that list nothing, from the one table the invoice lists,
// the report centre's scripts and the payroll sheets read
// (total_row_labels.json). A cell is compared after NFKC and without white
// space; only whole labels count, so 合计部 and 审核意见 stay names. Any
// thread may call these.

// A sum word (合计, 小计, 总计, 累计) alone or after a scope (本页, 本月 …),
// with at most a colon: 合 计, 合计：, 本页合计.
bool IsBareSumLabel(const QString &text);
// The same, or after the period a register sums: 1月小计, 一季度合计,
// 1-3月合计, 2024年1-3月合计, 上半年合计.
bool IsSumLabel(const QString &text);
// A signer's word alone or followed by a colon and whoever signed: 制表,
// 审核人：…, 复核：李娜, 财务负责人：….
bool IsSignatureLabel(const QString &text);

// Whether a cell labels a total or a signature line instead of naming a
// person: IsSumLabel or IsSignatureLabel. The payroll imports and the
// payslip sheet read this rule.
bool IsTotalOrSignatureLabel(const QString &text);

// Whether a row is such a line: by its name cell, or, when that is empty or
// there is none (-1), by its first filled cell, where a 合计 merged over
// 序号 and 姓名 keeps its text.
bool IsTotalOrSignatureRow(const QStringList &cells, int nameColumn);

// The table's file name, as the scripts look for it beside themselves.
QString TotalRowLabelsFileName();
// Writes the table into folder beside a script that reads it. False when it
// cannot be written whole.
bool WriteTotalRowLabels(const QString &folder);
