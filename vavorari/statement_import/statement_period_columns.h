#pragma once

#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QString>
#include <QStringList>

// The statements a financial data site or a market terminal exports: the
// items in rows, three report dates or more in the columns beside them
// (报告日期 | 2023-12-31 | 2022-12-31 | …; 报告期 | 2019年三季报 | 2019年中报
// | … | 2013年年报; 科目\时间 | 2023 | 2022 | 2021), the row of them headed by
// the dates' own label, not an item's (项目, 科目, 资产). A statement is
// read as one period against the one before it (a statement three years
// wide headed 项目 is read so, its latest two); such a file is refused
// saying what it is and the dates found. Pure; safe from any thread.
struct PeriodColumns
{
    QString place;       // where: 工作表“资产负债表”
    QStringList periods; // as printed, left to right

    bool Found() const { return !periods.isEmpty(); }
};

// The first sheet of the workbook holding a balance sheet's or an income
// statement's lines under such a row of report dates; none where no sheet does.
PeriodColumns FindPeriodColumns(const SpreadsheetWorkbook &workbook);

// "所选文件是按报告期分列的多期数据（工作表“资产负债表”：2023-12-31、…，共5期），
// 不是一期的财务报表，未<done>。" and what the user can do; done: 导入 or 回填.
QString PeriodColumnsText(const PeriodColumns &columns, const QString &done);

// A statement three periods or more wide under its own heading row (项目 |
// 2024 | 2023 | 2022) is read as its latest period against the one before;
// what it took and left, said: "资产负债表（工作表“资产负债表”）按报告期分列
// 3期（2024、2023、2022），已读取2024、2023两期，其余2022一期未读取".
// Empty for a sheet of no such row, or of no balance sheet or income statement.
QString LatestPeriodsNote(const WorkbookSheet &sheet, StatementSheetKind kind);
