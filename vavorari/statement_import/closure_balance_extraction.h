#pragma once

#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/statement_lookalike.h"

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

// One key with its item names; the first name is the one messages use.
struct ClosureBalanceKey
{
    QString key;
    QStringList aliases;
};

// The keys in ascending order of their text (capital, capitalReserve, cash, …).
const QVector<ClosureBalanceKey> &ClosureBalanceKeys();

// The analysis of one sheet.
struct ClosureSheetAnalysis
{
    QMap<QString, QPair<int, int>> located;  // key -> (column, row) of its one amount
    QSet<QString> ambiguous;                 // two or more candidates of the highest priority
    QSet<QString> missingAmount;             // named on a row without an end-of-period amount
    bool namedBalanceSheet = false;
    bool namedOtherStatement = false;
    bool undatedColumns = false;             // amounts headed by dates that tell no end from beginning
    StatementLookalike lookalike;            // a trial balance, a ledger or another entity's form: no balance sheet
    // Every line with an end-of-period amount, the keys' among them: its
    // name as the sheet writes it, the name's column and the amount's cell.
    struct Line
    {
        QString name;
        int nameColumn = 0;
        int column = 0;
        int row = 0;
        int openingColumn = -1;  // its opening balance's, -1 for none: the check reads both
    };
    QList<Line> lines;
};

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
// the lines the form does not know.
bool ExtractClosureBalances(const SpreadsheetWorkbook &workbook, QMap<QString, double> *values, QString *errorText,
                            QStringList *notes = nullptr, QStringList *readNotes = nullptr);

// What the page takes, as each refusal of a file that is none ends.
QString ClosurePageTakes();

ClosureSheetAnalysis AnalyseClosureSheet(const WorkbookSheet &sheet);
// +1 end of period, -1 beginning of period, 0 neither, for a normalised
// header; a unit or the column's date after the word is passed over.
int ClassifyPeriodHeader(const QString &text);
// NFKC, without white space, colons, parentheses and a leading serial number.
QString NormalizeClosureText(const QString &text);
// The cell as yuan (scale: the yuan of one unit, 1 for 元, 1000 for 千元 …)
// rounded to the cent.
bool ParseClosureAmount(const WorkbookSheet &sheet, int column, int row, double scale, double *amount,
                        QString *errorText);
