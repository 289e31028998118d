#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// The wire contract of the server's payroll-mail relay as the client uses
// it: the one request record every payroll operation fills in, its paths
// under "/api/v2/payroll-mail", the checks before anything leaves the
// machine, the exact multipart layout of an upload and the name lists of a
// batch state.

enum class RelayRequestKind {
    Status = 0,
    StartBatch = 1,
    UploadAttachment = 2,
    Commit = 3,
    Page = 4,
    FindByKey = 5,
    Cancel = 6,
    Retry = 7,
};

// One relay request, built by the service and moved into the transport.
struct PayslipWireRequest {
    RelayRequestKind kind = RelayRequestKind::Status;
    QString batchId;     // kinds 2, 3, 4, 6, 7
    QString batchKey;    // kind 5
    QString cursor;      // kind 4; at most 2048 bytes in UTF-8
    int sourceRow = 0;   // kind 2; at least 2
    QJsonObject body;    // kinds 1, 3, 6, 7
    QJsonObject metadata;   // kind 2: exactly the seven item keys
    QByteArray attachment;  // kind 2 only
    qint64 maxAttachmentBytes = 0;   // the relay's per-attachment limit for kind 2
};

constexpr int kMaxRelayJsonBytes = 16384;
constexpr int kMaxRelayCursorBytes = 2048;
constexpr qint64 kMaxRelayAttachmentBytes = 104857600;
constexpr int kMaxRelayAnswerBytes = 16384;

// "GET", "POST" or "PUT"; empty for an unknown kind.
QString RelayMethod(RelayRequestKind kind);
// The path and query of a request, or empty when it is malformed (unknown
// kind, a batch id or key not canonical where the kind needs it, an upload
// row below 2).
QString RelayPath(const PayslipWireRequest &request);
// The first error code that applies, or empty when the request may be sent.
QString ValidateWireRequest(const PayslipWireRequest &request);

// The eight count names of a batch state and the seven item states, in
// their order.
const QStringList &BatchCountKeys();
const QStringList &ItemStates();

// What goes on the wire for one request: its content type and the body
// pieces in order (JSON: one piece; upload: head, attachment, tail; none for
// the GET requests).
struct WireBody {
    QByteArray contentType;
    QByteArray head;
    QByteArray attachment;
    QByteArray tail;
    qint64 Length() const { return head.size() + attachment.size() + tail.size(); }
};
// Builds the body of a request; an upload takes the given boundary
// (normally WireBoundary()). The attachment is shared, not copied.
WireBody BuildWireBody(const PayslipWireRequest &request, const QByteArray &boundary);
// "ZembrakPayroll" and the 32 hex digits of a new random UUID.
QByteArray WireBoundary();

// Retry-After as the relay's callers read it: whole seconds in decimal,
// above 3600 as 3600, below 2 or not a number as 1; no header gives 0.
int RelayRetryAfterSeconds(const std::optional<std::string> &value);
