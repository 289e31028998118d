#pragma once

#include <QRegularExpression>
#include <QString>

// An amount written as text, as every statement reader takes it: a
// workbook's text cells and a PDF page's printed amounts alike. Pure
// functions, safe from any thread.

// Every white-space character, Unicode spaces such as U+3000 included.
const QRegularExpression &StatementWhiteSpace();

// What an amount cell holds. Bookkeeping programs write amounts as text:
// 1,234,567.89, (1,250.30) or （1,250.30）, △1,250.30 or 1,250.30- for a
// negative amount, and a dash (-, —, －, --) where a line has no amount.
enum class StatementAmount { NotAmount = 0, Nil = 1, Number = 2 };

// Reads an amount written as text (white space and a leading ¥ or ￥ are
// ignored, full-width digits and commas read as ASCII, a trailing unit such
// as 元 or 万元 is part of the number: 3,562,480.25元); *amount is set only
// for Number, *unit (when asked for) to the trailing unit or empty.
StatementAmount ReadStatementAmount(const QString &text, double *amount, QString *unit = nullptr);

// Takes the minus a print writes otherwise off an amount's text: a leading
// △ or ▲ (△1,234.00), or a trailing minus (42,031.80-, as ledgers print a
// credit); true where there was one. Any other text is left as it was.
bool TakeWrittenMinus(QString *text);

// Takes a trailing unit (元, 万元, 人民币千元 …, white space before it; 万 or
// 亿 alone right after a digit, as 万元 or 亿元) off an amount's text that
// has something before it; returns the unit, or empty with the text left as
// it was.
QString TakeTrailingUnit(QString *text);

// A title without the unit it names in brackets (合并资产负债表（单位：元）,
// 利润表(万元) are 合并资产负债表, 利润表), for what the title says besides: a
// print states its unit there where it states it nowhere else.
QString WithoutStatementUnitRemark(const QString &title);

// Whether a text states the amounts' unit (单位：万元, 金额单位：人民币元,
// （单位：元）); 编制单位 names a company.
bool NamesStatementUnit(const QString &text);

// A signature under a statement (单位负责人：…, 制表人：…, 出纳：…: the row
// labels' table's signers before a colon), in a cell or a print's row: no
// line of the statement, nor part of a line's name.
bool IsStatementSignature(const QString &text);
