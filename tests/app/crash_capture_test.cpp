#include "app/crash_capture.h"
#include "tests/support/outside_program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <elf.h>

#include <cstring>

namespace {

const QString kCrashFolder = QStringLiteral("Tarvic2.0/日志/崩溃诊断");

QString ProbePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

quint32 U32(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

quint64 U64(const QByteArray &bytes, int offset)
{
    return quint64(U32(bytes, offset)) | quint64(U32(bytes, offset + 4)) << 32;
}

QString Utf16Name(const QByteArray &bytes, int offset, int length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + offset), length / 2);
}

// The first eight bytes of the GNU build id of an ELF file, as the dump
// records them (time stamp, checksum); zero when the file has none.
QPair<quint32, quint32> BuildIdWords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    const QByteArray elf = file.readAll();
    Elf64_Ehdr header;
    std::memcpy(&header, elf.constData(), sizeof header);
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr program;
        std::memcpy(&program, elf.constData() + header.e_phoff + i * sizeof program, sizeof program);
        if (program.p_type != PT_NOTE)
            continue;
        quint64 at = program.p_offset;
        while (at + sizeof(Elf64_Nhdr) <= program.p_offset + program.p_filesz) {
            Elf64_Nhdr note;
            std::memcpy(&note, elf.constData() + at, sizeof note);
            const quint64 desc = at + sizeof note + ((note.n_namesz + 3) & ~3u);
            if (note.n_type == NT_GNU_BUILD_ID && note.n_descsz >= 8)
                return {U32(elf, int(desc)), U32(elf, int(desc + 4))};
            at = desc + ((note.n_descsz + 3) & ~3u);
        }
    }
    return {0, 0};
}

// The byte ranges of the dump that may hold something other than zero.
bool MayBeNonZero(int offset)
{
    static const int ranges[][2] = {
        {0, 16}, {32, 80}, {80, 82}, {86, 87}, {100, 108}, {136, 140}, {144, 148}, {160, 168},
        {296, 312}, {348, 384}, {468, 536}, {540, 544}, {720, 728}, {736, 740},
    };
    for (const auto &range : ranges) {
        if (offset >= range[0] && offset < range[1])
            return true;
    }
    return false;
}

struct ProbeRun {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
    qint64 pid = 0;
};

ProbeRun RunProbe(const QString &mode, const QProcessEnvironment &environment,
                  const QString &workingFolder = QString())
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        probe.setWorkingDirectory(workingFolder);
    probe.start(ProbePath(QStringLiteral("crash_probe")), {mode});
    ProbeRun run;
    if (!probe.waitForStarted(10000))
        return run;
    run.pid = probe.processId();
    probe.closeWriteChannel();
    probe.waitForFinished(30000);
    run.status = probe.exitStatus();
    run.exitCode = probe.exitCode();
    return run;
}

QProcessEnvironment WithLocalAppData(const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LOCALAPPDATA"), folder);
    return environment;
}

QStringList CrashFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, qint64 size, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray JsonOf(const QByteArray &code)
{
    return "{\"stage\":\"crash\",\"error_code\":\"" + code + "\"}\n";
}

struct PruneFile {
    QString name;
    qint64 size;
    int ageDays;
    bool link = false; // a symbolic link to a file of that size and age outside the folder
};

} // namespace

Q_DECLARE_METATYPE(PruneFile)

class CrashCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void JsonLine_data();
    void JsonLine();
    void CrashLeavesRecordAndDump_data();
    void CrashLeavesRecordAndDump();
    void SecondCrashWritesNothing();
    void CrashesInTwoThreadsWriteOnce();
    void ShortDumpWriteLeavesNoDump();
    void Prunes_data();
    void Prunes();
    void NoCaptureWithoutUsableFolder_data();
    void NoCaptureWithoutUsableFolder();
};

void CrashCaptureTest::JsonLine_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("access violation") << 0xC0000005u << JsonOf("c0000005");
    QTest::newRow("uncaught exception") << kUncaughtExceptionCode << JsonOf("e04b5a01");
    QTest::newRow("fatal message") << kFatalMessageCode << JsonOf("e04b5a02");
    QTest::newRow("zero padded") << 0x1Au << JsonOf("0000001a");
}

void CrashCaptureTest::JsonLine()
{
    QFETCH(quint32, code);
    QFETCH(QByteArray, line);
    char buffer[kCrashJsonBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    const std::size_t length = CrashJsonLine(buffer, code);
    QCOMPARE(length, std::size_t(42));
    QCOMPARE(QByteArray(buffer, int(length)), line);
}

void CrashCaptureTest::CrashLeavesRecordAndDump_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("module");     // empty: no module recorded
    QTest::addColumn<QString>("moduleFile"); // the image to check the build id against

    const QString probe = ProbePath(QStringLiteral("crash_probe"));
    const QString library = ProbePath(QStringLiteral("libcrash_probe_fault.so"));
    QTest::newRow("null write") << "null-write" << 0xC0000005u << "deskora" << probe;
    QTest::newRow("integer divide by zero") << "divide" << 0xC0000094u << "deskora" << probe;
    QTest::newRow("illegal instruction") << "illegal" << 0xC000001Du << "deskora" << probe;
    QTest::newRow("page past the file's end") << "bus" << 0xC0000006u << "deskora" << probe;
    QTest::newRow("abort") << "abort" << 0x40000015u << "fault-module" << QString();
    QTest::newRow("exception nothing catches") << "throw" << kUncaughtExceptionCode << "deskora" << probe;
    QTest::newRow("fatal Qt message") << "fatal" << kFatalMessageCode << "deskora" << probe;
    QTest::newRow("fault in a loaded library") << "library" << 0xC0000005u << "fault-module" << library;
    QTest::newRow("fault outside any image") << "anonymous" << 0xC0000005u << QString() << QString();
}

void CrashCaptureTest::CrashLeavesRecordAndDump()
{
    QFETCH(QString, mode);
    QFETCH(quint32, code);
    QFETCH(QString, module);
    QFETCH(QString, moduleFile);

    QTemporaryDir local;
    const ProbeRun run = RunProbe(mode, WithLocalAppData(local.path()));
    QCOMPARE(run.status, QProcess::CrashExit);

    const QString folder = local.filePath(kCrashFolder);
    const QStringList files = CrashFiles(folder);
    QCOMPARE(files.size(), 2);
    const QRegularExpression name(QStringLiteral("^crash-\\d{8}-\\d{6}-\\d{3}-%1\\.dmp$").arg(run.pid));
    QVERIFY2(name.match(files.at(0)).hasMatch(), qPrintable(files.at(0)));
    QCOMPARE(files.at(1), files.at(0).chopped(4) + QStringLiteral(".jsonl"));

    QCOMPARE(ReadAll(folder + QLatin1Char('/') + files.at(1)),
             JsonOf(QByteArray::number(code, 16).rightJustified(8, '0')));

    const QByteArray dump = ReadAll(folder + QLatin1Char('/') + files.at(0));
    QCOMPARE(dump.size(), int(kCrashDumpSize));
    QCOMPARE(dump.left(4), QByteArray("MDMP"));
    QCOMPARE(U32(dump, 4), 0xA793u);
    QCOMPARE(U32(dump, 8), 4u);
    QCOMPARE(U32(dump, 12), 32u);
    const quint32 directory[4][3] = {{7, 56, 80}, {6, 168, 136}, {3, 52, 304}, {4, module.isEmpty() ? 4u : 112u, 356}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            QCOMPARE(U32(dump, 32 + 12 * i + 4 * j), directory[i][j]);
    QVERIFY(static_cast<unsigned char>(dump.at(86)) >= 1);
    QCOMPARE(U32(dump, 100), 2u);
    QCOMPARE(U32(dump, 104), 536u);
    QCOMPARE(U32(dump, 536), 0u);

    // The main thread crashed, so its thread id is the process id.
    QCOMPARE(qint64(U32(dump, 136)), run.pid);
    QCOMPARE(U32(dump, 308), U32(dump, 136));
    QCOMPARE(U32(dump, 144), code);
    const quint64 address = U64(dump, 160);
    QCOMPARE(U32(dump, 296), 716u);
    QCOMPARE(U32(dump, 300), 540u);
    QCOMPARE(U32(dump, 304), 1u);
    QCOMPARE(U32(dump, 348), 716u);
    QCOMPARE(U32(dump, 352), 540u);
    QCOMPARE(U32(dump, 540), 0x00010001u);
    QCOMPARE(U32(dump, 724), quint32(address));
    QVERIFY(U32(dump, 736) != 0);

    if (module.isEmpty()) {
        QCOMPARE(U32(dump, 356), 0u);
    } else {
        QCOMPARE(U32(dump, 356), 1u);
        const quint64 base = U64(dump, 360);
        const quint32 size = U32(dump, 368);
        QVERIFY(base != 0 && base % 4096 == 0);
        QVERIFY2(address >= base && address < base + size, "the crash lies inside the recorded image");
        if (!moduleFile.isEmpty()) {
            const QPair<quint32, quint32> buildId = BuildIdWords(moduleFile);
            QVERIFY(buildId.first != 0);
            QCOMPARE(U32(dump, 376), buildId.first);
            QCOMPARE(U32(dump, 372), buildId.second);
        }
        QCOMPARE(U32(dump, 380), 468u);
        const int length = int(U32(dump, 468));
        QCOMPARE(length, module.size() * 2);
        QCOMPARE(Utf16Name(dump, 472, length), module);
    }
    for (int offset = 0; offset < dump.size(); ++offset) {
        if (!MayBeNonZero(offset) && dump.at(offset) != 0)
            QFAIL(qPrintable(QStringLiteral("byte %1 is not zero").arg(offset)));
    }
}

void CrashCaptureTest::SecondCrashWritesNothing()
{
    QTemporaryDir local;
    const QString folder = local.filePath(kCrashFolder);
    QProcess probe;
    probe.setProcessEnvironment(WithLocalAppData(local.path()));
    probe.start(ProbePath(QStringLiteral("crash_probe")), {QStringLiteral("twice")});
    QVERIFY(probe.waitForReadyRead(10000));
    QCOMPARE(probe.readLine().trimmed(), QByteArray("first-written"));
    const QStringList first = CrashFiles(folder);
    QCOMPARE(first.size(), 2);
    QCOMPARE(ReadAll(folder + QLatin1Char('/') + first.at(1)), JsonOf("11111111"));
    for (const QString &file : first)
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + file));

    probe.write("go\n");
    probe.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(probe));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    QCOMPARE(CrashFiles(folder), QStringList());
}

void CrashCaptureTest::CrashesInTwoThreadsWriteOnce()
{
    QTemporaryDir local;
    const ProbeRun run = RunProbe(QStringLiteral("two-threads"), WithLocalAppData(local.path()));
    QCOMPARE(run.status, QProcess::CrashExit);
    const QString folder = local.filePath(kCrashFolder);
    const QStringList files = CrashFiles(folder);
    QCOMPARE(files.size(), 2);
    QCOMPARE(ReadAll(folder + QLatin1Char('/') + files.at(1)), JsonOf("c0000005"));
    const QByteArray dump = ReadAll(folder + QLatin1Char('/') + files.at(0));
    QCOMPARE(dump.size(), int(kCrashDumpSize));
    const quint32 thread = U32(dump, 136);
    QVERIFY(thread != 0 && qint64(thread) != run.pid); // one of the two crashing threads
    QCOMPARE(U32(dump, 308), thread);
}

void CrashCaptureTest::ShortDumpWriteLeavesNoDump()
{
    QTemporaryDir local;
    const ProbeRun run = RunProbe(QStringLiteral("short-write"), WithLocalAppData(local.path()));
    QCOMPARE(run.status, QProcess::CrashExit);
    const QString folder = local.filePath(kCrashFolder);
    const QStringList files = CrashFiles(folder);
    QCOMPARE(files.size(), 1);
    QVERIFY(files.at(0).endsWith(QLatin1String(".jsonl")));
    QCOMPARE(ReadAll(folder + QLatin1Char('/') + files.at(0)), JsonOf("c0000005"));
}

void CrashCaptureTest::Prunes_data()
{
    QTest::addColumn<QList<PruneFile>>("files");
    QTest::addColumn<QStringList>("kept");

    const qint64 mebibyte = 1024 * 1024;
    QList<PruneFile> twenty;
    QStringList newest19;
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("crash-20261201-0000%1-000-42.dmp").arg(i, 2, 10, QLatin1Char('0'));
        twenty << PruneFile{name, mebibyte, 0};
        if (i > 0)
            newest19 << name;
    }
    QTest::newRow("twenty recent files of 1 MiB keep the newest 19") << twenty << newest19;

    QTest::newRow("a file of 15 days ago goes even in a small folder")
        << QList<PruneFile>{{"crash-20261206-120000-000-7.jsonl", 42, 15}, {"crash-20261220-120000-000-8.jsonl", 42, 1},
                            {"crash-20261208-120000-000-9.dmp", 1256, 13}}
        << QStringList{"crash-20261208-120000-000-9.dmp", "crash-20261220-120000-000-8.jsonl"};

    QTest::newRow("other names stay, however old or large")
        << QList<PruneFile>{{"notes.txt", 1, 30}, {"crash-old.log", 1, 30}, {"big.dmp", 30 * mebibyte, 0},
                            {"crash-20261220-120000-000-8.dmp", 1256, 0}}
        << QStringList{"big.dmp", "crash-20261220-120000-000-8.dmp", "crash-old.log", "notes.txt"};

    QTest::newRow("symbolic links are neither counted nor removed")
        << QList<PruneFile>{{"crash-20261230-000000-000-5.dmp", 30 * mebibyte, 20, true},
                            {"crash-20261220-120000-000-8.dmp", 1256, 0}}
        << QStringList{"crash-20261220-120000-000-8.dmp", "crash-20261230-000000-000-5.dmp"};

    // The newer file takes the budget first, the older one no longer fits.
    QTest::newRow("a large newer crash pushes out an older one")
        << QList<PruneFile>{{"crash-20261219-000000-000-1.dmp", 10 * mebibyte, 0},
                            {"crash-20261220-000000-000-2.dmp", 10 * mebibyte, 0}}
        << QStringList{"crash-20261220-000000-000-2.dmp"};
}

void CrashCaptureTest::Prunes()
{
    QFETCH(QList<PruneFile>, files);
    QFETCH(QStringList, kept);

    QTemporaryDir local;
    const QString folder = local.filePath(kCrashFolder);
    QVERIFY(QDir().mkpath(folder));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const PruneFile &file : files) {
        const QString path = folder + QLatin1Char('/') + file.name;
        if (file.link) {
            const QString target = local.filePath(QStringLiteral("target-") + file.name);
            WriteFile(target, file.size, now.addDays(-file.ageDays));
            QVERIFY(QFile::link(target, path));
        } else {
            WriteFile(path, file.size, now.addDays(-file.ageDays));
        }
    }

    const ProbeRun run = RunProbe(QStringLiteral("install"), WithLocalAppData(local.path()));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(CrashFiles(folder), kept);
}

void CrashCaptureTest::NoCaptureWithoutUsableFolder_data()
{
    QTest::addColumn<bool>("folderIsFile");
    QTest::newRow("relative folder and no home") << false;
    QTest::newRow("folder is a regular file") << true;
}

void CrashCaptureTest::NoCaptureWithoutUsableFolder()
{
    QFETCH(bool, folderIsFile);
    QTemporaryDir work;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (folderIsFile) {
        WriteFile(work.filePath(QStringLiteral("blocked")), 0, QDateTime::currentDateTimeUtc());
        environment.insert(QStringLiteral("LOCALAPPDATA"), work.filePath(QStringLiteral("blocked")));
    } else {
        environment.insert(QStringLiteral("LOCALAPPDATA"), QStringLiteral("relative"));
    }
    const ProbeRun run = RunProbe(QStringLiteral("null-write"), environment, work.path());
    QCOMPARE(run.status, QProcess::CrashExit);
    const QStringList left = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(left, folderIsFile ? QStringList{"blocked"} : QStringList());
}


QTEST_GUILESS_MAIN(CrashCaptureTest)
#include "crash_capture_test.moc"
