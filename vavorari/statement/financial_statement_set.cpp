#include "vavorari/statement/financial_statement_set.h"

#include "vavorari/statement/balance_sections.h"
#include "vavorari/statement/statement_line_name.h"

#include <algorithm>

namespace {

double Pick(const StatementItem &item, bool opening)
{
    return opening ? item.opening : item.closing;
}

int FirstContaining(const QList<StatementItem> &items, const QString &a, const QString &b = QString())
{
    for (int i = 0; i < items.size(); ++i) {
        const QString &name = items.at(i).name;
        if (name.contains(a) || (!b.isEmpty() && name.contains(b)))
            return i;
    }
    return items.size();
}

// A heading such as 流动资产 or 所有者权益(或股东权益), its qualifier dropped.
bool IsGroupHeading(const QString &name)
{
    static const QStringList headings = {
        QStringLiteral("流动资产"), QStringLiteral("非流动资产"), QStringLiteral("流动负债"),
        QStringLiteral("非流动负债"), QStringLiteral("短期负债"), QStringLiteral("长期负债"),
        QStringLiteral("所有者权益"), QStringLiteral("股东权益"),
    };
    int open = name.indexOf(QLatin1Char('('));
    if (open < 0)
        open = name.indexOf(QChar(0xFF08));
    return headings.contains(open > 0 ? name.left(open) : name);
}

bool IsTotalLine(const QString &name)
{
    return name.contains(QStringLiteral("合计")) || name.contains(QStringLiteral("总计"));
}

bool HasGroups(const QList<StatementItem> &items)
{
    return std::any_of(items.begin(), items.end(), [](const StatementItem &item) { return !item.children.isEmpty(); });
}

} // namespace

double FinancialStatementSet::Amount(const QString &name, bool opening) const
{
    for (const StatementItem &item : items) {
        if (item.name == name)
            return Pick(item, opening);
    }
    // Real statements spell the same total line 合计 or 总计.
    if (name.endsWith(QStringLiteral("合计")) || name.endsWith(QStringLiteral("总计"))) {
        const QString stem = name.left(name.size() - 2);
        for (const StatementItem &item : items) {
            if (item.name.startsWith(stem))
                return Pick(item, opening);
        }
    }
    for (const StatementItem &item : items) {
        for (const StatementItem &child : item.children) {
            if (child.name == name)
                return Pick(child, opening);
        }
    }
    // The older spellings companies still print: 应收帐款 is 应收账款.
    const QString spelled = ModernLineSpelling(name);
    for (const StatementItem &item : items) {
        if (ModernLineSpelling(item.name) == spelled)
            return Pick(item, opening);
    }
    // A name printed with its remark or its unit in brackets (实收资本(或股本),
    // 货币资金(万元)) is its form's line.
    for (const StatementItem &item : items) {
        if (ReadStatementLineName(item.name).canon == spelled)
            return Pick(item, opening);
    }
    return 0.0;
}

void FinancialStatementSet::SectionItems(QList<StatementItem> &out, int section) const
{
    const int count = items.size();
    const int total = FirstContaining(items, QStringLiteral("合计"), QStringLiteral("总计"));
    QStringList names;
    for (const StatementItem &item : items)
        names << item.name;
    const BalanceSections sections = ReadBalanceSections(names);
    const int liabilities = sections.claims;
    const int equity = sections.equity;

    int begin = 0;
    int end = 0;  // exclusive
    switch (section) {
    case 0:
        begin = 0;
        end = liabilities;
        break;
    case 1:
        begin = liabilities;
        end = equity;
        break;
    case 3:
        begin = total + 1;
        end = liabilities;
        break;
    case 4:
        begin = 0;
        end = total < count ? total + 1 : count;
        break;
    default:
        begin = equity;
        end = count;
        break;
    }
    // The import lays a statement out flat: its lines stand at the top level
    // beside their headings and totals, and each such line is its own item.
    // A set with groups keeps to the children.
    // Parts of a line (其中 lines, 固定资产原价 and 累计折旧 beside the
    // 账面价值 they make) are no items of their own.
    // The import stores the reading its statement check took; a set made
    // otherwise is read here.
    const bool flat = !HasGroups(items);
    const bool read = std::all_of(items.cbegin(), items.cend(), [](const StatementItem &item) {
        return item.reading != StatementItem::Reading::Unread;
    });
    QVector<bool> parts;
    if (flat) {
        if (read) {
            for (const StatementItem &item : items)
                parts.append(item.reading == StatementItem::Reading::Part);
        } else {
            parts = StatementIdentityCheck::PartsOfItems(BalanceLines());
        }
    }
    for (int i = begin; i < end && i < count; ++i) {
        const StatementItem &item = items.at(i);
        if (!flat)
            out.append(item.children);
        else if (!IsTotalLine(item.name) && !IsBalanceTotalName(item.name) && !IsGroupHeading(item.name)
                 && !parts.at(i))
            out.append(item);
    }
}

QList<StatementLine> FinancialStatementSet::BalanceLines() const
{
    QList<StatementLine> lines;
    for (const StatementItem &item : items)
        lines.append({item.name,
                      {{item.closing, item.opening}},
                      {{!item.closingPending, !item.openingPending}},
                      {{!item.closingGiven, !item.openingGiven}},
                      {{item.closingPending, item.openingPending}},
                      {{item.closingDashed, item.openingDashed}}});
    return lines;
}

QStringList FinancialStatementSet::Notes() const
{
    QStringList notes;
    for (const QList<StatementIdentityBreak> *breaks : {&identityBreaks, &figures.identityBreaks}) {
        for (const StatementIdentityBreak &found : *breaks)
            notes << found.Text();
    }
    return notes;
}

QStringList FinancialStatementSet::ReadNotes() const
{
    return readNotes + figures.readNotes;
}
