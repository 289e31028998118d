// Browser acceptance against stand-ins answering "--version", and the
// reading of a --dump-dom output as it arrives in pieces.
#include "workers/docweave/dump_dom_reader.h"
#include "workers/docweave/edge_browser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class EdgeBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void versions_data();
    void versions();
    void sameFileTriedOnce();
    void unchangedFileAskedOnce();
    void environmentDropsTheCompatibilityLayer();
    void dumpDomPieces_data();
    void dumpDomPieces();
    void dumpDomLimit();

private:
    QString StandIn(const QByteArray &versionLine);

    QTemporaryDir m_dir;
    int m_count = 0;
};

QString EdgeBrowserTest::StandIn(const QByteArray &versionLine)
{
    const QString path = m_dir.filePath(QStringLiteral("browser%1").arg(++m_count));
    QFile file(path);
    const QByteArray script = "#!/bin/sh\necho '" + versionLine + "'\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return QString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void EdgeBrowserTest::versions_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");   // empty: accepted
    const QString unsupported = QStringLiteral("Word渲染组件不是受支持的Microsoft Edge版本；可以生成HTML报告。");
    QTest::newRow("120.0.0.0") << QByteArray("Chromium 120.0.0.0 built on Debian") << QString();
    QTest::newRow("156") << QByteArray("Chromium 156.0.8078.159 built on Debian GNU/Linux 12 (bookworm)") << QString();
    QTest::newRow("119") << QByteArray("Chromium 119.0.6045.199 built on Debian") << unsupported;
    QTest::newRow("another browser") << QByteArray("Mozilla Firefox 128.3.0esr") << unsupported;
    QTest::newRow("not at the start") << QByteArray("Google Chrome, not Chromium 130.0.1") << unsupported;
    QTest::newRow("no version number") << QByteArray("Chromium") << QStringLiteral("Word渲染组件版本不可识别。");
    QTest::newRow("says nothing") << QByteArray() << QStringLiteral("无法核验Word渲染组件身份。");
}

void EdgeBrowserTest::versions()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    const QString path = line.isEmpty() ? StandIn("") : StandIn(line);
    if (line.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
    }
    QString browser;
    QString message;
    QCOMPARE(ChooseEdgeCandidate({QString(), m_dir.filePath(QStringLiteral("missing")), path}, &browser, &message),
             error.isEmpty());
    QCOMPARE(message, error);
    QCOMPARE(browser, error.isEmpty() ? QFileInfo(path).canonicalFilePath() : QString());
}

void EdgeBrowserTest::sameFileTriedOnce()
{
    // A refused browser reached twice, once through a link: checked once,
    // so the second try cannot hide the first one's text either.
    const QString old = StandIn("Chromium 100.0.1");
    const QString link = m_dir.filePath(QStringLiteral("link-to-old"));
    QVERIFY(QFile::link(old, link));
    QString browser;
    QString message;
    QVERIFY(!ChooseEdgeCandidate({old, link}, &browser, &message));
    QCOMPARE(message, QStringLiteral("Word渲染组件不是受支持的Microsoft Edge版本；可以生成HTML报告。"));
    QVERIFY(!ChooseEdgeCandidate({}, &browser, &message));
    QCOMPARE(message, QStringLiteral("Word导出需要本机Microsoft Edge，当前未找到可用组件；可以继续生成HTML报告。"));
}

void EdgeBrowserTest::unchangedFileAskedOnce()
{
    // A session verifies before every job: an unchanged browser answers
    // "--version" once, a replaced or rewritten one is asked again.
    const QString log = m_dir.filePath(QStringLiteral("asked.log"));
    const QString path = m_dir.filePath(QStringLiteral("counting-browser"));
    auto write = [&](const QByteArray &line) {
        QFile file(path);
        const QByteArray script = "#!/bin/sh\necho x >> '" + log.toUtf8() + "'\necho '" + line + "'\n";
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(script), qint64(script.size()));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    };
    auto asked = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };
    write("Chromium 156.0.8078.159 built on Debian");
    QString error;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(VerifyEdgeIdentity(path, &error));
    }
    QCOMPARE(asked(), 1);
    write("Chromium 119.0.6045.199 built on Debian");   // same length, new contents
    QVERIFY(!VerifyEdgeIdentity(path, &error));
    QCOMPARE(error, QStringLiteral("Word渲染组件不是受支持的Microsoft Edge版本；可以生成HTML报告。"));
    QCOMPARE(asked(), 2);
    const QString replacement = StandIn("Chromium 130.0.1 built on Debian");
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(replacement, path));
    QVERIFY(VerifyEdgeIdentity(path, &error));
    QVERIFY(!VerifyEdgeIdentity(StandIn("Chromium 100.0.1"), &error));   // another file is asked itself
    QVERIFY(VerifyEdgeIdentity(path, &error));
}

void EdgeBrowserTest::environmentDropsTheCompatibilityLayer()
{
    qputenv("__COMPAT_LAYER", " detectorsapphealth ");
    QVERIFY(!BrowserEnvironment().contains(QStringLiteral("__COMPAT_LAYER")));
    qputenv("__COMPAT_LAYER", "RunAsInvoker");
    QCOMPARE(BrowserEnvironment().value(QStringLiteral("__COMPAT_LAYER")), QStringLiteral("RunAsInvoker"));
    qunsetenv("__COMPAT_LAYER");
}

void EdgeBrowserTest::dumpDomPieces_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("whole") << QByteArrayList{"<html><pre id=\"report-word-result\">QUJD</pre></html>"} << true
                           << QByteArray("QUJD");
    QTest::newRow("marker split") << QByteArrayList{"<html><pre id=\"report-wo", "rd-result\">QUJD</pre>"} << true
                                  << QByteArray("QUJD");
    QTest::newRow("end tag split") << QByteArrayList{"<pre id=\"report-word-result\">QU", "JD</p", "re>tail"} << true
                                   << QByteArray("QUJD");
    QTest::newRow("marker twice") << QByteArrayList{"<pre id=\"report-word-result\">QUJD</pre>"
                                                    "<pre id=\"report-word-result\">WFla</pre>"}
                                  << true << QByteArray("QUJD");
    QTest::newRow("no end tag") << QByteArrayList{"<pre id=\"report-word-result\">QUJD"} << false << QByteArray("QUJD");
    QTest::newRow("no marker") << QByteArrayList{"<html><body>nothing</body></html>"} << false << QByteArray();
}

void EdgeBrowserTest::dumpDomPieces()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(bool, done);
    QFETCH(QByteArray, content);
    DumpDomReader reader;
    for (const QByteArray &piece : pieces)
        QVERIFY(reader.Feed(piece));
    QCOMPARE(reader.Done(), done);
    if (done)
        QCOMPARE(reader.Content(), content);
    else
        QVERIFY(content.startsWith(reader.Content()));   // the tail waits in the carry
}

void EdgeBrowserTest::dumpDomLimit()
{
    DumpDomReader reader;
    const QByteArray mebibyte(1048576, 'x');
    bool accepted = true;
    for (int i = 0; i < 161 && accepted; ++i)
        accepted = reader.Feed(mebibyte);
    QVERIFY(!accepted);   // 161 MiB of output without a result
}

QTEST_GUILESS_MAIN(EdgeBrowserTest)
#include "edge_browser_test.moc"
