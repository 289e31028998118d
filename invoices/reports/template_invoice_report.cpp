/*
 * Builds the invoice analysis page in two steps: the sections write chart script lines and page
 * lines side by side, then the joined script is adapted and passed with the page text to the chart
 * composer. RenderInvoiceTemplateReport filters the rows and runs both steps. A failure anywhere
 * stops the chain, and error is passed down by reference so that the failing step can fill it.
 */
#include "invoices/reports/template_invoice_report.h"

#include "common/chart_report_composer.h"
#include "common/report_styles.h"
#include "invoices/reports/overall_invoice_section.h"
#include "invoices/reports/invoice_side_sections.h"
#include "invoices/reports/vat_burden_section.h"

#include <QRegularExpression>

bool RenderInvoiceTemplateReport(const InvoiceDataSet &dataSet, int industryIndex, QString &html, QString &error)
{
    // Cleared first, so that the early returns below leave no page from a previous call in html.
    html.clear();
    // Voided invoices count in none of the sections' figures.
    const InvoiceRowTextList purchases = MakeInvoiceRowTexts(CountedInvoiceRows(dataSet.purchaseRows));
    const InvoiceRowTextList sales = MakeInvoiceRowTexts(CountedInvoiceRows(dataSet.salesRows));
    // Tested after the voided rows are dropped, so a data set holding only voided invoices also
    // ends here.
    if (purchases.isEmpty() && sales.isEmpty()) {
        error = QStringLiteral("没有可分析的发票记录");
        return false;
    }
    QString code, page;
    if (!AssembleInvoiceReportPage(sales, purchases, industryIndex, code, page, error))
        return false;
    return ComposeInvoiceTemplateReport(code, page, html, error);
}

bool AssembleInvoiceReportPage(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                               int industryIndex, QString &code, QString &page, QString &error)
{
    // The title names the sides that have rows, and both the title tag and the page header use it.
    QString name = QStringLiteral("进销项发票分析报告");
    if (salesRows.isEmpty())
        name = QStringLiteral("进项发票分析报告");
    else if (purchaseRows.isEmpty())
        name = QStringLiteral("销项发票分析报告");
    QStringList codeLines;
    QStringList pageLines {QStringLiteral("<!DOCTYPE html>"),
                           QStringLiteral("<html lang=\"zh-CN\">"),
                           QString(),
                           QStringLiteral("<head>"),
                           QStringLiteral("    <meta charset=\"UTF-8\">"),
                           QStringLiteral("    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"),
                           ReportPageStyles(0),
                           QStringLiteral("    <title>") + name + QStringLiteral("</title>"),
                           QStringLiteral("</head>"),
                           QString(),
                           QStringLiteral("<body>"),
                           QStringLiteral("    <div class=\"container\">"),
                           QStringLiteral("        <div class=\"header\">"),
                           QStringLiteral("        <div class=\"logo\">") + name + QStringLiteral("</div>"),
                           QStringLiteral("            <p class=\"sub-title\">聚焦进销项匹配，筑牢企业财税根基</p>"),
                           QStringLiteral("        </div>"),
                           QString()};
    // Sections append to both lists, so the call order is the page order. The div opened by the
    // first section stays open across the VAT burden section and is closed right after it.
    if (!BuildOverallInvoiceSection(salesRows, purchaseRows, industryIndex, codeLines, pageLines, error)
        || !BuildVatBurdenSection(salesRows, purchaseRows, industryIndex, codeLines, pageLines, error))
        return false;
    pageLines << QStringLiteral("        </div>");
    if (!SalesVavorariSection(salesRows, industryIndex, codeLines, pageLines, error)
        || !PurchaseVavorariSection(purchaseRows, industryIndex, codeLines, pageLines, error))
        return false;
    // The results are written only once all sections have succeeded; after a failure code and page
    // keep what the caller had in them.
    code.clear();
    for (const QString &line : qAsConst(codeLines))
        code += line + QLatin1Char('\n');
    page.clear();
    for (const QString &line : qAsConst(pageLines))
        page += line + QLatin1Char('\n');
    // Closes the container div opened in the page head lines, then the document.
    page += QStringLiteral("    </div>\n</body>\n</html>\n");
    return true;
}

bool EditInvoiceChartCode(QString &script, QString &error)
{
    // The month list is looked up once, before the loop; the script is changed only if it was
    // found, so a false return leaves the script as it was.
    static const QRegularExpression monthList(QStringLiteral("sfl_categories\\s*=\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch months = monthList.match(script);
    for (const QString &name : {QStringLiteral("UPPER_LIMIT"), QStringLiteral("LOWER_LIMIT")}) {
        const QString expression = QStringLiteral("[%1] * len(sfl_categories)").arg(name);
        if (!script.contains(expression))
            continue;
        if (!months.hasMatch()) {
            error = QStringLiteral("原票据税负图月份定义缺失");
            return false;
        }
        // The list may end in a comma, so blank items don't count: ["2024-01", "2024-02", ] splits
        // into three items but gives 2 entries, and the upper limit becomes
        // [UPPER_LIMIT,UPPER_LIMIT].
        int entries = 0;
        for (const QString &item : months.captured(1).trimmed().split(QLatin1Char(','))) {
            if (!item.trimmed().isEmpty())
                ++entries;
        }
        QStringList repeated;
        for (int i = 0; i < entries; ++i)
            repeated << name;
        script.replace(expression, QLatin1Char('[') + repeated.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
    // Matches only where nothing but blanks precede the call on its line; the line break and
    // indent are captured and put back. An already assigned call doesn't match, so a second run
    // changes nothing.
    static const QRegularExpression gridAdd(QStringLiteral("(^|\\n)([ \\t]*)grid_sfl\\.add\\("));
    script.replace(gridAdd, QStringLiteral("\\1\\2grid_sfl = grid_sfl.add("));
    return true;
}

bool ComposeInvoiceTemplateReport(const QString &code, const QString &page, QString &html, QString &error)
{
    // A copy, because the rewrite works in place and the caller's code is const.
    QString script = code;
    if (!EditInvoiceChartCode(script, error))
        return false;
    return ComposeChartReport(script, page, 0, &html, &error);
}
