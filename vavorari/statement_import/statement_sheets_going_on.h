#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QString>

// A workbook's sheets with each sheet titled as going on with its statement
// (资产负债表（续）, 利润表续, （续表）) set right after the sheet it goes on
// from, wherever the file holds it (first, after the other statement, after
// the notes, before its statement's first sheet): the sheet whose latest
// table is of that statement and whose lines the going-on sheet's go on
// from in its form's order (GoesOnInFormOrder), never by a sheet's name. A
// sheet going on from no sheet stays where it is; where it holds that part
// alone and no other sheet of the file holds its statement, *orphan names
// it, its statement and its first line (empty for none). Pure; safe from
// any thread.
struct SheetGoingOnNowhere
{
    QString sheet;
    QString statement;  // 资产负债表, 利润表
    QString firstLine;
};
QList<WorkbookSheet> SheetsInStatementOrder(const QList<WorkbookSheet> &sheets,
                                            SheetGoingOnNowhere *orphan = nullptr);
