// source.html from report documents: refused frames and documents, shared
// chapter assets, the appendix cut out.
#include "workers/docweave/source_html.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The attributes go into the tag exactly as given, so a row can pass malformed ones such as a bare
// allowfullscreen or a trailing slash. The closing tag is added here; rows about a missing or odd
// closing tag write the whole frame out.
QString Frame(const QString &attributes)
{
    return QStringLiteral("<iframe ") + attributes + QStringLiteral("></iframe>");
}

// Supplies a complete head and a closing body tag, so a refusal comes from the body passed in.
// Rows about the head or body tags spell out their own document instead.
QString Report(const QString &body)
{
    return QStringLiteral("<!doctype html><html><head><title>r</title></head><body>") + body
        + QStringLiteral("</body></html>");
}

// A chapter document's srcdoc that loads a script from a data URL.
QString ScriptFrame(const QString &base64)
{
    // The inner quotes are character references because srcdoc itself is in double quotes: a plain
    // one would end the value at the script URL. The payload is not checked, so a test can hand in
    // text that is not proper base64.
    return Frame(QStringLiteral("title=\"c\" srcdoc=\"<html><head><script src=&quot;data:application/javascript;base64,")
                 + base64 + QStringLiteral("&quot;></script></head></html>\""));
}

// Taking raw bytes, this overload always yields canonical base64; tests of odd payloads pass a
// QString and get the other one.
QString ScriptFrame(const QByteArray &script)
{
    return ScriptFrame(QString::fromLatin1(script.toBase64()));
}

} // namespace

// The tests share one folder and each assembly writes source.html there, so a result has to be
// read before the next assembly; Assemble does both in one call. Qt Test runs initTestCase first
// and feeds the rows of each _data slot to the test of the same name.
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
    void frameTagsInAnyCase_data();
    void frameTagsInAnyCase();
    void onlyCanonicalPayloadsShared_data();
    void onlyCanonicalPayloadsShared();
    void appendixFramesAreCut();
    void utf8PiecesKeepSurrogatePairs();

private:
    QString Assemble(const QString &html, bool appendix, bool *ok, QString *error);

    QTemporaryDir m_dir;
};

// The text comes back empty after a refusal and also when the file cannot be opened. Only the
// refusal shows in ok, so callers check ok first and then look for what they expect in the text.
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
    // Both tags are present here, but the closing body tag comes before the head: their order
    // counts too.
    QTest::newRow("body before head") << QStringLiteral("<html></body><head></head></html>") << false
                                      << QStringLiteral("Word输入不是有效的综合报告。");
    QTest::newRow("src only") << Report(Frame(QStringLiteral("src=\"https://example.invalid/\""))) << false << outside;
    // Having a srcdoc does not excuse a src on either side of it; the next row also covers an
    // upper-case name and single quotes.
    QTest::newRow("src after srcdoc") << Report(Frame(QStringLiteral("srcdoc=\"a\" src=\"b\""))) << false << outside;
    QTest::newRow("src before srcdoc") << Report(Frame(QStringLiteral("SRC='b' srcdoc=\"a\""))) << false << outside;
    // Anything but a name with a quoted value is refused, even with no src in sight: a bare name
    // here, an unquoted value and a stray slash below.
    QTest::newRow("attribute without value") << Report(Frame(QStringLiteral("srcdoc=\"a\" allowfullscreen")))
                                             << false << outside;
    QTest::newRow("unquoted value") << Report(Frame(QStringLiteral("srcdoc=a"))) << false << outside;
    // HTML would keep the first of two attributes with the same name; here the repeat is refused,
    // not resolved.
    QTest::newRow("two srcdoc") << Report(Frame(QStringLiteral("srcdoc=\"a\" srcdoc=\"b\""))) << false << outside;
    QTest::newRow("no srcdoc") << Report(Frame(QStringLiteral("title=\"t\""))) << false << outside;
    QTest::newRow("self-closing slash") << Report(Frame(QStringLiteral("srcdoc=\"a\" /"))) << false << outside;
    // The attributes are acceptable, so the frame gets past them and fails on its missing end,
    // which has a message of its own.
    QTest::newRow("no closing tag") << Report(QStringLiteral("<iframe srcdoc=\"a\">")) << false
                                    << QStringLiteral("Word章节框架不完整。");
    QTest::newRow("appendix mode without the section")
        << Report(QStringLiteral("<section data-report-key='tax'></section>")) << true
        << QStringLiteral("Word附件章节缺失，未使用HTML转写替代。");
    // The section closes between the frame's opening and closing tags. Cutting the frame would
    // take the section's closing tag with it.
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
    // Comparing the exact message makes a row fail when it is refused for a reason other than its
    // own.
    QCOMPARE(message, error);
}

void SourceHtmlTest::sharedAssets()
{
    // 2,052 bytes give 2,736 base64 characters, well past the length at which a payload is moved
    // out of its frame.
    const QByteArray script = "/*" + QByteArray(2048, 's') + "*/";
    bool ok = false;
    QString error;
    const QString source = Assemble(Report(ScriptFrame(script) + ScriptFrame(script)), false, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(source.contains(QStringLiteral("Content-Security-Policy")));
    // Stored once, referenced by both frames, which wait for their restore.
    QCOMPARE(source.count(QString::fromLatin1(script.toBase64())), 1);
    // The fixed 0 after the 32 hex digits means that both frames name the same stored entry.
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
    // Base64 turns three bytes into four characters: 765 / 3 × 4 = 1,020 and 768 / 3 × 4 = 1,024.
    // Unpadded and padded lengths alike move in steps of four, so these neighbours pin the limit:
    // 1,024 is the first length shared.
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

void SourceHtmlTest::frameTagsInAnyCase_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("error");
    const QString outside = QStringLiteral("Word输入包含外部框架资源，未启动转换。");
    const QString open = QStringLiteral("Word章节框架不完整。");
    QTest::newRow("upper-case frame") << Report(QStringLiteral("<IFRAME src=\"b\"></IFRAME>")) << outside;
    QTest::newRow("frame name ends at a line break") << Report(QStringLiteral("<iFrame\nsrc='b'></iframe>")) << outside;
    // The same src would be refused on a frame, so passing shows that the tag was not taken for
    // one. The next row also lacks a closing tag, a second ground for refusal if it were a frame.
    QTest::newRow("longer tag name is no frame") << Report(QStringLiteral("<iframes src='b'></iframes>")) << QString();
    QTest::newRow("tag name with underscore is no frame") << Report(QStringLiteral("<iframe_x src='b'>")) << QString();
    QTest::newRow("closing tag with white space") << Report(QStringLiteral("<iframe srcdoc='a'></IFRAME \t\r\n >"))
                                                  << QString();
    // A closing tag with an attribute does not end the frame, which therefore stays open. The row
    // after it adds a proper closing tag and is accepted.
    QTest::newRow("closing tag with an attribute") << Report(QStringLiteral("<iframe srcdoc='a'></iframe x>")) << open;
    QTest::newRow("later closing tag counts")
        << Report(QStringLiteral("<iframe srcdoc='a'></iframe x></iframe>")) << QString();
}

void SourceHtmlTest::frameTagsInAnyCase()
{
    QFETCH(QString, html);
    QFETCH(QString, error);
    bool ok = false;
    QString message;
    Assemble(html, false, &ok, &message);
    // An empty error column stands for a document that must be accepted with no message set.
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(message, error);
}

void SourceHtmlTest::onlyCanonicalPayloadsShared_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("shared");
    // The payloads built from these three are all 1,600 to 1,604 characters long, past the inline
    // limit, so their form alone decides whether they are shared.
    const QString whole = QString::fromLatin1(QByteArray(1200, 'w').toBase64());   // 1,600 characters
    const QString twoPad = QString::fromLatin1(QByteArray(1201, 'w').toBase64());  // ends "dw=="
    const QString onePad = QString::fromLatin1(QByteArray(1202, 'w').toBase64());  // ends "d3c="
    QTest::newRow("whole quads") << whole << true;
    QTest::newRow("two padding characters") << twoPad << true;
    QTest::newRow("one padding character") << onePad << true;
    // Ends "dx==" in place of "dw==". The last quad carries 8 bits in 12, so the low four bits of
    // its second character are spare: w is 110000, x is 110001. Decoding drops the extra bit and
    // encoding again gives "dw==", a different text.
    QTest::newRow("bits after the last byte") << twoPad.left(twoPad.size() - 3) + QStringLiteral("x==") << false;
    // Ends "d3d=" in place of "d3c=". Here two bits are spare: c is 011100 and d is 011101, so the
    // set bit is lost on decoding.
    QTest::newRow("bits after the last two bytes") << onePad.left(onePad.size() - 2) + QStringLiteral("d=") << false;
    // The length is still a multiple of four, so a check of length and alphabet alone would let
    // this through.
    QTest::newRow("padding inside") << QStringLiteral("d3c=") + whole << false;
    // One character before the padding holds six bits, less than a byte.
    QTest::newRow("three padding characters") << whole.left(whole.size() - 3) + QStringLiteral("===") << false;
    QTest::newRow("missing padding") << twoPad.left(twoPad.size() - 2) << false;
    // The URL alphabet writes - and _ for + and /, which standard encoding does not produce.
    QTest::newRow("URL alphabet") << whole.left(whole.size() - 4) + QStringLiteral("d3-_") << false;
    QTest::newRow("non-ASCII letter") << whole.left(whole.size() - 4) + QStringLiteral("d3\u00e9w") << false;
}

void SourceHtmlTest::onlyCanonicalPayloadsShared()
{
    // Shared only when decoding and encoding again gives the same text;
    // otherwise the data URL stays in the frame as it was.
    QFETCH(QString, payload);
    QFETCH(bool, shared);
    bool ok = false;
    QString error;
    const QString source = Assemble(Report(ScriptFrame(payload)), false, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(source.contains(QStringLiteral("data-vlk-frame")), shared);
    // A shared payload must appear unchanged as the argument of an add call, next to its media
    // type.
    QCOMPARE(source.contains(QStringLiteral("add('application/javascript','") + payload + QStringLiteral("');")), shared);
}

void SourceHtmlTest::appendixFramesAreCut()
{
    // The tax section comes first to show that only the appendix loses its frame. The key is also
    // found when another attribute stands before it.
    const QString html = Report(QStringLiteral("<section data-report-key='tax'>") + Frame(QStringLiteral("srcdoc=\"tax\""))
                                + QStringLiteral("</section><section class='chapter' data-report-key='appendix'>")
                                + Frame(QStringLiteral("srcdoc=\"appendix-frame\"")) + QStringLiteral("</section>"));
    bool ok = false;
    QString error;
    QString source = Assemble(html, true, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(source.contains(QStringLiteral("srcdoc=\"tax\"")));
    QVERIFY(!source.contains(QStringLiteral("appendix-frame")));
    // The same document without appendix mode, written over the first source.html, keeps the
    // frame: the mode did the cutting, not the assembly as such.
    source = Assemble(html, false, &ok, &error);
    QVERIFY(ok);
    QVERIFY(source.contains(QStringLiteral("appendix-frame")));
}

void SourceHtmlTest::utf8PiecesKeepSurrogatePairs()
{
    // A pair straddling the 65,536-unit piece boundary is written whole.
    QString text(65535, QLatin1Char('a'));
    // The character's high surrogate lands at index 65,535 and its low one at 65,536. Encoding the
    // halves separately would lose the character; whole, the text takes 65,535 + 4 + 3 bytes.
    text += QString::fromUtf8("\xF0\x9F\x93\x8A") + QStringLiteral("end");
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(WriteUtf8Chunked(&buffer, text, 0, text.size()));
    QCOMPARE(buffer.data(), text.toUtf8());
}

QTEST_GUILESS_MAIN(SourceHtmlTest)
#include "source_html_test.moc"
