#include "reports/templates/tax/tax_template_sections.h"

#include "common/chartjs_snippets.h"
#include "common/number_format.h"
#include "reports/templates/template_support.h"

namespace {

const char *const kDimensionNames[] = {"税负率相关指标", "往来款风险",     "成本费用列支风险", "所有者权益风险",
                                       "资产类风险",     "应交税费风险",   "利润收益指标"};

QString HeadingShade(int theme)
{
    return theme == 1 ? QStringLiteral("200") : QStringLiteral("800");
}

QString BodyShade(int theme)
{
    return theme == 1 ? QStringLiteral("300") : QStringLiteral("600");
}

QString Trimmed(double value)
{
    QString text = QString::asprintf("%.2f", value);
    TrimTrailingZeros(text);
    return text;
}

QString CardOpening(int theme, bool attention, bool spanBoth)
{
    QString classes = QStringLiteral("flex flex-col p-3");
    if (theme != 1 && theme != 3)
        classes += QStringLiteral(" bg-white");
    classes += attention ? QStringLiteral(" rounded-lg border border border-danger/50 hover:border-danger/100")
                         : QStringLiteral(" rounded-lg border border-success/50 hover:border-success/100");
    classes += QStringLiteral(" transition-all duration-300");
    if (spanBoth)
        classes += QStringLiteral(" md:col-span-2");
    QString line = QString(28, QLatin1Char(' ')) + QStringLiteral("<div class=\"%1\"").arg(classes);
    if (theme == 1)
        line += QStringLiteral(" style=\"background: %1;\"").arg(DarkCardGradient());
    else if (theme == 3)
        line += QStringLiteral(" style=\"background: %1;\"").arg(BeigeCardGradient());
    return line + QLatin1Char('>');
}

void AppendCards(const QList<TaxDimensionNote> &notes, bool attention, int theme, QStringList &page)
{
    const QString iconTone = attention ? QStringLiteral("text-red-500") : QStringLiteral("text-green-500");
    const QString titleTone = attention ? QStringLiteral("text-danger") : QStringLiteral("text-green-500");
    for (int i = 0; i < notes.size(); ++i) {
        const TaxDimensionNote &note = notes.at(i);
        const bool spanBoth = notes.size() % 2 == 1 && i + 1 == notes.size();
        page << CardOpening(theme, attention, spanBoth);
        page << QStringLiteral("                                <div class=\"flex items-center mb-2\">\n"
                               "                                    <i class=\"fa fa-%1 %2 text-xl mr-2\"></i>\n"
                               "                                    <span class=\"%3 font-medium\">%4</span>\n"
                               "                                </div>\n"
                               "                                <p class=\"text-gray-%5 text-sm\">%6。</p>\n"
                               "                            </div>")
                    .arg(DimensionIconName(note.id), iconTone, titleTone, EscapeTemplateText(note.label),
                         BodyShade(theme), EscapeTemplateText(note.text));
    }
}

QString DetailCardOpening(int theme, const QString &span)
{
    if (theme == 1)
        return QStringLiteral("                <div class=\"%1 rounded-xl p-6 card-shadow\" style=\"background: %2;\">")
            .arg(span, DarkCardGradient());
    if (theme == 3)
        return QStringLiteral("                <div class=\"%1 rounded-xl p-6 card-shadow\">").arg(span);
    return QStringLiteral("                <div class=\"%1 bg-white rounded-xl p-6 card-shadow\">").arg(span);
}

} // namespace

QString DimensionIconName(int dimension)
{
    static const char *const icons[] = {"line-chart", "exchange", "tasks", "address-card-o",
                                        "bank",       "external-link-square", "magnet"};
    return dimension >= 0 && dimension < 7 ? QLatin1String(icons[dimension]) : QString();
}

void EmitDimensionScoreRow(int &row, const QString &name, double score, double weight, QList<int> &colors,
                           QStringList &page, int theme)
{
    const int n = ++row;
    const QString color = QStringLiteral("tt%1").arg(TakeFromPool(colors));
    const QString scoreText = Trimmed(score * 10) + QStringLiteral("/10");
    const QString weightText = Trimmed(weight / 10 * 100) + QStringLiteral("%");
    page << QStringLiteral("                        <div>\n"
                           "                            <div class=\"flex justify-between items-center mb-3\">\n"
                           "                                <div class=\"flex items-center\">\n"
                           "                                    <span class=\"w-2 h-2 rounded-full bg-%1 mr-2\"></span>\n"
                           "                                    <h4 class=\"font-medium text-gray-%2\">%3. %4</h4>\n"
                           "                                </div>\n"
                           "                                <div class=\"flex items-center space-x-3\">\n"
                           "                                    <span class=\"text-sm font-bold text-%1\">得分：%5</span>\n"
                           "                                    <span class=\"text-xs bg-%1/10 text-%1 px-2 py-1 rounded-full\">权重：%6</span>\n"
                           "                                </div>\n"
                           "                            </div>\n"
                           "                            <div class=\"progress-bar\">\n"
                           "                                <div class=\"progress-value bg-%1\" style=\"width: %7\"></div>\n"
                           "                            </div>\n"
                           "                        </div>")
                .arg(color, HeadingShade(theme), QString::number(n), name, scoreText, weightText,
                     FormatRatioPercent(score, 1));
}

void EmitTaxScoreSection(TaxSectionContext &context)
{
    const TaxRiskScore &score = CurrentTaxScore();
    const int theme = context.theme;
    QStringList &page = context.page;
    const int overall = score.overallScore;
    const QString scoreClass = overall >= 80 ? QStringLiteral("score-green")
                               : overall >= 60 ? QStringLiteral("score-yellow") : QStringLiteral("score-red");
    const QString tone = overall >= 80 ? QStringLiteral("success")
                         : overall >= 60 ? QStringLiteral("warning") : QStringLiteral("danger");
    const QString verdictColor = overall >= 80 ? QStringLiteral("green")
                                 : overall >= 60 ? QStringLiteral("yellow") : QStringLiteral("red");

    page << QStringLiteral("        <div class=\"section\">");
    page << QStringLiteral("            <h2 class=\"text-xl md:text-2xl font-semibold text-gray-%1 mb-6 flex items-center pb-6 gradient-underline\">\n"
                           "                <i class=\"fa fa-tachometer text-primary mr-2\"></i> 税务健康度得分\n"
                           "            </h2>\n"
                           "            <div class=\"grid grid-cols-1 lg:grid-cols-3 gap-6 items-center\">\n"
                           "                <div class=\"col-span-1 flex flex-col items-center\">\n"
                           "                    <div class=\"relative inline-block %2\">\n"
                           "                        <canvas id=\"overallScoreChart\" width=\"260\" height=\"260\"></canvas>\n"
                           "                        <div class=\"absolute inset-0 flex flex-col justify-center items-center\">\n"
                           "                            <span id=\"overallScore\" class=\"text-6xl md:text-6xl font-bold text-%3\">%4</span>\n"
                           "                            <span class=\"text-neutral text-sm mt-1\">满分100分</span>\n"
                           "                        </div>\n"
                           "                    </div>")
                .arg(HeadingShade(theme), scoreClass, tone, QString::asprintf("%d", overall));

    const QList<TaxDimensionNote> &strong = score.normalNotes;
    const QList<TaxDimensionNote> &attention = score.abnormalNotes;
    const bool bothFew = strong.size() <= 2 && attention.size() <= 2;
    const bool bothMany = strong.size() > 2 && attention.size() > 2;
    page << QStringLiteral("                    <div class=\"%1 w-full\">")
                .arg(bothFew ? QStringLiteral("mt-2") : bothMany ? QStringLiteral("mt-16") : QStringLiteral("mt-12"));
    page << QStringLiteral("                        <h4 class=\"font-semibold text-%1-800 text-lg\">%2</h4>\n"
                           "                        <div class=\"my-2 h-px bg-%1-200\"></div>\n"
                           "                        <p class=\"text-%1-700 text-sm\">%3。</p>")
                .arg(verdictColor, EscapeTemplateText(score.verdict), EscapeTemplateText(score.summary));
    page << QStringLiteral("                    </div>\n                </div>");

    if (theme == 1)
        page << QStringLiteral("                <div class=\"col-span-1 lg:col-span-2 space-y-3 p-6 rounded-xl card-shadow\" "
                               "style=\"background: linear-gradient(to right, #212e3d, #212e3d);\">");
    else
        page << QStringLiteral("                <div class=\"col-span-1 lg:col-span-2 space-y-3 p-6 rounded-xl card-shadow\">");
    page << QStringLiteral("                    <div>\n"
                           "                        <h3 class=\"font-medium text-warning flex items-center text-lg mb-2\">\n"
                           "                            <i class=\"fa fa-arrow-down mr-2\"></i> 需要关注的维度\n"
                           "                        </h3>\n"
                           "                        <div class=\"grid grid-cols-1 md:grid-cols-2 gap-4\">");
    AppendCards(attention, true, theme, page);
    page << QStringLiteral("                       </div>\n                   </div>\n                   <div>");
    page << (bothFew ? QStringLiteral("                       <h3 class=\"font-medium text-green-600 flex items-center text-lg mb-2 mt-8\">")
                     : QStringLiteral("                       <h3 class=\"font-medium text-green-600 flex items-center text-lg mb-2\">"));
    page << QStringLiteral("                            <i class=\"fa fa-arrow-up mr-2\"></i> 表现优秀的维度\n"
                           "                        </h3>\n"
                           "                        <div class=\"grid grid-cols-1 md:grid-cols-2 gap-4\">");
    AppendCards(strong, false, theme, page);
    page << QStringLiteral("                        </div>\n                    </div>\n                </div>\n            </div>");

    page << QStringLiteral("            <h2 class=\"text-xl md:text-2xl font-semibold text-gray-%1 mb-6 flex items-center pb-6 gradient-underline\">\n"
                           "                <i class=\"fa fa-pie-chart text-primary mr-2\"></i> 各维度分值分布\n"
                           "            </h2>\n"
                           "            <div class=\"grid grid-cols-1 lg:grid-cols-3 gap-6\">")
                .arg(HeadingShade(theme));
    page << DetailCardOpening(theme, QStringLiteral("lg:col-span-1"));
    page << QStringLiteral("                    <h3 class=\"text-lg font-medium text-gray-%1 mb-4\">各维度得分分布</h3>\n"
                           "                    <div class=\"aspect-square\">\n"
                           "                        <canvas id=\"radarChart\"></canvas>\n"
                           "                    </div>\n"
                           "                </div>")
                .arg(HeadingShade(theme));
    page << DetailCardOpening(theme, QStringLiteral("lg:col-span-2"));
    page << QStringLiteral("                    <h3 class=\"text-lg font-medium text-gray-%1 mb-6\">详细得分情况</h3>")
                .arg(HeadingShade(theme));
    const TaxDimensionScore &profit = score.dimensions[6];
    page << (profit.evaluated ? QStringLiteral("                    <div class=\"space-y-6\">")
                              : QStringLiteral("                    <div class=\"space-y-8\">"));

    QList<int> colors {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int row = 0;
    QString labels;
    QString values;
    for (int id : TaxSectionOrder()) {
        if (id < 0 || id > 5)
            continue;
        const TaxDimensionScore &dimension = score.dimensions[static_cast<size_t>(id)];
        const QString name = QString::fromUtf8(kDimensionNames[id]);
        EmitDimensionScoreRow(row, name, dimension.score, dimension.weight, colors, page, theme);
        labels += QLatin1Char('\'') + name + QStringLiteral("', ");
        values += FormatPlainNumber(dimension.score * 10) + QStringLiteral(", ");
    }
    if (profit.evaluated)
        EmitDimensionScoreRow(row, QString::fromUtf8(kDimensionNames[6]), profit.score, profit.weight, colors, page,
                              theme);
    page << QStringLiteral("                    </div>\n                </div>") << QStringLiteral("            </div>")
         << QStringLiteral("        </div>") << QString();

    if (labels.endsWith(QLatin1String(", ")))
        labels.chop(2);
    if (values.endsWith(QLatin1String(", ")))
        values.chop(2);
    if (profit.evaluated) {
        labels += QStringLiteral(", '利润收益指标'");
        values += QStringLiteral(", ") + FormatPlainNumber(profit.score * 10);
    }
    context.scripts << ScoreDoughnutHtml(QStringLiteral("overallScoreChart"), QStringLiteral("radarChart"), labels,
                                         values, overall, static_cast<ReportStyleIndex>(theme));
}
