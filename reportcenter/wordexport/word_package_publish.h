#pragma once

#include "reportcenter/wordexport/export_stage_clock.h"
#include "workers/docweave/word_package_proof.h"

#include "platform/handles/exclusive_file.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>

// Moves the worker's ready.docx to the user's destination without ever
// showing a partial or unverified file there: a copy into an exclusively
// created "report.part" in a staging folder beside the destination, synced,
// hashed again and compared with the reply's proof, then renamed onto the
// destination, never replacing a file that is there. A recovery record in
// the job lets the job's removal take the staging folder, also after a
// crash. A ready.docx that another program holds locked is waited for a
// while; the first such hold of a wait is logged. Codes are those of
// WordExportDiagnostics::Error.
namespace WordPackagePublish {

using Check = std::function<bool()>;

// ready.docx opened for reading under a shared lock; 12 while another
// holder keeps it locked for 8000 ms.
int OpenReadyPackage(const QString &path, platform::ExclusiveFile *handle, QFile *file, const Check &continueCheck);
// report.part created new and locked; 12 while held for 1200 ms.
int CreatePartFile(const QString &path, platform::ExclusiveFile *handle, QFile *file, const Check &continueCheck);
// 0 record written, 1 go on without one (identities unsupported), 2 failure.
int WritePublishRecovery(const QString &jobDirectory, const QString &stagingDirectory,
                         const platform::ExclusiveFile &part);
// Syncs and hashes the part file, compares it with the proof and renames it
// onto the destination.
int Commit(QFile *part, const platform::ExclusiveFile &partHandle, const QString &stagingDirectory,
           const QString &destination, const WordPackageProof &proof, const Check &continueCheck,
           const Check &publishCheck);
// Calls rename until it succeeds; its answer is 0 or an errno. A hold by
// another (EWOULDBLOCK, EBUSY) is retried every 40 ms up to limitMs and
// then gives 12; any other error gives storage; check false, cancelled.
int RenameWithRetry(const Check &check, const std::function<int()> &rename, int limitMs);

// The whole publishing of a job's ready.docx; true when the destination
// holds it. A ready.docx held past its wait, with a retry flag given and
// both checks passing, sets the flag so the caller runs the export again.
bool Publish(const QString &jobDirectory, const QString &destination, const WordPackageProof &proof,
             const Check &continueCheck, const Check &publishCheck, bool *retry, ExportStageClock *clock);

} // namespace WordPackagePublish
