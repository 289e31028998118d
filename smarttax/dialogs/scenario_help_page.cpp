/*
 * Composes the HTML help page of a scenario from its own texts, its fields and its table columns,
 * then adds notes looked up in a JSON file. ScenarioHelpHtml drives the rest: it fills the page
 * start, appends one block per field, and finds the notes by the key LegacyHelpKey takes from the
 * scenario. Texts from the scenario or the notes are escaped before they enter the markup.
 */
#include "smarttax/dialogs/scenario_help_page.h"

#include "common/placeholder_fill.h"
#include "smarttax/dialogs/smarttax_data.h"
#include "smarttax/engine/published_content_stamp.h"
#include "library/content/published_content_registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using smarttax::ScenarioField;
using smarttax::SmartTaxScenario;

namespace {

// %1 is the title, %2 the description and %3 the basis. The body stays open here; ScenarioHelpHtml
// appends the rest and closes it.
const char kPageStart[] =
    "<!doctype html><html lang='zh-CN'><meta charset='utf-8'><body><h2>%1 · 操作与计税帮助</h2>"
    "<h3><a name='workflow'></a>本页操作</h3><p>%2</p><p>先选择业务口径，再填写收入、成本及扣除。修改输入后需重新计算；"
    "结果失败时先核对提示字段。帮助窗口不修改输入或结果，返回后可以继续填写。已完成结果可在原页面导出。</p>"
    "<h3><a name='basis'></a>计算范围与适用条件</h3><p>%3</p><p>请按业务发生时间核对适用政策。"
    "可在参数查询中查看标准的官方来源和适用期间。</p><h3><a name='fields'></a>字段与金额口径</h3>";

QString Paragraphs(const QString &text)
{
    // Escaping comes first, since it would otherwise turn the inserted breaks into visible text:
    // "a<b", newline, "c" becomes "<p>a&lt;b<br>c</p>".
    return QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

// Returns plain text, because the options come from the field's data; FieldHelpHtml escapes the
// whole sentence.
QString RuleText(const ScenarioField &field)
{
    switch (field.kind) {
    case smarttax::FieldKind::Amount:
        return QStringLiteral("金额字段。主工作区以当前显示的元/万元为准，独立对话框固定为元；导入表金额固定为元。"
                              "无金额请明确填写 0。");
    case smarttax::FieldKind::Choice:
        return QStringLiteral("可选项：") + field.options.join(QStringLiteral("；"));
    case smarttax::FieldKind::Date:
        return QStringLiteral("按页面日期控件选择有效日期。");
    default:
        // A whole-number field from 0 to 12 reads "数值范围：0 至 12，须为整数。"; for other numbers %3 is
        // empty. The 'g' format leaves out trailing zeros.
        return FillPlaceholders(QStringLiteral("数值范围：%1 至 %2%3。"),
            {QString::number(field.minimum, 'g', 12), QString::number(field.maximum, 'g', 12),
                field.wholeNumber ? QStringLiteral("，须为整数") : QString()});
    }
}

// The notes of the earlier dialogs: the published "source-help" item or the
// embedded resource; anything unreadable counts as no notes.
QJsonObject SourceHelp()
{
    InitSmartTaxData();
    const QString path = smarttax::CurrentPublishedContent()->VerifiedPath(
        QStringLiteral("source-help"), QStringLiteral(":/smart-tax/source-help.json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// The prefix keeps apart an input field and a table column with the same key, as in "field-amount"
// and "record-amount". It is inserted unescaped, so it must be plain text fit for an attribute.
QString FieldHelpHtml(const ScenarioField &field, const QString &anchorPrefix)
{
    QString html = QStringLiteral("<h3><a name='") + anchorPrefix + field.key.toHtmlEscaped()
        + QStringLiteral("'></a>") + field.label.toHtmlEscaped() + QStringLiteral("</h3>");
    html += QStringLiteral("<p>") + RuleText(field).toHtmlEscaped() + QStringLiteral("</p>");
    if (!field.help.isEmpty())
        html += Paragraphs(field.help);
    return html;
}

QString LegacyHelpKey(const SmartTaxScenario &scenario)
{
    // Takes the first lower-case "q" with the word characters after it, wherever it stands: "form
    // qabcdlg v2" gives "qabcdlg". The id "labor" counts only when the source text has no such
    // match.
    static const QRegularExpression legacy(QStringLiteral("(q\\w+)"));
    const QRegularExpressionMatch match = legacy.match(scenario.source);
    if (match.hasMatch())
        return match.captured(1);
    return scenario.id == QLatin1String("labor") ? QStringLiteral("qlwbcdlg") : QString();
}

QString ScenarioHelpHtml(const SmartTaxScenario &scenario)
{
    QString html = FillPlaceholders(QString::fromUtf8(kPageStart),
        {scenario.title.toHtmlEscaped(), scenario.description.toHtmlEscaped(), scenario.basis.toHtmlEscaped()});
    for (const ScenarioField &field : scenario.fields)
        html += FieldHelpHtml(field, QStringLiteral("field-"));
    if (!scenario.extraFields.isEmpty()) {
        html += QStringLiteral("<h3>表格列</h3><p>按本页模板导入，金额固定为元。导入成功后逐行核对；失败不会替换当前输入。</p>");
        for (const ScenarioField &column : scenario.extraFields)
            html += FieldHelpHtml(column, QStringLiteral("record-"));
    }
    html += QStringLiteral("<h3><a name='original'></a>补充说明</h3>");

    const QString key = LegacyHelpKey(scenario);
    // An empty key skips reading the file. A missing file, an unknown key and a value that isn't
    // an array all give an empty array too, and so the fallback sentence.
    const QJsonArray notes = key.isEmpty() ? QJsonArray() : SourceHelp().value(key).toArray();
    if (notes.isEmpty()) {
        html += QStringLiteral("<p>请参考上方的计算范围和字段说明。</p>");
    } else {
        html += QStringLiteral("<p>以下说明仅供参考，填写时请以上述计算范围和本页输入要求为准。</p>");
        for (const QJsonValue &note : notes)
            html += Paragraphs(note.toString());
    }
    return html + QStringLiteral("</body></html>");
}
