#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

using LineText = QString (FinancialTexts::*)(const FinancialStatementSet &, const StatementItem &,
                                             IndustryIndex) const;

// The text written for the line of this name, or none.
LineText OwnLineText(const QString &name)
{
    auto is = [&name](const char *text) { return name == QString::fromUtf8(text); };
    if (is("应付账款") || is("应付款项"))
        return &FinancialTexts::LiabilityItemTextAccountsPayable;
    if (is("应付职工薪酬") || is("应付工资"))
        return &FinancialTexts::LiabilityItemTextPayrollPayable;
    if (name.startsWith(QStringLiteral("合同负债")))
        return &FinancialTexts::LiabilityItemTextContractLiabilities;
    if (is("递延所得税负债"))
        return &FinancialTexts::LiabilityItemTextDeferredTax;
    if (is("应交税金") || is("应交税费") || is("应交税款") || is("应付税金") || is("应付税费")
        || is("应付税款"))
        return &FinancialTexts::LiabilityItemTextTaxesPayable;
    if (is("其他应付款"))
        return &FinancialTexts::LiabilityItemTextOtherPayables;
    if (is("其他应交款"))
        return &FinancialTexts::LiabilityItemTextOtherDues;
    if (is("预收账款") || is("预收款项"))
        return &FinancialTexts::LiabilityItemTextAdvanceReceipts;
    if (is("短期借款"))
        return &FinancialTexts::LiabilityItemTextShortTermLoans;
    return nullptr;
}

}   // namespace

QString FinancialTexts::LiabilityItemTextByName(const FinancialStatementSet &statements,
                                                const StatementItem &item, IndustryIndex industry) const
{
    const QString &name = item.name;
    const LineText own = OwnLineText(name);
    // Without opening balances a nil closing balance is said as such. A
    // negative one keeps its line's own text, which says what such a
    // balance is (an input VAT carried forward, an advance to reclassify, an
    // overpaid supplier); a line without one is told to be checked.
    const QString closingAlone = ItemTextSupport::ClosingWithoutOpeningText(statements, item, own == nullptr);
    if (!closingAlone.isEmpty())
        return closingAlone;
    if (own)
        return (this->*own)(statements, item, industry);

    if (item.closing > item.opening)
        return ItemTextSupport::IncreaseComment(statements, name, item.closing, item.opening);
    if (item.closing < item.opening)
        return NarrativePhrases().ItemDecreaseComment(name, item.closing, item.opening);
    return QString();  // unchanged, or not a number
}
