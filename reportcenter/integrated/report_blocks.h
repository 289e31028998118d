#pragma once

#include <QJsonArray>
#include <QString>

struct IntegratedReportRequest;

// Cuts one marked block out of a finished analysis report: the block as a
// page of its own (the report's head and body attributes kept) and the rest
// without it, each with a chart script holding only the charts whose
// elements it still has. False with one message.
bool SplitReportBlock(const QString &report, const QString &id, QString *rest, QString *block, QString *error);
// Removes the block and both its markers; the text between them out.
bool TakeReportBlock(QString *html, const QString &id, QString *inner);
// The chart script of document: the code of every marked chart of source
// whose element document holds.
QString BuildReportChartScript(const QString &source, const QString &document);

// SHA-256 (64 lower-case hex digits) over every input that changes the
// report's content; the staging folder does not take part.
QString RequestSnapshotHash(const IntegratedReportRequest &request);

// The header of an appendix table read from a PDF: its business header rows
// when a debit or credit column lacks its parent heading, else one merged
// row; every cell carries "text" and "header": true.
QJsonArray AppendixHeaderRows(const QJsonArray &rows);
QJsonArray MergedAppendixHeaderRow(const QJsonArray &rows);
bool IsBusinessHeaderLabel(const QString &text);
// NFKC, with white space and ":", "：", "(", ")", "（", "）" removed.
QString NormalizeLabelText(const QString &text);
