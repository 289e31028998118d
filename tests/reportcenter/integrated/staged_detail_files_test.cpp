// Invoice detail workbooks copied beside a report: verified copies under
// names that never replace anything, and nothing left after a refusal.
#include "reportcenter/integrated/staged_detail_files.h"
#include "tests/support/outside_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both names share one 16-digit lowercase hex part and differ only in the final number, so a
// name-sorted listing puts kFirst before kSecond.
const QString kFirst = QStringLiteral("发票明细_0123456789abcdef_1.xlsx");
const QString kSecond = QStringLiteral("发票明细_0123456789abcdef_2.xlsx");

// Gives 64 lowercase hex digits, or a null string when the file cannot be opened. A comparison of
// two unreadable files would therefore pass, so the tests also check the folder listing.
QString Sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

QStringList Entries(const QString &folder)
{
    // Hidden and System widen the listing so that leftovers under dot names and dangling links
    // also show up; without System, Qt omits broken links on Unix.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}   // namespace

class StagedDetailFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void publishesAndKeepsOnRelease();
    void removesMovedFilesWithoutRelease();
    void refusals_data();
    void refusals();
    void existingNameUntouched();
    void cancelledLeavesNothing();
    void publishCheck();

private:
    InvoiceDetailFile Detail(const QString &fileName, const QString &staged) const;

    // Shared by all tests of the run and deleted with the test object, so each test needs its own
    // output folder inside it.
    QTemporaryDir m_dir;
    QString m_staging;
    QString m_out;
    QString m_target;
    QVector<InvoiceDetailFile> m_details;
};

void StagedDetailFilesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_staging = m_dir.filePath(QStringLiteral("staging"));
    QVERIFY(QDir().mkpath(m_staging));
    // Two real workbooks of invoice rows, written by openpyxl.
    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "for n, path in enumerate(sys.argv[1:], 1):\n"
        "    wb = openpyxl.Workbook(); ws = wb.active; ws.title = '发票明细'\n"
        "    ws.append(['发票号码', '开票日期', '金额'])\n"
        "    for i in range(200 * n): ws.append(['%08d' % i, '2024-01-02', i * 1.5])\n"
        "    wb.save(path)\n");
    // The argument order sets the size: a.xlsx is number 1 and gets 200 rows, b.xlsx is number 2
    // and gets 400. Their contents, and so their digests, differ.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, m_dir.filePath(QStringLiteral("staging/a.xlsx")),
                                             m_dir.filePath(QStringLiteral("staging/b.xlsx"))});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

// The digest is taken from the staged file as it is now, so the detail is valid until a test
// spoils one field.
InvoiceDetailFile StagedDetailFilesTest::Detail(const QString &fileName, const QString &staged) const
{
    InvoiceDetailFile detail;
    detail.fileName = fileName;
    detail.stagedPath = QDir(m_staging).filePath(staged);
    detail.sha256 = Sha256(detail.stagedPath);
    detail.rows = 200;
    return detail;
}

// Runs before each test and each data row. The counter gives out-1, out-2 and so on, so whatever
// one row leaves behind cannot affect the next, and m_details is rebuilt after a row has altered
// it.
void StagedDetailFilesTest::init()
{
    static int run = 0;
    m_out = m_dir.filePath(QStringLiteral("out-%1").arg(++run));
    QVERIFY(QDir().mkpath(m_out));
    m_target = QDir(m_out).filePath(QStringLiteral("企业综合分析报告.html"));
    m_details = {Detail(kFirst, QStringLiteral("a.xlsx")), Detail(kSecond, QStringLiteral("b.xlsx"))};
}

void StagedDetailFilesTest::publishesAndKeepsOnRelease()
{
    {
        StagedDetailFiles staged;
        QVERIFY(staged.Publish(m_details, m_target, [] { return true; }));
        QCOMPARE(Entries(m_out), (QStringList{kFirst, kSecond}));
        // Without this call the end of the scope would remove both copies, as the next test shows.
        staged.Release();
    }
    QCOMPARE(Entries(m_out), (QStringList{kFirst, kSecond}));
    QCOMPARE(Sha256(QDir(m_out).filePath(kFirst)), m_details.at(0).sha256);
    QCOMPARE(Sha256(QDir(m_out).filePath(kSecond)), m_details.at(1).sha256);
}

void StagedDetailFilesTest::removesMovedFilesWithoutRelease()
{
    {
        StagedDetailFiles staged;
        QVERIFY(staged.Publish(m_details, m_target, [] { return true; }));
        QCOMPARE(Entries(m_out).size(), 2);
    }
    QVERIFY(Entries(m_out).isEmpty());
    QVERIFY(QFile::exists(m_details.at(0).stagedPath));   // the staged workbooks are not the list's
}

void StagedDetailFilesTest::refusals_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("digest differs") << 0;
    QTest::newRow("name not a detail name") << 1;
    QTest::newRow("name with a folder") << 2;
    QTest::newRow("no rows") << 3;
    QTest::newRow("short digest") << 4;
    QTest::newRow("staged file missing") << 5;
    QTest::newRow("staged file empty") << 6;
    QTest::newRow("staged file is a link") << 7;
    QTest::newRow("destination is a dangling link") << 8;
}

// Only the second detail is spoiled, so the first is valid and a refusal must also leave no copy
// of it behind.
void StagedDetailFilesTest::refusals()
{
    QFETCH(int, fault);
    InvoiceDetailFile &second = m_details[1];
    switch (fault) {
    // A well-formed digest, but of the other workbook, so only comparing it with the content can
    // reveal the fault.
    case 0: second.sha256 = m_details.at(0).sha256; break;
    // Differs from kSecond only in the upper case of its hex letters.
    case 1: second.fileName = QStringLiteral("发票明细_0123456789ABCDEF_2.xlsx"); break;
    case 2: second.fileName = QStringLiteral("../发票明细_0123456789abcdef_2.xlsx"); break;
    case 3: second.rows = 0; break;
    // Leaves 63 of the 64 hex digits.
    case 4: second.sha256.chop(1); break;
    case 5: second.stagedPath = QDir(m_staging).filePath(QStringLiteral("missing.xlsx")); break;
    case 6: {
        QFile empty(QDir(m_staging).filePath(QStringLiteral("empty.xlsx")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        second.stagedPath = empty.fileName();
        break;
    }
    case 7: {
        const QString link = QDir(m_staging).filePath(QStringLiteral("link-%1.xlsx").arg(QTest::currentDataTag()));
        // The link leads to the real b.xlsx, so size and digest still match when read through it;
        // being a link is the only fault.
        QVERIFY(QFile::link(second.stagedPath, link));
        second.stagedPath = link;
        break;
    }
    // The target does not exist, so a plain existence check that follows links would report the
    // name as free.
    case 8: QVERIFY(QFile::link(QDir(m_out).filePath(QStringLiteral("nowhere")), QDir(m_out).filePath(kSecond))); break;
    }
    {
        StagedDetailFiles staged;
        QVERIFY(!staged.Publish(m_details, m_target, [] { return true; }));
    }
    // In case 8 the link was there before Publish and must survive the clean-up; in the others the
    // folder started empty and must end so.
    QCOMPARE(Entries(m_out), fault == 8 ? QStringList{kSecond} : QStringList());
}

void StagedDetailFilesTest::existingNameUntouched()
{
    QFile existing(QDir(m_out).filePath(kSecond));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("someone else's");
    existing.close();
    {
        StagedDetailFiles staged;
        QVERIFY(!staged.Publish(m_details, m_target, [] { return true; }));
    }
    QCOMPARE(Entries(m_out), QStringList{kSecond});
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("someone else's"));
}

void StagedDetailFilesTest::cancelledLeavesNothing()
{
    // Cancelled at each check in turn: while copying, before a rename, at the
    // end; with enough checks allowed it succeeds.
    bool succeeded = false;
    // With allowed at 2, two checks pass and the third cancels. Each round reuses the same folder,
    // so it must be empty again before the next. The bound of 16 ends the loop if success never
    // comes.
    for (int allowed = 0; allowed < 16 && !succeeded; ++allowed) {
        int calls = 0;
        {
            StagedDetailFiles staged;
            succeeded = staged.Publish(m_details, m_target, [&] { return calls++ < allowed; });
            if (succeeded)
                QCOMPARE(Entries(m_out).size(), 2);
        }
        // Holds for the successful round too, because the list goes out of scope without Release.
        QVERIFY2(Entries(m_out).isEmpty(), qPrintable(Entries(m_out).join(QLatin1Char(' '))));
    }
    QVERIFY(succeeded);
}

void StagedDetailFilesTest::publishCheck()
{
    bool unchanged = true;
    bool going = true;
    StagedDetailFiles staged;
    // Captures by reference, so changing either flag alters what the next call sees, while the
    // same list is passed each time.
    const auto check = [&] {
        return PublishInvoiceDetails(&staged, m_details, m_target, [&] { return going; }, [&] { return unchanged; });
    };
    // A refusal because of changed sources must leave the list usable: the next call with it
    // succeeds.
    unchanged = false;
    QVERIFY(!check());
    QVERIFY(Entries(m_out).isEmpty());
    unchanged = true;
    QVERIFY(check());
    QCOMPARE(Entries(m_out).size(), 2);
    // Later calls only check again: the workbooks are not copied twice.
    QVERIFY(check());
    // Stopping after the copies are in place refuses the call but does not remove them; the list
    // still holds them until it is destroyed.
    going = false;
    QVERIFY(!check());
    QCOMPARE(Entries(m_out).size(), 2);
    // No workbooks: the sources are checked once.
    int checks = 0;
    StagedDetailFiles none;
    QVERIFY(PublishInvoiceDetails(&none, {}, m_target, [] { return true; }, [&] { ++checks; return true; }));
    QCOMPARE(checks, 1);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(StagedDetailFilesTest)
#include "staged_detail_files_test.moc"
