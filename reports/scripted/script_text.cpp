#include "reports/scripted/script_text.h"

#include "common/number_format.h"
#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

bool NeedsEscape(ushort unit)
{
    return unit < 0x20 || unit == 0x7F || unit == '\\' || unit == '"' || unit == '\'' || unit == '{' || unit == '}';
}

void EscapeNote(TaxDimensionNote &note)
{
    EscapeScriptText(note.label);
    EscapeScriptText(note.text);
}

} // namespace

void EscapeScriptText(QString &text)
{
    bool any = false;
    for (const QChar c : qAsConst(text))
        any = any || NeedsEscape(c.unicode());
    if (!any)
        return;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : qAsConst(text)) {
        if (NeedsEscape(c.unicode()))
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    text = escaped;
}

void EscapeScriptTextList(QStringList &texts)
{
    texts.detach();
    for (QString &text : texts)
        EscapeScriptText(text);
}

void EscapeStatementItemNames(QList<StatementItem> &items)
{
    for (StatementItem &item : items) {
        EscapeScriptText(item.name);
        EscapeStatementItemNames(item.children);
    }
}

void EscapeStatementSetTexts(FinancialStatementSet &statements)
{
    EscapeScriptText(statements.companyName);
    EscapeScriptText(statements.openingLabel);
    EscapeScriptText(statements.closingLabel);
    EscapeScriptText(statements.unit);
    EscapeStatementItemNames(statements.items);
    EscapeScriptText(statements.figures.currentLabel);
    EscapeScriptText(statements.figures.comparisonLabel);
    EscapeScriptText(statements.figures.unit);
    EscapeScriptText(statements.figures.companyName);
    // The statements' own breaks, which the cover tells of.
    for (QList<StatementIdentityBreak> *breaks : {&statements.identityBreaks, &statements.figures.identityBreaks}) {
        for (StatementIdentityBreak &found : *breaks) {
            EscapeScriptText(found.statement);
            EscapeScriptText(found.line);
            EscapeScriptText(found.column);
            EscapeScriptText(found.from);
            EscapeScriptTextList(found.terms);
        }
    }
}

void EscapeRuleResultTexts(FinancialRuleResults &rules)
{
    EscapeScriptTextList(rules.strengthTitles);
    EscapeScriptTextList(rules.weaknessTitles);
    EscapeScriptTextList(rules.suggestionTitles);
    EscapeScriptTextList(rules.strengthDescriptions);
    EscapeScriptTextList(rules.weaknessDescriptions);
    EscapeScriptTextList(rules.suggestionTexts);
    EscapeScriptText(rules.conclusion);
}

void EscapeTaxScoreTexts(TaxRiskScore &score)
{
    EscapeScriptText(score.verdict);
    EscapeScriptText(score.summary);
    for (TaxDimensionNote &note : score.normalNotes)
        EscapeNote(note);
    for (TaxDimensionNote &note : score.abnormalNotes)
        EscapeNote(note);
}

QString FormatScriptNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    TrimTrailingZeros(text);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString ScriptPathLiteral(const QString &path)
{
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray {path}).toJson(QJsonDocument::Compact));
    return json.mid(1).chopped(1);
}

QString ScriptJsonTexts(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    // JSON doubles a backslash; in these texts every backslash begins one of
    // the escapes above, which JSON and Python read alike, so it stays single.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact))
        .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

double ValueSpread(const QList<double> &values)
{
    if (values.isEmpty())
        return 0.0;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}
