/*
 * Works out the VAT burden rate, output tax less input credit over sales, per month and in total,
 * and turns it into chart script and page markup. Sales rows are summed by month, the credit by
 * month is set against them, and the resulting rates are compared with the limits of the chosen
 * industry. The script draws a liquid gauge for the total beside a line chart of the months, and
 * two cards below explain and judge the result. Rates are kept as fractions and become percentages
 * only when written out for the line chart.
 */
#include "invoices/reports/vat_burden_section.h"

#include "common/report_palette.h"
#include "invoices/reports/invoice_report_numbers.h"

#include <QMap>

#include <cmath>

namespace {

// Limits are fractions, while text is the same range as the reader sees it in the gauge title;
// change them together.
struct IndustryRange {
    const char *text;
    double lower;
    double upper;
};

// The position in the table is the industry index, so the order matters and repeated ranges must
// stay. Index 3, for example, gives 0.025 to 0.035. The bounds check in BuildVatBurdenSection has
// to follow the number of entries.
const IndustryRange kRanges[] = {
    {"0.7%~2.5%", 0.007, 0.025}, {"2%~4.5%", 0.02, 0.045},   {"3.5%~4.5%", 0.035, 0.045},
    {"2.5%~3.5%", 0.025, 0.035}, {"3%~5%", 0.03, 0.05},      {"2%~3.5%", 0.02, 0.035},
    {"2.5%~4.5%", 0.025, 0.045}, {"2.5%~6%", 0.025, 0.06},   {"3%~5%", 0.03, 0.05},
    {"2%~4%", 0.02, 0.04},
};

// TrimNumberZeros edits its argument in place; the copy lets it be applied to a temporary inside
// an expression.
QString Trimmed(const QString &text)
{
    QString out = text;
    TrimNumberZeros(out);
    return out;
}

const QString kCardShadow = QStringLiteral(
    "border-radius: 0.75rem; padding: 1.25rem; margin-bottom: 0.5rem; box-shadow: 0 2px 4px rgba(59, 130, 246, 0.05);");

// Leaves two divs open, the card and its padded body. The caller adds the items and must then
// close both.
QString CardOpen(const QString &background, const QString &border, const QString &heading)
{
    return QStringLiteral("                    <div style=\"background: ") + background + QStringLiteral("; border: ")
           + border + QStringLiteral("; ") + kCardShadow + QStringLiteral("\">\n")
           + QStringLiteral("                        <h3 style=\"color: #1e40af; font-weight: 600; font-size: 1.0rem; "
                            "margin-bottom: 1rem; display: flex; align-items: center;\">"
                            "<i class=\"fa fa-search text-primary mr-2\" style=\"font-size: 1.2rem;\"></i>")
           + heading + QStringLiteral("</h3>\n")
           + QStringLiteral("                        <div style=\"padding-left: 0.25rem;\">");
}

// The text is placed in the markup as it is; number is only the figure in the badge, so the caller
// keeps the count.
QString Item(int number, const QString &text)
{
    return QStringLiteral("                            <div style=\"display: flex; margin-bottom: 0.75rem; line-height: "
                          "1.5; font-size: 0.9rem;\"><span class=\"flex-shrink-0 w-5 h-5 bg-primary text-white "
                          "rounded-full flex items-center justify-center mr-2 mt-0.5 text-xs\">")
           + QString::number(number)
           + QStringLiteral("</span><p style=\"margin: 0; color: #374151; font-size: 0.95rem;\">") + text
           + QStringLiteral("</p></div>");
}

// Closes the body and the card opened by CardOpen, in that order.
const QString kCardClose = QStringLiteral("                        </div>\n                    </div>");

void AppendCards(const QStringList &below, const QStringList &above, QStringList &page)
{
    page << QStringLiteral("            <div class=\"mb-3\">")
         << QStringLiteral("                <div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">");
    page << CardOpen(QStringLiteral("#fafaf7"), QStringLiteral("1px solid #bdaca4"),
                     QStringLiteral("增值税税负率计算方法说明"));
    page << Item(1, QStringLiteral("税负率=(销项税额-进项税额)÷不含税销售额"));
    page << Item(2, QStringLiteral("以上计算公式中的进项税额，一般情况下指取得的进项专票部分的税额"));
    page << Item(3, QStringLiteral(
                        "取得的进项专票中，简易计税的建筑服务、免税教育服务、贷款服务、餐饮服务、居民日常服务、"
                        "娱乐服务不能抵扣；从农户、收购企业取得的农产品用于销售的，其中免税发票和3%专票，按9%计算抵扣；"
                        "如果取得农产品用于职工福利，即使是专票也无法抵扣；旅客运输服务发票和铁路电子客票按税额直接抵扣"));
    page << kCardClose;

    // Green unless a month is out of range. Low months take precedence: with one month below and
    // another above, the card is red, though both items are listed.
    QString background = QStringLiteral("#edffed");
    QString border = QStringLiteral("1px solid #6bcc69");
    if (!below.isEmpty()) {
        background = QStringLiteral("#fdebea");
        border = QStringLiteral("1px solid #e53c2f");
    } else if (!above.isEmpty()) {
        background = QStringLiteral("#fffbe6");
        border = QStringLiteral("1px solid #ffbc52");
    }
    page << CardOpen(background, border, QStringLiteral("税负率指标评价"));
    // Counts the items written, so the advice on high months is number 1 or 2 depending on whether
    // low months came first. Zero afterwards means that both lists were empty.
    int number = 0;
    if (!below.isEmpty())
        page << Item(++number, QStringLiteral("其中") + below.join(QStringLiteral("、"))
                                   + QStringLiteral(
                                       "的税负率低于行业水平下限，增值税税负率过低会触发金税四期预警，会怀疑存在进项虚抵、"
                                       "隐匿收入等违规行为，面临税务约谈、稽查、补税罚款、信用降级等风险，还可能因此承担刑事责任；"
                                       "企业应建立税负率预警机制，设定阈值（如偏离行业均值 ±20%），每月复盘，同时制定发票管理流程，"
                                       "确保开票、抵扣、申报全流程合规；规范成本核算，避免虚增"));
    if (!above.isEmpty())
        page << Item(++number, QStringLiteral("其中") + above.join(QStringLiteral("、"))
                                   + QStringLiteral("的税负率高于行业水平上限，增值税如果税负率长期过高，可能是企业存在进项少、"
                                                    "专票占比低、抵扣不足导致，高税负本身并不违规，但需有合理商业理由和完整证据链"));
    if (number == 0)
        page << Item(1, QStringLiteral("增值税税负率均处于行业合理范围之内，请继续保持"));
    // Closes four divs: the two of the second card, then the grid and the outer block opened at
    // the top.
    page << QStringLiteral("                        </div>\n                    </div>\n                </div>\n            </div>");
}

// Next integer up; an integer steps up by one (and down likewise).
int AxisTop(double value)
{
    // The extra step at whole numbers keeps the highest point or limit line off the chart's edge:
    // 4.2 gives 5, and 5 gives 6.
    const double up = std::ceil(value);
    return static_cast<int>(up == value ? value + 1 : up);
}

int AxisBottom(double value)
{
    // Floor also works below zero, where a month's credit exceeds its output tax: -1.2 gives -2,
    // and -2 gives -3.
    const double down = std::floor(value);
    return static_cast<int>(down == value ? value - 1 : down);
}

}   // namespace

// Returns true on every path and leaves error alone. All the checks that can skip the section come
// before the first write, so a skipped section adds nothing to code or page.
bool BuildVatBurdenSection(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                           int industryIndex, QStringList &code, QStringList &page, QString &error)
{
    Q_UNUSED(error)
    if (salesRows.isEmpty() || purchaseRows.isEmpty())
        return true;
    bool taxedSales = false;
    double outputTotal = 0;
    double salesTotal = 0;
    QMap<QString, double> outputByMonth;
    QMap<QString, double> salesByMonth;
    for (const InvoiceRowTexts &row : salesRows) {
        // One row whose rate text starts with 13, 9 or 6 is enough to show the section. The sums
        // below still take in all sales rows, whatever their rate.
        if (row.taxRate.startsWith(QStringLiteral("13")) || row.taxRate.startsWith(QLatin1Char('9'))
            || row.taxRate.startsWith(QLatin1Char('6')))
            taxedSales = true;
        // The first seven characters serve as the month key, 2024-03 for 2024-03-15. The keys of
        // the credit map must have the same form, or no month will match. QMap sorts by key, which
        // puts such months in time order.
        const QString month = row.issueDate.left(7);
        const double tax = RowNumber(row.taxAmount);
        const double amount = RowNumber(row.amount);
        outputTotal += tax;
        salesTotal += amount;
        outputByMonth[month] += tax;
        salesByMonth[month] += amount;
    }
    // Positive and negative amounts can cancel out to 0, and the total is a divisor further down.
    if (!taxedSales || salesTotal == 0)
        return true;

    QMap<QString, double> creditByMonth;
    MonthlyInputVatCredit(purchaseRows, creditByMonth);
    double creditTotal = 0;
    QMap<QString, double> rateByMonth;
    for (auto it = creditByMonth.cbegin(); it != creditByMonth.cend(); ++it) {
        // Added before the month check, so credit from a month without sales still lowers the
        // total rate although that month gets no point in the chart.
        creditTotal += it.value();
        if (!outputByMonth.contains(it.key()))
            continue;
        const double sales = salesByMonth.value(it.key());
        // Output tax of 130 and credit of 90 on sales of 1000 give 0.04. A month whose sales sum
        // to 0 is left out, since the division would put an infinite or undefined value into the
        // chart.
        if (sales != 0)
            rateByMonth.insert(it.key(), (outputByMonth.value(it.key()) - it.value()) / sales);
    }
    // From here on there is at least one month, which the extremes and the month list below depend
    // on.
    if (rateByMonth.isEmpty())
        return true;
    // Taken from the sums, not as the mean of the monthly rates: 40 on 1000 and 10 on 100 are 0.04
    // and 0.1 by month, but 50 / 1100, about 0.0455, in total.
    const double totalRate = (outputTotal - creditTotal) / salesTotal;

    // Guards the table lookups; a negative index is treated like one above 9.
    const bool ranged = industryIndex >= 0 && industryIndex <= 9;
    const QString rangeText = ranged ? QString::fromUtf8(kRanges[industryIndex].text) : QString();
    const double lower = ranged ? kRanges[industryIndex].lower : 0.0;
    const double upper = ranged ? kRanges[industryIndex].upper : 0.0;

    page << QStringLiteral("            <h2 class=\"sub-title\">增值税税负率分析</h2>");
    QString gaugeColour, lineColour, unused3, unused4;
    PickFourColors(gaugeColour, lineColour, unused3, unused4, false);

    // Four decimals of a fraction are two of a percentage: 0.045454 is written as 0.0455, and the
    // gauge label shows 4.55%.
    code << QStringLiteral("    total_sfl_ratio = ") + Trimmed(QString::asprintf("%.4f", totalRate));
    code << QStringLiteral("    liquid_total_sfl = (") << QStringLiteral("        Liquid()")
         << QStringLiteral("        .add(\"整体增值税税负率\", [total_sfl_ratio], center=[\"27%\", \"50%\"], "
                           "is_outline_show=True,")
         << QStringLiteral("            label_opts=opts.LabelOpts(font_size=36, formatter=JsCode(\"function (param) { "
                           "return (param.value * 100).toFixed(2) + '%'; }\"), position=\"inside\",), color=[\"")
                + gaugeColour + QStringLiteral("\"])")
         << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"整体增值税税负率(行业合理范围：")
                + rangeText + QStringLiteral(")\", pos_left=\"7%\", pos_top=\"1%\"),  ")
         << QStringLiteral("            tooltip_opts=opts.TooltipOpts(formatter=JsCode(\"\"\"function(params) {")
         << QStringLiteral("                        if (typeof params.value === 'number') {return '增值税税负率: ' + "
                           "(params.value * 100).toFixed(2) + '%';}")
         << QStringLiteral("                        else if (typeof params.rawData === 'number') {return '增值税税负率: ' + "
                           "(params.rawData * 100).toFixed(2) + '%';}")
         << QStringLiteral("                        return '增值税税负率: 未知';}\"\"\")),")
         << QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False))") << QStringLiteral("    )");

    // EditInvoiceChartCode finds this list by its name to count the months. Both lists are filled
    // in one loop, so a month and its value share a position.
    QString categories = QStringLiteral("    sfl_categories = [");
    QString data = QStringLiteral("    sfl_data = [");
    // Start values far outside ordinary rates, replaced by the first month.
    double highest = -10000000;
    double lowest = 10000000;
    QStringList below, above;
    for (auto it = rateByMonth.cbegin(); it != rateByMonth.cend(); ++it) {
        categories += QLatin1Char('"') + it.key() + QStringLiteral("\", ");
        data += Trimmed(QString::asprintf("%.2f", it.value() * 100)) + QStringLiteral(", ");
        highest = qMax(highest, it.value());
        lowest = qMin(lowest, it.value());
        // Compares the unrounded fraction, so a month can be listed although its label equals the
        // limit: 0.006999 is drawn as 0.70 but lies below 0.007. A rate exactly on a limit is in
        // neither list.
        if (it.value() < lower)
            below << it.key();
        else if (it.value() > upper)
            above << it.key();
    }
    code << categories + QLatin1Char(']') << data + QLatin1Char(']');
    const QString upperText = FormatChartNumber(upper * 100);
    const QString lowerText = FormatChartNumber(lower * 100);
    // The limit lines below refer to these two names, so they have to be defined before sfl_line.
    code << QStringLiteral("    UPPER_LIMIT = ") + upperText << QStringLiteral("    LOWER_LIMIT = ") + lowerText;
    // The axis must hold the limit lines as well as the months: limits of 2.5 and 3.5 with months
    // from 1.8 to 4.2 give an axis from 1 to 5.
    const int top = AxisTop(qMax(upper, highest) * 100);
    const int bottom = AxisBottom(qMin(lower, lowest) * 100);

    // The two "[...] * len(sfl_categories)" expressions are matched character for character by
    // EditInvoiceChartCode; even a changed space would leave them unexpanded.
    code << QStringLiteral("    sfl_line = (\n        Line()\n        .add_xaxis(sfl_categories)\n        .add_yaxis(\"每月税负率\", "
                           "sfl_data, color=\"")
                + lineColour
                + QStringLiteral("\", label_opts=opts.LabelOpts(position='bottom', distance=3, font_size=13, "
                                 "font_weight=\"bold\", formatter=\"{@[1]}%\"),\n            "
                                 "linestyle_opts=opts.LineStyleOpts(width=3.5), is_smooth=True)\n        "
                                 ".add_yaxis(\"上限\", [UPPER_LIMIT] * len(sfl_categories), color=\"#FF4D4F\", "
                                 "is_smooth=False, linestyle_opts=opts.LineStyleOpts(width=2, type_=\"dashed\"),\n   "
                                 "         label_opts=opts.LabelOpts(position=\"top\", font_size=11, formatter=\"")
                + upperText
                + QStringLiteral("%\"))\n        .add_yaxis(\"下限\", [LOWER_LIMIT] * len(sfl_categories), "
                                 "color=\"#F7BA1E\", is_smooth=False, linestyle_opts=opts.LineStyleOpts(width=2, "
                                 "type_=\"dashed\"),\n            label_opts=opts.LabelOpts(position=\"bottom\", "
                                 "font_size=11, formatter=\"")
                + lowerText
                + QStringLiteral("%\"))\n        .set_global_opts(title_opts=opts.TitleOpts(title=\"每月税负率数据\", "
                                 "pos_left=\"67%\", pos_top=\"1%\",), tooltip_opts=opts.TooltipOpts(trigger=\"axis\"),"
                                 "\n            yaxis_opts=opts.AxisOpts(type_=\"value\", name=\"百分比\", "
                                 "axislabel_opts=opts.LabelOpts(formatter=\"{value}\"), min_=")
                + QString::asprintf("%d", bottom) + QStringLiteral(", max_=") + QString::asprintf("%d", top)
                + QStringLiteral("),\n            xaxis_opts=opts.AxisOpts(name=\"月份\"), "
                                 "legend_opts=opts.LegendOpts(pos_top=\"7%\", pos_left=\"67%\"), "
                                 "toolbox_opts=opts.ToolboxOpts(is_show=False))\n        )");
    // Both add calls must begin their line, as the rewrite into assignments looks for them there.
    // The line chart takes the right part of the grid and the gauge the left, and rendering comes
    // after both are added.
    code << QStringLiteral("    grid_sfl = Grid(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\", "
                           "height=\"500px\"))")
         << QStringLiteral("    grid_sfl.add(\n        sfl_line,\n        grid_opts=opts.GridOpts(pos_left=\"54%\", "
                           "pos_right=\"5%\", pos_top=\"12%\", pos_bottom=\"8%\")\n    )")
         << QStringLiteral("    grid_sfl.add(liquid_total_sfl, grid_opts=opts.GridOpts(pos_left=\"5%\", "
                           "pos_right=\"55%\", pos_bottom=\"8%\", is_contain_label=True))")
         << QStringLiteral("    grid_sfl_html = grid_sfl.render_embed()");
    // The placeholder carries the name of the variable the script assigns last; rename both
    // together.
    page << QStringLiteral("            {grid_sfl_html}");
    AppendCards(below, above, page);
    return true;
}
