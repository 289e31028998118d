/*
 * Holds AccountClient to its rules for when a session starts, is current and ends. A generation
 * number ties these together: it starts at 1, moves on at a sign-out or sign-in, and a caller that
 * kept an older number is told its session is no longer current. The tests build a client of their
 * own and read its state directly, so their order does not matter. The host under .invalid cannot
 * resolve, and no test needs an answer from it.
 */
#include "update/account/account_client.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The smallest profile with an account id. The rows that need a missing or wrongly typed id build
// their object by hand instead.
QJsonObject Profile(const QString &accountId)
{
    return QJsonObject{{QStringLiteral("account_id"), accountId}};
}

} // namespace

class AccountClientTest : public QObject
{
    Q_OBJECT
private slots:
    void StartsSignedInAtGenerationOne();
    void SessionCurrent_data();
    void SessionCurrent();
    void SignOutEndsTheSession();
    void SignInAgainIsANewSession();
    void BusyIsNoChangeOfSession();
    void HandedOutTokenSurvivesTheWipe();
};

void AccountClientTest::StartsSignedInAtGenerationOne()
{
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), "token", Profile(QStringLiteral("a-1")),
                         60000);
    QCOMPARE(client.SessionGeneration(), quint64(1));
    QCOMPARE(client.ServerUrl(), QUrl(QStringLiteral("https://s.invalid")));
    QCOMPARE(client.BearerToken(), QByteArray("token"));
    QCOMPARE(client.AccountId(), QStringLiteral("a-1"));
    QVERIFY(!client.HasEnded());
    // A range, as time passes between the construction and this line: 60000 is the ceiling and
    // anything above 0 is still running.
    QVERIFY(client.RemainingMs() > 0 && client.RemainingMs() <= 60000);
    QVERIFY(client.IsPayrollSessionCurrent(1));
}

void AccountClientTest::SessionCurrent_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<qint64>("validForMs");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("ended");
    QTest::newRow("signed in") << QByteArray("t") << Profile(QStringLiteral("a")) << qint64(60000) << true << false;
    // Not current, yet not ended: HasEnded follows the time alone here, while a current session
    // also needs a token and an account id.
    QTest::newRow("empty token") << QByteArray() << Profile(QStringLiteral("a")) << qint64(60000) << false << false;
    QTest::newRow("no account id") << QByteArray("t") << QJsonObject() << qint64(60000) << false << false;
    // The id has to be a JSON string; the number 7 counts as no id.
    QTest::newRow("account id a number") << QByteArray("t") << QJsonObject{{QStringLiteral("account_id"), 7}}
                                         << qint64(60000) << false << false;
    // Zero is already past the end, so the session counts as ended from its first moment.
    QTest::newRow("no time") << QByteArray("t") << Profile(QStringLiteral("a")) << qint64(0) << false << true;
    QTest::newRow("negative time") << QByteArray("t") << Profile(QStringLiteral("a")) << qint64(-5) << false
                                   << true;
}

void AccountClientTest::SessionCurrent()
{
    QFETCH(QByteArray, token);
    QFETCH(QJsonObject, profile);
    QFETCH(qint64, validForMs);
    QFETCH(bool, current);
    QFETCH(bool, ended);
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), token, profile, validForMs);
    // Asked with the client's own generation, so that only token, id and time decide the answer.
    QCOMPARE(client.IsPayrollSessionCurrent(client.SessionGeneration()), current);
    QCOMPARE(client.HasEnded(), ended);
    // A generation one ahead is refused in each row, the valid one included.
    QVERIFY(!client.IsPayrollSessionCurrent(client.SessionGeneration() + 1));
}

void AccountClientTest::SignOutEndsTheSession()
{
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), "token", Profile(QStringLiteral("a")), 60000);
    QSignalSpy changed(&client, &AccountClient::Changed);
    client.SignOut();
    // One signal for the whole sign-out, though token, account, time and generation all change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(client.SessionGeneration(), quint64(2));
    QVERIFY(client.HasEnded());
    QVERIFY(client.BearerToken().isEmpty());
    QVERIFY(client.AccountId().isEmpty());
    QCOMPARE(client.RemainingMs(), qint64(0));
    QVERIFY(!client.IsPayrollSessionCurrent(1));
    // The new number is not current either: generation 2 stands for being signed out.
    QVERIFY(!client.IsPayrollSessionCurrent(2));
}

void AccountClientTest::SignInAgainIsANewSession()
{
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), "token", Profile(QStringLiteral("a")), 60000);
    QSignalSpy changed(&client, &AccountClient::Changed);
    client.SignOut();
    client.SignIn("other", Profile(QStringLiteral("a")), 30000);
    QCOMPARE(changed.count(), 2);
    // 1 at construction, 2 after the sign-out, 3 after the sign-in.
    QCOMPARE(client.SessionGeneration(), quint64(3));
    // The same user again: the requests of the first session stay withheld.
    QVERIFY(!client.IsPayrollSessionCurrent(1));
    QVERIFY(client.IsPayrollSessionCurrent(3));
    QCOMPARE(client.BearerToken(), QByteArray("other"));
    QVERIFY(!client.HasEnded());

    // A sign-in over a running session takes one step, 3 to 4, with no sign-out between.
    client.SignIn("third", Profile(QStringLiteral("b")), 30000);
    QCOMPARE(client.SessionGeneration(), quint64(4));
    QCOMPARE(client.AccountId(), QStringLiteral("b"));
}

void AccountClientTest::BusyIsNoChangeOfSession()
{
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), "token", Profile(QStringLiteral("a")), 60000);
    QSignalSpy changed(&client, &AccountClient::Changed);
    client.SetBusy(true);
    QVERIFY(client.IsBusy());
    QVERIFY(client.IsPayrollSessionCurrent(1));
    client.SetBusy(false);
    QVERIFY(!client.IsBusy());
    // Listeners to Changed hear nothing of busy, so they must not rely on it to follow that state.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(client.SessionGeneration(), quint64(1));
}

void AccountClientTest::HandedOutTokenSurvivesTheWipe()
{
    AccountClient client(QUrl(QStringLiteral("https://s.invalid")), "token", Profile(QStringLiteral("a")), 60000);
    // Copies of a QByteArray share one buffer until a write detaches them. A wipe that wrote over
    // the shared bytes in place would spoil this copy too, and with it a request still using the
    // token.
    const QByteArray copy = client.BearerToken();
    client.SignOut();
    QCOMPARE(copy, QByteArray("token"));
}

QTEST_GUILESS_MAIN(AccountClientTest)
#include "account_client_test.moc"
