/*
 * Checks how a statement line's note reference (七、73) is told from other text, and how one run
 * into the end of a name is cut off it. IsNoteReference is asked about bare strings;
 * SplitReferenceOffName gets a box built from the row's text, plus the text of the next piece, and
 * changes that box while returning the part cut off.
 */
#include "vavorari/import/statement_note_references.h"

#include <QtTest>

// QtTest runs a slot once for each row of its _data namesake, so the paired names must match, as
// must each QFETCH's name and type with its column.
class StatementNoteReferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void NoteReferences_data();
    void NoteReferences();
    void ReferencesRunIntoANameComeOff_data();
    void ReferencesRunIntoANameComeOff();
};

void StatementNoteReferencesTest::NoteReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reference");
    QTest::newRow("七、73") << "七、73" << true;
    QTest::newRow("spaced pieces") << "七 、 73" << true;
    QTest::newRow("附注五、1") << "附注五、1" << true;
    QTest::newRow("七（5）") << "七（5）" << true;
    QTest::newRow("(六)3") << "(六)3" << true;
    QTest::newRow("五（一）") << "五（一）" << true;
    QTest::newRow("七.4") << "七.4" << true;
    QTest::newRow("digits alone") << "6" << false;
    // Alone this is no reference, yet the split below takes the same 七、 off a name when the next
    // piece is 43.
    QTest::newRow("the numbering word without its number") << "七、" << false;
    QTest::newRow("a numbered name") << "一、营业收入" << false;
    QTest::newRow("an item's number") << "（一）" << false;
    QTest::newRow("an amount") << "1,000.00" << false;
}

void StatementNoteReferencesTest::NoteReferences()
{
    QFETCH(QString, text);
    QFETCH(bool, reference);
    QCOMPARE(IsNoteReference(text), reference);
}

void StatementNoteReferencesTest::ReferencesRunIntoANameComeOff_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    QTest::newRow("its numeral and mark, the number the next piece")
        << "其他综合收益的税后净额七、" << "43" << "其他综合收益的税后净额" << "七、";
    QTest::newRow("the whole reference") << "其他综合收益的税后净额七、43" << "" << "其他综合收益的税后净额" << "七、43";
    QTest::newRow("a numbered name alone") << "一、营业收入" << "12" << "一、营业收入" << "";
    QTest::newRow("a name ending in no numeral") << "所有者权益合计" << "43" << "所有者权益合计" << "";
    QTest::newRow("an amount after, no reference") << "其他综合收益的税后净额七、" << "1,000.00"
                                                    << "其他综合收益的税后净额七、" << "";
    // With no name before it the numeral stays, even though a number follows.
    QTest::newRow("the numeral alone") << "七、" << "43" << "七、" << "";
}

void StatementNoteReferencesTest::ReferencesRunIntoANameComeOff()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QFETCH(QString, name);
    QFETCH(QString, reference);
    // An ideograph's advance twice a digit's.
    const auto advances = [](const QString &glyphs) {
        // 其他综合收益的税后净额七、43 measures 22 + 4 + 2 = 28, so the cut falls at 22.
        double sum = 0.0;
        for (const QChar c : glyphs)
            sum += c.unicode() > 0x2E80 ? 2.0 : 1.0;
        return sum;
    };
    TextBox part;
    part.text = text;
    part.left = 0;
    part.right = advances(text);
    part.bottom = 0;
    part.top = 2;
    const TextBox off = SplitReferenceOffName(&part, next);
    QCOMPARE(part.text, name);
    QCOMPARE(off.text, reference);
    // With nothing cut off, only the texts are compared, not the edges.
    if (!reference.isEmpty()) {
        QCOMPARE(off.right, advances(text));
        QCOMPARE(part.right, off.left);
        QCOMPARE(off.left, advances(name));
    }
}

QTEST_GUILESS_MAIN(StatementNoteReferencesTest)
#include "statement_note_references_test.moc"
