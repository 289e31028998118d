#include "textengine/phrases/narrative_phrases.h"

#include "common/number_format.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

QString Heading(const QString &label, const char *fallback)
{
    const QString word = label.trimmed();
    return word.isEmpty() ? QString::fromUtf8(fallback) : word;
}

} // namespace

QString NarrativePhrases::NoComparisonPeriodNote(const StatementFigures &figures) const
{
    return QStringLiteral("利润表“") + Heading(figures.comparisonLabel, "上期金额")
           + QStringLiteral("”栏为空（如企业成立首年），无上期可比数据，本期数不作同比比较");
}

QString NarrativePhrases::NoComparisonPeriodShort() const
{
    return QStringLiteral("无上期可比数据");
}

QString NarrativePhrases::NoOpeningBalancesNote(const FinancialStatementSet &statements) const
{
    return QStringLiteral("资产负债表“") + Heading(statements.openingLabel, "年初余额")
           + QStringLiteral("”栏为空（如企业成立首年），无期初可比余额，期末数不作较期初的比较");
}

QString NarrativePhrases::NoOpeningBalancesShort() const
{
    return QStringLiteral("无期初可比余额");
}

QString NarrativePhrases::ClosingTotalsText(const FinancialStatementSet &statements, const QString &subject,
                                            double total, double current, double nonCurrent) const
{
    const bool yuan = statements.unit == QStringLiteral("元");
    const auto wan = [yuan](double amount) { return FormatWanAmount(amount, yuan) + QStringLiteral("万元"); };
    return NoOpeningBalancesNote(statements) + QStringLiteral("。期末总") + subject + QStringLiteral("为") + wan(total)
           + QStringLiteral("，其中流动") + subject + wan(current) + QStringLiteral("、非流动") + subject + wan(nonCurrent)
           + QStringLiteral("。");
}
