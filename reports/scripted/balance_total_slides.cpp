#include "reports/scripted/balance_total_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

struct Totals {
    double total = 0;
    double current = 0;
    double nonCurrent = 0;
};

// The figures one total slide and its chart show, per column.
Totals AssetTotals(const FinancialStatementSet &s, bool opening)
{
    Totals t;
    t.total = s.Amount(QStringLiteral("资产总计"), opening);
    t.current = s.Amount(QStringLiteral("流动资产合计"), opening);
    t.nonCurrent = s.Amount(QStringLiteral("非流动资产合计"), opening);
    if (t.nonCurrent == 0)
        t.nonCurrent = t.total - t.current;
    return t;
}

Totals LiabilityTotals(const FinancialStatementSet &s, bool opening)
{
    Totals t;
    t.total = s.Amount(QStringLiteral("负债总计"), opening);
    t.current = s.Amount(QStringLiteral("流动负债合计"), opening);
    t.nonCurrent = s.Amount(QStringLiteral("非流动负债合计"), opening);
    if (t.nonCurrent == 0)
        t.nonCurrent = s.Amount(QStringLiteral("长期负债合计"), opening);
    if (t.nonCurrent == 0 && t.total != 0)
        t.nonCurrent = t.total - t.current;
    if (t.total == 0 && (t.current != 0 || t.nonCurrent != 0))
        t.total = t.current + t.nonCurrent;
    return t;
}

struct Wording {
    const char *unchangedTotal;   // 总资产相比于
    const char *bothUnchanged;    // 且其中的流动资产、非流动资产均
    const char *currentFrom;      // 但其中的流动资产，从
    const char *nonCurrentFrom;   // 非流动资产，从
    const char *totalFrom;        // 总资产从
    const char *toClosing;        // 至期末的
    const char *currentPart;      // 流动资产
    const char *nonCurrentPart;   // 非流动资产
};

const Wording kAssets {"总资产相比于", "且其中的流动资产、非流动资产均", "但其中的流动资产，从", "非流动资产，从",
                       "总资产从", "至期末的", "流动资产", "非流动资产"};
const Wording kLiabilities {"总负债相比于", "且其中的流动负债、非流动负债均", "但其中的流动负债，从",
                            "非流动负债，从", "总负债从", "至本期末的", "流动负债", "非流动负债"};

QString Paragraph(const FinancialStatementSet &s, const Totals &o, const Totals &c, const Wording &w)
{
    const NarrativePhrases words;
    if (!s.HasOpeningBalances())
        return words.ClosingTotalsText(s, QString::fromUtf8(w.currentPart).mid(2), c.total, c.current, c.nonCurrent);
    const QString label = StripMeasureSuffix(s.openingLabel);
    const QString unit = s.unit;
    const auto A = [&](double value) { return ShownAmountText(value, unit); };
    const auto u8 = [](const char *text) { return QString::fromUtf8(text); };
    const auto move = [&](bool down) { return down ? words.DecreaseWord() : words.IncreaseWord(); };
    const QString wan = QStringLiteral("万元");
    QString text;
    if (AmountsEqual(o.total, c.total)) {
        text += u8(w.unchangedTotal) + label + words.UnchangedWord() + QStringLiteral("，");
        if (AmountsEqual(o.current, c.current) && AmountsEqual(o.nonCurrent, c.nonCurrent)) {
            text += u8(w.bothUnchanged) + words.UnchangedWord();
        } else {
            const bool currentDown = o.current > c.current;
            const bool nonCurrentDown = o.nonCurrent > c.nonCurrent;
            text += u8(w.currentFrom) + label + QStringLiteral("的") + A(o.current) + wan + move(currentDown)
                + QStringLiteral("到期末的") + A(c.current) + wan + QStringLiteral("，") + move(currentDown)
                + QStringLiteral("了") + A(std::fabs(o.current - c.current)) + wan + QStringLiteral("；")
                + u8(w.nonCurrentFrom) + label + QStringLiteral("的") + A(o.nonCurrent) + wan + move(nonCurrentDown)
                + QStringLiteral("到期末的") + A(c.nonCurrent) + wan + QStringLiteral("，") + move(nonCurrentDown)
                + QStringLiteral("了") + A(std::fabs(o.nonCurrent - c.nonCurrent)) + wan;
        }
        return text + QStringLiteral("。");
    }
    const bool down = o.total > c.total;
    text += u8(w.totalFrom) + label + QStringLiteral("的") + A(o.total) + wan + move(down) + u8(w.toClosing)
        + A(c.total) + wan + QStringLiteral("，") + move(down) + QStringLiteral("了") + A(std::fabs(o.total - c.total))
        + wan;
    if (o.total != 0)
        text += QStringLiteral("（") + FormatChangePercent(c.total, o.total) + QStringLiteral("）");
    text += AmountsEqual(o.current, c.current) || AmountsEqual(o.nonCurrent, c.nonCurrent)
        ? QStringLiteral("，全部由")
        : QStringLiteral("，主要由");
    const bool currentDrives = down ? (o.current - c.current > o.nonCurrent - c.nonCurrent)
                                    : (c.current - o.current > c.nonCurrent - o.nonCurrent);
    text += (currentDrives ? u8(w.currentPart) : u8(w.nonCurrentPart)) + words.CauseWord();
    if (AmountsEqual(o.current, c.current))
        text += QStringLiteral("（") + u8(w.currentPart) + words.UnchangedWord();
    else if (c.current < o.current)
        text += QStringLiteral("（") + u8(w.currentPart) + QStringLiteral("合计") + words.DecreaseWord()
            + A(o.current - c.current) + wan;
    else
        text += QStringLiteral("（") + u8(w.currentPart) + QStringLiteral("合计") + words.IncreaseWord()
            + A(c.current - o.current) + wan;
    text += QStringLiteral("，");
    if (AmountsEqual(o.nonCurrent, c.nonCurrent))
        text += u8(w.nonCurrentPart) + words.UnchangedWord();
    else if (o.nonCurrent > c.nonCurrent)
        text += u8(w.nonCurrentPart) + QStringLiteral("合计") + words.DecreaseWord() + A(o.nonCurrent - c.nonCurrent)
            + wan;
    else
        text += u8(w.nonCurrentPart) + QStringLiteral("合计") + words.IncreaseWord() + A(c.nonCurrent - o.nonCurrent)
            + wan;
    return text + QStringLiteral("）。");
}

void AppendTotalSlide(int slide, const QString &variable, const QString &picture, const QString &paragraph,
                      ScriptLines &lines)
{
    const QString slideVar = QStringLiteral("slide%1").arg(slide);
    const QString map = QStringLiteral("replace_map%1").arg(slide);
    lines << SlideLine(slide);
    lines << PicturePathLine(variable, picture);
    lines << AddPictureSnippet(slideVar, variable, 118, 122, 405);
    lines << QStringLiteral("    %1 = {\"1\": \"%2\"}").arg(map, paragraph);
    lines << ReplaceRunTextSnippet(slideVar, map);
}

bool WriteTotalsChart(const FinancialStatementSet &s, const Totals &o, const Totals &c, const QStringList &names,
                      const QString &prefix, const QString &picture, QString &error, int theme)
{
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    const QString unit = s.unit;
    const auto N = [&](double v) { return ShownNumberText(v, unit); };
    const QString opening = StripMeasureSuffix(s.openingLabel);
    const QString closing = StripMeasureSuffix(s.closingLabel);
    const double spread = ShownAmount(ValueSpread({o.total, o.current, o.nonCurrent, c.total, c.current,
                                                   c.nonCurrent}),
                                      unit);
    const QString offset = spread >= 100 ? QStringLiteral("15") : QStringLiteral("1.5");
    const QString annotation = dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940");
    ScriptLines chart;
    chart << QStringLiteral("    categories = [\"%1\", \"%2\", \"%3\"]").arg(names.at(0), names.at(1), names.at(2));
    if (!s.HasOpeningBalances()) {
        // No opening balances: the closing totals alone.
        chart << QStringLiteral("    ending_balances = [%1, %2, %3]").arg(N(c.total), N(c.current), N(c.nonCurrent));
        chart << FillPattern(
            QStringLiteral(
                "    fig, ax = plt.subplots(figsize=(11.7, 4.3))\n"
                "    x = np.arange(len(categories))\n"
                "    rects = ax.bar(x, ending_balances, 0.45, color=['@C3@', '@C4@', '@C4@'])\n"
                "    ax.set_ylabel('金额（万元）')\n"
                "    ax.set_title('@PREFIX@期末构成情况'@TITLECOLOR@)\n"
                "    ax.set_xticks(x)\n"
                "    ax.set_xticklabels(categories)\n"
                "    for rect in rects:\n"
                "        height = rect.get_height()\n"
                "        ax.annotate(f'@CLOSE@\\n{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
                "                    xytext=(0, 0), textcoords='offset points', ha='center', va='bottom',\n"
                "                    rotation=0, fontsize=10, color='@ANNOTATION@')\n"
                "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                "    ax.spines['top'].set_visible(False)\n"
                "    ax.spines['right'].set_visible(False)"),
            {{QStringLiteral("C3"), c3}, {QStringLiteral("C4"), c4}, {QStringLiteral("PREFIX"), prefix},
             {QStringLiteral("CLOSE"), closing},
             {QStringLiteral("TITLECOLOR"), dark ? QStringLiteral(", color='white'") : QString()},
             {QStringLiteral("ANNOTATION"), annotation}});
        if (dark)
            chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
        chart << QStringLiteral("    plt.tight_layout()");
        return AddLegacyChartScript(chart, error, picture, false);
    }
    chart << QStringLiteral("    initial_balances = [%1, %2, %3]").arg(N(o.total), N(o.current), N(o.nonCurrent));
    chart << QStringLiteral("    ending_balances = [%1, %2, %3]").arg(N(c.total), N(c.current), N(c.nonCurrent));
    chart << FillPattern(
        QStringLiteral(
            "    fig, ax = plt.subplots(figsize=(11.7, 4.3))\n"
            "    x = np.arange(len(categories))\n"
            "    width = 0.35\n"
            "    rects1 = ax.bar(x - width/2, initial_balances, width, label='', color=['@C1@', '@C2@', '@C2@'])\n"
            "    rects2 = ax.bar(x + width/2, ending_balances, width, color=['@C3@', '@C4@', '@C4@'])\n"
            "    ax.set_ylabel('金额（万元）')\n"
            "    ax.set_title('@PREFIX@@OPEN@和@CLOSE@对比情况'@TITLECOLOR@)\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(categories)\n"
            "    def add_labels(rects, position='left'):\n"
            "        for rect in rects:\n"
            "            height = rect.get_height()\n"
            "            if position == 'left':\n"
            "                prefix, shift = '@OPEN@', -@OFFSET@\n"
            "            else:\n"
            "                prefix, shift = '@CLOSE@', @OFFSET@\n"
            "            ax.annotate(f'{prefix}\\n{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
            "                        xytext=(shift, 0), textcoords='offset points', ha='center', va='bottom',\n"
            "                        rotation=0, fontsize=10, color='@ANNOTATION@')\n"
            "    add_labels(rects1, 'left')\n"
            "    add_labels(rects2, 'right')\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("C1"), c1}, {QStringLiteral("C2"), c2}, {QStringLiteral("C3"), c3}, {QStringLiteral("C4"), c4},
         {QStringLiteral("PREFIX"), prefix}, {QStringLiteral("OPEN"), opening}, {QStringLiteral("CLOSE"), closing},
         {QStringLiteral("TITLECOLOR"), dark ? QStringLiteral(", color='white'") : QString()},
         {QStringLiteral("OFFSET"), offset}, {QStringLiteral("ANNOTATION"), annotation}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, picture, false);
}

} // namespace

QString TotalAssetsParagraph(const FinancialStatementSet &statements)
{
    return Paragraph(statements, AssetTotals(statements, true), AssetTotals(statements, false), kAssets);
}

QString TotalLiabilitiesParagraph(const FinancialStatementSet &statements)
{
    return Paragraph(statements, LiabilityTotals(statements, true), LiabilityTotals(statements, false),
                     kLiabilities);
}

bool WriteAssetTotalsChartScript(const FinancialStatementSet &statements, QString &error, int, int theme)
{
    return WriteTotalsChart(statements, AssetTotals(statements, true), AssetTotals(statements, false),
                            {QStringLiteral("资产合计"), QStringLiteral("流动资产合计"), QStringLiteral("非流动资产合计")},
                            QStringLiteral("资产"), QStringLiteral("zzcbh.png"), error, theme);
}

bool WriteLiabilityTotalsChartScript(const FinancialStatementSet &statements, QString &error, int, int theme)
{
    return WriteTotalsChart(statements, LiabilityTotals(statements, true), LiabilityTotals(statements, false),
                            {QStringLiteral("负债合计"), QStringLiteral("流动负债合计"), QStringLiteral("非流动负债合计")},
                            QStringLiteral("负债"), QStringLiteral("zfzbh.png"), error, theme);
}

bool WriteTotalAssetsSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &, QString &,
                           int, int)
{
    AppendTotalSlide(1, QStringLiteral("zzcbh_png_path"), QStringLiteral("zzcbh.png"),
                     TotalAssetsParagraph(statements), lines);
    return true;
}

bool WriteTotalLiabilitiesSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &,
                                QString &, int, int)
{
    AppendTotalSlide(7, QStringLiteral("zfzbh_png_path"), QStringLiteral("zfzbh.png"),
                     TotalLiabilitiesParagraph(statements), lines);
    return true;
}
