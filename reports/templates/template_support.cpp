/*
 * Turns statement data and plain texts into pieces of two kinds of source: lines of an HTML page
 * template and string literals of a chart script. The escaping functions differ by how many
 * decoders the text passes through, so each belongs to one destination and they are not
 * interchangeable. The line builders escape the company name and check texts themselves and return
 * lists that JoinedLines can turn into text. The amount functions settle equality first and
 * convert the unit last. No state is kept between calls.
 */
#include "reports/templates/template_support.h"

#include "common/company_city.h"
#include "common/number_format.h"
#include "textengine/phrases/statement_check_texts.h"
#include "vavorari/statement/statement_period_label.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

QString EscapeTemplateText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    // The HTML step brings in no backslashes or braces, so these replacements touch only
    // characters of the caller's text: {a} becomes {{a}}.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("{"), QLatin1String("{{"));
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return escaped;
}

QString FormatPlainNumber(double value)
{
    return FormatNumberTrimmed(value);
}

QString ChartString(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; later they would also double the ones added for quotes and line
    // breaks.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    escaped.replace(QLatin1String("\r"), QLatin1String("\\r"));
    escaped.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString ChartStringList(const QStringList &texts)
{
    // An empty list gives an empty string, and surrounding brackets are left to the caller.
    QStringList quoted;
    for (const QString &text : texts)
        quoted << ChartString(text);
    return quoted.join(QLatin1String(", "));
}

QString ChartJsText(const QString &text)
{
    // The script's string literal decodes one level of backslashes, the
    // JavaScript literal the next.
    QString js = text;
    js.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    js.replace(QLatin1String("'"), QLatin1String("\\'"));
    js.replace(QLatin1String("\""), QLatin1String("\\\""));
    js.replace(QLatin1String("\r"), QLatin1String("\\r"));
    js.replace(QLatin1String("\n"), QLatin1String("\\n"));
    // Hides a closing script tag inside the text from the HTML parser, while JavaScript still
    // decodes it to the same character.
    js.replace(QLatin1String("<"), QLatin1String("\\x3c"));
    // Doubles the backslashes added above as well. An apostrophe leaves with two backslashes
    // before it: the script literal reduces them to one, and JavaScript reads a plain apostrophe.
    // A backslash in the text leaves as four.
    js.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return js;
}

QString PageScriptText(const QString &text)
{
    QString js = ChartJsText(text);
    // ChartJsText adds no braces, so only those of the text are doubled.
    js.replace(QLatin1String("{"), QLatin1String("{{"));
    js.replace(QLatin1String("}"), QLatin1String("}}"));
    return js;
}

QString ReportPeriodText(const FinancialStatementSet &statements)
{
    return StatementPeriodLabel(statements);
}

QString ReportDateText(const FinancialStatementSet &statements)
{
    const QDate date = statements.periodEnd.isValid() ? statements.periodEnd : statements.reportDate;
    return date.isValid() ? QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day()) : QString();
}

QString JoinedLines(const QStringList &lines)
{
    // The feed after the last line lets results be appended to one another without two lines
    // running together.
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

double ShownAmount(double value, bool yuan)
{
    return WanYuanFigure(value, yuan);
}

bool SameAmount(double a, double b)
{
    // Multiplying instead of dividing spares a special case for zero. The tolerance follows the
    // smaller magnitude: around 1,000,000 it is 0.000001. A NaN on either side compares as
    // different.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QString ArrowChangeText(double opening, double closing, bool yuan)
{
    // Tested before the zero case, so two zeros end here and a zero opening further down always
    // comes with a different closing.
    if (SameAmount(opening, closing))
        return QStringLiteral("--");
    if (opening != 0) {
        // Only the leading sign selects the arrow; a text starting with neither sign is returned
        // unchanged.
        QString text = FormatChangePercent(closing, opening);
        if (text.startsWith(QLatin1Char('+')))
            text.replace(QLatin1Char('+'), QChar(0x2191));
        else if (text.startsWith(QLatin1Char('-')))
            text.replace(QLatin1Char('-'), QChar(0x2193));
        return text;
    }
    // A zero opening allows no rate, so the closing amount stands in: 0 to 1,596,650 元 shows the
    // up arrow and 159.67 as FormatAmount writes it.
    return QString(closing > 0 ? QChar(0x2191) : QChar(0x2193)) + FormatAmount(ShownAmount(closing, yuan));
}

QString HundredsCeiling(double largest)
{
    // 250 gives 300, 300 stays 300 and 0 stays 0.
    return QString::number(static_cast<qlonglong>(std::ceil(largest / 100.0) * 100.0));
}

QStringList StatementCheckLines(const FinancialStatementSet &statements)
{
    // An empty sentence is the sign that nothing is wrong. Otherwise the list ends with an empty
    // entry, a blank line before what follows.
    const QString breaks = StatementCheckTexts::BreaksSentence(statements);
    if (breaks.isEmpty())
        return {};
    // Its own colours, so it reads alike on every theme.
    return {QStringLiteral("        <div class=\"statement-check\" style=\"background: #fffbe6; border-left: 4px solid "
                           "#ffbc52; border-radius: 8px; padding: 1rem 1.25rem; margin: 1rem 0; color: #5c4400;\">"),
            QStringLiteral("            <p style=\"font-weight: bold; margin-bottom: 0.5rem;\">")
                + EscapeTemplateText(StatementCheckTexts::Heading()) + QStringLiteral("</p>"),
            QStringLiteral("            <p>") + EscapeTemplateText(breaks) + QStringLiteral("</p>"),
            QStringLiteral("        </div>"), QString()};
}

QStringList ReportHeadLines(const QString &styles, const FinancialStatementSet &statements, bool hideCompany,
                            const QString &title, const QString &subtitle)
{
    // The empty name is handled before masking, so the placeholder appears whatever hideCompany
    // says.
    QString company = statements.companyName;
    if (company.isEmpty())
        company = QStringLiteral("****公司");
    else if (hideCompany)
        company = MaskCompanyNameMiddle(company);
    // Styles, title and subtitle are inserted as given, so they must arrive as template text. The
    // body and container elements stay open for later lines to close.
    return QStringList{QStringLiteral("<!DOCTYPE html>"),
                       QStringLiteral("<html lang=\"zh-CN\">"),
                       QString(),
                       QStringLiteral("<head>"),
                       QStringLiteral("    <meta charset=\"UTF-8\">"),
                       styles,
                       QStringLiteral("    <title>") + ReportDateText(statements) + title + QStringLiteral("</title>"),
                       QStringLiteral("</head>"),
                       QString(),
                       QStringLiteral("<body>"),
                       QStringLiteral("    <div class=\"container\">"),
                       QStringLiteral("        <div class=\"header\">"),
                       QStringLiteral("            <div class=\"logo\">") + EscapeTemplateText(company)
                           + QStringLiteral("</div>"),
                       QStringLiteral("            <div class=\"report-title\">") + ReportPeriodText(statements)
                           + title + QStringLiteral("</div>"),
                       QStringLiteral("            <p class=\"sub-title\">—— ") + subtitle + QStringLiteral(" ——</p>"),
                       QStringLiteral("        </div>"),
                       QString()};
}
