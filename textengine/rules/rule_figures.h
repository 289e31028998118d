#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <initializer_list>

// Reading helpers shared by the rule evaluators and the overall conclusion.
namespace RuleFigures {

// A threshold held as a single-precision constant, compared as its widened
// double (0.3f is 0.30000001192092896), which decides exact boundary cases.
constexpr double Single(float value)
{
    return static_cast<double>(value);
}

// True when the statement's unit text is exactly "元"; any other text means
// 万元 and the smaller thresholds.
bool IsYuan(const FinancialStatementSet &statements);

// The yuan amount, or the 万元 one for any other unit text.
double UnitAmount(const FinancialStatementSet &statements, double yuan, double tenThousandYuan);

// The first name whose amount is not exactly 0; 0 when none is.
double FirstNonZero(const FinancialStatementSet &statements, std::initializer_list<const char *> names,
                    bool opening);

// The printed total liabilities of one column, 负债合计 or 负债总计, each by
// its exact name first: a balance sheet heading its claims side
// 负债和所有者权益 above its lines shares the total's stem; 0 when neither.
double PrintedTotalLiabilities(const FinancialStatementSet &statements, bool opening);

// The owners'-equity items for the equity-total fallback: a name that begins
// a later item's name gives way to that item; items whose opening and
// closing are both exactly 0 are dropped.
QList<StatementItem> CleanedEquityItems(const FinancialStatementSet &statements);

// "所有者权益(或股东权益)合计", or when it is 0 the sum of the cleaned items.
double OwnersEquity(const FinancialStatementSet &statements, const QList<StatementItem> &equityItems, bool opening);

// Line amounts of the income statement: the reported period's (the year to
// date beside a month, StatementFigures::Reported), or with comparison the
// comparison column's, which the rules read only where the comparison is
// another period.
double Line(const FinancialStatementSet &statements, IncomeLine line, bool comparison = false);

// 营业成本 + 销售费用 + 管理费用 + 财务费用 + 研发费用 of one column.
double TotalCost(const FinancialStatementSet &statements, bool comparison);

// The current other gains: 投资收益, 其他收益, 净敞口套期收益, 公允价值变动收益,
// 信用减值损失, 资产减值损失, 资产处置收益 and 营业外收入, each by its effect on
// the profit (an impairment loss negative on every form).
double OtherGains(const FinancialStatementSet &statements);

// A line's effect on the profit over the reported period: the amount as the
// form enters it, so an impairment loss is negative whatever is printed.
double Effect(const FinancialStatementSet &statements, IncomeLine line, bool comparison = false);

} // namespace RuleFigures
