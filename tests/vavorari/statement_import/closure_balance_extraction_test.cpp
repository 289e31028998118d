#include "heading_forms.h"
#include "sheet_grid.h"
#include "vavorari/statement_import/closure_balance_extraction.h"

#include <QtTest>

namespace {

using Rows = QList<QStringList>;

// A side-by-side balance sheet: 资产 | 行次 | 期末余额 | 年初余额 | 负债和所有者权益 | 行次 | 期末余额 | 年初余额.
Rows SideBySide(const QString &closingHeader = QStringLiteral("期末余额"))
{
    return {
        {"资产负债表"},
        {"编制单位：甲有限公司", "", "", "", "", "", "", "单位：元"},
        {"资产", "行次", closingHeader, "年初余额", "负债和所有者权益", "行次", closingHeader, "年初余额"},
        {"货币资金", "1", "#125000.5", "#98000", "短期借款", "31", "#50000", "#60000"},
        {"应收账款", "2", "#36000", "#28000", "应付账款", "32", "#22000", "#18000"},
        {"存货", "3", "#41000", "#39000", "应付职工薪酬", "33", "#8500", "#7600"},
        {"其他应收款", "4", "#-300", "#0", "应交税费", "34", "#-1200", "#2800"},
        {"固定资产", "5", "#60000", "#65000", "其他应付款", "35", "#1200", "#1000"},
        {"无形资产", "6", "#12000", "#13000", "长期借款", "36", "#30000", "#30000"},
        {"", "", "", "", "负债合计", "37", "#110500", "#119400"},
        {"", "", "", "", "实收资本", "38", "#100000", "#100000"},
        {"", "", "", "", "资本公积", "39", "#5000", "#5000"},
        {"", "", "", "", "盈余公积", "40", "#6000", "#4000"},
        {"", "", "", "", "未分配利润", "41", "#52200.5", "#14600"},
        {"资产总计", "7", "#273700.5", "#243000", "负债和所有者权益总计", "42", "#273700.5", "#243000"},
    };
}

SpreadsheetWorkbook Book(const QList<QPair<QString, Rows>> &sheets)
{
    SpreadsheetWorkbook workbook;
    for (const auto &sheet : sheets)
        workbook.AppendSheet(SheetFromRows(sheet.first, sheet.second));
    return workbook;
}

QMap<QString, double> Expected()
{
    return {{"cash", 125000.5},     {"receivables", 36000},    {"inventory", 41000},     {"fixedAssets", 60000},
            {"intangibles", 12000}, {"otherReceivables", -300}, {"shortLoans", 50000},    {"longLoans", 30000},
            {"payables", 22000},    {"payroll", 8500},         {"taxPayable", -1200},    {"otherPayables", 1200},
            {"capital", 100000},    {"capitalReserve", 5000},  {"surplusReserve", 6000}, {"retainedProfit", 52200.5},
            {"totalAssets", 273700.5}, {"totalLiabilities", 110500}};
}

double Amount(const QString &text, bool *ok, QString *error)
{
    const WorkbookSheet sheet = SheetFromRows(QStringLiteral("s"), {{text}});
    double amount = 99.0;
    *ok = ParseClosureAmount(sheet, 0, 0, 1.0, &amount, error);
    return amount;
}

// Two halves headed 期末余额 | 上年末余额 under their group lines, the assets
// running two rows below the claims' last line; the grand totals share the
// last row. Closing: 货币资金 100, 存货 60, 固定资产 40, 无形资产 10.
Rows AssetsLonger()
{
    return {
        {"资产负债表"},
        {"资产", "期末余额", "上年末余额", "负债和所有者权益（或股东权益）", "期末余额", "上年末余额"},
        {"流动资产：", "", "", "流动负债：", "", ""},
        {"货币资金", "#100", "#90", "短期借款", "#50", "#40"},
        {"存货", "#60", "#50", "负债合计", "#50", "#40"},
        {"流动资产合计", "#160", "#140", "实收资本", "#150", "#150"},
        {"固定资产", "#40", "#50", "未分配利润", "#10", "#10"},
        {"无形资产", "#10", "#10", "", "", ""},
        {"非流动资产合计", "#50", "#60", "", "", ""},
        {"资产总计", "#210", "#200", "负债和所有者权益总计", "#210", "#200"},
    };
}

// The same company's sheet with the claims running below the assets.
Rows ClaimsLonger()
{
    return {
        {"资产负债表"},
        {"资产", "期末余额", "上年末余额", "负债和所有者权益（或股东权益）", "期末余额", "上年末余额"},
        {"流动资产：", "", "", "流动负债：", "", ""},
        {"货币资金", "#100", "#90", "短期借款", "#50", "#40"},
        {"存货", "#60", "#50", "流动负债合计", "#50", "#40"},
        {"固定资产", "#40", "#50", "负债合计", "#50", "#40"},
        {"无形资产", "#10", "#10", "实收资本", "#150", "#150"},
        {"资产总计", "#210", "#200", "未分配利润", "#10", "#10"},
        {"", "", "", "所有者权益合计", "#160", "#160"},
        {"", "", "", "负债和所有者权益总计", "#210", "#200"},
    };
}

Rows TrialBalance()
{
    return {
        {"科目余额表"},
        {"科目编码", "科目名称", "期初余额", "", "本期发生额", "", "期末余额", ""},
        {"", "", "借方", "贷方", "借方", "贷方", "借方", "贷方"},
        {"1002", "银行存款", "#90", "", "#30", "#20", "#100", ""},
        {"1122", "应收账款", "#50", "", "#20", "#10", "#60", ""},
        {"1601", "固定资产", "#50", "", "", "", "#50", ""},
        {"1602", "累计折旧", "", "#10", "", "", "", "#10"},
        {"2202", "应付账款", "", "#40", "#5", "#15", "", "#50"},
        {"4001", "实收资本", "", "#150", "", "", "", "#150"},
    };
}

// A 资产负债表 of another entity; code empty: known by its net-asset lines.
Rows OtherEntity(const QString &code, const QString &netAssets)
{
    return {
        {"资产负债表", "", "", "", "", code},
        {"资产", "期末数", "年初数", "负债和净资产", "期末数", "年初数"},
        {"货币资金", "#100", "#90", "应付款项", "#40", "#30"},
        {"固定资产净值", "#50", "#40", netAssets, "#110", "#100"},
        {"资产总计", "#150", "#130", "负债和净资产总计", "#150", "#130"},
    };
}

} // namespace

Q_DECLARE_METATYPE(SpreadsheetWorkbook)
Q_DECLARE_METATYPE(Rows)

class ClosureBalanceExtractionTest : public QObject
{
    Q_OBJECT
private slots:
    void KeysInTextOrder();
    void Form2001_data();
    void Form2001();
    void DepreciationAddedIsABreak();
    void Form2018CombinedLines();
    void GroupBesideParent_data();
    void GroupBesideParent();
    void GroupBesideParentReadOneWay_data();
    void GroupBesideParentReadOneWay();
    void ParentColumnsSaidOfWhatFilled();
    void OneCompanysScopedHeadings_data();
    void OneCompanysScopedHeadings();
    void WhatTheIdentitiesTake_data();
    void WhatTheIdentitiesTake();
    void NoteReferencesAreNoLines_data();
    void NoteReferencesAreNoLines();
    void SideBySideSheet();
    void LinesTheStatementDoesNotList_data();
    void LinesTheStatementDoesNotList();
    void FixedAssetsOfTheirParts_data();
    void FixedAssetsOfTheirParts();
    void DormantSheet_data();
    void DormantSheet();
    void Failures_data();
    void Failures();
    void Units_data();
    void Units();
    void UnitNamedOnceForTheFile_data();
    void UnitNamedOnceForTheFile();
    void RoundingOfTheWholeFile();
    void PriorityOfNetValues();
    void NamesOfTheFormsTable_data();
    void NamesOfTheFormsTable();
    void TotalsCutAtTheirCellsEdge_data();
    void TotalsCutAtTheirCellsEdge();
    void SheetChoice();
    void PreviousYearEndColumn();
    void TextAmounts_data();
    void TextAmounts();
    void ParserChecks();
    void PdfShift();
    void Texts();
    void HeadedByDatesAlone_data();
    void HeadedByDatesAlone();
    void ReportDatesAsDateCells_data();
    void ReportDatesAsDateCells();
    void DatedFieldsAboveTheHeadings_data();
    void DatedFieldsAboveTheHeadings();
    void DatedFieldsInTheHeadingRows();
    void TwoHalves_data();
    void TwoHalves();
    void WhatIsNoBalanceSheet_data();
    void WhatIsNoBalanceSheet();
    void AsTheStatementReadsIt_data();
    void AsTheStatementReadsIt();
    void BreaksOfAPdfPage_data();
    void BreaksOfAPdfPage();
};

void ClosureBalanceExtractionTest::KeysInTextOrder()
{
    QStringList keys;
    for (const ClosureBalanceKey &key : ClosureBalanceKeys())
        keys << key.key;
    QCOMPARE(keys.size(), 18);
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(keys, sorted);
}

void ClosureBalanceExtractionTest::SideBySideSheet()
{
    QMap<QString, double> values;
    QString error = QStringLiteral("stale");
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", SideBySide()}}), &values, &error), qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(values, Expected());
}

void ClosureBalanceExtractionTest::DormantSheet_data()
{
    QTest::addColumn<QString>("none");
    QTest::newRow("a dash on every line") << QStringLiteral("-");
    QTest::newRow("0 on every line") << QStringLiteral("#0");
}

// A dormant company's balance sheet, nothing on any line: zeros filled.
void ClosureBalanceExtractionTest::DormantSheet()
{
    QFETCH(QString, none);
    Rows dormant = SideBySide();
    for (int row = 3; row < dormant.size(); ++row) {
        for (const int column : {2, 3, 6, 7}) {
            if (!dormant.at(row).at(column - 2).isEmpty())
                dormant[row][column] = none;
        }
    }
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", dormant}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash"), -1.0), 0.0);
    QCOMPARE(values.value(QStringLiteral("capital"), -1.0), 0.0);
}

// A small enterprise's balance sheet (会小企01表), one column of lines.
Rows SmallEnterprise()
{
    return {
        {"资产负债表"},
        {"编制单位：乙有限公司", "", "单位：元"},
        {"项目", "期末余额", "年初余额"},
        {"流动资产："},
        {"货币资金", "#1901560.4", "#1200000"},
        {"应收账款", "#356000", "#300000"},
        {"预付账款", "#12000", "#10000"},
        {"其他应收款", "#8000", "#6000"},
        {"存货", "#524300.5", "#480000"},
        {"流动资产合计", "#2801860.9", "#1996000"},
        {"非流动资产："},
        {"固定资产原价", "#800000", "#800000"},
        {"减：累计折旧", "#120000", "#80000"},
        {"固定资产账面价值", "#680000", "#720000"},
        {"无形资产", "#60000", "#70000"},
        {"非流动资产合计", "#740000", "#790000"},
        {"资产总计", "#3541860.9", "#2786000"},
        {"负债和所有者权益（或股东权益）"},
        {"流动负债："},
        {"短期借款", "#200000", "#150000"},
        {"应付账款", "#310000", "#290000"},
        {"应付职工薪酬", "#45000", "#40000"},
        {"应交税费", "#23860.9", "#21000"},
        {"其他应付款", "#15000", "#12000"},
        {"流动负债合计", "#593860.9", "#513000"},
        {"非流动负债："},
        {"长期借款", "#300000", "#300000"},
        {"非流动负债合计", "#300000", "#300000"},
        {"负债合计", "#893860.9", "#813000"},
        {"所有者权益（或股东权益）："},
        {"实收资本（或股本）", "#3000000", "#3000000"},
        {"资本公积", "#100000", "#100000"},
        {"盈余公积", "#50000", "#40000"},
        {"未分配利润", "#-502000", "#-1167000"},
        {"所有者权益（或股东权益）合计", "#2648000", "#1973000"},
        {"负债和所有者权益（或股东权益）总计", "#3541860.9", "#2786000"},
    };
}

// SideBySide without 存货 (41000 closing, 39000 opening) and, where asked,
// without 长期借款 (30000 both), its totals and 未分配利润 made to agree.
Rows WithoutInventory(bool longLoans = false)
{
    Rows rows = SideBySide();
    for (const int column : {0, 1, 2, 3})
        rows[5][column] = QString();
    rows[14][2] = rows[14][6] = QStringLiteral("#232700.5");
    rows[14][3] = rows[14][7] = QStringLiteral("#204000");
    rows[13][6] = longLoans ? QStringLiteral("#41200.5") : QStringLiteral("#11200.5");
    rows[13][7] = longLoans ? QStringLiteral("#5600") : QStringLiteral("#-24400");
    if (longLoans) {
        for (const int column : {4, 5, 6, 7})
            rows[8][column] = QString();
        rows[9][6] = QStringLiteral("#80500");
        rows[9][7] = QStringLiteral("#89400");
    }
    return rows;
}

void ClosureBalanceExtractionTest::LinesTheStatementDoesNotList_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("inventory");
    QTest::addColumn<QString>("note");  // the read note of balances filled 0, empty for none
    QTest::newRow("every line listed") << SideBySide() << 41000.0 << QString();
    QTest::newRow("存货 not listed") << WithoutInventory() << 0.0
                                     << QStringLiteral("资产负债表中未列出“存货”，已按0回填，请核对");
    QTest::newRow("存货 and 长期借款 not listed")
        << WithoutInventory(true) << 0.0 << QStringLiteral("资产负债表中未列出“存货”“长期借款”，已按0回填，请核对");
    // Listed, with nothing or 0 on it: the statement says the company has none.
    for (const char *none : {"", "-", "#0"}) {
        Rows listed = WithoutInventory();
        listed[5][0] = QStringLiteral("存货");
        listed[5][2] = listed[5][3] = QString::fromUtf8(none);
        QTest::newRow(qPrintable(QStringLiteral("存货 listed as “%1”").arg(QString::fromUtf8(none)))) << listed << 0.0
                                                                                                  << QString();
    }
    // A name printed a glyph off the form's is the form's line, its figure filled.
    Rows glyphOff = SideBySide();
    glyphOff[5][0] = QStringLiteral("存贷");
    QTest::newRow("存货 printed a glyph off") << glyphOff << 41000.0 << QString();
    Rows smallGlyphOff = SmallEnterprise();
    smallGlyphOff[4][0] = QStringLiteral("货币资仓");
    smallGlyphOff[8][0] = QStringLiteral("存贷");
    QTest::newRow("a form's 存货 printed a glyph off") << smallGlyphOff << 524300.5 << QString();
    // The fixed assets' line left out beside the parts it is made of.
    Rows parts = SideBySide();
    parts[7][0] = QStringLiteral("固定资产原价");
    QTest::newRow("固定资产 given by its cost alone") << parts << 41000.0
                                                  << QStringLiteral("资产负债表中未列出“固定资产”，已按0回填，请核对");
}

// A balance the statement lists no line of is filled 0, and the page says
// which; a line listed blank or 0 is the company's none, said nothing of.
void ClosureBalanceExtractionTest::LinesTheStatementDoesNotList()
{
    QFETCH(Rows, rows);
    QFETCH(double, inventory);
    QFETCH(QString, note);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes, &readNotes), qPrintable(error));
    QCOMPARE(values.size(), 18);
    QCOMPARE(values.value(QStringLiteral("inventory"), -1.0), inventory);
    // SmallEnterprise's lines stand in three cells, SideBySide's in eight.
    QCOMPARE(values.value(QStringLiteral("cash"), -1.0), rows.at(4).size() == 3 ? 1901560.4 : 125000.5);
    QCOMPARE(notes, QStringList());
    QStringList filled;
    for (const QString &read : readNotes) {
        if (read.contains(QStringLiteral("已按0回填")))
            filled << read;
    }
    QCOMPARE(filled, note.isEmpty() ? QStringList() : QStringList {note});
}

// An older small company's balance sheet with 行次, its fixed assets printed
// as 固定资产原价 and 减：累计折旧 only, 在建工程 below them (closing 300,000
// less 100,000; opening 280,000 less 76,000). scale divides every amount
// (10000: a sheet in 万元).
Rows FixedAssetParts(double scale = 1.0)
{
    Rows rows = {
        {"资产负债表"},
        {"编制单位：丙有限公司", "", "", scale == 1.0 ? "单位：元" : "单位：万元"},
        {"项目", "行次", "期末余额", "年初余额"},
        {"流动资产："},
        {"货币资金", "1", "#512600", "#401300"},
        {"应收账款", "2", "#126000", "#98000"},
        {"存货", "3", "#83000", "#71000"},
        {"流动资产合计", "4", "#721600", "#570300"},
        {"非流动资产："},
        {"固定资产原价", "5", "#300000", "#280000"},
        {"减：累计折旧", "6", "#100000", "#76000"},
        {"在建工程", "7", "#50000", "#0"},
        {"非流动资产合计", "8", "#250000", "#204000"},
        {"资产总计", "9", "#971600", "#774300"},
        {"流动负债："},
        {"短期借款", "10", "#100000", "#100000"},
        {"应付账款", "11", "#152300", "#118000"},
        {"流动负债合计", "12", "#252300", "#218000"},
        {"负债合计", "13", "#252300", "#218000"},
        {"实收资本", "14", "#500000", "#500000"},
        {"未分配利润", "15", "#219300", "#56300"},
        {"所有者权益合计", "16", "#719300", "#556300"},
        {"负债和所有者权益总计", "17", "#971600", "#774300"},
    };
    for (QStringList &row : rows) {
        for (int column = 2; column < row.size(); ++column) {
            if (row.at(column).startsWith(QLatin1Char('#')))
                row[column] = QLatin1Char('#') + QString::number(row.at(column).mid(1).toDouble() / scale, 'f', 2);
        }
    }
    return rows;
}

// The amounts of the row whose name is given, closing and opening.
void SetRow(Rows &rows, const QString &name, const QString &closing, const QString &opening)
{
    for (QStringList &row : rows) {
        if (row.value(0) == name) {
            row[2] = closing;
            row[3] = opening;
        }
    }
}

void ClosureBalanceExtractionTest::FixedAssetsOfTheirParts_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("fixedAssets");
    QTest::addColumn<QString>("built");      // the note of the figure built of the parts, empty for none
    QTest::addColumn<bool>("unlisted");      // 固定资产 among the balances filled 0
    QTest::addColumn<QString>("converted");
    QTest::addColumn<bool>("broken");        // the sheet's own sums break
    const QString unitRead = QStringLiteral("资产负债表按万元读取，已换算为元回填");
    QTest::newRow("parts alone") << FixedAssetParts() << 200000.0
                                 << QStringLiteral("资产负债表未列出“固定资产”，已按“固定资产原价”减“累计折旧”回填 "
                                                   "200,000.00，请核对")
                                 << false << QString() << false;
    QTest::newRow("parts alone, in 万元") << FixedAssetParts(10000.0) << 200000.0
                                        << QStringLiteral("资产负债表未列出“固定资产”，已按“固定资产原价”减“累计折旧”回填 "
                                                          "200,000.00，请核对")
                                        << false << unitRead << false;
    // 固定资产原值, the name the forms' table gives the cost too.
    Rows named = FixedAssetParts();
    named[9][0] = QStringLiteral("固定资产原值");
    QTest::newRow("parts alone, the cost as 原值") << named << 200000.0
                                               << QStringLiteral("资产负债表未列出“固定资产”，已按“固定资产原值”减“累计折旧”"
                                                                 "回填 200,000.00，请核对")
                                               << false << QString() << false;
    // 减值准备 too: the form's 固定资产 of 净值 less it.
    Rows impaired = FixedAssetParts();
    impaired.insert(11, {"减：固定资产减值准备", "6", "#20000", "#10000"});
    SetRow(impaired, QStringLiteral("非流动资产合计"), QStringLiteral("#230000"), QStringLiteral("#194000"));
    SetRow(impaired, QStringLiteral("资产总计"), QStringLiteral("#951600"), QStringLiteral("#764300"));
    SetRow(impaired, QStringLiteral("负债和所有者权益总计"), QStringLiteral("#951600"), QStringLiteral("#764300"));
    SetRow(impaired, QStringLiteral("未分配利润"), QStringLiteral("#199300"), QStringLiteral("#46300"));
    SetRow(impaired, QStringLiteral("所有者权益合计"), QStringLiteral("#699300"), QStringLiteral("#546300"));
    QTest::newRow("parts with 减值准备") << impaired << 180000.0
                                      << QStringLiteral("资产负债表未列出“固定资产”，已按“固定资产原价”减“累计折旧”、"
                                                        "“固定资产减值准备”回填 180,000.00，请核对")
                                      << false << QString() << false;
    // The net line printed beside its parts is the balance, as printed.
    for (const char *net : {"固定资产净值", "固定资产"}) {
        Rows withNet = FixedAssetParts();
        withNet.insert(11, {QString::fromUtf8(net), "7", "#200000", "#204000"});
        QTest::newRow(qPrintable(QStringLiteral("parts with %1").arg(QString::fromUtf8(net))))
            << withNet << 200000.0 << QString() << false << QString() << false;
    }
    // One part alone builds nothing: 0, said as a line not listed.
    Rows cost = FixedAssetParts();
    cost.removeAt(10);
    SetRow(cost, QStringLiteral("非流动资产合计"), QStringLiteral("#350000"), QStringLiteral("#280000"));
    SetRow(cost, QStringLiteral("资产总计"), QStringLiteral("#1071600"), QStringLiteral("#850300"));
    SetRow(cost, QStringLiteral("负债和所有者权益总计"), QStringLiteral("#1071600"), QStringLiteral("#850300"));
    SetRow(cost, QStringLiteral("未分配利润"), QStringLiteral("#319300"), QStringLiteral("#132300"));
    SetRow(cost, QStringLiteral("所有者权益合计"), QStringLiteral("#819300"), QStringLiteral("#632300"));
    QTest::newRow("原价 alone") << cost << 0.0 << QString() << true << QString() << false;
    Rows depreciation = FixedAssetParts();
    depreciation.removeAt(9);
    SetRow(depreciation, QStringLiteral("非流动资产合计"), QStringLiteral("#-50000"), QStringLiteral("#-76000"));
    SetRow(depreciation, QStringLiteral("资产总计"), QStringLiteral("#671600"), QStringLiteral("#494300"));
    SetRow(depreciation, QStringLiteral("负债和所有者权益总计"), QStringLiteral("#671600"), QStringLiteral("#494300"));
    SetRow(depreciation, QStringLiteral("未分配利润"), QStringLiteral("#-80700"), QStringLiteral("#-223700"));
    SetRow(depreciation, QStringLiteral("所有者权益合计"), QStringLiteral("#419300"), QStringLiteral("#276300"));
    QTest::newRow("累计折旧 alone") << depreciation << 0.0 << QString() << true << QString() << false;
    // Two sides with 行次: SideBySide's 固定资产 (60,000; 65,000) as its parts.
    Rows sides = SideBySide();
    sides[7][0] = QStringLiteral("固定资产原价");
    sides[7][2] = sides[7][3] = QStringLiteral("#90000");
    sides[8][0] = QStringLiteral("减：累计折旧");
    sides[8][2] = QStringLiteral("#30000");
    sides[8][3] = QStringLiteral("#25000");
    sides[9][0] = QStringLiteral("无形资产");
    sides[9][1] = QStringLiteral("7");
    sides[9][2] = QStringLiteral("#12000");
    sides[9][3] = QStringLiteral("#13000");
    QTest::newRow("two sides, parts alone") << sides << 60000.0
                                            << QStringLiteral("资产负债表未列出“固定资产”，已按“固定资产原价”减“累计折旧”"
                                                              "回填 60,000.00，请核对")
                                            << false << QString() << false;
    // The parts added up where the form takes 累计折旧 off: the sheet's
    // sums break (said), and no figure is built of parts read so.
    Rows added = FixedAssetParts();
    SetRow(added, QStringLiteral("非流动资产合计"), QStringLiteral("#450000"), QStringLiteral("#356000"));
    SetRow(added, QStringLiteral("资产总计"), QStringLiteral("#1171600"), QStringLiteral("#926300"));
    SetRow(added, QStringLiteral("负债和所有者权益总计"), QStringLiteral("#1171600"), QStringLiteral("#926300"));
    SetRow(added, QStringLiteral("未分配利润"), QStringLiteral("#419300"), QStringLiteral("#208300"));
    SetRow(added, QStringLiteral("所有者权益合计"), QStringLiteral("#919300"), QStringLiteral("#708300"));
    QTest::newRow("parts added up") << added << 0.0 << QString() << true << QString() << true;
}

// A balance sheet printing its fixed assets as the parts the forms' table
// builds them of, and no line of the balance, is read as their figure, and
// said; a part alone builds none.
void ClosureBalanceExtractionTest::FixedAssetsOfTheirParts()
{
    QFETCH(Rows, rows);
    QFETCH(double, fixedAssets);
    QFETCH(QString, built);
    QFETCH(bool, unlisted);
    QFETCH(QString, converted);
    QFETCH(bool, broken);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QString convertedNote;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes, &readNotes, &convertedNote),
             qPrintable(error));
    QCOMPARE(!notes.isEmpty(), broken);
    QCOMPARE(values.size(), 18);
    QCOMPARE(values.value(QStringLiteral("fixedAssets"), -1.0), fixedAssets);
    QCOMPARE(convertedNote, converted);
    QStringList builtNotes;
    QString filled;
    for (const QString &read : readNotes) {
        if (read.contains(QStringLiteral("已按0回填")))
            filled = read;
        else if (read.contains(QStringLiteral("固定资产")))
            builtNotes << read;
    }
    QCOMPARE(builtNotes, built.isEmpty() ? QStringList() : QStringList{built});
    QCOMPARE(filled.contains(QStringLiteral("“固定资产”")), unlisted);
}

void ClosureBalanceExtractionTest::Failures_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QString>("message");
    Rows big = SideBySide();
    QStringList wide;
    for (int i = 0; i < 101; ++i)
        wide << QStringLiteral("x");
    big << wide;
    QTest::newRow("101 columns") << Book({{"资产负债表", big}})
                                 << "报表超过自动识别范围，请使用独立资产负债表（2,000行、100列、50,000格以内）。";
    Rows tall;
    for (int i = 0; i < 3000; ++i)
        tall << QStringList{"x"};
    QTest::newRow("3,000-row sheet after a good one") << Book({{"资产负债表", SideBySide()}, {"数据", tall}})
                                                      << "报表超过自动识别范围，请使用独立资产负债表（2,000行、100列、50,000格以内）。";
    Rows twoPeriods = {{"资产", "期末余额", "期末余额"}, {"货币资金", "#1", "#2"}, {"存货", "#3", "#3"}};
    QTest::newRow("two end-of-period columns") << Book({{"资产负债表", twoPeriods}})
                                               << "同一科目对应多个期末余额，无法自动确定，请使用单一期间的资产负债表。";
    Rows twoRows = {{"资产", "期末余额"}, {"固定资产", "#1"}, {"固定资产", "#2"}, {"存货", "#3"}};
    QTest::newRow("two rows of one name") << Book({{"资产负债表", twoRows}})
                                          << "同一科目对应多个期末余额，无法自动确定，请使用单一期间的资产负债表。";
    Rows textBefore = {{"资产", "备注", "期末余额"}, {"货币资金", "见附注", "#1"}, {"存货", "", "#3"}};
    QTest::newRow("Chinese text before the column") << Book({{"资产负债表", textBefore}})
                                                     << "部分科目未找到明确的期末金额列，请检查资产负债表的期末表头。";
    Rows lastColumn = {{"资产", "期末余额", ""}, {"货币资金", "#1", ""}, {"存货", "#3", "应收账款"}};
    QTest::newRow("item in the last column") << Book({{"资产负债表", lastColumn}})
                                             << "部分科目未找到明确的期末金额列，请检查资产负债表的期末表头。";
    Rows error = SideBySide();
    error[3][2] = QStringLiteral("#REF!");
    SpreadsheetWorkbook errorBook = Book({{"资产负债表", error}});
    WorkbookSheet sheet = *errorBook.SheetAt(0);
    WorkbookCell cell;
    cell.type = WorkbookCell::Error;
    cell.text = QStringLiteral("#REF!");
    sheet.SetCell(3, 2, cell);
    errorBook = SpreadsheetWorkbook();
    errorBook.AppendSheet(sheet);
    QTest::newRow("error cell") << errorBook << "货币资金：金额单元格有错误，无法自动回填。";
    Rows word = SideBySide();
    word[7][2] = QStringLiteral("六万");
    QTest::newRow("a word for an amount") << Book({{"资产负债表", word}})
                                          << "固定资产净值：金额不是有效数字，请检查原表中的错误值或文字。";
    // A PDF page's amount with a letter read for a digit: refused naming
    // the page, the figure and the letter, as the statement import does.
    Rows letter = SideBySide();
    letter[3][2] = QStringLiteral("12S,000.00");
    QTest::newRow("a scan's letter for a digit")
        << Book({{"资产负债表-PDF-2", letter}})
        << "PDF第2页资产负债表“货币资金”一行的期末余额“12S,000.00”中的“S”不是数字，无法读取，"
           "请核对原表，或导入原始 Excel 报表。";
    QTest::newRow("a sheet's letter for a digit") << Book({{"资产负债表", letter}})
                                                  << "货币资金：金额不是有效数字，请检查原表中的错误值或文字。";
    Rows huge = SideBySide();
    huge[3][2] = QStringLiteral("1,000,000,000.01");
    QTest::newRow("over a billion") << Book({{"资产负债表", huge}}) << "货币资金：金额超出本场景单科目 10 亿元范围。";
    Rows other = SideBySide();
    other[3][2] = QStringLiteral("#125000.4");
    other[0][0] = QStringLiteral("报表");
    Rows first = SideBySide();
    first[0][0] = QStringLiteral("报表");
    QTest::newRow("two sheets disagree") << Book({{"表一", first}, {"表二", other}})
                                         << "多个资产负债表的期末余额不一致，请使用单一期间的资产负债表。";
    Rows years = SideBySide();
    years[2][2] = years[2][6] = QStringLiteral("2024");
    years[2][3] = years[2][7] = QStringLiteral("2022");
    QTest::newRow("years two apart") << Book({{"资产负债表", years}})
                                     << "资产负债表金额列表头的年份为 2024、2022，无法区分期末和期初（年份相同，"
                                        "或不是报表年度及上一年度），请核对表头中的年份。";
    // A sheet whose closing amounts are nowhere on their lines (the
    // opening column read), whatever its names.
    Rows unread = SideBySide();
    for (int row = 3; row < unread.size(); ++row)
        unread[row][2] = unread[row][6] = QString();
    QTest::newRow("no closing amount on any line")
        << Book({{"资产负债表", unread}})
        << "工作表“资产负债表”读出的资产负债表列出了“货币资金”等 19 个项目，但“期末余额”列未读到任何金额，未回填。"
           "请核对原表中各项目的金额是否填在表头所示的金额列下。";
    // A total printed a glyph off whose figure is not the total's: refused
    // as the statement import refuses it.
    Rows glyphOffTotal = SmallEnterprise();
    glyphOffTotal[9] = QStringList {"流动资产合讦", "#2802860.9", "#1996000"};
    QTest::newRow("a total a glyph off, its figure not the total's")
        << Book({{"资产负债表", glyphOffTotal}})
        << "工作表“资产负债表”第10行“流动资产合讦”与“流动资产合计”仅差一字（“讦”），但其金额不是“流动资产合计”应有的金额，"
           "无法确定其为何项目，资产负债表未回填。请核对原表或识别结果后重新导入。";
    // Words under the closing heading on every line: no figure read, refused
    // as the statement import refuses it, before any word is taken for an amount.
    Rows worded = SideBySide();
    for (int row = 3; row < worded.size(); ++row) {
        for (const int column : {2, 6}) {
            if (!worded.at(row).at(column - 2).isEmpty())
                worded[row][column] = QStringLiteral("见附注");
        }
    }
    QTest::newRow("words under the closing heading on every line")
        << Book({{"资产负债表", worded}})
        << "工作表“资产负债表”读出的资产负债表列出了“货币资金”等 19 个项目，但“期末余额”列未读到任何金额，未回填。"
           "请核对原表中各项目的金额是否填在表头所示的金额列下。";
    QTest::newRow("nothing located") << Book({{"说明", {{"本表无数据"}}}})
                                     << "未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。";
    QTest::newRow("empty workbook") << SpreadsheetWorkbook()
                                    << "未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。";
}

void ClosureBalanceExtractionTest::Failures()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QString, message);
    QMap<QString, double> values = {{"cash", 1}};
    QString error;
    QVERIFY(!ExtractClosureBalances(workbook, &values, &error));
    QCOMPARE(error, message);
    QVERIFY(values.isEmpty());
}

void ClosureBalanceExtractionTest::Units_data()
{
    QTest::addColumn<QString>("unitCell");
    QTest::addColumn<QString>("closingHeader");
    QTest::addColumn<double>("cash");
    QTest::addColumn<QString>("message");
    QTest::newRow("单位：元") << "单位：元" << "期末余额" << 125000.5 << "";
    QTest::newRow("no unit") << "" << "期末余额" << 125000.5 << "";
    QTest::newRow("单位：万元") << "金额单位：万元" << "期末余额" << 1250005000.0 << "货币资金：金额超出本场景单科目 10 亿元范围。";
    QTest::newRow("header in 万元") << "" << "期末余额（万元）" << 1250005000.0 << "货币资金：金额超出本场景单科目 10 亿元范围。";
    QTest::newRow("单位：千元") << "单位：千元" << "期末余额" << 125000500.0 << "";
    QTest::newRow("header in 千元") << "" << "期末余额（千元）" << 125000500.0 << "";
    QTest::newRow("单位：百元") << "单位：百元" << "期末余额" << 12500050.0 << "";
    QTest::newRow("单位：亿元") << "单位：亿元" << "期末余额" << 0.0 << "实收资本：金额超出本场景单科目 10 亿元范围。";
    QTest::newRow("单位：美元") << "单位：美元" << "期末余额" << 0.0 << "原表金额单位不是元或万元，请使用明确单位的资产负债表。";
    // 编制单位 names the company: its 元 is no unit.
    QTest::newRow("a company named 元") << "编制单位：元丰有限公司" << "期末余额（千元）" << 125000500.0 << "";
    QTest::newRow("元 beside 万元") << "单位：元" << "期末余额（万元）" << 0.0
                                 << "原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。";
    // As the analysis takes it: a hint where nothing names a unit, a unit
    // line over two cells (单位： | 千元 币种：人民币) naming it, a company's
    // name no hint.
    QTest::newRow("a hinted 千元") << "以千元列示" << "期末余额" << 125000500.0 << "";
    QTest::newRow("单位： | 千元 币种") << "单位：|千元 币种：人民币" << "期末余额" << 125000500.0 << "";
    QTest::newRow("单位： | 万元 beside 千元") << "单位：|万元 币种：人民币" << "期末余额（千元）" << 0.0
                                          << "原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。";
    QTest::newRow("a company named 万元") << "编制单位：万元堂有限公司" << "期末余额" << 125000.5 << "";
}

void ClosureBalanceExtractionTest::Units()
{
    QFETCH(QString, unitCell);
    QFETCH(QString, closingHeader);
    QFETCH(double, cash);
    QFETCH(QString, message);
    Rows rows = SideBySide(closingHeader);
    // 单位：|千元: a unit line over two cells.
    const QStringList cells = unitCell.split(QLatin1Char('|'));
    rows[1][7] = cells.last();
    if (cells.size() > 1)
        rows[1][6] = cells.first();
    QMap<QString, double> values;
    QString error;
    const bool ok = ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error);
    QCOMPARE(error, message);
    QCOMPARE(ok, message.isEmpty());
    if (ok)
        QCOMPARE(values.value("cash"), cash);

    // A 万元 sheet within range comes back in yuan, to the cent.
    const Rows small = {{"资产负债表", "单位：万元"}, {"资产", "期末余额"}, {"货币资金", "#12.345678"}, {"存货", "#0.5"}};
    QVERIFY(ExtractClosureBalances(Book({{"资产负债表", small}}), &values, &error));
    QCOMPARE(values.value("cash"), 123456.78);
    QCOMPARE(values.value("inventory"), 5000.0);
    const Rows tooBig = {{"资产负债表", "单位：万元"}, {"资产", "期末余额"}, {"货币资金", "100,001"}, {"存货", "#1"}};
    QVERIFY(!ExtractClosureBalances(Book({{"资产负债表", tooBig}}), &values, &error));
}

// A file names its unit once for its statements: a balance sheet stating
// none is read in the unit its income statements state, as the analysis
// reads it; its own unit stays its own.
void ClosureBalanceExtractionTest::UnitNamedOnceForTheFile_data()
{
    QTest::addColumn<QString>("balanceUnit");
    QTest::addColumn<QStringList>("incomeUnits");
    QTest::addColumn<double>("cash");
    QTest::newRow("the income statement's 千元") << "" << QStringList{"单位：千元"} << 125000500.0;
    QTest::newRow("its unit line over two cells") << "" << QStringList{"单位：|千元 币种：人民币"} << 125000500.0;
    QTest::newRow("the balance sheet's own") << "单位：元" << QStringList{"单位：千元"} << 125000.5;
    QTest::newRow("none anywhere") << "" << QStringList{""} << 125000.5;
    QTest::newRow("a foreign currency is none") << "" << QStringList{"单位：美元"} << 125000.5;
    QTest::newRow("two income statements apart") << "" << QStringList{"单位：千元", ""} << 125000.5;
}

void ClosureBalanceExtractionTest::UnitNamedOnceForTheFile()
{
    QFETCH(QString, balanceUnit);
    QFETCH(QStringList, incomeUnits);
    QFETCH(double, cash);
    Rows balance = SideBySide();
    balance[1][7] = balanceUnit;
    QList<QPair<QString, Rows>> sheets{{"资产负债表", balance}};
    for (const QString &unit : incomeUnits) {
        const QStringList cells = unit.split(QLatin1Char('|'));
        sheets.append({QStringLiteral("利润表%1").arg(sheets.size()),
                       {{"利润表", "2023年度", cells.size() > 1 ? cells.first() : QString(), cells.last()},
                        {"项目", "本期金额", "上期金额"},
                        {"一、营业收入", "#1000", "#900"},
                        {"减：营业成本", "#600", "#550"},
                        {"税金及附加", "#10", "#9"},
                        {"销售费用", "#50", "#40"},
                        {"管理费用", "#80", "#70"},
                        {"财务费用", "#10", "#11"},
                        {"二、营业利润", "#250", "#220"},
                        {"加：营业外收入", "#10", "#10"},
                        {"减：营业外支出", "#5", "#4"},
                        {"三、利润总额", "#255", "#226"},
                        {"减：所得税费用", "#63.75", "#56.5"},
                        {"四、净利润", "#191.25", "#169.5"}}});
    }
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book(sheets), &values, &error), qPrintable(error));
    QCOMPARE(values.value("cash"), cash);
}

// A print's rounding is the whole file's: a 万元 balance sheet whose one
// sum is 0.01 off beside few ties leaves it open on its own (said); beside
// the file's income statement, whose sums show the print's rounding (two
// differences no one figure makes), the 0.01 is its rounding, nothing said.
void ClosureBalanceExtractionTest::RoundingOfTheWholeFile()
{
    const Rows balance = {
        {"资产负债表", "", "单位：万元"},
        {"项目", "期末余额", "年初余额"},
        {"货币资金", "#12.34", "#10.01"},
        {"应收账款", "#56.78", "#50.02"},
        {"存货", "#23.45", "#20.03"},
        {"流动资产合计", "#92.58", "#80.06"},
        {"固定资产", "#40.11", "#45.04"},
        {"无形资产", "#10.22", "#11.05"},
        {"非流动资产合计", "#50.33", "#56.09"},
        {"资产总计", "#142.91", "#136.15"},
        {"短期借款", "#30.12", "#30.06"},
        {"应付账款", "#20.35", "#25.07"},
        {"流动负债合计", "#50.47", "#55.13"},
        {"负债合计", "#50.47", "#55.13"},
        {"实收资本", "#60.00", "#60.00"},
        {"未分配利润", "#32.44", "#21.02"},
        {"所有者权益合计", "#92.44", "#81.02"},
        {"负债和所有者权益总计", "#142.91", "#136.15"},
    };
    const Rows income = {
        {"利润表", "2023年度", "单位：万元"},
        {"项目", "本期金额", "上期金额"},
        {"一、营业收入", "#100.01", "#90.02"},
        {"减：营业成本", "#60.02", "#55.03"},
        {"税金及附加", "#1.03", "#1.02"},
        {"销售费用", "#5.04", "#4.03"},
        {"管理费用", "#8.05", "#7.04"},
        {"财务费用", "#1.06", "#1.05"},
        {"二、营业利润", "#24.82", "#21.85"},
        {"加：营业外收入", "#1.11", "#1.01"},
        {"减：营业外支出", "#0.12", "#0.11"},
        {"三、利润总额", "#25.81", "#22.75"},
        {"减：所得税费用", "#6.45", "#5.69"},
        {"四、净利润", "#19.35", "#17.06"},
    };
    const QString rounding = QStringLiteral("报表的其他合计不足以确定其金额是否经四舍五入");
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", balance}}), &values, &error, &notes, &readNotes), qPrintable(error));
    QVERIFY2(readNotes.join(QString()).contains(rounding), qPrintable(readNotes.join(QLatin1Char('|'))));
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", balance}, {"利润表", income}}), &values, &error, &notes, &readNotes),
             qPrintable(error));
    QVERIFY2(notes.isEmpty() && !readNotes.join(QString()).contains(rounding),
             qPrintable(notes.join(QLatin1Char('|')) + readNotes.join(QLatin1Char('|'))));
    QCOMPARE(values.value("cash"), 123400.0);
}

void ClosureBalanceExtractionTest::PriorityOfNetValues()
{
    for (const QString &net : {QStringLiteral("固定资产净值"), QStringLiteral("固定资产账面价值")}) {
        const Rows rows = {{"资产", "期末余额"}, {"固定资产", "#100"}, {net, "#80"}, {"存货", "#3"}, {"固定资产原价", "#500"}};
        QMap<QString, double> values;
        QString error;
        QVERIFY2(ExtractClosureBalances(Book({{"表", rows}}), &values, &error), qPrintable(error));
        QCOMPARE(values.value("fixedAssets"), 80.0);
        QCOMPARE(values.size(), 18);
        QCOMPARE(values.value("cash"), 0.0);
    }
}

void ClosureBalanceExtractionTest::Form2001_data()
{
    QTest::addColumn<QString>("net");  // the 2001 form's 固定资产净值 as the sheet prints it
    QTest::addColumn<QString>("carrying");  // its 固定资产净额
    QTest::newRow("as the form names them") << QStringLiteral("固定资产净值") << QStringLiteral("固定资产净额");
    // Another form's name (the small enterprises' 固定资产账面价值) beside the
    // 2001 form's own line of a name alike in weight: the form's line is the
    // key; for the form's 净额, over the 净值 it is built from.
    QTest::newRow("净值 as 账面价值") << QStringLiteral("固定资产账面价值") << QStringLiteral("固定资产净额");
    QTest::newRow("净额 as 账面价值") << QStringLiteral("固定资产净值") << QStringLiteral("固定资产账面价值");
}

void ClosureBalanceExtractionTest::NamesOfTheFormsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    const QList<QPair<const char *, const char *>> names = {
        {"负债总额", "totalLiabilities"}, {"负债总计", "totalLiabilities"}, {"资产总额", "totalAssets"},
        {"资产合计", "totalAssets"},       {"无形资产净额", "intangibles"},   {"无形资产净值", "intangibles"},
        {"应收账款净额", "receivables"},   {"应付工资", "payroll"},           {"应交税金", "taxPayable"},
        {"其他应收款项", "otherReceivables"}, {"股本", "capital"},           {"实收资本（或股本）净额", "capital"},
    };
    for (const auto &name : names)
        QTest::newRow(name.first) << QString::fromUtf8(name.first) << QString::fromUtf8(name.second);
}

// A list of balances no form is read by: each line by every name the forms'
// table gives its line.
void ClosureBalanceExtractionTest::NamesOfTheFormsTable()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    const Rows rows = {{"资产", "期末余额"}, {"存货", "#3"}, {name, "#7"}};
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value(key), 7.0);
    QCOMPARE(values.value("inventory"), 3.0);
}

void ClosureBalanceExtractionTest::TotalsCutAtTheirCellsEdge_data()
{
    QTest::addColumn<QString>("equity");  // the equity total as printed
    QTest::addColumn<QString>("claims");  // the claims' grand total as printed
    QTest::addColumn<bool>("figures");    // the claims' total's row holds its figures
    QTest::newRow("the claims' total cut") << QStringLiteral("所有者权益合计") << QStringLiteral("负债和所有者权益（或股东权")
                                           << true;
    QTest::newRow("both cut") << QStringLiteral("所有者权益（或股东权益）合") << QStringLiteral("负债和所有者权益（或股东权")
                              << true;
    // Without figures it is the heading it begins as: no total read.
    QTest::newRow("the headings alone") << QStringLiteral("所有者权益（或股东权益）合")
                                        << QStringLiteral("负债和所有者权益（或股东权益）") << false;
}

// A print cuts the totals' names at their cells' edge: with their figures
// they are still the totals, and the balance sheet is whole.
void ClosureBalanceExtractionTest::TotalsCutAtTheirCellsEdge()
{
    QFETCH(QString, equity);
    QFETCH(QString, claims);
    QFETCH(bool, figures);
    Rows rows = ClaimsLonger();
    rows[8][3] = equity;
    rows[9][3] = claims;
    for (int r = 8; !figures && r <= 9; ++r)
        rows[r][4] = rows[r][5] = QString();
    QMap<QString, double> values;
    QString error;
    const bool read = ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error);
    if (!figures) {
        QVERIFY2(!read && error.contains(QStringLiteral("未读到其后的负债和所有者权益项目")), qPrintable(error));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(values.value("inventory"), 60.0);
}

// The 2001 form: the capital net of what was returned, and the fixed
// assets' carrying amount (净额) over the 净值 it is built from.
void ClosureBalanceExtractionTest::Form2001()
{
    QFETCH(QString, net);
    QFETCH(QString, carrying);
    const Rows rows = {
        {"资产负债表", "", "", "会企01表"},
        {"编制单位：甲有限公司", "", "", "单位：元"},
        {"资产", "行次", "期末数", "年初数"},
        {"货币资金", "1", "#100", "#90"},
        {"应收账款", "2", "#60", "#50"},
        {"存货", "3", "#40", "#40"},
        {"流动资产合计", "4", "#200", "#180"},
        {"固定资产原价", "5", "#300", "#280"},
        {"减：累计折旧", "6", "#100", "#80"},
        {net, "7", "#200", "#200"},
        {"减：固定资产减值准备", "8", "#10", "#10"},
        {carrying, "9", "#190", "#190"},
        {"固定资产合计", "10", "#190", "#190"},
        {"资产总计", "11", "#390", "#370"},
        {"应付工资", "12", "#20", "#20"},
        {"应交税金", "13", "#10", "#10"},
        {"流动负债合计", "14", "#30", "#30"},
        {"负债合计", "15", "#30", "#30"},
        {"实收资本（或股本）", "16", "#350", "#350"},
        {"减：已归还投资", "17", "#50", "#50"},
        {"实收资本（或股本）净额", "18", "#300", "#300"},
        {"盈余公积", "19", "#20", "#10"},
        {"其中：法定公益金", "20", "#5", "#3"},
        {"未分配利润", "21", "#40", "#30"},
        {"所有者权益（或股东权益）合计", "22", "#360", "#340"},
        {"负债和所有者权益（或股东权益）总计", "23", "#390", "#370"},
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes), qPrintable(error));
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(values.value("capital"), 300.0);
    QCOMPARE(values.value("fixedAssets"), 190.0);
    QCOMPARE(values.value("payroll"), 20.0);
    QCOMPARE(values.value("taxPayable"), 10.0);
    QCOMPARE(values.value("surplusReserve"), 20.0);
}

// A small enterprise's carrying amount that adds its depreciation: the page
// fills the figure printed and says the break, naming the line twice over;
// depreciation is never read with the other sign to make the total hold.
void ClosureBalanceExtractionTest::DepreciationAddedIsABreak()
{
    const Rows rows = {
        {"资产负债表", "", "", "会小企01表"},
        {"编制单位：甲有限公司", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额"},
        {"货币资金", "1", "#50000", "#40000"},
        {"应收账款", "4", "#30000", "#30000"},
        {"存货", "9", "#20000", "#30000"},
        {"流动资产合计", "15", "#100000", "#100000"},
        {"固定资产原价", "18", "#100000", "#100000"},
        {"累计折旧", "19", "#30000", "#20000"},
        {"固定资产账面价值", "20", "#130000", "#80000"},
        {"非流动资产合计", "29", "#130000", "#80000"},
        {"资产总计", "30", "#230000", "#180000"},
        {"短期借款", "31", "#30000", "#30000"},
        {"流动负债合计", "41", "#30000", "#30000"},
        {"负债合计", "47", "#30000", "#30000"},
        {"实收资本（或股本）", "48", "#100000", "#100000"},
        {"未分配利润", "51", "#100000", "#50000"},
        {"所有者权益（或股东权益）合计", "52", "#200000", "#150000"},
        {"负债和所有者权益（或股东权益）总计", "53", "#230000", "#180000"},
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes, &readNotes), qPrintable(error));
    QVERIFY2(notes.join(QLatin1Char('\n')).contains(
                 QStringLiteral("资产负债表“固定资产账面价值”（期末余额）为 130,000.00，而“固定资产原价”减“累计折旧”为 70,000.00，"
                                "相差 60,000.00（恰为“累计折旧”的两倍）")),
             qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(values.value("fixedAssets"), 130000.0);
    // The lines it does not list are said, nothing else.
    QCOMPARE(readNotes, QStringList {QStringLiteral("资产负债表中未列出“其他应收款”“无形资产”“应付账款”“应付职工薪酬”“应交税费”"
                                                    "“其他应付款”“长期借款”“资本公积”“盈余公积”，已按0回填，请核对")});
}

// The 2018 form's combined lines stand for 应收账款 and 应付账款 where the
// sheet does not print the part itself.
void ClosureBalanceExtractionTest::Form2018CombinedLines()
{
    Rows rows = {{"资产", "期末余额"}, {"应收票据及应收账款", "#300"}, {"应付票据及应付账款", "#120"}};
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value("receivables"), 300.0);
    QCOMPARE(values.value("payables"), 120.0);
    rows.insert(2, {"其中：应收票据", "#100"});
    rows.insert(3, {"应收账款", "#200"});
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value("receivables"), 200.0);
}

// A listed company's workbook of the group's and the parent's own balance
// sheets whose figures differ: two companies' figures, refused naming both.
// The group's amounts beside the parent's in one heading row, on the
// balance sheet and on the income statement: the page fills the parent's
// closing balances from the balance sheet, and says so of it alone.
void ClosureBalanceExtractionTest::ParentColumnsSaidOfWhatFilled()
{
    const Rows balance {
        {"资产负债表"},
        {"编制单位：甲有限公司", "", "", "", "单位：元"},
        {"项目", "合并期末余额", "母公司期末余额", "合并年初余额", "母公司年初余额"},
        {"货币资金", "#300", "#100", "#250", "#90"},
        {"流动资产合计", "#300", "#100", "#250", "#90"},
        {"资产总计", "#300", "#100", "#250", "#90"},
        {"短期借款", "#100", "#50", "#100", "#40"},
        {"流动负债合计", "#100", "#50", "#100", "#40"},
        {"负债合计", "#100", "#50", "#100", "#40"},
        {"实收资本", "#150", "#40", "#150", "#40"},
        {"未分配利润", "#50", "#10", "#0", "#10"},
        {"所有者权益合计", "#200", "#50", "#150", "#50"},
        {"负债和所有者权益总计", "#300", "#100", "#250", "#90"},
    };
    const Rows income {
        {"利润表"},
        {"编制单位：甲有限公司", "", "", "", "单位：元"},
        {"项目", "合并本期金额", "母公司本期金额", "合并上期金额", "母公司上期金额"},
        {"一、营业收入", "#1000", "#400", "#900", "#300"},
        {"减：营业成本", "#600", "#300", "#500", "#200"},
        {"二、营业利润", "#400", "#100", "#400", "#100"},
        {"三、利润总额", "#400", "#100", "#400", "#100"},
        {"减：所得税费用", "#100", "#25", "#100", "#25"},
        {"四、净利润", "#300", "#75", "#300", "#75"},
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QStringList readNotes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", balance}, {"利润表", income}}), &values, &error, &notes,
                                    &readNotes),
             qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), 100.0);
    QCOMPARE(values.value(QStringLiteral("capital")), 40.0);
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(readNotes, (QStringList {QStringLiteral("工作表“资产负债表”并列合并与母公司的金额，注销清账按单个企业计算，"
                                                     "已回填母公司的期末余额（母公司列）"),
                                      QStringLiteral("资产负债表中未列出“应收账款”“其他应收款”“存货”“固定资产”“无形资产”"
                                                     "“应付账款”“应付职工薪酬”“应交税费”“其他应付款”“长期借款”"
                                                     "“资本公积”“盈余公积”，已按0回填，请核对")}));
}

// A sheet of one company's columns saying whose (期末(合并) with no 母公司
// beside it): its period's words head them.
void ClosureBalanceExtractionTest::OneCompanysScopedHeadings_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("opening");
    QTest::newRow("the scope after") << QStringLiteral("期末(合并)") << QStringLiteral("期初(合并)");
    QTest::newRow("full-width brackets") << QStringLiteral("年末（合并）") << QStringLiteral("年初（合并）");
    QTest::newRow("the scope before") << QStringLiteral("合并期末余额") << QStringLiteral("合并年初余额");
    QTest::newRow("the parent's") << QStringLiteral("期末余额(母公司)") << QStringLiteral("期初余额(母公司)");
}

void ClosureBalanceExtractionTest::OneCompanysScopedHeadings()
{
    QFETCH(QString, closing);
    QFETCH(QString, opening);
    const Rows balance {
        {"资产负债表"},
        {"编制单位：甲有限公司", "", "单位：元"},
        {"项目", closing, opening},
        {"货币资金", "#300", "#250"},
        {"流动资产合计", "#300", "#250"},
        {"资产总计", "#300", "#250"},
        {"短期借款", "#100", "#100"},
        {"流动负债合计", "#100", "#100"},
        {"负债合计", "#100", "#100"},
        {"实收资本", "#150", "#150"},
        {"未分配利润", "#50", "#0"},
        {"所有者权益合计", "#200", "#150"},
        {"负债和所有者权益总计", "#300", "#250"},
    };
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", balance}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), 300.0);
    QCOMPARE(values.value(QStringLiteral("retainedProfit")), 50.0);
}

// The group's balance sheet and the parent's read 其他综合收益 one way, as the
// analysis does: the group's printed positive and taken off beside the
// parent's printed negative and added breaks the group's closing column.
void ClosureBalanceExtractionTest::GroupBesideParentReadOneWay_data()
{
    QTest::addColumn<int>("groupSign");  // -1: printed negative and added
    QTest::addColumn<QString>("breaks");
    QTest::newRow("one way") << -1 << QString();
    QTest::newRow("two ways") << 1
                              << QStringLiteral("资产负债表“负债和所有者权益总计”（期末余额）为 273,700.50，而其上所列各项目之和为 "
                                                "280,700.50，相差 7,000.00（恰为“其他综合收益”的两倍）");
}

void ClosureBalanceExtractionTest::GroupBesideParentReadOneWay()
{
    QFETCH(int, groupSign);
    QFETCH(QString, breaks);
    // A loss of 3,500.00 (2,500.00 at the opening) in 其他综合收益.
    const auto sheet = [](int sign) {
        Rows rows = SideBySide();
        rows.insert(13, {"", "", "", "", "其他综合收益", "", QStringLiteral("#%1").arg(sign * 3500),
                         QStringLiteral("#%1").arg(sign * 2500)});
        rows[14][6] = QStringLiteral("#55700.5");
        rows[14][7] = QStringLiteral("#17100");
        return rows;
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(Book({{"合并资产负债表", sheet(groupSign)}, {"母公司资产负债表", sheet(-1)}}), &values,
                                    &error, &notes),
             qPrintable(error));
    QStringList found;
    for (const QString &note : notes) {
        if (note.contains(QStringLiteral("相差")))
            found << note;
    }
    QVERIFY2(found.join(QLatin1Char('|')) == breaks, qPrintable(found.join(QLatin1Char('|'))));
    QCOMPARE(values.value("retainedProfit"), 55700.5);
}

void ClosureBalanceExtractionTest::GroupBesideParent_data()
{
    QTest::addColumn<QStringList>("sheets");  // the group's, the parent's
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("said");
    QTest::newRow("two sheets") << QStringList{"合并资产负债表", "母公司资产负债表"}
                                << QStringList{"资产负债表", "资产负债表"}
                                << "合并资产负债表（工作表“合并资产负债表”）与母公司资产负债表（工作表“母公司资产负债表”）";
    // A print's pages, named by their page as every refusal names them.
    QTest::newRow("two pages of a print") << QStringList{"资产负债表-PDF-2", "资产负债表-PDF-6"}
                                          << QStringList{"合并资产负债表", "母公司资产负债表"}
                                          << "合并资产负债表（PDF第2页）与母公司资产负债表（PDF第6页）";
}

void ClosureBalanceExtractionTest::GroupBesideParent()
{
    QFETCH(QStringList, sheets);
    QFETCH(QStringList, titles);
    QFETCH(QString, said);
    Rows rows = SideBySide();
    rows[0][0] = titles.at(0);
    Rows parent = SideBySide();
    parent[0][0] = titles.at(1);
    QMap<QString, double> values;
    QString error;
    // The same closing balances in both: one company's figures, read.
    QVERIFY2(ExtractClosureBalances(Book({{sheets.at(0), rows}, {sheets.at(1), parent}}), &values, &error),
             qPrintable(error));
    parent[3][2] = QStringLiteral("#100000");  // the parent's own cash
    QVERIFY(!ExtractClosureBalances(Book({{sheets.at(0), rows}, {sheets.at(1), parent}}), &values, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    // Two scopes' balance sheets differ by what they are, not by a slip:
    // the page says the one it can fill.
    QVERIFY2(!error.contains(QStringLiteral("不一致")) && error.contains(QStringLiteral("可回填的是母公司资产负债表")),
             qPrintable(error));
    QVERIFY(values.isEmpty());
    // The group's figures past what the page fills (资产总计 27 亿), its
    // sheet before or after the parent's: refused for holding both.
    Rows large = rows;
    for (QStringList &row : large) {
        for (QString &cell : row) {
            if (cell.startsWith(QLatin1Char('#')))
                cell = QStringLiteral("#%1").arg(cell.mid(1).toDouble() * 10000, 0, 'f', 2);
        }
    }
    parent = SideBySide();
    parent[0][0] = titles.at(1);
    for (const bool groupFirst : {true, false}) {
        const SpreadsheetWorkbook book = groupFirst ? Book({{sheets.at(0), large}, {sheets.at(1), parent}})
                                                    : Book({{sheets.at(1), parent}, {sheets.at(0), large}});
        QVERIFY(!ExtractClosureBalances(book, &values, &error));
        QVERIFY2(error.contains(QStringLiteral("可回填的是母公司资产负债表")), qPrintable(error));
    }
    // A workbook of one scope reads as before.
    QVERIFY2(ExtractClosureBalances(Book({{sheets.at(0), rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value("cash"), 125000.5);
}

void ClosureBalanceExtractionTest::WhatTheIdentitiesTake_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("noted");  // the line the notes name; empty: none
    const Rows rows = {
        {"资产", "期末余额"},     {"货币资金", "#100"},   {"存货", "#50"},         {"其中：原材料", "#20"},
        {"流动资产合计", "#150"}, {"固定资产", "#200"},   {"非流动资产合计", "#200"}, {"资产总计", "#350"},
        {"短期借款", "#50"},      {"流动负债合计", "#50"}, {"负债合计", "#50"},      {"实收资本", "#300"},
        {"所有者权益合计", "#300"}, {"负债和所有者权益总计", "#350"},
    };
    QTest::newRow("adds up") << rows << QString();
    Rows part = rows;
    part[3][1] = QStringLiteral("见附注五");
    QTest::newRow("a part in words under a total in figures") << part << QString();
    Rows total = rows;
    total[4][1] = QStringLiteral("见附注五");
    QTest::newRow("a section's total in words") << total << QString();
    Rows empty = rows;
    empty[2][1] = QString();
    QTest::newRow("an empty item in a section that does not add up") << empty << QStringLiteral("流动资产合计");
}

// The identities of what the page reads: a line held in words is no
// figure to add (a part of it is none either), an empty cell is 0.
void ClosureBalanceExtractionTest::WhatTheIdentitiesTake()
{
    QFETCH(Rows, rows);
    QFETCH(QString, noted);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes), qPrintable(error));
    if (noted.isEmpty()) {
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(QStringLiteral("“") + noted + QStringLiteral("”")), qPrintable(notes.first()));
    }
}

void ClosureBalanceExtractionTest::NoteReferencesAreNoLines_data()
{
    QTest::addColumn<QString>("heading");
    QTest::newRow("附注") << QStringLiteral("附注");
    QTest::newRow("注释") << QStringLiteral("注释");
    QTest::newRow("注") << QStringLiteral("注");
    QTest::newRow("附注 spaced") << QStringLiteral("附 注");
    QTest::newRow("no heading") << QString();
}

// An audited report's column of note references after the names, under its
// heading or none: a reference (五、1) is no line of its own beside its
// amount, nor the end of its line's amounts.
void ClosureBalanceExtractionTest::NoteReferencesAreNoLines()
{
    QFETCH(QString, heading);
    const Rows rows = {
        {"资产", heading, "期末余额", "负债和所有者权益", heading, "期末余额"},
        {"货币资金", "五、1", "#100", "短期借款", "五、4", "#50"},
        {"存货", "五、2", "#50", "流动负债合计", "", "#50"},
        {"流动资产合计", "", "#150", "负债合计", "", "#50"},
        {"固定资产", "五、3", "#200", "实收资本", "五、5", "#300"},
        {"非流动资产合计", "", "#200", "所有者权益合计", "", "#300"},
        {"资产总计", "", "#350", "负债和所有者权益总计", "", "#350"},
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes), qPrintable(error));
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(values.value("cash"), 100.0);
    QCOMPARE(values.value("shortLoans"), 50.0);
}

void ClosureBalanceExtractionTest::SheetChoice()
{
    const Rows list = {{"资产", "期末余额"}, {"货币资金", "#7"}, {"存货", "#8"}};
    QMap<QString, double> values;
    QString error;
    // A sheet named as a balance sheet is the only one used.
    QVERIFY(ExtractClosureBalances(Book({{"资产负债表", SideBySide()}, {"明细", list}}), &values, &error));
    QCOMPARE(values.value("cash"), 125000.5);
    // Neutral names and no title: both are used and must agree.
    Rows untitled = SideBySide();
    untitled[0][0] = QStringLiteral("报表");
    QVERIFY(!ExtractClosureBalances(Book({{"表一", untitled}, {"明细", list}}), &values, &error));
    QCOMPARE(error, QStringLiteral("多个资产负债表的期末余额不一致，请使用单一期间的资产负债表。"));
    // A sheet named 利润表 is skipped even when its title says 资产负债表.
    QVERIFY(ExtractClosureBalances(Book({{"利润表", SideBySide()}, {"明细", list}}), &values, &error));
    QCOMPARE(values.value("cash"), 7.0);
}

void ClosureBalanceExtractionTest::PreviousYearEndColumn()
{
    // The 2019 general-enterprise form: on a row whose right half is empty the
    // scan from the asset item must stop at 上年年末余额.
    const Rows rows = {
        {"资产负债表"},
        {"资产", "期末余额", "上年年末余额", "负债和所有者权益（或股东权益）", "期末余额", "上年年末余额"},
        {"货币资金", "#100", "#90", "短期借款", "#40", "#30"},
        {"存货", "#41000", "#39000"},
        {"资产总计", "#41100", "#39090", "负债合计", "#40", "#30"},
    };
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values.value("inventory"), 41000.0);
    QCOMPARE(values.value("shortLoans"), 40.0);
    QCOMPARE(ClassifyPeriodHeader(QStringLiteral("上年年末余额")), -1);
}

void ClosureBalanceExtractionTest::TextAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("amount");
    QTest::newRow("separators") << "1,234.50" << true << 1234.5;
    QTest::newRow("brackets") << "(1,234.50)" << true << -1234.5;
    QTest::newRow("full-width brackets") << "（1,234.50）" << true << -1234.5;
    QTest::newRow("bracketed minus") << "(-5)" << false << 0.0;
    QTest::newRow("hyphens") << "--" << true << 0.0;
    QTest::newRow("em dashes") << "——" << true << 0.0;
    QTest::newRow("en dash") << "–" << true << 0.0;
    QTest::newRow("full-width hyphen") << "－" << true << 0.0;
    QTest::newRow("yen sign") << "￥ 1,000" << true << 1000.0;
    QTest::newRow("minus sign") << "−5" << true << -5.0;
    QTest::newRow("bad group") << "1,2345" << false << 0.0;
    // Thousands set apart by a space of any width.
    QTest::newRow("no-break space") << "300\u00A0501.60" << true << 300501.6;
    QTest::newRow("thin spaces") << "1\u2009300\u2009501.60" << true << 1300501.6;
    QTest::newRow("narrow no-break space") << "(12\u202F406.75)" << true << -12406.75;
    QTest::newRow("a plain space") << "300 501.60" << true << 300501.6;
    QTest::newRow("a space inside a group") << "30 0501.60" << false << 0.0;
    QTest::newRow("half cent up") << "1.005" << true << 1.01;
    QTest::newRow("a billion") << "1,000,000,000.00" << true << 1000000000.0;
    QTest::newRow("a billion and a cent") << "1,000,000,000.01" << false << 0.0;
    QTest::newRow("empty text") << " " << true << 0.0;
    QTest::newRow("word") << "无" << false << 0.0;
    // A unit typed after the number is part of it, when it is the sheet's.
    QTest::newRow("yuan after it") << "3,562,480.25元" << true << 3562480.25;
    QTest::newRow("yuan after a bracket") << "(1,234.50)元" << true << -1234.5;
    QTest::newRow("yuan to the whole") << "1,901,560.40元整" << true << 1901560.4;
    QTest::newRow("renminbi yuan after it") << "1,000 人民币元" << true << 1000.0;
    QTest::newRow("another unit after it") << "356.25万元" << false << 0.0;
    QTest::newRow("a unit alone") << "元" << false << 0.0;
    // A print's minus written otherwise.
    QTest::newRow("triangle") << "△1,234.50" << true << -1234.5;
    QTest::newRow("trailing minus") << "42,031.80-" << true << -42031.8;
    QTest::newRow("triangle before brackets") << "△(5)" << false << 0.0;
}

void ClosureBalanceExtractionTest::TextAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, amount);
    bool ok = false;
    QString error;
    const double read = Amount(text, &ok, &error);
    QCOMPARE(ok, accepted);
    if (accepted)
        QCOMPARE(read, amount);
    else
        QVERIFY(!error.isEmpty());
}

void ClosureBalanceExtractionTest::ParserChecks()
{
    const WorkbookSheet sheet = SheetFromRows(QStringLiteral("s"), {{"#-0.001", "#2.5"}});
    double amount = 1.0;
    QString error;
    QVERIFY(!ParseClosureAmount(sheet, 0, 0, 3.0, &amount, &error));
    QCOMPARE(error, QStringLiteral("原表金额单位无效。"));
    QVERIFY(ParseClosureAmount(sheet, 1, 0, 1000.0, &amount, &error));
    QCOMPARE(amount, 2500.0);
    QVERIFY(!ParseClosureAmount(sheet, 2, 0, 1.0, &amount, &error));
    QCOMPARE(error, QStringLiteral("单元格不存在。"));
    QVERIFY(ParseClosureAmount(sheet, 0, 0, 1.0, &amount, &error));
    QCOMPARE(amount, 0.0);
    QVERIFY(!std::signbit(amount));
    QVERIFY(ParseClosureAmount(sheet, 1, 0, 10000.0, &amount, &error));
    QCOMPARE(amount, 25000.0);
    WorkbookSheet flags(QStringLiteral("s"), 1, 1);
    WorkbookCell cell;
    cell.type = WorkbookCell::Boolean;
    flags.SetCell(0, 0, cell);
    QVERIFY(!ParseClosureAmount(flags, 0, 0, 1.0, &amount, &error));
    QCOMPARE(error, QStringLiteral("金额单元格有错误，无法自动回填。"));
}

void ClosureBalanceExtractionTest::PdfShift()
{
    // A PDF page whose amounts landed one column left of the header.
    const Rows rows = {{"资产", "", "期末余额"}, {"货币资金", "1,000.00", ""}, {"存货", "", "#5"}};
    const ClosureSheetAnalysis pdf = AnalyseClosureSheet(SheetFromRows(QStringLiteral("资产负债表-PDF-1"), rows));
    QCOMPARE(pdf.located.value("cash"), qMakePair(1, 1));
    QCOMPARE(pdf.located.value("inventory"), qMakePair(2, 2));
    const ClosureSheetAnalysis sheet = AnalyseClosureSheet(SheetFromRows(QStringLiteral("资产负债表"), rows));
    QCOMPARE(sheet.located.value("cash"), qMakePair(2, 1));
    // 行 over 次 on a PDF page counts as a line-number column: no shift into it.
    const Rows lines = {{"资产", "行", "期末余额"}, {"", "次", ""}, {"货币资金", "1", ""}, {"存货", "2", "#5"}};
    QCOMPARE(AnalyseClosureSheet(SheetFromRows(QStringLiteral("资产负债表-PDF-1"), lines)).located.value("cash"),
             qMakePair(2, 2));
}

void ClosureBalanceExtractionTest::Texts()
{
    QCOMPARE(NormalizeClosureText(QStringLiteral("1、货币资金：")), QStringLiteral("货币资金"));
    QCOMPARE(NormalizeClosureText(QStringLiteral("12.实收资本（或股本）")), QStringLiteral("实收资本或股本"));
    QCOMPARE(NormalizeClosureText(QStringLiteral("ＡＢＣ １２３")), QStringLiteral("ABC123"));
    QCOMPARE(ClassifyPeriodHeader(QStringLiteral("期末余额人民币万元")), 1);
    QCOMPARE(ClassifyPeriodHeader(QStringLiteral("年初数元")), -1);
    QCOMPARE(ClassifyPeriodHeader(QStringLiteral("本年金额")), 0);
}

void ClosureBalanceExtractionTest::HeadedByDatesAlone_data()
{
    DateHeadingFormRows();
}

// An audited report's form: the closing amounts stand under the statement's
// date, the opening ones under the year before's end.
void ClosureBalanceExtractionTest::HeadedByDatesAlone()
{
    QFETCH(DateHeadingForm, form);
    Rows rows = SideBySide();
    rows[1][3] = form.title;
    rows[2][1] = rows[2][5] = QStringLiteral("附注");
    rows[2][4] = QStringLiteral("负债和所有者权益（或股东权益）");
    rows[2][2] = rows[2][6] = form.headings.at(0);
    rows[2][3] = rows[2][7] = form.headings.at(1);
    // An asset on a line of its own: the scan from it passes the opening
    // column and the empty claims side, whose heading names no item column.
    for (int r = 3; r < rows.size(); ++r) {
        if (rows.at(r).at(0) != QStringLiteral("无形资产"))
            continue;
        const QStringList asset = rows.at(r).mid(0, 4);
        rows[r] = QStringList{"", "", "", ""} + rows.at(r).mid(4);
        rows.insert(rows.size() - 1, asset);
        break;
    }
    if (form.current == 1) {
        for (int r = 3; r < rows.size(); ++r) {
            rows[r].swapItemsAt(2, 3);
            if (rows.at(r).size() > 7)
                rows[r].swapItemsAt(6, 7);
        }
    }
    QMap<QString, double> values;
    QString error;
    const bool read = ExtractClosureBalances(Book({{QStringLiteral("资产负债表"), rows}}), &values, &error);
    if (!form.dated) {
        // The words decide; no end-of-period word stops the scan before the claims' column.
        QVERIFY2(!error.contains(QStringLiteral("无法区分")), qPrintable(error));
        return;
    }
    QCOMPARE(read, form.current >= 0);
    if (!read) {
        QVERIFY2(error.contains(QStringLiteral("无法区分期末和期初")), qPrintable(error));
        return;
    }
    QCOMPARE(values, Expected());
}

void ClosureBalanceExtractionTest::ReportDatesAsDateCells_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("yuan");     // of one unit printed
    QTest::addColumn<double>("printed");  // the cash's closing amount as printed
    QTest::newRow("报告日期") << "报告日期" << "" << 1.0 << 100.0;
    QTest::newRow("科目, names in 万元") << "科目" << "(万元)" << 1e4 << 100.0;
    QTest::newRow("截止日期, names in 亿元") << "截止日期" << "(亿元)" << 1e8 << 1.0;
}

// A data site's export: the items down its first column, each report
// date's amounts in a column headed by a date cell (an Excel date, not
// text) as the text dates head them.
void ClosureBalanceExtractionTest::ReportDatesAsDateCells()
{
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(double, yuan);
    QFETCH(double, printed);
    const double k = printed / 100;
    const auto amount = [k](double v) { return QStringLiteral("#%1").arg(v * k); };
    Rows rows{{label, "#45657", "#45291"}};
    const QList<QPair<QString, QPair<double, double>>> lines = {
        {"货币资金", {100, 90}}, {"流动资产合计", {100, 90}}, {"资产总计", {100, 90}},
        {"短期借款", {40, 30}}, {"负债合计", {40, 30}}, {"实收资本(或股本)", {60, 60}},
        {"所有者权益(或股东权益)合计", {60, 60}}, {"负债和所有者权益(或股东权益)总计", {100, 90}}};
    for (const auto &line : lines) {
        if (line.first == QStringLiteral("货币资金"))
            rows << QStringList{"流动资产", "", ""};
        else if (line.first == QStringLiteral("短期借款"))
            rows << QStringList{"流动负债", "", ""};
        else if (line.first.startsWith(QStringLiteral("实收资本")))
            rows << QStringList{"所有者权益", "", ""};
        rows << QStringList{line.first + unit, amount(line.second.first), amount(line.second.second)};
    }
    WorkbookSheet sheet = SheetFromRows(QStringLiteral("资产负债表"), rows);
    for (int column = 1; column <= 2; ++column) {
        WorkbookCell date = *sheet.FindCell(0, column);
        date.date = true;
        date.text = column == 1 ? QStringLiteral("2024-12-31") : QStringLiteral("2023-12-31");
        sheet.SetCell(0, column, date);
    }
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(sheet);
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(workbook, &values, &error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("cash")), 100 * k * yuan);
    QCOMPARE(values.value(QStringLiteral("shortLoans")), 40 * k * yuan);
    QCOMPARE(values.value(QStringLiteral("capital")), 60 * k * yuan);
}

void ClosureBalanceExtractionTest::DatedFieldsAboveTheHeadings_data()
{
    QTest::addColumn<QStringList>("fields");
    // The e-filing client's export: its period in labelled cells above the headings.
    QTest::newRow("所属期起： | date | 所属期止： | date")
        << QStringList{"所属期起：", "2024-01-01", "所属期止：", "2024-12-31"};
    QTest::newRow("labels with ASCII colons and spaces")
        << QStringList{"税款所属期起: ", "2024年1月1日", "税款所属期止: ", "2024年12月31日"};
    QTest::newRow("among the filer's fields")
        << QStringList{"纳税人识别号：", "913200001234567890", "所属期起：", "2024-01-01", "所属期止：", "2024-12-31"};
}

// Dated fields above the headings date the statement, not its columns:
// the headings (期末余额 | 年初余额) read as written.
void ClosureBalanceExtractionTest::DatedFieldsAboveTheHeadings()
{
    QFETCH(QStringList, fields);
    Rows rows = SideBySide();
    rows.insert(2, fields);
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{QStringLiteral("资产负债表"), rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values, Expected());
}

// A labelled date among the heading rows (编制日期： | 2024-12-31, under the
// amounts' headings) is the field's value, no dated column heading.
void ClosureBalanceExtractionTest::DatedFieldsInTheHeadingRows()
{
    Rows rows = SideBySide();
    rows.insert(3, QStringList{"编制日期：", "2024-12-31", "", "", "报出日期：", "2025-03-20"});
    QMap<QString, double> values;
    QString error;
    QVERIFY2(ExtractClosureBalances(Book({{QStringLiteral("资产负债表"), rows}}), &values, &error), qPrintable(error));
    QCOMPARE(values, Expected());
}

void ClosureBalanceExtractionTest::TwoHalves_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("assets half longer") << AssetsLonger();
    Rows alone = AssetsLonger();
    for (QStringList &row : alone) {
        if (row.size() == 6) {
            row.removeAt(5);
            row.removeAt(2);
        }
    }
    QTest::newRow("assets half longer, closing balances alone") << alone;
    QTest::newRow("claims half longer") << ClaimsLonger();
}

// Each half's items take the closing column of their own half.
void ClosureBalanceExtractionTest::TwoHalves()
{
    QFETCH(Rows, rows);
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    QVERIFY2(ExtractClosureBalances(Book({{"资产负债表", rows}}), &values, &error, &notes), qPrintable(error));
    QCOMPARE(values.value("cash"), 100.0);
    QCOMPARE(values.value("inventory"), 60.0);
    QCOMPARE(values.value("fixedAssets"), 40.0);
    QCOMPARE(values.value("intangibles"), 10.0);
    QCOMPARE(values.value("shortLoans"), 50.0);
    QCOMPARE(values.value("totalLiabilities"), 50.0);
    QCOMPARE(values.value("capital"), 150.0);
    QCOMPARE(values.value("retainedProfit"), 10.0);
    QCOMPARE(values.value("totalAssets"), 210.0);
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
}

void ClosureBalanceExtractionTest::WhatIsNoBalanceSheet_data()
{
    QTest::addColumn<SpreadsheetWorkbook>("workbook");
    QTest::addColumn<QString>("message");   // empty: the balance sheet is read (货币资金 100)
    const QString takes = QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
    const QString trial = QStringLiteral("所选文件是科目余额表，不是资产负债表：%1按会计科目列示借贷方余额（如银行存款、累计折旧），"
                                         "与资产负债表的项目不一一对应，未回填。")
                          + takes;
    const QString other = QStringLiteral("所选文件是%1，不是企业的资产负债表：%2的净资产不归属于股东或出资人，"
                                         "不适用企业注销清账分析，未回填。")
                          + takes;
    QTest::newRow("trial balance") << Book({{"科目余额表", TrialBalance()}})
                                   << trial.arg(QStringLiteral("工作表“科目余额表”"));
    Rows untitled = TrialBalance();
    untitled.removeFirst();
    QTest::newRow("untitled trial balance") << Book({{"Sheet1", untitled}}) << trial.arg(QStringLiteral("工作表“Sheet1”"));
    QTest::newRow("trial balance printed") << Book({{"PDF第2页", TrialBalance()}}) << trial.arg(QStringLiteral("PDF第2页"));
    const Rows ledger = {{"总分类账"},
                         {"科目：1122 应收账款"},
                         {"日期", "凭证字号", "摘要", "借方", "贷方", "借或贷", "余额"},
                         {"2023-12-01", "", "期初余额", "", "", "借", "#50"},
                         {"2023-12-08", "记-012", "销售商品", "#20", "", "借", "#70"}};
    QTest::newRow("ledger") << Book({{"总账", ledger}})
                            << QStringLiteral("所选文件是总账或明细账，不是资产负债表：工作表“总账”逐笔列示一个科目的借贷发生额和余额，"
                                              "与资产负债表的项目不一一对应，未回填。")
                                   + takes;
    QTest::newRow("会民非01表") << Book({{"资产负债表", OtherEntity("会民非01表", "净资产合计")}})
                            << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"),
                                         QStringLiteral("工作表“资产负债表”"));
    QTest::newRow("会政财01表 by its lines, printed")
        << Book({{"资产负债表-PDF-3", OtherEntity("", "累计盈余")}})
        << other.arg(QStringLiteral("事业单位的财务报表"), QStringLiteral("PDF第3页"));
    const Rows bank{{"资产负债表"},
                    {"编制单位：甲乙农村商业银行股份有限公司", "", "2023年12月31日", "单位：元"},
                    {"项目", "期末余额", "年初余额"},
                    {"现金及存放中央银行款项", "#1000", "#800"},
                    {"发放贷款和垫款", "#5000", "#4200"},
                    {"资产总计", "#6000", "#5000"},
                    {"吸收存款", "#5400", "#4500"},
                    {"负债合计", "#5400", "#4500"},
                    {"实收资本", "#600", "#500"},
                    {"负债和所有者权益总计", "#6000", "#5000"}};
    QTest::newRow("a bank's balance sheet")
        << Book({{"资产负债表", bank}})
        << QStringLiteral("所选文件是银行的财务报表（金融企业格式），不是一般企业的资产负债表：工作表“资产负债表”列有"
                          "“现金及存放中央银行款项”“发放贷款和垫款”等金融业务项目，不分流动资产与流动负债，"
                          "不适用企业注销清账分析，未回填。")
               + takes;
    // Another entity's form beside a company's balance sheet: the file is no company's.
    QTest::newRow("会民非01表 beside a balance sheet")
        << Book({{"资产负债表", AssetsLonger()}, {"民非", OtherEntity("会民非01表", "限定性净资产")}})
        << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"), QStringLiteral("工作表“民非”"));
    // A trial balance beside the balance sheet leaves it to the balance sheet,
    // also where neither names itself.
    QTest::newRow("trial balance beside a balance sheet")
        << Book({{"科目余额表", TrialBalance()}, {"资产负债表", AssetsLonger()}}) << "";
    Rows plain = AssetsLonger();
    plain.removeFirst();
    QTest::newRow("untitled trial balance beside an untitled balance sheet")
        << Book({{"Sheet1", untitled}, {"Sheet2", plain}}) << "";
}

void ClosureBalanceExtractionTest::WhatIsNoBalanceSheet()
{
    QFETCH(SpreadsheetWorkbook, workbook);
    QFETCH(QString, message);
    QMap<QString, double> values;
    QString error;
    QCOMPARE(ExtractClosureBalances(workbook, &values, &error), message.isEmpty());
    QCOMPARE(error, message);
    if (message.isEmpty())
        QCOMPARE(values.value("cash"), 100.0);
    else
        QVERIFY(values.isEmpty());
}

namespace {

using Values = QMap<QString, double>;

// A 2019-form balance sheet with the spellings companies print: 帐 for 账,
// 其它 for 其他, 股本, 应交税金; its totals add up.
Rows PrintedSpellings()
{
    return {
        {"资产负债表", "", "", "", "", "", "", "会企01表"},
        {"编制单位：甲有限公司", "", "2023年12月31日", "", "", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"},
        {"流动资产：", "", "", "", "流动负债："},
        {"货币资金", "1", "#125000.5", "#98000", "短期借款", "31", "#50000", "#60000"},
        {"应收帐款", "2", "#2064318.42", "#28000", "应付帐款", "32", "#22000", "#18000"},
        {"其它应收款", "3", "#-300", "#0", "应付职工薪酬", "33", "#8500", "#7600"},
        {"存货", "4", "#41000", "#39000", "应交税金", "34", "#-1200", "#2800"},
        {"流动资产合计", "5", "#2230018.92", "#165000", "其它应付款", "35", "#1200", "#1000"},
        {"非流动资产：", "", "", "", "流动负债合计", "36", "#80500", "#89400"},
        {"固定资产", "6", "#60000", "#65000", "非流动负债：", "", "", ""},
        {"无形资产", "7", "#12000", "#13000", "长期借款", "37", "#30000", "#30000"},
        {"非流动资产合计", "8", "#72000", "#78000", "非流动负债合计", "38", "#30000", "#30000"},
        {"", "", "", "", "负债合计", "39", "#110500", "#119400"},
        {"", "", "", "", "所有者权益：", "", "", ""},
        {"", "", "", "", "股本", "40", "#100000", "#100000"},
        {"", "", "", "", "资本公积", "41", "#5000", "#5000"},
        {"", "", "", "", "盈余公积", "42", "#6000", "#4000"},
        {"", "", "", "", "未分配利润", "43", "#2080518.92", "#14600"},
        {"", "", "", "", "所有者权益合计", "44", "#2191518.92", "#123600"},
        {"资产总计", "9", "#2302018.92", "#243000", "负债和所有者权益总计", "45", "#2302018.92", "#243000"},
    };
}

QMap<QString, double> PrintedSpellingsValues()
{
    return {{"cash", 125000.5},      {"receivables", 2064318.42}, {"otherReceivables", -300}, {"inventory", 41000},
            {"fixedAssets", 60000},  {"intangibles", 12000},      {"shortLoans", 50000},      {"payables", 22000},
            {"payroll", 8500},       {"taxPayable", -1200},       {"otherPayables", 1200},    {"longLoans", 30000},
            {"capital", 100000},     {"capitalReserve", 5000},    {"surplusReserve", 6000},
            {"retainedProfit", 2080518.92}, {"totalAssets", 2302018.92}, {"totalLiabilities", 110500}};
}

} // namespace

void ClosureBalanceExtractionTest::AsTheStatementReadsIt_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Values>("values");  // empty: refused
    QTest::addColumn<QString>("said");                   // the refusal, or the one read note
    const QMap<QString, double> values = PrintedSpellingsValues();
    QTest::newRow("帐, 其它, 股本 and 应交税金 spelled as printed") << PrintedSpellings() << values << QString();
    // A name only the form's own list of its spellings knows.
    Rows receivables = PrintedSpellings();
    receivables[6][0] = QStringLiteral("其他应收款项");
    QTest::newRow("其他应收款项, as the form knows it") << receivables << values << QString();
    // The totals under the other names the forms' table gives them.
    for (const auto &total : QList<QPair<QPoint, QString>>{{{4, 13}, "负债总额"}, {{4, 13}, "负债总计"},
                                                         {{0, 20}, "资产总额"}, {{0, 20}, "资产合计"}}) {
        Rows renamed = PrintedSpellings();
        renamed[total.first.y()][total.first.x()] = total.second;
        QTest::newRow(qPrintable(total.second)) << renamed << values << QString();
    }
    // An office suite's print cuts a long total at its cell's edge: the
    // equity's at its remark's end or inside it, the grand total inside it.
    for (const auto &cut : QList<QPair<QString, QString>>{
             {"所有者权益（或股东权益）", "负债和所有者权益（或股东"},
             {"所有者权益（或股东权益）", "负债和所有者权益（或股东权"},
             {"所有者权益（或股东权益）合", "负债和所有者权益（或股东权益）总"},
             {"所有者权益(或股东权益)合", "负债及所有者权益"},
             {"所有者权益（或股东权益）", "负债和所有者权益"},
             {"所有者权益（或股东权益）总", "负债和所有者权益（或股东权"}}) {
        Rows printed = PrintedSpellings();
        printed[19][4] = cut.first;
        printed[20][4] = cut.second;
        QTest::newRow(qPrintable(cut.first + " | " + cut.second)) << printed << values << QString();
    }
    // 库存股 printed -50.00 without 减, and added by 所有者权益合计.
    Rows treasury = PrintedSpellings();
    treasury.insert(19, {"", "", "", "", "库存股", "", "#-50", "#0"});
    treasury[18][6] = QStringLiteral("#2080568.92");
    QMap<QString, double> treasuryValues = values;
    treasuryValues["retainedProfit"] = 2080568.92;
    QTest::newRow("库存股 -50.00 bare, added")
        << treasury << treasuryValues
        << "资产负债表“库存股”列示的正负号与“所有者权益合计”的计算相反，已按合计核对的正负号读取";
    // Formulas whose results the file's writer did not save.
    Rows total = PrintedSpellings();
    total[20][2] = QStringLiteral("=C9+C13");
    QTest::newRow("资产总计 without its saved result")
        << total << values << "资产负债表“资产总计”（期末余额）的公式未保存计算结果，已按其各项目计算为 2,302,018.92";
    Rows item = PrintedSpellings();
    item[5][2] = QStringLiteral("=2064318.42");
    QTest::newRow("an item without its saved result")
        << item << Values()
        << "工作表“资产负债表”中资产负债表“应收帐款”一行的期末余额是公式，但文件未保存其计算结果，也无法按报表其他项目算出，"
           "未导入。请在Excel或WPS中打开该文件，计算并保存后重新导入。";
}

// The page fills its fields from the statement's one reading: the names the
// forms know its lines by, each line's sign as the totals prove it, the
// figure its lines give a formula without a saved result.
void ClosureBalanceExtractionTest::AsTheStatementReadsIt()
{
    QFETCH(Rows, rows);
    QFETCH(Values, values);
    QFETCH(QString, said);
    QMap<QString, double> read;
    QString error;
    QStringList notes;
    QStringList readNotes;
    const bool ok = ExtractClosureBalances(Book({{"资产负债表", rows}}), &read, &error, &notes, &readNotes);
    if (values.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(error, said);
        return;
    }
    QVERIFY2(ok, qPrintable(error));
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    QCOMPARE(read, values);
    QCOMPARE(readNotes, said.isEmpty() ? QStringList() : QStringList{said});
}

void ClosureBalanceExtractionTest::BreaksOfAPdfPage_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("refused");
    QTest::newRow("workbook's sheet") << "资产负债表" << false;
    QTest::newRow("titled page") << "资产负债表-PDF-1" << true;
    QTest::newRow("page of no title") << "PDF第1页" << true;
    QTest::newRow("tenth page of no title") << "PDF第10页" << true;
}

// A PDF's cells are the reader's placing of its words: a balance sheet read
// from one that breaks its own sums fills nothing, whether or not its page
// names the statement; a workbook's breaks are said beside its figures.
void ClosureBalanceExtractionTest::BreaksOfAPdfPage()
{
    QFETCH(QString, sheet);
    QFETCH(bool, refused);
    // 非流动资产合计 slipped 1,000 over its lines' sum, its closing column only.
    const Rows rows = {
        {"编制单位：甲有限公司", "", "", "单位：元"},
        {"资产", "行次", "期末余额", "年初余额"},
        {"货币资金", "1", "#50000.40", "#40000.40"},
        {"应收账款", "4", "#30000", "#30000"},
        {"存货", "9", "#20000", "#30000"},
        {"流动资产合计", "15", "#100000.40", "#100000.40"},
        {"固定资产", "20", "#70000", "#80000"},
        {"无形资产", "21", "#12000", "#13000"},
        {"非流动资产合计", "29", "#83000", "#93000"},
        {"资产总计", "30", "#182000.40", "#193000.40"},
        {"短期借款", "31", "#30000", "#30000"},
        {"流动负债合计", "41", "#30000", "#30000"},
        {"负债合计", "47", "#30000", "#30000"},
        {"实收资本（或股本）", "48", "#100000", "#100000"},
        {"未分配利润", "51", "#52000.40", "#63000.40"},
        {"所有者权益（或股东权益）合计", "52", "#152000.40", "#163000.40"},
        {"负债和所有者权益（或股东权益）总计", "53", "#182000.40", "#193000.40"},
    };
    QMap<QString, double> values;
    QString error;
    QStringList notes;
    const bool ok = ExtractClosureBalances(Book({{sheet, rows}}), &values, &error, &notes);
    const QString said = refused ? error : notes.join(QLatin1Char('\n'));
    QCOMPARE(ok, !refused);
    QVERIFY2(said.contains(QStringLiteral("“非流动资产合计”（期末余额）为 83,000.00，而“固定资产”与“无形资产”之和为 82,000.00，"
                                          "相差 1,000.00")),
             qPrintable(said));
    if (refused)
        QVERIFY2(error.startsWith(QStringLiteral("从PDF读出的资产负债表")) && values.isEmpty(), qPrintable(error));
    else
        QCOMPARE(values.value("totalAssets"), 182000.40);
}

QTEST_GUILESS_MAIN(ClosureBalanceExtractionTest)
#include "closure_balance_extraction_test.moc"
