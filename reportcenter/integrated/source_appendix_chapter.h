#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <QMap>
#include <QString>

#include <atomic>

// The sources the appendix shows: the attachments' paths, else the financial
// files followed by the invoice files; distinct, non-empty, in order.
QStringList AppendixSourcePaths(const IntegratedReportRequest &request);

// Adds the last chapter, "附件：上传资料与数据表", to the draft: one section per
// source with its tables (spreadsheets through the appendix script, text PDFs
// through the PDF reader), detail workbooks for invoice tables over the cell
// budget, the warnings about them. Nothing is added without sources.
// unreadable maps a source path to the message it is shown with instead.
// False ends the build with *error; *errorCode is then the Word export's
// outcome code (storage, conversion) or 0.
bool AddSourceAppendixChapter(const IntegratedReportRequest &request, const std::atomic_bool &cancel,
                              const QMap<QString, QString> &unreadable, const QString &company,
                              IntegratedReportDraft *draft, QString *error, int *errorCode);
