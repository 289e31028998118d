#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QString>

#include <atomic>

// Turns one source workbook into the appendix's HTML fragment (and, for a
// Word report, its native table blocks) by running the appendix script under
// the embedded Python runtime. With a detail record the script streams the
// invoice columns into detail->stagedPath and shows a preview of previewRows
// rows; the record's rows and sha256 are filled in. blockingFailure tells a
// Word report to fail whole: the reading components, not the file, failed.
// Blocks the calling thread, polling every 100 ms; cancel is read after each
// poll. companyIds, when given, holds the identifiers of the hidden company
// known so far (hidden in this file too) and gains those the file shows.
bool RunSourceAppendix(const IntegratedReportRequest &request, const std::atomic_bool &cancel, const QString &path,
                       const QString &company, const QProcessEnvironment &environment, QString *html,
                       QJsonArray *nativeBlocks, QString *error, bool *blockingFailure, InvoiceDetailFile *detail,
                       int previewRows, QStringList *companyIds = nullptr);
