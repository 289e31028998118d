#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_identity_check.h"

#include <QSet>
#include <QtTest>

class StatementFormTest : public QObject
{
    Q_OBJECT
private slots:
    void EveryFormHoldsTogether();
    void EachFormIsItsOwnBestMatch();
    void ASheetOfVeryManyLines();
};

// Every line a form names (the lines of a total, what a part belongs to, the
// line a total equals) is a line of that form, and no two lines share a key.
void StatementFormTest::EveryFormHoldsTogether()
{
    const QVector<StatementForm> &forms = StatementForms();
    QVERIFY(forms.size() >= 14);
    for (const StatementForm &form : forms) {
        QVERIFY2(form.statement == QStringLiteral("资产负债表") || form.statement == QStringLiteral("利润表"),
                 qPrintable(form.name));
        QSet<QString> keys;
        int totals = 0;
        for (int i = 0; i < form.lines.size(); ++i) {
            const StatementFormLine &line = form.lines.at(i);
            const QString where = form.name + QStringLiteral(" ") + form.statement + QStringLiteral(": ") + line.printed;
            QVERIFY2(!line.key.isEmpty() && !keys.contains(line.key), qPrintable(where));
            keys.insert(line.key);
            if (line.IsTotal()) {
                ++totals;
                QVERIFY2(!form.TermsOf(i).isEmpty(), qPrintable(where));
            }
        }
        QVERIFY2(totals >= 3, qPrintable(form.name));
        for (const StatementFormLine &line : form.lines) {
            const QString where = form.name + QStringLiteral(" ") + form.statement + QStringLiteral(": ") + line.printed;
            if (line.role == StatementFormLine::Role::Part)
                QVERIFY2(keys.contains(line.partOf), qPrintable(where + QStringLiteral(" → ") + line.partOf));
            QList<StatementFormTerm> named = line.terms;
            for (const QList<StatementFormTerm> &parts : line.also)
                named += parts;
            for (const StatementFormTerm &term : named)
                QVERIFY2(keys.contains(term.key), qPrintable(where + QStringLiteral(" → ") + term.key));
            if (!line.equals.isEmpty())
                QVERIFY2(keys.contains(line.equals), qPrintable(where + QStringLiteral(" = ") + line.equals));
        }
    }
}

// A statement printed with every line of a form, in its order, is read as
// that form and as no other.
void StatementFormTest::EachFormIsItsOwnBestMatch()
{
    for (const StatementForm &form : StatementForms()) {
        QList<StatementLine> lines;
        for (const StatementFormLine &line : form.lines)
            lines.append({line.printed, {}, {{true, true}}});
        const StatementFormMatch match = MatchStatementForm(lines, form.statement);
        QVERIFY2(match.form, qPrintable(form.name));
        QCOMPARE(match.form->name + match.form->statement, form.name + form.statement);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(match.formLine.at(i), i);
    }
}

// A sheet of a ledger's length read as a statement: its first lines are
// matched, every line has its answer, and the check of it ends.
void StatementFormTest::ASheetOfVeryManyLines()
{
    const StatementForm &form = StatementForms().first();
    QList<StatementLine> lines;
    for (const StatementFormLine &line : form.lines)
        lines.append({line.printed, {}, {{true, true}}});
    for (int i = 0; i < 200000; ++i)
        lines.append({QStringLiteral("明细%1").arg(i), {{double(i), 1.0}}, {{true, true}}});
    const StatementFormMatch match = MatchStatementForm(lines, form.statement);
    QVERIFY(match.form);
    QCOMPARE(match.formLine.size(), lines.size());
    QCOMPARE(match.formLine.at(0), 0);
    QCOMPARE(match.formLine.last(), -1);
    QVERIFY(StatementIdentityCheck().CheckBalanceSheet(lines).breaks.isEmpty());
}

QTEST_GUILESS_MAIN(StatementFormTest)
#include "statement_form_test.moc"
