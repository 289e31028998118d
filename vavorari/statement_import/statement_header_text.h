#pragma once

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/workbook_sheet.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QVector>

// Reading loose statement header texts: cells as text, the company, the
// amount unit and report dates. Pure functions, safe from any thread.

enum class StatementSheetKind { None = 0, BalanceSheet = 1, IncomeStatement = 2, CashFlowStatement = 3 };

// A number cell as its value with two decimals and trailing zeros dropped
// (1234.50 reads 1234.5); every other cell as the sheet's text of it.
QString StatementCellText(const WorkbookSheet &sheet, int row, int column);

// The same with every white-space character removed, as the scans read it.
// A number cell its format shows as a date reads as that date (2023-12-31).
QString StatementScanText(const WorkbookSheet &sheet, int row, int column);

// A name cell's words as the file printed them (营业成本※ where the scan
// reads 营业成本), for a message to quote; empty where the scan's are the
// file's own.
QString StatementPrintedText(const WorkbookSheet &sheet, int row, int column);

// The words a period is read from: the scan's text, but nothing of a number
// cell that is no date (12,064.00 is an amount, never a day's serial).
QString StatementPeriodWords(const WorkbookSheet &sheet, int row, int column);

// An amount cell as the statement readers take it: a number cell is its
// number, exactly as stored; a text reads as ReadStatementAmount reads it.
StatementAmount ReadStatementCell(const WorkbookSheet &sheet, int row, int column, double *amount,
                                  QString *unit = nullptr);

// A text no amount reader takes that is written as one (digits with
// separators, a sign, a currency or a unit: 3,562,480.25美元, 1.234.5):
// never read as 0 without a word.
bool LooksLikeAmount(const QString &text);

// The refusal of an amount cell written as a number that no reader takes
// (3,562,480.25美元), and the note of a word read as 0 (见附注): statement,
// the line's name, the column's heading and the cell's text. A PDF page's
// amount a scan's text layer gives with a letter read for a digit
// (13l,806,425.18) is refused as MisreadScanAmount says.
QString UnreadableStatementAmount(const WorkbookSheet &sheet, const QString &statement, const QString &line,
                                  const QString &column, const QString &text);
// The refusal of such a scan's amount, naming the page, the line, the
// figure as printed and the letter; empty for any other cell.
QString MisreadScanAmount(const WorkbookSheet &sheet, const QString &statement, const QString &line,
                          const QString &column, const QString &text);
QString StatementReadAsZero(const QString &statement, const QString &line, const QString &column,
                            const QString &text);

// The heading of a column of line numbers, item names, account codes or
// note references (行次, 项目, 科目编码, 附注), which holds no amounts.
bool IsLabelColumnHeading(const QString &text);

// The first cell that names a statement decides; sheets under 5 rows or 3
// columns are None. Where a statement stands, and what is its notes, is
// the extents' to say (statement_extents.h).
StatementSheetKind ClassifyStatementSheet(const WorkbookSheet &sheet);

// 编制单位：甲乙有限公司 2023年12月 -> 甲乙有限公司. The name ends at a
// period (also in brackets: 甲乙有限公司（2023年12月31日）), a quarter, the
// form's code, a seal's note (（盖章）), a run of spaces, or the label of
// another header field (单位：, 所属期：, 编制日期：, 会计主管： …), and the
// label of a period cut off goes with it.
QString CleanCompanyName(const QString &text);

// A name label written without its colon, white space after it
// (编制单位    甲乙有限公司, also with U+3000), with the colon put in
// (编制单位：甲乙有限公司); any other text as it is.
QString WithIssuerColon(const QString &text);

// A name label a scan's text layer splits over two cells (编制单位 |
// （盖章）：, or 编制单位 | ：) as the label whole; empty for other cells.
QString IssuerLabelSplit(const QString &label, const QString &next);

// A bracketed end of a name in a cell of its own, as a scan's text layer
// gives （特殊普通合伙）, （集团） or （苏州） apart from the name before it;
// not a scope (（合并）), a seal's note, a unit or a period in brackets.
bool IsNameRemark(const QString &text);

// The statement's scope alone in brackets (（本公司）, (母公司), （合并）), as
// exporters write it after the company or in a cell of its own: no part of
// a name, and no name.
bool IsScopeRemark(const QString &text);

// True for a text that is only a date or a period (2023年12月31日, 2023年度,
// 2023年1-12月, 第四季度, 上半年): beside a name label it names no issuer.
bool NamesOnlyAPeriod(const QString &text);

// True for words (white space removed) that beside a lone name label name
// no issuer: a date or a period, a number, or another header field
// (纳税人识别号：…, 单位：元).
bool NamesNoIssuer(const QString &words);

// True for a statement text that begins its table (流动资产…, a line of
// 营业收入 or 主营业务收入): a header's cells stand above it.
bool StatementTableBegins(const QString &text);

// "万元", "元" or "".
QString UnitFromText(const QString &text);

// True with *date set when the text holds a valid date (2023年12月31日,
// 2023/6, 2023.12.31, 2023.12, 45291 as a serial day, 202312, 20231231;
// full-width digits too; 2023.5 is as likely an amount and no date). A date that is built but invalid (2023年13月) sets
// *invalidSeen; nothing ever clears it. *dayGiven, when asked for, tells
// whether the text named the day (2023年12月 names none: the 1st is taken).
bool ParseReportDate(const QString &text, QDate *date, bool *invalidSeen, bool *dayGiven = nullptr);

// True when the text holds a range written in one piece: months of one year
// (2023年1-12月, 2023年1月-12月, 2023年1月至12月, 2023年01期-12期), two
// Chinese dates joined by a dash, a tilde or 至 (2023年1月1日-2023年12月31日,
// 2023年1期至2023年12期), or two numeric dates so joined (2023/01-2023/12,
// 2023.01.01-2023.12.31, 2023-01至2023-12). A range without its last day
// ends on the last day of its last month. A quarter or half of a year
// (2023年第三季度, 2023年Q3, 2023年前三季度, 2023年上半年), or quarters from one
// to another (2023年2-3季度, 2023年第三季度至第四季度), are their months. A month
// or day that does not exist sets *invalidSeen and leaves the dates null.
bool ParseReportRange(const QString &text, QDate *start, QDate *end, bool *invalidSeen);

// The year of a text such as 2023年度, or of 2023年 standing alone (at the
// end, before a bracket or the next field), or 0: an annual heading without
// a date.
int AnnualHeadingYear(const QString &text);

// The current and the comparison columns of a heading row whose amounts are
// headed by their dates (2023年12月31日 beside 2022年12月31日, 2023年度
// beside 2022年度). dates holds each column's DateOnlyHeading (text_box.h).
// The current columns are dated the statement's end (periodEnd, when known,
// else the latest date), the comparison columns the end of the year before.
enum class DatedHeadings { None = 0, Read = 1, Undecided = 2 };
// None when fewer than two columns are so headed; Undecided when their
// dates cannot tell the two apart (all one date, or none the statement's
// end or the year's before). The other dated columns, in whatever order
// they stand (a report of three years, 2022年度 | 2023年度 | 2024年度), are
// older years': *older, when asked for, lists them.
DatedHeadings ReadDatedHeadings(const QVector<QDate> &dates, const QDate &periodEnd, QList<int> *current,
                                QList<int> *comparison, QList<int> *older = nullptr);
