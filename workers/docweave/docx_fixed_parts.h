#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The parts that accompany word/document.xml: styles, numbering, settings,
// the page-number footer, the relationships and the content types, keyed
// by entry name (the map's order is the order they enter the archive).
QMap<QString, QByteArray> DocxFixedParts(const QString &imageRelationships);
