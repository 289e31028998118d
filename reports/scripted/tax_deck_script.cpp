/*
 * Builds the Python script that fills the tax-risk deck, and supplies the risk-page layout that
 * section writers share. BuildTaxPresentationScript loads the continuation code, builds the script
 * head, then runs the section writers in one short-circuit chain. Chart steps leave their figures
 * in local variables that the matching slide steps read, so a chart step has to come before its
 * slide step. Slide steps append Python lines to one body and slide numbers to one deletion list,
 * and WriteDeckScript receives both only after the whole chain has succeeded. WriteTaxRiskPages
 * keeps a single slide of a section's risk block and queues the others for deletion.
 */
#include "reports/scripted/tax_deck_script.h"

#include "reports/scripted/current_account_slides.h"
#include "reports/scripted/deck_cover_slide.h"
#include "reports/scripted/deck_script_frame.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/legacy_ppt_config.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/profit_gains_slides.h"
#include "reports/scripted/revenue_cost_expense_slides.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/statement_table_slides.h"
#include "reports/scripted/tax_asset_slides.h"
#include "reports/scripted/tax_burden_slides.h"
#include "reports/scripted/tax_equity_slides.h"
#include "reports/scripted/tax_score_slides.h"
#include "reports/scripted/taxes_payable_slides.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

// The texts are already escaped for Python literals, so a backslash always
// opens an escape JSON and Python read alike and is kept as it is.
QString CompactJsonTextArray(const QStringList &texts)
{
    QStringList items;
    for (const QString &text : texts) {
        QString item;
        for (const QChar c : text) {
            if (c == QLatin1Char('"'))
                item += QStringLiteral("\\\"");
            else if (c.unicode() < 32)
                item += QString::asprintf("\\u%04x", c.unicode());
            else
                item += c;
        }
        items << Quoted(item);
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// A section's risk block spans nine slides, or ten when it has two text pages (two). With first 52
// and two false it covers 52 to 60, and kept is the one number left out of the deletions.
void DeleteSectionExcept(int first, bool two, int kept, SlidesToDelete &deletions)
{
    const int last = first + (two ? 9 : 8);
    for (int index = first; index <= last; ++index) {
        if (index != kept)
            deletions << index;
    }
}

QString GradeLine(int slide, int level)
{
    return QStringLiteral("    set_tax_risk_level(slide%1, %2)").arg(slide).arg(level);
}

} // namespace

QString TaxTemplateFileName(int theme)
{
    // Themes outside 7 to 11 never reach LegacyPptThemeName; they share the commercial template.
    const QString name = theme >= 7 && theme <= 11 ? LegacyPptThemeName(theme) : QStringLiteral("commercial");
    return QStringLiteral("sw_") + name + QStringLiteral(".pptx");
}

bool WriteTaxCoverSlide(const FinancialStatementSet &statements, bool maskCompany, ScriptLines &lines,
                        QString &error)
{
    Q_UNUSED(error);
    // The tax deck hides a company behind its region alone; its title names
    // the span as every report's does.
    AppendDeckCoverLines(statements, maskCompany, lines,
                         DeckPeriodTitle(statements) + QStringLiteral("税务风险评估报告"),
                         QStringLiteral("Pelumo"), CoverNameMask::RegionOnly);
    return true;
}

// The block starts with one text page, or two when two is set, followed by four layouts for level
// 1 and four for level 2, ordered by number of risks. The last paragraph of a risky text is the
// advice and the ones before it are the risks, so the number of risks is count - 1.
void WriteTaxRiskPages(const QString &mapVariable, const QString &sectionText, int level, int firstSlide,
                       ScriptLines &lines, SlidesToDelete &deletions, bool two)
{
    const QStringList paragraphs = SplitHtmlParagraphs(sectionText);
    const int count = paragraphs.size();
    const QString separator = HtmlParagraphSeparator();
    const bool risky = level == 1 || level == 2;
    // Six paragraphs mean five risks plus advice, one more than the largest fixed layout holds, so
    // the texts go to queue_tax_risk_pages instead of a text map.
    if (risky && count >= 6) {
        // The numbers are filled in first and the texts last, in one two-argument call, so a
        // percent sign followed by a digit inside a paragraph is not taken for a place marker.
        lines << QStringLiteral("    queue_tax_risk_pages(prs, input_ppt, %1, %2, %3, %4)")
                     .arg(firstSlide)
                     .arg(level)
                     .arg(two ? QStringLiteral("True") : QStringLiteral("False"), CompactJsonTextArray(paragraphs));
        // The anchor is the four-risk layout of the level. For firstSlide 52 without a second text
        // page it is 56 at level 1 and 60 at level 2. It has to survive the deletion, as the one
        // slide of the block left for the queued pages.
        const int anchor = firstSlide + (two ? 5 : 4) + (level == 2 ? 4 : 0);
        DeleteSectionExcept(firstSlide, two, anchor, deletions);
        return;
    }
    // A risky text of a single paragraph has no separate advice, so it is shown on the text page
    // like a level 0 text, but still graded with its own level.
    if (level == 0 || (risky && count == 1)) {
        QString text = QString(sectionText).remove(separator);
        int slide = firstSlide;
        // The length is taken after the separators are gone. Above 250 characters the second text
        // page is used, and the paragraphs come back as separate lines through a backslash and n
        // that Python turns into a line break.
        if (two && text.size() > 250) {
            text = QString(sectionText).replace(separator, QStringLiteral("\\n"));
            slide = firstSlide + 1;
        }
        const QString variable = QStringLiteral("slide%1").arg(slide);
        lines << SlideLine(slide);
        lines << TextMapLines(mapVariable, {{QStringLiteral("suggest"), text + QStringLiteral("。")}}, variable);
        lines << GradeLine(slide, level);
        DeleteSectionExcept(firstSlide, two, slide, deletions);
        return;
    }
    // Any other level, or a risky text that splits into no paragraphs, adds neither lines nor
    // deletions, so the block's slides stay as they are in the template.
    if (!risky || count < 2)
        return;
    const int risks = count - 1;
    const QString advice = paragraphs.last();
    // Traced for firstSlide 52, two false, level 2 and three risks: 52 + 1 + 4 + 3 - 1 = 59. Here
    // risks is 1 to 4, because larger counts returned above; a fifth would run into the level 2
    // layouts or past the block.
    const int slide = firstSlide + (two ? 2 : 1) + (level == 2 ? 4 : 0) + risks - 1;
    const QString variable = QStringLiteral("slide%1").arg(slide);
    lines << SlideLine(slide);
    // A single risk with advice longer than 150 characters gets explicit font sizes, 12 for the
    // risk and 11 for the advice. That needs a nested dictionary and ReplaceKeyTextSnippet in
    // place of the plain text map.
    if (risks == 1 && advice.size() > 150) {
        lines << QStringLiteral("    %1 = {\"1\": {\"text\": \"%2\", \"font_size\": 12},\n"
                                "        \"suggest\": {\"text\": \"%3。\", \"font_size\": 11}}")
                     .arg(mapVariable, paragraphs.first(), advice);
        lines << ReplaceKeyTextSnippet(variable, mapVariable);
    } else {
        QList<QPair<QString, QString>> pairs;
        for (int k = 0; k < risks; ++k)
            pairs.append({QString::number(k + 1), paragraphs.at(k)});
        pairs.append({QStringLiteral("suggest"), advice + QStringLiteral("。")});
        lines << TextMapLines(mapVariable, pairs, variable);
    }
    lines << GradeLine(slide, level);
    DeleteSectionExcept(firstSlide, two, slide, deletions);
}

bool BuildTaxPresentationScript(const FinancialStatementSet &statements, const TaxRiskScore &score, bool maskCompany,
                                QString &scriptPath, QString &deckPath, QString &error, int industryIndex, int theme,
                                int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex)
{
    // The name holds the current time, so it is made once and used for both deckPath and the
    // script head; two calls could give two different names.
    const QString output = DeckOutputFileName(QStringLiteral("税务报告_"), QDateTime::currentDateTime());
    deckPath = LegacyPptJobDirectory() + QStringLiteral("/report/") + output;
    const QString continuation = LoadRiskContinuationsScript();
    if (continuation.isEmpty()) {
        error = QStringLiteral("税务风险续页资源缺失");
        return false;
    }
    const ScriptLines head = DeckScriptHead(continuation, TaxTemplateFileName(theme), output);

    ScriptLines body;
    SlidesToDelete slides;
    // These start values matter: with a revenue of 0 the burden chart leaves them untouched, and
    // the slide step receives them as they stand here.
    bool vatShown = false;
    double grossMargin = 0, vatBurden = 0, incomeTaxBurden = 0, expenseRatio = 0;
    int accountCount = 0;
    QString keyAccount;
    QStringList accountNames;
    QList<double> accountAmounts;
    AssetOverviewTable assets;
    GainsTable gains;
    GainLossAmounts gainAmounts {};
    std::vector<ProfitRiskCode> revenueCostCodes;
    ScriptTable revenueCostTable;
    ScriptTable expenseTable;
    EquityRows equityRows;
    const FinancialStatementSet &s = statements;
    const int in = industryIndex;
    const int tp = taxpayerTypeIndex;
    const int ea = enterpriseSizeIndex;
    const int rg = regionIndex;
    // The first step that returns false stops the chain, and the steps after it do not run. Body
    // lines end up in call order. equityRows has to be empty when its chart step starts, because
    // that step appends to it and the slide step reads an empty list as no equity section.
    const bool built = WriteTaxCoverSlide(s, maskCompany, body, error)
                       && WriteTaxBurdenChart(s, vatShown, grossMargin, vatBurden, incomeTaxBurden, expenseRatio,
                                              error, in, theme, tp, ea, rg)
                       && WriteTaxBurdenSlides(s, vatShown, grossMargin, vatBurden, incomeTaxBurden, expenseRatio,
                                               body, slides, error, in, theme, tp, ea, rg)
                       && WriteCurrentAccountChart(s, accountCount, keyAccount, accountNames, accountAmounts, error,
                                                   in, theme, tp, ea, rg)
                       && WriteCurrentAccountSlides(s, accountCount, keyAccount, accountNames, accountAmounts, body,
                                                    slides, error, in, theme, tp, ea, rg)
                       && WriteRevenueCostExpenseCharts(s, revenueCostCodes, revenueCostTable, expenseTable, error,
                                                        in, theme)
                       && WriteRevenueCostExpenseSlides(s, revenueCostCodes, revenueCostTable, expenseTable, body,
                                                        slides, error, in, theme, tp)
                       && WriteTaxEquityChartScript(s, equityRows, error, in, theme, tp, ea, rg)
                       && WriteTaxEquitySlides(s, equityRows, body, slides, error, in, theme, tp, ea, rg)
                       && BuildAssetOverviewData(s, assets, error, in, theme, tp, ea, rg)
                       && WriteAssetSlides(s, assets, body, slides, error, in, theme, tp, ea, rg)
                       && WriteTaxesPayableChart(s, error, in, theme, tp, ea, rg)
                       && WriteTaxesPayableSlides(s, body, slides, error, in, theme, tp, ea, rg)
                       && WriteProfitAndGainsChart(s, gains, gainAmounts, error, in, theme)
                       && WriteProfitAndGainsSlides(s, gains, gainAmounts, body, slides, error, in, theme, tp, ea)
                       && WriteTaxScoreGaugeChart(s, score, error, in, theme)
                       && WriteTaxDimensionRadarChart(s, score, error, in, theme)
                       && WriteTaxScoreSlide(s, score, body, slides, error, in, theme)
                       && WriteTaxDimensionScoreSlide(s, score, body, slides, error, in, theme)
                       && WriteIncomeStatementTableSlide(statements, QStringLiteral("104"), body, error, theme)
                       && WriteBalanceSheetTableSlide(statements, QStringLiteral("105"), body, error, theme);
    if (!built)
        return false;
    return WriteDeckScript(head, body, slides, QStringLiteral("dc_sw_ppt"), scriptPath, error);
}
