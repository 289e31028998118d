#include "reports/templates/tax/burden_charts.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// Guarded by the template route's lock.
int g_design = 0;
bool g_designStarted = false;

struct Indicator
{
    QString name;
    double fraction;
    double low = 0;
    double high = 0;
    double middle = 0;
};

QString Indent(int spaces, const QString &text)
{
    return QString(spaces, QLatin1Char(' ')) + text;
}

QString Joined(const QList<Indicator> &indicators, const std::function<QString(const Indicator &)> &text,
               const QString &separator)
{
    QStringList parts;
    for (const Indicator &indicator : indicators)
        parts << text(indicator);
    return parts.join(separator);
}

QString WithPoint(const QString &text)
{
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

} // namespace

void AppendTaxBurdenCharts(const FinancialStatementSet &statements, const TaxBurdenFractions &fractions,
                           bool vatShown, int industry, int theme, QStringList &chart)
{
    const StatementFigures &figures = statements.figures;
    const auto value = [&](IncomeLine line) { return figures.Reported(line); };
    const IndustryIndex industryIndex = TaxIndustry(industry);
    QList<Indicator> indicators;
    const auto add = [&](const QString &name, double fraction,
                         double (*band)(double &, double &, double &, int, IndustryIndex)) {
        Indicator indicator {name, fraction};
        band(indicator.low, indicator.high, indicator.middle, 1, industryIndex);
        indicators << indicator;
    };
    add(QStringLiteral("毛利率"), fractions.grossMargin, TaxRiskTexts::BurdenReferenceBandGrossMargin);
    if (vatShown)
        add(QStringLiteral("增值税税负率"), fractions.vatBurden, TaxRiskTexts::BurdenReferenceBandVatBurden);
    add(QStringLiteral("所得税税负率"), fractions.incomeTaxBurden, TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden);
    add(QStringLiteral("费用率"), fractions.expenseRatio, TaxRiskTexts::BurdenReferenceBandExpenseRatio);
    const auto valueText = [](const Indicator &i) { return FormatTwoDecimals(i.fraction * 100); };

    QString c[4];
    PickFourColors(c[0], c[1], c[2], c[3], false);
    const double revenue = value(IncomeLine::Revenue);
    const double cost = value(IncomeLine::CostOfRevenue);
    const double cityTax = value(IncomeLine::CityConstructionTax);
    const double incomeTax = value(IncomeLine::IncomeTaxExpense);
    const double expenses = value(IncomeLine::SellingExpenses) + value(IncomeLine::AdministrativeExpenses)
                            + value(IncomeLine::FinanceExpenses);
    const bool negative = revenue < 0 || cost < 0 || (vatShown && cityTax < 0) || incomeTax < 0 || expenses < 0;

    const int design = AdvanceRotation(g_design, g_designStarted, 2);
    const QString categories = vatShown ? QStringLiteral("[\"毛利率\", \"增值税税负率\", \"所得税税负率\", \"费用率\"]")
                                        : QStringLiteral("[\"毛利率\", \"所得税税负率\", \"费用率\"]");
    if (design == 1 && !negative) {
        chart << Indent(4, QStringLiteral("sflzbfx_categories = ") + categories)
              << Indent(4, QStringLiteral("sflzbfx_values = [") + Joined(indicators, valueText, QStringLiteral(", ")) + QLatin1Char(']'))
              << Indent(4, QStringLiteral("sflzbfx_min_ranges = [")
                               + Joined(indicators, [](const Indicator &i) { return FormatTwoDecimals(i.low); }, QStringLiteral(", "))
                               + QLatin1Char(']'))
              << Indent(4, QStringLiteral("sflzbfx_max_ranges = [")
                               + Joined(indicators, [](const Indicator &i) { return FormatTwoDecimals(i.high); }, QStringLiteral(", "))
                               + QLatin1Char(']'))
              << Indent(4, QStringLiteral("bar_sflzbfx = Bar().add_xaxis(sflzbfx_categories)"));
        QStringList areas;
        for (int k = 0; k < indicators.size(); ++k) {
            const Indicator &indicator = indicators.at(k);
            QStringList data;
            for (int j = 0; j < indicators.size(); ++j)
                data << (j == k ? valueText(indicator) : QStringLiteral("None"));
            const double shown = valueText(indicator).toDouble();
            const QString low = FormatTwoDecimals(indicator.low);
            const QString high = FormatTwoDecimals(indicator.high);
            const bool outside = shown < low.toDouble() || shown > high.toDouble();
            chart << Indent(4, QStringLiteral("bar_sflzbfx = bar_sflzbfx.add_yaxis(\"%1\", [%2], bar_width=25, itemstyle_opts=opts.ItemStyleOpts(color=\"%3\"), label_opts=opts.LabelOpts(position=\"top\", formatter=\"{c}%\"), stack=\"stack\")")
                                   .arg(indicator.name, data.join(QStringLiteral(", ")),
                                        outside ? QStringLiteral("rgba(243, 57, 71, 0.7)") : QStringLiteral("rgba(75, 177, 106, 0.7)")));
            areas << QStringLiteral("[{\"name\": \"%1%  ~  %2%\", \"xAxis\": %3, \"yAxis\": %4}, {\"xAxis\": %3, \"yAxis\": %5}]")
                         .arg(WithPoint(FormatPlainNumber(low.toDouble())), WithPoint(FormatPlainNumber(high.toDouble())),
                              QString::number(k), low, high);
        }
        chart << Indent(4, QStringLiteral("bar_sflzbfx = bar_sflzbfx.set_series_opts(markarea_opts=opts.MarkAreaOpts(data=[")
                               + areas.join(QStringLiteral(", "))
                               + QStringLiteral("], itemstyle_opts=opts.ItemStyleOpts(color=\"#F5AF1C\", opacity=0.1)))"));
        // The axis covers every indicator and band, the VAT burden included.
        double largest = std::max({fractions.grossMargin, fractions.vatBurden, fractions.incomeTaxBurden,
                                   fractions.expenseRatio}) * 100;
        double low = 0, high = 0, middle = 0;
        for (auto band : {TaxRiskTexts::BurdenReferenceBandGrossMargin, TaxRiskTexts::BurdenReferenceBandVatBurden,
                          TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden, TaxRiskTexts::BurdenReferenceBandExpenseRatio}) {
            low = high = middle = 0;
            band(low, high, middle, 2, industryIndex);
            largest = std::max(largest, high);
        }
        const qlonglong maximum = static_cast<qlonglong>(10 * std::ceil(largest / 10) + 10);
        chart << Indent(4, QStringLiteral("bar_sflzbfx = bar_sflzbfx.set_global_opts(\n"
                                          "        title_opts=opts.TitleOpts(title=\"财务指标分析(黄色为合理区间范围)\", pos_left=\"11%\", pos_top=\"1%\",),\n"
                                          "        xaxis_opts=opts.AxisOpts(type_=\"category\", name=\"指标\", axislabel_opts=opts.LabelOpts(font_weight=\"bold\")),\n"
                                          "        yaxis_opts=opts.AxisOpts(type_=\"value\", name=\"数值(%)\", min_=0, max_=%1),\n"
                                          "        legend_opts=opts.LegendOpts(is_show=False),\n"
                                          "        graphic_opts=[opts.GraphicText(graphic_item=opts.GraphicItem(left=\"10%\", top=\"90%\", z=100),\n"
                                          "                graphic_textstyle_opts=opts.GraphicTextStyleOpts(\n"
                                          "                    font=\"12px Microsoft YaHei\", graphic_basicstyle_opts=opts.GraphicBasicStyleOpts(fill=\"#666\")))]\n"
                                          "    )")
                               .arg(maximum));
    } else {
        const auto colours = [&](double alpha) {
            QStringList list;
            for (int k = 0; k < indicators.size(); ++k)
                list << RgbaText(c[k], alpha);
            return list.join(QStringLiteral("', '"));
        };
        chart << Indent(4, QStringLiteral("bar_sflzbfx = (")) << Indent(8, QStringLiteral("Bar()"))
              << Indent(8, QStringLiteral(".add_xaxis(") + categories + QLatin1Char(')'))
              << Indent(8, QStringLiteral(".add_yaxis(\"\", [") + Joined(indicators, valueText, QStringLiteral(", ")) + QStringLiteral("], "))
              << Indent(12, QStringLiteral("itemstyle_opts=opts.ItemStyleOpts(color=JsCode(f\"function(params) {{ return {['") + colours(0.8)
                                + QStringLiteral("']}[params.dataIndex]; }}\"), "))
              << Indent(12, QStringLiteral("border_width=0),"))
              << Indent(12, QStringLiteral("label_opts=opts.LabelOpts(position='top', distance=2, font_size=13, font_weight=\"bold\", formatter=JsCode(\"\"\"function(params) {return params.value.toLocaleString() + '%';}\"\"\")),)"))
              << Indent(8, QStringLiteral(".add_yaxis(\"\", [")
                               + Joined(indicators, [](const Indicator &i) { return FormatTwoDecimals(i.middle); }, QStringLiteral(", "))
                               + QStringLiteral("], "))
              << Indent(12, QStringLiteral("itemstyle_opts=opts.ItemStyleOpts(color=JsCode(f\"function(params) {{ return {['") + colours(0.4)
                                + QStringLiteral("']}[params.dataIndex]; }}\"), "))
              << Indent(12, QStringLiteral("border_width=0),"))
              << Indent(12, QStringLiteral("label_opts=opts.LabelOpts(position='top', distance=2, font_size=13, font_weight=\"bold\", formatter=JsCode(\"\"\"function(params) {return '平均值\\\\n' + params.value.toLocaleString() + '%';}\"\"\")),)"))
              << Indent(8, QStringLiteral(".set_global_opts(title_opts=opts.TitleOpts(title=\"财务指标对比\", pos_left=\"20%\", pos_top=\"1%\",), legend_opts=opts.LegendOpts(is_show=False), yaxis_opts=opts.AxisOpts(name=\"百分比（%）\"))"))
              << Indent(4, QStringLiteral(")"));
    }

    QString d[5];
    PickFiveColors(d[0], d[1], d[2], d[3], d[4], false);
    const bool yuan = statements.unit == QStringLiteral("元");
    const auto amount = [yuan](double a) { return FormatWanTwoDecimals(a, yuan); };
    QStringList pairs {QStringLiteral("(\"营业收入\", %1)").arg(amount(revenue)), QStringLiteral("(\"营业成本\", %1)").arg(amount(cost))};
    if (vatShown)
        pairs << QStringLiteral("(\"城市维护建设税\", %1)").arg(amount(cityTax));
    pairs << QStringLiteral("(\"所得税费用\", %1)").arg(amount(incomeTax)) << QStringLiteral("(\"期间费用\", %1)").arg(amount(expenses));
    QStringList values {amount(revenue), amount(cost), amount(expenses)};
    if (vatShown)
        values << amount(cityTax);
    values << amount(incomeTax);
    chart << Indent(4, QStringLiteral("data_sflzbfx = [") + pairs.join(QStringLiteral(", ")) + QLatin1Char(']'))
          << Indent(4, vatShown ? QStringLiteral("labels_sflzbfx = [\"营业收入\", \"营业成本\", \"期间费用\", \"城市维护建设税\", \"所得税费用\"]")
                                : QStringLiteral("labels_sflzbfx = [\"营业收入\", \"营业成本\", \"期间费用\", \"所得税费用\"]"))
          << Indent(4, QStringLiteral("values_sflzbfx = [") + values.join(QStringLiteral(", ")) + QLatin1Char(']'));

    const QString themeName = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    if (!negative) {
        QStringList colours {d[0], d[1], d[2], d[3]};
        if (vatShown)
            colours << d[4];
        chart << Indent(4, QStringLiteral("sflzbfx_custom_formatter = \"{b}\\n{c}万元\""))
              << Indent(4, QStringLiteral("pie_sflzbfx = (")) << Indent(8, QStringLiteral("Pie()"))
              << Indent(8, QStringLiteral(".add(\"\", data_sflzbfx, radius=[\"28%\", \"50%\"], center=[\"75%\", \"62%\"], color=[\"")
                               + colours.join(QStringLiteral("\", \"")) + QStringLiteral("\"])"))
              << Indent(8, QStringLiteral(".set_global_opts(title_opts=opts.TitleOpts(title=\"关键财务数据\", pos_left=\"69%\", pos_top=\"1%\",),"))
              << Indent(12, QStringLiteral("legend_opts=opts.LegendOpts(orient=\"vertical\", pos_top=\"12%\", pos_left=\"52%\"),"))
              << Indent(12, QStringLiteral("tooltip_opts=opts.TooltipOpts(trigger=\"item\", formatter=\"{a} <br/>{b}: {c} ({d}%)\"),)"))
              << Indent(8, QStringLiteral(".set_series_opts(itemstyle_opts=opts.ItemStyleOpts(color=JsCode(\"\"\"function(params) {var colorList = ['")
                               + colours.join(QStringLiteral("', '")) + QStringLiteral("'];return colorList[params.dataIndex];}\"\"\")),"))
              << Indent(12, QStringLiteral("label_opts=opts.LabelOpts(formatter=sflzbfx_custom_formatter, font_size=14),avoid_label_overlap=False)"))
              << Indent(4, QStringLiteral(")"));
    } else {
        chart << Indent(4, QStringLiteral("line_sflzbfx = (")) << Indent(8, QStringLiteral("Line()"))
              << Indent(8, QStringLiteral(".add_xaxis(labels_sflzbfx)"))
              << Indent(8, QStringLiteral(".add_yaxis(\"\", values_sflzbfx, color=\"%1\", label_opts=opts.LabelOpts(position='top', distance=10, font_size=12, font_weight=\"bold\", formatter=\"{c}万元\"),")
                               .arg(RgbaText(d[4], 1)))
              << QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=3), areastyle_opts=opts.AreaStyleOpts(opacity=0.5), is_smooth=True)")
              << Indent(8, QStringLiteral(".set_global_opts(title_opts=opts.TitleOpts(title=\"关键财务数据\", pos_left=\"69%\", pos_top=\"1%\",), tooltip_opts=opts.TooltipOpts(trigger=\"axis\","))
              // The one series: its name and value.
              << Indent(12, QStringLiteral("formatter=JsCode(\"\"\"function(params) {return params[0].name + '<br/>' + params[0].value + '万元';}\"\"\")),"))
              << Indent(12, QStringLiteral("yaxis_opts=opts.AxisOpts(name=\"金额（万元）\", axislabel_opts=opts.LabelOpts(formatter=\"{value}\"),),"))
              << Indent(12, QStringLiteral("xaxis_opts=opts.AxisOpts(name=\"项目\", axislabel_opts=opts.LabelOpts(interval=0)), legend_opts=opts.LegendOpts(pos_top=\"8%\"), toolbox_opts=opts.ToolboxOpts(is_show=False))"))
              << Indent(4, QStringLiteral(")"));
    }
    chart << Indent(4, QStringLiteral("grid_sflzbfx = ("))
          << Indent(8, QStringLiteral("Grid(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"%2\"))")
                           .arg(themeName, negative ? QStringLiteral("600px") : QStringLiteral("500px")))
          << Indent(8, QStringLiteral(".add(bar_sflzbfx, grid_opts=opts.GridOpts(pos_left=\"5%\", pos_right=\"55%\"))"))
          << Indent(8, negative ? QStringLiteral(".add(line_sflzbfx, grid_opts=opts.GridOpts(pos_left=\"50%\", pos_right=\"5%\", pos_top=\"10%\", pos_bottom=\"12%\"))")
                                : QStringLiteral(".add(pie_sflzbfx, grid_opts=opts.GridOpts(pos_left=\"50%\", pos_right=\"0%\", pos_top=\"15%\", pos_bottom=\"0%\"))"))
          << Indent(4, QStringLiteral(")")) << Indent(4, QStringLiteral("grid_sflzbfx_html = grid_sflzbfx.render_embed()"))
          << QString();
}
