#pragma once

#include "vavorari/import/text_box.h"
#include "vavorari/import/workbook_sheet.h"

#include <QRegularExpression>
#include <QString>

// A statement's words as its Chinese reads them. Bilingual statements print
// an English translation beside each name and heading (货币资金 Cash and cash
// equivalents, after a line break in the cell, or before it), and audited
// ones a note mark or reference before or after a line's name (※, *, ▲,
// 注1：, (五、30), （注1）). Pure functions, safe from any thread.

// The text without its English and its note marks: a run of Latin words
// (one word with a small letter, or two words: a single capitalised word
// such as TCL is a name's own) goes, with the white space around it, as do
// the marks at either end. A figure or an item number joined to the
// Chinese (1.持续经营净利润) stays, as does a colon ending a label (编制单位：
// Prepared by：… keeps 编制单位：). A company line keeps an English name that
// is the company's own (编制单位：Hengyuan Precision Co., Ltd.), losing only
// its English label. A text without Chinese comes back as it is.
QString StatementChineseText(const QString &text);

// The text without its English, its note marks kept: a line's name as a
// message quotes it (营业成本※).
QString StatementPrintedName(const QString &text);

// English words alone, no Chinese and no figure (Cash and cash equivalents,
// Closing balance): a translation in a column or on a line of its own.
bool IsEnglishWords(const QString &text);

// The sheet with every text cell as its Chinese text; a cell of English
// words alone is left empty.
WorkbookSheet ChineseStatementSheet(const WorkbookSheet &sheet);

// A statement page's piece and its runs without their English (the note
// marks are the sheet's to take off: ChineseStatementSheet). Pieces of
// English words alone stay: they stand where the table set them (a
// translation on the line holding its name's amounts) until the sheet is
// read. The piece keeps its place on the page.
void ChineseTextBox(TextBox *box);

// The label an issuer's name follows, at the text's start, with its colon:
// 编制单位：, 企业名称：, 单位名称：, 纳税人名称：, also 编制单位（盖章）：.
const QRegularExpression &IssuerLabel();
