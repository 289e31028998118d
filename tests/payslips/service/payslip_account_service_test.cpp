/*
 * Drives the account service from a request to its answer against a test relay that belongs to the
 * single test. SetConfig changes what the relay reports, SetRules scripts its next answers for
 * each endpoint, and Ledger and RequestsFor show what was mailed and asked. A protected recovery
 * record in the data folder links one service object to the next, so replacing the service plays a
 * restart of the program. The client and the relay must exist before a service is made and outlive
 * it. The last tests check the retry delay and the error texts without a relay's help.
 */
#include "payslips/service/payslip_account_service.h"
#include "payslips/relay/relay_identifiers.h"
#include "payslips/service/payslip_error_message.h"
#include "platform/protect/data_protection.h"
#include "tests/payslips/payroll_relay_process.h"
#include "tests/payslips/service/payslip_service_fixture.h"
#include "update/account/account_client.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// RecordIsProtected searches the written files for these bytes, so the text must be one that
// cannot occur there by chance.
const QByteArray kToken = "service-test-token-9d2e";

// The account id decides which folder holds the recovery record, through its digest; see
// RecordPath.
QJsonObject Profile(const QString &account = QStringLiteral("acct-1"))
{
    return QJsonObject{{QStringLiteral("account_id"), account}};
}

// Returns its argument unchanged. The parameter's type turns a bare brace list into a QJsonObject,
// where the surrounding QJsonArray would expect a QJsonValue. An empty step lets the relay answer
// as usual, which moves a later step on to a later request.
QJsonObject Step(const QJsonObject &step)
{
    return step;
}

// The flag is only what the relay says. The service forms its own view: after a 503 with the flag
// false, it still reports that a query is needed.
QJsonObject ErrorBody(const QString &code, bool queryRequired = false)
{
    return QJsonObject{{"error", QJsonObject{{"code", code}, {"queryRequired", queryRequired}}}};
}

} // namespace

class PayslipAccountServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void Status();
    void StatusJudgement_data();
    void StatusJudgement();
    void SubmitSendsEachMailOnceAndCloses();
    void BusyReplyAndDispatchRefusals();
    void SenderChangedSendsNothing();
    void InterruptedBatchContinuesOnlyWithTheSameDraft();
    void LostStartAnswerFoundByKey();
    void LostCommitAnswerSettledByQuery();
    void RateLimitedStepsWaitAndMailOnce();
    void RetryFailedRowsAfterBindingTheDraft();
    void CancelBeforeCommit();
    void RevisionConflictIsDefinitive();
    void PagesOfFifty();
    void SecondProcessGetsTheLockRefusal();
    void RecordIsProtected();
    void RecordChecks_data();
    void RecordChecks();
    void SignOutMidUpload();
    void DestroyedWhileOnTheWireCallsNothing();
    void RetryDelay_data();
    void RetryDelay();
    void ErrorMessages_data();
    void ErrorMessages();

private:
    std::unique_ptr<PayslipAccountService> NewService();
    QString RecordPath() const;
    void WriteRecord(const QJsonObject &record);

    // Members are destroyed in reverse order, so the client goes first, then the folders, and the
    // relay last.
    std::unique_ptr<PayrollRelayProcess> m_relay;
    std::unique_ptr<QTemporaryDir> m_local;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<AccountClient> m_client;
};

void PayslipAccountServiceTest::initTestCase()
{
}

// Every test has a relay, a ledger and folders of its own.
void PayslipAccountServiceTest::init()
{
    m_relay = std::make_unique<PayrollRelayProcess>();
    QString error;
    // The relay has to run before its address and certificate file can be used below. A failure
    // here leaves init, and the test itself is not run.
    QVERIFY2(m_relay->Start(kToken, &error), qPrintable(error));
    // Points OpenSSL's default lookup at the relay's own certificate, without which a TLS
    // connection to it would not verify. The file changes with the relay, so the variable is set
    // anew for each test.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_relay->CaFile()));
    m_local = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    // Moves the per-user folder into a temporary one, so code that follows this variable does not
    // touch the real profile.
    qputenv("LOCALAPPDATA", QFile::encodeName(m_local->path()));
    m_client = std::make_unique<AccountClient>(QUrl(m_relay->BaseUrl()), kToken, Profile(), 600000);
}

void PayslipAccountServiceTest::cleanup()
{
    // The client goes before the relay it talks to. Services are local to the tests and are gone
    // by now, which matters because they hold a plain pointer to the client.
    m_client.reset();
    m_relay.reset();
}

// Uses the same client, address and data folder each time. A second service therefore finds the
// record the first one left, as after a restart, but knows nothing of the draft that was loaded.
std::unique_ptr<PayslipAccountService> PayslipAccountServiceTest::NewService()
{
    return std::make_unique<PayslipAccountService>(m_client.get(), QUrl(m_relay->BaseUrl()), m_data->path());
}

// Works out the path apart from the service: the digest of the relay's address, then the digest of
// the account id. The account is fixed here, so the path still means the first account after
// another one has signed in.
QString PayslipAccountServiceTest::RecordPath() const
{
    const QString origin = Sha256Hex(QUrl(m_relay->BaseUrl()).toEncoded(QUrl::FullyEncoded));
    return m_data->path() + "/" + origin + "/" + Sha256Hex("acct-1") + "/session.dpapi";
}

// Plants a record before a service exists. The folder must be made here because no service has
// done so yet. A failed QVERIFY only leaves this helper; the caller goes on, with the failure
// already recorded.
void PayslipAccountServiceTest::WriteRecord(const QJsonObject &record)
{
    std::string blob;
    std::string error;
    QVERIFY(platform::protect::ProtectData(QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString(),
                                           "Zembrak account", &blob, &error));
    QDir().mkpath(QFileInfo(RecordPath()).path());
    QFile file(RecordPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(blob.data(), qint64(blob.size()));
}

void PayslipAccountServiceTest::Status()
{
    auto service = NewService();
    const ServiceAnswer answer = CallService(*service, "status");
    QVERIFY(answer.Ok());
    QCOMPARE(answer.result.value("available").toBool(), true);
    QCOMPARE(answer.result.value("canSend").toBool(), true);
    QCOMPARE(answer.result.value("sender").toString(), QStringLiteral("payroll@relay.invalid"));
    QCOMPARE(answer.result.value("senderRevision").toString(), QStringLiteral("7"));
    QCOMPARE(answer.result.value("message").toString(), QStringLiteral("连接可用"));
    QVERIFY(answer.result.value("limits").isObject());

    // A relay that answers 503 fails the operation; the outcome is unknown.
    m_relay->SetRules(QJsonObject{{"status", QJsonArray{Step({{"status", 503}, {"body", ErrorBody("busy")}})}}});
    const ServiceAnswer failed = CallService(*service, "status");
    QVERIFY(failed.called);
    QCOMPARE(failed.message, PayslipErrorMessage("busy"));
    // A 503 does not show whether anything was done, so the failure is not definitive and asks for
    // a query. No batch was begun, hence there is nothing to recover.
    QCOMPARE(failed.result.value("queryRequired").toBool(), true);
    QCOMPARE(failed.result.value("definitiveFailure").toBool(), false);
    QCOMPARE(failed.result.value("recoveryRequired").toBool(), false);
}

// Each row spoils one part of the relay's status. None of them is an error of the call: the
// operation succeeds and reports that mail is unavailable.
void PayslipAccountServiceTest::StatusJudgement_data()
{
    QTest::addColumn<QJsonObject>("status");
    QTest::addColumn<bool>("available");
    QTest::newRow("api version 2") << QJsonObject{{"apiVersion", 2}} << false;
    QTest::newRow("cannot send") << QJsonObject{{"canSend", false}} << false;
    QTest::newRow("sender not ready") << QJsonObject{{"senderState", "unverified"}} << false;
    QTest::newRow("revision 007") << QJsonObject{{"senderRevision", "007"}} << false;
    // 243 letters and the 12 characters of "@example.com" make 255.
    QTest::newRow("address of 255") << QJsonObject{{"senderAddress", QString(243, 'a') + "@example.com"}} << false;
    QTest::newRow("control limit 8192")
        << QJsonObject{{"limits", QJsonObject{{"maxItems", 10}, {"maxAttachmentBytes", 100}, {"maxBatchBytes", 100},
                                              {"controlJsonBytes", 8192}, {"maxItemMetadataBytes", 16384}}}}
        << false;
}

void PayslipAccountServiceTest::StatusJudgement()
{
    QFETCH(QJsonObject, status);
    QFETCH(bool, available);
    m_relay->SetConfig(QJsonObject{{"status", status}});
    auto service = NewService();
    const ServiceAnswer answer = CallService(*service, "status");
    QVERIFY(answer.Ok());
    QCOMPARE(answer.result.value("available").toBool(), available);
    QCOMPARE(answer.result.value("message").toString(), PayslipErrorMessage("mail_unavailable"));
    // The limits are passed on as the relay sent them, even when they are the reason for the
    // unavailable state.
    if (status.contains("limits"))
        QCOMPARE(answer.result.value("limits").toObject(), status.value("limits").toObject());
}

void PayslipAccountServiceTest::SubmitSendsEachMailOnceAndCloses()
{
    auto service = NewService();
    const QJsonObject draft = TestDraft({2, 3, 5});
    const ServiceAnswer sent = CallService(*service, "submit", draft);
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    QCOMPARE(sent.result.value("state").toString(), QStringLiteral("completed"));
    QCOMPARE(sent.result.value("complete").toBool(), true);
    QCOMPARE(sent.result.value("originalDraftLoaded").toBool(), true);
    QCOMPARE(sent.result.value("recoveryRequired").toBool(), false);
    // The same identifier is given under both names, and both have to stay equal.
    QCOMPARE(sent.result.value("id").toString(), sent.result.value("batchId").toString());
    QCOMPARE(sent.result.value("items").toArray().size(), 3);
    QCOMPARE(m_relay->Ledger().size(), 3);

    const QJsonObject record = service->RecoveryRecordForTest();
    QCOMPARE(record.value("batchId").toString(), sent.result.value("batchId").toString());
    // The record names an operation only while its outcome is open. Once the commit is settled the
    // entry has to be gone, or a later start would try to recover it.
    QVERIFY(!record.contains("operation"));
    QCOMPARE(record.value("itemCount").toInt(), 3);
    const QDateTime created = QDateTime::fromString(record.value("createdAt").toString(), Qt::ISODate);
    const QDateTime expires = QDateTime::fromString(record.value("expiresAt").toString(), Qt::ISODate);
    // 604800 seconds are 7 times 86400, so the record is good for seven days.
    QCOMPARE(created.secsTo(expires), qint64(604800));
    QVERIFY(record.value("createdAt").toString().endsWith('Z'));

    // The same content again is the same batch: the relay mails nothing more.
    const ServiceAnswer again = CallService(*service, "submit", draft);
    QVERIFY2(again.Ok(), qPrintable(again.message));
    QCOMPARE(again.result.value("batchId"), sent.result.value("batchId"));
    QCOMPARE(m_relay->Ledger().size(), 3);

    // Closing needs an explicit confirmation even for a completed batch. Without it the record
    // stays and the answer asks for a query.
    const ServiceAnswer unconfirmed = CallService(*service, "close", QJsonObject{{"confirmed", false}});
    QCOMPARE(unconfirmed.message, PayslipErrorMessage("pending_operation"));
    QCOMPARE(unconfirmed.result.value("queryRequired").toBool(), true);
    const ServiceAnswer closed = CallService(*service, "close", QJsonObject{{"confirmed", true}});
    QVERIFY2(closed.Ok(), qPrintable(closed.message));
    QCOMPARE(closed.result, QJsonObject({{"closed", true}}));
    QVERIFY(QFile::exists(RecordPath()));   // the protected empty object; never deleted
    // A second close succeeds as well, but with an empty result, because there was nothing left to
    // close. The emptied record counts as none, so the query that follows finds nothing.
    const ServiceAnswer nothing = CallService(*service, "close", QJsonObject{{"confirmed", true}});
    QVERIFY(nothing.Ok());
    QCOMPARE(nothing.result, QJsonObject());
    QCOMPARE(CallService(*service, "query").message, PayslipErrorMessage("no_recovery_record"));
}

void PayslipAccountServiceTest::BusyReplyAndDispatchRefusals()
{
    auto service = NewService();
    ServiceAnswer first;
    // Calls Request directly since it returns before the answer is there, which leaves the service
    // busy for the next call. The callback writes to a local by reference, so the test has to wait
    // for it before it ends.
    service->Request("status", QJsonObject(), [&first](const QJsonObject &result, const QString &message) {
        first.called = true;
        first.result = result;
        first.message = message;
    });
    const ServiceAnswer busy = CallService(*service, "status");
    QCOMPARE(busy.message, QStringLiteral("正在处理工资条任务，请稍候。"));
    // The busy answer holds this one flag and nothing else. It concerns the refused call, and the
    // first operation goes on to finish undisturbed.
    QCOMPARE(busy.result, QJsonObject({{"definitiveFailure", true}}));
    QTRY_VERIFY_WITH_TIMEOUT(first.called, 30000);
    QVERIFY(first.message.isEmpty());

    // Operation names are matched with their case, so "Status" is as unknown as an empty name.
    for (const QString &name : {QStringLiteral("Status"), QStringLiteral("send"), QString()}) {
        const ServiceAnswer refused = CallService(*service, name);
        QCOMPARE(refused.message, PayslipErrorMessage("invalid_request"));
        QCOMPARE(refused.result.value("definitiveFailure").toBool(), true);
    }
    QVERIFY(CallService(*service, "submit", TestDraft({2})).Ok());
    const QString id = service->RecoveryRecordForTest().value("batchId").toString();
    // A query may name the batch, and keys it does not know are ignored. An identifier other than
    // the record's is refused, and since the record still stands, that answer reports recovery as
    // required.
    QVERIFY(CallService(*service, "query", QJsonObject{{"id", id}, {"key", "ignored"}}).Ok());
    QVERIFY(CallService(*service, "recover").Ok());
    const ServiceAnswer other = CallService(*service, "query", QJsonObject{{"id", NewUuidText()}});
    QCOMPARE(other.message, PayslipErrorMessage("invalid_request"));
    QCOMPARE(other.result.value("recoveryRequired").toBool(), true);

    // Without a client there is no account, and with it no record folder. The answer is
    // client_unavailable although the first service still uses the same data folder, so the client
    // is tested before the record's lock.
    PayslipAccountService orphan(nullptr, QUrl(m_relay->BaseUrl()), m_data->path());
    QCOMPARE(CallService(orphan, "status").message, PayslipErrorMessage("client_unavailable"));
}

void PayslipAccountServiceTest::SenderChangedSendsNothing()
{
    auto service = NewService();
    // The draft was made for revision 6 while the relay reports 7. A mail must not go out under a
    // sender the user did not see.
    const ServiceAnswer changed = CallService(*service, "submit", TestDraft({2}, QString(), "6"));
    QCOMPARE(changed.message, PayslipErrorMessage("sender_revision_changed"));
    QCOMPARE(changed.result.value("definitiveFailure").toBool(), true);
    QJsonObject numeric = TestDraft({2});
    numeric.insert("senderRevision", 7);   // a number is not the relay's text
    QCOMPARE(CallService(*service, "submit", numeric).message, PayslipErrorMessage("sender_revision_changed"));
    // The refusal comes before the first lasting step: no record is written and no start is sent.
    // A changed sender therefore leaves nothing to recover.
    QVERIFY(!QFile::exists(RecordPath()));
    QVERIFY(m_relay->RequestsFor("start").isEmpty());

    // The retention time has a fraction, which makes the status unusable for a submit. It too must
    // fail before a record exists.
    m_relay->SetConfig(QJsonObject{{"status", QJsonObject{{"limits", QJsonObject{
        {"maxItems", 10}, {"maxAttachmentBytes", 1000}, {"maxBatchBytes", 10000}, {"controlJsonBytes", 16384},
        {"maxItemMetadataBytes", 16384}, {"idempotencyRetentionSeconds", 86400.5}}}}}});
    QCOMPARE(CallService(*service, "submit", TestDraft({2})).message, PayslipErrorMessage("invalid_response"));
    QVERIFY(!QFile::exists(RecordPath()));
}

void PayslipAccountServiceTest::InterruptedBatchContinuesOnlyWithTheSameDraft()
{
    // The second upload is refused outright: the record stays with the batch.
    m_relay->SetRules(QJsonObject{{"upload", QJsonArray{Step({}), Step({{"status", 400}, {"body", ErrorBody("disk_full")}})}}});
    auto service = NewService();
    const QJsonObject draft = TestDraft({2, 3, 4});
    const ServiceAnswer cut = CallService(*service, "submit", draft);
    QCOMPARE(cut.message, PayslipErrorMessage("disk_full"));
    QCOMPARE(cut.result.value("recoveryRequired").toBool(), true);
    // Uploading alone mails nothing; that starts with the commit, which was not reached.
    QCOMPARE(m_relay->Ledger().size(), 0);

    // Another draft is refused while the batch is open.
    service = NewService();
    const ServiceAnswer other = CallService(*service, "submit", TestDraft({2, 3, 4, 5}));
    QCOMPARE(other.message, PayslipErrorMessage("recovery_pending_batch"));
    QCOMPARE(other.result.value("queryRequired").toBool(), true);

    const ServiceAnswer recovered = CallService(*service, "recover");
    QVERIFY2(recovered.Ok(), qPrintable(recovered.message));
    QCOMPARE(recovered.result.value("state").toString(), QStringLiteral("awaiting_upload"));
    // The record identifies the batch but does not contain the draft, so after a restart the batch
    // can be looked at but not continued without submitting the draft again.
    QCOMPARE(recovered.result.value("originalDraftLoaded").toBool(), false);
    QCOMPARE(recovered.result.value("counts").toObject().value("uploaded").toInt(), 1);

    const int uploadsBefore = m_relay->RequestsFor("upload").size();
    const ServiceAnswer resumed = CallService(*service, "submit", draft);
    QVERIFY2(resumed.Ok(), qPrintable(resumed.message));
    QCOMPARE(resumed.result.value("state").toString(), QStringLiteral("completed"));
    QCOMPARE(m_relay->RequestsFor("upload").size(), uploadsBefore + 2);   // row 2 is not sent again
    QCOMPARE(m_relay->Ledger().size(), 3);
    // One start came from the first submit and one from the resumed one; the foreign draft caused
    // none. The batch id stays the same, so the repeated start found the batch and did not create
    // another.
    QCOMPARE(m_relay->RequestsFor("start").size(), 2);
    QCOMPARE(resumed.result.value("batchId"), recovered.result.value("batchId"));
}

void PayslipAccountServiceTest::LostStartAnswerFoundByKey()
{
    // With "act" the relay carries the request out, and with "drop" the client never gets the
    // answer. The batch then exists without the client knowing its id, and the key it chose
    // beforehand is the only way to find it.
    m_relay->SetRules(QJsonObject{{"start", QJsonArray{Step({{"act", true}, {"drop", true}, {"repeat", false}}),
                                                      Step({{"act", true}, {"drop", true}})}}});
    auto service = NewService();
    const ServiceAnswer sent = CallService(*service, "submit", TestDraft({2, 3}));
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    QCOMPARE(sent.result.value("state").toString(), QStringLiteral("completed"));
    QVERIFY(!m_relay->RequestsFor("by-key").isEmpty());
    QCOMPARE(m_relay->Ledger().size(), 2);
}

void PayslipAccountServiceTest::LostCommitAnswerSettledByQuery()
{
    // The relay has taken the commit, but both answers are lost. The client cannot tell this from
    // a commit that never arrived, so it has to ask for the batch's state.
    m_relay->SetRules(QJsonObject{{"commit", QJsonArray{Step({{"act", true}, {"drop", true}}),
                                                       Step({{"act", true}, {"drop", true}})}}});
    auto service = NewService();
    const ServiceAnswer sent = CallService(*service, "submit", TestDraft({2, 3}));
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    QCOMPARE(sent.result.value("state").toString(), QStringLiteral("completed"));
    // The pending entry must be cleared although no commit was ever answered. The two mails in the
    // ledger show that repeating the commit did not send them twice.
    QVERIFY(!service->RecoveryRecordForTest().contains("operation"));
    QCOMPARE(m_relay->Ledger().size(), 2);
}

void PayslipAccountServiceTest::RateLimitedStepsWaitAndMailOnce()
{
    // A 429 on the start, on an upload and on the commit: three waits, the
    // whole budget of one operation, and every mail goes out once.
    const QJsonObject limited = Step({{"status", 429}, {"headers", QJsonObject{{"Retry-After", "1"}}},
                                      {"body", ErrorBody("rate_limited")}});
    // Each list is used up in order, and after that the relay answers as usual. The empty upload
    // step lets row 2 pass, so the limit hits row 3.
    m_relay->SetRules(QJsonObject{{"start", QJsonArray{limited}},
                                  {"upload", QJsonArray{Step({}), limited}},
                                  {"commit", QJsonArray{limited}}});
    auto service = NewService();
    const ServiceAnswer sent = CallService(*service, "submit", TestDraft({2, 3}));
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    QCOMPARE(sent.result.value("state").toString(), QStringLiteral("completed"));
    QCOMPARE(m_relay->RequestsFor("start").size(), 2);
    // Two rows and one repeat make three uploads; the start and the commit have one repeat each.
    // Only the refused step is done again, not the ones before it.
    QCOMPARE(m_relay->RequestsFor("upload").size(), 3);
    QCOMPARE(m_relay->RequestsFor("commit").size(), 2);
    QCOMPARE(m_relay->Ledger().size(), 2);
    QVERIFY(!service->RecoveryRecordForTest().contains("operation"));
}

void PayslipAccountServiceTest::RetryFailedRowsAfterBindingTheDraft()
{
    // These rows fail on the first round only: the retry below gets them accepted with the same
    // setting still in place.
    m_relay->SetConfig(QJsonObject{{"failRows", QJsonArray{3, 5}}});
    auto service = NewService();
    const QJsonObject draft = TestDraft({2, 3, 5});
    const ServiceAnswer sent = CallService(*service, "submit", draft);
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    QCOMPARE(sent.result.value("counts").toObject().value("failed").toInt(), 2);
    // Kept from before the restart. It is still valid afterwards because recovering only reads the
    // batch and does not advance its revision.
    const QString revision = sent.result.value("revision").toString();

    // A restart: the draft is no longer loaded.
    service = NewService();
    const ServiceAnswer recovered = CallService(*service, "recover");
    QVERIFY(recovered.Ok());
    QCOMPARE(recovered.result.value("originalDraftLoaded").toBool(), false);
    const QJsonObject retry{{"confirmed", true}, {"expectedRevision", revision}, {"sourceRows", QJsonArray{3, 5}}};
    // Recovery alone is not enough for a retry, which sends mail again. The user has to show that
    // the same draft is at hand.
    QCOMPARE(CallService(*service, "retry", retry).message, PayslipErrorMessage("original_draft_required"));

    // The draft has the same rows but other content, so comparing row numbers would not be enough
    // to refuse it.
    QCOMPARE(CallService(*service, "bind-draft", TestDraft({2, 3, 5}, "changed")).message,
             PayslipErrorMessage("original_draft_mismatch"));
    const ServiceAnswer bound = CallService(*service, "bind-draft", draft);
    QVERIFY2(bound.Ok(), qPrintable(bound.message));
    QCOMPARE(bound.result.value("originalDraftLoaded").toBool(), true);

    // The rows must be in ascending order, have failed, and be whole numbers. Here they are out of
    // order, then row 2, which was accepted, then a fraction.
    const QJsonObject badRows[] = {
        {{"confirmed", true}, {"expectedRevision", revision}, {"sourceRows", QJsonArray{5, 3}}},
        {{"confirmed", true}, {"expectedRevision", revision}, {"sourceRows", QJsonArray{2}}},
        {{"confirmed", true}, {"expectedRevision", revision}, {"sourceRows", QJsonArray{2.5}}}};
    for (const QJsonObject &bad : badRows)
        QCOMPARE(CallService(*service, "retry", bad).message, PayslipErrorMessage("not_retryable"));
    // A missing confirmation counts the same as one that is false.
    QCOMPARE(CallService(*service, "retry", QJsonObject{{"expectedRevision", revision}, {"sourceRows", QJsonArray{3}}})
                 .message,
             PayslipErrorMessage("confirmation_required"));
    QJsonObject stale = retry;
    // One above the real revision stands for a batch that changed after the user looked at it. The
    // refusal is definitive and leaves no pending operation, or the valid retry that follows could
    // not run.
    stale.insert("expectedRevision", QString::number(revision.toInt() + 1));
    const ServiceAnswer conflict = CallService(*service, "retry", stale);
    QCOMPARE(conflict.message, QStringLiteral("发送状态已变化，请刷新后重新核对并确认。"));
    QCOMPARE(conflict.result.value("definitiveFailure").toBool(), true);

    const ServiceAnswer retried = CallService(*service, "retry", retry);
    QVERIFY2(retried.Ok(), qPrintable(retried.message));
    QCOMPARE(retried.result.value("counts").toObject().value("accepted").toInt(), 3);
    // Three mails in all: row 2 from the first round, and rows 3 and 5 from the retry. Row 2 was
    // not mailed again.
    QCOMPARE(m_relay->Ledger().size(), 3);
    QVERIFY(CallService(*service, "close", QJsonObject{{"confirmed", true}}).Ok());
}

void PayslipAccountServiceTest::CancelBeforeCommit()
{
    // The very first upload is refused, so the batch exists with nothing in it and was not
    // committed.
    m_relay->SetRules(QJsonObject{{"upload", QJsonArray{Step({{"status", 400}, {"body", ErrorBody("disk_full")}})}}});
    auto service = NewService();
    QVERIFY(!CallService(*service, "submit", TestDraft({2, 3})).Ok());
    // The failed submit gives no revision to rely on, so the test asks for the current one. A
    // cancel has to name the revision it was decided on.
    const ServiceAnswer state = CallService(*service, "query");
    QVERIFY(state.Ok());
    QCOMPARE(CallService(*service, "cancel", QJsonObject{{"expectedRevision", state.result.value("revision")}}).message,
             PayslipErrorMessage("confirmation_required"));
    const ServiceAnswer cancelled = CallService(
        *service, "cancel", QJsonObject{{"confirmed", true}, {"expectedRevision", state.result.value("revision")}});
    QVERIFY2(cancelled.Ok(), qPrintable(cancelled.message));
    QCOMPARE(cancelled.result.value("state").toString(), QStringLiteral("cancelled"));
    QCOMPARE(m_relay->Ledger().size(), 0);
    // A cancelled batch is finished and can be closed, which frees the account for another draft.
    QVERIFY(CallService(*service, "close", QJsonObject{{"confirmed", true}}).Ok());
}

void PayslipAccountServiceTest::RevisionConflictIsDefinitive()
{
    m_relay->SetRules(QJsonObject{{"commit", QJsonArray{Step({{"status", 409}, {"body", ErrorBody("revision_conflict")}})}}});
    auto service = NewService();
    const ServiceAnswer refused = CallService(*service, "submit", TestDraft({2}));
    QCOMPARE(refused.message, QStringLiteral("发送状态已变化，请刷新后重新核对并确认。"));
    // Unlike a 503, a 409 shows that the relay did not act. The commit is therefore dropped from
    // the record and not kept as an operation to settle.
    QCOMPARE(refused.result.value("definitiveFailure").toBool(), true);
    QVERIFY(!service->RecoveryRecordForTest().contains("operation"));
    QCOMPARE(m_relay->Ledger().size(), 0);
    // Submitting the same draft again commits it.
    QVERIFY(CallService(*service, "submit", TestDraft({2})).Ok());
    QCOMPARE(m_relay->Ledger().size(), 1);
}

void PayslipAccountServiceTest::PagesOfFifty()
{
    QList<int> rows;
    // Rows 2 to 121 are 120 items, which makes pages of 50, 50 and 20.
    for (int row = 2; row < 122; ++row)
        rows.append(row);
    auto service = NewService();
    const ServiceAnswer sent = CallService(*service, "submit", TestDraft(rows), 120000);
    QVERIFY2(sent.Ok(), qPrintable(sent.message));
    const QJsonArray items = sent.result.value("items").toArray();
    QCOMPARE(items.size(), 120);
    QCOMPARE(items.first().toObject().value("sourceRow").toInt(), 2);
    QCOMPARE(items.last().toObject().value("sourceRow").toInt(), 121);
    // The pages are merged into one result, so the caller gets no cursor to follow.
    QVERIFY(sent.result.value("nextCursor").isNull());
    QCOMPARE(m_relay->Ledger().size(), 120);
    const QList<QJsonObject> pages = m_relay->RequestsFor("page");
    // The last page is asked for with cursor 100, after two full pages. The relay's cursor is sent
    // back as it came.
    QCOMPARE(pages.last().value("query").toString(), QStringLiteral("limit=50&cursor=100"));
}

void PayslipAccountServiceTest::SecondProcessGetsTheLockRefusal()
{
    auto first = NewService();
    // The first request takes the lock, and the service keeps it after the answer for as long as
    // it exists.
    QVERIFY(CallService(*first, "status").Ok());
    // The lock is held natively, so another holder in this process stands
    // for another process.
    auto second = NewService();
    QCOMPARE(CallService(*second, "status").message, PayslipErrorMessage("recovery_in_use"));
    // The second service does not try for the lock again. Its first attempt failed, and from then
    // on its record storage counts as unusable, which is why the code differs.
    QCOMPARE(CallService(*second, "status").message, PayslipErrorMessage("recovery_storage_error"));
    QVERIFY(CallService(*first, "status").Ok());
}

void PayslipAccountServiceTest::RecordIsProtected()
{
    auto service = NewService();
    QVERIFY(CallService(*service, "submit", TestDraft({2, 3})).Ok());
    QFile file(RecordPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The key names of the record would be readable in plain JSON. Their absence, and bytes that
    // do not parse as JSON, show that the content was stored protected.
    QVERIFY(!bytes.contains("batchKey"));
    QVERIFY(QJsonDocument::fromJson(bytes).isNull());
    // No file of the service holds the token.
    QDirIterator files(m_data->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Looks into each file below the data folder, hidden ones included, so a token written
    // somewhere other than the record is found as well.
    while (files.hasNext()) {
        QFile each(files.next());
        QVERIFY(each.open(QIODevice::ReadOnly));
        QVERIFY2(!each.readAll().contains(kToken), qPrintable(each.fileName()));
    }
}

// A row starts from the valid record in RecordChecks, overwrites the keys in "change" and drops
// the one in "removed". An empty code means that the record must be accepted.
void PayslipAccountServiceTest::RecordChecks_data()
{
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("code");

    // Times are written as seconds from the moment the row runs ("now+70"):
    // rows made up front would drift towards the past while the rows before
    // them run, by many seconds on a busy machine.
    const auto at = [](qint64 seconds) {
        // A negative number brings its own minus, so only the others need a sign added: 70 gives
        // "now+70" and -100 gives "now-100". The pattern in RecordChecks insists on a sign.
        return (seconds < 0 ? QStringLiteral("now") : QStringLiteral("now+")) + QString::number(seconds);
    };
    QTest::newRow("valid") << QJsonObject() << QString() << QString();
    // The set of keys is closed, and an unknown one makes the whole record invalid.
    QTest::newRow("extra key") << QJsonObject{{"note", "x"}} << QString() << "recovery_record_invalid";
    QTest::newRow("version as text") << QJsonObject{{"version", "1"}} << QString() << "recovery_record_invalid";
    QTest::newRow("foreign owner") << QJsonObject{{"owner", Sha256Hex("other")}} << QString() << "recovery_record_invalid";
    // A creation time a little ahead is accepted, so that clocks which differ slightly do not lock
    // the user out. The tolerance ends somewhere between 50 and 70 seconds.
    QTest::newRow("created 50 s ahead") << QJsonObject{{"createdAt", at(50)}} << QString() << QString();
    QTest::newRow("created 70 s ahead") << QJsonObject{{"createdAt", at(70)}} << QString() << "recovery_record_invalid";
    // Both times move, so that creation still lies before expiry and the record is sound apart
    // from its age. Only then does it get the code for an expired one.
    QTest::newRow("expired") << QJsonObject{{"createdAt", at(-100)}, {"expiresAt", at(-1)}} << QString()
                             << "recovery_record_expired";
    QTest::newRow("1000 items") << QJsonObject{{"itemCount", 1000}} << QString() << QString();
    QTest::newRow("1001 items") << QJsonObject{{"itemCount", 1001}} << QString() << "recovery_record_invalid";
    QTest::newRow("2.5 items") << QJsonObject{{"itemCount", 2.5}} << QString() << "recovery_record_invalid";
    // An empty id is valid: the record is needed before the relay has named the batch. It may also
    // be missing, as in the first row, but it must not be a number.
    QTest::newRow("empty batch id") << QJsonObject{{"batchId", ""}} << QString() << QString();
    QTest::newRow("batch id a number") << QJsonObject{{"batchId", 5}} << QString() << "recovery_record_invalid";
    QTest::newRow("no digest") << QJsonObject() << "payloadSha256" << "recovery_record_invalid";
    const QString operationId = NewUuidText();
    // A pending commit has to name more than its operation id and revision. Without the digest the
    // record could not be tied to the content that was to be sent.
    QTest::newRow("commit without digest")
        << QJsonObject{{"operation", QJsonObject{{"action", "commit"},
                                                 {"control", QJsonObject{{"operationId", operationId},
                                                                         {"expectedRevision", "3"}}}}}}
        << QString() << "recovery_record_invalid";
    // The numbers are rows of the sheet, not positions in the batch, so row 40 is fine in a record
    // of 2 items. They must rise strictly, which the repeated 2 in the next row does not.
    QTest::newRow("retry 2, 7, 40")
        << QJsonObject{{"operation", QJsonObject{{"action", "retry"},
                                                 {"control", QJsonObject{{"operationId", operationId},
                                                                         {"expectedRevision", "3"},
                                                                         {"sourceRows", QJsonArray{2, 7, 40}}}}}}}
        << QString() << QString();
    QTest::newRow("retry 2, 2")
        << QJsonObject{{"operation", QJsonObject{{"action", "retry"},
                                                 {"control", QJsonObject{{"operationId", operationId},
                                                                         {"expectedRevision", "3"},
                                                                         {"sourceRows", QJsonArray{2, 2}}}}}}}
        << QString() << "recovery_record_invalid";
}

void PayslipAccountServiceTest::RecordChecks()
{
    QFETCH(QJsonObject, change);
    QFETCH(QString, removed);
    QFETCH(QString, code);
    // Read once, so that all times of a record are measured from the same moment and their
    // distances are exact.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonObject record{{"version", 1},
                       {"owner", Sha256Hex("acct-1")},
                       {"origin", Sha256Hex(QUrl(m_relay->BaseUrl()).toEncoded(QUrl::FullyEncoded))},
                       {"batchKey", NewUuidText()},
                       {"payloadSha256", Sha256Hex("payload")},
                       {"itemCount", 2},
                       {"createdAt", now.toString(Qt::ISODate)},
                       {"expiresAt", now.addSecs(3600).toString(Qt::ISODate)}};
    static const QRegularExpression fromNow(QStringLiteral("^now([+-]\\d+)$"));
    for (auto it = change.begin(); it != change.end(); ++it) {
        // toString gives an empty string for values that are not text. Numbers and objects
        // therefore do not match the pattern and are inserted as they are.
        const QRegularExpressionMatch offset = fromNow.match(it.value().toString());
        if (offset.hasMatch())
            record.insert(it.key(), now.addSecs(offset.captured(1).toLongLong()).toString(Qt::ISODate));
        else
            record.insert(it.key(), it.value());
    }
    if (!removed.isEmpty())
        record.remove(removed);
    // Must happen before the first request, because that is when the service reads the record.
    WriteRecord(record);
    auto service = NewService();
    const ServiceAnswer answer = CallService(*service, "status");
    QCOMPARE(answer.message, code.isEmpty() ? QString() : PayslipErrorMessage(code));
    if (!code.isEmpty())
        QCOMPARE(answer.result.value("recoveryRequired").toBool(), true);
    // The client never rewrites a record it cannot use.
    QFile file(RecordPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::string plain, description, error;
    QVERIFY(platform::protect::UnprotectData(file.readAll().toStdString(), &plain, &description, &error));
    // Decrypts the file and compares it whole, for accepted records as well as refused ones. A
    // record that cannot be used is the only trace of a batch that may have been mailed.
    QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(plain)).object(), record);
}

void PayslipAccountServiceTest::SignOutMidUpload()
{
    // The relay keeps the upload waiting before it acts on it, which gives the test a fixed point
    // in the middle of the submit.
    m_relay->SetRules(QJsonObject{{"upload", QJsonArray{Step({{"hold", "before"}})}}});
    auto service = NewService();
    ServiceAnswer answer;
    service->Request("submit", TestDraft({2, 3}), [&answer](const QJsonObject &result, const QString &message) {
        answer.called = true;
        // Counts the calls because a request must be answered exactly once, even if its network
        // reply still ends after the sign-out.
        answer.calls += 1;
        answer.result = result;
        answer.message = message;
    });
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->Held("upload"), 30000);
    m_client->SignOut();
    // No events are processed between the sign-out and this line, so the callback has to run
    // within SignOut itself.
    QVERIFY(answer.called);
    QCOMPARE(answer.message, PayslipErrorMessage("session_context_changed"));
    QCOMPARE(answer.result.value("queryRequired").toBool(), true);
    QCOMPARE(answer.calls, 1);
    // Gives late events from the aborted upload the time to arrive. None of them may call back a
    // second time.
    QTest::qWait(50);
    QCOMPARE(answer.calls, 1);

    // Signed in again as the same account, the batch continues.
    m_client->SignIn(kToken, Profile(), 600000);
    // The held step must be cleared before the next submit, or its uploads could be made to wait
    // as well.
    m_relay->SetRules(QJsonObject());
    const ServiceAnswer resumed = CallService(*service, "submit", TestDraft({2, 3}));
    QVERIFY2(resumed.Ok(), qPrintable(resumed.message));
    QCOMPARE(m_relay->Ledger().size(), 2);

    // Another account: another folder, the old record stays untouched.
    m_client->SignIn(kToken, Profile("acct-2"), 600000);
    QCOMPARE(CallService(*service, "query").message, PayslipErrorMessage("no_recovery_record"));
    QVERIFY(QFile::exists(RecordPath()));
}

void PayslipAccountServiceTest::DestroyedWhileOnTheWireCallsNothing()
{
    m_relay->SetRules(QJsonObject{{"status", QJsonArray{Step({{"hold", "before"}})}}});
    auto service = NewService();
    bool called = false;
    service->Request("status", QJsonObject(), [&called](const QJsonObject &, const QString &) { called = true; });
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->Held("status"), 30000);
    // Destroys the service while its request is waiting at the relay. The callback refers to a
    // local of the caller, which may no longer exist by then, so it has to be dropped and not
    // called with an error.
    service.reset();
    QTest::qWait(100);
    QVERIFY(!called);
}

// The delay is the larger of 1000 ms doubled for each further retry and the relay's Retry-After,
// plus the jitter, which counts for at most 250. For the third retry with Retry-After 2, that is
// the larger of 4000 and 2000.
void PayslipAccountServiceTest::RetryDelay_data()
{
    QTest::addColumn<int>("retry");
    QTest::addColumn<int>("retryAfter");
    QTest::addColumn<int>("jitter");
    QTest::addColumn<qint64>("delay");
    QTest::newRow("first") << 1 << 0 << 0 << qint64(1000);
    QTest::newRow("second") << 2 << 0 << 100 << qint64(2100);
    QTest::newRow("third") << 3 << 0 << 250 << qint64(4250);
    QTest::newRow("retry-after 30") << 1 << 30 << 7 << qint64(30007);
    QTest::newRow("retry-after 2 on the third") << 3 << 2 << 0 << qint64(4000);
    QTest::newRow("at most an hour") << 1 << 3600 << 100 << qint64(3600100);
    QTest::newRow("jitter clamped") << 1 << 0 << 999 << qint64(1250);
}

void PayslipAccountServiceTest::RetryDelay()
{
    QFETCH(int, retry);
    QFETCH(int, retryAfter);
    QFETCH(int, jitter);
    QFETCH(qint64, delay);
    QCOMPARE(PayslipRetryDelayMs(retry, retryAfter, jitter), delay);
}

void PayslipAccountServiceTest::ErrorMessages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // Three codes share this text: the user can do the same thing about each of them, namely sign
    // in again and query.
    const QString session = QStringLiteral("账号会话已变化，请恢复登录后查询原任务。");
    QTest::newRow("mail_unavailable") << "mail_unavailable" << "系统发件邮箱尚未配置、未验证或当前账号无发信权限。";
    QTest::newRow("session_context_changed") << "session_context_changed" << session;
    QTest::newRow("session_context_expired") << "session_context_expired" << session;
    QTest::newRow("client_unavailable") << "client_unavailable" << session;
    // Has a text of its own despite its prefix. The two recovery codes after it get the general
    // text about an unusable record, with the code added at the end.
    QTest::newRow("recovery_budget_exhausted")
        << "recovery_budget_exhausted" << "本次自动恢复已达到上限，原任务标识已保留，请稍后查询，暂勿重新发送。";
    QTest::newRow("recovery_in_use")
        << "recovery_in_use" << "无法安全恢复原工资条任务，请保留当前记录并联系管理员核对，暂勿重新发送。（recovery_in_use）";
    QTest::newRow("recovery_pending_batch")
        << "recovery_pending_batch"
        << "无法安全恢复原工资条任务，请保留当前记录并联系管理员核对，暂勿重新发送。（recovery_pending_batch）";
    QTest::newRow("no_recovery_record") << "no_recovery_record" << "当前账号没有可恢复的工资条任务。";
    QTest::newRow("original_draft_required") << "original_draft_required"
                                             << "请重新导入原工资表，并预览确认同一批次后再重试。";
    QTest::newRow("original_draft_mismatch")
        << "original_draft_mismatch"
        << "当前原稿与上次任务不一致。请核对原批显示名称、发件版本、收件人、邮件内容和附件，原任务仍保留且不会重新发送。";
    QTest::newRow("pending_operation") << "pending_operation"
                                       << "上一次操作结果尚待核对，请先恢复原操作，不能创建替代重试。";
    QTest::newRow("revision_conflict") << "revision_conflict" << "发送状态已变化，请刷新后重新核对并确认。";
    // A code without a text of its own falls back to a general sentence that ends in the code, so
    // a new code from the relay can still be reported.
    QTest::newRow("network_unknown") << "network_unknown" << "工资条操作未完成，请核对状态后处理。（network_unknown）";
    QTest::newRow("attachments_incomplete")
        << "attachments_incomplete" << "工资条操作未完成，请核对状态后处理。（attachments_incomplete）";
    // Codes are matched with their case, so this one gets the fallback and not the text for
    // mail_unavailable.
    QTest::newRow("case differs") << "Mail_unavailable" << "工资条操作未完成，请核对状态后处理。（Mail_unavailable）";
}

void PayslipAccountServiceTest::ErrorMessages()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QCOMPARE(PayslipErrorMessage(code), message);
}

// Runs the tests under a QCoreApplication, which gives them the event loop that network replies
// and QTRY waits need, without a display.
QTEST_GUILESS_MAIN(PayslipAccountServiceTest)
#include "payslip_account_service_test.moc"
