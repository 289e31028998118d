#pragma once

#include "vavorari/import/workbook_sheet.h"

// A statement printing the group's amounts beside the parent company's
// (合并及母公司资产负债表: 期末余额 over 合并 | 母公司, 合并数 over its columns and
// then 母公司数 over the same, or 合并期末余额 | 母公司期末余额 in one heading row)
// as the statements of the two companies: each the sheet with the other's
// amount columns emptied, its headings without their scope's words (an
// amount heading over both companies' columns standing over each), its
// title and name saying whose it is (合并资产负债表, 母公司资产负债表). False,
// the outputs untouched, for a sheet whose columns do not name both.
bool SplitScopeColumns(const WorkbookSheet &sheet, WorkbookSheet *group, WorkbookSheet *parent);

// A statement whose amount headings all name one company, the scope
// joined to each (合并期末 | 合并期初, 母公司本期 | 母公司上期): the sheet with
// the headings without their scope's words, as that company's statement
// heads them. Any other sheet as it is.
WorkbookSheet WithoutOneScopeWords(const WorkbookSheet &sheet);
