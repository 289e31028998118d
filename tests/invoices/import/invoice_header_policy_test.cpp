#include "invoices/import/invoice_book_sheets.h"
#include "invoices/import/invoice_header_policy.h"
#include "tests/vavorari/statement_import/sheet_grid.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QJsonArray>
#include <QtTest>

namespace {

const QStringList kEightKeys {"发票号码", "开票日期", "金额", "税额", "价税合计", "销方名称", "购方名称", "税率"};

QStringList Data()
{
    return {"00012345", "2024-01-05", "100", "13", "113", "甲", "乙", "13%"};
}

}   // namespace

class InvoiceHeaderPolicyTest : public QObject
{
    Q_OBJECT
private slots:
    void Headers_data();
    void Headers();
    void LeftmostColumnWins();
    void ListOfTheSide_data();
    void ListOfTheSide();
    void TwoHeaderRows_data();
    void TwoHeaderRows();
    void SheetsOfABook_data();
    void SheetsOfABook();
    void RowsUnderTheHeader_data();
    void RowsUnderTheHeader();
    void AmountsUnderRates();
    void HeadingRepeatedWithAFieldTwice();
    void RefusalReasons_data();
    void RefusalReasons();
    void HeaderTexts_data();
    void HeaderTexts();
    void AmountsHeadedWithTheirUnit_data();
    void AmountsHeadedWithTheirUnit();
    void MotorVehicleList_data();
    void MotorVehicleList();
    void PolicyObject();
    void EveryKeyInOrder();
};

void InvoiceHeaderPolicyTest::Headers_data()
{
    QTest::addColumn<QList<QList<QStringList>>>("sheets");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("sheet");   // -1: refused
    QTest::addColumn<int>("row");

    const QList<QStringList> top {kEightKeys, Data()};
    QTest::newRow("first row") << QList<QList<QStringList>> {top} << QStringList {"明细"} << 0 << 0;
    QTest::newRow("fifth row under a title")
        << QList<QList<QStringList>> {{{"进项发票"}, {}, {"导出"}, {}, kEightKeys, Data()}} << QStringList {"明细"} << 0
        << 4;
    QList<QStringList> deep;
    for (int i = 0; i < 30; ++i)
        deep << QStringList {QStringLiteral("标题%1").arg(i)};
    deep << kEightKeys << Data();
    QTest::newRow("31st row not searched") << QList<QList<QStringList>> {deep} << QStringList {"明细"} << -1 << -1;
    QStringList seven = kEightKeys.mid(0, 7);
    QTest::newRow("seven keys refused") << QList<QList<QStringList>> {{seven, Data()}} << QStringList {"明细"} << -1
                                        << -1;
    QStringList digital = kEightKeys;
    digital[0] = QStringLiteral("数电发票号码");
    QTest::newRow("digital number") << QList<QList<QStringList>> {{digital, Data()}} << QStringList {"明细"} << 0 << 0;
    // The platform's full export heads the number of a fully digital invoice so.
    digital[0] = QStringLiteral("数电票号码");
    QTest::newRow("数电票号码") << QList<QList<QStringList>> {{digital, Data()}} << QStringList {"明细"} << 0 << 0;
    // Regional platforms' exports.
    digital[0] = QStringLiteral("全电发票号码");
    QTest::newRow("全电发票号码") << QList<QList<QStringList>> {{digital, Data()}} << QStringList {"明细"} << 0 << 0;
    digital[0] = QStringLiteral("发票号码（全电）");
    QTest::newRow("发票号码（全电）") << QList<QList<QStringList>> {{digital, Data()}} << QStringList {"明细"} << 0 << 0;
    QStringList noNumber = kEightKeys;
    noNumber[0] = QStringLiteral("序号");
    noNumber << "备注"
             << "开票人";
    QTest::newRow("no number column") << QList<QList<QStringList>> {{noNumber, Data()}} << QStringList {"明细"} << -1
                                      << -1;
    QTest::newRow("tie to the first sheet")
        << QList<QList<QStringList>> {top, top} << QStringList {"一", "二"} << 0 << 0;
    QTest::newRow("summary sheet wins") << QList<QList<QStringList>> {top, top}
                                        << QStringList {"明细", "发票信息汇总表"} << 1 << 0;
    QTest::newRow("five keys on a summary sheet")
        << QList<QList<QStringList>> {{kEightKeys.mid(0, 5), Data()}} << QStringList {"信息汇总"} << 0 << 0;
    QTest::newRow("empty sheet skipped") << QList<QList<QStringList>> {{}, top} << QStringList {"空", "明细"} << 1 << 0;
}

void InvoiceHeaderPolicyTest::Headers()
{
    QFETCH(QList<QList<QStringList>>, sheets);
    QFETCH(QStringList, names);
    QFETCH(int, sheet);
    QFETCH(int, row);
    SpreadsheetWorkbook workbook;
    for (int i = 0; i < sheets.size(); ++i)
        workbook.AppendSheet(SheetFromRows(names.at(i), sheets.at(i)));
    InvoiceHeaderMatch match;
    QCOMPARE(RecognizeInvoiceHeader(workbook, &match), sheet >= 0);
    QCOMPARE(match.sheetIndex, sheet);
    QCOMPARE(match.headerRow, row);
}

void InvoiceHeaderPolicyTest::LeftmostColumnWins()
{
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("明细"), {QStringList {"不含税金额"} + kEightKeys}));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match));
    QCOMPARE(match.columns.value(QStringLiteral("amount")), 0);
    QCOMPARE(match.columns.value(QStringLiteral("invoiceNumber")), 1);
}

namespace {

// A list of the platform's full export: the company 本公司 (tax id OWN) as
// the buyer of a purchase list, as the seller of a sales list.
QList<QStringList> SideList(bool purchase, int rows = 3)
{
    QList<QStringList> list {{"发票代码", "发票号码", "数电票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称",
                              "开票日期", "金额", "税率", "税额", "价税合计"}};
    for (int i = 0; i < rows; ++i) {
        const QString other = QStringLiteral("OTHER%1").arg(i);
        const QString party = QStringLiteral("对方%1").arg(i);
        list << (purchase ? QStringList {"", "", QStringLiteral("2533%1").arg(i), other, party, "own", "本公司"}
                          : QStringList {"", "", QStringLiteral("2544%1").arg(i), "OWN", "本公司", other, party})
                    + QStringList {"2025-01-05", "100", "13%", "13", "113"};
    }
    list << QStringList {"", "", "", "", "合计", "", "", "", "300"};
    return list;
}

}   // namespace

void InvoiceHeaderPolicyTest::ListOfTheSide_data()
{
    QTest::addColumn<QList<QList<QStringList>>>("sheets");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("sheet");
    const int any = int(InvoiceListSide::Any);
    const int purchase = int(InvoiceListSide::Purchase);
    const int sales = int(InvoiceListSide::Sales);
    const QList<QList<QStringList>> both {SideList(false), SideList(true)};
    // By the sheets' names.
    QTest::newRow("进项发票 of 销项发票 and 进项发票") << both << QStringList {"销项发票", "进项发票"} << purchase << 1;
    QTest::newRow("销项发票 of 销项发票 and 进项发票") << both << QStringList {"销项发票", "进项发票"} << sales << 0;
    QTest::newRow("no side: the first") << both << QStringList {"销项发票", "进项发票"} << any << 0;
    QTest::newRow("开具 and 取得") << both << QStringList {"开具发票", "取得发票"} << purchase << 1;
    // By whose tax id stands alone on the buyer's side (case and blanks aside).
    QTest::newRow("by tax id, purchase") << both << QStringList {"Sheet1", "Sheet2"} << purchase << 1;
    QTest::newRow("by tax id, sales") << both << QStringList {"Sheet1", "Sheet2"} << sales << 0;
    // One list on two sheets is one list: the better table, as before.
    QTest::newRow("one list twice") << QList<QList<QStringList>> {SideList(true, 2), SideList(true)}
                                    << QStringList {"Sheet1", "Sheet2"} << sales << 0;
    // A list of the other side beside one of no known side: the latter.
    QList<QStringList> unknown = SideList(false);
    unknown[1][3] = QStringLiteral("ELSE");
    QTest::newRow("the list of no known side")
        << QList<QList<QStringList>> {SideList(false), unknown} << QStringList {"销项发票", "明细"} << purchase << 1;
    // Without a list of the other side nothing is chosen: the better table,
    // ties to the earlier sheet, as before.
    QTest::newRow("the side beside no known side")
        << QList<QList<QStringList>> {unknown, SideList(false)} << QStringList {"明细", "销项发票"} << sales << 0;
}

// A workbook of both lists gives the list of the side it is imported as.
void InvoiceHeaderPolicyTest::ListOfTheSide()
{
    QFETCH(QList<QList<QStringList>>, sheets);
    QFETCH(QStringList, names);
    QFETCH(int, side);
    QFETCH(int, sheet);
    SpreadsheetWorkbook workbook;
    for (int i = 0; i < sheets.size(); ++i)
        workbook.AppendSheet(SheetFromRows(names.at(i), sheets.at(i)));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match, nullptr, InvoiceListSide(side)));
    QCOMPARE(match.sheetIndex, sheet);
    QCOMPARE(match.headerRow, 0);
}

void InvoiceHeaderPolicyTest::TwoHeaderRows_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("lastHeaderRow");
    QTest::addColumn<QStringList>("keys");   // of the columns 3 and 4
    const QStringList top {"发票代码", "发票号码", "开票日期", "销售方", "",
                           "商品名称", "金额",     "税率",     "税额",   "价税合计"};
    const QStringList data {"3300241130", "00007730", "2025-01-05", "甲公司", "9133",
                            "配件",       "100",      "13%",        "13",     "113"};
    // The block heading read with each text below it names the column.
    QTest::newRow("销售方 over 名称 and 纳税人识别号")
        << QList<QStringList> {top, {"", "", "", "名称", "纳税人识别号"}, data} << 1
        << QStringList {"sellerName", "sellerTaxId"};
    QStringList buyer = top;
    buyer[3] = QStringLiteral("购买方信息");
    QTest::newRow("texts that name a column by themselves")
        << QList<QStringList> {buyer, {"", "", "", "购方名称", "购方识别号"}, data} << 1
        << QStringList {"buyerName", "buyerTaxId"};
    // Under a header of one row, the row below is data however it reads.
    QStringList single = top;
    single[3] = QStringLiteral("销方名称");
    single[4] = QStringLiteral("销方识别号");
    QStringList dataNamedLikeHeaders = data;
    dataNamedLikeHeaders[3] = QStringLiteral("名称");
    QTest::newRow("data row below one header row")
        << QList<QStringList> {single, dataNamedLikeHeaders, data} << 0 << QStringList {"sellerName", "sellerTaxId"};
    QTest::newRow("sub-texts beside a value under a recognised column")
        << QList<QStringList> {top, {"", "00007730", "", "名称", "纳税人识别号"}, data} << 0 << QStringList {"", ""};
    // Block headings over every column: the top row names none by itself.
    QTest::newRow("block headings only above")
        << QList<QStringList> {{"发票信息", "", "", "销售方", "", "商品信息", "金额信息", "", "", ""},
                               {"发票代码", "发票号码", "开票日期", "名称", "纳税人识别号", "商品名称", "金额", "税率",
                                "税额", "价税合计"},
                               data}
        << 1 << QStringList {"sellerName", "sellerTaxId"};
    // A column named again below, under a block of its own, leaves the
    // first one the header named.
    QStringList adjusted = top;
    adjusted[7] = QStringLiteral("调整后");
    adjusted[8] = QString();
    adjusted[9] = QString();
    QTest::newRow("named again below")
        << QList<QStringList> {adjusted, {"", "", "", "名称", "纳税人识别号", "", "", "金额", "税额", ""}, data} << 1
        << QStringList {"sellerName", "sellerTaxId"};
    QStringList twice = top;
    twice[6] = QStringLiteral("原票");
    twice[7] = QString();
    twice[8] = QStringLiteral("红冲后");
    twice[9] = QString();
    QTest::newRow("named twice below")
        << QList<QStringList> {twice, {"", "", "", "名称", "纳税人识别号", "", "金额", "税额", "金额", "税额"}, data}
        << 1 << QStringList {"sellerName", "sellerTaxId"};
    // A party's block headed with 信息 (销售方信息 over 名称 and 纳税人识别号).
    QStringList informed = top;
    informed[3] = QStringLiteral("销售方信息");
    QTest::newRow("销售方信息 over 名称 and 纳税人识别号")
        << QList<QStringList> {informed, {"", "", "", "名称", "纳税人识别号"}, data} << 1
        << QStringList {"sellerName", "sellerTaxId"};
    QStringList issuer = top;
    issuer[3] = QStringLiteral("开票方");
    QTest::newRow("开票方 over 名称 and 纳税人识别号")
        << QList<QStringList> {issuer, {"", "", "", "名称", "纳税人识别号"}, data} << 1
        << QStringList {"sellerName", "sellerTaxId"};
    // A title row above the header has no block of its own.
    QTest::newRow("title above the header")
        << QList<QStringList> {{"销项发票"}, single, data} << 1 << QStringList {"sellerName", "sellerTaxId"};
}

void InvoiceHeaderPolicyTest::TwoHeaderRows()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, lastHeaderRow);
    QFETCH(QStringList, keys);
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("明细"), rows));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match));
    QCOMPARE(match.lastHeaderRow, lastHeaderRow);
    QCOMPARE(match.headerRow, lastHeaderRow == 1 && rows.first().size() == 1 ? 1 : 0);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(match.columns.key(3 + i), keys.at(i));
    QCOMPARE(match.columns.value(QStringLiteral("amount")), 6);
}

namespace {

// A sheet's list with the company (本公司, OWN) renamed, its tax-id columns
// or every tax id left out.
QList<QStringList> Renamed(QList<QStringList> list, const QString &name, const QString &id)
{
    for (QStringList &row : list)
        for (QString &cell : row)
            cell = cell == QStringLiteral("本公司") ? name
                   : cell.compare(QLatin1String("own"), Qt::CaseInsensitive) == 0 ? id : cell;
    return list;
}

QList<QStringList> WithoutIds(QList<QStringList> list)
{
    for (QStringList &row : list) {
        row.removeAt(5);
        row.removeAt(3);
    }
    return list;
}

}   // namespace

void InvoiceHeaderPolicyTest::SheetsOfABook_data()
{
    QTest::addColumn<QList<QList<QStringList>>>("sheets");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("hidden");   // the sheets the book hides
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("roles");    // BookSheetRole of each sheet
    const int purchase = int(InvoiceListSide::Purchase);
    const int sales = int(InvoiceListSide::Sales);
    const int read = int(BookSheetRole::Read);
    const int hidden = int(BookSheetRole::Hidden);
    const int otherSide = int(BookSheetRole::OtherSide);
    const int otherCompany = int(BookSheetRole::OtherCompany);
    const QList<QList<QStringList>> both {SideList(false), SideList(true)};
    // The company by the party each list names alone on one side: its tax
    // id, one left blank, or its name where no list has tax ids.
    QTest::newRow("sales and purchases, as sales") << both << QStringList {"Sheet1", "Sheet2"} << QList<int>()
                                                   << sales << 0 << QList<int> {read, otherSide};
    QTest::newRow("sales and purchases, as purchases") << both << QStringList {"Sheet1", "Sheet2"} << QList<int>()
                                                       << purchase << 1 << QList<int> {otherSide, read};
    QList<QStringList> blank = SideList(true);
    blank[2][5] = QString();
    QTest::newRow("a buyer's tax id left blank") << QList<QList<QStringList>> {SideList(false), blank}
                                                 << QStringList {"Sheet1", "Sheet2"} << QList<int>() << sales << 0
                                                 << QList<int> {read, otherSide};
    QTest::newRow("names only, as purchases")
        << QList<QList<QStringList>> {WithoutIds(SideList(false)), WithoutIds(SideList(true))}
        << QStringList {"Sheet1", "Sheet2"} << QList<int>() << purchase << 1 << QList<int> {otherSide, read};
    // By the sheets' names, a kind of invoice in a name aside.
    QTest::newRow("采购 and 销售") << both << QStringList {"销售台账", "采购台账"} << QList<int>() << purchase << 1
                                 << QList<int> {otherSide, read};
    QTest::newRow("机动车销售统一发票 names no side")
        << QList<QList<QStringList>> {SideList(true), SideList(true)} << QStringList {"机动车销售统一发票", "进项"}
        << QList<int>() << purchase << 0 << QList<int> {read, read};
    // Another company's list of the side: the chosen list's company decides.
    QTest::newRow("a sister company's sales")
        << QList<QList<QStringList>> {SideList(false), Renamed(SideList(false), "姊妹公司", "SISTER")}
        << QStringList {"本公司", "姊妹公司"} << QList<int>() << sales << 0 << QList<int> {read, otherCompany};
    QTest::newRow("a sister company's sales, names only")
        << QList<QList<QStringList>> {WithoutIds(SideList(false)), WithoutIds(Renamed(SideList(false), "姊妹公司", ""))}
        << QStringList {"本公司", "姊妹公司"} << QList<int>() << sales << 0 << QList<int> {read, otherCompany};
    // A hidden sheet is no part of the list; months of one company are.
    QTest::newRow("a hidden draft") << QList<QList<QStringList>> {SideList(false), SideList(false), SideList(false)}
                                    << QStringList {"4月", "5月", "草稿"} << QList<int> {2} << sales << 0
                                    << QList<int> {read, read, hidden};
    QTest::newRow("the first sheet hidden") << QList<QList<QStringList>> {SideList(false), SideList(false)}
                                            << QStringList {"草稿", "4月"} << QList<int> {0} << sales << 1
                                            << QList<int> {hidden, read};
}

// What each sheet of a book is to the list of a side.
void InvoiceHeaderPolicyTest::SheetsOfABook()
{
    QFETCH(QList<QList<QStringList>>, sheets);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, hidden);
    QFETCH(int, side);
    QFETCH(int, sheet);
    QFETCH(QList<int>, roles);
    SpreadsheetWorkbook workbook;
    for (int i = 0; i < sheets.size(); ++i) {
        WorkbookSheet own = SheetFromRows(names.at(i), sheets.at(i));
        own.SetHidden(hidden.contains(i));
        workbook.AppendSheet(own);
    }
    InvoiceHeaderMatch match;
    QVector<BookSheet> books;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match, nullptr, InvoiceListSide(side), &books));
    QCOMPARE(match.sheetIndex, sheet);
    QList<int> got;
    for (const BookSheet &book : qAsConst(books))
        got << int(book.role);
    QCOMPARE(got, roles);
}

void InvoiceHeaderPolicyTest::RowsUnderTheHeader_data()
{
    QTest::addColumn<QStringList>("cells");   // under the table's columns
    QTest::addColumn<QStringList>("row");     // all the row's; empty: the cells
    QTest::addColumn<int>("kind");
    const int none = int(InvoiceHeadingRow::None);
    const int repeated = int(InvoiceHeadingRow::Repeated);
    const int other = int(InvoiceHeadingRow::OtherTable);
    // The next month's heading: three titles or more, half the cells or
    // more, the invoice's number or day among them.
    QTest::newRow("three titles, a list of three columns") << QStringList {"发票号码", "开票日期", "金额"} << QStringList()
                                                         << repeated;
    QTest::newRow("half the cells titles") << QStringList {"数电发票号码", "开票日期", "金额", "购方", "销方", "品名"}
                                           << QStringList() << repeated;
    QTest::newRow("fewer than half") << QStringList {"数电发票号码", "开票日期", "金额", "购方", "销方", "品名", "状态"}
                                     << QStringList() << none;
    QTest::newRow("two titles") << QStringList {"发票号码", "开票日期", "甲", "乙"} << QStringList() << none;
    // A summary's heading: what it sums, without the invoices' number or day.
    QTest::newRow("sums by buyer") << QStringList {"份数", "金额", "税额", "价税合计"}
                                   << QStringList {"购买方名称", "份数", "金额", "税额", "价税合计"} << other;
    QTest::newRow("sums by kind, a count") << QStringList {"份数", "", "", "", "金额"}
                                           << QStringList {"发票票种", "份数", "金额"} << other;
    QTest::newRow("a summary's title") << QStringList {"", ""} << QStringList {"按购买方汇总"} << other;
    QTest::newRow("a count with its figure") << QStringList {"7", ""} << QStringList {"发票份数：", "7"} << none;
    QTest::newRow("an invoice's line") << QStringList {"25332000000090000001", "2025-04-03", "1200", "甲公司"}
                                       << QStringList() << none;
    QTest::newRow("a month's title") << QStringList {"", ""} << QStringList {"2025年5月销项发票"} << none;
}

// What a row below a table's header is by its texts.
void InvoiceHeaderPolicyTest::RowsUnderTheHeader()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, row);
    QFETCH(int, kind);
    QCOMPARE(int(ReadInvoiceHeadingRow(cells, row.isEmpty() ? cells : row)), kind);
}

// A register heading 金额 | 税额 under each rate (免税 too) reads every pair,
// the rate each names; a block of no rate (原票 | 红冲后) gives none.
void InvoiceHeaderPolicyTest::AmountsUnderRates()
{
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(
        QStringLiteral("销项登记簿"),
        {{"序号", "数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "税率13%", "", "税率（6%）", "", "免税", "", "价税合计",
          "发票状态"},
         {"", "", "", "", "", "金额", "税额", "金额", "税额", "金额", "税额", "", ""},
         {"1", "25332000000090000001", "2025-04-03", "甲", "9133", "100", "13", "", "", "", "", "113", "正常"}}));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match));
    QCOMPARE(match.lastHeaderRow, 1);
    QCOMPARE(match.ratePairs.size(), 3);
    QCOMPARE(match.ratePairs.at(0).rate, QStringLiteral("13%"));
    QCOMPARE(match.ratePairs.at(0).amount, 5);
    QCOMPARE(match.ratePairs.at(0).tax, 6);
    QCOMPARE(match.ratePairs.at(1).rate, QStringLiteral("6%"));
    QCOMPARE(match.ratePairs.at(1).amount, 7);
    QCOMPARE(match.ratePairs.at(1).tax, 8);
    QCOMPARE(match.ratePairs.at(2).rate, QStringLiteral("免税"));
    QCOMPARE(match.ratePairs.at(2).amount, 9);
    QCOMPARE(match.columns.value(QStringLiteral("amount")), 5);
    SpreadsheetWorkbook other;
    other.AppendSheet(SheetFromRows(
        QStringLiteral("明细"),
        {{"发票代码", "发票号码", "开票日期", "销售方", "", "商品名称", "原票", "", "红冲后", ""},
         {"", "", "", "名称", "纳税人识别号", "", "金额", "税额", "金额", "税额"},
         {"3300241130", "00007730", "2025-01-05", "甲公司", "9133", "配件", "100", "13", "100", "13"}}));
    QVERIFY(RecognizeInvoiceHeader(other, &match));
    QVERIFY(match.ratePairs.isEmpty());
}

// A repeated heading naming a field twice heads it from the first cell.
void InvoiceHeaderPolicyTest::HeadingRepeatedWithAFieldTwice()
{
    const QMap<QString, int> columns {{"invoiceNumber", 0}, {"issueDate", 1}, {"amount", 2}, {"buyerName", 3}};
    const QMap<int, QString> cells {{0, "开票日期"}, {1, "发票号码"}, {2, "金额"}, {3, "购方名称"}, {4, "金额"}};
    const QMap<QString, int> again = RepeatedHeadingColumns(columns, cells);
    QCOMPARE(again.value(QStringLiteral("amount")), 2);
    QCOMPARE(again.value(QStringLiteral("issueDate")), 0);
    QCOMPARE(again.value(QStringLiteral("invoiceNumber")), 1);
}

void InvoiceHeaderPolicyTest::RefusalReasons_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("reason");
    QTest::newRow("seven columns")
        << QList<QStringList> {{"进项发票"}, kEightKeys.mid(0, 7), Data()} << "明细"
        << "的表头（工作表“明细”第 2 行）只识别出 7 列：发票号码、开票日期、金额、税额、价税合计、销方名称、购方名称；"
           "发票明细表至少需要 8 列可识别的表头，表中没有税率、销方识别号、购方识别号等列。";
    QTest::newRow("four columns on a summary sheet")
        << QList<QStringList> {{"税率", "发票号码", "开票日期", "金额"}, Data()} << "信息汇总表"
        << "的表头（工作表“信息汇总表”第 1 行）只识别出 4 列：税率、发票号码、开票日期、金额；发票明细表至少需要 5 "
           "列可识别的表头，表中没有销方识别号、购方识别号、货物或应税劳务名称等列。";
    QTest::newRow("no date")
        << QList<QStringList> {{"数电发票号码", "销方名称", "金额", "税额"}, Data()} << "明细"
        << "的表头（工作表“明细”第 1 行）缺少开票日期列，已识别的列：数电发票号码、销方名称、金额、税额。";
    QTest::newRow("no amount")
        << QList<QStringList> {{"发票号码", "开票日期", "销方名称", "购方名称", "税率", "税额", "价税合计", "发票代码",
                                "发票状态"},
                               Data()}
        << "明细"
        << "的表头（工作表“明细”第 1 行）缺少金额列，已识别的列：发票号码、开票日期、销方名称、购方名称、税率、税额、"
           "价税合计、发票代码、发票状态。";
    QTest::newRow("no number and no amount")
        << QList<QStringList> {{"序号", "开票日期", "销方名称", "税额"}, Data()} << "明细"
        << "的表头（工作表“明细”第 1 行）缺少发票号码（或数电发票号码）、金额列，已识别的列：开票日期、销方名称、税额。";
    // A row with the three required columns is nearer than one with more.
    QTest::newRow("required columns before more columns")
        << QList<QStringList> {{"销方名称", "购方名称", "税额", "价税合计", "税率"},
                               {"发票号码", "开票日期", "金额", "税额"}}
        << "明细"
        << "的表头（工作表“明细”第 2 行）只识别出 4 列：发票号码、开票日期、金额、税额；发票明细表至少需要 8 列可识别的"
           "表头，表中没有税率、销方识别号、购方识别号等列。";
    // Of two rows as near, the first is named.
    QTest::newRow("two rows as near")
        << QList<QStringList> {{"发票号码", "销方名称", "税额"}, {"开票日期", "购方名称", "价税合计"}} << "明细"
        << "的表头（工作表“明细”第 1 行）缺少开票日期、金额列，已识别的列：发票号码、销方名称、税额。";
    QTest::newRow("two recognised columns")
        << QList<QStringList> {{"名称", "金额", "备注"}, Data()} << "明细" << QString();
}

void InvoiceHeaderPolicyTest::RefusalReasons()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, sheet);
    QFETCH(QString, reason);
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(sheet, rows));
    InvoiceHeaderMatch match;
    QString shortfall = QStringLiteral("old");
    QVERIFY(!RecognizeInvoiceHeader(workbook, &match, &shortfall));
    QCOMPARE(shortfall, reason);
}

void InvoiceHeaderPolicyTest::HeaderTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("colon") << "开票日期："
                           << "开票日期";
    QTest::newRow("blank") << "开票 日期"
                           << "开票日期";
    QTest::newRow("unit stays") << "金额(元)"
                                << "金额元";
    QTest::newRow("case, hyphen, underscore") << " Tax_Rate-(X) "
                                              << "taxratex";
    QTest::newRow("ideographic and no-break spaces") << QStringLiteral("开票\u3000日期\u00a0")
                                                     << "开票日期";
}

void InvoiceHeaderPolicyTest::HeaderTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeInvoiceHeaderText(text), normalized);
}

void InvoiceHeaderPolicyTest::AmountsHeadedWithTheirUnit_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("key");
    // Lists head their amounts with the unit, in either brackets: the
    // amounts are in 元 and read as the plain headings.
    QTest::newRow("金额(元)") << "金额(元)" << "amount";
    QTest::newRow("不含税金额(元)") << "不含税金额(元)" << "amount";
    QTest::newRow("税额（元）") << "税额（元）" << "taxAmount";
    QTest::newRow("价税合计（元）") << "价税合计（元）" << "totalAmount";
    QTest::newRow("含税金额(元)") << "含税金额(元)" << "totalAmount";
    QTest::newRow("单价(元)") << "单价(元)" << "unitPrice";
    // Another unit names no column: its amounts are not in 元.
    QTest::newRow("金额(万元)") << "金额(万元)" << "";
}

void InvoiceHeaderPolicyTest::AmountsHeadedWithTheirUnit()
{
    QFETCH(QString, heading);
    QFETCH(QString, key);
    // The heading in the place of the plain one (单价 beside the others).
    QStringList header = kEightKeys;
    QStringList data = Data();
    const QMap<QString, QString> plain {{QStringLiteral("amount"), QStringLiteral("金额")},
                                        {QStringLiteral("taxAmount"), QStringLiteral("税额")},
                                        {QStringLiteral("totalAmount"), QStringLiteral("价税合计")}};
    const int column = plain.contains(key) || key.isEmpty() ? header.indexOf(plain.value(key, QStringLiteral("金额")))
                                                            : header.size();
    if (column == header.size()) {
        header << heading;
        data << QStringLiteral("88.5");
    } else {
        header[column] = heading;
    }
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("明细"), {header, data}));
    InvoiceHeaderMatch match;
    // Without its 金额 the list has no amounts to read.
    QCOMPARE(RecognizeInvoiceHeader(workbook, &match), !key.isEmpty());
    if (!key.isEmpty())
        QCOMPARE(match.columns.value(key, -1), column);
}

void InvoiceHeaderPolicyTest::MotorVehicleList_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");   // -1: none
    QTest::newRow("不含税价 is the amount") << "amount" << 17;
    QTest::newRow("增值税税额 the tax") << "taxAmount" << 16;
    QTest::newRow("增值税税率或征收率 the rate") << "taxRate" << 15;
    QTest::newRow("价税合计 the total") << "totalAmount" << 12;
    QTest::newRow("销货单位名称 the seller") << "sellerName" << 13;
    // The buyer's 身份证号码/组织机构代码 and the seller's bare 纳税人识别号
    // name no party's code.
    QTest::newRow("no buyer's code") << "buyerTaxId" << -1;
    QTest::newRow("no seller's code") << "sellerTaxId" << -1;
}

// The tax-control software's list of motor-vehicle sales invoices, under its
// title and the buyer's line.
void InvoiceHeaderPolicyTest::MotorVehicleList()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    const QStringList header {"序号", "发票代码", "发票号码", "开票日期", "购买方名称", "身份证号码/组织机构代码", "车辆类型",
                              "厂牌型号", "产地", "合格证号", "发动机号码", "车辆识别代号/车架号码", "价税合计", "销货单位名称",
                              "纳税人识别号", "增值税税率或征收率", "增值税税额", "不含税价", "主管税务机关及代码", "作废标志"};
    const QStringList data {"1", "133002320611", "45012301", "2024-03-08", "甲公司", "91330481MA2B7QXH5C", "小型普通客车",
                            "吉利牌", "浙江省宁波市", "WAC0123400081234", "JLB-4G1520451", "LB378Y4W0PA301250",
                            "118800", "乙汽车销售服务有限公司", "91330212MA2AH3K76P", "13%", "13667.26", "105132.74",
                            "国家税务总局宁波市北仑区税务局", "正常"};
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("机动车销售统一发票"),
                                       {{"机动车销售统一发票查询结果"}, {"购买方：甲公司"}, header, data}));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match));
    QCOMPARE(match.headerRow, 2);
    QCOMPARE(match.columns.value(key, -1), column);
}

void InvoiceHeaderPolicyTest::PolicyObject()
{
    const QJsonObject policy = BuildInvoiceHeaderPolicy();
    QCOMPARE(policy.size(), 8);
    QCOMPARE(policy.value("schema").toString(), QStringLiteral("invoice-header-policy"));
    QCOMPARE(policy.value("version").toVariant().toInt(), 1);
    QCOMPARE(policy.value("maximumHeaderRows").toVariant().toInt(), 30);
    QCOMPARE(policy.value("minimumScore").toVariant().toInt(), 8);
    QCOMPARE(policy.value("summaryBonus").toVariant().toInt(), 3);
    QCOMPARE(policy.value("summaryName").toString(), QStringLiteral("信息汇总"));
    QCOMPARE(policy.value("normalizationPattern").toString(), QStringLiteral("[\\s\\r\\n:：()（）_-]"));
    const QJsonObject aliases = policy.value("aliases").toObject();
    QCOMPARE(aliases.size(), 28);
    int count = 0;
    QSet<QString> forms;
    for (const QString &key : aliases.keys()) {
        for (const QJsonValue &alias : aliases.value(key).toArray()) {
            ++count;
            forms.insert(NormalizeInvoiceHeaderText(alias.toString()));
        }
    }
    QCOMPARE(count, 71);
    QCOMPARE(forms.size(), 71);
    QCOMPARE(aliases.value("productName").toArray(),
             QJsonArray({"货物或应税劳务名称", "商品名称", "项目名称", "货物或应税劳务、服务名称"}));
    QCOMPARE(aliases.keys(), InvoiceHeaderAliases().keys());
}

// The keys are the row's field names and what the large-table reader and the
// report centre send back as column names, so each one is pinned here.
void InvoiceHeaderPolicyTest::EveryKeyInOrder()
{
    const QList<QPair<QString, QStringList>> expected {
        // Amounts headed with their unit 元.
        // The tax-control software's summary list: 合计金额, 合计税额.
        // The motor-vehicle sales invoice's list: 不含税价, 增值税税额 at
        // 增值税税率或征收率, 销货单位名称.
        {"amount", {"金额", "不含税金额", "金额(元)", "不含税金额(元)", "合计金额", "不含税价"}},
        {"businessType", {"特定业务类型"}},
        // The tax-control software and the selection platform: 购方企业名称, 购方税号.
        // A digital tax account: 受票方 (the buyer) and 开票方 (the seller).
        {"buyerName", {"购方名称", "购买方名称", "购方企业名称", "受票方名称"}},
        {"buyerTaxId", {"购方识别号", "购买方纳税人识别号", "购方税号", "受票方纳税人识别号", "受票方识别号"}},
        // The platform's full export heads the column 数电票号码.
        // Regional platforms head it 全电发票号码 or 发票号码（全电）.
        {"digitalNumber", {"数电发票号码", "全面数字化电子发票号码", "数电票号码", "全电发票号码", "发票号码(全电)", "全电票号码",
                           "发票号码(数电)"}},
        {"invoiceCode", {"发票代码"}},
        {"invoiceNumber", {"发票号码"}},
        {"invoiceType", {"发票票种", "发票类型"}},
        {"issueDate", {"开票日期", "发票日期"}},
        {"issuer", {"开票人"}},
        {"positive", {"是否正数发票"}},
        {"productName", {"货物或应税劳务名称", "商品名称", "项目名称", "货物或应税劳务、服务名称"}},
        {"quantity", {"数量"}},
        {"remarks", {"备注"}},
        {"riskLevel", {"发票风险等级", "风险等级"}},
        // 发票 | 明细: which rows are invoices and which their goods lines.
        {"rowKind", {"行类型", "行性质", "记录类型"}},
        {"sellerName", {"销方名称", "销售方名称", "销方企业名称", "销货单位名称", "开票方名称"}},
        {"sellerTaxId", {"销方识别号", "销售方纳税人识别号", "销方税号", "开票方纳税人识别号", "开票方识别号"}},
        {"source", {"发票来源"}},
        {"specification", {"规格型号"}},
        {"status", {"发票状态"}},
        {"taxAmount", {"税额", "税额(元)", "合计税额", "增值税税额"}},
        {"taxClassCode", {"税收分类编码"}},
        {"taxRate", {"税率", "征收率", "增值税税率或征收率"}},
        {"totalAmount", {"价税合计", "含税金额", "价税合计(元)", "含税金额(元)"}},
        {"unit", {"单位"}},
        {"unitPrice", {"单价", "单价(元)"}},
        // The tax-control software's 作废标志: no field of its own, it voids the row.
        {"voidFlag", {"作废标志"}},
    };
    const QMap<QString, QStringList> &aliases = InvoiceHeaderAliases();
    QCOMPARE(aliases.size(), expected.size());
    int i = 0;
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it, ++i) {
        QCOMPARE(it.key(), expected.at(i).first);
        QCOMPARE(it.value(), expected.at(i).second);
    }
    const QJsonObject policyAliases = BuildInvoiceHeaderPolicy().value("aliases").toObject();
    QCOMPARE(policyAliases.keys(), aliases.keys());
    for (const auto &entry : expected)
        QCOMPARE(policyAliases.value(entry.first).toArray(), QJsonArray::fromStringList(entry.second));

    // The sheet route fills the row field of the same name.
    SpreadsheetWorkbook workbook;
    workbook.AppendSheet(SheetFromRows(QStringLiteral("明细"), {kEightKeys + QStringList {"规格型号"}, Data()}));
    InvoiceHeaderMatch match;
    QVERIFY(RecognizeInvoiceHeader(workbook, &match));
    QCOMPARE(match.columns.value(QStringLiteral("specification"), -1), 8);
}

QTEST_GUILESS_MAIN(InvoiceHeaderPolicyTest)
#include "invoice_header_policy_test.moc"
