#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"

QString FinancialTexts::LiabilityItemTextByName(const FinancialStatementSet &statements,
                                                const StatementItem &item, IndustryIndex industry) const
{
    const QString &name = item.name;
    // Without opening balances a nil or a negative closing balance is said as such.
    const QString closingAlone = ItemTextSupport::ClosingWithoutOpeningText(statements, item);
    if (!closingAlone.isEmpty())
        return closingAlone;
    auto is = [&name](const char *text) { return name == QString::fromUtf8(text); };
    if (is("应付账款") || is("应付款项"))
        return LiabilityItemTextAccountsPayable(statements, item, industry);
    if (is("应付职工薪酬") || is("应付工资"))
        return LiabilityItemTextPayrollPayable(statements, item, industry);
    if (name.startsWith(QStringLiteral("合同负债")))
        return LiabilityItemTextContractLiabilities(statements, item, industry);
    if (is("递延所得税负债"))
        return LiabilityItemTextDeferredTax(statements, item, industry);
    if (is("应交税金") || is("应交税费") || is("应交税款") || is("应付税金") || is("应付税费")
        || is("应付税款"))
        return LiabilityItemTextTaxesPayable(statements, item, industry);
    if (is("其他应付款"))
        return LiabilityItemTextOtherPayables(statements, item, industry);
    if (is("其他应交款"))
        return LiabilityItemTextOtherDues(statements, item, industry);
    if (is("预收账款") || is("预收款项"))
        return LiabilityItemTextAdvanceReceipts(statements, item, industry);
    if (is("短期借款"))
        return LiabilityItemTextShortTermLoans(statements, item, industry);

    if (item.closing > item.opening)
        return ItemTextSupport::IncreaseComment(statements, name, item.closing, item.opening);
    if (item.closing < item.opening)
        return NarrativePhrases().ItemDecreaseComment(name, item.closing, item.opening);
    return QString();  // unchanged, or not a number
}
