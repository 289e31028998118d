#include "platform/lock/file_lock.h"
#include "update/guarded_lock_file.h"
#include "update/staged_intent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kDigest = QString(64, QLatin1Char('a'));

QByteArray HandOff(const QByteArray &intentMember, const QByteArray &extra = QByteArray())
{
    return "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"manifestSha256\":\"" + kDigest.toLatin1() + "\","
        + extra + intentMember + "}";
}

bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

class StagedIntentTest : public QObject
{
    Q_OBJECT
private slots:
    void rewrite_data();
    void rewrite();
    void busyOperationLock();
    void linkedStateFolderIsRefused();
    void revertRetriesWhileBusy();
    void pendingRestartManifest();
};

void StagedIntentTest::rewrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("after");

    const QByteArray plain = HandOff("\"intent\":\"deferred\"");
    QTest::newRow("deferred to restart-now") << plain << kDigest << "deferred"
                                             << "restart-now" << 0 << HandOff("\"intent\":\"restart-now\"");
    QTest::newRow("spaces around the colon kept") << HandOff("\"intent\" :  \"deferred\"") << kDigest << "deferred"
                                                  << "restart-now" << 0 << HandOff("\"intent\" :  \"restart-now\"");
    QTest::newRow("back to deferred") << HandOff("\"intent\":\"restart-now\"") << kDigest << "restart-now"
                                      << "deferred" << 0 << plain;
    QTest::newRow("intent twice in the text")
        << HandOff("\"intent\":\"deferred\"", "\"note\":{\"intent\":\"deferred\"},") << kDigest << "deferred"
        << "restart-now" << 3 << QByteArray();
    QTest::newRow("schema 2") << QByteArray(plain).replace("\"schemaVersion\":1", "\"schemaVersion\":2") << kDigest
                              << "deferred"
                              << "restart-now" << 1 << QByteArray();
    QTest::newRow("other product") << QByteArray(plain).replace("zembrak-expert", "zembrak-lite") << kDigest
                                   << "deferred"
                                   << "restart-now" << 1 << QByteArray();
    QTest::newRow("other digest") << plain << QString(64, QLatin1Char('b')) << "deferred"
                                  << "restart-now" << 1 << QByteArray();
    QTest::newRow("already restart-now") << HandOff("\"intent\":\"restart-now\"") << kDigest << "deferred"
                                         << "restart-now" << 1 << QByteArray();
    QTest::newRow("digest in capitals") << plain << kDigest.toUpper() << "deferred"
                                        << "restart-now" << 3 << QByteArray();
    QTest::newRow("transition not allowed") << plain << kDigest << "deferred"
                                            << "deferred" << 3 << QByteArray();
    QTest::newRow("4097 bytes") << HandOff("\"intent\":\"deferred\"",
                                           "\"pad\":\"" + QByteArray(4097 - plain.size() - 9, 'x') + "\",")
                                << kDigest << "deferred"
                                << "restart-now" << 3 << QByteArray();
    QTest::newRow("missing") << QByteArray() << kDigest << "deferred"
                             << "restart-now" << 3 << QByteArray();
}

void StagedIntentTest::rewrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, digest);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, result);
    QFETCH(QByteArray, after);

    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("state/staged-ready.json"));
    QDir().mkpath(root.filePath(QStringLiteral("state")));
    if (!file.isEmpty())
        QVERIFY(WriteFile(path, file));
    if (QTest::currentDataTag() == QByteArray("4097 bytes"))
        QCOMPARE(file.size(), 4097);
    QCOMPARE(RewriteStagedIntent(root.path(), digest, from, to), result);
    QCOMPARE(ReadFile(path), result == 0 ? after : file);
}

void StagedIntentTest::busyOperationLock()
{
    QTemporaryDir root;
    const QByteArray file = HandOff("\"intent\":\"deferred\"");
    QVERIFY(WriteFile(root.filePath(QStringLiteral("state/staged-ready.json")), file));
    platform::FileLock launcher;
    QVERIFY(launcher.Acquire(root.filePath(QStringLiteral("state/operation.lock")).toStdString(),
                             platform::LockMode::Exclusive));
    QCOMPARE(RewriteStagedIntent(root.path(), kDigest, QStringLiteral("deferred"), QStringLiteral("restart-now")), 2);
    QCOMPARE(ReadFile(root.filePath(QStringLiteral("state/staged-ready.json"))), file);
}

void StagedIntentTest::linkedStateFolderIsRefused()
{
    QTemporaryDir root;
    QVERIFY(
        WriteFile(root.filePath(QStringLiteral("elsewhere/staged-ready.json")), HandOff("\"intent\":\"deferred\"")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), root.filePath(QStringLiteral("state"))));
    QCOMPARE(RewriteStagedIntent(root.path(), kDigest, QStringLiteral("deferred"), QStringLiteral("restart-now")), 3);
    GuardedLockFile choice;
    QCOMPARE(choice.TryLock(root.filePath(QStringLiteral("state/update-choice.lock"))), 3);
    QVERIFY(!PathHasNoReparsePoint(root.filePath(QStringLiteral("state/staged-ready.json"))));
    QVERIFY(PathHasNoReparsePoint(root.filePath(QStringLiteral("elsewhere/staged-ready.json"))));
}

void StagedIntentTest::revertRetriesWhileBusy()
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("state/staged-ready.json"));
    QVERIFY(WriteFile(path, HandOff("\"intent\":\"restart-now\"")));
    auto launcher = std::make_unique<platform::FileLock>();
    QVERIFY(launcher->Acquire(root.filePath(QStringLiteral("state/operation.lock")).toStdString(),
                              platform::LockMode::Exclusive));
    RevertStagedIntent(root.path(), kDigest);
    QCOMPARE(ReadFile(path), HandOff("\"intent\":\"restart-now\""));
    launcher.reset();
    QTRY_COMPARE(ReadFile(path), HandOff("\"intent\":\"deferred\""));
}

void StagedIntentTest::pendingRestartManifest()
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("state/staged-ready.json"));
    QVERIFY(WriteFile(path, HandOff("\"intent\":\"deferred\"")));
    QCOMPARE(PendingRestartManifest(root.path()), QString());
    QVERIFY(WriteFile(path, HandOff("\"intent\":\"restart-now\"")));
    QCOMPARE(PendingRestartManifest(root.path()), kDigest);
}

QTEST_GUILESS_MAIN(StagedIntentTest)
#include "staged_intent_test.moc"
