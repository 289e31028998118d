#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDate>
#include <QList>
#include <QString>

// Reads a sheet classified as a balance sheet into the balance-sheet part
// of a set: company, unit, period, the two header labels and the item tree
// (assets side first). Columns are found from the sheet's own words. On
// failure *errorText holds the user's message and the set may be partly
// filled. Keeps no state; safe from several threads at once.
bool ExtractBalanceSheet(const WorkbookSheet &sheet, FinancialStatementSet *set, QString *errorText);

// The period end (else the report date) of the heading rows down to the first
// closing-amount header within the first 15 rows, that header included, read
// as the extraction reads its heading; an invalid date when there is none or
// it is unusable.
// For sheets whose extraction stops before its heading is read (no
// 流动资产 / 流动负债 group lines) while their closing balances still count.
QDate BalanceSheetHeadingPeriodEnd(const WorkbookSheet &sheet);

// Where a balance sheet's two halves stand, by the group lines that open
// them (流动资产, 流动负债 or 短期负债; the last such cell of each): the claims
// right of the assets, each half with its own name and amount columns, or,
// one-sided, under the assets in the same name column. Found() is false
// without both group lines.
struct BalanceSheetHalves
{
    int assetsRow = -1;
    int assetsColumn = -1;
    int claimsRow = -1;
    int claimsColumn = -1;

    bool Found() const { return assetsRow >= 0 && claimsRow >= 0; }
    bool OneSided() const { return claimsColumn == assetsColumn && claimsRow > assetsRow; }
    // A name's cell is the claims' from their group line down (one-sided),
    // or from their name column rightwards.
    bool InClaims(int row, int column) const { return OneSided() ? row >= claimsRow : column >= claimsColumn; }
};
BalanceSheetHalves FindBalanceSheetHalves(const WorkbookSheet &sheet);

// Building blocks of the extraction, exposed for their own tests.

// Turns one side's raw items (names and cells, in column order) into items
// appended to set->items, joining a held-back 归属于/母公司 line with the next.
// heldBack (when given) gets the raw items held back (归属于…).
void BuildBalanceItems(const QList<StatementItem> &raw, FinancialStatementSet *set,
                       QList<StatementItem> *heldBack = nullptr);

// Stores one amount on the side's items whose name is the row's name, or
// as a child of an item whose name span covers the row.
void AssignBalanceValue(FinancialStatementSet *set, const QList<StatementItem> &raw, double amount,
                        int row, bool rightSide, bool opening);

// A number cell, or a text the statement amount reader takes as a number.
bool CellIsNumeric(const WorkbookSheet &sheet, int row, int column);
// Not empty and free of digits and of ",", "，", "." and "-".
bool IsLabelText(const QString &text);
// A total a print cut at its cell's edge (所有者权益(或股东权益)合, brackets
// half-width): the total it begins past its group's heading; empty when it
// begins none so. Only a line with figures on its row is read so.
QString CutTotalName(const QString &name);
