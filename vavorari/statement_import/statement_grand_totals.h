#pragma once

#include <QSet>
#include <QString>

// A statement's grand totals as the forms' table names them, every name it
// gives them: a balance sheet's 资产总计 (资产合计, 资产总额 …) and its claims'
// grand total (负债和所有者权益总计, 负债和权益总计 …) or the two totals it is
// made of (负债合计 with 所有者权益合计 or 权益合计); an income statement's
// 净利润 (四、净利 …). Names are canonical (StatementLineName::canon). Read
// once from the table; safe from any thread.
struct BalanceGrandTotals
{
    bool assets = false;
    bool claimsTotal = false;  // the claims' grand total itself
    bool claims = false;       // it, or the two totals it is made of
};

BalanceGrandTotals BalanceGrandTotalsRead(const QSet<QString> &read);
// Whether a canonical name is one of the totals the claims' grand total is
// made of (负债合计, 所有者权益合计 …).
bool IsClaimsTermName(const QString &canon);
// Every name of the assets' grand total (资产总计 …), and of the claims'
// grand total itself (负债和所有者权益总计 …).
const QSet<QString> &AssetsGrandTotalNames();
const QSet<QString> &ClaimsGrandTotalNames();
// A name trimmed, its full-width parentheses ASCII (the items' spelling).
QString AsciiParentheses(const QString &printed);
// The claims' total a name a print cut at its cell's edge begins past its
// heading (负债和所有者权益（或股东), parentheses ASCII; empty when it begins
// none so. Only a line of figures is read so: the heading holds none.
QString CutTotalName(const QString &printed);
// The claims' totals a print cut at its cell's edge, read over the claims'
// lines in their order: a line of figures named as its group's heading
// past the equity's items (所有者权益（或股东权益） under 实收资本 …) or past
// that total (负债和所有者权益) is the total, as is one that begins a total
// past its heading (负债和所有者权益（或股东 of 负债和所有者权益（或股东权益）总计).
class CutClaimsTotals
{
public:
    // The name the line is read by (parentheses ASCII): the total's when it
    // is one cut short, else its own. figured: figures on its row; the
    // heading itself holds none.
    QString Read(const QString &printed, bool figured);

private:
    bool liabilitiesTotal_ = false;
    bool equityItems_ = false;
    bool ownersTotal_ = false;
};
// Whether a grand total's name is its form's own (资产总计, not 资产总额).
bool IsGrandTotalFormName(const QString &canon);

bool IsNetProfitName(const QString &canon);
bool NetProfitRead(const QSet<QString> &read);
