#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QString>

// Where a balance sheet's group begins whose own row (流动资产：, 流动负债：)
// is not printed, as data sites export their sheets: at the first of the
// group's form lines printed straight above its total (流动资产合计), in the
// total's column. Pure; safe from any thread.
struct StatementGroupStart
{
    int row = -1;
    int column = -1;

    bool Found() const { return row >= 0; }
};

// totalKey: the group's total as the forms know it (流动资产合计).
StatementGroupStart FindStatementGroupStart(const WorkbookSheet &sheet, const QString &totalKey);
