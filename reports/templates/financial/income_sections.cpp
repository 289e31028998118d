#include "reports/templates/financial/financial_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

struct IncomeView
{
    const StatementFigures &figures;
    bool yuan;
    QString first;   // the column-0 word
    QString second;  // the column-1 word
    QString itemStart;

    const IncomeLineAmounts &Line(IncomeLine line) const { return figures.Line(line); }
    QString Money(double amount) const { return FormatAmount(ShownAmount(amount, yuan)); }
};

QString Direction(double a, double b)
{
    const NarrativePhrases phrases;
    return a > b ? phrases.IncreaseWord() : phrases.DecreaseWord();
}

QString Change(const IncomeView &view, double a, double b)
{
    QString text = Direction(a, b) + QStringLiteral("了") + view.Money(std::fabs(a - b)) + QStringLiteral("万元");
    if (b == 0)
        return text + QStringLiteral("</li>");
    return text + QStringLiteral("，同比") + Direction(a, b) + FormatRatioPercent(std::fabs(a - b), std::fabs(b))
           + QStringLiteral("</li>");
}

QString ComparedItem(const IncomeView &view, const QString &prefix, const QString &name, IncomeLine line)
{
    const double a = view.Line(line).current;
    const double b = view.Line(line).comparison;
    if (SameAmount(a, b))
        return view.itemStart + prefix + name + QStringLiteral("与") + view.second + NarrativePhrases().UnchangedWord()
               + QStringLiteral("，为") + view.Money(a) + QStringLiteral("万元；");
    return view.itemStart + prefix + name + QStringLiteral("为") + view.Money(a) + QStringLiteral("万元，相比于")
           + view.second + QStringLiteral("的") + view.Money(b) + QStringLiteral("万元，") + Change(view, a, b);
}

QString ComparedProfits(const IncomeView &view)
{
    const NarrativePhrases phrases;
    const double op = view.Line(IncomeLine::OperatingProfit).current;
    const double tp = view.Line(IncomeLine::TotalProfit).current;
    const double np = view.Line(IncomeLine::NetProfit).current;
    const double npb = view.Line(IncomeLine::NetProfit).comparison;
    const bool netSame = SameAmount(np, npb);
    const QString change = view.Money(npb) + QStringLiteral("万元，") + Change(view, np, npb);
    const QString &s0 = view.first;
    const QString &s1 = view.second;
    if (SameAmount(tp, op) && SameAmount(np, op))
        return view.itemStart + QStringLiteral("利润总额、净利润与营业利润一致")
               + (netSame ? QStringLiteral("，其中净利润与") + s1 + QStringLiteral("也") + phrases.UnchangedWord()
                                + QStringLiteral("</li>")
                          : QStringLiteral("，其中净利润相比于") + s1 + QStringLiteral("的") + change);
    if (SameAmount(tp, op))
        return view.itemStart + QStringLiteral("利润总额与营业利润保持一致；")
               + (netSame ? QStringLiteral("净利润与") + s1 + phrases.UnchangedWord() + QStringLiteral("，为")
                                + view.Money(np) + QStringLiteral("万元</li>")
                          : QStringLiteral("净利润") + view.Money(np) + QStringLiteral("万元相比于") + s1
                                + QStringLiteral("的") + change);
    const QString start = view.itemStart + QStringLiteral("利润总额") + s0 + QStringLiteral("为") + view.Money(tp)
                          + QStringLiteral("万元；");
    if (SameAmount(np, op))
        return start + QStringLiteral("净利润") + s0 + QStringLiteral("与营业利润保持一致，")
               + (netSame ? QStringLiteral("并且净利润与") + s1 + QStringLiteral("也") + phrases.UnchangedWord()
                                + QStringLiteral("</li>")
                          : QStringLiteral("相比于") + s1 + QStringLiteral("的") + change);
    return start + QStringLiteral("净利润为") + view.Money(np) + QStringLiteral("万元，")
           + (netSame ? QStringLiteral("与") + s1 + phrases.UnchangedWord() + QStringLiteral("</li>")
                      : QStringLiteral("相比于") + s1 + QStringLiteral("的") + change);
}

QString SideItem(const IncomeView &view, const QString &name, IncomeLine line, const QString &connector)
{
    const double a = view.Line(line).current;
    const double b = view.Line(line).comparison;
    QString text = view.itemStart + view.first + name + QStringLiteral("为") + view.Money(a) + QStringLiteral("万元");
    if (b == 0)
        return text + QStringLiteral("</li>");
    return text + connector + view.second + QStringLiteral("为") + view.Money(b) + QStringLiteral("万元</li>");
}

QString SideProfits(const IncomeView &view)
{
    const double op = view.Line(IncomeLine::OperatingProfit).current;
    const double tp = view.Line(IncomeLine::TotalProfit).current;
    const double np = view.Line(IncomeLine::NetProfit).current;
    const double npb = view.Line(IncomeLine::NetProfit).comparison;
    const QString tail = npb == 0 ? QStringLiteral("</li>")
                                  : QStringLiteral("，同时") + view.second + QStringLiteral("净利润为")
                                        + view.Money(npb) + QStringLiteral("万元</li>");
    const QString start = view.itemStart + view.first;
    if (SameAmount(tp, op) && SameAmount(np, op))
        return start + QStringLiteral("利润总额与净利润，和营业利润一致</li>");
    if (SameAmount(tp, op))
        return start + QStringLiteral("利润总额与营业利润一致；净利润为") + view.Money(np) + QStringLiteral("万元")
               + tail;
    if (SameAmount(np, op))
        return start + QStringLiteral("利润总额为") + view.Money(tp) + QStringLiteral("万元；净利润与营业利润一致")
               + tail;
    return start + QStringLiteral("利润总额为") + view.Money(tp) + QStringLiteral("万元；净利润为") + view.Money(np)
           + QStringLiteral("万元") + tail;
}

} // namespace

bool EmitIncomeStatementSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                                QString &error, int industry, int theme)
{
    const StatementFigures &figures = statements.figures;
    const QString firstRaw = StripMeasureSuffix(figures.currentLabel);
    const QString secondRaw = StripMeasureSuffix(figures.comparisonLabel);
    const IncomeView view {figures, figures.unit == QStringLiteral("元"), EscapeTemplateText(firstRaw),
                           EscapeTemplateText(secondRaw),
                           QStringLiteral("                    <li style=\"color: %1\">").arg(ListTextColor(theme))};
    page << QStringLiteral("        <div class=\"section\">")
         << (theme == 1 ? QStringLiteral("            <h1 style=\"font-size: 24px; color: white;\">2、利润表分析</h1>")
                        : QStringLiteral("            <h1 style=\"font-size: 24px;\">2、利润表分析</h1>"))
         << QStringLiteral("            {lrb_line_html}")
         << QStringLiteral("            <div class=\"blue-rounded-box\">\n"
                           "                <ul class=\"list-disc list-inside space-y-1 text-gray-700\">");
    if (figures.HasComparisonPeriod()) {
        page << ComparedItem(view, view.first, QStringLiteral("营业收入"), IncomeLine::Revenue)
             << ComparedItem(view, QString(), QStringLiteral("营业成本"), IncomeLine::CostOfRevenue)
             << ComparedItem(view, QString(), QStringLiteral("营业利润"), IncomeLine::OperatingProfit)
             << ComparedProfits(view);
    } else {
        page << SideItem(view, QStringLiteral("营业收入"), IncomeLine::Revenue, QStringLiteral("；同时"))
             << SideItem(view, QStringLiteral("营业成本"), IncomeLine::CostOfRevenue, QStringLiteral("；同时"))
             << SideItem(view, QStringLiteral("营业利润"), IncomeLine::OperatingProfit, QStringLiteral("；"))
             << SideProfits(view);
        if (!figures.comparisonCumulative)
            page << view.itemStart + NarrativePhrases().NoComparisonPeriodNote(figures) + QStringLiteral("</li>");
    }
    page << QStringLiteral("                </ul>\n            </div>");

    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const IncomeLine lines[] = {IncomeLine::Revenue, IncomeLine::CostOfRevenue, IncomeLine::OperatingProfit,
                                IncomeLine::TotalProfit, IncomeLine::NetProfit};
    int up = 0;
    int down = 0;
    QStringList initial;
    QStringList final;
    for (IncomeLine line : lines) {
        const IncomeLineAmounts &amounts = figures.Line(line);
        up += amounts.current > amounts.comparison ? 1 : 0;
        down += amounts.current < amounts.comparison ? 1 : 0;
        initial << QLatin1Char('"') + FormatTwoDecimals(ShownAmount(amounts.comparison, view.yuan)) + QLatin1Char('"');
        final << QLatin1Char('"') + FormatTwoDecimals(ShownAmount(amounts.current, view.yuan)) + QLatin1Char('"');
    }
    const QString secondPlace = down < up ? QStringLiteral("left") : QStringLiteral("right");
    const QString firstPlace = down < up ? QStringLiteral("right") : QStringLiteral("left");
    const QString series = QStringLiteral(
        R"~(        .add_yaxis(%1, %2, color="%3", label_opts=opts.LabelOpts(position='%4', distance=10, rotate=30, font_size=15, font_weight="bold", formatter="{@[1]}万元"),)~");
    const QString width = QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=5))");
    chart << QStringLiteral(R"~(    lrb_labels = ["营业收入", "营业成本", "营业利润", "利润总额", "净利润"])~")
          << QStringLiteral("    lrb_initial_values = [%1]").arg(initial.join(QLatin1String(", ")))
          << QStringLiteral("    lrb_final_values = [%1]").arg(final.join(QLatin1String(", ")))
          << QStringLiteral("    lrb_line = (")
          << QStringLiteral(R"~(        Line(init_opts=opts.InitOpts(theme="%1", width="1000px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add_xaxis(lrb_labels)");
    // An empty comparison column draws no line of its own.
    if (!figures.comparisonEmpty)
        chart << series.arg(ChartString(secondRaw), QStringLiteral("lrb_initial_values"), RgbaText(c1, 1), secondPlace)
              << width;
    chart << series.arg(ChartString(firstRaw), QStringLiteral("lrb_final_values"), RgbaText(c2, 1), firstPlace)
          << width
          << (figures.comparisonEmpty
                  ? QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="利润表重点项目"), tooltip_opts=opts.TooltipOpts(trigger="axis",)~")
                  : QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="利润表重点项目对比"), tooltip_opts=opts.TooltipOpts(trigger="axis",)~"))
          << (figures.comparisonEmpty
                  ? QStringLiteral(R"~(            formatter=JsCode("""function(params){return params[0].name+'<br/>'+params[0].seriesName+': '+params[0].value+'万元';}""")),)~")
                  : QStringLiteral(R"~(            formatter=JsCode("""function(params){return params[0].name+'<br/>'+params[0].seriesName+': '+params[0].value+'万元<br/>'+params[1].seriesName+': '+params[1].value+'万元';}""")),)~"))
          << QStringLiteral(R"~(            yaxis_opts=opts.AxisOpts(name="金额（万元）", axislabel_opts=opts.LabelOpts(formatter="{value}"),),)~")
          << QStringLiteral(R"~(            xaxis_opts=opts.AxisOpts(name="项目", axislabel_opts=opts.LabelOpts(interval=0)), legend_opts=opts.LegendOpts(pos_top="8%"), toolbox_opts=opts.ToolboxOpts(is_show=False)))~")
          << QStringLiteral("    )") << QStringLiteral("    lrb_line_html = lrb_line.render_embed()") << QString();
    return true;
}
