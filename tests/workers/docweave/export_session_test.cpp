// The session loop in-process, over a pipe put in place of standard input:
// an idle session gives up its blocked read and ends.
#include "workers/docweave/export_session.h"

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

class ExportSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void idleSessionEnds();
};

void ExportSessionTest::idleSessionEnds()
{
    int fds[2];
    QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
    const int saved = ::dup(0);
    QVERIFY(saved >= 0);
    QCOMPARE(::dup2(fds[0], 0), 0);
    // The writer stays open, so the reader blocks until it is cancelled.
    RunExportSession(200);
    QCOMPARE(::dup2(saved, 0), 0);
    ::close(saved);
    // Nothing was read: a byte written now is still there for the next reader.
    QCOMPARE(::write(fds[1], "x", 1), ssize_t(1));
    char byte = 0;
    QCOMPARE(::read(fds[0], &byte, 1), ssize_t(1));
    QCOMPARE(byte, 'x');
    ::close(fds[0]);
    ::close(fds[1]);
}

QTEST_GUILESS_MAIN(ExportSessionTest)
#include "export_session_test.moc"
