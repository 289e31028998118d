#include "reportcenter/wordexport/word_spool_root.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

unsigned Mode(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

} // namespace

class WordSpoolRootTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void usableTemporaryFolder();
    void earlierPrivateFolderIsSwept();
    void longTemporaryFolderFallsBackToPrivate();
    void sharedTemporaryFolderFallsBackToPrivate();
    void privateFolderOpenToOthersIsRefused();
    void privateFolderThatIsALinkIsRefused();
    void probeOffCreatesNothing();

private:
    QString LongTemp();

    QTemporaryDir m_dir;
    QString m_temp;
    QString m_local;
    QString m_home;
};

void WordSpoolRootTest::init()
{
    QVERIFY(m_dir.isValid());
    static int round = 0;
    const QString base = m_dir.filePath(QString::number(++round));
    m_temp = base + QStringLiteral("/tmp");
    m_local = base + QStringLiteral("/local");
    m_home = base + QStringLiteral("/home");
    for (const QString &path : {m_temp, m_local, m_home})
        QVERIFY(QDir().mkpath(path));
    qputenv("LOCALAPPDATA", m_local.toLocal8Bit());
    qputenv("HOME", m_home.toLocal8Bit());
}

QString WordSpoolRootTest::LongTemp()
{
    QString path = m_temp;
    while (path.size() < 153)
        path += QStringLiteral("/deeper");
    QDir().mkpath(path);
    return path;
}

void WordSpoolRootTest::usableTemporaryFolder()
{
    const WordSpoolRoot root(m_temp, true);
    QCOMPARE(root.Path(), m_temp);
    QVERIFY(!root.IsPrivate());
    QCOMPARE(root.SweepList(), QStringList());
    // The probe leaves nothing behind.
    QCOMPARE(QDir(m_temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void WordSpoolRootTest::earlierPrivateFolderIsSwept()
{
    QCOMPARE(::mkdir(QFile::encodeName(m_local + QStringLiteral("/Tarvic2.0-WordTemp")).constData(), 0700), 0);
    QCOMPARE(::mkdir(QFile::encodeName(m_home + QStringLiteral("/.Tarvic2.0-WordTemp")).constData(), 0700), 0);
    const WordSpoolRoot root(m_temp, true);
    QCOMPARE(root.Path(), m_temp);
    QCOMPARE(root.SweepList(), (QStringList{m_local + QStringLiteral("/Tarvic2.0-WordTemp"),
                                            m_home + QStringLiteral("/.Tarvic2.0-WordTemp")}));
}

void WordSpoolRootTest::longTemporaryFolderFallsBackToPrivate()
{
    const QString temp = LongTemp();
    const WordSpoolRoot root(temp, true);
    const QString expected = m_local + QStringLiteral("/Tarvic2.0-WordTemp");
    QCOMPARE(root.Path(), expected);
    QVERIFY(root.IsPrivate());
    QCOMPARE(Mode(expected), 0700u);
    // Too long to be a root, but still a place earlier jobs may lie.
    QCOMPARE(root.SweepList(), QStringList{temp});
    QVERIFY(!QFileInfo::exists(m_home + QStringLiteral("/.Tarvic2.0-WordTemp")));
}

void WordSpoolRootTest::sharedTemporaryFolderFallsBackToPrivate()
{
    // Like /tmp: anyone may make names there, so it is swept, not used.
    QCOMPARE(::chmod(QFile::encodeName(m_temp).constData(), 01777), 0);
    const WordSpoolRoot root(m_temp, true);
    QCOMPARE(root.Path(), m_local + QStringLiteral("/Tarvic2.0-WordTemp"));
    QVERIFY(root.IsPrivate());
    QCOMPARE(root.SweepList(), QStringList{m_temp});
}

void WordSpoolRootTest::privateFolderOpenToOthersIsRefused()
{
    const QString open = m_local + QStringLiteral("/Tarvic2.0-WordTemp");
    QCOMPARE(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0750), 0);
    const WordSpoolRoot root(LongTemp(), true);
    const QString profile = m_home + QStringLiteral("/.Tarvic2.0-WordTemp");
    QCOMPARE(root.Path(), profile);
    QVERIFY(root.IsPrivate());
    QCOMPARE(Mode(profile), 0700u);
    // Neither repaired nor used.
    QCOMPARE(Mode(open), 0750u);
    QVERIFY(!root.SweepList().contains(open));
}

void WordSpoolRootTest::privateFolderThatIsALinkIsRefused()
{
    const QString target = m_dir.filePath(QStringLiteral("elsewhere"));
    QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    QVERIFY(QFile::link(target, m_local + QStringLiteral("/Tarvic2.0-WordTemp")));
    const WordSpoolRoot root(LongTemp(), true);
    QCOMPARE(root.Path(), m_home + QStringLiteral("/.Tarvic2.0-WordTemp"));
}

void WordSpoolRootTest::probeOffCreatesNothing()
{
    const WordSpoolRoot root(LongTemp(), false);
    QCOMPARE(root.Path(), QString());
    QVERIFY(!root.IsPrivate());
    QCOMPARE(QDir(m_local).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(m_home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(WordSpoolRootTest)
#include "word_spool_root_test.moc"
