/*
 * Runs the setuplint executable as a child process on a disposable copy of an installed tree and
 * compares its exit code and output exactly. QtTest calls init() before each test function and
 * each data row, so a test may delete, lock or rewrite files without disturbing the next one. A
 * test damages the copy through the file helpers, calls Setuplint() and checks the Run it gets
 * back. The codes expected here are 0 for a match, 1 for a difference or failed check and 2 for
 * unusable arguments or files that cannot be compared. Programs and trees come in through QRX_
 * macros, which the build has to define.
 */
#include "tests/support/outside_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// setuplint built with the table of the tree the build lays out, run on
// copies of that tree.

namespace {

// Relative to the root of the tree and with its closing slash, so file names are appended
// directly; setuplint prints paths in the same relative form.
const QString kRelease = QStringLiteral("versions/stable-1218/");

struct Run {
    // Stays -1 when the program did not end normally. No test expects that number, so a hang or
    // crash fails the comparison of exit codes.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs one program to its end and collects both output streams. The second parameter swaps in the
// builds with an empty table or with the default tree.
Run Setuplint(const QStringList &arguments, const QString &program = QStringLiteral(QRX_SETUPLINT_TEST_PROGRAM))
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    // When the wait fails, the process is killed and waited for, so that it is no longer running
    // when its QProcess is destroyed. The caller then gets the untouched Run.
    if (!WaitForOutsideProgram(process)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() carries no usable value, so it is read for a normal exit only.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Copies file by file and creates parent folders on the way, so an empty folder of the source does
// not appear in the copy. The first failure ends it and leaves behind what was copied so far.
// QFile::copy() does not overwrite, so the target has to be fresh.
bool CopyTree(const QString &from, const QString &to)
{
    // Without QDir::Hidden, files whose names start with a dot would be left out of the copy.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The remainder keeps its leading slash: with from "/a", the source "/a/b/c.txt" gives
        // "/b/c.txt". This needs a from without a closing slash.
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// Replaces the whole content and creates missing parent folders. A failed mkpath() shows up as a
// failed open(), and a short write counts as failure too.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// An unreadable file and an empty one both give an empty array; a caller that must tell them apart
// has to check for the file itself.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

class InstallationCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void intactTreeVerifies_data();
    void intactTreeVerifies();
    void firstFailureIsReported_data();
    void firstFailureIsReported();
    void orderFollowsUtf16CodeUnits();
    void lockedFileIsInUseAfterRetries();
    void unreadableFileIsAccessDenied();
    void wrongArgumentsDoNothing_data();
    void wrongArgumentsDoNothing();
    void compareFiles_data();
    void compareFiles();
    void emptyTableRefusesToVerify_data();
    void emptyTableRefusesToVerify();
    void defaultBuildChecksTheDevelopmentInstall_data();
    void defaultBuildChecksTheDevelopmentInstall();

private:
    // Takes a path as the table and the printed messages have it, relative to the installed tree.
    QString Path(const QString &relative) const { return m_dir->filePath(QStringLiteral("root/") + relative); }
    QString Root() const { return m_dir->filePath(QStringLiteral("root")); }

    // Owns the folder with the copy. Assigning a new one in init() deletes the folder of the row
    // before.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void InstallationCheckTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(CopyTree(QStringLiteral(QRX_SETUPLINT_TEST_TREE), Root()));
}

// The two rows with an extra file show that the check goes by its table: what the table does not
// list is not looked at.
void InstallationCheckTest::intactTreeVerifies_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("extra");
    QTest::newRow("as laid out") << QString() << QString();
    QTest::newRow("trailing slash") << QStringLiteral("/") << QString();
    QTest::newRow("extra file not noticed") << QString() << kRelease + QStringLiteral("program/unlisted.bin");
    QTest::newRow("extra folder not noticed") << QString() << QStringLiteral("state/current.json");
}

void InstallationCheckTest::intactTreeVerifies()
{
    QFETCH(QString, suffix);
    QFETCH(QString, extra);
    if (!extra.isEmpty())
        QVERIFY(WriteFile(Path(extra), "not in the table"));
    // Shows that the tree holds a file of zero bytes, so the run below covers an empty table entry
    // as well. size() is 0 for a missing file too, but then the run itself would report it.
    QCOMPARE(QFileInfo(Path(kRelease + QStringLiteral("program/assets/empty.dat"))).size(), 0);
    const Run run = Setuplint({Root() + suffix});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
}

// Each row names a change, the file it hits and the exact text printed for it, which has no line
// end. The numbers are Win32 error codes: 2 file not found, 3 path not found, 5 access denied.
void InstallationCheckTest::firstFailureIsReported_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("printed");

    const QString guide = kRelease + QStringLiteral("使用说明.txt");
    const QString pdfium = kRelease + QStringLiteral("program/libpdfium.so");
    QTest::newRow("missing file") << "remove" << guide << QByteArray(guide.toUtf8() + " (open: Win32 2)");
    QTest::newRow("missing folder")
        << "remove folder" << kRelease + QStringLiteral("匿名测试资料/资产负债表.csv")
        << (kRelease + QStringLiteral("匿名测试资料/资产负债表.csv (open: Win32 3)")).toUtf8();
    QTest::newRow("folder in place of the file")
        << "folder" << guide << QByteArray(guide.toUtf8() + " (open: Win32 5)");
    // A grown or shortened file has another hash too, yet the size is what gets reported. The hash
    // message is left for content of unchanged length.
    QTest::newRow("grown") << "append" << pdfium << QByteArray(pdfium.toUtf8() + " (size mismatch)");
    QTest::newRow("truncated") << "truncate" << pdfium << QByteArray(pdfium.toUtf8() + " (size mismatch)");
    QTest::newRow("same size, other bytes") << "flip" << pdfium << QByteArray(pdfium.toUtf8() + " (SHA256 mismatch)");
    QTest::newRow("empty file no longer empty")
        << "append" << kRelease + QStringLiteral("program/assets/empty.dat")
        << (kRelease + QStringLiteral("program/assets/empty.dat (size mismatch)")).toUtf8();
    QTest::newRow("root manifest last") << "flip" << QStringLiteral("manifest.json")
                                        << QByteArray("manifest.json (SHA256 mismatch)");
    // Plain sorting would put manifest.json ahead of manifests/, since '.' is below 's'.
    // firstFailureIsReported() also changes manifest.json in this row, so the printed name shows
    // that the release manifest is checked before it.
    QTest::newRow("release manifest first") << "remove" << QStringLiteral("manifests/stable-1218.json")
                                            << QByteArray("manifests/stable-1218.json (open: Win32 2)");
}

void InstallationCheckTest::firstFailureIsReported()
{
    QFETCH(QString, change);
    QFETCH(QString, file);
    QFETCH(QByteArray, printed);

    const QString path = Path(file);
    // Read before the change, because the rows that append, truncate or flip derive the new
    // content from the old.
    QByteArray content = ReadFile(path);
    if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("remove folder")) {
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
    } else if (change == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else if (change == QLatin1String("append")) {
        QVERIFY(WriteFile(path, content + "x"));
    } else if (change == QLatin1String("truncate")) {
        QVERIFY(WriteFile(path, content.left(content.size() - 1)));
    } else {
        // Toggles one bit of the middle byte and keeps the length: in "12A45" index 2 turns from
        // 'A' (0x41) into 'a' (0x61). The file must not be empty, as there would be no byte to
        // change.
        content[content.size() / 2] = static_cast<char>(content.at(content.size() / 2) ^ 0x20);
        QVERIFY(WriteFile(path, content));
    }
    // A later fault is never reached.
    if (file != QLatin1String("manifest.json"))
        QVERIFY(WriteFile(Path(QStringLiteral("manifest.json")), "changed"));

    const Run run = Setuplint({Root()});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, printed);
}

void InstallationCheckTest::orderFollowsUtf16CodeUnits()
{
    // U+20000 is a surrogate pair (0xD840 …) and sorts before U+FF5B in
    // UTF-16, after it in UTF-8.
    const QString beyond = kRelease + QStringLiteral("program/templates/") + QString::fromUcs4(U"\U00020000扩展字.txt");
    const QString braces = kRelease + QStringLiteral("program/templates/｛全角括号｝.txt");
    // With both files gone, the printed name tells the order. 0xD840 is below 0xFF5B, whereas in
    // UTF-8 the lead byte 0xF0 is above 0xEF and the other file would be named.
    QVERIFY(QFile::remove(Path(braces)));
    QVERIFY(QFile::remove(Path(beyond)));
    QCOMPARE(Setuplint({Root()}).out, QByteArray(beyond.toUtf8() + " (open: Win32 2)"));

    // Capital letters come before small ones.
    QVERIFY(QFile::remove(Path(kRelease + QStringLiteral("program/assets/alpha.txt"))));
    QVERIFY(QFile::remove(Path(kRelease + QStringLiteral("program/assets/Zeta.txt"))));
    // The template files are still missing, but "assets" sorts ahead of "templates", so they do
    // not get in the way. Between the two assets, 'Z' (0x5A) is below 'a' (0x61).
    QCOMPARE(Setuplint({Root()}).out, QByteArray(kRelease.toUtf8() + "program/assets/Zeta.txt (open: Win32 2)"));
}

void InstallationCheckTest::lockedFileIsInUseAfterRetries()
{
    const QString file = kRelease + QStringLiteral("program/deskora");
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of the program started below.
    const int fd = ::open(QFile::encodeName(Path(file)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // An flock() belongs to the open file description, so another open of the same file runs into
    // it even for the same user. LOCK_NB makes the test fail instead of waiting if the lock is
    // held already.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const Run locked = Setuplint({Root()});
    ::close(fd);
    QCOMPARE(locked.exitCode, 1);
    // 32 is the Win32 sharing violation, the answer for a file somebody else holds.
    QCOMPARE(locked.out, QByteArray(file.toUtf8() + " (open: Win32 32)"));

    // The same tree passes once the lock is released, so the lock alone caused the failure.
    QCOMPARE(Setuplint({Root()}).exitCode, 0);
}

// A file the caller may not read is "access denied" (5). Root reads every
// file, so as root the check runs as an unprivileged user, from a copy of the
// program in the test's own folder.
void InstallationCheckTest::unreadableFileIsAccessDenied()
{
    const QString file = kRelease + QStringLiteral("使用说明.txt");
    // Takes away every permission bit, the owner's included, so an ordinary user running the test
    // is refused as well.
    QVERIFY(QFile::setPermissions(Path(file), QFileDevice::Permissions()));
    // A QTemporaryDir is open to its owner only; the unprivileged user needs to enter it to reach
    // the program and the tree.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) | QFileDevice::ReadOther
                                                     | QFileDevice::ExeOther));
    const QString program = m_dir->filePath(QStringLiteral("setuplint"));
    QVERIFY(QFile::copy(QStringLiteral(QRX_SETUPLINT_TEST_PROGRAM), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther));
    QProcess process;
    // setpriv changes the user and then turns into the program, so exit code and output below are
    // the program's own. Clearing the groups drops root's supplementary groups, which could still
    // grant access.
    if (::geteuid() == 0)
        process.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                   QStringLiteral("--clear-groups"), program, Root()});
    else
        process.start(program, {Root()});
    QVERIFY(WaitForOutsideProgram(process));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray(file.toUtf8() + " (open: Win32 5)"));
}

void InstallationCheckTest::wrongArgumentsDoNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    // One argument that is empty, unlike the row above, where the program gets no argument at all.
    QTest::newRow("empty folder argument") << QStringList {QString()};
    QTest::newRow("two folders") << QStringList {QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("compare with capitals")
        << QStringList {QStringLiteral("--Compare-File"), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("compare with one file") << QStringList {QStringLiteral("--compare-file"), QStringLiteral("a")};
    QTest::newRow("unknown query") << QStringList {QStringLiteral("--points"), QStringLiteral("a"),
                                                   QStringLiteral("b")};
}

// Code 2 with both streams silent lets a caller tell a wrong call from a failed check, which ends
// with 1.
void InstallationCheckTest::wrongArgumentsDoNothing()
{
    QFETCH(QStringList, arguments);
    const Run run = Setuplint(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
}

void InstallationCheckTest::compareFiles_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("expected");

    const QByteArray big = QByteArray(40000, 'q');
    QTest::newRow("two empty files") << QByteArray() << QByteArray() << 0;
    QTest::newRow("equal across blocks") << big << big << 0;
    QTest::newRow("one byte longer") << big << big + "!" << 1;
    QTest::newRow("one byte shorter") << big + "!" << big << 1;
    // Both files have 40001 bytes and differ at offset 40000, so neither the sizes nor the first
    // part gives the difference away.
    QTest::newRow("differ in the last block") << big + "a" << big + "b" << 1;
    // The texts in angle brackets are marks, not content: compareFiles() creates no second file
    // for one and a folder for the other.
    QTest::newRow("missing second") << QByteArray("x") << QByteArray("<missing>") << 2;
    QTest::newRow("folder as second") << QByteArray("x") << QByteArray("<folder>") << 2;
}

void InstallationCheckTest::compareFiles()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, expected);

    const QString fileA = m_dir->filePath(QStringLiteral("甲.bin"));
    const QString fileB = m_dir->filePath(QStringLiteral("乙.bin"));
    QVERIFY(WriteFile(fileA, a));
    if (b == "<folder>")
        QVERIFY(QDir().mkpath(fileB));
    else if (b != "<missing>")
        QVERIFY(WriteFile(fileB, b));
    const Run run = Setuplint({QStringLiteral("--compare-file"), fileA, fileB});
    QCOMPARE(run.exitCode, expected);
    QCOMPARE(run.out, QByteArray());
    // Swapping the files must not change the answer, so the rows about the second file cover the
    // first one too.
    QCOMPARE(Setuplint({QStringLiteral("--compare-file"), fileB, fileA}).exitCode, expected);
}

void InstallationCheckTest::emptyTableRefusesToVerify_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("an intact tree") << QStringLiteral("root");
    QTest::newRow("an empty folder") << QStringLiteral("empty");
    QTest::newRow("no folder at all") << QStringLiteral("missing");
}

// Without a table every folder would pass as sound.
void InstallationCheckTest::emptyTableRefusesToVerify()
{
    QFETCH(QString, folder);
    // Made in every row, though one row uses it; nothing creates "missing", so that name stays
    // without a folder.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("empty"))));
    const Run run = Setuplint({m_dir->filePath(folder)}, QStringLiteral(QRX_SETUPLINT_EMPTY_TABLE_PROGRAM));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray("no file table: this setuplint was built without the installed tree it checks"));
}

void InstallationCheckTest::defaultBuildChecksTheDevelopmentInstall_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    const QString tree = QStringLiteral(QRX_SETUPLINT_DEFAULT_TREE);
    const QStringList manifests = QDir(tree + QStringLiteral("/manifests")).entryList(QDir::Files);
    // Exactly one manifest is expected, and its name is read from the tree because it depends on
    // the release. The check also guards first() below, which must not be called on an empty list.
    QCOMPARE(manifests.size(), 1);
    QTest::newRow("the tree it was built from") << tree << 0 << QByteArray();
    // The release manifest comes first; its folder is missing.
    QTest::newRow("an empty folder") << QString() << 1
                                     << QByteArray("manifests/" + manifests.first().toUtf8() + " (open: Win32 3)");
}

// The setuplint of the default build carries the table of the development
// install this build lays out (the one tools/run.sh starts), or of the tree
// the build was pointed to.
void InstallationCheckTest::defaultBuildChecksTheDevelopmentInstall()
{
    QFETCH(QString, folder);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    // QtTest calls the data function before init() has made this row's folder, so the row carries
    // an empty name and the folder is created here.
    if (folder.isEmpty()) {
        folder = m_dir->filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(folder));
    }
    const Run run = Setuplint({folder}, QStringLiteral(QRX_BIN_DIR "/setuplint"));
    // Compared before the exit code, so that a failing run shows which file setuplint named.
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(InstallationCheckTest)
#include "installation_check_test.moc"
