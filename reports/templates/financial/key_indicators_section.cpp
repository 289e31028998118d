#include "reports/templates/financial/financial_template_sections.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <functional>
#include <vector>

namespace {

using Interpretation = QString (FinancialTexts::*)(const FinancialStatementSet &, double, bool, double,
                                                  IndustryIndex) const;
using Reference = QString (FinancialTexts::*)(IndustryIndex) const;

struct Indicator
{
    QString name;
    int group = 0;           // 0 solvency … 4 earnings quality
    bool percent = false;    // shown as a percentage; interpreted as a fraction
    bool available = false;
    double current = 0;
    bool guard = false;      // the comparison value can be computed
    bool noBase = false;     // a ratio over a comparison revenue of 0: no value, so no change
    double comparison = 0;
    Reference reference = nullptr;
    Interpretation interpret = nullptr;

    QString Shown(double value) const
    {
        return percent ? FormatRatioPercent(value, 100) : FormatTwoDecimals(value);
    }
};

double Column(const FinancialStatementSet &s, const char *name, bool opening)
{
    return s.Amount(QString::fromUtf8(name), opening);
}

struct BalanceColumn
{
    double liabilities = 0, currentLiabilities = 0, currentAssets = 0, inventory = 0, prepayments = 0, assets = 0,
           receivables = 0;
};

BalanceColumn ReadColumn(const FinancialStatementSet &s, bool opening)
{
    BalanceColumn c;
    c.currentLiabilities = Column(s, "流动负债合计", opening);
    c.liabilities = Column(s, "负债总计", opening);
    if (c.liabilities == 0) {
        double nonCurrent = Column(s, "非流动负债合计", opening);
        if (nonCurrent == 0)
            nonCurrent = Column(s, "长期负债合计", opening);
        c.liabilities = c.currentLiabilities + nonCurrent;
    }
    c.currentAssets = Column(s, "流动资产合计", opening);
    c.inventory = Column(s, "存货", opening);
    c.prepayments = Column(s, "预付账款", opening);
    if (c.prepayments == 0)
        c.prepayments = Column(s, "预付款项", opening);
    c.assets = Column(s, "资产合计", opening);
    c.receivables = Column(s, "应收账款", opening);
    return c;
}

std::vector<Indicator> Indicators(const FinancialStatementSet &s)
{
    const BalanceColumn c = ReadColumn(s, false);
    const BalanceColumn p = ReadColumn(s, true);
    const StatementFigures &f = s.figures;
    const auto now = [&f](IncomeLine line) { return f.Reported(line); };
    const auto before = [&f](IncomeLine line) { return f.Line(line).comparison; };
    const double revenue = now(IncomeLine::Revenue);
    const double revenueBefore = before(IncomeLine::Revenue);
    const auto expenses = [&](const std::function<double(IncomeLine)> &v) {
        return v(IncomeLine::SellingExpenses) + v(IncomeLine::AdministrativeExpenses) + v(IncomeLine::FinanceExpenses);
    };
    std::vector<Indicator> list;
    const auto add = [&list](const char *name, int group, bool percent, bool available, double current, bool guard,
                             double comparison, Reference reference, Interpretation interpret) {
        Indicator indicator;
        indicator.name = QString::fromUtf8(name);
        indicator.group = group;
        indicator.percent = percent;
        indicator.available = available;
        indicator.current = available ? current : 0;
        indicator.guard = guard;
        indicator.comparison = guard ? comparison : 0;
        indicator.reference = reference;
        indicator.interpret = interpret;
        list.push_back(indicator);
    };
    const auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    const double averageAssets = s.AverageBalance(c.assets, p.assets);
    const double averageReceivables = s.AverageBalance(c.receivables, p.receivables);
    const double averageInventory = s.AverageBalance(c.inventory, p.inventory);
    add("流动比率", 0, false, c.currentLiabilities != 0, ratio(c.currentAssets, c.currentLiabilities),
        p.currentLiabilities != 0, ratio(p.currentAssets, p.currentLiabilities),
        &FinancialTexts::ReferenceTextCurrentRatio, &FinancialTexts::InterpretCurrentRatio);
    add("速动比率", 0, false, c.currentLiabilities != 0,
        ratio(c.currentAssets - c.inventory - c.prepayments, c.currentLiabilities), p.currentLiabilities != 0,
        ratio(p.currentAssets - p.inventory - p.prepayments, p.currentLiabilities),
        &FinancialTexts::ReferenceTextQuickRatio, &FinancialTexts::InterpretQuickRatio);
    add("资产负债率", 0, true, c.assets != 0, ratio(c.liabilities, c.assets) * 100, p.assets != 0,
        ratio(p.liabilities, p.assets) * 100, &FinancialTexts::ReferenceTextDebtRatio,
        &FinancialTexts::InterpretDebtRatio);
    add("毛利率", 1, true, revenue != 0, ratio(revenue - now(IncomeLine::CostOfRevenue), revenue) * 100,
        revenueBefore != 0, ratio(revenueBefore - before(IncomeLine::CostOfRevenue), revenueBefore) * 100,
        &FinancialTexts::ReferenceTextGrossMargin, &FinancialTexts::InterpretGrossMargin);
    add("利润率", 1, true, revenue != 0, ratio(now(IncomeLine::OperatingProfit), revenue) * 100, revenueBefore != 0,
        ratio(before(IncomeLine::OperatingProfit), revenueBefore) * 100, &FinancialTexts::ReferenceTextProfitMargin,
        &FinancialTexts::InterpretProfitMargin);
    add("净利率", 1, true, revenue != 0, ratio(now(IncomeLine::NetProfit), revenue) * 100, revenueBefore != 0,
        ratio(before(IncomeLine::NetProfit), revenueBefore) * 100, &FinancialTexts::ReferenceTextNetMargin,
        &FinancialTexts::InterpretNetMargin);
    // The comparison of the three over the year's average balances: a
    // comparison period with a figure to divide.
    add("净资产收益率", 1, true, averageAssets != 0, ratio(now(IncomeLine::NetProfit), averageAssets) * 100,
        before(IncomeLine::NetProfit) != 0, ratio(before(IncomeLine::NetProfit), averageAssets) * 100, &FinancialTexts::ReferenceTextReturnOnEquity,
        &FinancialTexts::InterpretReturnOnEquity);
    add("应收账款周转率", 2, false, averageReceivables != 0, ratio(revenue, averageReceivables), revenueBefore != 0,
        ratio(revenueBefore, averageReceivables), &FinancialTexts::ReferenceTextReceivableTurnover,
        &FinancialTexts::InterpretReceivableTurnover);
    add("存货周转率", 2, false, averageInventory != 0,
        ratio(now(IncomeLine::CostOfRevenue), averageInventory), before(IncomeLine::CostOfRevenue) != 0,
        ratio(before(IncomeLine::CostOfRevenue), averageInventory), &FinancialTexts::ReferenceTextInventoryTurnover,
        &FinancialTexts::InterpretInventoryTurnover);
    add("营业费用率", 3, true, revenue != 0, ratio(expenses(now), revenue) * 100, revenueBefore != 0,
        ratio(expenses(before), revenueBefore) * 100, &FinancialTexts::ReferenceTextOperatingExpenseRatio,
        &FinancialTexts::InterpretOperatingExpenseRatio);
    add("费用收入比", 3, true, revenue != 0, ratio(expenses(now) + now(IncomeLine::CostOfRevenue), revenue) * 100,
        revenueBefore != 0, ratio(expenses(before) + before(IncomeLine::CostOfRevenue), revenueBefore) * 100,
        &FinancialTexts::ReferenceTextExpenseRevenueRatio, &FinancialTexts::InterpretExpenseRevenueRatio);
    add("投资收益占比", 4, true, revenue != 0 && now(IncomeLine::InvestmentIncome) != 0,
        ratio(now(IncomeLine::InvestmentIncome), revenue) * 100,
        revenueBefore != 0 && before(IncomeLine::InvestmentIncome) != 0,
        ratio(before(IncomeLine::InvestmentIncome), revenueBefore) * 100,
        &FinancialTexts::ReferenceTextInvestmentIncomeShare, &FinancialTexts::InterpretInvestmentIncomeShare);
    const auto coverage = [&](const std::function<double(IncomeLine)> &v) {
        return ratio(v(IncomeLine::InterestExpense) + v(IncomeLine::NetProfit) + v(IncomeLine::IncomeTaxExpense),
                     v(IncomeLine::InterestExpense));
    };
    add("利息保障倍数", 4, false, now(IncomeLine::InterestExpense) != 0, coverage(now),
        before(IncomeLine::InterestExpense) != 0, coverage(before), &FinancialTexts::ReferenceTextInterestCoverage,
        &FinancialTexts::InterpretInterestCoverage);
    for (Indicator &indicator : list) {
        static const QStringList overRevenue {QStringLiteral("毛利率"), QStringLiteral("利润率"), QStringLiteral("净利率"),
                                              QStringLiteral("营业费用率"), QStringLiteral("费用收入比"),
                                              QStringLiteral("投资收益占比")};
        indicator.noBase = revenueBefore == 0 && overRevenue.contains(indicator.name);
    }
    return list;
}

QString ArrowedChange(double current, double comparison)
{
    // A zero comparison (no revenue then, say) has no relative change.
    if (comparison == 0)
        return QStringLiteral("--");
    QString text = FormatChangePercent(current, comparison);
    text.replace(QLatin1Char('+'), QChar(0x2191));
    text.replace(QLatin1Char('-'), QChar(0x2193));
    return text;
}

} // namespace

bool EmitKeyIndicatorsSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              QString &error, int industry, int theme)
{
    const std::vector<Indicator> indicators = Indicators(statements);
    bool any = false;
    for (const Indicator &indicator : indicators)
        any = any || indicator.available;
    if (!any)
        return true;

    const bool treemap = RandomUpTo(1) == 1;
    QString colours[5];
    PickFiveColors(colours[0], colours[1], colours[2], colours[3], colours[4], false);
    static const char *const groups[] = {"偿债能力指标", "盈利能力指标", "运营效率指标", "费用控制指标", "收益质量指标"};
    chart << QStringLiteral("    cwzb_fx_data = {") << QStringLiteral(R"~(        "name": "财务指标", "children": [)~");
    int shownGroups = 0;
    for (int group = 0; group < 5; ++group) {
        QString leaves;
        for (const Indicator &indicator : indicators) {
            if (indicator.group != group || !indicator.available)
                continue;
            const QString value = indicator.Shown(indicator.current);
            leaves += treemap ? QStringLiteral(R"~({"value": 10, "name": "%1\n%2"}, )~").arg(indicator.name, value)
                              : QStringLiteral(R"~({"name": "%1: %2"}, )~").arg(indicator.name, value);
        }
        if (leaves.isEmpty())
            continue;
        ++shownGroups;
        chart << QStringLiteral(R"~(            {"name": "%1", "children": [%2],)~").arg(QString::fromUtf8(groups[group]), leaves)
              << QStringLiteral(R"~(				"itemStyle": {"color": "%1"}},)~").arg(colours[group]);
    }
    chart << QStringLiteral("\t\t]") << QStringLiteral("    }");
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    const QString subtitle = QString::asprintf("%d", shownGroups) + QStringLiteral("大维度分类展示");
    if (!treemap) {
        const QString orient = RandomUpTo(1) == 1 ? QStringLiteral("LR") : QStringLiteral("TB");
        chart << QStringLiteral("    cwzb_fx_tree = (")
              << QStringLiteral(R"~(        Tree(init_opts=opts.InitOpts(theme="%1", width="1050px", height="600px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(series_name="", data=[cwzb_fx_data], orient="%1", symbol="roundRect", symbol_size=13,)~").arg(orient)
              << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position="right", formatter="{b}", font_size=14, color="%1", rotate=40),)~")
                     .arg(theme == 1 ? QStringLiteral("#fff") : QStringLiteral("#333"))
              << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(border_width=2, border_color="#999"),)~")
              << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(trigger="item", formatter="{b}"),)~")
              << QStringLiteral(R"~(            initial_tree_depth=3, layout="compact", pos_left="3%", pos_top="20%"))~")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="财务指标树状图", subtitle="%1", pos_left="center", pos_top="3%")))~").arg(subtitle)
              << QStringLiteral("    )") << QStringLiteral("    cwzb_fx_html = cwzb_fx_tree.render_embed()") << QString();
    } else {
        const QString border = theme == 1 ? QStringLiteral("#293441") : theme == 3 ? QStringLiteral("#EDE8CB") : QStringLiteral("#fff");
        chart << QStringLiteral("    cwzb_fx_treemap = (")
              << QStringLiteral(R"~(        TreeMap(init_opts=opts.InitOpts(theme="%1", width="1000px", height="610px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(series_name="", data=[cwzb_fx_data],)~")
              << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position="inside", font_size=14, font_weight="bold"),)~")
              << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(border_width=1, border_color="%1"),)~").arg(border)
              << QStringLiteral("            roam=False, square_ratio=1,)")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="财务指标矩形树图", subtitle="%1", pos_left="center", pos_top="3%",),)~").arg(subtitle)
              << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(trigger="item", formatter="{b}: {c}"),)~")
              << QStringLiteral(R"~(            toolbox_opts=opts.ToolboxOpts(is_show=False)))~")
              << QStringLiteral("    )") << QStringLiteral("    cwzb_fx_html = cwzb_fx_treemap.render_embed()") << QString();
    }

    const StatementFigures &figures = statements.figures;
    const bool withComparison = figures.HasComparisonPeriod();
    QStringList header {QStringLiteral("指标"), EscapeTemplateText(StripMeasureSuffix(figures.ReportedLabel())) + QStringLiteral("值")};
    if (withComparison)
        header << EscapeTemplateText(StripMeasureSuffix(figures.comparisonLabel)) + QStringLiteral("值")
               << QStringLiteral("变动趋势");
    header << QStringLiteral("行业参考") << QStringLiteral("评价");
    TableRows rows {header};
    const FinancialTexts texts;
    const IndustryIndex sector = Industry(industry);
    for (const Indicator &indicator : indicators) {
        if (!indicator.available)
            continue;
        const QString current = indicator.Shown(indicator.current);
        QStringList row {indicator.name, current};
        const bool hasComparison = withComparison && indicator.guard;
        if (withComparison) {
            if (indicator.guard) {
                row << indicator.Shown(indicator.comparison) << ArrowedChange(indicator.current, indicator.comparison);
            } else {
                row << QStringLiteral("--")
                    << (indicator.noBase        ? QStringLiteral("--")
                        : indicator.current > 0 ? QStringLiteral("↑") + current
                        : indicator.current < 0 ? QStringLiteral("↓") + current
                                                : QStringLiteral("--"));
            }
        }
        const double scale = indicator.percent ? 100.0 : 1.0;
        row << (texts.*indicator.reference)(sector)
            << (texts.*indicator.interpret)(statements, indicator.current / scale, hasComparison,
                                            hasComparison ? indicator.comparison / scale : 0.0, sector);
        rows << row;
    }
    page << QStringLiteral("        <div class=\"section\">")
         << (theme == 1 ? QStringLiteral("            <h1 style=\"font-size: 24px; color: white;\">3、关键财务指标分析</h1>")
                        : QStringLiteral("            <h1 style=\"font-size: 24px;\">3、关键财务指标分析</h1>"))
         << QStringLiteral("            {cwzb_fx_html}")
         << CaptionedTableHtml(QStringLiteral("关键财务指标"), rows, {2}, static_cast<ReportStyleIndex>(theme));
    return true;
}
