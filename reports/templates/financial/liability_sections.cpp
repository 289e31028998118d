#include "reports/templates/financial/financial_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <algorithm>
#include <cmath>

namespace {

using LiabilityTotals = StatementTotals;

LiabilityTotals ReadTotals(const FinancialStatementSet &statements)
{
    LiabilityTotals t;
    for (int column = 0; column < 2; ++column) {
        const bool opening = column == 0;
        t.total[column] = statements.Amount(QStringLiteral("负债总计"), opening);
        t.current[column] = statements.Amount(QStringLiteral("流动负债合计"), opening);
        t.nonCurrent[column] = statements.Amount(QStringLiteral("非流动负债合计"), opening);
        if (t.nonCurrent[column] == 0)
            t.nonCurrent[column] = statements.Amount(QStringLiteral("长期负债合计"), opening);
        if (t.nonCurrent[column] == 0 && t.total[column] != 0)
            t.nonCurrent[column] = t.total[column] - t.current[column];
        if (t.total[column] == 0 && (t.current[column] != 0 || t.nonCurrent[column] != 0))
            t.total[column] = t.current[column] + t.nonCurrent[column];
    }
    return t;
}

QString HeadlineLine(const LiabilityTotals &t, bool yuan)
{
    const NarrativePhrases phrases;
    const QString start = QStringLiteral("            <h2 class=\"sub-title\">1.2、负债端：");
    const QString end = QStringLiteral("</h2>");
    const double opening = t.total[0];
    const double closing = t.total[1];
    if (SameAmount(opening, closing))
        return start + (opening == 0 ? phrases.NoDebtPhrase() : phrases.DebtUnchangedPhrase()) + end;
    if (closing == 0)
        return start + phrases.DebtClearedPhrase() + end;
    if (closing < YuanInUnit(10000, yuan))
        return start + phrases.LightDebtPhrase() + end;
    if (opening == 0)
        return start.left(start.size() - 1) + end;
    if (opening > closing) {
        if (IsMajorChange(closing, opening))
            return start + phrases.DebtLargeDropPhrase() + end;
        if (IsNotableChange(closing, opening))
            return start + phrases.DebtDecreasePhrase() + end;
        return start + phrases.DebtSlightDecreasePhrase() + end;
    }
    if (IsMajorChange(closing, opening))
        return start + phrases.DebtLargeIncreasePhrase() + end;
    if (IsNotableChange(closing, opening))
        return start + phrases.DebtIncreasePhrase() + end;
    return start + phrases.DebtLimitedChangePhrase() + end;
}

QString Direction(bool down)
{
    const NarrativePhrases phrases;
    return down ? phrases.DecreaseWord() : phrases.IncreaseWord();
}

QString Money(double amount, bool yuan)
{
    return FormatAmount(ShownAmount(amount, yuan));
}

QString MovementClause(const QString &label, double opening, double closing, bool yuan)
{
    const bool down = opening > closing;
    return QStringLiteral("从") + label + QStringLiteral("的") + Money(opening, yuan) + QStringLiteral("万元")
           + Direction(down) + QStringLiteral("到期末的") + Money(closing, yuan) + QStringLiteral("万元，")
           + Direction(down) + QStringLiteral("了") + Money(std::fabs(opening - closing), yuan)
           + QStringLiteral("万元");
}

QString Paragraph(const LiabilityTotals &t, const QString &label, bool yuan)
{
    const NarrativePhrases phrases;
    const bool currentSame = SameAmount(t.current[0], t.current[1]);
    const bool nonCurrentSame = SameAmount(t.nonCurrent[0], t.nonCurrent[1]);
    QString text;
    if (SameAmount(t.total[0], t.total[1])) {
        text = QStringLiteral("            <p>总负债相比于") + label + phrases.UnchangedWord() + QStringLiteral("，");
        if (currentSame && nonCurrentSame)
            text += QStringLiteral("且其中的流动负债、非流动负债均") + phrases.UnchangedWord();
        else
            text += QStringLiteral("但其中的流动负债，") + MovementClause(label, t.current[0], t.current[1], yuan)
                    + QStringLiteral("；非流动负债，")
                    + MovementClause(label, t.nonCurrent[0], t.nonCurrent[1], yuan);
        return text + QStringLiteral("。</p>");
    }
    const bool down = t.total[0] > t.total[1];
    text = QStringLiteral("            <p>总负债从") + label + QStringLiteral("的") + Money(t.total[0], yuan)
           + QStringLiteral("万元") + Direction(down) + QStringLiteral("至本期末的") + Money(t.total[1], yuan)
           + QStringLiteral("万元，") + Direction(down) + QStringLiteral("了")
           + Money(std::fabs(t.total[0] - t.total[1]), yuan) + QStringLiteral("万元");
    if (t.total[0] != 0)
        text += QStringLiteral("（") + FormatChangePercent(t.total[1], t.total[0]) + QStringLiteral("）");
    text += currentSame || nonCurrentSame ? QStringLiteral("，全部由") : QStringLiteral("，主要由");
    const double currentMove = down ? t.current[0] - t.current[1] : t.current[1] - t.current[0];
    const double nonCurrentMove = down ? t.nonCurrent[0] - t.nonCurrent[1] : t.nonCurrent[1] - t.nonCurrent[0];
    text += (nonCurrentMove < currentMove ? QStringLiteral("流动负债") : QStringLiteral("非流动负债"))
            + phrases.CauseWord();
    if (currentSame)
        text += QStringLiteral("（流动负债") + phrases.UnchangedWord();
    else
        text += QStringLiteral("（流动负债合计") + Direction(t.current[0] > t.current[1])
                + Money(std::fabs(t.current[0] - t.current[1]), yuan) + QStringLiteral("万元");
    text += QStringLiteral("，");
    if (nonCurrentSame)
        text += QStringLiteral("非流动负债") + phrases.UnchangedWord();
    else
        text += QStringLiteral("非流动负债合计") + Direction(t.nonCurrent[0] > t.nonCurrent[1])
                + Money(std::fabs(t.nonCurrent[0] - t.nonCurrent[1]), yuan) + QStringLiteral("万元");
    return text + QStringLiteral("）。</p>");
}

QString Value(double amount, bool yuan)
{
    return FormatTwoDecimals(ShownAmount(amount, yuan));
}

void AppendChart(const FinancialStatementSet &statements, const LiabilityTotals &t, bool yuan, int theme,
                 QStringList &chart)
{
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const QString openingWord = StripMeasureSuffix(statements.openingLabel);
    const QString closingWord = StripMeasureSuffix(statements.closingLabel);
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    const double amounts[] = {t.total[0], t.total[1], t.current[0], t.current[1], t.nonCurrent[0], t.nonCurrent[1]};
    const bool allPositive = std::all_of(std::begin(amounts), std::end(amounts), [](double a) { return a > 0; });
    const TotalsBar3DNames names {QStringLiteral("bar3d_fz_"), QStringLiteral(R"(["负债合计", "流动负债", "非流动负债"])"),
                                  QStringLiteral("bar3d_zcfzb_zfzbh"), QStringLiteral("负债金额"),
                                  QStringLiteral("负债"), QStringLiteral("grid_zcfzb_zfzbh_html")};
    if (!statements.HasOpeningBalances()) {
        AppendClosingTotalsChart(t, names, closingWord, yuan, theme, chart);
        return;
    }
    if (allPositive && RandomUpTo(1) == 0) {
        AppendTotalsBar3DChart(t, names, openingWord, closingWord, yuan, theme, chart);
        return;
    }
    const QString tooltip =
        QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(trigger="item", formatter="{a} <br/>{b}: {c} ({d}%)"),))~");
    const QString seriesColours = QStringLiteral(
        R"~(        .set_series_opts(itemstyle_opts=opts.ItemStyleOpts(color=JsCode("""function(params) {var colorList = ['%1', '%2'];return colorList[params.dataIndex];}""")),)~");
    const QString labels = QStringLiteral(
        R"~(            label_opts=opts.LabelOpts(formatter=zfzbh_custom_formatter, font_size=14),avoid_label_overlap=False))~");
    chart << QStringLiteral("    data_zcfzb_zfzbh_qc = [(%1, %2), (%3, %4)]")
                 .arg(ChartString(openingWord + QStringLiteral("流动负债")), Value(t.current[0], yuan),
                      ChartString(openingWord + QStringLiteral("非流动负债")), Value(t.nonCurrent[0], yuan))
          << QStringLiteral(R"~(    data_zcfzb_zfzbh_qm = [("期末流动负债", %1), ("期末非流动负债", %2)])~")
                 .arg(Value(t.current[1], yuan), Value(t.nonCurrent[1], yuan))
          << QStringLiteral(R"~(    zfzbh_custom_formatter = "{b}\\n{c}万元\\n({d}%)")~")
          << QStringLiteral("    pie_zcfzb_zfzbh_qc = (") << QStringLiteral("        Pie()")
          << QStringLiteral(R"~(        .add(%1, data_zcfzb_zfzbh_qc, radius=["30%", "45%"], center=["30%", "60%"], color=["%2", "%3"]))~")
                 .arg(ChartString(openingWord + QStringLiteral("负债")), c1, c2)
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, pos_left="15%", pos_top="1%",),)~")
                 .arg(ChartString(openingWord + QStringLiteral("负债合计：") + FormatAmount(ShownAmount(t.total[0], yuan))
                                  + QStringLiteral("万元")))
          << QStringLiteral(R"~(            legend_opts=opts.LegendOpts(orient="vertical", pos_top="12%", pos_left="2%"),)~")
          << tooltip << seriesColours.arg(c1, c2) << labels << QStringLiteral("    )")
          << QStringLiteral("    pie_zcfzb_zfzbh_qm = (") << QStringLiteral("        Pie()")
          << QStringLiteral(R"~(        .add("期末负债", data_zcfzb_zfzbh_qm, radius=["30%", "45%"], center=["75%", "60%"], color=["%1", "%2"]))~")
                 .arg(c3, c4)
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="期末负债合计：%1万元", pos_left="65%", pos_top="1%",),)~")
                 .arg(FormatAmount(ShownAmount(t.total[1], yuan)))
          << QStringLiteral(R"~(            legend_opts=opts.LegendOpts(orient="vertical", pos_top="12%", pos_left="52%"),)~")
          << tooltip << seriesColours.arg(c3, c4) << labels << QStringLiteral("    )")
          << QStringLiteral("    grid_zcfzb_zfzbh = (")
          << QStringLiteral(R"~(        Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
          << QStringLiteral(R"~(        .add(pie_zcfzb_zfzbh_qc, grid_opts=opts.GridOpts(pos_left="0%", pos_right="50%", pos_top="15%", pos_bottom="0%")))~")
          << QStringLiteral(R"~(        .add(pie_zcfzb_zfzbh_qm, grid_opts=opts.GridOpts(pos_left="50%", pos_right="0%", pos_top="15%", pos_bottom="0%")))~")
          << QStringLiteral("    )") << QStringLiteral("    grid_zcfzb_zfzbh_html = grid_zcfzb_zfzbh.render_embed()")
          << QString();
}

} // namespace

bool EmitLiabilitiesSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                            QString &error, int industry, int theme)
{
    const LiabilityTotals totals = ReadTotals(statements);
    const bool yuan = statements.unit == QStringLiteral("元");
    page << QStringLiteral("        <div class=\"section\">") << HeadlineLine(totals, yuan)
         << QStringLiteral("            <p><b>1.2.1、负债合计</b>：</p>")
         << QStringLiteral("            {grid_zcfzb_zfzbh_html}")
         << (statements.HasOpeningBalances()
                 ? Paragraph(totals, EscapeTemplateText(StripMeasureSuffix(statements.openingLabel)), yuan)
                 : ClosingTotalsParagraph(statements, totals, QStringLiteral("负债"), yuan));
    AppendChart(statements, totals, yuan, theme, chart);
    return true;
}
