#include "reports/scripted/taxes_payable_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/phrases/narrative_phrases.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

bool IsYuan(const FinancialStatementSet &s)
{
    return s.unit == QStringLiteral("元");
}

double Balance(const FinancialStatementSet &s, bool opening)
{
    const double amount = s.Amount(QStringLiteral("应交税费"), opening);
    return amount != 0.0 ? amount : s.Amount(QStringLiteral("应交税金"), opening);
}

// A value the chart shows in 万: |x| at least 100, or 0.
bool Large(double value)
{
    return std::fabs(value) >= 100 || value == 0.0;
}

// Whether a panel of these values is drawn in 万 (else in 元).
bool PanelInWan(bool yuan, const QList<double> &values)
{
    if (!yuan)
        return true;
    for (const double value : values) {
        if (!Large(value))
            return false;
    }
    return true;
}

QString PanelNumbers(const QList<double> &values, bool yuan, bool wan)
{
    QStringList texts;
    for (const double value : values)
        texts << (wan ? FormatWanTwoDecimals(value, yuan) : FormatTwoDecimals(value));
    return texts.join(QStringLiteral(", "));
}

QString DarkAxis(const QString &axis)
{
    return QStringLiteral("    %1.tick_params(axis='x', colors='white')\n"
                          "    %1.tick_params(axis='y', colors='white')\n"
                          "    %1.spines['left'].set_color('white')\n"
                          "    %1.spines['bottom'].set_color('white')")
        .arg(axis);
}

// The change of closing against a non-zero opening amount: arrow and rate,
// and "较<label>上升/下降/持平".
QPair<QString, QString> RateChange(double closing, double opening, const QString &label)
{
    const QString than = QStringLiteral("较") + label;
    if (closing > opening)
        return {QStringLiteral("↑") + FormatRatioPercent(closing - opening, std::fabs(opening)),
                than + QStringLiteral("上升")};
    if (closing < opening)
        return {QStringLiteral("↓") + FormatRatioPercent(opening - closing, std::fabs(opening)),
                than + QStringLiteral("下降")};
    return {QStringLiteral("···0%"), than + QStringLiteral("持平")};
}

QString Unsigned(QString text)
{
    return text.remove(QLatin1Char('-'));
}

QString Key(int box, int field)
{
    return QStringLiteral("%1-%2").arg(box).arg(field);
}

} // namespace

QString ShortAmountText(double value, bool yuan)
{
    if (!yuan || Large(value))
        return FormatWanAmount(value, yuan) + QStringLiteral("万");
    return FormatAmount(value) + QStringLiteral("元");
}

bool WriteTaxesPayableChart(const FinancialStatementSet &statements, QString &error, int industryIndex, int theme,
                            int taxpayerType, int enterpriseAttribute, int region)
{
    Q_UNUSED(industryIndex);
    Q_UNUSED(taxpayerType);
    Q_UNUSED(enterpriseAttribute);
    Q_UNUSED(region);
    const FinancialStatementSet &s = statements;
    const double closing = Balance(s, false);
    const double opening = Balance(s, true);
    if (closing == 0.0 && opening == 0.0)
        return true;
    const bool dark = theme == kDarkTheme;
    const bool yuan = IsYuan(s);
    QString openingColour, closingColour, comparisonColour, currentColour;
    PickFourColors(openingColour, closingColour, comparisonColour, currentColour, dark);
    const QString label = Quoted(dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940"));
    const QString titleTail = dark ? QStringLiteral(", color='white'") : QString();

    const bool leftWan = PanelInWan(yuan, {opening, closing});
    // Without a comparison period the chart shows the one column.
    const StatementFigures f = ReportedColumnOnly(s.figures);
    const bool cumulative = f.comparisonCumulative;
    const IncomeLine kLines[] = {IncomeLine::Revenue, IncomeLine::TaxesAndSurcharges, IncomeLine::IncomeTaxExpense};
    QList<double> current, comparison;
    for (const IncomeLine line : kLines) {
        current << f.Line(line).current;
        comparison << f.Line(line).comparison;
    }
    const bool rightWan = PanelInWan(yuan, cumulative ? comparison : current + comparison);
    const QString rightUnit = rightWan ? QStringLiteral("万") : QStringLiteral("元");

    QHash<QString, QString> values {{QStringLiteral("QC"), StripMeasureSuffix(s.openingLabel)},
                                    {QStringLiteral("QM"), StripMeasureSuffix(s.closingLabel)},
                                    {QStringLiteral("SQ"), StripMeasureSuffix(f.comparisonLabel)},
                                    {QStringLiteral("BQ"), StripMeasureSuffix(f.currentLabel)},
                                    {QStringLiteral("LABEL"), label},
                                    {QStringLiteral("TITLE"), titleTail},
                                    {QStringLiteral("U"), rightUnit}};
    ScriptLines chart;
    chart << QStringLiteral("    yjsf_categories = [\"应交税费\"]");
    chart << QStringLiteral("    yjsf_qcdata = [%1]").arg(PanelNumbers({opening}, yuan, leftWan));
    chart << QStringLiteral("    yjsf_qmdata = [%1]").arg(PanelNumbers({closing}, yuan, leftWan));
    chart << QStringLiteral("    yjsfqc_COLOR = %1").arg(Quoted(openingColour));
    chart << QStringLiteral("    yjsfqm_COLOR = %1").arg(Quoted(closingColour));
    chart << QStringLiteral("    fig = plt.figure(figsize=(13, 4.5))");
    chart << QStringLiteral("    gs = fig.add_gridspec(1, 2, width_ratios=[1, 1.5])");
    chart << FillPattern(QStringLiteral("    ax1 = fig.add_subplot(gs[0, 0])\n"
                                        "    x = np.arange(len(yjsf_categories))\n"
                                        "    width = 0.15\n"
                                        "    rects1 = ax1.bar(x - width/2, yjsf_qcdata, width, label='@QC@', "
                                        "color=yjsfqc_COLOR)\n"
                                        "    rects2 = ax1.bar(x + width/2, yjsf_qmdata, width, label='@QM@', "
                                        "color=yjsfqm_COLOR)\n"
                                        "    ax1.set_title('应交税费期初期末对比', pad=10@TITLE@)"),
                         values);
    chart << (leftWan ? QStringLiteral("    ax1.set_ylabel('金额（万元）'") : QStringLiteral("    ax1.set_ylabel('金额（元）'"))
            + titleTail + QLatin1Char(')');
    chart << QStringLiteral("    ax1.set_xticks(x)\n"
                            "    ax1.set_xticklabels(yjsf_categories)\n"
                            "    ax1.legend(loc='upper right', bbox_to_anchor=(1, 1.15), ncol=1)\n"
                            "    def label_formatter(value):");
    chart << (leftWan ? QStringLiteral("        return f'{shown_figure(value, False)}万'") : QStringLiteral("        return f'{shown_figure(value, False)}元'"));
    chart << FillPattern(QStringLiteral("    for rect in rects1 + rects2:\n"
                                        "        height = rect.get_height()\n"
                                        "        ax1.text(rect.get_x() + rect.get_width() / 2, height + 0.0, "
                                        "label_formatter(height), ha='center', va='bottom', fontweight='bold', "
                                        "color=@LABEL@)\n"
                                        "    ax1.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                                        "    ax1.spines['top'].set_visible(False)\n"
                                        "    ax1.spines['right'].set_visible(False)"),
                         values);
    if (dark)
        chart << DarkAxis(QStringLiteral("ax1"));
    chart << QStringLiteral("    yjsf_cs_categories = [\"营业收入\", \"税金及附加\", \"所得税费用\"]");
    if (!cumulative)
        chart << QStringLiteral("    yjsf_cs_bqdata = [%1]").arg(PanelNumbers(current, yuan, rightWan));
    chart << QStringLiteral("    yjsf_cs_sqdata = [%1]").arg(PanelNumbers(comparison, yuan, rightWan));
    chart << QStringLiteral("    yjsf_cs_sq_COLOR = %1").arg(Quoted(comparisonColour));
    chart << QStringLiteral("    yjsf_cs_bq_COLOR = %1").arg(Quoted(currentColour));
    QString right = QStringLiteral("    ax2 = fig.add_subplot(gs[0, 1])\n"
                                   "    x2 = np.arange(len(yjsf_cs_categories))\n"
                                   "    width2 = 0.35\n"
                                   "    rects3 = ax2.bar(x2 - width2/2, yjsf_cs_sqdata, width2, label='@SQ@', "
                                   "color=yjsf_cs_sq_COLOR)");
    if (!cumulative)
        right += QStringLiteral("\n    rects4 = ax2.bar(x2 + width2/2, yjsf_cs_bqdata, width2, label='@BQ@', "
                                "color=yjsf_cs_bq_COLOR)");
    chart << FillPattern(right, values);
    values.insert(QStringLiteral("RECTS"), cumulative ? QStringLiteral("rects3") : QStringLiteral("rects3 + rects4"));
    chart << FillPattern(QStringLiteral("    ax2.set_title('其他相关数据', pad=10@TITLE@)\n"
                                        "    ax2.set_ylabel('金额(@U@)')\n"
                                        "    ax2.set_xticks(x2)\n"
                                        "    ax2.set_xticklabels(yjsf_cs_categories)\n"
                                        "    ax2.legend(loc='upper right', bbox_to_anchor=(1, 1.15), ncol=1)\n"
                                        "    def format_y(value, pos):\n"
                                        "        return f'{value:,.2f}@U@'\n"
                                        "    ax2.yaxis.set_major_formatter(FuncFormatter(format_y))\n"
                                        "    for rect in @RECTS@:\n"
                                        "        height = rect.get_height()\n"
                                        "        ax2.text(rect.get_x() + rect.get_width() / 2, height + 0.0, "
                                        "f'{shown_figure(height)}@U@', ha='center', va='bottom', fontsize=9, "
                                        "fontweight='bold', color=@LABEL@)\n"
                                        "    ax2.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                                        "    ax2.spines['top'].set_visible(False)\n"
                                        "    ax2.spines['right'].set_visible(False)"),
                         values);
    if (dark)
        chart << FillPattern(QStringLiteral("    ax2.set_ylabel('金额（@U@）', color='white')\n"), values)
                + DarkAxis(QStringLiteral("ax2"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("yjsf.png"), false);
}

void WriteTaxesPayableIndicatorMap(const FinancialStatementSet &statements, int key, bool yuan, double reporting,
                                   double current, double comparison, const QString &label, const QString &suffix,
                                   const QString &slide, ScriptLines &lines)
{
    const StatementFigures &f = statements.figures;
    const QString value = ShortAmountText(reporting, yuan);
    QString third, fourth;
    if (!f.comparisonCumulative && f.comparisonEmpty) {
        third = QStringLiteral("···");
        fourth = NarrativePhrases().NoComparisonPeriodShort();
    } else if (f.comparisonCumulative) {
        third = ShortAmountText(current, yuan);
        fourth = StripMeasureSuffix(f.currentLabel) + QStringLiteral("金额");
    } else {
        const QString than = QStringLiteral("较") + StripMeasureSuffix(f.comparisonLabel);
        if (comparison != 0.0) {
            const auto change = RateChange(current, comparison, StripMeasureSuffix(f.comparisonLabel));
            third = change.first;
            fourth = change.second;
        } else if (current > 0) {
            third = QStringLiteral("↑") + value;
            fourth = than + QStringLiteral("增长");
        } else if (current < 0) {
            third = QStringLiteral("↓") + Unsigned(value);
            fourth = than + QStringLiteral("减少");
        } else {
            third = QStringLiteral("···0");
            fourth = than + QStringLiteral("持平");
        }
    }
    const QString map = QStringLiteral("replace_map_yjsfzb_") + suffix;
    lines << TextMapLines(map,
                          {{Key(key, 1), label},
                           {Key(key, 2), QStringLiteral("￥") + value},
                           {Key(key, 3), third},
                           {Key(key, 4), fourth}},
                          slide);
}

bool WriteTaxesPayableSlides(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &deletions,
                             QString &error, int industryIndex, int theme, int taxpayerType, int enterpriseAttribute,
                             int region)
{
    Q_UNUSED(error);
    Q_UNUSED(theme);
    Q_UNUSED(region);
    const FinancialStatementSet &s = statements;
    const double closing = Balance(s, false);
    const double opening = Balance(s, true);
    if (closing == 0.0 && opening == 0.0) {
        DeleteRangeExcept(deletions, 75, 87, -1);
        return true;
    }
    const bool yuan = IsYuan(s);
    const IndustryIndex industry = static_cast<IndustryIndex>(industryIndex);
    const QString slide = QStringLiteral("slide75");
    lines << SlideLine(75);
    lines << PicturePathLine(QStringLiteral("yjsf_png_path"), QStringLiteral("yjsf.png"));
    lines << AddPictureSnippet(slide, QStringLiteral("yjsf_png_path"), 78, 310, 410);

    const QString openingLabel = StripMeasureSuffix(s.openingLabel);
    QPair<QString, QString> change;
    if (!s.HasOpeningBalances()) {
        change = {QStringLiteral("···"), NarrativePhrases().NoOpeningBalancesShort()};
    } else if (opening != 0.0) {
        change = RateChange(closing, opening, openingLabel);
    } else if (closing > 0) {
        change = {QStringLiteral("↑") + ShortAmountText(closing, yuan), QStringLiteral("较") + openingLabel
                                                                            + QStringLiteral("增长")};
    } else {
        change = {QStringLiteral("↓") + Unsigned(ShortAmountText(closing, yuan)),
                  QStringLiteral("较") + openingLabel + QStringLiteral("减少")};
    }
    lines << TextMapLines(QStringLiteral("replace_map_yjsfzb_yjsf"),
                          {{QStringLiteral("1-1"), QStringLiteral("期末应交税费")},
                           {QStringLiteral("1-2"), QStringLiteral("￥") + ShortAmountText(closing, yuan)},
                           {QStringLiteral("1-3"), change.first},
                           {QStringLiteral("1-4"), change.second}},
                          slide);

    const StatementFigures &f = s.figures;
    const auto box = [&](int key, IncomeLine line, const QString &label, const QString &suffix) {
        const IncomeLineAmounts &amounts = f.Line(line);
        WriteTaxesPayableIndicatorMap(s, key, yuan, f.Reported(line), amounts.current, amounts.comparison, label, suffix,
                                      slide, lines);
    };
    const QString revenueLabel =
        StripMeasureSuffix(f.ReportedLabel()) + QStringLiteral("营业收入");
    box(2, IncomeLine::Revenue, revenueLabel, QStringLiteral("yysr"));
    box(3, IncomeLine::TaxesAndSurcharges, QStringLiteral("税金及附加"), QStringLiteral("sjjfj"));
    box(4, IncomeLine::IncomeTaxExpense, QStringLiteral("所得税费用"), QStringLiteral("sdsfy"));

    QStringList titles, findings;
    QList<QStringList> suggestions;
    const bool found = TaxRiskTexts::TaxesPayableVsProfitRisk(s, titles, findings, suggestions, industry, taxpayerType,
                                                              enterpriseAttribute);
    const int items = found ? std::min<int>({3, static_cast<int>(titles.size()), static_cast<int>(findings.size()),
                                             static_cast<int>(suggestions.size())})
                            : 0;
    if (items <= 0) {
        deletions << 76 << 77 << 78;
    } else {
        const int kept = 75 + items;
        DeleteRangeExcept(deletions, 76, 78, kept);
        const QString itemSlide = QStringLiteral("slide%1").arg(kept);
        lines << SlideLine(kept);
        for (int n = 1; n <= items; ++n) {
            lines << TextMapLines(QStringLiteral("replace_map_yjsf_%1").arg(n),
                                  {{Key(n, 1), titles.at(n - 1)},
                                   {Key(n, 2), findings.at(n - 1)},
                                   {Key(n, 3), NumberedScriptItems(suggestions.at(n - 1), QStringLiteral("\\n\\n"))}},
                                  itemSlide);
        }
    }

    int level = 0;
    const QString overview =
        TaxRiskTexts::TaxesPayableTaxRiskOverview(s, &level, industry, taxpayerType, enterpriseAttribute);
    WriteTaxRiskPages(QStringLiteral("replace_map_yjsf_zhfx"), overview, level, 79, lines, deletions, false);
    return true;
}
