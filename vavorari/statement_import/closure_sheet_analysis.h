#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_lookalike.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// One sheet of a balance sheet as the company-closure page reads it: each
// balance key's one end-of-period amount cell by its item's name and the
// column headers, the sheet's lines with their amounts, and the reading of
// an amount cell as yuan. Pure; safe from several threads at once.

// One key with the lines of the balance forms it is (their keys, as the
// forms' table names them): its figure is printed under every name the
// table gives them. The first is the one messages use.
struct ClosureBalanceKey
{
    QString key;
    QStringList lines;
};

// The keys in ascending order of their text (capital, capitalReserve, cash, …).
const QVector<ClosureBalanceKey> &ClosureBalanceKeys();
// The key a line's name is, as written or as the balance forms name the
// line (numbering and 加：减：其中： aside), or null.
const ClosureBalanceKey *ClosureKeyOfLine(const QString &name);
// The key's item as a balance sheet names it, for the user (固定资产, not
// the 固定资产净值 its amount is first looked for under).
QString ClosureKeyName(const ClosureBalanceKey &key);

// The analysis of one sheet.
struct ClosureSheetAnalysis
{
    QMap<QString, QPair<int, int>> located;  // key -> (column, row) of its one amount
    QSet<QString> ambiguous;                 // two or more candidates of the highest priority
    QSet<QString> missingAmount;             // named on a row without an end-of-period amount
    bool namedBalanceSheet = false;
    bool namedOtherStatement = false;
    QString undatedColumns;                  // why the dates heading the amounts tell no end from beginning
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

// heading: a balance sheet's heading rows as the extents read them, the
// rows its columns are headed by; none for a sheet read as a list.
ClosureSheetAnalysis AnalyseClosureSheet(const WorkbookSheet &sheet, const StatementHeadingRows *heading = nullptr);
// +1 end of period, -1 beginning of period, 0 neither, for a normalised
// header; a unit or the column's date after the word is passed over.
int ClassifyPeriodHeader(const QString &text);
// NFKC, without white space, colons, parentheses and a leading serial number.
QString NormalizeClosureText(const QString &text);
// The cell as yuan (scale: the yuan of one unit, 1 for 元, 1000 for 千元 …)
// rounded to the cent.
bool ParseClosureAmount(const WorkbookSheet &sheet, int column, int row, double scale, double *amount,
                        QString *errorText);

// The analysis's lines in the order of their name columns, then of their
// rows (the assets before the claims on a two-sided sheet), as the
// statement check takes them.
QList<ClosureSheetAnalysis::Line> OrderedClosureLines(const ClosureSheetAnalysis &analysis);

// An amount in the sheet's unit (scale yuan to one) as yuan rounded to the
// cent; false with the parser's message past 1,000,000,000 yuan.
bool RoundedClosureYuan(double v, double scale, double *amount, QString *errorText);
