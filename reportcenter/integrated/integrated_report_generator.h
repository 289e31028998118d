#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <atomic>
#include <functional>
#include <memory>

// Builds the integrated report's draft from one request: proves the sources
// unchanged and of one company, runs the analyses behind the chosen
// chapters, checks companies and periods, cuts the summary and tax health
// chapters out of the analysis reports, adds the exchange form and composes
// the HTML document. A fault that makes the report unusable ends the build
// with the draft's error; a chapter's own failure is its status and notice.
// exportError (may be null) receives the Word export error code of a failed
// source appendix; it is left alone otherwise.
class IntegratedReportGenerator
{
public:
    static IntegratedReportDraft Build(const IntegratedReportRequest &request,
                                       const std::shared_ptr<std::atomic_bool> &cancel,
                                       const std::function<void(int)> &progress,
                                       int *exportError = nullptr);
};

// The (company, period end "yyyy-MM-dd") of each balance sheet of a workbook.
class SpreadsheetWorkbook;
class WorkbookSheet;
QList<QPair<QString, QString>> ClosureSheetIdentities(const SpreadsheetWorkbook &workbook);
bool IsBalanceSheet(const WorkbookSheet &sheet);
