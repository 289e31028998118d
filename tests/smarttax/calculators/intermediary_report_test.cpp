#include "smarttax/calculators/intermediary_report.h"

#include <QtTest>

using namespace smarttax;

using Fields = QMap<QString, double>;
Q_DECLARE_METATYPE(Fields)

// The report texts piece by piece, on comparisons filled by hand: which
// sentence each condition picks, and how each figure is written.
class IntermediaryReportTest : public QObject
{
    Q_OBJECT

private slots:
    void Texts_data();
    void Texts();
    void BonusPicture_data();
    void BonusPicture();
};

namespace {

enum Text { Prior, Employee, Labour, Assessed, Books, Partnership, Company };

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Consecutive pieces as the tests name them: joined by " | ".
QStringList Run(const QString &joined)
{
    return joined.split(QStringLiteral(" | "));
}

IntermediaryComparison Comparison(const Fields &fields)
{
    IntermediaryComparison c;
    const QHash<QString, double *> amounts {
        {QStringLiteral("gross"), &c.gross},
        {QStringLiteral("salary"), &c.salary},
        {QStringLiteral("bonus"), &c.bonus},
        {QStringLiteral("social"), &c.social},
        {QStringLiteral("fund"), &c.fund},
        {QStringLiteral("special"), &c.special},
        {QStringLiteral("cost"), &c.cost},
        {QStringLiteral("partnershipCost"), &c.partnershipCost},
        {QStringLiteral("partnershipTax"), &c.partnershipTax},
        {QStringLiteral("booksTax"), &c.booksTax},
        {QStringLiteral("businessVat"), &c.businessVat},
        {QStringLiteral("businessSurcharge"), &c.businessSurcharge},
        {QStringLiteral("assessedTax"), &c.assessedTax},
        {QStringLiteral("assessedRate"), &c.assessedRate},
        {QStringLiteral("exemptAmount"), &c.exemptAmount},
        {QStringLiteral("labourVat"), &c.labourVat},
        {QStringLiteral("labourSurcharge"), &c.labourSurcharge},
        {QStringLiteral("labourWithheldTax"), &c.labourWithheldTax},
        {QStringLiteral("labourTaxable"), &c.labourTaxable},
        {QStringLiteral("labourAnnualTax"), &c.labourAnnualTax},
        {QStringLiteral("employeeTax"), &c.employeeTax},
        {QStringLiteral("employeeTaxBefore"), &c.employeeTaxBefore},
        {QStringLiteral("employeeBonus"), &c.employeeBonus},
        {QStringLiteral("employeeMonthlySalary"), &c.employeeMonthlySalary},
        {QStringLiteral("companyVat"), &c.companyVat},
        {QStringLiteral("companySurcharge"), &c.companySurcharge},
        {QStringLiteral("companyCost"), &c.companyCost},
        {QStringLiteral("companyBossMonthlySalary"), &c.companyBossMonthlySalary},
        {QStringLiteral("companyBossBonus"), &c.companyBossBonus},
        {QStringLiteral("bossSalary"), &c.bossSalary},
    };
    const QHash<QString, int *> choices {{QStringLiteral("socialMode"), &c.socialMode},
                                         {QStringLiteral("payment"), &c.payment},
                                         {QStringLiteral("months"), &c.months},
                                         {QStringLiteral("region"), &c.region}};
    const QHash<QString, bool *> flags {{QStringLiteral("extraSocial"), &c.extraSocial},
                                        {QStringLiteral("employeeBonusCombined"), &c.employeeBonusCombined},
                                        {QStringLiteral("employeeBeforeBonusCombined"), &c.employeeBeforeBonusCombined},
                                        {QStringLiteral("labourBonusCombined"), &c.labourBonusCombined},
                                        {QStringLiteral("companyBonusCombined"), &c.companyBonusCombined}};
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (double *amount = amounts.value(it.key()))
            *amount = it.value();
        else if (int *choice = choices.value(it.key()))
            *choice = int(it.value());
        else if (bool *flag = flags.value(it.key()))
            *flag = it.value() != 0;
        else
            qFatal("unknown field %s", qPrintable(it.key()));
    }
    return c;
}

QStringList Explain(int text, const Fields &fields, bool *bonusPictureShown)
{
    const IntermediaryComparison c = Comparison(fields);
    QStringList pieces;
    switch (text) {
    case Prior:
        ExplainOriginalSituation(c, pieces, *bonusPictureShown);
        break;
    case Employee:
        ExplainEmployeeMode(c, pieces, *bonusPictureShown);
        break;
    case Labour:
        ExplainLabourInvoiceMode(c, pieces, *bonusPictureShown);
        break;
    case Assessed:
        ExplainAssessedBusinessMode(c, pieces);
        break;
    case Books:
        ExplainBooksBusinessMode(c, pieces);
        break;
    case Partnership:
        ExplainSoleProprietorshipMode(c, pieces);
        break;
    case Company:
        ExplainLimitedCompanyMode(c, pieces);
        break;
    }
    return pieces;
}

// Whether the pieces hold the run: one text inside a piece, or consecutive
// pieces of which the first ends with the run's first text, the last starts
// with its last text and those between are equal.
bool HoldsRun(const QStringList &pieces, const QStringList &run)
{
    if (run.size() == 1) {
        for (const QString &piece : pieces) {
            if (piece.contains(run.first()))
                return true;
        }
        return false;
    }
    for (int at = 0; at + run.size() <= pieces.size(); ++at) {
        bool held = pieces.at(at).endsWith(run.first()) && pieces.at(at + run.size() - 1).startsWith(run.last());
        for (int i = 1; held && i + 1 < run.size(); ++i)
            held = pieces.at(at + i) == run.at(i);
        if (held)
            return true;
    }
    return false;
}

bool Contains(const QStringList &pieces, const QString &text)
{
    for (const QString &piece : pieces) {
        if (piece.contains(text))
            return true;
    }
    return false;
}

}   // namespace

void IntermediaryReportTest::Texts_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("runs");   // each consecutive pieces joined by " | " (see HoldsRun)
    QTest::addColumn<QStringList>("absent");   // texts no piece may contain

    QTest::newRow("prior: salary only")
        << int(Prior) << Fields {{"socialMode", 0}, {"salary", 10000}}
        << QStringList {T("<pbegin>应纳税所得额= | <p>10000×12-(5000×12)= | <strong#ff0000>60000 | <p>元。"),
                        T("<p>60000×10%-2520= | <strong#ff0000>3480 | <p>元。"), T("<p>0×3%-0= | <strong#ff0000>0元。"),
                        T("<p>3480+0= | <strong#ff0000>3480 | <p>元。")}
        << QStringList {T("合并计税")};
    QTest::newRow("prior: nothing taxable, bonus on its own")
        << int(Prior) << Fields {{"socialMode", 0}, {"salary", 3000}, {"bonus", 20000}}
        << QStringList {T("<strong#ff0000>-24000 | <p>元。"),
                        T("<p>小于等于0 | <p>，所以工资部分的个税为 | <strong#ff0000>0"),
                        T("<p>0+600= | <strong#ff0000>600 | <p>元。")}
        << QStringList {};
    QTest::newRow("prior: combined, no bonus")
        << int(Prior)
        << Fields {{"socialMode", 0},
                   {"salary", 10000},
                   {"employeeBeforeBonusCombined", 1},
                   {"employeeTaxBefore", 3480}}
        << QStringList {T(
               "<pbegin>原来单位没有发放年终奖，所以其原来单位最终整体要缴的个税为： | <strong#ff0000>3480 | <p>元。")}
        << QStringList {T("合并计税"), T("nzjss")};
    QTest::newRow("prior: combined bonus in the formula")
        << int(Prior) << Fields {{"socialMode", 0},          {"salary", 10000}, {"bonus", 6000},
                                 {"social", 1000},           {"special", 500},  {"employeeBeforeBonusCombined", 1},
                                 {"employeeTaxBefore", 2040}}
        << QStringList {T("<pbegin>该个人取得的年终奖应该并入到工资 | <p>合并计税 | <p>。"),
                        T("<p>10000×12+6000-(5000×12+1000×12+500×12)= | <strong#ff0000>48000"),
                        T("<pbegin>另外年终奖已经并入到工资中一起算税，所以其原来单位最终整体要缴的个税为： | <strong#ff0000>2040")}
        << QStringList {T("nzjss")};
    QTest::newRow("prior: no salary, no special deduction")
        << int(Prior) << Fields {{"socialMode", 2}}
        << QStringList {T(
               "<pbegin>该个人原来没有上班领取工资，不交社保和公积金， | <p>其原来要缴的个税为： | <strong#ff0000>0 | <p>元。")}
        << QStringList {T("专项附加扣除")};
    QTest::newRow("prior: unknown social mode")
        << int(Prior) << Fields {{"socialMode", 3}, {"salary", 10000}}
        << QStringList {T("<title#0552df>个人原先情况分析：")} << QStringList {T("<pbegin>")};

    QTest::newRow("labour: 300 at once")
        << int(Labour) << Fields {{"socialMode", 2}, {"gross", 300}}
        << QStringList {T("<p>元，该值≤500元，所以要缴纳的增值税为 | <strong#ff0000>0"),
                        T("<p>300 - 800 - 附加税0 =  | <strong#ff0000>-500"),
                        T("<p>，所以此种模式下，无需承担任何税费，居间费最终到手 | <strong#ff0000>300 | <p>元。")}
        << QStringList {T("÷"), T("汇算清缴时，应该缴纳的个税")};
    QTest::newRow("labour: X of exactly 4000 takes 800")
        << int(Labour) << Fields {{"socialMode", 2}, {"gross", 4000}}
        << QStringList {T(
               "<p>元，小于等于4000元，所以“费用”为800元；劳务报酬的应纳税所得额为： | <p>4000 - 800 - 附加税0 =  | "
               "<strong#ff0000>3200")}
        << QStringList {};
    QTest::newRow("labour: X above 4000 takes 20 %")
        << int(Labour) << Fields {{"socialMode", 2}, {"gross", 4000.01}}
        << QStringList {T("<p>4000.01 × 20% =  | <strong#ff0000>800"),
                        T("<p>4000.01 - 800 - 附加税0 =  | <strong#ff0000>3200.01")}
        << QStringList {};
    QTest::newRow("labour: quarterly over two quarters")
        << int(Labour)
        << Fields {{"socialMode", 2},
                   {"gross", 12000},
                   {"payment", 1},
                   {"months", 5},
                   {"labourVat", 118.81},
                   {"labourSurcharge", 4.16},
                   {"labourWithheldTax", 1900},
                   {"labourTaxable", 9500}}
        << QStringList {T("<p>12000 ÷ (1+1%) × 1% =  | <strong#ff0000>118.81"),
                        T("<p>12000 ÷ 2 =  | <strong#ff0000>6000"), T("附加税4.16÷2 =  | <strong#ff0000>"),
                        T("<p>个季度一起预缴的个税为："),
                        T("<pbegin>该个人没有在其他单位上班，所以直接拿当前的劳务报酬应纳税所得额，进行合并汇算，计算合并后的全年应纳税所得额为： | "
                          "<p>9500 - (5000 × 12) =  | <strong#ff0000>-50500")}
        << QStringList {};
    QTest::newRow("labour: nothing before, fee less all charges")
        << int(Labour) << Fields {{"socialMode", 0},          {"salary", 4000},
                                  {"gross", 50000},           {"labourVat", 495.05},
                                  {"labourSurcharge", 17.33}, {"labourWithheldTax", 7000},
                                  {"labourTaxable", 39587.6}, {"labourAnnualTax", 1067.63}}
        << QStringList {T("<p>4000 × 12 + 39587.6 - (5000 × 12) =  | <strong#ff0000>27587.6"),
                        T("<p>最终居间费到手： | <p>50000 - 1580.01 =  | <strong#ff0000>48419.99 | <p>元。")}
        << QStringList {T("现在缴税与该个人之前")};
    QTest::newRow("labour: flexible employment without contributions")
        << int(Labour) << Fields {{"socialMode", 1},         {"gross", 50000},           {"months", 3},
                                  {"labourVat", 495.05},     {"labourSurcharge", 17.33}, {"labourWithheldTax", 7000},
                                  {"labourTaxable", 39587.6}}
        << QStringList {T("<p>居间费最终到手 | <p>50000 - ")} << QStringList {T("社保公积金费用是")};

    QTest::newRow("partnership: equal costs")
        << int(Partnership) << Fields {{"socialMode", 2}, {"gross", 100000}, {"partnershipTax", 2500}}
        << QStringList {T(
               "<pbegin>查账个体户未减半的个税为： | <p>2500 | <p>元，所以个人独资/合伙企业最终要缴纳的个税就是 | <p>2500 | <p>元。")}
        << QStringList {T("gth5jsl"), T("利润 = ")};
    QTest::newRow("partnership: profit of exactly 0")
        << int(Partnership) << Fields {{"socialMode", 2}, {"gross", 100000}, {"partnershipCost", 40000}}
        << QStringList {T("<p>居间费100000 - 增值税0 - 附加税0 - 成本费用40000 - 扣除项(5000×12) =  | <strong#ff0000>0"),
                        T("<pbegin>由于利润 | <p>0 | <p>元，小于等于0，所以最后个税为 | <strong#ff0000>0")}
        << QStringList {T("gth5jsl")};

    QTest::newRow("books: worked example")
        << int(Books) << Fields {{"socialMode", 2}, {"gross", 100000}, {"booksTax", 1250}}
        << QStringList {T("<p>40000 × 10% - 1500 =  | <strong#ff0000>2500"), T("<p>2500 ÷ 2 =  | <strong#ff0000>1250"),
                        T("<p>100000 - 1250 - 成本费用0 =  | <strong#ff0000>98750")}
        << QStringList {};
    QTest::newRow("books: profit above 2000000")
        << int(Books) << Fields {{"socialMode", 0}, {"gross", 2000000.01}}
        << QStringList {T("<p>，由于该个人已经在其他单位上班了"),
                        T("<p>居间费2000000.01 - 增值税0 - 附加税0 - 成本费用0 =  | "),
                        T("<p>634500 - (2000000×35%-65500)÷2 =  | <strong#ff0000>317250")}
        << QStringList {T("减半征收之后是")};
    QTest::newRow("books: flexible employment without contributions")
        << int(Books) << Fields {{"socialMode", 1}, {"gross", 100000}, {"months", 6}, {"special", 1000}}
        << QStringList {T("扣除项(5000×12+1000×12) =  | <strong#ff0000>28000")}
        << QStringList {T("灵活就业社保和公积金为")};

    QTest::newRow("company: worked example")
        << int(Company)
        << Fields {{"socialMode", 2}, {"gross", 100000}, {"companyBossMonthlySalary", 5000}, {"months", 12}}
        << QStringList {T("<p>小于等于0 | <p>，所以工资部分的个税为 | <strong#ff0000>0"),
                        T("<p>40000 × 5% =  | <strong#ff0000>2000"), T("<p>净利润38000 × 20% =  | <strong#ff0000>7600"),
                        T("<p>居间费最终到手 | <p>100000 - 9600 - 成本费用0 =  | <strong#ff0000>90400 | <p>元。")}
        << QStringList {};
    QTest::newRow("company: general taxpayer in no known region")
        << int(Company) << Fields {{"socialMode", 2}, {"gross", 5000000.01}, {"region", 3}}
        << QStringList {T("<p>5000000.01 ÷ (1+6%) × 6%  =  | <strong#ff0000>283018.87"), T("<p>283018.87 ×  | ")}
        << QStringList {T("小规模公司")};
    QTest::newRow("company: twelve months of flexible employment")
        << int(Company) << Fields {{"socialMode", 1}, {"gross", 200000}, {"companyBossMonthlySalary", 8000},
                                   {"months", 12},    {"social", 1000},  {"fund", 500}}
        << QStringList {T("<p>96000-(5000×12+1000÷3.5×12+500÷2×12)="),
                        T("<p>(1000÷3.5×2.5 + 500÷2) × 12 =  | <strong#ff0000>11571.43")}
        << QStringList {T("×0")};
    QTest::newRow("company: no pay beside another job")
        << int(Company) << Fields {{"socialMode", 0}, {"gross", 100000}, {"salary", 10000}, {"employeeTaxBefore", 3480}}
        << QStringList {T("<pbegin>由于在当前公司没有给老板发工资、年终奖，所以对老板个人在其他单位上班的工资个税不会产生影响。"),
                        T("<p>由于当前公司没有发工资和年终奖，所以对原来公司的个税没有产生影响，当前公司整体缴税为 | <p>24000")}
        << QStringList {T("gz7jsl")};

    QTest::newRow("employee: this unit only")
        << int(Employee)
        << Fields {{"socialMode", 2}, {"gross", 120000}, {"employeeMonthlySalary", 10000}, {"employeeTax", 3480}}
        << QStringList {T("<pbegin>应纳税所得额= | <p>120000-(5000×12)= | <strong#ff0000>60000"),
                        T("<p>60000×10%-2520= | <strong#ff0000>3480"),
                        T("<p>元，居间费最终到手 | <p>120000 - 3480 =  | <strong#ff0000>116520 | <p>元。")}
        << QStringList {};
    QTest::newRow("employee: six months of flexible employment")
        << int(Employee)
        << Fields {{"socialMode", 1},
                   {"gross", 120000},
                   {"employeeMonthlySalary", 10000},
                   {"months", 6},
                   {"social", 1750}}
        << QStringList {T("<p>120000-(5000×12+1750÷3.5×6+1750×6)=")} << QStringList {};
    QTest::newRow("employee: fund only, taken from the fee")
        << int(Employee)
        << Fields {{"socialMode", 1},
                   {"gross", 100000},
                   {"months", 12},
                   {"fund", 1000},
                   {"employeeMonthlySalary", 7000}}
        << QStringList {T("<p>1000÷2= | <strong#ff0000>500 | <p>元。"),
                        T("<strong#060b22>(单位每月社保0+单位每月公积金500)×12个月= | <p>6000"),
                        T("<p>元，总支出是 | <p>0 + 12000 =  | <strong#ff0000>12000")}
        << QStringList {T("该个人之前每月缴纳的社保费用是")};
    QTest::newRow("employee: less tax than before")
        << int(Employee) << Fields {{"socialMode", 0},     {"gross", 100000},
                                    {"salary", 10000},     {"employeeMonthlySalary", 8333.33},
                                    {"employeeTax", 5000}, {"employeeTaxBefore", 8000}}
        << QStringList {T(
               "<p>元，下降了 | <p>3000 | <p>元，相当于少交了 | <strong#ff0000>3000 | <p>元的税，居间费最终到手 | "
               "<strong#ff0000>103000 | <p>元。")}
        << QStringList {};

    QTest::newRow("assessed: exactly 300000 net at once")
        << int(Assessed) << Fields {{"gross", 303000}, {"assessedRate", 1.5}}
        << QStringList {T("<p>303000÷1.01=300000 | <p>元，在≤30万区间，所以此时开具普票，增值税为 | <strong#ff0000>0"),
                        T("<p>，所以对应的附加税也为 | <strong#ff0000>0")}
        << QStringList {};
    QTest::newRow("assessed: four quarters, unknown region")
        << int(Assessed)
        << Fields {{"gross", 1515000},    {"payment", 1},        {"months", 12},        {"region", 3},
                   {"businessVat", 6000}, {"assessedTax", 4000}, {"assessedRate", 1.5}, {"exemptAmount", 100000}}
        << QStringList {T("<p>可以控制前 | <p>3"), T("<p>30万×4= | <strong#ff0000>120万"),
                        T("<p>(1515000÷1.01-30万×3) × 1% =  | <strong#ff0000>6000"),
                        T("<pbegin>个体户的附加税计算方式与劳务报酬类似， | <p>，计算要缴的附加税为： | <p>6000 × 0% ÷ 2 =  | "),
                        T("<p>(1509000 - 1200000) × 1.5% =  | <strong#ff0000>4635")}
        << QStringList {T("所处地区为")};
    QTest::newRow("assessed: halving up to exactly 2000000")
        << int(Assessed) << Fields {{"gross", 2000000}, {"assessedTax", 15000}, {"assessedRate", 1.5}}
        << QStringList {T(
               "<p>(2000000 - 0) × 1.5% =  | <strong#ff0000>30000 | <p>元， | <p>减半之后是 | <p>30000 ÷ 2 =  | ")}
        << QStringList {T("已经超了200万")};
}

void IntermediaryReportTest::Texts()
{
    QFETCH(int, text);
    QFETCH(Fields, fields);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, absent);
    bool bonusPictureShown = false;
    const QStringList pieces = Explain(text, fields, &bonusPictureShown);
    for (const QString &run : runs) {
        QVERIFY2(HoldsRun(pieces, Run(run)),
                 qPrintable(run + QStringLiteral("\nin: ") + pieces.join(QStringLiteral(" | "))));
    }
    for (const QString &unwanted : absent)
        QVERIFY2(!Contains(pieces, unwanted), qPrintable(unwanted));
}

void IntermediaryReportTest::BonusPicture_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shownAfter");

    const Fields separate {{"socialMode", 0}, {"salary", 10000}, {"bonus", 20000}};
    QTest::newRow("prior, separate bonus") << int(Prior) << separate << false << "nzjss.png" << true;
    QTest::newRow("prior, combined bonus")
        << int(Prior)
        << Fields {{"socialMode", 0}, {"salary", 10000}, {"bonus", 20000}, {"employeeBeforeBonusCombined", 1}} << false
        << QString() << false;
    const Fields twoUnits {{"socialMode", 0}, {"salary", 10000}, {"bonus", 20000}, {"gross", 100000}};
    QTest::newRow("employee, two units, first picture") << int(Employee) << twoUnits << false << "nzjss.png" << true;
    QTest::newRow("employee, two units, after the prior text")
        << int(Employee) << twoUnits << true << "nzj7jsl.png" << true;
    QTest::newRow("employee, this unit only, always the method")
        << int(Employee)
        << Fields {{"socialMode", 2}, {"gross", 100000}, {"employeeMonthlySalary", 5000}, {"employeeBonus", 40000}}
        << true << "nzjss.png" << true;
    const Fields labour {{"socialMode", 0}, {"salary", 10000},           {"bonus", 20000},
                         {"gross", 50000},  {"labourWithheldTax", 7000}, {"labourTaxable", 39587.6}};
    QTest::newRow("labour, first picture") << int(Labour) << labour << false << "nzjss.png" << true;
    QTest::newRow("labour, after the prior text") << int(Labour) << labour << true << "nzj7jsl.png" << true;
}

void IntermediaryReportTest::BonusPicture()
{
    QFETCH(int, text);
    QFETCH(Fields, fields);
    QFETCH(bool, shownBefore);
    QFETCH(QString, picture);
    QFETCH(bool, shownAfter);
    bool bonusPictureShown = shownBefore;
    const QStringList pieces = Explain(text, fields, &bonusPictureShown);
    QCOMPARE(bonusPictureShown, shownAfter);
    QStringList bonusPictures;
    for (const QString &piece : pieces) {
        if (piece.startsWith(QStringLiteral("<img>")) && piece.contains(QStringLiteral("/nzj")))
            bonusPictures << piece.mid(piece.lastIndexOf(QLatin1Char('/')) + 1);
    }
    QCOMPARE(bonusPictures, picture.isEmpty() ? QStringList() : QStringList {picture});
}

QTEST_APPLESS_MAIN(IntermediaryReportTest)
#include "intermediary_report_test.moc"
