#include "reports/scripted/solvency_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

double TotalLiabilities(const FinancialStatementSet &s)
{
    double total = s.Amount(QStringLiteral("负债总计"), false);
    if (total == 0) {
        double nonCurrent = s.Amount(QStringLiteral("非流动负债合计"), false);
        if (nonCurrent == 0)
            nonCurrent = s.Amount(QStringLiteral("长期负债合计"), false);
        total = s.Amount(QStringLiteral("流动负债合计"), false) + nonCurrent;
    }
    return total;
}

} // namespace

bool WriteSolvencyRadarChart(const FinancialStatementSet &s, SolvencyRatios &ratios, QString &error, int, int theme)
{
    const double currentAssets = s.Amount(QStringLiteral("流动资产合计"), false);
    const double inventory = s.Amount(QStringLiteral("存货"), false);
    double prepayments = s.Amount(QStringLiteral("预付账款"), false);
    if (prepayments == 0)
        prepayments = s.Amount(QStringLiteral("预付款项"), false);
    const double currentLiabilities = s.Amount(QStringLiteral("流动负债合计"), false);
    const double totalAssets = s.Amount(QStringLiteral("资产合计"), false);
    if (totalAssets == 0 || currentLiabilities == 0) {
        ratios.valid = false;
        return true;
    }
    ratios.valid = true;
    ratios.currentRatio = currentAssets / currentLiabilities;
    ratios.quickRatio = (currentAssets - inventory - prepayments) / currentLiabilities;
    ratios.debtRatio = TotalLiabilities(s) / totalAssets;

    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    const QString text = dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#333");
    QString debt = QString::asprintf("%.4f", ratios.debtRatio);
    TrimTrailingZeros(debt);
    ScriptLines chart;
    chart << QStringLiteral("    labels = [\"流动比率\", \"速动比率\", \"资产负债率\", ]");
    chart << QStringLiteral("    values = [%1, %2, %3, ]")
                 .arg(FormatTwoDecimals(ratios.currentRatio), FormatTwoDecimals(ratios.quickRatio), debt);
    chart << QStringLiteral("    max_values = [3, 2, 10]\n"
                            "    num_vars = len(labels)\n"
                            "    angles = np.linspace(0, 2 * np.pi, num_vars, endpoint=False).tolist()\n"
                            "    values_closed = np.concatenate((values, [values[0]]))\n"
                            "    angles_closed = angles + [angles[0]]");
    chart << QStringLiteral("    fig, ax = plt.subplots(figsize=(5, 4.2), subplot_kw=dict(polar=True))");
    chart << QStringLiteral(
                 "    ax.fill(angles_closed, values_closed, color='%1', alpha=0.5)\n"
                 "    ax.plot(angles_closed, values_closed, color='%1', linewidth=1.5)\n"
                 "    ax.set_yticklabels([])\n"
                 "    ax.set_xticks(angles)\n"
                 "    ax.set_xticklabels(labels, color='%2', fontsize=10)\n"
                 "    ax.grid(True, color='#f0f0f0', linestyle='-', alpha=0.5)\n"
                 "    ax.spines['polar'].set_color('#c7c7c7')\n"
                 "    ax.spines['polar'].set_alpha(0.5)\n"
                 "    ax.spines['polar'].set_linewidth(1)\n"
                 "    for angle, value, label in zip(angles, values, labels):\n"
                 "        if label == \"资产负债率\":\n"
                 "            ax.text(angle+0.12, value + 0.05, f'{value*100.0:.2f}%', ha='center', va='center', "
                 "fontsize=13, color=\"%2\")\n"
                 "        else:\n"
                 "            ax.text(angle+0.12, value + 0.05, f'{value}', ha='center', va='center', fontsize=13, "
                 "color=\"%2\")\n"
                 "    plt.tight_layout()")
                 .arg(c1, text);
    return AddLegacyChartScript(chart, error, QStringLiteral("fzradar.png"), false);
}

bool WriteDebtIndicatorSlide(const FinancialStatementSet &s, const SolvencyRatios &ratios, ScriptLines &lines,
                             SlidesToDelete &slides, QString &, int industryIndex, int theme)
{
    if (!ratios.valid) {
        slides << 8;
        return true;
    }
    const auto industry = static_cast<IndustryIndex>(industryIndex);
    const FinancialTexts texts;
    lines << SlideLine(8);
    lines << PicturePathLine(QStringLiteral("zfzbh_zb_png_path"), QStringLiteral("fzradar.png"));
    lines << AddPictureSnippet(QStringLiteral("slide8"), QStringLiteral("zfzbh_zb_png_path"), 498, theme == 8 ? 108 : 115,
                               370);
    const double inventory = s.Amount(QStringLiteral("存货"), false);
    const double totalAssets = s.Amount(QStringLiteral("资产合计"), false);
    const QString slide = QStringLiteral("slide8");
    lines << TextMapLines(QStringLiteral("replace_zfzbh_sdbl"),
                          {{QStringLiteral("1-1"), FormatTwoDecimals(ratios.quickRatio)},
                           {QStringLiteral("1-2"), texts.ReferenceTextQuickRatio(industry)},
                           {QStringLiteral("1-3"), texts.JudgeQuickRatio(ratios.quickRatio, industry)},
                           {QStringLiteral("1-4"), texts.DefineQuickRatio()}},
                          slide);
    lines << TextMapLines(QStringLiteral("replace_zfzbh_ldbl"),
                          {{QStringLiteral("2-1"), FormatTwoDecimals(ratios.currentRatio)},
                           {QStringLiteral("2-2"), texts.ReferenceTextCurrentRatio(industry)},
                           {QStringLiteral("2-3"), texts.JudgeCurrentRatio(ratios.currentRatio, inventory, industry)},
                           {QStringLiteral("2-4"), texts.DefineCurrentRatio()}},
                          slide);
    lines << TextMapLines(QStringLiteral("replace_zfzbh_zcfzl"),
                          {{QStringLiteral("3-1"), FormatRatioPercent(TotalLiabilities(s), totalAssets)},
                           {QStringLiteral("3-2"), texts.ReferenceTextDebtRatio(industry)},
                           {QStringLiteral("3-3"), texts.JudgeDebtRatio(ratios.debtRatio, industry)},
                           {QStringLiteral("3-4"), texts.DefineDebtRatio()}},
                          slide);
    return true;
}
