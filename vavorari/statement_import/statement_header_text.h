#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

// Reading loose statement header texts: cells as text, the company, the
// amount unit and report dates. Pure functions, safe from any thread.

enum class StatementSheetKind { None = 0, BalanceSheet = 1, IncomeStatement = 2, CashFlowStatement = 3 };

// A number cell as its value with two decimals and trailing zeros dropped
// (1234.50 reads 1234.5); every other cell as the sheet's text of it.
QString StatementCellText(const WorkbookSheet &sheet, int row, int column);

// Every white-space character, Unicode spaces such as U+3000 included.
const QRegularExpression &StatementWhiteSpace();

// The same with every white-space character removed, as the scans read it.
QString StatementScanText(const WorkbookSheet &sheet, int row, int column);

// The first cell that names a statement decides; sheets under 5 rows or 3
// columns are None.
StatementSheetKind ClassifyStatementSheet(const WorkbookSheet &sheet);

// 编制单位：甲乙有限公司 2023年12月 -> 甲乙有限公司.
QString CleanCompanyName(const QString &text);

// "万元", "元" or "".
QString UnitFromText(const QString &text);

// True with *date set when the text holds a valid date (2023年12月31日,
// 2023/6, 45291 as a serial day, 202312, 20231231). A date that is built
// but invalid (2023年13月) sets *invalidSeen; nothing ever clears it.
bool ParseReportDate(const QString &text, QDate *date, bool *invalidSeen);

// True when the text holds a range written in one piece: months of one year
// (2023年1-12月, 2023年1月-12月, 2023年1月至12月) or two Chinese dates joined
// by a dash, a tilde or 至 (2023年1月1日-2023年12月31日). A range without its
// last day ends on the last day of its last month. A month or day that does
// not exist sets *invalidSeen and leaves the dates null.
bool ParseReportRange(const QString &text, QDate *start, QDate *end, bool *invalidSeen);

// The year of a text such as 2023年度, or 0: an annual heading without a date.
int AnnualHeadingYear(const QString &text);
