#include "vavorari/statement/statement_identity_check.h"

#include <QtTest>

#include <cmath>
#include <random>

// A break's figure against the figure its lines make, figured by hand, on
// income statements written at random: the lines with their printed signs
// (impairment losses negative, as their words say) and the roles the forms
// give them, a company's own lines by the roles their names give (利润,
// 收益, 收入 added; 费用, 支出, 成本 taken off), or by their place where the
// name says neither; 营业利润 printed off by a slip.

namespace {

using Lines = QList<StatementLine>;

StatementLine L(const QString &name, double current, double comparison, bool firstYear)
{
    StatementLine line{name, {{current, firstYear ? 0.0 : comparison}}, {{true, true}}};
    line.blank[1] = firstYear;
    return line;
}

double Cents(std::mt19937 &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random) / 100.0;
}

// A company's own line: its name and how it enters 营业利润.
struct OwnLine
{
    const char *name;
    int sign;
};

// Names that say their role, by the table's words or a sign remark (a loss
// shown negative, added).
const OwnLine kNamed[] = {{"其他业务利润", 1},   {"代理业务收入", 1}, {"技术服务收益", 1},
                          {"其他业务成本", -1},  {"勘探费用", -1},   {"罚款支出", -1},
                          {"其他资产减值损失（损失以“－”号填列）", 1}};
// Names that say neither: the run they stand in decides.
const char *const kNeutral[] = {"其他净额", "内部往来", "待转项目"};

// A statement written at random, and what its 营业利润 is off by.
struct Written
{
    Lines lines;
    QMap<QString, int> own;  // each own line's sign in 营业利润
    double slip = 0.0;
};

Written Write(std::mt19937 &random, bool slipped)
{
    const bool firstYear = random() % 2 == 0;
    struct Figure
    {
        QString name;
        int sign;
        double figure[2];
    };
    QList<Figure> run;
    const auto add = [&](const char *name, int sign, double low, double high) {
        run << Figure{QString::fromUtf8(name), sign, {Cents(random, int(low * 100), int(high * 100)), Cents(random, int(low * 100), int(high * 100))}};
    };
    add("减：营业成本", -1, 100000, 900000);
    add("税金及附加", -1, 1000, 20000);
    add("销售费用", -1, 10000, 90000);
    add("管理费用", -1, 10000, 90000);
    add("研发费用", -1, 0, 50000);
    add("财务费用", -1, 1000, 30000);
    add("加：其他收益", 1, 0, 10000);
    add("投资收益（损失以“－”号填列）", 1, -20000, 20000);
    add("信用减值损失（损失以“－”号填列）", 1, -30000, 0);
    add("资产减值损失（损失以“－”号填列）", 1, -30000, 0);
    add("资产处置收益（损失以“－”号填列）", 1, -5000, 5000);
    Written written;
    // Up to three of the company's own lines among them: named ones
    // anywhere, neutral ones inside a run (after 营业成本, taken off; after
    // 投资收益, added).
    const int own = int(random() % 4);
    for (int k = 0; k < own; ++k) {
        Figure line;
        if (random() % 3 == 0) {
            // After 营业成本 and after 财务费用, where the run taken off ends at
            // the print's 加: taken off; after 投资收益: added.
            const int place = int(random() % 3);
            line.name = QString::fromUtf8(kNeutral[random() % 3]);
            line.sign = place < 2 ? -1 : 1;
            if (written.own.contains(line.name))
                continue;
            const QString after = QString::fromUtf8(place == 0 ? "减：营业成本" : place == 1 ? "财务费用" : "投资收益（损失以“－”号填列）");
            int at = 0;
            while (run.at(at).name != after)
                ++at;
            ++at;
            line.figure[0] = Cents(random, 100, 900000);
            line.figure[1] = Cents(random, 100, 900000);
            run.insert(at, line);
        } else {
            const OwnLine &named = kNamed[random() % 7];
            line.name = QString::fromUtf8(named.name);
            line.sign = named.sign;
            if (written.own.contains(line.name))
                continue;
            const bool loss = line.name.contains(QStringLiteral("号填列"));
            line.figure[0] = Cents(random, 100, 900000) * (loss ? -1 : 1);
            line.figure[1] = Cents(random, 100, 900000) * (loss ? -1 : 1);
            run.insert(1 + int(random() % (run.size() - 1)), line);
        }
        written.own.insert(line.name, line.sign);
    }
    double revenue[2] = {Cents(random, 100000000, 200000000), Cents(random, 100000000, 200000000)};
    double profit[2] = {revenue[0], revenue[1]};
    written.lines << L(QStringLiteral("一、营业收入"), revenue[0], revenue[1], firstYear);
    for (const Figure &line : run) {
        for (int c = 0; c < 2; ++c)
            profit[c] += line.sign * line.figure[c];
        written.lines << L(line.name, line.figure[0], line.figure[1], firstYear);
    }
    if (slipped) {
        written.slip = Cents(random, 100, 999999) * (random() % 2 ? 1 : -1);
        profit[0] += written.slip;
    }
    const double outside[2] = {Cents(random, 0, 9000), Cents(random, 0, 9000)};
    const double fines[2] = {Cents(random, 0, 9000), Cents(random, 0, 9000)};
    const double tax[2] = {Cents(random, 0, 90000), Cents(random, 0, 90000)};
    written.lines << L(QStringLiteral("二、营业利润（亏损以“－”号填列）"), profit[0], profit[1], firstYear)
                  << L(QStringLiteral("加：营业外收入"), outside[0], outside[1], firstYear)
                  << L(QStringLiteral("减：营业外支出"), fines[0], fines[1], firstYear)
                  << L(QStringLiteral("三、利润总额（亏损总额以“－”号填列）"), profit[0] + outside[0] - fines[0],
                       profit[1] + outside[1] - fines[1], firstYear)
                  << L(QStringLiteral("减：所得税费用"), tax[0], tax[1], firstYear)
                  << L(QStringLiteral("四、净利润（净亏损以“－”号填列）"), profit[0] + outside[0] - fines[0] - tax[0],
                       profit[1] + outside[1] - fines[1] - tax[1], firstYear);
    // The figures to the cent, as a print shows them.
    for (StatementLine &line : written.lines)
        line.amounts = {{std::round(line.amounts[0] * 100) / 100, std::round(line.amounts[1] * 100) / 100}};
    return written;
}

} // namespace

class StatementCheckBreaksTest : public QObject
{
    Q_OBJECT
private slots:
    void AgainstTheLinesAsPrinted();
};

// A right statement holds with each company line by its role; a slip in
// 营业利润 is one break, in its column, off by the slip to the cent.
void StatementCheckBreaksTest::AgainstTheLinesAsPrinted()
{
    std::mt19937 random(20250105);
    for (int round = 0; round < 600; ++round) {
        const bool slipped = round % 2 == 1;
        const Written written = Write(random, slipped);
        const StatementCheck check = StatementIdentityCheck().CheckIncomeStatement(written.lines);
        const QByteArray where = QByteArray("round ") + QByteArray::number(round) + ": "
                                 + StatementIdentityCheck::Summary(check.breaks).toUtf8();
        for (int i = 0; i < written.lines.size(); ++i) {
            const QString &name = written.lines.at(i).name;
            if (written.own.contains(name) && !slipped)
                QVERIFY2(check.signs.at(i) == written.own.value(name), where + " " + name.toUtf8());
        }
        if (!slipped) {
            QVERIFY2(check.breaks.isEmpty(), where);
            continue;
        }
        QVERIFY2(check.breaks.size() == 1, where);
        const StatementIdentityBreak &found = check.breaks.first();
        QVERIFY2(found.line.contains(QStringLiteral("营业利润")) && found.column == QStringLiteral("本期金额"), where);
        QVERIFY2(std::fabs(found.Difference() - written.slip) < 0.005, where);
    }
}

QTEST_GUILESS_MAIN(StatementCheckBreaksTest)
#include "statement_check_breaks_test.moc"
