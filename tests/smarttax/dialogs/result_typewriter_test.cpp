#include "smarttax/dialogs/result_typewriter.h"

#include <QPlainTextEdit>
#include <QtTest>

class ResultTypewriterTest : public QObject
{
    Q_OBJECT

private slots:
    void Steps_data();
    void Steps();
    void NothingToShow();
};

// Runs the step until it reports the end, recording the view's text after
// each step.
void ResultTypewriterTest::Steps_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("shown");   // after each step; empty: only the last is checked
    QTest::addColumn<QString>("last");

    QTest::newRow("plain letters") << QStringList{"abc"} << 3 << QStringList{"a", "ab", "abc"} << "abc";
    // The strong label's partial closes the strong element, the later ones
    // close after the strong's end tag.
    QTest::newRow("strong label, then plain")
        << QStringList{"<p><strong>a</strong>bc</p>"} << 3 << QStringList{"a", "ab", "abc"} << "abc";
    QTest::newRow("paragraph element") << QStringList{"<p>xy</p>"} << 2 << QStringList{"x", "xy"} << "xy";
    QTest::newRow("empty and tags-only paragraphs take one step each")
        << QStringList{"a", "", "<p></p>", "b"} << 4 << QStringList{"a", "a\n", "a\n\n", "a\n\n\nb"}
        << "a\n\n\nb";
    QTest::newRow("a character reference counts as its characters")
        << QStringList{"&lt;"} << 4 << QStringList() << "<";
}

void ResultTypewriterTest::Steps()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(int, steps);
    QFETCH(QStringList, shown);
    QFETCH(QString, last);

    QPlainTextEdit view;
    int paragraph = 0;
    int character = 0;
    QStringList seen;
    bool done = false;
    for (int step = 0; step < 50 && !done; ++step) {
        done = FormatResultParagraphs(paragraph, character, &view, paragraphs);
        seen.append(view.toPlainText());
    }
    QVERIFY(done);
    QCOMPARE(seen.size(), steps);
    if (!shown.isEmpty())
        QCOMPARE(seen, shown);
    QCOMPARE(seen.last(), last);
    // Called again with the final state it returns at once and changes nothing.
    const QString before = view.toPlainText();
    QVERIFY(FormatResultParagraphs(paragraph, character, &view, paragraphs));
    QCOMPARE(view.toPlainText(), before);
}

void ResultTypewriterTest::NothingToShow()
{
    QPlainTextEdit view;
    view.setPlainText(QStringLiteral("kept"));
    int paragraph = 0;
    int character = 0;
    QVERIFY(FormatResultParagraphs(paragraph, character, &view, {}));
    QCOMPARE(view.toPlainText(), QStringLiteral("kept"));
    QVERIFY(FormatResultParagraphs(paragraph, character, nullptr, {QStringLiteral("abc")}));
    paragraph = -1;
    QVERIFY(FormatResultParagraphs(paragraph, character, &view, {QStringLiteral("abc")}));
    QCOMPARE(paragraph, -1);
    QCOMPARE(view.toPlainText(), QStringLiteral("kept"));
}

QTEST_MAIN(ResultTypewriterTest)
#include "result_typewriter_test.moc"
