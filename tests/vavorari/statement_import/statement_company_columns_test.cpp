// Two companies' statements side by side, each company's name over its own
// amount columns (a parent's beside its subsidiary's, both sheets alike):
// the analysis's import and the closure page read the company the file's
// 编制单位 names, and say so, or refuse naming both; never one company's
// balance sheet with the other's income statement, never a heading row as
// a line.
#include "statement_lines_fixture.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/closure_balance_extraction.h"
#include "vavorari/statement_import/statement_company_columns.h"

#include <QtTest>

#include <cmath>
#include <tuple>

namespace {

const QString kFirst = QStringLiteral("广西桂沣精密材料股份有限公司");
const QString kSecond = QStringLiteral("柳州桂沣模具有限公司");

QString Printed(double yuan)
{
    return std::isnan(yuan) ? QString() : QStringLiteral("#%1").arg(yuan, 0, 'f', 2);
}

int IndexOf(const QList<Line> &lines, const char *name)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (QString::fromUtf8(lines.at(i).name) == QString::fromUtf8(name))
            return i;
    }
    return -1;
}

// One statement of the lines, the second company's figures twice the
// first's; twoSided: the balance sheet's claims beside its assets, each side
// with both companies' pairs; the columns of the company named blank left
// empty; english: the companies on a row of their own, the label column's
// English heading (Items) on the row between them and 项目's; joined: no
// row of names, each company's name in each heading of its own (甲公司期末余额).
Rows Statement(const QString &title, const QString &issuer, const QString &date, const QStringList &heads,
               const QList<Line> &lines, bool twoSided, const QString &blank = QString(), bool english = false,
               bool joined = false)
{
    const auto printed = [&blank](const QString &company, double yuan) {
        return company == blank ? QString() : Printed(yuan);
    };
    const int claims = twoSided ? IndexOf(lines, "流动负债：") : lines.size();
    const int sides = twoSided ? 2 : 1;
    Rows rows{{title}, {issuer.isEmpty() ? QString() : QStringLiteral("编制单位：") + issuer, "", date, "", "单位：元"}};
    QStringList companies;
    QStringList amounts;
    QStringList items;
    const auto named = [&heads, joined](const QString &company) {
        QStringList out;
        for (const QString &head : heads)
            out << (joined ? company + head : head);
        return out;
    };
    for (int side = 0; side < sides; ++side) {
        companies << (english ? "" : "项目") << (english ? "" : "附注") << kFirst << "" << kSecond << "";
        amounts << (english || joined ? "项目" : "") << (english || joined ? "附注" : "") << named(kFirst)
                << named(kSecond);
        items << "Items" << "" << "" << "" << "" << "";
    }
    if (!joined)
        rows << companies;
    if (english)
        rows << items;
    rows << amounts;
    const int height = twoSided ? std::max(claims, int(lines.size()) - claims) : lines.size();
    for (int r = 0; r < height; ++r) {
        QStringList row;
        for (int side = 0; side < sides; ++side) {
            const int index = side == 0 ? r : claims + r;
            if ((side == 0 && index >= claims) || index >= lines.size()) {
                row << "" << "" << "" << "" << "" << "";
                continue;
            }
            const Line &line = lines.at(index);
            row << QString::fromUtf8(line.name) << "" << printed(kFirst, line.current)
                << printed(kFirst, line.previous) << printed(kSecond, 2 * line.current)
                << printed(kSecond, 2 * line.previous);
        }
        rows << row;
    }
    return rows;
}

SpreadsheetWorkbook SideBySide(const QString &issuer, bool twoSided, const QString &blank = QString(),
                               bool english = false, bool joined = false)
{
    return Book({{QStringLiteral("资产负债表"),
                  Statement(QStringLiteral("资产负债表"), issuer, QStringLiteral("2024年12月31日"),
                            {"期末余额", "上年年末余额"}, BalanceLines(), twoSided, blank, english, joined)},
                 {QStringLiteral("利润表"), Statement(QStringLiteral("利润表"), issuer, QStringLiteral("2024年度"),
                                                {"本期金额", "上期金额"}, FormIncomeLines(), false, blank, english,
                                                joined)}});
}

double Current(const QList<Line> &lines, const char *name)
{
    for (const Line &line : lines) {
        if (QString::fromUtf8(line.name) == QString::fromUtf8(name))
            return line.current;
    }
    return NAN;
}

}   // namespace

class StatementCompanyColumnsTest : public QObject
{
    Q_OBJECT
private slots:
    void TheFilesOwnCompany_data();
    void TheFilesOwnCompany();
    void NoCompanyNamed_data();
    void NoCompanyNamed();
    void OneCompanyIsNoSplit();
    void OneCompanyJoinedToItsHeadings_data();
    void OneCompanyJoinedToItsHeadings();
};

void StatementCompanyColumnsTest::TheFilesOwnCompany_data()
{
    QTest::addColumn<QString>("issuer");
    QTest::addColumn<bool>("twoSided");
    QTest::addColumn<double>("times");  // the figures read, of the first company's
    QTest::addColumn<QString>("blank");  // the company whose columns stand empty
    QTest::addColumn<bool>("english");   // Items on a row between the companies and 项目
    QTest::addColumn<bool>("joined");    // each name in its headings, no row of names
    QTest::newRow("the first named, one-sided") << kFirst << false << 1.0 << QString() << false << false;
    QTest::newRow("the second named, one-sided") << kSecond << false << 2.0 << QString() << false << false;
    QTest::newRow("the first named, two-sided") << kFirst << true << 1.0 << QString() << false << false;
    QTest::newRow("the second named, two-sided") << kSecond << true << 2.0 << QString() << false << false;
    // The other company's columns printed empty are no statement to read.
    QTest::newRow("the first named, the second's empty") << kFirst << false << 1.0 << kSecond << false << false;
    QTest::newRow("the second named, the first's empty, two-sided")
        << kSecond << true << 2.0 << kFirst << false << false;
    // A bilingual print: the label column's English heading on a line of its own.
    QTest::newRow("the first named, Items under the companies")
        << kFirst << false << 1.0 << QString() << true << false;
    QTest::newRow("the second named, Items under the companies, two-sided")
        << kSecond << true << 2.0 << QString() << true << false;
    // Each name inside its headings (广西…有限公司期末余额).
    QTest::newRow("the first named, names in the headings") << kFirst << false << 1.0 << QString() << false << true;
    QTest::newRow("the second named, names in the headings") << kSecond << false << 2.0 << QString() << false << true;
    QTest::newRow("the second named, names in the headings, two-sided")
        << kSecond << true << 2.0 << QString() << false << true;
    QTest::newRow("the first named, names in the headings, the second's empty")
        << kFirst << false << 1.0 << kSecond << false << true;
}

void StatementCompanyColumnsTest::TheFilesOwnCompany()
{
    QFETCH(QString, issuer);
    QFETCH(bool, twoSided);
    QFETCH(double, times);
    QFETCH(QString, blank);
    QFETCH(bool, english);
    QFETCH(bool, joined);
    const SpreadsheetWorkbook workbook = SideBySide(issuer, twoSided, blank, english, joined);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QCOMPARE(set.companyName, issuer);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, times * Current(FormIncomeLines(), "一、营业收入"));
    QCOMPARE(set.figures.Line(IncomeLine::NetProfit).current,
             times * Current(FormIncomeLines(), "四、净利润（净亏损以“－”号填列）"));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), times * Current(BalanceLines(), "货币资金"));
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), false), times * Current(BalanceLines(), "未分配利润"));
    QVERIFY2(set.choiceNote.contains(kFirst) && set.choiceNote.contains(kSecond)
                 && set.choiceNote.contains(QStringLiteral("已采用编制单位“%1”").arg(issuer)),
             qPrintable(set.choiceNote));
    QVERIFY(set.Notes().isEmpty());
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    for (const StatementLine &line : set.figures.sheetLines)
        QVERIFY2(!line.name.contains(QStringLiteral("本期金额")), qPrintable(line.name));
    QVERIFY(set.ReadNotes().join(QString()).indexOf(QStringLiteral("本期金额")) < 0);

    // The statements the file's other readers take (the report centre's
    // check) are the same company's: one of each kind, of its figures.
    const QList<WorkbookSheet> sheets = StatementSheets(workbook);
    QCOMPARE(sheets.size(), 2);
    const QList<WorkbookSheet> ofTheSheet = SheetStatements(*workbook.SheetAt(0));
    QCOMPARE(ofTheSheet.size(), 1);
    for (const WorkbookSheet &sheet : {sheets.first(), ofTheSheet.first()}) {
        FinancialStatementSet balance;
        QString balanceError;
        QVERIFY2(ExtractBalanceSheet(sheet, &balance, &balanceError), qPrintable(balanceError));
        QCOMPARE(balance.Amount(QStringLiteral("货币资金"), false), times * Current(BalanceLines(), "货币资金"));
    }

    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), times * Current(BalanceLines(), "货币资金"));
    QCOMPARE(values.value(QStringLiteral("retainedProfit")), times * Current(BalanceLines(), "未分配利润"));
    QVERIFY(notes.isEmpty());
    QVERIFY2(readNotes.join(QString()).contains(QStringLiteral("已按编制单位回填“%1”").arg(issuer)),
             qPrintable(readNotes.join(QLatin1Char('\n'))));
}

void StatementCompanyColumnsTest::NoCompanyNamed_data()
{
    QTest::addColumn<QString>("issuer");
    QTest::addColumn<bool>("joined");
    QTest::newRow("编制单位 left out") << QString() << false;
    QTest::newRow("another company named") << QStringLiteral("桂沣控股集团有限公司") << false;
    QTest::newRow("编制单位 left out, names in the headings") << QString() << true;
    QTest::newRow("another company named, names in the headings") << QStringLiteral("桂沣控股集团有限公司") << true;
}

// The refusal names both companies, on both paths.
void StatementCompanyColumnsTest::NoCompanyNamed()
{
    QFETCH(QString, issuer);
    QFETCH(bool, joined);
    const SpreadsheetWorkbook workbook = SideBySide(issuer, false, QString(), false, joined);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.contains(kFirst) && refused.contains(kSecond), qPrintable(refused));
    QMap<QString, double> values;
    QString error;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QVERIFY2(error.contains(kFirst) && error.contains(kSecond), qPrintable(error));
}

// One company's name over its columns splits nothing.
void StatementCompanyColumnsTest::OneCompanyIsNoSplit()
{
    Rows rows = Statement(QStringLiteral("资产负债表"), kFirst, QStringLiteral("2024年12月31日"),
                          {"期末余额", "上年年末余额"}, BalanceLines(), false);
    for (QStringList &row : rows)
        row = row.mid(0, 4);
    QVERIFY(SplitCompanyColumns(SheetFromRows(QStringLiteral("资产负债表"), rows)).isEmpty());
}

void StatementCompanyColumnsTest::OneCompanyJoinedToItsHeadings_data()
{
    QTest::addColumn<QString>("issuer");
    QTest::addColumn<QStringList>("scopes");  // the sets' title words, one set each
    QTest::addColumn<QString>("note");
    const QString chosen = QStringLiteral("文件含合并报表与母公司报表，已采用合并报表");
    QTest::newRow("编制单位 naming it") << kFirst << QStringList{""} << QString();
    QTest::newRow("编制单位 left out") << QString() << QStringList{""} << QString();
    QTest::newRow("group's and parent's sets, 编制单位 left out") << QString() << QStringList{"合并", "母公司"} << chosen;
    QTest::newRow("group's and parent's sets, 编制单位 naming it") << kFirst << QStringList{"合并", "母公司"} << chosen;
}

// One company's name joined to each heading of its own (甲公司期末余额 |
// 甲公司上年年末余额): its statements are read as one company's, on both
// paths, and no choice among companies is said.
void StatementCompanyColumnsTest::OneCompanyJoinedToItsHeadings()
{
    QFETCH(QString, issuer);
    QFETCH(QStringList, scopes);
    QFETCH(QString, note);
    QList<QPair<QString, Rows>> sheets;
    for (const QString &scope : scopes) {
        for (const auto &[title, date, heads, lines] :
             {std::make_tuple(scope + QStringLiteral("资产负债表"), QStringLiteral("2024年12月31日"), QStringList{"期末余额", "上年年末余额"}, BalanceLines()),
              std::make_tuple(scope + QStringLiteral("利润表"), QStringLiteral("2024年度"), QStringList{"本期金额", "上期金额"}, FormIncomeLines())}) {
            Rows rows = Statement(title, issuer, date, heads, lines, false, QString(), false, true);
            for (QStringList &row : rows)
                row = row.mid(0, 4);
            sheets.append({title, rows});
        }
    }
    const SpreadsheetWorkbook workbook = Book(sheets);
    FinancialStatementSet set;
    const QString refused = Import(workbook, &set);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, Current(FormIncomeLines(), "一、营业收入"));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), Current(BalanceLines(), "货币资金"));
    QCOMPARE(set.Amount(QStringLiteral("未分配利润"), true), BalanceLines().at(IndexOf(BalanceLines(), "未分配利润")).previous);
    QCOMPARE(set.choiceNote, note);
    // The company is the one its headings name, one set or several.
    QCOMPARE(set.companyName, kFirst);
    QCOMPARE(set.figures.companyName, kFirst);
    // (The closure page refuses a file of both sets, naming them.)
    if (scopes.size() > 1)
        return;

    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error, &notes, &readNotes), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), Current(BalanceLines(), "货币资金"));
    QVERIFY2(readNotes.join(QString()).indexOf(QStringLiteral("并列")) < 0, qPrintable(readNotes.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(StatementCompanyColumnsTest)
#include "statement_company_columns_test.moc"
