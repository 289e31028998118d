#include "reports/templates/tax/tax_template_sections.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

struct AssetAccount
{
    const char *name;
    const char *icon;  // null: drawn from the icon pool
};

const AssetAccount kAccounts[] = {
    {"存货", "cubes"},
    {"固定资产", "building"},
    {"无形资产", "clone"},
    {"递延所得税资产", "history"},
    {"长期股权投资", nullptr},
    {"交易性金融资产", nullptr},
    {"以公允价值计量且其变动计入当期损益的金融资产", nullptr},
    {"债权投资", nullptr},
    {"其他债权投资", nullptr},
    {"其他权益工具投资", nullptr},
    {"衍生金融资产", nullptr},
    {"应收股利", nullptr},
    {"应收利息", nullptr},
    {"其他非流动金融资产", nullptr},
    {"可供出售金融资产", nullptr},
};

// Guarded by the template route's lock; the pools outlive a report (the
// colour pool is emptied at the end of each section, the icon pool only
// refills when it runs out).
int g_chartLayout = 0;
bool g_chartLayoutStarted = false;
int g_cardStyle = 0;
bool g_cardStyleStarted = false;
QList<int> g_colourPool;
QStringList g_iconPool;

struct Amounts
{
    double opening = 0;
    double closing = 0;
};

double FixedAssetAmount(const FinancialStatementSet &statements, bool opening)
{
    for (const char *name : {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}) {
        const double amount = statements.Amount(QString::fromUtf8(name), opening);
        if (amount != 0)
            return amount;
    }
    return 0;
}

struct CardContext
{
    const FinancialStatementSet &statements;
    QStringList &page;
    int theme;
    int industry;
    int taxpayerType;
    int enterpriseSize;
    bool yuan;
    QString openingWord;
    QString closingWord;
    int count;
    int style;
};

void EmitAssetAccountCard(CardContext &context, const AssetAccount &account, const Amounts &amounts, int &counter)
{
    const int theme = context.theme;
    QStringList &page = context.page;
    if (g_colourPool.isEmpty())
        g_colourPool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const int k = TakeFromPool(g_colourPool);
    const QString t = QStringLiteral("tt%1").arg(k);
    const QString c = SectionPaletteColor(theme, k - 1);
    if (g_iconPool.isEmpty())
        g_iconPool = QStringList{QStringLiteral("credit-card"), QStringLiteral("credit-card-alt"), QStringLiteral("cny"),
                      QStringLiteral("dollar"), QStringLiteral("cc-jcb"), QStringLiteral("money"),
                      QStringLiteral("paypal"), QStringLiteral("cc-discover"), QStringLiteral("cc-mastercard"),
                      QStringLiteral("google-wallet"), QStringLiteral("imdb")};
    const QString icon = account.icon ? QLatin1String(account.icon) : TakeFromPool(g_iconPool);
    ++counter;
    const bool span = context.count > 1 && context.count % 2 == 1 && counter == context.count;
    const QString name = QString::fromUtf8(account.name);
    const QStringList points = TaxRiskTexts::AssetItemTaxRiskByName(
        context.statements, name, amounts.opening, amounts.closing, TaxIndustry(context.industry),
        context.taxpayerType, context.enterpriseSize);

    const double o = amounts.opening;
    const double cl = amounts.closing;
    const bool withOpening = context.statements.HasOpeningBalances();
    QString change;
    bool rise = false;
    if (o != 0) {
        change = FormatChangePercent(cl, o);
        rise = o < cl;
    } else {
        // A first year's empty opening column is nothing to compare with.
        rise = cl > 0;
        change = !withOpening ? QStringLiteral("--") : rise ? QStringLiteral("+100%") : QStringLiteral("-100%");
    }
    const QString width = o != 0 && std::fabs(cl - o) / std::fabs(o) < 1
        ? FormatRatioPercent(std::fabs(cl - o), std::fabs(o))
        : QStringLiteral("100%");
    const bool barRise = o < cl;
    const QString openingBalance =
        context.openingWord + QStringLiteral(": ")
        + (withOpening ? FormatAmount(ShownAmount(o, context.yuan)) + QStringLiteral("万") : QStringLiteral("--"));
    const QString closingBalance = context.closingWord + QStringLiteral(": ")
                                   + FormatAmount(ShownAmount(cl, context.yuan)) + QStringLiteral("万");

    if (context.style == 1) {
        if (theme == 1)
            page << QStringLiteral("\t\t\t\t<div%1 style=\"background: linear-gradient(to right, #0f1d2d, #07203d); border-radius: 12px; padding: 25px; border: 1px solid #001624; box-shadow: 0 8px 20px rgba(27, 46, 69, 0.15);\">")
                        .arg(span ? QStringLiteral(" class=\"md:col-span-2\"") : QString());
        else if (theme == 3)
            page << QStringLiteral("\t\t\t\t<div%1 style=\"background: linear-gradient(180deg, #f9f6ef 100%, #f0e9d7 100%); border-radius: 12px; padding: 25px; border: 1px solid #e9d8ab; box-shadow: 0 8px 20px rgba(235, 220, 170, 0.15);\">")
                        .arg(span ? QStringLiteral(" class=\"md:col-span-2\"") : QString());
        else
            page << QStringLiteral("\t\t\t\t<div class=\"bg-%1/5 rounded-xl border border-%1/50%2\" style=\"padding: 25px; box-shadow: 0 8px 20px %3;\">")
                        .arg(t, span ? QStringLiteral(" md:col-span-2") : QString(), RgbaText(c, 0.15));
        QString holder;
        if (theme == 1)
            holder = QStringLiteral("<div style=\"width: 50px; height: 50px; border-radius: 50%; background-color: #4c5770; display: flex; align-items: center; justify-content: center; margin-right: 15px;\">");
        else if (theme == 3)
            holder = QStringLiteral("<div style=\"width: 50px; height: 50px; border-radius: 50%; background-color: #d7d3b7; display: flex; align-items: center; justify-content: center; margin-right: 15px;\">");
        else
            holder = QStringLiteral("<div class=\"bg-%1/20\" style=\"width: 50px; height: 50px; border-radius: 50%; display: flex; align-items: center; justify-content: center; margin-right: 15px;\">").arg(t);
        const QString boxColors = theme == 1
            ? QStringLiteral("rgba(22,39,75,0.9) 0%, rgba(10,40,104,0.6) 100%); border-radius: 10px; padding: 15px; margin-bottom: 20px; backdrop-filter: blur(5px); border: 1px solid rgba(5,22,60,0.8);")
            : QStringLiteral("rgba(255,255,255,0.9) 0%, rgba(255,255,255,0.6) 100%); border-radius: 10px; padding: 15px; margin-bottom: 20px; backdrop-filter: blur(5px); border: 1px solid rgba(255,255,255,0.8);");
        page << QStringLiteral("\t\t\t\t\t<div style=\"display: flex; align-items: center; margin-bottom: 20px; border-bottom: 2px solid %1; padding-bottom: 10px;\">\n"
                               "\t\t\t\t\t\t%2\n"
                               "\t\t\t\t\t\t\t<i class=\"fa fa-%3 text-2xl text-%4\"></i>\n"
                               "\t\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t\t<h3 style=\"font-size: 1.4rem; font-weight: 600; color: %5;\">%6</h3>\n"
                               "\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t<div style=\"background: linear-gradient(180deg, %7 box-shadow: 0 3px 10px rgba(0,0,0,0.03);\">\n"
                               "\t\t\t\t\t\t<div style=\"display: flex; justify-content: space-between; align-items: center; margin-bottom: 12px;\">\n"
                               "\t\t\t\t\t\t\t<span class=\"text-%4\" style=\"font-weight: 500; font-size: 0.95rem;\">变动幅度</span>\n"
                               "\t\t\t\t\t\t\t<span style=\"font-size: 1.4rem; font-weight: 600; color: %8; text-shadow: 0 1px 2px rgba(82, 196, 26, 0.2);\">%9</span>\n"
                               "\t\t\t\t\t\t</div>")
                    .arg(RgbaText(c, 0.5), holder, icon, t, c, name, boxColors,
                         rise ? QStringLiteral("#52c41a") : QStringLiteral("#f5222d"), change);
        page << QStringLiteral("\t\t\t\t\t\t<div style=\"height: 7px; background-color: rgba(150, 220, 150, 0.2); border-radius: 4px; overflow: hidden;\">\n"
                               "\t\t\t\t\t\t\t<div style=\"height: 100%; background: %1; width: %2; border-radius: 3px; transition: width 1s ease-in-out;\"></div>\n"
                               "\t\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t\t<div class=\"text-%3\" style=\"display: flex; justify-content: space-between; margin-top: 10px; font-size: 0.85rem; opacity: 0.8;\">\n"
                               "\t\t\t\t\t\t\t<span><i class=\"fa fa-calendar-o mr-1\"></i>%4</span>\n"
                               "\t\t\t\t\t\t\t<span><i class=\"fa fa-calendar-check-o mr-1\"></i>%5</span>\n"
                               "\t\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t<div>\n"
                               "\t\t\t\t\t\t<h4 class=\"text-%3\"style=\"font-weight: 600; margin-bottom: 12px; display: flex; align-items: center;\"><i class=\"fa fa-exclamation-circle mr-2\"></i>主要税务风险</h4>\n"
                               "\t\t\t\t\t\t<ul class=\"text-gray-%6\" style=\"padding-left: 0; margin: 0; font-size: 0.95rem;\">")
                    .arg(barRise ? QStringLiteral("linear-gradient(90deg, #52c41a 0%, #7ccc55 100%)")
                                 : QStringLiteral("linear-gradient(90deg, #f5222d 0%, #ff6b6b 100%)"),
                         width, t, openingBalance, closingBalance, theme == 1 ? QStringLiteral("400") : QStringLiteral("600"));
        for (const QString &point : points)
            page << QStringLiteral("\t\t\t\t\t\t\t<li style=\"list-style-type: none; margin-bottom: 10px; padding-left: 24px; position: relative;\"><i class=\"fa fa-circle text-xs text-%1\" style=\"position: absolute; left: 0; top: 6px;\"></i><span>%2。</span></li>")
                        .arg(t, point);
        page << QStringLiteral("\t\t\t\t\t\t</ul>\n\t\t\t\t\t</div>\n\t\t\t\t</div>");
    } else {
        const QString spanClass = span ? QStringLiteral(" md:col-span-2") : QString();
        if (theme == 1)
            page << QStringLiteral("\t\t\t\t<div class=\"rounded-xl p-5 card-shadow hover-lift%1\" style=\"background: %2;\">").arg(spanClass, DarkCardGradient());
        else if (theme == 3)
            page << QStringLiteral("\t\t\t\t<div class=\"rounded-xl p-5 card-shadow hover-lift%1\" style=\"background: %2;\">").arg(spanClass, BeigeCardGradient());
        else
            page << QStringLiteral("\t\t\t\t<div class=\"bg-white rounded-xl p-5 card-shadow hover-lift%1\">").arg(spanClass);
        page << QStringLiteral("\t\t\t\t\t<div class=\"flex items-center mb-4\">\n"
                               "\t\t\t\t\t\t<div class=\"w-12 h-12 rounded-full bg-%1/10 flex items-center justify-center text-%1 mr-4\"><i class=\"fa fa-%2 text-xl\"></i></div>\n"
                               "\t\t\t\t\t\t<h3 class=\"text-xl font-semibold text-gray-%3 \">%4</h3>\n"
                               "\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t<div class=\"mb-4\">\n"
                               "\t\t\t\t\t\t<div class=\"flex justify-between items-center mb-2\">\n"
                               "\t\t\t\t\t\t\t<span class=\"text-neutral\">变动幅度</span>")
                    .arg(t, icon, theme == 1 ? QStringLiteral("200") : QStringLiteral("600"), name)
             << QStringLiteral("\t\t\t\t\t\t\t<span class=\"text-2xl font-bold %1\">%2</span>")
                    .arg(rise ? QStringLiteral("text-success") : QStringLiteral("text-danger"), change)
             << QStringLiteral("\t\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t\t<div class=\"w-full bg-gray-%1 rounded-full h-2.5\"><div class=\"%2 h-2.5 rounded-full\" style=\"width: %3\"></div></div>")
                    .arg(theme == 1 ? QStringLiteral("400") : QStringLiteral("200"),
                         barRise ? QStringLiteral("bg-success") : QStringLiteral("bg-danger"), width)
             << QStringLiteral("\t\t\t\t\t\t<div class=\"flex justify-between text-xs text-neutral mt-1\"><span>%1</span><span>%2</span></div>\n"
                               "\t\t\t\t\t</div>\n"
                               "\t\t\t\t\t<h4 class=\"font-medium text-%3 mb-3 flex items-center\"><i class=\"fa fa-exclamation-circle text-%4 mr-2\"></i>主要税务风险</h4>\n"
                               "\t\t\t\t\t<ul style=\"font-size: 0.95rem;\" class=\"space-y-2 text-gray-%5\">")
                    .arg(openingBalance, closingBalance, theme == 1 ? QStringLiteral("gray-300") : QStringLiteral("dark"), t,
                         theme == 1 ? QStringLiteral("400") : QStringLiteral("600"));
        for (const QString &point : points)
            page << QStringLiteral("\t\t\t\t\t\t<li class=\"flex items-start\"><i class=\"fa fa-angle-right text-%1 mt-1 mr-2\"></i><span>%2。</span></li>")
                        .arg(t, point);
        page << QStringLiteral("\t\t\t\t\t</ul>\n\t\t\t\t</div>");
    }
}

} // namespace

bool EmitAssetTaxRiskSection(TaxSectionContext &context)
{
    const FinancialStatementSet &statements = context.statements;
    const int theme = context.theme;
    QStringList &page = context.page;
    QStringList &chart = context.chart;
    const bool yuan = statements.unit == QStringLiteral("元");
    const QString openingWord = EscapeTemplateText(StripMeasureSuffix(statements.openingLabel));
    const QString closingWord = EscapeTemplateText(StripMeasureSuffix(statements.closingLabel));

    Amounts amounts[15];
    bool any = false;
    bool negative = false;
    for (int i = 0; i < 15; ++i) {
        if (i == 1) {
            amounts[i] = {FixedAssetAmount(statements, true), FixedAssetAmount(statements, false)};
        } else {
            const QString name = QString::fromUtf8(kAccounts[i].name);
            amounts[i] = {statements.Amount(name, true), statements.Amount(name, false)};
        }
        any = any || amounts[i].opening != 0 || amounts[i].closing != 0;
        negative = negative || amounts[i].opening < 0 || amounts[i].closing < 0;
    }
    page << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
                .arg(theme == 1 ? QStringLiteral("100") : QStringLiteral("800"))
         << QStringLiteral("                <i class=\"fa fa-bank text-primary mr-3\"></i>资产类科目税务风险分析")
         << QStringLiteral("            </h1>");
    if (!any) {
        page << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">资产类相关科目未发生变动，暂无需分析</p>")
                    .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("600"))
             << QStringLiteral("        </div>") << QString();
        return true;
    }

    QString categories = QStringLiteral("    zcfx_categories = [");
    QString openingData = QStringLiteral("    zcfx_qcdata = [");
    QString closingData = QStringLiteral("    zcfx_qmdata = [");
    chart << QStringLiteral("    zcfx_3ddata = [");
    TableRows table {{QStringLiteral("资产项目"), openingWord + QStringLiteral("余额(万元)"),
                      closingWord + QStringLiteral("余额(万元)"), QStringLiteral("变动金额(万元)"),
                      QStringLiteral("变动幅度")}};
    double largest = 0;
    bool first = true;
    int index = 0;
    QList<int> included;
    for (int i = 0; i < 15; ++i) {
        const Amounts &a = amounts[i];
        if (a.opening == 0 && a.closing == 0)
            continue;
        included << i;
        const double x = ShownAmount(a.opening, yuan);
        const double y = ShownAmount(a.closing, yuan);
        const QString name = QString::fromUtf8(kAccounts[i].name);
        categories += ChartString(name) + QStringLiteral(", ");
        openingData += FormatTwoDecimals(x) + QStringLiteral(", ");
        closingData += FormatTwoDecimals(y) + QStringLiteral(", ");
        chart << QStringLiteral("        [%1, 0, %2],").arg(index).arg(FormatTwoDecimals(y))
              << QStringLiteral("        [%1, 1, %2],").arg(index).arg(FormatTwoDecimals(x));
        largest = first ? std::max(x, y) : std::max({largest, x, y});
        first = false;
        QString difference = FormatAmount(ShownAmount(a.closing - a.opening, yuan));
        if (a.closing > a.opening)
            difference.prepend(QLatin1Char('+'));
        // Without opening balances nothing is compared.
        const bool withOpening = statements.HasOpeningBalances();
        table << QStringList {name, withOpening ? FormatAmount(x) : QStringLiteral("--"), FormatAmount(y),
                              withOpening ? difference : QStringLiteral("--"),
                              a.opening != 0 ? FormatChangePercent(a.closing, a.opening) : QStringLiteral("--")};
        ++index;
    }
    chart << QStringLiteral("    ]") << categories + QLatin1Char(']') << openingData + QLatin1Char(']')
          << closingData + QLatin1Char(']')
          << QStringLiteral("    bar3d_zc_periods = [%1, %2]")
                 .arg(ChartString(StripMeasureSuffix(statements.closingLabel) + QStringLiteral("金额")),
                      ChartString(StripMeasureSuffix(statements.openingLabel) + QStringLiteral("金额")));

    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const int layout = AdvanceRotation(g_chartLayout, g_chartLayoutStarted, 2);
    const QString themeName = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    if (layout == 1 || negative) {
        const QString formatter = QStringLiteral("            formatter=JsCode(\"\"\"function(params) {return params.value.toLocaleString() + '万';}\"\"\")), bar_max_width=45)");
        chart << QStringLiteral("    zcfxqc_COLOR = \"%1\"").arg(c1) << QStringLiteral("    zcfxqm_COLOR = \"%1\"").arg(c3)
              << QStringLiteral("    zcfx_bar = (")
              << QStringLiteral("\t   Bar(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))").arg(themeName)
              << QStringLiteral("        .add_xaxis(zcfx_categories)")
              << QStringLiteral("        .add_yaxis(%1, zcfx_qcdata, ").arg(ChartString(StripMeasureSuffix(statements.openingLabel)))
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=zcfxqc_COLOR), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight=\"bold\",")
              << formatter
              << QStringLiteral("        .add_yaxis(%1, zcfx_qmdata, ").arg(ChartString(StripMeasureSuffix(statements.closingLabel)))
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=zcfxqm_COLOR), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight=\"bold\",")
              << formatter
              << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关资产科目汇总\", pos_left=\"43%\", pos_top=\"1%\"),")
              << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(万元)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
              << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"63%\", pos_top=\"1%\"),")
              << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))")
              << QStringLiteral("    zcfx_html = zcfx_bar.render_embed()");
    } else {
        chart << QStringLiteral("    bar3d_zc = (")
              << QStringLiteral("        Bar3D(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))").arg(themeName)
              << QStringLiteral("        .add(series_name=\"\", data=zcfx_3ddata,")
              << QStringLiteral("            xaxis3d_opts=opts.Axis3DOpts(type_=\"category\", data=zcfx_categories),")
              << QStringLiteral("            yaxis3d_opts=opts.Axis3DOpts(type_=\"category\", data=bar3d_zc_periods),")
              << QStringLiteral("            zaxis3d_opts=opts.Axis3DOpts(type_=\"value\"),")
              << QStringLiteral("            grid3d_opts=opts.Grid3DOpts(width=150, height=70, depth=150),")
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(opacity=1, border_width=0.0, border_color=\"rgba(255, 255, 255, 1)\"),")
              << QStringLiteral("            label_opts=opts.LabelOpts(is_show=True, position=\"top\",")
              << QStringLiteral("                formatter=JsCode(\"\"\"function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];")
              << QStringLiteral("                    return asset_category + '\\\\n' + period + '\\\\n' + params.data[2] + '万';}\"\"\" % (str(zcfx_categories), str(bar3d_zc_periods))),")
              << QStringLiteral("\t\t\t\t   color=\"%1\", font_size=14,),)").arg(theme == 1 ? QStringLiteral("#fff") : QStringLiteral("#333"))
              << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"资产期初期末对比情况\", pos_top=\"1%\", pos_left=\"42%\"),")
              << QStringLiteral("            visualmap_opts=opts.VisualMapOpts(max_=%1,").arg(HundredsCeiling(largest))
              << QStringLiteral("                range_color=[\"#313695\", \"#4575b4\", \"#74add1\", \"#abd9e9\", \"#e0f3f8\", \"#ffffbf\", \"#fee090\", \"#fdae61\", \"#f46d43\", \"#d73027\", \"#a50026\",],),")
              << QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False),")
              << QStringLiteral("            tooltip_opts=opts.TooltipOpts(formatter=JsCode(\"\"\"function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];")
              << QStringLiteral("                    return asset_category + '<br/>' + period + '<br/>' + params.data[2] + '万';}\"\"\" % (str(zcfx_categories), str(bar3d_zc_periods)))),)")
              << QStringLiteral("    )") << QStringLiteral("    zcfx_html = bar3d_zc.render_embed()");
    }
    chart << QString();
    page << QStringLiteral("            {zcfx_html}") << ItemTableHtml(table, static_cast<ReportStyleIndex>(theme));

    page << QStringLiteral("            <h2 class=\"text-xl font-bold text-%1 mt-4 mb-3 flex items-center\"><i class=\"fa fa-exclamation-triangle mr-3 text-xl text-primary\"></i>资产类税务风险分析</h2>")
                .arg(theme == 1 ? QStringLiteral("base-200") : QStringLiteral("primary"))
         << (included.size() == 1 ? QStringLiteral("            <div class=\"grid md:grid-cols-1 gap-6\">")
                                  : QStringLiteral("            <div class=\"grid md:grid-cols-2 gap-6\">"));
    CardContext cards {statements, page, theme, context.industry, context.taxpayerType, context.enterpriseSize, yuan,
                       openingWord, closingWord, static_cast<int>(included.size()),
                       AdvanceRotation(g_cardStyle, g_cardStyleStarted, 2)};
    int counter = 0;
    for (int i : qAsConst(included))
        EmitAssetAccountCard(cards, kAccounts[i], amounts[i], counter);
    g_colourPool.clear();
    page << QStringLiteral("            </div>");

    int level = 0;
    const QString summary = TaxRiskTexts::AssetTaxRiskSummary(statements, level, TaxIndustry(context.industry));
    AppendRiskBanner(page, level, 20);
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + summary + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();
    return true;
}
