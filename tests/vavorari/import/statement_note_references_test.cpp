#include "vavorari/import/statement_note_references.h"

#include <QtTest>

class StatementNoteReferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void NoteReferences_data();
    void NoteReferences();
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

QTEST_GUILESS_MAIN(StatementNoteReferencesTest)
#include "statement_note_references_test.moc"
