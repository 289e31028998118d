#pragma once

#include "vavorari/statement/statement_figures.h"
#include "vavorari/statement/statement_identity_check.h"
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
    QString statedUnit;      // the unit the balance sheet states (千元, 万元 …), empty for none
    QDate reportDate;
    QDate periodStart;
    QDate periodEnd;
    QList<StatementItem> items;  // assets side first, then liabilities and equity
    // The opening column holds no amount: a company's first year leaves
    // 年初余额/上年年末余额 empty. Set by the import.
    bool openingEmpty = false;
    StatementFigures figures;
    // Which of a file's several statement sets this is, when the file held
    // more than one (文件含合并报表与母公司报表，已采用合并报表); else empty.
    QString choiceNote;
    // What the balance sheet's own figures say against each other, and the
    // cells read as 0 for holding words (见附注), in the sheet's unit; the
    // import refuses a read that breaks an identity where the figures may
    // be misread, else they are shown beside the figures.
    QList<StatementIdentityBreak> identityBreaks;
    QStringList readNotes;
    // How the balance sheet read each kind of lines printed either way, and
    // the ways the file's other balance sheets gave it.
    StatementWays ways;

    // The opening or closing amount of the item called name: an exact
    // top-level match, then for a name ending in 合计/总计 the first top-level
    // item starting with its stem, then an exact match among the children.
    // 0 when nothing matches.
    double Amount(const QString &name, bool opening) const;

    // Whether the balance sheet has opening balances to compare the closing
    // ones with. Every text that compares the two dates asks this.
    bool HasOpeningBalances() const { return !openingEmpty; }
    // The balance a figure of the period turns over: the mean of the
    // opening and the closing amount, the closing alone where the sheet
    // has no opening balances (an empty opening is no balance of 0).
    double AverageBalance(double closing, double opening) const
    {
        return openingEmpty ? closing : (closing + opening) * 0.5;
    }

    // Appends copies of the line items of one section to out: the children
    // of its top-level items; in a set without any children (the import's
    // flat form) its top-level items other than group headings, total lines
    // and parts of another line (其中 lines, what builds a net value): the
    // parts as the import's reading took them (StatementItem::reading), or,
    // in a set made otherwise, as the statement check reads its lines.
    // Sections: 0 assets, 1 liabilities, 2 owners' equity (also any other
    // number), 3 non-current assets, 4 current assets. out is not cleared.
    void SectionItems(QList<StatementItem> &out, int section) const;

    // The top-level items as statement lines, closing then opening, for
    // StatementIdentityCheck.
    QList<StatementLine> BalanceLines() const;

    // The sentences to show beside the figures: the identities both
    // statements break; empty when their figures agree.
    QStringList Notes() const;
    // What else the reading says of the figures: the cells read as 0, the
    // lines the statement's form does not know that leave a total
    // unchecked. No break: a statement that adds up may have them.
    QStringList ReadNotes() const;
};
