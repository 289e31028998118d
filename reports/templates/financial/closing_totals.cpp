#include "reports/templates/financial/financial_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"

QString ClosingTotalsParagraph(const FinancialStatementSet &statements, const StatementTotals &t,
                               const QString &subject, bool /*yuan*/)
{
    return QStringLiteral("            <p>")
           + EscapeTemplateText(NarrativePhrases().ClosingTotalsText(statements, subject, t.total[1], t.current[1],
                                                                     t.nonCurrent[1]))
           + QStringLiteral("</p>");
}

void AppendClosingTotalsChart(const StatementTotals &t, const TotalsBar3DNames &names, const QString &closingWord,
                              bool yuan, int theme, QStringList &chart)
{
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const auto value = [yuan](double amount) { return FormatTwoDecimals(ShownAmount(amount, yuan)); };
    chart << QStringLiteral("    %1 = (").arg(names.chartName)
          << QStringLiteral(R"~(        Bar(init_opts=opts.InitOpts(theme="%1", width="1000px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add_xaxis(%1)").arg(names.categories)
          << QStringLiteral(R"~(        .add_yaxis(%1, [%2, %3, %4], )~")
                 .arg(ChartString(closingWord), value(t.total[1]), value(t.current[1]), value(t.nonCurrent[1]))
          << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1", border_width=0),)~").arg(c2)
          << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position='top', distance=2, font_size=13, font_weight="bold"), bar_width=45))~")
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, subtitle="单位：万元"), legend_opts=opts.LegendOpts(is_show=False)))~")
                 .arg(ChartString(names.subject + QStringLiteral("期末构成情况")))
          << QStringLiteral("    )") << QStringLiteral("    %1 = %2.render_embed()").arg(names.htmlName, names.chartName)
          << QString();
}

QStringList BalanceItemTableHeading(const FinancialStatementSet &statements)
{
    if (!statements.HasOpeningBalances())
        return {QStringLiteral("项目"), EscapeTemplateText(statements.closingLabel), QStringLiteral("评价")};
    return {QStringLiteral("项目"), EscapeTemplateText(statements.openingLabel),
            EscapeTemplateText(statements.closingLabel), QStringLiteral("变动幅度"), QStringLiteral("评价")};
}
