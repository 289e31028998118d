#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>

// The GUI side of the Word export: a finished report document becomes a
// DOCX at the caller's destination through deskora's own worker mode
// ("--docweave"), which renders it in a job of the protected spool root.
// Every stage and failure goes to the Word export log; the caller words a
// failure for the user.
namespace IntegratedWordRenderer {

// One export; when it fails on a package another program held and the
// retry was granted, the whole export runs once more. Runs on the caller's
// thread (not the GUI thread) and blocks it up to the worker's time-out.
// continueCheck false stops the export; publishCheck is asked before the
// package is moved onto the destination.
bool RenderDocument(const QString &html, const QJsonArray *appendix, const QString &destination,
                    const std::function<bool()> &continueCheck, const std::function<bool()> &publishCheck);
// One attempt; retry (may be null) is set when a second attempt is due.
bool RenderDocumentOnce(const QString &html, const QJsonArray *appendix, const QString &destination,
                        const std::function<bool()> &continueCheck, const std::function<bool()> &publishCheck,
                        bool *retry);

// Queues one sweep of unfinished Word export jobs on the global thread
// pool and returns at once.
void QueueRecovery();
// The sweep itself: the spool root first, then the other places jobs of
// earlier runs may lie. Creates nothing; swallows every failure.
void RecoverExportsNow();

} // namespace IntegratedWordRenderer
