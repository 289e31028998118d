#include "heading_forms.h"
#include "sheet_grid.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"

#include <QtTest>

namespace {

using Rows = QList<QStringList>;

// A two-sided balance sheet; the rows named in the tests are changed by them.
Rows StandardRows()
{
    return {
        {"资产负债表"},
        {"编制单位：甲乙有限公司", "", "2023年12月31日", "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#1000", "#800", "短期借款", "31", "#500", "#400"},
        {"应收账款", "2", "1,234.50", "#100", "应付账款", "32", "#300", "#200"},
        {"流动资产合计", "3", "#2234.5", "#900", "流动负债合计", "33", "#800", "#600"},
        {"固定资产", "4", "#300", "#300", "负债合计", "34", "#800", "#600"},
        {"资产总计", "5", "#2534.5", "#1200", "实收资本", "35", "#500", "#500"},
        {"", "", "", "", "未分配利润", "36", "#1234.5", "#100"},
        {"", "", "", "", "所有者权益（或股东权益）", "37", "#1734.5", "#600"},
        {"", "", "", "", "负债和所有者权益总计", "38", "#2534.5", "#1200"},
    };
}

// The standard sheet one-sided, as small enterprises export it: its claims
// under its assets in one name column, with or without 行次, the closing or
// the opening column first.
Rows OneSidedRows(bool numbered, bool openingFirst, bool change = false)
{
    const Rows standard = StandardRows();
    const auto shape = [numbered, openingFirst, change](QStringList cells) {
        while (cells.size() < 4)
            cells << QString();
        // A column of the year's change beside the amounts; its heading
        // starts as a closing heading does.
        if (change && cells.at(2).startsWith(QLatin1Char('#')))
            cells << QStringLiteral("#%1").arg(cells.at(2).mid(1).toDouble() - cells.at(3).mid(1).toDouble());
        if (openingFirst)
            cells.swapItemsAt(2, 3);
        if (!numbered)
            cells.removeAt(1);
        return cells;
    };
    Rows rows = standard.mid(0, 2);
    rows << shape({"项目", "行次", "期末余额", "年初余额"});
    if (change)
        rows.last() << QStringLiteral("本期增减");
    Rows claims;
    for (int r = 3; r < standard.size(); ++r) {
        if (!standard.at(r).value(0).isEmpty())
            rows << shape(standard.at(r).mid(0, 4));
        if (!standard.at(r).value(4).isEmpty())
            claims << shape(standard.at(r).mid(4, 4));
    }
    return rows + claims;
}

QString ItemsText(const QList<StatementItem> &items)
{
    QStringList lines;
    for (const StatementItem &item : items)
        lines << QStringLiteral("%1 %2 %3 (%4)")
                     .arg(item.name)
                     .arg(item.opening)
                     .arg(item.closing)
                     .arg(ItemsText(item.children));
    return lines.join(QStringLiteral("; "));
}

const StatementItem *Find(const FinancialStatementSet &set, const QString &name)
{
    for (const StatementItem &item : set.items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

StatementItem Raw(const QString &name, int row, int column)
{
    StatementItem item;
    item.name = name;
    item.nameRow = row;
    item.nameColumn = column;
    return item;
}

} // namespace

class BalanceSheetExtractionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_tree.UseOwnLocalAppData(); }
    void StandardSheet();
    void OneSidedSheet_data();
    void NoCurrentAssetsRow_data();
    void NoCurrentAssetsRow();
    void NoGroupRows_data();
    void NoGroupRows();
    void OneSidedSheet();
    void ClosingBalancesAlone_data();
    void ClosingBalancesAlone();
    void DatedByDateCellsAlone();
    void ShortTotalNames_data();
    void ShortTotalNames();
    void GrandTotalCutAtItsRemark();
    void CutNamesReadWhole_data();
    void CutNamesReadWhole();
    void ShortTotalNamesInBreaks_data();
    void ShortTotalNamesInBreaks();
    void NotesAndNilMarksInAmountColumns();
    void AmountsNoReaderTakes_data();
    void AmountsNoReaderTakes();
    void AScansLetterForADigitNamed_data();
    void AScansLetterForADigitNamed();
    void AnAmountWritingItsUnitAmongPlainOnes_data();
    void AnAmountWritingItsUnitAmongPlainOnes();
    void UnreadableAmountNamesTheLineAsPrinted_data();
    void UnreadableAmountNamesTheLineAsPrinted();
    void Failures_data();
    void Failures();
    void AmountTexts();
    void RowNameInColumnOrder();
    void HeldBackNameSpansTheNextLine();
    void GroupEquityAndTwinNames();
    void ChildrenOfASpan();
    void UnitFromAFootnote();
    void Units_data();
    void Units();
    void Predicates();
    void HeadingPeriodEnd_data();
    void HeadingPeriodEnd();
    void DatedHeadings_data();
    void DatedHeadings();
    void HeadedByDatesAlone_data();
    void HeadedByThreeYears_data();
    void HeadedByThreeYears();
    void HeadedByDatesAlone();
    void IssuerWithoutCompanyWord_data();
    void IssuerWithoutCompanyWord();
    void SignaturesNameNoCompany_data();
    void SignaturesNameNoCompany();
    void AColumnsScopeIsNoIssuer();
    void OpeningColumnLeftEmpty_data();
    void OpeningColumnLeftEmpty();
    void TypedZeroIsAFigure_data();
    void TypedZeroIsAFigure();
    void AFirstYearsClosingChecked();
    void FormulasWithoutResults_data();
    void FormulasWithoutResults();
    void TheChecksReading_data();
    void TheChecksReading();

private:
    TestInstallTree m_tree;
};

void BalanceSheetExtractionTest::StandardSheet()
{
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), StandardRows()), &set, &error),
             qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(set.companyName, QStringLiteral("甲乙有限公司"));
    QCOMPARE(set.openingLabel, QStringLiteral("年初余额"));
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    QCOMPARE(set.unit, QStringLiteral("元"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QVERIFY(!set.periodStart.isValid());
    QVERIFY(set.fullYear);
    QStringList names;
    for (const StatementItem &item : set.items)
        names << item.name;
    QCOMPARE(names, QStringList({"流动资产", "货币资金", "应收账款", "流动资产合计", "固定资产", "资产总计", "流动负债",
                                 "短期借款", "应付账款", "流动负债合计", "负债合计", "实收资本", "未分配利润",
                                 "所有者权益(或股东权益)合计", "负债和所有者权益总计"}));
    QCOMPARE(Find(set, "货币资金")->closing, 1000.0);
    QCOMPARE(Find(set, "货币资金")->opening, 800.0);
    QCOMPARE(Find(set, "应收账款")->closing, 1234.5);
    QCOMPARE(Find(set, "短期借款")->closing, 500.0);
    QCOMPARE(Find(set, "短期借款")->opening, 400.0);
    QCOMPARE(Find(set, "所有者权益(或股东权益)合计")->closing, 1734.5);
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益合计"), false), 2534.5);
    QCOMPARE(Find(set, "货币资金")->firstRow, 4);
    QCOMPARE(Find(set, "货币资金")->lastColumn, 0);
    QCOMPARE(Find(set, "短期借款")->firstColumn, 4);
}

void BalanceSheetExtractionTest::OneSidedSheet_data()
{
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<bool>("openingFirst");
    QTest::addColumn<bool>("change");
    QTest::newRow("行次, 期末余额 first") << true << false << false;
    QTest::newRow("no 行次") << false << false << false;
    QTest::newRow("年初余额 first") << true << true << false;
    QTest::newRow("no 行次, 年初余额 first") << false << true << false;
    QTest::newRow("a 本期增减 column after the amounts") << true << false << true;
}

// One column of items gives the items, amounts and totals of the same
// statement laid out two-sided.
void BalanceSheetExtractionTest::OneSidedSheet()
{
    QFETCH(bool, numbered);
    QFETCH(bool, openingFirst);
    QFETCH(bool, change);
    FinancialStatementSet twoSided;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), StandardRows()), &twoSided, &error),
             qPrintable(error));
    FinancialStatementSet set;
    QVERIFY2(
        ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), OneSidedRows(numbered, openingFirst, change)),
                            &set, &error),
        qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(ItemsText(set.items), ItemsText(twoSided.items));
    QCOMPARE(set.companyName, twoSided.companyName);
    QCOMPARE(set.openingLabel, QStringLiteral("年初余额"));
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    for (const bool opening : {false, true})
        QCOMPARE(set.Amount(QStringLiteral("资产总计"), opening),
                 set.Amount(QStringLiteral("负债和所有者权益总计"), opening));
    QCOMPARE(Find(set, "短期借款")->firstColumn, 0);
}

void BalanceSheetExtractionTest::NoCurrentAssetsRow_data()
{
    QTest::addColumn<Rows>("rows");
    Rows twoSided = StandardRows();
    twoSided[3][0].clear();
    QTest::newRow("two-sided, the row left blank") << twoSided;
    Rows oneSided = OneSidedRows(true, false);
    oneSided.removeAt(3);
    QTest::newRow("one-sided, 行次") << oneSided;
    Rows bare = OneSidedRows(false, true);
    bare.removeAt(3);
    QTest::newRow("one-sided, no 行次, 年初余额 first") << bare;
}

// A sheet listing 货币资金 … 流动资产合计 under no 流动资产 row, as data
// sites export it: the group's lines above its total are the current
// assets, read as under the row.
void BalanceSheetExtractionTest::NoCurrentAssetsRow()
{
    QFETCH(Rows, rows);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 1000.0);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), true), 800.0);
    QCOMPARE(set.Amount(QStringLiteral("应收账款"), false), 1234.5);
    QCOMPARE(set.Amount(QStringLiteral("流动资产合计"), false), 2234.5);
    QCOMPARE(set.Amount(QStringLiteral("短期借款"), false), 500.0);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), true), 1200.0);
    QVERIFY(set.identityBreaks.isEmpty());
}

void BalanceSheetExtractionTest::NoGroupRows_data()
{
    QTest::addColumn<Rows>("rows");
    const auto dropGroups = [](Rows rows) {
        for (int r = rows.size() - 1; r >= 0; --r) {
            if (rows.at(r).value(0).endsWith(QStringLiteral("：")))
                rows.removeAt(r);
        }
        return rows;
    };
    QTest::newRow("one-sided, 行次") << dropGroups(OneSidedRows(true, false));
    QTest::newRow("one-sided, no 行次, 年初余额 first") << dropGroups(OneSidedRows(false, true));
    // A data site's: the dates as headings, a unit after each name, a claim
    // holding 负债 under 短期借款, "--" for none.
    Rows site = {{"报告日期", "2024-12-31", "2023-12-31"}};
    for (const QStringList &line : dropGroups(OneSidedRows(false, false)).mid(3)) {
        site << QStringList{line.at(0) + QStringLiteral("(万元)"), line.at(1), line.at(2)};
        if (line.at(0) == QStringLiteral("短期借款"))
            site << QStringList{"交易性金融负债(万元)", "--", "--"};
    }
    QTest::newRow("a data site's, dates as headings") << site;
}

// A sheet printing no group row at all, as data sites export it: the claims
// begin past the assets' grand total, each line read on its own side.
void BalanceSheetExtractionTest::NoGroupRows()
{
    QFETCH(Rows, rows);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 1000.0);
    QCOMPARE(set.Amount(QStringLiteral("资产总计"), true), 1200.0);
    QCOMPARE(set.Amount(QStringLiteral("短期借款"), false), 500.0);
    QCOMPARE(set.Amount(QStringLiteral("应付账款"), true), 200.0);
    QCOMPARE(set.Amount(QStringLiteral("实收资本"), false), 500.0);
    QVERIFY(set.identityBreaks.isEmpty());
    QStringList liabilities;
    QList<StatementItem> items;
    set.SectionItems(items, 1);
    for (const StatementItem &item : items)
        liabilities << ReadStatementLineName(item.name).canon;
    QVERIFY2(liabilities.contains(QStringLiteral("短期借款")) && liabilities.contains(QStringLiteral("应付账款"))
                 && !liabilities.contains(QStringLiteral("实收资本")),
             qPrintable(liabilities.join(QLatin1Char(' '))));
}

// A balance sheet dated only by date cells under its amount headings
// (期末余额 | 上年年末余额, as a spreadsheet stores typed dates): read, the
// closing column's date the report's.
void BalanceSheetExtractionTest::DatedByDateCellsAlone()
{
    Rows rows = StandardRows();
    rows[1][2].clear();
    rows[2][3] = rows[2][7] = QStringLiteral("上年年末余额");
    rows.insert(3, QStringList{"", "", "", "", "", "", "", ""});
    WorkbookSheet sheet = SheetFromRows(QStringLiteral("资产负债表"), rows);
    for (const auto &dated : {qMakePair(2, QStringLiteral("2023-12-31")), qMakePair(3, QStringLiteral("2022-12-31")),
                              qMakePair(6, QStringLiteral("2023-12-31")), qMakePair(7, QStringLiteral("2022-12-31"))}) {
        WorkbookCell cell;
        cell.type = WorkbookCell::Number;
        cell.date = true;
        cell.text = dated.second;
        cell.number = QDate(1899, 12, 30).daysTo(QDate::fromString(dated.second, Qt::ISODate));
        sheet.SetCell(3, dated.first, cell);
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(sheet, &set, &error), qPrintable(error));
    QCOMPARE(set.reportDate, QDate(2023, 12, 31));
    QCOMPARE(Find(set, "货币资金")->closing, 1000.0);
    QCOMPARE(Find(set, "货币资金")->opening, 800.0);
}

void BalanceSheetExtractionTest::ShortTotalNames_data()
{
    QTest::addColumn<QStringList>("names");  // 资产总计, the equity total, the claims' total as the file names them
    QTest::newRow("资产合计, 所有者权益合计, 负债及所有者权益合计")
        << QStringList{"资产合计", "所有者权益合计", "负债及所有者权益合计"};
    QTest::newRow("资产总额, 股东权益合计, 负债和股东权益总计")
        << QStringList{"资产总额", "股东权益合计", "负债和股东权益总计"};
    QTest::newRow("所有者（股东）权益合计, 负债及股东权益总计")
        << QStringList{"资产总计", "所有者（股东）权益合计", "负债及股东权益总计"};
    // A print cuts them at their cells' edge, past the headings they begin as.
    QTest::newRow("所有者权益（或股东权益）合, 负债和所有者权益（或股东权 cut")
        << QStringList{"资产总计", "所有者权益（或股东权益）合", "负债和所有者权益（或股东权"};
    QTest::newRow("所有者权益（或股东权益）, 负债和所有者权益（或股东 cut")
        << QStringList{"资产总计", "所有者权益（或股东权益）", "负债和所有者权益（或股东"};
}

// Totals named short are read by the form's names, which the analysis
// looks them up by: an equity total it cannot find is 0 in every report.
void BalanceSheetExtractionTest::ShortTotalNames()
{
    QFETCH(QStringList, names);
    Rows rows = StandardRows();
    for (QStringList &cells : rows) {
        if (cells.value(0) == QStringLiteral("资产总计"))
            cells[0] = names.at(0);
        if (cells.value(4) == QStringLiteral("所有者权益（或股东权益）"))
            cells[4] = names.at(1);
        if (cells.value(4) == QStringLiteral("负债和所有者权益总计"))
            cells[4] = names.at(2);
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY(Find(set, "资产总计"));
    QVERIFY(Find(set, "所有者权益(或股东权益)合计"));
    QVERIFY(Find(set, "负债和所有者权益(或股东权益)总计"));
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false), 1734.5);
    QCOMPARE(set.Amount(QStringLiteral("所有者权益(或股东权益)合计"), true), 600.0);
    for (const char *assets : {"资产总计", "资产合计"})
        QCOMPARE(set.Amount(QString::fromUtf8(assets), false), 2534.5);
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益(或股东权益)总计"), true), 1200.0);
}

// A print cuts the claims' total at its remark, under the equity's total
// cut so too: read as the claims' total, never as the heading it prints as.
void BalanceSheetExtractionTest::GrandTotalCutAtItsRemark()
{
    Rows rows = StandardRows();
    for (QStringList &cells : rows) {
        if (cells.value(4) == QStringLiteral("负债和所有者权益总计"))
            cells[4] = QStringLiteral("负债和所有者权益");
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY(Find(set, "负债和所有者权益合计"));
    QCOMPARE(Find(set, "负债和所有者权益合计")->closing, 2534.5);
    // The equity's total printed 总计, cut inside its last word.
    for (QStringList &cells : rows) {
        if (cells.value(4) == QStringLiteral("所有者权益（或股东权益）"))
            cells[4] = QStringLiteral("所有者权益（或股东权益）总");
    }
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY(Find(set, "所有者权益(或股东权益)总计"));
    QCOMPARE(Find(set, "所有者权益(或股东权益)总计")->closing, 1734.5);
}

void BalanceSheetExtractionTest::CutNamesReadWhole_data()
{
    QTest::addColumn<Rows>("printed");       // the rows printed in place of 应收账款 | 应付账款
    QTest::addColumn<QStringList>("items");  // the asset and the claim read, by their whole names
    const auto row = [](const char *asset, const char *claim) {
        return QStringList{QString::fromUtf8(asset), "2", "1,234.50", "#100", QString::fromUtf8(claim), "32", "#300", "#200"};
    };
    // A print cuts a long name at its cell's edge, on both sides alike: each
    // is the line of its side, by the lines around it.
    QTest::newRow("both sides cut alike")
        << Rows{row("以公允价值计量且其变动计入当期损益的金", "以公允价值计量且其变动计入当期损益的金")}
        << QStringList{"以公允价值计量且其变动计入当期损益的金融资产", "以公允价值计量且其变动计入当期损益的金融负债"};
    QTest::newRow("cut shorter on the claims' side")
        << Rows{row("以公允价值计量且其变动计", "以公允价值计量且其变动计入")}
        << QStringList{"以公允价值计量且其变动计入当期损益的金融资产", "以公允价值计量且其变动计入当期损益的金融负债"};
    QTest::newRow("一年内到期的非流 on both sides")
        << Rows{row("一年内到期的非流", "一年内到期的非流")}
        << QStringList{"一年内到期的非流动资产", "一年内到期的非流动负债"};
}

// A name a print cut or wrapped is read by its form's whole name: two
// items of one cut name are the asset and the claim, each findable.
void BalanceSheetExtractionTest::CutNamesReadWhole()
{
    QFETCH(Rows, printed);
    QFETCH(QStringList, items);
    Rows rows = StandardRows();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).value(0) == QStringLiteral("应收账款")) {
            rows.removeAt(r);
            for (int k = printed.size() - 1; k >= 0; --k)
                rows.insert(r, printed.at(k));
            break;
        }
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY2(Find(set, items.at(0)), qPrintable(ItemsText(set.items)));
    QCOMPARE(Find(set, items.at(0))->closing, 1234.5);
    QVERIFY2(Find(set, items.at(1)), qPrintable(ItemsText(set.items)));
    QCOMPARE(Find(set, items.at(1))->closing, 300.0);
    QVERIFY(set.identityBreaks.isEmpty());
}

void BalanceSheetExtractionTest::ShortTotalNamesInBreaks_data()
{
    QTest::addColumn<QStringList>("names");  // as ShortTotalNames
    QTest::addColumn<int>("slipped");        // the total printed 1,000.00 over its lines, of names
    QTest::newRow("资产总额") << QStringList{"资产总额", "所有者权益（或股东权益）", "负债和所有者权益总计"} << 0;
    QTest::newRow("资产合计 beside 负债及所有者权益合计")
        << QStringList{"资产合计", "所有者权益合计", "负债及所有者权益合计"} << 0;
    QTest::newRow("股东权益合计") << QStringList{"资产总额", "股东权益合计", "负债和股东权益总计"} << 1;
    QTest::newRow("负债和股东权益总计") << QStringList{"资产总计", "股东权益合计", "负债和股东权益总计"} << 2;
}

// A break names a total as the sheet prints it, though the analysis reads
// it by the form's name: the user finds the line by its words.
void BalanceSheetExtractionTest::ShortTotalNamesInBreaks()
{
    QFETCH(QStringList, names);
    QFETCH(int, slipped);
    const QStringList forms{"资产总计", "所有者权益（或股东权益）", "负债和所有者权益总计"};
    Rows rows = StandardRows();
    for (QStringList &cells : rows) {
        for (int t = 0; t < forms.size(); ++t) {
            const int column = t == 0 ? 0 : 4;
            if (cells.value(column) != forms.at(t))
                continue;
            cells[column] = names.at(t);
            if (t == slipped)
                cells[column + 2] = QStringLiteral("#%1").arg(cells.at(column + 2).mid(1).toDouble() + 1000.0);
        }
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY(!set.identityBreaks.isEmpty());
    const QString said = StatementIdentityCheck::Summary(set.identityBreaks);
    QVERIFY2(said.contains(QStringLiteral("“%1”").arg(QString(names.at(slipped)).replace(QStringLiteral("（"), "(").replace(QStringLiteral("）"), ")"))),
             qPrintable(said));
    for (const char *form : {"资产总计", "所有者权益(或股东权益)合计", "负债和所有者权益(或股东权益)总计"}) {
        if (!names.contains(QString::fromUtf8(form)))
            QVERIFY2(!said.contains(QStringLiteral("“%1”").arg(QString::fromUtf8(form))), qPrintable(said));
    }
}

void BalanceSheetExtractionTest::ClosingBalancesAlone_data()
{
    QTest::addColumn<Rows>("rows");
    const auto withoutColumns = [](Rows rows, QList<int> columns) {
        std::sort(columns.rbegin(), columns.rend());
        for (QStringList &cells : rows) {
            for (const int column : columns) {
                if (column < cells.size())
                    cells.removeAt(column);
            }
        }
        return rows;
    };
    QTest::newRow("two-sided") << withoutColumns(StandardRows(), {3, 7});
    QTest::newRow("one-sided") << withoutColumns(OneSidedRows(true, false), {3});
}

// A balance sheet of its closing balances alone (a company's first year,
// printed without its empty opening column) reads as the first year's
// sheet with the empty column does: its opening balances are 0.
void BalanceSheetExtractionTest::ClosingBalancesAlone()
{
    QFETCH(Rows, rows);
    FinancialStatementSet full;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), StandardRows()), &full, &error),
             qPrintable(error));
    FinancialStatementSet set;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.closingLabel, QStringLiteral("期末余额"));
    QCOMPARE(set.openingLabel, QString());
    QCOMPARE(set.items.size(), full.items.size());
    for (int i = 0; i < full.items.size(); ++i) {
        QCOMPARE(set.items.at(i).name, full.items.at(i).name);
        QCOMPARE(set.items.at(i).closing, full.items.at(i).closing);
        QCOMPARE(set.items.at(i).opening, 0.0);
    }
    QVERIFY(set.identityBreaks.isEmpty());
}

void BalanceSheetExtractionTest::NotesAndNilMarksInAmountColumns()
{
    Rows rows = StandardRows();
    rows[5][2] = QStringLiteral("见附注");
    rows[8][3] = QStringLiteral("——");
    rows[9][6] = QStringLiteral("—");
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY(!Find(set, "见附注"));
    QVERIFY(!Find(set, "——"));
    QCOMPARE(Find(set, "应收账款")->closing, 0.0);
    QCOMPARE(Find(set, "应收账款")->opening, 100.0);
    QCOMPARE(Find(set, "资产总计")->closing, 2534.5);  // the row keeps its other amount
    QCOMPARE(Find(set, "资产总计")->opening, 0.0);
    QCOMPARE(Find(set, "未分配利润")->closing, 0.0);
    QCOMPARE(Find(set, "未分配利润")->opening, 100.0);
    // A word is read as 0 and told of; a dash is no amount.
    QCOMPARE(set.readNotes, QStringList{QStringLiteral("资产负债表“应收账款”一行的期末余额为“见附注”，已按0读取")});
}

// An amount written as a number no reader takes, or in a unit other than
// the sheet's, refuses the sheet naming the line; a signature row under the
// totals is no line.
void BalanceSheetExtractionTest::AmountsNoReaderTakes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a foreign currency") << "1,000.00美元"
                                        << "资产负债表“货币资金”一行的期末余额“1,000.00美元”不是可读的金额";
    QTest::newRow("two decimal points") << "1.000.00" << "资产负债表“货币资金”一行的期末余额“1.000.00”不是可读的金额";
    QTest::newRow("another unit") << "0.1万元" << "资产负债表“货币资金”一行的期末余额“0.1万元”与报表的金额单位“元”不一致";
}

void BalanceSheetExtractionTest::AmountsNoReaderTakes()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    Rows rows = StandardRows();
    rows[4][2] = text;
    FinancialStatementSet set;
    QString error;
    QVERIFY(!ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    rows[4][2] = QStringLiteral("1,000.00元");
    rows.append({"单位负责人：", "", "2024-03-15"});
    FinancialStatementSet read;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &read, &error), qPrintable(error));
    QCOMPARE(Find(read, "货币资金")->closing, 1000.0);
    QVERIFY(read.readNotes.isEmpty());
    for (const StatementItem &item : read.items)
        QVERIFY2(!item.name.startsWith(QStringLiteral("单位负责人")), qPrintable(item.name));
}

// A PDF page's amount a scan's text layer read with a letter for a digit
// is refused naming the page, the line, the figure as printed and each
// letter; a sheet's is refused as any amount no reader takes.
void BalanceSheetExtractionTest::AScansLetterForADigitNamed_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString named = QStringLiteral("PDF第3页资产负债表“货币资金”一行的期末余额“%1”中的%2不是数字，无法读取，"
                                         "请核对原表，或导入原始 Excel 报表。");
    QTest::newRow("in the first group") << "资产负债表-PDF-3" << "1O,000.00" << named.arg("1O,000.00", "“O”");
    QTest::newRow("the first group's only digit") << "资产负债表-PDF-3" << "l,000.00" << named.arg("l,000.00", "“l”");
    QTest::newRow("in the cents") << "资产负债表-PDF-3" << "1,000.S0" << named.arg("1,000.S0", "“S”");
    QTest::newRow("ungrouped") << "资产负债表-PDF-3" << "9B5.60" << named.arg("9B5.60", "“B”");
    QTest::newRow("two letters") << "资产负债表-PDF-3" << "1,I0O.00" << named.arg("1,I0O.00", "“I”、“O”");
    QTest::newRow("a sheet's") << "资产负债表" << "1,0O0.00"
                               << "资产负债表“货币资金”一行的期末余额“1,0O0.00”不是可读的金额，请在原表中改为数字"
                                  "（负数可写作 -1,234.50 或 (1,234.50)）后重新导入。";
    QTest::newRow("a PDF page's foreign currency") << "资产负债表-PDF-3" << "1,000.00美元"
                                                   << "资产负债表“货币资金”一行的期末余额“1,000.00美元”不是可读的金额，"
                                                      "请在原表中改为数字（负数可写作 -1,234.50 或 (1,234.50)）后重新导入。";
}

void BalanceSheetExtractionTest::AScansLetterForADigitNamed()
{
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Rows rows = StandardRows();
    rows[4][2] = text;
    FinancialStatementSet set;
    QString error;
    QVERIFY(!ExtractBalanceSheet(SheetFromRows(sheet, rows), &set, &error));
    QCOMPARE(error, message);
}

// A sheet naming no unit takes the unit its amounts write only where every
// one of them writes it: one amount in 万 among plain ones is refused.
void BalanceSheetExtractionTest::AnAmountWritingItsUnitAmongPlainOnes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("万 alone") << "0.1万";
    QTest::newRow("亿 alone") << "0.1亿";
}

void BalanceSheetExtractionTest::AnAmountWritingItsUnitAmongPlainOnes()
{
    QFETCH(QString, text);
    Rows rows = StandardRows();
    rows[1][6] = QString();
    rows[4][2] = text;
    FinancialStatementSet set;
    QString error;
    QVERIFY(!ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error));
    const QString message = QStringLiteral("资产负债表“货币资金”一行的期末余额“%1”与报表的金额单位“元”不一致").arg(text);
    QVERIFY2(error.startsWith(message), qPrintable(error));
}

// An amount no reader takes is refused naming the line as the sheet prints
// it, on either side, its note mark with it.
void BalanceSheetExtractionTest::UnreadableAmountNamesTheLineAsPrinted_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("an asset, a mark after") << 0 << "货币资金※" << "资产负债表“货币资金※”一行的期末余额“1,O00.00”";
    QTest::newRow("an asset, a mark before") << 0 << "▲货币资金" << "资产负债表“▲货币资金”一行的期末余额“1,O00.00”";
    QTest::newRow("a claim, a mark before") << 4 << "*短期借款" << "资产负债表“*短期借款”一行的期末余额“1,O00.00”";
    QTest::newRow("a claim, plain") << 4 << "短期借款" << "资产负债表“短期借款”一行的期末余额“1,O00.00”";
}

void BalanceSheetExtractionTest::UnreadableAmountNamesTheLineAsPrinted()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    Rows rows = StandardRows();
    rows[4][column] = name;
    rows[4][column + 2] = QStringLiteral("1,O00.00");
    FinancialStatementSet set;
    QString error;
    QVERIFY(!ExtractBalanceSheet(ChineseStatementSheet(SheetFromRows(QStringLiteral("资产负债表"), rows)), &set, &error));
    QVERIFY2(error.startsWith(quoted + QStringLiteral("不是可读的金额")), qPrintable(error));
}

void BalanceSheetExtractionTest::Failures_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message");
    Rows onlyTotal = StandardRows();
    onlyTotal[3][0] = QStringLiteral("流动资产合计");
    onlyTotal[6][0] = QStringLiteral("小计");
    QTest::newRow("only 流动资产合计") << onlyTotal << "资产负债表解析失败。未识别到“流动资产”分组，请检查报表左侧的项目名称是否完整。";
    // Lines above 流动资产合计 that are no current assets' say no group.
    Rows noCurrentLines = StandardRows();
    noCurrentLines[3][0].clear();
    noCurrentLines[4][0] = QStringLiteral("长期股权投资");
    noCurrentLines[5][0] = QStringLiteral("在建工程");
    QTest::newRow("no 流动资产 row, no current lines") << noCurrentLines
                                                   << "资产负债表解析失败。未识别到“流动资产”分组，请检查报表左侧的项目名称是否完整。";
    // The claims' side is told by its own group row.
    Rows noGroupRows = StandardRows();
    noGroupRows[3][0].clear();
    noGroupRows[3][4].clear();
    QTest::newRow("neither group row")
        << noGroupRows << "资产负债表解析失败。未识别到“流动负债”或“短期负债”分组，请检查报表右侧的项目名称是否完整。";
    // One-sided without group rows, the assets' grand total alone ends the assets.
    Rows noAssetsTotal = OneSidedRows(true, false);
    for (int r = noAssetsTotal.size() - 1; r >= 0; --r) {
        if (noAssetsTotal.at(r).value(0).endsWith(QStringLiteral("："))
            || noAssetsTotal.at(r).value(0) == QStringLiteral("资产总计"))
            noAssetsTotal.removeAt(r);
    }
    QTest::newRow("one-sided, no group rows, no 资产总计")
        << noAssetsTotal << "资产负债表解析失败。未识别到“流动负债”或“短期负债”分组，请检查报表右侧的项目名称是否完整。";
    Rows noLiabilities = StandardRows();
    noLiabilities[3][4] = QString();
    QTest::newRow("no liability group") << noLiabilities
                                        << "资产负债表解析失败。未识别到“流动负债”或“短期负债”分组，请检查报表右侧的项目名称是否完整。";
    Rows farHeader = StandardRows();
    for (int i = 0; i < 6; ++i)
        farHeader.insert(3, QStringList{"说明"});
    QTest::newRow("header seven rows up") << farHeader
                                          << "资产负债表解析失败。未识别到完整的“期末余额”列，请检查左右两侧的表头是否齐全。";
    Rows yearEndWords = StandardRows();
    yearEndWords[2][6] = QStringLiteral("本年年末余额");
    yearEndWords[2][7] = QStringLiteral("上年年末余额");
    QTest::newRow("本年年末余额 is no closing word")
        << yearEndWords << "资产负债表解析失败。未识别到完整的“期末余额”列，请检查左右两侧的表头是否齐全。";
    Rows oneOpening = StandardRows();
    oneOpening[2][7] = QStringLiteral("备注");
    QTest::newRow("one opening column") << oneOpening
                                        << "资产负债表解析失败。未识别到完整的“期初余额”列，请检查左右两侧的“期初余额”或“年初余额”表头。";
    Rows conflict = StandardRows();
    conflict[0] << "" << "2023年1月1日至2023年12月31日" << "2022年1月1日至2022年12月31日";
    Rows openings = StandardRows();
    openings[2][3] = QStringLiteral("上年年末余额(2022年12月31日)");
    openings[2][7] = QStringLiteral("上年年末余额(2022年6月30日)");
    // Said with the dated headings and title lines, each once.
    QTest::newRow("opening headings of two days")
        << openings << "资产负债表解析失败。报告期间无效或有多组冲突日期：其表头为“2023年12月31日、上年年末余额(2022年12月31日)、"
                       "上年年末余额(2022年6月30日)”，请核对表头中的日期。";
    QTest::newRow("two ranges") << conflict
                                << "资产负债表解析失败。报告期间无效或有多组冲突日期：其表头为“2023年1月1日至2023年12月31日、"
                                   "2022年1月1日至2022年12月31日、2023年12月31日”，请核对表头中的日期。";
    // Amount columns dated so as to tell neither apart, said with what they print.
    const auto dated = [](const QString &title, const QString &closing, const QString &opening) {
        Rows rows = OneSidedRows(true, false);
        rows[1][2] = title;
        rows[2] = QStringList{"报告日期", "", closing, opening};
        return rows;
    };
    const QString tell = QStringLiteral("，无法区分期末和期初（年份相同，或不是报表年度及上一年度），请核对表头中的年份。");
    QTest::newRow("years two apart") << dated("", "2024", "2022")
                                     << "资产负债表解析失败。金额列表头的年份为 2024、2022" + tell;
    QTest::newRow("one year twice") << dated("", "2024年", "2024年")
                                    << "资产负债表解析失败。金额列表头的年份均为 2024" + tell;
    QTest::newRow("one year twice under its title")
        << dated("2024年12月31日", "2024", "2024") << "资产负债表解析失败。金额列表头的年份均为 2024" + tell;
    QTest::newRow("a day beside a year")
        << dated("", "2024-12-31", "2022") << "资产负债表解析失败。金额列表头的日期为 2024-12-31、2022-12-31，无法区分期末和期初（日期相同，"
                                             "或不是报表日及上年末），请核对表头中的日期。";
    QTest::newRow("years under a title of another")
        << dated("2022年12月31日", "2024", "2023")
        << "资产负债表解析失败。金额列表头的年份为 2024、2023，报表标题所署日期为 2022-12-31" + tell;
    QTest::newRow("days two years apart")
        << dated("", "2024-12-31", "2022-12-31")
        << "资产负债表解析失败。金额列表头的日期为 2024-12-31、2022-12-31，无法区分期末和期初（日期相同，"
           "或不是报表日及上年末），请核对表头中的日期。";
    Rows oneSidedNoOpening = OneSidedRows(true, false);
    oneSidedNoOpening[2][3] = QStringLiteral("备注");
    QTest::newRow("one-sided without an opening column")
        << oneSidedNoOpening
        << "资产负债表解析失败。未识别到“期初余额”列：本表的资产与负债和所有者权益上下排列、共用一组金额列，"
           "其表头为“项目、行次、期末余额、备注”，请检查金额列的表头。";
    Rows oneSidedNoClosing = OneSidedRows(true, false);
    oneSidedNoClosing[2][2] = QStringLiteral("本年年末余额");
    QTest::newRow("one-sided without a closing column")
        << oneSidedNoClosing
        << "资产负债表解析失败。未识别到“期末余额”列：本表的资产与负债和所有者权益上下排列、共用一组金额列，"
           "其表头为“项目、行次、本年年末余额、年初余额”，请检查金额列的表头。";
}

void BalanceSheetExtractionTest::Failures()
{
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    FinancialStatementSet set;
    QString error;
    QVERIFY(!ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error));
    QCOMPARE(error, message);
}

void BalanceSheetExtractionTest::AmountTexts()
{
    Rows rows = StandardRows();
    rows[4][2] = QStringLiteral("(1,234.50)");  // a negative amount, as bookkeeping programs write it
    rows[4][3] = QStringLiteral("1234元");
    rows[5][3] = QStringLiteral("（1,250.30）");
    rows[6][6] = QStringLiteral("1,234,567.89");
    rows[7][2] = QStringLiteral("0");
    rows[7][6] = QStringLiteral("#77");  // 负债合计 keeps its own
    rows[9][2] = QStringLiteral("#55");  // no left-side name on this row: dropped
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(Find(set, "货币资金")->closing, -1234.5);
    QCOMPARE(Find(set, "货币资金")->opening, 1234.0);  // the unit typed after it is part of the number
    QCOMPARE(Find(set, "应收账款")->opening, -1250.3);
    QCOMPARE(Find(set, "流动负债合计")->closing, 1234567.89);
    QCOMPARE(Find(set, "固定资产")->closing, 0.0);
    QCOMPARE(Find(set, "负债合计")->closing, 77.0);
    for (const StatementItem &item : set.items)
        QVERIFY(item.closing != 55.0);
}

void BalanceSheetExtractionTest::RowNameInColumnOrder()
{
    // 其中 in the name column and 应收票据 one column right: with name-column
    // items further down, the row's amount is stored under 其中 alone.
    FinancialStatementSet set;
    set.items = {StatementItem{}, StatementItem{}};
    set.items[0].name = QStringLiteral("其中");
    set.items[1].name = QStringLiteral("应收票据");
    const QList<StatementItem> raw = {Raw("其中", 5, 0), Raw("存货", 6, 0), Raw("应收票据", 5, 1)};
    AssignBalanceValue(&set, raw, 42.0, 5, false, false);
    QCOMPARE(set.items[0].closing, 42.0);
    QCOMPARE(set.items[1].closing, 0.0);
    AssignBalanceValue(&set, raw, 9.0, 7, false, true);  // no name on row 7
    QCOMPARE(set.items[0].opening, 0.0);
}

void BalanceSheetExtractionTest::HeldBackNameSpansTheNextLine()
{
    FinancialStatementSet set;
    BuildBalanceItems({Raw("实收资本", 10, 4), Raw("归属于母公司所有者权益合计", 11, 4), Raw("少数股东权益", 12, 4),
                       Raw("负债和所有者权益总计：", 13, 4)},
                      &set);
    QCOMPARE(set.items.size(), 3);
    QCOMPARE(set.items[1].name, QStringLiteral("少数股东权益"));
    QCOMPARE(set.items[1].firstRow, 11);
    QCOMPARE(set.items[1].lastRow, 12);
    QCOMPARE(set.items[2].name, QStringLiteral("负债和所有者权益总计"));
    QCOMPARE(set.items[2].firstRow, 13);
}

// A group's equity: the line of the parent's owners, with figures of its
// own, is an item and checked; the 其中 lines a side names twice keep each
// line's figures.
void BalanceSheetExtractionTest::GroupEquityAndTwinNames()
{
    Rows rows = {
        {"合并资产负债表"},
        {"编制单位：甲乙有限公司", "", "2023年12月31日", "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#1000", "#800", "短期借款", "31", "#300", "#300"},
        {"流动资产合计", "2", "#1000", "#800", "流动负债合计", "32", "#300", "#300"},
        {"非流动资产：", "", "", "", "非流动负债："},
        {"固定资产", "3", "#500", "#400", "应付债券", "33", "#100", "#100"},
        {"非流动资产合计", "4", "#500", "#400", "其中：优先股", "34", "#60", "#60"},
        {"资产总计", "5", "#1500", "#1200", "永续债", "35", "#40", "#40"},
        {"", "", "", "", "非流动负债合计", "36", "#100", "#100"},
        {"", "", "", "", "负债合计", "37", "#400", "#400"},
        {"", "", "", "", "实收资本", "38", "#600", "#600"},
        {"", "", "", "", "其他权益工具", "39", "#30", "#0"},
        {"", "", "", "", "其中：优先股", "40", "#20", "#0"},
        {"", "", "", "", "永续债", "41", "#10", "#0"},
        {"", "", "", "", "未分配利润", "42", "#370", "#100"},
        {"", "", "", "", "归属于母公司所有者权益合计", "43", "#1000", "#700"},
        {"", "", "", "", "少数股东权益", "44", "#100", "#100"},
        {"", "", "", "", "所有者权益（或股东权益）合计", "45", "#1100", "#800"},
        {"", "", "", "", "负债和所有者权益总计", "46", "#1500", "#1200"},
    };
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("合并资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY2(set.identityBreaks.isEmpty(), qPrintable(StatementIdentityCheck::Summary(set.identityBreaks)));
    QList<double> preferred;
    for (const StatementItem &item : set.items) {
        if (item.name == QStringLiteral("其中:优先股") || item.name == QStringLiteral("其中：优先股"))
            preferred << item.closing;
    }
    QCOMPARE(preferred, (QList<double>{60, 20}));
    // The parent's owners' line is an item of its own, 少数股东权益 one row.
    int parent = -1;
    for (int i = 0; i < set.items.size(); ++i) {
        if (set.items.at(i).name == QStringLiteral("归属于母公司所有者权益合计"))
            parent = i;
    }
    QVERIFY(parent >= 0);
    QCOMPARE(set.items.at(parent).closing, 1000.0);
    QCOMPARE(set.items.at(parent).opening, 700.0);
    QCOMPARE(set.items.at(parent + 1).name, QStringLiteral("少数股东权益"));
    QCOMPARE(set.items.at(parent + 1).firstRow, set.items.at(parent + 1).lastRow);
    // The parent's owners' line off its items: a break naming it.
    rows[17][6] = QStringLiteral("#1010");
    FinancialStatementSet off;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("合并资产负债表"), rows), &off, &error), qPrintable(error));
    QStringList broken;
    for (const StatementIdentityBreak &found : off.identityBreaks)
        broken << found.line;
    QVERIFY2(broken.contains(QStringLiteral("归属于母公司所有者权益合计")), qPrintable(broken.join(QLatin1Char(','))));
}

void BalanceSheetExtractionTest::ChildrenOfASpan()
{
    FinancialStatementSet set;
    set.items = {StatementItem{}};
    set.items[0].name = QStringLiteral("固定资产");
    set.items[0].firstRow = 10;
    set.items[0].lastRow = 13;
    const QList<StatementItem> raw = {Raw("原价", 11, 0), Raw("累计折旧：", 12, 0)};
    AssignBalanceValue(&set, raw, 5.0, 11, false, false);
    AssignBalanceValue(&set, raw, 7.0, 12, false, false);
    AssignBalanceValue(&set, raw, 3.0, 12, false, true);
    QCOMPARE(set.items[0].children.size(), 2);
    QCOMPARE(set.items[0].children[1].name, QStringLiteral("累计折旧"));
    QCOMPARE(set.items[0].children[1].closing, 7.0);
    QCOMPARE(set.items[0].children[1].opening, 3.0);
    AssignBalanceValue(&set, raw, 1.0, 13, false, false);  // the span's own last row is no child
    QCOMPARE(set.items[0].children.size(), 2);
}

void BalanceSheetExtractionTest::UnitFromAFootnote()
{
    Rows rows = StandardRows();
    rows[1][6] = QString();
    rows << QStringList{"注：单位：万元"};
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.unit, QStringLiteral("万元"));
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), 1000.0);

    Rows anonymous = StandardRows();
    anonymous[1][0] = QString();
    FinancialStatementSet unnamed;
    QVERIFY(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), anonymous), &unnamed, &error));
    QCOMPARE(unnamed.companyName, QStringLiteral("未知有限公司"));
}

void BalanceSheetExtractionTest::Units_data()
{
    QTest::addColumn<QString>("unitCell");       // the cell of 单位：元
    QTest::addColumn<QString>("closingHeader");  // both 期末余额 headers
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("cash");            // 货币资金's closing amount, 1000 in the sheet
    QTest::addColumn<QString>("message");
    QTest::newRow("单位：元") << "单位：元" << "期末余额" << "元" << 1000.0 << "";
    QTest::newRow("no unit") << "" << "期末余额" << "元" << 1000.0 << "";
    QTest::newRow("单位：万元") << "单位：万元" << "期末余额" << "万元" << 1000.0 << "";
    QTest::newRow("单位：千元") << "单位：千元" << "期末余额" << "元" << 1000000.0 << "";
    QTest::newRow("金额单位：人民币千元") << "金额单位：人民币千元" << "期末余额" << "元" << 1000000.0 << "";
    QTest::newRow("单位：百元") << "单位：百元" << "期末余额" << "元" << 100000.0 << "";
    QTest::newRow("headings 期末余额（千元）") << "" << "期末余额（千元）" << "元" << 1000000.0 << "";
    QTest::newRow("a title cell 千元") << "千元" << "期末余额" << "元" << 1000000.0 << "";
    QTest::newRow("单位：百万元") << "单位：百万元" << "期末余额" << "万元" << 100000.0 << "";
    QTest::newRow("单位：亿元") << "单位：亿元" << "期末余额" << "万元" << 10000000.0 << "";
    QTest::newRow("千元 beside headings in 千元") << "单位：千元" << "期末余额（千元）" << "元" << 1000000.0 << "";
    QTest::newRow("元 beside headings in 万元") << "单位：元" << "期末余额（万元）" << "" << 0.0
                                           << "资产负债表的金额单位不一致（元、万元），无法确定金额，请使用金额单位一致的报表。";
    QTest::newRow("单位：美元") << "单位：美元" << "期末余额" << "" << 0.0
                             << "资产负债表的金额单位是美元，只能分析以人民币计的报表，请使用人民币报表。";
}

// Amounts in 千元 or 百元 are kept in 元, in 百万元 or 亿元 in 万元.
void BalanceSheetExtractionTest::Units()
{
    QFETCH(QString, unitCell);
    QFETCH(QString, closingHeader);
    QFETCH(QString, unit);
    QFETCH(double, cash);
    QFETCH(QString, message);
    Rows rows = StandardRows();
    rows[1][6] = unitCell;
    rows[2][2] = rows[2][6] = closingHeader;
    FinancialStatementSet set;
    QString error;
    const bool ok = ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error);
    QCOMPARE(error, message);
    QCOMPARE(ok, message.isEmpty());
    if (!ok)
        return;
    QCOMPARE(set.unit, unit);
    QCOMPARE(set.Amount(QStringLiteral("货币资金"), false), cash);
    const double scale = cash / 1000.0;
    QCOMPARE(set.Amount(QStringLiteral("应收账款"), false), 1234.5 * scale);  // a text amount
    QCOMPARE(set.Amount(QStringLiteral("负债和所有者权益总计"), true), 1200.0 * scale);
    QCOMPARE(set.companyName, QStringLiteral("甲乙有限公司"));
}

void BalanceSheetExtractionTest::Predicates()
{
    QVERIFY(IsLabelText(QStringLiteral("货币资金")));
    QVERIFY(IsLabelText(QStringLiteral("见附注")));
    QVERIFY(!IsLabelText(QStringLiteral("1.货币资金")));
    QVERIFY(!IsLabelText(QStringLiteral("-")));
    QVERIFY(!IsLabelText(QString()));
    const WorkbookSheet sheet = SheetFromRows(QStringLiteral("s"), {{"#5", "1，234", "abc"}});
    QVERIFY(CellIsNumeric(sheet, 0, 0));
    QVERIFY(CellIsNumeric(sheet, 0, 1));
    QVERIFY(!CellIsNumeric(sheet, 0, 2));
    const WorkbookSheet texts = SheetFromRows(QStringLiteral("s"), {{"(1,234.50)", "（5）", "-", "—"}});
    QVERIFY(CellIsNumeric(texts, 0, 0));
    QVERIFY(CellIsNumeric(texts, 0, 1));
    QVERIFY(!CellIsNumeric(texts, 0, 2));
    QVERIFY(!CellIsNumeric(texts, 0, 3));
    QVERIFY(!CellIsNumeric(sheet, 0, -1));
}

void BalanceSheetExtractionTest::HeadingPeriodEnd_data()
{
    QTest::addColumn<Rows>("heading");   // rows above the closing-amount header
    QTest::addColumn<QStringList>("header");   // the closing-amount header
    QTest::addColumn<QDate>("periodEnd");
    const QStringList plain{"资产", "期末余额", "年初余额"};
    const QString company = QStringLiteral("编制单位：甲乙有限公司");
    QTest::newRow("range") << Rows{{company, QStringLiteral("2024年1月1日至2024年3月31日")}} << plain << QDate(2024, 3, 31);
    QTest::newRow("one date") << Rows{{company, QStringLiteral("2024年12月31日")}} << plain << QDate(2024, 12, 31);
    QTest::newRow("two dates") << Rows{{QStringLiteral("2024-03-31")}, {QStringLiteral("2024-01-01")}}
                               << plain << QDate(2024, 3, 31);
    // The range's end, not the date the report was made on.
    QTest::newRow("range and report date")
        << Rows{{QStringLiteral("报出日期：2024年4月15日")}, {company, QStringLiteral("2024年1月1日至2024年3月31日")}}
        << plain << QDate(2024, 3, 31);
    QTest::newRow("two ranges that differ")
        << Rows{{QStringLiteral("2024年1月1日至2024年3月31日")}, {QStringLiteral("2024年1月1日至2024年6月30日")}}
        << plain << QDate();
    QTest::newRow("the same range twice")
        << Rows{{QStringLiteral("2024年1月1日至2024年3月31日")}, {QStringLiteral("2024年1月1日至2024年3月31日")}}
        << plain << QDate(2024, 3, 31);
    QTest::newRow("range ending before it starts") << Rows{{QStringLiteral("2024年3月31日至2024年1月1日")}} << plain << QDate();
    QTest::newRow("three dates")
        << Rows{{QStringLiteral("2024年1月1日"), QStringLiteral("2024年3月31日"), QStringLiteral("2024年4月15日")}}
        << plain << QDate();
    QTest::newRow("a date that does not exist") << Rows{{QStringLiteral("2024年2月30日")}} << plain << QDate();
    QTest::newRow("a date that does not exist beside one that does")
        << Rows{{QStringLiteral("2024年2月30日"), QStringLiteral("2024年3月31日")}} << plain << QDate();
    QTest::newRow("no date") << Rows{{company}} << plain << QDate();
    // A dated line that starts with a closing word, as the amount header does.
    QTest::newRow("报告期 line") << Rows{{company, QStringLiteral("报告期：2024年12月31日")}} << plain
                                 << QDate(2024, 12, 31);
    // The header row dates its columns.
    QTest::newRow("dated closing column") << Rows{{company}}
        << QStringList{"资产", "期末余额(2023年12月31日)", "年初余额"} << QDate(2023, 12, 31);
    QTest::newRow("dated closing and opening columns") << Rows{{company}}
        << QStringList{"资产", "期末余额（2023年12月31日）", "年初余额（2023年1月1日）"} << QDate(2023, 12, 31);
    QTest::newRow("dated column beside another heading date") << Rows{{company, QStringLiteral("2023年12月31日")}}
        << QStringList{"资产", "期末余额(2023年12月31日)", "年初余额"} << QDate(2023, 12, 31);
    QTest::newRow("dated column against a heading range") << Rows{{QStringLiteral("2023年1月1日至2023年12月31日")}}
        << QStringList{"资产", "期末余额(2023年6月30日)", "年初余额"} << QDate(2023, 12, 31);
}

// The heading's period end as the closing balances take it when the
// extraction stops before reading its heading.
void BalanceSheetExtractionTest::HeadingPeriodEnd()
{
    QFETCH(Rows, heading);
    QFETCH(QStringList, header);
    QFETCH(QDate, periodEnd);
    Rows rows{{QStringLiteral("资产负债表")}};
    rows << heading;
    rows << header << QStringList{"货币资金", "#1000", "#800"}
         << QStringList{"2023年12月31日"};   // below the header: no heading
    QCOMPARE(BalanceSheetHeadingPeriodEnd(SheetFromRows(QStringLiteral("资产负债表"), rows)), periodEnd);
}

// Headings that carry their column's date, as exports write them: the
// opening column's date is the opening balance's, so the period runs from
// the day it opens to the closing date.
void BalanceSheetExtractionTest::DatedHeadings_data()
{
    QTest::addColumn<QString>("title");    // the date beside the company
    QTest::addColumn<QString>("closing");  // both sides' closing heading
    QTest::addColumn<QString>("opening");  // both sides' opening heading
    QTest::addColumn<QString>("under");    // "closing|opening" in a row under the headings
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("reportDate");
    QTest::addColumn<bool>("fullYear");
    const QDate yearStart(2023, 1, 1);
    const QDate yearEnd(2023, 12, 31);
    QTest::newRow("上年年末余额(2022年12月31日)")
        << "" << "期末余额(2023年12月31日)" << "上年年末余额(2022年12月31日)" << "" << yearStart << yearEnd << QDate()
        << true;
    QTest::newRow("full-width brackets and digits")
        << "" << "期末余额（２０２３年１２月３１日）" << "上年年末余额（２０２２年１２月３１日）" << "" << yearStart << yearEnd
        << QDate() << true;
    QTest::newRow("年初余额(2023年1月1日)") << "" << "期末余额(2023年12月31日)" << "年初余额(2023年1月1日)" << ""
                                            << yearStart << yearEnd << QDate() << true;
    QTest::newRow("dated title, dated opening heading")
        << "2023年12月31日" << "期末余额" << "上年年末余额(2022年12月31日)" << "" << yearStart << yearEnd << QDate()
        << true;
    QTest::newRow("dates under the headings") << "" << "期末余额" << "上年年末余额" << "2023-12-31|2022-12-31"
                                              << yearStart << yearEnd << QDate() << true;
    // A mid-year sheet pairs with its interim statement by its opening day.
    QTest::newRow("mid-year, 年初余额(2023年1月1日)")
        << "" << "期末余额(2023年6月30日)" << "年初余额(2023年1月1日)" << "" << yearStart << QDate(2023, 6, 30)
        << QDate() << false;
    QTest::newRow("mid-year, 上年年末余额(2022年12月31日)")
        << "" << "期末余额(2023年6月30日)" << "上年年末余额(2022年12月31日)" << "" << yearStart
        << QDate(2023, 6, 30) << QDate() << false;
    QTest::newRow("mid-year, dated title, 期初余额(2023年1月1日)")
        << "2023年6月30日" << "期末余额" << "期初余额(2023年1月1日)" << "" << yearStart << QDate(2023, 6, 30)
        << QDate() << false;
    // A month title ends on the month's last day.
    QTest::newRow("2023年12月, 年初余额(2023年1月1日)") << "2023年12月" << "期末余额" << "年初余额(2023年1月1日)" << ""
                                                      << yearStart << yearEnd << QDate() << true;
    QTest::newRow("2023年6月, 上年年末余额(2022年12月31日)")
        << "2023年6月" << "期末余额" << "上年年末余额(2022年12月31日)" << "" << yearStart << QDate(2023, 6, 30)
        << QDate() << false;
    QTest::newRow("2023年12月 alone") << "2023年12月" << "期末余额" << "年初余额" << "" << QDate() << QDate() << yearEnd
                                      << true;
    QTest::newRow("only the closing heading dated") << "" << "期末余额(2023年12月31日)" << "年初余额" << ""
                                                    << QDate() << QDate() << yearEnd << true;
    // The opening balance's date alone dates no statement.
    QTest::newRow("only the opening heading dated") << "" << "期末余额" << "上年年末余额(2022年12月31日)" << ""
                                                    << QDate() << QDate() << QDate() << true;
    QTest::newRow("opening after the closing date")
        << "" << "期末余额(2023年12月31日)" << "年初余额(2024年1月1日)" << "" << QDate() << QDate() << yearEnd
        << true;
}

void BalanceSheetExtractionTest::DatedHeadings()
{
    QFETCH(QString, title);
    QFETCH(QString, closing);
    QFETCH(QString, opening);
    QFETCH(QString, under);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, reportDate);
    QFETCH(bool, fullYear);
    Rows rows = StandardRows();
    rows[1][2] = title;
    rows[2][2] = rows[2][6] = closing;
    rows[2][3] = rows[2][7] = opening;
    if (!under.isEmpty()) {
        const QStringList dates = under.split(QLatin1Char('|'));
        rows.insert(3, QStringList{"", "", dates.at(0), dates.at(1), "", "", dates.at(0), dates.at(1)});
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.periodStart, start);
    QCOMPARE(set.periodEnd, end);
    // A sheet dated by a range is dated by its closing day as well.
    QCOMPARE(set.reportDate, start.isValid() ? end : reportDate);
    QCOMPARE(set.fullYear, fullYear);
    QCOMPARE(set.closingLabel, closing);
    QCOMPARE(set.openingLabel, opening);
    QCOMPARE(Find(set, "货币资金")->closing, 1000.0);
    QCOMPARE(Find(set, "货币资金")->opening, 800.0);
}

void BalanceSheetExtractionTest::HeadedByDatesAlone_data()
{
    DateHeadingFormRows();
}

// An audited report's form, its amounts headed by their dates: the
// statement's date heads the closing column, the year before's end the
// opening one; dates that cannot tell them apart refuse the sheet.
void BalanceSheetExtractionTest::HeadedByDatesAlone()
{
    QFETCH(DateHeadingForm, form);
    Rows rows = StandardRows();
    rows[1][2] = form.title;
    rows[2][2] = rows[2][6] = form.headings.at(0);
    rows[2][3] = rows[2][7] = form.headings.at(1);
    rows[2][1] = rows[2][5] = QStringLiteral("附注");
    FinancialStatementSet set;
    QString error;
    const bool read = ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error);
    if (!form.dated) {
        // The words decide: 期末余额 or 本期金额 heads the closing columns, no word an opening one.
        QVERIFY(!read);
        QCOMPARE(error, StatementProblemMessage(kProblemNoOpeningColumn));
        return;
    }
    QCOMPARE(read, form.current >= 0);
    if (!read) {
        QVERIFY2(error.contains(QStringLiteral("无法区分期末和期初")), qPrintable(error));
        return;
    }
    const double first = 1000.0;
    const double second = 800.0;
    QCOMPARE(Find(set, "货币资金")->closing, form.current == 0 ? first : second);
    QCOMPARE(Find(set, "货币资金")->opening, form.current == 0 ? second : first);
    QCOMPARE(Find(set, "短期借款")->closing, form.current == 0 ? 500.0 : 400.0);
    // The title's date above the opening column still dates the statement
    // (a year dates no balance sheet).
    if (!form.headings.at(form.current).endsWith(QStringLiteral("年度")))
        QCOMPARE(set.periodEnd.isValid() ? set.periodEnd : set.reportDate,
                 DateOnlyHeading(form.headings.at(form.current)));
}

void BalanceSheetExtractionTest::HeadedByThreeYears_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("years");   // the columns' years, left to right
    for (const QString &title : {QStringLiteral("2023年12月31日"), QString()}) {
        const QString dated = title.isEmpty() ? QStringLiteral(", no date above") : QString();
        QTest::newRow(qPrintable(QStringLiteral("oldest first") + dated)) << title << QList<int>{2021, 2022, 2023};
        QTest::newRow(qPrintable(QStringLiteral("newest first") + dated)) << title << QList<int>{2023, 2022, 2021};
        QTest::newRow(qPrintable(QStringLiteral("the oldest between") + dated)) << title << QList<int>{2022, 2021, 2023};
    }
}

// An audited report of three years, its columns headed by their days in any
// order: the latest is the closing day, the one before it the opening
// balances', the third dates nothing of the statement.
void BalanceSheetExtractionTest::HeadedByThreeYears()
{
    QFETCH(QString, title);
    QFETCH(QList<int>, years);
    Rows rows = OneSidedRows(true, false);
    rows[1][2] = title;
    for (int r = 2; r < rows.size(); ++r) {
        // Closing, opening, and the year before's balances (twice the opening, adding up as it does).
        const QString older = r == 2 ? QString()
                              : rows.at(r).at(3).startsWith(QLatin1Char('#'))
                                  ? QStringLiteral("#%1").arg(rows.at(r).at(3).mid(1).toDouble() * 2)
                                  : QString();
        const QStringList amounts{rows.at(r).at(2), rows.at(r).at(3), older};
        QStringList cells = rows.at(r).mid(0, 2);
        for (const int year : years)
            cells << (r == 2 ? QStringLiteral("%1年12月31日").arg(year) : amounts.at(2023 - year));
        rows[r] = cells;
    }
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(Find(set, "货币资金")->closing, 1000.0);
    QCOMPARE(Find(set, "货币资金")->opening, 800.0);
    QCOMPARE(set.closingLabel, QStringLiteral("2023年12月31日"));
    QCOMPARE(set.openingLabel, QStringLiteral("2022年12月31日"));
    // The opening balances are those of the year's first day.
    QCOMPARE(set.periodStart, QDate(2023, 1, 1));
    QCOMPARE(set.periodEnd, QDate(2023, 12, 31));
    QVERIFY(set.fullYear);
    QCOMPARE(StatementIdentityCheck::Summary(set.identityBreaks), QString());
}

void BalanceSheetExtractionTest::IssuerWithoutCompanyWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("company");
    QTest::newRow("编制单位, a dated bracket") << "编制单位：青禾五金厂（2023年12月31日）" << "青禾五金厂";
    QTest::newRow("编制单位, 所属期") << "编制单位：青禾农业专业合作社 所属期：2023年12月" << "青禾农业专业合作社";
    QTest::newRow("单位名称") << "单位名称：明信会计师事务所 2023年12月31日" << "明信会计师事务所";
}

// A company line without 公司 names its issuer up to the period or field.
void BalanceSheetExtractionTest::IssuerWithoutCompanyWord()
{
    QFETCH(QString, line);
    QFETCH(QString, company);
    Rows rows = StandardRows();
    rows[1][0] = line;
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.companyName, company);
}

void BalanceSheetExtractionTest::SignaturesNameNoCompany_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("the signatures alone") << "公司负责人：周立新 主管会计工作负责人：孙海燕";
    QTest::newRow("glued to the last line's name") << "七、公司负责人：周立新主管会计工作负责人：孙海燕";
}

// The signatures under the table (公司负责人：…), even where a print glued
// them to a line's name, leave the company the 编制单位's.
void BalanceSheetExtractionTest::SignaturesNameNoCompany()
{
    QFETCH(QString, line);
    Rows rows = StandardRows();
    rows.append({line});
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.companyName, QStringLiteral("甲乙有限公司"));
}

// A heading of whose amounts a column holds (母公司 under 期末余额, as a
// group's statement beside the parent's prints it) names no issuer: the
// company is the 编制单位's.
void BalanceSheetExtractionTest::AColumnsScopeIsNoIssuer()
{
    Rows rows = StandardRows();
    rows.insert(3, {"", "", "合并", "母公司", "", "", "合并", "母公司数"});
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.companyName, QStringLiteral("甲乙有限公司"));
}

// A company's first year leaves its opening column empty: no opening
// balances, which the texts and turnovers ask for; one opening amount on
// any line, a child's too, is an opening column.
void BalanceSheetExtractionTest::OpeningColumnLeftEmpty_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("empty");
    QTest::newRow("both dates") << StandardRows() << false;
    Rows firstYear = StandardRows();
    for (int r = 4; r < firstYear.size(); ++r) {
        firstYear[r][3] = QString();
        firstYear[r][7] = QString();
    }
    QTest::newRow("the opening column empty") << firstYear << true;
    Rows zeros = firstYear;
    for (int r = 4; r < zeros.size(); ++r) {
        if (!zeros[r][2].isEmpty())
            zeros[r][3] = QStringLiteral("#0");
    }
    QTest::newRow("the opening column all 0") << zeros << true;
    Rows one = firstYear;
    one[5][7] = QStringLiteral("#200");   // 应付账款 alone
    one[6][7] = QStringLiteral("#200");
    one[7][7] = QStringLiteral("#200");
    QTest::newRow("one opening amount") << one << false;
}

void BalanceSheetExtractionTest::OpeningColumnLeftEmpty()
{
    QFETCH(Rows, rows);
    QFETCH(bool, empty);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QCOMPARE(set.openingEmpty, empty);
    QCOMPARE(set.HasOpeningBalances(), !empty);
}

namespace {

// The standard sheet with one cell changed: row, column, text.
Rows WithCell(Rows rows, int row, int column, const QString &text)
{
    rows[row][column] = text;
    return rows;
}

// The break of a line in a column, or none.
const StatementIdentityBreak *BreakOf(const FinancialStatementSet &set, const QString &line, const QString &column)
{
    for (const StatementIdentityBreak &found : set.identityBreaks) {
        if (found.line == line && found.column == column)
            return &found;
    }
    return nullptr;
}

QStringList Names(const QList<StatementItem> &items)
{
    QStringList names;
    for (const StatementItem &item : items)
        names << item.name;
    return names;
}

} // namespace

void BalanceSheetExtractionTest::TypedZeroIsAFigure_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("line");     // the line whose typed 0 is checked
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("expected");  // what its lines give; the figure itself when it holds
    QTest::addColumn<bool>("broken");
    QTest::newRow("资产总计 typed 0 under lines that are not") << WithCell(StandardRows(), 8, 2, "#0") << "资产总计"
                                                           << "期末余额" << 2534.5 << true;
    QTest::newRow("资产总计 written 0 as text") << WithCell(StandardRows(), 8, 2, "0") << "资产总计" << "期末余额"
                                              << 2534.5 << true;
    QTest::newRow("流动资产合计 typed 0 in the opening column")
        << WithCell(StandardRows(), 6, 3, "#0") << "流动资产合计" << "年初余额" << 900.0 << true;
    Rows zeroItem = WithCell(WithCell(StandardRows(), 4, 2, "#0"), 6, 2, "#1234.5");
    zeroItem[8][2] = zeroItem[11][6] = QStringLiteral("#1534.5");
    zeroItem[9][6] = QStringLiteral("#234.5");
    zeroItem[10][6] = QStringLiteral("#734.5");
    QTest::newRow("an item typed 0 the totals keep") << zeroItem << "货币资金" << "期末余额" << 0.0 << false;
}

// Only an empty cell, a dash or a word leaves a line without a figure: a
// total typed 0 under lines that are not is a break, never a 0 read in
// silence, and a 0 item is a figure of the sum.
void BalanceSheetExtractionTest::TypedZeroIsAFigure()
{
    QFETCH(Rows, rows);
    QFETCH(QString, line);
    QFETCH(QString, column);
    QFETCH(double, expected);
    QFETCH(bool, broken);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    const StatementItem *item = Find(set, line);
    QVERIFY(item);
    QVERIFY(column == QStringLiteral("期末余额") ? item->closingGiven : item->openingGiven);
    const StatementIdentityBreak *found = BreakOf(set, line, column);
    QCOMPARE(found != nullptr, broken);
    if (found) {
        QCOMPARE(found->read, 0.0);
        QCOMPARE(found->expected, expected);
    } else {
        QVERIFY2(set.identityBreaks.isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    }
}

// A first year's empty opening column leaves its totals unchecked, and the
// closing column's figures checked as ever: each column's own cells say
// which of its lines have a figure.
void BalanceSheetExtractionTest::AFirstYearsClosingChecked()
{
    Rows firstYear = StandardRows();
    for (int r = 4; r < firstYear.size(); ++r) {
        firstYear[r][3] = QString();
        firstYear[r][7] = QString();
    }
    firstYear[6][2] = QStringLiteral("#3234.5");  // 流动资产合计 1,000.00 off its items
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), firstYear), &set, &error), qPrintable(error));
    QVERIFY(set.openingEmpty);
    const StatementIdentityBreak *found = BreakOf(set, QStringLiteral("流动资产合计"), QStringLiteral("期末余额"));
    QVERIFY2(found, qPrintable(set.Notes().join(QLatin1Char('\n'))));
    QCOMPARE(found->expected, 2234.5);
    for (const StatementIdentityBreak &each : set.identityBreaks)
        QCOMPARE(each.column, QStringLiteral("期末余额"));
    for (const StatementItem &item : set.items)
        QVERIFY2(!item.openingGiven, qPrintable(item.name));
}

void BalanceSheetExtractionTest::FormulasWithoutResults_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("refusal");     // empty: read
    QTest::addColumn<QStringList>("computed");  // "line|column|figure" of each figure computed
    QTest::addColumn<QStringList>("notes");
    const QString closing = QStringLiteral("期末余额");
    QTest::newRow("a section total") << WithCell(StandardRows(), 6, 2, "=SUM(C5:C6)") << QString()
                                     << QStringList{"流动资产合计|期末余额|2234.5"}
                                     << QStringList{"资产负债表“流动资产合计”（期末余额）的公式未保存计算结果，已按其各项目计算为 2,234.50"};
    Rows grand = WithCell(WithCell(StandardRows(), 8, 2, "=C7+C8"), 11, 6, "=G11+G8");
    grand[8][3] = QStringLiteral("=D7+D8");
    QTest::newRow("the grand totals, both columns")
        << grand << QString() << QStringList{"资产总计|期末余额|2534.5", "资产总计|年初余额|1200", "负债和所有者权益总计|期末余额|2534.5"}
        << QStringList{"资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 2,534.50",
                       "资产负债表“资产总计”（年初余额）的公式未保存计算结果，已按其各项目计算为 1,200.00",
                       "资产负债表“负债和所有者权益总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 2,534.50"};
    QTest::newRow("an item") << WithCell(StandardRows(), 5, 6, "=100*3")
                             << "工作表“资产负债表”中资产负债表“应付账款”一行的期末余额是公式，但文件未保存其计算结果，"
                                "也无法按报表其他项目算出，未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。"
                             << QStringList() << QStringList();
    QTest::newRow("a total whose terms are not all there")
        << WithCell(WithCell(StandardRows(), 6, 2, "=SUM(C5:C6)"), 5, 2, "=1234.5")
        << "工作表“资产负债表”中资产负债表“应收账款”一行的期末余额是公式，但文件未保存其计算结果，"
           "也无法按报表其他项目算出，未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。"
        << QStringList() << QStringList();
    // A first year's opening totals are formulas of empty cells.
    Rows firstYear = StandardRows();
    for (int r = 4; r < firstYear.size(); ++r) {
        firstYear[r][3] = QString();
        firstYear[r][7] = QString();
    }
    firstYear[6][3] = firstYear[8][3] = QStringLiteral("=SUM(D5:D6)");
    QTest::newRow("a first year's opening totals") << firstYear << QString()
                                                   << QStringList{"流动资产合计|年初余额|0", "资产总计|年初余额|0"}
                                                   << QStringList{"资产负债表“流动资产合计”（年初余额）的公式未保存计算结果，已按其各项目计算为 0.00",
                                                                  "资产负债表“资产总计”（年初余额）的公式未保存计算结果，已按其各项目计算为 0.00"};
}

// A formula whose result the file's writer did not save is no figure of 0:
// a total is computed from its lines, and said so; a figure no line gives
// refuses the file, naming its cell.
void BalanceSheetExtractionTest::FormulasWithoutResults()
{
    QFETCH(Rows, rows);
    QFETCH(QString, refusal);
    QFETCH(QStringList, computed);
    QFETCH(QStringList, notes);
    FinancialStatementSet set;
    QString error;
    const bool read = ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(error, refusal);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(set.identityBreaks.isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    for (const QString &figure : computed) {
        const QStringList parts = figure.split(QLatin1Char('|'));
        const StatementItem *item = Find(set, parts.at(0));
        QVERIFY2(item, qPrintable(parts.at(0)));
        const bool opening = parts.at(1) == QStringLiteral("年初余额");
        QCOMPARE(opening ? item->opening : item->closing, parts.at(2).toDouble());
        QVERIFY(!item->openingPending && !item->closingPending);
    }
    QCOMPARE(set.readNotes, notes);
    QCOMPARE(set.openingEmpty, computed.value(0).contains(QStringLiteral("|年初余额|0")));
}

void BalanceSheetExtractionTest::TheChecksReading_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("stored");   // "line|closing|opening" as stored
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("items");    // the section's items
    // 库存股 printed -50.00 without 减, and added by 所有者权益合计.
    Rows treasury = StandardRows();
    treasury[8] = QStringList{"资产总计", "5", "#2534.5", "#1200", "所有者权益（或股东权益）：", "", "", ""};
    treasury.insert(9, {"", "", "", "", "实收资本", "35", "#500", "#500"});
    treasury[10][6] = QStringLiteral("#1284.5");
    treasury[10][7] = QStringLiteral("#150");
    treasury.insert(11, {"", "", "", "", "库存股", "", "#-50", "#-50"});
    QTest::newRow("库存股 -50.00 bare, added") << treasury << QStringList{"库存股|50|50", "未分配利润|1284.5|150"} << 2
                                          << QStringList{"实收资本", "未分配利润", "库存股"};
    // 应收利息 and 应收股利 as items of their own that 流动资产合计 adds, as the
    // 2018 form prints them beside the 2019 form's lines.
    Rows interest = StandardRows();
    interest.insert(6, {"应收利息", "", "#40", "#30", "", "", "", ""});
    interest.insert(7, {"应收股利", "", "#60", "#70", "", "", "", ""});
    interest[8][2] = QStringLiteral("#2334.5");
    interest[8][3] = QStringLiteral("#1000");
    interest[10][2] = interest[13][6] = QStringLiteral("#2634.5");
    interest[10][3] = interest[13][7] = QStringLiteral("#1300");
    interest[11][6] = QStringLiteral("#1334.5");
    interest[11][7] = QStringLiteral("#200");
    interest[12][6] = QStringLiteral("#1834.5");
    interest[12][7] = QStringLiteral("#700");
    QTest::newRow("应收利息 and 应收股利 as items") << interest << QStringList{"应收利息|40|30"} << 4
                                               << QStringList{"货币资金", "应收账款", "应收利息", "应收股利"};
    // The same lines as 其中 lines of 应收账款: parts, not items.
    Rows within = StandardRows();
    within.insert(6, {"其中：应收利息", "", "#40", "#30", "", "", "", ""});
    within.insert(7, {"其中：应收股利", "", "#60", "#70", "", "", "", ""});
    QTest::newRow("应收利息 and 应收股利 as 其中 lines") << within << QStringList{"其中：应收利息|40|30"} << 4
                                                   << QStringList{"货币资金", "应收账款"};
}

// The figures, signs and item lists are the check's one reading of the
// statement: what its totals prove decides a bare line's sign and whether
// a line the form could read either way is an item.
void BalanceSheetExtractionTest::TheChecksReading()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, stored);
    QFETCH(int, section);
    QFETCH(QStringList, items);
    FinancialStatementSet set;
    QString error;
    QVERIFY2(ExtractBalanceSheet(SheetFromRows(QStringLiteral("资产负债表"), rows), &set, &error), qPrintable(error));
    QVERIFY2(set.identityBreaks.isEmpty(), qPrintable(set.Notes().join(QLatin1Char('\n'))));
    for (const QString &line : stored) {
        const QStringList parts = line.split(QLatin1Char('|'));
        const StatementItem *item = Find(set, parts.at(0));
        QVERIFY2(item, qPrintable(parts.at(0)));
        QCOMPARE(item->closing, parts.at(1).toDouble());
        QCOMPARE(item->opening, parts.at(2).toDouble());
    }
    for (const StatementItem &item : set.items)
        QVERIFY2(item.reading != StatementItem::Reading::Unread, qPrintable(item.name));
    QList<StatementItem> listed;
    set.SectionItems(listed, section);
    QCOMPARE(Names(listed), items);
}

QTEST_GUILESS_MAIN(BalanceSheetExtractionTest)
#include "balance_sheet_extraction_test.moc"
