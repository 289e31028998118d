#pragma once

#include "platform/connection/transport_result.h"

#include <QString>

class AccountClient;

// Brings the signed-in account's published content into the account store
// folder and installs the resulting snapshot (GUI thread; waits in local
// event loops, so the interface keeps painting). Items already stored are
// kept, verified items of the window slot's folder are copied, the rest is
// downloaded under a modal progress dialog. Without the server it installs
// the last verified selection with a notice; otherwise the restricted state,
// whose notice (also *error) says why. True when a snapshot was installed.
bool SyncAccountContent(const AccountClient &session, const QString &accountFolder, QString *error,
                        const QString &secondaryFolder);

// "<server URL>|<account id>": the account's selection scope.
QString AccountContentScope(const AccountClient &session);

// One content request of the session, retried on HTTP 429 after the
// server's wait (1 to 10 s); true for status 200 of a session still alive.
bool FetchContent(const AccountClient &session, const QString &path, TransportResult *result);
