#pragma once

#include <QList>
#include <QString>
#include <QStringList>

using AssetDetailPage = QList<QStringList>;

// Splits the rows of the tax presentation's asset detail table (five cells
// each, 1 to 15 rows) into pages that fit its fixed table box: at most five
// rows and 396.4 px a page, each cell measured in the table font. False with
// the error, and pages untouched, on a bad table or an oversized row. Needs
// a QGuiApplication.
bool PaginateAssetDetailRows(const QList<QStringList> &rows, QList<AssetDetailPage> &pages, QString &error);
