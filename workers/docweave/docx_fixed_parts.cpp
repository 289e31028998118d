/*
 * Builds the XML parts around the document body as strings and hands them back as UTF-8 bytes
 * keyed by archive entry name. The parts refer to each other by id, so a change in one often needs
 * its partner changed: heading styles name numbering 1, whose levels name the heading styles back,
 * and the relationship ids must match those used in the body. DocxFixedParts calls one builder per
 * part; the builders share constants and small helpers but no state, so their call order is free.
 */
#include "workers/docweave/docx_fixed_parts.h"

#include <QStringList>

namespace {

// The declared encoding has to agree with the toUtf8 call in Part.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Base of the relationship type addresses; Relationship appends a slash and the kind. The next
// constant is instead the namespace of the root element of a relationships part.
const char kRelationshipTypes[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kPackageRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kContentTypes[] = "http://schemas.openxmlformats.org/package/2006/content-types";
const char kWordTypePrefix[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// Names the same font for all four script slots, so Latin and Chinese text in one run don't fall
// back to different faces.
QString YaHei()
{
    return QStringLiteral("<w:rFonts w:ascii=\"Microsoft YaHei\" w:hAnsi=\"Microsoft YaHei\""
                          " w:eastAsia=\"Microsoft YaHei\" w:cs=\"Microsoft YaHei\"/>");
}

// Completes a content type: "footer" becomes the prefix followed by "footer+xml".
QString WordType(const QString &name)
{
    return QLatin1String(kWordTypePrefix) + name + QLatin1String("+xml");
}

QByteArray Part(const QString &xml)
{
    return QByteArray(kDeclaration) + xml.toUtf8();
}

// Font sizes are in half-points, so the default 22 is 11 pt. Spacing is in twentieths of a point
// (100 is 5 pt), while an "auto" line value counts 240ths of a line, so 320 is one and a third
// lines.
QString Styles()
{
    QString xml = QStringLiteral("<w:styles xmlns:w=\"%1\">").arg(QLatin1String(kW));
    xml += QLatin1String("<w:docDefaults><w:rPrDefault><w:rPr>") + YaHei()
        + QLatin1String("<w:color w:val=\"17212B\"/><w:sz w:val=\"22\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
                        "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
                        "<w:spacing w:after=\"100\" w:line=\"320\" w:lineRule=\"auto\"/><w:widowControl/>"
                        "</w:pPr></w:pPrDefault></w:docDefaults>");
    xml += QLatin1String("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
                         "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>");
    // Style ids count from 1 but list and outline levels from 0: Heading3 gets ilvl 2 and
    // outlineLvl 2. Both places use the marker %2, which one arg call fills together. The numId
    // must stay the one declared at the end of Numbering, or the headings lose their numbers.
    for (int level = 1; level <= 9; ++level) {
        // Gives 18, 14 and 12 pt for the first three levels; deeper ones use the 11 pt body size
        // and stand out by bold and colour alone.
        const int size = level == 1 ? 36 : level == 2 ? 28 : level == 3 ? 24 : 22;
        xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\"><w:name w:val=\"heading %1\"/>"
                              "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
                              "<w:pPr><w:keepNext/><w:keepLines/><w:numPr><w:ilvl w:val=\"%2\"/>"
                              "<w:numId w:val=\"1\"/></w:numPr><w:spacing w:before=\"240\" w:after=\"120\"/>"
                              "<w:outlineLvl w:val=\"%2\"/></w:pPr>"
                              "<w:rPr><w:b/><w:color w:val=\"163A5F\"/><w:sz w:val=\"%3\"/></w:rPr></w:style>")
                   .arg(level)
                   .arg(level - 1)
                   .arg(size);
    }
    // One row per non-heading style. The size is in half-points, and paragraph is raw XML placed
    // inside w:pPr, so it must be well formed or empty.
    struct Style
    {
        const char *id;
        int size;
        const char *paragraph;
        bool tableFonts;
        bool strong;
    };
    const Style styles[] = {
        {"Title", 68, "<w:keepNext/>", false, true},
        {"Company", 40, "<w:keepNext/>", false, false},
        {"Subtitle", 22, "", false, false},
        {"TOCHeading", 36, "<w:keepNext/>", false, true},
        {"TOC1", 24, "", false, false},
        {"TOC2", 21, "<w:ind w:left=\"400\"/>", false, false},
        {"TableText", 19, "<w:spacing w:after=\"40\" w:line=\"260\" w:lineRule=\"auto\"/>", true, false},
        {"Caption", 20, "<w:keepNext/>", false, false},
        {"Context", 20, "", false, false},
    };
    // The id doubles as the visible style name. Only a row with tableFonts set leaves the common
    // font, and a strong row gains bold and the heading colour. The first arg call fills three
    // markers in one pass, the later calls fill size and emphasis.
    for (const Style &style : styles) {
        const QString fonts = style.tableFonts
            ? QStringLiteral("<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:eastAsia=\"宋体\"/>")
            : YaHei();
        xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"%1\"><w:name w:val=\"%1\"/>"
                              "<w:basedOn w:val=\"Normal\"/><w:pPr>%2</w:pPr><w:rPr>%3<w:sz w:val=\"%4\"/>%5</w:rPr>"
                              "</w:style>")
                   .arg(QLatin1String(style.id), QLatin1String(style.paragraph), fonts)
                   .arg(style.size)
                   .arg(style.strong ? QStringLiteral("<w:b/><w:color w:val=\"163A5F\"/>") : QString());
    }
    xml += QLatin1String("</w:styles>");
    return xml;
}

// Defines one nine-level list that drives the heading numbers. In a level text, %N is Word's own
// placeholder for the current counter of level N, counted from 1; it isn't meant for QString::arg.
QString Numbering()
{
    QString xml = QStringLiteral("<w:numbering xmlns:w=\"%1\"><w:abstractNum w:abstractNumId=\"0\">"
                                 "<w:multiLevelType w:val=\"multilevel\"/>")
                      .arg(QLatin1String(kW));
    for (int i = 0; i < 9; ++i) {
        QString format;
        QString text;
        if (i == 0) {
            format = QStringLiteral("chineseCounting");
            text = QStringLiteral("%1、");
        } else if (i == 1) {
            format = QStringLiteral("chineseCounting");
            text = QStringLiteral("（%2）");
        } else if (i == 2) {
            format = QStringLiteral("decimal");
            text = QStringLiteral("%3.");
        } else {
            format = QStringLiteral("decimal");
            QStringList parts;
            // Deeper levels show the counters from level 4 down to their own. For i = 5 the loop
            // collects %4, %5 and %6, giving "（%4.%5.%6）", which Word may show as "（2.1.3）"; the
            // first three levels are left out.
            for (int k = 4; k <= i + 1; ++k)
                parts.append(QLatin1Char('%') + QString::number(k));
            text = QStringLiteral("（") + parts.join(QLatin1Char('.')) + QStringLiteral("）");
        }
        // The level text must be the last argument. It contains markers such as %1 itself, and any
        // arg call after it would replace them with its own value instead of leaving them for
        // Word.
        xml += QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"%2\"/>"
                              "<w:pStyle w:val=\"Heading%3\"/><w:suff w:val=\"space\"/><w:lvlText w:val=\"%4\"/>"
                              "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"0\" w:hanging=\"0\"/></w:pPr></w:lvl>")
                   .arg(i)
                   .arg(format)
                   .arg(i + 1)
                   .arg(text);
    }
    // Headings refer to this w:num instance, not to the abstract definition directly, so its numId
    // has to match the one in Styles.
    xml += QLatin1String("</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>");
    return xml;
}

// Asks Word to update fields when the document is opened, since field results written here may be
// empty.
QString Settings()
{
    return QStringLiteral("<w:settings xmlns:w=\"%1\"><w:updateFields w:val=\"true\"/>"
                          "<w:defaultTabStop w:val=\"420\"/><w:compat><w:compatSetting w:name=\"compatibilityMode\""
                          " w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>")
        .arg(QLatin1String(kW));
}

// The PAGE field is written with an empty result and marked dirty, leaving the number for Word to
// compute.
QString Footer()
{
    return QStringLiteral("<w:ftr xmlns:w=\"%1\"><w:p><w:pPr><w:pStyle w:val=\"Context\"/><w:jc w:val=\"center\"/>"
                          "</w:pPr><w:fldSimple w:instr=\" PAGE \" w:dirty=\"true\"><w:r><w:t></w:t></w:r>"
                          "</w:fldSimple></w:p></w:ftr>")
        .arg(QLatin1String(kW));
}

// Escapes only the target; id and type go in as given and must already be valid attribute text.
// All four values are filled in one pass, so a percent sign in the target isn't mistaken for a
// marker.
QString Relationship(const QString &id, const QString &type, const QString &target)
{
    return QStringLiteral("<Relationship Id=\"%1\" Type=\"%2/%3\" Target=\"%4\"/>")
        .arg(id, QLatin1String(kRelationshipTypes), type, target.toHtmlEscaped());
}

// The images argument must hold complete Relationship elements, or be empty, with ids that differ
// from the four added here. It is appended after the arg call, so percent signs in it stay
// untouched. Targets are relative to the word folder.
QString DocumentRelationships(const QString &images)
{
    return QStringLiteral("<Relationships xmlns=\"%1\">").arg(QLatin1String(kPackageRelationships)) + images
        + Relationship(QStringLiteral("rIdStyles"), QStringLiteral("styles"), QStringLiteral("styles.xml"))
        + Relationship(QStringLiteral("rIdNumbering"), QStringLiteral("numbering"), QStringLiteral("numbering.xml"))
        + Relationship(QStringLiteral("rIdSettings"), QStringLiteral("settings"), QStringLiteral("settings.xml"))
        + Relationship(QStringLiteral("rIdFooter"), QStringLiteral("footer"), QStringLiteral("footer1.xml"))
        + QLatin1String("</Relationships>");
}

// Targets here are relative to the package root, hence the word/ prefix that the document's own
// relationships lack.
QString PackageRelationships()
{
    return QStringLiteral("<Relationships xmlns=\"%1\">").arg(QLatin1String(kPackageRelationships))
        + Relationship(QStringLiteral("rIdDocument"), QStringLiteral("officeDocument"),
                       QStringLiteral("word/document.xml"))
        + QLatin1String("</Relationships>");
}

// Defaults assign a type by file extension, which covers images stored as png; overrides name
// single parts. A new XML part under word/ needs an override as well, or it counts as plain
// application/xml.
QString ContentTypes()
{
    QString xml = QStringLiteral("<Types xmlns=\"%1\">"
                                 "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                                 "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                 "<Default Extension=\"png\" ContentType=\"image/png\"/>")
                      .arg(QLatin1String(kContentTypes));
    QMap<QString, QString> overrides;
    // The key is the file name without extension, the value the middle of its content type. The
    // body is listed although it isn't built here, and is the one entry whose type ends in
    // ".main".
    overrides.insert(QStringLiteral("document"), QStringLiteral("document.main"));
    overrides.insert(QStringLiteral("footer1"), QStringLiteral("footer"));
    overrides.insert(QStringLiteral("numbering"), QStringLiteral("numbering"));
    overrides.insert(QStringLiteral("settings"), QStringLiteral("settings"));
    overrides.insert(QStringLiteral("styles"), QStringLiteral("styles"));
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        xml += QStringLiteral("<Override PartName=\"/word/%1.xml\" ContentType=\"%2\"/>").arg(it.key(), WordType(it.value()));
    xml += QLatin1String("</Types>");
    return xml;
}

} // namespace

// QMap sorts by key, so the insertion order below has no effect: "[Content_Types].xml" comes
// first, then "_rels/.rels", then the word/ entries.
QMap<QString, QByteArray> DocxFixedParts(const QString &imageRelationships)
{
    QMap<QString, QByteArray> parts;
    parts.insert(QStringLiteral("word/styles.xml"), Part(Styles()));
    parts.insert(QStringLiteral("word/numbering.xml"), Part(Numbering()));
    parts.insert(QStringLiteral("word/settings.xml"), Part(Settings()));
    parts.insert(QStringLiteral("word/footer1.xml"), Part(Footer()));
    parts.insert(QStringLiteral("word/_rels/document.xml.rels"), Part(DocumentRelationships(imageRelationships)));
    parts.insert(QStringLiteral("_rels/.rels"), Part(PackageRelationships()));
    parts.insert(QStringLiteral("[Content_Types].xml"), Part(ContentTypes()));
    return parts;
}
