/*
 * Builds WordprocessingML fragments as strings, keeping no document state between calls.
 * ParagraphRuns turns a JSON object into runs through Run, which escapes the text; Paragraph then
 * wraps finished XML and escapes nothing itself, so plain text must pass through Run or Escape
 * first.
 */
#include "workers/docweave/docx_xml.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace DocxXml {

// Goes through the input once, so an inserted ampersand is never escaped again: a<b becomes
// a&lt;b. Apostrophes stay as they are, so attribute values need double quotes.
QString Escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString Paragraph(const QString &styleId, const QString &extraProperties, const QString &content)
{
    return QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"") + styleId + QLatin1String("\"/>") + extraProperties
        + QLatin1String("</w:pPr>") + content + QLatin1String("</w:p>");
}

// A colour that doesn't fit the pattern, such as "12ab", is dropped and the run keeps its style's
// colour.
QString Run(const QString &text, const QJsonObject &run)
{
    static const QRegularExpression colourPattern(QStringLiteral("^[0-9a-fA-F]{6}$"));
    QString properties;
    if (run.value(QLatin1String("bold")).toBool(false))
        properties += QLatin1String("<w:b/>");
    if (run.value(QLatin1String("italic")).toBool(false))
        properties += QLatin1String("<w:i/>");
    const QJsonValue colour = run.value(QLatin1String("color"));
    if (colour.isString() && colourPattern.match(colour.toString()).hasMatch())
        properties += QLatin1String("<w:color w:val=\"") + colour.toString() + QLatin1String("\"/>");
    QString xml = QStringLiteral("<w:r>");
    if (!properties.isEmpty())
        xml += QLatin1String("<w:rPr>") + properties + QLatin1String("</w:rPr>");
    QString folded = text;
    // Pairs must be folded before lone carriage returns; the other way round, "a\r\nb" would get
    // two breaks instead of one.
    folded.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    folded.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList pieces = folded.split(QLatin1Char('\n'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml += QLatin1String("<w:br/>");
        // Without the preserve attribute, Word would drop spaces at the ends of a piece.
        xml += QLatin1String("<w:t xml:space=\"preserve\">") + Escape(pieces[i]) + QLatin1String("</w:t>");
    }
    xml += QLatin1String("</w:r>");
    return xml;
}

QString ParagraphRuns(const QJsonObject &object)
{
    QString xml;
    const QJsonArray runs = object.value(QLatin1String("runs")).toArray();
    for (const QJsonValue &value : runs) {
        const QJsonObject run = value.toObject();
        xml += Run(run.value(QLatin1String("text")).toString(), run);
    }
    // Falls back to the plain text when there are no runs. Runs with empty text still produce XML
    // and so prevent the fallback.
    if (xml.isEmpty())
        xml = Run(object.value(QLatin1String("text")).toString());
    return xml;
}

// Measures are in twentieths of a point: the page is A4 and 1134 is a margin of 20 mm.
QString SectionProperties(SectionKind kind)
{
    QString xml = QStringLiteral("<w:sectPr>");
    // The id must match the footer entry in DocumentRelationships.
    if (kind == SectionKind::Body)
        xml += QLatin1String("<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>");
    xml += QLatin1String("<w:type w:val=\"nextPage\"/>"
                         "<w:pgSz w:w=\"11906\" w:h=\"16838\" w:orient=\"portrait\"/>"
                         "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\""
                         " w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
                         "<w:pgNumType w:fmt=\"decimal\"/>");
    if (kind == SectionKind::Cover)
        xml += QLatin1String("<w:titlePg/>");
    xml += QLatin1String("</w:sectPr>");
    return xml;
}

} // namespace DocxXml
