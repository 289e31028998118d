/*
 * Puts the finished tax-risk score on the closing slides: a gauge with the verdict and notes on
 * slide 101, and a radar chart with one score bar per dimension on slide 102 or 103. Nothing is
 * scored here; the functions format a TaxRiskScore that is already complete. The chart functions
 * produce scripts for fs.png and radar.png, and the slide functions refer to the pictures by those
 * names. Whether the seventh dimension was evaluated decides the number of radar axes, the slide
 * kept and the number of bars, and one helper answers this for all three so that they cannot
 * disagree.
 */
#include "reports/scripted/tax_score_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/taxrisk/tax_risk_score.h"

namespace {

bool SeventhInUse(const TaxRiskScore &score)
{
    return score.Dimension(TaxDimension::ProfitGains).evaluated;
}

// The count is used as a loop limit over score.dimensions, so leaving out the seventh dimension
// works only while ProfitGains is the last entry of that array.
int DimensionCount(const TaxRiskScore &score)
{
    return SeventhInUse(score) ? 7 : 6;
}

// Rounds to two decimals before the zeros are cut, so 8.50 is shown as 8.5.
QString Trimmed(double value)
{
    QString text = QString::asprintf("%.2f", value);
    TrimTrailingZeros(text);
    return text;
}

// "<var> = {"A1-1": name, "A1-2": text。, …}" with blanks for empty slots.
QString NoteMapLine(const QString &variable, QChar letter, const QList<TaxDimensionNote> &notes)
{
    QStringList pairs;
    // All four slots are written whatever the number of notes. A blank goes into an unused one so
    // that its placeholder text does not stay on the slide, and notes after the fourth are not
    // shown. The full stop is added here, so note texts are expected to come without one.
    for (int n = 1; n <= 4; ++n) {
        const bool present = n <= notes.size();
        const QString key = letter + QString::number(n);
        pairs << QStringLiteral("\"%1-1\": \"%2\"").arg(key, present ? notes.at(n - 1).label : QStringLiteral(" "));
        pairs << QStringLiteral("\"%1-2\": \"%2\"")
                     .arg(key, present ? notes.at(n - 1).text + QStringLiteral("。") : QStringLiteral(" "));
    }
    return QStringLiteral("    %1 = {%2}").arg(variable, pairs.join(QStringLiteral(", ")));
}

} // namespace

// The limits belong to the band above: 59 is still red, 60 is yellow, 79 is yellow and 80 is
// green. The gauge script repeats the same colours in its own list of five bands, so a change here
// has to be made there too, or the needle no longer matches the band it points to.
QString TaxScoreBandColour(int score)
{
    if (score < 60)
        return QStringLiteral("#d64f1a");
    if (score < 80)
        return QStringLiteral("#dac90c");
    return QStringLiteral("#60a713");
}

bool WriteTaxScoreGaugeChart(const FinancialStatementSet &, const TaxRiskScore &score, QString &error, int, int)
{
    const QString colour = TaxScoreBandColour(score.overallScore);
    const QString path = ScriptPathLiteral(LegacyPptJobDirectory() + QStringLiteral("/report/pic/fs.png"));
    // Dividing by 100.0 keeps the fraction, as the score is an integer. A score of 75 gives
    // 135.00, and the script turns the needle to 180 - 135 = 45 degrees, because matplotlib counts
    // angles anticlockwise from the right while the gauge rises from left to right. A score
    // outside 0 to 100 would give an angle the script refuses, and gauge would return before
    // saving a picture.
    const QString angle = QString::asprintf("%.2f", score.overallScore / 100.0 * 180.0);
    // Wedges are drawn from the right, so gauge reverses both labels and colours. Wedge two covers
    // 36 to 72 degrees and carries 60-80 after the reversal, which is where the 45 degrees of a
    // score of 75 fall. The colour list must have as many entries as the label list, or gauge
    // returns without drawing. The four values are filled in by one arg call, so a percent sign in
    // the path is not expanded again.
    const QString script =
        QStringLiteral(
            "import os\n"
            "import sys\n"
            "import matplotlib\n"
            "from matplotlib import cm\n"
            "import matplotlib.pyplot as plt\n"
            "import numpy as np\n"
            "from matplotlib.patches import Circle, Wedge, Rectangle\n"
            "matplotlib.rcParams[\"font.family\"] = [\"Microsoft YaHei\", \"SimHei\"]\n"
            "\n"
            "def degree_range(n):\n"
            "    start = np.linspace(0, 180, n+1, endpoint=True)[0:-1]\n"
            "    end = np.linspace(0, 180, n+1, endpoint=True)[1::]\n"
            "    mid_points = start + ((end-start)/2.)\n"
            "    return np.c_[start, end], mid_points\n"
            "\n"
            "def rot_text(ang):\n"
            "    rotation = np.degrees(np.radians(ang) * np.pi / np.pi - np.radians(90))\n"
            "    return rotation\n"
            "\n"
            "def gauge(labels=['LOW','MEDIUM','HIGH','VERY HIGH','EXTREME'], colors='jet_r', arrow=1, "
            "arrow_angle=None, title='', fname=False):\n"
            "    N = len(labels)\n"
            "    if arrow_angle is None and arrow > N:\n"
            "        return False\n"
            "    if isinstance(colors, str):\n"
            "        cmap = cm.get_cmap(colors, N)\n"
            "        cmap = cmap(np.arange(N))\n"
            "        colors = cmap[::-1,:].tolist()\n"
            "    if isinstance(colors, list):\n"
            "        if len(colors) == N:\n"
            "            colors = colors[::-1]\n"
            "        else:\n"
            "            return False\n"
            "    fig, ax = plt.subplots(facecolor='none')\n"
            "    ang_range, mid_points = degree_range(N)\n"
            "    labels = labels[::-1]\n"
            "    for ang, c in zip(ang_range, colors):\n"
            "        ax.add_patch(Wedge((0.,0.), .4, *ang, width=0.10, facecolor=c, lw=2, alpha=1.0))\n"
            "    for mid, lab in zip(mid_points, labels):\n"
            "        ax.text(0.35 * np.cos(np.radians(mid)), 0.35 * np.sin(np.radians(mid)), lab, "
            "horizontalalignment='center', verticalalignment='center', fontsize=14, fontweight='bold', "
            "rotation=rot_text(mid))\n"
            "    ax.text(0, -0.05, title, horizontalalignment='center', verticalalignment='center', fontsize=22, "
            "fontweight='bold')\n"
            "    if arrow_angle is not None:\n"
            "        if arrow_angle < 0 or arrow_angle > 180:\n"
            "            return False\n"
            "        pos = arrow_angle\n"
            "    else:\n"
            "        pos = mid_points[abs(arrow - N)]\n"
            "    ax.arrow(0, 0, 0.225 * np.cos(np.radians(pos)), 0.225 * np.sin(np.radians(pos)), width=0.02, "
            "head_width=0.07, head_length=0.07, fc='%1', ec='%1')\n"
            "    ax.add_patch(Circle((0, 0), radius=0.02, facecolor='%1'))\n"
            "    ax.add_patch(Circle((0, 0), radius=0.01, facecolor='w', zorder=11))\n"
            "    ax.set_frame_on(False)\n"
            "    ax.axes.set_xticks([])\n"
            "    ax.axes.set_yticks([])\n"
            "    ax.axis('equal')\n"
            "    plt.tight_layout()\n"
            "    if fname:\n"
            "        fig.savefig(fname, dpi=100, transparent=True)\n"
            "    else:\n"
            "        plt.show()\n"
            "\n"
            "def generate_png():\n"
            "    labels = ['0-20', '20-40', '40-60', '60-80', '80-100']\n"
            "    colors = ['#d64f1a', '#d64f1a', '#d64f1a', '#dac90c', '#60a713']\n"
            "    title = '%2分'\n"
            "    gauge(labels, colors, arrow_angle=180-%3, title=title, fname=%4)\n"
            "\n"
            "if __name__ == \"__main__\":\n"
            "    generate_png()")
            .arg(colour, QString::number(score.overallScore), angle, path);
    // This text brings its own imports, its savefig call and its main block, and is passed with
    // true. The radar lines are only the inside of a function and are passed with false.
    return AddLegacyChartScript({script}, error, QStringLiteral("fs.png"), true);
}

bool WriteTaxDimensionRadarChart(const FinancialStatementSet &, const TaxRiskScore &score, QString &error, int,
                                 int theme)
{
    // The labels are matched to score.dimensions by index alone, so their order has to follow that
    // array, with the profit dimension last because it is the one that may be left out.
    static const char *const kLabels[] = {"税负率", "往来款", "成本费用", "所有者权益", "资产", "应交税费",
                                          "利润收益指标"};
    const int count = DimensionCount(score);
    QStringList labels;
    QStringList values;
    for (int i = 0; i < count; ++i) {
        labels << Quoted(QString::fromUtf8(kLabels[i]));
        // Scores are fractions of 1 and the axis runs to 10, so 0.85 is plotted as 8.5.
        values << FormatTwoDecimals(score.dimensions[static_cast<size_t>(i)].score * 10);
    }
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    const QString text = dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#333");
    ScriptLines chart;
    chart << QStringLiteral("    labels = [%1]").arg(labels.join(QStringLiteral(", ")));
    chart << QStringLiteral("    values = [%1]").arg(values.join(QStringLiteral(", ")));
    // The first value and angle are repeated at the end so that the outline closes; the unclosed
    // lists are kept for the tick labels and the figures. Six dimensions stand 60 degrees apart,
    // seven about 51.4.
    chart << QStringLiteral("    max_values = [10] * %1\n"
                            "    num_vars = len(labels)\n"
                            "    angles = np.linspace(0, 2 * np.pi, num_vars, endpoint=False).tolist()\n"
                            "    values_closed = np.concatenate((values, [values[0]]))\n"
                            "    angles_closed = angles + [angles[0]]")
                 .arg(count);
    chart << QStringLiteral("    fig, ax = plt.subplots(figsize=(6, 5), subplot_kw=dict(polar=True))");
    // Each figure is written 0.3 outside its point but never nearer to the centre than 2.0, since
    // low values on several axes would otherwise run into one another there. The limit of 10.5
    // leaves room for the figure of a full score, which sits at 10.3.
    chart << QStringLiteral("    ax.fill(angles_closed, values_closed, color='%1', alpha=0.5)\n"
                            "    ax.plot(angles_closed, values_closed, color='%1', linewidth=1.5)\n"
                            "    ax.set_ylim(0, max(max_values) + 0.5)\n"
                            "    ax.set_yticklabels([])\n"
                            "    ax.set_xticks(angles)\n"
                            "    ax.set_xticklabels(labels, color='%2', fontsize=10)\n"
                            "    ax.grid(True, color='#f0f0f0', linestyle='-', alpha=0.5)\n"
                            "    ax.spines['polar'].set_color('#c7c7c7')\n"
                            "    ax.spines['polar'].set_alpha(0.5)\n"
                            "    ax.spines['polar'].set_linewidth(1)\n"
                            "    for angle, value in zip(angles, values):\n"
                            "        ax.text(angle, max(2.0, value + 0.3), f'{value}', ha='center', va='center', "
                            "fontsize=12, color='%2')\n"
                            "    plt.tight_layout()")
                 .arg(c1, text);
    return AddLegacyChartScript(chart, error, QStringLiteral("radar.png"), false);
}

bool WriteTaxScoreSlide(const FinancialStatementSet &, const TaxRiskScore &score, ScriptLines &lines,
                        SlidesToDelete &, QString &, int, int)
{
    const QString slide = QStringLiteral("slide101");
    lines << SlideLine(101);
    lines << PicturePathLine(QStringLiteral("fs_png_path"), QStringLiteral("fs.png"));
    lines << AddPictureSnippet(slide, QStringLiteral("fs_png_path"), 95, -16, 260);
    // Overall score, verdict and summary go through the text map, while the two note lists below
    // use ReplaceRunTextSnippet with keys of their own: A for abnormal notes and B for normal
    // ones. The separate letters keep the two lists from filling each other's slots.
    lines << TextMapLines(QStringLiteral("replace_map_ending_fs"),
                          {{QStringLiteral("score"), QString::asprintf("%d分", score.overallScore)},
                           {QStringLiteral("status"), score.verdict},
                           {QStringLiteral("comment"), score.summary}},
                          slide);
    lines << NoteMapLine(QStringLiteral("replace_map_ending_weak"), QLatin1Char('A'), score.abnormalNotes);
    lines << ReplaceRunTextSnippet(slide, QStringLiteral("replace_map_ending_weak"));
    lines << NoteMapLine(QStringLiteral("replace_map_ending_adv"), QLatin1Char('B'), score.normalNotes);
    lines << ReplaceRunTextSnippet(slide, QStringLiteral("replace_map_ending_adv"));
    return true;
}

// The counter is the number of entries already written. The caller starts it at 0 and passes the
// same variable each time, because the map name, the placeholder keys and the bar number all
// derive from it.
void WriteTaxDimensionScoreEntry(int &counter, const QString &slide, const QString &slideIndex, double fraction,
                                 double weight, ScriptLines &lines)
{
    const int k = counter + 1;
    const QString map = QStringLiteral("replace_map_ending_zb%1").arg(k);
    // A fraction of 0.85 reads 8.5/10. Weights are parts of 10, so a weight of 1.5 reads 15%.
    lines << TextMapLines(map,
                          {{QStringLiteral("%1-1").arg(k), QStringLiteral("得分：") + Trimmed(fraction * 10)
                                                               + QStringLiteral("/10")},
                           {QStringLiteral("%1-2").arg(k), QStringLiteral("权重：") + Trimmed(weight / 10 * 100)
                                                               + QStringLiteral("%")}},
                          slide);
    // The bar length is proportional to the score, so 0.5 gives about 3.33. The constant goes
    // through float first, which makes it slightly smaller than 6.66 as a double; dropping the
    // suffix would change the digits handed to FormatScriptNumber.
    const double width = fraction * static_cast<double>(6.66f);
    // The second argument is three times the entry number: 3 for the first dimension, 6 for the
    // second, up to 21 for the seventh.
    lines << QStringLiteral("    modify_rounded_rectangle_length(prs, %1, %2, %3)")
                 .arg(slideIndex, QString::number(3 * k), FormatScriptNumber(width));
    ++counter;
}

bool WriteTaxDimensionScoreSlide(const FinancialStatementSet &, const TaxRiskScore &score, ScriptLines &lines,
                                 SlidesToDelete &deletions, QString &, int, int)
{
    const bool seven = SeventhInUse(score);
    const int index = seven ? 103 : 102;
    // Exactly one of the two layouts survives: 103 for seven dimensions and 102 for six. The
    // layout not used is deleted here, because no other step of this section does it.
    deletions << (seven ? 102 : 103);
    const QString slide = QStringLiteral("slide%1").arg(index);
    lines << SlideLine(index);
    lines << PicturePathLine(QStringLiteral("radar_png_path"), QStringLiteral("radar.png"));
    // The picture's position and size depend on the layout, so they have to change together with
    // the slide number.
    lines << AddPictureSnippet(slide, QStringLiteral("radar_png_path"), 45, seven ? 210 : 220, seven ? 480 : 430);
    int counter = 0;
    // Entries are written in array order, the same order as the radar labels, so bar k and axis k
    // show the same dimension.
    for (int i = 0; i < DimensionCount(score); ++i) {
        const TaxDimensionScore &dimension = score.dimensions[static_cast<size_t>(i)];
        WriteTaxDimensionScoreEntry(counter, slide, QString::number(index), dimension.score, dimension.weight, lines);
    }
    return true;
}
