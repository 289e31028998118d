/*
 * Reads the closing balances of nine receivable and payable accounts and writes a tax risk section
 * for those that are not zero. EmitCurrentAccountsSection collects them into Shown entries, prints
 * a card for each, fetches a parallel list of risk and countermeasure texts, and hands both lists
 * to one of three layout functions. A verdict with a banner closes the page part, and AppendChart
 * then writes the Python chart code whose result fills the slot left in the page. Layout and chart
 * kind rotate independently through counters at file scope, which persist between calls.
 */
#include "reports/templates/tax/tax_template_sections.h"

#include "common/fitted_figure.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

// Names under which a balance is looked up. The first is also the name displayed and used to find
// the texts, even if the amount came from the second.
struct Account
{
    const char *name;
    // Null when there is no second name; otherwise tried only after the first name has yielded 0.
    const char *fallback;
};

// The nine rows are tied to the array size and loop limits in EmitCurrentAccountsSection, and to
// the pool there: nine cards plus the key card use up exactly the ten numbers. A tenth row would
// need all of these changed.
const Account kAccounts[] = {
    {"应收账款", nullptr}, {"应收票据", nullptr}, {"预付账款", "预付款项"}, {"其他应收款", nullptr},
    {"应付账款", nullptr}, {"应付票据", nullptr}, {"预收账款", "预收款项"}, {"其他应付款", nullptr},
    {"合同负债", nullptr},
};

// Read with number - 1, so numbers must stay within 1 to 10.
const char *const kIcons[] = {"credit-card", "credit-card-alt", "cny", "dollar", "cc-jcb",
                              "money", "paypal", "cc-discover", "cc-mastercard", "google-wallet"};

// Card numbers start at 1 and palette positions at 0, so number 1 takes colour 0. Chart colours
// come through here too, which gives a bar the colour index of its card.
QString PaletteColor(int theme, int number)
{
    return SectionPaletteColor(theme, number - 1);
}

// Guarded by the template route's lock.
int g_layoutCounter = 0;
// Starts the layout rotation only once per process; later sections continue from the stored
// counter.
bool g_layoutStarted = false;
// The chart kind last drawn: 0 for bars, 1 for a line, 2 for 3D bars. AppendChart steps it by
// itself because the length of the cycle is not fixed.
int g_chartCounter = 0;
bool g_chartStarted = false;

// One account with a nonzero balance. Position in the list matters as much as content, since the
// texts are matched to it by index.
struct Shown
{
    QString name;
    // In the unit of the statement. The text lookup receives this value, not the displayed one.
    double balance = 0;
    // The figure printed with 万元 on cards, in headings and in charts.
    double display = 0;
    // Drawn from the pool after the list is complete; until then 0, which would be an invalid icon
    // index.
    int number = 0;
};

// Theme 1 alone counts as dark here, so theme 3 with its beige cards uses the light-background
// shades.
QString Shade(int theme, const char *dark, const char *light)
{
    return QLatin1String(theme == 1 ? dark : light);
}

// Returns just the opening tag. The caller adds icon and title and must close the h1.
QString Heading(int theme)
{
    return QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
        .arg(Shade(theme, "100", "800"));
}

// An amount's figure is fitted to its card (the grid has up to five
// columns); the key card's words wrap as they are.
void AppendCard(QStringList &page, int theme, int number, const QString &title, const QString &big,
                const QString &small, bool amount)
{
    // The string stops inside the class attribute. Each theme branch ends that attribute and
    // begins a style attribute which it leaves open, so that more declarations can still be added.
    QString open = QStringLiteral("                <div class=\"stat-item stat-%1").arg(number);
    if (theme == 1)
        open += QStringLiteral(" p-5 rounded-xl shadow-sm hover:shadow-md\" style=\"border: 1px solid rgba(30, 30, 30, 0.5); background: linear-gradient(to right, #0f1d2d, #07203d);");
    else if (theme == 3)
        open += QStringLiteral(" bg-white p-5 rounded-xl shadow-sm hover:shadow-md\" style=\"border: 1px solid rgba(218, 218, 218, 0.7); background: linear-gradient(180deg, #efebe6 30%, #e6ddce 100%);");
    else
        open += QStringLiteral(" bg-white p-5 rounded-xl shadow-sm hover:shadow-md\" style=\"border: 1px solid rgba(218, 218, 218, 0.7);");
    // Closes the style attribute left open above. Amount cards first get the extra declarations of
    // FigureCardStyle, which is why every branch must end in a semicolon and not in a quote.
    page << open + (amount ? QLatin1Char(' ') + FigureCardStyle() : QString()) + QStringLiteral("\">");
    // Holds the start of the paragraph tag up to "class=", with a fitted font size for amounts.
    // The template below continues directly with the quoted class names, so nothing may follow the
    // equals sign here.
    const QString figure = amount ? QStringLiteral("<p style=\"%1\" class=").arg(FittedFigureStyle(big, QStringLiteral("2.25rem")))
                                  : QStringLiteral("<p class=");
    // Markers are numbered by argument, not by position, so %9 appears before %6. All nine are
    // replaced in one pass, which leaves percent signs within the inserted styles and texts alone.
    page << QStringLiteral("                    <div class=\"flex items-center mb-3\">\n"
                           "                        <div class=\"w-10 h-10 rounded-full flex items-center justify-center mr-3\" style=\"background-color: %1;\">\n"
                           "                            <i class=\"fa fa-%2 text-tt%3\"></i>\n"
                           "                        </div>\n"
                           "                        <h3 class=\"text-lg font-semibold text-gray-%4\">%5</h3>\n"
                           "                    </div>\n"
                           "                    %9\"text-4xl font-bold text-tt%3 mb-2\">%6</p>\n"
                           "                    <p class=\"text-sm text-gray-%7\">%8</p>\n"
                           "                </div>")
                .arg(RgbaText(PaletteColor(theme, number), 0.1), QLatin1String(kIcons[number - 1]),
                     QString::number(number), Shade(theme, "100", "700"), title, big, Shade(theme, "300", "600"),
                     small, figure);
}

// Writes one list entry per item and nothing for an empty list. Items go in as they come, without
// escaping, and the caller supplies the surrounding ul tags. With lineFeed each entry also ends in
// a line break of its own.
void AppendItems(QStringList &page, const QStringList &items, const QString &indent, bool lineFeed = false)
{
    for (const QString &item : items)
        page << indent + QStringLiteral("<li>") + item + QStringLiteral("</li>") + (lineFeed ? QStringLiteral("\n") : QString());
}

// Opens exactly one div, which the calling layout has to close as its last step. The spacing class
// is the only difference between its callers.
QString WrapperOpening(int theme, const QString &spacing)
{
    if (theme == 1)
        return QStringLiteral("            <div class=\"rounded-xl shadow-md overflow-hidden card-shadow p-4 %1\" style=\"background: %2;\">")
            .arg(spacing, DarkCardGradient());
    if (theme == 3)
        return QStringLiteral("            <div class=\"rounded-xl shadow-md overflow-hidden card-shadow p-4 %1\" style=\"background: %2;\">")
            .arg(spacing, BeigeCardGradient());
    return QStringLiteral("            <div class=\"bg-white rounded-xl shadow-md overflow-hidden card-shadow p-4 %1\">").arg(spacing);
}

// Texts for one account. The entry at position i belongs to the account at position i of the Shown
// list, so neither list may be sorted or filtered alone.
struct Texts
{
    QStringList risks;
    QStringList measures;
};

// Layout 0: one block per account with risks on the left and countermeasures on the right. It
// needs no script, because the blocks are written without a hidden part.
void AppendHoverList(QStringList &page, int theme, const QList<Shown> &shown, const QList<Texts> &texts)
{
    page << WrapperOpening(theme, QStringLiteral("space-y-4"));
    // Runs by index since two parallel lists are read together.
    for (int i = 0; i < shown.size(); ++i) {
        const Shown &account = shown.at(i);
        const QString n = QString::number(account.number);
        // The inner list is opened here and closed only after AppendItems, so the items must be
        // appended between these two steps.
        page << QStringLiteral("                <div class=\"hover-container\">")
             << QStringLiteral("                    <div class=\"hover-animate-title wl%1 px-4 py-2 border-l-4 border-tt%1 rounded-title transition-colors duration-300\">\n"
                               "                        <h3 class=\"text-lg font-semibold flex items-center mb-0\"><i class=\"fa fa-exclamation-circle text-tt%1 mr-2\"></i>%2（%3万元）风险</h3>\n"
                               "                    </div>")
                    .arg(n, account.name, FormatAmount(account.display))
             << QStringLiteral("                    <div class=\"p-2\">\n"
                               "                        <div class=\"grid grid-cols-1 md:grid-cols-2 gap-4\">\n"
                               "                            <div>\n"
                               "                                <h4 class=\"font-semibold text-gray-%1 mb-1\">主要风险点：</h4>\n"
                               "                                <ul style=\"font-size: 0.95rem;\" class=\"list-disc pl-4 space-y-1 text-gray-%2\">")
                    .arg(Shade(theme, "300", "700"), Shade(theme, "400", "600"));
        AppendItems(page, texts.at(i).risks, QStringLiteral("                                    "));
        page << QStringLiteral("                                </ul>\n"
                               "                            </div>\n"
                               "                            <div class=\"divider-vertical divider-%1 pl-4\">\n"
                               "                                <h4 class=\"font-semibold text-gray-%2 mb-1\">应对措施：</h4>\n"
                               "                                <ul style=\"font-size: 0.95rem;\" class=\"list-disc pl-4 space-y-1 text-gray-%3\">")
                    .arg(n, Shade(theme, "300", "700"), Shade(theme, "400", "600"));
        AppendItems(page, texts.at(i).measures, QStringLiteral("                                    "), true);
        page << QStringLiteral("                                </ul>\n"
                               "                            </div>\n"
                               "                        </div>\n"
                               "                    </div>\n"
                               "                </div>");
    }
    page << QStringLiteral("            </div>");
}

// Layout 1: collapsible cards. It is the one layout that also adds to scripts, because the headers
// call toggleRiskCard when clicked.
void AppendRiskCards(QStringList &page, QStringList &scripts, int theme, const QList<Shown> &shown,
                     const QList<Texts> &texts)
{
    page << QStringLiteral("\t\t\t  <div class=\"space-y-6\">");
    // Opens a box and is written twice per card, once for risks and once for countermeasures. Each
    // use is paired with the closing div that follows its list.
    const QString box = theme == 1
        ? QStringLiteral("                        <div class=\"p-4 rounded-lg\" style=\"background: linear-gradient(to right, #293441, #293441);\">")
        : QStringLiteral("                        <div class=\"bg-gray-50 p-4 rounded-lg\">");
    for (int i = 0; i < shown.size(); ++i) {
        const Shown &account = shown.at(i);
        const QString n = QString::number(account.number);
        // Built from the position, not from the drawn number, so the first card is always
        // wlfxzb-1, the id the script opens on loading. The number only decides colours.
        const QString id = QStringLiteral("wlfxzb-%1").arg(i + 1);
        const QString cardClass = QStringLiteral("rounded-xl shadow-lg shadow-md hover:shadow-xl transition-all duration-300 overflow-hidden");
        if (theme == 1)
            page << QStringLiteral("                <div class=\"%1\" style=\"background: %2;\">").arg(cardClass, DarkCardGradient());
        else if (theme == 3)
            page << QStringLiteral("                <div class=\"%1\" style=\"background: %2;\">").arg(cardClass, BeigeCardGradient());
        else
            page << QStringLiteral("                <div class=\"bg-white %1\">").arg(cardClass);
        // The id appears in the click handler and, with the endings -icon and -content, on the two
        // elements the script looks up. All three must agree. The content starts hidden.
        page << QStringLiteral("                    <div class=\"risk-card-header bg-tt%1/10 px-6 py-4 cursor-pointer flex justify-between items-center\" onclick=\"toggleRiskCard('%2')\">\n"
                               "                        <div class=\"flex items-center\">\n"
                               "                            <div class=\"w-10 h-10 rounded-full bg-tt%1/20 flex items-center justify-center mr-3\">\n"
                               "                                <i class=\"fa fa-exclamation-circle text-tt%1 text-xl\"></i>\n"
                               "                            </div>\n"
                               "                            <h3 class=\"text-lg font-semibold text-gray-%3\">%4（%5万元）风险</h3>\n"
                               "                        </div>\n"
                               "                        <i class=\"fa fa-chevron-down text-gray-500 transition-transform duration-300\" id=\"%2-icon\"></i>\n"
                               "                    </div>\n"
                               "                    <div class=\"risk-card-content hidden px-6 py-4\" id=\"%2-content\">\n"
                               "                        <div class=\"grid grid-cols-1 md:grid-cols-2 gap-6\">")
                    .arg(n, id, Shade(theme, "200", "800"), account.name, FormatAmount(account.display));
        // Leaves the ul open; the items and the closing tag come afterwards, for both boxes alike.
        const QString list = QStringLiteral("                                <ul style=\"font-size: 0.95rem;\" class=\"list-disc pl-5 space-y-2 text-gray-%1\">")
                                 .arg(Shade(theme, "300", "600"));
        page << box
             << QStringLiteral("                                <h4 class=\"font-semibold text-gray-%1 mb-3 flex items-center\"><i class=\"fa fa-exclamation-circle text-amber-%2 mr-2\"></i>主要风险点</h4>\n")
                        .arg(Shade(theme, "200", "700"), Shade(theme, "100", "500"))
                    + list;
        AppendItems(page, texts.at(i).risks, QStringLiteral("                                    "));
        page << QStringLiteral("                                </ul>\n                            </div>") << box
             << QStringLiteral("                                <h4 class=\"font-semibold text-gray-%1 mb-3 flex items-center\"><i class=\"fa fa-check-circle text-green-500 mr-2\"></i>应对措施</h4>\n")
                        .arg(Shade(theme, "200", "700"))
                    + list;
        AppendItems(page, texts.at(i).measures, QStringLiteral("                                    "));
        page << QStringLiteral("                                </ul>\n"
                               "                            </div>\n"
                               "                        </div>\n"
                               "                    </div>\n"
                               "                </div>");
    }
    page << QStringLiteral("            </div>");
    // Braces are doubled in the manner of Python format templates, where {{ comes out as {; a
    // single pair would read as a slot like {wlfx_html}. Since all cards start hidden, the one
    // toggle on DOMContentLoaded opens the first. That card exists because the layouts are reached
    // only with at least one account.
    scripts << QStringLiteral("\t<script>\n"
                              "        function toggleRiskCard(id) {{\n"
                              "            document.getElementById(`${{id}}-content`).classList.toggle('hidden');\n"
                              "            document.getElementById(`${{id}}-icon`).classList.toggle('rotate-180');\n"
                              "        }}\n"
                              "        document.addEventListener('DOMContentLoaded', function() {{ toggleRiskCard('wlfxzb-1'); }});\n"
                              "\n"
                              "    </script>");
}

// Layout 2: a table with one row per account, placed inside the themed wrapper.
void AppendTable(QStringList &page, int theme, const QList<Shown> &shown, const QList<Texts> &texts)
{
    page << WrapperOpening(theme, QStringLiteral("space-y-6"));
    page << QStringLiteral("                <div class=\"overflow-hidden\">\n"
                           "                    <table class=\"w-full text-left border-collapse\">\n"
                           "                        <thead>\n"
                           "                            <tr class=\"bg-gray-50\">\n"
                           "                                <th class=\"px-6 py-4 text-tt12 font-semibold border-b-2 border-tt7\">科目名称</th>\n"
                           "                                <th class=\"px-6 py-4 text-tt12 font-semibold border-b-2 border-tt7\">金额(万元)</th>\n"
                           "                                <th class=\"px-6 py-4 text-tt12 font-semibold border-b-2 border-tt7\">主要风险点</th>\n"
                           "                                <th class=\"px-6 py-4 text-tt12 font-semibold border-b-2 border-tt7\">应对措施</th>\n"
                           "                            </tr>\n"
                           "                        </thead>\n"
                           "                        <tbody>");
    // Shared by both list columns of a row, so risks and countermeasures look the same.
    const QString list = QStringLiteral("<ul style=\"font-size: 0.95rem;\" class=\"list-disc pl-5 space-y-1 text-gray-%1\">")
                             .arg(Shade(theme, "300", "600"));
    for (int i = 0; i < shown.size(); ++i) {
        const Shown &account = shown.at(i);
        page << (theme == 1 ? QStringLiteral("                            <tr class=\"custom-hover transition-colors\">")
                            : QStringLiteral("                            <tr class=\"hover:bg-gray-50 transition-colors\">"));
        // The fourth value is the opening ul tag, so this entry ends with a cell and a list still
        // open. The next entries fill and close them before the countermeasures cell begins.
        page << QStringLiteral("                                <td class=\"px-6 py-4 font-medium text-tt%1\" style=\"border-bottom: 1px solid #83afda;\">%2</td>\n"
                               "                                <td class=\"px-6 py-4 font-medium text-tt%1\" style=\"border-bottom: 1px solid #83afda;\">%3</td>\n"
                               "                                <td class=\"px-6 py-4\" style=\"border-bottom: 1px solid #83afda;\">\n"
                               "                                    %4")
                    .arg(QString::number(account.number), account.name, FormatAmount(account.display), list);
        AppendItems(page, texts.at(i).risks, QStringLiteral("                                        "));
        page << QStringLiteral("                                    </ul>\n"
                               "                                </td>\n"
                               "                                <td class=\"px-6 py-4\" style=\"border-bottom: 1px solid #83afda;\">\n"
                               "                                    %1")
                    .arg(list);
        AppendItems(page, texts.at(i).measures, QStringLiteral("                                        "));
        page << QStringLiteral("                                    </ul>\n"
                               "                                </td>\n"
                               "                            </tr>");
    }
    // Closes body, table, the overflow div and finally the div from WrapperOpening.
    page << QStringLiteral("                        </tbody>\n"
                           "                    </table>\n"
                           "                </div>\n"
                           "            </div>");
}

// Writes Python source for a pyecharts chart that ends by assigning wlfx_html, the name of the
// slot in the page. Requires at least one account. Braces stay single here, unlike in the script
// text, because these lines are program code.
void AppendChart(QStringList &chart, int theme, const QList<Shown> &shown, bool negative, double largest,
                 const QString &closingLabel)
{
    int before = 0;
    // Picks a random starting point once, so that a new process does not always begin with the
    // same chart. The counter is stepped right below even on this first call.
    if (!g_chartStarted) {
        g_chartCounter = RandomUpTo(1);
        g_chartStarted = true;
    }
    // A negative balance shortens the cycle to bars and line, leaving out the 3D chart. From
    // counter 1 the next kind is 0 with a negative balance and 2 without. A stored 2 followed by a
    // negative section gives 3 >= 2 and also returns to 0.
    const int limit = negative ? 2 : 3;
    g_chartCounter = g_chartCounter + 1 >= limit ? 0 : g_chartCounter + 1;
    Q_UNUSED(before);
    const int kind = g_chartCounter;

    QString categories = QStringLiteral("    wlfx_categories = [");
    QString data = QStringLiteral("    wlfx_data = [");
    // Appends name and amount together so that both lists stay in step. The comma left after the
    // last element is valid in a Python list.
    const auto add = [&](const Shown &account) {
        categories += ChartString(account.name) + QStringLiteral(", ");
        data += FormatTwoDecimals(account.display) + QStringLiteral(", ");
    };
    // Kind 0 is drawn with reversed axes, and a vertical category axis in ECharts starts at the
    // bottom. Feeding the accounts backwards puts the first one at the top.
    if (kind == 0) {
        for (int i = shown.size() - 1; i >= 0; --i)
            add(shown.at(i));
    } else {
        for (const Shown &account : shown)
            add(account);
    }
    // Colours are listed backwards like the bar data, because params.dataIndex counts in that
    // order. With accounts A, B and C the data is C, B, A, and index 0 must return the colour of
    // C.
    QString mapping = QStringLiteral("    color_mapping_wlfx = JsCode(\"function(params) { return [");
    for (int i = shown.size() - 1; i >= 0; --i)
        mapping += QLatin1Char('\'') + PaletteColor(theme, shown.at(i).number) + QStringLiteral("', ");
    // Drops the last comma and space. With an empty list it would cut into "return [" instead,
    // another reason why the caller leaves early when nothing is shown.
    mapping.chop(2);
    mapping += QStringLiteral("][params.dataIndex];}\")");
    // Triples of category index, period index and amount; the period index is 0 throughout because
    // there is a single period. The forward order agrees with the categories, which are reversed
    // only for kind 0.
    QString data3d = QStringLiteral("    wlfx_3d_data = [");
    for (int i = 0; i < shown.size(); ++i)
        data3d += QStringLiteral("[%1, 0, %2], ").arg(i).arg(FormatTwoDecimals(shown.at(i).display));
    // All four variables are written whatever the kind, although the colour mapping serves only
    // the bars and the triples only the 3D chart.
    chart << categories + QLatin1Char(']') << data + QLatin1Char(']') << mapping << data3d + QLatin1Char(']');
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const QString themeName = EchartsThemeName(static_cast<ReportStyleIndex>(theme));

    // Each branch names its chart object differently but must finish by rendering into wlfx_html.
    if (kind == 0) {
        chart << QStringLiteral("    wlfx_COLOR = \"%1\"").arg(c1) << QStringLiteral("    wlfx_bar = (")
              << QStringLiteral("\t   Bar(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))").arg(themeName)
              << QStringLiteral("        .add_xaxis(wlfx_categories)") << QStringLiteral("        .add_yaxis(\"\", wlfx_data, ")
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=color_mapping_wlfx), label_opts=opts.LabelOpts(position='right', distance=2, font_size=14, font_weight=\"bold\",")
              << QStringLiteral("            formatter=JsCode(\"\"\"function(params) {return params.value.toLocaleString() + '万元';}\"\"\")), bar_max_width=45).reversal_axis()")
              << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关往来科目汇总\", pos_left=\"43%\", pos_top=\"1%\"),")
              << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(万元)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
              << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"35%\", pos_top=\"3%\"),")
              << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))")
              << QStringLiteral("    wlfx_html = wlfx_bar.render_embed()") << QString();
    } else if (kind == 1) {
        // The line chart takes one colour for the whole series, so the per-account colours do not
        // apply.
        chart << QStringLiteral("    wlfx_line = (")
              << QStringLiteral("        Line(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))").arg(themeName)
              << QStringLiteral("        .add_xaxis(wlfx_categories)")
              << QStringLiteral("        .add_yaxis(\"\", wlfx_data, color=\"%1\", label_opts=opts.LabelOpts(position='top', distance=3, font_size=14, font_weight=\"bold\", formatter=\"{c}万元\"),").arg(c1)
              << QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=3.5), is_smooth=True)")
              << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关往来科目汇总\", pos_left=\"43%\", pos_top=\"1%\",), tooltip_opts=opts.TooltipOpts(trigger=\"axis\"),")
              << QStringLiteral("            yaxis_opts=opts.AxisOpts(type_=\"value\", name=\"金额（万元）\", axislabel_opts=opts.LabelOpts(formatter=\"{value}\"),),")
              << QStringLiteral("            xaxis_opts=opts.AxisOpts(name=\"项目\"), legend_opts=opts.LegendOpts(pos_top=\"5%\"),toolbox_opts=opts.ToolboxOpts(is_show=False))")
              << QStringLiteral("    )") << QStringLiteral("    wlfx_html = wlfx_line.render_embed()") << QString();
    } else {
        // The label functions contain %s, which Python fills with the printed lists; such a list
        // of strings is also a valid JavaScript array. Any other percent sign in those functions
        // would have to be doubled. The line break passes through three languages: four
        // backslashes here become two in Python, then one before the n in JavaScript. As no
        // balance is negative in this branch, largest is also the greatest magnitude and can bound
        // the colour scale.
        chart << QStringLiteral("    bar3d_wlfx_periods = [%1, ]").arg(ChartString(closingLabel + QStringLiteral("金额")))
              << QStringLiteral("    bar3d_wlfx = (")
              << QStringLiteral("        Bar3D(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))").arg(themeName)
              << QStringLiteral("        .add(series_name=\"\", data=wlfx_3d_data,")
              << QStringLiteral("            xaxis3d_opts=opts.Axis3DOpts(type_=\"category\", data=wlfx_categories),")
              << QStringLiteral("            yaxis3d_opts=opts.Axis3DOpts(type_=\"category\", data=bar3d_wlfx_periods),")
              << QStringLiteral("            zaxis3d_opts=opts.Axis3DOpts(type_=\"value\"),")
              << QStringLiteral("            grid3d_opts=opts.Grid3DOpts(width=220, height=90, depth=80),")
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(opacity=1, border_width=0.0, border_color=\"rgba(255, 255, 255, 1)\"),")
              << QStringLiteral("            label_opts=opts.LabelOpts(is_show=True, position=\"top\",")
              << QStringLiteral("                formatter=JsCode(\"\"\"function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];")
              << QString(20, QLatin1Char(' ')) + QStringLiteral("return asset_category + '\\\\n' + period + '\\\\n' + params.data[2] + '万元';}\"\"\" % (str(wlfx_categories), str(bar3d_wlfx_periods))),")
              << QStringLiteral("\t\t\t\t   color=\"%1\", font_size=14,),)").arg(theme == 1 ? QStringLiteral("#fff") : QStringLiteral("#333"))
              << QStringLiteral("        .set_series_opts(viewControl={\"alpha\":2, \"beta\":60, \"distance\":80})")
              << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关往来科目汇总\", pos_left=\"43%\", pos_top=\"1%\",),")
              << QStringLiteral("            visualmap_opts=opts.VisualMapOpts(max_=%1,").arg(HundredsCeiling(largest))
              << QStringLiteral("                range_color=[\"#313695\", \"#4575b4\", \"#74add1\", \"#abd9e9\", \"#e0f3f8\", \"#ffffbf\", \"#fee090\", \"#fdae61\", \"#f46d43\", \"#d73027\", \"#a50026\",],),")
              << QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False),")
              << QStringLiteral("            tooltip_opts=opts.TooltipOpts(formatter=JsCode(\"\"\"function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];")
              << QString(20, QLatin1Char(' ')) + QStringLiteral("return asset_category + '<br/>' + period + '<br/>' + params.data[2] + '万元';}\"\"\" % (str(wlfx_categories), str(bar3d_wlfx_periods)))),)")
              << QStringLiteral("    )") << QStringLiteral("    wlfx_html = bar3d_wlfx.render_embed()") << QString();
    }
}

} // namespace

// Returns true whether or not there is anything to analyse. Page, scripts and chart are separate
// lists in the context, and only the order within each of them matters for the output.
bool EmitCurrentAccountsSection(TaxSectionContext &context)
{
    const FinancialStatementSet &statements = context.statements;
    const int theme = context.theme;
    QStringList &page = context.page;
    // An exact comparison: only a statement kept in 元 sets the flag, and any other unit text is
    // treated as not being 元.
    const bool yuan = statements.unit == QStringLiteral("元");
    // Kept unescaped because it has two destinations with different rules: the page needs
    // EscapeTemplateText, the chart program ChartString.
    const QString closingLabel = StripMeasureSuffix(statements.closingLabel);

    // Keeps all nine values by their position in kAccounts, zeros included, so that the search for
    // the key account can return an index into that table.
    double balances[9] = {};
    bool negative = false;
    QList<Shown> shown;
    double largest = 0;
    for (int i = 0; i < 9; ++i) {
        double balance = statements.Amount(QString::fromUtf8(kAccounts[i].name), false);
        // If 预付账款 is 0 or absent under that name, 预付款项 is tried; if the first name has an amount,
        // the second is ignored and not added to it.
        if (balance == 0 && kAccounts[i].fallback)
            balance = statements.Amount(QString::fromUtf8(kAccounts[i].fallback), false);
        balances[i] = balance;
        // Once set it stays set; one negative account is enough to rule out the 3D chart.
        negative = negative || balance < 0;
        const double display = WanYuanFigure(balance, yuan);
        // Starts from the first account instead of 0, so the initial value never competes with
        // real figures. Displayed amounts of 0, 30 and 12 lead to 30. The comparison is signed,
        // not by magnitude.
        largest = i == 0 ? display : std::max(largest, display);
        // Accounts at exactly 0 get no card, text or chart entry. Negative ones are kept.
        if (balance != 0)
            shown << Shown {QString::fromUtf8(kAccounts[i].name), balance, display, 0};
    }

    // Everything below relies on a list that is not empty. This path writes a closed section
    // without the chart slot and without chart code, and advances neither rotation.
    if (shown.isEmpty()) {
        page << QStringLiteral("        <div class=\"section\">") << Heading(theme)
             << QStringLiteral("                <i class=\"fa fa-exchange text-primary mr-3\"></i>往来款项税务风险分析")
             << QStringLiteral("            </h1>")
             << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">%2的往来款项科目期末余额均为 0，暂无需分析</p>")
                    .arg(Shade(theme, "200", "600"), EscapeTemplateText(closingLabel))
             << QStringLiteral("        </div>") << QString();
        return true;
    }

    const int n = shown.size();
    // Up to five cards share one row; more are spread over two rows, rounded up. Seven accounts
    // give (7 + 1) / 2 = 4 columns.
    const int columns = n <= 5 ? n : (n + 1) / 2;
    // An odd count in two rows leaves one place free, which the key card fills: seven accounts
    // plus this card make two rows of four. Five or fewer already fill their row.
    const bool keyCard = n >= 6 && n % 2 == 1;
    // Searches for the balance of greatest magnitude, so -80 outweighs 50. On equal magnitudes the
    // earlier account wins because the comparison is strict. The value -1 would mean that all nine
    // are zero, a case already handled above.
    int key = balances[0] != 0 ? 0 : -1;
    double keyMaximum = std::fabs(balances[0]);
    for (int i = 1; i < 9; ++i) {
        if (std::fabs(balances[i]) > keyMaximum) {
            keyMaximum = std::fabs(balances[i]);
            key = i;
        }
    }
    // In the fullest case nine accounts and the key card take all ten numbers, so the pool has no
    // reserve for a further card.
    QList<int> pool {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (Shown &account : shown)
        account.number = TakeFromPool(pool);
    // Drawn after the accounts, and only if the card will be printed.
    const int keyNumber = keyCard ? TakeFromPool(pool) : 0;

    page << QStringLiteral("        <div class=\"section\">") << Heading(theme)
         << QStringLiteral("                <i class=\"fa fa-exchange text-primary mr-3\"></i>企业往来款项税务风险分析")
         << QStringLiteral("            </h1>")
         << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">往来款项明细</p>").arg(Shade(theme, "100", "600"))
         << QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-%1 gap-6 mb-10\">").arg(columns);
    // The amount is formatted first and passed as text, since the card sizes its font by the
    // finished string including the unit.
    for (const Shown &account : qAsConst(shown))
        AppendCard(page, theme, account.number, account.name, FormatAmount(account.display) + QStringLiteral("万元"),
                   TaxRiskTexts::CurrentAccountGlossary(account.name), true);
    // Passes false because the large text is an account name and not an amount, so it wraps
    // instead of being fitted to the card.
    if (keyCard && key >= 0)
        AppendCard(page, theme, keyNumber, QStringLiteral("关键指标"),
                   QString::fromUtf8(kAccounts[key].name) + QStringLiteral("占比突出"),
                   QStringLiteral("绝对金额超过其他往来款项"), false);
    // Closes the card grid and leaves the slot that the code from AppendChart fills.
    page << QStringLiteral("            </div>") << QStringLiteral("            {wlfx_html}");

    // Chosen separately from the chart kind, so layouts and charts can meet in different
    // combinations.
    const int layout = AdvanceRotation(g_layoutCounter, g_layoutStarted, 3);
    page << QStringLiteral("            <h2 class=\"text-2xl font-bold mb-6 text-gray-%1 pb-6 gradient-underline\"><i class=\"fa fa-exclamation-triangle text-warning mr-2\"></i>税务风险分析</h2>")
                .arg(Shade(theme, "100", "800"));
    QList<Texts> texts;
    // Adds one entry per account even if the lookup returns no texts. The layouts call texts.at(i)
    // for every shown account, and a skipped entry would shift the rest and overrun the list.
    for (const Shown &account : qAsConst(shown)) {
        Texts entry;
        TaxRiskTexts::CurrentAccountTaxRiskByName(statements, account.name, account.balance, entry.risks,
                                                  entry.measures, TaxIndustry(context.industry),
                                                  context.taxpayerType);
        texts << entry;
    }
    if (layout == 0)
        AppendHoverList(page, theme, shown, texts);
    else if (layout == 1)
        AppendRiskCards(page, context.scripts, theme, shown, texts);
    else
        AppendTable(page, theme, shown, texts);

    // Handed over by address and read by the banner afterwards, so the summary has to be requested
    // first. This call takes the industry as stored in the context, while the one for single
    // accounts takes the TaxIndustry result.
    int level = 0;
    const QString verdict = TaxRiskTexts::CurrentAccountsTaxRiskSummary(statements, &level, context.industry,
                                                                        context.taxpayerType, context.enterpriseSize);
    AppendRiskBanner(page, level, 30);
    // The first closing div belongs to the banner, the second to the section opened before the
    // cards.
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + verdict + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();

    // Needs the drawn numbers for its colours, so it can run only after the pool has been used.
    AppendChart(context.chart, theme, shown, negative, largest, closingLabel);
    return true;
}
