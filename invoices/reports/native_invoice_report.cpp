#include "invoices/reports/native_invoice_report.h"

#include "reports/pptx/pptx_report_writer.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

QString StyleSheet()
{
    return QStringLiteral(
        "body{font-family:'Microsoft YaHei UI','Microsoft YaHei';color:#18212b;max-width:1040px;margin:0 auto;"
        "padding:42px;line-height:1.7}"
        ".cover{background:#12365b;color:#fff;padding:40px;margin-bottom:30px}"
        ".cover h1{margin:0 0 8px;font-size:29px}"
        ".cover p{margin:4px 0;color:#d9e8f6}"
        "h1{font-size:22px;color:#12365b;margin:32px 0 12px}"
        "h2{font-size:17px;color:#174a78}"
        ".panel{border:1px solid #d8e1ea;background:#f8fafc;padding:16px;margin:12px 0}"
        ".grid{width:100%;border-collapse:collapse;font-size:13px}"
        ".grid th,.grid td{border:1px solid #d8e1ea;padding:8px;text-align:right}"
        ".grid th{background:#eaf1f7;color:#12365b}"
        ".grid th:first-child,.grid td:first-child{text-align:left}"
        ".card{border-left:4px solid #ca4141;background:#fff6f6;padding:10px 14px;margin:9px 0}"
        ".card.guidance{border-color:#2674bd;background:#f2f7fc}"
        ".notice{font-size:10pt;color:#5f6b76;border-top:1px solid #d8e1ea;margin-top:30px;padding-top:14px}"
        "@media print{body{padding:0}}");
}

QString OverviewRow(const QString &label, const InvoiceDirectionStats &stats)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>")
        .arg(label, QString::number(stats.invoiceCount), QString::number(stats.rowCount),
             FormatReportAmount(stats.amountTotal), FormatReportAmount(stats.taxTotal),
             FormatReportAmount(stats.grossTotal), FormatReportShare(stats.taxTotal, stats.amountTotal));
}

QString BaseFolder(const QString &given)
{
    if (!given.isEmpty())
        return given;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}   // namespace

QString FormatReportAmount(double value)
{
    return QLocale(QLocale::Chinese, QLocale::China).toString(value, 'f', 2);
}

QString FormatReportShare(double value, double base)
{
    if (std::fabs(base) < 1e-6)
        return QStringLiteral("—");
    return QStringLiteral("%1%").arg(QString::number(value / base * 100, 'f', 2));
}

QString ReportCardsHtml(const QStringList &texts, const QString &cardClass)
{
    QString html;
    for (const QString &text : texts)
        html += QStringLiteral("<div class=\"card %1\"><p>%2</p></div>").arg(cardClass, text.toHtmlEscaped());
    return html;
}

QString TopTenTableHtml(const QString &caption, const QMap<QString, double> &amounts, double total)
{
    QList<QPair<QString, double>> entries;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        entries.append({it.key(), it.value()});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return std::fabs(a.second) > std::fabs(b.second); });
    QString html = QStringLiteral("<table class=\"grid\"><caption>%1</caption><thead><tr><th>名称</th><th>金额</th>"
                                  "<th>占比</th></tr></thead><tbody>")
                       .arg(caption.toHtmlEscaped());
    if (entries.isEmpty())
        html += QStringLiteral("<tr><td colspan=\"3\">无可展示数据</td></tr>");
    for (int i = 0; i < std::min<int>(entries.size(), 10); ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(entries[i].first.toHtmlEscaped(), FormatReportAmount(entries[i].second),
                         FormatReportShare(entries[i].second, total));
    return html + QStringLiteral("</tbody></table>");
}

QString BuildInvoiceReportHtml(const InvoiceDataSet &dataSet)
{
    const InvoiceDirectionStats &purchase = dataSet.purchaseStats;
    const InvoiceDirectionStats &sales = dataSet.salesStats;
    QString html =
        QStringLiteral("<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>发票分析报告</title>"
                       "<style>%1</style></head><body><div class=\"cover\"><h1>进销项发票分析报告</h1><div>%2</div>"
                       "<p>%3</p><p>生成时间：%4</p></div>")
            .arg(StyleSheet(), dataSet.companyName.toHtmlEscaped(), dataSet.parameterSummary.toHtmlEscaped(),
                 (QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm"))).toHtmlEscaped());
    html += QStringLiteral("<h1>1、核心数据概览</h1><table class=\"grid\"><thead><tr><th>方向</th><th>发票数</th>"
                           "<th>明细行</th><th>金额</th><th>税额</th><th>价税合计</th><th>有效税率</th></tr></thead>"
                           "<tbody>");
    html += OverviewRow(QStringLiteral("进项"), purchase) + OverviewRow(QStringLiteral("销项"), sales);
    html += QStringLiteral("</tbody></table>");
    html +=
        QStringLiteral("<div class=\"panel\"><strong>异常状态明细：</strong>进项 %1 条，销项 %2 条。统计包含红字/负数、"
                       "作废/红冲及非低风险标记，可能存在同一发票多明细行。</div>")
            .arg(purchase.flaggedRows)
            .arg(sales.flaggedRows);
    html += QStringLiteral("<h1>2、交易对手集中度</h1><h2>进项供应商</h2>");
    html += TopTenTableHtml(QStringLiteral("进项供应商金额前十"), purchase.amountByCounterparty, purchase.amountTotal);
    html += QStringLiteral("<h2>销项客户</h2>");
    html += TopTenTableHtml(QStringLiteral("销项客户金额前十"), sales.amountByCounterparty, sales.amountTotal);
    html += QStringLiteral("<h1>3、商品与服务结构</h1><h2>进项项目</h2>");
    html += TopTenTableHtml(QStringLiteral("进项商品/服务金额前十"), purchase.amountByProduct, purchase.amountTotal);
    html += QStringLiteral("<h2>销项项目</h2>");
    html += TopTenTableHtml(QStringLiteral("销项商品/服务金额前十"), sales.amountByProduct, sales.amountTotal);
    html += QStringLiteral("<h1>4、风险提示</h1>") + ReportCardsHtml(dataSet.findings, QString());
    html +=
        QStringLiteral("<h1>5、复核建议</h1>") + ReportCardsHtml(dataSet.recommendations, QStringLiteral("guidance"));
    html += QStringLiteral(
        "<p class=\"notice\">本报告仅依据导入的发票明细自动汇总并提供风险线索，不构成会计、税务或法律结论。"
        "发票口径的进销差额不等同于会计毛利；请由财税专业人员结合合同、凭证、物流、资金流水、总账及申报资料"
        "复核。</p></body></html>");
    return html;
}

bool SaveNativeInvoiceReport(const InvoiceDataSet &dataSet, QString &folder, QString &error, const QString &baseFolder)
{
    const QString base = BaseFolder(baseFolder);
    QDir reports(base);
    const QString reportsName = QStringLiteral("财税分析报告");
    if (!reports.mkpath(reportsName) || !reports.cd(reportsName)) {
        error = QStringLiteral("无法创建报告目录：%1").arg(base);
        return false;
    }
    const QString timeName = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString runName = timeName;
    for (qint64 counter = 1; reports.exists(runName); ++counter)
        runName = timeName + QLatin1Char('_') + QString::number(counter);
    QDir run(reports);
    if (!reports.mkdir(runName) || !run.cd(runName)) {
        error = QStringLiteral("无法创建本次发票报告目录");
        return false;
    }
    const auto fail = [&run, &error](const QString &message) {
        error = message;
        run.removeRecursively();
        return false;
    };

    const QString html = BuildInvoiceReportHtml(dataSet);
    QSaveFile file(run.filePath(QStringLiteral("发票分析报告.html")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("无法写入发票 HTML 报告：%1").arg(file.errorString()));
    file.write(html.toUtf8());
    if (!file.commit())
        return fail(QStringLiteral("无法保存发票 HTML 报告：%1").arg(file.errorString()));
    QString pptxError;
    if (!WritePptxFromHtmlReport(run.filePath(QStringLiteral("发票分析报告.pptx")), html, ReportChartMap(), pptxError))
        return fail(pptxError);
    folder = run.absolutePath();
    return true;
}
