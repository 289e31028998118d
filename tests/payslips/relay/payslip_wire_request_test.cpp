/*
 * Checks how a relay request is turned into a method, a path, a body and a refusal code, with no
 * network involved. Make and Upload build requests that pass as they stand, and the data rows then
 * change what the row is about, so the expected code points at the check that caught it. RelayPath
 * reports a refusal as an empty path, ValidateWireRequest as a code, where empty means accepted.
 * The later tests compare the JSON and multipart bodies byte for byte and pin the Retry-After
 * range and the shared name lists.
 */
#include "payslips/relay/payslip_wire_request.h"
#include "payslips/relay/relay_identifiers.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QString kId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString kPrefix = QStringLiteral("/api/v2/payroll-mail");

// Fills both identifiers whatever the kind, with the same UUID. A row that expects an empty path
// therefore has to spoil the one its kind uses: batchId for commit and cancel, batchKey for the
// lookup by key.
PayslipWireRequest Make(RelayRequestKind kind)
{
    PayslipWireRequest request;
    request.kind = kind;
    request.batchId = kId;
    request.batchKey = kId;
    return request;
}

// Gives exactly the seven keys an upload may carry; one more or one less is refused as
// invalid_metadata. The size and digest are computed from the attachment, so they agree with it
// until a row overwrites one of them.
QJsonObject Metadata(int row, const QByteArray &attachment)
{
    return QJsonObject{{QStringLiteral("sourceRow"), row},
                       {QStringLiteral("recipient"), QStringLiteral("a@b.cn")},
                       {QStringLiteral("subject"), QStringLiteral("s")},
                       {QStringLiteral("body"), QStringLiteral("b")},
                       {QStringLiteral("filename"), QStringLiteral("张三.xlsx")},
                       {QStringLiteral("bytes"), attachment.size()},
                       {QStringLiteral("sha256"), Sha256Hex(attachment)}};
}

// The row number goes into the request and into the metadata, and the two must agree. The limit
// has to be set here too, because an upload with a limit of zero is refused.
PayslipWireRequest Upload(int row = 2, const QByteArray &attachment = QByteArray("abc"))
{
    PayslipWireRequest request = Make(RelayRequestKind::UploadAttachment);
    request.sourceRow = row;
    request.attachment = attachment;
    request.metadata = Metadata(row, attachment);
    request.maxAttachmentBytes = 1024;
    return request;
}

} // namespace

// Lets the data tables carry a request inside a QVariant. It has to stand at global scope, outside
// the unnamed namespace, and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(PayslipWireRequest)

class PayslipWireRequestTest : public QObject
{
    Q_OBJECT
private slots:
    void Paths_data();
    void Paths();
    void Checks_data();
    void Checks();
    void CanonicalUuid_data();
    void CanonicalUuid();
    void JsonBodies();
    void MultipartLayout();
    void RetryAfter_data();
    void RetryAfter();
    void NameLists();
};

// An empty path stands for a refused request. The method depends on the kind alone, so a commit
// with a bad identifier still expects POST beside the empty path.
void PayslipWireRequestTest::Paths_data()
{
    QTest::addColumn<PayslipWireRequest>("request");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");

    QTest::newRow("status") << Make(RelayRequestKind::Status) << "GET" << kPrefix + "/status";
    QTest::newRow("start") << Make(RelayRequestKind::StartBatch) << "POST" << kPrefix + "/batches/start";
    QTest::newRow("upload") << Upload(17) << "PUT" << kPrefix + "/batches/" + kId + "/items/17/attachment";
    QTest::newRow("commit") << Make(RelayRequestKind::Commit) << "POST" << kPrefix + "/batches/" + kId + "/commit";
    QTest::newRow("page") << Make(RelayRequestKind::Page) << "GET" << kPrefix + "/batches/" + kId + "?limit=50";
    PayslipWireRequest cursor = Make(RelayRequestKind::Page);
    // Each reserved character is escaped and é becomes its two UTF-8 bytes, C3 A9. An unescaped
    // "&" would end the cursor at "a b" and start a second parameter named c.
    cursor.cursor = QStringLiteral("a b&c=/é");
    QTest::newRow("page with cursor") << cursor << "GET"
                                      << kPrefix + "/batches/" + kId + "?limit=50&cursor=a%20b%26c%3D%2F%C3%A9";
    QTest::newRow("by key") << Make(RelayRequestKind::FindByKey) << "GET" << kPrefix + "/batches/by-key/" + kId;
    QTest::newRow("cancel") << Make(RelayRequestKind::Cancel) << "POST" << kPrefix + "/batches/" + kId + "/cancel";
    QTest::newRow("retry") << Make(RelayRequestKind::Retry) << "POST" << kPrefix + "/batches/" + kId + "/retry";

    PayslipWireRequest upper = Make(RelayRequestKind::Commit);
    upper.batchId = kId.toUpper();
    QTest::newRow("upper-case id") << upper << "POST" << QString();
    PayslipWireRequest braced = Make(RelayRequestKind::Cancel);
    braced.batchId = QLatin1Char('{') + kId + QLatin1Char('}');
    QTest::newRow("braced id") << braced << "POST" << QString();
    PayslipWireRequest badKey = Make(RelayRequestKind::FindByKey);
    // The null UUID has the right shape and length, so only a separate test for it can refuse it.
    badKey.batchKey = QStringLiteral("00000000-0000-0000-0000-000000000000");
    QTest::newRow("null key") << badKey << "GET" << QString();
    QTest::newRow("row 1") << Upload(1) << "PUT" << QString();
    QTest::newRow("row 0") << Upload(0) << "PUT" << QString();
    // No kind has this value, and both functions must answer with an empty string instead of
    // falling into one of the known cases.
    QTest::newRow("unknown kind") << Make(static_cast<RelayRequestKind>(8)) << QString() << QString();
}

// QString compares null and empty as equal, so these rows do not tell which of the two a refusal
// returns.
void PayslipWireRequestTest::Paths()
{
    QFETCH(PayslipWireRequest, request);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QCOMPARE(RelayMethod(request.kind), method);
    QCOMPARE(RelayPath(request), path);
}

// The code is that of the first check that fails. Rows for later checks must therefore keep
// everything valid that is tested before, or they would report another code.
void PayslipWireRequestTest::Checks_data()
{
    QTest::addColumn<PayslipWireRequest>("request");
    QTest::addColumn<QString>("code");

    QTest::newRow("status") << Make(RelayRequestKind::Status) << QString();
    QTest::newRow("upload") << Upload() << QString();
    QTest::newRow("bad path") << Upload(1) << "invalid_request";
    PayslipWireRequest cursor = Make(RelayRequestKind::Page);
    cursor.cursor = QString(2048, QLatin1Char('c'));
    QTest::newRow("cursor of 2048 bytes") << cursor << QString();
    // The limit counts encoded bytes: 1024 times two, plus one, is 2049. A count of characters
    // would see only 1025 and let the cursor through.
    cursor.cursor = QString(1024, QChar(0x00e9)) + QLatin1Char('x');   // 2049 bytes in UTF-8
    QTest::newRow("cursor of 2049 bytes") << cursor << "invalid_request";

    PayslipWireRequest big = Make(RelayRequestKind::Commit);
    // The eight bytes around the value are two braces, the quoted key with three, the colon and
    // two quotes. The next row adds one more x and so crosses the limit by a single byte.
    big.body = QJsonObject{{QStringLiteral("p"), QString(16384 - 8, QLatin1Char('x'))}};   // {"p":"…"} = 16384
    QTest::newRow("body of 16384 bytes") << big << QString();
    big.body = QJsonObject{{QStringLiteral("p"), QString(16384 - 7, QLatin1Char('x'))}};
    QTest::newRow("body of 16385 bytes") << big << "request_too_large";

    PayslipWireRequest eighth = Upload();
    eighth.metadata.insert(QStringLiteral("name"), QStringLiteral("张三"));
    QTest::newRow("eighth metadata key") << eighth << "invalid_metadata";
    PayslipWireRequest noDigest = Upload();
    noDigest.metadata.remove(QStringLiteral("sha256"));
    QTest::newRow("no digest key") << noDigest << "invalid_metadata";
    // The body text alone is longer than 16384 bytes. Oversized metadata has the metadata code,
    // not request_too_large, which is the answer for a control body.
    PayslipWireRequest hugeMeta = Upload();
    hugeMeta.metadata.insert(QStringLiteral("body"), QString(16400, QLatin1Char('b')));
    QTest::newRow("metadata over 16384 bytes") << hugeMeta << "invalid_metadata";

    // The path is built from the request's row 3 and is valid, so only the comparison with the
    // metadata's row 4 can notice the difference.
    PayslipWireRequest otherRow = Upload(3);
    otherRow.metadata.insert(QStringLiteral("sourceRow"), 4);
    QTest::newRow("metadata row differs") << otherRow << "attachment_too_large_or_changed";
    PayslipWireRequest size = Upload();
    size.metadata.insert(QStringLiteral("bytes"), 4);
    QTest::newRow("size differs") << size << "attachment_too_large_or_changed";
    // Size 0 and the digest of no bytes agree with the attachment here, yet an empty one is
    // refused for being empty.
    PayslipWireRequest empty = Upload(2, QByteArray());
    QTest::newRow("empty attachment") << empty << "attachment_too_large_or_changed";
    // Zero means that nothing may be uploaded, not that there is no limit.
    PayslipWireRequest noLimit = Upload();
    noLimit.maxAttachmentBytes = 0;
    QTest::newRow("no limit") << noLimit << "attachment_too_large_or_changed";
    // The limit is inclusive: 1024 bytes pass and 1025 do not.
    PayslipWireRequest atLimit = Upload(2, QByteArray(1024, 'a'));
    QTest::newRow("at the limit") << atLimit << QString();
    PayslipWireRequest overLimit = Upload(2, QByteArray(1025, 'a'));
    QTest::newRow("over the limit") << overLimit << "attachment_too_large_or_changed";
    // "abd" is as long as "abc", so row and size still match and the digest is the only thing left
    // to differ.
    PayslipWireRequest digest = Upload();
    digest.metadata.insert(QStringLiteral("sha256"), Sha256Hex("abd"));
    QTest::newRow("digest differs") << digest << "hash_mismatch";

    PayslipWireRequest stray = Make(RelayRequestKind::Status);
    stray.attachment = "x";
    QTest::newRow("stray attachment") << stray << "unexpected_attachment";
}

void PayslipWireRequestTest::Checks()
{
    QFETCH(PayslipWireRequest, request);
    QFETCH(QString, code);
    QCOMPARE(ValidateWireRequest(request), code);
}

// One spelling counts as canonical: lower case, with hyphens, without braces and not null.
// Identifiers go into paths as they are, so a second accepted spelling would give one batch two
// addresses.
void PayslipWireRequestTest::CanonicalUuid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("canonical");
    QTest::newRow("canonical") << kId << true;
    QTest::newRow("upper case") << kId.toUpper() << false;
    QTest::newRow("braces") << QStringLiteral("{%1}").arg(kId) << false;
    QTest::newRow("null") << QStringLiteral("00000000-0000-0000-0000-000000000000") << false;
    QTest::newRow("no hyphens") << QString(kId).remove(QLatin1Char('-')) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("new") << NewUuidText() << true;
}

void PayslipWireRequestTest::CanonicalUuid()
{
    QFETCH(QString, text);
    QFETCH(bool, canonical);
    QCOMPARE(IsCanonicalUuid(text), canonical);
}

void PayslipWireRequestTest::JsonBodies()
{
    PayslipWireRequest commit = Make(RelayRequestKind::Commit);
    commit.body = QJsonObject{{QStringLiteral("operationId"), kId}, {QStringLiteral("expectedRevision"), "3"}};
    const WireBody body = BuildWireBody(commit, WireBoundary());
    QCOMPARE(body.contentType, QByteArray("application/json; charset=utf-8"));
    // QJsonObject keeps its keys sorted, so expectedRevision comes first although the body was
    // filled the other way round.
    QCOMPARE(body.head, QByteArray(R"({"expectedRevision":"3","operationId":")") + kId.toLatin1() + "\"}");
    QVERIFY(body.attachment.isEmpty() && body.tail.isEmpty());

    // A GET still names the JSON type and sends nothing.
    const WireBody get = BuildWireBody(Make(RelayRequestKind::Page), WireBoundary());
    QCOMPARE(get.contentType, QByteArray("application/json; charset=utf-8"));
    QCOMPARE(get.Length(), qint64(0));
}

void PayslipWireRequestTest::MultipartLayout()
{
    PayslipWireRequest upload = Upload(2, "abc");
    // This name must show up only inside the metadata JSON. The attachment part has the fixed name
    // payslip.xlsx, which keeps non-ASCII text out of the part's header.
    upload.metadata.insert(QStringLiteral("filename"), QStringLiteral("李四-2026年11月.xlsx"));
    const QByteArray boundary = WireBoundary();
    QVERIFY(QRegularExpression(QStringLiteral("^ZembrakPayroll[0-9a-f]{32}$"))
                .match(QString::fromLatin1(boundary)).hasMatch());
    // Each call gives a new boundary. A constant one could occur within an attachment and would
    // then cut it short.
    QVERIFY(WireBoundary() != boundary);

    const WireBody body = BuildWireBody(upload, boundary);
    QCOMPARE(body.contentType, "multipart/form-data; boundary=" + boundary);
    const QByteArray metadata = QJsonDocument(upload.metadata).toJson(QJsonDocument::Compact);
    // The head runs up to the blank line that ends the second part's headers, so the attachment's
    // bytes follow directly after it.
    const QByteArray head = "--" + boundary + "\r\n"
        "Content-Disposition: form-data; name=\"metadata\"\r\n"
        "Content-Type: application/json; charset=utf-8\r\n\r\n" + metadata + "\r\n--" + boundary + "\r\n"
        "Content-Disposition: form-data; name=\"attachment\"; filename=\"payslip.xlsx\"\r\n"
        "Content-Type: application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\r\n\r\n";
    QCOMPARE(body.head, head);
    QCOMPARE(body.attachment, QByteArray("abc"));
    QCOMPARE(body.tail, "\r\n--" + boundary + "--\r\n");
    // The tail is the boundary plus eight bytes: CRLF, two hyphens before, two after, and CRLF.
    // The 3 is the attachment "abc". The line break in front of the last boundary belongs to the
    // delimiter, not to the attachment.
    QCOMPARE(body.Length(), qint64(head.size() + 3 + boundary.size() + 8));
}

// Only a missing header gives 0. A header that is present gives 1 to 3600, and text that is not a
// plain whole number counts as 1.
void PayslipWireRequestTest::RetryAfter_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("seconds");
    QTest::newRow("none") << QString() << false << 0;
    QTest::newRow("0") << "0" << true << 1;
    QTest::newRow("1") << "1" << true << 1;
    QTest::newRow("2") << "2" << true << 2;
    QTest::newRow("3600") << "3600" << true << 3600;
    QTest::newRow("86400") << "86400" << true << 3600;
    // These 21 digits do not fit in 64 bits. They still mean a long wait, so the result is the cap
    // and not the 1 used for unreadable text.
    QTest::newRow("very long") << "999999999999999999999" << true << 3600;
    QTest::newRow("http date") << "Wed, 21 Oct 2026 07:28:00 GMT" << true << 1;
    QTest::newRow("negative") << "-5" << true << 1;
    QTest::newRow("fraction") << "2.5" << true << 1;
}

void PayslipWireRequestTest::RetryAfter()
{
    QFETCH(QString, value);
    QFETCH(bool, present);
    QFETCH(int, seconds);
    // The optional keeps a missing header apart from an empty one; an empty string alone could not
    // express that.
    const std::optional<std::string> header = present ? std::optional<std::string>(value.toStdString()) : std::nullopt;
    QCOMPARE(RelayRetryAfterSeconds(header), seconds);
}

void PayslipWireRequestTest::NameLists()
{
    // The order is compared too. The counts have one name more than the item states:
    // awaitingUpload is counted, but is no state of an item.
    QCOMPARE(BatchCountKeys(), QStringList({"awaitingUpload", "uploaded", "queued", "sending", "accepted", "failed",
                                            "cancelled", "unknown"}));
    QCOMPARE(ItemStates(),
             QStringList({"uploaded", "queued", "sending", "accepted", "failed", "cancelled", "unknown"}));
    // Compares addresses, so both calls must return a reference to one and the same list.
    QCOMPARE(&BatchCountKeys(), &BatchCountKeys());
}

QTEST_GUILESS_MAIN(PayslipWireRequestTest)
#include "payslip_wire_request_test.moc"
