/*
 * Runs UpdateClient against a temporary installation root in which a shell script plays the
 * launcher, then checks the status label, the check button, the files under state and the calls
 * the script wrote down. Each test writes the files it needs, builds a client on the shared main
 * window and starts a stage, whose output lines turn into label texts. The tests of the restart
 * question go on to the message box, the choice lock and the staged-ready.json hand-off. The last
 * test works differently: it copies the test program into a version directory and runs it there as
 * a child.
 */
#include "update/find_update_root.h"
#include "tests/support/outside_program.h"
#include "update/guarded_lock_file.h"
#include "update/update_client.h"
#include "update/win_update_lifecycle_broker.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

// The update client's stage run against a launcher stand-in in a temporary
// installation root: a script that prints the lines it is given and records
// how it was called.

namespace {

// As long as a SHA-256 in lower-case hex, so the client accepts it as a manifest digest, unlike
// the "ABC" in stageOutcomes_data.
const QString kDigest = QString(64, QLatin1Char('c'));

// Makes missing parent directories and replaces old content. Empty content succeeds as well (0 ==
// 0), which the go files in progressLinesUpdateTheLabel need. The file is closed on return, so a
// script started afterwards sees all of it.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file that does not exist yet reads as empty, so a test can poll calls.txt before the launcher
// has created it.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What another window would get when it tried to ask.
int ProbeChoiceLock(const QString &root)
{
    // A lock won here has to end with this local object: choiceLockAfterTheAnswer probes a free
    // lock and then expects the client to take it and ask again.
    GuardedLockFile probe;
    return probe.TryLock(root + QStringLiteral("/state/update-choice.lock"));
}

// Tests compare staged-ready.json with this byte for byte, so the client has to write the same key
// order without spaces when it changes the intent.
QByteArray HandOff(const char *intent)
{
    return "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"manifestSha256\":\"" + kDigest.toLatin1()
        + "\",\"intent\":\"" + intent + "\"}";
}

}   // namespace

class UpdateClientTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void widgetsAndVersion();
    void recoveryNotice_data();
    void recoveryNotice();
    void stageOutcomes_data();
    void stageOutcomes();
    void progressLinesUpdateTheLabel();
    void missingLauncher();
    void laterKeepsTheIntent();
    void restartWithoutPeersStartsTheLauncher();
    void choiceLockAfterTheAnswer_data();
    void choiceLockAfterTheAnswer();
    void longTextIsElided();
    void programCheckInAnIncompleteInstall();

private:
    // Usable only between init and cleanup, while m_dir is set. The directory itself comes into
    // being when init makes the state directory below it.
    QString Root() const { return m_dir->filePath(QStringLiteral("install")); }
    void Launcher(const QByteArray &stageOutput, int exitCode);
    // A plain QMainWindow has no such child, so this and Check() return null until an UpdateClient
    // has been built on the window.
    QLabel *Label() const { return m_window->findChild<QLabel *>(QStringLiteral("programUpdateStatus")); }
    QPushButton *Check() const { return m_window->findChild<QPushButton *>(QStringLiteral("checkForUpdates")); }
    void RunStage(UpdateClient &client);

    // Deletes the installation root with everything in it, so no hand-off, lock file or call
    // record reaches the next test or data row.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QMainWindow> m_window;
};

// Runs before every test function and every data row. If a check fails here, Qt Test does not run
// the test itself, so the tests can take the root and the window as given.
void UpdateClientTest::init()
{
    // Has to be set before a client is built. The labels show only the first two parts: 2.0.0.1218
    // becomes "当前版本 2.0".
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0.1218"));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(Root() + QStringLiteral("/state")));
    // programCheckInAnIncompleteInstall deletes this file again to get an incomplete installation.
    QVERIFY(WriteFile(Root() + QStringLiteral("/update-config.json"), "{}"));
    m_window = std::make_unique<QMainWindow>();
    m_window->setProperty("desktopActivationRoot", true);
    m_window->resize(600, 400);
}

void UpdateClientTest::cleanup()
{
    // The window and the widgets it owns go first, while the files under the root still exist.
    m_window.reset();
    m_dir.reset();
}

// Any call adds a line "arguments @ working directory" to calls.txt. For stage the script then
// prints the prepared output and leaves with exitCode; other calls, such as restart-ready, are
// only recorded and end with 0. The word on stderr must not show up in any label.
void UpdateClientTest::Launcher(const QByteArray &stageOutput, int exitCode)
{
    const QString script = Root() + QStringLiteral("/Tarvic2.0");
    // Kept in a file of its own, so the quotes in the JSON lines need no shell escaping.
    QVERIFY(WriteFile(Root() + QStringLiteral("/stage-output.txt"), stageOutput));
    QVERIFY(WriteFile(script,
                      "#!/bin/sh\n"
                      "here=$(dirname \"$0\")\n"
                      "echo \"$* @ $(pwd)\" >> \"$here/calls.txt\"\n"
                      "if [ \"$1\" = stage ]; then cat \"$here/stage-output.txt\"; echo noise >&2; exit "
                          + QByteArray::number(exitCode) + "; fi\n"));
    // Without the execute bit the script could not be started, which is the case missingLauncher
    // tests.
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Relies on StartStage disabling the button before it returns, and on the button being enabled
// again only when the run is over. The wait runs the event loop, which delivers the script's
// output and its end to the client.
void UpdateClientTest::RunStage(UpdateClient &client)
{
    client.StartStage(false);
    QVERIFY(!Check()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Check()->isEnabled(), 20000);
}

// The constructor alone has to put all this in place: no launcher is written and no stage is
// started.
void UpdateClientTest::widgetsAndVersion()
{
    UpdateClient client(m_window.get(), true, Root());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarvic2.0"));
    QVERIFY(Label());
    QCOMPARE(Label()->text(), QStringLiteral("当前版本 2.0"));
    QCOMPARE(Check()->text(), QStringLiteral("检查更新"));
    QCOMPARE(Check()->accessibleName(), QStringLiteral("检查程序更新"));
    auto copy = m_window->findChild<QPushButton *>(QStringLiteral("copyVersionInformation"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("复制版本信息"));
    // longTextIsElided measures the size hint of this status bar, so the label has to be inside
    // it.
    QCOMPARE(Label()->parentWidget(), m_window->statusBar());
}

// "rolled back" counts only as the whole notice, since "rolled back twice" is not a recovery, and
// case matters, since "Retained" is not one either.
void UpdateClientTest::recoveryNotice_data()
{
    QTest::addColumn<QByteArray>("notice");
    QTest::addColumn<bool>("recovered");
    QTest::newRow("retained") << QByteArray("update failed; previous version retained") << true;
    QTest::newRow("recovered") << QByteArray("interrupted activation recovered") << true;
    QTest::newRow("rolled back") << QByteArray("rolled back") << true;
    QTest::newRow("capital Retained") << QByteArray("Retained") << false;
    QTest::newRow("rolled back, more") << QByteArray("rolled back twice") << false;
    QTest::newRow("installed") << QByteArray("installed") << false;
}

void UpdateClientTest::recoveryNotice()
{
    QFETCH(QByteArray, notice);
    QFETCH(bool, recovered);
    // Written before the client is built, because the label is compared right after the
    // constructor, without a turn of the event loop.
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/current.json"), "{\n  \"notice\": \"" + notice + "\"\n}\n"));
    UpdateClient client(m_window.get(), true, Root());
    QCOMPARE(Label()->text(),
             recovered ? QStringLiteral("上次更新未完成，已恢复可用版本 2.0") : QStringLiteral("当前版本 2.0"));
}

void UpdateClientTest::stageOutcomes_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("label");
    QTest::newRow("current") << QByteArray("{\"status\":\"current\"}\n") << 0 << "已是当前发布版本 2.0";
    QTest::newRow("no release") << QByteArray("{\"status\":\"no-release\"}\n") << 0
                                << "此渠道暂无已发布版本，可继续使用当前版本。";
    QTest::newRow("restart pending") << QByteArray("{\"status\":\"restart-pending\"}\n") << 0
                                     << "另一个窗口正在确认重启，请稍候。";
    // "ABC" is no usable digest, so no restart is offered although the update is staged; the label
    // asks the user to close and reopen the program instead.
    QTest::newRow("staged without a digest")
        << QByteArray("{\"status\":\"ready\",\"manifestSha256\":\"ABC\"}\n{\"status\":\"staged\"}\n") << 0
        << "新版已下载，关闭软件后再次打开即可生效。";
    // The reason picks the text here; exit code 1 without any line gives the general failure text
    // of the next row.
    QTest::newRow("disk error") << QByteArray("{\"status\":\"error\",\"reason\":\"disk\"}\n") << 1
                                << "磁盘空间不足。请释放空间后重试。";
    QTest::newRow("failed without a line") << QByteArray() << 1 << "未能验证更新，可继续使用当前版本。请稍后重试。";
    // Status names are case-sensitive. An unknown name counts as a failure even with exit code 0,
    // unlike the lines in the last row, which are passed over.
    QTest::newRow("capital Ready ends the run")
        << QByteArray("{\"status\":\"Ready\"}\n") << 0 << "未能验证更新，可继续使用当前版本。请稍后重试。";
    // Only lines ended by a line feed count. The second status has none, so the label stays with
    // the first.
    QTest::newRow("last line without line feed")
        << QByteArray("{\"status\":\"current\"}\n{\"status\":\"no-release\"}") << 0 << "已是当前发布版本 2.0";
    // Text that is not JSON and a status that is not a string are both skipped, and the valid line
    // after them still decides.
    QTest::newRow("garbage ignored") << QByteArray("not json\n{\"status\":1}\n{\"status\":\"current\"}\n") << 0
                                     << "已是当前发布版本 2.0";
}

void UpdateClientTest::stageOutcomes()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(QString, label);
    Launcher(output, exitCode);
    UpdateClient client(m_window.get(), true, Root());
    RunStage(client);
    QCOMPARE(Label()->text(), label);
    // Comparing the whole file shows that the launcher was called once, with stage as its only
    // argument and the root as working directory. The canonical path is needed where the temporary
    // directory is reached through a symbolic link, which pwd would print resolved.
    QCOMPARE(ReadFile(Root() + QStringLiteral("/calls.txt")),
             "stage @ " + QFileInfo(Root()).canonicalFilePath().toUtf8() + "\n");
}

void UpdateClientTest::progressLinesUpdateTheLabel()
{
    // The stand-in waits for a go file between its lines, so each label can be seen.
    const QString script = Root() + QStringLiteral("/Tarvic2.0");
    QVERIFY(WriteFile(script,
                      "#!/bin/sh\n"
                      "here=$(dirname \"$0\")\n"
                      "echo '{\"status\":\"downloading\",\"done\":3,\"total\":7}'\n"
                      "while [ ! -e \"$here/go1\" ]; do sleep 0.05; done\n"
                      "echo '{\"status\":\"retrying\",\"retryAfter\":30}'\n"
                      "while [ ! -e \"$here/go2\" ]; do sleep 0.05; done\n"
                      "echo '{\"status\":\"downloading\",\"doneBytes\":5242880,\"totalBytes\":10485760,"
                      "\"bytesPerSecond\":524288}'\n"
                      "while [ ! -e \"$here/go3\" ]; do sleep 0.05; done\n"
                      "echo '{\"status\":\"retrying\",\"retryAfter\":2.5}'\n"
                      "while [ ! -e \"$here/go4\" ]; do sleep 0.05; done\n"
                      "echo '{\"status\":\"no-release\"}'\n"));
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    UpdateClient client(m_window.get(), true, Root());
    client.StartStage(true);
    // Compared before the event loop runs, so this is the text StartStage sets by itself, not one
    // from a script line.
    QCOMPARE(Label()->text(), QStringLiteral("正在检查并准备更新，可继续分析和导出报告…"));
    // Third text: 5242880 of 10485760 bytes is 50%, or 5.00 of 10.00 MiB, and 524288 bytes per
    // second is 512.0 KiB/s. Fourth text: a retryAfter of 2.5 is not a whole number and shows as
    // 0, not as 2.
    const QStringList expected = {QStringLiteral("正在准备更新（3/7），可继续使用…"),
                                  QStringLiteral("更新服务器繁忙，将在 30 秒后重试。"),
                                  QStringLiteral("正在下载更新 50%（5.00 / 10.00 MiB，512.0 KiB/s）"),
                                  QStringLiteral("更新服务器繁忙，将在 0 秒后重试。")};
    for (int i = 0; i < expected.size(); ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), expected.at(i), 20000);
        // The script goes on only after its label was seen; if it ran freely, the next line could
        // replace a text before the poll noticed it. The loop looks only for the file's existence,
        // so it may be empty. Index 0 writes go1.
        QVERIFY(WriteFile(Root() + QStringLiteral("/go%1").arg(i + 1), ""));
    }
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("此渠道暂无已发布版本，可继续使用当前版本。"), 20000);
}

// The file exists but is not executable, so the process cannot start. RunStage is not used, since
// a failed start may be reported before StartStage returns, and the button would then never be
// seen disabled.
void UpdateClientTest::missingLauncher()
{
    QVERIFY(WriteFile(Root() + QStringLiteral("/Tarvic2.0"), "not a program"));
    UpdateClient client(m_window.get(), true, Root());
    client.StartStage(false);
    QTRY_VERIFY_WITH_TIMEOUT(Check()->isEnabled(), 20000);
    QCOMPARE(Label()->text(), QStringLiteral("更新服务暂不可用，可继续使用。"));
}

void UpdateClientTest::laterKeepsTheIntent()
{
    // The question needs both parts: a ready line with a valid digest followed by staged, and a
    // hand-off on disk that names the same digest.
    Launcher("{\"status\":\"ready\",\"manifestSha256\":\"" + kDigest.toLatin1() + "\"}\n{\"status\":\"staged\"}\n", 0);
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/staged-ready.json"), HandOff("deferred")));
    m_window->show();
    UpdateClient client(m_window.get(), true, Root());
    RunStage(client);
    QMessageBox *box = m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice"));
    QVERIFY(box);
    QCOMPARE(Label()->text(), QStringLiteral("新版已准备好，可选择立即重启或稍后。"));
    // Pressing Enter in the box must not restart the program, so the default is the button for
    // later.
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("稍后"));
    // A second window would not ask while this one does.
    QTemporaryDir other;
    QMainWindow second;
    second.show();
    UpdateClient secondClient(&second, true, Root());
    client.StartStage(false);   // refused while the dialog is open
    // A stage that really starts disables this button at once, so an enabled button shows that the
    // call was refused.
    QVERIFY(Check()->isEnabled());

    box->escapeButton()->click();
    // A closed box is still found by findChild until it is deleted, so the wait lets the event
    // loop do that.
    QTRY_VERIFY(!m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice")));
    QCOMPARE(Label()->text(), QStringLiteral("新版已准备好，下次打开时处理。点击“检查更新”可再次选择。"));
    QCOMPARE(ReadFile(Root() + QStringLiteral("/state/staged-ready.json")), HandOff("deferred"));
}

void UpdateClientTest::restartWithoutPeersStartsTheLauncher()
{
    Launcher("{\"status\":\"ready\",\"manifestSha256\":\"" + kDigest.toLatin1() + "\"}\n{\"status\":\"staged\"}\n", 0);
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/staged-ready.json"), HandOff("deferred")));
    m_window->show();
    // Has to exist before the restart button is clicked; choiceLockAfterTheAnswer shows the same
    // click being refused without a broker.
    WinUpdateLifecycle::Broker broker(Root());
    UpdateClient client(m_window.get(), true, Root());
    RunStage(client);
    QMessageBox *box = m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice"));
    QVERIFY(box);
    QPushButton *restart = nullptr;
    // Found by role, not by its text, so a new wording of the button does not break the test.
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::AcceptRole)
            restart = qobject_cast<QPushButton *>(button);
    QVERIFY(restart);
    restart->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 20000);
    // calls.txt already holds the line of the stage call, so only its end is compared. The
    // launcher runs as a separate process and may write after the window has gone, hence the
    // polling below.
    const QByteArray expected =
        "restart-ready " + kDigest.toLatin1() + " @ " + QFileInfo(Root()).canonicalFilePath().toUtf8() + "\n";
    QTRY_VERIFY_WITH_TIMEOUT(ReadFile(Root() + QStringLiteral("/calls.txt")).endsWith(expected), 20000);
    // An accepted restart leaves the new intent in the file, while a refused one ends with
    // "deferred" again.
    QCOMPARE(ReadFile(Root() + QStringLiteral("/state/staged-ready.json")), HandOff("restart-now"));
}

void UpdateClientTest::choiceLockAfterTheAnswer_data()
{
    QTest::addColumn<bool>("restart");
    // What a probe gets directly after the click: kLocked means the client has let the lock go,
    // kHeldElsewhere that it still has it.
    QTest::addColumn<int>("rightAfter");
    QTest::addColumn<QString>("label");
    QTest::newRow("later") << false << GuardedLockFile::kLocked
                           << "新版已准备好，下次打开时处理。点击“检查更新”可再次选择。";
    // Without a broker the restart is refused once the intent was rewritten.
    QTest::newRow("restart refused") << true << GuardedLockFile::kHeldElsewhere
                                     << "已取消重启，可继续工作。点击“检查更新”可再次选择。";
}

// "稍后" lets the choice lock go at once; "立即重启" keeps it until the
// restart attempt is over. Either way the next check asks again.
void UpdateClientTest::choiceLockAfterTheAnswer()
{
    QFETCH(bool, restart);
    QFETCH(int, rightAfter);
    QFETCH(QString, label);
    Launcher("{\"status\":\"ready\",\"manifestSha256\":\"" + kDigest.toLatin1() + "\"}\n{\"status\":\"staged\"}\n", 0);
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/staged-ready.json"), HandOff("deferred")));
    m_window->show();
    UpdateClient client(m_window.get(), true, Root());
    RunStage(client);
    QMessageBox *box = m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice"));
    QVERIFY(box);
    // The probe is in the same process as the client and must still be refused. A kind of lock
    // that belongs to the whole process would let it through.
    QCOMPARE(ProbeChoiceLock(Root()), GuardedLockFile::kHeldElsewhere);
    // The escape button stands for "稍后"; the loop replaces it only in the restart row.
    QAbstractButton *answer = box->escapeButton();
    for (QAbstractButton *button : box->buttons())
        if (restart && box->buttonRole(button) == QMessageBox::AcceptRole)
            answer = button;
    answer->click();
    // The restart attempt is queued, so it has not run yet.
    QCOMPARE(ProbeChoiceLock(Root()), rightAfter);
    // From here on the event loop runs, and with it the queued restart attempt.
    QTRY_VERIFY(!m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice")));
    QTRY_COMPARE(Label()->text(), label);
    QCOMPARE(ProbeChoiceLock(Root()), GuardedLockFile::kLocked);
    // Holds for both rows: after the refused restart the rewritten intent has to be set back, so
    // the update stays postponed.
    QCOMPARE(ReadFile(Root() + QStringLiteral("/state/staged-ready.json")), HandOff("deferred"));

    // Asking again needs the choice lock, so this also shows that neither the first answer nor the
    // probes kept it.
    RunStage(client);
    QVERIFY(m_window->findChild<QMessageBox *>(QStringLiteral("desktopDeltaChoice")));
    QCOMPARE(Label()->text(), QStringLiteral("新版已准备好，可选择立即重启或稍后。"));
}

void UpdateClientTest::longTextIsElided()
{
    UpdateClient client(m_window.get(), true, QString());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const int before = m_window->statusBar()->sizeHint().width();
    // 400 wide characters are far more than the 600 pixel window can show. If the label asked for
    // their full width, the status bar would force the window to grow.
    Label()->setText(QString(400, QChar(0x6587)));
    QCOMPARE(m_window->statusBar()->sizeHint().width(), before);
    // Sent directly, so the test needs no mouse movement. The tool tip has to carry the whole text
    // that the label cuts short.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), Label()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(Label(), &tip);
    QCOMPARE(Label()->toolTip(), QString(400, QChar(0x6587)));
}

// The check outside a managed installation looks at where the program runs:
// a copy of this test in root/versions/<id>/program, with no update
// configuration in the root, asks for a repair instead of reading a channel
// file beside it.
void UpdateClientTest::programCheckInAnIncompleteInstall()
{
    // This branch is for the parent. The copy it starts finds itself below versions, skips the
    // branch and runs the checks at the end, so the process starts no further copies.
    if (VersionedInstallRoot(QCoreApplication::applicationDirPath()).isEmpty()) {
        const QString program = Root() + QStringLiteral("/versions/r1/program");
        QVERIFY(QDir().mkpath(program));
        QFile::remove(Root() + QStringLiteral("/update-config.json"));
        const QString copy = program + QStringLiteral("/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        // A complete channel file, so the child would have something to read if it wrongly looked
        // beside the program.
        QVERIFY(WriteFile(program + QStringLiteral("/desktop-update.json"),
                          "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"channel\":\"stable\","
                          "\"feedUrl\":\"https://updates.zembrak.test/feed.json\"}"));
        QProcess child;
        // Puts the child's own test report into this output, so a failure there can be read here.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The argument limits the child to this one test function.
        child.start(copy, {QStringLiteral("programCheckInAnIncompleteInstall")});
        QVERIFY(WaitForOutsideProgram(child));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Qt Test returns the number of failed tests, so 0 means that the checks in the child
        // passed.
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    // An automatic check and one asked for by the user must both stop at once: the text is there
    // without an event loop, and the button was not left disabled.
    for (const bool automatic : {false, true}) {
        UpdateClient client(m_window.get(), true, QString());
        client.StartProgramCheck(automatic);
        QCOMPARE(Label()->text(), QStringLiteral("此安装的更新配置不完整，请先修复安装。"));
        QVERIFY(Check()->isEnabled());
    }
}

QTEST_MAIN(UpdateClientTest)
#include "update_client_test.moc"
