#pragma once

#include "reportcenter/integrated/integrated_report_records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The invoice detail workbooks of one publication, copied beside the report.
// Every file the list made (temporary copies and copies already moved to
// their final names) is removed when the list is destroyed, unless the
// publication succeeded and Release was called.
class StagedDetailFiles
{
public:
    StagedDetailFiles() = default;
    StagedDetailFiles(const StagedDetailFiles &) = delete;
    StagedDetailFiles &operator=(const StagedDetailFiles &) = delete;
    ~StagedDetailFiles();

    // Copies each workbook into target's folder under a temporary name,
    // verifying size and SHA-256, then renames the copies to their names
    // without replacing anything. Once it has succeeded, a further call only
    // evaluates keepGoing.
    bool Publish(const QVector<InvoiceDetailFile> &details, const QString &target,
                 const std::function<bool()> &keepGoing);
    // Keeps every file the list made.
    void Release();

private:
    bool CopyOne(const InvoiceDetailFile &detail, const QString &folder, const std::function<bool()> &keepGoing);

    QStringList m_files;   // current names of the files still to be removed
    QStringList m_finalNames;
    bool m_done = false;
};

// The check a publication runs before its report takes its name: not
// cancelled, sources unchanged, the detail workbooks published (and the
// sources checked once more when there were any), not cancelled.
bool PublishInvoiceDetails(StagedDetailFiles *staged, const QVector<InvoiceDetailFile> &details,
                           const QString &target, const std::function<bool()> &keepGoing,
                           const std::function<bool()> &sourcesUnchanged);
