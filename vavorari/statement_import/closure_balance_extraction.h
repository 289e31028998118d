#pragma once

#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/closure_sheet_analysis.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The eighteen closing balances of the company-closure scenario, read from a
// company's balance sheet (xls, xlsx or text PDF) in yuan rounded to the
// cent. Every case where the choice is not clear is refused with a message:
// two amounts for one item, a missing end-of-period column, mixed or other
// units, different balances in two sheets, amounts over 1,000,000,000 yuan,
// sheets too large to scan; and a file that is no company's balance sheet
// (a trial balance, a ledger, another entity's form), naming what it is.
// Pure; safe from several threads at once.

// True with all eighteen keys in *values; false with *values empty and the
// user's message in *errorText. Lines are matched to the keys by their names
// as written or as the statement form their sheet follows names them
// (应收帐款, 股本, 应交税金), and filled as the balance sheet's identities
// read them (StatementIdentityCheck): as printed times the sign the totals
// prove, a formula without its saved result by the figure its lines give
// (refused, naming the cell, where they give none). A text PDF whose read
// breaks the identities is refused as misread; a workbook whose own figures
// break them is read, and *notes (when given) says which; *readNotes (when
// given) says what else the reading took: the figures computed for formulas,
// the lines the form does not know. *convertedNote (when given) says the
// unit read where it is not 元 (资产负债表按万元读取，已换算为元回填), else is
// empty: for the page that fills yuan, not for a check that fills nothing.
bool ExtractClosureBalances(const SpreadsheetWorkbook &workbook, QMap<QString, double> *values, QString *errorText,
                            QStringList *notes = nullptr, QStringList *readNotes = nullptr,
                            QString *convertedNote = nullptr);

// What the page takes, as each refusal of a file that is none ends.
QString ClosurePageTakes();

// The refusal of a file whose kind the closure balances are never read from,
// naming its suffix, or empty. The spreadsheet worker would refuse any suffix
// but xls and xlsx naming those two alone, though PDF is read too.
QString ClosureUnreadFileMessage(const QString &path);
