#include "textengine/phrases/statement_check_texts.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QtTest>

namespace {

StatementIdentityBreak Break(const char *statement, const char *line, double read, double expected)
{
    StatementIdentityBreak found;
    found.statement = QString::fromUtf8(statement);
    found.line = QString::fromUtf8(line);
    found.column = QStringLiteral("期末余额");
    found.read = read;
    found.expected = expected;
    found.from = QStringLiteral("其上所列各项目之和");
    return found;
}

}   // namespace

// What the reports say of statements that do not add up: the breaks of both
// statements, the balance sheet's first; the cells read as 0 are none.
class StatementCheckTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void Breaks()
    {
        FinancialStatementSet statements;
        QVERIFY(StatementCheckTexts::Breaks(statements).isEmpty());
        QVERIFY(StatementCheckTexts::BreaksSentence(statements).isEmpty());

        statements.readNotes << QStringLiteral("“存货”（期末余额）为文字“见附注五”，已按 0 读入");
        statements.figures.readNotes << QStringLiteral("“营业外收入”（本期金额）为文字，已按 0 读入");
        QVERIFY(StatementCheckTexts::BreaksSentence(statements).isEmpty());

        const StatementIdentityBreak income = Break("利润表", "营业利润", 2130380, 2129380);
        const StatementIdentityBreak balance = Break("资产负债表", "流动资产合计", 5798960.4, 5797960.4);
        statements.figures.identityBreaks << income;
        statements.identityBreaks << balance;
        QCOMPARE(StatementCheckTexts::Breaks(statements), (QStringList {balance.Text(), income.Text()}));
        QCOMPARE(StatementCheckTexts::BreaksSentence(statements),
                 balance.Text() + QStringLiteral("；") + income.Text() + QStringLiteral("。"));
        QCOMPARE(StatementCheckTexts::Heading(), QStringLiteral("报表自身的数字不一致，请核对原表"));
    }
};

QTEST_GUILESS_MAIN(StatementCheckTextsTest)
#include "statement_check_texts_test.moc"
