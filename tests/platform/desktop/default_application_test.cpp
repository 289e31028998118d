#include "platform/desktop/default_application.h"

#include "tests/support/generic_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Opening a local file or a web link through an xdg-open first on PATH that
// records its argument and answers with the exit status the row asks for,
// and through Debian's own xdg-open outside a known desktop, whose default
// application is a recorder of the paths and addresses it is given.
class DefaultApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void OpensFilesAndLinks_data();
    void OpensFilesAndLinks();
    void FailureNamesTheTarget();
    void OpenerStillRunningCountsAsOpened();
    void GenericOpenerGetsTheVeryFile_data();
    void GenericOpenerGetsTheVeryFile();
    void GenericOpenerGetsTheAddress();
    void AddressWithoutSchemeIsRefused_data();
    void AddressWithoutSchemeIsRefused();
    void LinkGoesToTheBrowser();
    void BrowserOnlyForWhatItShows_data();
    void BrowserOnlyForWhatItShows();

private:
    void WriteStatus(const QByteArray &status);
    // Debian's xdg-open outside a known desktop, with the recorder as the
    // application of the types set, and a browser that fails.
    void UseGenericOpener(const QByteArray &dataDirs);
    QByteArray m_path;
    QTemporaryDir m_dir;
};

namespace {

bool WriteFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable
        || file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray Quoted(const QString &path)
{
    return '\'' + QFile::encodeName(path) + '\'';
}

} // namespace

void DefaultApplicationTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = qgetenv("PATH");
    QDir dir(m_dir.path());
    for (const char *folder : {"bin", "generic-bin", "data/applications", "config", "runtime", "files"})
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    // "hold": the opener stays until the test lets it go, then fails.
    const QByteArray opener = "#!/bin/sh\nprintf '%s\\n' \"$1\" > " + Quoted(m_dir.filePath("opened.txt"))
        + "\nstatus=\"$(cat " + Quoted(m_dir.filePath("status")) + ")\"\n"
          "if [ \"$status\" = hold ]; then\n  touch " + Quoted(m_dir.filePath("held")) + "\n"
          "  n=0\n  while [ ! -e " + Quoted(m_dir.filePath("release")) + " ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
          "  touch " + Quoted(m_dir.filePath("ended")) + "\n  exit 1\nfi\nexit \"$status\"\n";
    QVERIFY(WriteFile(dir.filePath("bin/xdg-open"), opener, true));

    // The application behind every type for Debian's xdg-open: it records
    // each argument, NUL-terminated.
    QVERIFY(WriteFile(dir.filePath("generic-bin/recorder"),
                      "#!/bin/sh\nprintf '%s\\0' \"$@\" >> " + Quoted(m_dir.filePath("recorded")) + "\n", true));
    QVERIFY(WriteFile(dir.filePath("generic-bin/no-browser"), "#!/bin/sh\nexit 1\n", true));
    QVERIFY(WriteFile(dir.filePath("data/applications/recorder.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + QFile::encodeName(dir.filePath("generic-bin/recorder"))
                          + " %f\nMimeType=text/html;text/plain;inode/directory;\n"));
    QVERIFY(WriteFile(dir.filePath("config/mimeapps.list"),
                      "[Default Applications]\ntext/html=recorder.desktop\ntext/plain=recorder.desktop\n"
                      "inode/directory=recorder.desktop\nx-scheme-handler/https=recorder.desktop\n"));
}

void DefaultApplicationTest::init()
{
    qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toUtf8() + ':' + m_path);
    for (const char *name : {"opened.txt", "held", "release", "ended", "recorded"})
        QFile::remove(m_dir.filePath(QString::fromLatin1(name)));
}

void DefaultApplicationTest::WriteStatus(const QByteArray &status)
{
    QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("status")), status));
}

void DefaultApplicationTest::UseGenericOpener(const QByteArray &dataDirs)
{
    qputenv("PATH", m_dir.filePath(QStringLiteral("generic-bin")).toUtf8() + ":/usr/bin:/bin");
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    qputenv("DISPLAY", ":0");
    qputenv("BROWSER", m_dir.filePath(QStringLiteral("generic-bin/no-browser")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_DATA_DIRS", dataDirs);
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("runtime")).toUtf8());
}

void DefaultApplicationTest::OpensFilesAndLinks_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("opened");
    const QUrl report = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("财务 报告.html")));
    const QUrl link(QStringLiteral("https://flk.npc.gov.cn/detail?id=住房 租赁#条例"));
    QTest::newRow("file, an application took it") << report << QByteArray("0") << true;
    QTest::newRow("file, no application for the type") << report << QByteArray("3") << false;
    QTest::newRow("file, the application failed") << report << QByteArray("4") << false;
    QTest::newRow("link, a browser took it") << link << QByteArray("0") << true;
    // No browser at all: xdg-open runs out of methods.
    QTest::newRow("link, no browser") << link << QByteArray("3") << false;
    QTest::newRow("link, the browser failed") << link << QByteArray("4") << false;
}

void DefaultApplicationTest::OpensFilesAndLinks()
{
    QFETCH(QUrl, url);
    QFETCH(QByteArray, status);
    QFETCH(bool, opened);
    WriteStatus(status);
    QCOMPARE(OpenWithDefaultApplication(url), opened);
    QFile record(m_dir.filePath(QStringLiteral("opened.txt")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl::fromEncoded(record.readAll().trimmed()), url);
}

void DefaultApplicationTest::FailureNamesTheTarget()
{
    QCOMPARE(OpenFailureText(QStringLiteral("未能打开。"), QUrl::fromLocalFile(QStringLiteral("/home/会计/报告 1.docx"))),
             QStringLiteral("未能打开。\n/home/会计/报告 1.docx"));
    QCOMPARE(OpenFailureText(QStringLiteral("未能打开。"), QUrl(QStringLiteral("https://flk.npc.gov.cn/detail?id=住房"))),
             QStringLiteral("未能打开。\nhttps://flk.npc.gov.cn/detail?id=住房"));
}

// Outside a known desktop xdg-open runs the application itself and ends
// with it: an opener still there after a while has opened the file, even
// though it fails when it finally ends.
void DefaultApplicationTest::OpenerStillRunningCountsAsOpened()
{
    WriteStatus("hold");
    QVERIFY(OpenWithDefaultApplication(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("报告.docx")))));
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("held"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("ended"))));
    QVERIFY(WriteFile(m_dir.filePath(QStringLiteral("release")), ""));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath(QStringLiteral("ended"))), 30000);
}

void DefaultApplicationTest::GenericOpenerGetsTheVeryFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("opened");
    QTest::newRow("plain") << QStringLiteral("财务 报告.html") << false << true;
    QTest::newRow("backslash and c beside a file of the first part")
        << QStringLiteral("same\\c-other.html") << false << true;
    QTest::newRow("backslash escapes") << QStringLiteral("a\\nb\\tc\\\\d\\0101\\e\\q.html") << false << true;
    QTest::newRow("trailing backslash") << QStringLiteral("end\\") << false << true;
    QTest::newRow("percent sequences") << QStringLiteral("50%5C %41 %%.html") << false << true;
    QTest::newRow("newline inside") << QStringLiteral("new\nline.html") << false << true;
    QTest::newRow("marks of a URL") << QStringLiteral("a?b#c&d'e\"f $g.html") << false << true;
    QTest::newRow("a folder") << QStringLiteral("票据处理_20260101 \\c") << true << true;
    // The shell drops a trailing newline, which would open "trail" beside
    // it: such a name is not handed over.
    QTest::newRow("newline at the end") << QStringLiteral("trail\n") << false << false;
    QTest::newRow("newlines at the end of a folder") << QStringLiteral("trail\n\n") << true << false;
}

void DefaultApplicationTest::GenericOpenerGetsTheVeryFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, opened);
    const QString opener = QStringLiteral("/usr/bin/xdg-open");
    QVERIFY2(QFileInfo(opener).isExecutable(), "Debian's xdg-utils is needed");
    UseGenericOpener("/usr/share");

    const QString files = m_dir.filePath(QStringLiteral("files"));
    QVERIFY(QDir(files).removeRecursively() && QDir().mkpath(files));
    const QString path = QDir(files).filePath(name);
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(WriteFile(path, "<html><body>报告</body></html>\n"));
    // What a wrong reading of the name would find instead.
    QVERIFY(WriteFile(QDir(files).filePath(QStringLiteral("same")), "<html>other</html>\n"));
    QVERIFY(WriteFile(QDir(files).filePath(QStringLiteral("trail")), "<html>other</html>\n"));

    QCOMPARE(OpenWithDefaultApplication(QUrl::fromLocalFile(path)), opened);
    QFile record(m_dir.filePath(QStringLiteral("recorded")));
    if (!opened) {
        QVERIFY(!record.exists());
        return;
    }
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), QFile::encodeName(path) + '\0');
}

// A web link reaches the browser Debian's xdg-open finds for its scheme as
// written; without one, and with no browser of BROWSER, it fails.
void DefaultApplicationTest::GenericOpenerGetsTheAddress()
{
    UseGenericOpener(m_dir.filePath(QStringLiteral("data")).toUtf8());
    const QUrl link(QStringLiteral("https://flk.npc.gov.cn/detail?id=住房 租赁&a=1#条例"));
    QVERIFY(OpenWithDefaultApplication(link));
    QFile record(m_dir.filePath(QStringLiteral("recorded")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), link.toEncoded() + '\0');
    record.close();
    QFile::remove(record.fileName());
    // A scheme no application takes goes to the browsers, and there is none.
    QVERIFY(!OpenWithDefaultApplication(QUrl(QStringLiteral("http://flk.npc.gov.cn/"))));
    QVERIFY(!record.exists());
}

// What is neither a local file nor an address with its scheme never reaches
// the opener, which would take "--help" as its own option.
void DefaultApplicationTest::AddressWithoutSchemeIsRefused_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("an option") << QUrl(QStringLiteral("--help"));
    QTest::newRow("a relative name") << QUrl(QStringLiteral("报告.html"));
    QTest::newRow("a broken address") << QUrl(QStringLiteral("https://flk.npc.gov.cn:端口/"));
}

void DefaultApplicationTest::AddressWithoutSchemeIsRefused()
{
    QFETCH(QUrl, url);
    WriteStatus("0");
    QVERIFY(!OpenWithDefaultApplication(url));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("opened.txt"))));
}

// Outside a known desktop a link no application takes goes to the web
// browser, which a file of a type the browser cannot show never does.
void DefaultApplicationTest::LinkGoesToTheBrowser()
{
    QTemporaryDir root;
    GenericDesktop desktop;
    QVERIFY2(desktop.Install(root.filePath(QStringLiteral("desktop"))), "Debian's xdg-utils is needed");
    const QUrl link(QStringLiteral("https://flk.npc.gov.cn/detail?id=住房"));
    QVERIFY(OpenWithDefaultApplication(link));
    QCOMPARE(desktop.BrowserGot(), QStringList {link.toString(QUrl::FullyEncoded)});
}

void DefaultApplicationTest::BrowserOnlyForWhatItShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("browser");
    QTest::newRow("Word document") << QStringLiteral("租房合同.docx") << false << false;
    QTest::newRow("workbook") << QStringLiteral("发票.xlsx") << false << false;
    QTest::newRow("presentation") << QStringLiteral("报告.pptx") << false << false;
    QTest::newRow("HTML report") << QStringLiteral("报告.html") << false << true;
    QTest::newRow("PDF") << QStringLiteral("合并.pdf") << false << true;
    QTest::newRow("older HTML suffix") << QStringLiteral("报告.htm") << false << true;
    QTest::newRow("upper-case suffix") << QStringLiteral("报告.HTML") << false << true;
    QTest::newRow("dotted name") << QStringLiteral("报告.2025.html") << false << true;
    QTest::newRow("text") << QStringLiteral("说明.txt") << false << true;
    QTest::newRow("picture") << QStringLiteral("发票.png") << false << true;
    QTest::newRow("folder") << QStringLiteral("工资条") << true << true;
}

// Outside a known desktop, with no application for a type, Debian's xdg-open
// falls back to any web browser: only what a browser shows goes there; a
// Word file or a workbook is not opened, so the caller says where it is.
void DefaultApplicationTest::BrowserOnlyForWhatItShows()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, browser);
    QTemporaryDir root;
    GenericDesktop desktop;
    QVERIFY2(desktop.Install(root.filePath(QStringLiteral("desktop"))), "Debian's xdg-utils is needed");
    const QString path = root.filePath(name);
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(WriteFile(path, "PK\x03\x04"));
    QCOMPARE(OpenWithDefaultApplication(QUrl::fromLocalFile(path)), browser);
    QCOMPARE(desktop.BrowserGot(),
             browser ? QStringList {QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} : QStringList());
}

QTEST_MAIN(DefaultApplicationTest)
#include "default_application_test.moc"
