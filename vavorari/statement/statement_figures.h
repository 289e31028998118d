#pragma once

#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The 24 fixed income-statement lines, in their stored order.
enum class IncomeLine : int {
    Revenue = 0,             // 营业收入
    CostOfRevenue,           // 营业成本
    TaxesAndSurcharges,      // 税金及附加
    CityConstructionTax,     // 城市维护建设税
    SellingExpenses,         // 销售费用
    AdministrativeExpenses,  // 管理费用
    EntertainmentExpenses,   // 业务招待费
    ResearchExpenses,        // 研发费用
    FinanceExpenses,         // 财务费用
    InterestExpense,         // 利息费用
    InterestIncome,          // 利息收入
    InvestmentIncome,        // 投资收益
    OtherIncome,             // 其他收益
    NetExposureHedgingGain,  // 净敞口套期收益
    FairValueChangeGain,     // 公允价值变动收益
    CreditImpairmentLoss,    // 信用减值损失
    AssetImpairmentLoss,     // 资产减值损失
    AssetDisposalGain,       // 资产处置收益
    OperatingProfit,         // 营业利润
    NonOperatingIncome,      // 营业外收入
    NonOperatingExpense,     // 营业外支出
    TotalProfit,             // 利润总额
    IncomeTaxExpense,        // 所得税费用
    NetProfit,               // 净利润
};

constexpr int kIncomeLineCount = 24;

struct IncomeLineAmounts
{
    double current = 0.0;
    double comparison = 0.0;
};

// The income statement. Amounts keep the sign the sheet shows.
struct StatementFigures
{
    bool fullYear = true;               // annual rather than interim
    bool comparisonCumulative = false;  // comparison column is year-to-date (累计/合计)
    bool hasCityTaxLine = false;        // the sheet has a 城市维护建设税 line
    // The comparison column holds no amount: a company's first year leaves
    // 上期金额 empty. Set by the import.
    bool comparisonEmpty = false;
    // The form lists 研究费用 within 管理费用 (其中：开办费、业务招待费、研究费用
    // on the small-enterprise form), so 管理费用 holds it already; the 2019
    // general form's 研发费用 is a line of its own. Set by the import.
    bool researchWithinAdministrative = false;
    // The form the statement's lines were matched to (its name in the
    // statement forms' table, e.g. "一般企业财务报表（2019年）"); empty when
    // they match none. Set by the import.
    QString formName;
    // How that form enters an impairment line (信用减值损失, 资产减值损失)
    // in the operating profit: +1 as printed, a loss shown negative (the
    // 2019 forms: 损失以“－”号填列); -1 subtracted, a loss shown positive
    // (减：资产减值损失 on the 2018 form and those before it). Set by the
    // import, from the form and the sign the statement's own totals prove.
    int impairmentSign = 1;
    // How it read each kind of lines printed either way, and the ways the
    // file's other statements gave it (StatementWays::fixed).
    StatementWays ways;
    std::array<IncomeLineAmounts, kIncomeLineCount> lines{};
    QString currentLabel;
    QString comparisonLabel;
    QString companyName;
    QString unit;
    QString statedUnit;  // the unit the income statement states (千元, 万元 …), empty for none
    QDate reportDate;
    QDate periodStart;
    QDate periodEnd;
    // Every line of the sheet from its first line on, current then
    // comparison, in the sheet's unit: what the identities are checked over.
    QList<StatementLine> sheetLines;
    // As FinancialStatementSet::identityBreaks and readNotes.
    QList<StatementIdentityBreak> identityBreaks;
    QStringList readNotes;

    // Whether the comparison column is a period the reported one can be
    // compared with: not the month beside its year to date, not an empty
    // column. Every text that compares the two periods asks this.
    bool HasComparisonPeriod() const { return !comparisonCumulative && !comparisonEmpty; }

    // Whether a line is a part of another line that the sums take already:
    // 研究费用 listed within 管理费用. Lists that add their lines up leave it out.
    bool PartOfAnotherLine(IncomeLine line) const
    {
        return line == IncomeLine::ResearchExpenses && researchWithinAdministrative;
    }
    // The period expenses 销售费用 + 管理费用 + 研发费用 + 财务费用 of the reported
    // column (Reported), or of the comparison column; each expense once.
    double PeriodExpenses(bool comparison = false) const;

    // +1 where the line's printed figure adds to the profit, -1 where the
    // form subtracts it: costs, expenses, 营业外支出 and 所得税费用, and the
    // impairment lines by impairmentSign. A line's effect on the profit,
    // ProfitSign × its figure, is negative for a loss (an impairment made)
    // and positive for a gain (a reversal), whatever the form prints.
    int ProfitSign(IncomeLine line) const;

    IncomeLineAmounts &Line(IncomeLine line) { return lines[static_cast<size_t>(line)]; }
    const IncomeLineAmounts &Line(IncomeLine line) const
    {
        return lines[static_cast<size_t>(line)];
    }

    // The amount of a line over the period the analysis reports, the one
    // every ratio, share and rule takes: the year to date where the sheet sets
    // it beside the month (本月数 beside 本年累计数), else the current column.
    double Reported(IncomeLine line) const
    {
        return comparisonCumulative ? Line(line).comparison : Line(line).current;
    }
    // The heading of that column.
    const QString &ReportedLabel() const { return comparisonCumulative ? comparisonLabel : currentLabel; }
    // The other column and its heading: the month beside the year to date,
    // else the comparison period.
    double Beside(IncomeLine line) const
    {
        return comparisonCumulative ? Line(line).current : Line(line).comparison;
    }
    const QString &BesideLabel() const { return comparisonCumulative ? currentLabel : comparisonLabel; }
};

// The figures as a page of one amount column shows them: where there is no
// comparison period (an empty comparison column), the reported amounts
// stand in the comparison column too and the figures read as a year to
// date does, whose pages show the one column; else the figures unchanged.
StatementFigures ReportedColumnOnly(const StatementFigures &figures);

// True when all 48 amounts are exactly 0; a NaN amount makes it false.
bool StatementFiguresAreZero(const StatementFigures &figures);
