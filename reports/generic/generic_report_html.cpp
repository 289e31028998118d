#include "reports/generic/generic_report_html.h"

#include "reports/commentary/indicator_commentary.h"

#include <QSaveFile>

namespace {

const QStringList &StyleRules()
{
    static const QStringList rules {
        QStringLiteral(
            "body{font-family:'Microsoft YaHei UI','Microsoft YaHei',sans-serif;color:#18212b;max-width:1040px;"
            "margin:0 auto;padding:44px;background:#fff;line-height:1.75}"),
        QStringLiteral(".cover{padding:44px 38px;margin-bottom:34px;background:#12365b;color:#fff;border-radius:14px}"),
        QStringLiteral(".cover h1{font-size:30px;margin:0 0 10px}"),
        QStringLiteral(".cover .period{font-size:18px;margin:8px 0}"),
        QStringLiteral(".cover .context{color:#d9e8f6;margin:6px 0 0}"),
        QStringLiteral("h1{font-size:25px;margin:40px 0 16px;color:#12365b}"),
        QStringLiteral("h2{font-size:19px;margin:28px 0 12px;color:#174a78}"),
        QStringLiteral("h3{font-size:16px;margin:18px 0 8px}"),
        QStringLiteral("p{margin:8px 0}"),
        QStringLiteral(".lead{font-size:16px;color:#35485a}"),
        QStringLiteral(
            ".panel{border:1px solid #d8e1ea;border-radius:10px;padding:18px;margin:14px 0;background:#f8fafc}"),
        QStringLiteral(".score{font-size:30px;font-weight:700;color:#12365b}"),
        QStringLiteral(".grid{width:100%;border-collapse:collapse;margin:14px 0 22px;font-size:13px}"),
        QStringLiteral(".grid th,.grid td{border:1px solid #d8e1ea;padding:8px 10px;text-align:right}"),
        QStringLiteral(".grid th{background:#eaf1f7;color:#12365b}"),
        QStringLiteral(".grid th:first-child,.grid td:first-child{text-align:left}"),
        QStringLiteral(".report-chart{display:block;width:100%;max-width:920px;margin:14px auto 26px;border:1px solid "
                       "#d8e1ea;border-radius:8px}"),
        QStringLiteral(".card{border-left:4px solid #ca4141;padding:10px 14px;margin:10px 0;background:#fff6f6}"),
        QStringLiteral(".card.positive{border-color:#24835b;background:#f2faf6}"),
        QStringLiteral(".card.guidance{border-color:#2674bd;background:#f2f7fc}"),
        QStringLiteral(".card h3{margin:0 0 4px}"),
        QStringLiteral(".empty{color:#657484}"),
        QStringLiteral(".checks{border-left:4px solid #ffbc52;padding:10px 14px;margin:14px 0;background:#fffbe6;"
                       "color:#5c4400}"),
        QStringLiteral(".checks h2{margin:0 0 4px;color:#5c4400}"),
        QStringLiteral(
            ".notice{margin-top:38px;padding-top:16px;border-top:1px solid #d8e1ea;font-size:10pt;color:#5f6b76}"),
        QStringLiteral(".page-break{page-break-before:always}"),
        QStringLiteral("body{font-family:'Microsoft YaHei',sans-serif;max-width:1200px;padding:24px;line-height:1.7;"
                       "background:#f5f7fa}"),
        QStringLiteral(".cover{background:#fff;color:#333;text-align:center;border-radius:6px;padding:36px 24px}"),
        QStringLiteral(".cover h1{color:#1a73e8}"),
        QStringLiteral(".cover .context{color:#526477}"),
        QStringLiteral(".tax-report .cover{background:#007bff;color:#fff}"),
        QStringLiteral(".tax-report .cover h1{color:#fff}"),
        QStringLiteral(".tax-report .cover .context{color:#fff}"),
        QStringLiteral(".grid{background:#fff}"),
        QStringLiteral(".grid th{background:#f8f9fa;color:#1a73e8}"),
        QStringLiteral("h1{color:#2c3e50}"),
        QStringLiteral("h2{color:#2c3e50}"),
        QStringLiteral(".financial-report .panel{background:#fcf9f1}"),
        QStringLiteral(".tax-report .panel{background:#e9f1fa}"),
        QStringLiteral("::selection{background:#cfe4ff;color:#17212b}"),
        QStringLiteral(".grid{font-variant-numeric:tabular-nums}"),
        QStringLiteral("@media(max-width:760px){body{padding:12px}.cover{padding:24px 16px}.grid{display:block;"
                       "overflow-x:auto;font-size:12px}.grid td,.grid th{min-width:90px}}"),
        QStringLiteral("@media print{body{padding:0}.cover{border-radius:0}.report-chart{max-width:100%}}"),
    };
    return rules;
}

const QStringList &TaxDimensionLabels()
{
    static const QStringList labels {QStringLiteral("税负率"),       QStringLiteral("往来款"),
                                     QStringLiteral("收入成本费用"), QStringLiteral("所有者权益"),
                                     QStringLiteral("资产类"),       QStringLiteral("应交税费"),
                                     QStringLiteral("利润损益")};
    return labels;
}

QString Plain(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The statements' own figures that do not add up, said before any figure.
QString StatementCheckBlock(const QString &breaks)
{
    if (breaks.isEmpty())
        return QString();
    return QStringLiteral("<div class=\"checks\"><h2>报表自身的数字不一致，请核对原表</h2><p>%1</p></div>")
        .arg(EscapeReportHtml(breaks));
}

// The dimension's cards followed by its level heading.
QString DimensionSection(const TaxRiskScore &score, int dimension)
{
    return TaxDimensionCards(score, dimension)
        + TaxRiskLevelHeading(score.dimensions[static_cast<size_t>(dimension)].score);
}

}   // namespace

QString EscapeReportHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

QString FormatReportPercent(double fraction)
{
    return QStringLiteral("%1%").arg(Plain(fraction * 100, 2));
}

QString BuildReportHead(const QString &title, const FinancialVavorariResult &result)
{
    const QString bodyClass =
        title.contains(QStringLiteral("税务")) ? QStringLiteral("tax-report") : QStringLiteral("financial-report");
    const QString escapedTitle = EscapeReportHtml(title);
    // One pass: the data texts are never scanned for placeholders.
    return QStringLiteral("<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                          "content=\"width=device-width, initial-scale=1\"><title>%1</title><style>%2</style></head>"
                          "<body class=\"%6\"><div class=\"cover\"><h1>%1</h1><div>%3</div><div class=\"period\">"
                          "报告期间：%4</div><p class=\"context\">%5</p></div>")
        .arg(escapedTitle, StyleRules().join(QString()), EscapeReportHtml(result.companyName),
             EscapeReportHtml(result.periodLabel), EscapeReportHtml(result.parameterSummary), bodyClass);
}

QString ReportChartImageTag(const QString &fileName, const QString &caption)
{
    return QStringLiteral("<img class=\"report-chart\" src=\"%1\" alt=\"%2\">")
        .arg(EscapeReportHtml(fileName), EscapeReportHtml(caption));
}

QString StatementTrendTable(const QString &caption, const QList<StatementTrendRow> &rows, const QString &firstLabel,
                            const QString &secondLabel, const QString &unit)
{
    QString html = QStringLiteral("<table class=\"grid\"><caption>%1（单位：%2）</caption><thead><tr><th>项目</th>"
                                  "<th>%3</th><th>%4</th><th>变动率</th><th>变动说明</th></tr></thead><tbody>")
                       .arg(EscapeReportHtml(caption), EscapeReportHtml(unit), EscapeReportHtml(firstLabel),
                            EscapeReportHtml(secondLabel));
    for (const StatementTrendRow &row : rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(EscapeReportHtml(row.name), FormatReportNumber(row.opening), FormatReportNumber(row.closing),
                         row.hasBase ? FormatReportPercent(row.changeRate) : QStringLiteral("—"),
                         EscapeReportHtml(row.changeText));
    return html + QStringLiteral("</tbody></table>");
}

QList<StatementTrendRow> SelectTrendRows(const QList<StatementTrendRow> &rows, const QStringList &names)
{
    QList<StatementTrendRow> selected;
    for (const QString &name : names) {
        for (const StatementTrendRow &row : rows) {
            if (row.name == name) {
                selected << row;
                break;
            }
        }
    }
    return selected;
}

QString KeyIndicatorTable(const QList<RatioIndicator> &ratios)
{
    QString html = QStringLiteral("<table class=\"grid\"><caption>关键财务指标</caption><thead><tr><th>指标</th>"
                                  "<th>计算口径</th><th>本期值</th><th>分析说明</th></tr></thead><tbody>");
    for (const RatioIndicator &ratio : ratios) {
        QString value = QStringLiteral("—");
        if (ratio.available)
            value =
                ratio.name.contains(QStringLiteral("率")) ? FormatReportPercent(ratio.value) : Plain(ratio.value, 2);
        QString mark;
        if (ratio.name == QStringLiteral("流动比率"))
            mark = QStringLiteral("流动比率：流动资产÷流动负债");
        else if (ratio.name == QStringLiteral("资产负债率"))
            mark = QStringLiteral("资产负债率：总负债÷总资产×100%");
        if (!mark.isEmpty())
            mark = QStringLiteral(" <span title=\"%1\" style=\"color:#276386\">ⓘ</span>").arg(EscapeReportHtml(mark));
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(EscapeReportHtml(ratio.name) + mark, EscapeReportHtml(ratio.formula), value,
                         EscapeReportHtml(ratio.verdict));
    }
    return html + QStringLiteral("</tbody></table>");
}

QString ReportCardList(const QStringList &titles, const QStringList &texts, const QString &cardClass,
                       const QString &emptyText)
{
    if (titles.isEmpty())
        return QStringLiteral("<p class=\"empty\">%1</p>").arg(EscapeReportHtml(emptyText));
    QString html;
    for (int i = 0; i < titles.size(); ++i)
        html += QStringLiteral("<div class=\"card %1\"><h3>%2</h3><p>%3</p></div>")
                    .arg(cardClass, EscapeReportHtml(titles[i]), EscapeReportHtml(texts.value(i)));
    return html;
}

QString TaxDimensionCards(const TaxRiskScore &score, int dimension)
{
    QString html;
    for (const TaxDimensionNote &note : score.abnormalNotes) {
        if (note.id == dimension)
            html += QStringLiteral("<div class=\"card\"><h3>%1</h3><h4>主要风险点</h4><p>%2</p><h4>应对措施</h4>"
                                   "<p>请结合凭证、合同、资金流水及申报资料核验该事项，确认会计与税务处理口径一致。</p>"
                                   "</div>")
                        .arg(EscapeReportHtml(note.label), EscapeReportHtml(note.text));
    }
    for (const TaxDimensionNote &note : score.normalNotes) {
        if (note.id == dimension)
            html += QStringLiteral("<div class=\"card positive\"><h3>%1</h3><h4>分析结论</h4><p>%2</p></div>")
                        .arg(EscapeReportHtml(note.label), EscapeReportHtml(note.text));
    }
    if (html.isEmpty())
        html = QStringLiteral("<p class=\"empty\">本维度未形成单独风险提示，请结合明细账和申报资料复核。</p>");
    return html;
}

QString TaxRiskLevelHeading(double dimensionScore)
{
    const QString level = dimensionScore >= 0.8 ? QStringLiteral("低风险")
        : dimensionScore >= 0.6                 ? QStringLiteral("中风险")
                                                : QStringLiteral("高风险");
    return QStringLiteral("<h2>税务风险等级：%1</h2>").arg(level);
}

QList<StatementTrendRow> TaxDimensionRows(const TaxRiskScore &score)
{
    QList<StatementTrendRow> rows;
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        const TaxDimensionScore &slot = score.dimensions[static_cast<size_t>(i)];
        if (i == kTaxDimensionCount - 1 && !slot.evaluated)
            continue;
        StatementTrendRow row;
        row.name = TaxDimensionLabels()[i];
        row.closing = slot.score * 100;
        row.changeText = QStringLiteral("权重 %1").arg(Plain(slot.weight, 1));
        rows << row;
    }
    return rows;
}

QString BuildFinancialReportHtml(const FinancialVavorariResult &r, const QString &statementBreaks)
{
    const auto balanceTable = [&r](const QString &caption, const QList<StatementTrendRow> &rows) {
        return StatementTrendTable(caption, rows, r.openingLabel, r.closingLabel, r.amountUnit);
    };
    const auto incomeTable = [&r](const QString &caption, const QList<StatementTrendRow> &rows) {
        return StatementTrendTable(caption, rows, r.comparisonLabel, r.currentLabel, r.amountUnit);
    };
    QList<StatementTrendRow> position = SelectTrendRows(r.assetItems, {QStringLiteral("资产合计")});
    position += SelectTrendRows(r.liabilityItems, {QStringLiteral("负债合计")});
    position += SelectTrendRows(r.equityItems, {QStringLiteral("所有者权益合计")});
    const FinancialRuleResults &rules = r.ruleResults;

    QString html = BuildReportHead(QStringLiteral("财务状况分析报告"), r) + StatementCheckBlock(statementBreaks);
    html += QStringLiteral("<p class=\"lead\">本报告从资产负债结构、经营成果和关键财务指标三个层面展开分析。</p>");
    html += QStringLiteral("<h1>1、资产负债表分析</h1>");
    html += QStringLiteral("<h2>1.1、资产端：%1</h2>").arg(EscapeReportHtml(r.assetTrend));
    html += balanceTable(QStringLiteral("资产类关键项目变动情况说明"), r.assetItems);
    html += ReportChartImageTag(QStringLiteral("financial-assets.png"), QStringLiteral("资产类关键项目变动图"));
    html += ReportChartImageTag(QStringLiteral("financial-current-assets.png"), QStringLiteral("流动资产构成图"));
    html += balanceTable(QStringLiteral("资产负债结构指标说明"), position);
    html += ReportChartImageTag(QStringLiteral("financial-position.png"), QStringLiteral("资产负债结构图"));
    html += QStringLiteral("<h2>1.2、负债端：%1</h2>").arg(EscapeReportHtml(r.debtTrend));
    html += balanceTable(QStringLiteral("负债类关键项目变动情况说明"), r.liabilityItems);
    html += ReportChartImageTag(QStringLiteral("financial-liabilities.png"), QStringLiteral("负债类关键项目变动图"));
    html += ReportChartImageTag(QStringLiteral("financial-liability-structure.png"), QStringLiteral("负债结构图"));
    html += QStringLiteral("<h2>1.3、所有者权益：%1</h2>").arg(EscapeReportHtml(r.equityTrend));
    html += balanceTable(QStringLiteral("所有者权益关键项目变动情况说明"), r.equityItems);
    html += ReportChartImageTag(QStringLiteral("financial-equity.png"), QStringLiteral("所有者权益变动图"));
    html += QStringLiteral("<h1>2、利润表分析</h1><h2>2.1、收入与利润变动</h2>");
    html += incomeTable(QStringLiteral("收入及利润项目变动情况说明"), r.incomeItems);
    html += ReportChartImageTag(QStringLiteral("financial-income.png"), QStringLiteral("收入及利润变动图"));
    html += ReportChartImageTag(QStringLiteral("financial-revenue-cost.png"), QStringLiteral("收入与成本对比图"));
    html += ReportChartImageTag(QStringLiteral("financial-profit.png"), QStringLiteral("利润变动图"));
    html += QStringLiteral("<h2>2.2、成本费用构成</h2>");
    html += incomeTable(QStringLiteral("成本费用项目变动情况说明"), r.expenseItems);
    html += ReportChartImageTag(QStringLiteral("financial-expenses.png"), QStringLiteral("成本费用变动图"));
    html += QStringLiteral("<h1>3、关键财务指标分析</h1>");
    html += KeyIndicatorTable(r.ratios);
    html += ReportChartImageTag(QStringLiteral("financial-metrics.png"), QStringLiteral("关键财务指标图"));
    html += QStringLiteral("<h1>4、总结</h1><h2>优势与亮点</h2>");
    html += ReportCardList(rules.strengthTitles, rules.strengthDescriptions, QStringLiteral("positive"),
                           QStringLiteral("本期未形成明确优势项。"));
    html += QStringLiteral("<h2>风险与挑战</h2>");
    html += ReportCardList(rules.weaknessTitles, rules.weaknessDescriptions, QString(),
                           QStringLiteral("本期未形成明确财务风险项。"));
    html += QStringLiteral("<h2>建议方向</h2>");
    html += ReportCardList(rules.suggestionTitles, rules.suggestionTexts, QStringLiteral("guidance"),
                           QStringLiteral("本期无额外建议。"));
    html +=
        QStringLiteral("<h2>综合分析</h2><div class=\"panel\"><p>%1</p></div>").arg(EscapeReportHtml(rules.conclusion));
    html += QStringLiteral(
        "<p class=\"notice\">本报告基于上传的财务报表自动生成，用于辅助分析，不替代会计凭证、账簿、附注和专业判断。"
        "</p></body></html>");
    return html;
}

QString BuildTaxReportHtml(const FinancialVavorariResult &r, const QString &statementBreaks)
{
    const auto balanceTable = [&r](const QString &caption, const QList<StatementTrendRow> &rows) {
        return StatementTrendTable(caption, rows, r.openingLabel, r.closingLabel, r.amountUnit);
    };
    const auto incomeTable = [&r](const QString &caption, const QList<StatementTrendRow> &rows) {
        return StatementTrendTable(caption, rows, r.comparisonLabel, r.currentLabel, r.amountUnit);
    };
    const TaxRiskScore &score = r.taxRiskScore;
    QList<StatementTrendRow> accounts = SelectTrendRows(
        r.assetItems, {QStringLiteral("应收账款"), QStringLiteral("预付账款"), QStringLiteral("其他应收款")});
    accounts += SelectTrendRows(r.liabilityItems,
                                {QStringLiteral("应付账款"), QStringLiteral("预收账款"), QStringLiteral("其他应付款")});
    const QList<StatementTrendRow> payable = SelectTrendRows(
        r.liabilityItems, {QStringLiteral("应交税费"), QStringLiteral("流动负债合计"), QStringLiteral("负债合计")});

    QString html = BuildReportHead(QStringLiteral("税务风险评估报告"), r) + StatementCheckBlock(statementBreaks);
    html +=
        QStringLiteral("<div class=\"panel\"><div class=\"score\">%1 分</div><h2>%2</h2><p>%3</p></div>")
            .arg(QString::number(score.overallScore), EscapeReportHtml(score.verdict), EscapeReportHtml(score.summary));
    html += QStringLiteral("<h1>企业往来款项税务风险分析</h1><h2>核心数据概览</h2>");
    html += balanceTable(QStringLiteral("企业往来款项变动情况"), accounts);
    html += ReportChartImageTag(QStringLiteral("tax-current-accounts.png"), QStringLiteral("企业往来款项变动图"));
    html += QStringLiteral("<h2>税务风险分析</h2>") + DimensionSection(score, 1);
    html += QStringLiteral("<h1>应交税费税务风险分析</h1><h2>核心数据概览</h2>");
    html += balanceTable(QStringLiteral("应交税费相关数据"), payable);
    html += ReportChartImageTag(QStringLiteral("tax-equity-payable.png"), QStringLiteral("所有者权益及应交税费变动图"));
    html += QStringLiteral("<h2>相关数据变动分析</h2>") + DimensionSection(score, 5);
    html += QStringLiteral("<h1>税负率相关指标分析</h1>") + KeyIndicatorTable(r.ratios);
    html += QStringLiteral("<h3>指标详细说明</h3>") + DimensionSection(score, 0);
    html += QStringLiteral("<h1>资产类科目税务风险分析</h1><h2>资产类税务风险分析</h2>");
    html += balanceTable(QStringLiteral("资产类核心数据"), r.assetItems);
    html += ReportChartImageTag(QStringLiteral("tax-assets.png"), QStringLiteral("资产类税务风险数据图"));
    html += DimensionSection(score, 4);
    html += QStringLiteral("<h1>收入、成本、费用相关税务风险分析</h1>");
    html += incomeTable(QStringLiteral("收入成本变动情况"), r.incomeItems);
    html += incomeTable(QStringLiteral("期间费用变动情况"), r.expenseItems);
    html += ReportChartImageTag(QStringLiteral("tax-income-expense.png"), QStringLiteral("收入成本费用变动图"));
    html += DimensionSection(score, 2);
    html += QStringLiteral("<h1>所有者权益相关税务风险分析</h1><h2>变动趋势分析</h2>");
    html += balanceTable(QStringLiteral("所有者权益变动情况"), r.equityItems);
    html += QStringLiteral("<h2>详细数据</h2>") + DimensionSection(score, 3);
    html += QStringLiteral("<h2>税务健康度得分</h2><h3>各维度分值分布</h3>");
    html += QStringLiteral("<table class=\"grid\"><caption>详细得分情况</caption><thead><tr><th>分析维度</th>"
                           "<th>健康度得分</th><th>权重</th></tr></thead><tbody>");
    for (const StatementTrendRow &row : TaxDimensionRows(score))
        html += QStringLiteral("<tr><td>%1</td><td>%2%</td><td>%3</td></tr>")
                    .arg(EscapeReportHtml(row.name), Plain(row.closing, 1), EscapeReportHtml(row.changeText));
    html += QStringLiteral("</tbody></table>");
    html += ReportChartImageTag(QStringLiteral("tax-dimensions.png"), QStringLiteral("税务健康度维度得分图"));
    html += QStringLiteral("<p class=\"notice\">本报告由规则引擎根据上传数据自动生成，内容属于税务风险提示和分析线索，"
                           "不构成违法、补税或处罚结论；请由财税专业人员结合凭证、申报资料及企业实际情况复核。</p>"
                           "</body></html>");
    return html;
}

bool WriteReportHtml(const QString &path, const QString &html, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("无法写入 HTML 报告：%1").arg(file.errorString());
        return false;
    }
    const QByteArray bytes = html.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("无法保存 HTML 报告：%1").arg(file.errorString());
        return false;
    }
    return true;
}
