/*
 * Turns the stored rule results into script lines that fill either slide 35 or slide 36 and queues
 * the other one for deletion. SetFinancialRuleTextStore copies the results into one process-wide
 * object, and WriteStrengthsWeaknessesSlide reads them from there instead of from its statement
 * argument. The setter therefore has to run first in each build, or the slide shows the texts of
 * the build before.
 */
#include "reports/scripted/strengths_weaknesses_slide.h"

#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/rules/financial_rule_results.h"

namespace {

FinancialRuleResults &Store()
{
    static FinancialRuleResults store;   // guarded by the job mutex
    return store;
}

void WriteSection(const QStringList &titles, const QStringList &texts, const QString &prefix, const QString &map,
                  const QString &blank, const QString &slide, ScriptLines &lines)
{
    // Title k takes key 2k-1 and its text key 2k, so the third weakness fills "2-5" and "2-6". A
    // missing text reads as empty through value() and leaves only the full stop.
    for (int k = 1; k <= titles.size(); ++k) {
        lines << TextMapLines(map,
                              {{prefix + QString::number(2 * k - 1), titles.at(k - 1)},
                               {prefix + QString::number(2 * k), texts.value(k - 1) + QStringLiteral("。")}},
                              slide);
    }
    // Blanks the pairs up to the third that have no title: one title leaves keys 3 to 6 to empty.
    for (int k = titles.size() + 1; k <= 3; ++k) {
        lines << TextMapLines(blank, {{prefix + QString::number(2 * k - 1), QString()},
                                      {prefix + QString::number(2 * k), QString()}},
                              slide);
    }
}

} // namespace

void SetFinancialRuleTextStore(const FinancialRuleResults &rules)
{
    Store() = rules;
}

const FinancialRuleResults &FinancialRuleTextStore()
{
    return Store();
}

bool WriteStrengthsWeaknessesSlide(const FinancialStatementSet &, ScriptLines &lines, SlidesToDelete &slides,
                                   QString &, int, int)
{
    const FinancialRuleResults &rules = Store();
    // A conclusion alone does not keep a slide; only the three title lists count.
    if (rules.strengthTitles.isEmpty() && rules.weaknessTitles.isEmpty() && rules.suggestionTitles.isEmpty()) {
        slides << 35 << 36;
        return true;
    }
    const bool strengths = !rules.strengthTitles.isEmpty();
    const int index = strengths ? 35 : 36;
    const QString slide = QStringLiteral("slide%1").arg(index);
    lines << SlideLine(index);
    slides << (strengths ? 36 : 35);
    // The other two sections are written even when empty, so that their boxes get blanked.
    if (strengths)
        WriteSection(rules.strengthTitles, rules.strengthDescriptions, QStringLiteral("1-"),
                     QStringLiteral("replace_map_adv"), QStringLiteral("replace_map_adv_add"), slide, lines);
    WriteSection(rules.weaknessTitles, rules.weaknessDescriptions, QStringLiteral("2-"),
                 QStringLiteral("replace_map_weak"), QStringLiteral("replace_map_weak_add"), slide, lines);
    WriteSection(rules.suggestionTitles, rules.suggestionTexts, QStringLiteral("3-"), QStringLiteral("replace_map_yd"),
                 QStringLiteral("replace_map_yd_add"), slide, lines);
    // An empty conclusion stays empty instead of becoming a lone full stop.
    lines << TextMapLines(QStringLiteral("replace_map_end"),
                          {{QStringLiteral("end"),
                            rules.conclusion.isEmpty() ? QString() : rules.conclusion + QStringLiteral("。")}},
                          slide);
    return true;
}
