#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// What the payslip page reads of a loaded payroll book: the titles of the
// name and address columns, who a row is, which sheet holds the employees,
// and the notes on what the page does not send. The workbook script reads
// the same titles (payslip_worker.py).
namespace payroll {

// A title without its spaces ("姓  名", also full-width ones).
QString WithoutSpaces(const QString &text);
// Whether a title, its spaces removed, heads the names (姓名, 员工姓名,
// 姓名 Name …) or the addresses (邮箱, 电子邮箱, E-mail, 邮箱 Email …).
bool IsNameHeader(const QString &compact);
bool IsMailHeader(const QString &compact);
// The column of the names: the one titled 姓名, else the first of the
// other name titles; -1 where the titles leave it open (none, or two of
// one title). The address column: the one address title; -1 for none or
// several.
int NameColumn(const QStringList &headers);
int MailColumn(const QStringList &headers);
// A row's trimmed name, empty where the cell holds a total's or a footer's
// label (合计, 制表人：…), as the 姓名 column of a sheet without 序号 does.
QString PersonName(const QString &cell);
// Whether the workbook script took a loaded sheet for a pay sheet (a name
// column and pay titles); a bank's transfer list or a sheet of sums is none.
bool IsPaySheet(const QJsonObject &sheet);
// The sheet of the employees: the first pay sheet that heads a name and an
// address column (an HR export puts a sheet of the departments' sums, a
// bank its transfer list before it), else the first pay sheet, else the
// first.
int EmployeesSheet(const QJsonArray &sheets);
// The other sheets of the book, which the page does not read: pay sheets
// with the people each lists, and the sheets that are no pay sheets; empty
// for a book of one sheet.
QString UnreadSheetsNote(const QJsonArray &sheets, int reviewed);
// The tables under the pay table with headings of their own that the
// workbook script left out of the sheet's rows (第15至24行（单位缴纳部分）);
// empty for none.
QString OtherTablesNote(const QJsonObject &sheet);
// The subtotal and total rows the worker left out of a sheet, by their
// source rows; empty without any.
QString SumRowsNote(const QJsonObject &sheet);
// The rows of words alone the worker left out of a sheet (a title over
// the next workshop, 备注：…, 制表人：…), by their source rows; empty without
// any.
QString WordRowsNote(const QJsonObject &sheet);
// The columns whose numbers lost their last digits and the rows they hold
// back; empty when there are none.
QString LostDigitsNote(const QStringList &titles, QList<int> sourceRows);
// A row's status for such columns.
QString LostDigitsStatus(const QStringList &titles);

} // namespace payroll
