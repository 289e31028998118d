#pragma once

#include <QString>

// Shared constants and XML fragment builders of the generic presentation.
// Positions are pixels of a 96-dpi 1280 × 720 slide, written as EMU.
namespace SlideXml {

extern const QString kReportFont;   // typeface of every run, theme and chart text
extern const QString kAccentColour;   // theme accent 1, financial titles, table headers
extern const QString kRelationshipsNamespace;
extern const QString kPresentationNamespace;
extern const QString kDrawingNamespace;
extern const QString kRelationshipsHead;   // XML declaration and opening Relationships

constexpr qint64 kEmuPerPixel = 9525;

}   // namespace SlideXml

// &, <, > and " as named entities; nothing else changed.
QString EscapeSlideText(const QString &text);
// p:xfrm for graphic frames, a:xfrm for shapes.
QString TransformXml(int x, int y, int width, int height, bool forFrame);
// One a:p per line of the text (empty lines kept).
QString ParagraphsXml(const QString &text, int size, const QString &colour, bool bold);
// A text box p:sp named "Text <id>"; an empty fill gives no fill.
QString TextBoxXml(int id, const QString &text, int x, int y, int width, int height, int size, const QString &colour,
                   bool bold, const QString &fill);
QString RelationshipXml(const QString &id, const QString &type, const QString &target);
QString ContentTypeOverrideXml(const QString &partName, const QString &typeSuffix);
QString WrapRelationships(const QString &entries);
QString WrapContentTypes(const QString &overrides);
