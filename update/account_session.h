#pragma once

#include <QString>

// The signed-in account whose requests carry its id and bearer token. Empty
// when nobody is signed in; the desktop then works offline.
struct AccountSession {
    QString accountId;
    QString bearerToken;
    // The product server the account belongs to, and whether the session may
    // only read public content.
    QString serverBaseUrl;
    bool publicOnly = false;

    bool IsSignedIn() const { return !accountId.isEmpty() && !bearerToken.isEmpty(); }
};
