#include "reports/commentary/indicator_commentary.h"

#include "common/number_format.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_period_label.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kEpsilon = 1e-12;

QString WithoutQualifier(const QString &name)
{
    static const QRegularExpression qualifier(QStringLiteral("\\([^()（）]*\\)|（[^()（）]*）"));
    return QString(name).remove(qualifier).trimmed();
}

bool FindIn(const QList<StatementItem> &items, const QString &name, bool loose, FoundStatementItem &out)
{
    for (const StatementItem &item : items) {
        const QString itemName = item.name.trimmed();
        if (loose ? WithoutQualifier(itemName) == name : itemName == name) {
            out = FoundStatementItem {true, item.opening, item.closing};
            return true;
        }
        if (FindIn(item.children, name, loose, out))
            return true;
    }
    return false;
}

QString Trimmed(const QString &text, const QString &fallback)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

// The span the shown figures cover, "未提供" without a date.
QString PeriodLabel(const FinancialStatementSet &statements)
{
    const QString label = StatementPeriodLabel(statements);
    return label.isEmpty() ? QStringLiteral("未提供") : label;
}

double UnitFactor(const FinancialStatementSet &statements)
{
    QString unit = statements.unit.trimmed();
    if (unit.isEmpty())
        unit = statements.figures.unit.trimmed();
    return unit.contains(QStringLiteral("万")) ? 1.0 : 10000.0;
}

bool Stable(double y, double z)
{
    return std::min(std::abs(y), std::abs(z)) >= std::abs(y - z) * 1e12;
}

// z and y in the statement's own unit; yuanFactor takes them to 元 for the
// small-scale test, so a 万元 statement is judged by the same amount.
QString AssetTrend(double z, double y, double yuanFactor)
{
    if (Stable(y, z))
        return QStringLiteral("资产总额保持稳定");
    if (std::abs(y) <= kEpsilon)
        return QStringLiteral("资产总额降至零");
    if (y * yuanFactor < 10000)
        return QStringLiteral("资产规模较小");
    if (std::abs(z) <= kEpsilon)
        return QStringLiteral("资产由零增长");
    const double c = std::abs(y - z) / std::abs(z);
    const QString direction = y > z ? QStringLiteral("上升") : QStringLiteral("下降");
    if (c >= 0.5)
        return QStringLiteral("资产总额大幅%1").arg(direction);
    if (c >= 0.3)
        return QStringLiteral("资产总额显著%1").arg(direction);
    return QStringLiteral("资产总额温和%1").arg(direction);
}

QString DebtTrend(double z, double y, double yuanFactor)
{
    if (Stable(y, z))
        return std::abs(y) <= kEpsilon ? QStringLiteral("无债务负担") : QStringLiteral("整体债务水平保持稳定");
    if (std::abs(y) <= kEpsilon)
        return QStringLiteral("负债已清零");
    if (y * yuanFactor < 10000)
        return QStringLiteral("整体债务规模较小");
    if (std::abs(z) <= kEpsilon)
        return QStringLiteral("负债由零增加");
    const double c = std::abs(y - z) / std::abs(z);
    const QString direction = y > z ? QStringLiteral("上升") : QStringLiteral("下降");
    if (c >= 0.5)
        return QStringLiteral("整体债务水平大幅%1").arg(direction);
    if (c >= 0.3)
        return QStringLiteral("整体债务水平显著%1").arg(direction);
    return QStringLiteral("整体债务水平未显著波动");
}

QString EquityTrend(double z, double y)
{
    if (Stable(y, z))
        return QStringLiteral("总体保持稳定");
    if (std::abs(y) <= kEpsilon)
        return QStringLiteral("期末权益降至零");
    if (std::abs(z) <= kEpsilon)
        return QStringLiteral("所有者权益由零增长");
    return y > z ? QStringLiteral("总体表现为上行趋势") : QStringLiteral("总体表现为下行趋势");
}

struct RowSpec {
    QString name;
    QStringList aliases;
};

QList<StatementTrendRow> StatementRows(const FinancialStatementSet &statements, const QList<RowSpec> &specs,
                                       double factor)
{
    QList<StatementTrendRow> rows;
    for (const RowSpec &spec : specs)
        rows << MakeStatementRow(statements, spec.name, spec.aliases.isEmpty() ? QStringList {spec.name} : spec.aliases,
                                 factor);
    return rows;
}

QList<StatementTrendRow> IncomeRows(const FinancialStatementSet &statements,
                                    const QList<QPair<QString, IncomeLine>> &lines, double factor)
{
    QList<StatementTrendRow> rows;
    for (const auto &line : lines) {
        // A part of another listed line (研究费用 within 管理费用) is not listed again.
        if (statements.figures.PartOfAnotherLine(line.second))
            continue;
        const IncomeLineAmounts &amounts = statements.figures.Line(line.second);
        if (statements.figures.HasComparisonPeriod()) {
            rows << MakeTrendRow(line.first, amounts.comparison, amounts.current, factor);
            continue;
        }
        // The month beside the year to date, or an empty comparison column:
        // no period to compare with.
        StatementTrendRow row = MakeTrendRow(line.first, 0.0, statements.figures.Reported(line.second), factor);
        row.opening = statements.figures.Beside(line.second) / factor;
        row.changeText = QStringLiteral("无比较期数据");
        rows << row;
    }
    return rows;
}

// The other names the balance-sheet forms print the line of these names
// under (负债合计 is printed 负债总额 too).
QStringList OtherFormNames(const QStringList &aliases)
{
    QStringList names;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != QStringLiteral("资产负债表"))
            continue;
        for (const StatementFormLine &line : form.lines) {
            if (std::none_of(line.names.cbegin(), line.names.cend(),
                             [&aliases](const QString &name) { return aliases.contains(name); }))
                continue;
            for (const QString &name : line.names) {
                if (!aliases.contains(name) && !names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

double Closing(const FinancialStatementSet &statements, const QStringList &aliases)
{
    return FindStatementItemByAliases(statements, aliases).closing;
}

}   // namespace

FoundStatementItem FindStatementItem(const QList<StatementItem> &items, const QString &name)
{
    FoundStatementItem found;
    if (FindIn(items, name, false, found))
        return found;
    const QString loose = WithoutQualifier(name);
    if (!loose.isEmpty() && FindIn(items, loose, true, found))
        return found;
    return FoundStatementItem();
}

FoundStatementItem FindStatementItemByAliases(const FinancialStatementSet &statements, const QStringList &aliases)
{
    for (const QString &alias : aliases + OtherFormNames(aliases)) {
        const FoundStatementItem found = FindStatementItem(statements.items, alias);
        if (found.found)
            return found;
    }
    return FoundStatementItem();
}

StatementTrendRow MakeTrendRow(const QString &name, double opening, double closing, double factor)
{
    StatementTrendRow row;
    row.name = name;
    row.opening = opening / factor;
    row.closing = closing / factor;
    row.hasBase = std::abs(opening) > kEpsilon;
    if (!row.hasBase) {
        if (std::abs(closing) <= kEpsilon)
            row.changeText = QStringLiteral("无变化");
        else
            row.changeText = closing > 0 ? QStringLiteral("由零增长") : QStringLiteral("由零转负");
        return row;
    }
    const double r = (closing - opening) / std::abs(opening);
    row.changeRate = r;
    const QString direction = r > 0 ? QStringLiteral("上升") : QStringLiteral("下降");
    if (std::abs(r) >= 0.5)
        row.changeText = QStringLiteral("大幅%1").arg(direction);
    else if (std::abs(r) >= 0.3)
        row.changeText = QStringLiteral("显著%1").arg(direction);
    else if (std::abs(r) >= 0.05)
        row.changeText = QStringLiteral("温和%1").arg(direction);
    else
        row.changeText = QStringLiteral("基本稳定");
    return row;
}

StatementTrendRow MakeStatementRow(const FinancialStatementSet &statements, const QString &name,
                                   const QStringList &aliases, double factor)
{
    const FoundStatementItem found = FindStatementItemByAliases(statements, aliases);
    return MakeTrendRow(name, found.opening, found.closing, factor);
}

RatioIndicator EvaluateRatioIndicator(const QString &name, const QString &formula, double numerator, double denominator,
                                      const QString &belowText, const QString &normalText, const QString &aboveText,
                                      double low, double high)
{
    RatioIndicator ratio;
    ratio.name = name;
    ratio.formula = formula;
    ratio.available = std::abs(denominator) > kEpsilon;
    if (!ratio.available) {
        ratio.verdict = QStringLiteral("缺少有效分母，未评价");
        return ratio;
    }
    ratio.value = numerator / denominator;
    ratio.verdict = ratio.value < low ? belowText : ratio.value > high ? aboveText : normalText;
    return ratio;
}

QString FormatReportNumber(double value)
{
    static const QLocale chinese(QLocale::Chinese, QLocale::China);
    return chinese.toString(WanYuanFigure(value, false), 'f', 2);
}

FinancialVavorariResult BuildIndicatorCommentary(const FinancialStatementSet &statements,
                                                 const FinancialRuleResults &ruleResults, const TaxRiskScore &taxScore,
                                                 const QString &parameterSummary)
{
    FinancialVavorariResult result;
    result.companyName =
        Trimmed(statements.companyName, Trimmed(statements.figures.companyName, QStringLiteral("企业名称未识别")));
    result.periodLabel = PeriodLabel(statements);
    result.parameterSummary = parameterSummary;
    result.amountUnit = QStringLiteral("万元");
    result.openingLabel = Trimmed(statements.openingLabel, QStringLiteral("期初"));
    result.closingLabel = Trimmed(statements.closingLabel, QStringLiteral("期末"));
    result.comparisonLabel = Trimmed(statements.figures.comparisonLabel, QStringLiteral("比较期"));
    result.currentLabel = Trimmed(statements.figures.currentLabel, QStringLiteral("本期"));
    if (statements.figures.comparisonCumulative)  // the reported column is the year to date
        std::swap(result.comparisonLabel, result.currentLabel);

    const double factor = UnitFactor(statements);
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    result.assetItems = StatementRows(statements,
                                      {{s("货币资金"), {}},
                                       {s("应收账款"), {}},
                                       {s("预付账款"), {s("预付账款"), s("预付款项")}},
                                       {s("存货"), {}},
                                       {s("固定资产"), {s("固定资产"), s("固定资产净额"), s("固定资产账面价值")}},
                                       {s("无形资产"), {}},
                                       {s("资产合计"), {s("资产合计"), s("资产总计")}}},
                                      factor);
    result.liabilityItems = StatementRows(statements,
                                          {{s("短期借款"), {}},
                                           {s("应付账款"), {}},
                                           {s("预收账款"), {s("预收账款"), s("合同负债")}},
                                           {s("应交税费"), {}},
                                           {s("其他应付款"), {}},
                                           {s("流动负债合计"), {}},
                                           {s("非流动负债合计"), {s("非流动负债合计"), s("长期负债合计")}},
                                           {s("负债合计"), {s("负债合计"), s("负债总计")}}},
                                          factor);
    result.equityItems = StatementRows(
        statements,
        {{s("实收资本"), {s("实收资本"), s("股本")}},
         {s("资本公积"), {}},
         {s("未分配利润"), {}},
         {s("所有者权益合计"), {s("所有者权益合计"), s("所有者权益（或股东权益）合计"), s("股东权益合计")}}},
        factor);
    result.incomeItems = IncomeRows(statements,
                                    {{s("营业收入"), IncomeLine::Revenue},
                                     {s("营业成本"), IncomeLine::CostOfRevenue},
                                     {s("营业利润"), IncomeLine::OperatingProfit},
                                     {s("利润总额"), IncomeLine::TotalProfit},
                                     {s("净利润"), IncomeLine::NetProfit}},
                                    factor);
    result.expenseItems = IncomeRows(statements,
                                     {{s("税金及附加"), IncomeLine::TaxesAndSurcharges},
                                      {s("销售费用"), IncomeLine::SellingExpenses},
                                      {s("管理费用"), IncomeLine::AdministrativeExpenses},
                                      {s("研发费用"), IncomeLine::ResearchExpenses},
                                      {s("财务费用"), IncomeLine::FinanceExpenses}},
                                     factor);

    const StatementTrendRow &assets = result.assetItems.last();
    const StatementTrendRow &debts = result.liabilityItems.last();
    const StatementTrendRow &equity = result.equityItems.last();
    const double yuanFactor = 10000.0 / factor;
    result.assetTrend = AssetTrend(assets.opening * factor, assets.closing * factor, yuanFactor);
    result.debtTrend = DebtTrend(debts.opening * factor, debts.closing * factor, yuanFactor);
    result.equityTrend = EquityTrend(equity.opening * factor, equity.closing * factor);

    const double totalDebt = Closing(statements, {s("负债合计"), s("负债总计")});
    const double totalAssets = Closing(statements, {s("资产合计"), s("资产总计")});
    const double currentAssets = Closing(statements, {s("流动资产合计")});
    const double currentDebt = Closing(statements, {s("流动负债合计")});
    const double inventory = Closing(statements, {s("存货")});
    const auto current = [&statements](IncomeLine line) { return statements.figures.Reported(line); };
    const double revenue = current(IncomeLine::Revenue);
    result.ratios << EvaluateRatioIndicator(s("资产负债率"), s("负债合计 ÷ 资产合计"), totalDebt, totalAssets,
                                            s("财务杠杆较低"), s("负债水平处于常规区间"), s("负债水平偏高"), 0.2, 0.7)
                  << EvaluateRatioIndicator(s("流动比率"), s("流动资产 ÷ 流动负债"), currentAssets, currentDebt,
                                            s("短期偿债缓冲偏弱"), s("短期偿债能力基本匹配"), s("流动资产占用较多"),
                                            1.0, 2.5)
                  << EvaluateRatioIndicator(s("速动比率"), s("（流动资产 - 存货） ÷ 流动负债"),
                                            currentAssets - inventory, currentDebt, s("速动偿债能力偏弱"),
                                            s("速动偿债能力基本匹配"), s("速动资产储备较高"), 0.8, 1.8)
                  << EvaluateRatioIndicator(s("毛利率"), s("（营业收入 - 营业成本） ÷ 营业收入"),
                                            revenue - current(IncomeLine::CostOfRevenue), revenue, s("毛利空间偏低"),
                                            s("毛利空间处于常规区间"), s("毛利水平较高，需结合行业基准"), 0.1, 0.6)
                  << EvaluateRatioIndicator(s("营业利润率"), s("营业利润 ÷ 营业收入"),
                                            current(IncomeLine::OperatingProfit), revenue, s("主营经营盈利能力偏弱"),
                                            s("主营经营保持盈利"), s("营业利润率较高"), 0, 0.3)
                  << EvaluateRatioIndicator(s("净利率"), s("净利润 ÷ 营业收入"), current(IncomeLine::NetProfit),
                                            revenue, s("本期净利润承压"), s("本期实现净盈利"), s("净利率较高"), 0, 0.25)
                  << EvaluateRatioIndicator(
                         s("期间费用率"), s("（销售+管理+研发+财务费用） ÷ 营业收入"),
                         statements.figures.PeriodExpenses(),
                         revenue, s("期间费用投入较低"), s("期间费用率处于常规区间"), s("期间费用率偏高"), 0.05, 0.3);
    result.ruleResults = ruleResults;
    result.taxRiskScore = taxScore;
    return result;
}
