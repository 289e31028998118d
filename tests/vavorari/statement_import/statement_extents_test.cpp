// Where a statement stands and how far it runs, through the import the
// analysis makes and the closure page's: a statement over sheet parts and
// pages, the notes after it, a statement read in half, the lines below its
// last one. Each case in 元, 千元 and 万元.
#include "statement_lines_fixture.h"
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_import.h"

#include <QMap>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

struct Unit
{
    QString word;
    double yuan;  // of one printed unit
};

// The figures as the analysis stores them: 元, or 万元 as printed.
double Stored(double yuan, const Unit &unit)
{
    return unit.word == QStringLiteral("万元") ? yuan / unit.yuan : yuan;
}

QString Printed(double yuan, const Unit &unit)
{
    return std::isnan(yuan) ? QString() : QStringLiteral("#%1").arg(yuan / unit.yuan, 0, 'f', 2);
}

// How the rows carry a 附注 column.
enum class Notes { None, References, NumberCells };

QStringList LineRow(const Line &line, const Unit &unit, Notes notes, int index)
{
    QStringList row{QString::fromUtf8(line.name)};
    if (notes == Notes::References)
        row << (std::isnan(line.current) ? QString() : QStringLiteral("七、%1").arg(index));
    else if (notes == Notes::NumberCells)
        row << (std::isnan(line.current) ? QString() : QStringLiteral("#%1").arg(index));
    return row << Printed(line.current, unit) << Printed(line.previous, unit);
}

QStringList Heading(const QStringList &amounts, Notes notes)
{
    return QStringList{"项目"} + (notes == Notes::None ? QStringList() : QStringList{"附注"}) + amounts;
}

// A statement's rows from lines [from, to): the title and header above the
// first part's, the heading row (repeated on a later part under a report's
// running header where asked).
Rows StatementRows(const QString &title, const QString &date, const QStringList &amounts, const QList<Line> &lines,
                   int from, int to, const Unit &unit, Notes notes, bool header, bool runningHeader)
{
    Rows rows;
    if (header) {
        rows << QStringList{title} << QStringList{"编制单位：甲乙有限公司", date, QStringLiteral("单位：") + unit.word};
    } else if (runningHeader) {
        rows << QStringList{"甲乙有限公司 2024年年度报告"};
    }
    if (header || runningHeader)
        rows << Heading(amounts, notes);
    for (int i = from; i < to && i < lines.size(); ++i)
        rows << LineRow(lines.at(i), unit, notes, i + 1);
    return rows;
}

const QStringList kBalanceHeadings{"2024年12月31日", "2023年12月31日"};
const QStringList kIncomeHeadings{"2024年度", "2023年度"};

Rows Balance(const Unit &unit, Notes notes = Notes::None, int from = 0, int to = 1000, bool header = true,
             bool runningHeader = false)
{
    return StatementRows("合并资产负债表", "2024年12月31日", kBalanceHeadings, BalanceLines(), from, to, unit, notes, header,
                         runningHeader);
}

Rows Income(const Unit &unit, Notes notes = Notes::None, int from = 0, int to = 1000, bool header = true,
            bool runningHeader = false)
{
    return StatementRows("合并利润表", "2024年1-12月", kIncomeHeadings, FormIncomeLines(), from, to, unit, notes, header,
                         runningHeader);
}

int IndexOf(const QList<Line> &lines, const char *name)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (QString::fromUtf8(lines.at(i).name) == QString::fromUtf8(name))
            return i;
    }
    return -1;
}

// The balance sheet two-sided, the assets beside the claims; rows [from,
// to) of its table under the title and heading row, or under the heading
// row repeated beneath a report's running header.
Rows TwoSidedBalance(const Unit &unit, int from, int to, bool header)
{
    const int claims = IndexOf(BalanceLines(), "流动负债：");
    const int rows = std::max(claims, BalanceLines().size() - claims);
    Rows out;
    if (header)
        out << QStringList{"资产负债表"} << QStringList{"编制单位：甲乙有限公司", "", "2024年12月31日", "", "", "单位：" + unit.word};
    else
        out << QStringList{"甲乙有限公司 2024年年度报告"};
    out << QStringList{"资产", "2024年12月31日", "2023年12月31日", "负债和所有者权益", "2024年12月31日", "2023年12月31日"};
    for (int r = from; r < to && r < rows; ++r) {
        QStringList row;
        const int asset = r < claims ? r : -1;
        if (asset >= 0)
            row << LineRow(BalanceLines().at(asset), unit, Notes::None, 0);
        else
            row << QString() << QString() << QString();
        row << LineRow(BalanceLines().at(claims + r), unit, Notes::None, 0);
        out << row;
    }
    return out;
}


// The balance items and the income lines the analysis reads, against the
// figures the statements print.
QStringList Faults(const FinancialStatementSet &set, const Unit &unit)
{
    QStringList faults;
    for (const char *name : {"货币资金", "长期借款", "负债合计", "实收资本(或股本)", "未分配利润",
                             "负债和所有者权益(或股东权益)总计"}) {
        const QString printed = QString::fromUtf8(name);
        const QString listed = QString(printed).replace(QLatin1Char('('), QChar(0xFF08)).replace(QLatin1Char(')'), QChar(0xFF09));
        const StatementItem *item = FindItem(set.items, printed);
        const int line = IndexOf(BalanceLines(), listed.toUtf8().constData());
        if (!item) {
            faults << QStringLiteral("no %1").arg(printed);
            continue;
        }
        const double want = Stored(BalanceLines().at(line).current, unit);
        if (std::fabs(item->closing - want) > 0.005)
            faults << QStringLiteral("%1 %2 for %3").arg(printed).arg(item->closing).arg(want);
    }
    const auto income = [&](IncomeLine line, const char *name) {
        const double want = Stored(FormIncomeLines().at(IndexOf(FormIncomeLines(), name)).current, unit);
        if (std::fabs(set.figures.Line(line).current - want) > 0.005)
            faults << QStringLiteral("%1 %2 for %3").arg(QString::fromUtf8(name)).arg(set.figures.Line(line).current).arg(want);
    };
    income(IncomeLine::Revenue, "一、营业收入");
    income(IncomeLine::FinanceExpenses, "财务费用");
    income(IncomeLine::IncomeTaxExpense, "减：所得税费用");
    income(IncomeLine::NetProfit, "四、净利润（净亏损以“－”号填列）");
    for (const StatementIdentityBreak &broken : set.identityBreaks + set.figures.identityBreaks)
        faults << broken.Text();
    return faults;
}


// The closure page's capital, liabilities and retained profit in 元.
QStringList ClosureFaults(const SpreadsheetWorkbook &workbook)
{
    QMap<QString, double> values;
    QString error;
    if (!ExtractClosureBalances(workbook, &values, &error))
        return {QStringLiteral("closure: ") + error};
    QStringList faults;
    const QMap<QString, const char *> keys{{"capital", "实收资本（或股本）"},
                                           {"totalLiabilities", "负债合计"},
                                           {"retainedProfit", "未分配利润"},
                                           {"longLoans", "长期借款"},
                                           {"cash", "货币资金"}};
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const double want = BalanceLines().at(IndexOf(BalanceLines(), it.value())).current;
        if (std::fabs(values.value(it.key()) - want) > 0.005)
            faults << QStringLiteral("closure %1 %2 for %3").arg(it.key()).arg(values.value(it.key())).arg(want);
    }
    return faults;
}

QList<Unit> Units()
{
    return {{QStringLiteral("元"), 1}, {QStringLiteral("千元"), 1000}, {QStringLiteral("万元"), 10000}};
}

// The rows with a line's name printed otherwise.
Rows Renamed(Rows rows, const QMap<QString, QString> &names)
{
    for (QStringList &row : rows) {
        for (QString &cell : row)
            cell = names.value(cell, cell);
    }
    return rows;
}

// The rows without their unit line's unit.
Rows WithoutUnit(Rows rows)
{
    for (QStringList &row : rows) {
        for (QString &cell : row) {
            if (cell.startsWith(QStringLiteral("单位：")))
                cell.clear();
        }
    }
    return rows;
}

// The notes' tables as annual reports print them: a line's breakdown and,
// for the income statement, the tax reconciliation (利润总额 … 所得税费用).
Rows CashNote(const Unit &unit)
{
    return {{"1、货币资金"},
            {"项目", "期末余额", "上年年末余额"},
            {"库存现金", Printed(12064, unit), Printed(9800, unit)},
            {"银行存款", Printed(1237936, unit), Printed(970200, unit)},
            {"合计", Printed(1250000, unit), Printed(980000, unit)}};
}

Rows TaxNote(const Unit &unit)
{
    return {{"会计利润与所得税费用调整过程"},
            {"项目", "本期发生额", "上期发生额"},
            {"利润总额", Printed(1460000, unit), Printed(1240000, unit)},
            {"按法定/适用税率计算的所得税费用", Printed(365000, unit), Printed(310000, unit)},
            {"不可抵扣的成本、费用和损失的影响", Printed(0, unit), Printed(0, unit)},
            {"所得税费用", Printed(365000, unit), Printed(310000, unit)}};
}

// A cash-flow statement's supplement as it stands under an income
// statement without its title: the heading row again, 净利润 first.
Rows Supplement(const Unit &unit)
{
    return {{"项目", "2024年度", "2023年度"},
            {"销售商品、提供劳务收到的现金", Printed(9100000, unit), Printed(8400000, unit)},
            {"经营活动产生的现金流量净额", Printed(1500000, unit), Printed(1300000, unit)},
            {"净利润", Printed(1095000, unit), Printed(930000, unit)},
            {"加：资产减值准备", Printed(0, unit), Printed(0, unit)},
            {"信用减值损失", Printed(0, unit), Printed(0, unit)},
            {"财务费用", Printed(70000, unit), Printed(60000, unit)},
            {"投资损失", Printed(0, unit), Printed(0, unit)}};
}

} // namespace

Q_DECLARE_METATYPE(SpreadsheetWorkbook)
Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(StatementSheetKind)
Q_DECLARE_METATYPE(Rows)

class StatementExtentsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void RunsToItsLastLine_data();
    void RunsToItsLastLine();
    void NotesByWhatTheyHold_data();
    void NotesByWhatTheyHold();
    void ByTheFormsLines_data();
    void ByTheFormsLines();
    void ACashFlowPageClosesTheStatement();
    void AnUntitledCashFlowPartClosesTheStatement();
    void ATitleOfTheSameKindBeginsItsOwn();
    void TheClaimsGroupAtopALaterPageGoesOn();
    void WithoutItsLastLineIsSaid_data();
    void WithoutItsLastLineIsSaid();
    void ReadInHalfIsSaid_data();
    void ReadInHalfIsSaid();
    void LinesOfItsOwn_data();
    void LinesOfItsOwn();
    void Titles_data();
    void Titles();
    void StackedStatements_data();
    void StackedStatements();
    void SentencesNamingAStatement_data();
    void SentencesNamingAStatement();
    void NotesAreNoStatement_data();
    void NotesAreNoStatement();
    void AWordInAnAmountCell();
    void WhereAStatementEnds_data();
    void WhereAStatementEnds();
    void HeadingRows_data();
    void HeadingRows();
    void GroupRows_data();
    void GroupRows();
    void AHeadingRowAgain_data();
    void AHeadingRowAgain();
    void AHeadingRowAgainAmongWrappedNames_data();
    void AHeadingRowAgainAmongWrappedNames();
    void NamesWrappedOverThreeRowsFiguredInTheMiddle_data();
    void NamesWrappedOverThreeRowsFiguredInTheMiddle();
    void NamesWrappedOverRowsFiguredOnAny_data();
    void NamesWrappedOverRowsFiguredOnAny();
    void AGrandTotalOneGlyphOff_data();
    void AGrandTotalOneGlyphOff();
    void AGlyphOffLineIsPlacedByItsPage_data();
    void AGlyphOffLineIsPlacedByItsPage();
    void ALineOneGlyphOff_data();
    void ALineOneGlyphOff();
    void TwoColumnBlocksUnderOneTitle();
    void FilesWrittenByRealTools_data();
    void FilesWrittenByRealTools();

private:
    TestInstallTree m_tree;
};

void StatementExtentsTest::initTestCase()
{
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    m_tree.Environment().Set("QRX_PAGEGLEAM_PATH", BuiltProgramPath(QStringLiteral("pagegleam")).toUtf8());
    const QString made = RunFixtureScript(QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_statement_extents.py"),
                                          {m_tree.Path(QStringLiteral("files"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// A sheet part, or a later page read as a sheet, without a title of its own
// goes on with a statement that has not reached its grand totals, whatever
// it prints above its lines.
void StatementExtentsTest::RunsToItsLastLine_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    const int claims = IndexOf(BalanceLines(), "非流动负债：");
    const int breakdown = IndexOf(FormIncomeLines(), "（二）将重分类进损益的其他综合收益");
    const int tax = IndexOf(FormIncomeLines(), "减：所得税费用");
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        for (const Notes notes : {Notes::None, Notes::References, Notes::NumberCells}) {
            const QByteArray kind = notes == Notes::None         ? "no 附注 column"
                                    : notes == Notes::References ? "附注 references"
                                                                 : "bare note numbers";
            // One sheet: the heading row again under a running header, past
            // the balance sheet's claims and the income statement's
            // breakdown of its other comprehensive income.
            QTest::newRow(in + ", a sheet part, " + kind)
                << Book({{"资产负债表", Balance(unit, notes, 0, claims) + Balance(unit, notes, claims, 1000, false, true)},
                         {"利润表", Income(unit, notes, 0, breakdown) + Income(unit, notes, breakdown, 1000, false, true)}})
                << unit;
            // Each later page a sheet of its own, as a PDF reader left it.
            QTest::newRow(in + ", a later page, " + kind)
                << Book({{"资产负债表-PDF-1", Balance(unit, notes, 0, claims)},
                         {"PDF第2页", Balance(unit, notes, claims, 1000, false, true)},
                         {"利润表-PDF-3", Income(unit, notes, 0, tax)},
                         {"PDF第4页", Income(unit, notes, tax, 1000, false, true)}})
                << unit;
        }
        // A two-sided balance sheet whose later page holds the claims' one
        // line, under the heading row again or without it.
        const int sides = std::max(IndexOf(BalanceLines(), "流动负债："),
                                   BalanceLines().size() - IndexOf(BalanceLines(), "流动负债："));
        for (const bool repeated : {true, false}) {
            Rows later = TwoSidedBalance(unit, sides - 1, sides, false);
            if (!repeated)
                later = later.mid(2);
            QTest::newRow(in + (repeated ? ", a two-sided later page of one line" : ", a two-sided later page of one line without its heading"))
                << Book({{"资产负债表-PDF-1", TwoSidedBalance(unit, 0, sides - 1, true)},
                         {"PDF第2页", later},
                         {"利润表", Income(unit)}})
                << unit;
        }
        // A two-sided balance sheet whose claims end on its first page, the
        // assets' grand total alone on the later one: not whole before it.
        for (const bool repeated : {true, false}) {
            Rows first = TwoSidedBalance(unit, 0, sides, true);
            QStringList total;
            for (QStringList &row : first) {
                if (row.value(0) == QStringLiteral("资产总计")) {
                    total = row.mid(0, 3);
                    row[0] = row[1] = row[2] = QString();
                }
            }
            Rows later = TwoSidedBalance(unit, 0, 0, false).mid(repeated ? 0 : 2);
            later << total;
            QTest::newRow(in + (repeated ? ", two-sided, the assets' total alone on a later page"
                                         : ", two-sided, the assets' total alone on a later page without its heading"))
                << Book({{"资产负债表-PDF-1", first}, {"PDF第2页", later}, {"利润表", Income(unit)}}) << unit;
        }
        // A two-sided later sheet titled 资产负债表（续） without the heading
        // row, the income statement under its last line.
        QTest::newRow(in + ", two-sided, 资产负债表（续） over the income statement")
            << Book({{"资产负债表", TwoSidedBalance(unit, 0, sides - 1, true)},
                     {"资产负债表（续）", Rows{{"资产负债表（续）"}} + TwoSidedBalance(unit, sides - 1, sides, false).mid(2)
                                             + Rows{{}} + Income(unit)}})
            << unit;
        // A two-sided later page whose first row holds a heading the claims'
        // side printed already (递延税项：, on both sides of the 2001 form)
        // beside the claims' grand total.
        {
            Rows first = TwoSidedBalance(unit, 0, sides - 1, true);
            for (int r = 0; r < first.size(); ++r) {
                if (first.at(r).value(3) == QStringLiteral("负债合计")) {
                    first.insert(r, QStringList{"", "", "", "递延税项："});
                    break;
                }
            }
            Rows later = TwoSidedBalance(unit, sides - 1, sides, false).mid(2);
            later.first()[0] = QStringLiteral("递延税项：");
            QTest::newRow(in + ", two-sided, a later page from a heading both sides print")
                << Book({{"资产负债表-PDF-1", first}, {"PDF第2页", later}, {"利润表", Income(unit)}}) << unit;
        }
        // A later sheet titled 利润表（续） without the heading row, from the
        // lines under 净利润 on, an untitled cash-flow statement under its
        // last line.
        const int continuing = IndexOf(FormIncomeLines(), "（一）持续经营净利润");
        QTest::newRow(in + ", 利润表（续） without its heading over an untitled cash-flow statement")
            << Book({{"资产负债表", Balance(unit)},
                     {"利润表", Income(unit, Notes::None, 0, continuing)},
                     {"利润表（续）", Rows{{"利润表（续）"}} + Income(unit, Notes::None, continuing, 1000, false, false)
                                         + Rows{{}} + Supplement(unit)}})
            << unit;
        // The grand total's name wrapped over the sheets (a PDF-to-Excel
        // conversion's): its first words the last row, alone, the rest with
        // its figures atop a sheet titled as going on, wherever it stands.
        const int grand = BalanceLines().size() - 1;
        QStringList wrappedRest = LineRow(BalanceLines().at(grand), unit, Notes::None, 0);
        wrappedRest[0] = QStringLiteral("（或股东权益）总计");
        const Rows cutBalance = Balance(unit, Notes::None, 0, grand) + Rows{{"负债和所有者权益"}};
        const Rows notesSheet{{"财务报表附注"}, {"一、公司基本情况"}};
        for (const QString &title : {QStringLiteral("资产负债表（续）"), QStringLiteral("资产负债表续")}) {
            const QPair<QString, Rows> goingOn{QStringLiteral("Sheet9"), Rows{{title}, wrappedRest}};
            QTest::newRow(qPrintable(QStringLiteral("%1, the grand total's name wrapped onto %2 after the notes")
                                         .arg(unit.word, title)))
                << Book({{"资产负债表", cutBalance}, {"利润表", Income(unit)}, {"附注", notesSheet}, goingOn}) << unit;
            QTest::newRow(qPrintable(QStringLiteral("%1, the grand total's name wrapped onto %2 first").arg(unit.word, title)))
                << Book({goingOn, {"资产负债表", cutBalance}, {"利润表", Income(unit)}}) << unit;
        }
        // The notes' heading under the balance sheet, the income statement's
        // title at the page's foot under it, its table on the next page: its
        // period stated by its title's date alone.
        const Rows titledIncome = Renamed(Income(unit), {{"2024年度", "本期金额"}, {"2023年度", "上期金额"}});
        QTest::newRow(in + ", the notes' heading over a title whose table the next page prints")
            << Book({{"资产负债表-PDF-1", Balance(unit) + Rows{{}, {"财务报表附注"}, {"本公司执行企业会计准则，按月编制财务报表"}}
                                               + titledIncome.mid(0, 2)},
                     {"PDF第2页", titledIncome.mid(2)}})
            << unit;
        // The audit report's last lines above the balance sheet on its page,
        // its sentence cut at a comma where it names the statements.
        const Rows audit{{"我们审计了甲乙有限公司（以下简称“公司”）财务报表", "包括2024年12月31日的合并及母公司资产负债表"},
                         {"2024年度的合并及母公司利润表以及相关财务报表附注。"},
                         {"信和正会计师事务所（特殊普通合伙）", "", "中国注册会计师：吴明"},
                         {"2025年4月18日"},
                         {"二、财务报表"}};
        QTest::newRow(in + ", the audit report's end above the balance sheet")
            << Book({{"资产负债表-PDF-1", audit + Balance(unit)}, {"利润表-PDF-2", Income(unit)}}) << unit;
        // A later page without a heading row of its own.
        QTest::newRow(in + ", a later page without its heading")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims)},
                     {"Sheet2", Balance(unit, Notes::None, claims, 1000, false, false)},
                     {"利润表", Income(unit)}})
            << unit;
        // A sheet titled as going on that does not stand right after its
        // statement's first sheet: first in the file, after the other
        // statement, after the cash-flow statement, before its first sheet;
        // cut at a group or before the last line, titled （续）, 续 bare or
        // （续表）, its heading row again or not. Found by its lines, never by
        // its sheet's name.
        const Rows cashFlow{{"现金流量表"},
                            {"项目", "2024年度", "2023年度"},
                            {"经营活动产生的现金流量净额", Printed(1500000, unit), Printed(1300000, unit)},
                            {"现金及现金等价物净增加额", Printed(270000, unit), Printed(150000, unit)}};
        const QStringList remarks{"（续）", "续", " 续", "（续表）"};
        const QStringList places{"first", "after the other statement", "after the cash-flow statement",
                                 "before its first sheet"};
        int number = 0;
        for (const bool income : {false, true}) {
            const QList<Line> &lines = income ? FormIncomeLines() : BalanceLines();
            const int middle = income ? IndexOf(lines, "二、营业利润（亏损以“－”号填列）") : claims;
            for (const int cut : {middle, int(lines.size()) - 1}) {
                for (int place = 0; place < places.size(); ++place, ++number) {
                    const QString remark = remarks.at(number % remarks.size());
                    const bool heading = number % 3 != 2;
                    const Rows head = Rows{{(income ? QStringLiteral("利润表") : QStringLiteral("资产负债表")) + remark}}
                                      + (heading ? Rows{Heading(income ? kIncomeHeadings : kBalanceHeadings, Notes::None)}
                                                 : Rows());
                    const NamedSheets statements{
                        {"资产负债表", income ? Balance(unit) : Balance(unit, Notes::None, 0, cut)},
                        {"利润表", income ? Income(unit, Notes::None, 0, cut) : Income(unit)}};
                    const QPair<QString, Rows> rest{QStringLiteral("Sheet9"),
                                                    head + (income ? Income(unit, Notes::None, cut, 1000, false, false)
                                                                   : Balance(unit, Notes::None, cut, 1000, false, false))};
                    NamedSheets sheets = statements;
                    if (place == 0)
                        sheets.prepend(rest);
                    if (place == 1 && !income)
                        sheets.append(rest);
                    if (place == 1 && income)
                        sheets = NamedSheets{statements.at(1), statements.at(0), rest};
                    if (place == 2)
                        sheets << qMakePair(QStringLiteral("现金流量表"), cashFlow) << rest;
                    if (place == 3)
                        sheets = income ? NamedSheets{statements.at(0), rest, statements.at(1)}
                                        : NamedSheets{statements.at(1), rest, statements.at(0)};
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2（续）%3, %4, %5%6")
                                                 .arg(unit.word, income ? "利润表" : "资产负债表",
                                                      cut == middle ? "from a group" : "of its last line",
                                                      places.at(place), remark.trimmed(),
                                                      heading ? ", its heading again" : "")))
                        << Book(sheets) << unit;
                }
            }
        }
    }
}

void StatementExtentsTest::RunsToItsLastLine()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, unit);
    faults << ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(StatementSheets(workbook).size(), 2);
}

// Notes are what follows a statement's last line and holds no line of a
// form; a sheet's name or a sentence decides nothing.
void StatementExtentsTest::NotesByWhatTheyHold_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    const Rows notes{{"七、合并财务报表项目注释"},
                     {"1、货币资金"},
                     {"项目", "期末余额", "上年年末余额"},
                     {"库存现金", "#12064", "#9800"},
                     {"银行存款", "#1237936", "#970200"},
                     {"合计", "#1250000", "#980000"},
                     {"61、营业收入和营业成本"},
                     {"项目", "本期发生额（收入）", "本期发生额（成本）"},
                     {"主营业务", "#8000000", "#5800000"},
                     {"其他业务", "#600000", "#300000"},
                     {"合计", "#8600000", "#6100000"}};
    // The notes' tables without a heading of their own, under the statements;
    // one names lines of an older form (主营业务收入, 主营业务成本) and is
    // still no statement.
    const Rows tables = notes.mid(1) + Rows{{"62、营业收入、营业成本"},
                                            {"项目", "本期发生额", "上期发生额"},
                                            {"主营业务收入", "#8000000", "#7400000"},
                                            {"其他业务收入", "#600000", "#500000"},
                                            {"营业收入合计", "#8600000", "#7900000"},
                                            {"主营业务成本", "#5800000", "#5400000"},
                                            {"其他业务成本", "#300000", "#300000"},
                                            {"营业成本合计", "#6100000", "#5700000"}};
    const Rows gap{{""}};
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        QTest::newRow(in + ", one sheet 财务报表及附注")
            << Book({{"财务报表及附注", Rows{{"财务报表及附注"}} + Balance(unit) + gap + Income(unit) + gap + notes}})
            << unit;
        QTest::newRow(in + ", the notes' tables under the statements")
            << Book({{"财务报表", Balance(unit) + gap + Income(unit) + gap + tables}}) << unit;
        Rows balance = Balance(unit);
        balance[0] = QStringList{"资产负债表（附注见后）"};
        QTest::newRow(in + ", sheets 资产负债表及附注 and 利润表及附注")
            << Book({{"资产负债表及附注", balance}, {"利润表及附注", Income(unit)}}) << unit;
        Rows sentence = Balance(unit);
        sentence.insert(1, {"后附财务报表附注为本财务报表的组成部分"});
        QTest::newRow(in + ", a sentence under the title")
            << Book({{"资产负债表", sentence}, {"利润表", Income(unit)}}) << unit;
        QTest::newRow(in + ", a sheet of notes after the statements")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit)}, {"财务报表附注", tables}}) << unit;
        // Under a notes heading every table is the notes', also one naming a
        // statement's lines and total (利润总额, 所得税费用).
        const Rows taxNote{{"63、会计利润与所得税费用调整过程"},
                           {"项目", "本期发生额"},
                           {"利润总额", "#1460000"},
                           {"按法定税率计算的所得税费用", "#365000"},
                           {"所得税费用", "#365000"}};
        QTest::newRow(in + ", a headed sheet of notes after the statements")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit)},
                     {"附注", Rows{{"财务报表附注"}, {"五、财务报表主要项目注释"}} + tables + taxNote}})
            << unit;
        QTest::newRow(in + ", a sheet named as notes holding the statements")
            << Book({{"财务报表附注", Balance(unit) + gap + Income(unit)}}) << unit;
    }
}

void StatementExtentsTest::NotesByWhatTheyHold()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, unit);
    faults << ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A statement is whole when its grand totals are read; otherwise the import
// and the closure page say what they read and what is missing.
// Where a statement begins and ends is its form's lines': a grand total
// by any name the forms give it, a notes table whatever heads it, a
// cash-flow part under the income statement, a title under the notes, the
// unit in the sheets' names. The analysis and the closure page alike.
void StatementExtentsTest::ByTheFormsLines_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("claimsTotal");  // the claims' grand total as read
    const QString claims = QStringLiteral("负债和所有者权益(或股东权益)总计");
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        const QMap<QString, QString> quanyi{{"所有者权益（或股东权益）合计", "权益合计"},
                                            {"负债和所有者权益（或股东权益）总计", "负债和权益总计"}};
        QTest::newRow(in + ", the claims' totals worded 权益")
            << Book({{"资产负债表", Renamed(Balance(unit), quanyi)}, {"利润表", Income(unit)}}) << unit
            << QStringLiteral("负债和权益总计");
        QTest::newRow(in + ", the claims' total worded 合计")
            << Book({{"资产负债表", Renamed(Balance(unit), {{"负债和所有者权益（或股东权益）总计", "负债和所有者权益合计"}})},
                     {"利润表", Income(unit)}})
            << unit << QStringLiteral("负债和所有者权益合计");
        QTest::newRow(in + ", 权益合计 alone")
            << Book({{"资产负债表", Renamed(Balance(unit), {{"所有者权益（或股东权益）合计", "权益合计"}})},
                     {"利润表", Income(unit)}})
            << unit << claims;
        QTest::newRow(in + ", sentences of notes under a balance sheet worded 权益")
            << Book({{"财务报表", Renamed(Balance(unit), quanyi) + Rows{{"资产负债表附注"}, {"本公司货币资金均为银行存款"}}
                                     + Rows{{""}} + Income(unit)}})
            << unit << QStringLiteral("负债和权益总计");
        QTest::newRow(in + ", 权益合计 without the claims' grand total")
            << Book({{"资产负债表", Renamed(Balance(unit, Notes::None, 0, BalanceLines().size() - 1),
                                           {{"所有者权益（或股东权益）合计", "权益合计"}})},
                     {"利润表", Income(unit)}})
            << unit << QString();
        const int oci = IndexOf(FormIncomeLines(), "五、其他综合收益的税后净额");
        QTest::newRow(in + ", a later page from 其他综合收益 on, under 净利润")
            << Book({{"资产负债表", Balance(unit)}, {"利润表-PDF-1", Income(unit, Notes::None, 0, oci)},
                     {"PDF第2页", Income(unit, Notes::None, oci, 1000, false, true)}})
            << unit << claims;
        QTest::newRow(in + ", 资产总额")
            << Book({{"资产负债表", Renamed(Balance(unit), {{"资产总计", "资产总额"}})}, {"利润表", Income(unit)}}) << unit
            << claims;
        const Rows gap{{""}};
        QTest::newRow(in + ", 四、净利")
            << Book({{"资产负债表", Balance(unit)},
                     {"利润表", Renamed(Income(unit), {{"四、净利润（净亏损以“－”号填列）", "四、净利"}})}})
            << unit << claims;
        QTest::newRow(in + ", 四、净利 with a cash-flow statement under it")
            << Book({{"资产负债表", Balance(unit)},
                     {"利润表", Renamed(Income(unit), {{"四、净利润（净亏损以“－”号填列）", "四、净利"}}) + gap + Supplement(unit)}})
            << unit << claims;
        QTest::newRow(in + ", a notes sheet headed by the statements' items")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit)},
                     {"附注", Rows{{"一、资产负债表项目注释"}} + CashNote(unit) + gap + Rows{{"二、利润表项目注释"}} + TaxNote(unit)}})
            << unit << claims;
        QTest::newRow(in + ", a notes sheet without a heading")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit)}, {"附注", CashNote(unit) + gap + TaxNote(unit)}})
            << unit << claims;
        QTest::newRow(in + ", the notes of the balance sheet's items alone")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit)},
                     {"附注", Rows{{"资产负债表主要项目注释"}} + CashNote(unit)}})
            << unit << claims;
        QTest::newRow(in + ", an untitled cash-flow statement under the income statement")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit) + gap + Supplement(unit)}}) << unit << claims;
        QTest::newRow(in + ", sentences of notes between the statements")
            << Book({{"财务报表", Balance(unit) + Rows{{"资产负债表附注"}, {"本公司货币资金均为银行存款"}} + gap + Income(unit)}})
            << unit << claims;
        QTest::newRow(in + ", a titled income statement under a line 财务报表附注")
            << Book({{"财务报表", Balance(unit) + Rows{{"财务报表附注"}, {"本公司执行企业会计准则"}} + gap + Income(unit)}})
            << unit << claims;
        if (unit.yuan != 1.0) {
            QTest::newRow(in + ", the unit in the sheets' names")
                << Book({{"资产负债表（" + unit.word + "）", WithoutUnit(Balance(unit))},
                         {"利润表(" + unit.word + ")", WithoutUnit(Income(unit))}})
                << unit << claims;
        }
    }
}

void StatementExtentsTest::ByTheFormsLines()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    QFETCH(QString, claimsTotal);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, unit);
    faults.removeAll(QStringLiteral("no 负债和所有者权益(或股东权益)总计"));
    const StatementItem *total = FindItem(set.items, claimsTotal);
    if (!claimsTotal.isEmpty() && (!total || std::fabs(total->closing - Stored(5000000, unit)) > 0.005))
        faults << QStringLiteral("the claims' total %1 not read").arg(claimsTotal);
    if (set.companyName != QStringLiteral("甲乙有限公司"))
        faults << QStringLiteral("company %1").arg(set.companyName);
    // The income statement read to its last line.
    if (set.figures.sheetLines.isEmpty() || set.figures.sheetLines.last().name != QStringLiteral("六、综合收益总额"))
        faults << QStringLiteral("the income statement read to %1")
                      .arg(set.figures.sheetLines.isEmpty() ? QString() : set.figures.sheetLines.last().name);
    faults << ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(StatementSheets(workbook).size(), 2);
}

// A cash-flow statement's page, titled as going on, closes the statement
// before it: the page after it is no later page of that one.
void StatementExtentsTest::ACashFlowPageClosesTheStatement()
{
    const Unit unit{QStringLiteral("元"), 1};
    const int claims = IndexOf(BalanceLines(), "非流动负债：");
    const Rows cashFlow{{"现金流量表（续）"},
                        {"项目", "2024年度", "2023年度"},
                        {"投资活动产生的现金流量净额", Printed(-300000, unit), Printed(-200000, unit)},
                        {"现金及现金等价物净增加额", Printed(270000, unit), Printed(150000, unit)}};
    const SpreadsheetWorkbook workbook = Book({{"资产负债表-PDF-1", Balance(unit, Notes::None, 0, claims)},
                                               {"PDF第2页", cashFlow},
                                               {"PDF第3页", Balance(unit, Notes::None, claims, 1000, false, true)}});
    const QList<StatementExtent> statements = FindStatementExtents(workbook);
    QVERIFY(!statements.isEmpty());
    QCOMPARE(statements.first().kind, StatementSheetKind::BalanceSheet);
    QCOMPARE(statements.first().parts, 1);
}

// An untitled cash-flow part (its heading row and its lines) closes the
// statement before it too: a balance sheet cut short is never joined
// across it to the page after.
void StatementExtentsTest::AnUntitledCashFlowPartClosesTheStatement()
{
    const Unit unit{QStringLiteral("元"), 1};
    const int claims = IndexOf(BalanceLines(), "非流动负债：");
    const Rows cashFlow{{"项目", "2024年度", "2023年度"},
                        {"销售商品、提供劳务收到的现金", Printed(9100000, unit), Printed(8400000, unit)},
                        {"经营活动产生的现金流量净额", Printed(1500000, unit), Printed(1300000, unit)},
                        {"投资活动产生的现金流量净额", Printed(-300000, unit), Printed(-200000, unit)},
                        {"现金及现金等价物净增加额", Printed(270000, unit), Printed(150000, unit)}};
    const SpreadsheetWorkbook workbook = Book({{"资产负债表-PDF-1", Balance(unit, Notes::None, 0, claims)},
                                               {"PDF第2页", cashFlow},
                                               {"PDF第3页", Balance(unit, Notes::None, claims, 1000, false, true)}});
    const QList<StatementExtent> statements = FindStatementExtents(workbook);
    QVERIFY(!statements.isEmpty());
    QCOMPARE(statements.first().kind, StatementSheetKind::BalanceSheet);
    QCOMPARE(statements.first().parts, 1);
}

// A titled statement of the same kind under the same amount headings
// after one not yet whole (the group's balance sheet of its claims alone,
// then the parent's) begins its own statement, never going on with it.
void StatementExtentsTest::ATitleOfTheSameKindBeginsItsOwn()
{
    const Unit unit{QStringLiteral("元"), 1};
    const int claims = IndexOf(BalanceLines(), "流动负债：");
    Rows claimsAlone = Balance(unit);
    claimsAlone.erase(claimsAlone.begin() + 3, claimsAlone.begin() + 3 + claims);
    Rows parent = Balance(unit);
    parent[0] = QStringList{"母公司资产负债表"};
    const QList<StatementExtent> statements = FindStatementExtents(Book({{"资产负债表", claimsAlone + parent}}));
    QCOMPARE(statements.size(), 2);
    QCOMPARE(statements.at(1).sheet.CellText(0, 0), QStringLiteral("母公司资产负债表"));
    QCOMPARE(statements.at(0).parts, 1);
}

// A later page of a report's one-sided balance sheet: the assets' last
// lines under its running header, then the claims' group name alone
// (负债和所有者权益) over their lines. The group's name heads no table of its
// own: the page goes on with the statement, every line of it.
void StatementExtentsTest::TheClaimsGroupAtopALaterPageGoesOn()
{
    const Unit unit{QStringLiteral("元"), 1};
    const int cut = IndexOf(BalanceLines(), "资产总计") - 1;
    const int claims = IndexOf(BalanceLines(), "流动负债：");
    const Rows later = Rows{{"", "", "甲乙有限公司 2024年年度报告"}} + Balance(unit, Notes::None, cut, claims, false)
                       + Rows{{"负债和所有者权益（或股东权益）"}} + Balance(unit, Notes::None, claims, 1000, false);
    const QList<StatementExtent> statements
        = FindStatementExtents(Book({{"Table 1", Balance(unit, Notes::None, 0, cut)}, {"Table 2", later}}));
    QCOMPARE(statements.size(), 1);
    QCOMPARE(statements.first().parts, 2);
    const WorkbookSheet &sheet = statements.first().sheet;
    QStringList names;
    for (int row = 0; row <= sheet.LastRow(); ++row)
        names << sheet.CellText(row, 0);
    QVERIFY2(names.contains(QStringLiteral("资产总计")), qPrintable(names.join(',')));
    QVERIFY2(names.contains(QStringLiteral("负债和所有者权益（或股东权益）总计")), qPrintable(names.join(',')));
}

void StatementExtentsTest::WithoutItsLastLineIsSaid_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QString>("said");  // empty: whole
    const int claims = IndexOf(BalanceLines(), "流动负债：");
    const int total = IndexOf(BalanceLines(), "负债和所有者权益（或股东权益）总计");
    const QString noTotal
        = QStringLiteral("资产负债表只读到“所有者权益(或股东权益)合计”，未读到其后的负债和所有者权益总计（报表的最后一行）");
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        QTest::newRow(in + ", the balance sheet without its grand total")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, total)}, {"利润表", Income(unit)}}) << noTotal;
        QTest::newRow(in + ", 资产负债表（续） without its grand total")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims)},
                     {"资产负债表（续）", Rows{{"资产负债表（续）"}, Heading(kBalanceHeadings, Notes::None)}
                                            + Balance(unit, Notes::None, claims, total, false, false)},
                     {"利润表", Income(unit)}})
            << noTotal;
        QTest::newRow(in + ", 资产负债表（续） whole")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims)},
                     {"资产负债表（续）", Rows{{"资产负债表（续）"}, Heading(kBalanceHeadings, Notes::None)}
                                            + Balance(unit, Notes::None, claims, 1000, false, false)},
                     {"利润表", Income(unit)}})
            << QString();
    }
}

// A balance sheet whose every line is read but its form's last, the grand
// total: read by 负债合计 and 所有者权益合计, never as whole in silence. The
// analysis and the closure page alike.
void StatementExtentsTest::WithoutItsLastLineIsSaid()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QString, said);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QString notes = set.readNotes.join(QLatin1Char('\n'));
    QVERIFY2(said.isEmpty() ? !notes.contains(QStringLiteral("总计")) : notes.contains(said), qPrintable(notes));
    QMap<QString, double> values;
    QString error;
    QStringList breaks;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &breaks, &readNotes), qPrintable(error));
    const QString closure = readNotes.join(QLatin1Char('\n'));
    QVERIFY2(said.isEmpty() ? !closure.contains(QStringLiteral("总计")) : closure.contains(said), qPrintable(closure));
}

void StatementExtentsTest::ReadInHalfIsSaid_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("closure");  // the closure page says it too
    const int claims = IndexOf(BalanceLines(), "非流动负债：");
    const int equity = IndexOf(BalanceLines(), "所有者权益（或股东权益）：");
    const int tax = IndexOf(FormIncomeLines(), "减：所得税费用");
    const Rows tables{{"1、货币资金"},
                      {"项目", "本期发生额", "上期发生额"},
                      {"库存现金", "#12064", "#9800"},
                      {"合计", "#1250000", "#980000"}};
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        QTest::newRow(in + ", the balance sheet's later page lost")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims)}, {"利润表", Income(unit)}})
            << "资产负债表只读到“流动负债合计”，未读到其后的负债和所有者权益项目" << true;
        QTest::newRow(in + ", the balance sheet stops at 负债合计")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, equity)}, {"利润表", Income(unit)}})
            << "资产负债表只读到“负债合计”，未读到其后的负债和所有者权益项目" << true;
        // A notes table after it is no page of it.
        QTest::newRow(in + ", notes after a balance sheet read in half")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims) + tables}, {"利润表", Income(unit)}})
            << "资产负债表只读到“流动负债合计”" << true;
        // A notes table under other headings is no later page of it, though
        // it names a line it has not read.
        const Rows loans{{"2、长期借款"},
                         {"项目", "期末余额", "期初余额"},
                         {"长期借款", Printed(900000, unit), Printed(1000000, unit)},
                         {"合计", Printed(900000, unit), Printed(1000000, unit)}};
        QTest::newRow(in + ", a notes table of a line not read after a balance sheet read in half")
            << Book({{"资产负债表", Balance(unit, Notes::None, 0, claims) + loans}, {"利润表", Income(unit)}})
            << "资产负债表只读到“流动负债合计”，未读到其后的负债和所有者权益项目" << true;
        QTest::newRow(in + ", the income statement without 净利润")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", Income(unit, Notes::None, 0, tax)}})
            << "利润表只读到“三、利润总额（亏损总额以“－”号填列）”，未读到其后的“净利润”" << false;
        // A sheet going on with a statement whose first sheet the file lacks:
        // refused naming the sheet and where it begins, as a PDF's page is.
        const int profit = IndexOf(FormIncomeLines(), "二、营业利润（亏损以“－”号填列）");
        QTest::newRow(in + ", 资产负债表（续） without its first sheet")
            << Book({{"Sheet9", Rows{{"资产负债表（续）"}, Heading(kBalanceHeadings, Notes::None)}
                                    + Balance(unit, Notes::None, claims, 1000, false, false)},
                     {"利润表", Income(unit)}})
            << "工作表“Sheet9”为资产负债表（续），自“长期借款”起，文件中没有其前页（资产负债表的首页），未导入" << true;
        QTest::newRow(in + ", 利润表续 without its first sheet")
            << Book({{"资产负债表", Balance(unit)},
                     {"利润表续", Rows{{"利润表续"}} + Income(unit, Notes::None, profit, 1000, false, false)}})
            << "工作表“利润表续”为利润表（续），自“二、营业利润（亏损以“－”号填列）”起，文件中没有其前页" << true;
    }
}

void StatementExtentsTest::ReadInHalfIsSaid()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QString, said);
    QFETCH(bool, closure);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.contains(said), qPrintable(refused));
    QVERIFY2(refused.contains(QStringLiteral("未导入")), qPrintable(refused));
    QMap<QString, double> values;
    QString error;
    const bool filled = ExtractClosureBalances(workbook, &values, &error);
    if (closure) {
        QVERIFY2(!filled && error.contains(said), qPrintable(error));
        QVERIFY(values.isEmpty());
    } else {
        QVERIFY2(filled, qPrintable(error));
    }
}

// A statement's lines are its own: read through a program's numbering,
// each read once, none below its last line or under another statement's
// title.
void StatementExtentsTest::LinesOfItsOwn_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    const Rows gap{{""}};
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        // The program numbers the balance sheet's lines.
        Rows numbered = Balance(unit);
        int item = 0;
        int section = 0;
        for (int r = 3; r < numbered.size(); ++r) {
            QString &name = numbered[r][0];
            if (name.endsWith(QStringLiteral("："))) {
                name = QStringLiteral("一二三四五六").mid(section++, 1) + QStringLiteral("、") + name;
            } else {
                ++item;
                name = (item % 2 ? QStringLiteral("%1.") : QStringLiteral("(%1)")).arg(item) + name;
            }
        }
        QTest::newRow(in + ", numbered balance lines") << Book({{"资产负债表", numbered}, {"利润表", Income(unit)}})
                                                       << unit;
        // Its 其中 lines numbered ①, ②: the form's lines, no note.
        Rows circled = Income(unit);
        for (QStringList &row : circled) {
            if (row.value(0) == QStringLiteral("其中：利息费用"))
                row[0] = QStringLiteral("其中：①利息费用");
            else if (row.value(0) == QStringLiteral("利息收入"))
                row[0] = QStringLiteral("②利息收入");
        }
        QTest::newRow(in + ", numbered 其中 lines") << Book({{"资产负债表", Balance(unit)}, {"利润表", circled}}) << unit;
        // A draft's line under the statement, and the net profit again.
        Rows draft = Income(unit);
        draft << QStringList{"（草稿）净利润", Printed(1, unit), Printed(1, unit)};
        QTest::newRow(in + ", a draft's line below the last one")
            << Book({{"资产负债表", Balance(unit)}, {"利润表", draft}}) << unit;
        // The cash-flow statement and its supplement right under the income statement.
        const Rows cashFlow{{"现金流量表"},
                            {"编制单位：甲乙有限公司", "2024年度", QStringLiteral("单位：") + unit.word},
                            {"项目", "本期金额", "上期金额"},
                            {"经营活动现金流入小计", Printed(9000000, unit), Printed(8000000, unit)},
                            {"补充资料"},
                            {"项目", "本期金额", "上期金额"},
                            {"净利润", Printed(1095000, unit), Printed(930000, unit)},
                            {"加：信用减值损失", Printed(-186420, unit), Printed(10000, unit)},
                            {"财务费用（收益以“－”号填列）", Printed(642030, unit), Printed(60000, unit)}};
        QTest::newRow(in + ", the cash-flow statement under the income statement")
            << Book({{"资产负债表", Balance(unit)}, {"财务报表", Income(unit) + gap + cashFlow}}) << unit;
        Rows supplementOnly = cashFlow.mid(4);
        supplementOnly[0] = QStringList{"现金流量表补充资料"};
        QTest::newRow(in + ", the supplement alone under the income statement")
            << Book({{"资产负债表", Balance(unit)}, {"财务报表", Income(unit) + gap + supplementOnly}}) << unit;
    }
}

void StatementExtentsTest::LinesOfItsOwn()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, unit);
    for (const QString &note : set.Notes() + set.ReadNotes())
        faults << QStringLiteral("note: ") + note;
    faults << ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

namespace {

// A statement of three columns: its title, a company line, the heading row
// and its lines.
QList<QStringList> Statement(const QString &title, const QString &label, const QStringList &lines)
{
    QList<QStringList> rows{{title, "", ""}, {"编制单位：甲乙有限公司", "2023年度", ""}, {label, "本期金额", "上期金额"}};
    for (const QString &line : lines)
        rows.append({line, "#100", "#90"});
    return rows;
}

} // namespace

void StatementExtentsTest::StackedStatements_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("parts");   // each part's first cell and rows
    const QList<QStringList> balance = Statement("资产负债表", "资产", {"货币资金", "资产总计"});
    const QList<QStringList> income = Statement("利润表", "项目", {"营业收入", "净利润"});
    const QList<QStringList> gap{{"", "", ""}, {"", "", ""}};
    QTest::newRow("income statement under the balance sheet")
        << balance + gap + income << QStringList{"资产负债表/7", "利润表/5"};
    QTest::newRow("one statement") << income << QStringList{"利润表/5"};
    QTest::newRow("spaced title") << balance + Statement("利 润 表", "项 目", {"营业收入", "净利润"})
                                  << QStringList{"资产负债表/5", "利 润 表/5"};
    QTest::newRow("损益表") << balance + Statement("损益表", "项目", {"营业收入", "净利润"})
                         << QStringList{"资产负债表/5", "损益表/5"};
    QTest::newRow("three statements")
        << balance + income + Statement("现金流量表", "项目", {"经营活动现金流入小计"})
        << QStringList{"资产负债表/5", "利润表/5"};
    // A title alone is no statement: a line of notes that names one.
    QList<QStringList> named = balance;
    named.append({"利润表", "", ""});
    for (int i = 0; i < 6; ++i)
        named.append({"说明", "", ""});
    named.append({"项目", "本期金额", ""});
    QTest::newRow("its heading 7 rows below") << named << QStringList{"资产负债表/5"};
    named.removeAt(named.size() - 2);
    QTest::newRow("its heading 6 rows below") << named << QStringList{"资产负债表/5", "利润表/7"};
    // The company's name alone right above a title is its first line, of
    // the first statement and of one under another; a scope's word or a
    // signature there is none.
    const QList<QStringList> company{{"甲乙股份有限公司", "", ""}};
    QTest::newRow("its company's name above the first title")
        << company + balance + income << QStringList{"甲乙股份有限公司/6", "利润表/5"};
    QTest::newRow("its company's name above a later title")
        << balance + company + income << QStringList{"资产负债表/5", "甲乙股份有限公司/6"};
    QTest::newRow("a name beside other words above a later title")
        << balance + QList<QStringList>{{"甲乙股份有限公司", "", "第3页"}} + income
        << QStringList{"资产负债表/6", "利润表/5"};
    QTest::newRow("a scope's word above a later title")
        << balance + QList<QStringList>{{"母公司", "", ""}} + income << QStringList{"资产负债表/6", "利润表/5"};
    QTest::newRow("a signature above a later title")
        << balance + QList<QStringList>{{"公司负责人：张三", "", ""}} + income
        << QStringList{"资产负债表/6", "利润表/5"};
    // The titles of a cover above the first table start nothing.
    QTest::newRow("titles above the first heading")
        << QList<QStringList>{{"资产负债表", "", ""}, {"利润表", "", ""}} + income.mid(1)
        << QStringList{"资产负债表/6"};
}

// A sheet holding the statements one below the other is cut at the later
// statements' titles, each with its rows from its title on; the cash-flow
// statement is none read here.
void StatementExtentsTest::StackedStatements()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, parts);
    const WorkbookSheet sheet = SheetFromRows(QStringLiteral("财务报表"), rows);
    const QList<StatementExtent> split = FindStatementExtents(sheet);
    QStringList found;
    for (const StatementExtent &part : split) {
        found << part.sheet.CellText(0, 0) + QLatin1Char('/') + QString::number(part.sheet.LastRow());
        QCOMPARE(part.sheet.Name(), sheet.Name());
        QCOMPARE(part.sheet.LastColumn(), sheet.LastColumn());
    }
    QCOMPARE(found, parts);
    // The cells keep their place in the part.
    const WorkbookSheet &first = split.first().sheet;
    QCOMPARE(first.CellText(3, 0), sheet.CellText(3, 0));
    QCOMPARE(first.CellNumber(3, 1), sheet.CellNumber(3, 1));
}

void StatementExtentsTest::SentencesNamingAStatement_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("parts");   // each part's first cell and rows
    const QList<QStringList> balance = Statement("资产负债表", "资产", {"货币资金", "资产总计"});
    const QList<QStringList> income = Statement("利润表", "项目", {"营业收入", "净利润"});
    const QList<QStringList> opinion{{"我们审计了甲乙有限公司财务报表，包括2023年12月31日的", "", ""}};
    QTest::newRow("a sentence's piece, its comma apart")
        << opinion + QList<QStringList>{{"合并及母公司资产负债表", "，", ""}, {"2024年4月18日", "", ""}} + balance
        << QStringList{"资产负债表/5"};
    QTest::newRow("a sentence's piece, an enumeration's mark apart")
        << opinion + QList<QStringList>{{"合并及母公司利润表", "、", ""}, {"2024年4月18日", "", ""}} + income
        << QStringList{"利润表/5"};
    QTest::newRow("a sentence's piece after 的")
        << QList<QStringList>{{"包括2023年12月31日的", "合并及母公司资产负债表", ""}, {"2024年4月18日", "", ""}} + balance
        << QStringList{"资产负债表/5"};
    // The company's name and the date in cells of their own beside it.
    QTest::newRow("a title between its company and its date")
        << QList<QStringList>{{"甲乙有限公司", "资产负债表", "2023年12月31日"}, {"说明", "", ""}} + balance
        << QStringList{"甲乙有限公司/7"};
    // A section's number before it, its mark a cell apart (1、 | 合并资产负债表).
    QTest::newRow("a title numbered as a section")
        << opinion + QList<QStringList>{{"、", "合并资产负债表", ""}, {"编制单位：甲乙有限公司", "2023年12月31日", ""}}
               + balance.mid(2)
        << QStringList{"、/5"};
}

// An audit report's sentence cut into cells at a statement's name (its
// mark a cell of its own, or after a piece ending in 的) titles nothing:
// the statement begins at its own title.
void StatementExtentsTest::SentencesNamingAStatement()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, parts);
    QStringList found;
    for (const StatementExtent &part : FindStatementExtents(SheetFromRows(QStringLiteral("PDF第2页"), rows)))
        found << part.sheet.CellText(0, 0) + QLatin1Char('/') + QString::number(part.sheet.LastRow());
    QCOMPARE(found, parts);
}

void StatementExtentsTest::NotesAreNoStatement_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("parts");   // each part's first cell and rows
    QTest::addColumn<StatementSheetKind>("kind");
    const QList<QStringList> balance = Statement("资产负债表", "资产", {"货币资金", "资产总计"});
    const QList<QStringList> income = Statement("利润表", "项目", {"营业收入", "净利润"});
    const QList<QStringList> gap{{"", "", ""}};
    const QList<QStringList> revenueNote{{"3、营业收入和营业成本", "", ""},
                                         {"项目", "本期发生额", "上期发生额"},
                                         {"主营业务收入", "#12064", "#64203"},
                                         {"营业收入合计", "#12064", "#64203"}};
    QTest::newRow("headed notes under the statements")
        << balance + income + gap + QList<QStringList>{{"财务报表附注", "", ""}} + revenueNote << "财务报表"
        << QStringList{"资产负债表/5", "利润表/5"} << StatementSheetKind::BalanceSheet;
    QTest::newRow("numbered notes under the balance sheet")
        << balance + gap + revenueNote << "资产负债表" << QStringList{"资产负债表/6"} << StatementSheetKind::BalanceSheet;
    QTest::newRow("numbered notes under the income statement")
        << income + revenueNote << "利润表" << QStringList{"利润表/5"} << StatementSheetKind::IncomeStatement;
    QTest::newRow("a sheet of notes")
        << QList<QStringList>{{"甲乙有限公司2023年度财务报表附注", "", ""}, {"五、财务报表项目注释", "", ""}} + revenueNote
        << "Sheet3" << QStringList() << StatementSheetKind::None;
    QTest::newRow("a sheet named as notes") << revenueNote + gap << "财务报表附注" << QStringList()
                                            << StatementSheetKind::None;
    // The claims' half of a balance sheet under the assets' heads its own lines.
    QTest::newRow("a balance sheet in two halves")
        << balance + QList<QStringList>{{"负债和所有者权益", "期末余额", "年初余额"}, {"短期借款", "#10", "#9"}}
        << "资产负债表" << QStringList{"资产负债表/7"} << StatementSheetKind::BalanceSheet;
    // Two lines of a form, its total under a line it prints before it.
    QTest::newRow("an untitled statement of two lines, one its total")
        << QList<QStringList>{{"编制单位：甲乙有限公司", "", ""}, {"2023年12月31日", "", "单位：元"},
                              {"资产", "期末余额", "年初余额"}, {"货币资金", "#10", "#9"}, {"资产总计", "#10", "#9"}}
        << "Sheet1" << QStringList{"编制单位：甲乙有限公司/5"} << StatementSheetKind::BalanceSheet;
    // A total above the lines it is made of: a reconciliation of the notes.
    QTest::newRow("a total above its lines")
        << QList<QStringList>{{"项目", "本期发生额", "上期发生额"}, {"利润总额", "#10", "#9"}, {"所得税费用", "#3", "#2"}}
        << "Sheet1" << QStringList() << StatementSheetKind::None;
    // A page of the notes whose tables name lines of a form among their
    // own (主营业务收入 … 利润总额): no run of a form's lines with its total.
    QTest::newRow("a page of notes naming lines of a form")
        << QList<QStringList>{{"3、营业收入和营业成本", "", ""}, {"项目", "本期发生额", "上期发生额"},
                              {"主营业务收入", "#100", "#90"}, {"其他业务收入", "#10", "#9"},
                              {"营业收入合计", "#110", "#99"}, {"会计利润与所得税费用调整过程", "", ""},
                              {"利润总额", "#40", "#36"},
                              {"按法定/适用税率计算的所得税费用", "#10", "#9"}, {"所得税费用", "#10", "#9"}}
        << "PDF第4页" << QStringList() << StatementSheetKind::None;
    // The 附注 column's heading and its references are no notes.
    QTest::newRow("a 附注 column")
        << QList<QStringList>{{"资产负债表", "", "", ""}, {"编制单位：甲乙有限公司", "2023年12月31日", "", ""},
                              {"资产", "附注", "期末余额", "年初余额"}, {"货币资金", "五、1", "#100", "#90"},
                              {"资产总计", "", "#100", "#90"}}
        << "资产负债表" << QStringList{"资产负债表/5"} << StatementSheetKind::BalanceSheet;
}

// The notes after the statements (a heading of notes, or the numbered
// tables under a statement's lines with a heading row of their own) are no
// part of any statement, nor a statement of their own.
void StatementExtentsTest::NotesAreNoStatement()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, name);
    QFETCH(QStringList, parts);
    QFETCH(StatementSheetKind, kind);
    const WorkbookSheet sheet = SheetFromRows(name, rows);
    const QList<StatementExtent> statements = FindStatementExtents(sheet);
    QStringList found;
    for (const StatementExtent &part : statements)
        found << part.sheet.CellText(0, 0) + QLatin1Char('/') + QString::number(part.sheet.LastRow());
    QCOMPARE(found, parts);
    // What the sheet holds, never its name.
    QCOMPARE(statements.isEmpty() ? StatementSheetKind::None : statements.first().kind, kind);
}

void StatementExtentsTest::Titles_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("continued");
    const int balance = int(StatementTitle::BalanceSheet);
    const int income = int(StatementTitle::IncomeStatement);
    const int other = int(StatementTitle::Other);
    const int none = int(StatementTitle::None);
    QTest::newRow("资产负债表") << "资产负债表" << balance << false;
    QTest::newRow("合并资产负债表") << "合并资产负债表" << balance << false;
    QTest::newRow("合并及母公司资产负债表") << "合并及母公司资产负债表" << balance << false;
    QTest::newRow("the company's name before it") << "甲乙有限公司资产负债表（本公司）" << balance << false;
    QTest::newRow("spaced") << "利 润 表" << income << false;
    QTest::newRow("损益表") << "损益表" << income << false;
    QTest::newRow("its notes after it") << "资产负债表（附注见后）" << balance << false;
    QTest::newRow("going on") << "资产负债表（续）" << balance << true;
    QTest::newRow("going on, 续 bare") << "资产负债表续" << balance << true;
    QTest::newRow("going on, 续 spaced") << "利润表 续" << income << true;
    QTest::newRow("going on, 续表 bare") << "合并资产负债表续表" << balance << true;
    QTest::newRow("going on, （续表）") << "利润表（续表）" << income << true;
    QTest::newRow("现金流量表") << "现金流量表" << other << false;
    QTest::newRow("现金流量表补充资料") << "现金流量表补充资料" << other << false;
    QTest::newRow("补充资料") << "补充资料" << other << false;
    // A supplement's title numbered as a section (一、补充资料, 1.补充资料).
    QTest::newRow("一、补充资料") << "一、补充资料" << other << false;
    QTest::newRow("1.补充资料") << "1.补充资料" << other << false;
    QTest::newRow("利润表补充资料") << "利润表补充资料" << other << false;
    QTest::newRow("所有者权益变动表") << "合并所有者权益变动表" << other << false;
    QTest::newRow("the statements and their notes") << "财务报表及附注" << none << false;
    QTest::newRow("a line") << "营业收入" << none << false;
    QTest::newRow("a subject of the notes") << "资产负债表日后事项" << none << false;
    // A sentence's piece that names the statements (an audit report's).
    QTest::newRow("a sentence's piece, dated with 的")
        << "包括2023年12月31日的合并及母公司资产负债表" << none << false;
    QTest::newRow("a sentence's piece with 的") << "包括本年度的合并及母公司利润表" << none << false;
    QTest::newRow("a sentence's piece, dated") << "包括2023年12月31日合并及母公司资产负债表" << none << false;
    QTest::newRow("a sentence's piece naming a company") << "包括本年度的甲乙有限公司利润表" << none << false;
    QTest::newRow("the period before the company's name") << "2023年12月甲乙有限公司资产负债表" << balance << false;
    QTest::newRow("the company's name, then its parent's") << "甲乙有限公司母公司资产负债表" << balance << false;
    QTest::newRow("a company's name with figures") << "上海1号店电子商务有限公司利润表" << income << false;
    QTest::newRow("the company's name and its remark")
        << "浙江禾丰新材料股份有限公司资产负债表（合并）" << balance << false;
}

void StatementExtentsTest::Titles()
{
    QFETCH(QString, words);
    QFETCH(int, title);
    QFETCH(bool, continued);
    bool goesOn = !continued;
    QCOMPARE(int(ReadStatementTitle(words, &goesOn)), title);
    QCOMPARE(goesOn, continued);
}

// A word in an amount cell (详见附注 as 研究费用's month) is no notes
// heading: the statement runs on, the line's other column read.
void StatementExtentsTest::AWordInAnAmountCell()
{
    const Rows rows{{"利润表", "", "", "会小企02表"},
                    {"编制单位：甲乙有限公司", "2024年11月", "单位：元"},
                    {"项目", "行次", "本年累计金额", "本月金额"},
                    {"一、营业收入", "1", "#1200000", "#110000"},
                    {"减：营业成本", "2", "#800000", "#70000"},
                    {"税金及附加", "3", "#12000", "#1100"},
                    {"销售费用", "11", "#60000", "#5000"},
                    {"管理费用", "14", "#150000", "#14000"},
                    {"其中：研究费用", "17", "#60000", "详见附注"},
                    {"财务费用", "18", "#8000", "#700"},
                    {"二、营业利润（亏损以“-”号填列）", "21", "#170000", "#19200"},
                    {"三、利润总额（亏损总额以“-”号填列）", "30", "#170000", "#19200"},
                    {"减：所得税费用", "31", "#8500", "#960"},
                    {"四、净利润（净亏损以“-”号填列）", "32", "#161500", "#18240"}};
    const QList<WorkbookSheet> sheets = StatementSheets(Book({{"利润表", rows}}));
    QCOMPARE(sheets.size(), 1);
    StatementFigures figures;
    QString error;
    QVERIFY2(ExtractIncomeStatement(sheets.first(), &figures, &error), qPrintable(error));
    QVERIFY(figures.comparisonCumulative);
    QCOMPARE(figures.Line(IncomeLine::ResearchExpenses).comparison, 60000.0);
    QCOMPARE(figures.Line(IncomeLine::ResearchExpenses).current, 0.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).comparison, 161500.0);
    QCOMPARE(figures.Line(IncomeLine::NetProfit).current, 18240.0);
    QVERIFY2(figures.readNotes.join(QString()).contains(QStringLiteral("详见附注")), qPrintable(figures.readNotes.join('\n')));
}

namespace {

bool Holds(const WorkbookSheet &sheet, const QString &words)
{
    for (const auto &position : sheet.CellPositions()) {
        if (sheet.CellText(position.first, position.second) == words)
            return true;
    }
    return false;
}

} // namespace

// The statements the stage finds, each to its last line: what stands below
// it or under another statement's title is none of its lines, and a part
// printing its first lines again goes on with nothing.
void StatementExtentsTest::WhereAStatementEnds_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QStringList>("kinds");       // of the statements found, in order
    QTest::addColumn<QString>("lastLine");        // the last statement's last line
    QTest::addColumn<QString>("notHeld");         // by the last statement
    const Unit yuan{QStringLiteral("元"), 1};
    const Rows gap{{""}};
    Rows draft = Income(yuan);
    draft << QStringList{"（草稿）净利润", "#1", "#1"};
    QTest::newRow("a draft's line under the income statement")
        << Book({{"利润表", draft}}) << QStringList{"income"} << "六、综合收益总额" << "（草稿）净利润";
    // Its heading row names no period: the title alone ends the statement above.
    const Rows cashFlow{{"现金流量表"},
                        {"编制单位：甲乙有限公司", "2024年度", "单位：元"},
                        {"项目", "行次", "金额"},
                        {"经营活动现金流入小计", "1", "#9000000"}};
    QTest::newRow("the cash-flow statement under it")
        << Book({{"财务报表", Income(yuan) + gap + cashFlow}}) << QStringList{"income"} << "六、综合收益总额"
        << "经营活动现金流入小计";
    // A balance sheet's first page printed twice: the second is a statement
    // of its own, not a page of the first.
    const int claims = IndexOf(BalanceLines(), "非流动负债：");
    QTest::newRow("a part printing the lines read again")
        << Book({{"资产负债表", Balance(yuan, Notes::None, 0, claims)},
                 {"PDF第2页", Balance(yuan, Notes::None, 0, 1000, false, true)}})
        << QStringList{"balance", "balance"} << "负债和所有者权益（或股东权益）总计" << "";
    // The parts printed under two items (其中：优先股 and 永续债 under 应付债券
    // and under 其他权益工具) before the grand total is read: the statement
    // goes on.
    Rows memo = Balance(yuan);
    for (const char *under : {"实收资本（或股本）", "长期借款"}) {
        for (int row = 0; row < memo.size(); ++row) {
            if (memo.at(row).value(0) == QString::fromUtf8(under)) {
                const QString item = row > IndexOf(BalanceLines(), "负债合计") ? QStringLiteral("其他权益工具")
                                                                                : QStringLiteral("应付债券");
                memo.insert(row + 1, QStringList{"永续债", "", ""});
                memo.insert(row + 1, QStringList{"其中：优先股", "", ""});
                memo.insert(row + 1, QStringList{item, "", ""});
                break;
            }
        }
    }
    // Two-sided, the claims ending rows above the assets: a group name the
    // claims printed (递延税项：) printed again on the assets' side is no end.
    const Rows twoSided{{"资产负债表"},
                        {"编制单位：甲乙有限公司", "", "2023年12月31日", "", "", "单位：元"},
                        {"资产", "期末数", "年初数", "负债和所有者权益", "期末数", "年初数"},
                        {"货币资金", "#900", "#800", "递延税项：", "", ""},
                        {"流动资产合计", "#900", "#800", "递延税款贷项", "#100", "#100"},
                        {"固定资产", "#50", "#50", "负债合计", "#100", "#100"},
                        {"固定资产合计", "#50", "#50", "实收资本", "#800", "#700"},
                        {"递延税项：", "", "", "所有者权益合计", "#800", "#700"},
                        {"递延税款借项", "#50", "#50", "负债和所有者权益总计", "#1000", "#900"},
                        {"资产总计", "#1000", "#900", "", "", ""}};
    QTest::newRow("two-sided, the claims ending above the assets")
        << Book({{"资产负债表", twoSided}}) << QStringList{"balance"} << "资产总计" << "";
    QTest::newRow("parts printed under two items above the total")
        << Book({{"资产负债表", memo}}) << QStringList{"balance"} << "负债和所有者权益（或股东权益）总计" << "";
}

void StatementExtentsTest::WhereAStatementEnds()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QStringList, kinds);
    QFETCH(QString, lastLine);
    QFETCH(QString, notHeld);
    const QList<StatementExtent> statements = FindStatementExtents(workbook);
    QStringList found;
    for (const StatementExtent &statement : statements)
        found << (statement.kind == StatementSheetKind::BalanceSheet ? "balance" : "income");
    QCOMPARE(found, kinds);
    const WorkbookSheet &last = statements.last().sheet;
    int lastRow = -1;
    for (const auto &position : last.CellPositions())
        lastRow = position.first;
    QCOMPARE(last.CellText(lastRow, 0), lastLine);
    if (!notHeld.isEmpty())
        QVERIFY(!Holds(last, notHeld));
}

// The rows every extraction reads its headings, period words and label
// columns from: from the label heading nearest above the first line (or
// the amounts' heading where there is none) down to that line.
void StatementExtentsTest::HeadingRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("balance");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<QList<int>>("labelColumns");
    const Unit yuan{QStringLiteral("元"), 1};
    QTest::newRow("income, 附注 column") << Income(yuan, Notes::References) << false << 2 << 2 << 3 << QList<int>{0, 1};
    Rows twoRows = Income(yuan);
    twoRows[2] = QStringList{"项目", "金额", ""};
    twoRows.insert(3, QStringList{"", "本期金额", "上期金额"});
    QTest::newRow("amounts headed on the row under the labels") << twoRows << false << 2 << 2 << 4 << QList<int>{0};
    Rows dated = Balance(yuan);
    dated[2][0].clear();
    QTest::newRow("dates alone heading the amounts") << dated << true << -1 << 2 << 3 << QList<int>{};
    Rows closing = Balance(yuan);
    closing[2] = QStringList{"", "期末余额", ""};
    QTest::newRow("one amount heading without a label") << closing << true << -1 << 2 << 3 << QList<int>{};
    Rows six = Balance(yuan);
    for (int i = 0; i < 5; ++i)
        six.insert(3, QStringList{"说明"});
    QTest::newRow("six rows above the first line") << six << true << 2 << 2 << 8 << QList<int>{0};
    Rows far = Balance(yuan);
    for (int i = 0; i < 6; ++i)
        far.insert(3, QStringList{"说明"});
    QTest::newRow("seven rows above the first line") << far << true << -1 << -1 << 9 << QList<int>{};
    Rows notesUnder = Income(yuan);
    notesUnder << QStringList{"项目", "期末余额", "期初余额"} << QStringList{"银行存款", "#5", "#4"};
    QTest::newRow("a notes table's heading under the lines") << notesUnder << false << 2 << 2 << 3 << QList<int>{0};
    const Rows bilingual{{"利润表 Income statement"},
                         {"编制单位：甲乙有限公司", "2023年度", "单位：元"},
                         {"项目 Items", "本期金额", "上期金额"},
                         {"营业收入 Revenue", "#5864.10", "#5210.00"}};
    QTest::newRow("names the forms do not know") << bilingual << false << 2 << 2 << 3 << QList<int>{0};
    Rows group = Balance(yuan);
    group.insert(3, QStringList{"资产"});
    QTest::newRow("a group's name under the heading row") << group << true << 2 << 2 << 4 << QList<int>{0};
    Rows sides = TwoSidedBalance(yuan, 0, 1000, true);
    sides[2][0] = sides[2][3] = QStringLiteral("项目");
    sides.insert(3, QStringList{"资产", "", "", "负债和所有者权益（或股东权益）"});
    QTest::newRow("the sides' names under 项目 | 项目") << sides << true << 2 << 2 << 4 << QList<int>{0, 3};
    Rows groupsAlone = Balance(yuan);
    groupsAlone[2] = QStringList{"资产", "", "", "负债和所有者权益"};
    groupsAlone.insert(3, QStringList{"", "2024年12月31日", "2023年12月31日"});
    QTest::newRow("the groups' names over the amounts' heading")
        << groupsAlone << true << 2 << 2 << 4 << QList<int>{0, 3};
}

void StatementExtentsTest::HeadingRows()
{
    QFETCH(Rows, rows);
    QFETCH(bool, balance);
    QFETCH(int, label);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(QList<int>, labelColumns);
    const StatementHeadingRows heading = ReadStatementHeadingRows(
        SheetFromRows(QStringLiteral("报表"), rows),
        balance ? StatementSheetKind::BalanceSheet : StatementSheetKind::IncomeStatement);
    QCOMPARE(heading.label, label);
    QCOMPARE(heading.first, first);
    QCOMPARE(heading.end, end);
    QList<int> columns = heading.labelColumns.values();
    std::sort(columns.begin(), columns.end());
    QCOMPARE(columns, labelColumns);
}

// A balance sheet's group names on rows of their own (资产 between the
// heading row and 流动资产：, 负债和所有者权益 above 流动负债：; both beside
// each other under 项目 | 项目 on a two-sided sheet) are lines of its tree:
// the analysis and the closure page read every figure under the heading
// row above them.
void StatementExtentsTest::GroupRows_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    const int claims = IndexOf(BalanceLines(), "流动负债：");
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        for (const auto &groups : {QStringList{"资产", "负债和所有者权益（或股东权益）"},
                                   QStringList{"一、资产", "二、负债和所有者权益（或股东权益）"}}) {
            Rows reportForm = Balance(unit);
            reportForm.insert(3 + claims, QStringList{groups.at(1)});
            reportForm.insert(3, QStringList{groups.at(0)});
            QTest::newRow(in + ", the report form, " + groups.at(0).toUtf8())
                << Book({{"资产负债表", reportForm}, {"利润表", Income(unit)}}) << unit;
        }
        Rows twoSided = TwoSidedBalance(unit, 0, 1000, true);
        twoSided[2][0] = twoSided[2][3] = QStringLiteral("项目");
        twoSided.insert(3, QStringList{"资产", "", "", "负债和所有者权益（或股东权益）"});
        QTest::newRow(in + ", two-sided, the sides named under 项目 | 项目")
            << Book({{"资产负债表", twoSided}, {"利润表", Income(unit)}}) << unit;
    }
}

void StatementExtentsTest::GroupRows()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QStringList faults = Faults(set, unit) + ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A heading row printed again inside a sheet (above a line with amounts,
// above 二、营业利润) is a heading: never a line, nor the end of what its
// rows read. An untitled income statement it cuts before its first total
// reads whole; amounts written as text with their unit (1440000.00元) are
// figures, so the row under them heads them again there too; a heading
// over two rows (项目 | 金额 over the amounts' headings) is one again.
void StatementExtentsTest::AHeadingRowAgain_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<Unit>("unit");
    const int profit = IndexOf(FormIncomeLines(), "二、营业利润（亏损以“－”号填列）");
    const int loans = IndexOf(BalanceLines(), "长期借款");
    const auto again = [](Rows rows, int heading, int line) {
        rows.insert(heading + 1 + line, rows.at(heading));
        return rows;
    };
    for (const Unit &unit : Units()) {
        const QByteArray in = unit.word.toUtf8();
        Rows untitled = Income(unit);
        untitled.removeFirst();
        QTest::newRow(in + ", an untitled income statement cut before its first total")
            << Book({{"资产负债表", again(Balance(unit), 2, loans)}, {"利润表", again(untitled, 1, profit)}}) << unit;
    }
    const Unit yuan{QStringLiteral("元"), 1};
    // 项目 | 金额 over the amounts' headings, both rows printed again.
    const auto twoRows = [](Rows rows, int line) {
        const QStringList amounts = rows.at(2).mid(1);
        rows[2] = QStringList{"项目", "金额", ""};
        rows.insert(3, QStringList{""} + amounts);
        rows.insert(4 + line, rows.at(3));
        rows.insert(4 + line, rows.at(2));
        return rows;
    };
    QTest::newRow("元, a heading over two rows")
        << Book({{"资产负债表", twoRows(Balance(yuan), loans)}, {"利润表", twoRows(Income(yuan), profit)}}) << yuan;
    const auto withUnit = [](Rows rows) {
        for (QStringList &row : rows) {
            for (QString &cell : row) {
                if (cell.startsWith(QLatin1Char('#')))
                    cell = cell.mid(1) + QStringLiteral("元");
            }
        }
        return rows;
    };
    QTest::newRow("元, amounts written with their unit")
        << Book({{"资产负债表", withUnit(again(Balance(yuan), 2, loans))},
                 {"利润表", withUnit(again(Income(yuan), 2, profit))}})
        << yuan;
}

void StatementExtentsTest::AHeadingRowAgain()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(Unit, unit);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, unit) + ClosureFaults(workbook);
    for (const QString &note : set.readNotes + set.figures.readNotes) {
        if (note.contains(QStringLiteral("项目")))
            faults << note;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

namespace {

// What is wrong with reading the statements where the line named by cut's
// parts stands on a row each, its amounts on the row figured: empty if
// nothing.
QString NameCutOverRowsFault(bool balance, const QString &cut, int figured)
{
    const Unit yuan{QStringLiteral("元"), 1};
    Rows rows = balance ? Balance(yuan) : Income(yuan);
    const QStringList parts = cut.split(QLatin1Char('|'));
    const QString name = parts.join(QString());
    int at = -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).value(0) == name)
            at = r;
    }
    if (at < 0)
        return QStringLiteral("no line ") + name;
    rows[at][0] = parts.at(figured);
    for (int k = parts.size() - 1; k > figured; --k)
        rows.insert(at + 1, QStringList{parts.at(k)});
    for (int k = 0; k < figured; ++k)
        rows.insert(at + k, QStringList{parts.at(k)});
    const Rows other = balance ? Income(yuan) : Balance(yuan);
    const SpreadsheetWorkbook workbook =
        Book({{"资产负债表", balance ? rows : other}, {"利润表", balance ? other : rows}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    if (!refused.isEmpty())
        return refused;
    return (Faults(set, yuan) + ClosureFaults(workbook) + set.ReadNotes()).join(QLatin1Char('\n'));
}

} // namespace

// A narrow print's cell centred on its name's three lines sets the
// amounts beside the middle one; the conversion puts each line in a row.
// The three are the line, no two of them one, nor their pieces a note.
void StatementExtentsTest::NamesWrappedOverThreeRowsFiguredInTheMiddle_data()
{
    QTest::addColumn<bool>("balance");   // else the income statement
    QTest::addColumn<QString>("cut");    // first|middle|last
    QTest::newRow("（一）不能重分类进|损益的其他综|合收益") << false << "（一）不能重分类进|损益的其他综|合收益";
    QTest::newRow("3.其他权益工|具投资公允价|值变动") << false << "3.其他权益工|具投资公允价|值变动";
    QTest::newRow("（二）将重分类|进损益的其他|综合收益") << false << "（二）将重分类|进损益的其他|综合收益";
    QTest::newRow("6.外币财务|报表折算差|额") << false << "6.外币财务|报表折算差|额";
    QTest::newRow("非流动负|债合|计") << true << "非流动负|债合|计";
}

void StatementExtentsTest::NamesWrappedOverThreeRowsFiguredInTheMiddle()
{
    QFETCH(bool, balance);
    QFETCH(QString, cut);
    const QString fault = NameCutOverRowsFault(balance, cut, 1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A Word print's cell set at its top or its foot wraps a name over three
// lines or more, its amounts on the first or the last; the conversion puts
// each line in a row. The lines are the one line, even where the first
// alone names a heading (负债和所有者权益).
void StatementExtentsTest::NamesWrappedOverRowsFiguredOnAny_data()
{
    QTest::addColumn<bool>("balance");   // else the income statement
    QTest::addColumn<QString>("cut");    // the name's rows, |-separated
    QTest::addColumn<int>("figured");    // the row holding the amounts
    QTest::newRow("负债和所有者权益|（或股东|权益）总|计, first") << true << "负债和所有者权益|（或股东|权益）总|计" << 0;
    QTest::newRow("所有者权益（或股|东权益）合|计, first") << true << "所有者权益（或股|东权益）合|计" << 0;
    QTest::newRow("非流动负|债合|计, last") << true << "非流动负|债合|计" << 2;
    QTest::newRow("二、营业利润（亏|损以“－”号|填列）, first") << false << "二、营业利润（亏|损以“－”号|填列）" << 0;
    QTest::newRow("三、利润总额（亏|损总额以“－”|号填列）, last")
        << false << "三、利润总额（亏|损总额以“－”|号填列）" << 2;
    QTest::newRow("四、净利润（净|亏损以|“－”号|填列）, last") << false << "四、净利润（净|亏损以|“－”号|填列）" << 3;
    QTest::newRow("6.外币|财务|报表|折算|差|额, second") << false << "6.外币|财务|报表|折算|差|额" << 1;
}

void StatementExtentsTest::NamesWrappedOverRowsFiguredOnAny()
{
    QFETCH(bool, balance);
    QFETCH(QString, cut);
    QFETCH(int, figured);
    const QString fault = NameCutOverRowsFault(balance, cut, figured);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The heading row printed again where a narrow print's conversion wraps
// the names either side of it over two rows: the line above with its
// name's rest under it, the line below with its name's first part over
// it, or one name's two parts either side of the heading. Each name goes
// with its amounts; the heading row is no line.
void StatementExtentsTest::AHeadingRowAgainAmongWrappedNames_data()
{
    QTest::addColumn<bool>("balance");   // else the income statement
    QTest::addColumn<QString>("above");  // the line over the heading row, cut as first|rest
    QTest::addColumn<QString>("below");  // the line under it, likewise; empty: the above's rest under it
    QTest::addColumn<bool>("stacked");
    for (const bool stacked : {false, true}) {
        // The equity statement under it on its sheet heads its columns by
        // lines of the balance sheet (实收资本（或股本） | 资本公积).
        const QByteArray under = stacked ? ", the equity statement under it" : "";
        QTest::newRow("固定资|产 and 无形资|产 around it" + under) << true << "固定资|产" << "无形资|产" << stacked;
        QTest::newRow("长期|借款 and 非流动负|债合计 around it" + under) << true << "长期|借款" << "非流动负|债合计" << stacked;
        QTest::newRow("货币|资金 either side of it" + under) << true << "货币|资金" << "" << stacked;
        QTest::newRow("利息收|入 and 二、营业利润（亏|损以“－”号填列） around it" + under)
            << false << "利息收|入" << "二、营业利润（亏|损以“－”号填列）" << stacked;
        QTest::newRow("销售费|用 either side of it" + under) << false << "销售费|用" << "" << stacked;
    }
}

void StatementExtentsTest::AHeadingRowAgainAmongWrappedNames()
{
    QFETCH(bool, balance);
    QFETCH(QString, above);
    QFETCH(QString, below);
    QFETCH(bool, stacked);
    const Unit yuan{QStringLiteral("元"), 1};
    Rows rows = balance ? Balance(yuan) : Income(yuan);
    const QStringList heading = rows.at(2);
    const auto at = [&rows](const QString &cut) {
        const QString name = QString(cut).remove(QLatin1Char('|'));
        for (int r = 0; r < rows.size(); ++r) {
            if (rows.at(r).value(0) == name)
                return r;
        }
        return -1;
    };
    const int upper = at(above);
    QVERIFY(upper >= 0);
    const QStringList upperParts = above.split(QLatin1Char('|'));
    rows[upper][0] = upperParts.at(0);
    if (below.isEmpty()) {
        // Its first part with the amounts, the heading, then its rest.
        rows.insert(upper + 1, heading);
        rows.insert(upper + 2, QStringList{upperParts.at(1)});
    } else {
        const int lower = at(below);
        QCOMPARE(lower, upper + 1);
        const QStringList lowerParts = below.split(QLatin1Char('|'));
        rows[lower][0] = lowerParts.at(1);
        rows.insert(lower, QStringList{lowerParts.at(0)});
        rows.insert(lower, heading);
        rows.insert(lower, QStringList{upperParts.at(1)});
    }
    if (stacked) {
        rows << QStringList() << QStringList{"所有者权益变动表"}
             << QStringList{"项目", "实收资本（或股本）", "资本公积", "盈余公积", "未分配利润"}
             << QStringList{"一、上年年末余额", "#2000000.00", "#0.00", "#120000.00", "#320000.00"}
             << QStringList{"四、本年年末余额", "#2000000.00", "#0.00", "#150000.00", "#550000.00"};
    }
    const Rows other = balance ? Income(yuan) : Balance(yuan);
    const SpreadsheetWorkbook workbook =
        Book({{"资产负债表", balance ? rows : other}, {"利润表", balance ? other : rows}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QStringList faults = Faults(set, yuan) + ClosureFaults(workbook) + set.ReadNotes();
    for (const QString &cut : {above, below}) {
        const QString name = QString(cut).remove(QLatin1Char('|'));
        if (name.isEmpty())
            continue;
        const QList<Line> &lines = balance ? BalanceLines() : FormIncomeLines();
        const double want = lines.at(IndexOf(lines, name.toUtf8().constData())).current;
        if (balance) {
            const StatementItem *item = FindItem(set.items, name);
            if (!item || std::fabs(item->closing - want) > 0.005)
                faults << QStringLiteral("%1: %2").arg(name, item ? QString::number(item->closing) : QStringLiteral("none"));
        } else if (name.startsWith(QStringLiteral("二、营业利润"))
                   && std::fabs(set.figures.Line(IncomeLine::OperatingProfit).current - want) > 0.005) {
            faults << QStringLiteral("%1: %2").arg(name).arg(set.figures.Line(IncomeLine::OperatingProfit).current);
        }
    }
    QMap<QString, double> values;
    QString error;
    if (balance && ExtractClosureBalances(workbook, &values, &error)) {
        for (const auto &key : {qMakePair(QStringLiteral("fixedAssets"), 1960000.0),
                                qMakePair(QStringLiteral("intangibles"), 320000.0)}) {
            if (std::fabs(values.value(key.first) - key.second) > 0.005)
                faults << QStringLiteral("closure %1 %2").arg(key.first).arg(values.value(key.first));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The assets' grand total printed one glyph off (资产总讦, a scan's text):
// read as 资产总计 where its figures are the claims' grand total's, and
// said on both paths; with other figures the balance sheet is not whole.
void StatementExtentsTest::AGrandTotalOneGlyphOff_data()
{
    QTest::addColumn<bool>("twoSided");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("claims");  // the claims' grand total as printed, empty: whole
    QTest::newRow("one-sided") << false << true << QString();
    QTest::newRow("two-sided") << true << true << QString();
    QTest::newRow("one-sided, its figures another") << false << false << QString();
    // An office suite's print cuts the claims' total at its cell's edge too.
    QTest::newRow("one-sided, 负债和所有者权益（或股东") << false << true << "负债和所有者权益（或股东";
    QTest::newRow("two-sided, 负债和所有者权益（或股东权") << true << true << "负债和所有者权益（或股东权";
}

void StatementExtentsTest::AGrandTotalOneGlyphOff()
{
    QFETCH(bool, twoSided);
    QFETCH(bool, holds);
    QFETCH(QString, claims);
    const Unit yuan{QStringLiteral("元"), 1};
    Rows balance = twoSided ? TwoSidedBalance(yuan, 0, 1000, true) : Balance(yuan);
    if (!claims.isEmpty())
        balance = Renamed(balance, {{QStringLiteral("负债和所有者权益（或股东权益）总计"), claims}});
    int row = -1;
    for (int r = 0; r < balance.size(); ++r) {
        if (balance.at(r).value(0) == QStringLiteral("资产总计"))
            row = r;
    }
    QVERIFY(row >= 0);
    balance[row][0] = QStringLiteral("资产总讦");
    if (!holds)
        balance[row][1] = QStringLiteral("#4999999.00");
    const SpreadsheetWorkbook workbook = Book({{"资产负债表", balance}, {"利润表", Income(yuan)}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    const bool filled = ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes);
    if (!holds) {
        QVERIFY2(refused.contains(QStringLiteral("资产总讦")), qPrintable(refused));
        QVERIFY2(!filled && error.contains(QStringLiteral("资产总讦")), qPrintable(error));
        return;
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QStringList faults = Faults(set, yuan) + ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QString said = QStringLiteral("工作表“资产负债表”第%1行“资产总讦”按“资产总计”读取").arg(row + 1);
    QVERIFY2(set.ReadNotes().join(QString()).contains(said), qPrintable(set.ReadNotes().join(QLatin1Char('\n'))));
    QVERIFY2(filled, qPrintable(error));
    QVERIFY2(readNotes.join(QString()).contains(said), qPrintable(readNotes.join(QLatin1Char('\n'))));
}

// A total one glyph off is said where it stands: a sheet's row, a PDF
// page alone (a page's rows are no lines the user sees), titled or not.
void StatementExtentsTest::AGlyphOffLineIsPlacedByItsPage_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("place");  // %1: the line's row
    QTest::newRow("a sheet") << "资产负债表" << "工作表“资产负债表”第%1行";
    QTest::newRow("a titled PDF page") << "资产负债表-PDF-1" << "PDF第1页";
    QTest::newRow("an untitled PDF page") << "PDF第1页" << "PDF第1页";
}

void StatementExtentsTest::AGlyphOffLineIsPlacedByItsPage()
{
    QFETCH(QString, sheet);
    QFETCH(QString, place);
    const Unit yuan{QStringLiteral("元"), 1};
    Rows balance = Balance(yuan);
    int row = -1;
    for (int r = 0; r < balance.size(); ++r) {
        if (balance.at(r).value(0) == QStringLiteral("资产总计"))
            row = r;
    }
    QVERIFY(row >= 0);
    balance[row][0] = QStringLiteral("资产总讦");
    const SpreadsheetWorkbook workbook = Book({{sheet, balance}, {"利润表", Income(yuan)}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QString said = (place.contains(QStringLiteral("%1")) ? place.arg(row + 1) : place)
                         + QStringLiteral("“资产总讦”按“资产总计”读取");
    QVERIFY2(set.ReadNotes().join(QString()).contains(said), qPrintable(set.ReadNotes().join(QLatin1Char('\n'))));
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes), qPrintable(error));
    QVERIFY2(readNotes.join(QString()).contains(said), qPrintable(readNotes.join(QLatin1Char('\n'))));
}

// A line printed one glyph off (流动资产合讦, 无形姿产: a scan's text): read
// as the form's line where its place and, a total's, its figures, its
// lines' sum, leave no doubt, every figure of its group read and said on
// both pages; a total with other figures refuses the file naming the line
// and the glyph.
void StatementExtentsTest::ALineOneGlyphOff_data()
{
    QTest::addColumn<bool>("twoSided");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("misread");
    QTest::addColumn<bool>("holds");
    for (const bool twoSided : {false, true}) {
        const QByteArray sides = twoSided ? "two-sided, " : "one-sided, ";
        for (const char *total : {"流动资产合计", "非流动资产合计", "流动负债合计", "非流动负债合计"}) {
            const QString name = QString::fromUtf8(total);
            QTest::newRow(sides + total) << twoSided << name << QString(name).replace(QStringLiteral("合计"), QStringLiteral("合讦"))
                                         << true;
        }
        QTest::newRow(sides + "无形资产") << twoSided << QStringLiteral("无形资产") << QStringLiteral("无形姿产") << true;
        QTest::newRow(sides + "流动资产合计, its figures another")
            << twoSided << QStringLiteral("流动资产合计") << QStringLiteral("流动资产合讦") << false;
    }
}

void StatementExtentsTest::ALineOneGlyphOff()
{
    QFETCH(bool, twoSided);
    QFETCH(QString, line);
    QFETCH(QString, misread);
    QFETCH(bool, holds);
    const Unit yuan{QStringLiteral("元"), 1};
    Rows balance = twoSided ? TwoSidedBalance(yuan, 0, 1000, true) : Balance(yuan);
    FinancialStatementSet printed;
    const QString printedRefused = Import(Book({{"资产负债表", balance}, {"利润表", Income(yuan)}}), &printed);
    QVERIFY2(printedRefused.isEmpty(), qPrintable(printedRefused));
    const StatementItem *right = FindItem(printed.items, line);
    QVERIFY(right && right->closing != 0.0);
    int row = -1;
    int column = -1;
    for (int r = 0; r < balance.size(); ++r) {
        for (int c = 0; c < balance.at(r).size(); ++c) {
            if (balance.at(r).at(c) == line) {
                row = r;
                column = c;
            }
        }
    }
    QVERIFY(row >= 0);
    balance[row][column] = misread;
    if (!holds)
        balance[row][column + 1] = QStringLiteral("#4999999.00");
    const SpreadsheetWorkbook workbook = Book({{"资产负债表", balance}, {"利润表", Income(yuan)}});
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    const QString said = QStringLiteral("工作表“资产负债表”第%1行“%2”按“%3”读取").arg(row + 1).arg(misread, line);
    const QString readNotes = set.ReadNotes().join(QLatin1Char('\n'));
    if (!holds) {
        QVERIFY2(!readNotes.contains(said), qPrintable(readNotes));
        QVERIFY2(!FindItem(set.items, line), qPrintable(line));
        QVERIFY2(refused.contains(misread) && refused.contains(QStringLiteral("“讦”")), qPrintable(refused));
        return;
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QStringList faults = Faults(set, yuan) + ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(set.Notes().isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    QVERIFY2(readNotes.contains(said), qPrintable(readNotes));
    const StatementItem *read = FindItem(set.items, line);
    QVERIFY2(read, qPrintable(line));
    QCOMPARE(read->closing, right->closing);
    QCOMPARE(read->opening, right->opening);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList closureReadNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &closureReadNotes), qPrintable(error));
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QVERIFY2(closureReadNotes.join(QString()).contains(said), qPrintable(closureReadNotes.join(QLatin1Char('\n'))));
}

// A one-sided balance sheet flowing in two column blocks side by side, each
// under the heading row, the page's one title printed centred over the
// later block: one statement, read whole.
void StatementExtentsTest::TwoColumnBlocksUnderOneTitle()
{
    const Unit yuan{QStringLiteral("元"), 1};
    const Rows one = Balance(yuan);
    const int half = 3 + (one.size() - 3) / 2;
    Rows flowing;
    for (int r = 0; r < half; ++r) {
        QStringList row = one.at(r);
        while (row.size() < 4)
            row << QString();
        if (r == 0)
            row = QStringList{"", "", "", "", "资产负债表"};
        if (r == 2)
            row << one.at(2);
        else if (r >= 3 && 3 + (r - 3) + (half - 3) < one.size())
            row << one.at(half + r - 3);
        flowing << row;
    }
    for (int r = half; 3 + (r - 3) + (half - 3) < one.size(); ++r)
        flowing << QStringList{"", "", "", ""} + one.at(half + r - 3);
    FinancialStatementSet set;
    const SpreadsheetWorkbook workbook = Book({{"资产负债表", flowing}, {"利润表", Income(yuan)}});
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const QStringList faults = Faults(set, yuan) + ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The same statements written by openpyxl and printed by ReportLab, read
// through the real spreadsheet and PDF workers; the prints followed by the
// notes' tables (a movement under four amount headings among them) on a
// page of their own, headed otherwise or not headed, or right under a
// statement's last line on its page: the statements alone, each read over
// both its pages, and no amount of the notes refused as a statement's; a
// line of notes between the statements on one page ends none of the
// income statement's pages after it.
void StatementExtentsTest::FilesWrittenByRealTools_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Unit>("unit");
    const QList<QPair<QString, Unit>> units{{QStringLiteral("yuan"), Units().at(0)},
                                            {QStringLiteral("qianyuan"), Units().at(1)},
                                            {QStringLiteral("wanyuan"), Units().at(2)}};
    for (const auto &unit : units) {
        for (const QString &kind :
             {QStringLiteral("parts-%1.xlsx"), QStringLiteral("pages-%1.pdf"), QStringLiteral("notes-%1.xlsx"),
              QStringLiteral("notes-pages-none-%1.pdf"), QStringLiteral("notes-pages-main-items-%1.pdf"),
              QStringLiteral("notes-pages-by-statement-%1.pdf"), QStringLiteral("notes-under-balance-%1.pdf"),
              QStringLiteral("notes-under-income-%1.pdf"), QStringLiteral("notes-line-%1.pdf"),
              QStringLiteral("notes-title-foot-%1.pdf")}) {
            const QString file = kind.arg(unit.first);
            QTest::newRow(qPrintable(file)) << file << unit.second;
        }
    }
}

void StatementExtentsTest::FilesWrittenByRealTools()
{
    QFETCH(QString, file);
    QFETCH(Unit, unit);
    const QString path = m_tree.Path(QStringLiteral("files/") + file);
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements({path}, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    SpreadsheetWorkbook workbook;
    QVERIFY2(reader.ReadWorkbook(path, &workbook, &error), qPrintable(error));
    QStringList faults = Faults(sets.first(), unit) + ClosureFaults(workbook);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(StatementExtentsTest)
#include "statement_extents_test.moc"
