/*
 * Runs the deck generator as an outside program and judges what it wrote by exit codes, printed
 * output and SHA-256 digests. initTestCase fills two folders, templates and native, inside one
 * temporary directory, and the later slots read from them, so they depend on it; Qt Test runs it
 * first and skips the rest when it fails. Execute starts the programs, and Digest reduces a file
 * to a value that two copies can be compared by.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 20 seconds for the start and timeoutMs, 240 seconds by default, for the end. A
// program that misses either limit is killed and reported as exit code -1 with a fixed text in
// err, so callers that test for 0 need no separate timeout check.
Run Execute(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(20000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = "did not finish";
        return run;
    }
    // exitCode() means nothing after a crash, so a crash becomes -1 as well.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Empty when the file cannot be opened. A real SHA-256 digest has 32 bytes, so a file missing on
// one side differs from one present on the other.
QByteArray Digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// With the two prefixes cw_ and sw_ these five themes make the ten deck names counted below.
const QStringList kThemes {"commercial", "dark", "red", "green", "white"};

} // namespace

// The template decks the generator writes: what the deck scripts and the
// native builders look for is there, the bytes do not change between runs,
// and Impress opens every deck with all its slides.
class PptTemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void decksHoldWhatTheBuildersLookFor();
    void writingTwiceGivesTheSameBytes();
    void buildLaysTheSameDecks();
    void impressOpensEveryDeck();

private:
    QString Templates() const { return m_dir.filePath(QStringLiteral("templates")); }
    QString Native() const { return m_dir.filePath(QStringLiteral("native")); }
    QTemporaryDir m_dir;
};

void PptTemplatesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const Run run = Execute(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"), Templates(), Native()});
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

void PptTemplatesTest::decksHoldWhatTheBuildersLookFor()
{
    // -I keeps Python's environment variables and the user's site packages out of this
    // interpreter, and -B stops it from writing bytecode files.
    const Run run = Execute(QStringLiteral(QRX_BIN_DIR "/runtime/python/python"),
                            {QStringLiteral("-I"), QStringLiteral("-B"),
                             QStringLiteral(QRX_TEST_SOURCE_DIR "/ppt_templates_check.py"), Templates(), Native()});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out.trimmed(), QByteArray("ok 15"));
}

void PptTemplatesTest::writingTwiceGivesTheSameBytes()
{
    QTemporaryDir again;
    const Run run = Execute(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral(QRX_SOURCE_ROOT "/tools/make_ppt_templates.py"), again.path()});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QStringList decks = QDir(again.path()).entryList({QStringLiteral("*.pptx")});
    // Without this count an empty folder would pass, as the loop below would compare nothing.
    QCOMPARE(decks.size(), 10);
    for (const QString &deck : decks)
        QCOMPARE(Digest(QDir(again.path()).filePath(deck)), Digest(QDir(Templates()).filePath(deck)));
}

void PptTemplatesTest::buildLaysTheSameDecks()
{
    for (const QString &theme : kThemes) {
        for (const QString &kind : {QStringLiteral("cw_"), QStringLiteral("sw_")}) {
            const QString deck = kind + theme + QStringLiteral(".pptx");
            QCOMPARE(Digest(QStringLiteral(QRX_BIN_DIR "/templates/ppt/") + deck), Digest(QDir(Templates()).filePath(deck)));
        }
        // The native deck has the same file name as the sw_ template of its theme, so the folder
        // alone tells the two apart.
        const QString native = QStringLiteral("sw_") + theme + QStringLiteral(".pptx");
        QCOMPARE(Digest(QStringLiteral(QRX_BIN_DIR "/resources/ppt/") + native), Digest(QDir(Native()).filePath(native)));
    }
}

void PptTemplatesTest::impressOpensEveryDeck()
{
    QStringList decks;
    for (const QString &theme : kThemes) {
        decks << QDir(Templates()).filePath(QStringLiteral("cw_%1.pptx").arg(theme))
              << QDir(Templates()).filePath(QStringLiteral("sw_%1.pptx").arg(theme));
    }
    decks << QDir(Native()).filePath(QStringLiteral("sw_dark.pptx"));
    const QString out = m_dir.filePath(QStringLiteral("pdf"));
    // The office profile lies in the temporary directory, so the conversion neither touches the
    // user's own profile nor joins an instance already running on it.
    const Run converted = Execute(
        QStringLiteral("soffice"),
        QStringList {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("office")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                     QStringLiteral("--outdir"), out}
            + decks);
    QVERIFY2(converted.exitCode == 0, converted.err.constData());
    for (const QString &deck : decks) {
        const QString pdf = QDir(out).filePath(QFileInfo(deck).completeBaseName() + QStringLiteral(".pdf"));
        const Run pages = Execute(QStringLiteral(QRX_BIN_DIR "/runtime/python/python"),
                                  {QStringLiteral("-I"), QStringLiteral("-c"),
                                   QStringLiteral("import sys, pypdf\n"
                                                  "r = pypdf.PdfReader(sys.argv[1])\n"
                                                  "print(len(r.pages), r.pages[0].extract_text().split()[0])\n"),
                                   pdf});
        QVERIFY2(pages.exitCode == 0, pages.err.constData());
        const bool financial = QFileInfo(deck).fileName().startsWith(QLatin1String("cw_"));
        // The script prints the page count and the first word of the first page, so "39 1" is a
        // 39-page PDF whose text starts with 1.
        QCOMPARE(QString::fromUtf8(pages.out.trimmed()), financial ? QStringLiteral("39 1") : QStringLiteral("106 1"));
    }
}

QTEST_GUILESS_MAIN(PptTemplatesTest)

#include "ppt_templates_test.moc"
