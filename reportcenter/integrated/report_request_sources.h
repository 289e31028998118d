#pragma once

#include <QJsonObject>
#include <QStringList>

// The paths the analysis reads for "financial", "purchase" or "sales": the
// selection's analysis copies when it lists the role, else the staged
// copies of the selected files.
QStringList SelectedSourcePaths(const QJsonObject &importRecord, const QJsonObject &selection, const QString &role);
// "purchase" or "sales" when the selection chose the file (its index in
// the import record) for that side only, else empty.
QString InvoiceSideOf(const QJsonObject &selection, int fileIndex);
// How many cells a source would put into the appendix; 1000000 stands for
// one too large to show in full.
qint64 EstimateAppendixCells(const QJsonObject &inspection);
