// A file made through a temporary name gets the mode an ordinary new file
// of the user would have: 0666 less whatever umask the process runs with.
#include "platform/files/usual_file_mode.h"

#include <QTemporaryFile>
#include <QtTest>

#include <sys/stat.h>

class UsualFileModeTest : public QObject
{
    Q_OBJECT
private slots:
    void followsTheUmask_data();
    void followsTheUmask();
};

void UsualFileModeTest::followsTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("022") << 022;
    QTest::newRow("027") << 027;
    QTest::newRow("077") << 077;
    QTest::newRow("002") << 002;
    QTest::newRow("000") << 000;
}

void UsualFileModeTest::followsTheUmask()
{
    QFETCH(int, mask);
    const mode_t before = ::umask(mode_t(mask));
    const int read = platform::CurrentUmask();
    QTemporaryFile file;
    const bool opened = file.open();
    const bool given = opened && platform::GiveUsualFileMode(file.handle());
    ::umask(before);
    QCOMPARE(read, mask);
    QVERIFY(given);
    struct stat info;
    QCOMPARE(::fstat(file.handle(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0666 & ~mask);
    QVERIFY(!platform::GiveUsualFileMode(-1));
}

QTEST_GUILESS_MAIN(UsualFileModeTest)
#include "usual_file_mode_test.moc"
