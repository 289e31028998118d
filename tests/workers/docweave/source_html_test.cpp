// source.html from report documents: refused frames and documents, shared
// chapter assets, the appendix cut out.
#include "workers/docweave/source_html.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Frame(const QString &attributes)
{
    return QStringLiteral("<iframe ") + attributes + QStringLiteral("></iframe>");
}

QString Report(const QString &body)
{
    return QStringLiteral("<!doctype html><html><head><title>r</title></head><body>") + body
        + QStringLiteral("</body></html>");
}

// A chapter document's srcdoc that loads a script from a data URL.
QString ScriptFrame(const QByteArray &script)
{
    return Frame(QStringLiteral("title=\"c\" srcdoc=\"<html><head><script src=&quot;data:application/javascript;base64,")
                 + QString::fromLatin1(script.toBase64()) + QStringLiteral("&quot;></script></head></html>\""));
}

} // namespace

class SourceHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void refused_data();
    void refused();
    void sharedAssets();
    void smallDataUrlStaysInline_data();
    void smallDataUrlStaysInline();
    void appendixFramesAreCut();
    void utf8PiecesKeepSurrogatePairs();

private:
    QString Assemble(const QString &html, bool appendix, bool *ok, QString *error);

    QTemporaryDir m_dir;
};

QString SourceHtmlTest::Assemble(const QString &html, bool appendix, bool *ok, QString *error)
{
    *ok = AssembleSourceHtml(html, {QStringLiteral("/*visuals*/"), QStringLiteral("/*word*/")}, appendix, m_dir.path(),
                             error);
    QFile file(m_dir.filePath(QStringLiteral("source.html")));
    if (!*ok || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void SourceHtmlTest::refused_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("appendix");
    QTest::addColumn<QString>("error");
    const QString outside = QStringLiteral("Word输入包含外部框架资源，未启动转换。");
    QTest::newRow("no head") << QStringLiteral("<html><body></body></html>") << false
                             << QStringLiteral("Word输入不是有效的综合报告。");
    QTest::newRow("body before head") << QStringLiteral("<html></body><head></head></html>") << false
                                      << QStringLiteral("Word输入不是有效的综合报告。");
    QTest::newRow("src only") << Report(Frame(QStringLiteral("src=\"https://example.invalid/\""))) << false << outside;
    QTest::newRow("src after srcdoc") << Report(Frame(QStringLiteral("srcdoc=\"a\" src=\"b\""))) << false << outside;
    QTest::newRow("src before srcdoc") << Report(Frame(QStringLiteral("SRC='b' srcdoc=\"a\""))) << false << outside;
    QTest::newRow("attribute without value") << Report(Frame(QStringLiteral("srcdoc=\"a\" allowfullscreen")))
                                             << false << outside;
    QTest::newRow("unquoted value") << Report(Frame(QStringLiteral("srcdoc=a"))) << false << outside;
    QTest::newRow("two srcdoc") << Report(Frame(QStringLiteral("srcdoc=\"a\" srcdoc=\"b\""))) << false << outside;
    QTest::newRow("no srcdoc") << Report(Frame(QStringLiteral("title=\"t\""))) << false << outside;
    QTest::newRow("self-closing slash") << Report(Frame(QStringLiteral("srcdoc=\"a\" /"))) << false << outside;
    QTest::newRow("no closing tag") << Report(QStringLiteral("<iframe srcdoc=\"a\">")) << false
                                    << QStringLiteral("Word章节框架不完整。");
    QTest::newRow("appendix mode without the section")
        << Report(QStringLiteral("<section data-report-key='tax'></section>")) << true
        << QStringLiteral("Word附件章节缺失，未使用HTML转写替代。");
    QTest::newRow("appendix frame past its section")
        << Report(QStringLiteral("<section data-report-key=\"appendix\"><iframe srcdoc=\"a\"></section></iframe>"))
        << true << QStringLiteral("Word附件章节无效。");
}

void SourceHtmlTest::refused()
{
    QFETCH(QString, html);
    QFETCH(bool, appendix);
    QFETCH(QString, error);
    bool ok = true;
    QString message;
    Assemble(html, appendix, &ok, &message);
    QVERIFY(!ok);
    QCOMPARE(message, error);
}

void SourceHtmlTest::sharedAssets()
{
    const QByteArray script = "/*" + QByteArray(2048, 's') + "*/";
    bool ok = false;
    QString error;
    const QString source = Assemble(Report(ScriptFrame(script) + ScriptFrame(script)), false, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(source.contains(QStringLiteral("Content-Security-Policy")));
    // Stored once, referenced by both frames, which wait for their restore.
    QCOMPARE(source.count(QString::fromLatin1(script.toBase64())), 1);
    const QRegularExpression reference(QStringLiteral("vlkasset[0-9a-f]{32}0;"));
    QCOMPARE(source.count(reference), 2);
    QCOMPARE(source.count(QStringLiteral("data-vlk-frame=")), 2);
    QVERIFY(!source.contains(QStringLiteral("srcdoc=\"")));
    QVERIFY(source.indexOf(QStringLiteral("<script>/*visuals*/</script><script>/*word*/</script>"))
            < source.indexOf(QStringLiteral("</body>")));
}

void SourceHtmlTest::smallDataUrlStaysInline_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("stays");
    QTest::newRow("1,020 base64 characters") << 765 << true;
    QTest::newRow("1,024 base64 characters") << 768 << false;
}

void SourceHtmlTest::smallDataUrlStaysInline()
{
    QFETCH(int, bytes);
    QFETCH(bool, stays);
    const QByteArray script(bytes, 'x');
    bool ok = false;
    QString error;
    const QString source = Assemble(Report(ScriptFrame(script)), false, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(source.contains(QStringLiteral("srcdoc=\"")), stays);
    QCOMPARE(source.contains(QStringLiteral("data-vlk-frame")), !stays);
}

void SourceHtmlTest::appendixFramesAreCut()
{
    const QString html = Report(QStringLiteral("<section data-report-key='tax'>") + Frame(QStringLiteral("srcdoc=\"tax\""))
                                + QStringLiteral("</section><section class='chapter' data-report-key='appendix'>")
                                + Frame(QStringLiteral("srcdoc=\"appendix-frame\"")) + QStringLiteral("</section>"));
    bool ok = false;
    QString error;
    QString source = Assemble(html, true, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(source.contains(QStringLiteral("srcdoc=\"tax\"")));
    QVERIFY(!source.contains(QStringLiteral("appendix-frame")));
    source = Assemble(html, false, &ok, &error);
    QVERIFY(ok);
    QVERIFY(source.contains(QStringLiteral("appendix-frame")));
}

void SourceHtmlTest::utf8PiecesKeepSurrogatePairs()
{
    // A pair straddling the 65,536-unit piece boundary is written whole.
    QString text(65535, QLatin1Char('a'));
    text += QString::fromUtf8("\xF0\x9F\x93\x8A") + QStringLiteral("end");
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(WriteUtf8Chunked(&buffer, text, 0, text.size()));
    QCOMPARE(buffer.data(), text.toUtf8());
}

QTEST_GUILESS_MAIN(SourceHtmlTest)
#include "source_html_test.moc"
