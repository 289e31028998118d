#pragma once

#include <QUrl>

// A server base address: https with a host and no path beyond "/", no user,
// query or fragment; plain http only to the host 127.0.0.1 and only when
// allowed (scheme and host compared exactly). Reports no reason.
bool ValidateServerUrl(const QUrl &url, bool allowLoopbackHttp);
