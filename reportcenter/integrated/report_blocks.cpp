#include "reportcenter/integrated/report_blocks.h"

#include "reportcenter/integrated/integrated_report_records.h"

#include "common/sha256_hex.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString BeginMarker(const QString &id)
{
    return QStringLiteral("<!--report-block:") + id + QStringLiteral(":begin-->");
}

QString EndMarker(const QString &id)
{
    return QStringLiteral("<!--report-block:") + id + QStringLiteral(":end-->");
}

QString WithoutSpace(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(space);
}

QJsonArray Strings(const QStringList &values)
{
    return QJsonArray::fromStringList(values);
}

constexpr int kHeaderScan = 12;

bool IsBusinessHeaderRow(const QJsonArray &row)
{
    int labels = 0;
    for (const QJsonValue &cell : row)
        if (IsBusinessHeaderLabel(cell.toObject().value(QStringLiteral("text")).toString()))
            ++labels;
    return labels >= 2;
}

QString CellText(const QJsonArray &row, int column)
{
    return row.at(column).toObject().value(QStringLiteral("text")).toString();
}

QJsonObject HeaderCell(const QString &text)
{
    return QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("header"), true}};
}

}   // namespace

bool TakeReportBlock(QString *html, const QString &id, QString *inner)
{
    const QString begin = BeginMarker(id);
    const QString end = EndMarker(id);
    const int start = html->indexOf(begin);
    const int stop = html->indexOf(end);
    if (start < 0 || stop < 0 || stop < start || html->indexOf(begin, start + begin.size()) >= 0)
        return false;
    *inner = html->mid(start + begin.size(), stop - start - begin.size());
    html->remove(start, stop + end.size() - start);
    return true;
}

QString BuildReportChartScript(const QString &source, const QString &document)
{
    static const QRegularExpression chart(
        QStringLiteral("/\\*report-chart:([A-Za-z0-9_]+):begin\\*/([\\s\\S]*?)/\\*report-chart:\\1:end\\*/"));
    QString script = QStringLiteral("<script>window.historicalReportCharts=[];\n");
    for (auto it = chart.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString id = match.captured(1);
        if (document.contains(QStringLiteral("id=\"") + id + QLatin1Char('"'))
            || document.contains(QStringLiteral("id='") + id + QLatin1Char('\'')))
            script += match.captured(2);
    }
    return script + QStringLiteral("document.documentElement.dataset.reportChartsReady='true';</script>");
}

bool SplitReportBlock(const QString &report, const QString &id, QString *rest, QString *block, QString *error)
{
    *rest = report;
    QString inner;
    if (!TakeReportBlock(rest, id, &inner)) {
        *error = QStringLiteral("报告内容分块标记缺失，请检查配套版本。");
        return false;
    }
    const bool taxScore = id == QLatin1String("tax-score");
    QString scoreScript;
    if (taxScore && !TakeReportBlock(rest, QStringLiteral("tax-score-script"), &scoreScript)) {
        *error = QStringLiteral("评分图表分块标记缺失。");
        return false;
    }
    static const QRegularExpression chartScript(
        QStringLiteral("<script>\\s*window\\.historicalReportCharts=\\[\\];[\\s\\S]*?</script>"));
    rest->remove(chartScript);
    const QString restScript = BuildReportChartScript(report, *rest);
    rest->replace(QStringLiteral("</body>"), restScript + QStringLiteral("</body>"));

    static const QRegularExpression bodyStart(QStringLiteral("<body\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const int headEnd = report.indexOf(QStringLiteral("</head>"));
    const QRegularExpressionMatch body = bodyStart.match(report);
    if (headEnd < 0 || !body.hasMatch()) {
        *error = QStringLiteral("报告文档结构无效。");
        return false;
    }
    *block = report.left(headEnd + 7) + body.captured(0) + QStringLiteral("<div class='container mx-auto px-4 py-8'>")
             + inner + QStringLiteral("</div>") + scoreScript + BuildReportChartScript(report, inner)
             + QStringLiteral("</body></html>");
    if (id == QLatin1String("financial-summary"))
        block->replace(QStringLiteral("4、总结"), QStringLiteral("经营优势与亮点"));
    return true;
}

QString RequestSnapshotHash(const IntegratedReportRequest &request)
{
    QJsonArray owners;
    for (const EquityOwnerRow &owner : request.owners)
        owners.append(QJsonObject{{QStringLiteral("type"), owner.type},
                                  {QStringLiteral("share"), owner.share},
                                  {QStringLiteral("gp"), owner.gp},
                                  {QStringLiteral("slot"), owner.slot}});
    QJsonArray attachments;
    for (const ReportAttachment &attachment : request.attachments)
        attachments.append(QJsonObject{{QStringLiteral("path"), attachment.path},
                                       {QStringLiteral("name"), attachment.name},
                                       {QStringLiteral("module"), attachment.module},
                                       {QStringLiteral("original"), attachment.original},
                                       {QStringLiteral("originalPaths"), Strings(attachment.originalPaths)},
                                       {QStringLiteral("invoice"), attachment.invoice},
                                       {QStringLiteral("invoiceAppendixCells"), double(attachment.invoiceAppendixCells)},
                                       {QStringLiteral("invoiceSide"), attachment.invoiceSide},
                                       {QStringLiteral("snapshotHash"), attachment.snapshotHash}});
    QJsonObject fingerprints;
    for (auto it = request.sourceFingerprints.cbegin(); it != request.sourceFingerprints.cend(); ++it)
        fingerprints.insert(it.key(), it.value());
    const VavorariParameters &parameters = request.parameters;
    const QJsonObject snapshot{
        {QStringLiteral("financialFiles"), Strings(request.financialFiles)},
        {QStringLiteral("invoiceFiles"), Strings(request.invoiceFiles)},
        {QStringLiteral("company"), request.company},
        {QStringLiteral("hideCompany"), request.hideCompany},
        {QStringLiteral("equity"), request.equity},
        {QStringLiteral("target"), request.target},
        {QStringLiteral("industry"), parameters.industry},
        {QStringLiteral("financial"), request.financial},
        {QStringLiteral("tax"), request.tax},
        {QStringLiteral("invoices"), request.invoices},
        {QStringLiteral("closure"), request.closure},
        {QStringLiteral("sourceCompanies"), Strings(request.sourceCompanies)},
        {QStringLiteral("vavorariSources"), request.vavorariSources},
        {QStringLiteral("invoiceTableNotices"), request.invoiceTableNotices},
        {QStringLiteral("sourceIdentities"), request.sourceIdentities},
        {QStringLiteral("taxpayer"), parameters.taxpayerType},
        {QStringLiteral("size"), parameters.enterpriseSize},
        {QStringLiteral("region"), parameters.region},
        {QStringLiteral("financialTheme"), parameters.financialHtmlTheme},
        {QStringLiteral("taxTheme"), parameters.taxHtmlTheme},
        {QStringLiteral("runtime"), request.runtime},
        {QStringLiteral("format"), request.format},
        {QStringLiteral("owners"), owners},
        {QStringLiteral("purchaseFiles"), Strings(request.purchaseFiles)},
        {QStringLiteral("salesFiles"), Strings(request.salesFiles)},
        {QStringLiteral("attachments"), attachments},
        {QStringLiteral("sourceFingerprints"), fingerprints},
    };
    // QJsonObject keeps its members in key order, so the text is canonical.
    const QByteArray text = QJsonDocument(snapshot).toJson(QJsonDocument::Compact);
    return Sha256Hex(text);
}

QString NormalizeLabelText(const QString &text)
{
    static const QRegularExpression removed(QStringLiteral("[\\s：:（）()]"), QRegularExpression::UseUnicodePropertiesOption);
    return text.normalized(QString::NormalizationForm_KC).remove(removed);
}

bool IsBusinessHeaderLabel(const QString &text)
{
    static const QStringList labels{
        QStringLiteral("科目编码"), QStringLiteral("科目代码"), QStringLiteral("科目名称"), QStringLiteral("科目"),
        QStringLiteral("期初余额"), QStringLiteral("期末余额"), QStringLiteral("本期发生额"),
        QStringLiteral("本年累计发生额"), QStringLiteral("借方"), QStringLiteral("贷方"), QStringLiteral("借方金额"),
        QStringLiteral("贷方金额"), QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("年初余额"),
        QStringLiteral("年末余额"), QStringLiteral("本期金额"), QStringLiteral("上期金额"),
        QStringLiteral("本年累计金额"), QStringLiteral("本月金额"), QStringLiteral("期末数"), QStringLiteral("年初数"),
        QStringLiteral("本年累计数"), QStringLiteral("本月数")};
    return labels.contains(WithoutSpace(text));
}

QJsonArray MergedAppendixHeaderRow(const QJsonArray &rows)
{
    if (rows.isEmpty())
        return QJsonArray();
    int width = 0;
    for (const QJsonValue &row : rows)
        width = qMax(width, row.toArray().size());
    const int scan = qMin(kHeaderScan, rows.size());
    QList<int> headerRows;
    for (int r = 0; r < scan; ++r)
        if (IsBusinessHeaderRow(rows.at(r).toArray()))
            headerRows << r;
    QJsonArray merged;
    for (int column = 0; column < width; ++column) {
        if (column == 0) {
            merged.append(HeaderCell(QStringLiteral("序号")));
            continue;
        }
        QStringList texts;
        for (int r : headerRows) {
            const QString text = CellText(rows.at(r).toArray(), column);
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
        }
        merged.append(HeaderCell(texts.join(QLatin1Char('\n'))));
    }
    return QJsonArray{merged};
}

QJsonArray AppendixHeaderRows(const QJsonArray &rows)
{
    const int scan = qMin(kHeaderScan, rows.size());
    QList<QJsonArray> headers;
    for (int r = 0; r < scan; ++r)
        if (IsBusinessHeaderRow(rows.at(r).toArray()))
            headers << rows.at(r).toArray();
    static const QStringList directions{QStringLiteral("借方"), QStringLiteral("贷方"), QStringLiteral("借方金额"),
                                        QStringLiteral("贷方金额")};
    bool ambiguous = false;
    for (int h = 1; h < headers.size() && !ambiguous; ++h) {
        for (int column = 1; column < headers.at(h).size() && !ambiguous; ++column) {
            if (!directions.contains(CellText(headers.at(h), column)))
                continue;
            for (int earlier = 0; earlier < h; ++earlier)
                if (CellText(headers.at(earlier), column).isEmpty())
                    ambiguous = true;
        }
    }
    if (!ambiguous)
        return MergedAppendixHeaderRow(rows);
    QJsonArray out;
    for (const QJsonArray &row : headers) {
        QJsonArray marked;
        for (int column = 0; column < row.size(); ++column)
            marked.append(HeaderCell(column == 0 ? QString() : CellText(row, column)));
        out.append(marked);
    }
    return out;
}
