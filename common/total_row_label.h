#pragma once

#include <QString>
#include <QStringList>

// The labels of rows that list nothing, from the one table the invoice lists,
// the report centre's scripts, the payroll sheets and the statements read
// (total_row_labels.json). A cell is compared after NFKC and without white
// space; only whole labels count, so 合计部 and 审核意见 stay names. Any
// thread may call these.

// A sum word (合计, 小计, 总计, 累计) alone or after a scope (本页, 本月 …),
// a scope or 大写 in brackets after it, and at most a colon with anything
// after it: 合 计, 合计：, 本页合计, 合计（大写）：….
bool IsBareSumLabel(const QString &text);
// The same, or with the period a register sums before the word or in
// brackets after it: 1月小计, 一季度合计, 1-3月合计, 1月份-3月份合计,
// 2024年1-3月合计, 合计（1-3月）, 2025.01-2025.03合计; or with the group or
// figure it sums before it: 财务部小计, 金额合计：….
bool IsSumLabel(const QString &text);
// A count word alone or before a colon: 发票份数：7, 张数, 人数：8.
bool IsCountLabel(const QString &text);
// The title of a table of sums: 按购买方汇总, 按票种统计, 发票汇总表.
bool IsSummaryTitle(const QString &text);
// A signer's word alone or followed by a colon and whoever signed (制表,
// 审核人：…, 复核：李娜), or a word that labels a footer only before a colon:
// 出纳：…, 会计：…, 开票人：…, 审核意见：…, 制表日期：…, 备注：….
bool IsSignatureLabel(const QString &text);
// A day alone (2024年4月3日, 2024-04-03), as a footer dates its signatures:
// no name of a person, a party or goods.
bool IsSigningDate(const QString &text);

// Whether a cell labels a total or a signature line instead of naming a
// person: IsSumLabel, IsSignatureLabel or IsSigningDate. The payroll
// imports and the payslip sheet read this rule.
bool IsTotalOrSignatureLabel(const QString &text);

// Whether a row is such a line: by its name cell, or, when that is empty or
// there is none (-1), by its first filled cell, where a 合计 merged over
// 序号 and 姓名 keeps its text.
bool IsTotalOrSignatureRow(const QStringList &cells, int nameColumn);

// Whether a text opens with a signer's word and a colon (单位负责人：…,
// 出纳：…): a statement's signature line, no line of it.
bool BeginsWithSigner(const QString &text);
// The signers' words as alternatives of a regular expression, for a reader
// that cuts them off a line (a statement's company line).
QString SignerWordsPattern();

// The table's file name, as the scripts look for it beside themselves.
QString TotalRowLabelsFileName();
// Writes the table into folder beside a script that reads it. False when it
// cannot be written whole.
bool WriteTotalRowLabels(const QString &folder);
