#include "reportcenter/integrated/integrated_report_records.h"

IntegratedReportDraft &IntegratedReportDraft::operator=(const IntegratedReportDraft &other)
{
    if (this == &other)
        return *this;
    chapters.clear();
    for (const QSharedPointer<IntegratedReportChapter> &chapter : other.chapters)
        chapters.append(QSharedPointer<IntegratedReportChapter>::create(*chapter));
    company = other.company;
    note = other.note;
    document = other.document;
    error = other.error;
    sourceFingerprint = other.sourceFingerprint;
    snapshot = other.snapshot;
    warnings = other.warnings;
    readablePaths = other.readablePaths;
    hideCompany = other.hideCompany;
    invoiceDetailDirectory = other.invoiceDetailDirectory;
    invoiceDetailFiles = other.invoiceDetailFiles;
    hasUnshownSources = other.hasUnshownSources;
    return *this;
}
