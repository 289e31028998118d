#pragma once

#include <QString>

// The GUI's one change to the launcher's hand-off file
// state/staged-ready.json: the value of its "intent", between "deferred"
// and "restart-now", for the staged manifest digest, under state/operation.lock.

constexpr int kIntentRewritten = 0;
constexpr int kIntentMismatch = 1;   // schema, product, digest or current intent differ
constexpr int kIntentBusy = 2;   // state/operation.lock held elsewhere
constexpr int kIntentFailed = 3;

int RewriteStagedIntent(const QString &root, const QString &manifestSha256, const QString &from, const QString &to);
// Back to "deferred", retried every 200 ms while the operation lock is busy.
void RevertStagedIntent(const QString &root, const QString &manifestSha256);
// The digest a restart was asked for: the hand-off's manifest digest while
// its intent is "restart-now", else empty.
QString PendingRestartManifest(const QString &root);
