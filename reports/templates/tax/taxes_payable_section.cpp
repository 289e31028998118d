#include "reports/templates/tax/tax_template_sections.h"

#include "common/fitted_figure.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

// Guarded by the template route's lock.
int g_findingsLayout = 0;
bool g_findingsLayoutStarted = false;

QString AmountText(double amount, bool yuan)
{
    if (!yuan || std::fabs(amount) >= 100 || amount == 0)
        return FormatWanAmount(amount, yuan) + QStringLiteral("万");
    return FormatAmount(amount) + QStringLiteral("元");
}

QString Heading(int theme)
{
    return QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
        .arg(theme == 1 ? QStringLiteral("100") : QStringLiteral("800"));
}

QString Trend(const QString &spanClass, const QString &icon, const QString &text, const QString &second)
{
    return QStringLiteral("                        <span class=\"%1\"><i class=\"%2\"></i>%3</span>\n"
                          "                        <span class=\"text-gray-500 text-sm ml-2\">%4</span>")
        .arg(spanClass, icon, text, second);
}

// The change of value against base as the card's trend line.
QString ChangeTrend(double value, double base, bool yuan, const QString &word, bool bothZeroFlat)
{
    const QString up = QStringLiteral("text-success font-medium flex items-center");
    const QString down = QStringLiteral("text-danger font-medium flex items-center");
    const QString flat = QStringLiteral("text-primary font-medium flex items-center");
    if (base != 0) {
        if (value > base)
            return Trend(up, QStringLiteral("fa fa-arrow-up mr-1"), FormatRatioPercent(value - base, std::fabs(base)),
                         QStringLiteral("较") + word + QStringLiteral("上升"));
        if (value < base)
            return Trend(down, QStringLiteral("fa fa-arrow-down mr-1"),
                         FormatRatioPercent(base - value, std::fabs(base)), QStringLiteral("较") + word + QStringLiteral("下降"));
        return Trend(flat, QStringLiteral("fa fa-ellipsis-h mr-1"), QStringLiteral("0%"),
                     QStringLiteral("较") + word + QStringLiteral("持平"));
    }
    if (value > 0)
        return Trend(up, QStringLiteral("fa fa-arrow-up mr-1"), AmountText(value, yuan),
                     QStringLiteral("较") + word + QStringLiteral("增长"));
    if (value < 0)
        return Trend(down, QStringLiteral("fa fa-arrow-down mr-1"), AmountText(value, yuan).remove(QLatin1Char('-')),
                     QStringLiteral("较") + word + QStringLiteral("减少"));
    if (bothZeroFlat)
        return Trend(flat, QStringLiteral("fa fa-ellipsis-h mr-1"), QStringLiteral("0"),
                     QStringLiteral("较") + word + QStringLiteral("持平"));
    return QString();
}

// The grid has four columns, and the icon box takes its share of each
// card: the figure's box is the width beside it, and a large amount is set
// smaller to keep to that.
void AppendCardHead(QStringList &page, int theme, const QString &title, const QString &amount, int n,
                    const QString &icon)
{
    const QString figure = QStringLiteral("¥") + amount;
    if (theme == 1)
        page << QStringLiteral("                <div class=\"rounded-xl p-6 card-shadow hover-lift\" style=\"background: %1;\">").arg(DarkCardGradient());
    else if (theme == 3)
        page << QStringLiteral("                <div class=\"rounded-xl p-6 card-shadow hover-lift\" style=\"background: linear-gradient(180deg, #efebe6 30%, #e6ddce 100%);\">");
    else
        page << QStringLiteral("                <div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">");
    page << QStringLiteral("                    <div class=\"flex justify-between items-start mb-4\">\n"
                           "                        <div style=\"flex: 1; min-width: 0; %6\">\n"
                           "                            <p class=\"text-gray-500 font-medium\">%1</p>\n"
                           "                            <h3 style=\"%7\" class=\"text-3xl font-bold text-gray-%2 mt-1\">%3</h3>\n"
                           "                        </div>\n"
                           "                        <div class=\"bg-tt%4/10 p-3 rounded-lg\">\n"
                           "                            <i class=\"fa fa-%5 text-tt%4 text-xl\"></i>\n"
                           "                        </div>\n"
                           "                    </div>\n"
                           "                    <div class=\"flex items-center\">")
                .arg(title, theme == 1 ? QStringLiteral("200") : QStringLiteral("800"), figure, QString::number(n), icon,
                     FigureCardStyle(), FittedFigureStyle(figure, QStringLiteral("1.875rem")));
}

void EmitTaxAmountCard(const StatementFigures &figures, bool yuan, double current, double first, double second,
                       const QString &title, QStringList &page, QList<int> &colors, QStringList &icons, int theme)
{
    const int n = TakeFromPool(colors);
    const QString icon = TakeFromPool(icons);
    AppendCardHead(page, theme, title, AmountText(current, yuan), n, icon);
    if (!figures.comparisonCumulative && figures.comparisonEmpty)
        page << Trend(QStringLiteral("text-primary font-medium flex items-center"), QStringLiteral("fa fa-ellipsis-h mr-1"),
                      QString(), NarrativePhrases().NoComparisonPeriodShort());
    else if (figures.comparisonCumulative)
        page << Trend(QStringLiteral("text-primary font-medium flex items-center"), QStringLiteral("fa fa-ellipsis-h mr-1"),
                      AmountText(first, yuan),
                      EscapeTemplateText(StripMeasureSuffix(figures.currentLabel)) + QStringLiteral("金额"));
    else
        page << ChangeTrend(first, second, yuan, EscapeTemplateText(StripMeasureSuffix(figures.comparisonLabel)), true);
    page << QStringLiteral("                    </div>\n                </div>");
}

// 万 unless some value is non-zero and below 100 in size (then 元); other
// units are 万 already.
bool TenThousandScale(bool yuan, std::initializer_list<double> values)
{
    if (!yuan)
        return true;
    for (double value : values) {
        if (value != 0 && std::fabs(value) < 100)
            return false;
    }
    return true;
}

QString Scaled(double value, bool yuan, bool tenThousand)
{
    return tenThousand ? FormatWanTwoDecimals(value, yuan) : FormatTwoDecimals(value);
}

QString Formatter(bool tenThousand)
{
    return QStringLiteral("            formatter=JsCode(\"\"\"function(params) {return params.value.toLocaleString() + '%1';}\"\"\")), bar_max_width=45)")
        .arg(tenThousand ? QStringLiteral("万") : QStringLiteral("元"));
}

QString LabelLine(const QString &color)
{
    return QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=%1), label_opts=opts.LabelOpts(position='top', distance=2, font_size=13, font_weight=\"bold\",").arg(color);
}

void AppendChart(const FinancialStatementSet &statements, double opening, double closing, bool yuan, int theme,
                 QStringList &chart)
{
    // Without a comparison period the chart shows the one column.
    const StatementFigures figures = ReportedColumnOnly(statements.figures);
    const bool cumulative = figures.comparisonCumulative;
    const bool withOpening = statements.HasOpeningBalances();
    const auto line = [&figures](IncomeLine which) { return figures.Line(which); };
    const IncomeLineAmounts revenue = line(IncomeLine::Revenue);
    const IncomeLineAmounts surcharges = line(IncomeLine::TaxesAndSurcharges);
    const IncomeLineAmounts incomeTax = line(IncomeLine::IncomeTaxExpense);
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const bool payableScale = TenThousandScale(yuan, {opening, closing});
    const bool incomeScale = cumulative
        ? TenThousandScale(yuan, {revenue.comparison, surcharges.comparison, incomeTax.comparison})
        : TenThousandScale(yuan, {revenue.current, surcharges.current, incomeTax.current, revenue.comparison,
                                  surcharges.comparison, incomeTax.comparison});
    const QString openingWord = StripMeasureSuffix(statements.openingLabel);
    const QString closingWord = StripMeasureSuffix(statements.closingLabel);
    chart << QStringLiteral("    yjsf_categories = [\"应交税费\"]")
          << QStringLiteral("    yjsf_qcdata = [%1]").arg(Scaled(opening, yuan, payableScale))
          << QStringLiteral("    yjsf_qmdata = [%1]").arg(Scaled(closing, yuan, payableScale))
          << QStringLiteral("    yjsfqc_COLOR = \"%1\"").arg(c1) << QStringLiteral("    yjsfqm_COLOR = \"%1\"").arg(c2)
          << QStringLiteral("    yjsf_bar = (") << QStringLiteral("\t   Bar()") << QStringLiteral("        .add_xaxis(yjsf_categories)");
    if (withOpening)
        chart << QStringLiteral("        .add_yaxis(%1, yjsf_qcdata, ").arg(ChartString(openingWord))
              << LabelLine(QStringLiteral("yjsfqc_COLOR")) << Formatter(payableScale);
    chart << QStringLiteral("        .add_yaxis(%1, yjsf_qmdata, ").arg(ChartString(closingWord))
          << LabelLine(QStringLiteral("yjsfqm_COLOR")) << Formatter(payableScale)
          << (withOpening ? QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"应交税费期初期末对比\", pos_left=\"17%\", pos_top=\"1%\"),")
                          : QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"期末应交税费\", pos_left=\"17%\", pos_top=\"1%\"),"))
          << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(%1)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
                 .arg(payableScale ? QStringLiteral("万元") : QStringLiteral("元"))
          << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"35%\", pos_top=\"1%\"),")
          << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))")
          << QStringLiteral("    yjsf_cs_categories = [\"营业收入\", \"税金及附加\", \"所得税费用\"]");
    if (!cumulative)
        chart << QStringLiteral("    yjsf_cs_bqdata = [%1, %2, %3]")
                     .arg(Scaled(revenue.current, yuan, incomeScale), Scaled(surcharges.current, yuan, incomeScale),
                          Scaled(incomeTax.current, yuan, incomeScale));
    chart << QStringLiteral("    yjsf_cs_sqdata = [%1, %2, %3]")
                 .arg(Scaled(revenue.comparison, yuan, incomeScale), Scaled(surcharges.comparison, yuan, incomeScale),
                      Scaled(incomeTax.comparison, yuan, incomeScale))
          << QStringLiteral("    yjsf_cs_sq_COLOR = \"%1\"").arg(c3) << QStringLiteral("    yjsf_cs_bq_COLOR = \"%1\"").arg(c4)
          << QStringLiteral("    yjsf_cs_bar = (") << QStringLiteral("\t   Bar()") << QStringLiteral("        .add_xaxis(yjsf_cs_categories)")
          << QStringLiteral("        .add_yaxis(%1, yjsf_cs_sqdata, ").arg(ChartString(StripMeasureSuffix(figures.comparisonLabel)))
          << LabelLine(QStringLiteral("yjsf_cs_sq_COLOR")) << Formatter(incomeScale);
    if (!cumulative)
        chart << QStringLiteral("        .add_yaxis(%1, yjsf_cs_bqdata, ").arg(ChartString(StripMeasureSuffix(figures.currentLabel)))
              << LabelLine(QStringLiteral("yjsf_cs_bq_COLOR")) << Formatter(incomeScale);
    chart << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"其他相关数据\", pos_left=\"68%\", pos_top=\"1%\"),")
          << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(%1)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
                 .arg(incomeScale ? QStringLiteral("万") : QStringLiteral("元"))
          << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"79%\", pos_top=\"1%\"),")
          << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))")
          << QStringLiteral("    grid_yjsf = (")
          << QStringLiteral("        Grid(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add(yjsf_bar, grid_opts=opts.GridOpts(pos_left=\"5%\", pos_right=\"55%\"))")
          << QStringLiteral("        .add(yjsf_cs_bar, grid_opts=opts.GridOpts(pos_left=\"50%\", pos_right=\"3%\", pos_top=\"12%\", pos_bottom=\"14%\"))")
          << QStringLiteral("    )") << QStringLiteral("    yjsf_html = grid_yjsf.render_embed()") << QString();
}

void AppendFindings(TaxSectionContext &context, const QStringList &titles, const QStringList &leads,
                    const QList<QStringList> &points)
{
    const int theme = context.theme;
    QStringList &page = context.page;
    QList<int> colors {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    page << QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-%1 gap-8\">").arg(titles.size());
    const int layout = AdvanceRotation(g_findingsLayout, g_findingsLayoutStarted, 3);
    static const char *const tags[] = {"重点关注", "异常分析", "专项分析", "风险分析"};
    const QString tag = QString::fromUtf8(tags[RandomUpTo(3)]);
    for (int f = 0; f < titles.size(); ++f) {
        // More findings than colour numbers reuse the numbers from the start.
        if (colors.isEmpty())
            colors = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const int k = TakeFromPool(colors);
        const QStringList items = points.value(f);
        if (layout == 0) {
            page << QStringLiteral("                <div class=\"rounded-2xl overflow-hidden shadow-lg card-hover flex flex-col h-full border border-gray-%1\">")
                        .arg(theme == 1 ? QStringLiteral("800") : theme == 3 ? QStringLiteral("300") : QStringLiteral("100"))
                 << QStringLiteral("                    <div class=\"card-header-%1 p-6 text-%2\">\n"
                                   "                        <h3 class=\"text-[clamp(1rem,1.5vw,1.2rem)] font-bold\">%3</h3>\n"
                                   "                    </div>")
                        .arg(QString::number(k), theme == 1 ? QStringLiteral("gray-50") : QStringLiteral("white"), titles.at(f));
            if (theme == 1)
                page << QStringLiteral("                    <div class=\"p-6 flex-grow\" style=\"background: %1;\">").arg(DarkCardGradient());
            else if (theme == 3)
                page << QStringLiteral("                    <div class=\"p-6 flex-grow\" style=\"background: %1;\">").arg(BeigeCardGradient());
            else
                page << QStringLiteral("                    <div class=\"bg-white p-6 flex-grow\">");
            page << QStringLiteral("                        <h3 class=\"text-gray-%1 text-base font-medium mb-4 mt-[-8px]\">%2</h3>\n"
                                   "                        <div class=\"space-y-3\">")
                        .arg(theme == 1 ? QStringLiteral("300") : QStringLiteral("700"), leads.value(f));
            for (const QString &point : items)
                page << QStringLiteral("                            <p class=\"text-gray-%1 text-sm flex items-start\"><i class=\"fa fa-check-circle mt-1 mr-2 text-primary\"></i>%2</p>")
                            .arg(theme == 1 ? QStringLiteral("400") : QStringLiteral("600"), point);
            page << QStringLiteral("                        </div>\n                    </div>\n                </div>");
        } else {
            const QString c = SectionPaletteColor(theme, k);
            const bool doubled = layout == 1;
            page << QStringLiteral("                <div style=\"border: 3px %1 %2; background: %3; padding: 1.5rem; margin: 1rem 0; border-radius: 0; position: relative;\">")
                        .arg(doubled ? QStringLiteral("double") : QStringLiteral("solid"), RgbaText(c, 0.8), RgbaText(c, 0.03));
            if (doubled)
                page << QStringLiteral("                    <div style=\"position: absolute; top: 0; right: 0; background: %1; color: white; padding: 0.25rem 1rem; font-size: 0.8rem;\">%2</div>").arg(c, tag)
                     << QStringLiteral("                    <h3 style=\"color: %1; font-size: 1.15rem; margin: 1rem 0 0.5rem; letter-spacing: 0.05rem;\">%2</h3>").arg(c, titles.at(f))
                     << QStringLiteral("                    <p style=\"color: %1; margin-bottom: 1rem; font-size: 1.0rem\">%2</p>")
                            .arg(theme == 1 ? QStringLiteral("#e3e3e3") : QStringLiteral("#3c3e41"), leads.value(f));
            else
                page << QStringLiteral("                    <div style=\"position: absolute; bottom: 0; left: 0; right: 0; background: %1; color: white; padding: 0.25rem 1rem; font-size: 0.8rem; text-align: center;\">%2</div>").arg(c, tag)
                     << QStringLiteral("                    <h3 style=\"color: %1; font-size: 1.15rem; margin: 0 0 0.5rem; font-weight: 700;\">%2</h3>").arg(c, titles.at(f))
                     << QStringLiteral("                    <p style=\"color: %1; margin-bottom: 1rem;; font-size: 1.0rem\">%2</p>")
                            .arg(theme == 1 ? QStringLiteral("#e3e3e3") : QStringLiteral("#3c3e41"), leads.value(f));
            page << QStringLiteral("                    <div style=\"padding-left: 1.5rem; border-left: 2px solid %1;\">").arg(RgbaText(c, 0.5));
            for (int j = 0; j < items.size(); ++j)
                page << QStringLiteral("                        <p style=\"margin: 0.5rem 0; font-size: 0.9rem; color: %1;\">%2. %3。</p>")
                            .arg(theme == 1 ? QStringLiteral("#c4c4c4") : QStringLiteral("#727477"), QString::number(j + 1), items.at(j));
            page << QStringLiteral("                    </div>\n                </div>");
        }
    }
    page << QStringLiteral("            </div>");
}

} // namespace

bool EmitTaxesPayableSection(TaxSectionContext &context)
{
    const FinancialStatementSet &statements = context.statements;
    const StatementFigures &figures = statements.figures;
    const int theme = context.theme;
    QStringList &page = context.page;
    double opening = statements.Amount(QStringLiteral("应交税费"), true);
    if (opening == 0)
        opening = statements.Amount(QStringLiteral("应交税金"), true);
    double closing = statements.Amount(QStringLiteral("应交税费"), false);
    if (closing == 0)
        closing = statements.Amount(QStringLiteral("应交税金"), false);
    const bool yuan = statements.unit == QStringLiteral("元");
    const QString openingWord = EscapeTemplateText(StripMeasureSuffix(statements.openingLabel));

    page << QStringLiteral("        <div class=\"section\">") << Heading(theme)
         << QStringLiteral("                <i class=\"fa fa-external-link-square text-primary mr-3\"></i>应交税费税务风险分析")
         << QStringLiteral("            </h1>");
    if (opening == 0 && closing == 0) {
        page << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">应交税费期初期末均为 0，暂无需分析</p>")
                    .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("600"))
             << QStringLiteral("        </div>") << QString();
        return true;
    }
    const QString shade = theme == 1 ? QStringLiteral("300") : QStringLiteral("800");
    page << QStringLiteral("            <section class=\"mb-2\">\n"
                           "                <h2 class=\"text-2xl font-bold mb-6 text-gray-%1 flex items-center\"><i class=\"fa fa-flag text-primary mr-3\"></i>核心数据概览</h2>")
                .arg(shade)
         << QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-4 gap-6\">");
    QList<int> colors {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QStringList icons {QStringLiteral("calculator"), QStringLiteral("check-square-o"), QStringLiteral("area-chart"),
                       QStringLiteral("random")};
    const int n = TakeFromPool(colors);
    const QString icon = TakeFromPool(icons);
    AppendCardHead(page, theme, QStringLiteral("期末应交税费"), AmountText(closing, yuan), n, icon);
    page << (statements.HasOpeningBalances()
                 ? ChangeTrend(closing, opening, yuan, openingWord, false)
                 : Trend(QStringLiteral("text-primary font-medium flex items-center"), QStringLiteral("fa fa-ellipsis-h mr-1"),
                         QString(), NarrativePhrases().NoOpeningBalancesShort()))
         << QStringLiteral("                    </div>\n                </div>");

    const QString currentWord = EscapeTemplateText(StripMeasureSuffix(figures.ReportedLabel()));
    const auto card = [&](IncomeLine which, const QString &title) {
        const IncomeLineAmounts amounts = figures.Line(which);
        EmitTaxAmountCard(figures, yuan, figures.Reported(which), amounts.current,
                          amounts.comparison, title, page, colors, icons, theme);
    };
    card(IncomeLine::Revenue, currentWord + QStringLiteral("营业收入"));
    card(IncomeLine::TaxesAndSurcharges, QStringLiteral("税金及附加"));
    card(IncomeLine::IncomeTaxExpense, QStringLiteral("所得税费用"));
    page << QStringLiteral("            </div>\n            </section>");

    page << QStringLiteral("            <section class=\"mb-2\">\n"
                           "                <h2 class=\"text-2xl font-bold mb-2 mt-6 text-gray-%1 flex items-center\"><i class=\"fa fa-area-chart text-primary mr-3\"></i>相关数据变动分析</h2>\n"
                           "                {yjsf_html}")
                .arg(shade)
         << QStringLiteral("            </section>");

    QStringList titles;
    QStringList leads;
    QList<QStringList> points;
    if (TaxRiskTexts::TaxesPayableVsProfitRisk(statements, titles, leads, points, TaxIndustry(context.industry),
                                               context.taxpayerType, context.enterpriseSize)
        && !titles.isEmpty())
        AppendFindings(context, titles, leads, points);

    int level = 0;
    const QString overview = TaxRiskTexts::TaxesPayableTaxRiskOverview(statements, &level, TaxIndustry(context.industry),
                                                                       context.taxpayerType, context.enterpriseSize);
    AppendRiskBanner(page, level, 20);
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + overview + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();

    AppendChart(statements, opening, closing, yuan, theme, context.chart);
    return true;
}
