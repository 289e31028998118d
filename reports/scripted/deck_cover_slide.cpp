/*
 * Writes the script lines for a deck's cover: company name, title, presenter and, where needed, a
 * note on figures that do not add up. AppendDeckCoverLines does the work for any deck, and
 * BuildFinancialCoverSlide calls it with the financial title. Everything addresses the Python
 * variable slide0, which has to be bound first.
 */
#include "reports/scripted/deck_cover_slide.h"

#include "common/company_city.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/statement_check_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_period_label.h"

QString DeckPeriodTitle(const FinancialStatementSet &statements)
{
    return StatementPeriodLabel(statements);
}

void AppendDeckCoverLines(const FinancialStatementSet &statements, bool mask, ScriptLines &lines,
                          const QString &title, const QString &presenter, CoverNameMask form)
{
    // A missing name gets the placeholder whether or not masking is on, so the masking helpers are
    // never handed an empty name.
    QString company = statements.companyName;
    if (company.isEmpty())
        company = QStringLiteral("****公司");
    else if (mask)
        company = form == CoverNameMask::RegionOnly ? CompanyRegionPrefix(company) : MaskCompanyNameMiddle(company);

    lines << SlideLine(0);
    // Up to 14 units the text is replaced without naming a font size. Longer names use a map that
    // carries sizes, which is why they need the other replacement snippet.
    if (company.size() <= 14) {
        lines << QStringLiteral("    replace_map0 = {\"1\": \"%1\", \"2\": \"%2\"}").arg(company, title);
        lines << ReplaceRunTextSnippet(QStringLiteral("slide0"), QStringLiteral("replace_map0"));
    } else {
        const int size = company.size() <= 18 ? 40 : 32;
        // The size is passed as text because the several-argument form of arg takes strings. That
        // form fills all places in one pass, so a "%2" inside a company name is not taken for a
        // marker.
        lines << QStringLiteral("    replace_map0 = {\"1\": {\"text\": \"%1\", \"font_size\": %2},\n"
                                "        \"2\": {\"text\": \"%3\", \"font_size\": 20}}")
                     .arg(company, QString::number(size), title);
        lines << ReplaceKeyTextSnippet(QStringLiteral("slide0"), QStringLiteral("replace_map0"));
    }
    lines << QString();
    // The presenter is what the script searches for, not what the cover shows, so it must match
    // the template's text.
    lines << QStringLiteral("    replace_map0_1 = {\"汇报人：%1\": \"汇报人：***\"}").arg(presenter);
    lines << ReplaceRunTextSnippet(QStringLiteral("slide0"), QStringLiteral("replace_map0_1"));
    lines << QStringLiteral("    replace_map0_2 = {\"%1\": \"***\"}").arg(presenter);
    lines << ReplaceRunTextSnippet(QStringLiteral("slide0"), QStringLiteral("replace_map0_2"));
    AppendStatementCheckNote(statements, lines);
}

void AppendStatementCheckNote(const FinancialStatementSet &statements, ScriptLines &lines)
{
    const QString breaks = StatementCheckTexts::BreaksSentence(statements);
    if (breaks.isEmpty())
        return;
    // Amber reads on the dark covers and the light ones alike.
    lines << QStringLiteral("    check_note = slide0.shapes.add_textbox(Inches(0.5), prs.slide_height - Inches(1.7), "
                            "prs.slide_width - Inches(1.0), Inches(1.4))");
    lines << QStringLiteral("    check_note.text_frame.word_wrap = True");
    // python-pptx starts a new paragraph at the line feed, so the heading becomes paragraph 0, the
    // one set in bold below.
    lines << QStringLiteral("    check_note.text_frame.text = ")
            + Quoted(StatementCheckTexts::Heading() + QStringLiteral("\\n") + breaks);
    lines << QStringLiteral("    for paragraph in check_note.text_frame.paragraphs:\n"
                            "        paragraph.font.name = 'Microsoft YaHei'\n"
                            "        paragraph.font.size = Pt(12)\n"
                            "        paragraph.font.color.rgb = RGBColor(230, 126, 34)\n"
                            "    check_note.text_frame.paragraphs[0].font.bold = True");
}

// With mask set, the name is hidden in the default form, MiddleMasked. Without a valid date the
// title is just its fixed ending.
bool BuildFinancialCoverSlide(const FinancialStatementSet &statements, bool mask, ScriptLines &lines,
                              QString &error)
{
    Q_UNUSED(error);
    AppendDeckCoverLines(statements, mask, lines, DeckPeriodTitle(statements) + QStringLiteral("财务状况分析报告"),
                         QStringLiteral("Lunvaro"));
    return true;
}
