/*
 * Puts small statement workbooks through the real import without touching a file. Rows written as
 * string lists become sheets in Book, and Import hands that workbook to ImportFinancialStatements
 * through a MemoryReader and copies out the one set it expects. BalanceLines and FormIncomeLines
 * supply names and amounts to lay out, and FindItem looks a line up in the imported tree.
 */
#pragma once

// The statements the extents and blocks tests lay out in every way, and
// their reading through the analysis's import.
#include "sheet_grid.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QPair>

#include <cmath>

using Rows = QList<QStringList>;
using NamedSheets = QList<QPair<QString, Rows>>;

// Stands in for the file reader: whatever path it is given, it hands back a copy of workbook, so
// that field must be filled before the import runs. It cannot fail and leaves the error string
// alone.
class MemoryReader : public FinancialWorkbookReader
{
public:
    SpreadsheetWorkbook workbook;

    bool ReadWorkbook(const QString &, SpreadsheetWorkbook *out, QString *) override
    {
        *out = workbook;
        return true;
    }
};

// Sheets keep the order of the list, each pair giving a sheet's name and then its rows.
inline SpreadsheetWorkbook Book(const NamedSheets &sheets)
{
    SpreadsheetWorkbook workbook;
    for (const auto &sheet : sheets)
        workbook.AppendSheet(SheetFromRows(sheet.first, sheet.second));
    return workbook;
}

struct Line
{
    const char *name;
    // Test with std::isnan, since NAN compares unequal even to itself.
    double current;   // 元; NAN: no amount (a group's heading)
    double previous;
};

// A one-sided 2019 balance sheet that adds up, in 元 (the figures the
// fixture scripts print too).
inline const QList<Line> &BalanceLines()
{
    static const QList<Line> lines = {
        {"流动资产：", NAN, NAN},
        {"货币资金", 1250000, 980000},
        {"应收账款", 640000, 510000},
        {"存货", 830000, 760000},
        {"流动资产合计", 2720000, 2250000},
        {"非流动资产：", NAN, NAN},
        {"固定资产", 1960000, 2100000},
        {"无形资产", 320000, 350000},
        {"非流动资产合计", 2280000, 2450000},
        {"资产总计", 5000000, 4700000},
        {"流动负债：", NAN, NAN},
        {"短期借款", 600000, 500000},
        {"应付账款", 710000, 690000},
        {"应交税费", 90000, 70000},
        {"流动负债合计", 1400000, 1260000},
        {"非流动负债：", NAN, NAN},
        {"长期借款", 900000, 1000000},
        {"非流动负债合计", 900000, 1000000},
        {"负债合计", 2300000, 2260000},
        {"所有者权益（或股东权益）：", NAN, NAN},
        {"实收资本（或股本）", 2000000, 2000000},
        {"盈余公积", 150000, 120000},
        {"未分配利润", 550000, 320000},
        {"所有者权益（或股东权益）合计", 2700000, 2440000},
        {"负债和所有者权益（或股东权益）总计", 5000000, 4700000},
    };
    return lines;
}

// A 2019 income statement that adds up, its other comprehensive income
// broken down, in 元.
inline const QList<Line> &FormIncomeLines()
{
    // 其中 lines are parts of the line above and are not deducted again: 财务费用 70000 is 80000
    // interest paid less 10000 received, and 营业利润 is 8600000 - 6100000 - 60000 - 420000 - 510000 -
    // 70000 = 1440000.
    static const QList<Line> lines = {
        {"一、营业收入", 8600000, 7900000},
        {"减：营业成本", 6100000, 5700000},
        {"税金及附加", 60000, 50000},
        {"销售费用", 420000, 380000},
        {"管理费用", 510000, 470000},
        {"财务费用", 70000, 60000},
        {"其中：利息费用", 80000, 70000},
        {"利息收入", 10000, 10000},
        {"二、营业利润（亏损以“－”号填列）", 1440000, 1240000},
        {"加：营业外收入", 30000, 20000},
        {"减：营业外支出", 10000, 20000},
        {"三、利润总额（亏损总额以“－”号填列）", 1460000, 1240000},
        {"减：所得税费用", 365000, 310000},
        {"四、净利润（净亏损以“－”号填列）", 1095000, 930000},
        {"（一）持续经营净利润", 1095000, 930000},
        {"五、其他综合收益的税后净额", -60000, 40000},
        {"（一）不能重分类进损益的其他综合收益", -20000, 10000},
        {"3.其他权益工具投资公允价值变动", -20000, 10000},
        {"（二）将重分类进损益的其他综合收益", -40000, 30000},
        {"6.外币财务报表折算差额", -40000, 30000},
        {"六、综合收益总额", 1035000, 970000},
    };
    return lines;
}

// Searches depth first, an item before its children, so the first of several equal names wins. The
// match is exact, bracket width included. The pointer refers into items and lives no longer than
// that list.
inline const StatementItem *FindItem(const QList<StatementItem> &items, const QString &name)
{
    for (const StatementItem &item : items) {
        if (item.name == name)
            return &item;
        if (const StatementItem *child = FindItem(item.children, name))
            return child;
    }
    return nullptr;
}

// Returns an empty string on success, otherwise the import's error or a count such as "2 sets";
// set is written only on success.
inline QString Import(const SpreadsheetWorkbook &workbook, FinancialStatementSet *set)
{
    MemoryReader reader;
    reader.workbook = workbook;
    QList<FinancialStatementSet> sets;
    QString error;
    if (!ImportFinancialStatements({QStringLiteral("statements.xlsx")}, &sets, &error, &reader))
        return error;
    if (sets.size() != 1)
        return QStringLiteral("%1 sets").arg(sets.size());
    *set = sets.first();
    return QString();
}
