#include "app/application_main.h"

#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <vector>

Q_DECLARE_METATYPE(ApplicationRole)

class ApplicationMainTest : public QObject
{
    Q_OBJECT

private slots:
    void ChoosesRole_data();
    void ChoosesRole();
    void HeadlessRoleRunsUnderCrashCapture();
};

void ApplicationMainTest::ChoosesRole_data()
{
    QTest::addColumn<QByteArrayList>("arguments"); // after the program name
    QTest::addColumn<ApplicationRole>("role");

    using R = ApplicationRole;
    QTest::newRow("no argument") << QByteArrayList{} << R::Desktop;
    QTest::newRow("fast health check") << QByteArrayList{"--fast-health-check", "2.0.0.1218"} << R::FastHealthCheck;
    QTest::newRow("fast health check without version") << QByteArrayList{"--fast-health-check"} << R::Desktop;
    QTest::newRow("fast health check with extra argument")
        << QByteArrayList{"--fast-health-check", "2.0.0.1218", "x"} << R::Desktop;
    QTest::newRow("update health check runs in the desktop")
        << QByteArrayList{"--update-health-check", "2.0.0.1218"} << R::Desktop;
    QTest::newRow("invoice text batch") << QByteArrayList{"--invoice-text-batch"} << R::InvoiceTextBatch;
    QTest::newRow("invoice text batch with extra argument")
        << QByteArrayList{"--invoice-text-batch", "extra"} << R::Desktop;
    QTest::newRow("bridge check") << QByteArrayList{"--bridge-check"} << R::UpdateBridge;
    QTest::newRow("bridge apply") << QByteArrayList{"--bridge-apply", "ab12", "4242"} << R::UpdateBridge;
    QTest::newRow("bridge apply with more arguments")
        << QByteArrayList{"--bridge-apply", "ab12", "4242", "x", "y"} << R::UpdateBridge;
    QTest::newRow("bridge switch not first") << QByteArrayList{"x", "--bridge-check"} << R::Desktop;
    QTest::newRow("docweave") << QByteArrayList{"--docweave"} << R::DocweaveWorker;
    QTest::newRow("docweave with extra argument") << QByteArrayList{"--docweave", "job"} << R::Desktop;
    QTest::newRow("case counts") << QByteArrayList{"--Fast-Health-Check", "2.0.0.1218"} << R::Desktop;
    QTest::newRow("no prefix match") << QByteArrayList{"--bridge-checks"} << R::Desktop;
    QTest::newRow("fast health check wins over later switches")
        << QByteArrayList{"--fast-health-check", "--docweave"} << R::FastHealthCheck;
}

void ApplicationMainTest::ChoosesRole()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(ApplicationRole, role);

    arguments.prepend("deskora");
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QCOMPARE(ChooseApplicationRole(int(arguments.size()), argv.data()), role);
}

// The PDF text batch answers one line and waits for the next; a fault
// arriving then must leave the crash files, so the capture was installed
// before the role began.
void ApplicationMainTest::HeadlessRoleRunsUnderCrashCapture()
{
    TestInstallTree tree;
    tree.KeepOnFailure();
    const QString local = tree.UseOwnLocalAppData();
    QProcess deskora;
    deskora.start(BuiltProgramPath(QStringLiteral("deskora")), {QStringLiteral("--invoice-text-batch")});
    QVERIFY(deskora.waitForStarted(10000));
    deskora.write("{}\n");
    QVERIFY(deskora.waitForReadyRead(20000));
    QVERIFY(deskora.readLine().endsWith('\n'));

    QVERIFY(::kill(pid_t(deskora.processId()), SIGSEGV) == 0);
    QVERIFY(WaitForOutsideProgram(deskora));
    QCOMPARE(deskora.exitStatus(), QProcess::CrashExit);

    const QDir folder(local + QStringLiteral("/Tarvic2.0/日志/崩溃诊断"));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QFile record(folder.filePath(files.at(1)));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), QByteArray("{\"stage\":\"crash\",\"error_code\":\"c0000005\"}\n"));
    QCOMPARE(QFileInfo(folder.filePath(files.at(0))).size(), qint64(1256));
}

QTEST_GUILESS_MAIN(ApplicationMainTest)
#include "application_main_test.moc"
