#include "reports/native/sections/cover_tables.h"

#include "common/company_city.h"
#include "common/number_format.h"
#include "textengine/phrases/statement_check_texts.h"
#include "vavorari/statement/statement_period_label.h"

#include <set>

namespace {

QString PeriodText(const FinancialStatementSet &statements)
{
    return StatementPeriodLabel(statements);
}

// The amount of a name, or of the first fallback name while it is still 0.
double AmountOrFallback(const FinancialStatementSet &statements, const QStringList &names, bool opening)
{
    double value = 0.0;
    for (const QString &name : names) {
        if (value != 0.0)
            break;
        value = statements.Amount(name, opening);
    }
    return value;
}

double NonCurrentAssets(const FinancialStatementSet &s, bool opening)
{
    const double value = s.Amount(QStringLiteral("非流动资产合计"), opening);
    if (value != 0.0)
        return value;
    return s.Amount(QStringLiteral("资产合计"), opening) - s.Amount(QStringLiteral("流动资产合计"), opening);
}

double NonCurrentLiabilities(const FinancialStatementSet &s, bool opening)
{
    double value = AmountOrFallback(s, {QStringLiteral("非流动负债合计"), QStringLiteral("长期负债合计")}, opening);
    const double total = s.Amount(QStringLiteral("负债总计"), opening);
    if (value == 0.0 && total != 0.0)
        value = total - s.Amount(QStringLiteral("流动负债合计"), opening);
    return value;
}

double TotalLiabilities(const FinancialStatementSet &s, bool opening)
{
    const double value = s.Amount(QStringLiteral("负债总计"), opening);
    if (value != 0.0)
        return value;
    const double current = s.Amount(QStringLiteral("流动负债合计"), opening);
    const double nonCurrent = NonCurrentLiabilities(s, opening);
    return current != 0.0 || nonCurrent != 0.0 ? current + nonCurrent : value;
}

double OwnersEquityTotal(const FinancialStatementSet &s, bool opening)
{
    const double value = s.Amount(QStringLiteral("所有者权益(或股东权益)合计"), opening);
    if (value != 0.0)
        return value;
    double sum = 0.0;
    for (const StatementItem &item : OwnersEquityDetailItems(s)) {
        if (item.opening != 0.0 || item.closing != 0.0)
            sum += opening ? item.opening : item.closing;
    }
    return sum;
}

using ColumnAmount = double (*)(const FinancialStatementSet &, bool);

struct BalanceRow {
    QStringList names;        // the item and the names tried while it reads 0
    ColumnAmount special;     // a derived fallback, or null
};

void FillBalanceHalf(const FinancialStatementSet &s, const QVector<BalanceRow> &rows, int column, int page,
                     int style, NativeTemplateEdits &deck)
{
    for (int i = 0; i < rows.size(); ++i) {
        const BalanceRow &row = rows.at(i);
        for (const bool opening : {true, false}) {
            const double value = row.special ? row.special(s, opening) : AmountOrFallback(s, row.names, opening);
            AddNativeCellEdit(deck, page, i + 1, column + (opening ? 0 : 1), FormatAmount(value), style);
        }
    }
}

}   // namespace

void BuildNativeTitlePage(const FinancialStatementSet &statements, bool taxReport, bool hideCompanyName,
                          NativeTemplateEdits &deck)
{
    QString company = statements.companyName;
    if (company.isEmpty())
        company = QStringLiteral("****公司");
    else if (hideCompanyName)
        company = MaskCompanyNameMiddle(company);
    const QString title =
        PeriodText(statements) + (taxReport ? QStringLiteral("税务风险评估报告") : QStringLiteral("财务状况分析报告"));
    const int length = company.size();
    const int companySize = length <= 14 ? 0 : length <= 18 ? 4000 : 3200;
    const int titleSize = length <= 14 ? 0 : 2000;

    NativeTextReplacement cover;
    cover.page = 0;
    cover.strict = true;
    cover.replacements.insert(QStringLiteral("1"), {company, companySize});
    cover.replacements.insert(QStringLiteral("2"), {title, titleSize});
    NativeTextReplacement presenter;
    presenter.page = 0;
    presenter.replacements.insert(QStringLiteral("汇报人：Lunvaro"), {QStringLiteral("汇报人：***"), 0});
    presenter.replacements.insert(QStringLiteral("Lunvaro"), {QStringLiteral("***"), 0});
    deck.texts << cover << presenter;

    // Statements whose own figures do not add up: said on the cover, in a box
    // of its own colours across the foot of the page.
    const QString breaks = StatementCheckTexts::BreaksSentence(statements);
    if (!breaks.isEmpty()) {
        NativeTextBox check;
        check.page = 0;
        check.text = (StatementCheckTexts::Heading() + QLatin1Char('\n') + breaks).left(10000);
        check.x = 457200;
        check.y = 5349240;
        check.cx = 11277600;
        check.cy = 1280160;
        check.fontSize = 1200;
        check.colour = QStringLiteral("5C4400");
        check.fill = QStringLiteral("FFFBE6");
        deck.textBoxes << check;
    }
}

void AddNativeCellEdit(NativeTemplateEdits &deck, int page, int row, int column, const QString &text, int style)
{
    NativeCellEdit cell;
    cell.page = page;
    cell.table = 0;
    cell.row = row;
    cell.column = column;
    cell.text = text;
    cell.fallbackColour = style == 7 ? QStringLiteral("BDD7EE") : QStringLiteral("0070C0");
    deck.cellEdits << cell;
}

void FillNativeSummaryTable(const FinancialStatementSet &statements, int page, int style, NativeTemplateEdits &deck)
{
    const StatementFigures &figures = statements.figures;
    NativeTextReplacement unit;
    unit.page = page;
    unit.strict = true;
    unit.replacements.insert(QStringLiteral("元"), {figures.unit, 0});
    deck.texts << unit;
    AddNativeCellEdit(deck, page, 0, 1, figures.comparisonLabel, style);
    AddNativeCellEdit(deck, page, 0, 2, figures.currentLabel, style);
    static const IncomeLine lines[] = {
        IncomeLine::Revenue,         IncomeLine::CostOfRevenue,      IncomeLine::SellingExpenses,
        IncomeLine::AdministrativeExpenses, IncomeLine::FinanceExpenses, IncomeLine::ResearchExpenses,
        IncomeLine::TaxesAndSurcharges, IncomeLine::OperatingProfit, IncomeLine::NonOperatingIncome,
        IncomeLine::NonOperatingExpense, IncomeLine::TotalProfit,    IncomeLine::IncomeTaxExpense,
        IncomeLine::NetProfit};
    int row = 1;
    for (const IncomeLine line : lines) {
        AddNativeCellEdit(deck, page, row, 1, FormatAmount(figures.Line(line).comparison), style);
        AddNativeCellEdit(deck, page, row, 2, FormatAmount(figures.Line(line).current), style);
        ++row;
    }
}

void FillNativeBalanceSheetTable(const FinancialStatementSet &statements, int page, int style,
                                 NativeTemplateEdits &deck)
{
    NativeTextReplacement unit;
    unit.page = page;
    unit.strict = true;
    unit.replacements.insert(QStringLiteral("元"), {statements.unit, 0});
    deck.texts << unit;
    for (const int column : {1, 4}) {
        AddNativeCellEdit(deck, page, 0, column, statements.openingLabel, style);
        AddNativeCellEdit(deck, page, 0, column + 1, statements.closingLabel, style);
    }
    auto plain = [](std::initializer_list<const char *> names) {
        BalanceRow row {{}, nullptr};
        for (const char *name : names)
            row.names << QString::fromUtf8(name);
        return row;
    };
    const QVector<BalanceRow> assets {
        plain({"流动资产合计"}), plain({"货币资金"}), plain({"应收账款"}), plain({"预付账款", "预付款项"}),
        plain({"其他应收款"}), plain({"存货"}), plain({"其他流动资产"}), BalanceRow {{}, NonCurrentAssets},
        plain({"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}), plain({"无形资产"}),
        plain({"长期待摊费用"}), plain({"其他非流动资产"}), plain({"资产合计"})};
    const QVector<BalanceRow> claims {
        plain({"流动负债合计"}), plain({"短期借款"}), plain({"应付账款"}), plain({"应付职工薪酬", "应付工资"}),
        plain({"应交税费", "应交税金"}), plain({"其他应付款"}), plain({"其他流动负债"}),
        BalanceRow {{}, NonCurrentLiabilities}, plain({"长期借款"}), plain({"长期应付款"}), plain({"其他非流动负债"}),
        BalanceRow {{}, TotalLiabilities}, BalanceRow {{}, OwnersEquityTotal},
        plain({"实收资本(或股本)净额", "实收资本(或股本)", "实收资本"}), plain({"资本公积"}), plain({"盈余公积"}),
        plain({"未分配利润"})};
    FillBalanceHalf(statements, assets, 1, page, style, deck);
    FillBalanceHalf(statements, claims, 4, page, style, deck);
}

QList<StatementItem> OwnersEquityDetailItems(const FinancialStatementSet &statements)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 2);
    std::set<QString> names;
    for (const StatementItem &item : items) {
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (item.name.startsWith(*it)) {
                names.erase(it);
                break;
            }
        }
        names.insert(item.name);
    }
    QList<StatementItem> kept;
    for (const StatementItem &item : items) {
        if (names.count(item.name))
            kept << item;
    }
    return kept;
}
