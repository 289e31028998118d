#include "platform/desktop/default_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Opening a local file through an xdg-open first on PATH that records its
// argument and answers with the exit status the row asks for.
class DefaultApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void OpensLocalFiles_data();
    void OpensLocalFiles();

private:
    QTemporaryDir m_dir;
};

void DefaultApplicationTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
    QFile script(m_dir.filePath(QStringLiteral("bin/xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + m_dir.filePath(QStringLiteral("opened.txt")).toUtf8()
                 + "'\nexit \"$(cat '" + m_dir.filePath(QStringLiteral("status")).toUtf8() + "')\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toUtf8() + ':' + qgetenv("PATH"));
}

void DefaultApplicationTest::OpensLocalFiles_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("opened");
    QTest::newRow("an application took it") << QByteArray("0") << true;
    QTest::newRow("no application for the type") << QByteArray("3") << false;
    QTest::newRow("the application failed") << QByteArray("4") << false;
}

void DefaultApplicationTest::OpensLocalFiles()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, opened);
    QFile statusFile(m_dir.filePath(QStringLiteral("status")));
    QVERIFY(statusFile.open(QIODevice::WriteOnly));
    statusFile.write(status);
    statusFile.close();
    QFile::remove(m_dir.filePath(QStringLiteral("opened.txt")));
    const QString report = m_dir.filePath(QStringLiteral("财务 报告.html"));
    QCOMPARE(OpenWithDefaultApplication(QUrl::fromLocalFile(report)), opened);
    QFile record(m_dir.filePath(QStringLiteral("opened.txt")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl::fromEncoded(record.readAll().trimmed()).toLocalFile(), report);
}

QTEST_MAIN(DefaultApplicationTest)
#include "default_application_test.moc"
