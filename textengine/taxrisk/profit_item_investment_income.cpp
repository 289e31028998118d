/*
 * Builds the risk and advice sentences for the investment income line of the profit statement. The
 * main method reads eight closing balances and turns those above zero into a list of income
 * sources. That list decides which risk point is drawn and whether the balances are spelled out
 * after it. The pool functions return alternative wordings of one statement, from which Draw or
 * AppendDrawn takes a text. A single flag for a marked fall adds both a risk and its matching
 * advice, so the two appear together.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

namespace {

// The dividend and the interest pools share their openings; the source list
// stands between the opening and the closing.
struct RiskPointPhrasing
{
    // Ends inside an open full-width parenthesis, right after 如 or 例如. Both closings must
    // therefore begin with 等），, which ends the source list and closes that parenthesis.
    QString opening;
    // Adds a second parenthesis about the exemption for dividends between resident enterprises,
    // which the interest closing leaves out.
    QString dividendClosing;
    QString interestClosing;
};

// Expands every phrasing with the same source text, so the caller can draw from finished
// sentences. The sources must not be empty, or the parenthesis would read （如等）.
QStringList RiskPointPool(const QString &sources, bool dividends)
{
    // Built once, on the first call. The finished pool cannot be static as well, because it
    // depends on the sources of the current statement.
    static const QList<RiskPointPhrasing> phrasings = {
        {QStringLiteral("潜在风险点：投资收益来源是否合规（如"),
         QStringLiteral(
             "等），是否按税法规定足额计缴企业所得税（如居民企业之间的分红是否符合免税政策条件、其他类型投资收益是否按规定计税等）"),
         QStringLiteral("等），是否按税法规定足额计缴企业所得税")},
        {QStringLiteral("潜在隐患点：投资收益来源是否合规（例如"),
         QStringLiteral(
             "等），是否按税法规定足额计缴企业所得税（例如居民企业之间的分红是否契合免税政策条件、其他类型投资收益是否依照规定计税等）"),
         QStringLiteral("等），是否按税法规定足额计缴企业所得税")},
        {QStringLiteral("潜在风险点：投资收益来源是否合规（如"),
         QStringLiteral(
             "等），是否按税法规定足额计缴企业所得税（如居民企业之间的分红是否符合免税政策条件、其他类型投资收益是否按照规定计税等）"),
         QStringLiteral("等），是否依照税法规定足额计缴企业所得税")},
        {QStringLiteral("潜在风险点：投资收益来源是否真正合规（如"),
         QStringLiteral(
             "等），是否真正按税法规定足额计缴企业所得税（如居民企业之间的分红是否真正符合免税政策条件、其他类型投资收益是否真正按照规定计税等）"),
         QStringLiteral("等），是否真正按税法规定足额计缴企业所得税")},
        {QStringLiteral("潜在风险点：投资收益来源是否真正合规（如"),
         QStringLiteral(
             "等），是否真正按税收法规要求全额计缴企业所得税（如居民企业之间的分红是否真正符合免税政策条件、其他类型投资收益是否真正按相关要求计税等）"),
         QStringLiteral("等），是否真正按税收法规要求全额计缴企业所得税")},
        {QStringLiteral("潜在隐患点：投资收益来源是否合规（例如"),
         QStringLiteral(
             "等），是否按税收法规要求全额计缴企业所得税（例如居民企业之间的分红是否契合免税政策条件、其他类型投资收益是否按要求计税等）"),
         QStringLiteral("等），是否按税收法规要求全额计缴企业所得税")},
    };
    QStringList pool;
    for (const RiskPointPhrasing &phrasing : phrasings)
        pool.append(phrasing.opening + sources + (dividends ? phrasing.dividendClosing : phrasing.interestClosing));
    return pool;
}

// Used when no source could be named. These wordings have no parenthesis for examples, so they
// stand complete without a source list.
QStringList GeneralRiskPointPool()
{
    return {
        QStringLiteral("潜在风险点：投资收益来源是否合规，是否按税法规定足额计缴企业所得税"),
        QStringLiteral("潜在隐患点：投资收益来源是否合规，是否按税法规定足额计缴企业所得税"),
        QStringLiteral("潜在风险点：投资收益来源是否真正合规，是否真正按税法规定足额计缴企业所得税"),
        QStringLiteral("潜在风险点：投资收益来源是否合规，是否按税收法规要求全额计缴企业所得税"),
        QStringLiteral("潜在风险点：投资收益来源是否真正合规，是否真正按税收法规要求全额计缴企业所得税"),
        QStringLiteral("潜在隐患点：投资收益来源是否合规，是否按税收法规要求全额计缴企业所得税"),
    };
}

// Speaks of 该科目, one account, and so fits just after a balance list with a single entry.
// SeveralAccountsPool holds the same six wordings with 这些科目, so a change here usually belongs
// there too.
QStringList SingleAccountPool()
{
    return {
        QStringLiteral("需确认投资收益与该科目核算逻辑是否匹配，是否存在未及时确认投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与该科目核算逻辑是否匹配，是否出现未及时确认投资收益或虚减收益的情况"),
        QStringLiteral("需要认定投资收益与该科目核算逻辑是否匹配，是否出现未及时认定投资收益或虚减收益的情况"),
        QStringLiteral("需要认定投资收益与该科目核算逻辑是否真正匹配，是否真正存在未及时认定投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与该科目核算逻辑是否真正匹配，是否真正存在未尽早确认投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与该科目核算逻辑是否匹配，是否存在未尽早确认投资收益或虚减收益的情况"),
    };
}

QStringList SeveralAccountsPool()
{
    return {
        QStringLiteral("需确认投资收益与这些科目核算逻辑是否匹配，是否存在未及时确认投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与这些科目核算逻辑是否匹配，是否出现未及时确认投资收益或虚减收益的情况"),
        QStringLiteral("需要认定投资收益与这些科目核算逻辑是否匹配，是否出现未及时认定投资收益或虚减收益的情况"),
        QStringLiteral("需要认定投资收益与这些科目核算逻辑是否真正匹配，是否真正存在未及时认定投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与这些科目核算逻辑是否真正匹配，是否真正存在未尽早确认投资收益或虚减收益的情况"),
        QStringLiteral("需确认投资收益与这些科目核算逻辑是否匹配，是否存在未尽早确认投资收益或虚减收益的情况"),
    };
}

// The text asserts a large year-on-year fall, so it may be drawn only after DroppedMarkedly has
// returned true.
QStringList DropPool()
{
    return {
        QStringLiteral("同比下降幅度较大，需说明变动原因（如投资处置减少、收益分配政策调整等），避免因隐瞒收益引发税务风险"),
        QStringLiteral("同比下降幅度较大，需说明变动原因（例如投资处置减少、收益分配政策调整等），避免因隐瞒收益引起税务风险"),
        QStringLiteral("同比下降幅度较大，需要说明变动原因（如投资处置减少、收益分配政策调整等），避免因隐瞒收益引发税务风险"),
        QStringLiteral("同比下降幅度较大，需要说明变动原因（如投资处置减少、收益分配政策调整等），防止因隐瞒收益引发税务风险"),
        QStringLiteral("同比下降幅度偏大，需说明变动原因（如投资处置减少、收益分配政策调整等），防止因隐瞒收益引发税务风险"),
        QStringLiteral("同比下降幅度偏大，需说明变动原因（例如投资处置减少、收益分配政策调整等），避免因隐瞒收益引起税务风险"),
    };
}

QStringList DocumentsAdvicePool()
{
    return {
        QStringLiteral("整理投资合同、收益分配文件、资产处置协议等原始凭证，证明投资收益来源及金额真实性"),
        QStringLiteral("梳理投资合同、收益分配文件、资产处置协议等原始凭证，证明投资收益来源及金额真实程度"),
        QStringLiteral("梳理投资合同、收益分配文件、资产处置协议等原始凭证，佐证投资收益来源及金额真实程度"),
        QStringLiteral("整理投资合同、收益分配文件、资产处置协议等原始凭证，佐证投资收益来源及金额真实性"),
        QStringLiteral("整理投资合同、收益分配文件、资产处置协议等原始凭证，佐证投资收益来源和金额真实性"),
        QStringLiteral("整理投资合同、收益分配文件、资产处置协议等原始凭证，证明投资收益来源和金额真实性"),
    };
}

// The wording is itself conditional, covering exempt dividends and taxable income side by side.
// That is why the caller can add it without looking at the balances.
QStringList DividendsAdvicePool()
{
    return {
        QStringLiteral("对符合免税条件的股息红利，留存持股证明、利润分配决议等备案资料；对应税投资收益，确保足额申报缴纳企业所得税"),
        QStringLiteral("对符合免税条件的股息红利，保留持股证明、利润分配决议等备案材料；对应税投资收益，确保足额申报并缴纳企业所得税"),
        QStringLiteral("对符合免税条件的股息红利，妥善留存持股证明、利润分配决议等备案资料；对应税投资收益，保证足额申报并缴纳企业所得税"),
        QStringLiteral("对符合免税条件的股息红利，妥善留存持股佐证、利润分配决议等备案资料；对应税投资收益，保证足额申报缴纳企业所得税"),
        QStringLiteral("对符合免税条件的股息红利，留存持股佐证、利润分配决议等备案资料；对应税投资收益，确保全额申报缴纳企业所得税"),
        QStringLiteral("对符合免税条件的股息红利，保留持股证明、利润分配决议等备案材料；对应税投资收益，确保全额申报缴纳企业所得税"),
    };
}

QStringList DropAnalysisAdvicePool()
{
    return {
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务机关核查"),
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务部门检查"),
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务主管部门检查"),
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务主管部门核查"),
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务部门核查"),
        QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务机关检查"),
    };
}

// Puts the separator before the second and later entries, so there is none at either end. Adding
// 债权投资利息 and then 应收利息 gives 债权投资利息、应收利息.
void AddSource(QString &sources, const QString &source)
{
    if (!sources.isEmpty())
        sources += QStringLiteral("、");
    sources += source;
}

// A marked fall against the comparison column, read only when the first
// column is the reporting period.
bool DroppedMarkedly(const StatementFigures &figures, bool yuan)
{
    if (!figures.HasComparisonPeriod())
        return false;
    const IncomeLineAmounts &line = figures.Line(IncomeLine::InvestmentIncome);
    // The fall is measured as an absolute amount, not a percentage: from 100 to 40 it is 60, and
    // this 60 must exceed the size limit. A current value of zero or a loss does not count as a
    // drop here.
    return line.current > 0.0 && line.comparison > line.current
           && line.comparison - line.current > SizeLimit(yuan);
}

} // namespace

// Appends one quoted account name with its balance to the text and raises the count. The caller
// starts with an empty text and a zero count and passes both through the whole series of calls.
void TaxRiskTexts::ClosingBalancePhrase(bool yuan, const QString &name, double balance, QString &text, int &count)
{
    QString number;
    QString unit;
    // 100 yuan is 0.01 万元. Smaller yuan balances stay in 元, where the figure is still readable: 99
    // is shown in 元, 100 in 万元.
    if (yuan && balance >= 100.0) {
        number = FormatWanAmount(balance);
        unit = QStringLiteral(" 万元");
    } else if (yuan) {
        number = FormatAmount(balance);
        unit = QStringLiteral(" 元");
    } else {
        // A statement that is not in yuan is shown in 万元 whatever the size of the balance.
        number = FormatWanAmount(balance, false);
        unit = QStringLiteral(" 万元");
    }
    // An empty text marks the first entry, so the enumeration comma is added from the second entry
    // on.
    const QString phrase = (text.isEmpty() ? QStringLiteral("“") : QStringLiteral("、“")) + name
                           + QStringLiteral("”期末余额 ") + number + unit;
    if (text.isEmpty())
        text = phrase;
    else
        text += phrase;
    ++count;
}

void TaxRiskTexts::ProfitItemTaxRiskInvestmentIncome(const FinancialStatementSet &statements, QStringList &risks,
                                                     QStringList &advice, IndustryIndex, int, int)
{
    const StatementFigures &figures = statements.figures;
    const double income = ReportingValue(figures, IncomeLine::InvestmentIncome);
    const bool yuan = IsYuan(figures.unit);
    // The names are narrow literals decoded as UTF-8, so the compiler must also store them as
    // UTF-8 or the lookup would receive garbled account names.
    const auto closing = [&statements](const char *name) {
        return statements.Amount(QString::fromUtf8(name), false);
    };
    const double equity = closing("长期股权投资");
    const double trading = closing("交易性金融资产");
    const double debt = closing("债权投资");
    const double otherDebt = closing("其他债权投资");
    const double otherEquity = closing("其他权益工具投资");
    const double derivatives = closing("衍生金融资产");
    const double dividendsReceivable = closing("应收股利");
    const double interestReceivable = closing("应收利息");

    risks.append(ProfitItemShareRisk(statements, QStringLiteral("投资收益"), QStringLiteral("投资亏损"), income));

    // The order of the following checks is the order in which the sources appear in the sentence.
    // Related accounts share one source, so two debt accounts still name 债权投资利息 once.
    QString sources;
    if (debt > 0.0 || otherDebt > 0.0)
        AddSource(sources, QStringLiteral("债权投资利息"));
    if (trading > 0.0 || derivatives > 0.0)
        AddSource(sources, QStringLiteral("金融资产利息"));
    if (interestReceivable > 0.0)
        AddSource(sources, QStringLiteral("应收利息"));
    if (equity > 0.0 || otherEquity > 0.0 || dividendsReceivable > 0.0)
        AddSource(sources, QStringLiteral("股权投资分红"));

    QString riskPoint;
    if (sources.isEmpty()) {
        riskPoint = Draw(GeneralRiskPointPool());
    } else {
        // Trading assets also select the dividend closing, although their source text speaks of
        // interest. With trading alone the source is 金融资产利息 plus the dividend closing; with
        // derivatives alone it is the same source plus the interest closing.
        const bool dividends = equity > 0.0 || otherEquity > 0.0 || dividendsReceivable > 0.0 || trading > 0.0;
        riskPoint = Draw(RiskPointPool(sources, dividends));
    }

    // Some investment balance is above 0 exactly when a source was named.
    if (!sources.isEmpty()) {
        riskPoint += QStringLiteral("；");
        QString balances;
        int count = 0;
        // This order governs the balance list and is independent of the source order above. All
        // eight accounts tested for the sources must be listed here, otherwise the balance list
        // could come out empty.
        const QList<QPair<QString, double>> accounts = {
            {QStringLiteral("长期股权投资"), equity},       {QStringLiteral("交易性金融资产"), trading},
            {QStringLiteral("其他权益工具投资"), otherEquity}, {QStringLiteral("债权投资"), debt},
            {QStringLiteral("其他债权投资"), otherDebt},     {QStringLiteral("应收股利"), dividendsReceivable},
            {QStringLiteral("应收利息"), interestReceivable}, {QStringLiteral("衍生金融资产"), derivatives},
        };
        for (const auto &account : accounts) {
            // For a yuan statement with 债权投资 500000 and 应收利息 50, the first is shown in 万元 and the
            // second in 元, and the count ends at 2.
            if (account.second > 0.0)
                ClosingBalancePhrase(yuan, account.first, account.second, balances, count);
        }
        riskPoint += QStringLiteral("资产负债表显示") + balances + QStringLiteral("，");
        // The count picks singular or plural wording. It is at least 1 here, because a named
        // source implies a positive balance.
        riskPoint += Draw(count == 1 ? SingleAccountPool() : SeveralAccountsPool());
    }
    risks.append(riskPoint);

    // Evaluated once and used for both lists, so the advice to explain a fall comes with the risk
    // that reports it.
    const bool dropped = DroppedMarkedly(figures, yuan);
    if (dropped)
        AppendDrawn(risks, DropPool());

    AppendDrawn(advice, DocumentsAdvicePool());
    AppendDrawn(advice, DividendsAdvicePool());
    if (dropped)
        AppendDrawn(advice, DropAnalysisAdvicePool());
}
