/*
 * Computes the financial indicators from the balance sheet and income lines and turns them into a
 * treemap chart script and a table. BuildFinancialIndicatorData runs first: it calculates the
 * indicators, registers the treemap script and fills one text row per indicator.
 * WriteFinancialIndicatorSlides then lays those rows out two to a table row and picks the slide by
 * their width. An indicator whose divisor is zero is left out, and with no indicators at all the
 * three slides are listed for deletion.
 */
#include "reports/scripted/financial_indicator_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

// Balance sheet amounts at one date, as SheetOf reads them; Indicators holds one for each end of
// the year.
struct Sheet {
    double ca, cl, ta, inv, pre, ar, tl;
};

// Reads one date's balances, trying a second item name where a statement may use another one. A
// zero amount is what triggers the second lookup, so an item that is really zero is looked up
// twice as well.
Sheet SheetOf(const FinancialStatementSet &s, bool opening)
{
    Sheet b {};
    b.ca = s.Amount(QStringLiteral("流动资产合计"), opening);
    b.cl = s.Amount(QStringLiteral("流动负债合计"), opening);
    b.ta = s.Amount(QStringLiteral("资产合计"), opening);
    b.inv = s.Amount(QStringLiteral("存货"), opening);
    b.pre = s.Amount(QStringLiteral("预付账款"), opening);
    if (b.pre == 0)
        b.pre = s.Amount(QStringLiteral("预付款项"), opening);
    b.ar = s.Amount(QStringLiteral("应收账款"), opening);
    double ncl = s.Amount(QStringLiteral("非流动负债合计"), opening);
    if (ncl == 0)
        ncl = s.Amount(QStringLiteral("长期负债合计"), opening);
    const double total = s.Amount(QStringLiteral("负债总计"), opening);
    if (ncl == 0 && total != 0)
        ncl = total - b.cl;
    // The printed total liabilities win. Without them the total is built from its parts: current
    // liabilities of 300 and long-term ones of 200 give 500.
    b.tl = total;
    if (b.tl == 0 && (b.cl != 0 || ncl != 0))
        b.tl = b.cl + ncl;
    return b;
}

// A Ratio is shown as a plain number and a Percent with its sign. Percent values are held in
// percentage points, 45 for 45%.
enum class Kind { Ratio, Percent };

// One calculated indicator. The number ties it to its texts in Reference and Interpretation, and
// the group to a block of the treemap, so a new indicator needs an entry in those places too.
struct Indicator {
    int number;             // catalogue row, 1 to 13
    const char *name;
    const char *group;
    Kind kind;
    double current;
    // When this is false the comparison below must not be shown; it may be a 0 put in to avoid a
    // division.
    bool hasComparisonValue;
    double comparison;
};

QString TableText(const Indicator &i, double value)
{
    // A Percent value is already multiplied by 100, so it is formatted against a base of 100: 45
    // comes out as 45%, not 4500%.
    return i.kind == Kind::Ratio ? FormatTwoDecimals(value) : FormatRatioPercent(value, 100);
}

// The value goes into the Python data as a bare number, where a percent sign would be a syntax
// error, so the sign is cut here and added back by the treemap's own labels.
QString ChartValue(const Indicator &i)
{
    QString text = TableText(i, i.current);
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    return text;
}

// Picks the industry's reference text by catalogue number. Number 13 falls to the default, and so
// would a number added to Indicators without a case here.
QString Reference(const FinancialTexts &t, int number, IndustryIndex industry)
{
    switch (number) {
    case 1: return t.ReferenceTextCurrentRatio(industry);
    case 2: return t.ReferenceTextQuickRatio(industry);
    case 3: return t.ReferenceTextDebtRatio(industry);
    case 4: return t.ReferenceTextGrossMargin(industry);
    case 5: return t.ReferenceTextProfitMargin(industry);
    case 6: return t.ReferenceTextNetMargin(industry);
    case 7: return t.ReferenceTextReturnOnEquity(industry);
    case 8: return t.ReferenceTextReceivableTurnover(industry);
    case 9: return t.ReferenceTextInventoryTurnover(industry);
    case 10: return t.ReferenceTextOperatingExpenseRatio(industry);
    case 11: return t.ReferenceTextExpenseRevenueRatio(industry);
    case 12: return t.ReferenceTextInvestmentIncomeShare(industry);
    default: return t.ReferenceTextInterestCoverage(industry);
    }
}

// Picks the interpretation by catalogue number, with the same default for 13 as Reference. The
// values passed on are fractions for percentages, unlike the points held in Indicator.
QString Interpretation(const FinancialTexts &t, const FinancialStatementSet &s, const Indicator &i, bool has,
                       IndustryIndex industry)
{
    // A percentage goes in as its fraction; dividing keeps 95% at exactly
    // 0.95 where a band ends (95 × 0.01 is just above it).
    const double divisor = i.kind == Kind::Percent ? 100.0 : 1.0;
    const double v = i.current / divisor;
    // The 0.0 only fills the argument; has tells the text functions that there is no comparison.
    const double c = has ? i.comparison / divisor : 0.0;
    switch (i.number) {
    case 1: return t.InterpretCurrentRatio(s, v, has, c, industry);
    case 2: return t.InterpretQuickRatio(s, v, has, c, industry);
    case 3: return t.InterpretDebtRatio(s, v, has, c, industry);
    case 4: return t.InterpretGrossMargin(s, v, has, c, industry);
    case 5: return t.InterpretProfitMargin(s, v, has, c, industry);
    case 6: return t.InterpretNetMargin(s, v, has, c, industry);
    case 7: return t.InterpretReturnOnEquity(s, v, has, c, industry);
    case 8: return t.InterpretReceivableTurnover(s, v, has, c, industry);
    case 9: return t.InterpretInventoryTurnover(s, v, has, c, industry);
    case 10: return t.InterpretOperatingExpenseRatio(s, v, has, c, industry);
    case 11: return t.InterpretExpenseRevenueRatio(s, v, has, c, industry);
    case 12: return t.InterpretInvestmentIncomeShare(s, v, has, c, industry);
    default: return t.InterpretInterestCoverage(s, v, has, c, industry);
    }
}

// Calculates the indicators in catalogue order, which is also the order of the table. Each block
// is guarded by its own divisor, so the list can have gaps: with current liabilities of 0, rows 1
// and 2 are missing and the list may start at 3.
QList<Indicator> Indicators(const FinancialStatementSet &s)
{
    const Sheet c = SheetOf(s, false);
    const Sheet p = SheetOf(s, true);
    // Takes the reported period's amount of an income line by its index. The comparison lambda
    // reads the other column directly.
    const auto cur = [&](int line) { return s.figures.Reported(static_cast<IncomeLine>(line)); };
    const auto cmp = [&](int line) { return s.figures.lines[static_cast<size_t>(line)].comparison; };
    // Without a comparison period, add marks each indicator as having no comparison value,
    // whatever its own divisor says.
    const bool cumulative = !s.figures.HasComparisonPeriod();
    QList<Indicator> rows;
    const auto add = [&](int number, const char *name, const char *group, Kind kind, double current, bool comparable,
                         double comparison) {
        rows << Indicator {number, name, group, kind, current, !cumulative && comparable, comparison};
    };
    if (c.cl != 0) {
        add(1, "流动比率", "偿债能力指标", Kind::Ratio, c.ca / c.cl, p.cl != 0, p.cl != 0 ? p.ca / p.cl : 0);
        // Inventory and prepayments are taken out of the current assets: (500 - 100 - 50) / 200
        // gives 1.75, against a current ratio of 2.5.
        add(2, "速动比率", "偿债能力指标", Kind::Ratio, (c.ca - c.inv - c.pre) / c.cl, p.cl != 0,
            p.cl != 0 ? (p.ca - p.inv - p.pre) / p.cl : 0);
    }
    if (c.ta != 0)
        add(3, "资产负债率", "偿债能力指标", Kind::Percent, c.tl / c.ta * 100, p.ta != 0,
            p.ta != 0 ? p.tl / p.ta * 100 : 0);
    const double r0 = cur(0), r1 = cmp(0);
    // Kept apart from the r0 test, because a period with revenue may stand beside one without; the
    // conditional expressions then put 0 instead of dividing.
    const bool r1ok = r1 != 0;
    if (r0 != 0) {
        add(4, "毛利率", "盈利能力指标", Kind::Percent, (r0 - cur(1)) / r0 * 100, r1ok,
            r1ok ? (r1 - cmp(1)) / r1 * 100 : 0);
        add(5, "利润率", "盈利能力指标", Kind::Percent, cur(18) / r0 * 100, r1ok, r1ok ? cmp(18) / r1 * 100 : 0);
        add(6, "净利率", "盈利能力指标", Kind::Percent, cur(23) / r0 * 100, r1ok, r1ok ? cmp(23) / r1 * 100 : 0);
    }
    // Over the year's average balances; compared where the comparison
    // period has a figure to divide.
    if (s.AverageBalance(c.ta, p.ta) != 0) {
        const double average = s.AverageBalance(c.ta, p.ta);
        add(7, "净资产收益率", "盈利能力指标", Kind::Percent, cur(23) / average * 100, cmp(23) != 0,
            cmp(23) / average * 100);
    }
    // The average is tested rather than the two balances, so a balance at just one of the two
    // dates is enough for the turnover.
    if (s.AverageBalance(c.ar, p.ar) != 0) {
        const double average = s.AverageBalance(c.ar, p.ar);
        add(8, "应收账款周转率", "运营效率指标", Kind::Ratio, r0 / average, r1 != 0, r1 / average);
    }
    if (s.AverageBalance(c.inv, p.inv) != 0) {
        const double average = s.AverageBalance(c.inv, p.inv);
        add(9, "存货周转率", "运营效率指标", Kind::Ratio, cur(1) / average, cmp(1) != 0, cmp(1) / average);
    }
    if (r0 != 0) {
        const double e0 = cur(4) + cur(5) + cur(8);
        const double e1 = cmp(4) + cmp(5) + cmp(8);
        add(10, "营业费用率", "费用控制指标", Kind::Percent, e0 / r0 * 100, r1ok, r1ok ? e1 / r1 * 100 : 0);
        add(11, "费用收入比", "费用控制指标", Kind::Percent, (cur(1) + e0) / r0 * 100, r1ok,
            r1ok ? (cmp(1) + e1) / r1 * 100 : 0);
        // Row 12 appears only with investment income in the reported period, and is compared only
        // if the other period has both revenue and investment income.
        if (cur(11) != 0) {
            const bool ok = r1ok && cmp(11) != 0;
            add(12, "投资收益占比", "收益质量指标", Kind::Percent, cur(11) / r0 * 100, ok, ok ? cmp(11) / r1 * 100 : 0);
        }
    }
    if (cur(9) != 0)
        add(13, "利息保障倍数", "收益质量指标", Kind::Ratio, (cur(23) + cur(9) + cur(22)) / cur(9), cmp(9) != 0,
            cmp(9) != 0 ? (cmp(23) + cmp(9) + cmp(22)) / cmp(9) : 0);
    return rows;
}

// Fills the Python treemap script. Areas need positive sizes, so when the smallest value is 0 or
// below, all values are shifted: a minimum of -5 gives a shift of 5.1, and log1p then keeps large
// values from crowding out the small ones. The percent map in the script repeats the names of the
// Percent indicators, so a rename in Indicators has to be made there as well, or the label loses
// its sign.
QString TreemapScript(const QString &data, const QString &colours, bool dark)
{
    return FillPattern(
        QStringLiteral(
            "import matplotlib.pyplot as plt\n"
            "import squarify\n"
            "import numpy as np\n"
            "import os\n"
            "import matplotlib.colors\n"
            "def generate_png():\n"
            "    plt.rcParams['font.family'] = [\"Microsoft YaHei\", \"SimHei\"]\n"
            "    plt.rcParams['axes.unicode_minus'] = False\n"
            "@DATA@"
            "    sizes = []\n"
            "    labels = []\n"
            "    colors = []\n"
            "@COLOURS@"
            "    all_values = [entry['value'] for group in data.values() for entry in group]\n"
            "    shift = abs(min(all_values)) + 0.1 if min(all_values) <= 0 else 0\n"
            "    percent = {'盈利能力指标': ('净资产收益率', '净利率', '利润率', '毛利率'), '偿债能力指标': ('资产负债率',),\n"
            "               '费用控制指标': ('费用收入比', '营业费用率'), '收益质量指标': ('投资收益占比',)}\n"
            "    color_idx = 0\n"
            "    for group, entries in data.items():\n"
            "        rgb = np.array(matplotlib.colors.to_rgb(base_colors[color_idx]))\n"
            "        color_idx = (color_idx + 1) % len(base_colors)\n"
            "        n = len(entries)\n"
            "        for i, entry in enumerate(entries):\n"
            "            sizes.append(np.log1p(entry['value'] + shift))\n"
            "            mark = '%' if entry['name'] in percent.get(group, ()) else ''\n"
            "            labels.append(f\"{group}\\n{entry['name']}：{entry['value']}{mark}\")\n"
            "            lightness = 1.0 + (i - n / 2) * 0.15\n"
            "            colors.append(np.clip(rgb * lightness, 0, 1))\n"
            "    plt.figure(figsize=(16.1, 9.1), dpi=100)\n"
            "    squarify.plot(sizes=sizes, label=labels, color=colors, alpha=0.9, text_kwargs={'fontsize': 14, "
            "'color': 'white'})\n"
            "    plt.axis(\"off\")\n"
            "    plt.title(\"财务指标矩形树图\", fontsize=18, fontweight=\"bold\", pad=20@TITLECOLOR@)\n"
            "    save_path = os.path.join(@FOLDER@, \"cwzbfx.png\")\n"
            "    plt.tight_layout()\n"
            "    plt.savefig(save_path, bbox_inches=\"tight\", transparent=True)\n"
            "    plt.close()\n"
            "if __name__ == '__main__':\n"
            "    generate_png()"),
        {{QStringLiteral("DATA"), data}, {QStringLiteral("COLOURS"), colours},
         {QStringLiteral("TITLECOLOR"), dark ? QStringLiteral(", color='white'") : QString()},
         {QStringLiteral("FOLDER"), PictureFolderLiteral()}});
}

} // namespace

bool BuildFinancialIndicatorData(const FinancialStatementSet &s, QList<IndicatorRow> &rows, QString &error,
                                 int industryIndex, int theme)
{
    const QList<Indicator> indicators = Indicators(s);
    // Success with rows left empty: no chart is registered, and WriteFinancialIndicatorSlides
    // takes the empty list as the order to drop its slides.
    if (indicators.isEmpty())
        return true;
    QString c1, c2, c3, c4, c5;
    PickFiveColors(c1, c2, c3, c4, c5, false);
    const QStringList colours {c1, c2, c3, c4, c5};
    // Fixes the order of the groups in the chart. A group name in Indicators that is not listed
    // here would be absent from the treemap while still appearing in the table.
    static const char *const kGroups[] = {"偿债能力指标", "盈利能力指标", "运营效率指标", "费用控制指标", "收益质量指标"};
    QString data = QStringLiteral("    data = {\n");
    int groups = 0;
    for (const char *group : kGroups) {
        QString lines;
        for (const Indicator &i : indicators) {
            // The names are compared by content, since equal literals in two places need not share
            // an address.
            if (qstrcmp(i.group, group) == 0)
                lines += QStringLiteral("            {\"name\": \"%1\", \"value\": %2},\n")
                             .arg(QString::fromUtf8(i.name), ChartValue(i));
        }
        // A group without indicators is skipped, so the script never meets an empty list and no
        // colour is spent on it.
        if (lines.isEmpty())
            continue;
        ++groups;
        // Drops just the last line break; the comma left behind is valid at the end of a Python
        // list.
        lines.chop(1);
        data += QStringLiteral("        \"%1\": [\n").arg(QString::fromUtf8(group)) + lines + QStringLiteral("],\n");
    }
    // Removes the comma and line break after the last group. At least one group exists here,
    // because the indicator list is not empty.
    data.chop(2);
    data += QStringLiteral("\n    }\n");
    QStringList quoted;
    // One colour per group actually written. There are five groups and five colours, so the index
    // stays in range.
    for (int i = 0; i < groups; ++i)
        quoted << Quoted(colours.at(i));
    const QString base = QStringLiteral("    base_colors = [%1]\n").arg(quoted.join(QStringLiteral(", ")));
    if (!AddLegacyChartScript({TreemapScript(data, base, theme == kDarkTheme)}, error, QStringLiteral("cwzbfx.png"),
                              true))
        return false;

    const auto industry = static_cast<IndustryIndex>(industryIndex);
    const FinancialTexts texts;
    const bool cumulative = !s.figures.HasComparisonPeriod();
    for (const Indicator &i : indicators) {
        // Rows have four texts without a comparison period and five with one. The width is the
        // same for all rows of a run, and the slide writer relies on that to choose its table.
        IndicatorRow row {QString::fromUtf8(i.name), TableText(i, i.current)};
        // A missing comparison still takes its cell, so that the reference and interpretation stay
        // in their columns.
        if (!cumulative)
            row << (i.hasComparisonValue ? TableText(i, i.comparison) : QStringLiteral("--"));
        row << Reference(texts, i.number, industry) << Interpretation(texts, s, i, i.hasComparisonValue, industry);
        rows << row;
    }
    return true;
}

bool WriteFinancialIndicatorSlides(const FinancialStatementSet &s, const QList<IndicatorRow> &rows,
                                   ScriptLines &lines, SlidesToDelete &slides, QString &error, int, int)
{
    if (rows.isEmpty()) {
        slides << 32 << 33 << 34;
        return true;
    }
    lines << SlideLine(32);
    lines << PicturePathLine(QStringLiteral("cwzbfx_png_path"), QStringLiteral("cwzbfx.png"));
    lines << AddPictureSnippet(QStringLiteral("slide32"), QStringLiteral("cwzbfx_png_path"), 18, 5, 745);
    // The first row stands for all: four texts mean the table without a comparison column on slide
    // 33, five the one on slide 34, and the other slide is deleted.
    const bool narrow = rows.first().size() == 4;
    const int slide = narrow ? 33 : 34;
    slides << (narrow ? 34 : 33);
    QString data = QStringLiteral("    cwzb_fx_table_data = [");
    // Two indicators share one table row: an even index opens the bracket and an odd one closes
    // it. Three rows give [first, second], [third, and the code after the loop has to finish the
    // last.
    for (int i = 0; i < rows.size(); ++i) {
        const IndicatorRow &row = rows.at(i);
        if (row.size() != 4 && row.size() != 5) {
            error = QStringLiteral("财务指标数据解析异常");
            return false;
        }
        // With a comparison column the table reads name, comparison value,
        // current value, as its headings do.
        QStringList cells;
        for (const QString &cell : row)
            cells << Quoted(cell);
        if (cells.size() == 5)
            cells.swapItemsAt(1, 2);
        data += (i % 2 == 0 ? QStringLiteral("[") : QString()) + cells.join(QStringLiteral(", "))
            + (i % 2 == 0 ? QStringLiteral(", ") : QStringLiteral("], "));
    }
    // An odd count leaves half a table row open. It is filled with as many blanks as an indicator
    // has cells, then both the row and the table are closed.
    if (rows.size() % 2 == 1) {
        QStringList empty;
        for (int i = 0; i < (narrow ? 4 : 5); ++i)
            empty << QStringLiteral("\"\"");
        data += empty.join(QStringLiteral(", ")) + QStringLiteral("]]");
    } else {
        // Cuts the comma and space after the last complete row before closing the table.
        data.chop(2);
        data += QLatin1Char(']');
    }
    lines << data;
    const QString number = QString::number(slide);
    lines << QStringLiteral("    insert_table_data(prs, %1, cwzb_fx_table_data)").arg(number);
    lines << QStringLiteral("    defaultcolor_cwzbfx = RGBColor(255, 255, 255)");
    // Writes a period label into a heading cell. Columns count from 0, and the second indicator of
    // a row starts at 4 or 5, so each heading is set twice: at 1 and 5 in the narrow table, and at
    // 1 and 6 or 2 and 7 in the wide one.
    const auto cell = [&](int column, const QString &variable) {
        lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, %2, %3, defaultcolor_cwzbfx)")
                     .arg(number, QString::number(column), variable);
    };
    const QString current = StripMeasureSuffix(s.figures.ReportedLabel());
    if (narrow) {
        lines << QStringLiteral("    table_cell_cwzbfx = %1").arg(Quoted(current));
        cell(1, QStringLiteral("table_cell_cwzbfx"));
        cell(5, QStringLiteral("table_cell_cwzbfx"));
    } else {
        lines << QStringLiteral("    table_cell_cwzbfx_bq = %1").arg(Quoted(current));
        lines << QStringLiteral("    table_cell_cwzbfx_sq = %1").arg(Quoted(StripMeasureSuffix(s.figures.comparisonLabel)));
        cell(1, QStringLiteral("table_cell_cwzbfx_sq"));
        cell(6, QStringLiteral("table_cell_cwzbfx_sq"));
        cell(2, QStringLiteral("table_cell_cwzbfx_bq"));
        cell(7, QStringLiteral("table_cell_cwzbfx_bq"));
    }
    // Counts indicators, not table rows: 9 or 10 make five table rows and 11 or 12 make six, which
    // get a smaller height. Other counts get no height call.
    const int n = rows.size();
    if (n == 9 || n == 10)
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=%1, new_height_inches=1.0)").arg(number);
    else if (n == 11 || n == 12)
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=%1, new_height_inches=0.9)").arg(number);
    return true;
}
