// Workbooks of one balance sheet beside a month's and a year to date's
// income statement on sheets of their own (make_statement_sets.py: openpyxl
// and LibreOffice's .xls copies), read through the real spreadsheet worker
// and the import: one set, the year to date reported and the month beside
// it, as one sheet of 本月 | 本年累计 reads; or, of two statements of one
// period, the refusal that asks which.
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_open_lines.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_set_choice.h"

#include <QtTest>

namespace {

// Revenue, operating and net profit of one column of the fixtures.
struct Figures
{
    double revenue = 0.0;
    double operatingProfit = 0.0;
    double netProfit = 0.0;
};

const Figures kNovember{180000, 30000, 24100};
const Figures kDecember{210000, 37100, 30200};
const Figures kYearToDate{1850000, 306500, 245200};
// January's month is its year to date.
const Figures kJanuary{150000, 25400, 20300};

} // namespace

Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(QList<StatementWays>)
Q_DECLARE_METATYPE(StatementPeriod)
Q_DECLARE_METATYPE(QList<StatementLine>)

class StatementSetChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void MonthBesideItsYearToDate_data();
    void MonthBesideItsYearToDate();
    void TwoStatementsOfOnePeriod_data();
    void TwoStatementsOfOnePeriod();
    void OneWayForTheFile_data();
    void OneWayForTheFile();
    void FileWays_data();
    void FileWays();
    void CompanyLinesOneRole_data();
    void CompanyLinesOneRole();
    void OneWayForTheBalanceSheets_data();
    void OneWayForTheBalanceSheets();
    void OneRoundingForTheFile_data();
    void OneRoundingForTheFile();
    void OneRoundingForOneSet_data();
    void OneRoundingForOneSet();
    void BreaksReadAgain();

private:
    bool Import(const QString &file, QList<FinancialStatementSet> *sets, QString *error) const
    {
        BusinessWorkbookReader reader;
        return ImportFinancialStatements({m_tree.Path(QStringLiteral("sets/") + file)}, sets, error, &reader);
    }

    TestInstallTree m_tree;
};

void StatementSetChoiceTest::initTestCase()
{
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString made = RunFixtureScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_statement_sets.py"),
                                          {m_tree.Path(QStringLiteral("sets"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString rounded = RunFixtureScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_rounded_sets.py"),
                                             {m_tree.Path(QStringLiteral("sets"))});
    QVERIFY2(rounded.isEmpty(), qPrintable(rounded));
}

void StatementSetChoiceTest::MonthBesideItsYearToDate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Figures>("month");
    QTest::addColumn<Figures>("year");
    QTest::addColumn<QStringList>("labels");   // the month's, the year to date's
    QTest::addColumn<StatementPeriod>("period");
    QTest::addColumn<QDate>("balanceDay");
    const StatementPeriod november{QDate(2024, 11, 1), QDate(2024, 11, 30), QDate()};
    const StatementPeriod novemberDated{QDate(), QDate(), QDate(2024, 11, 1)};
    const QDate novemberEnd(2024, 11, 30);
    const QStringList named{"本月金额", "本年累计金额"};
    const QStringList both{"本月数", "本年累计数"};
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        const auto row = [&suffix](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QString::fromUtf8(name) + suffix)) << QString::fromUtf8(name) + suffix;
        };
        row("month-year-titled") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        row("month-year-sheets") << kNovember << kYearToDate << named << november << novemberEnd;
        row("month-year-pages") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        row("month-year-ranges") << kNovember << kYearToDate << named << november << novemberEnd;
        row("month-year-months") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        row("month-year-headings") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        row("month-year-cumulative") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        row("month-year-both") << kNovember << kYearToDate << both << novemberDated << novemberEnd;
        row("month-year-december") << kDecember << kYearToDate << named
                                   << StatementPeriod{QDate(2024, 12, 1), QDate(2024, 12, 31), QDate()}
                                   << QDate(2024, 12, 31);
        // 本年金额 heads the year to date as 本年累计金额 does.
        row("month-year-本年金额") << kNovember << kYearToDate << named << novemberDated << novemberEnd;
        // The year to date's own statement repeats the column beside the month.
        row("month-year-one-column") << kNovember << kYearToDate << both << novemberDated << novemberEnd;
        row("month-year-january") << kJanuary << kJanuary << named
                                  << StatementPeriod{QDate(2024, 1, 1), QDate(2024, 1, 31), QDate()}
                                  << QDate(2024, 1, 31);
    }
}

// The figures, the reading of the columns and the period of the one set.
void StatementSetChoiceTest::MonthBesideItsYearToDate()
{
    QFETCH(QString, file);
    QFETCH(Figures, month);
    QFETCH(Figures, year);
    QFETCH(QStringList, labels);
    QFETCH(StatementPeriod, period);
    QFETCH(QDate, balanceDay);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(Import(file, &sets, &error), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 420000.0);
    // The balance sheet's day, which the set is titled by (2024年11月份).
    QCOMPARE(set.reportDate, balanceDay);
    QVERIFY(set.choiceNote.isEmpty());
    const StatementFigures &figures = set.figures;
    QVERIFY(figures.comparisonCumulative);
    QVERIFY(!figures.HasComparisonPeriod());
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, month.revenue);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, month.netProfit);
    QCOMPARE(figures.Line(IncomeLine::Revenue).comparison, year.revenue);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, year.netProfit);
    QCOMPARE(figures.Reported(IncomeLine::Revenue), year.revenue);
    QCOMPARE(figures.Beside(IncomeLine::NetProfit), month.netProfit);
    QCOMPARE(figures.Line(IncomeLine::OperatingProfit).current, month.operatingProfit);
    QCOMPARE(figures.Line(IncomeLine::OperatingProfit).comparison, year.operatingProfit);
    QCOMPARE(QStringList({figures.currentLabel, figures.comparisonLabel}), labels);
    QCOMPARE(figures.periodStart, period.periodStart);
    QCOMPARE(figures.periodEnd, period.periodEnd);
    QCOMPARE(figures.reportDate, period.reportDate);
    QVERIFY(!figures.fullYear);
    QCOMPARE(StatementIdentityCheck::Summary(figures.identityBreaks), QString());
    QCOMPARE(StatementIdentityCheck::Summary(set.identityBreaks), QString());
}

void StatementSetChoiceTest::TwoStatementsOfOnePeriod_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal");
    const QString several = QStringLiteral("所选文件含多套报表，无法确定采用哪一套：“资产负债表”、“%1”、“%2”。"
                                           "请只保留要分析的一套报表后重新导入。");
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        QTest::newRow(qPrintable(QStringLiteral("two-months") + suffix))
            << QStringLiteral("two-months") + suffix << several.arg(QStringLiteral("本月"), QStringLiteral("本月（调整后）"));
        QTest::newRow(qPrintable(QStringLiteral("two-companies") + suffix))
            << QStringLiteral("two-companies") + suffix
            << QStringLiteral("所选文件含两家企业的报表：“丁戊贸易有限公司”、“己庚贸易有限公司”，无法确定分析哪一家，未导入。"
                              "请只保留一家企业的资产负债表和利润表后重新导入。");
        QTest::newRow(qPrintable(QStringLiteral("quarter-year") + suffix))
            << QStringLiteral("quarter-year") + suffix
            << several.arg(QStringLiteral("利润表（第四季度）"), QStringLiteral("利润表（年度）"));
    }
}

void StatementSetChoiceTest::TwoStatementsOfOnePeriod()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY(!Import(file, &sets, &error));
    QCOMPARE(error, refusal);
    QVERIFY(sets.isEmpty());
}

// A file is printed one way: its impairment losses printed negative and
// added on the month's statement (or the parent's columns), positive and
// taken off on the year to date's (or the group's beside them), hold each
// statement alone but not the file; no way being the print's own before the
// other (a bare 资产减值损失 fits the forms of either), the file has no reading
// and says so, naming the line, once, the figures as printed.
void StatementSetChoiceTest::OneWayForTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("breaks");
    QTest::addColumn<double>("current");     // 营业利润
    QTest::addColumn<double>("comparison");
    const QString twoWays = QStringLiteral("利润表“资产减值损失”在同一文件的各张报表中须按两种不同的读取方能各自相符，"
                                           "同一文件的报表应按同一种读取，无法确定应按哪一种读取");
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        QTest::newRow(qPrintable(QStringLiteral("one way") + suffix))
            << QStringLiteral("month-year-impairment") + suffix << QString() << 30000.0 - 2000.0 << 306500.0 - 21000.0;
        QTest::newRow(qPrintable(QStringLiteral("two ways") + suffix))
            << QStringLiteral("month-year-impairment-two-ways") + suffix << twoWays << 30000.0 - 2000.0
            << 306500.0 - 21000.0;
        // The group's beside the parent's on one sheet; the group's is the report's.
        QTest::newRow(qPrintable(QStringLiteral("side by side, one way") + suffix))
            << QStringLiteral("side-by-side-impairment") + suffix << QString() << 306500.0 - 21000.0 << 232200.0 - 18000.0;
        // December's, the latest, read again for the company's 罚款支出 the
        // others take off: it breaks there, and its losses are still read
        // two ways.
        QTest::newRow(qPrintable(QStringLiteral("months, two ways, a company line read again") + suffix))
            << QStringLiteral("months-impairment-two-ways") + suffix
            << QStringLiteral("利润表“三、利润总额”（本期金额）为 28,100.00，而“二、营业利润”与其下各项目按报表加减所得为 27,300.00，"
                              "相差 800.00（恰为“罚款支出”的金额）；利润表“三、利润总额”（上期金额）为 21,800.00，而“二、营业利润”"
                              "与其下各项目按报表加减所得为 21,200.00，相差 600.00（恰为“罚款支出”的金额）；")
                   + twoWays
            << 30000.0 - 2000.0 << 23400.0 - 1500.0;
        QTest::newRow(qPrintable(QStringLiteral("side by side, two ways") + suffix))
            << QStringLiteral("side-by-side-impairment-two-ways") + suffix << twoWays << 306500.0 - 21000.0
            << 232200.0 - 18000.0;
    }
}

void StatementSetChoiceTest::OneWayForTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, breaks);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(Import(file, &sets, &error), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QFETCH(double, current);
    QFETCH(double, comparison);
    const StatementFigures &figures = sets.first().figures;
    QCOMPARE(StatementIdentityCheck::Summary(figures.identityBreaks), breaks);
    QCOMPARE(figures.Line(IncomeLine::OperatingProfit).current, current);
    QCOMPARE(figures.Line(IncomeLine::OperatingProfit).comparison, comparison);
}

// The file's way of one kind from its statements' readings: what their own
// sums decide outweighs what they leave open, then the print's own way; ways
// alike in both leave the file without a way of it.
void StatementSetChoiceTest::FileWays_data()
{
    QTest::addColumn<QList<StatementWays>>("statements");
    QTest::addColumn<int>("way");  // 0: the kind not in the file
    // A statement reading the impairment losses a way, its own way, and
    // whether its sums decided it.
    const auto read = [](int way, int own, bool decided) {
        StatementWays ways;
        ways.read.insert(QStringLiteral("impairment"), way);
        ways.own.insert(QStringLiteral("impairment"), own);
        if (!decided)
            ways.undecided.insert(QStringLiteral("impairment"));
        return ways;
    };
    QTest::newRow("none") << QList<StatementWays>{StatementWays()} << 0;
    QTest::newRow("one") << QList<StatementWays>{read(-1, 1, true)} << -1;
    QTest::newRow("most") << QList<StatementWays>{read(1, 1, true), read(-1, 1, true), read(-1, 1, true)} << -1;
    QTest::newRow("decided before undecided")
        << QList<StatementWays>{read(1, 1, false), read(1, 1, false), read(-1, 1, true)} << -1;
    QTest::newRow("none decided") << QList<StatementWays>{read(-1, -1, false), read(1, 1, false), read(-1, -1, false)}
                                  << -1;
    QTest::newRow("a tie: the print's own") << QList<StatementWays>{read(-1, 1, true), read(1, 1, true)} << 1;
    // Each statement holds by its own way: no reading of the file.
    QTest::newRow("a tie of own ways") << QList<StatementWays>{read(-1, -1, true), read(1, 1, true)} << 0;
    QTest::newRow("a tie of own ways, more deciding one")
        << QList<StatementWays>{read(-1, -1, true), read(1, 1, true), read(1, -1, true)} << 1;
}

namespace {

StatementLine Line(const char *name, double first, double second)
{
    return {QString::fromUtf8(name), {{first, second}}, {{true, true}}};
}

// An income statement of the 2019 form, a company's own line whose name
// says neither a gain nor a cost, 其他净额, after one line (in a run taken
// off 营业利润, or added), its figures so.
QList<StatementLine> WithOtherCosts(const char *after, int sign, bool printedTwice = false)
{
    QList<StatementLine> lines{Line("一、营业收入", 1000, 900), Line("减：营业成本", 600, 500), Line("税金及附加", 20, 18),
                               Line("销售费用", 50, 40), Line("管理费用", 80, 70), Line("研发费用", 30, 20),
                               Line("财务费用", 5, 4), Line("加：其他收益", 10, 5), Line("投资收益（损失以“－”号填列）", 30, 20),
                               Line("二、营业利润（亏损以“－”号填列）", 255 + sign * 7.5, 273 + sign * 5.5),
                               Line("加：营业外收入", 10, 5), Line("减：营业外支出", 5, 5),
                               Line("三、利润总额（亏损总额以“－”号填列）", 260 + sign * 7.5, 273 + sign * 5.5)};
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name == QString::fromUtf8(after)) {
            lines.insert(i + 1, Line("其他净额", 7.5, 5.5));
            break;
        }
    }
    if (printedTwice)
        lines << Line("其他净额", 0, 0);
    return lines;
}

} // namespace

// A company's own line has one role in a file: taken off 营业利润 in one
// statement and added in another, each by its own sums, it is read two
// ways, and said; a line printed twice gives the file no role.
void StatementSetChoiceTest::CompanyLinesOneRole_data()
{
    QTest::addColumn<QList<StatementLine>>("first");
    QTest::addColumn<QList<StatementLine>>("second");
    QTest::addColumn<bool>("twoWays");
    QTest::newRow("taken off in both") << WithOtherCosts("财务费用", -1) << WithOtherCosts("管理费用", -1) << false;
    QTest::newRow("taken off in one, added in the other")
        << WithOtherCosts("财务费用", -1) << WithOtherCosts("投资收益（损失以“－”号填列）", 1) << true;
    QTest::newRow("printed twice") << WithOtherCosts("财务费用", -1, true) << WithOtherCosts("投资收益（损失以“－”号填列）", 1, true)
                                   << false;
}

void StatementSetChoiceTest::CompanyLinesOneRole()
{
    QFETCH(QList<StatementLine>, first);
    QFETCH(QList<StatementLine>, second);
    QFETCH(bool, twoWays);
    const StatementCheck a = StatementIdentityCheck().CheckIncomeStatement(first);
    const StatementCheck b = StatementIdentityCheck().CheckIncomeStatement(second);
    QVERIFY2(a.breaks.isEmpty() && b.breaks.isEmpty(),
             qPrintable(StatementIdentityCheck::Summary(a.breaks + b.breaks)));
    QSet<QString> tied;
    ::FileWays({a.ways, b.ways}, &tied);
    QCOMPARE(tied.contains(CompanyLineKey(QStringLiteral("其他净额"))), twoWays);
    QCOMPARE(TwoWaysBreaks(a.ways, tied, QStringLiteral("利润表")).isEmpty(), !twoWays);
}

void StatementSetChoiceTest::FileWays()
{
    QFETCH(QList<StatementWays>, statements);
    QFETCH(int, way);
    QSet<QString> twoWays;
    const QHash<QString, int> ways = ::FileWays(statements, &twoWays);
    QCOMPARE(ways.value(QStringLiteral("impairment"), 0), way);
    QCOMPARE(ways.size(), way == 0 ? 0 : 1);
    // A kind read and given no way is one the file reads two ways.
    QCOMPARE(twoWays.contains(QStringLiteral("impairment")),
             way == 0 && !statements.first().read.isEmpty());
}

// The group's balance sheet and the parent company's of one file read their
// lines one way: 其他综合收益 printed positive and taken off on the group's
// beside the parent's printed negative and added breaks the group's, the
// file's way being the print's own (the earlier sheet's, the group's, would
// read it alone); a company's own 押金保证金 in the parent's 流动资产合计 and
// left out of the group's breaks the group's, naming it. Read alike, both
// read.
void StatementSetChoiceTest::OneWayForTheBalanceSheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("breaks");
    QTest::addColumn<double>("current");  // 流动资产合计, closing
    QTest::addColumn<double>("equity");   // 所有者权益合计, closing
    const QString equity = QStringLiteral("资产负债表“所有者权益(或股东权益)合计”（%1）为 %2，而“实收资本(或股本)”、“其他综合收益”与"
                                          "“未分配利润”之和为 %3，相差 %4（恰为“其他综合收益”的两倍）");
    const QString current = QStringLiteral("资产负债表“流动资产合计”（%1）为 %2，而其上所列各项目之和为 %3，相差 %4（恰为“押金保证金”的金额）");
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        const auto row = [&suffix](const char *name, const char *file) -> QTestData & {
            return QTest::newRow(qPrintable(QString::fromUtf8(name) + suffix)) << QString::fromUtf8(file) + suffix;
        };
        row("other comprehensive income one way", "group-parent-oci") << QString() << 990000.0 << 1120000.0;
        row("other comprehensive income two ways", "group-parent-oci-two-ways")
            << equity.arg(QStringLiteral("期末余额"), QStringLiteral("1,120,000.00"), QStringLiteral("1,180,000.00"),
                          QStringLiteral("60,000.00"))
                   + QStringLiteral("；")
                   + equity.arg(QStringLiteral("年初余额"), QStringLiteral("1,070,000.00"), QStringLiteral("1,110,000.00"),
                                QStringLiteral("40,000.00"))
            << 990000.0 << 1120000.0;
        row("a company's line in both", "group-parent-deposit") << QString() << 1040000.0 << 1170000.0;
        row("a company's line in one", "group-parent-deposit-two-ways")
            << current.arg(QStringLiteral("期末余额"), QStringLiteral("990,000.00"), QStringLiteral("1,040,000.00"),
                           QStringLiteral("50,000.00"))
                   + QStringLiteral("；")
                   + current.arg(QStringLiteral("年初余额"), QStringLiteral("920,000.00"), QStringLiteral("960,000.00"),
                                 QStringLiteral("40,000.00"))
            << 990000.0 << 1120000.0;
    }
}

void StatementSetChoiceTest::OneWayForTheBalanceSheets()
{
    QFETCH(QString, file);
    QFETCH(QString, breaks);
    QFETCH(double, current);
    QFETCH(double, equity);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(Import(file, &sets, &error), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(set.choiceNote, QStringLiteral("文件含合并报表与母公司报表，已采用合并报表"));
    QCOMPARE(StatementIdentityCheck::Summary(set.identityBreaks), breaks);
    QCOMPARE(StatementIdentityCheck::Summary(set.figures.identityBreaks), QString());
    QCOMPARE(set.Amount(QStringLiteral("流动资产合计"), false), current);
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), equity);
}

// A file's statements printed by one program one way: in 万元 to two places
// adding exactly what they print, or rounding each figure on its own. An
// income statement's few sums, one of them 0.01 off, could be a rounded
// print's; beside a balance sheet whose every sum ties, the file adds
// exactly and the 0.01 is a slip. Beside one whose sums show its rounding,
// it is the print's own.
void StatementSetChoiceTest::OneRoundingForTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("breaks");   // the income statement's
    QTest::newRow("exact") << "wan-exact.xlsx" << QString();
    QTest::newRow("exact, 营业成本 0.01 off")
        << "wan-exact-slip.xlsx"
        << QStringLiteral("利润表“二、营业利润”（本月金额）为 391.55，而其上所列各项目按报表加减所得为 391.54，相差 0.01");
    QTest::newRow("rounded") << "wan-rounded.xlsx" << QString();
    QTest::newRow("rounded, 营业成本 0.01 off") << "wan-rounded-slip.xlsx" << QString();
}

void StatementSetChoiceTest::OneRoundingForTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, breaks);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(Import(file, &sets, &error), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const FinancialStatementSet &set = sets.first();
    QCOMPARE(StatementIdentityCheck::Summary(set.identityBreaks), QString());
    QCOMPARE(StatementIdentityCheck::Summary(set.figures.identityBreaks), breaks);
    // Alone, the month's sums leave the print's rounding open.
    const StatementIdentityCheck alone({}, {}, QStringLiteral("万元"));
    QCOMPARE(StatementIdentityCheck::Summary(alone.IncomeStatement(set.figures.sheetLines)), QString());
}

// One balance sheet and one income statement, weighed together all the
// same: a balance sheet whose many sums tie looks exact on its own, and a
// line of the company's own 0.01 off is a slip; beside an income statement
// whose sums show the print's rounding, it is read again as rounded, and
// the 0.01 is the print's own.
void StatementSetChoiceTest::OneRoundingForOneSet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("breaks");   // the balance sheet's
    QTest::newRow("exact") << "wan-set-exact.xlsx"
                           << QStringLiteral("资产负债表“流动资产合计”（期末余额）为 427.96，而其上所列各项目之和为 427.97，相差 0.01"
                                             "（其中“应收出口退税”不在所识别的报表格式中，计入与否均不相符）");
    QTest::newRow("rounded") << "wan-set-rounded.xlsx" << QString();
}

void StatementSetChoiceTest::OneRoundingForOneSet()
{
    QFETCH(QString, file);
    QFETCH(QString, breaks);
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(Import(file, &sets, &error), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(StatementIdentityCheck::Summary(sets.first().identityBreaks), breaks);
    QCOMPARE(StatementIdentityCheck::Summary(sets.first().figures.identityBreaks), QString());
    // Alone, the balance sheet's sums show it exact.
    QVERIFY(!StatementIdentityCheck({}, {}, QStringLiteral("万元")).BalanceSheet(sets.first().BalanceLines()).isEmpty());
}

// A statement read again by its file's rounding keeps the file's two-ways
// breaks of its first reading, which no reading of its sheet gives, and
// none of that reading's own.
void StatementSetChoiceTest::BreaksReadAgain()
{
    StatementIdentityBreak own;
    own.statement = QStringLiteral("资产负债表");
    own.line = QStringLiteral("流动资产合计");
    own.read = 100.01;
    own.expected = 100;
    StatementIdentityBreak twoWays;
    twoWays.statement = QStringLiteral("资产负债表");
    twoWays.twoWays = QStringList{QStringLiteral("预缴款项")};
    StatementIdentityBreak again = own;
    again.line = QStringLiteral("资产总计");
    QCOMPARE(StatementIdentityCheck::Summary(::BreaksReadAgain({own, twoWays}, {again})),
             StatementIdentityCheck::Summary({again, twoWays}));
}

QTEST_GUILESS_MAIN(StatementSetChoiceTest)
#include "statement_set_choice_test.moc"
