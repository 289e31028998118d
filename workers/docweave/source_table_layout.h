#pragma once

#include <QJsonArray>
#include <QVector>

// Layout of tables copied from the user's source files, for a text width
// given in twips (9638 on A4): header rows, merged title rows and column
// widths from the content.
int DetectHeaderRowCount(const QJsonArray &rows);
bool IsMergedTitleRow(const QJsonArray &rows, int r, int repeatRows);
QVector<int> SourceTableColumnWidths(const QJsonArray &rows, int columns, int total);
QVector<int> WeightedColumnWidths(const QJsonArray &rows, int columns, int total);
