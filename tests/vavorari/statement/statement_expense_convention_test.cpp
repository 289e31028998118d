#include "vavorari/statement/statement_expense_convention.h"
#include "vavorari/statement/statement_identity_check.h"

#include <QtTest>

#include <algorithm>

#include "statement_lines.h"

using namespace statement_lines;

// An export printing every expense of its income statement negative, on
// each form: every expense is read as a cost, its parts and the lines its
// form takes off by structure alone included, the convention said once.
class StatementExpenseConventionTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryExpenseNegative_data();
    void EveryExpenseNegative();
};

Q_DECLARE_METATYPE(Lines)

void StatementExpenseConventionTest::EveryExpenseNegative_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("expenses");

    // 退保金 and its like name no cost: an expense as a line 营业总成本 adds up.
    Lines group = Inserted(Changed(Changed(IncomeGroupTotal(), "利息支出", 0, 10), "利息支出", 1, 12), "利息支出",
                           L("退保金", 10, 8));
    QTest::newRow("group form, 营业总成本 over its lines")
        << group
        << QStringList{"二、营业总成本", "其中：营业成本", "利息支出", "退保金", "税金及附加", "销售费用", "管理费用",
                       "研发费用", "财务费用", "其中：利息费用", "减：营业外支出", "减：所得税费用"};
    // The parts of a small enterprise's expenses (城市维护建设税, 业务招待费)
    // name no cost either.
    QTest::newRow("small enterprise, the expenses' parts")
        << IncomeSmallEnterprise()
        << QStringList{"减：营业成本", "营业税金及附加", "其中：消费税", "城市维护建设税",
                       "教育费附加、矿产资源补偿费、排污费", "销售费用", "其中：广告费和业务宣传费", "管理费用",
                       "其中：业务招待费", "研究费用", "财务费用", "其中：利息费用（收入以“-”号填列）", "减：营业外支出",
                       "其中：坏账损失", "减：所得税费用"};
    // 所得税 names no cost: an expense as the line 净利润 takes off.
    QTest::newRow("the 2001 form, 所得税 taken off")
        << Income2001()
        << QStringList{"减：主营业务成本", "主营业务税金及附加", "减：营业费用", "管理费用", "财务费用", "减：营业外支出",
                       "减：所得税"};
}

void StatementExpenseConventionTest::EveryExpenseNegative()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, expenses);
    // As printed, the statement holds.
    const StatementCheck plain = StatementIdentityCheck().CheckIncomeStatement(lines);
    QVERIFY2(plain.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(plain.breaks)));
    for (const QString &name : expenses) {
        const int before = lines.size();
        lines = Negated(lines, name.toUtf8().constData());
        QCOMPARE(lines.size(), before);
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const StatementLine &l) { return l.name == name; }),
                 qPrintable(name));
    }
    const StatementCheck check = StatementIdentityCheck().CheckIncomeStatement(lines);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QCOMPARE(check.notes.count(NegativeExpensesNote()), 1);
    for (int i = 0; i < lines.size(); ++i) {
        const bool expense = expenses.contains(lines.at(i).name);
        QVERIFY2(check.signs.at(i) == (expense ? -1 : 1), qPrintable(lines.at(i).name));
    }
}

QTEST_APPLESS_MAIN(StatementExpenseConventionTest)
#include "statement_expense_convention_test.moc"
