/*
 * Turns the current accounts of a statement set into edits of the template deck, in two stages.
 * The first collects the accounts whose amount is not zero, and their number n then picks the
 * summary page, its text slots and the split of the risk table over two pages. The second draws
 * the chart from the same collected data and puts it on the page already chosen. Both gather their
 * edits locally and hand them over after the last step that can fail.
 */
#include "reports/native/sections/current_accounts_pages.h"

#include "common/number_format.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "reports/native/template_units.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <cmath>

namespace {

// This order is also the order of the summary slots and of the table rows, and it decides which of
// two equally large accounts is named.
const char *const kAccounts[] = {"应收账款", "应收票据", "预付账款", "其他应收款", "应付账款",
                                 "应付票据", "预收账款", "其他应付款", "合同负债"};

// Takes 1 to 9 accounts. One to four have a page each (3 gives 16), 5 and 6 share page 18, 7 and 8
// share page 19, and 9 gets page 20.
int SummaryPage(int n)
{
    return n <= 4 ? n + 13 : n <= 6 ? 18 : n <= 8 ? 19 : 20;
}

}   // namespace

bool BuildCurrentAccountsTexts(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                               CurrentAccountsChartData &chart, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    CurrentAccountsChartData data;
    // Lower than any absolute value, so the first account that is not zero becomes the largest so
    // far.
    double largest = -1;
    int ties = 0;
    for (const char *account : kAccounts) {
        const QString name = QString::fromUtf8(account);
        double amount = statements.Amount(name, false);
        // The second name is tried when the first gives 0; the row still shows the name from
        // kAccounts.
        if (amount == 0 && name == QStringLiteral("预付账款"))
            amount = statements.Amount(QStringLiteral("预付款项"), false);
        if (amount == 0 && name == QStringLiteral("预收账款"))
            amount = statements.Amount(QStringLiteral("预收款项"), false);
        // Comes after the second lookup to cover both names, and before the test for zero, which
        // NaN would pass as if it were a real amount.
        if (!std::isfinite(amount)) {
            error = QStringLiteral("往来款项金额无效");
            return false;
        }
        if (amount == 0)
            continue;
        data.accountNames << name;
        data.amounts << amount;
        // Sizes are compared without their sign. For 300, -300 and 100 the first account stays the
        // key account and ties ends at 2.
        const double size = std::fabs(amount);
        if (size > largest) {
            largest = size;
            data.keyAccount = name;
            ties = 1;
        } else if (size == largest) {
            ++ties;
        }
    }
    const int n = data.accountNames.size();
    NativeTemplateEdits local;
    if (n == 0) {
        AppendPageRange(edits.deletedPages, 14, 31);
        chart = CurrentAccountsChartData();
        return true;
    }
    // The key account is written in slot n + 1, beside 5, 7 or 9 accounts. For other counts the
    // empty name switches that block off.
    if (n != 5 && n != 7 && n != 9)
        data.keyAccount.clear();
    data.summaryPage = SummaryPage(n);
    for (int page = 14; page <= 20; ++page) {
        if (page != data.summaryPage)
            local.deletedPages << page;
    }

    const bool yuan = AmountsInYuan(statements.unit);
    NativeTextReplacement summary;
    summary.page = data.summaryPage;
    summary.strict = true;
    // The third account, for example, fills the keys 3-1 (name), 3-2 (amount) and 3-3
    // (explanation).
    for (int i = 0; i < n; ++i) {
        const QString stem = QString::number(i + 1);
        const QString &name = data.accountNames.at(i);
        summary.replacements.insert(stem + QStringLiteral("-1"), {name, 0});
        summary.replacements.insert(stem + QStringLiteral("-2"),
                                    {FormatWanAmount(data.amounts.at(i), yuan) + QStringLiteral("万元"), 0});
        summary.replacements.insert(stem + QStringLiteral("-3"), {TaxRiskTexts::CurrentAccountGlossary(name), 0});
    }
    if (!data.keyAccount.isEmpty()) {
        const QString stem = QString::number(n + 1);
        const bool tied = ties > 1;
        summary.replacements.insert(stem + QStringLiteral("-1"), {QStringLiteral("关键指标"), 0});
        // In kAccounts just 其他应收款 and 其他应付款 have more than four characters, so 2200 can apply to
        // those two.
        summary.replacements.insert(
            stem + QStringLiteral("-2"),
            {data.keyAccount + (tied ? QStringLiteral("并列最大") : QStringLiteral("占比突出")),
             n > 6 && data.keyAccount.size() > 4 ? 2200 : 0});
        summary.replacements.insert(stem + QStringLiteral("-3"),
                                    {tied ? QStringLiteral("绝对金额与其他最大科目相同")
                                          : QStringLiteral("绝对金额超过其他往来款项"),
                                     0});
    }
    local.texts << summary;

    // Up to five rows stay on page 21. Six are split 4 and 2, eight 4 and 4, nine 5 and 4; page 22
    // is deleted when it gets no row.
    const int split = n <= 5 ? n : n <= 8 ? 4 : 5;
    NativeTableFill first;
    first.page = 21;
    first.templateRow = 1;
    NativeTableFill second = first;
    second.page = 22;
    for (int j = 0; j < n; ++j) {
        QStringList risks;
        QStringList suggestions;
        TaxRiskTexts::CurrentAccountTaxRiskByName(statements, data.accountNames.at(j), data.amounts.at(j), risks,
                                                  suggestions, industry, taxpayerType);
        const QStringList row {data.accountNames.at(j), FormatWanAmount(data.amounts.at(j), yuan),
                               JoinNumberedLines(risks), JoinNumberedLines(suggestions)};
        (j < split ? first : second).rows << row;
    }
    local.tableFills << first;
    if (second.rows.isEmpty())
        local.deletedPages << 22;
    else
        local.tableFills << second;

    int level = 0;
    const QString conclusion = TaxRiskTexts::CurrentAccountsTaxRiskSummary(statements, &level, 0, 0, 0);
    if (!BuildRiskConclusionBlock(conclusion, level, 23, local, error))
        return false;
    // The lists are merged one by one, so a further kind of edit put in local needs its own line
    // here.
    edits.texts += local.texts;
    edits.tableFills += local.tableFills;
    edits.deletedPages += local.deletedPages;
    edits.continuations += local.continuations;
    chart = data;
    return true;
}

bool BuildCurrentAccountsPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                               int style, int selector, const QColor &baseColour, NativeTemplateEdits &deck,
                               QString &error)
{
    NativeTemplateEdits local;
    CurrentAccountsChartData data;
    if (!BuildCurrentAccountsTexts(statements, industry, taxpayerType, data, local, error))
        return false;
    CurrentAccountsChartModel model;
    if (!BuildCurrentAccountsChartModel(data, statements.unit == QStringLiteral("元"), style, selector, baseColour,
                                        model, error))
        return false;
    if (model.valid) {
        QByteArray png;
        if (!PaintCurrentAccountsChart(model, png, error))
            return false;
        const int n = data.accountNames.size();
        // The position follows the layout of the summary page, so these steps must change together
        // with SummaryPage. Three accounts in style 8 give x 167 and y 305; nine accounts use a
        // larger picture, 630 instead of 410.
        const int x = n <= 2 ? 265 : n == 3 ? 167 : n == 4 ? 65 : n <= 6 ? 172 : n <= 8 ? 65 : 698;
        const bool red = style == 8;
        const int y = n <= 3 ? (red ? 305 : 320) : n == 4 ? (red ? 300 : 315) : n <= 6 ? (red ? 320 : 330)
                    : n <= 8 ? 315 : (red ? 88 : 95);
        if (!AppendPictureAtHeight(local.pictures, data.summaryPage, QStringLiteral("wl.png"), png,
                                   TemplateUnitsToEmu(x), TemplateUnitsToEmu(y),
                                   TemplateUnitsToEmu(n == 9 ? 630 : 410))) {
            error = QStringLiteral("往来款项图表编码失败");
            return false;
        }
    }
    deck.Append(local);
    return true;
}
