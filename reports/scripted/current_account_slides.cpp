/*
 * Turns the non-zero receivable and payable balances into a matplotlib chart script and the Python
 * lines that fill their slides. WriteCurrentAccountChart runs first: it collects the accounts and
 * picks a key account, and its output parameters are the input of WriteCurrentAccountSlides. The
 * account count drives nearly everything after that, from chart form and figure size to overview
 * slide, table split and the slides to delete. The two halves also meet in the picture name
 * wl.png, which one draws and the other places. The bar/line toggle is the one piece of state that
 * outlives a call.
 */
#include "reports/scripted/current_account_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QAtomicInt>

#include <algorithm>

#include <cmath>

namespace {

struct Account {
    const char *name;
    const char *alias; // looked up when the name's amount is exactly 0
};

// The order here becomes the order of the overview boxes and table rows. The nine entries are also
// an upper bound the rest relies on: the ten-entry colour tables are indexed by position, and nine
// accounts is the largest layout.
const Account kAccounts[] = {{"应收账款", nullptr}, {"应收票据", nullptr}, {"预付账款", "预付款项"},
                             {"其他应收款", nullptr}, {"应付账款", nullptr}, {"应付票据", nullptr},
                             {"预收账款", "预收款项"}, {"其他应付款", nullptr}, {"合同负债", nullptr}};

const char *const kDarkColours[] = {"#4BBBFB", "#00B050", "#95B20B", "#EF4444", "#C05697",
                                    "#E22DED", "#078F5A", "#F59E0B", "#0BC325", "#8962EA"};
const char *const kColours[] = {"#316BF3", "#2EA3BF", "#95b20b", "#EF4444", "#800080",
                                "#ea50f0", "#0c4c8a", "#F59E0B", "#0bc325", "#4b2ff2"};

// The bar/line alternation of the chart, random at the first chart of the
// process; 0 bar, 1 line.
QAtomicInt &ChartToggle()
{
    // A function-local static is initialised once, so the random draw happens at the first call
    // and later charts of the process only flip the stored value.
    static QAtomicInt toggle(RandomUpTo(1));
    return toggle;
}

// Overview slide of a count and the picture's left, top (red theme, other)
// and height in layout units.
struct OverviewPlace {
    int slide;
    double left;
    double topRed;
    double top;
    double height;
};

// Counts 5 and 6 share a slide, as do 7 and 8: with 5, 7 or 9 accounts the extra box holds the key
// account, so 5 accounts fill six boxes just as 6 do. The default stands for 9; callers rule out 0
// before asking.
OverviewPlace PlaceFor(int count)
{
    switch (count) {
    case 1: return {14, 265, 305, 320, 410};
    case 2: return {15, 265, 305, 320, 410};
    case 3: return {16, 167, 305, 320, 410};
    case 4: return {17, 65, 300, 315, 410};
    case 5:
    case 6: return {18, 172, 320, 330, 410};
    case 7:
    case 8: return {19, 65, 315, 315, 410};
    default: return {20, 698, 88, 95, 630};
    }
}

// The tests run in order, so the count <= 8 branch is reached by 4, 7 and 8 alone. Nine accounts
// get a narrow, tall figure because their bars lie horizontally.
QString FigureLine(int count)
{
    QString size;
    if (count <= 2)
        size = QStringLiteral("10, 5");
    else if (count == 3 || count == 5 || count == 6)
        size = QStringLiteral("12, 5");
    else if (count <= 8)
        size = QStringLiteral("12, 4.1");
    else
        size = QStringLiteral("5, 5.2");
    return QStringLiteral("    fig, ax = plt.subplots(figsize=(%1))").arg(size);
}

QString Spines()
{
    return QStringLiteral("    ax.spines['top'].set_visible(False)\n"
                          "    ax.spines['right'].set_visible(False)");
}

// The amount stands above a positive bar. For a negative one the label goes to the zero line, so
// it sits over the bar's base rather than at its lower end.
void BarChart(ScriptLines &chart, const QString &label, const QString &titleTail, bool dark)
{
    chart << QStringLiteral("    x = np.arange(len(wlfx_categories))\n"
                            "    bars = ax.bar(x, wlfx_data, color=colors, width=0.3)\n"
                            "    for bar in bars:\n"
                            "        height = bar.get_height()\n"
                            "        if height >= 0:\n"
                            "            y_position = height + 0.0\n"
                            "        else:\n"
                            "            y_position = 0.0");
    chart << FillPattern(QStringLiteral(
                             "        ax.text(bar.get_x() + bar.get_width() / 2, y_position, f'{shown_figure(height)}万元', "
                             "ha='center', va='bottom', fontsize=12, color=@LABEL@)\n"
                             "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                             "    ax.set_title('相关往来科目汇总', fontsize=16, pad=20@TITLE@)\n"
                             "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
                             "    ax.set_xticks(x)\n"
                             "    ax.set_xticklabels(wlfx_categories)\n")
                             + Spines(),
                         {{QStringLiteral("LABEL"), label}, {QStringLiteral("TITLE"), titleTail}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
}

// Amounts run along the x axis here, so grid, axis label and the dark theme's label call address x
// where BarChart addresses y. The label starts at the bar's end, at x = width, and runs to the
// right.
void HorizontalBarChart(ScriptLines &chart, const QString &label, const QString &titleTail, bool dark)
{
    chart << QStringLiteral("    y = np.arange(len(wlfx_categories))\n"
                            "    bars = ax.barh(y, wlfx_data, color=colors, height=0.3)\n"
                            "    for bar in bars:\n"
                            "        width = bar.get_width()\n"
                            "        if width >= 0:\n"
                            "            y_position = 0.0\n"
                            "        else:\n"
                            "            y_position = 0.0");
    chart << FillPattern(QStringLiteral(
                             "        ax.text(width + y_position, bar.get_y() + bar.get_height() / 2, "
                             "f'{shown_figure(width)}万元', ha='left', va='center', fontsize=10, color=@LABEL@)\n"
                             "    ax.grid(axis='x', linestyle='--', alpha=0.7, zorder=0)\n"
                             "    ax.set_title('相关往来科目汇总', fontsize=11, pad=20@TITLE@)\n"
                             "    ax.set_xlabel('金额（万元）', fontsize=10)\n"
                             "    ax.set_yticks(y)\n"
                             "    ax.set_yticklabels(wlfx_categories)\n")
                             + Spines() + QStringLiteral("\n    plt.tight_layout()"),
                         {{QStringLiteral("LABEL"), label}, {QStringLiteral("TITLE"), titleTail}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_xlabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
}

// offset is inserted into the script as a bare number added to y, so it has to be in the unit of
// wlfx_data, which is 万元.
void LineChart(ScriptLines &chart, const QString &label, const QString &titleTail, bool dark, const QString &offset)
{
    QString c1, c2, c3, c4;
    // The helper hands out four colours at once; a single line needs just the first.
    PickFourColors(c1, c2, c3, c4, dark);
    chart << FillPattern(QStringLiteral(
                             "    fig.patch.set_alpha(0)\n"
                             "    ax.patch.set_alpha(0)\n"
                             "    ax.plot(wlfx_categories, wlfx_data, color='@COLOUR@', linewidth=3.5, linestyle='-', "
                             "marker='o')\n"
                             "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                             "    for x_value, y in zip(wlfx_categories, wlfx_data):\n"
                             "        ax.text(x_value, y + @OFFSET@, f'{y}万元', ha='center', fontsize=12, "
                             "color=@LABEL@)\n"
                             "    ax.set_title('相关往来科目汇总', fontsize=15, pad=20@TITLE@)\n"
                             "    ax.set_ylabel('金额（万元）', fontsize=12, labelpad=10)\n")
                             + Spines(),
                         {{QStringLiteral("COLOUR"), c1},
                          {QStringLiteral("OFFSET"), offset},
                          {QStringLiteral("LABEL"), label},
                          {QStringLiteral("TITLE"), titleTail}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
}

// Builds the placeholder text of the overview slide: box 3, field 2 gives "3-2". Field 1 is the
// heading, 2 the amount and 3 the explanation.
QString Key(int box, int field)
{
    return QStringLiteral("%1-%2").arg(box).arg(field);
}

QString PairText(const QString &key, const QString &value)
{
    return Quoted(key) + QStringLiteral(": ") + Quoted(value);
}

// One table row in column order: account, amount, numbered risks, numbered measures. The risk call
// fills both lists, so it has to run before the row is put together.
QStringList TableRow(const FinancialStatementSet &s, const QString &name, double amount, IndustryIndex industry,
                     int taxpayerType)
{
    QStringList risks;
    QStringList measures;
    TaxRiskTexts::CurrentAccountTaxRiskByName(s, name, amount, risks, measures, industry, taxpayerType);
    // These are the two characters backslash and n, not a line feed: a real one would split the
    // quoted Python literal over two source lines.
    const QString lineBreak = QStringLiteral("\\n");
    return {name, ShownAmountText(amount, s.unit), NumberedScriptItems(risks, lineBreak),
            NumberedScriptItems(measures, lineBreak)};
}

} // namespace

// The count is reset here but the two lists are appended to, so the caller must pass them in
// empty; the loops below index them from 0 to accountCount - 1. Amounts keep their sign, and a
// negative balance counts as an account too.
bool WriteCurrentAccountChart(const FinancialStatementSet &statements, int &accountCount, QString &keyAccount,
                              QStringList &accountNames, QList<double> &accountAmounts, QString &error,
                              int industryIndex, int theme, int taxpayerType, int enterpriseAttribute, int region)
{
    Q_UNUSED(industryIndex);
    Q_UNUSED(taxpayerType);
    Q_UNUSED(enterpriseAttribute);
    Q_UNUSED(region);
    const FinancialStatementSet &s = statements;
    accountCount = 0;
    QList<int> positions;
    for (const Account &account : kAccounts) {
        // false selects the closing column. When the alias supplies the amount, the account is
        // still listed under its first name: with 预付账款 at 0 and 预付款项 at 120, the result is 预付账款
        // with 120.
        double amount = s.Amount(QString::fromUtf8(account.name), false);
        if (amount == 0.0 && account.alias)
            amount = s.Amount(QString::fromUtf8(account.alias), false);
        if (amount == 0.0)
            continue;
        ++accountCount;
        accountNames << QString::fromUtf8(account.name);
        accountAmounts << amount;
        // The 1-based position among the accounts found, kept so that a bar's colour can follow
        // its account when the lists are reversed.
        positions << accountCount;
    }
    // Size is compared without sign, so -500 outranks 300. The strict comparison leaves the first
    // of several equal amounts as key account; the slide text words such a tie differently.
    double largest = 0;
    for (int i = 0; i < accountCount; ++i) {
        if (std::fabs(accountAmounts.at(i)) > largest) {
            largest = std::fabs(accountAmounts.at(i));
            keyAccount = accountNames.at(i);
        }
    }
    // Only these counts leave a spare box on the overview slide. The empty name is what tells
    // WriteCurrentAccountSlides to write no key box, and it also covers a count of 0.
    if (accountCount != 5 && accountCount != 7 && accountCount != 9)
        keyAccount.clear();
    if (accountCount == 0)
        return true;

    // Reached only when there is something to draw, so a statement without these accounts does not
    // advance the alternation.
    QAtomicInt &toggle = ChartToggle();
    // Flips the last form: a starting value of 0 makes the first chart a line, the next a bar
    // chart, and so on across all reports of the process.
    int form = toggle.loadRelaxed() == 0 ? 1 : 0;
    // Nine accounts are always drawn as bars. As this form is stored too, the next chart with
    // fewer accounts is a line chart.
    if (accountCount == 9)
        form = 0;
    toggle.storeRelaxed(form);

    const bool dark = theme == kDarkTheme;
    // Copies are reversed, because the caller's lists must stay in fixed order for the slides.
    // matplotlib's barh puts the first category at the bottom, so the reversal brings the first
    // account to the top. All three lists have to be turned together.
    QStringList names = accountNames;
    QList<double> amounts = accountAmounts;
    if (accountCount == 9) {
        std::reverse(names.begin(), names.end());
        std::reverse(amounts.begin(), amounts.end());
        std::reverse(positions.begin(), positions.end());
    }
    QStringList quotedNames, values, colours;
    for (int i = 0; i < names.size(); ++i) {
        quotedNames << Quoted(names.at(i));
        values << ShownNumberText(amounts.at(i), s.unit);
        // Positions start at 1, the colour tables at 0. In the reversed case the first bar is 合同负债
        // with position 9 and so takes entry 8.
        const int p = positions.at(i);
        colours << QLatin1Char('\'') + QString::fromUtf8(dark ? kDarkColours[p - 1] : kColours[p - 1])
                + QLatin1Char('\'');
    }
    const QString label = Quoted(dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940"));
    const QString titleTail = dark ? QStringLiteral(", color='white'") : QString();

    ScriptLines chart;
    chart << QStringLiteral("    wlfx_categories = [%1]").arg(quotedNames.join(QStringLiteral(", ")));
    chart << QStringLiteral("    wlfx_data = [%1]").arg(values.join(QStringLiteral(", ")));
    chart << QStringLiteral("    colors = [%1]").arg(colours.join(QStringLiteral(", ")));
    chart << FigureLine(accountCount);
    if (accountCount == 9)
        HorizontalBarChart(chart, label, titleTail, dark);
    else if (form == 0)
        BarChart(chart, label, titleTail, dark);
    else
        LineChart(chart, label, titleTail, dark,
                  LabelOffsetText(ValueSpread(accountAmounts), 50, s.unit));
    return AddLegacyChartScript(chart, error, QStringLiteral("wl.png"), false);
}

// Expects the count, key account and lists as WriteCurrentAccountChart left them, in fixed order.
// It only appends script lines and slide indices; slides are removed at the end of the finished
// script, so the numbers used here are template positions throughout.
bool WriteCurrentAccountSlides(const FinancialStatementSet &statements, int accountCount, const QString &keyAccount,
                               const QStringList &accountNames, const QList<double> &accountAmounts,
                               ScriptLines &lines, SlidesToDelete &deletions, QString &error, int industryIndex,
                               int theme, int taxpayerType, int enterpriseAttribute, int region)
{
    Q_UNUSED(error);
    const FinancialStatementSet &s = statements;
    // The smallest of the three sizes bounds every index below, even if the count and the lists
    // disagree.
    const int count = std::min<int>(accountCount, std::min(accountNames.size(), accountAmounts.size()));
    if (count <= 0) {
        // -1 matches no index, so all 18 slides of the section go.
        DeleteRangeExcept(deletions, 14, 31, -1);
        return true;
    }
    const IndustryIndex industry = static_cast<IndustryIndex>(industryIndex);
    lines << PicturePathLine(QStringLiteral("wl_png_path"), QStringLiteral("wl.png"));
    const OverviewPlace place = PlaceFor(count);
    const QString slide = QStringLiteral("slide%1").arg(place.slide);
    lines << SlideLine(place.slide);
    // Of the seven overview layouts just the chosen one stays: 4 accounts keep slide 17 and drop
    // 14 to 16 and 18 to 20.
    DeleteRangeExcept(deletions, 14, 20, place.slide);
    lines << AddPictureSnippet(slide, QStringLiteral("wl_png_path"), place.left, theme == 8 ? place.topRed : place.top,
                               place.height);

    QStringList pairs;
    for (int i = 0; i < count; ++i) {
        const QString &name = accountNames.at(i);
        // Three entries per account, so the second account fills "2-1", "2-2" and "2-3" with name,
        // amount and glossary text.
        pairs << PairText(Key(i + 1, 1), name)
              << PairText(Key(i + 1, 2), ShownAmountText(accountAmounts.at(i), s.unit) + QStringLiteral("万元"))
              << PairText(Key(i + 1, 3), TaxRiskTexts::CurrentAccountGlossary(name));
    }
    // The key box follows the last account: box 6 for 5 accounts, 8 for 7 and 10 for 9.
    const int keyBox = count + 1;
    if (!keyAccount.isEmpty()) {
        double largest = 0;
        for (int i = 0; i < count; ++i)
            largest = std::max(largest, std::fabs(accountAmounts.at(i)));
        // Counts the accounts that reach the largest absolute amount. With 300, -300 and 100 two
        // share it, so the text says 并列最大 instead of claiming one account stands out.
        int sharing = 0;
        for (int i = 0; i < count; ++i)
            sharing += std::fabs(accountAmounts.at(i)) == largest ? 1 : 0;
        const bool alone = sharing <= 1;
        pairs << PairText(Key(keyBox, 1), QStringLiteral("关键指标"))
              << PairText(Key(keyBox, 2), keyAccount + (alone ? QStringLiteral("占比突出") : QStringLiteral("并列最大")))
              << PairText(Key(keyBox, 3), alone ? QStringLiteral("绝对金额超过其他往来款项")
                                                : QStringLiteral("绝对金额与其他最大科目相同"));
    }
    lines << QStringLiteral("    replace_map_wl_zb = {%1}").arg(pairs.join(QStringLiteral(", ")));
    // Five-character names such as 其他应收款 need a smaller font in the tighter layouts. The script
    // finds the run by its placeholder, "8-2" for 7 accounts, so this must come before the
    // replacement below overwrites that text.
    if (count > 6 && keyAccount.size() > 4)
        lines << QStringLiteral("    for shape in %1.shapes:\n"
                                "        if shape.has_text_frame:\n"
                                "            for para in shape.text_frame.paragraphs:\n"
                                "                for run in para.runs:\n"
                                "                    if run.text.strip() == \"%2\":\n"
                                "                        run.font.size = Pt(22)")
                     .arg(slide, Key(keyBox, 2));
    lines << ReplaceRunTextSnippet(slide, QStringLiteral("replace_map_wl_zb"));

    // Up to 5 accounts fit in the first table. Beyond that 6, 7 and 8 split into 4 and the rest,
    // and 9 into 5 and 4.
    const int first = count <= 5 ? count : (count <= 8 ? 4 : 5);
    QList<QStringList> table1, table2;
    for (int i = 0; i < count; ++i)
        (i < first ? table1 : table2) << TableRow(s, accountNames.at(i), accountAmounts.at(i), industry, taxpayerType);
    lines << QStringLiteral("    wl_table1_data = %1").arg(TextRows(table1));
    lines << QStringLiteral("    insert_table_data(prs, 21, wl_table1_data)");
    // With no second table its slide would show an unfilled template, so it is dropped.
    if (table2.isEmpty()) {
        deletions << 22;
    } else {
        lines << QStringLiteral("    wl_table2_data = %1").arg(TextRows(table2));
        lines << QStringLiteral("    insert_table_data(prs, 22, wl_table2_data)");
    }

    // The summary call sets the level through the pointer, so it has to run before the risk pages
    // are written with both.
    int level = 0;
    const QString summary =
        TaxRiskTexts::CurrentAccountsTaxRiskSummary(s, &level, industryIndex, taxpayerType, enterpriseAttribute);
    Q_UNUSED(region);
    WriteTaxRiskPages(QStringLiteral("replace_map_wl_zhfx"), summary, level, 23, lines, deletions, false);
    return true;
}
