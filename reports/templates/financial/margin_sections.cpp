#include "reports/templates/financial/financial_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

struct Margins
{
    double gross = 0;
    double operating = 0;
    double net = 0;
};

// The margins of the reported period, or of the column beside it.
Margins MarginsOf(const StatementFigures &figures, bool reported)
{
    const auto value = [&](IncomeLine line) { return reported ? figures.Reported(line) : figures.Beside(line); };
    Margins m;
    const double revenue = value(IncomeLine::Revenue);
    if (revenue == 0)
        return m;
    m.gross = (revenue - value(IncomeLine::CostOfRevenue)) / revenue * 100;
    m.operating = value(IncomeLine::OperatingProfit) / revenue * 100;
    m.net = value(IncomeLine::NetProfit) / revenue * 100;
    return m;
}

QString Percent(double margin)
{
    return FormatRatioPercent(margin, 100);
}

struct Gauge
{
    const char *variable;
    const char *name;
    const char *x;
    const char *titleLeft;
    const char *bands[3];
    const char *titleColor;
};

void AppendGauge(const Gauge &gauge, double value, bool bands, int theme, QStringList &chart)
{
    chart << QStringLiteral("    %1 = (").arg(QLatin1String(gauge.variable)) << QStringLiteral("        Gauge()")
          << QStringLiteral(R"~(        .add(series_name="%1", data_pair=[("", %2)], min_=0, max_=100, center=["%3", "51%"], radius="80%", split_number=10,)~")
                 .arg(QString::fromUtf8(gauge.name), FormatTwoDecimals(value), QLatin1String(gauge.x));
    if (bands)
        chart << QStringLiteral(R"~(            axisline_opts=opts.AxisLineOpts(linestyle_opts=opts.LineStyleOpts(color=[(0.3, "%1"), (0.7, "%2"), (1, "%3")], width=20)),)~")
                     .arg(QLatin1String(gauge.bands[0]), QLatin1String(gauge.bands[1]), QLatin1String(gauge.bands[2]));
    if (theme == 1)
        chart << QStringLiteral(R"~(            axislabel_opts=opts.LabelOpts(color="#cdcdcd", font_size=12),)~");
    chart << QStringLiteral(R"~(            detail_label_opts=opts.LabelOpts(formatter="{value}%", font_size=23, color="#37a2da"),)~")
          << QStringLiteral(R"~(            title_label_opts=opts.LabelOpts(font_size=30, color="%1")))~").arg(QLatin1String(gauge.titleColor));
    const QString darkTitle = theme == 1 ? QStringLiteral(R"~(, title_textstyle_opts=opts.TextStyleOpts(color="#cdcdcd"))~") : QString();
    chart << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="%1", pos_left="%2", pos_top="54%"%3), legend_opts=opts.LegendOpts(is_show=False)))~")
                 .arg(QString::fromUtf8(gauge.name), QLatin1String(gauge.titleLeft), darkTitle)
          << QStringLiteral("    )");
}

QString Card(bool red, const QString &value, const QString &title, const QString &note)
{
    return QStringLiteral("                <div class=\"data-card\">\n"
                          "                    <span class=\"%1\">%2</span>\n"
                          "                    <p><b>%3</b></p>\n"
                          "                    <small>%4</small>\n"
                          "                </div>")
        .arg(red ? QStringLiteral("highlight-red") : QStringLiteral("highlight-green"), value, title, note);
}

} // namespace

bool EmitMarginGauges(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                      QString &error, int industry, int theme)
{
    const StatementFigures &figures = statements.figures;
    const double revenue = figures.Reported(IncomeLine::Revenue);
    const Margins current = MarginsOf(figures, true);
    if (revenue != 0 && current.gross > 0 && current.operating > 0 && current.net > 0) {
        const bool bands = RandomUpTo(1) == 0;
        static const Gauge gauges[] = {
            {"gauge_mll", "毛利率", "20%", "17%", {"#316BF3", "#B4D802", "#EA7CCC"}, "#cdcdcd"},
            {"gauge_lrl", "利润率", "50%", "47%", {"#67e0e3", "#37a2da", "#fd666d"}, "#0c2b60"},
            {"gauge_jll", "净利率", "80%", "77%", {"#800080", "#0C4C8A", "#FC8452"}, "#0c2b60"}};
        AppendGauge(gauges[0], current.gross, bands, theme, chart);
        AppendGauge(gauges[1], current.operating, bands, theme, chart);
        AppendGauge(gauges[2], current.net, bands, theme, chart);
        chart << QStringLiteral(R"~(    lrb_zb_grid = (Grid(init_opts=opts.InitOpts(width="1000px", height="300px")))~")
              << QStringLiteral(R"~(        .add(gauge_mll, grid_opts=opts.GridOpts(pos_left="5%", pos_right="65%")))~")
              << QStringLiteral(R"~(        .add(gauge_lrl, grid_opts=opts.GridOpts(pos_left="35%", pos_right="35%")))~")
              << QStringLiteral(R"~(        .add(gauge_jll, grid_opts=opts.GridOpts(pos_left="65%", pos_right="5%")))~")
              << QStringLiteral("    )") << QStringLiteral("    grid_lrb_zb_html = lrb_zb_grid.render_embed()") << QString();
        page << QStringLiteral("            {grid_lrb_zb_html}");
        return true;
    }

    const bool yuan = figures.unit == QStringLiteral("元");
    const Margins second = MarginsOf(figures, false);
    const double profit = figures.Reported(IncomeLine::NetProfit);
    const double profitBefore = figures.Beside(IncomeLine::NetProfit);
    const bool revenueNow = figures.Reported(IncomeLine::Revenue) != 0;
    const bool revenueBefore = figures.Beside(IncomeLine::Revenue) != 0;
    const auto money = [yuan](double amount) { return FormatAmount(ShownAmount(amount, yuan)); };
    const double currents[] = {current.gross, current.operating, current.net};
    const double seconds[] = {second.gross, second.operating, second.net};
    const QString titles[] = {QStringLiteral("毛利率"), QStringLiteral("利润率"), QStringLiteral("净利率")};
    page << QStringLiteral("            <div class=\"data-metric\">");
    if (figures.comparisonCumulative) {
        const QString word = EscapeTemplateText(StripMeasureSuffix(figures.BesideLabel()));
        page << Card(profit > 0, profit == 0 ? QStringLiteral("0.00万元") : money(profit) + QStringLiteral("万元"),
                     QStringLiteral("净利润"), word + QStringLiteral("净利润：") + money(profitBefore) + QStringLiteral("万元"));
        for (int i = 0; i < 3; ++i)
            page << Card(currents[i] > 0, currents[i] == 0 ? QStringLiteral("0.00%") : Percent(currents[i]), titles[i],
                         word + titles[i] + QStringLiteral("：") + Percent(seconds[i]));
    } else if (!figures.HasComparisonPeriod()) {
        // Nothing to compare with: the period's own figures.
        const QString note = NarrativePhrases().NoComparisonPeriodShort();
        page << Card(profit > 0, money(profit) + QStringLiteral("万元"), QStringLiteral("净利润"), note);
        for (int i = 0; i < 3; ++i)
            page << Card(currents[i] > 0, revenueNow ? Percent(currents[i]) : QStringLiteral("--"), titles[i],
                         revenueNow ? note : QStringLiteral("本期营业收入为0，无此比率"));
    } else {
        QString value;
        bool red = false;
        if (profitBefore != 0) {
            red = profit > profitBefore;
            value = red ? QStringLiteral("↑") + FormatRatioPercent(profit - profitBefore, std::fabs(profitBefore))
                        : QStringLiteral("↓") + FormatRatioPercent(profitBefore - profit, std::fabs(profitBefore));
        } else {
            red = profit > 0;
            value = profit > 0 ? QStringLiteral("↑100.00%")
                : profit < 0   ? QStringLiteral("↓100.00%")
                               : QStringLiteral("0.00%");
        }
        const auto shown = [yuan](double amount) { return FormatTwoDecimals(ShownAmount(amount, yuan)); };
        QString note;
        if (SameAmount(profit, profitBefore))
            note = QStringLiteral("保持") + shown(profitBefore) + QStringLiteral("万元");
        else
            note = QStringLiteral("从") + shown(profitBefore) + (profit > profitBefore ? QStringLiteral("万元升至") : QStringLiteral("万元降至"))
                   + shown(profit) + QStringLiteral("万元");
        page << Card(red, value, QStringLiteral("净利润"), note);
        for (int i = 0; i < 3; ++i) {
            const double now = currents[i];
            const double before = seconds[i];
            QString text;
            QString marginNote;
            // A margin of no revenue is no margin of 0%.
            if (!revenueNow || !revenueBefore) {
                page << Card(false, revenueNow ? Percent(now) : QStringLiteral("--"), titles[i],
                             revenueNow ? QStringLiteral("上期营业收入为0，无可比比率")
                                        : QStringLiteral("本期营业收入为0，无此比率"));
                continue;
            }
            if (SameAmount(now, before)) {
                text = QStringLiteral("0.00%");
                marginNote = QStringLiteral("保持") + Percent(before) + QStringLiteral("不变");
            } else {
                text = (now > before ? QStringLiteral("↑") : QStringLiteral("↓")) + Percent(std::fabs(now - before));
                marginNote = QStringLiteral("从") + Percent(before) + (now > before ? QStringLiteral("升至") : QStringLiteral("降至"))
                             + Percent(now);
            }
            page << Card(now > before && !SameAmount(now, before), text, titles[i], marginNote);
        }
    }
    page << QStringLiteral("            </div>");
    return true;
}

bool EmitProfitSummary(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                       QString &error, int industry, int theme)
{
    const StatementFigures &figures = statements.figures;
    const bool yuan = figures.unit == QStringLiteral("元");
    const auto money = [yuan](double amount) { return FormatAmount(ShownAmount(amount, yuan)); };
    const double profit = figures.Reported(IncomeLine::NetProfit);
    const double before = figures.Line(IncomeLine::NetProfit).comparison;
    const NarrativePhrases phrases;
    const FinancialTexts texts;
    const IndustryIndex sector = Industry(industry);
    const QString item = QStringLiteral("                    <li style=\"color: %1\"").arg(ListTextColor(theme));
    page << QStringLiteral("            <div class=\"blue-rounded-box\">\n"
                           "                <ul class=\"list-disc list-inside space-y-1 text-gray-700\">");
    QString line = item;
    if (!figures.HasComparisonPeriod()) {
        line += QStringLiteral(">本期净利润 ") + money(profit) + QStringLiteral(" 万元");
    } else {
        line += QStringLiteral(">净利润 ") + money(profit) + QStringLiteral(" 万元，");
        if (SameAmount(profit, before)) {
            line += QStringLiteral("与上期") + phrases.UnchangedWord();
        } else {
            line += QStringLiteral("较上期（") + money(before) + QStringLiteral(" 万元）")
                    + (before > profit ? phrases.DecreaseWord() : phrases.IncreaseWord()) + QStringLiteral("了")
                    + money(std::fabs(profit - before)) + QStringLiteral(" 万元");
            if (before != 0)
                line += QStringLiteral("（") + FormatChangePercent(profit, before) + QStringLiteral("）");
        }
    }
    const QString cause = texts.NetProfitChangeCause(statements, sector);
    if (!cause.isEmpty())
        line += QStringLiteral("，") + cause;
    page << line + QStringLiteral("</li>")
         << item + QStringLiteral(">毛利率：") + texts.GrossMarginVavorari(statements, sector) + QStringLiteral("</li>")
         << item + QStringLiteral(">利润率：") + texts.ProfitMarginVavorari(statements, sector) + QStringLiteral("</li>")
         << item + QStringLiteral(">净利率：") + texts.NetMarginVavorari(statements, sector) + QStringLiteral("</li>")
         << QStringLiteral("                </ul>\n            </div>");
    return true;
}
