#include "reports/templates/financial/financial_template_sections.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <utility>
#include <vector>

namespace {

using GroupLine = std::pair<const char *, IncomeLine>;

const std::vector<GroupLine> &RevenueGroup()
{
    static const std::vector<GroupLine> lines = {
        {"营业收入", IncomeLine::Revenue},
        {"其他收益", IncomeLine::OtherIncome},
        {"投资收益", IncomeLine::InvestmentIncome},
        {"净敞口套期收益", IncomeLine::NetExposureHedgingGain},
        {"公允价值变动收益", IncomeLine::FairValueChangeGain},
        {"信用减值损失", IncomeLine::CreditImpairmentLoss},
        {"资产减值损失", IncomeLine::AssetImpairmentLoss},
        {"资产处置收益", IncomeLine::AssetDisposalGain}};
    return lines;
}

const std::vector<GroupLine> &CostGroup()
{
    static const std::vector<GroupLine> lines = {
        {"营业成本", IncomeLine::CostOfRevenue},          {"税金及附加", IncomeLine::TaxesAndSurcharges},
        {"销售费用", IncomeLine::SellingExpenses},       {"管理费用", IncomeLine::AdministrativeExpenses},
        {"财务费用", IncomeLine::FinanceExpenses},       {"研发费用", IncomeLine::ResearchExpenses}};
    return lines;
}

// A line as its group counts it: an impairment line by its effect on the
// profit, a loss negative whatever the form prints; the others as printed.
double Counted(const StatementFigures &figures, IncomeLine line)
{
    const double amount = figures.Reported(line);
    const bool impairment = line == IncomeLine::CreditImpairmentLoss || line == IncomeLine::AssetImpairmentLoss;
    return impairment ? figures.ProfitSign(line) * amount : amount;
}

double GroupTotal(const StatementFigures &figures, const std::vector<GroupLine> &group)
{
    double total = 0;
    for (const GroupLine &line : group) {
        if (!figures.PartOfAnotherLine(line.second))   // 研究费用 within 管理费用 counts once
            total += Counted(figures, line.second);
    }
    return total;
}

bool AllZero(const StatementFigures &figures, const std::vector<GroupLine> &group)
{
    for (const GroupLine &line : group) {
        if (figures.Reported(line.second) != 0)
            return false;
    }
    return true;
}

void AddItemChangeRow(const FinancialStatementSet &statements, const QString &name, bool noComparison, bool yuan,
                      double current, double counted, double comparison, double total, int industry, TableRows &rows)
{
    // Items that cancel out leave a zero total: no share to show.
    QStringList row {name, FormatAmount(ShownAmount(current, yuan)),
                     total != 0 ? FormatRatioPercent(counted, total) : QStringLiteral("--")};
    if (!noComparison) {
        row << FormatAmount(ShownAmount(comparison, yuan));
        if (SameAmount(current, comparison)) {
            row << QStringLiteral("--");
        } else if (comparison != 0) {
            QString text = FormatChangePercent(current, comparison);
            if (text.startsWith(QLatin1Char('+')))
                text.replace(0, 1, QChar(0x2191));
            else if (text.startsWith(QLatin1Char('-')))
                text.replace(0, 1, QChar(0x2193));
            row << text;
        } else {
            row << QString(current > 0 ? QChar(0x2191) : QChar(0x2193)) + FormatAmount(ShownAmount(current, yuan));
        }
    }
    row << FinancialTexts().IncomeItemTextByName(statements, name, current, comparison, total, Industry(industry));
    rows << row;
}

void EmitItemTable(const FinancialStatementSet &statements, QStringList &page, double total, int industry, int theme,
                   const std::vector<GroupLine> &group, const QString &caption)
{
    const StatementFigures &figures = statements.figures;
    const bool noComparison = !figures.HasComparisonPeriod();
    QStringList header {QStringLiteral("项目"), EscapeTemplateText(figures.ReportedLabel()), QStringLiteral("占比")};
    if (!noComparison)
        header << EscapeTemplateText(figures.comparisonLabel) << QStringLiteral("变动幅度");
    header << QStringLiteral("评价");
    TableRows rows {header};
    const bool yuan = figures.unit == QStringLiteral("元");
    for (size_t i = 0; i < group.size(); ++i) {
        const double current = figures.Reported(group[i].second);
        if (figures.PartOfAnotherLine(group[i].second))
            continue;
        if (i == 0 || current != 0)
            AddItemChangeRow(statements, QString::fromUtf8(group[i].first), noComparison, yuan, current,
                             Counted(figures, group[i].second), figures.Line(group[i].second).comparison, total,
                             industry, rows);
    }
    QSet<int> highlighted {3};
    if (!noComparison)
        highlighted << 5;
    page << CaptionedTableHtml(caption, rows, highlighted, static_cast<ReportStyleIndex>(theme));
}

void EmitRevenueItemTable(const FinancialStatementSet &statements, QStringList &page, double total, int industry,
                          int theme)
{
    EmitItemTable(statements, page, total, industry, theme, RevenueGroup(),
                  QStringLiteral("收入项目变动情况说明（<b>单位：万元</b>）"));
}

void EmitCostItemTable(const FinancialStatementSet &statements, QStringList &page, double total, int industry,
                       int theme)
{
    EmitItemTable(statements, page, total, industry, theme, CostGroup(),
                  QStringLiteral("成本项目变动情况说明（<b>单位：万元</b>）"));
}

} // namespace

bool EmitCostRevenueStructure(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              QString &error, int industry, int theme)
{
    const StatementFigures &figures = statements.figures;
    const bool noRevenue = AllZero(figures, RevenueGroup());
    const bool noCost = AllZero(figures, CostGroup());
    const double revenueTotal = GroupTotal(figures, RevenueGroup());
    const double costTotal = GroupTotal(figures, CostGroup());
    if (noRevenue && noCost) {
        page << QStringLiteral("            <p class=\"notice\">本期收入及成本费用均为零，无可分析的本期组成金额。</p>");
        return true;
    }
    if (noRevenue) {
        page << QStringLiteral("            <p class=\"notice\">本期收入合计为零，收入占比不适用；已发生的成本费用继续列示如下。</p>");
        EmitCostItemTable(statements, page, costTotal, industry, theme);
        return true;
    }
    if (noCost) {
        page << QStringLiteral("            <p class=\"notice\">本期成本费用均为零，成本费用占比不适用；已发生的收入继续列示如下。</p>");
        EmitRevenueItemTable(statements, page, revenueTotal, industry, theme);
        return true;
    }

    const bool yuan = figures.unit == QStringLiteral("元");
    bool negative = false;
    const auto lists = [&](const std::vector<GroupLine> &group, QStringList &names, QStringList &values) {
        for (size_t i = 0; i < group.size(); ++i) {
            const double current = Counted(figures, group[i].second);
            if ((i != 0 && current == 0) || figures.PartOfAnotherLine(group[i].second))
                continue;
            names << QString::fromUtf8(group[i].first);
            values << FormatTwoDecimals(ShownAmount(current, yuan));
            negative = negative || current < 0;
        }
    };
    QStringList revenueNames, revenueValues, costNames, costValues;
    lists(RevenueGroup(), revenueNames, revenueValues);
    lists(CostGroup(), costNames, costValues);
    chart << QStringLiteral("    srcb_sr_labels = [%1]").arg(ChartStringList(revenueNames))
          << QStringLiteral("    srcb_sr_values = [%1]").arg(revenueValues.join(QLatin1String(", ")))
          << QStringLiteral("    srcb_cb_labels = [%1]").arg(ChartStringList(costNames))
          << QStringLiteral("    srcb_cb_values = [%1]").arg(costValues.join(QLatin1String(", ")));
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    if (negative) {
        QString c1, c2, c3, c4;
        PickFourColors(c1, c2, c3, c4, false);
        const QString style = QStringLiteral(
            R"~(            itemstyle_opts=opts.ItemStyleOpts(color=%1), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight="bold"), bar_max_width=45))~");
        chart << QStringLiteral(R"~(    srcb_sr_COLOR = "%1")~").arg(c1)
              << QStringLiteral(R"~(    srcb_cb_COLOR = "%1")~").arg(c3) << QStringLiteral("    srcb_sr_bar = (")
              << QStringLiteral("\t   Bar()") << QStringLiteral("        .add_xaxis(srcb_sr_labels)")
              << QStringLiteral(R"~(        .add_yaxis("收入组成(万元)", srcb_sr_values, )~") << style.arg(QStringLiteral("srcb_sr_COLOR"))
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="收入组成", pos_left="1%", pos_top="0%"),)~")
              << QStringLiteral(R"~(            yaxis_opts=opts.AxisOpts(name="金额(万元)"), toolbox_opts=opts.ToolboxOpts(is_show=False),)~")
              << QStringLiteral(R"~(			legend_opts=opts.LegendOpts(pos_left="35%", pos_top="3%"),)~")
              << QStringLiteral(R"~(            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=15)))))~")
              << QStringLiteral("    srcb_cb_bar = (") << QStringLiteral("\t   Bar()")
              << QStringLiteral("        .add_xaxis(srcb_cb_labels)")
              << QStringLiteral(R"~(        .add_yaxis("成本组成(万元)", srcb_cb_values, )~") << style.arg(QStringLiteral("srcb_cb_COLOR"))
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="成本组成", pos_left="51%", pos_top="0%"),)~")
              << QStringLiteral(R"~(            yaxis_opts=opts.AxisOpts(name="金额(万元)"),)~")
              << QStringLiteral(R"~(            toolbox_opts=opts.ToolboxOpts(is_show=False),)~")
              << QStringLiteral(R"~(			legend_opts=opts.LegendOpts(pos_left="85%", pos_top="3%"),)~")
              << QStringLiteral(R"~(            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=15)))))~")
              << QStringLiteral(R"~(    grid_srcb = (Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(srcb_sr_bar, grid_opts=opts.GridOpts(pos_left="5%", pos_right="55%")))~")
              << QStringLiteral(R"~(        .add(srcb_cb_bar, grid_opts=opts.GridOpts(pos_left="55%", pos_right="5%"))))~")
              << QStringLiteral("    grid_srcb_html = grid_srcb.render_embed()") << QString();
    } else {
        const QString word = StripMeasureSuffix(figures.ReportedLabel());
        const QString pie = QStringLiteral(
            R"~(        .add(%1, [list(z) for z in zip(%2, %3)], radius=["0%", "50%"], center=["%4", "55%"]))~");
        const QString title = QStringLiteral(
            R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, pos_left="%2", pos_top="3%",), legend_opts=opts.LegendOpts(orient="horizontal", pos_top="12%", pos_left="%2"),)~");
        const QString rest = QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False))");
        const QString labels = QStringLiteral("        .set_series_opts(label_opts=opts.LabelOpts(formatter=lrb_srcb_custom_formatter),)");
        const QString revenueTitle = ChartString(word + QStringLiteral("收入组成"));
        const QString costTitle = ChartString(word + QStringLiteral("成本组成"));
        chart << QStringLiteral(R"~(    lrb_srcb_custom_formatter = "{b}\n{c}万元\n({d}%)")~")
              << QStringLiteral("    lrb_srcb_sr_pie = (") << QStringLiteral("        Pie()")
              << pie.arg(revenueTitle, QStringLiteral("srcb_sr_labels"), QStringLiteral("srcb_sr_values"), QStringLiteral("25%"))
              << title.arg(revenueTitle, QStringLiteral("0%")) << rest << labels << QStringLiteral("    )")
              << QStringLiteral("    lrb_srcb_cb_pie = (") << QStringLiteral("        Pie()")
              << pie.arg(costTitle, QStringLiteral("srcb_cb_labels"), QStringLiteral("srcb_cb_values"), QStringLiteral("75%"))
              << title.arg(costTitle, QStringLiteral("52%")) << rest << labels << QStringLiteral("    )")
              << QStringLiteral("    grid_srcb = (")
              << QStringLiteral(R"~(        Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(lrb_srcb_sr_pie, grid_opts=opts.GridOpts(pos_left="0%", pos_right="50%", pos_top="35%", pos_bottom="0%")))~")
              << QStringLiteral(R"~(        .add(lrb_srcb_cb_pie, grid_opts=opts.GridOpts(pos_left="50%", pos_right="0%", pos_top="35%", pos_bottom="0%")))~")
              << QStringLiteral("    )") << QStringLiteral("    grid_srcb_html = grid_srcb.render_embed()") << QString();
    }
    page << QStringLiteral("            {grid_srcb_html}");
    EmitRevenueItemTable(statements, page, revenueTotal, industry, theme);
    EmitCostItemTable(statements, page, costTotal, industry, theme);
    return true;
}
