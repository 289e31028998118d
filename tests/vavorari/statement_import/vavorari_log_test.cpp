/*
 * Checks the daily import log through its files: the format of a line, the limits on age and total
 * size, and the cases where nothing may be written. Each test gets a fresh install tree from
 * init(), so the files it finds are its own or those AppendVavorariLog made. The tests place old
 * logs, a lock or a link in the log folder, append one event and then look at what is left on
 * disk.
 */
#include "tests/support/test_install_tree.h"
#include "vavorari/statement_import/vavorari_log.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

namespace {

// The date leads the name without separators: 3 January 2025 gives 20250103_vavorari.log.
QString LogName(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_vavorari.log");
}

// Gives an empty array when the file cannot be opened, so a missing log and an empty one look
// alike to the callers.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class VavorariLogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void AppendsDailyLines();
    void IndexAboveTenDoesNothing();
    void PrunesByAge();
    void PrunesBySize();
    void BusyLockDropsTheEvent();
    void SymbolicLinkIsNotWritten();

private:
    QString Folder() const { return m_tree->Root() + QStringLiteral("/localappdata/Tarvic2.0/日志/分析引擎"); }
    // The file a line went to: the day taken before writing names it, unless
    // midnight passed while writing and the next day's file holds the line.
    QString Logged(const QDate &before) const
    {
        const QString first = Folder() + QLatin1Char('/') + LogName(before);
        const QString next = Folder() + QLatin1Char('/') + LogName(before.addDays(1));
        return QFile::exists(next) && QDate::currentDate() != before ? next : first;
    }

    std::unique_ptr<TestInstallTree> m_tree;
};

void VavorariLogTest::init()
{
    m_tree = std::make_unique<TestInstallTree>();
    // Has to come before the first append, so that the log lands under this tree's localappdata,
    // where Folder() looks.
    m_tree->UseOwnLocalAppData();
}

void VavorariLogTest::AppendsDailyLines()
{
    const QDate today = QDate::currentDate();
    AppendVavorariLog(kLogAnnualIncome);
    AppendVavorariLog(kLogBalanceMissingIssuer);
    const QList<QByteArray> lines = ReadAll(Logged(today)).split('\n');
    // Both lines end in a line feed, so the split gives two lines and an empty last piece.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(2).isEmpty());
    const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2} import (\\w+)$"));
    const QRegularExpressionMatch first = shape.match(QString::fromUtf8(lines.at(0)));
    QVERIFY2(first.hasMatch(), lines.at(0).constData());
    QCOMPARE(first.captured(1), QStringLiteral("annual_income"));
    // A line that does not match gives an empty capture, so this comparison checks the shape as
    // well.
    QCOMPARE(shape.match(QString::fromUtf8(lines.at(1))).captured(1), QStringLiteral("balance_missing_issuer"));
    // Covers the whole valid range, 0 to 10. The nine codes below and the two checked above make
    // up its eleven events.
    for (unsigned event = 0; event <= 10; ++event)
        AppendVavorariLog(event);
    const QByteArray all = ReadAll(Logged(today));
    for (const char *code : {"balance_missing_assets", "balance_missing_liabilities", "balance_missing_closing",
                             "balance_missing_opening", "income_missing_amounts", "income_missing_heading",
                             "interim_income", "income_missing_current", "income_missing_previous"})
        QVERIFY2(all.contains(QByteArray(" import ") + code + '\n'), code);
}

void VavorariLogTest::IndexAboveTenDoesNothing()
{
    AppendVavorariLog(11);
    // Not even the folder may appear, so the index has to be checked before any directory is made.
    QVERIFY(!QDir(m_tree->Root() + QStringLiteral("/localappdata/Tarvic2.0")).exists());
}

void VavorariLogTest::PrunesByAge()
{
    QDir().mkpath(Folder());
    const QDate today = QDate::currentDate();
    // With today counted, fourteen days are kept: the file dated 13 days back stays and the one 14
    // days back goes.
    const QString old = m_tree->AddFile(QStringLiteral("localappdata/Tarvic2.0/日志/分析引擎/") + LogName(today.addDays(-14)), "x\n");
    const QString kept = m_tree->AddFile(QStringLiteral("localappdata/Tarvic2.0/日志/分析引擎/") + LogName(today.addDays(-13)), "y\n");
    // Ends like a log, but its first eight characters are no date, so pruning has to leave it
    // alone.
    const QString foreign = m_tree->AddFile(QStringLiteral("localappdata/Tarvic2.0/日志/分析引擎/abcdefgh_vavorari.log"), "z\n");
    AppendVavorariLog(kLogInterimIncome);
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(kept));
    QVERIFY(QFile::exists(foreign));
    QVERIFY(ReadAll(Logged(today)).endsWith(" import interim_income\n"));
}

void VavorariLogTest::PrunesBySize()
{
    const QDate today = QDate::currentDate();
    const QString folder = QStringLiteral("localappdata/Tarvic2.0/日志/分析引擎/");
    const QByteArray tenMiB(10 * 1024 * 1024, 'a');
    const QString oldest = m_tree->AddFile(folder + LogName(today.addDays(-2)), tenMiB);
    const QString middle = m_tree->AddFile(folder + LogName(today.addDays(-1)), tenMiB);
    // The two old files make exactly 20 MiB, so it is the new line that takes the total over the
    // limit. Removing the oldest leaves 10 MiB and the line, which fits, so the middle file stays.
    AppendVavorariLog(kLogAnnualIncome);  // 20 MiB + a line: the oldest goes
    QVERIFY(!QFile::exists(oldest));
    QVERIFY(QFile::exists(middle));
    QVERIFY(ReadAll(Logged(today)).endsWith(" import annual_income\n"));

    // Even today's file must go when it alone is too large: the line starts a new file.
    QFile::remove(middle);
    // 20971520 bytes are exactly 20 MiB, so again the added line exceeds the limit.
    m_tree->AddFile(folder + LogName(today), QByteArray(20971520, 'b'));
    AppendVavorariLog(kLogAnnualIncome);
    const QByteArray now = ReadAll(Logged(today));
    // One line takes about 40 bytes, so a size below 100 shows that the old content is gone.
    QVERIFY(now.size() < 100);
    QVERIFY(now.endsWith(" import annual_income\n"));
}

void VavorariLogTest::BusyLockDropsTheEvent()
{
    const QDate today = QDate::currentDate();
    // The script opens the lock file directly and would fail if the folder did not exist.
    QDir().mkpath(Folder());
    // The lock is held by another running process.
    QProcess holder;
    // The script writes the process id, program name and host name that QLockFile keeps in its
    // file. They have to fit a live process, or the lock would count as stale and be taken over.
    // "ready" is printed after the write, so the append below meets a complete lock file.
    holder.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import os,sys,time\n"
                                 "open(sys.argv[1],'w').write('%d\\n%s\\n%s\\n' % (os.getpid(), os.path.basename(os.readlink('/proc/self/exe')), os.uname().nodename))\n"
                                 "print('ready', flush=True)\n"
                                 "time.sleep(30)\n"),
                  Folder() + QStringLiteral("/vavorari.lock")});
    QVERIFY(holder.waitForReadyRead(-1));  // however busy the machine; a holder that dies ends the wait
    AppendVavorariLog(kLogAnnualIncome);
    // The event is dropped while the lock is held, so not even the day's file is created.
    QVERIFY(!QFile::exists(Logged(today)));
    holder.kill();
    // Reaps the killed process before the QProcess object goes out of scope.
    holder.waitForFinished(5000);
}

void VavorariLogTest::SymbolicLinkIsNotWritten()
{
    QDir().mkpath(Folder());
    const QString target = m_tree->AddFile(QStringLiteral("elsewhere.txt"), "keep\n");
    // The link carries the name of today's log, so an append that followed it would change the
    // target outside the log folder.
    QVERIFY(QFile::link(target, Folder() + QLatin1Char('/') + LogName(QDate::currentDate())));
    AppendVavorariLog(kLogAnnualIncome);
    QCOMPARE(ReadAll(target), QByteArray("keep\n"));
}

QTEST_GUILESS_MAIN(VavorariLogTest)
#include "vavorari_log_test.moc"
