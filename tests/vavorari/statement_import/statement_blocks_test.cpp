// Statements side by side and statements going on over pages, through the
// import the analysis makes and the closure page's: each table under its
// own title or heading row its own statement, two companies' tables two
// sets; a page or sheet going on with the statement whose lines it
// continues, whatever it repeats or leaves out atop it. Each grid in 元,
// 千元 and 万元; the prints and workbooks of make_statement_blocks.py read
// through the real spreadsheet and PDF workers.
#include "statement_lines_fixture.h"
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_import.h"

#include <QMap>
#include <QtTest>

#include <cmath>

namespace {

// Its earnings per share are printed as they are in every unit.
const QList<Line> &IncomeLines()
{
    static const QList<Line> lines = FormIncomeLines() + QList<Line>{
        {"七、每股收益：", NAN, NAN},
        {"（一）基本每股收益", 0.55, 0.47},
        {"（二）稀释每股收益", 0.55, 0.47},
    };
    return lines;
}

// A cash-flow statement whose lines name some of the income statement's.
const QList<Line> &CashFlowLines()
{
    static const QList<Line> lines = {
        {"一、经营活动产生的现金流量：", NAN, NAN},
        {"销售商品、提供劳务收到的现金", 9100000, 8400000},
        {"经营活动现金流入小计", 9100000, 8400000},
        {"购买商品、接受劳务支付的现金", 6000000, 5600000},
        {"支付的各项税费", 500000, 490000},
        {"经营活动现金流出小计", 6500000, 6090000},
        {"经营活动产生的现金流量净额", 2600000, 2310000},
        {"二、投资活动产生的现金流量：", NAN, NAN},
        {"投资活动产生的现金流量净额", -2030000, -1710000},
        {"三、筹资活动产生的现金流量：", NAN, NAN},
        {"筹资活动产生的现金流量净额", -300000, -100000},
        {"四、现金及现金等价物净增加额", 270000, 500000},
        {"加：期初现金及现金等价物余额", 980000, 480000},
        {"五、期末现金及现金等价物余额", 1250000, 980000},
    };
    return lines;
}

// The group's: 其中：优先股 and 永续债 under 应付债券 and under 其他权益工具,
// 利息收入 under 营业总收入 and under 财务费用, blank where nil.
QList<Line> GroupBalanceLines()
{
    QList<Line> lines = BalanceLines();
    const auto insertAfter = [&lines](const char *name, const QList<Line> &more) {
        for (int i = 0; i < lines.size(); ++i) {
            if (qstrcmp(lines.at(i).name, name) == 0) {
                for (int k = 0; k < more.size(); ++k)
                    lines.insert(i + 1 + k, more.at(k));
                return;
            }
        }
    };
    insertAfter("长期借款", {{"应付债券", NAN, NAN}, {"其中：优先股", NAN, NAN}, {"永续债", NAN, NAN}});
    insertAfter("实收资本（或股本）", {{"其他权益工具", NAN, NAN}, {"其中：优先股", NAN, NAN}, {"永续债", NAN, NAN}});
    insertAfter("未分配利润", {{"归属于母公司所有者权益（或股东权益）合计", 2700000, 2440000}, {"少数股东权益", NAN, NAN}});
    return lines;
}

const QList<Line> &GroupIncomeLines()
{
    static const QList<Line> lines = {
        {"一、营业总收入", 8600000, 7900000},
        {"其中：营业收入", 8600000, 7900000},
        {"利息收入", NAN, NAN},
        {"二、营业总成本", 7160000, 6660000},
        {"其中：营业成本", 6100000, 5700000},
        {"税金及附加", 60000, 50000},
        {"销售费用", 420000, 380000},
        {"管理费用", 510000, 470000},
        {"财务费用", 70000, 60000},
        {"其中：利息费用", 80000, 70000},
        {"利息收入", 10000, 10000},
        {"三、营业利润（亏损以“－”号填列）", 1440000, 1240000},
        {"加：营业外收入", 30000, 20000},
        {"减：营业外支出", 10000, 20000},
        {"四、利润总额（亏损总额以“－”号填列）", 1460000, 1240000},
        {"减：所得税费用", 365000, 310000},
        {"五、净利润（净亏损以“－”号填列）", 1095000, 930000},
        {"（一）按经营持续性分类", NAN, NAN},
        {"1.持续经营净利润", 1095000, 930000},
        {"（二）按所有权归属分类", NAN, NAN},
        {"1.归属于母公司股东的净利润", 1095000, 930000},
        {"六、其他综合收益的税后净额", NAN, NAN},
        {"七、综合收益总额", 1095000, 930000},
        {"（一）归属于母公司所有者的综合收益总额", 1095000, 930000},
    };
    return lines;
}

struct Unit
{
    QString word;
    double yuan;  // of one printed unit
};

QList<Unit> Units()
{
    return {{QStringLiteral("元"), 1}, {QStringLiteral("千元"), 1000}, {QStringLiteral("万元"), 10000}};
}

bool PerShare(double yuan)
{
    return std::fabs(yuan) < 10;
}

// As printed: a figure in the print's unit, a share's earnings as they are.
double Printed(double yuan, const Unit &unit)
{
    return PerShare(yuan) ? yuan : yuan / unit.yuan;
}

// As the analysis keeps it: 元, or 万元 as printed.
double Stored(double yuan, const Unit &unit)
{
    return unit.word == QStringLiteral("万元") ? yuan / unit.yuan : yuan;
}

QString Cell(double yuan, const Unit &unit)
{
    return std::isnan(yuan) ? QString() : QStringLiteral("#%1").arg(Printed(yuan, unit), 0, 'f', 4);
}

const char *const kCompany = "甲乙有限公司";
const char *const kOther = "丙丁科技有限公司";

// A statement's table: its title (none: none printed), company line and
// heading row (each left out where asked), its lines [from, to).
struct Table
{
    QString title;
    QString company = QString::fromUtf8(kCompany);
    QString date;
    QStringList heads;
    QList<Line> lines;
    bool head = true;      // the company line
    bool heading = true;   // the heading row
    int from = 0;
    int to = 1000;
    double share = 1.0;    // of the figures printed
};

Rows RowsOf(const Table &table, const Unit &unit)
{
    Rows rows;
    if (!table.title.isEmpty())
        rows << QStringList{table.title};
    if (table.head)
        rows << QStringList{QStringLiteral("编制单位：") + table.company, table.date, QStringLiteral("单位：") + unit.word};
    if (table.heading)
        rows << table.heads;
    for (int i = table.from; i < table.to && i < table.lines.size(); ++i) {
        const Line &line = table.lines.at(i);
        const double share = PerShare(line.current) ? 1.0 : table.share;
        rows << QStringList{QString::fromUtf8(line.name), Cell(line.current * share, unit),
                            Cell(line.previous * share, unit)};
    }
    return rows;
}

Table BalanceTable()
{
    return {QStringLiteral("资产负债表"), QString::fromUtf8(kCompany), QStringLiteral("2024年12月31日"),
            {"项目", "期末余额", "上年年末余额"}, BalanceLines()};
}

Table IncomeTable()
{
    return {QStringLiteral("利润表"), QString::fromUtf8(kCompany), QStringLiteral("2024年度"),
            {"项目", "本期金额", "上期金额"}, IncomeLines()};
}

Table CashFlowTable()
{
    return {QStringLiteral("现金流量表"), QString::fromUtf8(kCompany), QStringLiteral("2024年度"),
            {"项目", "本期金额", "上期金额"}, CashFlowLines()};
}

Table Part(Table table, int from, int to, const QString &title = QString(), bool head = false, bool heading = false)
{
    table.from = from;
    table.to = to;
    table.title = title;
    table.head = head;
    table.heading = heading;
    return table;
}

int IndexOf(const QList<Line> &lines, const char *name, int nth = 1)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (qstrcmp(lines.at(i).name, name) == 0 && --nth == 0)
            return i;
    }
    return -1;
}

// Tables side by side, a blank column between.
Rows Beside(const Rows &left, const Rows &right)
{
    Rows out;
    for (int i = 0; i < std::max(left.size(), right.size()); ++i) {
        QStringList row = left.value(i);
        while (row.size() < 4)
            row << QString();
        out << row + right.value(i);
    }
    return out;
}

QString ItemName(const char *printed)
{
    return QString::fromUtf8(printed).replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

// Every line the statements print with a figure, against what the
// analysis read: the balance items as it keeps them, the income
// statement's lines as printed.
QStringList LineFaults(const FinancialStatementSet &set, const QList<Line> &balance, const QList<Line> &income,
                       const Unit &unit)
{
    QStringList faults;
    for (const Line &line : balance) {
        if (std::isnan(line.current))
            continue;
        const StatementItem *item = FindItem(set.items, ItemName(line.name));
        if (!item)
            faults << QStringLiteral("no %1").arg(QString::fromUtf8(line.name));
        else if (std::fabs(item->closing - Stored(line.current, unit)) > 0.005
                 || std::fabs(item->opening - Stored(line.previous, unit)) > 0.005)
            faults << QStringLiteral("%1 %2 / %3").arg(QString::fromUtf8(line.name)).arg(item->closing).arg(item->opening);
    }
    QMap<QString, int> seen;  // a name printed twice (利息收入) is each time its own line
    for (const Line &line : income) {
        const int nth = seen[QString::fromUtf8(line.name)]++;
        if (std::isnan(line.current))
            continue;
        int left = nth;
        const auto read = std::find_if(set.figures.sheetLines.begin(), set.figures.sheetLines.end(),
                                       [&line, &left](const StatementLine &sheetLine) {
                                           return sheetLine.name == QString::fromUtf8(line.name) && left-- == 0;
                                       });
        if (read == set.figures.sheetLines.end())
            faults << QStringLiteral("no %1").arg(QString::fromUtf8(line.name));
        else if (std::fabs(read->amounts[0] - Printed(line.current, unit)) > 0.00005
                 || std::fabs(read->amounts[1] - Printed(line.previous, unit)) > 0.00005)
            faults << QStringLiteral("%1 %2 / %3").arg(QString::fromUtf8(line.name)).arg(read->amounts[0]).arg(read->amounts[1]);
    }
    const double netProfit = set.figures.Line(IncomeLine::NetProfit).current;
    if (std::fabs(netProfit - Stored(1095000, unit)) > 0.005)
        faults << QStringLiteral("净利润 %1").arg(netProfit);
    for (const StatementIdentityBreak &broken : set.identityBreaks + set.figures.identityBreaks)
        faults << broken.Text();
    return faults;
}

// The closure page's balances in 元 against the balance sheet's.
QStringList ClosureFaults(const SpreadsheetWorkbook &workbook)
{
    QMap<QString, double> values;
    QString error;
    if (!ExtractClosureBalances(workbook, &values, &error))
        return {QStringLiteral("closure: ") + error};
    QStringList faults;
    const QMap<QString, const char *> keys{{"cash", "货币资金"},       {"totalAssets", "资产总计"},
                                           {"totalLiabilities", "负债合计"}, {"capital", "实收资本（或股本）"},
                                           {"retainedProfit", "未分配利润"}, {"longLoans", "长期借款"}};
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const double want = BalanceLines().at(IndexOf(BalanceLines(), it.value())).current;
        if (std::fabs(values.value(it.key()) - want) > 0.005)
            faults << QStringLiteral("closure %1 %2 for %3").arg(it.key()).arg(values.value(it.key())).arg(want);
    }
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(SpreadsheetWorkbook)
Q_DECLARE_METATYPE(Unit)

class StatementBlocksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void SideBySide_data();
    void SideBySide();
    void TwoCompanies_data();
    void TwoCompanies();
    void GoesOnAsItsLinesDo_data();
    void GoesOnAsItsLinesDo();
    void AFormulaOnTheLaterPart_data();
    void AFormulaOnTheLaterPart();
    void UnitNotStated_data();
    void UnitNotStated();
    void FilesWrittenByRealTools_data();
    void FilesWrittenByRealTools();

private:
    TestInstallTree m_tree;
};

void StatementBlocksTest::initTestCase()
{
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString made = RunFixtureScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_statement_blocks.py"),
                                          {m_tree.Path(QStringLiteral("files"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// Each table under its own heading row is its own statement: the income
// statement is read from its own columns, never from the cash-flow
// statement's beside it; the two sides of one balance sheet are one.
void StatementBlocksTest::SideBySide_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        const Rows balance = RowsOf(BalanceTable(), unit);
        const Rows income = RowsOf(IncomeTable(), unit);
        QTest::newRow(in + ", the income statement beside the cash-flow statement")
            << Book({{"资产负债表", balance}, {"利润表及现金流量表", Beside(income, RowsOf(CashFlowTable(), unit))}})
            << unit;
        QTest::newRow(in + ", beside an untitled cash-flow statement")
            << Book({{"资产负债表", balance},
                     {"利润表", Beside(income, Rows{{""}, {""}} + RowsOf(Part(CashFlowTable(), 0, 1000, {}, false, true), unit))}})
            << unit;
        QTest::newRow(in + ", the balance sheet beside the income statement")
            << Book({{"财务报表", Beside(balance, income)}}) << unit;
        // The company line over the first table alone heads both.
        Rows shared = Beside(balance, income);
        shared[1] = QStringList{QStringLiteral("编制单位：") + QString::fromUtf8(kCompany)};
        shared.insert(2, QStringList{"", "2024年12月31日", "单位：" + unit.word, "", "", "2024年度", "单位：" + unit.word});
        QTest::newRow(in + ", the balance sheet beside the income statement under one company line")
            << Book({{"财务报表", shared}}) << unit;
        // The income statement going on onto a sheet of its own.
        const int oci = IndexOf(IncomeLines(), "五、其他综合收益的税后净额");
        Table incomeFirst = IncomeTable();
        incomeFirst.to = oci;
        QTest::newRow(in + ", beside the balance sheet, the income statement going on onto a sheet of its own")
            << Book({{"财务报表", Beside(balance, RowsOf(incomeFirst, unit))}, {"Sheet2", RowsOf(Part(IncomeTable(), oci, 1000), unit)}})
            << unit;
        const int claims = IndexOf(BalanceLines(), "流动负债：");
        Table assets = BalanceTable();
        assets.to = claims;
        QTest::newRow(in + ", the balance sheet as two tables under 项目")
            << Book({{"资产负债表", Beside(RowsOf(assets, unit), Rows{{""}, {""}} + RowsOf(Part(BalanceTable(), claims, 1000,
                                                                                                      {}, false, true), unit))},
                     {"利润表", income}})
            << unit;
        // One balance sheet flowing in two column blocks under one title,
        // the unit printed at the page's right edge, over the later block.
        const int flow = IndexOf(BalanceLines(), "非流动资产：");
        Table flowingFirst = BalanceTable();
        flowingFirst.to = flow;
        Rows flowing = Beside(RowsOf(flowingFirst, unit), Rows{{""}, {""}} + RowsOf(Part(BalanceTable(), flow, 1000, {}, false, true), unit));
        flowing[1] = QStringList{QStringLiteral("编制单位：") + QString::fromUtf8(kCompany), "2024年12月31日", "", "", "", "",
                                 "单位：" + unit.word};
        QTest::newRow(in + ", the balance sheet flowing in two column blocks, its unit over the later one")
            << Book({{"资产负债表", flowing}, {"利润表", income}}) << unit;
        // Both going on onto a later sheet, each under its title again.
        const int cut = IndexOf(IncomeLines(), "财务费用");
        const int flowCut = IndexOf(CashFlowLines(), "二、投资活动产生的现金流量：");
        Table incomeToCut = IncomeTable();
        incomeToCut.to = cut;
        Table flowFirst = CashFlowTable();
        flowFirst.to = flowCut;
        QTest::newRow(in + ", both going on onto a later sheet")
            << Book({{"资产负债表", balance},
                     {"利润表", Beside(RowsOf(incomeToCut, unit), RowsOf(flowFirst, unit))},
                     {"利润表（续）", Beside(RowsOf(Part(IncomeTable(), cut, 1000, "利润表（续）", false, true), unit),
                                           RowsOf(Part(CashFlowTable(), flowCut, 1000, "现金流量表（续）", false, true), unit))}})
            << unit;
    }
}

void StatementBlocksTest::SideBySide()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = LineFaults(set, BalanceLines(), IncomeLines(), unit);
    faults << ClosureFaults(workbook);
    if (set.figures.companyName != QString::fromUtf8(kCompany))
        faults << QStringLiteral("the income statement's company %1").arg(set.figures.companyName);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(StatementSheets(workbook).size(), 2);
}

// Two companies' tables side by side are two sets: the import refuses them
// as it refuses two sets, the closure page names both companies.
void StatementBlocksTest::TwoCompanies_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    const Unit yuan{QStringLiteral("元"), 1};
    Table otherBalance = BalanceTable();
    otherBalance.company = QString::fromUtf8(kOther);
    otherBalance.share = 0.5;
    Table otherIncome = IncomeTable();
    otherIncome.company = QString::fromUtf8(kOther);
    otherIncome.share = 0.5;
    const Rows gap{{""}};
    QTest::newRow("each company's statements one below the other")
        << Book({{"报表", Beside(RowsOf(BalanceTable(), yuan) + gap + RowsOf(IncomeTable(), yuan),
                                RowsOf(otherBalance, yuan) + gap + RowsOf(otherIncome, yuan))}});
    QTest::newRow("a sheet a statement")
        << Book({{"资产负债表", Beside(RowsOf(BalanceTable(), yuan), RowsOf(otherBalance, yuan))},
                 {"利润表", Beside(RowsOf(IncomeTable(), yuan), RowsOf(otherIncome, yuan))}});
    // The other company's date on a line of its own: its heading row a row
    // lower, beside the first's first line.
    const auto lower = [&yuan](const Table &table) {
        Rows rows = RowsOf(table, yuan);
        rows.insert(2, QStringList{table.date, QString(), QStringLiteral("单位：元")});
        rows[1] = QStringList{QStringLiteral("编制单位：") + table.company};
        return rows;
    };
    QTest::newRow("the other's heading row a row lower")
        << Book({{"资产负债表", Beside(RowsOf(BalanceTable(), yuan), lower(otherBalance))},
                 {"利润表", Beside(RowsOf(IncomeTable(), yuan), lower(otherIncome))}});
    // A heading of two rows: 金额 over the amounts' headings, beside the
    // label's heading alone.
    const auto twoRows = [&yuan](const Table &table) {
        Rows rows = RowsOf(table, yuan);
        for (int r = 0; r < rows.size(); ++r) {
            if (rows.at(r).value(0) != QStringLiteral("项目"))
                continue;
            rows.insert(r + 1, QStringList{QString(), rows.at(r).value(1), rows.at(r).value(2)});
            rows[r] = QStringList{QStringLiteral("项目"), QStringLiteral("金额")};
            break;
        }
        return rows;
    };
    QTest::newRow("a heading of two rows")
        << Book({{"资产负债表", Beside(twoRows(BalanceTable()), twoRows(otherBalance))},
                 {"利润表", Beside(twoRows(IncomeTable()), twoRows(otherIncome))}});
    // Figures alike do not make them one company's.
    Table sameBalance = otherBalance;
    sameBalance.share = 1.0;
    Table sameIncome = otherIncome;
    sameIncome.share = 1.0;
    QTest::newRow("the other company's figures the same")
        << Book({{"资产负债表", Beside(RowsOf(BalanceTable(), yuan), RowsOf(sameBalance, yuan))},
                 {"利润表", Beside(RowsOf(IncomeTable(), yuan), RowsOf(sameIncome, yuan))}});
}

void StatementBlocksTest::TwoCompanies()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    // Naming both companies.
    QVERIFY2(refused.startsWith(QStringLiteral("所选文件含两家企业的报表")) && refused.contains(QString::fromUtf8(kCompany))
                 && refused.contains(QString::fromUtf8(kOther)),
             qPrintable(refused));
    QStringList companies;
    for (const WorkbookSheet &sheet : StatementSheets(workbook))
        companies << DetectStatementCompany(sheet);
    QCOMPARE(companies.size(), 4);
    QCOMPARE(companies.count(QString::fromUtf8(kCompany)), 2);
    QCOMPARE(companies.count(QString::fromUtf8(kOther)), 2);
    QMap<QString, double> values;
    QString error;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QVERIFY2(error.contains(QString::fromUtf8(kCompany)) && error.contains(QString::fromUtf8(kOther)), qPrintable(error));
}

// A page or sheet goes on with the statement whose lines it continues: a
// title marked （续） without the heading row, the heading row and the title
// printed again, a later line printed after the statement's last one read
// (其他综合收益 … 每股收益 after 净利润), a line its form prints twice
// (永续债, 利息收入); what it prints atop its lines is none of them.
void StatementBlocksTest::GoesOnAsItsLinesDo_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("claimsTotal");  // as printed, where not the form's
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        const Rows balance = RowsOf(BalanceTable(), unit);
        const Rows income = RowsOf(IncomeTable(), unit);
        const int assets = IndexOf(BalanceLines(), "非流动资产：");
        const int claims = IndexOf(BalanceLines(), "非流动负债：");
        Table first = BalanceTable();
        first.to = assets;
        QTest::newRow(in + ", a later sheet 资产负债表（续） without the heading row")
            << Book({{"资产负债表", RowsOf(first, unit)},
                     {"资产负债表（续）", RowsOf(Part(BalanceTable(), assets, 1000, "资产负债表（续）", true), unit)},
                     {"利润表", income}})
            << unit << false << QString();
        QTest::newRow(in + ", a later sheet under the report's running header and its unit, without the heading row")
            << Book({{"资产负债表", RowsOf(first, unit)},
                     {"Sheet2", Rows{{"甲乙有限公司 2024年年度报告"}, {"", "", "单位：" + unit.word}} + RowsOf(Part(BalanceTable(), assets, 1000), unit)},
                     {"利润表", income}})
            << unit << false << QString();
        // Its grand total worded 合计, a draft's line and the signatures
        // under its last line.
        Table worded = BalanceTable();
        worded.lines.last().name = "负债和所有者权益合计";
        QTest::newRow(in + ", the claims' total worded 合计, a draft's line under it")
            << Book({{"资产负债表", RowsOf(worded, unit) + Rows{{"（草稿）货币资金", "#1", "#1"},
                                                                  {"法定代表人：张三", "会计机构负责人：李四"}}},
                     {"利润表", income}})
            << unit << false << QStringLiteral("负债和所有者权益合计");
        QTest::newRow(in + ", a part 资产负债表（续） under the first, without the heading row")
            << Book({{"资产负债表", RowsOf(first, unit) + RowsOf(Part(BalanceTable(), assets, 1000, "资产负债表（续）"), unit)},
                     {"利润表", income}})
            << unit << false << QString();
        const int oci = IndexOf(IncomeLines(), "五、其他综合收益的税后净额");
        Table incomeFirst = IncomeTable();
        incomeFirst.to = oci;
        QTest::newRow(in + ", the income statement going on past 净利润 without the heading row")
            << Book({{"资产负债表", balance}, {"利润表", RowsOf(incomeFirst, unit)},
                     {"Sheet3", RowsOf(Part(IncomeTable(), oci, 1000), unit)}})
            << unit << false << QString();
        Table claimsFirst = BalanceTable();
        claimsFirst.to = claims;
        QTest::newRow(in + ", each sheet titled and headed again, from 非流动负债： on")
            << Book({{"资产负债表", RowsOf(claimsFirst, unit)},
                     {"资产负债表 (2)", RowsOf(Part(BalanceTable(), claims, 1000, "资产负债表", false, true), unit)},
                     {"利润表", RowsOf(incomeFirst, unit)},
                     {"利润表 (2)", RowsOf(Part(IncomeTable(), oci, 1000, "利润表", true, true), unit)}})
            << unit << false << QString();
        // The group's, each later sheet from the line printed a second time.
        Table groupBalance = BalanceTable();
        groupBalance.title = QStringLiteral("合并资产负债表");
        groupBalance.lines = GroupBalanceLines();
        Table groupIncome = IncomeTable();
        groupIncome.title = QStringLiteral("合并利润表");
        groupIncome.lines = GroupIncomeLines();
        const int again = IndexOf(groupBalance.lines, "永续债", 2);
        const int preferred = IndexOf(groupBalance.lines, "其中：优先股", 2);
        const int interest = IndexOf(groupIncome.lines, "利息收入", 2);
        for (const int cut : {again, preferred}) {
            Table balanceFirst = groupBalance;
            balanceFirst.to = cut;
            Table incomeFirstOfGroup = groupIncome;
            incomeFirstOfGroup.to = interest;
            QTest::newRow(in + ", the group's going on from " + groupBalance.lines.at(cut).name + " and 利息收入 again")
                << Book({{"合并资产负债表", RowsOf(balanceFirst, unit)}, {"Sheet2", RowsOf(Part(groupBalance, cut, 1000), unit)},
                         {"合并利润表", RowsOf(incomeFirstOfGroup, unit)},
                         {"Sheet4", RowsOf(Part(groupIncome, interest, 1000, {}, false, true), unit)}})
                << unit << true << QString();
        }
    }
}

void StatementBlocksTest::GoesOnAsItsLinesDo()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    QFETCH(bool, group);
    QFETCH(QString, claimsTotal);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QList<Line> balance = group ? GroupBalanceLines() : BalanceLines();
    const QByteArray printed = claimsTotal.toUtf8();
    if (!claimsTotal.isEmpty())
        balance.last().name = printed.constData();
    QStringList faults = LineFaults(set, balance, group ? GroupIncomeLines() : IncomeLines(), unit);
    faults << ClosureFaults(workbook);
    // Nothing atop a later part is a line (its title, its company), nor
    // anything under the statement's last line.
    for (const StatementItem &item : set.items) {
        if (item.name.contains(QStringLiteral("资产负债表")) || item.name.contains(QStringLiteral("编制单位"))
            || item.name.contains(QStringLiteral("报告")) || item.name.contains(QStringLiteral("单位"))
            || item.name.contains(QStringLiteral("法定代表人")) || item.name.contains(QStringLiteral("草稿")))
            faults << QStringLiteral("an item %1").arg(item.name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(StatementSheets(workbook).size(), 2);
}

// A line below the lines the analysis reads, on a later part, whose cell is
// a formula without its saved result (稀释每股收益) is named, never read as 0
// nor passed over.
void StatementBlocksTest::AFormulaOnTheLaterPart_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    const Unit yuan{QStringLiteral("元"), 1};
    const int diluted = IndexOf(IncomeLines(), "（二）稀释每股收益");
    Table first = IncomeTable();
    first.to = diluted;
    const Rows formula{{"（二）稀释每股收益", "=B27", "=C27"}};
    QTest::newRow("on a sheet of its own")
        << Book({{"资产负债表", RowsOf(BalanceTable(), yuan)}, {"利润表", RowsOf(first, yuan)}, {"Sheet3", formula}});
    QTest::newRow("under the heading row again")
        << Book({{"资产负债表", RowsOf(BalanceTable(), yuan)},
                 {"利润表", RowsOf(first, yuan) + Rows{{"项目", "本期金额", "上期金额"}} + formula}});
}

void StatementBlocksTest::AFormulaOnTheLaterPart()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QString said = QStringLiteral("利润表“（二）稀释每股收益”（本期金额）的公式未保存计算结果，也无法按报表其他项目算出，未读取该项目");
    QVERIFY2(set.figures.readNotes.contains(said), qPrintable(set.figures.readNotes.join(QLatin1Char('\n'))));
}

// A file that names no unit anywhere is read as 元 and says so, on the
// analysis and the closure page alike; one that names it anywhere (the
// income statement's 单位：元) says nothing.
void StatementBlocksTest::UnitNotStated_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QStringList>("said");
    const Unit yuan{QStringLiteral("元"), 1};
    const auto withoutUnit = [](Rows rows) {
        for (QStringList &row : rows) {
            for (QString &cell : row) {
                if (cell.startsWith(QStringLiteral("单位")))
                    cell.clear();
            }
        }
        return rows;
    };
    const QString balance = QStringLiteral("资产负债表未注明金额单位，已按元读取");
    const QString income = QStringLiteral("利润表未注明金额单位，已按元读取");
    QTest::newRow("no unit anywhere")
        << Book({{"资产负债表", withoutUnit(RowsOf(BalanceTable(), yuan))}, {"利润表", withoutUnit(RowsOf(IncomeTable(), yuan))}})
        << QStringList{balance, income};
    QTest::newRow("named beside the income statement alone")
        << Book({{"资产负债表", withoutUnit(RowsOf(BalanceTable(), yuan))}, {"利润表", RowsOf(IncomeTable(), yuan)}})
        << QStringList();
    QTest::newRow("both named") << Book({{"资产负债表", RowsOf(BalanceTable(), yuan)}, {"利润表", RowsOf(IncomeTable(), yuan)}})
                                << QStringList();
}

void StatementBlocksTest::UnitNotStated()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QStringList, said);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QCOMPARE(set.unit, QStringLiteral("元"));
    QStringList unitNotes;
    for (const QString &note : set.ReadNotes()) {
        if (note.contains(QStringLiteral("金额单位")))
            unitNotes << note;
    }
    QCOMPARE(unitNotes, said);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes), qPrintable(error));
    QCOMPARE(readNotes.contains(said.value(0)), !said.isEmpty());
    QCOMPARE(values.value(QStringLiteral("cash")), 1250000.0);
}

// The prints and workbooks of make_statement_blocks.py, read through the
// real PDF and spreadsheet workers.
void StatementBlocksTest::FilesWrittenByRealTools_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<bool>("group");
    const Unit yuan{QStringLiteral("元"), 1};
    const Unit wan{QStringLiteral("万元"), 10000};
    QTest::newRow("the income statement beside the cash-flow statement over two pages")
        << "beside-cash-flow.pdf" << yuan << false;
    QTest::newRow("the balance sheet beside the income statement") << "beside-income.pdf" << yuan << false;
    QTest::newRow("资产负债表（续） and a page past 净利润, without heading rows") << "continued-bare.pdf" << yuan << false;
    QTest::newRow("pages going on without their heading row, the first line centred in its cells")
        << "continued-centred.pdf" << yuan << false;
    QTest::newRow("the title again atop each page, the unit on the first alone") << "retitled-wanyuan.pdf" << wan << false;
    QTest::newRow("the balance sheet flowing in two column blocks, the unit over the later one")
        << "flowing-wanyuan.pdf" << wan << false;
    QTest::newRow("the group's print, going on from the lines printed again") << "group.pdf" << yuan << true;
    QTest::newRow("the group's workbook, going on from the lines printed again") << "group.xlsx" << yuan << true;
    QTest::newRow("two companies side by side") << "two-companies.pdf" << yuan << false;
}

void StatementBlocksTest::FilesWrittenByRealTools()
{
    QFETCH(QString, file);
    QFETCH(Unit, unit);
    QFETCH(bool, group);
    const QString path = m_tree.Path(QStringLiteral("files/") + file);
    BusinessWorkbookReader reader;
    SpreadsheetWorkbook workbook;
    QString error;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QList<FinancialStatementSet> sets;
    const bool read = ImportFinancialStatements({path}, &sets, &error, &reader);
    QMap<QString, double> values;
    QString closureError;
    const bool filled = ExtractClosureBalances(workbook, &values, &closureError);
    if (file.startsWith(QStringLiteral("two-companies"))) {
        QVERIFY(!read);
        QVERIFY2(error.startsWith(QStringLiteral("所选文件含两家企业的报表")) && error.contains(QString::fromUtf8(kCompany))
                     && error.contains(QString::fromUtf8(kOther)),
                 qPrintable(error));
        QVERIFY(!filled);
        QVERIFY2(closureError.contains(QString::fromUtf8(kOther)), qPrintable(closureError));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().unit, unit.word);
    QStringList faults = group ? LineFaults(sets.first(), GroupBalanceLines(), GroupIncomeLines(), unit)
                               : LineFaults(sets.first(), BalanceLines(), IncomeLines(), unit);
    faults << ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(StatementBlocksTest)
#include "statement_blocks_test.moc"
