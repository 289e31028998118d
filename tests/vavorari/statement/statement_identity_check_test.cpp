#include "vavorari/statement/statement_identity_check.h"

#include <QtTest>

#include <algorithm>
#include <random>

#include "statement_lines.h"

using namespace statement_lines;

namespace {

// What the check is to find of a statement: its breaks (line@column), and
// per line named the sign and the part its reading gives.
struct Reading
{
    Lines lines;
    bool income = true;
    QStringList broken;
    QMap<QString, int> signs;
    QMap<QString, bool> parts;
    QStringList notes;           // whole
    QString form;                // empty: not asked
    int impairmentSign = 0;      // 0: not asked
    QStringList unknown;         // the first break's lines the forms do not know
    QString text;                // the end of the first break's text; empty: not asked
    QHash<QString, int> ways;    // as the print's other statements give them
};

const char kGeneral2019[] = "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）";
const char kSmall[] = "小企业会计准则财务报表（会小企01表、会小企02表）";
const char kWithout2019[] = "一般企业财务报表（2019年修订，未执行新金融准则、新收入准则和新租赁准则）";

} // namespace

Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Reading)

class StatementIdentityCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void BalanceSheets_data();
    void BalanceSheets();
    void IncomeStatements_data();
    void IncomeStatements();
    void OneColumnHeld();
    void Texts();
    void BlankFigures_data();
    void BlankFigures();
    void BlankDatedColumns();
    void Forms_data();
    void Forms();
    void LinesTheFormDoesNotKnow();
    void BreaksNameTheirDifference();
    void Readings_data();
    void Readings();
    void Slips_data();
    void Slips();
    void PendingTotals();
    void ManyCompanyLines();
    void ManyCompanyLinesBesideASlip();
    void FortyCompanyLinesPastTheSearch();
    void WaysGiven_data();
    void WaysGiven();
    void Ambiguities_data();
    void Ambiguities();
};

void StatementIdentityCheckTest::BalanceSheets_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("broken");  // line@column, per column in the form's order
    QTest::newRow("2019 form") << Balance2019() << QStringList();
    QTest::newRow("small-enterprise form") << BalanceSmallEnterprise() << QStringList();
    QTest::newRow("consolidated equity") << BalanceConsolidated(20) << QStringList();
    QTest::newRow("an item read as 0")
        << Changed(Balance2019(), "货币资金", 0, 0) << QStringList{"流动资产合计@期末余额"};
    QTest::newRow("total assets read as 0")
        << Changed(Balance2019(), "资产总计", 0, 0) << QStringList{"资产总计@期末余额", "资产总计@期末余额"};
    QTest::newRow("opening claims short")
        << Changed(Balance2019(), "负债合计", 1, 170)
        << QStringList{"负债合计@期初余额", "负债和所有者权益（或股东权益）总计@期初余额"};
    QTest::newRow("a 其中 line counted as an item")
        << Changed(Balance2019(), "非流动负债合计", 0, 85) << QStringList{"非流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("库存股 added")
        << Changed(Balance2019(), "所有者权益（或股东权益）合计", 0, 230)
        << QStringList{"所有者权益（或股东权益）合计@期末余额", "负债和所有者权益（或股东权益）总计@期末余额"};
    QTest::newRow("net value from 原价 and 累计折旧 only")
        << Changed(BalanceSmallEnterprise(), "非流动资产合计", 0, 175)
        << QStringList{"非流动资产合计@期末余额", "资产总计@期末余额"};
    QTest::newRow("minority interest missing from the group")
        << BalanceConsolidated(25) << QStringList{"所有者权益（或股东权益）合计@期末余额", "所有者权益（或股东权益）合计@期初余额"};
    // Whole yuan: a print of so few sums, most of two items, could tie the
    // rest by rounding each figure on its own, so a yuan off one of them may
    // be its rounding; two yuan off two items' sum is none.
    QTest::newRow("whole yuan, an item a yuan off") << Changed(Balance2019(), "货币资金", 0, 101) << QStringList();
    QTest::newRow("a cent off in cents")
        << Changed(Balance2019(), "货币资金", 0, 100.04) << QStringList{"流动资产合计@期末余额"};
    QTest::newRow("whole yuan two off") << Changed(Balance2019(), "货币资金", 0, 102) << QStringList{"流动资产合计@期末余额"};
    // Three whole-yuan items: two yuan off may be their rounding, and is
    // the rounding the print shows, but in 资产总计's two items is none.
    QTest::newRow("three whole-yuan items, their total two off")
        << Changed(Inserted(Balance2019(), "无形资产", L("商誉", 0, 0)), "非流动资产合计", 0, 232)
        << QStringList{"资产总计@期末余额"};
    // A print rounding each figure on its own shows it in sums of both
    // columns: a yuan there is its rounding, in every sum, never more.
    const Lines roundedWhole = Changed(Changed(Changed(Balance2019(), "固定资产", 0, 201), "短期借款", 1, 71), "资本公积", 0, 21);
    QTest::newRow("whole yuan rounded") << roundedWhole << QStringList();
    QTest::newRow("whole yuan rounded, an item a yuan off")
        << Changed(roundedWhole, "货币资金", 0, 101) << QStringList();
    QTest::newRow("whole yuan rounded, an item two off")
        << Changed(roundedWhole, "货币资金", 0, 102) << QStringList{"流动资产合计@期末余额"};
    QTest::newRow("2001 form") << Balance2001() << QStringList();
    QTest::newRow("2001 form: net capital off")
        << Changed(Balance2001(), "实收资本（或股本）净额", 0, 190)
        << QStringList{"实收资本（或股本）净额@期末余额", "所有者权益（或股东权益）合计@期末余额"};
    QTest::newRow("2001 form: depreciation off")
        << Changed(Balance2001(), "减：累计折旧", 0, 150) << QStringList{"固定资产净值@期末余额"};
    QTest::newRow("2001 form: 长期投资 left out of 资产总计")
        << Changed(Balance2001(), "资产总计", 1, 390)
        << QStringList{"资产总计@期初余额", "资产总计@期初余额"};
    // Software that prints the 2001 form under the newer form's names.
    const Lines newerName = Renamed(Balance2001(), "长期负债合计", "非流动负债合计");
    QTest::newRow("2001 form, 长期负债合计 printed 非流动负债合计") << newerName << QStringList();
    QTest::newRow("2001 form, 非流动负债合计 1,000 off")
        << Changed(newerName, "非流动负债合计", 0, 1080) << QStringList{"非流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("small-enterprise form: depreciation off")
        << Changed(BalanceSmallEnterprise(), "减：累计折旧", 0, 80) << QStringList{"固定资产账面价值@期末余额"};
    QTest::newRow("租赁负债 after 应付债券's 其中 lines") << BalanceBonds() << QStringList();
    QTest::newRow("non-current liabilities without 租赁负债")
        << Changed(BalanceBonds(), "非流动负债合计", 0, 70)
        << QStringList{"非流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("fixed assets' chain") << BalanceFixedAssetChain() << QStringList();
    QTest::newRow("fixed assets' chain: net value off")
        << Changed(BalanceFixedAssetChain(), "固定资产净值", 0, 220)
        << QStringList{"固定资产净值@期末余额", "固定资产净额@期末余额"};
    Lines withoutNonCurrent = Balance2019();
    withoutNonCurrent.removeAt(7);  // 非流动资产合计: 资产总计 is made of its items
    QTest::newRow("without 非流动资产合计") << withoutNonCurrent << QStringList();
    QTest::newRow("without 非流动资产合计: an item off")
        << Changed(withoutNonCurrent, "固定资产", 0, 190) << QStringList{"资产总计@期末余额"};
    // A print wraps a name onto the next line of its cell.
    Lines wrapped = Renamed(Balance2019(), "负债和所有者权益（或股东权益）总计", "负债和所有者权益（或股东");
    wrapped.append(L("权益）总计", 0, 0));
    wrapped.last().blank = {{true, true}};
    QTest::newRow("a name wrapped onto the next line") << wrapped << QStringList();
    QTest::newRow("a name wrapped onto the next line, its total off")
        << Changed(wrapped, "负债和所有者权益（或股东", 0, 390)
        << QStringList{"负债和所有者权益（或股东@期末余额", "资产总计@期末余额"};
    Lines payables = Inserted(Renamed(Balance2019(), "应付账款", "应付"), "应付", L("账款", 0, 0));
    payables[12].blank = {{true, true}};
    QTest::newRow("a short name wrapped") << payables << QStringList();
    QTest::newRow("a short name wrapped, its section off")
        << Changed(payables, "流动负债合计", 0, 110) << QStringList{"流动负债合计@期末余额", "负债合计@期末余额"};
    QTest::newRow("first year: the opening column empty") << Blank(Balance2019(), 1) << QStringList();
    QTest::newRow("a blank item in a section that does not add up")
        << Blank(Balance2019(), 0, {QStringLiteral("应收账款")}) << QStringList{"流动资产合计@期末余额"};
    // A total with a figure over its lines all read blank: its one line, or
    // every line of it; a total printed without lines above it passes.
    QTest::newRow("the only non-current liability read blank under its total")
        << Blank(BalanceSmallEnterprise(), 0, {QStringLiteral("长期借款")}) << QStringList{"非流动负债合计@期末余额"};
    QTest::newRow("a section's items all read blank under its total")
        << Blank(Balance2019(), 1, {QStringLiteral("货币资金"), QStringLiteral("应收账款")})
        << QStringList{"流动资产合计@期初余额"};
    Lines totalAlone = BalanceSmallEnterprise();
    totalAlone.removeAt(14);  // 长期借款
    QTest::newRow("non-current liabilities printed as their total alone") << totalAlone << QStringList();
    // Parts left blank under their line: it is not broken down.
    QTest::newRow("a book value over its cost and depreciation left blank")
        << Blank(BalanceSmallEnterprise(), 0, {QStringLiteral("固定资产原价"), QStringLiteral("减：累计折旧")})
        << QStringList();
    // 存货 over 其中：原材料 and a line of the same run the form does not
    // know: each column by the reading that keeps it.
    Lines stock = Inserted(Inserted(Inserted(Balance2019(), "应收账款", L("存货", 50, 40)), "存货", L("其中：原材料", 20, 15)),
                           "其中：原材料", L("库存商品", 30, 25));
    // One reading for both columns: 库存商品, a line the form does not know,
    // is read as an item, which the closing column keeps; the opening,
    // which keeps the section only without it, breaks.
    QTest::newRow("a 其中 run only the opening column keeps")
        << Changed(Changed(stock, "流动资产合计", 0, 230), "流动资产合计", 1, 160)
        << QStringList{"资产总计@期末余额", "流动资产合计@期初余额", "资产总计@期初余额"};
}

void StatementIdentityCheckTest::BalanceSheets()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, broken);
    QCOMPARE(Broken(StatementIdentityCheck().BalanceSheet(lines)), broken);
}

void StatementIdentityCheckTest::IncomeStatements_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("broken");
    const Keys net{{QStringLiteral("净利润"), {{191.25, 202.5}}}};
    QTest::newRow("2019 form") << Income2019() << net << QStringList();
    QTest::newRow("2018 form") << Income2018() << net << QStringList();
    QTest::newRow("small-enterprise form") << IncomeSmallEnterprise() << Keys() << QStringList();
    QTest::newRow("listed group's form") << IncomeConsolidated() << net << QStringList();
    QTest::newRow("without 加 减 其中") << IncomeWithoutWords() << net << QStringList();
    QTest::newRow("net profit not total less tax")
        << Changed(Income2019(), "四、净利润（净亏损以“－”号填列）", 0, 200) << Keys()
        << QStringList{"四、净利润（净亏损以“－”号填列）@本期金额", "四、净利润（净亏损以“－”号填列）@本期金额"};
    QTest::newRow("the group's net profit read from its parent's line")
        << IncomeConsolidated() << Keys{{QStringLiteral("净利润"), {{171.25, 182.5}}}}
        << QStringList{"五、净利润@本期金额", "五、净利润@上期金额"};
    QTest::newRow("parts of the group's net profit that do not add up")
        << Changed(IncomeConsolidated(), "2.少数股东损益", 1, 10) << Keys() << QStringList{"五、净利润@上期金额"};
    QTest::newRow("line numbers read as the comparison")
        << LineNumbers(Income2019(), 1) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@上期金额", "三、利润总额（亏损总额以“－”号填列）@上期金额",
                       "四、净利润（净亏损以“－”号填列）@上期金额", "四、净利润（净亏损以“－”号填列）@上期金额"};
    // A print's glyph pieces leave quotes and signs in the names.
    Lines garbled = Changed(Income2019(), "二、营业利润（亏损以“－”号填列）", 0, 260);
    garbled[15].name = QStringLiteral("“”二－、营业利润（亏损以号填列）");
    QTest::newRow("quotes and signs strewn in a printed name")
        << garbled << Keys()
        << QStringList{"“”二－、营业利润（亏损以号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    // A print cuts a name at its cell's edge, inside its remark.
    Lines cut = Changed(Income2019(), "三、利润总额（亏损总额以“－”号填列）", 0, 300);
    for (StatementLine &line : cut) {
        if (line.name.startsWith(QStringLiteral("三、")))
            line.name = QStringLiteral("三、利润总额（亏损总额以“－”号填");
    }
    QTest::newRow("a printed name cut inside its remark")
        << cut << Keys() << QStringList{"三、利润总额（亏损总额以“－”号填@本期金额", "四、净利润（净亏损以“－”号填列）@本期金额"};
    QTest::newRow("operating profit of a 2019 form with the loss subtracted twice")
        << Changed(Income2019(), "二、营业利润（亏损以“－”号填列）", 0, 260) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("2001 form") << Income2001() << Keys() << QStringList();
    QTest::newRow("2001 form: operating profit with the investment income")
        << Changed(Income2001(), "三、营业利润（亏损以“－”号填列）", 0, 285) << Keys()
        << QStringList{"三、营业利润（亏损以“－”号填列）@本期金额", "四、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("a group's total revenue") << IncomeGroupTotal() << Keys() << QStringList();
    QTest::newRow("a group's total revenue off its parts")
        << Changed(IncomeGroupTotal(), "一、营业总收入", 0, 1060) << Keys()
        << QStringList{"一、营业总收入@本期金额", "三、营业利润（亏损以“－”号填列）@本期金额"};
    QTest::newRow("a group's parts of the net profit left blank")
        << Blank(IncomeGroupTotal(), 0,
                 {QStringLiteral("1.持续经营净利润（净亏损以“－”号填列）"), QStringLiteral("2.终止经营净利润（净亏损以“－”号填列）")})
        << Keys() << QStringList();
    QTest::newRow("2019 form in full") << Income2019Full() << Keys() << QStringList();
    QTest::newRow("2019 form: operating profit without 公允价值变动收益")
        << Changed(Income2019Full(), "二、营业利润（亏损以“－”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("small-enterprise form: operating profit without 财务费用")
        << Changed(IncomeSmallEnterprise(), "二、营业利润（亏损以“-”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“-”号填列）@本期金额", "三、利润总额（亏损总额以“-”号填列）@本期金额"};
    // 研发费用 printed within 管理费用: the part it says it is.
    const Lines research = Changed(Changed(Renamed(Income2019(), "研发费用", "其中：研发费用"), "管理费用", 0, 110), "管理费用", 1, 90);
    QTest::newRow("其中：研发费用 within 管理费用") << research << Keys() << QStringList();
    QTest::newRow("其中：研发费用 within 管理费用, neither reading")
        << Changed(research, "二、营业利润（亏损以“－”号填列）", 0, 240)
        << Keys() << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    // A statement prints a line one way: within 管理费用 in one column and
    // beside it in the other is no reading.
    QTest::newRow("其中：研发费用 within 管理费用 in one column only")
        << Changed(research, "管理费用", 1, 70) << Keys() << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额"};
    // A print cuts a name at its cell's edge.
    const Lines cutShort = Renamed(Income2019Full(), "公允价值变动收益（损失以“－”号填列）", "公允价值变动收");
    QTest::newRow("a name cut at its cell's edge") << cutShort << Keys() << QStringList();
    QTest::newRow("a name cut at its cell's edge, its total off")
        << Changed(cutShort, "二、营业利润（亏损以“－”号填列）", 0, 250) << Keys()
        << QStringList{"二、营业利润（亏损以“－”号填列）@本期金额", "三、利润总额（亏损总额以“－”号填列）@本期金额"};
    QTest::newRow("其中 without its colon")
        << Renamed(Income2019(), "其中：利息费用", "其中利息费用") << Keys() << QStringList();
    QTest::newRow("without 加 减 其中, tax named 所得税")
        << Renamed(IncomeWithoutWords(), "所得税费用", "所得税") << net << QStringList();
}

void StatementIdentityCheckTest::IncomeStatements()
{
    QFETCH(Lines, lines);
    QFETCH(Keys, keys);
    QFETCH(QStringList, broken);
    QCOMPARE(Broken(StatementIdentityCheck().IncomeStatement(lines, keys)), broken);
}

// The company-closure page reads the closing column alone.
void StatementIdentityCheckTest::OneColumnHeld()
{
    Lines lines = Changed(Balance2019(), "资产总计", 1, 0);
    for (StatementLine &line : lines)
        line.held[1] = false;
    QVERIFY(StatementIdentityCheck({QStringLiteral("期末余额")}).BalanceSheet(lines).isEmpty());
    lines = Changed(lines, "货币资金", 0, 10);
    QCOMPARE(Broken(StatementIdentityCheck({QStringLiteral("期末余额")}).BalanceSheet(lines)),
             QStringList{"流动资产合计@期末余额"});
}

void StatementIdentityCheckTest::Texts()
{
    const QList<StatementIdentityBreak> breaks =
        StatementIdentityCheck().BalanceSheet(Changed(Balance2019(), "资产总计", 0, 9700000));
    QCOMPARE(breaks.size(), 2);
    QCOMPARE(breaks.first().Text(),
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“流动资产合计”与“非流动资产合计”之和为 380.00，"
                            "相差 9,699,620.00"));
    QCOMPARE(breaks.at(1).Text(),
             QStringLiteral("资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益（或股东权益）总计”为 380.00，"
                            "相差 9,699,620.00"));
    const QList<StatementIdentityBreak> net = StatementIdentityCheck({QStringLiteral("本年累计金额")})
                                                  .IncomeStatement(Changed(Income2018(), "四、净利润", 0, 356.2480));
    QCOMPARE(net.size(), 1);
    QCOMPARE(net.first().Text(),
             QStringLiteral("利润表“四、净利润”（本年累计金额）为 356.248，而“三、利润总额”减“所得税费用”为 191.25，"
                            "相差 164.998"));
    QCOMPARE(StatementIdentityCheck::Summary(breaks), breaks.at(0).Text() + QStringLiteral("；") + breaks.at(1).Text());
    // The line a difference is twice over, named without its 减：.
    const QList<StatementIdentityBreak> taxAdded = StatementIdentityCheck().IncomeStatement(
        Changed(Income2019(), "四、净利润（净亏损以“－”号填列）", 0, 318.75));
    QVERIFY(!taxAdded.isEmpty());
    QVERIFY2(taxAdded.first().Text().endsWith(QStringLiteral("相差 127.50（恰为“所得税费用”的两倍）")),
             qPrintable(taxAdded.first().Text()));
    // A sum of three lines names them.
    const QList<StatementIdentityBreak> three = StatementIdentityCheck().BalanceSheet(
        Changed(Inserted(Balance2019(), "应收账款", L("存货", 12.5, 0)), "资产总计", 0, 392.5));
    QVERIFY(!three.isEmpty());
    QCOMPARE(three.first().Text(),
             QStringLiteral("资产负债表“流动资产合计”（期末余额）为 150.00，而“货币资金”、“应收账款”与“存货”之和为 162.50，相差 12.50（恰为“存货”的金额）"));
    // Lines read blank in a total that does not hold: one is said to be
    // what the difference may be, more are named.
    const QList<StatementIdentityBreak> loan =
        StatementIdentityCheck().BalanceSheet(Blank(BalanceSmallEnterprise(), 0, {QStringLiteral("长期借款")}));
    QCOMPARE(loan.size(), 1);
    QCOMPARE(loan.first().Text(),
             QStringLiteral("资产负债表“非流动负债合计”（期末余额）为 20.00，而“长期借款”为 0.00，相差 20.00"
                            "（“长期借款”读为空白，所差或即其金额）"));
    const QList<StatementIdentityBreak> cash = StatementIdentityCheck().BalanceSheet(
        Blank(Balance2019(), 0, {QStringLiteral("货币资金"), QStringLiteral("应收账款")}));
    QCOMPARE(cash.size(), 1);
    QVERIFY2(cash.first().Text().endsWith(QStringLiteral("相差 150.00（其中“货币资金”、“应收账款”读为空白）")),
             qPrintable(cash.first().Text()));
}

namespace {

// Every line of a column printed with a dash for none.
Lines Dashed(Lines lines, int column)
{
    lines = Blank(lines, column);
    for (StatementLine &line : lines)
        line.dashed[column] = true;
    return lines;
}

// Every line of a column holding a word under its heading (见附注), read as 0.
Lines Worded(Lines lines, int column, const QStringList &names = {})
{
    for (StatementLine &line : lines) {
        if (!names.isEmpty() && !names.contains(line.name))
            continue;
        line.amounts[column] = 0;
        line.blank[column] = false;
        line.worded[column] = true;
    }
    return lines;
}

// Every line's name with words run onto it, so that no form knows it.
Lines WordsRunOn(Lines lines, const QString &words)
{
    for (StatementLine &line : lines)
        line.name += words;
    return lines;
}

Lines Zeros(Lines lines, int column)
{
    for (StatementLine &line : lines)
        line.amounts[column] = 0;
    return lines;
}

// The lines named printing 0 in the first column, the rest as they are.
Lines PrintedZeroAmong(Lines lines, const QStringList &names)
{
    for (StatementLine &line : lines) {
        if (!names.contains(line.name))
            continue;
        line.amounts[0] = 0;
        line.blank[0] = false;
    }
    return lines;
}

// A small enterprise's current assets all its stock, 原材料 alone, its
// current assets' total left blank: its lines make 20.
Lines StockOnlyUnderABlankTotal()
{
    Lines lines = Changed(Changed(BalanceSmallEnterprise(), "货币资金", 0, 0), "应收账款", 0, 0);
    lines = Changed(Changed(lines, "其中：原材料", 0, 20), "库存商品", 0, 0);
    lines = Changed(Changed(lines, "资产总计", 0, 95), "负债和所有者权益（或股东权益）总计", 0, 95);
    lines = Changed(Changed(lines, "未分配利润", 0, 15), "所有者权益（或股东权益）合计", 0, 65);
    return Blank(lines, 0, {QStringLiteral("流动资产合计")});
}

} // namespace

// A statement whose figures were not read where its lines are, told from
// one that prints 0 or a dash for none; the texts of the breaks it makes.
void StatementIdentityCheckTest::BlankFigures_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QStringList>("texts");
    const QString balance = QStringLiteral("资产负债表列出了“货币资金”等 22 个项目，但");
    QTest::newRow("closing column blank throughout")
        << Blank(Balance2019(), 0) << false << QStringList{balance + QStringLiteral("“期末余额”列未读到任何金额")};
    QTest::newRow("both columns blank throughout")
        << Blank(Blank(Balance2019(), 0), 1) << false
        << QStringList{balance + QStringLiteral("“期末余额”、“期初余额”列均未读到任何金额")};
    QTest::newRow("small enterprise, both columns blank")
        << Blank(Blank(BalanceSmallEnterprise(), 1), 0) << false
        << QStringList{QStringLiteral("资产负债表列出了“货币资金”等 21 个项目，但“期末余额”、“期初余额”列均未读到任何金额")};
    QTest::newRow("current column blank throughout")
        << Blank(Income2019(), 0) << true
        << QStringList{QStringLiteral("利润表列出了“一、营业收入”等 23 个项目，但“本期金额”列未读到任何金额")};
    // A misreading that left every figure off its line but a printed 0.
    QTest::newRow("closing column blank but for a line printing 0")
        << PrintedZeroAmong(Blank(Balance2019(), 0), {QStringLiteral("货币资金")}) << false
        << QStringList{balance + QStringLiteral("“期末余额”列未读到任何金额（“期末余额”列只有“货币资金”印为 0）")};
    // Two sides' names run together into lines the form does not know,
    // with the figures: none of the form's lines has one.
    QTest::newRow("closing column blank on the form's lines, figures on names run together")
        << Inserted(Inserted(Blank(Balance2019(), 0), "货币资金", L("货币资短期借款金", 100, 90)), "存货",
                    L("存货其他应付款", 80, 70))
        << false << QStringList {balance + QStringLiteral("“期末余额”列未读到任何金额")};
    QTest::newRow("dormant: most lines printed 0, a few blank")
        << Blank(Zeros(Zeros(Balance2019(), 0), 1), 0, {QStringLiteral("货币资金"), QStringLiteral("应收账款")}) << false
        << QStringList();
    QTest::newRow("a first year: the opening column blank") << Blank(Balance2019(), 1) << false << QStringList();
    QTest::newRow("a first year's income statement") << Blank(Income2019(), 1) << true << QStringList();
    QTest::newRow("dormant: every line printed 0") << Zeros(Zeros(Balance2019(), 0), 1) << false << QStringList();
    QTest::newRow("dormant: every line a dash") << Dashed(Dashed(Balance2019(), 0), 1) << false << QStringList();
    QTest::newRow("dormant income: dashes") << Dashed(Income2019(), 0) << true << QStringList();
    // Words under the amount heading are no figures: a column of them is
    // blank, a few among a dormant print's zeros are its none.
    QTest::newRow("current column words throughout")
        << Worded(Income2019(), 0) << true
        << QStringList{QStringLiteral("利润表列出了“一、营业收入”等 23 个项目，但“本期金额”列未读到任何金额")};
    QTest::newRow("closing column words throughout")
        << Worded(Balance2019(), 0) << false << QStringList{balance + QStringLiteral("“期末余额”列未读到任何金额")};
    QTest::newRow("dormant income: zeros, words on a few lines")
        << Worded(Zeros(Income2019(), 0), 0, {QStringLiteral("一、营业收入"), QStringLiteral("减：营业成本")}) << true
        << QStringList();
    // Lines no form knows (words a print ran onto every name): each line is
    // the statement's, and a column of no figure on any is blank alike.
    QTest::newRow("no form known, current column blank")
        << WordsRunOn(Blank(Income2019(), 0), QStringLiteral("无")) << true
        << QStringList{QStringLiteral("利润表列出了“一、营业收入无”等 23 个项目，但“本期金额”列未读到任何金额")};
    QTest::newRow("no form known, figures read") << WordsRunOn(Income2019(), QStringLiteral("无")) << true
                                                 << QStringList();
    // A blank total's difference is all its lines make, no one line's or
    // part's figure.
    QTest::newRow("a blank total over one line and its part")
        << StockOnlyUnderABlankTotal() << false
        << QStringList{QStringLiteral("资产负债表“流动资产合计”（期末余额）未读到金额，而“货币资金”、“应收账款”与“存货”之和为 20.00")};
}

void StatementIdentityCheckTest::BlankFigures()
{
    QFETCH(Lines, lines);
    QFETCH(bool, income);
    QFETCH(QStringList, texts);
    const StatementIdentityCheck check;
    const QList<StatementIdentityBreak> breaks = income ? check.IncomeStatement(lines) : check.BalanceSheet(lines);
    QStringList read;
    for (const StatementIdentityBreak &found : breaks)
        read << found.Text();
    QCOMPARE(read, texts);
}

// Columns headed by their dates alone are named with their periods.
void StatementIdentityCheckTest::BlankDatedColumns()
{
    const QList<StatementIdentityBreak> breaks = StatementIdentityCheck({QStringLiteral("2024-12-31"), QStringLiteral("2023-12-31")})
                                                     .BalanceSheet(Blank(Blank(Balance2019(), 0), 1));
    QCOMPARE(breaks.size(), 1);
    QCOMPARE(breaks.first().Text(), QStringLiteral("资产负债表列出了“货币资金”等 22 个项目，但“2024-12-31”（期末）、"
                                                   "“2023-12-31”（期初）列均未读到任何金额"));
    const QList<StatementIdentityBreak> income =
        StatementIdentityCheck({QStringLiteral("2024年度"), QStringLiteral("2023年度")}).IncomeStatement(Blank(Income2019(), 0));
    QCOMPARE(income.size(), 1);
    QCOMPARE(income.first().Text(),
             QStringLiteral("利润表列出了“一、营业收入”等 23 个项目，但“2024年度”（本期）列未读到任何金额"));
}

void StatementIdentityCheckTest::Forms_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("impairmentSign");
    // Lines common to the 2019 forms go by one only the executed form has.
    QTest::newRow("2019 balance sheet") << Inserted(Balance2019(), "固定资产", L("使用权资产", 0, 0)) << false
                                        << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("2019 balance sheet without the new standards")
        << Inserted(Balance2019(), "非流动资产：", L("可供出售金融资产", 0, 0)) << false
        << "一般企业财务报表（2019年修订，未执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("small-enterprise balance sheet")
        << BalanceSmallEnterprise() << false << "小企业会计准则财务报表（会小企01表、会小企02表）" << 1;
    QTest::newRow("2001 balance sheet") << Balance2001() << false << "企业会计制度财务报表（2001年）" << 1;
    QTest::newRow("group balance sheet")
        << Inserted(BalanceConsolidated(20), "固定资产", L("使用权资产", 0, 0)) << false << "合并财务报表（2019年修订）" << 1;
    QTest::newRow("2019 income statement")
        << Income2019() << true << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("2018 income statement") << Income2018() << true << "一般企业财务报表（2018年修订）" << -1;
    QTest::newRow("2018 income statement without 加 or 减")
        << Renamed(Renamed(Renamed(Renamed(Renamed(Income2018(), "减：营业成本", "营业成本"), "加：其他收益", "其他收益"),
                                   "加：营业外收入", "营业外收入"),
                           "减：营业外支出", "营业外支出"),
                   "减：所得税费用", "所得税费用")
        << true << "一般企业财务报表（2018年修订）" << -1;
    QTest::newRow("2019 export without words") << IncomeWithoutWords() << true
                                               << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    // A 2019 form whose export lists the loss among what 减 subtracts,
    // printed positive: the form's convention still (the line's sign turns
    // its figure to it).
    QTest::newRow("2019 form, the loss under 减")
        << Changed(Changed(Renamed(Income2019(), "信用减值损失（损失以“－”号填列）", "减：信用减值损失"), "减：信用减值损失", 0, 5),
                   "减：信用减值损失", 1, 3)
        << true << "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）" << 1;
    QTest::newRow("group income statement") << IncomeGroupTotal() << true << "合并财务报表（2019年修订）" << 1;
    QTest::newRow("2001 income statement") << Income2001() << true << "企业会计制度财务报表（2001年）" << 1;
    QTest::newRow("small-enterprise income statement")
        << IncomeSmallEnterprise() << true << "小企业会计准则财务报表（会小企01表、会小企02表）" << 1;
}

// The form a statement's lines follow, and how it enters an impairment loss.
void StatementIdentityCheckTest::Forms()
{
    QFETCH(Lines, lines);
    QFETCH(bool, income);
    QFETCH(QString, form);
    QFETCH(int, impairmentSign);
    const StatementCheck check =
        income ? StatementIdentityCheck().CheckIncomeStatement(lines) : StatementIdentityCheck().CheckBalanceSheet(lines);
    QCOMPARE(check.form, form);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    if (income)
        QCOMPARE(check.impairmentSign, impairmentSign);
}

// A line the form does not know never makes a statement that adds up look
// wrong, and is named where the total holds by it; where no reading of it
// keeps the total, the total breaks naming it.
void StatementIdentityCheckTest::LinesTheFormDoesNotKnow()
{
    // In cents: a whole-yuan line of 10 could meet a total by chance.
    const Lines known = Inserted(Changed(Balance2019(), "长期借款", 0, 38.66), "长期借款", L("应付融资租赁款", 11.34, 0));
    StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(known);
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QCOMPARE(check.notes,
             QStringList{"资产负债表“应付融资租赁款”不在所识别的报表格式（一般企业财务报表（2019年修订，未执行新金融准则、"
                         "新收入准则和新租赁准则））中，已按计入“非流动负债合计”核对"});
    const Lines off = Changed(known, "应付融资租赁款", 0, 14.34);
    check = StatementIdentityCheck().CheckBalanceSheet(off);
    QCOMPARE(Broken(check.breaks), QStringList{"非流动负债合计@期末余额"});
    QCOMPARE(check.breaks.first().unknown, QStringList{"应付融资租赁款"});
    QCOMPARE(check.breaks.first().expected, 73.0);
    QVERIFY(check.notes.isEmpty());
    // Its 其中 word makes it a part: the total is checked without it.
    const Lines part = Inserted(Changed(Balance2019(), "长期借款", 0, 40), "长期借款", L("其中：质押借款", 10, 0));
    QCOMPARE(Broken(StatementIdentityCheck().BalanceSheet(part)), QStringList{"非流动负债合计@期末余额"});
    // The parts the analysis leaves out of a section's items.
    const QVector<bool> parts = StatementIdentityCheck::PartsOfItems(Balance2001());
    QStringList partNames;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i))
            partNames << Balance2001().at(i).name;
    }
    QCOMPARE(partNames, (QStringList{"固定资产原价", "减：累计折旧", "固定资产净值", "减：固定资产减值准备", "实收资本（或股本）",
                                     "减：已归还投资", "其中：法定公益金"}));
}

// The figure a break gives is what the lines give, and the break names
// the lines it is made of.
void StatementIdentityCheckTest::BreaksNameTheirDifference()
{
    const QList<StatementIdentityBreak> breaks =
        StatementIdentityCheck().IncomeStatement(Changed(Income2019(), "减：营业成本", 0, 1600.5));
    QVERIFY(!breaks.isEmpty());
    const StatementIdentityBreak &first = breaks.first();
    QCOMPARE(first.line, QStringLiteral("二、营业利润（亏损以“－”号填列）"));
    QCOMPARE(first.expected, -750.5);
    QCOMPARE(first.Difference(), 1000.5);
    QVERIFY(first.terms.contains(QStringLiteral("减：营业成本")));
    QVERIFY(!first.terms.contains(QStringLiteral("其中：利息费用")));
    QCOMPARE(first.Text(), QStringLiteral("利润表“二、营业利润（亏损以“－”号填列）”（本期金额）为 250.00，"
                                          "而其上所列各项目按报表加减所得为 -750.50，相差 1,000.50"));
}

void StatementIdentityCheckTest::Readings_data()
{
    QTest::addColumn<Reading>("reading");
    const Lines cents = IncomeCents();
    // Signs the words leave open, decided by the totals.
    QTest::newRow("losses without words, printed negative")
        << Reading{cents, true, {}, {{"信用减值损失", 1}, {"资产减值损失", 1}, {"营业成本", 1}}, {}, {}, kGeneral2019, 1};
    QTest::newRow("losses without words, printed positive and subtracted")
        << Reading{Negated(Negated(cents, "信用减值损失"), "资产减值损失"), true, {},
                   {{"信用减值损失", -1}, {"资产减值损失", -1}}, {},
                   {"利润表“信用减值损失”、“资产减值损失”列示的正负号与“营业利润”的计算相反，已按合计核对的正负号读取"},
                   kGeneral2019, 1};
    // A cost and a tax never take the other sign: printed so, they break
    // their totals by twice their figures.
    QTest::newRow("costs and tax without their 减, printed negative")
        << Reading{Negated(Negated(cents, "营业成本"), "所得税费用"), true,
                   {"营业利润@本期金额", "净利润@本期金额", "营业利润@上期金额", "净利润@上期金额"},
                   {{"营业成本", 1}, {"所得税费用", 1}, {"税金及附加", 1}}, {}, {}, kGeneral2019, 0, {},
                   "（恰为“营业成本”的两倍）（其中“投资收益”、“信用减值损失”、“资产减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
    // A remark that prints an income negative leaves an expense subtracted.
    QTest::newRow("财务费用 with its remark")
        << Reading{Renamed(cents, "财务费用", "财务费用（收益以“－”号填列）"), true, {}, {{"财务费用（收益以“－”号填列）", 1}}};
    // A 减 that runs over the losses gives them no sign (the lines at 0 left out before them).
    QTest::newRow("losses under a 减 run")
        << Reading{IncomeUnderOneSubtraction(), true, {}, {{"信用减值损失", 1}, {"资产减值损失", 1}}, {}, {}, kGeneral2019, 1};
    QTest::newRow("losses under a 减 run, printed positive")
        << Reading{Negated(Negated(IncomeUnderOneSubtraction(), "信用减值损失"), "资产减值损失"), true, {},
                   {{"信用减值损失", -1}, {"资产减值损失", -1}}, {},
                   {"利润表“信用减值损失”、“资产减值损失”列示的正负号与“二、营业利润”的计算相反，已按合计核对的正负号读取"}};
    QTest::newRow("2018 order") << Reading{Income2018Cents(), true, {}, {{"资产减值损失", 1}, {"信用减值损失", 1}}, {}, {},
                                           "一般企业财务报表（2018年修订）", -1};
    QTest::newRow("2018 order with 2019 signs")
        << Reading{Negated(Negated(Income2018Cents(), "信用减值损失"), "资产减值损失"), true, {},
                   {{"资产减值损失", -1}, {"信用减值损失", -1}}, {},
                   {"利润表“资产减值损失”、“信用减值损失”列示的正负号与“二、营业利润”的计算相反，已按合计核对的正负号读取"},
                   "一般企业财务报表（2018年修订）", -1};
    QTest::newRow("the form before 2018 without words")
        << Reading{Income2017Cents(), true, {}, {{"资产减值损失", 1}, {"营业成本", 1}}, {{"其中：非流动资产处置利得", true}}, {},
                   "一般企业财务报表（2018年以前）", -1};
    QTest::newRow("the form before 2018 without words, the loss printed negative")
        << Reading{Negated(Income2017Cents(), "资产减值损失"), true, {}, {{"资产减值损失", -1}}, {},
                   {"利润表“资产减值损失”列示的正负号与“营业利润”的计算相反，已按合计核对的正负号读取"},
                   "一般企业财务报表（2018年以前）", -1};
    // A loss is printed either way, whatever its words: its own 减 beside a
    // total that adds it as printed is read so, and said.
    QTest::newRow("a loss's own 减 against a total that adds it")
        << Reading{Renamed(cents, "信用减值损失", "减：信用减值损失"), true, {}, {{"减：信用减值损失", 1}}, {},
                   {"利润表“减：信用减值损失”所标的加减与“营业利润”的计算不符，已按合计核对的加减读取"}};
    QTest::newRow("a group's 2018 statement")
        << Reading{IncomeGroup2018(), true, {}, {{"资产减值损失", 1}, {"信用减值损失", 1}}, {{"资产减值损失", true}}, {},
                   "合并财务报表（2018年修订）", -1};
    QTest::newRow("a group's 2018 statement, a loss off")
        << Reading{Changed(IncomeGroup2018(), "信用减值损失", 0, 5820.37), true, {"二、营业总成本@本期金额"}, {}, {}, {}, {}, 0};
    QTest::newRow("a group's statement before 2018")
        << Reading{IncomeGroup2017(), true, {}, {{"资产减值损失", 1}}, {}, {}, "合并财务报表（2018年以前）", -1};
    QTest::newRow("2019 without the new standards")
        << Reading{Changed(Changed(Changed(Changed(Changed(Changed(Removed(cents, "信用减值损失"), "营业利润", 0, 128894.24), "营业利润",
                                                           1, 90190.27),
                                                   "利润总额", 0, 129643.97),
                                           "利润总额", 1, 90769.86),
                                   "净利润", 0, 98128.88),
                           "净利润", 1, 68617.28),
                   true, {}, {}, {}, {}, kWithout2019};
    // A general statement that lists taxes and costs as a small company's
    // does: the form that needs no line it does not know counted in.
    QTest::newRow("a general statement with a small company's 其中 lines")
        << Reading{{L("一、营业收入", 500000, 420000), L("减：营业成本", 300000, 260000), L("税金及附加", 3000, 2500),
                    L("其中：城市维护建设税", 1200, 1000), L("销售费用", 40000, 35000), L("管理费用", 60000, 52000),
                    L("其中：业务招待费", 5000, 4500), L("研发费用", 20000, 15000), L("财务费用", 2000, 1800),
                    L("其中：利息费用", 2500, 2200), L("利息收入", 500, 400), L("加：投资收益", 8000, 6000),
                    L("二、营业利润", 83000, 59700)},
                   true, {}, {{"研发费用", 1}}, {{"其中：城市维护建设税", true}}, {}, kWithout2019};
    // The group's split of its net profit under a general statement: its
    // 减：营业成本 subtracts from 营业利润 through the 营业总成本 it leaves out.
    QTest::newRow("a general statement with the group's split")
        << Reading{Inserted(Inserted(Income2019(), "（二）终止经营净利润", L("归属于母公司股东的净利润", 181.25, 192.5)),
                            "归属于母公司股东的净利润", L("少数股东损益", 10, 10)),
                   true, {}, {{"减：营业成本", 1}}, {}, {}, "合并财务报表（2019年修订）"};
    QTest::newRow("库存股 printed negative without 减")
        << Reading{Changed(Changed(Changed(Changed(Changed(Changed(Negated(Renamed(Balance2019(), "减：库存股", "库存股"), "库存股"),
                                                                   "库存股", 0, -10.37),
                                                           "所有者权益（或股东权益）合计", 0, 209.63),
                                                   "负债和所有者权益（或股东权益）总计", 0, 379.63),
                                           "资产总计", 0, 379.63),
                                   "流动资产合计", 0, 149.63),
                           "货币资金", 0, 99.63),
                   false, {}, {{"库存股", -1}},
                   {}, {"资产负债表“库存股”列示的正负号与“所有者权益（或股东权益）合计”的计算相反，已按合计核对的正负号读取"}};
    // Depreciation never takes the other sign.
    QTest::newRow("累计折旧 printed negative without 减")
        << Reading{Negated(Renamed(BalanceFixedAssetChain(), "减：累计折旧", "累计折旧"), "累计折旧"), false,
                   {"固定资产净值@期末余额", "固定资产净值@期初余额"}, {{"累计折旧", 1}}, {}, {}, {}, 0, {}, "（恰为“累计折旧”的两倍）"};
    // Parts printed as items, or an item as a 其中 line: the totals decide.
    const Lines executed = Inserted(Balance2019(), "固定资产", L("使用权资产", 0, 0));
    const Lines receivables = Inserted(Inserted(Inserted(Changed(Changed(executed, "应收账款", 0, 45), "应收账款", 1, 37),
                                                         "应收账款", L("其他应收款", 0, 0)),
                                                "其他应收款", L("应收利息", 3.21, 2.34)),
                                       "应收利息", L("应收股利", 1.79, 0.66));
    QTest::newRow("应收利息 and 应收股利 as items")
        << Reading{receivables, false, {}, {}, {{"应收利息", false}, {"应收股利", false}},
                   {"资产负债表“应收利息”、“应收股利”已按单独项目计入“流动资产合计”核对"}, kGeneral2019};
    // The 2018 form's parts of a line the print does not hold are items.
    QTest::newRow("应收票据 and 应收账款 without 应收票据及应收账款")
        << Reading{Inserted(Changed(Changed(Renamed(Balance2019(), "应付账款", "应付票据及应付账款"), "应收账款", 0, 45), "应收账款", 1, 37),
                            "货币资金", L("应收票据", 5, 3)),
                   false, {}, {}, {{"应收票据", false}, {"应收账款", false}}, {}, "一般企业财务报表（2018年修订）"};
    QTest::newRow("应收利息 and 应收股利 parts of 其他应收款 without 其中")
        << Reading{Changed(Changed(receivables, "应收账款", 0, 50), "应收账款", 1, 40), false, {}, {},
                   {{"应收利息", true}, {"应收股利", true}}, {}, kGeneral2019};
    Lines before2018 = Inserted(Inserted(Balance2019(), "固定资产", L("使用权资产", 0, 0)), "应收账款", L("合同资产", 0, 0));
    before2018 = Inserted(Inserted(Inserted(Changed(Changed(before2018, "应收账款", 0, 45), "应收账款", 1, 37), "应收账款",
                                            L("应收利息", 3.21, 2.34)),
                                   "应收利息", L("应收股利", 1.79, 0.66)),
                          "应收股利", L("其他应收款", 0, 0));
    QTest::newRow("应收利息 and 应收股利 as items before 其他应收款")
        << Reading{before2018, false, {}, {}, {{"应收利息", false}, {"应收股利", false}},
                   {"资产负债表“应收利息”、“应收股利”已按单独项目计入“流动资产合计”核对"}, kGeneral2019};
    const Lines contracts = Inserted(Inserted(Changed(Changed(Balance2019(), "应收账款", 0, 30), "应收账款", 1, 25), "应收账款",
                                              L("存货", 12.23, 9.45)),
                                     "存货", L("其中：合同资产", 7.77, 5.55));
    QTest::newRow("其中：合同资产 an item") << Reading{contracts, false, {}, {}, {{"其中：合同资产", false}}};
    QTest::newRow("其中：合同资产 a part of 存货")
        << Reading{Changed(Changed(contracts, "存货", 0, 20), "存货", 1, 15), false, {}, {}, {{"其中：合同资产", true}},
                   {"资产负债表“其中：合同资产”已按其上一项目的其中项核对，未另计入“流动资产合计”"}};
    QTest::newRow("其中利息费用 without its colon")
        << Reading{Renamed(Income2019(), "其中：利息费用", "其中利息费用"), true, {}, {{"其中利息费用", 1}}, {{"其中利息费用", true}}};
    // Lines no form knows.
    const Lines prepaid =
        Changed(Inserted(Balance2019(), "应收账款", L("其他流动资产—待摊费用", 12.34, 0)), "流动资产合计", 0, 1150);
    QTest::newRow("an unknown line beside a real error")
        << Reading{prepaid, false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {{"其他流动资产—待摊费用", 1}},
                   {{"其他流动资产—待摊费用", false}}, {}, {}, 0, {"其他流动资产—待摊费用"},
                   "相差 987.66（其中“其他流动资产—待摊费用”不在所识别的报表格式中，计入与否均不相符）"};
    QTest::newRow("nine unknown lines, two in the total")
        << Reading{CurrentAssetsWithNineUnknown(0), false, {}, {{"明细1", 1}, {"明细2", 1}, {"明细3", 1}, {"明细9", 1}},
                   {{"明细3", false}, {"明细9", false}},
                   {"资产负债表“明细1”、“明细2”不在所识别的报表格式（小企业会计准则财务报表（会小企01表、会小企02表））中，"
                    "已按计入“流动资产合计”核对",
                    "资产负债表“明细3”、“明细4”、“明细5”、“明细6”、“明细7”、“明细8”、“明细9”未计入“流动资产合计”"
                    "（这些项目不在所识别的报表格式（小企业会计准则财务报表（会小企01表、会小企02表））中，已按报表合计不含其金额核对）"}};
    QTest::newRow("nine unknown lines beside a real error")
        << Reading{CurrentAssetsWithNineUnknown(1000), false, {"流动资产合计@期末余额"}, {{"明细1", 1}, {"明细2", 1}}, {}, {}, {}, 0,
                   {"明细1", "明细2", "明细3", "明细4", "明细5", "明细6", "明细7", "明细8", "明细9"}};
    // A company's own lines are first read as the items around them: thirty
    // of them in one total hold it as printed; beside a real error they break it.
    QStringList ownLines;
    QStringList ownQuoted;
    for (int k = 1; k <= 30; ++k) {
        ownLines << QStringLiteral("自有项目%1").arg(k);
        ownQuoted << QStringLiteral("“自有项目%1”").arg(k);
    }
    QTest::newRow("thirty lines of a company's own in their total")
        << Reading{CurrentAssetsOfOwnLines(30, 0), false, {}, {{"自有项目1", 1}, {"自有项目30", 1}},
                   {{"自有项目1", false}, {"自有项目30", false}},
                   {"资产负债表" + ownQuoted.join(QStringLiteral("、")) + "不在所识别的报表格式（" + QString(kSmall) +
                    "）中，已按计入“流动资产合计”核对"}};
    QTest::newRow("thirty lines of a company's own beside a real error")
        << Reading{CurrentAssetsOfOwnLines(30, 1000), false, {"流动资产合计@期末余额"}, {{"自有项目1", 1}}, {}, {}, {}, 0,
                   ownLines, "，相差 1,000.00（其中“自有项目1”、“自有项目2”、“自有项目3”、“自有项目4”、“自有项目5”等30项不在所识别的报表格式中，计入与否均不相符）"};
    // As many of them in no total (a note listed beside the statement):
    // read so, said, and items of the statement still.
    QStringList twenty = ownQuoted.mid(0, 20);
    QTest::newRow("twenty lines of a company's own in no total")
        << Reading{Changed(Changed(CurrentAssetsOfOwnLines(20, 0), "流动资产合计", 0, 123456.78), "流动资产合计", 1, 98765.43),
                   false, {}, {{"自有项目1", 1}, {"自有项目20", 1}}, {{"自有项目1", false}, {"自有项目20", false}},
                   {"资产负债表" + twenty.join(QStringLiteral("、")) + "未计入“流动资产合计”（这些项目不在所识别的报表格式（"
                    + QString(kSmall) + "）中，已按报表合计不含其金额核对）"}};
    // A line of nothing spares no total: nothing is said of it.
    QTest::newRow("a line of nothing no form knows")
        << Reading{Inserted(Balance2019(), "应收账款", L("单位自有项目", 0, 0)), false, {}, {}, {}, {}};
    QTest::newRow("an unknown line with 减 subtracted")
        << Reading{Inserted(Changed(Changed(Balance2019(), "应收账款", 0, 52.34), "应收账款", 1, 41.23), "应收账款",
                            L("减：坏账准备", 2.34, 1.23)),
                   false, {}, {{"减：坏账准备", -1}}, {{"减：坏账准备", false}},
                   {"资产负债表“减：坏账准备”不在所识别的报表格式（" + QString(kWithout2019) + "）中，已按从“流动资产合计”中减除核对"}};
    QTest::newRow("an unknown line with 减 that only adding keeps")
        << Reading{Inserted(Changed(Changed(Balance2019(), "应收账款", 0, 47.66), "应收账款", 1, 38.77), "应收账款",
                            L("减：坏账准备", 2.34, 1.23)),
                   false, {"流动资产合计@期末余额", "流动资产合计@期初余额"}, {{"减：坏账准备", -1}}, {}, {}, {}, 0, {"减：坏账准备"}};
    Lines otherRevenue = Inserted(Changed(Changed(IncomeGroupTotal(), "其中：营业收入", 0, 974.63), "其中：营业收入", 1, 886.89),
                                  "手续费及佣金收入", L("其他业务收入", 25.37, 13.11));
    QTest::newRow("a group's unknown line in the total above it")
        << Reading{otherRevenue, true, {}, {{"其他业务收入", 1}}, {},
                   {"利润表“其他业务收入”不在所识别的报表格式（合并财务报表（2019年修订））中，已按计入“一、营业总收入”核对"}};
    Lines otherComprehensive = Changed(Changed(IncomeGroupTotal(), "六、其他综合收益的税后净额", 0, 244.56), "七、综合收益总额", 0, 458.31);
    otherComprehensive = Changed(otherComprehensive, "归属于母公司所有者的综合收益总额", 0, 444.56);
    otherComprehensive = Inserted(Inserted(Inserted(Inserted(otherComprehensive, "六、其他综合收益的税后净额",
                                                             L("归属母公司所有者的其他综合收益的税后净额", 244.56, 0)),
                                                    "归属母公司所有者的其他综合收益的税后净额", L("（一）不能重分类进损益的其他综合收益", 244.56, 0)),
                                           "（一）不能重分类进损益的其他综合收益", L("1.重新计量设定受益计划变动额", 10, 0)),
                                  "1.重新计量设定受益计划变动额", L("5.其他", 234.56, 0));
    QTest::newRow("其他综合收益's 5.其他 in the subtotal above it")
        << Reading{otherComprehensive, true, {}, {{"5.其他", 1}}, {},
                   {"利润表“5.其他”不在所识别的报表格式（合并财务报表（2019年修订））中，已按计入“（一）不能重分类进损益的其他综合收益”核对"}};
    // A breakdown whose part at 0 is left out is checked.
    QTest::newRow("持续经营净利润 off, 终止经营净利润 left out")
        << Reading{Changed(Removed(Income2019(), "（二）终止经营净利润"), "（一）持续经营净利润", 0, 191.25 + 86300), true,
                   {"四、净利润（净亏损以“－”号填列）@本期金额"}};
    QTest::newRow("归属于母公司股东的净利润 off, 少数股东损益 left out")
        << Reading{Changed(Changed(Removed(IncomeGroupTotal(), "2.少数股东损益（净亏损以“－”号填列）"),
                                   "1.归属于母公司股东的净利润（净亏损以“－”号填列）", 0, 213.75 + 86300),
                           "1.归属于母公司股东的净利润（净亏损以“－”号填列）", 1, 225),
                   true, {"五、净利润（净亏损以“－”号填列）@本期金额"}};
    // Each slip the last rounds' tests missed.
    QTest::newRow("the 2001 form's 所得税 printed 所得税费用, net profit off")
        << Reading{Changed(Renamed(Income2001(), "减：所得税", "减：所得税费用"), "五、净利润（净亏损以“－”号填列）", 0, 232), true,
                   {"五、净利润（净亏损以“－”号填列）@本期金额"}, {}, {}, {}, "企业会计制度财务报表（2001年）"};
    QTest::newRow("the 2001 form's 所得税 printed 所得税费用")
        << Reading{Renamed(Income2001(), "减：所得税", "减：所得税费用"), true, {}, {{"减：所得税费用", 1}}, {}, {},
                   "企业会计制度财务报表（2001年）"};
    QTest::newRow("其中：应收利息 a part, a total that counts it")
        << Reading{Renamed(receivables, "应收利息", "其中：应收利息"), false, {"流动资产合计@期末余额", "流动资产合计@期初余额"}, {},
                   {{"其中：应收利息", true}, {"应收股利", true}}};
    // A print cuts a name that begins two lines of the form, one on each
    // side: the one between the lines matched around it.
    QTest::newRow("a name cut at its cell's edge, two lines begun")
        << Reading{Inserted(Changed(Changed(Balance2019(), "应收账款", 0, 45), "应收账款", 1, 35), "应收账款",
                            L("一年内到期的非流动", 5, 5)),
                   false, {}};
    QTest::newRow("a name repeated below the statement")
        << Reading{Inserted(Inserted(Balance2019(), "负债和所有者权益（或股东权益）总计", L("补充资料：", 0, 0)), "补充资料：",
                            L("货币资金", 999.99, 0)),
                   false, {}};
    // A breakdown's parts printed with the other sign (the totals prove it
    // in the other column) and one of them off: its break names its two lines.
    {
        Lines parts = IncomeCents();
        parts << L("持续经营净利润", -91000.00, -60000.00) << L("终止经营净利润", -3308.51, -5467.06);
        QTest::newRow("a breakdown printed negative and off in one column")
            << Reading{parts, true, {"净利润@本期金额"}, {}, {}, {}, {}, 0, {},
                       "而“持续经营净利润”与“终止经营净利润”之和为 94,308.51，相差 1,000.00"};
    }
    // A print in whole 元 whose 每股收益 is printed per share to the fen: the
    // sums hold within the whole 元 its amounts are rounded to.
    {
        Lines whole;
        for (const StatementLine &line : IncomeCents()) {
            StatementLine copy = line;
            copy.amounts = {{std::round(line.amounts[0]), std::round(line.amounts[1])}};
            whole << copy;
        }
        whole << L("基本每股收益", 0.52, 0.37) << L("稀释每股收益", 0.51, 0.36);
        // Its one sum a yuan off beside few ties: its rounding undecided, said.
        QTest::newRow("whole 元 beside 每股收益 to the fen")
            << Reading{whole, true, {}, {}, {},
                       {"利润表“利润总额”（上期金额）为 87,620.00，而“营业利润”与“营业外收入”之和减“营业外支出”为 87,619.00，相差 1.00，"
                        "报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符"}};
    }
    QTest::newRow("负债及所有者权益总计 unbalanced")
        << Reading{Changed(Renamed(Balance2019(), "负债和所有者权益（或股东权益）总计", "负债及所有者权益总计"), "负债及所有者权益总计", 0, 390),
                   false, {"负债及所有者权益总计@期末余额", "资产总计@期末余额"}};
    QTest::newRow("a first year's closing column off, its opening blank")
        << Reading{Blank(Changed(Balance2019(), "货币资金", 0, 101.5), 1), false, {"流动资产合计@期末余额"}};
}

namespace {

// Whether the check reads the lines as the row says.
void CheckReading(const Reading &reading)
{
    const StatementIdentityCheck checker({}, reading.ways);
    const StatementCheck check = reading.income ? checker.CheckIncomeStatement(reading.lines) : checker.CheckBalanceSheet(reading.lines);
    QCOMPARE(Broken(check.breaks), reading.broken);
    for (int i = 0; i < reading.lines.size(); ++i) {
        const QString &name = reading.lines.at(i).name;
        if (reading.signs.contains(name))
            QVERIFY2(check.signs.at(i) == reading.signs.value(name), qPrintable(name + QString::number(check.signs.at(i))));
        if (reading.parts.contains(name))
            QVERIFY2(check.parts.at(i) == reading.parts.value(name), qPrintable(name));
    }
    QCOMPARE(check.notes, reading.notes);
    if (!reading.form.isEmpty())
        QCOMPARE(check.form, reading.form);
    if (reading.impairmentSign != 0)
        QCOMPARE(check.impairmentSign, reading.impairmentSign);
    if (!check.breaks.isEmpty())
        QCOMPARE(check.breaks.first().unknown, reading.unknown);
    if (!reading.text.isEmpty())
        QVERIFY2(check.breaks.first().Text().endsWith(reading.text), qPrintable(check.breaks.first().Text()));
}

} // namespace

void StatementIdentityCheckTest::Readings()
{
    QFETCH(Reading, reading);
    CheckReading(reading);
}

// The slips accountants make and the lines companies add, each read by the
// rules of accounts: a cost, a tax or depreciation that a total adds, or a
// line it leaves out, is a break naming it; a company's own line outside
// its total is read so and said.
void StatementIdentityCheckTest::Slips_data()
{
    QTest::addColumn<Reading>("reading");
    const Lines cents = IncomeCents();
    const QString taxTwice = QStringLiteral("相差 63,030.18（恰为“所得税费用”的两倍）");
    const Lines taxAdded = Changed(Changed(cents, "净利润", 0, 156338.69), "净利润", 1, 109772.22);
    QTest::newRow("净利润 adding 所得税费用")
        << Reading{taxAdded, true, {"净利润@本期金额", "净利润@上期金额"}, {{"所得税费用", 1}}, {}, {}, {}, 0, {}, taxTwice};
    QTest::newRow("净利润 adding 所得税费用 in a first year")
        << Reading{Blank(taxAdded, 1), true, {"净利润@本期金额"}, {{"所得税费用", 1}}, {}, {}, {}, 0, {}, taxTwice};
    QTest::newRow("利润总额 adding 营业外支出")
        << Reading{Changed(Changed(Changed(Changed(cents, "利润总额", 0, 127524.44), "利润总额", 1, 89581.12), "净利润", 0, 96009.35),
                           "净利润", 1, 67428.54),
                   true, {"利润总额@本期金额", "利润总额@上期金额"}, {{"营业外支出", 1}}, {}, {}, {}, 0, {},
                   "相差 2,700.84（恰为“营业外支出”的两倍）"};
    Lines costAdded = cents;
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"营业利润", {1935274.29, 1687500.95}}, {"利润总额", {1936024.02, 1688080.54}}, {"净利润", {1904508.93, 1665927.96}}})
        costAdded = Changed(Changed(costAdded, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("营业利润 adding 营业成本")
        << Reading{costAdded, true, {"营业利润@本期金额", "营业利润@上期金额"}, {{"营业成本", 1}}, {}, {}, {}, 0, {},
                   "相差 1,811,200.42（恰为“营业成本”的两倍）（其中“投资收益”、“信用减值损失”、“资产减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
    Lines bookValue = Renamed(BalanceSmallEnterprise(), "减：累计折旧", "累计折旧");
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"固定资产账面价值", {130, 110}}, {"非流动资产合计", {135, 115}}, {"资产总计", {170, 150}}, {"未分配利润", {90, 70}},
             {"所有者权益（或股东权益）合计", {140, 120}}, {"负债和所有者权益（或股东权益）总计", {170, 150}}})
        bookValue = Changed(Changed(bookValue, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("会小企01表's 账面价值 adding 累计折旧")
        << Reading{bookValue, false, {"固定资产账面价值@期末余额", "固定资产账面价值@期初余额"}, {{"累计折旧", 1}}, {}, {}, {}, 0, {},
                   "相差 60.00（恰为“累计折旧”的两倍）"};
    QTest::newRow("利息收入 printed negative under 财务费用")
        << Reading{Negated(Income2019(), "利息收入"), true, {}, {{"利息收入", -1}}, {},
                   {"利润表“利息收入”列示为负数，已按其绝对值 3.00 读取"}};
    // A 千元 print leaves out 财务费用, which rounds to 0, and prints its 利息收入.
    Lines thousands = Removed(Removed(Income2019(), "财务费用"), "其中：利息费用");
    thousands = Changed(Changed(thousands, "利息收入", 0, 0.1), "利息收入", 1, 0.1);
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"二、营业利润（亏损以“－”号填列）", {255, 274}}, {"三、利润总额（亏损总额以“－”号填列）", {260, 274}},
             {"减：所得税费用", {65, 68.5}}, {"四、净利润（净亏损以“－”号填列）", {195, 205.5}}, {"（一）持续经营净利润", {195, 205.5}}})
        thousands = Changed(Changed(thousands, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("a 千元 print without 财务费用 beside its 利息收入") << Reading{thousands, true, {}, {}, {}, {}};
    // The 2018 form's 应收票据及应收账款 over its parts, a company's line after them.
    const Lines after = {L("流动资产：", 0, 0),          L("货币资金", 100, 80),       L("应收票据及应收账款", 60, 50),
                         L("其中：应收票据", 20, 10),    L("应收账款", 40, 40),        L("应收出口退税", 123456.78, 1000),
                         L("存货", 30, 20),              L("流动资产合计", 123646.78, 1150), L("流动负债：", 0, 0),
                         L("短期借款", 60, 70),          L("应付票据及应付账款", 45, 35), L("其中：应付票据", 15, 5),
                         L("应付账款", 30, 30),          L("应付暂估款", 7, 3),        L("流动负债合计", 112, 108)};
    QTest::newRow("a company's line after a breakdown's parts")
        << Reading{after, false, {}, {{"应收出口退税", 1}, {"应付暂估款", 1}}, {{"应收出口退税", false}, {"应付暂估款", false}},
                   {"资产负债表“应收出口退税”不在所识别的报表格式（一般企业财务报表（2018年修订））中，已按计入“流动资产合计”核对",
                    "资产负债表“应付暂估款”不在所识别的报表格式（一般企业财务报表（2018年修订））中，已按计入“流动负债合计”核对"},
                   "一般企业财务报表（2018年修订）"};
    // A row the company added outside the SUM of its section.
    const Lines prepaid = Inserted(Balance2019(), "应收账款", L("预缴款项", 20, 15));
    QTest::newRow("a company's line outside its section's total")
        << Reading{prepaid, false, {}, {{"预缴款项", 1}}, {{"预缴款项", false}},
                   {"资产负债表“预缴款项”未计入“流动资产合计”（该项目不在所识别的报表格式（" + QString(kWithout2019)
                    + "）中，已按报表合计不含其金额核对）"}};
    Lines subtracted = prepaid;
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"流动资产合计", {130, 105}}, {"资产总计", {360, 350}}, {"未分配利润", {80, 60}},
             {"所有者权益（或股东权益）合计", {190, 170}}, {"负债和所有者权益（或股东权益）总计", {360, 350}}})
        subtracted = Changed(Changed(subtracted, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("a company's line taken off its section's total")
        << Reading{subtracted, false, {"流动资产合计@期末余额", "流动资产合计@期初余额"}, {{"预缴款项", 1}}, {}, {}, {}, 0,
                   {"预缴款项"},
                   "相差 40.00（恰为“预缴款项”的两倍）（其中“预缴款项”不在所识别的报表格式中，计入与否均不相符）"};
    Lines treasury = Changed(Changed(Negated(Renamed(Balance2019(), "减：库存股", "库存股"), "库存股"), "资本公积", 0, 0), "资本公积", 1, 0);
    QTest::newRow("库存股 printed negative beside an item off by twice its figure")
        << Reading{treasury, false, {"所有者权益（或股东权益）合计@期末余额", "所有者权益（或股东权益）合计@期初余额"},
                   {{"库存股", -1}}, {}, {}, {}, 0, {}, "相差 20.00（恰为“库存股”的两倍）"};
    // 减：库存股 printed negative, its closing figure typed over with 1,000.00
    // more (990.00): it is read one way in both columns, the way the opening
    // one, which adds up, shows; the closing column breaks by the slip.
    QTest::newRow("库存股 printed negative, its closing figure a slip")
        << Reading{Changed(Negated(Balance2019(), "减：库存股"), "减：库存股", 0, 990), false,
                   {"所有者权益（或股东权益）合计@期末余额"}, {}, {}, {}, {}, 0, {}, "相差 1,000.00"};
    // A 万元 sheet in whole numbers: 员工借款, a breakdown of 其他应收款 printed
    // without 其中, outside the total.
    Lines loans = Inserted(Inserted(Balance2019(), "应收账款", L("其他应收款", 50, 40)), "其他应收款", L("员工借款", 20, 15));
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"流动资产合计", {200, 160}}, {"资产总计", {430, 405}}, {"未分配利润", {150, 115}},
             {"所有者权益（或股东权益）合计", {260, 225}}, {"负债和所有者权益（或股东权益）总计", {430, 405}}})
        loans = Changed(Changed(loans, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("a 万元 breakdown without 其中, in whole numbers")
        << Reading{loans, false, {}, {{"员工借款", 1}}, {{"员工借款", false}},
                   {"资产负债表“员工借款”未计入“流动资产合计”（该项目不在所识别的报表格式（" + QString(kWithout2019)
                    + "）中，已按报表合计不含其金额核对）"}};
    // Three company lines in whole yuan whose total rounds 2.00 off.
    Lines rounded = Inserted(Inserted(Inserted(Balance2019(), "应收账款", L("自有甲", 11, 11)), "自有甲", L("自有乙", 7, 7)),
                             "自有乙", L("自有丙", 5, 5));
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"流动资产合计", {175, 145}}, {"资产总计", {405, 390}}, {"未分配利润", {125, 100}},
             {"所有者权益（或股东权益）合计", {235, 210}}, {"负债和所有者权益（或股东权益）总计", {405, 390}}})
        rounded = Changed(Changed(rounded, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    // The print rounds each figure on its own: its other sums show it, two
    // yuan in 所有者权益合计's five figures.
    const Lines roundedPrint =
        Changed(Changed(Changed(rounded, "非流动资产合计", 0, 231), "非流动资产合计", 1, 246), "资本公积", 0, 22);
    QTest::newRow("whole-yuan company lines, the total 2.00 off by rounding")
        << Reading{roundedPrint, false, {}, {{"自有甲", 1}, {"自有丙", 1}}, {},
                   {"资产负债表“自有甲”、“自有乙”、“自有丙”不在所识别的报表格式（" + QString(kWithout2019)
                    + "）中，已按计入“流动资产合计”核对"}};
    // Where its decided sums show a yuan at most, two in six figures are
    // still what its rounding plausibly makes there.
    QTest::newRow("whole-yuan company lines 2.00 off, the print's rounding a yuan")
        << Reading{Changed(roundedPrint, "资本公积", 0, 21), false, {}, {{"自有甲", 1}, {"自有丙", 1}}, {},
                   {"资产负债表“自有甲”、“自有乙”、“自有丙”不在所识别的报表格式（" + QString(kWithout2019)
                    + "）中，已按计入“流动资产合计”核对"}};
    // Ten company lines in a total of thirteen figures, the print's rounding
    // a yuan elsewhere: five yuan there is its rounding (four and a half
    // spreads of thirteen errors), six are none, though its figures could
    // make six and a half.
    const auto tenLines = [](double offBy) {
        Lines lines = Changed(Changed(Changed(Balance2019(), "非流动资产合计", 0, 231), "非流动资产合计", 1, 246), "资本公积", 0, 21);
        QStringList names;
        for (int k = 10; k >= 1; --k) {
            const QByteArray name = QStringLiteral("自有项目%1").arg(k).toUtf8();
            lines = Inserted(lines, "应收账款", L(name.constData(), 100 + 10 * k, 200 + 10 * k));
        }
        for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
                 {"流动资产合计", {1700 + offBy, 2670}}, {"资产总计", {1930 + offBy, 2915}}, {"未分配利润", {1650 + offBy, 2625}},
                 {"所有者权益（或股东权益）合计", {1760 + offBy, 2735}}, {"负债和所有者权益（或股东权益）总计", {1930 + offBy, 2915}}})
            lines = Changed(Changed(lines, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
        return lines;
    };
    QStringList tenNames;
    for (int k = 1; k <= 10; ++k)
        tenNames << QStringLiteral("自有项目%1").arg(k);
    QTest::newRow("ten whole-yuan company lines 5.00 off, the print's rounding a yuan")
        << Reading{tenLines(5), false, {}, {{"自有项目1", 1}}, {},
                   {"资产负债表“" + tenNames.join(QStringLiteral("”、“")) + "”不在所识别的报表格式（" + QString(kWithout2019)
                    + "）中，已按计入“流动资产合计”核对"}};
    QTest::newRow("ten whole-yuan company lines 6.00 off, the print's rounding a yuan")
        << Reading{tenLines(6), false, {"流动资产合计@期末余额"}, {}, {}, {}, {}, 0, tenNames};
    // Every other sum of the print ties to the yuan, and its file shows it
    // adds the figures it prints: no reading of the company's lines holds
    // 2.00 off.
    QTest::newRow("whole-yuan company lines 2.00 off, every other sum exact")
        << Reading{rounded, false, {"流动资产合计@期末余额", "流动资产合计@期初余额"}, {}, {}, {}, {}, 0,
                   {"自有甲", "自有乙", "自有丙"},
                   "相差 2.00（其中“自有甲”、“自有乙”、“自有丙”不在所识别的报表格式中，计入与否均不相符）",
                   {{PrintRoundingWay(), int(PrintRounding::Exact)}}};
    // Its figures round (their last digits 0 and 5) whatever the print
    // does, so its ties alone do not show it exact: the difference, which
    // its rounding likely makes, is said, not a break.
    QTest::newRow("whole-yuan company lines 2.00 off, the print's rounding undecided")
        << Reading{rounded, false, {}, {}, {},
                   {"资产负债表“自有甲”、“自有乙”、“自有丙”不在所识别的报表格式（" + QString(kWithout2019)
                        + "）中，已按计入“流动资产合计”核对",
                    "资产负债表“流动资产合计”（期末余额）为 175.00，而其上所列各项目之和为 173.00，相差 2.00，"
                    "报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符",
                    "资产负债表“流动资产合计”（期初余额）为 145.00，而其上所列各项目之和为 143.00，相差 2.00，"
                    "报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符"}};
    // A company's many own lines, some breakdowns of the others outside the
    // total: read by their arithmetic, whatever their number and decimals.
    const auto ownLines = [](int count, const QList<int> &outside, bool cents) {
        Lines lines{L("流动资产：", 0, 0), L("货币资金", 123456, 98765)};
        double total[2] = {123456, 98765};
        std::mt19937 random{unsigned(count)};
        const auto figure = [&random, cents] {
            const int whole = std::uniform_int_distribution<int>(1000, 99999)(random);
            return cents ? whole + std::uniform_int_distribution<int>(0, 99)(random) / 100.0 : double(whole);
        };
        for (int k = 1; k <= count; ++k) {
            const double closing = figure();
            const double opening = figure();
            lines.append(L(QStringLiteral("自有项目%1").arg(k).toUtf8().constData(), closing, opening));
            if (!outside.contains(k)) {
                total[0] += closing;
                total[1] += opening;
            }
        }
        lines.append(L("流动资产合计", total[0], total[1]));
        return lines;
    };
    QTest::newRow("fifteen whole-yuan company lines, one outside")
        << Reading{ownLines(15, {9}, false), false, {}, {{"自有项目9", 1}}, {{"自有项目9", false}},
                   {"资产负债表“自有项目1”、“自有项目2”、“自有项目3”、“自有项目4”、“自有项目5”、“自有项目6”、“自有项目7”、“自有项目8”、"
                    "“自有项目10”、“自有项目11”、“自有项目12”、“自有项目13”、“自有项目14”、“自有项目15”不在所识别的报表格式（"
                    + QString(kSmall) + "）中，已按计入“流动资产合计”核对",
                    "资产负债表“自有项目9”未计入“流动资产合计”（该项目不在所识别的报表格式（" + QString(kSmall)
                    + "）中，已按报表合计不含其金额核对）"}};
    QTest::newRow("eighteen company lines in cents, four outside")
        << Reading{ownLines(18, {2, 7, 11, 16}, true), false, {}, {}, {{"自有项目2", false}, {"自有项目16", false}},
                   {"资产负债表“自有项目1”、“自有项目3”、“自有项目4”、“自有项目5”、“自有项目6”、“自有项目8”、“自有项目9”、“自有项目10”、"
                    "“自有项目12”、“自有项目13”、“自有项目14”、“自有项目15”、“自有项目17”、“自有项目18”不在所识别的报表格式（"
                    + QString(kSmall) + "）中，已按计入“流动资产合计”核对",
                    "资产负债表“自有项目2”、“自有项目7”、“自有项目11”、“自有项目16”未计入“流动资产合计”（这些项目不在所识别的报表格式（"
                    + QString(kSmall) + "）中，已按报表合计不含其金额核对）"}};
    // The tolerance is the print's rounding, whatever the size of its figures.
    Lines large = Balance2019();
    for (StatementLine &line : large)
        line.amounts = {{line.amounts[0] * 1e10, line.amounts[1] * 1e10}};
    QTest::newRow("a 1,000.00 slip among figures of 10¹² 元")
        << Reading{Changed(large, "货币资金", 0, 1e12 + 1000), false, {"流动资产合计@期末余额"}};
    // One column proves the loss's sign, the other does not add up whatever
    // it is: the break is figured under the sign the first column proves.
    Lines proved = Changed(Changed(Changed(cents, "营业利润", 0, 133714.61), "利润总额", 0, 134464.34), "净利润", 0, 102949.25);
    // Both losses, one kind, printed positive and subtracted in both columns.
    Lines provedBoth = Changed(Changed(Changed(cents, "营业利润", 0, 136183.73), "利润总额", 0, 136933.46), "净利润", 0, 105418.37);
    QTest::newRow("a loss's sign one column proves, the other column off")
        << Reading{Changed(Changed(Changed(provedBoth, "营业利润", 1, 96315.79), "利润总额", 1, 96895.38), "净利润", 1, 74742.80),
                   true, {"营业利润@上期金额"}, {{"信用减值损失", -1}, {"资产减值损失", -1}}, {}, {}, {}, 0, {}, "相差 1,000.00"};
    // One loss read with the other sign and the other as its form has it is
    // one kind read two ways: no reading, the figure the form's own.
    QTest::newRow("one loss of a kind subtracted, the other added, in both columns")
        << Reading{Changed(Changed(Changed(Changed(Changed(Changed(cents, "营业利润", 0, 133714.61), "利润总额", 0, 134464.34), "净利润",
                                                   0, 102949.25),
                                           "营业利润", 1, 93340.49),
                                   "利润总额", 1, 93920.08),
                           "净利润", 1, 71767.50),
                   true, {"营业利润@本期金额", "营业利润@上期金额"}, {{"信用减值损失", 1}, {"资产减值损失", 1}}, {}, {}, {}, 0, {},
                   "相差 9,640.74（恰为“信用减值损失”的两倍）（其中“投资收益”、“信用减值损失”、“资产减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
    // Readings that hold as many sums alike: the form's own.
    QTest::newRow("a loss read by its form where either column breaks")
        << Reading{proved, true, {"营业利润@本期金额"}, {{"信用减值损失", 1}}, {}, {}, {}, 0, {},
                   "相差 9,640.74（恰为“信用减值损失”的两倍）"};
    // A 2019 statement in the 2018 order, its losses printed negative, 营业利润 3,000.00 off.
    Lines order2018 = Negated(Negated(Income2018Cents(), "信用减值损失"), "资产减值损失");
    QTest::newRow("a 2019 statement in the 2018 order, its operating profit off")
        << Reading{Changed(order2018, "二、营业利润", 0, 124073.87 + 3000), true, {"二、营业利润@本期金额"},
                   {{"资产减值损失", -1}, {"信用减值损失", -1}}, {}, {}, {}, 0, {}, "相差 3,000.00"};
    // Its first year: no column proves the losses' sign, so the break takes
    // them as the sheet prints them, losses (never the 2018 form's reversal
    // its sums do not prove), and says it could not decide them: the
    // difference is the slip.
    QTest::newRow("its first year, 2,000.00 off")
        << Reading{Blank(Changed(order2018, "二、营业利润", 0, 124073.87 + 2000), 1), true, {"二、营业利润@本期金额"},
                   {{"资产减值损失", 1}, {"信用减值损失", 1}}, {}, {}, {}, 0, {},
                   "相差 2,000.00（其中“资产减值损失”、“信用减值损失”、“投资收益”的读取无法由报表其他合计确定，已按所列核对）"};
    // A first year's 信用减值损失 printed -200.00 bare where the 2018 form
    // lists it, 营业成本 added: the loss as the sheet gives it, the break
    // the slip; a company's line beside it, undecided, as the sheet prints it.
    {
        const auto firstYear = [](double other) {
            Lines lines{L("营业收入", 100000, 0), L("营业成本", 6000, 0), L("税金及附加", 500, 0), L("销售费用", 3000, 0),
                        L("管理费用", 4000, 0),   L("财务费用", 300, 0),   L("信用减值损失", -200, 0), L("其他收益", 0, 0),
                        L("投资收益", 0, 0)};
            if (other != 0)
                lines.insert(1, L("其他业务利润", other, 0));
            const double profit = 100000 + other + 6000 - 500 - 3000 - 4000 - 300 - 200;
            lines << L("营业利润", profit, 0) << L("营业外收入", 0, 0) << L("营业外支出", 0, 0) << L("利润总额", profit, 0)
                  << L("所得税费用", 0, 0) << L("净利润", profit, 0);
            return Blank(lines, 1);
        };
        QTest::newRow("a first year's loss printed negative where the 2018 form lists it, a cost added")
            << Reading{firstYear(0), true, {"营业利润@本期金额"}, {}, {}, {}, {}, 0, {},
                       "相差 12,000.00（恰为“营业成本”的两倍）（其中“信用减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
        QTest::newRow("the same beside a company's line in the total")
            << Reading{firstYear(1000), true, {"营业利润@本期金额"}, {}, {}, {}, {}, 0, {"其他业务利润"},
                       "相差 12,000.00（恰为“营业成本”的两倍）（其中“其他业务利润”不在所识别的报表格式中，计入与否均不相符）"
                       "（其中“信用减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
    }
    // A company's line outside 营业利润 twice a gain's figure: reading the
    // line out costs less than reading the gains otherwise, whatever the
    // lines' order.
    {
        Lines other = Inserted(Income2019(), "一、营业收入", L("其他业务利润", 60, 40));
        QTest::newRow("a company's line out before a kind read otherwise")
            << Reading{other, true, {}, {{"投资收益（损失以“－”号填列）", 1}, {"其他业务利润", 1}}, {},
                       {"利润表“其他业务利润”未计入“二、营业利润（亏损以“－”号填列）”（该项目不在所识别的报表格式（"
                        + QString(kGeneral2019) + "）中，已按报表合计不含其金额核对）"}};
    }
    // A company's line of 0.00 in the column that breaks is not blamed.
    QTest::newRow("a company's line at 0.00 beside a break")
        << Reading{Changed(Changed(Inserted(Balance2019(), "应收账款", L("自有项目", 0, 12.34)), "流动资产合计", 0, 1150),
                           "货币资金", 1, 67.66),
                   false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {{"自有项目", 1}}, {},
                   {"资产负债表“自有项目”不在所识别的报表格式（" + QString(kWithout2019) + "）中，已按计入“流动资产合计”核对"}, {}, 0, {},
                   "相差 1,000.00"};
    // A group's statement without 营业总成本: a company's cost among its
    // costs is taken off 营业利润, and said so.
    Lines group = Inserted(Removed(IncomeGroup2018(), "二、营业总成本"), "管理费用", L("勘探费用", 100, 80));
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"三、营业利润（亏损以“－”号填列）", {123973.87, 86960.05}}, {"四、利润总额", {124723.60, 87539.64}},
             {"五、净利润", {93208.51, 65387.06}}, {"归属于母公司所有者的净利润", {81208.51, 56387.06}}})
        group = Changed(Changed(group, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("a group's cost of its own without 营业总成本")
        << Reading{group, true, {}, {{"勘探费用", 1}}, {},
                   {"利润表“勘探费用”不在所识别的报表格式（合并财务报表（2018年修订））中，已按从“三、营业利润（亏损以“－”号填列）”中减除核对"}};

    // A company's line where a run of subtracted lines ends takes the run's
    // role: before the total it meets, before the print's next 加：, after
    // a lone 减 line.
    const auto both = [](Lines lines, const char *name, double closing, double opening) {
        return Changed(Changed(lines, name, 0, closing), name, 1, opening);
    };
    const QString small = QStringLiteral("小企业会计准则财务报表（会小企01表、会小企02表）");
    Lines beforeTotal = Removed(IncomeSmallEnterprise(), "加：投资收益（损失以“-”号填列）");
    beforeTotal = both(both(both(beforeTotal, "二、营业利润（亏损以“-”号填列）", 210, 210), "三、利润总额（亏损总额以“-”号填列）", 215, 215),
                       "四、净利润（净亏损以“-”号填列）", 190, 190);
    beforeTotal = Inserted(beforeTotal, "其中：利息费用（收入以“-”号填列）", L("其他费用", 5, 5));
    QTest::newRow("a company's cost right before 营业利润")
        << Reading{beforeTotal, true, {}, {{"其他费用", -1}}, {},
                   {"利润表“其他费用”不在所识别的报表格式（" + small + "）中，已按从“二、营业利润（亏损以“-”号填列）”中减除核对"}};
    QTest::newRow("a company's cost right before 营业利润, added")
        << Reading{both(both(both(beforeTotal, "二、营业利润（亏损以“-”号填列）", 220, 220), "三、利润总额（亏损总额以“-”号填列）", 225, 225),
                        "四、净利润（净亏损以“-”号填列）", 200, 200),
                   true, {"二、营业利润（亏损以“-”号填列）@本期金额", "二、营业利润（亏损以“-”号填列）@上期金额"}, {{"其他费用", -1}}, {}, {}, {},
                   0, {"其他费用"}, "相差 10.00（恰为“财务费用”或“其他费用”的两倍，或“城市维护建设税”或“其中：业务招待费”的金额）（其中“其他费用”不在所识别的报表格式中，计入与否均不相符）"};
    Lines beforeAdd = Income2019();
    for (const char *name : {"二、营业利润（亏损以“－”号填列）", "三、利润总额（亏损总额以“－”号填列）"})
        beforeAdd = Changed(beforeAdd, name, 0, beforeAdd.at(int(std::find_if(beforeAdd.cbegin(), beforeAdd.cend(), [&](const StatementLine &line) {
                                                                  return line.name == QString::fromUtf8(name);
                                                              }) - beforeAdd.cbegin())).amounts[0] - 10);
    beforeAdd = Changed(Changed(Changed(beforeAdd, "减：所得税费用", 0, 61.25), "四、净利润（净亏损以“－”号填列）", 0, 183.75),
                        "（一）持续经营净利润", 0, 183.75);
    QTest::newRow("a company's cost after 利息收入, before 加：其他收益")
        << Reading{Inserted(beforeAdd, "利息收入", L("其他费用", 10, 0)), true, {}, {{"其他费用", -1}}, {},
                   {"利润表“其他费用”不在所识别的报表格式（" + QString(kGeneral2019)
                    + "）中，已按从“二、营业利润（亏损以“－”号填列）”中减除核对"}};
    Lines fines = Inserted(both(both(both(Income2019(), "三、利润总额（亏损总额以“－”号填列）", 253, 268), "四、净利润（净亏损以“－”号填列）", 189.25, 200.5),
                                "（一）持续经营净利润", 189.25, 200.5),
                           "减：营业外支出", L("罚款支出", 2, 2));
    QTest::newRow("罚款支出 right after 减：营业外支出")
        << Reading{fines, true, {}, {{"罚款支出", -1}}, {},
                   {"利润表“罚款支出”不在所识别的报表格式（" + QString(kGeneral2019)
                    + "）中，已按从“三、利润总额（亏损总额以“－”号填列）”中减除核对"}};
    QTest::newRow("罚款支出 added in one column")
        << Reading{Changed(Changed(Changed(fines, "三、利润总额（亏损总额以“－”号填列）", 0, 257), "四、净利润（净亏损以“－”号填列）", 0, 193.25),
                           "（一）持续经营净利润", 0, 193.25),
                   true, {"三、利润总额（亏损总额以“－”号填列）@本期金额"}, {{"罚款支出", -1}}, {}, {}, {}, 0,
                   {"罚款支出"}, "相差 4.00（恰为“罚款支出”的两倍）（其中“罚款支出”不在所识别的报表格式中，计入与否均不相符）"};
    Lines impairment = both(both(both(both(both(both(BalanceSmallEnterprise(), "固定资产账面价值", 65, 65), "非流动资产合计", 70, 70), "资产总计", 105, 105),
                                          "未分配利润", 25, 25),
                                     "所有者权益（或股东权益）合计", 75, 75),
                                "负债和所有者权益（或股东权益）总计", 105, 105);
    QTest::newRow("a bare 固定资产减值准备 after 减：累计折旧")
        << Reading{Inserted(impairment, "减：累计折旧", L("固定资产减值准备", 5, 5)), false, {}, {{"固定资产减值准备", -1}}, {},
                   {"资产负债表“固定资产减值准备”不在所识别的报表格式（" + small + "）中，已按从“固定资产账面价值”中减除核对"}};
    // A company's line has one role in both columns: in the closing total
    // and out of the opening one is no reading.
    Lines ownOneColumn = Inserted(both(Balance2019(), "流动资产合计", 162.34, 120), "应收账款", L("自有项目", 12.34, 10));
    ownOneColumn = both(both(both(both(ownOneColumn, "资产总计", 392.34, 365), "未分配利润", 112.34, 75), "所有者权益（或股东权益）合计", 222.34, 185),
                        "负债和所有者权益（或股东权益）总计", 392.34, 365);
    QTest::newRow("a company's line in one column's total only")
        << Reading{ownOneColumn, false, {"流动资产合计@期初余额"}, {{"自有项目", 1}}, {}, {}, {}, 0, {"自有项目"},
                   "相差 10.00（恰为“自有项目”的金额）（其中“自有项目”不在所识别的报表格式中，计入与否均不相符）"};
    // The 2018 form and those before print a reversal as a negative figure
    // in the 减 run: their own reading, nothing said; a slip beside it is
    // figured with it so.
    const Lines reversal2018 = Changed(Changed(Income2018Cents(), "资产减值损失", 0, -1234.56), "二、营业利润", 0, 124073.87 + 2469.12);
    QTest::newRow("a reversal on the 2018 form") << Reading{reversal2018, true, {}, {{"资产减值损失", 1}}, {}, {}, {}, -1};
    QTest::newRow("a reversal on the 2018 form beside 管理费用 added")
        << Reading{Changed(reversal2018, "二、营业利润", 0, 124073.87 + 2469.12 + 2 * 104560.12), true, {"二、营业利润@本期金额"},
                   {{"资产减值损失", 1}}, {}, {}, {}, 0, {}, "相差 209,120.24（恰为“管理费用”的两倍）"};
    QTest::newRow("a reversal on the 2018 form beside a slip")
        << Reading{Changed(reversal2018, "二、营业利润", 0, 124073.87 + 2469.12 + 1000), true, {"二、营业利润@本期金额"},
                   {{"资产减值损失", 1}}, {}, {}, {}, 0, {}, "为 127,542.99，而其上所列各项目按报表加减所得为 126,542.99，相差 1,000.00"};
    Lines reversal2017 = Changed(Changed(Income2017Cents(), "资产减值损失", 0, -1234.56), "营业利润", 0, 123694.24 + 2469.12);
    reversal2017 = Changed(Changed(reversal2017, "利润总额", 0, 124443.97 + 2469.12), "净利润", 0, 92928.88 + 2469.12);
    reversal2017 = Changed(reversal2017, "所得税费用", 0, 31515.09);
    QTest::newRow("a reversal on the form before 2018") << Reading{reversal2017, true, {}, {{"资产减值损失", 1}}, {}, {}, {}, -1};
    QTest::newRow("a reversal on the form before 2018 beside a slip")
        << Reading{Changed(reversal2017, "营业利润", 0, 123694.24 + 2469.12 - 1000), true, {"营业利润@本期金额", "利润总额@本期金额"},
                   {{"资产减值损失", 1}}, {}, {}, {}, 0, {}, "相差 1,000.00"};
    // Figures in the print's own units, however large.
    Lines eleven = both(both(both(Balance2019(), "货币资金", 100055283927.4, 80), "流动资产合计", 100055284977.4, 120), "资产总计", 100055285207.4, 365);
    QTest::newRow("a slip at 10¹¹")
        << Reading{eleven, false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {}, {}, {}, {}, 0, {},
                   "为 100,055,284,977.40，而“货币资金”与“应收账款”之和为 100,055,283,977.40，相差 1,000.00"};
    Lines larger = both(both(both(Balance2019(), "货币资金", 40000000000000.25, 80), "流动资产合计", 40000000001050.25, 120), "资产总计",
                        40000000001280.25, 365);
    QTest::newRow("a slip at 4×10¹³, in cents")
        << Reading{larger, false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {}, {}, {}, {}, 0, {},
                   "为 40,000,000,001,050.25，而“货币资金”与“应收账款”之和为 40,000,000,000,050.25，相差 1,000.00"};
    // A 万元 print to four places is checked to its fourth.
    Lines fourPlaces = both(both(both(Balance2019(), "货币资金", 100.1234, 80.1234), "流动资产合计", 150.1234, 120.1234), "资产总计", 380.1234, 365.1234);
    fourPlaces = both(both(both(fourPlaces, "未分配利润", 100.1234, 75.1234), "所有者权益（或股东权益）合计", 210.1234, 185.1234),
                      "负债和所有者权益（或股东权益）总计", 380.1234, 365.1234);
    QTest::newRow("a print to four places") << Reading{fourPlaces, false, {}, {}, {}, {}};
    QTest::newRow("a print to four places, a total 0.0004 off")
        << Reading{Changed(fourPlaces, "流动资产合计", 0, 150.1238), false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {}, {}, {}, {}, 0,
                   {}, "为 150.1238，而“货币资金”与“应收账款”之和为 150.1234，相差 0.0004"};
    // Its difference is said to the print's fourth place, as it writes a figure.
    QTest::newRow("a print to four places, a total 1,000 off")
        << Reading{Changed(fourPlaces, "流动资产合计", 0, 1150.1234), false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {}, {}, {}, {}, 0,
                   {}, "为 1,150.1234，而“货币资金”与“应收账款”之和为 150.1234，相差 1,000.0000"};
    // A difference that is each of three lines names all three.
    Lines three = Inserted(Inserted(Inserted(both(Balance2019(), "流动资产合计", 180, 150), "应收账款", L("预付款项", 10, 10)), "预付款项", L("存货", 10, 10)),
                           "存货", L("合同资产", 10, 10));
    three = both(both(both(both(three, "资产总计", 410, 395), "负债和所有者权益（或股东权益）总计", 410, 395), "未分配利润", 130, 105),
                 "所有者权益（或股东权益）合计", 240, 215);
    QTest::newRow("a difference that is each of three lines")
        << Reading{Changed(three, "流动资产合计", 0, 170), false, {"流动资产合计@期末余额", "资产总计@期末余额"}, {}, {}, {}, {}, 0, {},
                   "相差 10.00（恰为“预付款项”或“存货”或“合同资产”的金额）"};
    // A total read blank over items with figures has lost its own (a
    // wrapped name, a row split): each such total is a break, the totals
    // above it checked through its items.
    QTest::newRow("blank opening totals beside their items")
        << Reading{Blank(Balance2019(), 1, {"流动资产合计", "资产总计"}), false, {"流动资产合计@期初余额", "资产总计@期初余额"}, {}, {}, {},
                   {}, 0, {}, "资产负债表“流动资产合计”（期初余额）未读到金额，而“货币资金”与“应收账款”之和为 120.00"};
    QTest::newRow("a blank opening subtotal inside its total")
        << Reading{Blank(Balance2019(), 1, {"流动资产合计"}), false, {"流动资产合计@期初余额"}, {}, {}, {}};
    QTest::newRow("a blank opening subtotal inside its total, the total off")
        << Reading{Changed(Blank(Balance2019(), 1, {"流动资产合计"}), "资产总计", 1, 375), false,
                   {"流动资产合计@期初余额", "资产总计@期初余额", "资产总计@期初余额"}};
    QTest::newRow("a blank closing grand total")
        << Reading{Blank(Balance2019(), 0, {"资产总计"}), false, {"资产总计@期末余额"}, {}, {}, {}, {}, 0, {},
                   "资产负债表“资产总计”（期末余额）未读到金额，而“流动资产合计”与“非流动资产合计”之和为 380.00"};
    QTest::newRow("a blank net profit over its lines")
        << Reading{Blank(Income2019(), 0, {"四、净利润（净亏损以“－”号填列）"}), true, {"四、净利润（净亏损以“－”号填列）@本期金额"}, {}, {}, {},
                   {}, 0, {}, "（本期金额）未读到金额，而“三、利润总额（亏损总额以“－”号填列）”减“所得税费用”为 191.25"};
    QTest::newRow("a blank comparison operating profit over its lines")
        << Reading{Blank(Income2019(), 1, {"二、营业利润（亏损以“－”号填列）"}), true, {"二、营业利润（亏损以“－”号填列）@上期金额"}, {}, {},
                   {}, {}, 0, {}, "（上期金额）未读到金额，而其上所列各项目按报表加减所得为 270.00"};
    // All its lines make is no one line's figure, however few are figured.
    QTest::newRow("a blank opening subtotal over one figured line")
        << Reading{Blank(Balance2019(), 1, {"非流动资产合计", "无形资产"}), false, {"非流动资产合计@期初余额", "资产总计@期初余额"}, {}, {},
                   {}, {}, 0, {}, "未读到金额，而“固定资产”与“无形资产”之和为 210.00（其中“无形资产”读为空白）"};
    // A parent company's own columns of a consolidated form leave its
    // consolidated subtotal blank: the total above it is its figure.
    Lines parent = Changed(Changed(BalanceConsolidated(0), "固定资产", 0, 100), "固定资产", 1, 100);
    for (const char *name : {"非流动资产合计"})
        parent = Changed(Changed(parent, name, 0, 100), name, 1, 100);
    for (const char *name : {"资产总计", "负债和所有者权益（或股东权益）总计"})
        parent = Changed(Changed(parent, name, 0, 180), name, 1, 180);
    parent = Changed(Changed(parent, "所有者权益（或股东权益）合计", 0, 150), "所有者权益（或股东权益）合计", 1, 150);
    const QStringList consolidatedOnly{"归属于母公司所有者权益（或股东权益）合计", "少数股东权益"};
    QTest::newRow("a parent's columns leaving the consolidated subtotal blank")
        << Reading{Blank(Blank(parent, 0, consolidatedOnly), 1, consolidatedOnly), false, {}, {}, {}, {}};
    QTest::newRow("the same, its total off")
        << Reading{Changed(Blank(Blank(parent, 0, consolidatedOnly), 1, consolidatedOnly), "所有者权益（或股东权益）合计", 0, 160), false,
                   {"所有者权益（或股东权益）合计@期末余额", "负债和所有者权益（或股东权益）总计@期末余额"}};
    // Beside a minority interest it is the consolidated figure, lost.
    QTest::newRow("a consolidated subtotal blank beside a minority interest")
        << Reading{Blank(BalanceConsolidated(20), 0, {"归属于母公司所有者权益（或股东权益）合计"}), false,
                   {"归属于母公司所有者权益（或股东权益）合计@期末余额"}, {}, {}, {}};
    // Its lines making 0, a blank total gives 0 as printed: nothing lost.
    Lines evened = Changed(Changed(Changed(Income2019(), "一、营业收入", 1, 630), "三、利润总额（亏损总额以“－”号填列）", 1, 0),
                           "减：所得税费用", 1, 0);
    evened = Changed(Changed(evened, "四、净利润（净亏损以“－”号填列）", 1, 0), "（一）持续经营净利润", 1, 0);
    QTest::newRow("a blank operating profit its lines make 0")
        << Reading{Blank(evened, 1, {"二、营业利润（亏损以“－”号填列）"}), true, {}, {}, {}, {}};
    // A print shows the lines of a kind one way: 资产处置收益 read with the
    // other sign alone (its 上期 0, so that column cannot object) while
    // 投资收益 keeps the form's is no reading, and 税金及附加 added is a break.
    Lines disposal = Changed(Income2019(), "资产处置收益（损失以“－”号填列）", 0, -20);
    for (const auto &figure : QList<QPair<const char *, double>>{{"二、营业利润（亏损以“－”号填列）", 270}, {"三、利润总额（亏损总额以“－”号填列）", 275},
                                                                 {"减：所得税费用", 68.75}, {"四、净利润（净亏损以“－”号填列）", 206.25},
                                                                 {"（一）持续经营净利润", 206.25}})
        disposal = Changed(disposal, figure.first, 0, figure.second);
    QTest::newRow("税金及附加 added beside a gain one column cannot prove")
        << Reading{disposal, true, {"二、营业利润（亏损以“－”号填列）@本期金额"}, {{"资产处置收益（损失以“－”号填列）", 1}}, {}, {}, {}, 0, {},
                   "相差 40.00（恰为“税金及附加”或“资产处置收益（损失以“－”号填列）”的两倍）"};
    // A group's 营业总收入 over a company's line alone is made of it.
    const Lines ownRevenue = Renamed(IncomeConsolidated(), "其中：营业收入", "主营业务收入");
    QTest::newRow("a company's line alone under 营业总收入")
        << Reading{ownRevenue, true, {}, {{"主营业务收入", 1}}, {},
                   {"利润表“主营业务收入”不在所识别的报表格式（合并财务报表（2019年修订））中，已按计入“一、营业总收入”核对"}};
    QTest::newRow("a company's line alone under 营业总收入, off")
        << Reading{Changed(ownRevenue, "主营业务收入", 0, 1010), true, {"一、营业总收入@本期金额"}, {}, {}, {}, {}, 0, {"主营业务收入"},
                   "为 1,000.00，而“主营业务收入”为 1,010.00，相差 10.00（其中“主营业务收入”不在所识别的报表格式中，计入与否均不相符）"};
    // A company's own line by its name: 其他业务利润, a profit, printed among
    // the costs of a first year's statement, its impairment losses negative
    // as their words say, is added; 营业利润 printed with two digits swapped
    // breaks by what its lines give with their printed signs and roles.
    {
        const auto ownLine = [](double operatingProfit) {
            return Blank(Lines{L("一、营业收入", 6842615.30, 0), L("减：营业成本", 5206418.72, 0), L("税金及附加", 28406.15, 0),
                               L("其他业务利润", 86415.20, 0), L("销售费用", 186420.37, 0), L("管理费用", 486215.60, 0),
                               L("研发费用", 218406.00, 0), L("财务费用", 32815.46, 0), L("其中：利息费用", 36420.00, 0),
                               L("利息收入", 4108.54, 0), L("加：其他收益", 42000.00, 0),
                               L("信用减值损失（损失以“－”号填列）", -34213.08, 0), L("资产减值损失（损失以“－”号填列）", -12600.00, 0),
                               L("二、营业利润（亏损以“－”号填列）", operatingProfit, 0), L("加：营业外收入", 12000.00, 0),
                               L("减：营业外支出", 3416.80, 0), L("三、利润总额（亏损总额以“－”号填列）", operatingProfit + 8583.20, 0)},
                         1);
        };
        QTest::newRow("a company's profit among the costs, added by its name")
            << Reading{ownLine(765535.12), true, {}, {{"其他业务利润", 1}}, {},
                       {"利润表“其他业务利润”不在所识别的报表格式（" + QString(kGeneral2019)
                        + "）中，已按计入“二、营业利润（亏损以“－”号填列）”核对"}};
        QTest::newRow("a company's profit among the costs, 营业利润 with two digits swapped")
            << Reading{ownLine(756535.12), true, {"二、营业利润（亏损以“－”号填列）@本期金额"}, {}, {}, {}, {}, 0, {"其他业务利润"},
                       "为 756,535.12，而其上所列各项目按报表加减所得为 765,535.12，相差 9,000.00（其中“其他业务利润”不在所识别的报表格式中，"
                       "计入与否均不相符）（其中“信用减值损失（损失以“－”号填列）”、“资产减值损失（损失以“－”号填列）”的读取无法由报表其他合计确定，"
                       "已按所列核对）"};
        // Its lines give 3,000.00 with it, 2,000.00 without: the break is
        // the lines as printed, the profit counted.
        const Lines small = Blank(Lines{L("一、营业收入", 10000, 0), L("减：营业成本", 6000, 0), L("税金及附加", 500, 0),
                                        L("其他业务利润", 1000, 0), L("销售费用", 300, 0), L("管理费用", 800, 0),
                                        L("财务费用", 200, 0), L("加：其他收益", 0, 0),
                                        L("信用减值损失（损失以“－”号填列）", -200, 0),
                                        L("二、营业利润（亏损以“－”号填列）", 300, 0), L("加：营业外收入", 0, 0),
                                        L("减：营业外支出", 0, 0), L("三、利润总额（亏损总额以“－”号填列）", 300, 0)},
                                  1);
        QTest::newRow("a company's profit beside a loss, 营业利润 off")
            << Reading{small, true, {"二、营业利润（亏损以“－”号填列）@本期金额"}, {}, {}, {}, {}, 0, {"其他业务利润"},
                       "为 300.00，而其上所列各项目按报表加减所得为 3,000.00，相差 2,700.00（其中“其他业务利润”不在所识别的报表格式中，"
                       "计入与否均不相符）（其中“信用减值损失（损失以“－”号填列）”的读取无法由报表其他合计确定，已按所列核对）"};
        // A cost by its name among the gains, taken off as its totals take it.
        const Lines cost = Inserted(both(both(both(both(both(Income2019(), "二、营业利润（亏损以“－”号填列）", 240, 262),
                                                        "三、利润总额（亏损总额以“－”号填列）", 245, 262),
                                                   "减：所得税费用", 61.25, 65.5),
                                              "四、净利润（净亏损以“－”号填列）", 183.75, 196.5),
                                         "（一）持续经营净利润", 183.75, 196.5),
                                    "投资收益（损失以“－”号填列）", L("其他业务成本", 10, 8));
        QTest::newRow("a company's cost among the gains, taken off by its name")
            << Reading{cost, true, {}, {{"其他业务成本", -1}}, {},
                       {"利润表“其他业务成本”不在所识别的报表格式（" + QString(kGeneral2019)
                        + "）中，已按从“二、营业利润（亏损以“－”号填列）”中减除核对"}};
    }
    // A 千元 statement adding 税金及附加, beside four gains and losses whose
    // current figures sum to its negative: read the other way round they
    // would make the current 营业利润 by chance; printed as their words say,
    // both columns break by twice the tax.
    {
        Lines chance{L("一、营业收入", 92406.18, 84215.37), L("减：营业成本", 73618.42, 67204.15), L("税金及附加", 518.64, 472.35),
                     L("销售费用", 3062.15, 2815.40), L("管理费用", 4186.37, 3904.62), L("研发费用", 0, 0), L("财务费用", 642.18, 718.36),
                     L("加：其他收益", 286.00, 240.00), L("投资收益（损失以“－”号填列）", -142.36, 96.40),
                     L("公允价值变动收益（损失以“－”号填列）", -206.80, -38.15), L("信用减值损失（损失以“－”号填列）", -215.83, -164.27),
                     L("资产减值损失（损失以“－”号填列）", 0, -52.80), L("资产处置收益（损失以“－”号填列）", 46.35, 0),
                     L("二、营业利润（亏损以“－”号填列）", 11183.06, 10126.37), L("加：营业外收入", 36.40, 28.15),
                     L("减：营业外支出", 18.62, 41.30), L("三、利润总额（亏损总额以“－”号填列）", 11200.84, 10113.22)};
        QTest::newRow("税金及附加 added beside gains and losses that could make it by chance")
            << Reading{chance, true, {"二、营业利润（亏损以“－”号填列）@本期金额", "二、营业利润（亏损以“－”号填列）@上期金额"},
                       {{"投资收益（损失以“－”号填列）", 1}, {"信用减值损失（损失以“－”号填列）", 1}}, {}, {}, {}, 0, {},
                       "相差 1,037.28（恰为“税金及附加”的两倍）（其中“投资收益（损失以“－”号填列）”、“公允价值变动收益（损失以“－”号填列）”、"
                       "“信用减值损失（损失以“－”号填列）”、“资产处置收益（损失以“－”号填列）”的读取无法由报表其他合计确定，已按所列核对）"};
    }
    // The form before 2018 prints a reversal negative under its 减: a first
    // year's 营业利润 1,000.00 off breaks by 1,000.00, the reversal as
    // printed, never a loss its sums do not prove.
    {
        const double op = 1258000.37 - 905600.21 - 8650.33 - 61230.44 - 148450.67 - 12640.18 + 14188.41 + 3500.26;
        const Lines reversal = Blank(Lines{L("营业收入", 1258000.37, 0), L("营业成本", 905600.21, 0), L("营业税金及附加", 8650.33, 0),
                                           L("销售费用", 61230.44, 0), L("管理费用", 148450.67, 0), L("财务费用", 12640.18, 0),
                                           L("资产减值损失", -14188.41, 0), L("公允价值变动收益", 0, 0), L("投资收益", 3500.26, 0),
                                           L("营业利润", op + 1000, 0), L("营业外收入", 2100.15, 0), L("营业外支出", 1350.42, 0),
                                           L("利润总额", op + 1000 + 749.73, 0)},
                                     1);
        QTest::newRow("a first year's reversal on the form before 2018 beside a slip")
            << Reading{reversal, true, {"营业利润@本期金额"}, {}, {}, {}, "一般企业财务报表（2018年以前）", 0, {},
                       "相差 1,000.00（其中“资产减值损失”、“投资收益”的读取无法由报表其他合计确定，已按所列核对）"};
    }
    // 库存股, a deduction, is read one way in both columns: typed with the
    // other sign in one column, that column breaks naming it, whichever.
    for (const int column : {0, 1}) {
        const Lines treasury = Changed(Balance2019(), "减：库存股", column, -10);
        const QString broken = QStringLiteral("所有者权益（或股东权益）合计@") + (column == 0 ? "期末余额" : "期初余额");
        QTest::newRow(qPrintable(QStringLiteral("库存股 typed negative in the %1 column").arg(column == 0 ? "closing" : "opening")))
            << Reading{treasury, false, {broken}, {{"减：库存股", 1}}, {}, {}, {}, 0, {}, "相差 20.00（恰为“库存股”的两倍，或“资本公积”的金额）"};
    }
    // An export that prints every expense negative, its totals the plain
    // sums of its lines: read so, the expenses as costs, said once.
    {
        Lines negative = IncomeCents();
        for (const char *name : {"营业成本", "税金及附加", "销售费用", "管理费用", "研发费用", "财务费用", "营业外支出", "所得税费用"})
            negative = Negated(negative, name);
        QTest::newRow("every expense printed negative")
            << Reading{negative, true, {}, {{"营业成本", -1}, {"所得税费用", -1}, {"营业收入", 1}, {"信用减值损失", 1}}, {},
                       {"费用按负数列示，已按报表合计读取"}};
        // Not every expense negative: no convention of the print, breaks.
        QTest::newRow("some expenses printed negative")
            << Reading{Negated(Negated(IncomeCents(), "营业成本"), "税金及附加"), true, {"营业利润@本期金额", "营业利润@上期金额"},
                       {{"营业成本", 1}}, {}, {}, {}, 0, {}, "相差 1,828,501.08（其中“投资收益”、“信用减值损失”、“资产减值损失”的读取无法由报表其他合计确定，已按所列核对）"};
    }
    // 应付利息 and 应付股利 without 其他应付款: items of their own, said.
    Lines payable = Inserted(Inserted(both(both(Balance2019(), "流动负债合计", 107, 105), "负债合计", 177, 185), "应付账款", L("应付利息", 3, 2)),
                             "应付利息", L("应付股利", 4, 3));
    payable = both(both(payable, "未分配利润", 93, 70), "所有者权益（或股东权益）合计", 203, 180);
    QTest::newRow("应付利息 and 应付股利 without 其他应付款")
        << Reading{payable, false, {}, {}, {{"应付利息", false}, {"应付股利", false}},
                   {"资产负债表“应付利息”、“应付股利”已按单独项目计入“流动负债合计”核对"}};
}

void StatementIdentityCheckTest::Slips()
{
    QFETCH(Reading, reading);
    CheckReading(reading);
}

// A total whose file holds no result of its formula is made of its lines:
// its figure is handed back and checked where it goes; with a line not
// held, it is not checked.
void StatementIdentityCheckTest::PendingTotals()
{
    StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(Pending(Balance2019(), "流动资产合计"));
    QVERIFY2(check.breaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(check.breaks)));
    QCOMPARE(check.derived.size(), 2);
    QCOMPARE(check.derived.at(0).line, 3);
    QCOMPARE(check.derived.at(0).column, 0);
    QCOMPARE(check.derived.at(0).figure, 150.0);
    QCOMPARE(check.derived.at(0).terms, (QStringList{"货币资金", "应收账款"}));
    QCOMPARE(check.derived.at(1).figure, 120.0);
    // The totals above it take that figure: one off is a break.
    check = StatementIdentityCheck().CheckBalanceSheet(Changed(Pending(Balance2019(), "流动资产合计"), "资产总计", 0, 390));
    QCOMPARE(Broken(check.breaks), (QStringList{"资产总计@期末余额", "资产总计@期末余额"}));
    QCOMPARE(check.breaks.first().expected, 380.0);
    // A line of it not held: no figure, nothing checked through it.
    Lines unheld = Pending(Balance2019(), "流动资产合计");
    unheld[2].held[0] = false;
    check = StatementIdentityCheck().CheckBalanceSheet(unheld);
    QVERIFY(check.breaks.isEmpty());
    QCOMPARE(check.derived.size(), 1);
    QCOMPARE(check.derived.first().column, 1);
    // The grand total left to be calculated still meets 资产总计.
    check = StatementIdentityCheck().CheckBalanceSheet(
        Changed(Pending(Balance2019(), "负债和所有者权益（或股东权益）总计"), "资产总计", 1, 375));
    QCOMPARE(Broken(check.breaks), (QStringList{"资产总计@期初余额", "资产总计@期初余额"}));
    QCOMPARE(check.breaks.at(1).from, QStringLiteral("“负债和所有者权益（或股东权益）总计”"));
    QCOMPARE(check.breaks.at(1).expected, 365.0);
    // Both parts of the net profit left to formulas: neither is the rest of
    // it, and neither is given a figure.
    check = StatementIdentityCheck().CheckIncomeStatement(
        Pending(Pending(Income2019(), "（一）持续经营净利润"), "（二）终止经营净利润"));
    QVERIFY(check.breaks.isEmpty());
    QVERIFY(check.derived.isEmpty());
    // One of them: the rest of it.
    check = StatementIdentityCheck().CheckIncomeStatement(Pending(Income2019(), "（二）终止经营净利润"));
    QCOMPARE(check.derived.size(), 2);
    QCOMPARE(check.derived.first().figure, 0.0);
    QCOMPARE(check.derived.first().whole, QStringLiteral("四、净利润（净亏损以“－”号填列）"));
}

// Thirty-eight to sixty of a company's own lines in one total, some of
// them outside it: read, or where too many to try every reading of, said
// undecided; never accused.
void StatementIdentityCheckTest::ManyCompanyLines()
{
    for (const int count : {38, 40, 50, 60}) {
        for (const int outside : {0, 3, 7}) {
            std::mt19937 random{unsigned(count * 7 + outside)};
            Lines lines{L("流动资产：", 0, 0), L("货币资金", 123456.78, 98765.43)};
            double total[2] = {123456.78, 98765.43};
            for (int k = 0; k < count; ++k) {
                const double closing = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
                const double opening = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
                lines.append(L(QStringLiteral("自有项目%1").arg(k + 1).toUtf8().constData(), closing, opening));
                if (k % 7 != 3 || k / 7 >= outside) {
                    total[0] += closing;
                    total[1] += opening;
                }
            }
            lines.append(L("流动资产合计", total[0], total[1]));
            const StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(lines);
            const QString where = QStringLiteral("%1 lines, %2 outside").arg(count).arg(outside);
            QVERIFY2(check.breaks.isEmpty(), qPrintable(where + StatementIdentityCheck::Summary(check.breaks)));
            const auto saidOf = [&](const QString &column) {
                return std::any_of(check.notes.cbegin(), check.notes.cend(), [&](const QString &note) {
                    return note.startsWith(QStringLiteral("资产负债表“流动资产合计”（%1）").arg(column))
                           && note.contains(QStringLiteral("其上所列“自有项目1”"))
                           && note.endsWith(QStringLiteral("项目过多，未能逐一核对其计入与否，该合计未作核对"));
                });
            };
            const bool said = saidOf(QStringLiteral("期末余额")) || saidOf(QStringLiteral("期初余额"));
            // Every column the lines concern, never one held by a reading
            // found by chance among too many.
            if (said)
                QVERIFY2(saidOf(QStringLiteral("期末余额")) && saidOf(QStringLiteral("期初余额")),
                         qPrintable(where + check.notes.join(QLatin1Char('|'))));
            const bool read = std::any_of(check.notes.cbegin(), check.notes.cend(), [](const QString &note) {
                return note.contains(QStringLiteral("已按计入“流动资产合计”核对"));
            });
            QVERIFY2(said != read, qPrintable(where + check.notes.join(QLatin1Char('|'))));
            // Read only where every one of them is in it or it is decided;
            // past what the full search tries, with some outside, a reading
            // found among too many is chance: said.
            if (outside == 0)
                QVERIFY2(read, qPrintable(where));
            if (count == 60 && outside == 7)
                QVERIFY2(said, qPrintable(where + check.notes.join(QLatin1Char('|'))));
        }
    }
}

// Twenty-eight to thirty-two of a company's own lines in one total, every
// seventh outside it, one column's total 1,000.00 off: no reading of them
// absorbs the slip, and the other column, which adds up, is not accused.
void StatementIdentityCheckTest::ManyCompanyLinesBesideASlip()
{
    for (int count = 28; count <= 32; ++count) {
        for (unsigned seed = 0; seed < 8; ++seed) {
            const int slipped = int(seed % 2);
            std::mt19937 random{unsigned(count) * 1000 + seed};
            Lines lines{L("流动资产：", 0, 0), L("货币资金", 123456.78, 98765.43)};
            double total[2] = {123456.78, 98765.43};
            for (int k = 0; k < count; ++k) {
                const double closing = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
                const double opening = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
                lines.append(L(QStringLiteral("自有项目%1").arg(k + 1).toUtf8().constData(), closing, opening));
                if (k % 7 != 3) {
                    total[0] += closing;
                    total[1] += opening;
                }
            }
            total[slipped] += 1000;
            lines << L("流动资产合计", total[0], total[1]) << L("非流动资产：", 0, 0) << L("固定资产", 5000, 6000)
                  << L("非流动资产合计", 5000, 6000) << L("资产总计", total[0] + 5000, total[1] + 6000);
            const StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(lines);
            const QString where = QStringLiteral("%1 lines, seed %2: ").arg(count).arg(seed) + StatementIdentityCheck::Summary(check.breaks);
            const QStringList columns{QStringLiteral("期末余额"), QStringLiteral("期初余额")};
            QVERIFY2(Broken(check.breaks).contains(QStringLiteral("流动资产合计@") + columns.at(slipped)), qPrintable(where));
            QVERIFY2(!Broken(check.breaks).contains(QStringLiteral("流动资产合计@") + columns.at(1 - slipped)), qPrintable(where));
        }
    }
}

// Forty or fewer of a company's own lines in one total, a third of them
// outside it: past what the search tries, the total is said unchecked in
// both columns, never accused.
void StatementIdentityCheckTest::FortyCompanyLinesPastTheSearch()
{
    for (const int count : {33, 36, 40}) {
        std::mt19937 random{unsigned(count) * 31};
        Lines lines{L("流动资产：", 0, 0), L("货币资金", 123456.78, 98765.43)};
        double total[2] = {123456.78, 98765.43};
        for (int k = 0; k < count; ++k) {
            const double closing = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
            const double opening = std::uniform_int_distribution<int>(100000, 9999999)(random) / 100.0;
            lines.append(L(QStringLiteral("自有项目%1").arg(k + 1).toUtf8().constData(), closing, opening));
            if (k % 3 != 1) {
                total[0] += closing;
                total[1] += opening;
            }
        }
        lines.append(L("流动资产合计", total[0], total[1]));
        const StatementCheck check = StatementIdentityCheck().CheckBalanceSheet(lines);
        const QString where = QStringLiteral("%1 lines: ").arg(count);
        QVERIFY2(check.breaks.isEmpty(), qPrintable(where + StatementIdentityCheck::Summary(check.breaks)));
        for (const QString &column : {QStringLiteral("期末余额"), QStringLiteral("期初余额")}) {
            const bool said = std::any_of(check.notes.cbegin(), check.notes.cend(), [&](const QString &note) {
                return note.startsWith(QStringLiteral("资产负债表“流动资产合计”（%1）").arg(column))
                       && note.endsWith(QStringLiteral("项目过多，未能逐一核对其计入与否，该合计未作核对"));
            });
            QVERIFY2(said, qPrintable(where + check.notes.join(QLatin1Char('|'))));
        }
    }
}

// The way a statement reads its impairment losses, as the print has them
// (1: negative and added, -1: positive and taken off, on any form), and the
// way the file's other statements give: a statement read otherwise breaks.
void StatementIdentityCheckTest::WaysGiven_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("given");  // 0: none
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<int>("own");  // the print's own way, or the one given
    const Lines cents = IncomeCents();
    const Lines positive = Negated(Negated(cents, "信用减值损失"), "资产减值损失");
    const Lines form2018 = Income2018Cents();
    const Lines negative2018 = Negated(Negated(form2018, "信用减值损失"), "资产减值损失");
    QTest::newRow("2019 negative") << cents << 0 << 1 << true << 1;
    QTest::newRow("2019 negative, given so") << cents << 1 << 1 << true << 1;
    QTest::newRow("2019 positive") << positive << 0 << -1 << true << 1;
    QTest::newRow("2019 positive, given so") << positive << -1 << -1 << true << -1;
    QTest::newRow("2019 positive, given negative") << positive << 1 << 1 << false << 1;
    QTest::newRow("2019 negative, given positive") << cents << -1 << -1 << false << -1;
    QTest::newRow("2018 positive") << form2018 << 0 << -1 << true << -1;
    QTest::newRow("2018 positive, given so") << form2018 << -1 << -1 << true << -1;
    QTest::newRow("2018 positive, given negative") << form2018 << 1 << 1 << false << 1;
    QTest::newRow("2018 negative") << negative2018 << 0 << 1 << true << -1;
    QTest::newRow("2018 negative, given positive") << negative2018 << -1 << -1 << false << -1;
}

void StatementIdentityCheckTest::WaysGiven()
{
    QFETCH(Lines, lines);
    QFETCH(int, given);
    QFETCH(int, way);
    QFETCH(bool, holds);
    QHash<QString, int> ways;
    if (given != 0)
        ways.insert(QStringLiteral("impairment"), given);
    const StatementCheck check = StatementIdentityCheck({}, ways).CheckIncomeStatement(lines);
    QFETCH(int, own);
    QCOMPARE(check.ways.read.value(QStringLiteral("impairment")), way);
    QCOMPARE(check.ways.own.value(QStringLiteral("impairment")), own);
    // Its own sums decide it, unless it was given.
    QCOMPARE(check.ways.undecided.contains(QStringLiteral("impairment")), given != 0);
    QCOMPARE(check.breaks.isEmpty(), holds);
    for (const StatementIdentityBreak &found : check.breaks)
        QVERIFY2(found.line.contains(QStringLiteral("营业利润")), qPrintable(found.Text()));
}

// Two readings as cheap that hold every sum and give the report other
// figures: the print is ambiguous, said naming their lines, which no note
// then reads one way.
void StatementIdentityCheckTest::Ambiguities_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("income");
    QTest::addColumn<QStringList>("ambiguous");
    const Lines contracts = Inserted(Inserted(Changed(Changed(Balance2019(), "应收账款", 0, 30), "应收账款", 1, 25), "应收账款",
                                              L("存货", 12.23, 9.45)),
                                     "存货", L("其中：合同资产", 7.77, 5.55));
    // A company's line as large as the 其中 line before it: either is out of
    // the total, and only the 其中 line's reading is the report's.
    QTest::newRow("an item printed as a 其中 line, or a company's line out")
        << Inserted(contracts, "其中：合同资产", L("预缴款项", 7.77, 5.55)) << false << QStringList{"其中：合同资产", "预缴款项"};
    QTest::newRow("a 其中 line a company's line cannot stand for")
        << Inserted(contracts, "其中：合同资产", L("预缴款项", 7.78, 5.55)) << false << QStringList();
    // The 2018 form: 资产减值损失 printed with the other sign beside a gain of
    // its figures, the other kind read otherwise alike.
    Lines form2018 = Changed(Changed(Changed(Changed(Income2018(), "资产减值损失", 0, -30), "资产减值损失", 1, -20), "投资收益", 0, 30),
                             "投资收益", 1, 20);
    for (const auto &figure : QList<QPair<const char *, QPair<double, double>>>{
             {"二、营业利润", {225, 253}}, {"三、利润总额", {230, 253}}, {"四、净利润", {166.25, 185.5}}})
        form2018 = Changed(Changed(form2018, figure.first, 0, figure.second.first), figure.first, 1, figure.second.second);
    QTest::newRow("the 2018 form: a loss with the other sign beside a gain of its figures")
        << form2018 << true << QStringList{"资产减值损失", "投资收益"};
}

void StatementIdentityCheckTest::Ambiguities()
{
    QFETCH(Lines, lines);
    QFETCH(bool, income);
    QFETCH(QStringList, ambiguous);
    const StatementCheck check = income ? StatementIdentityCheck().CheckIncomeStatement(lines)
                                        : StatementIdentityCheck().CheckBalanceSheet(lines);
    QStringList said;
    for (const StatementIdentityBreak &found : check.breaks) {
        said += found.ambiguous;
        if (!found.ambiguous.isEmpty())
            QVERIFY2(found.Text().endsWith(QStringLiteral("两种读取的金额不同，无法确定应按哪一种读取")), qPrintable(found.Text()));
    }
    QCOMPARE(said, ambiguous);
    for (const QString &name : ambiguous)
        QVERIFY2(!check.notes.join(QString()).contains(QStringLiteral("“") + name + QStringLiteral("”")),
                 qPrintable(check.notes.join(QLatin1Char('|'))));
}

QTEST_GUILESS_MAIN(StatementIdentityCheckTest)
#include "statement_identity_check_test.moc"
