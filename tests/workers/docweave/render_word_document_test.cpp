// The render step in-process: the single-run path against the real
// chromium (the path deskora's worker mode takes, with the text result),
// and time-outs and failures against browser stand-ins the test writes.
#include "docweave_run_support.h"

#include "workers/docweave/devtools_session.h"
#include "workers/docweave/export_protocol.h"
#include "workers/docweave/render_path.h"
#include "workers/docweave/render_word_document.h"
#include "workers/docweave/single_run_render.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// A stand-in that passes the identity check and then behaves as told; it
// leaves its process id in pidFile so the test can see it is gone.
QByteArray StandInScript(const QString &pidFile, const QByteArray &behaviour)
{
    return "#!/bin/sh\n"
           "if [ \"$1\" = \"--version\" ]; then echo 'Chromium 130.0.6723.116 built on Debian'; exit 0; fi\n"
           "echo $$ > '"
        + pidFile.toLocal8Bit() + "'\n" + behaviour + "\n";
}

bool ProcessGone(const QString &pidFile)
{
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int pid = file.readAll().trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) != 0;
}

} // namespace

class RenderWordDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void singleRunWithTextResult();
    void captureRefusals_data();
    void captureRefusals();
    void healthChapterComposed();
    void chartLabelOutsideItsArea();
    void standInBrowser_data();
    void standInBrowser();
    void singleRunTimeLimit();
    void browserHungBetweenJobs();

private:
    QString Browser(const QByteArray &behaviour);
    // Renders a variant of the fixture report through the single-run path
    // and gives back the body of the document written.
    bool RenderedBody(const QString &variant, QJsonArray *body, QString *error);

    QTemporaryDir m_work;
    QString m_plain;
    QString m_pidFile;
    int m_count = 0;
};

void RenderWordDocumentTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QString error;
    m_plain = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("plain"), false, &error);
    QVERIFY2(!m_plain.isEmpty(), qPrintable(error));
    qputenv("TMPDIR", m_work.path().toLocal8Bit());
}

void RenderWordDocumentTest::cleanup()
{
    CloseDevToolsSession();
    qunsetenv("QRX_WORD_BROWSER_PATH");
    DevToolsSession::Shared().TimingsForChange() = DevToolsSession::Timings();
}

QString RenderWordDocumentTest::Browser(const QByteArray &behaviour)
{
    ++m_count;
    m_pidFile = m_work.filePath(QStringLiteral("browser%1.pid").arg(m_count));
    const QString path = m_work.filePath(QStringLiteral("browser%1").arg(m_count));
    QFile file(path);
    const QByteArray script = StandInScript(m_pidFile, behaviour);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return QString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void RenderWordDocumentTest::singleRunWithTextResult()
{
    // deskora's worker mode: no pipe session, so the page answers in its
    // text result through --dump-dom even though there is an output path.
    UsePipeSessionRendering(false);
    const QString job = m_work.filePath(QStringLiteral("zembrak-export-single"));
    QVERIFY(QDir().mkpath(job));
    const QString docx = QDir(job).filePath(QStringLiteral("ready.docx"));
    QString error;
    QList<int> stages;
    int code = ExportProtocol::kInput;
    WordPackageProof proof;
    QVERIFY2(RenderWordDocument(m_plain, nullptr, docx, &error, [&](int stage) { stages.append(stage); }, &code, job,
                                &proof),
             qPrintable(error));
    QCOMPARE(stages, (QList<int>{ExportProtocol::kStageRender, ExportProtocol::kStagePackage}));
    QCOMPARE(proof.size, QFileInfo(docx).size());
    QCOMPARE(proof.sha256.size(), 32);
    const QJsonObject read = DocweaveRun::ReadDocx(docx, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    int pictures = 0;
    for (const QJsonValue &value : read.value(QLatin1String("body")).toArray())
        pictures += value.toObject().value(QLatin1String("pictures")).toArray().size();
    QCOMPARE(pictures, 4);
    // The scratch folder of a job that is not owned goes with the render.
    QCOMPARE(QDir(job).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ready.docx")});
}

void RenderWordDocumentTest::captureRefusals_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("message");
    QTest::newRow("ten chapters") << "ten-chapters" << "报告章节结构无效";
    QTest::newRow("nested table") << "nested-table" << "报告含嵌套表格，当前Word未能完整转换";
    QTest::newRow("canvas no chart drew") << "unknown-canvas" << "发现未识别的可见图形画布，未输出缺图报告";
    QTest::newRow("external picture") << "external-image" << "报告含尚未转换的图像或媒体，未输出不完整报告";
    QTest::newRow("video") << "stray-text" << "报告含尚未转换的图像或媒体，未输出不完整报告";
    // The stray canvas is found before the score ring is composed.
    QTest::newRow("canvas beside the score ring") << "health-extra-canvas" << "发现未识别的可见图形画布，未输出缺图报告";
}

void RenderWordDocumentTest::captureRefusals()
{
    // The page script refuses what it cannot carry whole, with its reason.
    QFETCH(QString, variant);
    QFETCH(QString, message);
    UsePipeSessionRendering(false);
    QString error;
    const QString html = DocweaveRun::MakeReport(m_work.path(), variant, false, &error);
    QVERIFY2(!html.isEmpty(), qPrintable(error));
    const QString job = m_work.filePath(QStringLiteral("zembrak-export-") + variant);
    QVERIFY(QDir().mkpath(job));
    int code = ExportProtocol::kInput;
    WordPackageProof proof;
    QVERIFY(!RenderWordDocument(html, nullptr, QDir(job).filePath(QStringLiteral("ready.docx")), &error,
                                [](int) {}, &code, job, &proof));
    QCOMPARE(error, message);
    QCOMPARE(code, int(ExportProtocol::kConversion));
    QVERIFY(!QFile::exists(QDir(job).filePath(QStringLiteral("ready.docx"))));
}

bool RenderWordDocumentTest::RenderedBody(const QString &variant, QJsonArray *body, QString *error)
{
    UsePipeSessionRendering(false);
    const QString html = DocweaveRun::MakeReport(m_work.path(), variant, false, error);
    if (html.isEmpty())
        return false;
    const QString job = m_work.filePath(QStringLiteral("zembrak-export-") + variant);
    if (!QDir().mkpath(job)) {
        *error = QStringLiteral("no job folder ") + job;
        return false;
    }
    const QString docx = QDir(job).filePath(QStringLiteral("ready.docx"));
    int code = ExportProtocol::kInput;
    WordPackageProof proof;
    if (!RenderWordDocument(html, nullptr, docx, error, [](int) {}, &code, job, &proof))
        return false;
    const QJsonObject read = DocweaveRun::ReadDocx(docx, error);
    if (read.isEmpty())
        return false;
    *body = read.value(QLatin1String("body")).toArray();
    return true;
}

void RenderWordDocumentTest::healthChapterComposed()
{
    // The score ring and the score bar become composed pictures, the bar's
    // heading a numbered heading before its picture.
    QJsonArray body;
    QString error;
    QVERIFY2(RenderedBody(QStringLiteral("health"), &body, &error), qPrintable(error));
    int pictures = 0;
    QStringList texts;
    for (const QJsonValue &value : body) {
        pictures += value.toObject().value(QLatin1String("pictures")).toArray().size();
        texts << value.toObject().value(QLatin1String("text")).toString();
    }
    QCOMPARE(pictures, 6);
    const int bar = texts.indexOf(QRegularExpression(QStringLiteral(".*申报合规$")));
    QVERIFY2(bar >= 0, qPrintable(texts.join('|')));
}

void RenderWordDocumentTest::chartLabelOutsideItsArea()
{
    // A value label above the chart's top edge widens the chart's picture
    // instead of being cut off: the picture is taller than the chart.
    QJsonArray body;
    QString error;
    QVERIFY2(RenderedBody(QStringLiteral("outside-labels"), &body, &error), qPrintable(error));
    QJsonArray pixels;
    for (const QJsonValue &value : body) {
        const QJsonArray pictures = value.toObject().value(QLatin1String("pictures")).toArray();
        if (!pictures.isEmpty()) {
            pixels = pictures.first().toObject().value(QLatin1String("pixels")).toArray();
            break;
        }
    }
    QCOMPARE(pixels.size(), 2);
    // The bar chart is 600 x 320 CSS pixels, drawn at twice that.
    QCOMPARE(pixels.at(0).toInt(), 1200);
    QVERIFY2(pixels.at(1).toInt() > 640, qPrintable(QString::number(pixels.at(1).toInt())));
}

void RenderWordDocumentTest::standInBrowser_data()
{
    QTest::addColumn<bool>("pipeSession");
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    QTest::newRow("session: no answer to the first command")
        << true << QByteArray("exec sleep 600") << int(ExportProtocol::kTimeout) << QString();
    QTest::newRow("session: ends at once") << true << QByteArray("exit 0") << int(ExportProtocol::kConversion)
                                           << QString();
    QTest::newRow("session: garbage on the pipe")
        << true << QByteArray("printf 'nonsense\\0' >&4; exec sleep 600") << int(ExportProtocol::kTimeout)
        << QString();
    // The single-run stand-ins wait a moment before they end: a browser that
    // ends before it joins the job is refused as such, and on a busy machine
    // an instant exit would get there first.
    QTest::newRow("single run: ends badly") << false << QByteArray("sleep 1; exit 1")
                                            << int(ExportProtocol::kConversion)
                                            << QStringLiteral("Word渲染组件运行失败。");
    QTest::newRow("single run: no result")
        << false << QByteArray("sleep 1; echo '<html><body></body></html>'") << int(ExportProtocol::kConversion)
        << QStringLiteral("Word渲染未返回完整内容或响应无效。");
}

void RenderWordDocumentTest::standInBrowser()
{
    QFETCH(bool, pipeSession);
    QFETCH(QByteArray, behaviour);
    QFETCH(int, code);
    QFETCH(QString, error);
    UsePipeSessionRendering(pipeSession);
    DevToolsSession::Shared().TimingsForChange().firstReply = 300;
    DevToolsSession::Shared().TimingsForChange().firstReplyRetry = 600;
    const QString browser = Browser(behaviour);
    QVERIFY(!browser.isEmpty());
    qputenv("QRX_WORD_BROWSER_PATH", browser.toLocal8Bit());
    const QString job = m_work.filePath(QStringLiteral("zembrak-export-stand%1").arg(m_count));
    QVERIFY(QDir().mkpath(job));
    QString message;
    int result = ExportProtocol::kInput;
    WordPackageProof proof;
    QVERIFY(!RenderWordDocument(m_plain, nullptr, QDir(job).filePath(QStringLiteral("ready.docx")), &message,
                                [](int) {}, &result, job, &proof));
    QCOMPARE(result, code);
    QCOMPARE(message, error);
    // The stand-in and everything it started are gone, and so is the job's
    // scratch folder.
    QVERIFY(ProcessGone(m_pidFile));
    QCOMPARE(QDir(job).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void RenderWordDocumentTest::singleRunTimeLimit()
{
    const QString browser = Browser("exec sleep 600");
    const QString scratch = m_work.filePath(QStringLiteral("scratch-slow"));
    QVERIFY(QDir().mkpath(scratch));
    QFile source(QDir(scratch).filePath(QStringLiteral("source.html")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("<html></html>");
    source.close();
    QElapsedTimer timer;
    timer.start();
    int code = ExportProtocol::kConversion;
    QString error;
    QJsonObject page;
    bool keepScratch = false;
    QVERIFY(!RenderSingleRun(browser, source.fileName(), scratch, timer, &code, &error, &page, &keepScratch, 400));
    QCOMPARE(code, int(ExportProtocol::kTimeout));
    QCOMPARE(error, QStringLiteral("Word渲染已取消、超时或超过支持范围。"));
    QVERIFY(!keepScratch);
    QVERIFY(ProcessGone(m_pidFile));
}

void RenderWordDocumentTest::browserHungBetweenJobs()
{
    // The next job's context is made while a page renders. A browser that
    // stops answering after that job is still replaced once, and the next
    // job goes on with a new browser and a new profile.
    UsePipeSessionRendering(true);
    DevToolsSession &session = DevToolsSession::Shared();
    session.TimingsForChange().command = 3000;
    auto render = [&](const QString &name) {
        const QString job = m_work.filePath(QStringLiteral("zembrak-export-") + name);
        QDir().mkpath(job);
        QString error;
        int code = ExportProtocol::kInput;
        WordPackageProof proof;
        const bool ok = RenderWordDocument(m_plain, nullptr, QDir(job).filePath(QStringLiteral("ready.docx")), &error,
                                           [](int) {}, &code, job, &proof);
        return ok && QFileInfo(QDir(job).filePath(QStringLiteral("ready.docx"))).size() == proof.size;
    };
    QVERIFY(render(QStringLiteral("hung01")));
    const QString profile = session.ProfileDirectory();
    QVERIFY(!profile.isEmpty());
    const QList<qint64> browser = DocweaveRun::ProcessesMentioning(profile);
    QVERIFY(!browser.isEmpty());
    for (const qint64 pid : browser)
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
    QVERIFY(render(QStringLiteral("hung02")));
    QVERIFY(session.ProfileDirectory() != profile);
    QVERIFY(!QFileInfo::exists(profile));
    QCOMPARE(DocweaveRun::ProcessesMentioning(profile), QList<qint64>());
    QVERIFY(render(QStringLiteral("hung03")));
}

QTEST_GUILESS_MAIN(RenderWordDocumentTest)
#include "render_word_document_test.moc"
