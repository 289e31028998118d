/*
 * Routes an income statement line to the method that writes its commentary, choosing by the line's
 * Chinese name and passing all arguments on unchanged. A name that matches no branch yields an
 * empty string.
 */
#include "textengine/phrases/financial_texts.h"

QString FinancialTexts::IncomeItemTextByName(const FinancialStatementSet &statements, const QString &name,
                                             double current, double comparison, double shareBase,
                                             IndustryIndex industry) const
{
    // The match is exact, so a prefix, a space or a variant spelling in the name ends in the empty
    // result.
    auto is = [&name](const char *text) { return name == QString::fromUtf8(text); };
    if (is("营业收入"))
        return IncomeItemTextRevenue(statements, name, current, comparison, shareBase, industry);
    // Seven gain and impairment lines share one method, which receives the name as well and so can
    // tell them apart.
    if (is("其他收益") || is("投资收益") || is("净敞口套期收益") || is("公允价值变动收益") || is("信用减值损失")
        || is("资产减值损失") || is("资产处置收益"))
        return IncomeItemTextOtherGains(statements, name, current, comparison, shareBase, industry);
    if (is("营业成本"))
        return IncomeItemTextOperatingCost(statements, name, current, comparison, shareBase, industry);
    if (is("税金及附加"))
        return IncomeItemTextTaxesAndSurcharges(statements, name, current, comparison, shareBase, industry);
    if (is("销售费用"))
        return IncomeItemTextSellingExpense(statements, name, current, comparison, shareBase, industry);
    if (is("管理费用"))
        return IncomeItemTextAdminExpense(statements, name, current, comparison, shareBase, industry);
    if (is("财务费用"))
        return IncomeItemTextFinanceExpense(statements, name, current, comparison, shareBase, industry);
    if (is("研发费用"))
        return IncomeItemTextRnDExpense(statements, name, current, comparison, shareBase, industry);
    return QString();   // the other income lines have no commentary
}
