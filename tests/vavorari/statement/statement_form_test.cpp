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
    void NamesCompaniesPrint_data();
    void NamesCompaniesPrint();
    void WrappedOrCutNamesWhole_data();
    void WrappedOrCutNamesWhole();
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

void StatementFormTest::NamesCompaniesPrint_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("line");     // as the form prints it
    QTest::addColumn<QString>("printed");  // as a company prints it
    const QString general = QStringLiteral("一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）");
    const QString old = QStringLiteral("企业会计制度财务报表（2001年）");
    const QString balance = QStringLiteral("资产负债表");
    const QString income = QStringLiteral("利润表");
    QTest::newRow("股本") << general << balance << "实收资本（或股本）" << "股本";
    QTest::newRow("股本 on the 2001 form") << old << balance << "实收资本（或股本）" << "股本";
    QTest::newRow("股本净额 on the 2001 form") << old << balance << "实收资本（或股本）净额" << "股本净额";
    QTest::newRow("应交税金") << general << balance << "应交税费" << "应交税金";
    QTest::newRow("应交税费 on the 2001 form") << old << balance << "应交税金" << "应交税费";
    QTest::newRow("应付工资") << general << balance << "应付职工薪酬" << "应付工资";
    QTest::newRow("应付职工薪酬 on the 2001 form") << old << balance << "应付工资" << "应付职工薪酬";
    QTest::newRow("其他应收款项") << general << balance << "其他应收款" << "其他应收款项";
    QTest::newRow("应收帐款") << general << balance << "应收账款" << "应收帐款";
    QTest::newRow("应付帐款") << general << balance << "应付账款" << "应付帐款";
    QTest::newRow("预付帐款") << general << balance << "预付款项" << "预付帐款";
    QTest::newRow("其它应收款") << general << balance << "其他应收款" << "其它应收款";
    QTest::newRow("其它流动资产") << old << balance << "其他流动资产" << "其它流动资产";
    QTest::newRow("补贴收入 as other income") << general << income << "加：其他收益" << "补贴收入";
    QTest::newRow("补贴收入 on the 2001 form") << old << income << "补贴收入" << "补贴收入";
    QTest::newRow("a note mark before the number") << general << income << "一、营业收入" << "（注1）一、营业收入";
    QTest::newRow("an 附注 mark") << general << income << "减：营业成本" << "(附注五、32)减：营业成本";
    // A spreadsheet's print cuts a long name at its cell's edge: the line it
    // begins that the statement prints nowhere else.
    QTest::newRow("a name cut short, its liabilities' twin printed")
        << general << balance << "交易性金融资产" << "以公允价值计量且其变动计入当期损益的金";
    QTest::newRow("a total cut short") << general << balance << "所有者权益（或股东权益）合计" << "所有者权益（或股东权益）合";
}

// The names companies print are their form's lines: each printed in place
// of the form's own name is read as that line.
void StatementFormTest::NamesCompaniesPrint()
{
    QFETCH(QString, form);
    QFETCH(QString, statement);
    QFETCH(QString, line);
    QFETCH(QString, printed);
    const StatementForm *found = nullptr;
    for (const StatementForm &candidate : StatementForms()) {
        if (candidate.name == form && candidate.statement == statement)
            found = &candidate;
    }
    QVERIFY(found);
    QList<StatementLine> lines;
    int at = -1;
    for (const StatementFormLine &formLine : found->lines) {
        if (formLine.printed == line)
            at = lines.size();
        lines.append({formLine.printed == line ? printed : formLine.printed, {}, {{true, true}}});
    }
    QVERIFY(at >= 0);
    const StatementFormMatch match = MatchStatementForm(lines, statement);
    QVERIFY(match.form);
    QCOMPARE(match.form->name, form);
    QCOMPARE(match.formLine.at(at), at);
}

void StatementFormTest::WrappedOrCutNamesWhole_data()
{
    QTest::addColumn<QString>("line");     // as the form prints it
    QTest::addColumn<QStringList>("printed");  // the line's name as printed, over one line or two
    QTest::addColumn<int>("figured");      // which of them holds the figures
    QTest::addColumn<QString>("whole");    // the name the line is read by
    // A wrapped name whose rest starts the next page, the heading row
    // between them no line: the two make the line.
    QTest::newRow("the rest under the figures")
        << "一年内到期的非流动资产" << QStringList{"一年内到期的非流", "动资产"} << 0 << "一年内到期的非流动资产";
    QTest::newRow("the figures on the rest")
        << "一年内到期的非流动负债" << QStringList{"一年内到期的非流", "动负债"} << 1 << "一年内到期的非流动负债";
    QTest::newRow("a name cut at its cell's edge")
        << "交易性金融资产" << QStringList{"以公允价值计量且其变动计入当期损益的金"} << 0
        << "以公允价值计量且其变动计入当期损益的金融资产";
    QTest::newRow("a line printed whole keeps its name") << "交易性金融资产" << QStringList{"交易性金融资产"} << 0 << "";
}

// A line whose name a print wrapped over two lines, or cut short, is read
// by the form's whole name of it.
void StatementFormTest::WrappedOrCutNamesWhole()
{
    QFETCH(QString, line);
    QFETCH(QStringList, printed);
    QFETCH(int, figured);
    QFETCH(QString, whole);
    const QString general = QStringLiteral("一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）");
    const StatementForm *found = nullptr;
    for (const StatementForm &candidate : StatementForms()) {
        if (candidate.name == general && candidate.statement == QStringLiteral("资产负债表"))
            found = &candidate;
    }
    QVERIFY(found);
    QList<StatementLine> lines;
    int at = -1;
    for (const StatementFormLine &formLine : found->lines) {
        if (formLine.printed != line) {
            lines.append({formLine.printed, {{1.0, 1.0}}, {{true, true}}});
            continue;
        }
        for (int k = 0; k < printed.size(); ++k) {
            if (k == figured)
                at = lines.size();
            lines.append({printed.at(k), {{k == figured ? 1.0 : 0.0, k == figured ? 1.0 : 0.0}}, {{true, true}}});
        }
    }
    QVERIFY(at >= 0);
    const StatementFormMatch match = MatchStatementForm(lines, QStringLiteral("资产负债表"));
    QVERIFY(match.form);
    QCOMPARE(match.form->name, general);
    QCOMPARE(match.formLine.at(at), found->Find(ReadStatementLineName(line).canon));
    QCOMPARE(match.whole.at(at), whole);
    for (int i = 0; i < lines.size(); ++i) {
        if (i != at)
            QVERIFY2(match.whole.at(i).isEmpty(), qPrintable(lines.at(i).name));
    }
}

QTEST_GUILESS_MAIN(StatementFormTest)
#include "statement_form_test.moc"
