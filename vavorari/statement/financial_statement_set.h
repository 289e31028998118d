#pragma once

#include "vavorari/statement/statement_figures.h"
#include "vavorari/statement/statement_item.h"

#include <QDate>
#include <QList>
#include <QString>

// One company's statements for one reporting period. A plain value, copied
// deeply. Read-only use is safe from any thread while nobody changes the set.
struct FinancialStatementSet
{
    bool fullYear = true;
    QString companyName;     // "未知有限公司" once extracted from a sheet without issuer
    QString openingLabel;    // header of the first opening column, e.g. 年初余额
    QString closingLabel;    // header of the first closing column, e.g. 期末余额
    QString unit;            // "元" or "万元"
    QDate reportDate;
    QDate periodStart;
    QDate periodEnd;
    QList<StatementItem> items;  // assets side first, then liabilities and equity
    StatementFigures figures;
    // Which of a file's several statement sets this is, when the file held
    // more than one (文件含合并报表与母公司报表，已采用合并报表); else empty.
    QString choiceNote;

    // The opening or closing amount of the item called name: an exact
    // top-level match, then for a name ending in 合计/总计 the first top-level
    // item starting with its stem, then an exact match among the children.
    // 0 when nothing matches.
    double Amount(const QString &name, bool opening) const;

    // Appends copies of the line items of one section to out: the children
    // of its top-level items; in a set without any children (the import's
    // flat form) its top-level items other than group headings and total
    // lines. Sections: 0 assets, 1 liabilities, 2 owners' equity (also any
    // other number), 3 non-current assets, 4 current assets. out is not
    // cleared.
    void SectionItems(QList<StatementItem> &out, int section) const;
};
