#include "reports/scripted/deck_cover_slide.h"
#include "reports/scripted/script_text.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QtTest>

Q_DECLARE_METATYPE(FinancialStatementSet)

// The cover of both scripted decks.
class DeckCoverSlideTest : public QObject
{
    Q_OBJECT

private slots:
    void coverStatementCheck_data();
    void coverStatementCheck();
};

void DeckCoverSlideTest::coverStatementCheck_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("note");   // the text set on the cover, empty for none
    FinancialStatementSet addsUp;
    addsUp.companyName = QStringLiteral("甲乙科技有限公司");
    QTest::newRow("adds up") << addsUp << QString();
    FinancialStatementSet words = addsUp;
    words.readNotes << QStringLiteral("“存货”（期末余额）为文字，已按 0 读入");
    QTest::newRow("a cell of words is no break") << words << QString();
    FinancialStatementSet broken = words;
    StatementIdentityBreak found;
    found.statement = QStringLiteral("利润表");
    found.line = QStringLiteral("营业利润\"甲\"");
    found.column = QStringLiteral("本期金额");
    found.read = 2130380;
    found.expected = 2129380;
    found.from = QStringLiteral("其上所列各项目按报表加减所得");
    broken.figures.identityBreaks << found;
    QTest::newRow("an income break")
        << broken
        << QStringLiteral(
               "报表自身的数字不一致，请核对原表\\n利润表“营业利润\\u0022甲\\u0022”（本期金额）为 2,130,380.00，"
               "而其上所列各项目按报表加减所得为 2,129,380.00，相差 1,000.00。");
}

// A deck of statements that do not add up says so on its cover, its texts
// escaped for the script as the job escapes every text of the set.
void DeckCoverSlideTest::coverStatementCheck()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, note);
    EscapeStatementSetTexts(statements);
    ScriptLines lines;
    QString error;
    QVERIFY(BuildFinancialCoverSlide(statements, false, lines, error));
    const QString text = lines.join(QLatin1Char('\n'));
    QCOMPARE(text.contains(QStringLiteral("check_note")), !note.isEmpty());
    if (!note.isEmpty())
        QVERIFY2(text.contains(QStringLiteral("    check_note.text_frame.text = \"") + note + QStringLiteral("\"\n")),
                 qPrintable(text));
}

QTEST_GUILESS_MAIN(DeckCoverSlideTest)
#include "deck_cover_slide_test.moc"
