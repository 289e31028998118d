#include "platform/lock/file_lock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using platform::FileLock;
using platform::LockMode;

Q_DECLARE_METATYPE(LockMode)

class FileLockTest : public QObject
{
    Q_OBJECT
private slots:
    void SecondHolder_data();
    void SecondHolder();
    void ReleaseLetsOthersIn();
    void MissingFolderIsRefused();
    void ChildrenDoNotInheritTheLock();
    void OtherProcessesSeeTheLock();
};

void FileLockTest::SecondHolder_data()
{
    QTest::addColumn<LockMode>("first");
    QTest::addColumn<LockMode>("second");
    QTest::addColumn<bool>("granted");
    QTest::newRow("shared beside shared") << LockMode::Shared << LockMode::Shared << true;
    QTest::newRow("exclusive over shared") << LockMode::Shared << LockMode::Exclusive << false;
    QTest::newRow("shared under exclusive") << LockMode::Exclusive << LockMode::Shared << false;
    QTest::newRow("exclusive over exclusive") << LockMode::Exclusive << LockMode::Exclusive << false;
}

void FileLockTest::SecondHolder()
{
    QFETCH(LockMode, first);
    QFETCH(LockMode, second);
    QFETCH(bool, granted);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("running.lock")).toStdString();
    FileLock a;
    QVERIFY(a.Acquire(path, first));
    FileLock b;
    std::string error;
    QCOMPARE(b.Acquire(path, second, false, &error), granted);
    QCOMPARE(b.IsHeld(), granted);
    QCOMPARE(QString::fromStdString(error),
             granted ? QString() : QStringLiteral("lock held by another process: ") + QString::fromStdString(path));
}

void FileLockTest::ReleaseLetsOthersIn()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("running.lock")).toStdString();
    FileLock shared;
    QVERIFY(shared.Acquire(path, LockMode::Shared));
    FileLock exclusive;
    QVERIFY(!exclusive.Acquire(path, LockMode::Exclusive));
    shared.Release();
    QVERIFY(exclusive.Acquire(path, LockMode::Exclusive));
}

void FileLockTest::MissingFolderIsRefused()
{
    QTemporaryDir dir;
    FileLock lock;
    std::string error;
    QVERIFY(!lock.Acquire(dir.filePath(QStringLiteral("state/running.lock")).toStdString(),
                          LockMode::Shared, false, &error));
    QVERIFY(QString::fromStdString(error).startsWith(QStringLiteral("cannot open ")));
    QVERIFY(QString::fromStdString(error).endsWith(QStringLiteral(": No such file or directory")));
    QVERIFY(!lock.IsHeld());
}

// A child started while the lock is held must not keep it after the holder lets go.
void FileLockTest::ChildrenDoNotInheritTheLock()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("running.lock")).toStdString();
    FileLock shared;
    QVERIFY(shared.Acquire(path, LockMode::Shared));
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    shared.Release();
    FileLock exclusive;
    const bool granted = exclusive.Acquire(path, LockMode::Exclusive);
    child.kill();
    child.waitForFinished();
    QVERIFY(granted);
}

// The launcher holds the lock from another process with flock(1)'s semantics.
void FileLockTest::OtherProcessesSeeTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("running.lock"));
    FileLock shared;
    QVERIFY(shared.Acquire(path.toStdString(), LockMode::Shared));
    QProcess other;
    other.start(QStringLiteral("flock"), {QStringLiteral("-x"), QStringLiteral("-n"), path,
                                          QStringLiteral("true")});
    QVERIFY(other.waitForFinished());
    QVERIFY(other.exitCode() != 0);
    shared.Release();
    other.start(QStringLiteral("flock"), {QStringLiteral("-x"), QStringLiteral("-n"), path,
                                          QStringLiteral("true")});
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
}

QTEST_GUILESS_MAIN(FileLockTest)
#include "file_lock_test.moc"
