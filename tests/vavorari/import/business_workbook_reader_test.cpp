/*
 * Checks that one reader hands PDF files to one worker program and other files to another, and
 * passes on what they answer. The workers are found through two environment variables, which
 * initTestCase points at small scripts that fail with their own name, so the error text tells
 * which one ran. One test swaps in the built spreadsheet worker to read a true workbook. The last
 * one needs a user whom file permissions bind, and so may start this same program again under
 * another user id.
 */
#include "tests/support/test_install_tree.h"
#include "tests/support/outside_program.h"
#include "vavorari/import/business_workbook_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

// A worker that always answers an error naming itself.
QByteArray NamedFailure(const QByteArray &name)
{
    // The request's id is echoed in the answer, so that the reader can match the two; the workbook
    // itself is not opened, so any content, or no file, gives the same error.
    return "#!/usr/bin/python3\n"
           "import json, sys\n"
           "request = json.loads(sys.stdin.readline())\n"
           "print(json.dumps({'schemaVersion': 1, 'requestId': request['requestId'], 'status': 'error',"
           " 'error': {'code': 'INVALID_WORKBOOK', 'message': '" + name + "'}}))\n";
}

} // namespace

class BusinessWorkbookReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void RoutesBySuffix_data();
    void RoutesBySuffix();
    void ReadsAWorkbook();
    void UnreadableFile();

private:
    QString AddProgram(const QString &relative, const QByteArray &script);

    // Declared before m_environment and so destroyed after it: the scripts outlive the object that
    // set the variables naming them.
    TestInstallTree m_tree;
    ScopedEnvironment m_environment;
};

QString BusinessWorkbookReaderTest::AddProgram(const QString &relative, const QByteArray &script)
{
    const QString path = m_tree.AddFile(relative, script);
    // A script needs read permission besides execute, because its interpreter opens it as a file.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeOther
                                    | QFileDevice::ReadOther);
    return path;
}

void BusinessWorkbookReaderTest::initTestCase()
{
    m_environment.Set("QRX_SHEETLYNX_PATH", AddProgram("workers/sheetlynx", NamedFailure("spreadsheet")).toUtf8());
    m_environment.Set("QRX_PAGEGLEAM_PATH", AddProgram("workers/pagegleam", NamedFailure("pdf")).toUtf8());
}

void BusinessWorkbookReaderTest::RoutesBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reader");
    QTest::newRow(".PDF") << "a.PDF" << "pdf";
    QTest::newRow(".Pdf") << "a.Pdf" << "pdf";
    // Only the last suffix counts, so a .pdf in the middle of the name does not choose the PDF
    // worker.
    QTest::newRow(".pdf.xlsx") << "a.pdf.xlsx" << "spreadsheet";
    QTest::newRow(".csv") << "a.csv" << "spreadsheet";
    QTest::newRow("no dot") << "statement" << "spreadsheet";
    // An empty name stands for a path where no file is made; its suffix alone must still lead to
    // the PDF worker.
    QTest::newRow("missing pdf") << "" << "pdf";
}

void BusinessWorkbookReaderTest::RoutesBySuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, reader);
    // A path to a missing file keeps the inner reader's message unchanged.
    const QString path = name.isEmpty() ? m_tree.Path(QStringLiteral("missing.pdf")) : m_tree.AddFile(name, "x");
    BusinessWorkbookReader business;
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY(!business.ReadWorkbook(path, &workbook, &error));
    QCOMPARE(error, reader);
    // An ordinary error from a worker must not be taken for a limit reached.
    QVERIFY(!business.HitResourceLimit());
}

void BusinessWorkbookReaderTest::ReadsAWorkbook()
{
    ScopedEnvironment environment;
    // Takes the place of the failing script, which could not read a workbook.
    environment.Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString book = m_tree.Path(QStringLiteral("book.xlsx"));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\n"
                                                       "wb.active['A1'] = '货币资金'\nwb.active['B1'] = 12.5\n"
                                                       "wb.save(sys.argv[1])\n"),
                  book});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    BusinessWorkbookReader business;
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(business.ReadWorkbook(book, &workbook, &error), qPrintable(error));
    // Row and column count from 0, so (0, 1) is B1.
    QCOMPARE(workbook.SheetAt(0)->CellNumber(0, 1), 12.5);
}

void BusinessWorkbookReaderTest::UnreadableFile()
{
    // The variable splits this test in two: unset, it prepares the files; set to a path, it makes
    // the check on that file. The second role is reached by a direct call or in a child process.
    const QString child = qEnvironmentVariable("QRX_UNREADABLE_CHILD");
    if (!child.isEmpty()) {
        BusinessWorkbookReader business;
        SpreadsheetWorkbook workbook;
        QString error;
        QVERIFY(!business.ReadWorkbook(child, &workbook, &error));
        // The scripts would answer "spreadsheet", so this text shows the reader noticed the locked
        // file itself.
        QCOMPARE(error, QStringLiteral("无法读取文件，请检查读取权限或另存到可访问的位置。"));
        return;
    }
    // A folder everyone may enter holding a file only its owner may read.
    QTemporaryDir dir(QStringLiteral("/tmp/qrx-unreadable-XXXXXX"));
    QVERIFY(dir.isValid());
    // QTemporaryDir makes a folder for its owner alone; without this the other user would fail at
    // the folder, not at the file.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    const QString file = dir.filePath(QStringLiteral("locked.xlsx"));
    QFile writer(file);
    QVERIFY(writer.open(QIODevice::WriteOnly));
    writer.write("x");
    writer.close();
    const QString worker = dir.filePath(QStringLiteral("sheetlynx"));
    QVERIFY(QFile::copy(qEnvironmentVariable("QRX_SHEETLYNX_PATH"), worker));
    QFile::setPermissions(worker, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    if (::geteuid() != 0) {
        // The test owns the file, so the owner's read permission has to go too.
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        qputenv("QRX_UNREADABLE_CHILD", file.toUtf8());
        qputenv("QRX_SHEETLYNX_PATH", worker.toUtf8());
        // Goes one level deep: the variable is now set, so the call ends in the first branch.
        UnreadableFile();
        qunsetenv("QRX_UNREADABLE_CHILD");
        return;
    }
    // Root reads every file: the check runs in a copy of this test without privileges.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QRX_UNREADABLE_CHILD"), file);
    environment.insert(QStringLiteral("QRX_SHEETLYNX_PATH"), worker);
    environment.insert(QStringLiteral("HOME"), dir.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Clearing the groups keeps root's group rights from opening the file. The last argument makes
    // the child run this one test function, with initTestCase before it.
    run.start(QStringLiteral("/usr/bin/setpriv"),
              {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
               QCoreApplication::applicationFilePath(), QStringLiteral("UnreadableFile")});
    QVERIFY(WaitForOutsideProgram(run));
    // A QtTest program exits with its number of failures, so 0 means the check passed; otherwise
    // the child's merged output becomes the message.
    QVERIFY2(run.exitCode() == 0, run.readAll().constData());
}

QTEST_GUILESS_MAIN(BusinessWorkbookReaderTest)
#include "business_workbook_reader_test.moc"
