#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

// A statement printing several companies' amounts side by side, each
// company's name heading its own amount columns (a parent's beside its
// subsidiary's: 项目 | 附注 | 甲公司 over 期末余额 | 上年年末余额 | 乙公司 over
// its own pair, or joined to each heading: 甲公司期末余额 | 甲公司上年年末余额
// | 乙公司期末余额 …) as each company's statement: the sheet with the other
// companies' amount columns and their headings emptied, its own headings
// without the name, its issuer (编制单位) the company over its columns.
// Pure functions, safe from any thread.
struct CompanyStatement
{
    QString company;      // as its heading names it, white space aside
    WorkbookSheet sheet;
    bool issuer = false;  // the company the sheet's title or 编制单位 names
};

// Each company's statement, left to right; one for a company whose name is
// joined to its own amount headings (甲公司期末余额 | 甲公司上年年末余额);
// empty for a sheet whose headings do not name two companies over amount
// columns of their own.
QList<CompanyStatement> SplitCompanyColumns(const WorkbookSheet &sheet);

// The companies a statement of several prints, quoted and listed:
// “甲公司”、“乙公司”.
QString CompaniesText(const QStringList &companies);
