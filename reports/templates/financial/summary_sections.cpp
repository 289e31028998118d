/*
 * Writes the closing summary of the report from the shared rule results: a keyword cloud, cards
 * with strengths, weaknesses and suggestions, and a final conclusion. EmitSummarySection opens a
 * section div and leaves it open; EmitOverallVavorari appends the conclusion and closes it. They
 * must therefore run in that order on the same page, with the rule results unchanged in between,
 * since both use AnyTitles to work out whether the div is open. Chart lines are Python source,
 * page lines are HTML.
 */
#include "reports/templates/financial/financial_template_sections.h"

#include "common/report_palette.h"
#include "reports/templates/template_support.h"

namespace {

// Describes one group of findings for AppendBlock. It owns nothing: the list pointers refer to the
// rule results and must not outlive them. Titles and texts belong together by index.
struct Block
{
    const QStringList *titles;
    const QStringList *texts;
    // Becomes part of CSS class names: "success" yields text-success and bg-success/10.
    const char *color;
    const char *headIcon;
    // Holds Chinese text and so is decoded as UTF-8; the other strings here are plain ASCII and go
    // through QLatin1String.
    const char *title;
    const char *itemIcon;
};

// Only the opening tag; whoever appends it must also append the closing section tag.
const char *const kCardSection =
    "                <section class=\"bg-white rounded-xl p-6 card-shadow section-transition border border-gray-100\">";

// Looks at titles alone, so descriptions without a title or a conclusion by itself do not count.
// Both emitters depend on this one test, which keeps the opening and closing of the section in
// step.
bool AnyTitles(const FinancialRuleResults &rules)
{
    return !rules.strengthTitles.isEmpty() || !rules.weaknessTitles.isEmpty() || !rules.suggestionTitles.isEmpty();
}

// Needs at least one title, because the closing bracket of the Python list is attached to the last
// entry. EmitSummarySection ensures this by checking AnyTitles first.
void AppendKeywords(const FinancialRuleResults &rules, QStringList &chart)
{
    // Appending works on a copy, so the shared rule results stay as they are.
    QStringList keywords = rules.strengthTitles;
    keywords << rules.weaknessTitles << rules.suggestionTitles;
    chart << QStringLiteral("    wordclound_keywords = [");
    for (int i = 0; i < keywords.size(); ++i) {
        const QString &keyword = keywords.at(i);
        // Longer keywords start from a lower base so that they tend to be drawn smaller and fit
        // the cloud: five characters still get 30 plus the random part, six get 15 plus it.
        const int weight = keyword.size() > 5 ? RandomUpTo(20) + 15 : RandomUpTo(20) + 30;
        QString line = QStringLiteral("\t\t(%1, %2), ").arg(ChartString(keyword)).arg(weight);
        if (i + 1 == keywords.size())
            line += QLatin1Char(']');
        chart << line;
    }
}

// Refers to wordclound_keywords, which AppendKeywords must have defined in earlier chart lines.
// The result variable is also the placeholder on the page, so both must keep the same spelling.
void AppendWordCloud(int theme, QStringList &chart)
{
    chart << QStringLiteral("    wordclound_summary = (")
          << QStringLiteral(R"~(        WordCloud(init_opts=opts.InitOpts(theme="%1", width="1100px", height="600px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral(R"~(        .add(series_name="总结关键词", data_pair=wordclound_keywords, shape=SymbolType.RECT, word_size_range=[20, 50], word_gap=5, rotate_step=45))~")
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="财务状况关键词汇总", subtitle="财务状况总结",)~")
          << QStringLiteral(R"~(                title_textstyle_opts={"font_size": 24}, subtitle_textstyle_opts={"font_size": 14}),)~")
          << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(trigger="item", formatter="{a} <br/>{b}: {c}"),)~")
          << QStringLiteral(R"~(            toolbox_opts=opts.ToolboxOpts(is_show=False)))~") << QStringLiteral("    )")
          << QStringLiteral("    wordclound_summary_html = wordclound_summary.render_embed()") << QString();
}

// Writes the heading and list of one group, without the surrounding card, which the caller opens
// and closes.
void AppendBlock(const Block &block, bool oneCard, int theme, QStringList &page)
{
    const QString c = QLatin1String(block.color);
    page << QStringLiteral("                    <div class=\"flex items-center mb-5\">")
         << QStringLiteral("                        <div class=\"w-10 h-10 rounded-full bg-%1/10 flex items-center justify-center mr-3\">").arg(c)
         << QStringLiteral("                            <i class=\"%1 text-%2 text-xl\"></i>").arg(QLatin1String(block.headIcon), c)
         << QStringLiteral("                        </div>")
         << QStringLiteral("                        <h2 class=\"text-xl font-bold text-%1\">%2</h2>").arg(c, QString::fromUtf8(block.title))
         << QStringLiteral("                    </div>");
    // When groups share a card, a stripe sets the heading off and the list is spaced more tightly.
    if (oneCard)
        page << QStringLiteral("                    <div class=\"bottom-stripe\"></div>")
             << QStringLiteral("                    <ul class=\"space-y-3\">");
    else
        page << QStringLiteral("                    <ul class=\"space-y-5\">");
    QString headingClass = oneCard ? QStringLiteral("font-semibold mb-0.5") : QStringLiteral("font-semibold mb-1");
    // Theme 1 gets light text, here and in the paragraphs below.
    if (theme == 1)
        headingClass += QStringLiteral(" text-white");
    for (int i = 0; i < block.titles->size(); ++i) {
        // value() returns an empty string when there are fewer texts than titles, where at() would
        // go out of range.
        const QString text = block.texts->value(i);
        page << QStringLiteral("                        <li class=\"flex\">")
             << QStringLiteral("                            <div class=\"mr-4 mt-1 text-%1\">").arg(c)
             << QStringLiteral("                                <i class=\"%1\"></i>").arg(QLatin1String(block.itemIcon))
             << QStringLiteral("                            </div>") << QStringLiteral("                            <div>")
             << QStringLiteral("                                <h3 class=\"%1\">").arg(headingClass) + block.titles->at(i)
                    + QStringLiteral("</h3>")
             << (theme == 1 ? QStringLiteral("                                <p class=\"text-sm\" style=\"color: #cdcdcd;\">")
                            : QStringLiteral("                                <p class=\"text-gray-600 text-sm\">"))
                    + text + QStringLiteral("。</p>")
             << QStringLiteral("                            </div>") << QStringLiteral("                        </li>");
    }
    page << QStringLiteral("                    </ul>");
}

} // namespace

// Without titles it appends nothing at all and still returns true. Otherwise the section div it
// opens is still open on return.
bool EmitSummarySection(const FinancialStatementSet &, QStringList &chart, QStringList &page, QString &, int,
                        int theme)
{
    const FinancialRuleResults &rules = RuleTexts();
    if (!AnyTitles(rules))
        return true;
    AppendKeywords(rules, chart);
    AppendWordCloud(theme, chart);

    page << QStringLiteral("        <div class=\"section\">")
         << (theme == 1 ? QStringLiteral("            <h1 style=\"font-size: 24px; color: white;\">4、总结</h1>")
                        : QStringLiteral("            <h1 style=\"font-size: 24px;\">4、总结</h1>"))
         << QStringLiteral("            {wordclound_summary_html}");

    // The array order is the order on the page.
    const Block blocks[] = {
        {&rules.strengthTitles, &rules.strengthDescriptions, "success", "fa fa-line-chart", "优势与亮点",
         "fa fa-check-circle"},
        {&rules.weaknessTitles, &rules.weaknessDescriptions, "danger", "fa fa-exclamation-triangle", "风险与挑战",
         "fa fa-exclamation-circle"},
        {&rules.suggestionTitles, &rules.suggestionTexts, "primary", "fas fa-lightbulb", "建议方向",
         "fa fa-arrow-circle-right"},
    };
    // Drawn once and kept, because the opening and closing tags of the cards both depend on it.
    // One card wraps all groups; otherwise each group gets its own.
    const bool oneCard = RandomUpTo(1) == 1;
    page << QStringLiteral("            <div class=\"cy-h-container\">");
    if (oneCard)
        page << QLatin1String(kCardSection);
    for (const Block &block : blocks) {
        // Skipped before a card is opened, so an empty group leaves no empty card behind.
        if (block.titles->isEmpty())
            continue;
        if (!oneCard)
            page << QLatin1String(kCardSection);
        AppendBlock(block, oneCard, theme, page);
        if (!oneCard)
            page << QStringLiteral("                </section>");
    }
    if (oneCard)
        page << QStringLiteral("                </section>");
    // Closes the container only, not the section.
    page << QStringLiteral("            </div>");
    return true;
}

// There are four cases. With titles and a conclusion it adds the box and closes the open section;
// with titles only it just closes; with a conclusion only it opens a section of its own first;
// with neither it appends nothing.
bool EmitOverallVavorari(const FinancialStatementSet &, QStringList &, QStringList &page, QString &, int, int theme)
{
    const FinancialRuleResults &rules = RuleTexts();
    // The summary opens the section block this one closes; keep the page
    // balanced when either part has nothing to show.
    const bool opened = AnyTitles(rules);
    if (rules.conclusion.isEmpty()) {
        if (opened)
            page << QStringLiteral("        </div>");
        return true;
    }
    if (!opened)
        page << QStringLiteral("        <div class=\"section\">");
    // Of the two closing div tags at the end, the first belongs to this container and the second
    // to the section, whichever function opened it.
    page << QStringLiteral("            <div class=\"cy-h-container\">")
         << QStringLiteral("                <section class=\"mt-5 bg-white rounded-xl p-6 card-shadow section-transition border border-gray-100\">")
         << (theme == 1 ? QStringLiteral("                    <h2 class=\"text-xl text-white font-bold text-neutral mb-4 flex items-center\">")
                        : QStringLiteral("                    <h2 class=\"text-xl font-bold text-neutral mb-4 flex items-center\">"))
         << QStringLiteral("                        <i class=\"fa fa-bar-chart text-primary mr-2\"></i>")
         << QStringLiteral("                        综合分析") << QStringLiteral("                    </h2>")
         << (theme == 3 ? QStringLiteral("                    <div class=\"border-t border-amber-500 pt-4\">")
                        : QStringLiteral("                    <div class=\"border-t border-gray-100 pt-4\">"))
         << (theme == 1 ? QStringLiteral("                        <p class=\"leading-relaxed\" style=\"color: #cdcdcd;\">")
                        : QStringLiteral("                        <p class=\"text-gray-600 leading-relaxed\">"))
         << QString(28, QLatin1Char(' ')) + rules.conclusion + QStringLiteral("。")
         << QStringLiteral("                        </p>") << QStringLiteral("                    </div>")
         << QStringLiteral("                </section>") << QStringLiteral("            </div>")
         << QStringLiteral("        </div>");
    return true;
}
