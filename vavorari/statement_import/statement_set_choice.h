#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One statement sheet of a file and what it was classified as.
struct StatementSheet
{
    WorkbookSheet sheet;
    StatementSheetKind kind = StatementSheetKind::None;
    // Where the file prints several companies' columns side by side: the
    // company over the sheet's columns, and whether it is the one the
    // file's title or 编制单位 names (SplitCompanyColumns).
    QString columnsOf;
    bool issuer = false;
    QStringList readNotes;  // what its extent read otherwise than printed (StatementExtent)
};

// The company a statement read from the sheet is named: read, unless the
// sheet names no issuer and its columns' headings name their company.
QString StatementSheetCompany(const StatementSheet &sheet, const QString &read);

// The statements of a file that prints several companies' columns side by
// side under its 编制单位: the file's own company's, the others' left unread
// (their columns may stand empty), every company named in *note; the
// statements as given where no company's columns are the file's own. Every
// reader of a file's statements (the import, the report centre's check)
// keeps these.
QList<StatementSheet> OwnCompanyColumns(const QList<StatementSheet> &sheets, QString *note);

// Whose statement a sheet is: the group's (合并), the parent company's own
// (母公司, 本公司, 公司资产负债表), or unsaid; by the statement's title above
// its table, else the sheet's name.
enum class StatementScope { Unsaid = 0, Group = 1, Parent = 2 };
StatementScope StatementSheetScope(const WorkbookSheet &sheet);

// The statement set a file holding several means: the group's statements
// beside the parent company's (合并资产负债表, 母公司资产负债表, 合并利润表,
// 母公司利润表), or one set a month (tabs 1月 … 12月). Every statement is read
// on its own; a balance sheet pairs with the one income statement of its
// scope (合并, 母公司 or neither, by its title or sheet name), of a company
// that does not differ, whose period pairs with it. Two such income
// statements are one where they are the month's and the year to date's on
// sheets of their own (利润表（本月）, 利润表（本年累计）): read as one sheet of
// 本月 | 本年累计 reads, the month current, the year to date the cumulative
// comparison, the month's period; or where one of 本月数 | 本年累计数 stands
// beside a statement whose figures it repeats. Of the pairs the group's
// are taken before the parent's, and of those the latest period; the set's
// choiceNote says what else the file held. Of several companies' statements
// the one the file names (its 编制单位 over columns side by side) is taken,
// and said; with none named the refusal names the companies. False with the user's message
// (naming the sheets) when a statement stays unpaired, when two pairs
// cannot be told apart, or when a statement cannot be read; *set is then
// undefined.
bool ChooseStatementSet(const QList<StatementSheet> &sheets, FinancialStatementSet *set, QString *balanceCompany,
                        QString *incomeCompany, QString *errorText);

// The way a file reads each kind of lines printed either way, from how its
// statements of one sort (its balance sheets, or its income statements)
// read them: the way most of those whose own sums decide it take (none
// deciding: most of all), then the print's own way of most. A print is made
// one way; a statement read otherwise is read again this way
// (StatementWays::fixed). A kind two ways tie for has no way of the file:
// it is left out, and put in twoWays.
QHash<QString, int> FileWays(const QList<StatementWays> &statements, QSet<QString> *twoWays = nullptr);

// Whether a statement read a kind or a company line otherwise than its
// file's ways (FileWays): it is then read again by them.
bool ReadsOtherwise(const StatementWays &ways, const QHash<QString, int> &file);

// The breaks of a statement read again by its file's ways or rounding: the
// new reading's, with the file's two-ways breaks of the first (which no
// reading of its sheet alone gives), none of the first reading's own.
QList<StatementIdentityBreak> BreaksReadAgain(const QList<StatementIdentityBreak> &first,
                                              const QList<StatementIdentityBreak> &again);

// The breaks of a statement (资产负债表 or 利润表) that reads lines of a kind
// its file reads two ways (FileWays's twoWays), naming them.
QList<StatementIdentityBreak> TwoWaysBreaks(const StatementWays &ways, const QSet<QString> &twoWays,
                                            const QString &statement);
