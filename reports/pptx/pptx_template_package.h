#pragma once

#include "reports/native/native_template_edits.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// DOM helpers of the template editor. Parts are parsed with namespace
// processing off, so names stay as written ("p:sp") and elements are matched
// by the name after the last colon.
QString LocalName(const QDomNode &node);
QList<QDomElement> ChildElementsByName(const QDomNode &node, const QString &localName);
QDomElement FirstChildElement(const QDomNode &node, const QString &localName);
// Depth first in document order, descending into matches as well.
void CollectDescendantsByName(const QDomNode &node, const QString &localName, QList<QDomElement> &out);
QDomElement AppendChildElement(QDomDocument &document, QDomNode parent, const QString &tagName);
// A new last child, but before a child named `before` when there is one (the
// schema wants end properties and extension lists last).
QDomElement AddChildElementBefore(QDomDocument &document, QDomNode parent, const QString &tagName,
                                  const QString &before);
void SetElementText(QDomDocument &document, QDomElement element, const QString &text);
// "/x" from the package root, otherwise relative to the source part's folder;
// "." and ".." resolved.
QString ResolvePartTarget(const QString &sourcePart, const QString &target);
// ppt/presentation.xml -> ppt/_rels/presentation.xml.rels
QString RelationshipsPartName(const QString &partName);
// Sets error to "PPT 模板编辑失败：" + detail and returns false.
bool FailTemplateEdit(QString &error, const QString &detail);
// Parses XML as the editor does: names as written, whitespace-only text kept,
// no document type declarations. False for anything else.
bool ParseTemplateXml(const QByteArray &bytes, QDomDocument &document);
// Without indentation or added whitespace, UTF-8.
QByteArray SerializeTemplateXml(const QDomDocument &document);
// Unsigned decimal attribute, 0 when absent or unreadable.
quint32 ReadShapeId(const QDomElement &element);
// The id a shape added to the slide's shape tree takes: one past the largest
// there. False with the error when the ids are used up.
bool NextShapeId(const QDomElement &tree, quint32 &id, QString &error);
// A shape's place on the slide within the editor's bounds: a size of at
// least 1 EMU, offset and size within TemplateXml::kMaxLength.
bool ValidShapePlace(qint64 x, qint64 y, qint64 cx, qint64 cy);
// Appends to a shape's properties its place (a:xfrm) and a rectangle's geometry.
void AppendRectanglePlace(QDomDocument &slide, QDomElement shapeProperties, qint64 x, qint64 y, qint64 cx, qint64 cy);

namespace TemplateXml {
extern const QString kDrawingNamespace;
extern const QString kPresentationNamespace;
extern const QString kDocumentRelationshipsNamespace;
extern const QString kPackageRelationshipsNamespace;
constexpr qint64 kMaxLength = 100000000;   // EMU
constexpr int kMaxFontSize = 400000;   // hundredths of a point
}   // namespace TemplateXml

// An opened presentation template in memory with the operations that edit
// its slides. Every operation returns false with the error set through
// FailTemplateEdit; a package that failed an edit is to be discarded.
struct PptxTemplatePackage {
    QMap<QString, QByteArray> parts;   // every file, by ZIP entry name, written in this order
    QMap<QString, QByteArray> originalParts;   // as loaded, before any edit
    QMap<QString, QDomDocument> parsedSlides;   // edited slide documents, written back at the end
    QStringList slides;   // slide parts in presentation order; the page of every edit

    bool ParsePartXml(const QString &partName, QDomDocument &document, QString &error) const;
    // The cached document of the page's slide; edits change it in place.
    bool LoadSlideShapeTree(int page, QDomDocument &document, QString &error);

    bool ReplaceSlideTexts(const NativeTextReplacement &edit, QString &error);
    bool SetShapeGeometry(const NativeShapeEdit &edit, QString &error);
    bool SetShapeWidth(const NativeShapeWidth &edit, QString &error);
    bool InsertPicture(const NativePicture &picture, QString &error);
    bool InsertTextBox(const NativeTextBox &box, QString &error);

    bool FillTable(const NativeTableFill &fill, QString &error);
    bool SetTableCell(const NativeCellEdit &edit, QString &error);
    bool SetTableRowHeights(const NativeRowHeight &edit, QString &error);
};

// root -> first cSld -> first spTree of a slide document, or null.
QDomElement SlideShapeTree(const QDomDocument &slide);
