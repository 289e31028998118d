// A name a narrow cell wraps over three lines or more, its amounts beside
// one of them: whether the lines are one form's line, by the forms' names.
#include "vavorari/statement/statement_wrapped_name.h"

#include <QtTest>

class StatementWrappedNameTest : public QObject
{
    Q_OBJECT
private slots:
    void OneLineOfLines_data();
    void OneLineOfLines();
    void OneLineOfThree_data();
    void OneLineOfThree();
};

void StatementWrappedNameTest::OneLineOfLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("figured");   // the line beside the amounts
    QTest::addColumn<bool>("one");
    const QStringList wages = {"应付", "职工", "薪酬"};
    QTest::newRow("amounts beside the middle") << wages << 1 << true;
    QTest::newRow("amounts beside the last") << wages << 2 << true;
    QTest::newRow("amounts beside the first") << wages << 0 << true;
    QTest::newRow("a remark's lines under the first")
        << QStringList{"投资收益（损", "失以“－”号", "填列）"} << 2 << true;
    QTest::newRow("four lines, amounts beside the last")
        << QStringList{"信用减值损失", "（损失", "以“－”号填", "列）"} << 3 << true;
    QTest::newRow("four lines, amounts beside the second")
        << QStringList{"一年内", "到期的", "非流动", "负债"} << 1 << true;
    QTest::newRow("no form's line") << QStringList{"应付", "职工", "奖金"} << 2 << false;
    QTest::newRow("no such line") << wages << 3 << false;
    // The line beside the amounts a form's line alone, or with the lines
    // next to it: the lines further are no part of its name.
    QTest::newRow("the last a line alone") << QStringList{"非流", "动", "负债合计"} << 2 << false;
    QTest::newRow("the last two a line") << QStringList{"流动", "负债", "合计"} << 2 << false;
    QTest::newRow("the first a line alone") << QStringList{"净利润", "（亏损以“－”", "号填列）"} << 0 << false;
    QTest::newRow("the first a heading alone")
        << QStringList{"负债和所有者权益", "（或股东", "权益）总", "计"} << 0 << true;
    QTest::newRow("the first two a line") << QStringList{"流动负债", "合计", "（续）"} << 0 << false;
    QTest::newRow("the middle with the first a line") << QStringList{"应付职工", "薪酬", "（续）"} << 1 << false;
    QTest::newRow("the first with the middle a line") << QStringList{"应付职工", "薪酬", "（续）"} << 0 << false;
    QTest::newRow("the next name's first line under the amounts")
        << QStringList{"（损失", "以“－”号填", "列）", "资产减值损失"} << 2 << false;
    QTest::newRow("a line of the forms under the amounts")
        << QStringList{"其中：对联营企", "业和合营企业的", "投资收益"} << 0 << false;
    QTest::newRow("a remark's rest before the next name")
        << QStringList{"（净亏损", "以“－”号填", "列）", "（一）持续经", "营净利润（净"} << 2 << false;
    QTest::newRow("a numbered name over four lines")
        << QStringList{"（一）持续经", "营净利润（净", "亏损以“－”", "号填列）"} << 3 << true;
    // A name leaving its remark open over the amounts is no line whole: the
    // cell's line under them (a cell centring them) closes it.
    QTest::newRow("a remark left open over the amounts")
        << QStringList{"四、净利润（净", "亏损以“－”号填", "列）"} << 1 << true;
    QTest::newRow("a remark closed over the amounts")
        << QStringList{"四、净利润（净", "亏损以“－”号填列）", "（一）持续经营"} << 1 << false;
    QTest::newRow("three of four a line")
        << QStringList{"其中：", "一年内到期", "的非流动", "负债"} << 3 << false;
}

void StatementWrappedNameTest::OneLineOfLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, figured);
    QFETCH(bool, one);
    QCOMPARE(MakesOneLineOfLines(lines, figured), one);
}

void StatementWrappedNameTest::OneLineOfThree_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");   // the line beside the amounts
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("one");
    QTest::newRow("a name over three") << "应付" << "职工" << "薪酬" << true;
    QTest::newRow("a longer name over three") << "一年内到期" << "的非流动" << "负债" << true;
    // A remark's rest over the amounts, the next name's first line under
    // them: dropping the remark leaves that name, no line of the three.
    QTest::newRow("a remark's rest over the next name") << "（损失以“－”号" << "填列）" << "资产减值损失" << false;
    QTest::newRow("the last a form's line alone") << "其中：对联营企" << "业和合营企业的" << "投资收益" << false;
    QTest::newRow("the middle a line alone") << "（续）" << "应付职工薪酬" << "（续）" << false;
    QTest::newRow("the first two a line") << "应付职工" << "薪酬" << "（续）" << false;
    QTest::newRow("a remark left open on the first two") << "四、净利润（净" << "亏损以“－”号填" << "列）" << true;
}

void StatementWrappedNameTest::OneLineOfThree()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(bool, one);
    QCOMPARE(MakesOneLineOfThree(first, middle, last), one);
}

QTEST_GUILESS_MAIN(StatementWrappedNameTest)
#include "statement_wrapped_name_test.moc"
