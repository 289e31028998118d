// The saved and shown documents of the individual business page and its
// rate table text.
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"

#include "library/content/published_content_registry.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSaveFile>

namespace smarttax {
namespace {

const char kRateTable[] =
    "<h3>经营所得五级超额累进税率</h3><table cellpadding='6'><tr><th>全年应纳税所得额</th><th>税率</th>"
    "<th>速算扣除数（元）</th></tr><tr><td>不超过30000元</td><td>5%</td><td>0</td></tr>"
    "<tr><td>超过30000至90000元</td><td>10%</td><td>1500</td></tr>"
    "<tr><td>超过90000至300000元</td><td>20%</td><td>10500</td></tr>"
    "<tr><td>超过300000至500000元</td><td>30%</td><td>40500</td></tr>"
    "<tr><td>超过500000元</td><td>35%</td><td>65500</td></tr></table>"
    "<p>沿用本软件原计算口径；个体户按原200万元以内部分减半规则计算，个人独资企业/合伙企业不套用该项减半。"
    "非正所得个税为0。</p>";

// The whole report, every method's section in one page.
QString ReportDocument(const QString &sections)
{
    return QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'>"
                          "<body style='background:white;color:#24313E;font-family:Microsoft YaHei UI'>")
        + sections + QStringLiteral("</body></html>");
}

// One method's section saved on its own.
QString MethodDocument(const QString &section)
{
    return QStringLiteral("<!doctype html><html lang='zh-CN'><meta charset='utf-8'>"
                          "<body style='background:white;color:#24313E'>")
        + section + QStringLiteral("</body></html>");
}

// What lies between the body tags, or the whole text when it has none.
QString BodyOf(const QString &html)
{
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    return match.hasMatch() ? match.captured(1) : html;
}

QString ParameterText(const ScenarioField &field, double value)
{
    const int option = field.optionValues.indexOf(value);
    if (option >= 0 && option < field.options.size())
        return field.options.at(option);
    return QString::number(value, 'g', 15);
}

}   // namespace

QString IndividualTaxPanel::MethodSectionHtml(int method) const
{
    if (method < 0 || method >= kIndividualTaxMethodCount)
        return QString();
    if (!sheetHtml[method].isEmpty())
        return QStringLiteral("<div style='background:#103D6B;color:#F7FBFF;padding:8px'>") + summaryHtml[method]
            + QStringLiteral("</div>") + BodyOf(sheetHtml[method]);

    const SmartTaxScenario scenario = IndividualTaxScenario(method);
    const SmartTaxResult &result = lastResult[method];
    QString html = QStringLiteral("<h2>%1</h2>").arg(scenario.title.toHtmlEscaped()) + summaryHtml[method];
    for (const QString &note : result.notes)
        html += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    for (const SmartTaxResultRow &row : result.rows) {
        html += QStringLiteral("<p>%1: %2%3 %4</p>")
                    .arg(row.label.toHtmlEscaped(), QString::number(row.amount, 'f', 2),
                         row.percent ? QStringLiteral("%") : QStringLiteral(" 元"), row.note.toHtmlEscaped());
    }
    html += result.html;
    const QString basis = result.basis.isEmpty() ? scenario.basis : result.basis;
    html += QStringLiteral("<h3>计税口径</h3><p>%1</p><h3>本次参数（金额：元）</h3>").arg(basis.toHtmlEscaped());
    const QMap<QString, double> &values = lastRequest[method].values;
    for (const ScenarioField &field : scenario.fields) {
        html += QStringLiteral("<p>%1: %2</p>")
                    .arg(field.label.toHtmlEscaped(), ParameterText(field, values.value(field.key)).toHtmlEscaped());
    }
    return html;
}

QString IndividualTaxPanel::ReportHtml() const
{
    QString sections;
    for (int method = 0; method < kIndividualTaxMethodCount; ++method) {
        // A books section whose linked contributions no longer hold is left out.
        if (summaryHtml[method].isEmpty() || !ValidateReferenceData(method, nullptr))
            continue;
        sections += MethodSectionHtml(method);
    }
    return sections.isEmpty() ? QString() : ReportDocument(sections);
}

bool IndividualTaxPanel::ExportResult(const QString &path, QString *error, int method) const
{
    QString document;
    if (method < 0)
        document = ReportHtml();
    else if (method < kIndividualTaxMethodCount && !summaryHtml[method].isEmpty()
             && ValidateReferenceData(method, nullptr))
        document = MethodDocument(MethodSectionHtml(method));
    if (document.isEmpty()) {
        if (error)
            *error = QStringLiteral("测算结果已失效，请重新测算后再保存。");
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = document.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString IndividualTaxPanel::RateTableHtml()
{
    const QString key = QStringLiteral("business-income-rates");
    if (!PublishedContentRegistry::Governs(key))
        return QString::fromUtf8(kRateTable);
    const QJsonObject object = PublishedContentRegistry::ReadObject(key);
    if (object.isEmpty())
        return QStringLiteral("参考资料已撤回或超过适用期，请联系客服。");
    QString html = QStringLiteral("<h3>经营所得五级税率参考</h3><table cellpadding='6'><tr><th>适用范围</th>"
                                  "<th>税率</th><th>速算扣除数</th></tr>");
    for (const QJsonValue &value : object.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        html += QStringLiteral("<tr><td>%1</td><td>%2%</td><td>%3</td></tr>")
                    .arg(entry.value(QStringLiteral("name")).toString().toHtmlEscaped(),
                         QString::number(entry.value(QStringLiteral("value")).toDouble(), 'g', 6),
                         QString::number(entry.value(QStringLiteral("quickDeduction")).toDouble(), 'g', 6));
    }
    html += QStringLiteral("</table><p>%1</p>").arg(object.value(QStringLiteral("note")).toString().toHtmlEscaped());
    return html;
}

}   // namespace smarttax
