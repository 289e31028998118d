#pragma once

#include "textengine/phrases/industry_index.h"

#include <QList>
#include <QString>

#include <array>
#include <set>
#include <vector>

struct FinancialStatementSet;
struct StatementItem;
struct RetainedEarningsFigures;

// A strength (0 to 18) or weakness (19 to 82) rule of the financial rules.
using FinancialRuleId = int;
// One characteristic of a company, 0 to 57 worded; 58 and 59 are markers
// of the improvement focus without wording.
using CharacteristicTagId = int;

// The texts of the financial-condition report. A unit without data members:
// callers make a local instance; instances are interchangeable. Each family
// of operations is declared in its own section below and defined in its own
// folder. Any thread may call; the only shared state is the unit's random
// engine, whose draws are serialised. No operation fails or keeps state.
class FinancialTexts
{
public:
    // Random picking
    // A uniform index from 0 to n inclusive from this unit's engine (one
    // MT19937 for the process, clock-seeded at the first draw, its own lock).
    static int PickIndex(quint32 n);

    // Industry reference ranges
    // The displayed normal range of a ratio; an empty text above index 9.
    QString ReferenceTextInterestCoverage(IndustryIndex industry) const;
    QString ReferenceTextInvestmentIncomeShare(IndustryIndex industry) const;
    QString ReferenceTextExpenseRevenueRatio(IndustryIndex industry) const;
    QString ReferenceTextOperatingExpenseRatio(IndustryIndex industry) const;
    QString ReferenceTextReturnOnEquity(IndustryIndex industry) const;
    QString ReferenceTextNetMargin(IndustryIndex industry) const;
    QString ReferenceTextProfitMargin(IndustryIndex industry) const;
    QString ReferenceTextGrossMargin(IndustryIndex industry) const;
    QString ReferenceTextDebtRatio(IndustryIndex industry) const;
    QString ReferenceTextQuickRatio(IndustryIndex industry) const;
    QString ReferenceTextCurrentRatio(IndustryIndex industry) const;
    QString ReferenceTextInventoryTurnover(IndustryIndex industry) const;
    QString ReferenceTextReceivableTurnover(IndustryIndex industry) const;

    // Ratio interpretation
    // How a ratio moved against the comparison period, worded by degree.
    QString ChangeDegreePhrase(const QString &name, double current, double comparison) const;
    // One sentence per indicator row: the change (when hasComparison), then
    // the position against the industry band. Shares are fractions.
    // The statement set is read only by the current ratio (its 存货 above 3).
    QString InterpretInterestCoverage(const FinancialStatementSet &statements, double value, bool hasComparison,
                                      double comparisonValue, IndustryIndex industry) const;
    QString InterpretInvestmentIncomeShare(const FinancialStatementSet &statements, double value, bool hasComparison,
                                           double comparisonValue, IndustryIndex industry) const;
    QString InterpretExpenseRevenueRatio(const FinancialStatementSet &statements, double value, bool hasComparison,
                                         double comparisonValue, IndustryIndex industry) const;
    QString InterpretOperatingExpenseRatio(const FinancialStatementSet &statements, double value, bool hasComparison,
                                           double comparisonValue, IndustryIndex industry) const;
    QString InterpretInventoryTurnover(const FinancialStatementSet &statements, double value, bool hasComparison,
                                       double comparisonValue, IndustryIndex industry) const;
    QString InterpretReceivableTurnover(const FinancialStatementSet &statements, double value, bool hasComparison,
                                        double comparisonValue, IndustryIndex industry) const;
    QString InterpretReturnOnEquity(const FinancialStatementSet &statements, double value, bool hasComparison,
                                    double comparisonValue, IndustryIndex industry) const;
    QString InterpretNetMargin(const FinancialStatementSet &statements, double value, bool hasComparison,
                               double comparisonValue, IndustryIndex industry) const;
    QString InterpretProfitMargin(const FinancialStatementSet &statements, double value, bool hasComparison,
                                  double comparisonValue, IndustryIndex industry) const;
    QString InterpretGrossMargin(const FinancialStatementSet &statements, double value, bool hasComparison,
                                 double comparisonValue, IndustryIndex industry) const;
    QString InterpretDebtRatio(const FinancialStatementSet &statements, double value, bool hasComparison,
                               double comparisonValue, IndustryIndex industry) const;
    QString InterpretQuickRatio(const FinancialStatementSet &statements, double value, bool hasComparison,
                                double comparisonValue, IndustryIndex industry) const;
    QString InterpretCurrentRatio(const FinancialStatementSet &statements, double value, bool hasComparison,
                                  double comparisonValue, IndustryIndex industry) const;

    // Solvency definitions and judgements
    QString DefineCurrentRatio() const;
    QString DefineQuickRatio() const;
    QString DefineDebtRatio() const;
    QString JudgeDebtRatio(double ratio, IndustryIndex industry) const;
    QString JudgeQuickRatio(double ratio, IndustryIndex industry) const;
    // inventory: the current-period amount of 存货.
    QString JudgeCurrentRatio(double ratio, double inventory, IndustryIndex industry) const;

    // Improvement directions
    // An empty text without a draw for a tag without a pool.
    QString ImprovementDirectionPhrase(const FinancialStatementSet &statements, CharacteristicTagId tag,
                                       IndustryIndex industry) const;

    // Rule evaluation
    // Append at most three ids (strengths 0 to 18, weaknesses 19 to 82) to
    // ids, at most one per rule group; what ids already holds stays first.
    void EvaluateStrengthRules(const FinancialStatementSet &statements, std::vector<FinancialRuleId> &ids,
                               IndustryIndex industry) const;
    void EvaluateWeaknessRules(const FinancialStatementSet &statements, std::vector<FinancialRuleId> &ids,
                               IndustryIndex industry) const;

    // Characteristic tags and conclusion
    // An empty text without a draw for a tag above 57 (or negative).
    QString CharacteristicTag(const FinancialStatementSet &statements, CharacteristicTagId tag,
                              IndustryIndex industry) const;
    // One or two foci joined by "以及", or a general recommendation.
    QString ImprovementFocus(const FinancialStatementSet &statements, const std::set<CharacteristicTagId> &tags,
                             IndustryIndex industry) const;
    // The closing paragraph; evaluates the statements itself.
    QString OverallConclusion(const FinancialStatementSet &statements, IndustryIndex industry) const;

    // Rule texts
    // One text per call, empty for an id outside the operation's range.
    QString StrengthRuleTitle(const FinancialStatementSet &statements, FinancialRuleId id,
                              IndustryIndex industry) const;
    QString StrengthRuleDescription(const FinancialStatementSet &statements, FinancialRuleId id,
                                    IndustryIndex industry) const;
    QString WeaknessRuleTitle(const FinancialStatementSet &statements, FinancialRuleId id,
                              IndustryIndex industry) const;
    QString WeaknessRuleDescription(const FinancialStatementSet &statements, FinancialRuleId id,
                                    IndustryIndex industry) const;
    QString WeaknessSuggestionTitle(const FinancialStatementSet &statements, FinancialRuleId id,
                                    IndustryIndex industry) const;
    QString WeaknessSuggestionText(const FinancialStatementSet &statements, FinancialRuleId id,
                                   IndustryIndex industry) const;

    // Asset item texts
    // The commentary on one asset line of the balance sheet, plain text
    // without a final full stop: the item's own generator by its name, else
    // the generic increase or decrease comment; empty for such an item that
    // did not change. Each generator takes the same arguments and reads the
    // item's own opening and closing values.
    QString AssetItemTextByName(const FinancialStatementSet &statements, const StatementItem &item,
                                IndustryIndex industry) const;
    QString AssetItemTextCash(const FinancialStatementSet &statements, const StatementItem &item,
                              IndustryIndex industry) const;
    QString AssetItemTextFinancialAssets(const FinancialStatementSet &statements, const StatementItem &item,
                                         IndustryIndex industry) const;
    QString AssetItemTextAccountsReceivable(const FinancialStatementSet &statements, const StatementItem &item,
                                            IndustryIndex industry) const;
    QString AssetItemTextInventory(const FinancialStatementSet &statements, const StatementItem &item,
                                   IndustryIndex industry) const;
    QString AssetItemTextOtherReceivables(const FinancialStatementSet &statements, const StatementItem &item,
                                          IndustryIndex industry) const;
    QString AssetItemTextFixedAssets(const FinancialStatementSet &statements, const StatementItem &item,
                                     IndustryIndex industry) const;
    QString AssetItemTextIntangibles(const FinancialStatementSet &statements, const StatementItem &item,
                                     IndustryIndex industry) const;
    QString AssetItemTextLongTermPrepaid(const FinancialStatementSet &statements, const StatementItem &item,
                                         IndustryIndex industry) const;

    // Liability and equity texts
    // The commentary on one liability or owners' equity line: one clause or a
    // short run of clauses without a final full stop. The dispatchers route
    // by the item's name; a liability without a generator gets the generic
    // increase or decrease comment, an equity line without one the empty text.
    QString LiabilityItemTextByName(const FinancialStatementSet &statements, const StatementItem &item,
                                    IndustryIndex industry) const;
    QString LiabilityItemTextShortTermLoans(const FinancialStatementSet &statements, const StatementItem &item,
                                            IndustryIndex industry) const;
    QString LiabilityItemTextAdvanceReceipts(const FinancialStatementSet &statements, const StatementItem &item,
                                             IndustryIndex industry) const;
    QString LiabilityItemTextContractLiabilities(const FinancialStatementSet &statements,
                                                 const StatementItem &item, IndustryIndex industry) const;
    QString LiabilityItemTextAccountsPayable(const FinancialStatementSet &statements, const StatementItem &item,
                                             IndustryIndex industry) const;
    QString LiabilityItemTextOtherPayables(const FinancialStatementSet &statements, const StatementItem &item,
                                           IndustryIndex industry) const;
    QString LiabilityItemTextTaxesPayable(const FinancialStatementSet &statements, const StatementItem &item,
                                          IndustryIndex industry) const;
    QString LiabilityItemTextOtherDues(const FinancialStatementSet &statements, const StatementItem &item,
                                       IndustryIndex industry) const;
    QString LiabilityItemTextDeferredTax(const FinancialStatementSet &statements, const StatementItem &item,
                                         IndustryIndex industry) const;
    QString LiabilityItemTextPayrollPayable(const FinancialStatementSet &statements, const StatementItem &item,
                                            IndustryIndex industry) const;
    QString EquityItemTextByName(const FinancialStatementSet &statements, const StatementItem &item,
                                 IndustryIndex industry) const;
    QString EquityItemTextPaidInCapital(const FinancialStatementSet &statements, const StatementItem &item,
                                        IndustryIndex industry) const;
    QString EquityItemTextOtherComprehensiveIncome(const FinancialStatementSet &statements,
                                                   const StatementItem &item, IndustryIndex industry) const;
    QString EquityItemTextSpecialReserve(const FinancialStatementSet &statements, const StatementItem &item,
                                         IndustryIndex industry) const;
    QString EquityItemTextRetainedEarnings(const FinancialStatementSet &statements, const StatementItem &item,
                                           IndustryIndex industry) const;
    // The one-phrase trend of total owners' equity, for a section sub-title.
    QString EquityTrendText(const FinancialStatementSet &statements, IndustryIndex industry) const;
    // Retained earnings that changed sign, and that rose or fell keeping it.
    QString RetainedEarningsSignChangeText(const RetainedEarningsFigures &figures) const;
    QString RetainedEarningsChangeText(const RetainedEarningsFigures &figures) const;

    // Owners' equity figures
    // The owners' equity lines without those that a later, longer name
    // replaces and without those that are 0 at both dates (copies).
    QList<StatementItem> CleanedEquityLines(const FinancialStatementSet &statements) const;
    // "所有者权益(或股东权益)合计", else the sum over the cleaned lines.
    double TotalOwnersEquity(const FinancialStatementSet &statements, bool opening) const;
    // 实收资本(或股本)净额, else 实收资本(或股本), else 实收资本.
    double PaidInCapital(const FinancialStatementSet &statements, bool opening) const;
    // The component (1 capital, 2 retained earnings, 3 other comprehensive
    // income, 4 special reserve, 5 the rest) whose move best matches the
    // change of total equity; 0 for none or no change.
    int MainEquityDriver(double totalOpening, double totalClosing, const std::array<double, 5> &opening,
                         const std::array<double, 5> &closing) const;
    RetainedEarningsFigures RetainedEarningsFiguresOf(const FinancialStatementSet &statements) const;

    // Income item texts
    // The commentary on one income-statement line, one clause without a final
    // full stop. Every generator takes the dispatcher's arguments: the line
    // name, its current and comparison amounts and the share base of the
    // caller's composition table (read by none of them). The dispatcher
    // routes by the exact name; any other line gets the empty text.
    QString IncomeItemTextByName(const FinancialStatementSet &statements, const QString &name, double current,
                                 double comparison, double shareBase, IndustryIndex industry) const;
    QString IncomeItemTextRevenue(const FinancialStatementSet &statements, const QString &name, double current,
                                  double comparison, double shareBase, IndustryIndex industry) const;
    QString IncomeItemTextOperatingCost(const FinancialStatementSet &statements, const QString &name, double current,
                                        double comparison, double shareBase, IndustryIndex industry) const;
    QString IncomeItemTextTaxesAndSurcharges(const FinancialStatementSet &statements, const QString &name,
                                             double current, double comparison, double shareBase,
                                             IndustryIndex industry) const;
    // 其他收益, 投资收益, 净敞口套期收益, 公允价值变动收益, 信用减值损失,
    // 资产减值损失 and 资产处置收益; the name selects the wording.
    QString IncomeItemTextOtherGains(const FinancialStatementSet &statements, const QString &name, double current,
                                     double comparison, double shareBase, IndustryIndex industry) const;
    QString IncomeItemTextSellingExpense(const FinancialStatementSet &statements, const QString &name,
                                         double current, double comparison, double shareBase,
                                         IndustryIndex industry) const;
    QString IncomeItemTextAdminExpense(const FinancialStatementSet &statements, const QString &name, double current,
                                       double comparison, double shareBase, IndustryIndex industry) const;
    QString IncomeItemTextFinanceExpense(const FinancialStatementSet &statements, const QString &name,
                                         double current, double comparison, double shareBase,
                                         IndustryIndex industry) const;
    QString IncomeItemTextRnDExpense(const FinancialStatementSet &statements, const QString &name, double current,
                                     double comparison, double shareBase, IndustryIndex industry) const;
    // Revenue that is negative, zero or below 1 万元, against the comparison
    // period where there is one; no report section calls it.
    QString IncomeItemTextRevenueNearZero(const FinancialStatementSet &statements) const;

    // Profit and margin analysis
    // The sixteen profit drivers by index: 1 to 9 the income side (营业收入,
    // 其他收益, 投资收益, 净敞口套期收益, 公允价值变动收益, 信用减值损失,
    // 资产减值损失, 资产处置收益, 营业外收入), 10 to 16 the cost side (营业成本,
    // 税金及附加, 销售费用, 管理费用, 财务费用, 研发费用, 营业外支出); 0 is none.
    // The rankings take a DriverDirection as a plain int: callers compute it.
    enum DriverDirection : int { Any = 1, RaisesProfit = 2, LowersProfit = 3 };
    // The driver's name; empty outside 1 to 16.
    QString IncomeItemNameByIndex(int driver) const;
    // Whether the driver's rise raises the profit: the income side but the
    // impairment lines (6 and 7). Those are read by their loss whatever sign
    // their form prints (a provision positive, a reversal negative), so that
    // a loss grown is worded a rise that lowers the profit on every form.
    bool DriverOnIncomeSide(const FinancialStatementSet &statements, int driver) const;
    // The accepted driver (other than excluded) with the largest amount of the
    // reported period, or with the largest change from the comparison column
    // (an impairment line's by its loss); ties keep the earlier index. The out
    // arguments are set only for a found driver.
    int LargestDriverByValue(const FinancialStatementSet &statements, int direction, bool &isPositive,
                             double &amount, int excluded) const;
    int LargestDriverByChange(const FinancialStatementSet &statements, int direction, int excluded,
                              bool &rose) const;
    // Why net profit moved (or stood), naming one or two drivers; empty when
    // no driver moved its way.
    QString NetProfitChangeCause(const FinancialStatementSet &statements, IndustryIndex industry) const;
    // The margin sentences of the profit section: against the industry norm
    // for a single period, against the comparison period where there is one;
    // a fixed sentence when current revenue is 0.
    QString NetMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const;
    QString ProfitMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const;
    QString GrossMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const;
};
