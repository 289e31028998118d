#pragma once

#include "reportcenter/integrated/integrated_report_records.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"

#include <QThread>

#include <atomic>
#include <memory>

// Publishes a built draft at target: the HTML document written as one file,
// or a Word document rendered from it, with the invoice detail workbooks of
// the draft beside it. All or nothing; never replaces an existing file.
// False with one message.
bool PublishIntegratedReport(const IntegratedReportRequest &request, const IntegratedReportDraft &draft,
                             const QString &target, const std::shared_ptr<std::atomic_bool> &cancel,
                             QString *error, bool confirmed);

// One phase of an integrated report on its own thread: the build (after a
// write check of the output folder) or the publishing of the draft.
class IntegratedReportTask : public QThread
{
    Q_OBJECT
public:
    explicit IntegratedReportTask(QObject *parent = nullptr);

    IntegratedReportRequest request;
    IntegratedReportDraft draft;
    QString targetPath;
    QString publishText;
    QString outputFolder;
    std::shared_ptr<std::atomic_bool> cancelRequested;
    std::atomic_int progressStep{0};
    bool publishPhase = false;
    bool published = false;
    bool confirmed = false;
    bool writeCheckFailed = false;
    // The run failed because a source file changed meanwhile.
    bool sourcesChanged = false;
    // Word export error code of a failed build, for the diagnostics log.
    int exportError = WordExportDiagnostics::Input;

    // What the page says of a failed run: the cause for HTML; for Word
    // "请重新尝试", unless a source changed, which trying again cannot mend.
    QString FailureText() const;

protected:
    void run() override;

private:
    void RunTask();
};
